/*
 * Paints jungle props, from bottles and hammocks to a whole hut, into a LitLayer with calls to
 * fill, stroke, carve and paint. The functions keep nothing between calls: shape and size come
 * from the anchor points and sizes passed in, while shades and small variations come from the
 * caller's Rng. Since drawing numbers advances that Rng, adding or removing a draw shifts what is
 * painted after it from the same stream. Y grows downwards, so heights are subtracted from the
 * anchor. Parts go on from back to front, and where a contact shadow is used it comes first.
 */
#include "Painters.h"
#include "Stage.h"

#include <QPainterPathStroker>

namespace zorvik::art::jungle {

namespace {

constexpr double kPi = 3.14159265358979;

// An open path encloses no area, so it suits stroke(); calls that need a region take band()
// instead.
QPainterPath line(QPointF a, QPointF b)
{
    QPainterPath p;
    p.moveTo(a);
    p.lineTo(b);
    return p;
}

// Turns the segment into a closed outline, fit for carving, filling or intersecting with another
// shape. The round caps carry it width / 2 past both ends: a band of width 2 from x = 0 to x = 10
// covers -1 to 11.
QPainterPath band(QPointF a, QPointF b, double width)
{
    QPainterPathStroker s;
    s.setWidth(width);
    s.setCapStyle(Qt::RoundCap);
    return s.createStroke(line(a, b));
}

} // namespace

// The anchor is the middle of the table's footprint at ground level. One varied wood colour is
// drawn from rng and then only shaded, so that the legs, brace and top read as the same timber.
void table(LitLayer& l, Rng& rng, QPointF base, double width, double height)
{
    const QColor wood = vary(QColor(150, 112, 72), rng, 0.04);
    l.contactShadow(base + QPointF(width * 0.15, 0), width * 0.65, width * 0.12, 0.55);
    const double top = base.y() - height;
    // Legs stand 0.42 of the width from the middle and splay 2 units outwards at the foot: for a
    // width of 100 they leave the top at -42 and 42 and reach the ground at -44 and 44.
    for (double x : {base.x() - width * 0.42, base.x() + width * 0.42})
        l.stroke(line(QPointF(x, top), QPointF(x + (x < base.x() ? -2 : 2), base.y())), 2.2, shade(wood, 0.85), Material::Wood, 4, Qt::FlatCap);
    l.stroke(line(QPointF(base.x() - width * 0.42, base.y() - height * 0.35), QPointF(base.x() + width * 0.42, base.y() - height * 0.35)), 1.4,
        shade(wood, 0.8), Material::Wood, 3.5, Qt::FlatCap);
    // Offset from the front edge of the top to its back edge, right and up, which turns the top
    // into a slanted parallelogram. The seams below use the same offset, so they stay parallel to
    // its ends.
    const QPointF back(width * 0.12, -width * 0.1);
    l.fill(polygon({QPointF(base.x() - width / 2, top), QPointF(base.x() - width / 2, top) + back, QPointF(base.x() + width / 2, top) + back,
               QPointF(base.x() + width / 2, top)}),
        shade(wood, 1.1), Material::Wood, Relief::round(6, 1, 5));
    l.fill(rect(QRectF(base.x() - width / 2, top, width, 3)), wood, Material::Wood, Relief::round(7, 1, 5));
    // Three seams at a quarter, half and three quarters of the width divide the top into four
    // boards.
    for (int k = 1; k < 4; ++k)
        l.carve(band(QPointF(base.x() - width / 2 + width * k / 4, top + 0.5) + back * 0.0, QPointF(base.x() - width / 2 + width * k / 4, top) + back,
                    0.6),
            -0.6);
}

// Sizes are fractions of s, measured up from the base. With s = 20 the body is 13 tall, the neck
// runs from 12.4 to 20, and the stopper from 19 to 21, so each part overlaps the one below and no
// gap opens between them.
void bottle(LitLayer& l, Rng& rng, QPointF base, double s)
{
    const QColor glass = Colours::pick({QColor(60, 130, 80), QColor(120, 80, 40), QColor(80, 120, 160), QColor(170, 190, 180)}, rng);
    l.contactShadow(base + QPointF(s * 0.15, 0), s * 0.25, s * 0.06, 0.6);
    QPainterPath b;
    b.addRoundedRect(QRectF(base.x() - s * 0.18, base.y() - s * 0.65, s * 0.36, s * 0.65), s * 0.08, s * 0.08);
    l.fill(b, glass, Material::Glass, Relief::round(8, s * 0.18, 6));
    l.fill(rect(QRectF(base.x() - s * 0.07, base.y() - s, s * 0.14, s * 0.38)), glass, Material::Glass, Relief::round(8, s * 0.07, 6));
    l.fill(rect(QRectF(base.x() - s * 0.08, base.y() - s * 1.05, s * 0.16, s * 0.1)), QColor(170, 130, 90), Material::Wood, Relief::flat(8));
    if (rng.chance(0.6))
        l.paint(rect(QRectF(base.x() - s * 0.17, base.y() - s * 0.45, s * 0.34, s * 0.22)), QColor(230, 220, 190));
}

// Piles the books from the ground up: y holds the top of the pile so far, and each book is drawn
// upwards from it. Widths and sideways shifts are drawn anew per book, which makes the pile
// uneven.
void books(LitLayer& l, Rng& rng, QPointF base, double s)
{
    const int n = rng.integer(2, 4);
    double y = base.y();
    l.contactShadow(base + QPointF(s * 0.2, 0), s * 0.6, s * 0.1, 0.5);
    for (int i = 0; i < n; ++i) {
        const double bw = s * rng.range(0.8, 1.1), bh = s * rng.range(0.14, 0.22);
        const double x = base.x() - bw / 2 + rng.spread(s * 0.1);
        const QColor c = Colours::pick({QColor(140, 40, 40), QColor(50, 80, 130), QColor(60, 110, 60), QColor(150, 110, 50)}, rng);
        l.fill(rect(QRectF(x, y - bh, bw, bh)), c, Material::Cloth, Relief::round(7 + i * 0.5, 1, 5));
        // Page edges show as a strip near the right end, 0.4 short of it and half a unit in from
        // top and bottom, so the cover frames them. The strip has a positive height only when bh
        // is over 1, which s above about 7.2 ensures (0.14 * 7.2 = 1.008).
        l.paint(rect(QRectF(x + bw - 2, y - bh + 0.5, 1.6, bh - 1)), QColor(235, 225, 200));
        y -= bh;
    }
}

// Here the anchor is the upper end of the stalk, and the bunch hangs below it. Rows start 0.1,
// 0.22 and 0.34 of s down the stalk, which ends at 0.4; lower rows come later and lighter, so they
// overlap the ones above.
void bananas(LitLayer& l, Rng& rng, QPointF top, double s)
{
    const QColor ripe = Colours::pick({QColor(240, 210, 60), QColor(200, 210, 70), QColor(235, 190, 50)}, rng);
    l.stroke(line(top, top + QPointF(0, s * 0.4)), s * 0.08, QColor(110, 100, 50), Material::Plain, 6);
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 4; ++k) {
            const QPointF from = top + QPointF((k - 1.5) * s * 0.12, s * (0.1 + row * 0.12));
            QPainterPath b;
            b.moveTo(from);
            // With k - 1.5 giving -1.5, -0.5, 0.5 and 1.5, the four fruits fan out evenly to both
            // sides. The control point lies below the start and the end point above it, which
            // makes the fruit dip and then curl upwards.
            b.quadTo(from + QPointF((k - 1.5) * s * 0.25, s * 0.1), from + QPointF((k - 1.5) * s * 0.28, -s * 0.25));
            l.stroke(b, s * 0.11, shade(ripe, 0.9 + 0.05 * row + rng.spread(0.05)), Material::Plain, 6 + row * 0.5, Qt::RoundCap, 4);
        }
}

