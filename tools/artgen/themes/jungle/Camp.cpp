/*
 * Paints the props of a camp as Qt paths stacked back to front on a LitLayer. A painter takes a
 * foot, centre, box or hanging point with its measures, varies its main colour through the Rng
 * and, the hanging lantern apart, lays a contact shadow before the object. Shapes are then filled
 * with a material and a relief, and carved or painted details follow on the fill they belong to,
 * so the order of calls decides what covers what. Layer and generator belong to the caller; a draw
 * added or removed here alters what later users of that generator get.
 */
#include "Painters.h"
#include "Stage.h"

#include <QLinearGradient>
#include <QPainterPathStroker>

namespace zorvik::art::jungle {

namespace {

constexpr double kPi = 3.14159265358979;

// Gives the outline of the thickened segment, so callers can fill, carve or intersect it as an
// area. The round caps add half the width beyond both ends: a width of 2.2 reaches 1.1 past a and
// b.
QPainterPath line(QPointF a, QPointF b, double width)
{
    QPainterPath p;
    p.moveTo(a);
    p.lineTo(b);
    QPainterPathStroker s;
    s.setWidth(width);
    s.setCapStyle(Qt::RoundCap);
    return s.createStroke(p);
}

// The sag moves the control point, not the curve. A quadratic curve passes halfway between its
// chord and its control point, so a sag of 3 lowers the middle of the rope by 1.5.
void rope(LitLayer& l, QPointF a, QPointF b, double sag, const QColor& c)
{
    QPainterPath p;
    p.moveTo(a);
    p.quadTo((a + b) / 2 + QPointF(0, sag), b);
    l.stroke(p, 0.9, c, Material::Straw, 2.5);
}

} // namespace

// The front is a triangle standing on base; the side recedes by the vector back, to the right and
// upwards. Shadow, roof, front, opening, flap and ropes go on in that order, so a later fill hides
// the joins of earlier ones. The cloth parts are shades of one varied colour and stay matched
// whatever the draw.
void tent(LitLayer& l, Rng& rng, QPointF base, double width, double height, const QColor& clothIn)
{
    const QColor cloth = vary(clothIn, rng, 0.03);
    const double depth = width * rng.range(0.45, 0.6);
    const QPointF apex = base + QPointF(0, -height);
    const QPointF left = base + QPointF(-width / 2, 0), right = base + QPointF(width / 2, 0);
    const QPointF back(depth, -depth * 0.35);
    l.contactShadow(base + QPointF(depth * 0.6, 2), width * 0.9 + depth * 0.5, height * 0.18, 0.6);
    // The roof running back, in its own light; then the front with the open flap.
    // The ridge sags between its poles, and so does the eave between its pegs.
    QPainterPath roof;
    roof.moveTo(apex);
    roof.quadTo((apex * 2 + back) / 2 + QPointF(0, height * 0.06), apex + back);
    roof.lineTo(right + back);
    roof.quadTo((right * 2 + back) / 2 + QPointF(0, -height * 0.025), right);
    roof.closeSubpath();
    l.fill(roof, shade(cloth, 0.88), Material::Cloth, Relief::round(6, 3, 1));
    // The band has straight edges while ridge and eave are curved, so it is cut to the roof;
    // otherwise its ends would show past the cloth.
    l.paint(roof.intersected(polygon({apex + back * 0.25, apex + back * 0.75, right + back * 0.75, right + back * 0.25})), Colours::alpha(shade(cloth, 0.7), 0.18));
    for (int k = 1; k < 3; ++k) {
        const QPointF a = apex + back * (k / 3.0), b = right + back * (k / 3.0);
        l.carve(line(a, b, 0.8), -0.6);
    }
    // The front in the sun, lighter towards the apex, with a seam down from it and patches.
    const QPainterPath front = polygon({left, apex, right});
    l.fill(front, cloth, Material::Cloth, Relief::round(7, 2.5, 1));
    bands(l, front, apex, base, shade(cloth, 1.08), shade(cloth, 0.94), 8);
    // The canvas sags between the poles: folds fanning down from the apex and the ridge.
    for (int i = 0; i < 4; ++i) {
        // Before the jitter the folds end at 0.125, 0.375, 0.625 and 0.875 of the eave. The slots
        // are 0.25 apart, so a jitter of 0.05 leaves them in order.
        const double t = (i + 0.5) / 4 + rng.spread(0.05);
        const QPointF from = apex + back * rng.range(0.0, 0.15), to = right + back * t + QPointF(0, -1);
        const QPointF mid = (from + to) / 2 + QPointF(-3, 3);
        QPainterPath fold;
        fold.moveTo(from + (to - from) * 0.25);
        fold.quadTo(mid, to);
        QPainterPathStroker st;
        st.setWidth(1.6);
        const QPainterPath crease = st.createStroke(fold).intersected(polygon({apex, apex + back, right + back, right}));
        l.carve(crease, -0.7);
        l.paint(crease, Colours::alpha(shade(cloth, 0.6), 0.45));
        l.paint(crease.translated(-1.2, -0.6), Colours::alpha(shade(cloth, 1.2), 0.25));
    }
    for (int i = 0; i < 3; ++i) {
        const QPointF to = left + (right - left) * (0.12 + 0.3 * i + rng.spread(0.04));
        QPainterPath fold;
        fold.moveTo(apex + (to - apex) * 0.3);
        fold.quadTo(apex + (to - apex) * 0.65 + QPointF(2, 0), to + QPointF(0, -2));
        QPainterPathStroker st;
        st.setWidth(1.4);
        const QPainterPath crease = st.createStroke(fold).intersected(front);
        l.carve(crease, -0.6);
        l.paint(crease, Colours::alpha(shade(cloth, 0.65), 0.4));
    }
    // The hem droops between its pegs.
    l.paint(front.intersected(rect(QRectF(left.x(), base.y() - 4, width, 4))), Colours::alpha(shade(cloth, 0.75), 0.4));
    l.carve(line(apex + QPointF(0, 3), base + QPointF(-width * 0.05, -2), 0.8), -0.5);
    for (int i = 0; i < 2; ++i) {
        const QPointF at = apex + (left - apex) * rng.range(0.45, 0.75) + QPointF(width * rng.range(0.02, 0.08), 0);
        const double s = width * rng.range(0.05, 0.08);
        const QPainterPath patch = rect(QRectF(at.x() - s, at.y() - s * 0.7, 2 * s, 1.4 * s));
        l.paint(patch, shade(cloth, rng.range(0.85, 0.95)));
        QPainterPathStroker st;
        st.setWidth(0.5);
        // Dash lengths count in pen widths: with a pen of 0.5 the stitches and the gaps are one
        // pixel long.
        st.setDashPattern({2, 2});
        l.paint(st.createStroke(patch), Colours::alpha(shade(cloth, 0.6), 0.8));
    }
    const QPointF d1 = base + QPointF(-width * 0.14, 0), d2 = base + QPointF(width * 0.2, 0);
    const QPointF dTop = apex + QPointF(0, height * 0.12);
    l.fill(polygon({d1, dTop, d2}), QColor(44, 38, 30), Material::Plain, Relief::flat(1.5));
    // The flap, tied back.
    l.fill(polygon({dTop, d1, base + QPointF(-width * 0.3, 0), apex + QPointF(-width * 0.12, height * 0.4)}), shade(cloth, 1.06), Material::Cloth,
        Relief::round(8.5, 2, 7));
    l.stroke(
        [&] {
            QPainterPath t;
            t.moveTo(apex + QPointF(-width * 0.15, height * 0.45));
            t.lineTo(apex + QPointF(-width * 0.23, height * 0.55));
            return t;
        }(),
        1.2, QColor(120, 90, 60), Material::Straw, 9);
    // Pole tips, guy ropes and pegs.
    l.stroke(line(apex + QPointF(0, 2), apex + QPointF(0, -5), 0.1), 1.6, QColor(110, 80, 50), Material::Wood, 8);
    const QColor rc(190, 170, 130);
    const QPointF peg1 = left + QPointF(-width * 0.25, 3), peg2 = right + back * 0.2 + QPointF(width * 0.28, 4);
    rope(l, apex, peg1, 3, rc);
    rope(l, apex + back, peg2, 3, rc);
    // Pegs come after the ropes and cover their ends. line() yields a sliver only 0.1 wide here,
    // so the pen that strokes its outline sets the visible thickness.
    for (QPointF peg : {peg1, peg2})
        l.stroke(line(peg, peg + QPointF(0, -3), 0.1), 1.4, QColor(100, 75, 45), Material::Wood, 3);
}

// r is the front face alone, its bottom edge the ground line. Top and right side are drawn outside
// it, so the crate needs more room than r: with a width of 50 it reaches 11 to 16 pixels further
// right and 6 to 9 higher.
void crate(LitLayer& l, Rng& rng, const QRectF& r, const QColor& woodIn)
{
    const QColor wood = vary(woodIn, rng, 0.04);
    const double d = r.width() * rng.range(0.22, 0.32);
    const QPointF back(d, -d * 0.55);
    l.contactShadow(QPointF(r.center().x() + d * 0.7, r.bottom()), r.width() * 0.75, r.height() * 0.12 + 2, 0.6);
    const QPainterPath top = polygon({r.topLeft(), r.topLeft() + back, r.topRight() + back, r.topRight()});
    const QPainterPath side = polygon({r.topRight(), r.topRight() + back, r.bottomRight() + back, r.bottomRight()});
    l.fill(side, shade(wood, 0.78), Material::Wood, Relief::round(7, 1.5, 1));
    l.fill(top, shade(wood, 1.12), Material::Wood, Relief::round(7, 1.5, 1));
    l.fill(rect(r), wood, Material::Wood, Relief::round(8, 1.5, 1));
    // One plank for 5 pixels of height: 40 gives 8 planks and 7 grooves. The floor of two keeps a
    // groove even on a crate less than 10 high.
    const int planks = std::max(2, int(r.height() / 5));
    for (int k = 1; k < planks; ++k) {
        const double y = r.top() + r.height() * k / planks;
        l.carve(line(QPointF(r.left() + 1, y), QPointF(r.right() - 1, y), 0.7), -0.9);
    }
    // Battens at the edges, a cross brace on big ones.
    const QColor batten = shade(wood, 0.88);
    for (double x : {r.left() + 1.2, r.right() - 1.2})
        l.fill(line(QPointF(x, r.top() + 0.8), QPointF(x, r.bottom() - 0.8), 2.2), batten, Material::Wood, Relief::round(9.5, 0.8, 8.5));
    // A narrow crate makes no draw in this test and goes on to the mark. A wide one gets the brace
    // in 60 percent of cases, the mark in 28 (0.4 times 0.7) and neither in 12. Moving a width
    // across 16 therefore also shifts the draws of whatever shares the generator.
    if (r.width() > 16 && rng.chance(0.6))
        l.fill(line(r.topLeft() + QPointF(2, 2), r.bottomRight() - QPointF(2, 2), 2.2), batten, Material::Wood, Relief::round(9.5, 0.8, 8.5));
    else if (rng.chance(0.7)) {
        // A stencilled mark.
        const QPointF c = r.center();
        const double s = std::min(r.width(), r.height()) * 0.22;
        QPainterPath mark;
        mark.addEllipse(c, s, s);
        QPainterPathStroker st;
        st.setWidth(std::max(0.8, s * 0.3));
        l.paint(st.createStroke(mark), Colours::alpha(QColor(50, 40, 30), 0.6));
        l.paint(line(c - QPointF(s * 1.3, 0), c + QPointF(s * 1.3, 0), std::max(0.8, s * 0.3)), Colours::alpha(QColor(50, 40, 30), 0.6));
    }
}

// base is the lowest point of the foot, h reaches from there to the far rim of the lid, and w is
// the girth at the middle. Staves and hoops are cut to the body, and the lid comes last to cover
// its upper edge.
void barrel(LitLayer& l, Rng& rng, QPointF base, double w, double h)
{
    const QColor wood = vary(QColor(150, 100, 60), rng, 0.05);
    // Seen from a little above: the lid and the foot are ellipses of one shape, the foot's front
    // half curving down, the hoops following it.
    const double rx = w * 0.42, ry = w * 0.13, bulge = w * 0.08;
    // Both are centres of ellipses, not outer edges. With w = 32 and h = 42, ry is 4.16: the foot
    // just touches base.y and the lid's far rim lies at base.y - 42.
    const double bottom = base.y() - ry, top = base.y() - h + ry;
    const double x = base.x();
    l.contactShadow(base + QPointF(w * 0.45, -ry * 0.4), w * 0.85, w * 0.22, 0.65);
    QPainterPath body;
    body.moveTo(x - rx, bottom);
    // A control point pushed out by twice the bulge moves the middle of the curve by one bulge.
    // The half width there is 0.42 w + 0.08 w, half of w.
    body.quadTo(x - rx - 2 * bulge, (top + bottom) / 2, x - rx, top);
    // Qt counts angles from three o'clock, anticlockwise when positive. This sweep passes over the
    // far rim to the right; the one below goes under the front of the foot back to the left, so
    // the outline closes without crossing itself.
    body.arcTo(QRectF(x - rx, top - ry, 2 * rx, 2 * ry), 180, -180);
    body.quadTo(x + rx + 2 * bulge, (top + bottom) / 2, x + rx, bottom);
    body.arcTo(QRectF(x - rx, bottom - ry, 2 * rx, 2 * ry), 0, -180);
    body.closeSubpath();
    l.fill(body, wood, Material::Wood, Relief::round(8, w * 0.5, 1));
    for (int k = 1; k < 7; ++k) {
        const double t = k / 7.0 - 0.5;
        // How far the front of the ellipse hangs below its centre at this stave: 0.70 of ry for
        // the outermost at t = -0.357, 0.99 at t = -0.071. The stave ends thus follow the rounded
        // foot and lid.
        const double dip = ry * std::sqrt(std::max(0.0, 1 - 4 * t * t));
        QPainterPath stave;
        stave.moveTo(x + t * rx * 2, bottom + dip - 1);
        stave.quadTo(x + t * (rx + bulge) * 2.1, (top + bottom) / 2 + dip, x + t * rx * 2, top + dip + 0.5);
        QPainterPathStroker st;
        st.setWidth(0.6);
        l.carve(st.createStroke(stave).intersected(body), -0.7);
    }
    for (double t : {0.12, 0.36, 0.64, 0.88}) {
        const double y = bottom + (top - bottom) * t;
        // t runs from foot to lid. The body widens by bulge * (1 - (2t - 1)^2); the factor 1.5
        // overshoots that so the cut to the body trims the hoop flush. For w = 32 at t = 0.36 the
        // hoop reaches 17.0 and the body 15.8.
        const double half = rx + bulge * 1.5 * (1 - std::pow(2 * t - 1, 2));
        QPainterPath hoop;
        hoop.arcMoveTo(QRectF(x - half, y - ry, 2 * half, 2 * ry), 180);
        hoop.arcTo(QRectF(x - half, y - ry, 2 * half, 2 * ry), 180, 180);
        QPainterPathStroker st;
        st.setWidth(t < 0.2 || t > 0.8 ? 2.0 : 1.4);
        const QPainterPath band = st.createStroke(hoop).intersected(body);
        l.fill(band, QColor(78, 74, 70), Material::Metal, Relief::keep());
        l.carve(band, 0.5);
    }
    const QPainterPath lid = ellipse(QPointF(x, top), rx, ry);
    l.fill(lid, shade(wood, 1.12), Material::Wood, Relief::round(8.5, 1, 7.5));
    l.carve(ellipse(QPointF(x, top), rx * 0.82, ry * 0.72).subtracted(ellipse(QPointF(x, top), rx * 0.74, ry * 0.62)), -0.5);
    // The lines fall at -0.9, -0.2 and 0.5 of rx. At -0.9 the lid's half height is only 0.44 of
    // ry, less than the 0.5 drawn, hence the cut.
    for (double t : {-0.3, 0.05, 0.4})
        l.carve(line(QPointF(x + t * rx * 2 - rx * 0.3, top - ry * 0.5), QPointF(x + t * rx * 2 - rx * 0.3, top + ry * 0.5), 0.5).intersected(lid), -0.4);
}

void campfire(LitLayer& l, Rng& rng, QPointF c, double size)
{
    l.pool(c, size * 1.8, size * 0.7, QColor(255, 160, 60, 90));
    l.contactShadow(c + QPointF(0, 1), size * 0.8, size * 0.25, 0.5);
    l.fill(ellipse(c, size * 0.55, size * 0.2), QColor(40, 34, 30), Material::Sand, Relief::flat(0.3));
    // Logs leaning in.
    for (int i = 0; i < 4; ++i) {
        // The angles fan out about straight up, from -0.9 to 0.9 radians. Adding kPi turns them
        // downwards, so the logs have their feet towards the viewer while their tips meet a
        // quarter of the size above c.
        const double a = -kPi / 2 + (i - 1.5) * 0.6 + rng.spread(0.15);
        QPainterPath log;
        log.moveTo(polar(c, size * 0.55, a + kPi) + QPointF(0, size * 0.05));
        log.lineTo(c + QPointF(0, -size * 0.25));
        l.stroke(log, size * 0.14, vary(QColor(110, 80, 55), rng, 0.05), Material::Bark, 3, Qt::RoundCap, 1);
    }
    // Flames: layered tongues from red to yellow.
    const QColor tones[] = {QColor(230, 90, 30), QColor(250, 150, 40), QColor(255, 215, 90)};
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 4; ++i) {
            // The outer loop goes by colour, so yellow ends up in front of red. It is shorter too,
            // which leaves red showing round it: for a size of 40, red rises 21.6 to 36 and yellow
            // 11 to 18.4.
            const double hgt = size * (0.9 - 0.22 * k) * rng.range(0.6, 1.0);
            l.fill(leaf(c + QPointF(rng.spread(size * 0.25 * (1 - 0.25 * k)), -size * 0.05), -kPi / 2 + rng.spread(0.3), hgt, size * (0.3 - 0.06 * k),
                       rng.spread(size * 0.15)),
                tones[k], Material::Plain, Relief::flat(6 + k));
        }
    // A ring of stones.
    for (int i = 0; i < 9; ++i) {
        const double a = kPi * 2 * i / 9;
        const QPointF at = c + QPointF(std::cos(a) * size * 0.65, std::sin(a) * size * 0.25);
        // The stones are 40 degrees apart. The four from 200 to 320 degrees belong behind the fire
        // but would be painted over the flames, so they are left out and five remain. A skipped
        // stone makes no draws.
        if (std::sin(a) < -0.2)
            continue;
        const double r = size * rng.range(0.13, 0.18);
        l.fill(blob(at, r, r * 0.75, rng, 0.15, 8), vary(QColor(130, 125, 115), rng, 0.06), Material::Stone, Relief::round(4, r * 0.7));
    }
}

