/*
 * Paints the ground of an autumn scene in code: broad surfaces that cover a whole rectangle, and
 * smaller pieces set at a point, scattered over an area or run along a line. The functions keep no
 * state of their own and do not call one another; what they share is the caller's layer, which
 * they add to in call order, and the caller's Rng. A broad surface therefore has to be laid before
 * the pieces that rest on it. Screen y grows downwards and stands for nearness, so many sizes are
 * scaled by t, which runs from 0 at the far edge to 1 at the near one. Adding, removing or
 * reordering a random draw changes what is drawn after it.
 */
#include "Painters.h"

#include "Colours.h"

#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

namespace zorvik::art::autumn {

// Lays courses from the back edge to the front, each cut into flags along its own row, then dusts
// the result. The area needs a height above zero, since t is found by dividing by it.
void flagstones(LitLayer& layer, const QRectF& area, const QColor& tone, Rng& rng)
{
    const QColor haze(204, 194, 180);
    // This base is what shows through the joints, because the slabs filled over it are drawn
    // smaller than their share of the row.
    layer.fill(box(area), Colours::mix(Colours::shade(tone, 0.62), QColor(140, 116, 88), 0.3), Material::Sand, Relief::flat(0));
    // The square seen in perspective: the joints between files run to one vanishing point above
    // the houses and the courses deepen in proportion to their distance from it, so the setts by
    // the houses are a quarter of the depth of the flags at our feet, paler and cooler in the haze.
    const double depth = area.height() / 3.0;              // from the vanishing line to the back edge
    const double vx = area.center().x(), vy = area.top() - depth;
    // With a height of 300, depth is 100 and front is 400, so the scale s / front runs from 0.25
    // at the back edge to 1 at the bottom.
    const double front = depth + area.height();            // scale 1 at the bottom edge
    const double course = 0.07;                            // course depth as a share of the distance
    // u is a sideways position measured at front scale and sy a distance below the vanishing line.
    // A u of 80 lands 80 from vx at the bottom edge but only 20 from it at the back edge.
    auto project = [&](double u, double sy) { return QPointF(vx + u * sy / front, vy + sy); };
    double s0 = depth;
    int row = 0;
    while (s0 < front) {
        // Each course grows with its distance, by 6.3 to 7.7 percent, so about twenty rows cover
        // the fourfold range from depth to front. The min cuts the last course off at the bottom
        // edge.
        const double s1 = std::min(front, s0 * (1 + course * rng.range(0.9, 1.1)));
        const double t = std::clamp((s0 - depth) / area.height(), 0.0, 1.0);
        const double flag = rng.range(24, 34);             // a flag's width on the ground, front scale
        // The projection turned round: the area's sides are expressed in front-scale units at this
        // row's back edge, where the row needs the widest span of u. The extra flag at each end
        // leaves room for the shift given to the row's start below.
        const double uMin = (area.left() - vx) * front / s0 - flag, uMax = (area.right() - vx) * front / s0 + flag;
        // Odd rows start half a flag along, and each row gets a random shift too, so that the
        // upright joints do not line up from course to course.
        double u = uMin + (row % 2 ? flag * 0.5 : 0) + rng.spread(flag * 0.3);
        const double gapY = (s1 - s0) * 0.08 + 0.25;
        const QColor warm = Colours::mix(QColor(150, 140, 128), QColor(184, 150, 112), t);
        while (u < uMax) {
            const double sw = flag * (rng.chance(0.25) ? rng.range(0.55, 0.8) : rng.range(0.85, 1.4));
            const double gapU = 0.7 + 0.5 * rng.unit();
            const double j = (s1 - s0) * 0.06;
            // The corners go round the slab in order: back left, back right, front right, front
            // left. Both edges go through project, so the sides lean towards the vanishing point.
            // Each corner has its own sideways jitter, but only the back edge is jittered in
            // depth.
            QPolygonF quad{project(u + gapU + rng.spread(1.2), s0 + gapY + rng.spread(j)), project(u + sw - gapU + rng.spread(1.2), s0 + gapY + rng.spread(j)),
                           project(u + sw - gapU + rng.spread(1.2), s1 - gapY), project(u + gapU + rng.spread(1.2), s1 - gapY)};
            QPainterPath slab;
            slab.addPolygon(quad);
            slab.closeSubpath();
            QColor c = Colours::shade(Colours::mix(tone, rng.chance(0.3) ? QColor(170, 126, 92) : warm, rng.range(0.2, 0.7)), rng.range(0.82, 1.06));
            // The haze falls off with the square of nearness: 45 percent at the back edge, about
            // 11 percent at t 0.5 and none at the front.
            c = Colours::mix(c, haze, 0.45 * (1 - t) * (1 - t));
            // Far slabs take a flat relief. From t 0.3 on they are rounded, with both figures
            // growing towards the front, where they reach 1.0 and 3.2.
            layer.fill(slab, c, Material::Stone, t < 0.3 ? Relief::flat(0.5 + 0.6 * t) : Relief::round(0.4 + 0.6 * t, 0.6 + 2.6 * t));
            if (t > 0.45 && rng.chance(0.15)) {   // a crack across a broad flag
                QPainterPath crack;
                // Both ends stay half a unit inside the slab's front and back edges and within 20
                // to 70 percent of its width, so the crack does not run into the joints.
                crack.moveTo(project(u + sw * rng.range(0.2, 0.5), s0 + gapY + 0.5));
                crack.lineTo(project(u + sw * rng.range(0.3, 0.7), s1 - gapY - 0.5));
                // The crack is a bare line with no area, so the stroker turns it into a thin
                // outline that can be carved.
                QPainterPathStroker st;
                st.setWidth(0.6);
                layer.carve(st.createStroke(crack), -0.8);
            }
            // The step is the full width, gaps included, so a joint is made of the gap left by
            // this flag and the one left by the next.
            u += sw;
        }
        s0 = s1;
        ++row;
    }
    // Worn, dusty patches where feet and wheels go.
    for (int i = 0; i < 16; ++i) {
        // Patches begin a tenth of the way down, and their size factor 0.5 + t grows from 0.6
        // there to 1.5 at the bottom.
        const QPointF c(rng.range(area.left(), area.right()), rng.range(area.top() + area.height() * 0.1, area.bottom()));
        const double t = (c.y() - area.top()) / area.height();
        layer.paint(blob(c, rng.range(30, 70) * (0.5 + t), rng.range(6, 14) * (0.5 + t), rng, 0.25),
                    Colours::alpha(rng.chance(0.6) ? QColor(196, 170, 130) : QColor(120, 104, 90), 0.28));
    }
}

// Works from the outside in: damp stone, hollow, water, rim shadow, then glints. The order matters
// because each step is laid over the one before.
void puddle(LitLayer& layer, QPointF centre, double rx, double ry, Rng& rng)
{
    // Rain standing in a hollow of the paving: dark wet stone round it, the water sunk below the
    // flags, the pale sky mirrored at its far side and the near stones' dark edge at the front.
    const QPainterPath wet = blob(centre + QPointF(0, ry * 0.1), rx * 1.18 + 1.5, ry * 1.35 + 1, rng, 0.12, 9);
    layer.paint(wet, QColor(70, 58, 48, 110));
    const QPainterPath water = blob(centre, rx, ry, rng, 0.14, 9);
    // The hollow is carved before the water is filled in, and the fill uses Relief::keep() so that
    // the surface stays sunken.
    layer.carve(water, -1.2);
    gradedFill(layer, water, {0, centre.y() - ry}, {0, centre.y() + ry}, QColor(206, 214, 226), QColor(96, 112, 140), Material::Water, Relief::keep(), 4);
    // Taking away a copy of the water moved down by 0.35 of ry leaves a crescent along the upper,
    // far rim, which the dark paint then shades.
    QPainterPath lip = water.subtracted(water.translated(0, ry * 0.35));
    layer.paint(lip, QColor(60, 48, 40, 150));
    layer.paint(ellipse(centre + QPointF(-rx * 0.25, -ry * 0.2), rx * 0.35, ry * 0.14), QColor(250, 240, 224, 110));
    layer.paint(ellipse(centre + QPointF(rx * 0.3, ry * 0.2), rx * 0.12, ry * 0.08), QColor(250, 240, 224, 80));
}

// Sets a mound on its shadow and covers it with loose wisps. All measures scale with size, and
// base is the point on the ground, so the mound's centre sits a little above it.
void strawClump(LitLayer& layer, QPointF base, double size, Rng& rng)
{
    const QColor straw = pickVaried({QColor(214, 180, 100), QColor(196, 160, 84), QColor(226, 198, 124)}, rng, 0.05);
    layer.contactShadow(base + QPointF(size * 0.15, 0), size * 0.6, size * 0.16, 0.4);
    layer.fill(blob(base + QPointF(0, -size * 0.16), size * 0.5, size * 0.2, rng, 0.25, 7), Colours::shade(straw, 0.85), Material::Straw,
               Relief::round(size * 0.18, size * 0.15));
    // The count follows the size: a clump of size 20 gets 32 wisps.
    for (int i = 0; i < int(size * 1.6); ++i) {
        const QPointF a = base + QPointF(rng.spread(size * 0.45), -rng.range(0, size * 0.3));
        // Adding kPi half the time points the wisp left instead of right. Either way it stays
        // within half a radian of level, so the straw lies down rather than standing up.
        const double ang = rng.range(-0.5, 0.5) + (rng.chance(0.5) ? 0 : kPi), len = size * rng.range(0.25, 0.5);
        QPainterPath wisp;
        wisp.moveTo(a);
        wisp.lineTo(a + QPointF(std::cos(ang) * len, std::sin(ang) * len * 0.5 - rng.range(0, size * 0.12)));
        layer.stroke(wisp, 0.55, Colours::shade(vary(straw, rng, 0.06), rng.range(0.9, 1.15)), Material::Straw, size * 0.22 + 0.5);
    }
}

// Builds the yard from the earth upwards: straw, patches, tufts, stones, grass, drifts and finally
// hoof prints, which have to come last to press into everything below them. The height must be
// above zero, as t is divided by it.
void yard(LitLayer& layer, const QRectF& area, Rng& rng)
{
    gradedFill(layer, box(area), {0, area.top()}, {0, area.bottom()}, QColor(156, 126, 88), QColor(140, 108, 74), Material::Plaster, Relief::flat(0), 6);
    // Straw trodden into the earth, thin far off.
    for (int i = 0; i < int(area.width() * area.height() / 900); ++i) {
        const QPointF a(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom()));
        const double t = (a.y() - area.top()) / area.height(), len = 2 + 5 * t, ang = rng.range(0, kPi);
        QPainterPath wisp;
        wisp.moveTo(a);
        wisp.lineTo(a + QPointF(std::cos(ang), std::sin(ang) * 0.4) * len);
        layer.stroke(wisp, 0.5 + 0.3 * t, pickVaried({QColor(214, 180, 100), QColor(190, 156, 86)}, rng, 0.05), Material::Straw, 0.6);
    }
    // Trodden patches and puddles of shade, then tufts and stones at the size of things.
    for (int i = 0; i < 26; ++i) {
        const QPointF c(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom()));
        layer.paint(blob(c, rng.range(20, 60), rng.range(5, 14), rng, 0.2),
                    Colours::alpha(rng.chance(0.5) ? QColor(110, 84, 56) : QColor(176, 146, 100), 0.35));
    }
    // One tuft for every 1500 square units, or 120 for a yard of 600 by 300. The stones below use
    // half this number.
    const int tufts = int(area.width() * area.height() / 1500);
    for (int i = 0; i < tufts; ++i) {
        const QPointF b(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom()));
        const double t = (b.y() - area.top()) / area.height();
        const double len = 3 + 7 * t;
        const QColor g = pickVaried({QColor(120, 130, 60), QColor(160, 150, 70), QColor(140, 110, 50)}, rng, 0.08);
        for (int k = 0; k < 6; ++k) {
            QPainterPath blade;
            const double a = rng.range(-0.7, 0.7);
            blade.moveTo(b + QPointF(rng.spread(len * 0.3), 0));
            // Up is negative y. The control point has only 0.4 of the tip's sideways lean at 0.6
            // of the length, so the blade rises steeply first and bends over near its tip.
            blade.quadTo(b + QPointF(a * len * 0.4, -len * 0.6), b + QPointF(a * len, -len * rng.range(0.7, 1.1)));
            layer.stroke(blade, 0.8 + 0.6 * t, Colours::shade(vary(g, rng, 0.06), 0.85), Material::Grass, 0.8);
        }
    }
    for (int i = 0; i < tufts / 2; ++i) {
        const QPointF c(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom()));
        const double t = (c.y() - area.top()) / area.height();
        const double s = 1 + 2.5 * t * rng.range(0.5, 1.2);
        layer.fill(blob(c, s, s * 0.7, rng, 0.2, 6), pickVaried({QColor(160, 150, 140), QColor(130, 120, 110)}, rng), Material::Stone,
                   Relief::dome(s * 0.7));
    }
    // Patches of grass that the hens have not scratched bare, small and fine far off.
    for (int i = 0; i < 14; ++i) {
        // A power below 1 pushes the values towards 1, so more patches fall near the front: a draw
        // of 0.5 becomes about 0.57.
        const double t = std::pow(rng.unit(), 0.8);
        const QPointF c(rng.range(area.left(), area.right()), area.top() + t * area.height());
        const double k = 0.35 + 0.9 * t, rx = rng.range(22, 42) * k, ry = rng.range(5, 9) * k;
        const QColor g = pickVaried({QColor(130, 138, 62), QColor(150, 146, 70), QColor(112, 122, 58)}, rng, 0.06);
        layer.fill(blob(c, rx, ry, rng, 0.3, 9), Colours::shade(g, 0.9), Material::Grass, Relief::round(0.6 + 0.8 * t, rx * 0.3));
        for (int n = 0; n < int(rx * 1.2); ++n) {
            // The square root spreads the blades evenly over the ellipse. A quarter of them fall
            // within half the radius, matching its share of the area; the plain draw would put
            // half of them there and crowd the middle.
            const double a = rng.range(0, 2 * kPi), d = std::sqrt(rng.unit());
            const QPointF b = c + QPointF(std::cos(a) * rx * d, std::sin(a) * ry * d);
            const double len = (2.5 + 5 * t) * rng.range(0.7, 1.2), lean = rng.range(-0.6, 0.6);
            QPainterPath blade;
            blade.moveTo(b);
            blade.quadTo(b + QPointF(lean * len * 0.3, -len * 0.6), b + QPointF(lean * len, -len));
            layer.stroke(blade, 0.6 + 0.5 * t, Colours::shade(vary(g, rng, 0.07), rng.range(0.9, 1.15)), Material::Grass, 1.2 + t);
        }
    }
    // Straw blown into drifts against the ground's hollows.
    for (int i = 0; i < 7; ++i) {
        const double t = rng.unit();
        const QPointF c(rng.range(area.left(), area.right()), area.top() + t * area.height());
        const double k = 0.4 + 0.8 * t, rx = rng.range(16, 30) * k, ry = rng.range(3, 5) * k;
        const QColor straw = pickVaried({QColor(214, 180, 100), QColor(196, 160, 84), QColor(226, 198, 124)}, rng, 0.05);
        layer.contactShadow(c + QPointF(rx * 0.1, ry * 0.4), rx * 1.05, ry * 0.9, 0.3);
        layer.fill(blob(c, rx, ry, rng, 0.35, 9), Colours::shade(straw, 0.88), Material::Straw, Relief::round(1 + 1.5 * t, rx * 0.4));
        for (int n = 0; n < int(rx * 1.5); ++n) {
            // Wisps may start slightly beyond the drift's side, as the spread uses 1.1 of rx,
            // which breaks up its outline.
            const QPointF a = c + QPointF(rng.spread(rx * 1.1), rng.spread(ry));
            const double ang = rng.range(-0.4, 0.4) + (rng.chance(0.5) ? 0 : kPi), len = (2 + 5 * t) * rng.range(0.6, 1.3);
            QPainterPath wisp;
            wisp.moveTo(a);
            wisp.lineTo(a + QPointF(std::cos(ang) * len, std::sin(ang) * len * 0.4));
            layer.stroke(wisp, 0.45 + 0.3 * t, Colours::shade(vary(straw, rng, 0.06), rng.range(0.9, 1.15)), Material::Straw, 1.5 + 2 * t);
        }
    }
    // Hoof prints where the horse was led across the yard, pressed into the soft earth.
    for (int trail = 0; trail < 2; ++trail) {
        QPointF p(rng.range(area.left(), area.right()), area.top() + area.height() * rng.range(0.15, 0.4));
        const QPointF step(rng.spread(0.5), 1);
        // A trail ends after 16 prints or as soon as it leaves the bottom of the area, whichever
        // comes first.
        for (int n = 0; n < 16 && p.y() < area.bottom(); ++n) {
            const double t = (p.y() - area.top()) / area.height(), s = 1.2 + 2.4 * t;
            // Prints fall in turn to the right and left of the line of travel, offset by a little
            // more than their own half width.
            const QPointF q = p + QPointF((n % 2 ? 1 : -1) * s * 1.1, 0);
            // The smaller ellipse is cut out low enough to break through the front edge, which
            // leaves a horseshoe open towards the viewer. With s 2 the print ends 1.0 below its
            // centre, while the cut reaches 1.2.
            QPainterPath print = ellipse(q, s, s * 0.5).subtracted(ellipse(q + QPointF(0, s * 0.3), s * 0.45, s * 0.3));
            layer.carve(print, -0.7 - 0.6 * t);
            layer.paint(print, QColor(96, 72, 50, 120));
            // The stride is a multiple of the print's size, so steps lengthen as the trail comes
            // nearer: at t 0.5, s is 2.4 and the next print is about 6.2 further down.
            p += QPointF(step.x() * s * 4, step.y() * s * 2.6);
        }
    }
}