void fruitBasket(LitLayer& l, Rng& rng, QPointF base, double s)
{
    l.contactShadow(base + QPointF(s * 0.25, 0), s * 0.6, s * 0.12, 0.6);
    // Fruit heaped over the rim, then the woven basket before it.
    for (int i = 0; i < 7; ++i) {
        // Fruit centres lie between 0.45 and 0.65 of s above the ground, at the rim's height or
        // higher. The basket drawn afterwards hides whatever hangs below the rim.
        const QPointF c = base + QPointF(rng.spread(s * 0.6), -s * 0.45 - rng.range(0, s * 0.2));
        const int kind = rng.integer(0, 2);
        const QColor col = kind == 0 ? QColor(230, 120, 40) : kind == 1 ? QColor(200, 50, 50) : QColor(150, 180, 60);
        const double r = s * rng.range(0.13, 0.18);
        l.fill(ellipse(c, r, r * 0.9), vary(col, rng, 0.04), Material::Plain, Relief::round(8, r * 0.8, 5));
    }
    QPainterPath body;
    body.moveTo(base.x() - s * 0.5, base.y() - s * 0.45);
    body.lineTo(base.x() + s * 0.5, base.y() - s * 0.45);
    // The sides curve in from 0.5 of s at the rim to 0.3 at the ground; the path runs clockwise on
    // screen and ends where it began, so it needs no closeSubpath().
    body.quadTo(base.x() + s * 0.45, base.y(), base.x() + s * 0.3, base.y());
    body.lineTo(base.x() - s * 0.3, base.y());
    body.quadTo(base.x() - s * 0.45, base.y(), base.x() - s * 0.5, base.y() - s * 0.45);
    const QColor straw = vary(QColor(190, 150, 90), rng, 0.04);
    l.fill(body, straw, Material::Straw, Relief::round(7, s * 0.2, 2));
    for (int k = 1; k < 4; ++k) {
        const double y = base.y() - s * 0.45 * k / 4;
        // These straight bands are as wide as the rim, while the basket narrows downwards. Without
        // the intersection the weave lines would be carved outside its sides.
        l.carve(band(QPointF(base.x() - s * 0.5, y), QPointF(base.x() + s * 0.5, y), 0.6).intersected(body), -0.7);
    }
    l.fill(band(QPointF(base.x() - s * 0.52, base.y() - s * 0.45), QPointF(base.x() + s * 0.52, base.y() - s * 0.45), s * 0.08), shade(straw, 0.9),
        Material::Straw, Relief::round(8, 1, 6));
}

