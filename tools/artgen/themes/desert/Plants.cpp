/*
 * Draws desert plants procedurally onto a LitLayer, each from a foot point on the ground, a size
 * and a random generator. Colours and proportions are drawn first, then shapes go down in
 * painter's order, so whatever must lie in front has to be filled later; carved grooves and
 * painted details follow the fill they belong to. The plant functions take their Rng by value and
 * so use up their own copy, while the helpers frond and branch take it by reference, so that
 * repeated calls carry on the same sequence and differ from one another. Coordinates follow Qt,
 * with y growing downwards: heights are subtracted, and an angle of -1.57 points straight up.
 */
#include "Common.h"

#include <algorithm>
#include <cmath>

// Date palms, cacti, dry scrub, flowers and reeds.
namespace zorvik::art::desert {

namespace {

// One palm frond: a drooping midrib with leaflets that shorten towards the tip.
QPainterPath frond(QPointF root, double angle, double length, double droop, Rng& r)
{
    // The angle is in radians and need not point upwards; datePalm also passes angles near 1.57
    // for fronds that hang. Droop is a fraction of the length added to the tip's y, so the tip
    // sinks while the control point is lifted by 0.12 of the length, which arches the rib.
    const QPointF dir(std::cos(angle), std::sin(angle));
    const QPointF tip = root + dir * length + QPointF(0, droop * length);
    const QPointF ctrl = root + dir * (length * 0.55) + QPointF(0, -length * 0.12);
    QPainterPath leaves;
    const int n = 13;
    // The quadratic Bezier formula on the same three points that the rib's quadTo uses below, so
    // each leaflet sits exactly on the drawn rib. Change one and the other must follow.
    auto at = [&](double t) { return root * ((1 - t) * (1 - t)) + ctrl * (2 * (1 - t) * t) + tip * (t * t); };
    for (int k = 1; k <= n; ++k) {
        // Dividing by n + 1 keeps leaflets off both ends: t runs from 1/14 to 13/14. The point q,
        // 0.04 further along, gives the rib's direction by difference, and the floor on len avoids
        // a division by zero when the two points coincide.
        const double t = k / double(n + 1);
        const QPointF p = at(t), q = at(std::min(1.0, t + 0.04));
        QPointF d = q - p;
        const double len = std::max(1e-6, std::hypot(d.x(), d.y()));
        d /= len;
        const QPointF nrm(-d.y(), d.x());
        // The sine makes leaflets short at the root, longest at about t = 0.41, where its argument
        // reaches a quarter turn, and short again at the tip. At t = 1/14 the factor is about
        // 0.61, at 13/14 about 0.19. One random draw serves both sides, so a pair matches in
        // length.
        const double leaflet = length * 0.32 * std::sin(3.14159 * (0.15 + 0.85 * t)) * r.range(0.8, 1.1);
        for (int side : {-1, 1}) {
            // Leaflets hang: they point forward along the rib and down.
            const QPointF out = (nrm * side * 0.75 + d * 0.55 + QPointF(0, 0.45)) * leaflet;
            leaves.moveTo(p - d * (length * 0.015));
            leaves.quadTo(p + out * 0.5 + nrm * side * 0.8, p + out);
            leaves.quadTo(p + out * 0.45, p + d * (length * 0.03));
            leaves.closeSubpath();
        }
    }
    QPainterPathStroker spine;
    spine.setWidth(std::max(0.8, length * 0.025));
    QPainterPath rib(root);
    rib.quadTo(ctrl, tip);
    leaves.addPath(spine.createStroke(rib));
    // Leaflets overlap one another and the rib. Under Qt's default odd-even rule, areas covered
    // twice would turn into holes; the winding rule lets them join into one silhouette.
    leaves.setFillRule(Qt::WindingFill);
    return leaves;
}

} // namespace

// Works from the trunk up to the crown: trunk, bark rings, dead fronds, dates, living fronds, and
// last the heart of the crown. Lean is a sideways shift as a fraction of the height, so 0.1 on a
// palm 200 high moves the top 20 to the right. The control points take up little of it low down
// and most of it higher, which bends the trunk instead of tilting it.
void datePalm(LitLayer& l, Rng r, QPointF base, double height, double lean)
{
    const QColor bark = vary(QColor(132, 98, 66), r, 0.08);
    const double trunkW = height * r.range(0.055, 0.07);
    const QPointF top = base + QPointF(lean * height, -height);
    const QPointF c1 = base + QPointF(lean * height * 0.1, -height * 0.35), c2 = base + QPointF(lean * height * 0.7, -height * 0.75);
    l.contactShadow(base + QPointF(trunkW * 1.5, 1), trunkW * 3, trunkW * 0.8, 0.6);
    // The trunk swells at its foot; its bark is a stack of old leaf bases.
    const QPainterPath trunk = taper(base, c1, c2, top, trunkW * 1.6, trunkW * 0.9, 24);
    l.fill(trunk, bark, Material::Bark, Relief::round(7, trunkW * 0.6));
    // Trunk width is a fraction of height, so the ring count does not depend on the palm's size: 1
    // / (0.055 * 0.65) gives 27 and 1 / (0.07 * 0.65) gives 21. The loop starts at 1 and stops
    // short of rings, which leaves the foot and the top without a groove.
    const int rings = int(height / (trunkW * 0.65));
    for (int k = 1; k < rings; ++k) {
        const double t = double(k) / rings;
        const double u = 1 - t;
        // The cubic Bezier point for the same base, c1, c2 and top that shape the trunk, so the
        // rings follow its bend.
        const QPointF p = base * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + top * (t * t * t);
        // Interpolates between the 1.6 and 0.9 passed to taper above, so the rings narrow with the
        // trunk. Change those factors in both places together.
        const double half = trunkW * (1.6 + (0.9 - 1.6) * t) * 0.55;
        QPainterPath chevron(p + QPointF(-half, -half * 0.25));
        chevron.quadTo(p + QPointF(0, half * 0.35), p + QPointF(half, -half * 0.25));
        const QPainterPath groove = thin(chevron, std::max(0.5, trunkW * 0.14));
        // Each old leaf base its own shade, stepped like scales.
        QPainterPath scale(p + QPointF(-half, -half * 0.25));
        scale.quadTo(p + QPointF(0, half * 0.35), p + QPointF(half, -half * 0.25));
        scale.lineTo(p + QPointF(half, -half * 0.25 - trunkW * 0.5));
        scale.quadTo(p + QPointF(0, half * 0.35 - trunkW * 0.5), p + QPointF(-half, -half * 0.25 - trunkW * 0.5));
        scale.closeSubpath();
        // Shades alternate between odd and even rings. The scale goes down before the groove is
        // carved and darkened, since its lower edge is the groove's own curve and would otherwise
        // tint over it.
        l.paint(scale, Colours::alpha(k % 2 ? Colours::shade(bark, 1.12) : Colours::shade(bark, 0.9), 0.5));
        if (k % 3 == 0)
            l.paint(thin(line(p + QPointF(-half * 0.3, -trunkW * 0.2), p + QPointF(half * 0.2, -trunkW * 0.35)), 0.5), Colours::alpha(QColor(90, 60, 40), 0.6));
        l.carve(groove, -1.2);
        l.paint(groove, Colours::alpha(Colours::shade(bark, 0.55), 0.8));
    }
    // Hanging dead fronds under the crown, then clusters of dates, then the green fronds.
    const QColor dead = vary(QColor(160, 128, 80), r, 0.08);
    // Angles around 1.57 point down, so these hang beside the trunk. They are filled before the
    // green fronds, which then cover their roots at the top.
    for (int k = 0; k < 3; ++k) {
        const double a = 1.57 + r.spread(1.2);
        l.fill(frond(top, a, height * 0.28, 0.2, r), dead, Material::Straw, Relief::flat(8));
    }
    const int clusters = r.integer(1, 3);
    for (int k = 0; k < clusters; ++k) {
        const QPointF c = top + QPointF(r.spread(height * 0.08), height * r.range(0.04, 0.08));
        l.stroke(curve(top, c + QPointF(0, -height * 0.04), c), 1, QColor(200, 150, 60), Material::Wood, 11);
        // One base colour per cluster, then a slight variation per date, so a bunch reads as
        // equally ripe while clusters on the same palm can differ.
        const QColor date = Colours::pick({QColor(200, 110, 30), QColor(150, 64, 30), QColor(220, 160, 40)}, r);
        for (int d = 0; d < 9; ++d)
            l.fill(ellipse(c + QPointF(r.spread(height * 0.03), r.range(0, height * 0.05)), height * 0.012 + 0.6, height * 0.016 + 0.6), vary(date, r, 0.1),
                   Material::Plain, Relief::flat(12));
    }
    const QColor green = vary(Colours::pick({QColor(86, 124, 52), QColor(70, 112, 60), QColor(104, 130, 56)}, r), r, 0.06);
    const int fronds = r.integer(11, 15);
    for (int k = 0; k < fronds; ++k) {
        // Back fronds first (darker, pointing up), front ones last (drooping towards us).
        const double a = -3.14159 + 3.14159 * (k % 2 ? k : fronds - k) / fronds + r.spread(0.25);
        const double len = height * r.range(0.42, 0.55);
        // A sine above -0.3 means the frond lies close to horizontal on either side; those sag by
        // an extra 0.2 of their length.
        const double droop = r.range(0.25, 0.55) + (std::sin(a) > -0.3 ? 0.2 : 0);
        // Integer division splits the crown: with 11 fronds the first 5 are darkened and the other
        // 6 stay near full colour. Later fronds also get a higher relief value, in step with their
        // being drawn on top.
        const double shadeBy = k < fronds / 2 ? r.range(0.78, 0.9) : r.range(0.95, 1.1);
        l.fill(frond(top, a, len, droop, r), Colours::shade(green, shadeBy), Material::Foliage, Relief::flat(11 + k * 0.35));
    }
    // Every frond starts at the same point, so this cap goes on last to hide the bundle of roots.
    l.fill(ellipse(top, trunkW * 0.8, trunkW * 0.6), Colours::shade(green, 0.8), Material::Foliage, bump(16, 12));
}

// Arms are drawn before the trunk. They start on the trunk's centre line, and the body filled
// afterwards covers that end, so no joint shows.
void saguaro(LitLayer& l, Rng r, QPointF base, double height)
{
    // A columnar cactus: a pleated trunk with a rounded crown and arms that curve upwards, dull
    // grey-green with pale spines along every rib.
    const QColor skin = vary(Colours::pick({QColor(104, 128, 80), QColor(96, 120, 84), QColor(116, 134, 84), QColor(88, 116, 90), QColor(122, 128, 78)}, r), r,
                             0.07, 0.015);
    const double w = height * r.range(0.1, 0.16);
    l.contactShadow(base + QPointF(w * 0.8, 0.5), w * 1.8, w * 0.45, 0.65);
    // Grooves and spines for one limb, called right after that limb is filled. The lines run
    // vertically from yBottom up to yTop, so yTop must be the smaller number, or no spines are
    // drawn. Everything is intersected with the limb, because an arm's elbow curves away from
    // these straight lines.
    auto ribs = [&](const QPainterPath& limb, double xc, double yTop, double yBottom, double width) {
        const int n = 6;
        for (int k = 0; k < n; ++k) {
            // Ribs crowd towards the limb's sides, as on a round stem seen from the front.
            const double u = -0.88 + 1.76 * (k + 0.5) / n;
            // Maps even steps of u through a sine, as if round a cylinder. The six offsets come to
            // about 0.08, 0.24 and 0.37 of the width on each side, so the gaps shrink from 0.17 at
            // the centre to 0.13 at the edge.
            const double x = xc + std::sin(u * 1.2) / std::sin(1.2 * 0.88) * width * 0.42;
            QPainterPath rib(QPointF(x, yBottom));
            rib.lineTo(x, yTop + width * 0.2);
            rib.quadTo(QPointF(x, yTop - width * 0.05), QPointF(xc + (x - xc) * 0.3, yTop - width * 0.35));
            const QPainterPath g = thin(rib, std::max(0.45, width * 0.045));
            l.carve(g.intersected(limb), -0.9);
            l.paint(g.intersected(limb), Colours::alpha(Colours::shade(skin, 0.55), 0.55));
            QPainterPath spines;
            // The step never falls below 1.6, so the loop advances even on a very thin limb and
            // tiny cacti are not crowded with dots. Spines sit 0.07 of the width beside the
            // groove, not in it.
            for (double y = yBottom - 2; y > yTop; y -= std::max(1.6, width * 0.18))
                spines.addEllipse(QPointF(x + width * 0.07, y), 0.35, 0.35);
            l.paint(spines.intersected(limb), QColor(236, 222, 180, 200));
        }
    };
    // Young ones have no arms yet; old ones up to four, one now and then drooping.
    const int arms = height < 80 && r.chance(0.5) ? 0 : r.integer(1, 4);
    const int flip = r.chance(0.5) ? 1 : -1;
    for (int k = 0; k < arms; ++k) {
        // Arms alternate sides, and flip decides at random which side gets the first one.
        const int side = (k % 2 ? 1 : -1) * flip;
        const double y = base.y() - height * r.range(0.25, 0.62);
        const double out = w * r.range(0.9, 1.6), up = height * r.range(0.12, 0.36);
        const double aw = w * r.range(0.58, 0.76);
        // Only the third arm can droop, so there is at most one per plant and none on a cactus
        // with fewer than three arms.
        const bool droop = k == 2 && r.chance(0.6);
        QPainterPath arm(QPointF(base.x(), y + aw * 0.2));
        if (droop) {
            arm.cubicTo(QPointF(base.x() + side * out * 0.5, y - aw * 0.8), QPointF(base.x() + side * out, y - aw * 0.4), QPointF(base.x() + side * out * 1.1, y + aw));
            arm.lineTo(base.x() + side * out * 1.15, y + up * 0.6);
            QPainterPathStroker st;
            st.setWidth(aw);
            st.setCapStyle(Qt::RoundCap);
            // Stroking a bent path gives an outline that can overlap itself at the elbow;
            // simplified() merges it into one clean shape before it is filled and used for
            // clipping.
            const QPainterPath limb = st.createStroke(arm).simplified();
            l.fill(limb, Colours::shade(skin, 0.92), Material::Plain, Relief::round(aw * 0.5 + 2, aw * 0.5));
            ribs(limb, base.x() + side * out * 1.12, y - aw * 0.2, y + up * 0.6, aw);
            continue;
        }
        // The last control point lies straight below the end point, so the elbow finishes pointing
        // up and runs smoothly into the upright part that follows.
        arm.cubicTo(QPointF(base.x() + side * out * 0.6, y + aw * 0.25), QPointF(base.x() + side * out, y), QPointF(base.x() + side * out, y - aw));
        arm.lineTo(base.x() + side * out * r.range(0.95, 1.08), y - up);
        QPainterPathStroker st;
        st.setWidth(aw);
        st.setCapStyle(Qt::RoundCap);
        const QPainterPath limb = st.createStroke(arm).simplified();
        l.fill(limb, Colours::shade(skin, 0.95), Material::Plain, Relief::round(aw * 0.5 + 2, aw * 0.5));
        ribs(limb, base.x() + side * out, y - up, y - aw * 0.6, aw);
    }
    QPainterPath body;
    body.moveTo(base.x() - w * 0.52, base.y());
    body.lineTo(base.x() - w * 0.5, base.y() - height + w * 0.5);
    body.quadTo(QPointF(base.x() - w * 0.5, base.y() - height - w * 0.05), QPointF(base.x(), base.y() - height - w * 0.05));
    body.quadTo(QPointF(base.x() + w * 0.5, base.y() - height - w * 0.05), QPointF(base.x() + w * 0.5, base.y() - height + w * 0.5));
    body.lineTo(base.x() + w * 0.52, base.y());
    body.closeSubpath();
    l.fill(body, skin, Material::Plain, Relief::round(w * 0.5 + 3, w * 0.5));
    ribs(body, base.x(), base.y() - height, base.y(), w);
    if (r.chance(0.6))
        for (int k = 0; k < 3; ++k)
            l.fill(ellipse(base + QPointF((k - 1) * w * 0.25, -height + w * 0.04), w * 0.13, w * 0.09), QColor(246, 240, 214), Material::Plain,
                   bump(w * 0.5 + 4, w * 0.5 + 3));
}

// Grows a small tree of pads first and draws it afterwards, since the drawing needs each pad's
// final position and depth.
void pricklyPear(LitLayer& l, Rng r, QPointF base, double size)
{
    // Green, blue-green or, in the drought, flushed purple at the rims.
    const QColor skin = vary(Colours::pick({QColor(110, 140, 70), QColor(92, 128, 80), QColor(124, 146, 72), QColor(100, 132, 110), QColor(120, 118, 96)}, r), r,
                             0.07, 0.015);
    const bool flushed = r.chance(0.25);
    const double roundness = r.range(0.62, 0.85);
    const int maxPads = r.integer(4, 10);
    l.contactShadow(base + QPointF(size * 0.3, 0.5), size * 0.8, size * 0.2, 0.6);
    // One oval pad: c is its centre, a its tilt in radians clockwise from upright, s half its
    // length, and depth the number of joints between it and the root pad.
    struct Pad {
        QPointF c;
        double a, s;
        int depth;
    };
    std::vector<Pad> pads{{base + QPointF(0, -size * 0.25), r.spread(0.3), size * 0.28, 0}};
    // The list grows while it is walked, one generation after another. It is indexed instead of
    // held by reference because push_back may move the elements. The limit is tested once per
    // parent, so two children can pass it by one: with a limit of 4, the root and its two pads
    // make 3, and the next parent may bring the total to 5. Pads of depth 2 have no children, so
    // there are never more than 1 + 2 + 4 = 7.
    for (std::size_t i = 0; i < pads.size() && int(pads.size()) < maxPads; ++i) {
        if (pads[i].depth >= 2)
            continue;
        const int kids = i == 0 ? 2 : r.integer(1, 2);
        for (int k = 0; k < kids; ++k) {
            // A single child carries on roughly in its parent's direction; a pair forks by 0.6 to
            // either side. Angles add up along the chain, so outer pads can lean far over.
            const double a = pads[i].a + (kids == 1 ? r.spread(0.5) : (k ? 0.6 : -0.6) + r.spread(0.2));
            const double s = pads[i].s * r.range(0.75, 0.95);
            // Centres are 0.9 of both half-lengths apart, so a child in line with its parent
            // overlaps it by a tenth of each and looks joined on.
            const QPointF tip = pads[i].c + QPointF(std::sin(a), -std::cos(a)) * (pads[i].s * 0.9 + s * 0.9);
            pads.push_back({tip, a, s, pads[i].depth + 1});
        }
    }
    // Parents come before their children in the list, so drawing in list order puts outer pads in
    // front. The relief values rise with depth to match.
    for (std::size_t i = 0; i < pads.size(); ++i) {
        const Pad& p = pads[i];
        QTransform t;
        t.translate(p.c.x(), p.c.y());
        t.rotateRadians(p.a);
        const QPainterPath pad = t.map(ellipse(QPointF(0, 0), p.s * roundness, p.s));
        const QColor c = Colours::shade(skin, r.range(0.9, 1.08) - 0.05 * p.depth);
        l.fill(pad, c, Material::Plain, Relief::round(3 + p.depth * 1.5 + p.s * 0.2, p.s * 0.5, 1 + p.depth * 1.5));
        // Subtracting a smaller oval leaves only a ring, so the flush colours the rim and not the
        // face of the pad.
        if (flushed)
            l.paint(pad.subtracted(t.map(ellipse(QPointF(0, 0), p.s * roundness * 0.75, p.s * 0.8))), QColor(150, 70, 110, 110));
        // Areoles: small pale tufts in a loose grid.
        QPainterPath dots;
        for (int y = -2; y <= 2; ++y)
            for (int x = -1; x <= 1; ++x)
                if ((x + y) % 2 == 0)
                    dots.addEllipse(t.map(QPointF(x * p.s * 0.35, y * p.s * 0.35)), 0.45, 0.45);
        l.paint(dots.intersected(pad), QColor(230, 226, 190));
        // Fruit grows only on outer pads, placed at 0.95 of the half-length so that it straddles
        // the upper rim.
        if (p.depth >= 1 && r.chance(0.5))
            for (int k = 0; k < r.integer(1, 3); ++k) {
                const QPointF f = t.map(QPointF((k - 1) * p.s * 0.4, -p.s * 0.95));
                l.fill(ellipse(f, p.s * 0.16, p.s * 0.22), vary(QColor(190, 40, 90), r, 0.08), Material::Plain, bump(6 + p.depth * 2, 4 + p.depth * 1.5));
            }
    }
}

void barrelCactus(LitLayer& l, Rng r, QPointF base, double size)
{
    const QColor skin = vary(Colours::pick({QColor(92, 126, 70), QColor(80, 116, 84), QColor(104, 130, 64), QColor(86, 110, 96)}, r), r, 0.07, 0.01);
    const double w = size * r.range(0.4, 0.6), h = size * r.range(0.6, 1.15);
    l.contactShadow(base + QPointF(w * 0.4, 0.5), w * 1.5, w * 0.4, 0.65);
    const QPainterPath body = smoothClosed({base + QPointF(-w * 0.8, 0), base + QPointF(-w * 1.02, -h * 0.5), base + QPointF(-w * 0.6, -h),
                                            base + QPointF(0, -h * 1.06), base + QPointF(w * 0.6, -h), base + QPointF(w * 1.02, -h * 0.5),
                                            base + QPointF(w * 0.8, 0), base + QPointF(0, h * 0.03)});
    l.fill(body, skin, Material::Plain, Relief::round(std::min(12.0, w * 0.9), w * 0.95));
    // Curved ribs converging at the crown, with amber spines along them.
    const QColor spine = QColor(220, 170, 90);
    for (int k = -3; k <= 3; ++k) {
        // Dividing by 3.5 instead of 3 keeps the outermost ribs at 0.86 of the way to the side,
        // inside the silhouette. The 0.2 at the end draws all seven together near the crown.
        const double x = k / 3.5;
        QPainterPath rib(base + QPointF(x * w * 0.75, 0));
        rib.quadTo(base + QPointF(x * w * 1.15, -h * 0.5), base + QPointF(x * w * 0.2, -h));
        const QPainterPath g = thin(rib, std::max(0.5, w * 0.08)).intersected(body);
        l.carve(g, -1.0);
        l.paint(g, Colours::alpha(Colours::shade(skin, 0.55), 0.7));
        QPainterPath ticks;
        for (int j = 1; j < 6; ++j) {
            const double t = j / 6.0;
            // The rib's own curve written out, so 0.75, 1.15 and 0.2 must match the quadTo above.
            // Its heights 0, 0.5 and 1 reduce to plain t. Halfway up, the sideways factor is
            // 0.1875 + 0.575 + 0.05 = 0.8125. The final 0.1 of the width sets the spines beside
            // the groove.
            const QPointF p = base + QPointF(x * w * (0.75 * (1 - t) * (1 - t) + 2 * 1.15 * (1 - t) * t + 0.2 * t * t), -h * t) + QPointF(w * 0.1, 0);
            ticks.addEllipse(p, 0.55, 0.55);
        }
        l.paint(ticks.intersected(body), spine);
    }
    const QColor bloom = Colours::pick({QColor(240, 200, 50), QColor(230, 90, 40), QColor(220, 60, 100)}, r);
    for (int k = 0; k < r.integer(3, 6); ++k) {
        const QPointF c = base + QPointF(r.spread(w * 0.6), -h * 1.02 + r.spread(1));
        l.fill(blob(c, w * 0.18, w * 0.12, r, 0.2, 6), vary(bloom, r, 0.06), Material::Plain, bump(w * 0.9 + 2, w * 0.8));
    }
}

// Twigs are gathered into one path and leaves into another, so the whole bush takes two fills.
// Leaves are scattered over a flattened fan above the foot, independently of where the twigs end.
void shrub(LitLayer& l, Rng r, QPointF base, double size)
{
    // Dry brush: a tangle of grey twigs with sparse olive leaves.
    const QColor twig = vary(QColor(120, 100, 80), r, 0.1);
    const QColor leaf = vary(Colours::pick({QColor(140, 140, 80), QColor(120, 130, 76), QColor(160, 150, 96)}, r), r, 0.08);
    l.contactShadow(base + QPointF(size * 0.3, 0), size * 0.8, size * 0.2, 0.5);
    QPainterPath twigs;
    for (int k = 0; k < 9; ++k) {
        const double a = -1.57 + r.spread(1.5);
        const QPointF tip = base + QPointF(std::cos(a), std::sin(a)) * size * r.range(0.5, 0.9);
        twigs.moveTo(base);
        twigs.quadTo(base + (tip - base) * 0.5 + QPointF(r.spread(size * 0.2), 0), tip);
    }
    l.fill(thin(twigs, std::max(0.6, size * 0.05)), twig, Material::Wood, Relief::round(3, 0.5, 1));
    QPainterPath leaves;
    for (int k = 0; k < 16; ++k) {
        const double a = -1.57 + r.spread(1.6);
        const QPointF p = base + QPointF(std::cos(a) * size * 0.7, std::sin(a) * size * 0.55) * r.range(0.4, 1.0);
        leaves.addEllipse(p, size * 0.07 + 0.5, size * 0.05 + 0.4);
    }
    l.fill(leaves, leaf, Material::Foliage, bump(4, 2));
}

void flowers(LitLayer& l, Rng r, QPointF base, double size)
{
    const QColor petal = Colours::pick({QColor(240, 200, 60), QColor(230, 110, 50), QColor(190, 90, 190), QColor(240, 236, 220), QColor(220, 60, 70)}, r);
    const int n = r.integer(3, 6);
    for (int k = 0; k < n; ++k) {
        const QPointF top = base + QPointF(r.spread(size * 0.6), -size * r.range(0.5, 1.0));
        l.stroke(curve(base + QPointF(r.spread(size * 0.2), 0), base + QPointF(r.spread(size * 0.3), -size * 0.4), top), 0.6, QColor(100, 130, 70),
                 Material::Grass, 2);
        QPainterPath bloom;
        for (int p = 0; p < 5; ++p) {
            // 1.2566 is a fifth of a full turn. The extra turn of up to 1 radian is drawn for each
            // petal and stays below that step, so petals are unevenly spaced but keep their order.
            const double a = p * 1.2566 + r.range(0, 1);
            bloom.addEllipse(top + QPointF(std::cos(a), std::sin(a)) * size * 0.12, size * 0.1, size * 0.1);
        }
        l.fill(bloom, vary(petal, r, 0.06), Material::Plain, bump(3, 2));
        l.paint(ellipse(top, size * 0.06, size * 0.06), QColor(250, 220, 120));
    }
}

void reeds(LitLayer& l, Rng r, QPointF base, double size)
{
    const QColor green = vary(QColor(110, 130, 60), r, 0.08);
    for (int k = 0; k < 9; ++k) {
        const QPointF foot = base + QPointF(r.spread(size * 0.35), 0);
        const QPointF tip = foot + QPointF(r.spread(size * 0.4), -size * r.range(0.6, 1.0));
        QPainterPath blade(foot);
        // The control point is straight above the foot, so each blade leaves the ground upright
        // and bends only towards its tip.
        blade.quadTo(foot + QPointF(0, -size * 0.4), tip);
        l.stroke(blade, std::max(0.7, size * 0.04), Colours::shade(green, r.range(0.8, 1.15)), Material::Grass, 4);
        // Blades 0, 3 and 6 of the nine carry a seed head, which runs from the tip downwards.
        if (k % 3 == 0)
            l.stroke(line(tip, tip + QPointF(0, size * 0.16)), std::max(1.2, size * 0.08), QColor(120, 80, 50), Material::Fur, 5);
    }
}

} // namespace zorvik::art::desert

