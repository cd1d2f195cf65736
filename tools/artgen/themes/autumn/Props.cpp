/*
 * Draws the autumn scene's small props and creatures into a lit layer, working in stage pixels
 * with y growing downwards. Each painter stands alone: it picks colours from the caller's
 * generator, sets its proportions from the size it is given, then builds the object from back to
 * front, so a later call covers the joints and rough ends of an earlier one. Nothing is kept
 * between calls except the state of the layer and the generator. A draw added, dropped or moved
 * therefore changes what every later draw yields, here and in whatever is painted next with the
 * same generator.
 */
#include "Painters.h"

#include "Colours.h"

#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

namespace zorvik::art::autumn {

namespace {

// An open segment with no area of its own; the stroke calls below give it its width.
QPainterPath line(QPointF a, QPointF b)
{
    QPainterPath p;
    p.moveTo(a);
    p.lineTo(b);
    return p;
}

} // namespace

// Stacks rows of log ends from the ground up over a dark backing shape. All spacing comes from r0,
// a seventh of the height, so a taller pile gets thicker logs and not more rows. A height of zero
// or less draws no logs, because the row loop's test fails at once.
void logPile(LitLayer& layer, QPointF base, double width, double height, Rng& rng)
{
    layer.contactShadow({base.x() + width * 0.1, base.y() + 1}, width * 0.6, 3, 0.55);
    // The back wall of split logs seen from the side, then the cut ends in rows in front.
    const double r0 = height / 7.0;
    // The dark hollows between the logs.
    layer.fill(polygon({{base.x() - width / 2 + r0 * 0.3, base.y()}, {base.x() - width / 2 + r0 * 1.5, base.y() - height + r0},
                        {base.x() + width / 2 - r0 * 1.5, base.y() - height + r0}, {base.x() + width / 2 - r0 * 0.3, base.y()}}),
               QColor(50, 38, 30), Material::Bark, Relief::flat(3));
    int row = 0;
    // Rows lie 1.6 r0 apart, less than a log's height, so they settle into one another. With a
    // height of 70, r0 is 10 and the rows sit 10, 26, 42 and 58 above the foot; the next, at 74,
    // is past the top.
    for (double y = base.y() - r0; y > base.y() - height; y -= r0 * 1.6, ++row) {
        // Each row starts and stops 0.4 r0 further in than the one below, which gives the pile its
        // sloping sides and keeps it in step with the backing shape.
        const double inset = row * r0 * 0.4;
        // The step is a little under two radii, so neighbours mostly touch or overlap; where two
        // thin logs meet, the dark backing shows through the gap.
        for (double x = base.x() - width / 2 + inset + r0; x < base.x() + width / 2 - inset - r0 * 0.5; x += r0 * rng.range(1.7, 1.85)) {
            const double r = r0 * rng.range(0.88, 1.04);
            const QPointF c(x, y + rng.spread(r0 * 0.15));
            const QColor bark = pickVaried({QColor(100, 76, 56), QColor(120, 90, 62), QColor(86, 70, 58)}, rng, 0.05);
            const QColor wood = pickVaried({QColor(214, 176, 120), QColor(200, 160, 104), QColor(226, 190, 140)}, rng, 0.05);
            // The relief rises a little with the row, and the sawn face below takes this same
            // value plus 0.2 so that it stays just proud of its bark.
            const double crest = 6 + row * 0.4;
            layer.fill(blob(c, r, r * 0.95, rng, 0.06, 8), bark, Material::Bark, Relief::round(crest, 0.9, crest - 1.5));
            // The sawn face: flat, pale, its rings drawn round the heart.
            layer.fill(ellipse(c + QPointF(-r * 0.04, -r * 0.04), r * 0.74, r * 0.7), wood, Material::Plain, Relief::flat(crest + 0.2));
            for (double k : {0.5, 0.25}) {
                // Two ellipses in one path leave only the band between them, because Qt fills a
                // path by the odd-even rule. With r at 10 and k at 0.5 the band runs from 4.8 to
                // 5.35 across, a hairline ring.
                QPainterPath ring;
                ring.addEllipse(c, r * k + 0.35, r * k * 0.95 + 0.35);
                ring.addEllipse(c, r * k - 0.2, r * k * 0.95 - 0.2);
                layer.paint(ring, Colours::shade(wood, 0.78));
            }
            layer.paint(ellipse(c, 0.5, 0.5), Colours::shade(wood, 0.6));
            if (rng.chance(0.5))
                layer.carve(line(c, c + QPointF(rng.spread(r), r * 0.7)), -0.5);
        }
    }
}

void skep(LitLayer& layer, QPointF base, double size, Rng& rng)
{
    // A straw beehive on a little stand.
    const QColor straw = pickVaried({QColor(200, 160, 90), QColor(186, 146, 80)}, rng, 0.04);
    layer.contactShadow({base.x() + size * 0.15, base.y()}, size * 0.6, 2, 0.55);
    // The legs end at 0.3 of the size, inside the thickness of the board drawn next (0.26 to
    // 0.34), so the board hides their tops.
    layer.stroke(line({base.x() - size * 0.3, base.y()}, {base.x() - size * 0.32, base.y() - size * 0.3}), 2, QColor(110, 84, 60), Material::Wood, 5);
    layer.stroke(line({base.x() + size * 0.3, base.y()}, {base.x() + size * 0.32, base.y() - size * 0.3}), 2, QColor(110, 84, 60), Material::Wood, 5);
    layer.fill(box({base.x() - size * 0.55, base.y() - size * 0.34, size * 1.1, size * 0.08}), QColor(130, 100, 70), Material::Wood, Relief::round(6, 0.8, 5));
    // The board's upper edge, on which the hive stands. The hive adds 0.92 of the size above it,
    // so the whole prop is about 1.26 times the size in height.
    const double top = base.y() - size * 0.34;
    QPainterPath hive;
    hive.moveTo(base.x() - size * 0.46, top);
    hive.cubicTo(base.x() - size * 0.5, top - size * 0.7, base.x() - size * 0.2, top - size * 0.92, base.x(), top - size * 0.92);
    hive.cubicTo(base.x() + size * 0.2, top - size * 0.92, base.x() + size * 0.5, top - size * 0.7, base.x() + size * 0.46, top);
    hive.closeSubpath();
    layer.fill(hive, straw, Material::Straw, Relief::round(11, size * 0.35, 5));
    QPainterPath coils;
    // Seven grooves, from 0.12 to 0.84 of the size above the board. They are made wider than the
    // hive on purpose of the cut: its curves stay within 0.5 of the size either side, the grooves
    // reach 0.6, and the clip trims them to the outline.
    for (double y = top - size * 0.12; y > top - size * 0.9; y -= size * 0.12)
        coils.addRect(QRectF(base.x() - size * 0.6, y, size * 1.2, 0.7));
    layer.carve(within(coils, hive), -0.9);
    layer.fill(ellipse({base.x(), top - size * 0.07}, size * 0.08, size * 0.05), QColor(40, 30, 20), Material::Plain, Relief::flat(7));
}

// Draws one bird for land and water. Swimming drops the legs and the shadow, sets the body lower
// and adds a pale waterline at the end.
void duck(LitLayer& layer, QPointF base, double size, bool facingLeft, bool swimming, Rng& rng)
{
    // Horizontal offsets along the body are multiplied by dir, so one set of numbers serves both
    // directions; an offset without it would not turn with the bird.
    const double s = size, dir = facingLeft ? -1 : 1;
    const int kind = rng.integer(0, 2);
    const QColor body = kind == 0 ? QColor(240, 238, 230) : kind == 1 ? QColor(150, 120, 90) : QColor(220, 216, 206);
    if (!swimming)
        layer.contactShadow({base.x() + s * 0.15, base.y()}, s * 0.5, s * 0.1, 0.5);
    // The height of the belly above the base. For a standing bird of size 40 it is 12, the body's
    // centre is 20.8 up, and the outline's lowest joint comes back to 12, exactly where the legs
    // begin. Change the 0.22 in the centre and in the outline together.
    const double lift = swimming ? s * 0.15 : s * 0.3;
    if (!swimming)
        for (double f : {-0.08, 0.1})
            layer.stroke(line({base.x() + f * s, base.y() - lift}, {base.x() + f * s, base.y()}), 0.9, QColor(230, 150, 50), Material::Plain, 3);
    const QPointF bc = base + QPointF(0, -lift - s * 0.22);
    QPainterPath b;
    b.moveTo(bc + QPointF(-dir * s * 0.5, -s * 0.12));
    b.quadTo(bc + QPointF(-dir * s * 0.2, -s * 0.3), bc + QPointF(dir * s * 0.3, -s * 0.15));
    b.quadTo(bc + QPointF(dir * s * 0.45, s * 0.2), bc + QPointF(0, s * 0.22));
    b.quadTo(bc + QPointF(-dir * s * 0.4, s * 0.2), bc + QPointF(-dir * s * 0.5, -s * 0.12));
    layer.fill(b, body, Material::Fur, Relief::round(7, s * 0.2, 2));
    layer.fill(ellipse(bc + QPointF(-dir * s * 0.05, -s * 0.02), s * 0.22, s * 0.1), Colours::shade(body, 0.9), Material::Fur, Relief::round(8, s * 0.08, 6.5));
    const QPointF head = bc + QPointF(dir * s * 0.3, -s * 0.48);
    // The neck goes on before the head, which covers its upper end.
    layer.stroke(line(bc + QPointF(dir * s * 0.22, -s * 0.1), head), s * 0.16, body, Material::Fur, 7.5);
    // Only kind 1, the brown body, gets a green head; the other two keep the body's colour.
    layer.fill(ellipse(head, s * 0.14, s * 0.12), kind == 1 ? QColor(40, 90, 60) : body, Material::Fur, Relief::round(8, s * 0.08, 5));
    layer.fill(polygon({head + QPointF(dir * s * 0.1, -s * 0.03), head + QPointF(dir * s * 0.32, s * 0.02), head + QPointF(dir * s * 0.1, s * 0.06)}),
               QColor(236, 150, 40), Material::Plain, Relief::round(8.5, 0.6, 7));
    layer.paint(ellipse(head + QPointF(dir * s * 0.04, -s * 0.03), 0.55, 0.55), QColor(20, 20, 20));
    // Painted last as translucent colour, so the belly shows through it and seems to sit in the
    // water.
    if (swimming)
        layer.paint(ellipse(base + QPointF(0, -lift + s * 0.02), s * 0.6, s * 0.07), QColor(255, 255, 255, 70));
}

// Lays bank, water, reflections, floating leaves, rim and reeds in that order. The rim has to
// follow the water, since its stones and grass are meant to break the edge.
void pond(LitLayer& layer, QPointF centre, double rx, double ry, Rng& rng)
{
    // A muddy bank, the water reflecting the warm sky, reeds at one end.
    layer.fill(blob(centre, rx + 4, ry + 3, rng, 0.06, 11), QColor(120, 100, 70), Material::Sand, Relief::flat(0.3));
    const QPainterPath water = blob(centre, rx, ry, rng, 0.05, 11);
    // Both ends of the grade share the same x, so the colour changes only from top to bottom, pale
    // at the far edge and deep at the near one.
    gradedFill(layer, water, {0, centre.y() - ry}, {0, centre.y() + ry}, QColor(150, 160, 170), QColor(74, 98, 120), Material::Water,
               Relief::flat(-0.5), 6);
    // The sky mirrored pale across the far half, the bank's shadow dark along the far edge.
    layer.paint(water.intersected(box({centre.x() - rx, centre.y() - ry * 0.5, rx * 2, ry * 0.55})), QColor(230, 220, 200, 70));
    // Taking away a copy of the water moved down by a quarter of ry leaves a thin crescent along
    // the upper edge, which follows the wobbling outline exactly.
    layer.paint(water.subtracted(water.translated(0, ry * 0.25)), QColor(50, 40, 30, 120));
    for (int i = 0; i < 6; ++i)
        layer.fill(leafShape(centre + QPointF(rng.spread(rx * 0.8), rng.spread(ry * 0.6)), rng.range(3, 5), rng.range(0, kPi)), pickVaried(kLeaves, rng, 0.05),
                   Material::Plain, Relief::flat(0));
    // Stones and tussocks round the rim, overlapping the water's edge.
    for (int i = 0; i < 30; ++i) {
        const double a = rng.range(0, 2 * kPi);
        const QPointF q = centre + QPointF(std::cos(a) * (rx + 1.5), std::sin(a) * (ry + 1));
        // Size grows towards the viewer. The sine is 1 at the near edge and -1 at the far one, so
        // the base size goes from 3.0 down to 1.6 before the random share is applied.
        const double sz = (1.6 + 1.4 * (0.5 + 0.5 * std::sin(a))) * rng.range(0.7, 1.3);
        if (rng.chance(0.6))
            layer.fill(blob(q, sz, sz * 0.7, rng, 0.2, 6), pickVaried({QColor(150, 140, 126), QColor(120, 112, 100), QColor(170, 160, 140)}, rng), Material::Stone,
                       Relief::dome(sz * 0.8 + 0.3, 0.2));
        else
            for (int k = 0; k < 4; ++k) {
                QPainterPath blade;
                blade.moveTo(q);
                blade.lineTo(q + QPointF(rng.spread(sz * 1.5), -sz * rng.range(1.5, 3)));
                layer.stroke(blade, 0.7, pickVaried({QColor(130, 130, 60), QColor(150, 140, 70)}, rng, 0.05), Material::Grass, 2);
            }
    }
    for (int i = 0; i < 26; ++i) {
        // The reeds keep to the right end, from 0.6 of rx outwards, and come after the rim so that
        // they stand in front of it.
        const QPointF b = centre + QPointF(rx * rng.range(0.6, 1.0), ry * rng.range(-0.4, 0.6));
        QPainterPath reed;
        reed.moveTo(b);
        const QPointF tip = b + QPointF(rng.spread(4), -rng.range(10, 20));
        reed.quadTo((b + tip) / 2 + QPointF(rng.spread(2), 0), tip);
        layer.stroke(reed, 1.0, pickVaried({QColor(150, 130, 70), QColor(120, 120, 60)}, rng, 0.05), Material::Grass, 4);
        // About a third of the reeds carry a brown head, hung 1 pixel below the tip so that the
        // point of the stalk still shows.
        if (rng.chance(0.35))
            layer.fill(rounded({tip.x() - 1.2, tip.y() + 1, 2.4, 6}, 1.2), QColor(110, 70, 44), Material::Fur, Relief::round(5, 1, 4));
    }
}

void bench(LitLayer& layer, QPointF base, double width, Rng& rng)
{
    const QColor wood = pickVaried({QColor(140, 100, 66), QColor(110, 120, 90)}, rng, 0.04);
    layer.contactShadow({base.x() + 4, base.y()}, width * 0.6, 2.5, 0.5);
    // Flat caps end the legs exactly at the ground and at the seat's top; the default of a longer
    // cap would push them past both.
    for (double f : {-0.4, 0.4})
        layer.stroke(line({base.x() + f * width, base.y()}, {base.x() + f * width, base.y() - width * 0.42}), 2.2, Colours::shade(wood, 0.85), Material::Wood, 5,
                     Qt::FlatCap);
    // Two seat planks, the second lower and so nearer the viewer. At a width of 50 their tops are
    // 21 and 19.2 above the ground, and at 2.2 thick they overlap slightly; the back rails below
    // come at 31 and 36.
    for (int k = 0; k < 2; ++k)
        layer.fill(box({base.x() - width / 2, base.y() - width * (0.42 - k * 0.04) - k * 0.2, width, 2.2}), vary(wood, rng, 0.04), Material::Wood,
                   Relief::round(6, 0.8, 5));
    for (int k = 0; k < 2; ++k)
        layer.fill(box({base.x() - width / 2, base.y() - width * (0.62 + k * 0.1), width, 2.2}), vary(wood, rng, 0.04), Material::Wood,
                   Relief::round(6, 0.8, 5));
}

// Places the body 0.45 of the size above the perch and builds outwards from there. No contact
// shadow is laid, so a caller who wants one under the feet must add it.
void crow(LitLayer& layer, QPointF feet, double size, bool facingLeft, Rng& rng)
{
    const double s = size, dir = facingLeft ? -1 : 1;
    const QColor black = vary(QColor(40, 38, 46), rng, 0.03);
    const QPointF bc = feet + QPointF(0, -s * 0.45);
    // The tail comes first, so that the body covers its root.
    layer.fill(polygon({bc + QPointF(-dir * s * 0.35, -s * 0.05), bc + QPointF(-dir * s * 0.75, s * 0.25), bc + QPointF(-dir * s * 0.6, s * 0.32),
                        bc + QPointF(-dir * s * 0.2, s * 0.15)}),
               black, Material::Fur, Relief::round(9, 1, 7));
    layer.fill(ellipse(bc, s * 0.38, s * 0.26), black, Material::Fur, Relief::round(10, s * 0.2, 7));
    const QPointF head = bc + QPointF(dir * s * 0.32, -s * 0.25);
    layer.fill(ellipse(head, s * 0.16, s * 0.15), black, Material::Fur, Relief::round(10.5, s * 0.1, 8));
    layer.fill(polygon({head + QPointF(dir * s * 0.12, -s * 0.04), head + QPointF(dir * s * 0.36, s * 0.03), head + QPointF(dir * s * 0.12, s * 0.07)}),
               QColor(70, 66, 60), Material::Plain, Relief::round(10.5, 0.5, 9));
    layer.paint(ellipse(head + QPointF(dir * s * 0.05, -s * 0.03), 0.5, 0.5), QColor(230, 220, 200));
    // The legs run from inside the body's lower edge to the exact height of the feet, so the bird
    // meets its perch whatever its size.
    for (double f : {-0.06, 0.08})
        layer.stroke(line(bc + QPointF(f * s, s * 0.2), feet + QPointF(f * s, 0)), 0.6, QColor(60, 56, 50), Material::Plain, 8);
}

} // namespace zorvik::art::autumn