// The rope runs from a to b, and the garments are hung from points measured on that same path, so
// they follow its sag whatever the two heights are.
void clothesline(LitLayer& l, Rng& rng, QPointF a, QPointF b)
{
    QPainterPath rope;
    // This is the curve's control point, not a point on the rope: a quadratic curve dips half as
    // far as its control. For a span of 200 the control lies 12 below the midpoint and the rope
    // sags 6.
    const QPointF mid = (a + b) / 2 + QPointF(0, std::abs(b.x() - a.x()) * 0.06);
    rope.moveTo(a);
    rope.quadTo(mid, b);
    l.stroke(rope, 0.8, QColor(200, 185, 150), Material::Straw, 7);
    // One garment per 22 units of span, rounded down, but at least two: a span of 200 gives 9, and
    // one of 30 still gives 2. The lower bound also keeps the division by n below from meeting a
    // zero.
    const int n = std::max(2, int(std::abs(b.x() - a.x()) / 22));
    for (int i = 0; i < n; ++i) {
        // The rope is cut into n equal slots, with a garment near the middle of each. The jitter
        // of 0.2 is small against the half slot on either side, so garments keep their order.
        // pointAtPercent() measures along the rope's length and expects a value from 0 to 1.
        const double t = (i + 0.5 + rng.spread(0.2)) / n;
        const QPointF at = rope.pointAtPercent(t);
        const double cw = rng.range(10, 16), ch = rng.range(12, 20);
        const QColor cloth =
            vary(Colours::pick({QColor(200, 70, 60), QColor(230, 220, 200), QColor(80, 120, 160), QColor(150, 140, 90), QColor(220, 170, 60)}, rng),
                rng, 0.04);
        QPainterPath c;
        if (rng.chance(0.5)) {
            // A shirt: body and sleeves.
            c.moveTo(at + QPointF(-cw * 0.5, 0));
            c.lineTo(at + QPointF(-cw * 0.9, ch * 0.3));
            c.lineTo(at + QPointF(-cw * 0.55, ch * 0.4));
            c.lineTo(at + QPointF(-cw * 0.45, ch));
            c.lineTo(at + QPointF(cw * 0.45, ch));
            c.lineTo(at + QPointF(cw * 0.55, ch * 0.4));
            c.lineTo(at + QPointF(cw * 0.9, ch * 0.3));
            c.lineTo(at + QPointF(cw * 0.5, 0));
            c.closeSubpath();
        } else {
            c.moveTo(at + QPointF(-cw * 0.5, 0));
            c.lineTo(at + QPointF(cw * 0.5, 0));
            c.lineTo(at + QPointF(cw * 0.45, ch * 0.8));
            c.quadTo(at + QPointF(0, ch * 1.05), at + QPointF(-cw * 0.45, ch * 0.8));
            c.closeSubpath();
        }
        l.fill(c, cloth, Material::Cloth, Relief::round(6, 2.5, 4));
        if (rng.chance(0.5))
            l.paint(rect(QRectF(at.x() - cw * 0.5, at.y() + ch * 0.5, cw, ch * 0.12)), Colours::alpha(shade(cloth, 0.6), 0.6));
        // The peg goes on last and straddles the rope, 1.5 above and 1.5 below, so it covers the
        // garment's upper edge.
        l.fill(rect(QRectF(at.x() - 0.8, at.y() - 1.5, 1.6, 3)), QColor(150, 110, 70), Material::Wood, Relief::flat(7.5));
    }
}