// The body hangs below hook: the glass from 0.55 to 1.25 of the size, the foot down to 1.39, so a
// size of 18 takes up 25 pixels. The pool of light goes on before the glass, which then sits in
// front of its own glow.
void lantern(LitLayer& l, Rng& rng, QPointF hook, double size)
{
    const QColor metal = vary(QColor(70, 66, 60), rng, 0.04);
    QPainterPath handle;
    handle.moveTo(hook + QPointF(-size * 0.25, size * 0.45));
    handle.quadTo(hook + QPointF(0, -size * 0.15), hook + QPointF(size * 0.25, size * 0.45));
    l.stroke(handle, 0.8, metal, Material::Metal, 9);
    const QRectF glass(hook.x() - size * 0.25, hook.y() + size * 0.55, size * 0.5, size * 0.7);
    l.pool(glass.center(), size * 1.2, size * 1.2, QColor(255, 200, 90, 70));
    QPainterPath g;
    g.addRoundedRect(glass, size * 0.12, size * 0.12);
    l.fill(g, QColor(245, 175, 64), Material::Glass, Relief::round(9, size * 0.2, 6));
    l.paint(ellipse(glass.center(), size * 0.18, size * 0.26).intersected(g), QColor(255, 240, 180));
    l.paint(ellipse(glass.center(), size * 0.09, size * 0.13), QColor(255, 252, 225));
    l.fill(polygon({QPointF(glass.left() - 1, glass.top()), QPointF(glass.right() + 1, glass.top()),
               QPointF(hook.x() + size * 0.12, hook.y() + size * 0.4), QPointF(hook.x() - size * 0.12, hook.y() + size * 0.4)}),
        metal, Material::Metal, Relief::round(10, 1, 8));
    l.fill(rect(QRectF(glass.left() - 1, glass.bottom(), glass.width() + 2, size * 0.14)), metal, Material::Metal, Relief::round(10, 0.8, 8));
    for (double x : {glass.left() + glass.width() * 0.33, glass.left() + glass.width() * 0.67})
        l.fill(line(QPointF(x, glass.top()), QPointF(x, glass.bottom()), 0.6), metal, Material::Metal, Relief::flat(10));
}