// Lays a graded base and faint mottling, then the mown stripes, and puts the standing grass on
// last so that the stripes tint the sward and not the blades. The height must be above zero.
void meadow(LitLayer& layer, const QRectF& area, Rng& rng)
{
    // Late grass: an even, soft sward (no combed texture), warm far off and deeper in front.
    gradedFill(layer, box(area), {0, area.top()}, {0, area.bottom()}, QColor(176, 164, 84), QColor(120, 126, 58), Material::Plaster, Relief::flat(0), 8);
    for (int i = 0; i < 30; ++i) {
        const QPointF c(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom()));
        layer.paint(blob(c, rng.range(25, 70), rng.range(6, 16), rng, 0.2),
                    Colours::alpha(pickVaried({QColor(190, 170, 80), QColor(110, 120, 56), QColor(160, 120, 60)}, rng), 0.35));
    }
    // The sward mown in broad stripes that run away from us to one vanishing point, light and
    // dark as the grass was laid one way and the other.
    {
        [[maybe_unused]] const double depth = area.height() / 2.5, vx = area.center().x() + rng.spread(area.width() * 0.2),
                                      vy = area.top() - depth;
        const double front = depth + area.height(), stripe = rng.range(44, 56);
        // The 29 bands run from 14 stripes left of vx to 15 right of it. With a stripe of 50 that
        // is 700 and 750 at the bottom edge, and two sevenths of that, 200 and about 214, at the
        // top.
        for (int k = -14; k <= 14; ++k) {
            const double u0 = k * stripe, u1 = u0 + stripe;
            QPolygonF band{{vx + u0 * depth / front, area.top()}, {vx + u1 * depth / front, area.top()}, {vx + u1, area.bottom()}, {vx + u0, area.bottom()}};
            QPainterPath p;
            p.addPolygon(band);
            p.closeSubpath();
            // The bands spread past the sides of the area, so they are clipped to it. For negative
            // odd k the remainder is -1, which still counts as true, so light and dark alternate
            // across zero without a break.
            layer.paint(p.intersected(box(area)), k % 2 ? QColor(206, 200, 110, 36) : QColor(70, 84, 30, 32));
        }
    }
    // Longer grass along the edges, where the mower did not reach.
    for (int i = 0; i < int(area.width() / 4); ++i) {
        // The roots stay within 14 units of the bottom edge, so this longer grass forms a fringe
        // along the front only.
        const QPointF b(rng.range(area.left(), area.right()), area.bottom() - rng.range(0, 14));
        const double len = rng.range(10, 18);
        const QColor c = pickVaried({QColor(150, 146, 64), QColor(180, 160, 76), QColor(112, 120, 52)}, rng, 0.08);
        for (int k = 0; k < 5; ++k) {
            QPainterPath blade;
            const double a = rng.range(-0.7, 0.7);
            blade.moveTo(b + QPointF(rng.spread(3), 0));
            blade.quadTo(b + QPointF(a * len * 0.3, -len * 0.6), b + QPointF(a * len, -len * rng.range(0.8, 1.1)));
            layer.stroke(blade, 1.2, Colours::shade(vary(c, rng, 0.05), 0.9), Material::Grass, 1.5);
        }
    }
    // Tufts: many small ones far off, fewer and larger towards us, so the sward reads finer
    // with distance.
    const int tufts = int(area.width() * area.height() / 1500);
    for (int i = 0; i < tufts; ++i) {
        // A power above 1 pulls the values towards 0, so more tufts land far off: a draw of 0.5
        // becomes about 0.38.
        const double t = std::pow(rng.unit(), 1.4);
        const QPointF b(rng.range(area.left(), area.right()), area.top() + t * area.height());
        const double len = 2.5 + 9 * t;
        const QColor c = pickVaried({QColor(150, 150, 64), QColor(190, 170, 80), QColor(120, 126, 56)}, rng, 0.08);
        const int blades = rng.integer(5, 9);
        for (int k = 0; k < blades; ++k) {
            QPainterPath blade;
            const double a = rng.range(-0.8, 0.8);
            blade.moveTo(b + QPointF(rng.spread(len * 0.3), 0));
            blade.quadTo(b + QPointF(a * len * 0.3, -len * 0.6), b + QPointF(a * len, -len * rng.range(0.7, 1.15)));
            layer.stroke(blade, 0.9 + 0.7 * t, Colours::shade(vary(c, rng, 0.05), 0.85), Material::Grass, 0.9);
        }
    }
}

