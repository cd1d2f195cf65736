#include "Painters.h"

#include <QPainterPathStroker>

namespace zorvik::art::jungle {

namespace {

constexpr double kPi = 3.14159265358979;

QPainterPath line(QPointF a, QPointF b)
{
    QPainterPath p;
    p.moveTo(a);
    p.lineTo(b);
    return p;
}

QPainterPath band(QPointF a, QPointF b, double width)
{
    QPainterPathStroker s;
    s.setWidth(width);
    s.setCapStyle(Qt::RoundCap);
    return s.createStroke(line(a, b));
}

} // namespace

void table(LitLayer& l, Rng& rng, QPointF base, double width, double height)
{
    const QColor wood = vary(QColor(150, 112, 72), rng, 0.04);
    l.contactShadow(base + QPointF(width * 0.15, 0), width * 0.65, width * 0.12, 0.55);
    const double top = base.y() - height;
    for (double x : {base.x() - width * 0.42, base.x() + width * 0.42})
        l.stroke(line(QPointF(x, top), QPointF(x + (x < base.x() ? -2 : 2), base.y())), 2.2, shade(wood, 0.85), Material::Wood, 4, Qt::FlatCap);
    l.stroke(line(QPointF(base.x() - width * 0.42, base.y() - height * 0.35), QPointF(base.x() + width * 0.42, base.y() - height * 0.35)), 1.4,
             shade(wood, 0.8), Material::Wood, 3.5, Qt::FlatCap);
    const QPointF back(width * 0.12, -width * 0.1);
    l.fill(polygon({QPointF(base.x() - width / 2, top), QPointF(base.x() - width / 2, top) + back, QPointF(base.x() + width / 2, top) + back,
                    QPointF(base.x() + width / 2, top)}),
           shade(wood, 1.1), Material::Wood, Relief::round(6, 1, 5));
    l.fill(rect(QRectF(base.x() - width / 2, top, width, 3)), wood, Material::Wood, Relief::round(7, 1, 5));
    for (int k = 1; k < 4; ++k)
        l.carve(band(QPointF(base.x() - width / 2 + width * k / 4, top + 0.5) + back * 0.0, QPointF(base.x() - width / 2 + width * k / 4, top) + back, 0.6), -0.6);
}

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
        l.paint(rect(QRectF(x + bw - 2, y - bh + 0.5, 1.6, bh - 1)), QColor(235, 225, 200));
        y -= bh;
    }
}

void bananas(LitLayer& l, Rng& rng, QPointF top, double s)
{
    const QColor ripe = Colours::pick({QColor(240, 210, 60), QColor(200, 210, 70), QColor(235, 190, 50)}, rng);
    l.stroke(line(top, top + QPointF(0, s * 0.4)), s * 0.08, QColor(110, 100, 50), Material::Plain, 6);
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 4; ++k) {
            const QPointF from = top + QPointF((k - 1.5) * s * 0.12, s * (0.1 + row * 0.12));
            QPainterPath b;
            b.moveTo(from);
            b.quadTo(from + QPointF((k - 1.5) * s * 0.25, s * 0.1), from + QPointF((k - 1.5) * s * 0.28, -s * 0.25));
            l.stroke(b, s * 0.11, shade(ripe, 0.9 + 0.05 * row + rng.spread(0.05)), Material::Plain, 6 + row * 0.5, Qt::RoundCap, 4);
        }
}

void fruitBasket(LitLayer& l, Rng& rng, QPointF base, double s)
{
    l.contactShadow(base + QPointF(s * 0.25, 0), s * 0.6, s * 0.12, 0.6);
    // Fruit heaped over the rim, then the woven basket before it.
    for (int i = 0; i < 7; ++i) {
        const QPointF c = base + QPointF(rng.spread(s * 0.6), -s * 0.45 - rng.range(0, s * 0.2));
        const int kind = rng.integer(0, 2);
        const QColor col = kind == 0 ? QColor(230, 120, 40) : kind == 1 ? QColor(200, 50, 50) : QColor(150, 180, 60);
        const double r = s * rng.range(0.13, 0.18);
        l.fill(ellipse(c, r, r * 0.9), vary(col, rng, 0.04), Material::Plain, Relief::dome(8, 5));
    }
    QPainterPath body;
    body.moveTo(base.x() - s * 0.5, base.y() - s * 0.45);
    body.lineTo(base.x() + s * 0.5, base.y() - s * 0.45);
    body.quadTo(base.x() + s * 0.45, base.y(), base.x() + s * 0.3, base.y());
    body.lineTo(base.x() - s * 0.3, base.y());
    body.quadTo(base.x() - s * 0.45, base.y(), base.x() - s * 0.5, base.y() - s * 0.45);
    const QColor straw = vary(QColor(190, 150, 90), rng, 0.04);
    l.fill(body, straw, Material::Straw, Relief::round(7, s * 0.2, 2));
    for (int k = 1; k < 4; ++k) {
        const double y = base.y() - s * 0.45 * k / 4;
        l.carve(band(QPointF(base.x() - s * 0.5, y), QPointF(base.x() + s * 0.5, y), 0.6).intersected(body), -0.7);
    }
    l.fill(band(QPointF(base.x() - s * 0.52, base.y() - s * 0.45), QPointF(base.x() + s * 0.52, base.y() - s * 0.45), s * 0.08), shade(straw, 0.9),
           Material::Straw, Relief::round(8, 1, 6));
}