// The cloth fills the middle 70 % of the way from a to b, with a rope at either end. Sag is taken
// from the horizontal distance alone, so the two points need to lie well apart in x.
void hammock(LitLayer& l, Rng& rng, QPointF a, QPointF b, const QColor& clothIn)
{
    const QColor cloth = vary(clothIn, rng, 0.04);
    const double span = std::abs(b.x() - a.x());
    const QPointF e1 = a + (b - a) * 0.15, e2 = a + (b - a) * 0.85;
    l.stroke(line(a, e1), 0.8, QColor(200, 180, 140), Material::Straw, 7);
    l.stroke(line(e2, b), 0.8, QColor(200, 180, 140), Material::Straw, 7);
    QPainterPath h;
    h.moveTo(e1);
    // Two curves through the same end points enclose the cloth, the lower one drawn out and the
    // upper one back. For a span of 100 their controls lie 35 and 20 below the middle, so the
    // curves dip 17.5 and 10 and leave cloth 7.5 deep at its centre.
    h.quadTo((e1 + e2) / 2 + QPointF(0, span * 0.35), e2);
    h.quadTo((e1 + e2) / 2 + QPointF(0, span * 0.2), e1);
    h.closeSubpath();
    l.fill(h, cloth, Material::Cloth, Relief::round(7, span * 0.05, 4));
    for (int k = 1; k < 4; ++k) {
        QPainterPath stripe;
        const double t = k / 4.0;
        stripe.moveTo(e1);
        // At t = 0.25, 0.5 and 0.75 the control falls between those of the cloth's two edges, 0.2
        // and 0.35 of the span. The stripes therefore run inside the cloth and draw together at
        // its ends, where the intersection trims their stroke width.
        stripe.quadTo((e1 + e2) / 2 + QPointF(0, span * (0.2 + 0.15 * t)), e2);
        QPainterPathStroker s;
        s.setWidth(1.2);
        l.paint(s.createStroke(stripe).intersected(h), Colours::alpha(k % 2 ? QColor(200, 60, 50) : QColor(240, 220, 120), 0.8));
    }
}

// shoreLeft is the near left corner of the deck. The far edge lies width higher on screen and a
// quarter of the width further right, which gives the deck its slant.
void jetty(LitLayer& l, Rng& rng, QPointF shoreLeft, double length, double width)
{
    const QColor wood = vary(QColor(140, 110, 78), rng, 0.04);
    // Posts into the water, then planks across them, each its own shade.
    for (double x = shoreLeft.x() + 4; x < shoreLeft.x() + length; x += length / 3) {
        for (double dy : {-width * 0.9, 0.0}) {
            const QPointF p(x + 2, shoreLeft.y() + dy);
            l.fill(rect(QRectF(p.x() - 1.6, p.y() - 2, 3.2, 9)), shade(wood, 0.75), Material::Wood, Relief::round(5, 1.6));
            l.pool(p + QPointF(1, 7), 5, 1.5, QColor(10, 30, 30, 110));
        }
    }
    // A plank is 4.4 wide on a pitch of 5, leaving a gap of 0.6. The last one is not cut to
    // length: for a length of 12 the planks start at 0, 5 and 10, and the deck ends at 14.4.
    for (double x = shoreLeft.x(); x < shoreLeft.x() + length; x += 5) {
        const QPointF a(x, shoreLeft.y() - width), b(x + 4.4, shoreLeft.y() - width);
        const std::vector<QPointF> plank{
            a + QPointF(width * 0.25, 0), b + QPointF(width * 0.25, 0), QPointF(b.x(), shoreLeft.y()), QPointF(a.x(), shoreLeft.y())};
        l.fill(polygon(plank), shade(wood, rng.range(0.88, 1.1)), Material::Wood, Relief::round(4, 0.8, 3));
    }
}

// c is the middle of the log, not a point on the ground. The log lies r above and below it, with r
// at 0.14 of the length, so a log of 90 is about 25 thick.
void logSeat(LitLayer& l, Rng& rng, QPointF c, double length)
{
    const QColor bark = vary(QColor(120, 95, 70), rng, 0.05);
    const double r = length * 0.14;
    l.contactShadow(c + QPointF(length * 0.1, r * 0.8), length * 0.6, r * 0.5, 0.6);
    l.fill(rect(QRectF(c.x() - length / 2, c.y() - r, length, 2 * r)), bark, Material::Bark, Relief::round(7, r, 1));
    const QPointF end(c.x() + length / 2, c.y());
    // The sawn end is centred on the right edge of the trunk and is narrower than it is tall, as a
    // round face looks when seen from the side. Half of it projects past the trunk.
    l.fill(ellipse(end, r * 0.45, r), QColor(200, 165, 115), Material::Wood, Relief::round(7, r * 0.3, 2));
    QPainterPath rings;
    rings.addEllipse(end, r * 0.2, r * 0.5);
    QPainterPathStroker s;
    s.setWidth(0.5);
    // An ellipse path would carve its whole inside, so it is first stroked into a thin ring.
    l.carve(s.createStroke(rings), -0.6);
}