namespace zorvik::art::autumn {

// Builds the tool in its own frame, so the head turns with the handle at any lean. Only the
// handle's length follows the two points; the heads are in fixed pixels. Any kind other than 0 or
// 1 gives the spade.
void gardenTool(LitLayer& layer, QPointF foot, QPointF top, int kind, Rng& rng)
{
    // A long tool leant against something or dropped in the grass: its head at `foot`.
    const QColor handle = pickVaried({QColor(170, 130, 84), QColor(150, 112, 72), QColor(186, 150, 100)}, rng, 0.05);
    const QColor iron(86, 84, 86);
    const QPointF d = top - foot;
    // The lower bound keeps the division below defined when both points coincide; u and n are then
    // zero and the tool shrinks to a point.
    const double len = std::max(1e-6, std::hypot(d.x(), d.y()));
    // u points up the handle and n lies square to it. From a foot at (0, 0) to a top at (30, -40)
    // the length is 50, u is (0.6, -0.8) and n is (0.8, 0.6). Subtracting u goes past the foot,
    // which is where tines, teeth and blade point.
    const QPointF u = d / len, n(-u.y(), u.x());
    layer.contactShadow(foot + QPointF(2, 0), 6, 1.6, 0.5);
    layer.stroke(line(foot + u * 4, top), 1.6, handle, Material::Wood, 6);
    if (kind == 0) {   // a hay fork: three curved tines
        for (int k = -1; k <= 1; ++k) {
            QPainterPath tine;
            tine.moveTo(foot + u * 5 + n * (k * 1.2));
            tine.quadTo(foot + u * 2 + n * (k * 2.4), foot + n * (k * 2.8) - u * 3);
            layer.stroke(tine, 0.9, iron, Material::Metal, 6.5);
        }
        layer.stroke(line(foot + u * 4.5 - n * 2.6, foot + u * 4.5 + n * 2.6), 1.1, iron, Material::Metal, 6.5);
    } else if (kind == 1) {   // a rake: a bar and a comb of teeth
        layer.stroke(line(foot - n * 7, foot + n * 7), 1.6, handle, Material::Wood, 6.5);
        // Nine teeth, from -6.5 to 6.3, all within the bar's half-width of 7. The limit is 6.6
        // rather than 6.5 so that rounding has no say in the count.
        for (double t = -6.5; t <= 6.6; t += 1.6)
            layer.stroke(line(foot + n * t, foot + n * t - u * 3), 0.6, iron, Material::Metal, 6.5);
    } else {   // a spade with a worn blade
        layer.stroke(line(top - u * 1, top - u * 1 + n * 2.5), 1.2, handle, Material::Wood, 6.5);
        layer.fill(polygon({foot + u * 4 - n * 3, foot + u * 4 + n * 3, foot - u * 4 + n * 2.6, foot - u * 5, foot - u * 4 - n * 2.6}),
                   QColor(120, 118, 116), Material::Metal, Relief::round(6.5, 1, 5));
    }
}

void kite(LitLayer& layer, QPointF centre, double size, Rng& rng)
{
    const QColor a = pickVaried({QColor(200, 60, 44), QColor(230, 180, 50), QColor(60, 110, 160)}, rng, 0.04);
    const QColor b = pickVaried({QColor(240, 230, 210), QColor(60, 100, 80), QColor(200, 110, 40)}, rng, 0.04);
    const double tilt = rng.range(-0.4, 0.2);
    // Turns a point given in shares of the size about the centre, then scales it. With y downwards
    // a positive tilt leans the top to the right: at 0.2 and size 40 the top lands about 4.8 right
    // of the centre and 23.5 above it.
    auto at = [&](double x, double y) { return centre + QPointF(x * std::cos(tilt) - y * std::sin(tilt), x * std::sin(tilt) + y * std::cos(tilt)) * size; };
    const QPointF top = at(0, -0.6), left = at(-0.4, -0.15), right = at(0.4, -0.15), bottom = at(0, 0.65), mid = at(0, -0.15);
    layer.fill(polygon({top, right, bottom, left}), a, Material::Cloth, Relief::round(5, size * 0.1, 3));
    // The second colour goes over two opposite quarters that meet at mid. It is colour only, so
    // the relief of the single cloth beneath stays unbroken.
    paintWithin(layer, polygon({top, right, bottom, left}), polygon({top, right, mid}), b);
    paintWithin(layer, polygon({top, right, bottom, left}), polygon({left, bottom, mid}), b);
    layer.stroke(line(top, bottom), 0.6, QColor(120, 90, 60), Material::Wood, 5.5);
    layer.stroke(line(left, right), 0.6, QColor(120, 90, 60), Material::Wood, 5.5);
    // Its tail of paper bows, and the string falling away towards the ground.
    QPainterPath tail;
    tail.moveTo(bottom);
    QPointF q = bottom;
    for (int k = 1; k <= 5; ++k) {
        // Measured from the lower corner without the tilt, so the tail hangs straight down however
        // the kite leans. The fifth bow is 2.1 sizes below that corner.
        const QPointF next = bottom + QPointF(size * 0.3 * std::sin(k * 1.3), size * 0.42 * k);
        tail.quadTo((q + next) / 2 + QPointF(size * 0.2 * (k % 2 ? 1 : -1), 0), next);
        const QColor bow = k % 2 ? a : b;
        // The corners are listed so that the outline crosses itself, which makes two triangles
        // meeting at the knot; in the usual order round it would be a plain rectangle.
        layer.fill(polygon({next + QPointF(-size * 0.12, -size * 0.06), next + QPointF(size * 0.12, size * 0.06), next + QPointF(size * 0.12, -size * 0.06),
                            next + QPointF(-size * 0.12, size * 0.06)}),
                   bow, Material::Cloth, Relief::round(5, 0.6, 4));
        q = next;
    }
    layer.stroke(tail, 0.5, QColor(110, 90, 70), Material::Plain, 4.5);
    QPainterPath string;
    string.moveTo(mid);
    string.quadTo(mid + QPointF(size * 1.5, size * 3), mid + QPointF(size * 2.2, size * 7));
    layer.stroke(string, 0.45, QColor(240, 236, 226), Material::Plain, 4);
}

// Sets two posts behind a box that narrows downwards, then lays the water over the rim. At a width
// of 100 the box is 26 high, 100 across at the rim and 84 at the bottom, which hangs 1.5 above the
// ground between the posts.
void trough(LitLayer& layer, QPointF base, double width, Rng& rng)
{
    const QColor wood = pickVaried({QColor(120, 92, 66), QColor(104, 84, 64)}, rng, 0.05);
    const double h = width * 0.26;
    layer.contactShadow({base.x() + width * 0.12, base.y()}, width * 0.62, 2.6, 0.6);
    for (double s : {-0.38, 0.38})
        layer.fill(box({base.x() + s * width - 1.5, base.y() - h - 1, 3, h + 1}), Colours::shade(wood, 0.8), Material::Wood, Relief::round(6.5, 1, 5));
    layer.fill(polygon({{base.x() - width / 2, base.y() - h}, {base.x() + width / 2, base.y() - h}, {base.x() + width * 0.42, base.y() - 1.5},
                        {base.x() - width * 0.42, base.y() - 1.5}}),
               wood, Material::Wood, Relief::round(6, 1.2, 4));
    layer.carve(box({base.x() - width * 0.45, base.y() - h * 0.5, width * 0.9, 0.6}), -0.7);
    // The strip straddles the rim, from 1.2 above it to 1 below, and stops 1.5 short of each end
    // so that the wood still frames it.
    layer.fill(box({base.x() - width / 2 + 1.5, base.y() - h - 1.2, width - 3, 2.2}), QColor(100, 122, 132), Material::Water, Relief::flat(6.2));
}

} // namespace zorvik::art::autumn