void canoe(LitLayer& l, Rng& rng, QPointF c, double length, double tilt)
{
    const QColor wood = vary(Colours::pick({QColor(150, 95, 55), QColor(120, 130, 110), QColor(170, 70, 50)}, rng), rng, 0.04);
    const double h = length * 0.13;
    QTransform t;
    t.translate(c.x(), c.y());
    // Qt applies the later call to the points first, so the boat turns about its own middle and is
    // then moved to c. With the calls swapped, a tilt would swing it about the layer's origin. The
    // shadow is placed from c directly and does not turn.
    t.rotate(tilt);
    l.contactShadow(c + QPointF(length * 0.08, h * 0.7), length * 0.55, h * 0.6, 0.55);
    QPainterPath hull;
    hull.moveTo(-length / 2, -h * 0.9);
    hull.quadTo(-length * 0.38, h * 0.8, 0, h * 0.75);
    hull.quadTo(length * 0.38, h * 0.8, length / 2, -h * 0.9);
    hull.quadTo(length * 0.4, -h * 0.2, 0, -h * 0.15);
    hull.quadTo(-length * 0.4, -h * 0.2, -length / 2, -h * 0.9);
    hull.closeSubpath();
    QPainterPath inside;
    inside.moveTo(-length * 0.44, -h * 0.6);
    inside.quadTo(-length * 0.35, -h * 0.0, 0, h * 0.05);
    inside.quadTo(length * 0.35, -h * 0.0, length * 0.44, -h * 0.6);
    inside.quadTo(length * 0.35, -h * 0.55, 0, -h * 0.5);
    inside.quadTo(-length * 0.35, -h * 0.55, -length * 0.44, -h * 0.6);
    inside.closeSubpath();
    // Filled before the hull because the two overlap: amidships the inside reaches down to 0.05 h,
    // while the hull's upper edge is at -0.15 h. The hull covers the excess, so no gap shows
    // there.
    l.fill(t.map(inside), shade(wood, 0.55), Material::Wood, Relief::round(3, 1.5, 1));
    l.fill(t.map(hull), wood, Material::Wood, Relief::round(7, h * 0.5, 1));
    // A pale stripe under the gunwale and two thwarts.
    QPainterPath stripe;
    stripe.moveTo(-length * 0.42, -h * 0.45);
    stripe.quadTo(0, h * 0.25, length * 0.42, -h * 0.45);
    QPainterPathStroker s;
    s.setWidth(h * 0.18);
    l.paint(t.map(s.createStroke(stripe)), Colours::alpha(QColor(235, 220, 180), 0.75));
    for (double x : {-length * 0.2, length * 0.2})
        l.fill(t.map(line(QPointF(x, -h * 0.45), QPointF(x, -h * 0.05), 1.6)), shade(wood, 1.1), Material::Wood, Relief::flat(4));
    // A paddle across it.
    const QPointF p0 = t.map(QPointF(-length * 0.3, -h * 0.6)), p1 = t.map(QPointF(length * 0.25, -h * 1.1));
    l.stroke(line(p0, p1, 0.1), 1.5, QColor(180, 140, 90), Material::Wood, 8.5);
    // Both ends have already been through the transform, so the angle from p0 to p1 includes the
    // tilt and the blade stays in line with the shaft.
    l.fill(leaf(p1, std::atan2(p1.y() - p0.y(), p1.x() - p0.x()), length * 0.16, h * 0.55), QColor(185, 145, 95), Material::Wood,
        Relief::round(9, 1.5, 7.5));
}