void clothesline(LitLayer& l, Rng& rng, QPointF a, QPointF b)
{
    QPainterPath rope;
    const QPointF mid = (a + b) / 2 + QPointF(0, std::abs(b.x() - a.x()) * 0.06);
    rope.moveTo(a);
    rope.quadTo(mid, b);
    l.stroke(rope, 0.8, QColor(200, 185, 150), Material::Straw, 7);
    const int n = std::max(2, int(std::abs(b.x() - a.x()) / 22));
    for (int i = 0; i < n; ++i) {
        const double t = (i + 0.5 + rng.spread(0.2)) / n;
        const QPointF at = rope.pointAtPercent(t);
        const double cw = rng.range(10, 16), ch = rng.range(12, 20);
        const QColor cloth = vary(Colours::pick({QColor(200, 70, 60), QColor(230, 220, 200), QColor(80, 120, 160), QColor(150, 140, 90), QColor(220, 170, 60)}, rng),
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
        l.fill(rect(QRectF(at.x() - 0.8, at.y() - 1.5, 1.6, 3)), QColor(150, 110, 70), Material::Wood, Relief::flat(7.5));
    }
}

void hammock(LitLayer& l, Rng& rng, QPointF a, QPointF b, const QColor& clothIn)
{
    const QColor cloth = vary(clothIn, rng, 0.04);
    const double span = std::abs(b.x() - a.x());
    const QPointF e1 = a + (b - a) * 0.15, e2 = a + (b - a) * 0.85;
    l.stroke(line(a, e1), 0.8, QColor(200, 180, 140), Material::Straw, 7);
    l.stroke(line(e2, b), 0.8, QColor(200, 180, 140), Material::Straw, 7);
    QPainterPath h;
    h.moveTo(e1);
    h.quadTo((e1 + e2) / 2 + QPointF(0, span * 0.35), e2);
    h.quadTo((e1 + e2) / 2 + QPointF(0, span * 0.2), e1);
    h.closeSubpath();
    l.fill(h, cloth, Material::Cloth, Relief::round(7, span * 0.05, 4));
    for (int k = 1; k < 4; ++k) {
        QPainterPath stripe;
        const double t = k / 4.0;
        stripe.moveTo(e1);
        stripe.quadTo((e1 + e2) / 2 + QPointF(0, span * (0.2 + 0.15 * t)), e2);
        QPainterPathStroker s;
        s.setWidth(1.2);
        l.paint(s.createStroke(stripe).intersected(h), Colours::alpha(k % 2 ? QColor(200, 60, 50) : QColor(240, 220, 120), 0.8));
    }
}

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
    for (double x = shoreLeft.x(); x < shoreLeft.x() + length; x += 5) {
        const QPointF a(x, shoreLeft.y() - width), b(x + 4.4, shoreLeft.y() - width);
        const std::vector<QPointF> plank{a + QPointF(width * 0.25, 0), b + QPointF(width * 0.25, 0), QPointF(b.x(), shoreLeft.y()), QPointF(a.x(), shoreLeft.y())};
        l.fill(polygon(plank), shade(wood, rng.range(0.88, 1.1)), Material::Wood, Relief::round(4, 0.8, 3));
    }
}

void logSeat(LitLayer& l, Rng& rng, QPointF c, double length)
{
    const QColor bark = vary(QColor(120, 95, 70), rng, 0.05);
    const double r = length * 0.14;
    l.contactShadow(c + QPointF(length * 0.1, r * 0.8), length * 0.6, r * 0.5, 0.6);
    l.fill(rect(QRectF(c.x() - length / 2, c.y() - r, length, 2 * r)), bark, Material::Bark, Relief::round(7, r, 1));
    const QPointF end(c.x() + length / 2, c.y());
    l.fill(ellipse(end, r * 0.45, r), QColor(200, 165, 115), Material::Wood, Relief::round(7, r * 0.3, 2));
    QPainterPath rings;
    rings.addEllipse(end, r * 0.2, r * 0.5);
    QPainterPathStroker s;
    s.setWidth(0.5);
    l.carve(s.createStroke(rings), -0.6);
}

void tripod(LitLayer& l, Rng& rng, QPointF c, double s)
{
    const QPointF apex = c + QPointF(0, -s);
    const QColor wood = vary(QColor(110, 85, 60), rng, 0.05);
    for (double dx : {-0.5, 0.45})
        l.stroke(line(apex + QPointF(0, -3), c + QPointF(dx * s, s * 0.05)), 1.8, wood, Material::Wood, 9);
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