namespace zorvik::art::autumn {

void bucket(LitLayer& layer, QPointF base, double size, Rng& rng)
{
    const bool zinc = rng.chance(0.6);
    const QColor body = zinc ? vary(QColor(168, 172, 176), rng, 0.04) : pickVaried({QColor(140, 100, 66), QColor(120, 90, 64)}, rng, 0.05);
    const double w = size * 0.8, h = size * 0.75;
    layer.contactShadow({base.x() + w * 0.2, base.y()}, w * 0.65, 1.8, 0.6);
    const QPainterPath pail = polygon({{base.x() - w / 2, base.y() - h}, {base.x() + w / 2, base.y() - h}, {base.x() + w * 0.38, base.y()}, {base.x() - w * 0.38, base.y()}});
    // Both points have y at 0, so the grade runs across the pail, light on the left and dark on
    // the right, in four bands.
    gradedFill(layer, pail, {base.x() - w / 2, 0}, {base.x() + w / 2, 0}, Colours::shade(body, 1.12), Colours::shade(body, 0.78),
               zinc ? Material::Metal : Material::Wood, Relief::round(7, w * 0.35, 2), 4);
    // Each hoop sits at share t of the way down and takes the pail's width there. At size 20 the
    // pail is 16 wide and 15 high; the upper hoop, at 0.25, is about 11 up with a half-width of
    // 7.52. The 0.12 here is the pail's own taper, 0.5 less 0.38, and must change with it.
    for (double t : {0.25, 0.7})
        layer.fill(box({base.x() - w * (0.5 - t * 0.12), base.y() - h * (1 - t) - 0.5, w * (1 - t * 0.24), 1.0}), Colours::shade(body, 0.7), Material::Metal,
                   Relief::round(7.5, 0.4, 6.5));
    layer.fill(ellipse({base.x(), base.y() - h}, w / 2, w * 0.13), rng.chance(0.5) ? QColor(90, 110, 120) : QColor(200, 170, 90),
               rng.chance(0.5) ? Material::Water : Material::Sand, Relief::flat(6.5));
    QPainterPath handle;
    handle.moveTo(base.x() - w / 2, base.y() - h);
    handle.quadTo(base.x() + rng.spread(w * 0.4), base.y() - h - w * 0.75, base.x() + w / 2, base.y() - h);
    layer.stroke(handle, 0.7, QColor(80, 80, 84), Material::Metal, 7.5);
}

} // namespace zorvik::art::autumn