// Six points go round the outline from the lower left over the neck to the lower right, with
// uneven shoulders (0.5 against 0.45 of the size). The two ears of cloth grow from the neck at
// 0.82, and the cord is stroked last over their roots.
void sack(LitLayer& l, Rng& rng, QPointF base, double size)
{
    const QColor cloth = vary(QColor(190, 165, 120), rng, 0.05);
    l.contactShadow(base + QPointF(size * 0.3, 0), size * 0.6, size * 0.15, 0.6);
    std::vector<QPointF> pts{base + QPointF(-size * 0.45, 0), base + QPointF(-size * 0.5, -size * 0.5), base + QPointF(-size * 0.15, -size * 0.82),
        base + QPointF(size * 0.15, -size * 0.82), base + QPointF(size * 0.5, -size * 0.45), base + QPointF(size * 0.42, 0)};
    l.fill(smoothClosed(pts), cloth, Material::Cloth, Relief::round(7, size * 0.35, 1));
    l.fill(
        leaf(base + QPointF(0, -size * 0.82), -kPi / 2 - 0.4, size * 0.28, size * 0.2), shade(cloth, 0.95), Material::Cloth, Relief::round(7, 1, 5));
    l.fill(
        leaf(base + QPointF(0, -size * 0.82), -kPi / 2 + 0.5, size * 0.25, size * 0.18), shade(cloth, 1.05), Material::Cloth, Relief::round(7, 1, 5));
    l.stroke(line(base + QPointF(-size * 0.12, -size * 0.8), base + QPointF(size * 0.12, -size * 0.84), 0.1), 1.3, QColor(120, 90, 60),
        Material::Straw, 8);
    l.paint(rect(QRectF(base.x() - size * 0.25, base.y() - size * 0.45, size * 0.5, size * 0.12)), Colours::alpha(QColor(140, 50, 40), 0.5));
}