namespace zorvik::art::desert {

namespace {
// Draws one bough, then calls itself for two or three more from its end. The bough is drawn before
// the stopping test, so even the thinnest last one appears. Children start at 0.6 of the width,
// the same factor the taper ends on, so the forks join without a step; change both together.
void branch(LitLayer& l, Rng& r, QPointF from, double angle, double length, double width, int depth, const QColor& bark)
{
    const QPointF to = from + QPointF(std::cos(angle), std::sin(angle)) * length;
    const QPointF bend = (from + to) * 0.5 + QPointF(r.spread(length * 0.15), r.spread(length * 0.1));
    l.fill(taper(from, bend, bend, to, width, width * 0.6, 8), bark, Material::Bark, Relief::round(4 + width * 0.4, width * 0.5));
    // Depth bounds the recursion, and the width test ends it sooner on small trees. With a height
    // of 20 the widths go 1.8, 1.08, 0.65, and the third generation gets no children although
    // depth would allow them.
    if (depth <= 0 || width < 1)
        return;
    const int kids = r.integer(2, 3);
    for (int k = 0; k < kids; ++k)
        branch(l, r, to, angle + r.spread(1.1), length * r.range(0.55, 0.75), width * 0.6, depth - 1, bark);
}
} // namespace

void deadTree(LitLayer& l, Rng r, QPointF base, double height)
{
    // A bleached, twisted tree long dead: grey bark in deep grooves, forked boughs.
    const QColor bark = vary(QColor(150, 136, 120), r, 0.08);
    l.contactShadow(base + QPointF(height * 0.05, 0.5), height * 0.18, height * 0.04, 0.6);
    const double w = height * 0.09;
    // Depth 3 means at most four generations, up to 1 + 3 + 9 + 27 = 40 boughs. With lengths
    // shrinking by 0.55 to 0.75 from 0.4 of the height, four in a straight line would reach about
    // 0.81 to 1.09 of the height.
    branch(l, r, base, -1.57 + r.spread(0.15), height * 0.4, w, 3, bark);
    // Roots gripping the ground.
    for (int k = -1; k <= 1; k += 2)
        l.fill(taper(base + QPointF(0, -w * 0.5), base + QPointF(k * w * 0.8, -w * 0.2), base + QPointF(k * w * 1.4, 0), base + QPointF(k * w * 2, 0.8), w * 0.7, w * 0.2, 6),
               bark, Material::Bark, Relief::round(4, w * 0.3));
}

} // namespace zorvik::art::desert