// Draws a heap as one solid clump and dresses it with single leaves, first on top and then strewn
// around its foot.
void leafDrift(LitLayer& layer, QPointF centre, double rx, double ry, Rng& rng)
{
    const QColor base = pickVaried({QColor(176, 92, 40), QColor(190, 120, 50), QColor(160, 76, 40)}, rng, 0.05);
    layer.contactShadow(centre + QPointF(rx * 0.15, ry * 0.3), rx * 1.1, ry * 0.9, 0.35);
    // The limits hold the heap in proportion at both extremes: the clump's last figure does not
    // fall below 2 when ry is under 4, and the relief stops growing at 5, which is reached at ry
    // 6.25.
    layer.fill(leafClump(centre, rx, ry, rng, std::max(2.0, ry * 0.5)), base, Material::Foliage, Relief::round(std::min(5.0, ry * 0.8), std::max(rx, ry) * 0.7));
    // Scales with the heap's area: radii of 20 and 6 give 60 leaves.
    const int n = int(rx * ry * 0.5);
    for (int i = 0; i < n; ++i) {
        const double a = rng.range(0, 2 * kPi), d = std::sqrt(rng.unit());
        // The factors 0.95 and 0.9 hold the leaf centres just inside the heap's radii. These
        // leaves keep the relief beneath them, so they follow the mound instead of replacing its
        // shape.
        const QPointF q = centre + QPointF(std::cos(a) * rx * d * 0.95, std::sin(a) * ry * d * 0.9);
        layer.fill(leafShape(q, rng.range(2.5, 4.5), rng.range(0, kPi)), pickVaried(kLeaves, rng, 0.08), Material::Plain, Relief::keep());
    }
    for (int i = 0; i < int(rx * 0.5); ++i) {
        const double a = rng.range(0, 2 * kPi);
        // Strays lie from the rim outwards, up to 1.4 rx and 1.5 ry. They are off the mound, so
        // they get a small relief of their own.
        const QPointF q = centre + QPointF(std::cos(a) * rx * rng.range(1.0, 1.4), std::sin(a) * ry * rng.range(1.0, 1.5));
        layer.fill(leafShape(q, rng.range(3, 5), rng.range(0, kPi)), pickVaried(kLeaves, rng, 0.08), Material::Plain, Relief::round(0.8, 0.8));
    }
}

