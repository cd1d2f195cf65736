/*
 * Builds six farm animals from ellipses, strokes and smoothed outlines and lays them on a
 * LitLayer, giving colour, material and often a relief height with each call. Painting runs from
 * back to front: what lies on the ground or water, then legs that the body is to cover, the body,
 * and last the head with its small features, so moving a call changes what hides what. Sizes are
 * mostly shares of the animal's length or height, measured from `foot` with y negative upwards.
 * Facing mirrors the x offsets of the parts, while shading offsets keep their screen direction, so
 * the light agrees across a scene.
 */
#include "Animals.h"

#include <QPainterPathStroker>

namespace zorvik::art::meadow {

namespace {

// Mirrors only the x offset about `base`; y passes through. From base (10, 20) an offset of (4,
// -3) lands on (14, 17), or on (6, 17) with `faceLeft`. The base may itself be a flipped point,
// which is how head details follow the head.
QPointF flip(QPointF base, QPointF offset, bool faceLeft) { return base + QPointF(faceLeft ? -offset.x() : offset.x(), offset.y()); }

// A straight leg for the pig, the hen and the duck. The round cap carries the stroke half of
// `width` past both ends, and a caller that wants the upper end hidden must draw the leg before
// the body.
void leg(LitLayer& layer, QPointF top, QPointF foot, double width, const QColor& colour, double height)
{
    QPainterPath p;
    p.moveTo(top);
    p.lineTo(foot);
    layer.stroke(p, width, colour, Material::Plain, height, Qt::RoundCap, height * 0.5);
}

} // namespace

// `grazing` takes no random draw, so the same generator state gives the same sheep with its head
// up or down.
void sheep(LitLayer& layer, QPointF foot, double length, bool faceLeft, Rng rng, bool grazing)
{
    // A length of 50 gives an L between 46 and 54; the later measures use L, so the whole animal
    // scales together.
    const double L = length * rng.range(0.92, 1.08), fwd = faceLeft ? -1 : 1;
    // Local frame in body lengths, x towards the head: P(0.5, -0.3) is half a length ahead of
    // `foot` and 0.3 above it. Values already in canvas units, such as bh, must be divided by L
    // before they go in.
    auto P = [&](double x, double y) { return foot + QPointF(fwd * x * L, y * L); };
    const double bh = L * rng.range(0.38, 0.46);   // some are fat in their fleece, some shorn lean
    layer.contactShadow(foot + QPointF(L * 0.12, 0), L * 0.6, L * 0.11, 0.6);
    const QColor face = rng.chance(0.6) ? QColor(45, 40, 40) : QColor(232, 222, 206);
    // The dark face has a lightness of about 42 and the pale one about 219, so the threshold of
    // 100 only tells the two apart.
    const QColor legs = face.lightness() < 100 ? QColor(40, 36, 36) : QColor(90, 80, 72);
    // Relief grows with size up to 9, reached at an L of about 41; at L = 30 it is 6.6. Neck, head
    // and the wool on the forehead sit in small steps above it, so they stay in front of the
    // fleece.
    const double hgt = std::min(9.0, L * 0.22);
    // Thin legs with a knee, on small dark hooves.
    auto legOf = [&](double x, double knee, const QColor& c, double h) {
        // `knee` shifts only the middle joint; hip and hoof share one x, so the leg bends without
        // moving its footing.
        QPainterPath p;
        p.moveTo(P(x, -0.34));
        p.lineTo(P(x + knee, -0.14));
        p.lineTo(P(x, -0.01));
        layer.stroke(p, L * 0.065, c, Material::Plain, h, Qt::RoundCap, h * 0.5);
        layer.fill(ellipse(P(x + 0.01, -0.01), L * 0.04, L * 0.018), QColor(30, 26, 24), Material::Plain, Relief::round(h * 0.6, 0.4, 1));
    };
    // One draw moves two legs with opposite signs: 0.02 puts the far foreleg at 0.30 and the near
    // hind leg at -0.28, widening the stance, while a negative value narrows it.
    const double stride = rng.spread(0.04);
    // The far legs go down before the fleece, which hides their tops, and are darker and lower in
    // relief than the near pair.
    legOf(-0.2, -0.03, Colours::shade(legs, 0.75), 2);
    legOf(0.28 + stride, 0.02, Colours::shade(legs, 0.75), 2);
    // The fleece: a lumpy body higher at the rump and the shoulders.
    const QPointF body = P(0, -0.3 - bh / L * 0.5);
    QPainterPath wool;
    // Winding fill joins the overlapping lumps into one mass; the default odd-even rule would
    // leave holes where two of them overlap.
    wool.setFillRule(Qt::WindingFill);
    // The centre was raised by half of bh, so the core's underside stays 0.3 L above `foot`
    // however fat the sheep is: with bh = 0.4 L the centre is at -0.5 and the vertical radius 0.2.
    wool.addEllipse(body, L * 0.42, bh * 0.5);
    const int lumpsN = rng.integer(9, 13);
    for (int i = 0; i < lumpsN; ++i) {
        // Evenly spaced, then nudged. Sideways the lump centres lie at 0.36 L, inside the core's
        // edge at 0.42 L, so they stay attached, and even the smallest radius of 0.09 L reaches
        // out to 0.45 L and breaks the outline.
        const double a = kTau * i / lumpsN + rng.spread(0.25);
        const double r = L * rng.range(0.09, 0.14);
        wool.addEllipse(body + QPointF(std::cos(a) * L * 0.36, std::sin(a) * bh * 0.38), r, r * 0.9);
    }
    const QColor fleece = vary(Colours::pick({QColor(236, 230, 214), QColor(228, 220, 200), QColor(240, 236, 226), QColor(215, 205, 185)}, rng), rng, 0.03);
    layer.fill(wool, fleece, Material::Fur, Relief::round(hgt, L * 0.18, 2));
    // The wool minus a copy moved up and left leaves a dark crescent along the lower right edge.
    // The shift is not multiplied by `fwd`, so it stays there for both facings.
    layer.paint(wool.subtracted(wool.translated(-L * 0.05, -L * 0.06)), QColor(60, 50, 40, 50));
    // Curls of wool.
    for (int i = 0; i < int(L * 0.6); ++i) {
        // The square root spreads the curls evenly by area; without it they would crowd the
        // middle. A draw of 0.25 lands at 0.5 * 0.85 = 0.425 of the way out.
        const double a = rng.range(0, kTau), d = std::sqrt(rng.unit()) * 0.85;
        const QPointF q = body + QPointF(std::cos(a) * L * 0.36 * d, std::sin(a) * bh * 0.4 * d);
        // Cutting away a smaller ellipse shifted by 0.4 up and left leaves a thin crescent,
        // heavier at its lower right.
        layer.paint(ellipse(q, L * 0.03, L * 0.022).subtracted(ellipse(q + QPointF(-0.4, -0.4), L * 0.022, L * 0.015)), QColor(90, 80, 65, 70));
    }
    legOf(-0.26 - stride, 0.03, legs, 3);
    legOf(0.22, -0.02, legs, 3);
    // The neck out of the fleece, the long head turned forward (down to the grass when grazing),
    // ears out to the sides.
    const double dy = grazing ? 0.32 : 0.0;
    const QPointF neckFrom = P(0.3, -0.3 - bh / L * 0.65), headAt = P(0.5, -0.3 - bh / L * 0.85 + dy);
    QPainterPath neck;
    neck.moveTo(neckFrom);
    neck.lineTo(headAt);
    layer.stroke(neck, L * 0.15, fleece, Material::Fur, hgt + 0.5, Qt::RoundCap, 2);
    // These corners are control points: smoothClosed passes through the midpoints between them, so
    // the head comes out smaller than the corners suggest. The offsets are added straight to
    // headAt and not through P, so each x needs its own `fwd`.
    const QPainterPath head = smoothClosed({headAt + QPointF(-fwd * L * 0.05, -L * 0.07), headAt + QPointF(fwd * L * 0.06, -L * 0.05),
                                            headAt + QPointF(fwd * L * 0.15, L * 0.06), headAt + QPointF(fwd * L * 0.12, L * 0.1),
                                            headAt + QPointF(-fwd * L * 0.03, L * 0.05)});
    layer.fill(head, face, Material::Plain, Relief::round(hgt + 1.5, L * 0.05, 3));
    layer.fill(ellipse(headAt + QPointF(-fwd * L * 0.06, -L * 0.03), L * 0.07, L * 0.025), Colours::shade(face, 0.85), Material::Plain,
               Relief::round(hgt + 1, L * 0.015, hgt));
    // The eye must stand out from the face: light tan on a dark one, near black on a pale one.
    layer.fill(ellipse(headAt + QPointF(fwd * L * 0.045, -L * 0.01), L * 0.013, L * 0.013), face.lightness() < 100 ? QColor(200, 170, 120) : QColor(20, 16, 14),
               Material::Glass, Relief::keep());
    layer.fill(ellipse(headAt + QPointF(-fwd * L * 0.01, -L * 0.06), L * 0.06, L * 0.04), fleece, Material::Fur, Relief::round(hgt + 2, L * 0.03, hgt));
}

// Takes `length` unchanged, so one cow differs from another by hide, patches, hooves, stance and
// head height, not by size.
void cow(LitLayer& layer, QPointF foot, double length, bool faceLeft, Rng rng)
{
    const double L = length, fwd = faceLeft ? -1 : 1;
    // Local coordinates: x towards the head, y up negative, in body lengths.
    auto P = [&](double x, double y) { return foot + QPointF(fwd * x * L, y * L); };
    layer.contactShadow(foot + QPointF(L * 0.1, 0), L * 0.62, L * 0.09, 0.6);
    // One draw settles both hide and patches, so a brown cow gets cream patches and a pale one
    // dark patches.
    const bool brown = rng.chance(0.4);
    const QColor hide = vary(brown ? QColor(150, 92, 52) : QColor(240, 236, 228), rng, 0.04);
    const QColor patch = brown ? QColor(245, 240, 230) : QColor(38, 34, 34);
    const double hgt = std::min(10.0, L * 0.18);
    // A leg in three parts: upper leg, cannon bone, hoof; the hind leg's hock bends back.
    auto legOf = [&](std::initializer_list<QPointF> joints, double w, const QColor& c, double h) {
        // Copied into a vector for indexing and for `back()`, which needs at least one joint in
        // the list.
        const std::vector<QPointF> j(joints);
        for (std::size_t i = 0; i + 1 < j.size(); ++i) {
            QPainterPath seg;
            seg.moveTo(j[i]);
            seg.lineTo(j[i + 1]);
            // The first piece has the full width and later ones 0.62 of it: at L = 100 the near
            // hind leg goes from 12 to 7.44. The pieces are separate strokes, and their round caps
            // close the gap at the bend.
            layer.stroke(seg, w * (i == 0 ? 1.0 : 0.62), c, Material::Fur, h, Qt::RoundCap, h * 0.5);
        }
        // The hoof's irregular outline takes twelve draws from the cow's own `rng`, so adding or
        // removing a leg also changes the patches and the head height that are drawn later.
        layer.fill(flatBlob(j.back() + QPointF(0, -L * 0.015), w * 0.42, L * 0.022, rng, 0.05, 0.6), QColor(45, 38, 32), Material::Plain, Relief::round(h * 0.6, 0.5, 1));
    };
    const QColor farLeg = Colours::shade(hide, 0.72);
    // One draw bends the far and near legs opposite ways. The hind pair moves at the hock with the
    // hoof fixed, the front pair moves at the hoof.
    const double sway = rng.spread(0.03);
    // The far legs end at -0.02 and the near ones at -0.01, so the far pair stands slightly higher
    // in the picture, as ground further back does.
    legOf({P(-0.3, -0.44), P(-0.35 + sway, -0.17), P(-0.3, -0.02)}, L * 0.11, farLeg, hgt * 0.5);
    legOf({P(0.33, -0.38), P(0.35, -0.16), P(0.36 - sway, -0.02)}, L * 0.085, farLeg, hgt * 0.5);
    // The body: the rump, the back's gentle dip, the withers, the deep chest and the belly.
    const QPainterPath torso = smoothClosed({P(-0.47, -0.6), P(-0.22, -0.64), P(0.08, -0.62), P(0.3, -0.68), P(0.46, -0.6), P(0.47, -0.42),
                                             P(0.34, -0.3), P(0.06, -0.27), P(-0.22, -0.3), P(-0.42, -0.32), P(-0.52, -0.46)});
    layer.fill(torso, hide, Material::Fur, Relief::round(hgt, L * 0.14, 2));
    // A patch centre may fall close to the body's edge, so each patch is cut to the torso. Patches
    // can overlap and then read as one larger mark.
    for (int i = 0; i < 3; ++i)
        layer.paint(blob(P(rng.range(-0.4, 0.35), rng.range(-0.58, -0.36)), L * rng.range(0.08, 0.14), L * rng.range(0.06, 0.1), rng, 0.35).intersected(torso), patch);
    // The belly's shade and the hip bone's light.
    layer.paint(torso.subtracted(torso.translated(0, L * 0.06)), QColor(30, 20, 15, 45));
    layer.fill(ellipse(P(-0.36, -0.56), L * 0.05, L * 0.035), Colours::shade(hide, 1.05), Material::Fur, Relief::round(hgt + 0.8, L * 0.03, hgt - 1));
    // The udder, the tail hanging with its tuft.
    layer.fill(ellipse(P(-0.14, -0.28), L * 0.06, L * 0.04), QColor(232, 172, 162), Material::Plain, Relief::round(hgt * 0.6, 1, 2));
    QPainterPath tail;
    tail.moveTo(P(-0.47, -0.6));
    tail.quadTo(P(-0.56, -0.5), P(-0.54, -0.24));
    // The floor of 0.8 keeps the tail visible on a cow shorter than about 44, where L * 0.018
    // would fall below it; the horn follows the same rule.
    layer.stroke(tail, std::max(0.8, L * 0.018), Colours::shade(hide, 0.85), Material::Fur, hgt + 1);
    // Centred 0.02 below the tail's end with a vertical radius of 0.04, so the tuft covers that
    // end.
    layer.fill(ellipse(P(-0.54, -0.22), L * 0.022, L * 0.04), QColor(60, 50, 40), Material::Fur, Relief::round(hgt + 1, 0.8, hgt - 1));
    // The near legs, over the body.
    legOf({P(-0.38, -0.46), P(-0.43 - sway, -0.17), P(-0.38, -0.01)}, L * 0.12, Colours::shade(hide, 0.86), hgt);
    legOf({P(0.28, -0.38), P(0.29, -0.16), P(0.28 + sway, -0.01)}, L * 0.09, Colours::shade(hide, 0.86), hgt);
    // Neck, head and muzzle, turned the way she faces; ears out sideways, short horns.
    const double down = rng.range(-0.04, 0.12);   // grazing cows hang their heads lower
    const QPainterPath neck = smoothClosed({P(0.3, -0.66), P(0.5, -0.64 + down), P(0.56, -0.5 + down), P(0.44, -0.38), P(0.36, -0.42)});
    layer.fill(neck, hide, Material::Fur, Relief::round(hgt + 0.6, L * 0.08, 2));
    // The rectangle runs a full length to either side of x = 0.4, so it spans the neck in both
    // facings; the intersection trims it to a band from 0.43 L down to 0.35 L above `foot`.
    layer.paint(neck.intersected(rect(P(0.4, -0.43).x() - L, P(0, -0.43).y(), 2 * L, L * 0.08)), QColor(30, 20, 15, 40));   // the dewlap's shade
    const QPainterPath head = smoothClosed({P(0.5, -0.71 + down), P(0.6, -0.71 + down), P(0.68, -0.52 + down), P(0.66, -0.43 + down), P(0.57, -0.43 + down),
                                            P(0.52, -0.56 + down)});
    layer.fill(head, hide, Material::Fur, Relief::round(hgt + 1.5, L * 0.05, 3));
    // Only the pale cow has a mark on the head, cut to the head's outline so that it cannot spill
    // onto the background.
    if (!brown)
        layer.paint(blob(P(0.57, -0.64 + down), L * 0.04, L * 0.05, rng, 0.3).intersected(head), patch);
    layer.fill(ellipse(P(0.63, -0.45 + down), L * 0.055, L * 0.035), QColor(222, 160, 150), Material::Plain, Relief::round(hgt + 2, L * 0.02, hgt));
    layer.fill(ellipse(P(0.645, -0.45 + down), L * 0.008, L * 0.006), QColor(90, 50, 45), Material::Plain, Relief::keep());
    layer.fill(ellipse(P(0.585, -0.62 + down), L * 0.011, L * 0.011), QColor(20, 15, 12), Material::Glass, Relief::keep());
    layer.fill(ellipse(P(0.48, -0.67 + down), L * 0.05, L * 0.022), Colours::shade(hide, 0.9), Material::Fur, Relief::round(hgt + 1.2, L * 0.015, hgt));
    QPainterPath horn;
    horn.moveTo(P(0.55, -0.7 + down));
    horn.quadTo(P(0.53, -0.76 + down), P(0.57, -0.78 + down));
    layer.stroke(horn, std::max(0.8, L * 0.018), QColor(228, 218, 192), Material::Plain, hgt + 2);
}

void pig(LitLayer& layer, QPointF foot, double length, bool faceLeft, Rng rng)
{
    const double bh = length * 0.42;
    layer.contactShadow(foot + QPointF(length * 0.12, 0), length * 0.6, length * 0.1, 0.6);
    const QColor skin = vary(QColor(235, 170, 160), rng, 0.04);
    // Puts the underside 0.16 of the length above `foot`: at length 50, bh is 21 and the centre
    // lies 18.5 up, which leaves the belly at 8.
    const QPointF body = foot + QPointF(0, -length * 0.16 - bh * 0.5);
    // The far pair starts inside the torso, which is drawn next and hides the tops. The extra 0.04
    // and 0.05 shift it from the near pair, and the darker shade and lower height set it back.
    for (double dx : {-0.26, 0.24})
        leg(layer, flip(body, {dx * length + length * 0.04, bh * 0.2}, faceLeft), flip(foot, {dx * length + length * 0.05, 0}, faceLeft), length * 0.08,
            Colours::shade(skin, 0.75), 2);
    QPainterPath torso;
    torso.addEllipse(body, length * 0.45, bh * 0.5);
    // The gradient's ends are offset from the body without `flip`, so the light corner is the
    // upper left in both facings.
    layer.fill(torso, along(body - QPointF(length * 0.4, bh * 0.5), body + QPointF(length * 0.4, bh * 0.5), Colours::shade(skin, 1.06), Colours::shade(skin, 0.8)),
               Material::Plain, Relief::round(std::min(10.0, length * 0.2), bh * 0.45, 2));
    // About half the pigs get one dark patch, cut to the torso; its alpha of 200 lets some skin
    // colour through.
    if (rng.chance(0.5))
        layer.paint(blob(body + QPointF(rng.spread(length * 0.2), -bh * 0.1), length * 0.12, bh * 0.22, rng, 0.3).intersected(torso), QColor(70, 55, 55, 200));
    for (double dx : {-0.24, 0.28})
        leg(layer, flip(body, {dx * length, bh * 0.3}, faceLeft), flip(foot, {dx * length, 0}, faceLeft), length * 0.085, Colours::shade(skin, 0.9), 3);
    QPainterPath tail;
    tail.moveTo(flip(body, {length * 0.44, -bh * 0.1}, faceLeft));
    // Both control points lie further out than the tail's end at 0.52, so the curve swings to
    // about 0.56 of the length and comes back, which reads as a curl.
    tail.cubicTo(flip(body, {length * 0.55, -bh * 0.4}, faceLeft), flip(body, {length * 0.6, 0}, faceLeft), flip(body, {length * 0.52, -bh * 0.15}, faceLeft));
    layer.stroke(tail, 0.9, Colours::shade(skin, 0.9), Material::Plain, 6);
    const QPointF head = flip(body, {-length * 0.45, -bh * 0.05}, faceLeft);
    // Torso, head and snout reach their relief limits of 10, 11 and 12 together at length 50.
    // Below that the factors 0.2, 0.22 and 0.24 keep the same order: 8, 8.8 and 9.6 at length 40.
    layer.fill(ellipse(head, length * 0.16, length * 0.15), Colours::shade(skin, 1.02), Material::Plain, Relief::round(std::min(11.0, length * 0.22), length * 0.08, 3));
    layer.fill(ellipse(flip(head, {-length * 0.13, length * 0.02}, faceLeft), length * 0.05, length * 0.06), Colours::shade(skin, 0.92), Material::Plain,
               Relief::round(std::min(12.0, length * 0.24), length * 0.02, 8));
    // The nostrils, like the eye, have a fixed size and only their places scale, so they do not
    // shrink away on a small pig.
    for (double dy : {-0.02, 0.03})
        layer.paint(ellipse(flip(head, {-length * 0.15, length * dy + length * 0.01}, faceLeft), 0.5, 0.7), QColor(120, 60, 60));
    layer.fill(polygon({flip(head, {-length * 0.02, -length * 0.12}, faceLeft), flip(head, {length * 0.1, -length * 0.2}, faceLeft),
                        flip(head, {length * 0.08, -length * 0.06}, faceLeft)}),
               Colours::shade(skin, 0.9), Material::Plain, Relief::round(std::min(12.0, length * 0.24), 0.6, 6));
    layer.fill(ellipse(flip(head, {-length * 0.05, -length * 0.05}, faceLeft), 0.6, 0.6), QColor(15, 12, 10), Material::Glass, Relief::keep());
}

void rabbit(LitLayer& layer, QPointF foot, double length, bool faceLeft, Rng rng)
{
    layer.contactShadow(foot + QPointF(length * 0.1, 0), length * 0.5, length * 0.1, 0.55);
    const QColor fur = vary(QColor(150, 120, 90), rng, 0.05);
    // The body's vertical radius is also 0.3 of the length, so it rests exactly on `foot`; the
    // rabbit has no separate legs.
    const QPointF body = foot + QPointF(0, -length * 0.3);
    layer.fill(ellipse(body, length * 0.36, length * 0.3), along(body - QPointF(length * 0.3, length * 0.3), body + QPointF(length * 0.3, length * 0.3),
               Colours::shade(fur, 1.08), Colours::shade(fur, 0.8)), Material::Fur, Relief::round(std::min(7.0, length * 0.3), length * 0.2, 1));
    // Centred at 0.35, just inside the body's edge at 0.36, so about half of the puff sticks out
    // on the side away from the head.
    layer.fill(ellipse(flip(body, {length * 0.35, -length * 0.02}, faceLeft), length * 0.09, length * 0.09), QColor(245, 242, 235), Material::Fur,
               Relief::round(std::min(7.5, length * 0.3), length * 0.05, 4));
    const QPointF head = flip(body, {-length * 0.32, -length * 0.22}, faceLeft);
    layer.fill(ellipse(head, length * 0.17, length * 0.15), fur, Material::Fur, Relief::round(std::min(8.0, length * 0.32), length * 0.08, 3));
    for (double k : {-0.05, 0.06}) {
        // `k` places the two ear roots at 0 and 0.11 of the length from the head's centre along x.
        const QPointF e = flip(head, {length * (0.05 + k), -length * 0.1}, faceLeft);
        // The control point is straight above the root and needs no flip. The tip does, and its
        // offset leans the ear back over the body.
        layer.fill(limb(e, e + QPointF(0, -length * 0.2), flip(e, {length * 0.12, -length * 0.38}, faceLeft), length * 0.09, length * 0.05),
                   Colours::shade(fur, 0.95), Material::Fur, Relief::round(std::min(8.5, length * 0.32), length * 0.03, 4));
    }
    layer.fill(ellipse(flip(head, {-length * 0.06, -length * 0.02}, faceLeft), 0.7, 0.7), QColor(15, 12, 10), Material::Glass, Relief::keep());
}

void hen(LitLayer& layer, QPointF foot, double height, bool faceLeft, const QColor& plumage, Rng rng)
{
    layer.contactShadow(foot + QPointF(height * 0.2, 0), height * 0.55, height * 0.12, 0.55);
    const QPointF body = foot + QPointF(0, -height * 0.45);
    // Both legs go under the body, which is drawn after them. The width floor of 0.6 takes effect
    // below a height of 12.
    for (double dx : {-0.08, 0.1})
        leg(layer, flip(body, {dx * height, height * 0.15}, faceLeft), flip(foot, {dx * height, 0}, faceLeft), std::max(0.6, height * 0.05),
            QColor(220, 170, 50), 2);
    // The plumage shade is the hen's only random part; her shape follows from `height` and
    // `faceLeft` alone.
    const QColor c = vary(plumage, rng, 0.05);
    QPainterPath b;
    // Three curves run along the back to the raised tail, under it to the belly, and up the
    // breast. The last point repeats the first, so the outline closes without a straight edge.
    b.moveTo(flip(body, {-height * 0.25, -height * 0.3}, faceLeft));
    b.cubicTo(flip(body, {-height * 0.1, -height * 0.15}, faceLeft), flip(body, {height * 0.25, -height * 0.2}, faceLeft),
              flip(body, {height * 0.4, -height * 0.42}, faceLeft));
    b.cubicTo(flip(body, {height * 0.45, 0}, faceLeft), flip(body, {height * 0.2, height * 0.25}, faceLeft), flip(body, {-height * 0.05, height * 0.2}, faceLeft));
    b.cubicTo(flip(body, {-height * 0.3, height * 0.15}, faceLeft), flip(body, {-height * 0.4, -height * 0.2}, faceLeft),
              flip(body, {-height * 0.25, -height * 0.3}, faceLeft));
    // The box is taken after the points were flipped, so the gradient runs from upper left to
    // lower right of the finished shape in both facings.
    const QRectF box = b.boundingRect();
    layer.fill(b, along(box.topLeft(), box.bottomRight(), Colours::shade(c, 1.1), Colours::shade(c, 0.8)), Material::Fur,
               Relief::round(std::min(7.0, height * 0.3), height * 0.2, 1));
    // The wing.
    layer.fill(ellipse(flip(body, {height * 0.05, 0}, faceLeft), height * 0.18, height * 0.1), Colours::shade(c, 0.85), Material::Fur,
               Relief::round(std::min(7.5, height * 0.3 + 0.5), height * 0.06, 5));
    const QPointF head = flip(body, {-height * 0.28, -height * 0.36}, faceLeft);
    layer.fill(ellipse(head, height * 0.12, height * 0.12), c, Material::Fur, Relief::round(std::min(8.0, height * 0.32), height * 0.06, 3));
    // The comb's centre lies on the head's top edge, 0.12 up with a head radius of 0.12, so its
    // upper half stands clear of the head.
    layer.fill(ellipse(flip(head, {0, -height * 0.12}, faceLeft), height * 0.08, height * 0.05), QColor(215, 40, 35), Material::Plain,
               Relief::round(std::min(8.5, height * 0.32), 0.4, 5));
    layer.fill(ellipse(flip(head, {-height * 0.04, height * 0.12}, faceLeft), height * 0.035, height * 0.05), QColor(215, 40, 35), Material::Plain,
               Relief::round(std::min(8.5, height * 0.32), 0.3, 5));
    layer.fill(polygon({flip(head, {-height * 0.1, -height * 0.02}, faceLeft), flip(head, {-height * 0.2, height * 0.02}, faceLeft),
                        flip(head, {-height * 0.1, height * 0.05}, faceLeft)}),
               QColor(230, 180, 50), Material::Plain, Relief::round(std::min(8.5, height * 0.32), 0.3, 5));
    layer.fill(ellipse(flip(head, {-height * 0.03, -height * 0.02}, faceLeft), 0.5, 0.5), QColor(10, 10, 10), Material::Glass, Relief::keep());
}

void duck(LitLayer& layer, QPointF foot, double length, bool faceLeft, bool mallard, bool swimming, Rng rng)
{
    // Afloat, `base` is the waterline itself; on land it is raised by a quarter of the length to
    // leave room for the legs.
    const QPointF base = foot + QPointF(0, swimming ? 0 : -length * 0.25);
    if (swimming) {
        layer.pool(foot + QPointF(length * 0.1, length * 0.06), length * 0.6, length * 0.1, QColor(20, 40, 60, 80));
        QPainterPath wake;
        wake.moveTo(flip(foot, {length * 0.45, 0.3}, faceLeft));
        wake.quadTo(flip(foot, {length * 0.9, 1.5}, faceLeft), flip(foot, {length * 1.3, 2.5}, faceLeft));
        // The wake is an open curve, so it is turned into a narrow outline before painting; filled
        // as it is, it would close into a sliver. Its y offsets are fixed amounts that do not grow
        // with the duck.
        QPainterPathStroker st;
        st.setWidth(0.6);
        layer.paint(st.createStroke(wake), QColor(255, 255, 255, 110));
    } else {
        layer.contactShadow(foot + QPointF(length * 0.15, 0), length * 0.5, length * 0.1, 0.55);
        for (double dx : {-0.05, 0.1})
            leg(layer, flip(base, {dx * length, length * 0.1}, faceLeft), flip(foot, {dx * length, 0}, faceLeft), std::max(0.6, length * 0.05),
                QColor(235, 140, 40), 2);
    }
    const QColor body = mallard ? QColor(150, 120, 95) : QColor(245, 243, 236);
    QPainterPath b;
    // Afloat, the lower points sit at y = 0, and as a cubic curve stays within the hull of its
    // points, no part of the body dips below the waterline. On land they drop by up to 0.12 of the
    // length to round the belly.
    b.moveTo(flip(base, {-length * 0.35, -length * 0.12}, faceLeft));
    b.cubicTo(flip(base, {-length * 0.2, -length * 0.28}, faceLeft), flip(base, {length * 0.35, -length * 0.25}, faceLeft),
              flip(base, {length * 0.5, -length * 0.3}, faceLeft));
    b.cubicTo(flip(base, {length * 0.45, 0}, faceLeft), flip(base, {length * 0.3, swimming ? 0 : length * 0.12}, faceLeft),
              flip(base, {0, swimming ? 0 : length * 0.12}, faceLeft));
    b.cubicTo(flip(base, {-length * 0.3, swimming ? 0 : length * 0.1}, faceLeft), flip(base, {-length * 0.42, 0}, faceLeft),
              flip(base, {-length * 0.35, -length * 0.12}, faceLeft));
    const QRectF box = b.boundingRect();
    layer.fill(b, along(box.topLeft(), box.bottomRight(), Colours::shade(body, 1.06), Colours::shade(body, 0.8)), Material::Fur,
               Relief::round(std::min(6.0, length * 0.25), length * 0.15, 1));
    layer.fill(ellipse(flip(base, {length * 0.08, -length * 0.1}, faceLeft), length * 0.2, length * 0.08),
               mallard ? QColor(120, 95, 80) : Colours::shade(body, 0.9), Material::Fur, Relief::round(std::min(6.5, length * 0.25 + 0.5), length * 0.04, 4));
    const QPointF head = flip(base, {-length * 0.3, -length * 0.38}, faceLeft);
    QPainterPath neck;
    // The neck starts inside the body and ends at the head's centre, so the head drawn after it
    // covers the joint.
    neck.moveTo(flip(base, {-length * 0.22, -length * 0.12}, faceLeft));
    neck.lineTo(head);
    QPainterPathStroker st;
    // This stroker serves twice, for the neck and for the mallard's collar, so both have the same
    // width.
    st.setWidth(length * 0.14);
    st.setCapStyle(Qt::RoundCap);
    const QColor headC = mallard ? QColor(30, 100, 60) : body;
    layer.fill(st.createStroke(neck), headC, Material::Plain, Relief::round(std::min(7.0, length * 0.27), length * 0.05, 2));
    layer.fill(ellipse(head, length * 0.11, length * 0.095), headC, mallard ? Material::Glass : Material::Fur,
               Relief::round(std::min(7.5, length * 0.28), length * 0.05, 3));
    // The collar is cut from the neck's own outline, so the white ring cannot be wider than the
    // neck, and it comes after the neck so as to show on it.
    if (mallard)
        layer.fill(rect(0, 0, 0, 0).united(st.createStroke(neck).intersected(ellipse(flip(base, {-length * 0.24, -length * 0.15}, faceLeft), length * 0.1, length * 0.025))),
                   QColor(245, 245, 240), Material::Plain, Relief::keep());
    // The bill's root lies 0.08 from the head's centre, inside the head's radius of 0.11, so no
    // gap opens between them.
    layer.fill(polygon({flip(head, {-length * 0.08, -length * 0.01}, faceLeft), flip(head, {-length * 0.24, length * 0.03}, faceLeft),
                        flip(head, {-length * 0.08, length * 0.05}, faceLeft)}),
               mallard ? QColor(220, 190, 60) : QColor(240, 150, 40), Material::Plain, Relief::round(std::min(7.5, length * 0.28), 0.4, 4));
    layer.fill(ellipse(flip(head, {-length * 0.03, -length * 0.02}, faceLeft), 0.55, 0.55), QColor(10, 10, 10), Material::Glass, Relief::keep());
    (void)rng;
}

} // namespace zorvik::art::meadow
