/*
 * Draws farm props as vector shapes in a LitLayer, each shape given a colour, a material and
 * relief heights. Most props stand on a base point at ground level, and y grows downward, so
 * subtracting from base.y() moves up. Parts are laid from back to front with mostly rising relief
 * numbers, so drawing order and heights have to be changed together. The cart builds its load from
 * the bale painter here and from the crate and pumpkin painters, and shares the wheel helper with
 * the barrow. Random choices come from the caller's Rng in sequence, so adding or moving one draw
 * changes what follows it.
 */
#include "Painters.h"

#include "Colours.h"

#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

namespace zorvik::art::autumn {

namespace {

// An open two-point path with no area of its own, so it is meant for stroke() or for thin(), not
// for a fill.
QPainterPath line(QPointF a, QPointF b)
{
    QPainterPath p;
    p.moveTo(a);
    p.lineTo(b);
    return p;
}

// Turns a line into the outline of a band of the given width. Carving takes an area, and an open
// spiral used as it stands would count as the region it encloses.
QPainterPath thin(const QPainterPath& p, double width)
{
    QPainterPathStroker st;
    st.setWidth(width);
    st.setCapStyle(Qt::RoundCap);
    return st.createStroke(p);
}

// Builds a wheel from the spokes outward and then the hub, its relief climbing from crest - 1 at
// the spokes to crest + 1.5 at the hub cap. The caller puts the centre r above the ground for the
// wheel to stand on it.
void wheel(LitLayer& layer, QPointF c, double r, const QColor& wood, double crest, Rng& rng)
{
    const int spokes = rng.integer(8, 12);
    // The random turn keeps two wheels on one cart from showing their spokes at the same angles.
    const double turn = rng.range(0, kPi);
    for (int k = 0; k < spokes; ++k) {
        const double a = turn + 2 * kPi * k / spokes;
        // Spokes stop at 0.92 r, between the rim's inner edge at 0.84 r and its outer edge at r,
        // so the rim drawn next hides their ends. The width stays at 1 or more; without that,
        // wheels with r under about 11 would get thinner spokes.
        layer.stroke(line(c, c + QPointF(std::cos(a), std::sin(a)) * r * 0.92), std::max(1.0, r * 0.09), wood, Material::Wood, crest - 1);
    }
    QPainterPath rim;
    // Two ellipses in one path make a ring, because QPainterPath fills by the odd-even rule unless
    // told otherwise.
    rim.addEllipse(c, r, r);
    rim.addEllipse(c, r * 0.84, r * 0.84);
    layer.fill(rim, Colours::shade(wood, 0.9), Material::Wood, Relief::round(crest, r * 0.08, crest - 2));
    QPainterPath tyre;
    // The tyre is 1 unit wide whatever the radius, from r - 0.4 to r + 0.6, so it overlaps the rim
    // and reaches 0.6 past r.
    tyre.addEllipse(c, r + 0.6, r + 0.6);
    tyre.addEllipse(c, r - 0.4, r - 0.4);
    layer.fill(tyre, QColor(70, 66, 66), Material::Metal, Relief::round(crest + 0.3, 0.5, crest - 1));
    layer.fill(ellipse(c, r * 0.2, r * 0.2), Colours::shade(wood, 0.8), Material::Wood, Relief::dome(crest + 1, crest - 1));
    layer.fill(ellipse(c, r * 0.08, r * 0.08), QColor(60, 60, 64), Material::Metal, Relief::dome(crest + 1.5, crest));
}

} // namespace

// Base is the middle of the bale's foot and size its height. With endOn the face is broad and the
// body short, which suits bales packed side by side in the cart. For size 40 that gives a face
// half-width of 12.4 to 16.4 and a depth of 11 to 18, against 6 to 8.4 and 36 to 50 without it.
void roundBale(LitLayer& layer, QPointF base, double size, Rng& rng, bool endOn)
{
    const QColor straw = pickVaried({QColor(214, 180, 100), QColor(200, 164, 86), QColor(226, 196, 120), QColor(190, 160, 96)}, rng, 0.05);
    const double r = size / 2;
    // The relief grows with the bale but stops at 14, reached at size 40; a bale of size 20 gets
    // 9.
    const double crest = std::min(14.0, r * 0.5 + 4);
    layer.contactShadow({base.x() + r * 0.3, base.y()}, r * 1.3, r * 0.22, 0.65);
    // The bale is seen three-quarter on: its rolled body runs back to one side, the round face
    // turned towards us at an angle of its own, squashed by the turn.
    const double side = endOn ? (rng.chance(0.5) ? -1.0 : 1.0) : (rng.chance(0.5) ? -1.0 : 1.0);
    const double squash = endOn ? rng.range(0.62, 0.82) : rng.range(0.3, 0.42);
    const double depth = endOn ? r * rng.range(0.55, 0.9) : size * rng.range(0.9, 1.25);
    // Face and far end lie half the depth either side of base.x(), so the bale stays centred
    // whichever way it turns. A positive side puts the face on the left.
    const double fx = base.x() - side * depth * 0.5;    // the face's centre
    const QPointF face(fx, base.y() - r);
    const QPointF back(fx + side * depth, base.y() - r);
    const double rx = r * squash;
    // The body: the face's outline swept back, its far end round.
    const double left = std::min(fx, back.x()) - (side < 0 ? rx : 0), right = std::max(fx, back.x()) + (side > 0 ? rx : 0);
    // The body starts at the face's centre and runs rx past the far centre. With side 1, base.x()
    // 100, depth 16 and rx 14, it spans 92 to 122, and the face drawn later covers 78 to 106,
    // hiding the near end.
    const QPainterPath body = rounded(QRectF(left, base.y() - 2 * r, right - left, 2 * r), std::min(rx, r) * 0.95);
    gradedFill(layer, body, {0, base.y() - 2 * r}, {0, base.y()}, Colours::shade(straw, 1.1), Colours::shade(straw, 0.78), Material::Straw,
               Relief::round(crest, r * 0.8, 2), 6);
    // Loose straws stand up along the top edge, their number following the depth so that long and
    // short bales look equally rough.
    for (int i = 0; i < int(depth * 0.8); ++i) {
        const QPointF q(fx + side * depth * rng.unit(), base.y() - 2 * r + rng.range(-0.5, 1.5));
        layer.stroke(line(q, q + QPointF(rng.spread(2.5), -rng.range(1, 2.5))), 0.5, Colours::shade(straw, 1.12), Material::Straw, crest);
    }
    // The rolled face, lit or shaded by which way it turns, and its spiral.
    const double faceLight = side > 0 ? 1.04 : 0.88;   // a face turned to the left meets the sun
    const QColor faceColour = Colours::shade(Colours::mix(straw, QColor(196, 150, 84), 0.25), faceLight);
    layer.fill(ellipse(face, rx, r), faceColour, Material::Straw, Relief::round(crest + 0.5, rx * 0.5, crest - 4));
    QPainterPath spiral;
    // Bigger bales show more windings: at r 24 there are 4.5 to 5.5 turns.
    const double turns = 2.5 + r / 12 + rng.range(0, 1), phase = rng.range(0, 2 * kPi);
    for (int i = 0; i <= 120; ++i) {
        // Angle and radius both grow evenly with t, which spaces the windings evenly. The 120
        // segments are shared by all the turns, so five turns get 24 each; many more turns would
        // need more segments to stay smooth.
        const double t = i / 120.0, a = phase + t * turns * 2 * kPi;
        // Using rx across and r down squashes the spiral just as the face is squashed, and 0.9
        // keeps it inside the edge.
        const QPointF q = face + QPointF(std::cos(a) * rx * 0.9 * t, std::sin(a) * r * 0.9 * t);
        if (i == 0)
            spiral.moveTo(q);
        else
            spiral.lineTo(q);
    }
    layer.carve(thin(spiral, 0.6), -0.6);
    // Stray straws start on or near the face's rim and point roughly outward, each up to about a
    // radian off the angle it started from.
    for (int i = 0; i < int(r * 1.2); ++i) {
        const double a = rng.range(0, 2 * kPi);
        const QPointF q = face + QPointF(std::cos(a) * rx, std::sin(a) * r) * rng.range(0.92, 1.02);
        layer.stroke(line(q, q + QPointF(std::cos(a + rng.spread(1)), std::sin(a + rng.spread(1))) * rng.range(1.2, 2.5)), 0.5,
                     Colours::shade(straw, 1.1), Material::Straw, crest);
    }
}

// Base is the ground point under the middle of the bed. Cargo 0 loads bales, 1 loads crates and
// any other value loads pumpkins. The far side is drawn first, then the load, then the stakes and
// near side, so the load appears to sit inside the bed; the wheels come last.
void hayCart(LitLayer& layer, QPointF base, double length, Rng& rng, int cargo)
{
    const QColor wood = pickVaried(kPaint, rng, 0.04);
    const QColor raw = vary(QColor(150, 112, 74), rng, 0.04);
    const double wr = length * 0.17;
    // The bed hangs just above the wheels' centre height. At length 100, wr is 17, the bed's
    // bottom is 17.85 above the ground, its depth 11.9 and its top 29.75 up. The floor of 7 takes
    // over below a length of about 59, so that short carts still have a visible side.
    const double bedBottom = base.y() - wr * 1.05, bedH = std::max(7.0, wr * 0.7), bedTop = bedBottom - bedH;
    const double x0 = base.x() - length / 2, x1 = base.x() + length / 2;
    layer.contactShadow({base.x() + 8, base.y()}, length * 0.62, 5, 0.5);
    // These two offsets are the same as those of the wheels drawn at the end; move them together
    // or the shadows part from the wheels.
    for (double wx : {base.x() - length * 0.25, base.x() + length * 0.27})
        layer.contactShadow({wx + 3, base.y()}, wr * 0.7, 2.2, 0.7);
    // The shaft resting on the ground at the front, the axle beams under the bed.
    layer.stroke(line({x0 + 6, bedBottom - 2}, {x0 - length * 0.42, base.y() - 1.5}), 2.6, raw, Material::Wood, 6);
    // The second shaft is darker, thinner and ends a little higher and shorter, which sets it
    // behind the first. Both run out to the left of the bed, the longer one by 0.42 of the length,
    // so the cart needs more room than length alone.
    layer.stroke(line({x0 + 2, bedBottom - 4}, {x0 - length * 0.36, base.y() - 3}), 2.0, Colours::shade(raw, 0.8), Material::Wood, 5);
    layer.fill(box({x0 + length * 0.08, bedBottom - 1, length * 0.84, 3.5}), Colours::shade(raw, 0.7), Material::Wood, Relief::round(7, 1, 5));
    // The bed's far side and floor seen over the near side, darker in its shade.
    layer.fill(box({x0 + 2, bedTop - 3, length - 4, bedH}), Colours::shade(wood, 0.62), Material::Wood, Relief::round(6, 1, 5));
    // The load sits down in the bed: round bales, crates of apples or a heap of pumpkins.
    if (cargo == 0) {
        const int bales = rng.integer(2, 3);
        // Bale size is held by both the bed's length and its depth. At length 100, two bales could
        // be 36 wide but the depth limits them to 28.56, while three are limited to 24 by the
        // length.
        const double bs = std::min(length * 0.72 / bales, bedH * 2.4);
        const double span = bs * bales;
        // The foot of each bale lies below the bed's top edge, where the near side drawn later
        // covers it.
        for (int k = 0; k < bales; ++k)
            roundBale(layer, {base.x() - span / 2 + bs * (k + 0.5) + rng.spread(2), bedTop + bedH * 0.45}, bs * rng.range(0.9, 1.0), rng, true);
        // Usually one more bale rests on the others. It is raised by 0.75 of a bale rather than a
        // full one, so that it settles into the row instead of balancing on it.
        if (rng.chance(0.8))
            roundBale(layer, {base.x() + rng.spread(bs * 0.3), bedTop + bedH * 0.45 - bs * 0.75}, bs * 0.88, rng, true);
    } else if (cargo == 1) {
        const int crates = 4;
        const double cw = length * 0.9 / crates;
        for (int k = 0; k < crates; ++k)
            appleCrate(layer, {x0 + length * 0.05 + cw * (k + 0.5), bedTop + bedH * 0.5}, cw * rng.range(0.9, 0.98), rng);
        // The upper crates are centred where two lower ones meet, over the first and second
        // joints, and raised by half a crate's width.
        for (int k = 0; k < 2; ++k)
            appleCrate(layer, {x0 + length * 0.05 + cw * (k + 1) + rng.spread(3), bedTop + bedH * 0.5 - cw * 0.5}, cw * 0.94, rng);
    } else {
        // The second row starts a tenth of the length further in at both ends and sits half a
        // pumpkin higher, which makes a heap. At length 100 the rows start 6 and 16 in from the
        // left.
        for (int row = 0; row < 2; ++row)
            for (double x = x0 + length * 0.06 + row * length * 0.1; x < x1 - length * (0.06 + row * 0.1);) {
                const double s = length * rng.range(0.13, 0.18);
                pumpkin(layer, {x + s / 2, bedTop + bedH * 0.5 - row * s * 0.5}, s, rng);
                // The loop has no step of its own, so this line is what ends it. Moving on by less
                // than a full pumpkin makes neighbours overlap.
                x += s * rng.range(0.8, 0.95);
            }
    }
    // Rack stakes rising over the near side, a rail along them.
    const int stakes = 5;
    for (int k = 0; k < stakes; ++k) {
        // Dividing by stakes - 1 puts the first stake 3 in from the left end and the last 3 in
        // from the right, so there must be at least two.
        const double x = x0 + 3 + (length - 6) * k / (stakes - 1);
        layer.fill(box({x - 1.2, bedTop - bedH * 0.9, 2.4, bedH * 1.9}), Colours::shade(raw, 0.9), Material::Wood, Relief::round(11.5, 0.9, 10));
    }
    layer.stroke(line({x0 + 2, bedTop - bedH * 0.8}, {x1 - 2, bedTop - bedH * 0.8}), 1.6, Colours::shade(raw, 0.95), Material::Wood, 12);
    // The near side: two painted boards with a gap, an iron strap at each end.
    const QRectF side(x0, bedTop, length, bedH);
    layer.fill(box(side), wood, Material::Wood, Relief::round(11, 1.2, 9));
    layer.carve(box({side.left() + 1, side.center().y() - 0.3, side.width() - 2, 0.7}), -1.0);
    layer.fill(box({x0 - 1, bedTop - 1.2, length + 2, 2.2}), Colours::shade(wood, 1.12), Material::Wood, Relief::round(11.5, 0.8, 10.5));
    for (double x : {x0 + 2.0, x1 - 5.0})
        layer.fill(box({x, bedTop, 3, bedH}), QColor(70, 66, 64), Material::Metal, Relief::round(11.5, 0.6, 10.5));
    wheel(layer, {base.x() - length * 0.25, base.y() - wr}, wr, raw, 13, rng);
    wheel(layer, {base.x() + length * 0.27, base.y() - wr}, wr, raw, 13, rng);
}

// Base is the ground under the body, and all proportions follow size. Kind picks the plumage, pose
// the head's position, and dir mirrors the offsets that depend on which way the bird faces.
void chicken(LitLayer& layer, QPointF base, double size, bool facingLeft, Rng& rng)
{
    const int kind = rng.integer(0, 4);
    const QColor plume = kind == 0 ? QColor(238, 232, 220) : kind == 1 ? QColor(170, 96, 50) : kind == 2 ? QColor(60, 50, 50) : kind == 3 ? QColor(200, 140, 80) : QColor(150, 140, 130);
    const QColor body = vary(plume, rng, 0.04);
    const double s = size, dir = facingLeft ? -1 : 1;
    layer.contactShadow({base.x() + s * 0.15, base.y()}, s * 0.55, s * 0.12, 0.55);
    // Each bird in a pose of its own: pecking, head up, craning; plump or lean, tail cocked or low.
    const int pose = rng.integer(0, 3);
    const double pecking = pose == 0 ? 1 : 0;
    // Only pose 2 stretches the neck past its normal length. At size 20 that puts the head 21.3
    // above the ground, against 16.3 to 19 for the other upright poses; a pecking bird ignores
    // this value.
    const double neckUp = pose == 2 ? 1.12 : rng.range(0.86, 1.0);
    const double plump = rng.range(0.88, 1.12), cock = rng.range(0.75, 1.25);
    // Legs.
    for (double f : {-0.12, 0.1})
        layer.stroke(line({base.x() + f * s, base.y() - s * 0.35}, {base.x() + f * s + dir * 0.6, base.y()}), 0.7, QColor(220, 170, 60), Material::Plain, 3);
    // Tail, body and wing.
    QPainterPath tail;
    const QPointF back = base + QPointF(-dir * s * 0.38, -s * 0.62);
    tail.moveTo(back + QPointF(dir * s * 0.1, s * 0.18));
    // Only the upper points are scaled by cock, so the tail rises or droops while its root stays
    // fixed to the body.
    tail.quadTo(back + QPointF(-dir * s * 0.2, -s * 0.25 * cock), back + QPointF(-dir * s * 0.05, -s * 0.42 * cock));
    tail.quadTo(back + QPointF(dir * s * 0.2, -s * 0.1), back + QPointF(dir * s * 0.25, s * 0.1));
    tail.closeSubpath();
    layer.fill(tail, kind == 1 ? QColor(40, 60, 50) : Colours::shade(body, 0.85), Material::Fur, Relief::round(6, 1.5, 3));
    const QPointF bc = base + QPointF(0, -s * 0.52);
    layer.fill(ellipse(bc, s * 0.42 * plump, s * 0.3 * plump), body, Material::Fur, Relief::round(7, s * 0.25, 2));
    layer.fill(ellipse(bc + QPointF(-dir * s * 0.05, 0), s * 0.24, s * 0.15), Colours::shade(body, 0.88), Material::Fur, Relief::round(8, s * 0.1, 6.5));
    // Neck and head, down to the ground when it pecks.
    const QPointF head = pecking ? base + QPointF(dir * s * 0.5, -s * 0.22) : base + QPointF(dir * s * (pose == 2 ? 0.42 : 0.34), -s * 0.95 * neckUp);
    layer.fill(ellipse(head, s * 0.15, s * 0.14), body, Material::Fur, Relief::round(8, s * 0.1, 5));
    // The neck starts inside the body and ends at the head's centre in the same colour, so it
    // joins them without a seam in any pose.
    layer.stroke(line(bc + QPointF(dir * s * 0.25, -s * 0.05), head), s * 0.2, body, Material::Fur, 7.5);
    layer.fill(polygon({head + QPointF(dir * s * 0.12, -s * 0.03), head + QPointF(dir * s * 0.28, s * 0.02), head + QPointF(dir * s * 0.12, s * 0.06)}),
               QColor(226, 170, 50), Material::Plain, Relief::round(8.5, 0.5, 7));
    layer.fill(blob(head + QPointF(0, -s * 0.14), s * 0.09, s * 0.07, rng, 0.2, 5), QColor(210, 40, 36), Material::Plain, Relief::round(8.5, 0.6, 7));
    layer.fill(ellipse(head + QPointF(dir * s * 0.09, s * 0.13), s * 0.04, s * 0.07), QColor(200, 40, 36), Material::Plain, Relief::round(8.5, 0.4, 7));
    layer.paint(ellipse(head + QPointF(dir * s * 0.05, -s * 0.02), 0.5, 0.5), QColor(20, 20, 20));
}

// Height measures from the ground at base, with arms at 0.68 of it. Pole and crossbar come first,
// so that the clothes hang over them.
void scarecrow(LitLayer& layer, QPointF base, double height, Rng& rng)
{
    const QColor pole(120, 96, 70);
    layer.contactShadow({base.x() + 3, base.y()}, height * 0.15, 2, 0.5);
    layer.stroke(line(base, base + QPointF(0, -height * 0.92)), 2.6, pole, Material::Wood, 8, Qt::FlatCap);
    const double armY = base.y() - height * 0.68;
    layer.stroke(line({base.x() - height * 0.36, armY + rng.spread(2)}, {base.x() + height * 0.36, armY + rng.spread(2)}), 2.2, pole, Material::Wood, 9);
    // A patched shirt with straw at the cuffs, trousers hanging, a sack head and a hat.
    const QColor shirt = pickVaried({QColor(170, 60, 50), QColor(70, 100, 140), QColor(110, 120, 70)}, rng, 0.04);
    // The outline goes round a T shape: along the shoulders, under one sleeve, down and across the
    // hem, then back up to the other sleeve. At height 100 it is 66 wide and the crossbar 72,
    // leaving 3 of wood showing at each cuff.
    QPainterPath coat = polygon({{base.x() - height * 0.33, armY - 3}, {base.x() + height * 0.33, armY - 3}, {base.x() + height * 0.31, armY + 5},
                                 {base.x() + height * 0.13, armY + 4}, {base.x() + height * 0.15, armY + height * 0.33},
                                 {base.x() - height * 0.15, armY + height * 0.33}, {base.x() - height * 0.13, armY + 4},
                                 {base.x() - height * 0.31, armY + 5}});
    layer.fill(coat, shirt, Material::Cloth, Relief::round(11, 2.5, 8));
    layer.paint(box({base.x() + height * 0.02, armY + 5, height * 0.08, height * 0.08}), QColor(220, 190, 100));
    for (int k = 0; k < 4; ++k)
        layer.paint(box({base.x() - height * 0.15, armY + 4 + k * height * 0.08, height * 0.3, height * 0.02}), Colours::alpha(Colours::shade(shirt, 0.6), 0.6));
    for (double side : {-1.0, 1.0})
        for (int k = 0; k < 5; ++k) {
            // The straws start at the cuff, and multiplying by side sends them outward on both
            // arms.
            const QPointF a(base.x() + side * height * 0.33, armY + 1);
            layer.stroke(line(a, a + QPointF(side * rng.range(2, 5), rng.range(-2, 4))), 0.6, QColor(220, 186, 100), Material::Straw, 10);
        }
    // The trousers begin exactly at the coat's hem and end 0.15 of the height above the ground, so
    // bare pole shows below them.
    layer.fill(box({base.x() - height * 0.12, armY + height * 0.33, height * 0.24, height * 0.2}), QColor(90, 80, 60), Material::Cloth,
               Relief::round(10, 2, 7));
    const QPointF head = base + QPointF(0, -height * 0.8);
    layer.fill(blob(head, height * 0.09, height * 0.1, rng, 0.08, 7), QColor(200, 170, 120), Material::Cloth, Relief::round(11, height * 0.07, 8));
    layer.paint(ellipse(head + QPointF(-height * 0.03, -height * 0.01), 0.8, 0.8), QColor(40, 30, 30));
    layer.paint(ellipse(head + QPointF(height * 0.03, -height * 0.01), 0.8, 0.8), QColor(40, 30, 30));
    layer.fill(ellipse(head + QPointF(0, -height * 0.08), height * 0.18, height * 0.035), QColor(200, 160, 80), Material::Straw, Relief::round(12, 1.5, 10));
    // The crown reaches 0.97 of the height, above the pole's end at 0.92, so the pole does not
    // stick out of the hat.
    layer.fill(rounded({head.x() - height * 0.08, head.y() - height * 0.17, height * 0.16, height * 0.09}, 2), QColor(190, 150, 76), Material::Straw,
               Relief::round(13, 1.5, 11));
}

// Size is the width of the shaft, and the rest follows from it: the wall is 0.45 of size high and
// the roof's peak 1.47 of it above the ground. Posts, rope and bucket are drawn before the
// stonework, which then covers the feet of the posts.
void well(LitLayer& layer, QPointF base, double size, Rng& rng)
{
    const double w = size, h = size * 0.45;
    const QRectF wall(base.x() - w / 2, base.y() - h, w, h);
    layer.contactShadow({base.x() + w * 0.2, base.y() + 1}, w * 0.7, 4, 0.6);
    // Posts and the little roof.
    const QColor wood(120, 90, 64);
    const double roofY = base.y() - size * 1.25;
    for (double x : {wall.left() + 3, wall.right() - 3})
        layer.stroke(line({x, base.y() - h * 0.5}, {x, roofY + 4}), 2.6, wood, Material::Wood, 9, Qt::FlatCap);
    layer.stroke(line({wall.left() + 3, roofY + 10}, {wall.right() - 3, roofY + 10}), 2.0, Colours::shade(wood, 0.9), Material::Wood, 9);
    // The rope ends at the height of the bucket's top edge, so the two have to move together. The
    // bucket hangs with its bottom half a unit above the wall.
    layer.stroke(line({base.x(), roofY + 10}, {base.x(), base.y() - h - 6}), 0.6, QColor(170, 150, 110), Material::Straw, 8);
    const QRectF bucket(base.x() - 3, base.y() - h - 6, 6, 5.5);
    layer.fill(polygon({bucket.topLeft(), bucket.topRight(), bucket.bottomRight() + QPointF(-0.6, 0), bucket.bottomLeft() + QPointF(0.6, 0)}),
               QColor(140, 100, 66), Material::Wood, Relief::round(10, 1.2, 8));
    layer.stroke(line({bucket.left(), bucket.top() + 1.5}, {bucket.right(), bucket.top() + 1.5}), 0.7, QColor(70, 70, 70), Material::Metal, 10.5);
    const QPainterPath roof = polygon({{wall.left() - 5, roofY + 6}, {base.x(), roofY - size * 0.22}, {wall.right() + 5, roofY + 6}});
    layer.fill(roof, pickVaried(kRoofs, rng, 0.04), Material::Brick, Relief::round(12, 2.5, 9));
    QPainterPath j;
    // The strips run from 6 outside the wall on each side, wider than the roof's overhang of 5,
    // and depend on within() to be cut to the sloping outline.
    for (double y = roofY - size * 0.2; y < roofY + 6; y += 3)
        j.addRect(QRectF(wall.left() - 6, y, w + 12, 0.6));
    layer.carve(within(j, roof), -0.8);
    // The round stone shaft on a step of flags: its courses curve round it, the sun on its left.
    const double ry = 3.2;
    layer.fill(ellipse({base.x() + 1, base.y() + 0.5}, w / 2 + 6, ry + 2.5), QColor(150, 140, 126), Material::Stone, Relief::round(2.2, 2.5, 0.3));
    QPainterPath shaft;
    shaft.moveTo(wall.left(), wall.top());
    shaft.lineTo(wall.right(), wall.top());
    shaft.lineTo(wall.right(), wall.bottom() - ry);
    // Two curves meet under the middle of the shaft, lower than its sides, giving the foot the
    // bend of a cylinder seen from slightly above.
    shaft.quadTo(base.x() + w * 0.5, wall.bottom() + ry, base.x(), wall.bottom() + ry * 0.4);
    shaft.quadTo(base.x() - w * 0.5, wall.bottom() + ry, wall.left(), wall.bottom() - ry);
    shaft.closeSubpath();
    // The two gradient points differ only in x, so the stone darkens from left to right whatever
    // the height.
    gradedFill(layer, shaft, {wall.left(), 0}, {wall.right(), 0}, QColor(196, 186, 170), QColor(128, 120, 110), Material::Stone,
               Relief::round(9, w * 0.35, 3), 6);
    QPainterPath joints;
    int row = 0;
    for (double y = wall.top() + 4; y < wall.bottom() + 1; y += 4.2, ++row) {
        QPainterPath course;
        course.moveTo(wall.left(), y - ry * 0.5);
        // The curve's middle lies halfway between its ends and its control point, at y + 0.45 ry,
        // while its ends are at y - 0.5 ry. The sag is therefore 0.95 ry, about 3 units here.
        course.quadTo(base.x(), y + ry * 1.4, wall.right(), y - ry * 0.5);
        QPainterPathStroker st;
        st.setWidth(0.6);
        joints.addPath(st.createStroke(course));
        // Odd rows shift by 0.13, half the spacing of 0.26, so the upright joints fall between
        // those of the rows above and below.
        for (double x = -0.9 + (row % 2) * 0.13; x < 0.95; x += 0.26) {
            // With x running from -1 to 1 across the wall, this is the same parabola as the
            // course, 0.95 ry deep in the middle and nothing at the edges. If the course's control
            // point changes, change this factor too.
            const double px = base.x() + x * w / 2, sag = (1 - x * x) * ry * 0.95;
            // Each upright joint ends on its own course and is 4.2 tall, the distance between
            // courses, so it reaches up to the one above.
            joints.addRect(QRectF(px, y - ry * 0.5 + sag - 4.2, 0.6, 4.2));
        }
    }
    layer.carve(within(joints, shaft), -0.9);
    layer.fill(ellipse({base.x(), wall.top()}, w / 2 + 1, 3), QColor(180, 170, 156), Material::Stone, Relief::round(10, 1.5, 8));
    // The dark mouth is narrower than the coping under it, which leaves a ring of stone around the
    // opening.
    layer.fill(ellipse({base.x(), wall.top() - 0.5}, w / 2 - 2, 1.8), QColor(30, 30, 36), Material::Plain, Relief::flat(6));
}

// Foot and top are the middles of the two ends, so the ladder can lean at any angle. They must be
// different points, because the length is used as a divisor.
void ladder(LitLayer& layer, QPointF foot, QPointF top, double width, Rng& rng)
{
    const QColor wood = vary(QColor(168, 130, 86), rng, 0.05);
    const QPointF along = top - foot;
    const double len = std::hypot(along.x(), along.y());
    // A vector across the ladder, half its width long, which gives both rails and the rung ends.
    // From (0, 0) to (0, -60) with width 10 it is (5, 0).
    const QPointF n(-along.y() / len * width / 2, along.x() / len * width / 2);
    // Aims at a rung about every 6 units. A length of 60 gives 10 gaps and 9 rungs, since the loop
    // leaves out both ends; under 12 there are none.
    const int rungs = int(len / 6);
    for (int k = 1; k < rungs; ++k) {
        const QPointF m = foot + along * (double(k) / rungs);
        layer.stroke(line(m - n, m + n), 1.2, Colours::shade(wood, 0.92), Material::Wood, 15);
    }
    layer.stroke(line(foot - n, top - n), 1.8, wood, Material::Wood, 16, Qt::FlatCap);
    layer.stroke(line(foot + n, top + n), 1.8, wood, Material::Wood, 16, Qt::FlatCap);
}

// The load is drawn before the tub, whose front then hides the lower part of the heap. The wheel
// goes on last, in front of the tub.
void wheelbarrow(LitLayer& layer, QPointF base, double size, Rng& rng)
{
    const QColor wood = pickVaried(kPaint, rng, 0.05);
    layer.contactShadow({base.x() + 3, base.y()}, size * 0.6, 2.5, 0.55);
    const double wr = size * 0.2;
    const QPointF wc(base.x() + size * 0.35, base.y() - wr);
    layer.stroke(line({base.x() - size * 0.25, base.y() - size * 0.3}, {base.x() - size * 0.3, base.y()}), 1.6, QColor(110, 80, 60), Material::Wood, 6);
    // The handle runs straight to the wheel's centre, as one beam carrying both.
    layer.stroke(line({base.x() - size * 0.65, base.y() - size * 0.45}, wc), 1.8, QColor(110, 80, 60), Material::Wood, 6);
    const QPainterPath tub = polygon({{base.x() - size * 0.45, base.y() - size * 0.55}, {base.x() + size * 0.45, base.y() - size * 0.6},
                                      {base.x() + size * 0.3, base.y() - size * 0.25}, {base.x() - size * 0.25, base.y() - size * 0.22}});
    const std::vector<QColor> load = rng.chance(0.5) ? kApples : std::vector<QColor>{QColor(220, 120, 30), QColor(200, 100, 30)};
    for (int i = 0; i < 16; ++i) {
        const QPointF q(base.x() + rng.range(-size * 0.38, size * 0.36), base.y() - size * 0.58 - rng.range(0, size * 0.1));
        // The first colour's red value tells which load was picked: 220 belongs to the orange pair
        // above and gives the larger fruit, 4 against 2.2 at size 40. Change that colour and this
        // test together.
        const double r = load[0].red() == 220 ? size * 0.1 : size * 0.055;
        layer.fill(ellipse(q, r, r * 0.85), pickVaried(load, rng, 0.06), Material::Plain, Relief::dome(9, 6));
    }
    layer.fill(tub, wood, Material::Wood, Relief::round(8, 1.5, 5));
    layer.carve(within(box({base.x() - size * 0.45, base.y() - size * 0.42, size * 0.9, 0.6}), tub), -0.7);
    wheel(layer, wc, wr, QColor(120, 90, 64), 8, rng);
}

// The outline goes up the left side, in over the shoulder to the neck, and down again as a mirror
// image. The sides are straight to 0.6 of size and the neck ends at 0.92.
void milkCan(LitLayer& layer, QPointF base, double size, Rng& rng)
{
    const double w = size * 0.55;
    layer.contactShadow({base.x() + 2, base.y()}, w * 0.8, 1.6, 0.6);
    const QColor metal = vary(QColor(180, 184, 186), rng, 0.03);
    QPainterPath can;
    can.moveTo(base.x() - w / 2, base.y());
    can.lineTo(base.x() - w / 2, base.y() - size * 0.6);
    can.quadTo(base.x() - w / 2, base.y() - size * 0.75, base.x() - w * 0.28, base.y() - size * 0.8);
    can.lineTo(base.x() - w * 0.28, base.y() - size * 0.92);
    can.lineTo(base.x() + w * 0.28, base.y() - size * 0.92);
    can.lineTo(base.x() + w * 0.28, base.y() - size * 0.8);
    can.quadTo(base.x() + w / 2, base.y() - size * 0.75, base.x() + w / 2, base.y() - size * 0.6);
    can.lineTo(base.x() + w / 2, base.y());
    can.closeSubpath();
    gradedFill(layer, can, {base.x() - w / 2, 0}, {base.x() + w / 2, 0}, Colours::shade(metal, 1.1), Colours::shade(metal, 0.75), Material::Metal,
               Relief::round(8, w * 0.45, 2), 4);
    // The lid starts at 0.9 of size, below the neck's end, and is wider than the neck, so no gap
    // shows between them.
    layer.fill(rounded({base.x() - w * 0.34, base.y() - size, w * 0.68, size * 0.1}, 1), Colours::shade(metal, 0.9), Material::Metal, Relief::round(8.5, 1, 7));
    layer.stroke(line({base.x() - w / 2, base.y() - size * 0.3}, {base.x() + w / 2, base.y() - size * 0.3}), 1, Colours::shade(metal, 0.8), Material::Metal, 8.5);
}

void henHouse(LitLayer& layer, QPointF base, double width, Rng& rng)
{
    // A little coop on legs: plank walls, a tarred roof, a pop hole with its ramp.
    const QColor wood = pickVaried({QColor(160, 120, 80), QColor(120, 130, 110), QColor(170, 96, 70)}, rng, 0.04);
    // At width 60 the legs are 10.8 high and the walls 33, which puts the top of the walls 43.8
    // above the ground.
    const double h = width * 0.55, legs = width * 0.18;
    const double x0 = base.x() - width / 2, top = base.y() - legs - h;
    layer.contactShadow({base.x() + width * 0.15, base.y() + 1}, width * 0.65, 3, 0.55);
    for (double f : {0.08, 0.92})
        layer.stroke(line({x0 + width * f, base.y()}, {x0 + width * f, base.y() - legs - 2}), 2.2, QColor(100, 76, 56), Material::Wood, 5, Qt::FlatCap);
    const QPainterPath walls = box({x0, top, width, h});
    layer.fill(walls, wood, Material::Wood, Relief::flat(6));
    QPainterPath joints;
    for (double y = top + 3.5; y < top + h; y += 3.5)
        joints.addRect(QRectF(x0, y, width, 0.5));
    layer.carve(joints, -0.7);
    // The eaves reach 4 beyond the walls at each side and 2 below their top, so the roof covers
    // the upper edge of the planks.
    const QPainterPath roof = polygon({{x0 - 4, top + 2}, {x0 + width * 0.15, top - h * 0.45}, {x0 + width * 0.85, top - h * 0.45}, {x0 + width + 4, top + 2}});
    layer.fill(roof, QColor(74, 70, 70), Material::Stone, Relief::round(9, 2, 7));
    layer.carve(within(box({x0 - 4, top - h * 0.2, width + 8, 0.6}), roof), -0.7);
    QPainterPath hole;
    const QRectF d(x0 + width * 0.62, top + h * 0.45, width * 0.16, h * 0.5);
    hole.moveTo(d.bottomLeft());
    hole.lineTo(d.left(), d.top() + d.width() * 0.5);
    // Because the control point lies above the rectangle, the arch peaks 0.15 of the hole's width
    // below its top; at width 60 that is about 1.4.
    hole.quadTo(d.center().x(), d.top() - d.width() * 0.2, d.right(), d.top() + d.width() * 0.5);
    hole.lineTo(d.bottomRight());
    hole.closeSubpath();
    layer.fill(hole, QColor(40, 30, 26), Material::Plain, Relief::flat(4));
    // The foot of the ramp is shifted to the right and is wider than the hole by 0.04 of the
    // width, so the ramp seems to come towards the viewer.
    layer.fill(polygon({{d.left(), d.bottom()}, {d.right(), d.bottom()}, {d.right() + width * 0.22, base.y()}, {d.left() + width * 0.18, base.y()}}),
               Colours::shade(wood, 0.9), Material::Wood, Relief::round(6, 1, 4));
    // The cleats follow the ramp's two edges by using its shifts of 0.18 and 0.22 scaled by t, so
    // those numbers must match the polygon above.
    for (double t = 0.2; t < 1; t += 0.2)
        layer.stroke(line({d.left() + width * 0.18 * t, d.bottom() + (base.y() - d.bottom()) * t}, {d.right() + width * 0.22 * t, d.bottom() + (base.y() - d.bottom()) * t}),
                     0.7, Colours::shade(wood, 0.75), Material::Wood, 6.5);
    const QRectF win(x0 + width * 0.15, top + h * 0.25, width * 0.22, h * 0.3);
    layer.fill(box(win), QColor(40, 34, 30), Material::Plain, Relief::flat(4));
    for (double t = 0.25; t < 1; t += 0.25)
        layer.stroke(line({win.left() + win.width() * t, win.top()}, {win.left() + win.width() * t, win.bottom()}), 0.5, QColor(150, 150, 150), Material::Metal, 6.5);
}

void hayHeap(LitLayer& layer, QPointF base, double width, Rng& rng)
{
    // Loose hay forked into a heap: a soft mound, wisps sticking out all over it.
    const QColor straw = pickVaried({QColor(214, 182, 100), QColor(200, 166, 90)}, rng, 0.04);
    const double h = width * rng.range(0.4, 0.5);
    layer.contactShadow({base.x() + width * 0.12, base.y()}, width * 0.6, 3, 0.55);
    QPainterPath mound;
    mound.moveTo(base.x() - width / 2, base.y());
    // Both curves meet at the peak with control points at that same height, so the top is rounded,
    // without a point. The differing offsets keep the two slopes from mirroring each other.
    mound.cubicTo(base.x() - width * 0.45, base.y() - h * 0.8, base.x() - width * 0.15, base.y() - h, base.x(), base.y() - h);
    mound.cubicTo(base.x() + width * 0.2, base.y() - h, base.x() + width * 0.45, base.y() - h * 0.7, base.x() + width / 2, base.y());
    mound.closeSubpath();
    layer.fill(mound, straw, Material::Straw, Relief::round(9, width * 0.35, 1));
    for (int i = 0; i < int(width * 1.2); ++i) {
        const double t = rng.range(0.05, 0.95);
        // Mixes a point on the first half of the outline with a random one inside the heap,
        // pulling the wisps partly towards the edge. Both are absolute positions, so the weights
        // must add up to 1 or the wisps would drift away from the heap.
        const QPointF q = mound.pointAtPercent(t * 0.5) * 0.3 + QPointF(base.x() + rng.spread(width * 0.35), base.y() - rng.range(0.1, 0.8) * h) * 0.7;
        const double a = rng.range(0, kPi);
        // Taking the negative of the absolute sine keeps the wisps pointing upward or level, never
        // down into the hay.
        layer.stroke(line(q, q + QPointF(std::cos(a), -std::abs(std::sin(a))) * rng.range(2, 5)), 0.6,
                     Colours::shade(straw, rng.range(0.85, 1.15)), Material::Straw, 9.5);
    }
    // The handle starts inside the hay at 0.6 of its height and leans right to 1.8 of it: for a
    // heap 20 high, from 12 to 36 above the ground.
    const QPointF fork(base.x() + width * 0.3, base.y() - h * 0.6);
    layer.stroke(line(fork, fork + QPointF(width * 0.3, -h * 1.2)), 1.4, QColor(140, 104, 70), Material::Wood, 11);
}

} // namespace zorvik::art::autumn