// Two legs cross the height from just above the apex to slightly below c, spread a little unevenly
// so the frame does not look mirrored.
void tripod(LitLayer& l, Rng& rng, QPointF c, double s)
{
    const QPointF apex = c + QPointF(0, -s);
    const QColor wood = vary(QColor(110, 85, 60), rng, 0.05);
    for (double dx : {-0.5, 0.45})
        l.stroke(line(apex + QPointF(0, -3), c + QPointF(dx * s, s * 0.05)), 1.8, wood, Material::Wood, 9);
    // The chain ends 0.45 of s above c, exactly where the kettle's upper edge lies (0.2 + 0.25).
    // Move one and the other has to follow, or the kettle hangs loose.
    l.stroke(line(apex, c + QPointF(0, -s * 0.45)), 0.6, QColor(70, 70, 70), Material::Metal, 9);
    QPainterPath kettle;
    const QPointF k = c + QPointF(0, -s * 0.2);
    kettle.moveTo(k + QPointF(-s * 0.22, -s * 0.25));
    kettle.lineTo(k + QPointF(s * 0.22, -s * 0.25));
    kettle.quadTo(k + QPointF(s * 0.28, 0), k + QPointF(0, s * 0.02));
    kettle.quadTo(k + QPointF(-s * 0.28, 0), k + QPointF(-s * 0.22, -s * 0.25));
    l.fill(kettle, QColor(60, 62, 66), Material::Metal, Relief::round(10, s * 0.15, 8));
}

} // namespace zorvik::art::jungle