namespace zorvik::art::desert {

void organPipe(LitLayer& l, Rng r, QPointF base, double height)
{
    // Many ribbed stems rising from one foot, fanning out and each ending at its own height.
    const QColor skin = vary(Colours::pick({QColor(98, 126, 86), QColor(110, 132, 80), QColor(90, 112, 78)}, r), r, 0.06, 0.01);
    const int n = r.integer(4, 7);
    const double sw = height * r.range(0.09, 0.12);
    l.contactShadow(base + QPointF(sw, 0.5), sw * 3.2, sw * 0.7, 0.65);
    std::vector<int> order(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
        order[std::size_t(k)] = k;
    // The outer stems first, so the middle ones stand in front.
    std::sort(order.begin(), order.end(), [n](int a, int b) { return std::abs(2 * a - (n - 1)) > std::abs(2 * b - (n - 1)); });
    for (int k : order) {
        // Turns the index into a position from -1 at the left to 1 at the right, which then drives
        // height, spread, shade and relief alike. The test for a single stem avoids a division by
        // zero.
        const double u = n == 1 ? 0 : double(k) / (n - 1) * 2 - 1;
        // An outermost stem has 0.65 of the middle one's height before the random factor, so it
        // ends between about 0.49 and 0.68 of the full height.
        const double hh = height * (1 - 0.35 * u * u) * r.range(0.75, 1.05);
        const QPointF foot = base + QPointF(u * sw * 1.2, 0);
        const QPointF tip = base + QPointF(u * sw * 3.0 + r.spread(sw * 0.4), -hh);
        QPainterPath stem(foot);
        stem.cubicTo(foot + QPointF(u * sw * 2.2, -hh * 0.1), QPointF(tip.x(), tip.y() + hh * 0.5), tip);
        QPainterPathStroker st;
        st.setWidth(sw * r.range(0.85, 1.05));
        st.setCapStyle(Qt::RoundCap);
        const QPainterPath limb = st.createStroke(stem).simplified();
        const QColor c = Colours::shade(skin, 1.0 - 0.12 * std::abs(u) + r.spread(0.04));
        l.fill(limb, c, Material::Plain, Relief::round(sw * 0.5 + 2 + (1 - std::abs(u)) * 2, sw * 0.5));
        for (int j = -1; j <= 1; ++j) {
            // The grooves are shifted copies of the stem's own centre line, so they follow its
            // curve; clipping to the limb cuts off what the sideways shift pushes outside.
            const QPainterPath rib = thin(stem.translated(j * sw * 0.28, 0), std::max(0.45, sw * 0.06)).intersected(limb);
            l.carve(rib, -0.8);
            l.paint(rib, Colours::alpha(Colours::shade(c, 0.55), 0.55));
        }
        if (r.chance(0.3))
            l.fill(ellipse(tip + QPointF(0, sw * 0.1), sw * 0.25, sw * 0.2), QColor(236, 200, 210), Material::Plain, bump(sw * 0.5 + 5, sw * 0.5 + 3));
    }
}

void agave(LitLayer& l, Rng r, QPointF base, double size)
{
    // A rosette of stiff, pointed, grey-blue leaves with pale margins and a dark spine at each tip,
    // the back leaves first.
    const QColor skin = vary(Colours::pick({QColor(120, 150, 140), QColor(110, 140, 110), QColor(140, 156, 120), QColor(100, 130, 130)}, r), r, 0.06, 0.01);
    l.contactShadow(base + QPointF(size * 0.2, 0.5), size * 0.9, size * 0.22, 0.6);
    // One leaf, planned before drawing so that the set can be sorted. The front flag decides
    // drawing order, shade, relief and how much the leaf is foreshortened.
    struct Leaf {
        double a, len;
        bool front;
    };
    std::vector<Leaf> leaves;
    const int n = r.integer(9, 13);
    for (int k = 0; k < n; ++k) {
        // Angles are spread evenly from -1.5 to 1.5 around upright; n is at least 9, so the
        // divisor cannot be zero. The outermost leaves lose up to about a quarter of their length,
        // and every odd one counts as a front leaf.
        const double a = -1.5 + 3.0 * k / (n - 1) + r.spread(0.08);   // from upright, left to right
        leaves.push_back({a, size * r.range(0.6, 1.0) * (1 - 0.25 * std::abs(a) / 1.5), k % 2 == 1});
    }
    // A stable sort puts the back leaves first and keeps the left-to-right order within each
    // group, so neighbours overlap in a regular way.
    std::stable_sort(leaves.begin(), leaves.end(), [](const Leaf& a, const Leaf& b) { return a.front < b.front; });
    for (const Leaf& f : leaves) {
        // Front leaves are foreshortened as if leaning towards the viewer. An upright one rises
        // 0.75 of its length and its tip then drops by 0.15, which leaves 0.6, while a back leaf
        // keeps its full rise.
        const QPointF dir(std::sin(f.a), -std::cos(f.a) * (f.front ? 0.75 : 1.0));
        const QPointF nrm(-dir.y(), dir.x());
        const double wd = f.len * 0.14;
        const QPointF root = base + QPointF(0, -size * 0.08);
        const QPointF tip = root + dir * f.len + QPointF(0, f.front ? f.len * 0.15 : 0);
        QPainterPath leaf(root + nrm * wd);
        leaf.quadTo(root + dir * (f.len * 0.5) + nrm * wd * 1.1, tip);
        leaf.quadTo(root + dir * (f.len * 0.5) - nrm * wd * 1.1, root - nrm * wd);
        leaf.closeSubpath();
        const QColor c = Colours::shade(skin, f.front ? 1.05 : 0.88);
        l.fill(leaf, c, Material::Plain, Relief::round(f.front ? 7 : 5, wd * 0.7, f.front ? 3 : 1.5));
        l.paint(thin(curve(root, root + dir * (f.len * 0.5), tip), std::max(0.4, wd * 0.18)).intersected(leaf), Colours::alpha(Colours::shade(c, 0.7), 0.6));
        // Stroking the outline and keeping only what falls inside the leaf gives a pale margin
        // that does not widen the silhouette.
        l.paint(thin(leaf, std::max(0.4, wd * 0.14)).intersected(leaf), Colours::alpha(QColor(230, 224, 170), 0.55));
        l.paint(ellipse(tip, std::max(0.5, wd * 0.25), std::max(0.5, wd * 0.25)), QColor(60, 40, 30));
    }
}

} // namespace zorvik::art::desert