void fallenLeaves(LitLayer& layer, const QRectF& area, int count, double size, Rng& rng)
{
    for (int i = 0; i < count; ++i) {
        const QPointF q(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom()));
        // The floor of 1 avoids dividing by zero when the area is a flat line; t is then 0 and the
        // leaves take their far size.
        const double t = (q.y() - area.top()) / std::max(1.0, area.height());
        layer.fill(leafShape(q, size * (0.7 + 0.6 * t) * rng.range(0.8, 1.2), rng.range(0, kPi)), pickVaried(kLeaves, rng, 0.08),
                   Material::Plain, Relief::round(0.8, 0.8));
    }
}

// Turns the knots into a smooth centre line, offsets it to both sides for the outline, and reuses
// those sides to place pebbles, worn patches and ruts. The width goes from w0 at the first knot to
// w1 at the last, and pebbles grow the same way, so knots run from far to near. There must be at
// least one knot, since the last is read without a check, and two to give the track any length.
void path(LitLayer& layer, const std::vector<QPointF>& knots, double w0, double w1, Rng& rng)
{
    // A smooth spine through the knots (Catmull-Rom).
    std::vector<QPointF> spine;
    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
        // The curve needs a neighbour beyond each end of the segment. At the first and last
        // segments the end knot itself stands in for the missing one.
        const QPointF p0 = knots[i > 0 ? i - 1 : 0], p1 = knots[i], p2 = knots[i + 1], p3 = knots[std::min(i + 2, knots.size() - 1)];
        // Stops short of t 1, because that point is the next segment's t 0 and would appear twice.
        // The last knot is added after the loop, so three knots give 17 points.
        for (int k = 0; k < 8; ++k) {
            const double t = k / 8.0, t2 = t * t, t3 = t2 * t;
            spine.push_back(0.5 * ((2 * p1) + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 + (-p0 + 3 * p1 - 3 * p2 + p3) * t3));
        }
    }
    spine.push_back(knots.back());
    std::vector<QPointF> left, right;
    for (std::size_t i = 0; i < spine.size(); ++i) {
        const double t = double(i) / std::max<std::size_t>(1, spine.size() - 1);
        // The direction is taken from the points before and after, which smooths the corners; at
        // the two ends it uses the one neighbour there is.
        const QPointF d = spine[std::min(i + 1, spine.size() - 1)] - spine[i > 0 ? i - 1 : 0];
        // Coinciding points would give a length of zero, and the small floor keeps the division
        // below defined.
        const double len = std::max(1e-6, std::hypot(d.x(), d.y()));
        // The direction turned a quarter round. For a track running straight down the screen, d
        // (0, 5) gives n (-1, 0), so left is the viewer's left.
        const QPointF n(-d.y() / len, d.x() / len);
        // One jittered half width serves both sides, so the edge wavers while the spine stays in
        // the middle. From 10 to 50 wide, the half width at t 0.5 is 15, give or take the jitter.
        const double half = 0.5 * (w0 + (w1 - w0) * t) * (1 + rng.spread(0.03));
        left.push_back(spine[i] + n * half);
        right.push_back(spine[i] - n * half);
    }
    QPainterPath p;
    p.moveTo(left.front());
    for (std::size_t i = 1; i < left.size(); ++i)
        p.lineTo(left[i]);
    // The right side is walked backwards so that the outline goes round the track instead of
    // crossing itself. Testing before the decrement lets the unsigned index reach 0 without
    // wrapping in the body.
    for (std::size_t i = right.size(); i-- > 0;)
        p.lineTo(right[i]);
    p.closeSubpath();
    layer.fill(p, QColor(176, 146, 106), Material::Plaster, Relief::flat(0.2));
    // Pebbles and worn patches along the track, larger towards us.
    for (std::size_t i = 0; i < spine.size(); ++i) {
        const double t = double(i) / std::max<std::size_t>(1, spine.size() - 1);
        for (int k = 0; k < 3; ++k) {
            // Mixing the two edges keeps pebble centres between 8 and 92 percent of the local
            // width, whatever way the track bends.
            const QPointF q = left[i] + (right[i] - left[i]) * rng.range(0.08, 0.92);
            const double s = (0.6 + 1.8 * t) * rng.range(0.6, 1.3);
            layer.fill(blob(q, s, s * 0.65, rng, 0.2, 6), pickVaried({QColor(170, 156, 140), QColor(140, 126, 112), QColor(190, 170, 140)}, rng),
                       Material::Stone, Relief::dome(s * 0.6 + 0.3, 0.2));
        }
        if (i % 5 == 0)
            layer.paint(blob(left[i] + (right[i] - left[i]) * rng.range(0.2, 0.8), (w0 + (w1 - w0) * t) * 0.2, 2 + 4 * t, rng, 0.25),
                        Colours::alpha(rng.chance(0.5) ? QColor(196, 170, 130) : QColor(140, 110, 80), 0.3));
    }
    // Two ruts.
    for (double side : {-0.22, 0.22}) {
        QPainterPath rut;
        for (std::size_t i = 0; i < spine.size(); ++i) {
            // The weights add up to 1, so each rut keeps a fixed share of the width: 0.28 and 0.72
            // of the way across. Where the track is 40 wide they lie 8.8 either side of the centre
            // and draw together as it narrows.
            const QPointF q = left[i] * (0.5 + side) + right[i] * (0.5 - side);
            if (i == 0)
                rut.moveTo(q);
            else
                rut.lineTo(q);
        }
        QPainterPathStroker st;
        // The ruts have one thickness along their whole length, taken from the near width, with a
        // floor of 1.5 that applies when w1 is below 30.
        st.setWidth(std::max(1.5, w1 * 0.05));
        layer.paint(st.createStroke(rut), QColor(130, 100, 70, 120));
    }
}

} // namespace zorvik::art::autumn