namespace zorvik::art::jungle {

// base is the middle of the front edge on the ground. The width and height describe the front
// opening; the tarp and rear poles reach past it to the right, to suggest depth.
void leanTo(LitLayer& l, Rng& rng, QPointF base, double width, double height, const QColor& clothIn)
{
    const QColor cloth = vary(clothIn, rng, 0.03);
    const QColor wood = vary(QColor(125, 95, 65), rng, 0.04);
    const double frontY = base.y() - height, backY = base.y() - height * 0.6;
    const double x0 = base.x() - width / 2, x1 = base.x() + width / 2;
    l.contactShadow(base + QPointF(width * 0.1, 0), width * 0.6, 5, 0.5);
    for (double x : {x0 + 3, x1 - 3}) {
        // Rear poles are shifted 6 right and 6 up and are drawn before the front pole of the same
        // side, so the nearer one covers them where they meet.
        l.stroke(line(QPointF(x + 6, base.y() - 6), QPointF(x + 6, backY + 4)), 2.0, shade(wood, 0.85), Material::Wood, 5, Qt::FlatCap);
        l.stroke(line(QPointF(x, base.y()), QPointF(x, frontY)), 2.6, wood, Material::Wood, 7, Qt::FlatCap);
    }
    // The tarp slopes from the front poles back down, its front edge scalloped by the ties.
    QPainterPath tarp;
    tarp.moveTo(x0 - 4, frontY - 2);
    tarp.lineTo(x1 + 4, frontY - 2);
    tarp.lineTo(x1 + 10, backY - 8);
    tarp.lineTo(x0 + 2, backY - 8);
    tarp.closeSubpath();
    QPainterPath front;
    front.moveTo(x0 - 4, frontY - 2);
    const int ties = 4;
    for (int k = 0; k < ties; ++k) {
        const double a = x0 - 4 + (width + 8) * k / ties, b = x0 - 4 + (width + 8) * (k + 1) / ties;
        // The hem hangs between ties in four equal arcs over width + 8: for a width of 72 each
        // spans 20. Ends at frontY - 2 and a control at frontY + 8 bring the lowest point to
        // frontY + 3. The last arc ends at x1 + 4, where the strip's right side goes up.
        front.quadTo((a + b) / 2, frontY + 8, b, frontY - 2);
    }
    front.lineTo(x1 + 4, frontY - 6);
    front.lineTo(x0 - 4, frontY - 6);
    front.closeSubpath();
    l.fill(tarp, shade(cloth, 0.9), Material::Cloth, Relief::round(9, 3, 7));
    l.fill(front, cloth, Material::Cloth, Relief::round(10, 2, 8));
}

// The height follows from the width at 0.55 of it. The lid is laid over the upper part of the body
// box, so it adds little to that height.
void chest(LitLayer& l, Rng& rng, QPointF base, double width)
{
    const QColor wood = vary(Colours::pick({QColor(110, 70, 45), QColor(90, 100, 80), QColor(120, 85, 55)}, rng), rng, 0.04);
    const double h = width * 0.55;
    l.contactShadow(base + QPointF(width * 0.2, 0), width * 0.65, 4, 0.6);
    const QRectF body(base.x() - width / 2, base.y() - h, width, h);
    l.fill(rect(body), wood, Material::Wood, Relief::round(7, 1.5, 1));
    QPainterPath lid;
    lid.moveTo(body.left(), body.top() + h * 0.3);
    lid.lineTo(body.left(), body.top() + h * 0.1);
    // The control lies 0.35 of h above the body and the ends 0.1 below its top, so the crown rises
    // 0.125 of h over it. A chest 40 wide has h = 22 and a crown 2.75 high.
    lid.quadTo(body.center().x(), body.top() - h * 0.35, body.right(), body.top() + h * 0.1);
    lid.lineTo(body.right(), body.top() + h * 0.3);
    lid.closeSubpath();
    l.fill(lid, shade(wood, 1.1), Material::Wood, Relief::round(8, h * 0.2, 5));
    const QColor brass(190, 150, 70);
    for (double t : {0.2, 0.8})
        l.fill(rect(QRectF(body.left() + width * t - 1.5, body.top() - h * 0.15, 3, h * 1.15)), brass, Material::Metal, Relief::keep());
    // The lock plate starts at 0.25 of h, just above the lid's lower edge at 0.3, so it bridges
    // the seam. It has to come after lid and body to lie over both.
    l.fill(rect(QRectF(body.center().x() - 2.5, body.top() + h * 0.25, 5, 5)), brass, Material::Metal, Relief::round(9, 1, 8));
}

// The staves form a shape 0.84 of s wide at the rim and 0.66 at the ground. For s = 20 that is
// 16.8 and 13.2, with the rim 16 above the base.
void bucket(LitLayer& l, Rng& rng, QPointF base, double s)
{
    const QColor wood = vary(QColor(150, 115, 75), rng, 0.05);
    l.contactShadow(base + QPointF(s * 0.25, 0), s * 0.5, s * 0.12, 0.6);
    l.fill(polygon({QPointF(base.x() - s * 0.42, base.y() - s * 0.8), QPointF(base.x() + s * 0.42, base.y() - s * 0.8),
               QPointF(base.x() + s * 0.33, base.y()), QPointF(base.x() - s * 0.33, base.y())}),
        wood, Material::Wood, Relief::round(6, s * 0.3, 1));
    // Hoops are drawn wider than the bucket and cut to its outline. The polygon repeats the body's
    // four corners, so a change to the taper must be made in both places.
    for (double t : {0.2, 0.65})
        l.fill(band(QPointF(base.x() - s * 0.45, base.y() - s * t), QPointF(base.x() + s * 0.45, base.y() - s * t), 1.4)
                   .intersected(polygon({QPointF(base.x() - s * 0.42, base.y() - s * 0.8), QPointF(base.x() + s * 0.42, base.y() - s * 0.8),
                       QPointF(base.x() + s * 0.33, base.y()), QPointF(base.x() - s * 0.33, base.y())})),
            QColor(80, 78, 74), Material::Metal, Relief::keep());
    // The water surface is as wide as the rim and drawn last, so its ellipse also forms the
    // visible mouth of the bucket.
    l.fill(ellipse(QPointF(base.x(), base.y() - s * 0.8), s * 0.42, s * 0.1), QColor(70, 110, 115), Material::Water, Relief::flat(5));
}

// Both variants lie along the line from foot to top and may lean at any angle, since the head's
// position is derived from that direction.
void tool(LitLayer& l, Rng& rng, QPointF foot, QPointF top, bool pick)
{
    const QColor handle = vary(QColor(170, 130, 85), rng, 0.05);
    const QColor iron(90, 90, 92);
    if (pick) {
        l.stroke(line(foot, top), 1.8, handle, Material::Wood, 9);
        // d is the unit vector up the handle and n the one across it, so the 9 and 2 below are
        // plain distances whatever the tool's length. The division requires foot and top to
        // differ.
        const QPointF d = (top - foot) / std::hypot(top.x() - foot.x(), top.y() - foot.y());
        const QPointF n(-d.y(), d.x());
        QPainterPath head;
        head.moveTo(top + n * 9 + d * 2);
        // The head reaches 9 to either side, and its middle lies 3 beyond the top against 2 at the
        // tips, which gives a slight bow.
        head.quadTo(top + d * 4, top - n * 9 + d * 2);
        l.stroke(head, 2.4, iron, Material::Metal, 10);
    } else {
        l.stroke(line(foot + (top - foot) * 0.3, top), 1.8, handle, Material::Wood, 9);
        l.stroke(line(top, top + (top - foot) * 0.06), 4.5, handle, Material::Wood, 9);
        // The handle stops 30 % of the way up from the foot and the blade takes over from there.
        // Its angle points back towards the foot, and its length of 0.32 of the tool's slightly
        // exceeds the stretch left free.
        const QPointF bladeTop = foot + (top - foot) * 0.3;
        const double a = std::atan2(foot.y() - bladeTop.y(), foot.x() - bladeTop.x());
        l.fill(leaf(bladeTop, a, std::hypot(top.x() - foot.x(), top.y() - foot.y()) * 0.32, 9), iron, Material::Metal, Relief::round(9, 2, 7));
    }
}

} // namespace zorvik::art::jungle