namespace zorvik::art::autumn {

void picnic(LitLayer& layer, QPointF centre, double width, Rng& rng)
{
    // A checked cloth spread on the grass in perspective, a jug, a loaf, cups and apples on it.
    const QColor cloth = pickVaried({QColor(190, 50, 44), QColor(60, 90, 140), QColor(70, 120, 80)}, rng, 0.04);
    const double d = width * 0.32;
    // The corners run round the sheet from the far left. The far edge is 0.8 of the width and the
    // near edge the full width, which gives the perspective; the outline has to stay convex for
    // the clipping below.
    const QPointF a = centre + QPointF(-width * 0.42, -d * 0.5), b = centre + QPointF(width * 0.38, -d * 0.55), c = centre + QPointF(width * 0.5, d * 0.5),
                  e = centre + QPointF(-width * 0.5, d * 0.45);
    const QPainterPath sheet = polygon({a, b, c, e});
    layer.contactShadow(centre + QPointF(3, d * 0.2), width * 0.52, d * 0.5, 0.25);
    layer.fill(sheet, QColor(238, 230, 214), Material::Cloth, Relief::round(0.8, 1.5));
    const int n = 6;
    // Taking every other sixth gives three stripes each way. Both sets are translucent, so
    // crossings come out darkest, single stripes paler, and the squares that neither touches keep
    // the cream of the sheet.
    for (int k = 0; k < n; k += 2) {
        const double t0 = double(k) / n, t1 = double(k + 1) / n;
        auto lerp = [](QPointF p, QPointF q, double t) { return p + (q - p) * t; };
        layer.paint(within(sheet, polygon({lerp(a, b, t0), lerp(a, b, t1), lerp(e, c, t1), lerp(e, c, t0)})), Colours::alpha(cloth, 0.75));
        layer.paint(within(sheet, polygon({lerp(a, e, t0), lerp(b, c, t0), lerp(b, c, t1), lerp(a, e, t1)})), Colours::alpha(cloth, 0.55));
    }
    // The jug.
    const QPointF j = centre + QPointF(-width * 0.22, -d * 0.05);
    const double jh = width * 0.2;
    layer.contactShadow(j + QPointF(2, 0), jh * 0.4, 1.5, 0.5);
    QPainterPath jug;
    jug.moveTo(j + QPointF(-jh * 0.25, 0));
    jug.cubicTo(j + QPointF(-jh * 0.42, -jh * 0.5), j + QPointF(-jh * 0.2, -jh * 0.8), j + QPointF(-jh * 0.16, -jh));
    jug.lineTo(j + QPointF(jh * 0.16, -jh));
    jug.cubicTo(j + QPointF(jh * 0.2, -jh * 0.8), j + QPointF(jh * 0.42, -jh * 0.5), j + QPointF(jh * 0.25, 0));
    jug.closeSubpath();
    layer.fill(jug, pickVaried({QColor(180, 110, 70), QColor(200, 190, 170)}, rng, 0.05), Material::Brick, Relief::round(7, jh * 0.2, 2));
    QPainterPath handle;
    handle.moveTo(j + QPointF(jh * 0.18, -jh * 0.85));
    handle.quadTo(j + QPointF(jh * 0.5, -jh * 0.7), j + QPointF(jh * 0.3, -jh * 0.35));
    layer.stroke(handle, 1.0, QColor(160, 100, 64), Material::Brick, 6.5);
    // The loaf, scored across.
    const QPointF l = centre + QPointF(width * 0.08, d * 0.05);
    layer.contactShadow(l + QPointF(2, 1), width * 0.13, 1.6, 0.5);
    layer.fill(ellipse(l + QPointF(0, -width * 0.05), width * 0.12, width * 0.06), QColor(196, 130, 64), Material::Sand, Relief::round(5, width * 0.05, 1));
    for (int k = -1; k <= 1; ++k)
        layer.carve(box({l.x() + k * width * 0.06 - 0.4, l.y() - width * 0.09, 0.8, width * 0.05}), -0.8);
    // Cups and apples.
    for (int k = 0; k < 2; ++k) {
        // The second cup is further right and nearer the viewer, so drawing it later gives the
        // right overlap. Cups and apples have fixed pixel sizes and do not grow with the cloth.
        const QPointF q = centre + QPointF(width * (0.26 + 0.1 * k), -d * 0.2 + k * d * 0.3);
        layer.fill(rounded({q.x() - 2, q.y() - 4, 4, 4}, 0.8), QColor(236, 232, 220), Material::Plain, Relief::round(4, 1, 2));
    }
    for (int k = 0; k < 3; ++k) {
        const QPointF q = centre + QPointF(rng.spread(width * 0.35), d * rng.range(0.05, 0.35));
        layer.fill(ellipse(q, 2.6, 2.4), pickVaried(kApples, rng, 0.05), Material::Plain, Relief::dome(3.5, 1));
    }
}

} // namespace zorvik::art::autumn