void ropeCoil(LitLayer& l, Rng& rng, QPointF c, double size)
{
    const QColor rc = vary(QColor(190, 160, 110), rng, 0.04);
    l.contactShadow(c + QPointF(size * 0.2, size * 0.15), size * 0.6, size * 0.25, 0.5);
    // The turns are stacked from the ground up, smaller and paler towards the top. For a size of
    // 28 one lies 2.24 above the last while the rope is 2.8 thick, so they overlap and leave no
    // gap in front.
    for (int k = 0; k < 4; ++k) {
        QPainterPath p;
        p.addEllipse(c + QPointF(0, -k * size * 0.08), size * (0.5 - k * 0.03), size * (0.22 - k * 0.01));
        l.stroke(p, size * 0.1, shade(rc, 0.9 + 0.05 * k), Material::Straw, 3 + k * 0.8, Qt::RoundCap, 1 + k * 0.7);
    }
}

void pot(LitLayer& l, Rng& rng, QPointF base, double size)
{
    const QColor metal = vary(QColor(70, 70, 72), rng, 0.04);
    l.contactShadow(base + QPointF(size * 0.25, 0), size * 0.55, size * 0.14, 0.6);
    QPainterPath body;
    body.moveTo(base.x() - size * 0.45, base.y() - size * 0.6);
    body.lineTo(base.x() + size * 0.45, base.y() - size * 0.6);
    body.quadTo(base.x() + size * 0.5, base.y(), base.x(), base.y());
    body.quadTo(base.x() - size * 0.5, base.y(), base.x() - size * 0.45, base.y() - size * 0.6);
    l.fill(body, metal, Material::Metal, Relief::round(6, size * 0.35, 1));
    l.fill(
        ellipse(QPointF(base.x(), base.y() - size * 0.6), size * 0.47, size * 0.1), shade(metal, 1.25), Material::Metal, Relief::round(6.5, 0.8, 5));
    l.fill(ellipse(QPointF(base.x(), base.y() - size * 0.6), size * 0.38, size * 0.06), QColor(30, 28, 26), Material::Plain, Relief::flat(5));
    QPainterPath handle;
    handle.moveTo(base.x() - size * 0.45, base.y() - size * 0.6);
    handle.quadTo(base.x(), base.y() - size * 1.3, base.x() + size * 0.45, base.y() - size * 0.6);
    l.stroke(handle, 0.7, metal, Material::Metal, 7);
}