namespace zorvik::art::jungle {

// Built from the ground up so that later parts hide the joints: the walls follow the stilts, the
// floor edge covers the foot of the walls and door, the roof covers the wall tops, and the ladder
// stands in front of it all.
void stiltHut(LitLayer& l, Rng& rng, QPointF base, double width, double height)
{
    const QColor wood = vary(QColor(140, 108, 72), rng, 0.04);
    const QColor thatch = vary(QColor(196, 164, 96), rng, 0.04);
    // Levels are fractions of the height above the ground. A hut 100 high has its floor at 32, its
    // eaves at 68 and its ridge at 100.
    const double floorY = base.y() - height * 0.32, eaveY = base.y() - height * 0.68, ridgeY = base.y() - height;
    const double x0 = base.x() - width / 2, x1 = base.x() + width / 2;
    l.contactShadow(base + QPointF(width * 0.15, 0), width * 0.65, 6, 0.55);
    for (double t : {0.06, 0.36, 0.64, 0.94}) {
        const double x = x0 + width * t;
        l.stroke(line(QPointF(x, base.y()), QPointF(x, floorY)), 3.2, shade(wood, 0.85), Material::Wood, 6, Qt::FlatCap);
    }
    // Cross braces between the stilts.
    l.stroke(line(QPointF(x0 + width * 0.06, base.y() - 4), QPointF(x0 + width * 0.36, floorY + 3)), 1.6, shade(wood, 0.8), Material::Wood, 6);
    // Mirrors the brace on the left: both rise from the foot of an outer stilt towards the top of
    // the inner one. The positions 0.06, 0.36, 0.64 and 0.94 are those of the stilts and must
    // change with them.
    l.stroke(line(QPointF(x0 + width * 0.64, floorY + 3), QPointF(x0 + width * 0.94, base.y() - 4)), 1.6, shade(wood, 0.8), Material::Wood, 6);
    // Walls of upright planks, a dark door and a window with its shutter propped open.
    const QRectF walls(x0 + width * 0.04, eaveY, width * 0.92, floorY - eaveY);
    l.fill(rect(walls), wood, Material::Wood, Relief::round(8, 1.5, 6));
    for (double x = walls.left() + 4; x < walls.right() - 1; x += 4)
        l.carve(band(QPointF(x, walls.top() + 1), QPointF(x, walls.bottom() - 1), 0.6), -0.8);
    // The door is 0.85 of the wall's height and is measured up from floorY, so it stands on the
    // floor at any size.
    const QRectF door(base.x() - width * 0.1, floorY - (floorY - eaveY) * 0.85, width * 0.2, (floorY - eaveY) * 0.85);
    l.fill(rect(door), QColor(40, 32, 24), Material::Plain, Relief::flat(5));
    const QRectF window(x0 + width * 0.68, eaveY + (floorY - eaveY) * 0.25, width * 0.16, (floorY - eaveY) * 0.35);
    l.fill(rect(window), QColor(45, 36, 26), Material::Plain, Relief::flat(5));
    l.fill(polygon({window.topLeft(), window.topRight(), window.topRight() + QPointF(3, -window.height() * 0.7),
               window.topLeft() + QPointF(3, -window.height() * 0.7)}),
        shade(wood, 1.1), Material::Wood, Relief::round(10, 1, 9));
    // The floor's edge, a veranda rail.
    l.fill(rect(QRectF(x0 - 3, floorY - 1, width + 6, 4)), shade(wood, 0.95), Material::Wood, Relief::round(9, 1.2, 7));
    // The roof: thatch in rows, ragged at the eaves.
    QPainterPath roof;
    roof.moveTo(base.x(), ridgeY);
    roof.lineTo(x1 + width * 0.12, eaveY + 4);
    // Walks the eaves from right to left in steps of 4, dropping each point by a random 0 to 4.
    // The eaves line itself is 4 below the wall tops, so even the shortest straw covers them.
    for (double x = x1 + width * 0.12; x > x0 - width * 0.12; x -= 4)
        roof.lineTo(x - 2, eaveY + 4 + rng.range(0, 4));
    roof.lineTo(x0 - width * 0.12, eaveY + 4);
    roof.closeSubpath();
    l.fill(roof, thatch, Material::Straw, Relief::round(11, width * 0.2, 7));
    for (int k = 1; k < 4; ++k) {
        const double t = k / 4.0;
        const double y = ridgeY + (eaveY + 4 - ridgeY) * t;
        // The roof's half width grows evenly from 0 at the ridge to 0.62 of the width at the
        // eaves, so the same t gives both height and reach. At width 100 the middle row has half =
        // 31 and, less the margin of 2, stays 29 to each side.
        const double half = (width / 2 + width * 0.12) * t;
        l.carve(band(QPointF(base.x() - half + 2, y), QPointF(base.x() + half - 2, y), 0.9), -1.2);
        l.paint(band(QPointF(base.x() - half + 2, y + 1), QPointF(base.x() + half - 2, y + 1), 1.2), Colours::alpha(shade(thatch, 0.75), 0.6));
    }
    // The ladder down from the door.
    const QPointF lt = QPointF(door.center().x(), floorY + 2), lb = QPointF(door.center().x() + width * 0.12, base.y() + 4);
    // Both rails are the same slanted line moved 4 to the left and right, so level rungs of 8
    // units fit between them at any height.
    for (double dx : {-4.0, 4.0})
        l.stroke(line(lt + QPointF(dx, 0), lb + QPointF(dx, 0)), 1.5, shade(wood, 1.05), Material::Wood, 10);
    for (int k = 1; k < 5; ++k) {
        // Dividing by 5 while k runs from 1 to 4 spaces four rungs evenly and leaves the two ends
        // of the ladder free.
        const QPointF at = lt + (lb - lt) * (k / 5.0);
        l.stroke(line(at - QPointF(4, 0), at + QPointF(4, 0)), 1.3, shade(wood, 1.1), Material::Wood, 10.5);
    }
}

} // namespace zorvik::art::jungle