namespace zorvik::art::autumn {

void geese(LitLayer& layer, QPointF lead, double size, int count, Rng& rng)
{
    // Geese flying south in a loose V, wings at different beats.
    const double dir = rng.chance(0.5) ? -1 : 1;
    for (int i = 0; i < count; ++i) {
        // Integer division pairs the birds off: 0 gets rank 0, the leader; 1 and 2 get rank 1 on
        // opposite sides; 3 and 4 get rank 2. An even count just leaves one arm a bird longer.
        const int rank = (i + 1) / 2, side = i % 2 ? 1 : -1;
        const QPointF c = lead + QPointF(-dir * rank * size * 1.5, side * rank * size * 0.9) + QPointF(rng.spread(size * 0.3), rng.spread(size * 0.3));
        // The sign of the beat decides where the wings go: positive lifts the tips above the
        // shoulder, negative, for about a third of the birds, drops them below. The range skips
        // values near zero, at which a wing would flatten to almost nothing.
        const double s = size * rng.range(0.85, 1.1), beat = rng.chance(0.3) ? rng.range(-0.8, -0.4) : rng.range(0.5, 1.0);
        const QColor body = vary(QColor(96, 90, 84), rng, 0.05);
        layer.fill(ellipse(c, s * 0.45, s * 0.14), body, Material::Fur, Relief::round(4, s * 0.1, 2));
        layer.stroke(line(c + QPointF(dir * s * 0.35, 0), c + QPointF(dir * s * 0.75, -s * 0.05)), s * 0.1, QColor(40, 36, 34), Material::Fur, 4);
        // Two wings swept back from the shoulders, raised or lowered with the beat.
        for (double w : {0.0, 1.0}) {
            const QPointF shoulder = c + QPointF(dir * s * 0.08, -s * 0.04);
            const QPointF tip = shoulder + QPointF(-dir * s * (0.35 + 0.15 * w), -s * (0.75 - 0.2 * w) * beat);
            QPainterPath wing;
            wing.moveTo(shoulder + QPointF(dir * s * 0.12, 0));
            wing.quadTo(shoulder + QPointF(dir * s * 0.05, -s * 0.45 * beat), tip);
            wing.quadTo(shoulder + QPointF(-dir * s * 0.2, -s * 0.2 * beat), shoulder + QPointF(-dir * s * 0.18, 0));
            wing.closeSubpath();
            layer.fill(wing, Colours::shade(body, w < 0.5 ? 1.05 : 0.8), Material::Fur, Relief::round(4.5 - w, s * 0.06, 3));
        }
    }
}

} // namespace zorvik::art::autumn