// The pack is one size high, but the bedroll reaches 1.2, so a size of 34 stands about 41 high.
// The roll comes last and overlaps the top of pack and flap, hiding where they meet.
void backpack(LitLayer& l, Rng& rng, QPointF base, double size)
{
    const QColor cloth = vary(Colours::pick({QColor(120, 120, 70), QColor(150, 110, 70), QColor(90, 110, 100)}, rng), rng, 0.04);
    l.contactShadow(base + QPointF(size * 0.3, 0), size * 0.55, size * 0.14, 0.6);
    QPainterPath body;
    body.addRoundedRect(QRectF(base.x() - size * 0.35, base.y() - size, size * 0.7, size), size * 0.18, size * 0.18);
    l.fill(body, cloth, Material::Cloth, Relief::round(7, size * 0.25, 1));
    QPainterPath flap;
    flap.addRoundedRect(QRectF(base.x() - size * 0.33, base.y() - size * 0.98, size * 0.66, size * 0.38), size * 0.15, size * 0.15);
    l.fill(flap, shade(cloth, 0.92), Material::Cloth, Relief::round(8.5, 1.5, 7));
    QPainterPath pocket;
    pocket.addRoundedRect(QRectF(base.x() - size * 0.22, base.y() - size * 0.45, size * 0.44, size * 0.3), 2, 2);
    l.fill(pocket, shade(cloth, 1.05), Material::Cloth, Relief::round(8.5, 1.5, 7));
    l.fill(rect(QRectF(base.x() - size * 0.04, base.y() - size * 0.7, size * 0.08, size * 0.15)), QColor(160, 150, 120), Material::Metal,
        Relief::flat(9));
    // A bedroll strapped on top.
    const QRectF roll(base.x() - size * 0.45, base.y() - size * 1.2, size * 0.9, size * 0.24);
    QPainterPath r;
    r.addRoundedRect(roll, roll.height() * 0.5, roll.height() * 0.5);
    l.fill(r, vary(QColor(150, 60, 50), rng, 0.05), Material::Cloth, Relief::round(8, roll.height() * 0.5, 1));
    l.fill(ellipse(QPointF(roll.left() + roll.height() * 0.4, roll.center().y()), roll.height() * 0.3, roll.height() * 0.45), QColor(120, 45, 40),
        Material::Cloth, Relief::round(8, 1, 5));
}