namespace zorvik::art::jungle {

// base lies at the lowest point of the trunk's rounded foot. With axe set, further numbers are
// drawn from rng, so the flag also affects what the same stream paints afterwards.
void stump(LitLayer& l, Rng& rng, QPointF base, double width, bool axe)
{
    const QColor bark = vary(QColor(118, 92, 66), rng, 0.05);
    // ry is the half height of the trunk's round sections as seen at a slant; the foot, cut face
    // and rings share it, so they appear from the same angle.
    const double h = width * rng.range(0.55, 0.8), ry = width * 0.16;
    l.contactShadow(base + QPointF(width * 0.4, -ry * 0.3), width * 0.8, width * 0.2, 0.65);
    // Roots flaring into the ground.
    for (int s = -1; s <= 1; s += 2) {
        QPainterPath root;
        // Roots begin inside the trunk's outline. They are stroked before the body, which hides
        // those inner ends.
        root.moveTo(base + QPointF(s * width * 0.35, -h * 0.35));
        root.quadTo(base + QPointF(s * width * 0.5, -ry * 0.2), base + QPointF(s * width * 0.72, ry * 0.3));
        l.stroke(root, width * 0.16, shade(bark, 0.95), Material::Bark, 4, Qt::RoundCap, 0.5);
    }
    QPainterPath body;
    body.moveTo(base.x() - width / 2, base.y() - h);
    body.lineTo(base.x() - width * 0.52, base.y() - ry);
    // Qt measures arc angles anticlockwise from the right, so starting at 180 and sweeping 180
    // goes from the left side through the bottom to the right. The box is placed so that the arc
    // starts at the point just reached and touches base.y() at its lowest.
    body.arcTo(QRectF(base.x() - width * 0.52, base.y() - 2 * ry, width * 1.04, 2 * ry), 180, 180);
    body.lineTo(base.x() + width / 2, base.y() - h);
    body.closeSubpath();
    l.fill(body, bark, Material::Bark, Relief::round(9, width * 0.45, 1));
    // The cut face: pale wood with its rings and a split.
    const QPointF top(base.x(), base.y() - h);
    const QColor wood = vary(QColor(206, 172, 120), rng, 0.04);
    l.fill(ellipse(top, width / 2, ry), wood, Material::Wood, Relief::round(10, 1, 9.5));
    // A ring is an ellipse with a slightly smaller one cut out of it. The innermost has a half
    // height of 0.04 of the width, from which 0.4 is taken, so widths need to exceed 10 for it to
    // be a ring.
    for (int k = 1; k < 4; ++k)
        l.paint(ellipse(top, width / 2 * k / 4.0, ry * k / 4.0).subtracted(ellipse(top, width / 2 * k / 4.0 - 0.5, ry * k / 4.0 - 0.4)),
            Colours::alpha(shade(wood, 0.72), 0.8));
    l.carve(band(top, top + QPointF(width * 0.42, ry * 0.3), 0.7), -1);
    if (axe) {
        // An axe bitten into the cut face, its haft slanting up to the right.
        const QPointF bite = top + QPointF(-width * 0.12, -ry * 0.1);
        QPainterPath haft;
        haft.moveTo(bite);
        haft.lineTo(bite + QPointF(width * 0.55, -width * 0.75));
        // The haft is at least 1.6 thick and grows with the stump: a width of 40 gives 2.8. It is
        // drawn before the blade so that the blade covers its lower end.
        l.stroke(haft, std::max(1.6, width * 0.07), vary(QColor(160, 120, 78), rng, 0.04), Material::Wood, 13, Qt::RoundCap, 10);
        l.fill(polygon({bite + QPointF(-width * 0.16, -width * 0.02), bite + QPointF(width * 0.06, -width * 0.1), bite + QPointF(width * 0.08, ry * 0.2),
                   bite + QPointF(-width * 0.2, ry * 0.45)}),
            QColor(120, 124, 128), Material::Metal, Relief::round(12, 1, 10));
    }
}

} // namespace zorvik::art::jungle