void signpost(LitLayer& l, Rng& rng, QPointF base, double height)
{
    const QColor wood = vary(QColor(140, 105, 70), rng, 0.05);
    l.contactShadow(base + QPointF(3, 0), 6, 2, 0.6);
    l.fill(rect(QRectF(base.x() - 1.6, base.y() - height, 3.2, height)), wood, Material::Wood, Relief::round(6, 1.6));
    for (int i = 0; i < 2; ++i) {
        const double y = base.y() - height * (0.85 - i * 0.3);
        const int dir = (i + rng.integer(0, 1)) % 2 ? 1 : -1;
        const double len = height * rng.range(0.45, 0.6);
        // dir mirrors the x offsets, so one list of points serves both sides. The board starts 2
        // pixels beyond the post's middle and so covers its half width of 1.6. The tip adds 4 to
        // len: at a height of 58 it ends 30 to 39 pixels out.
        std::vector<QPointF> pts{QPointF(base.x() - dir * 2, y - 3.5), QPointF(base.x() + dir * len, y - 3.5), QPointF(base.x() + dir * (len + 4), y),
            QPointF(base.x() + dir * len, y + 3.5), QPointF(base.x() - dir * 2, y + 3.5)};
        l.fill(polygon(pts), shade(wood, rng.range(0.95, 1.15)), Material::Wood, Relief::round(7.5, 1.2, 6));
        l.paint(line(QPointF(base.x() + dir * 3, y), QPointF(base.x() + dir * (len - 3), y), 1.0), Colours::alpha(QColor(60, 40, 25), 0.55));
    }
}

} // namespace zorvik::art::jungle
