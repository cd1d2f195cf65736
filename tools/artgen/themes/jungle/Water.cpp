#include "Painters.h"

#include <QPainterPathStroker>

namespace zorvik::art::jungle {

namespace {
constexpr double kPi = 3.14159265358979;
}

void lilyPad(LitLayer& l, Rng& rng, QPointF c, double r, bool flower)
{
    const QColor green = vary(Colours::pick({QColor(80, 140, 60), QColor(100, 150, 55), QColor(70, 125, 65)}, rng), rng, 0.04);
    const double ry = r * 0.42;
    const double notch = rng.range(0, 2 * kPi);
    QPainterPath pad;
    pad.addEllipse(c, r, ry);
    QPainterPath wedge;
    wedge.moveTo(c);
    wedge.lineTo(c + QPointF(std::cos(notch - 0.22) * r * 1.2, std::sin(notch - 0.22) * ry * 1.2));
    wedge.lineTo(c + QPointF(std::cos(notch + 0.22) * r * 1.2, std::sin(notch + 0.22) * ry * 1.2));
    wedge.closeSubpath();
    pad = pad.subtracted(wedge);
    l.pool(c + QPointF(r * 0.15, ry * 0.4), r * 1.1, ry * 1.1, QColor(10, 30, 30, 90));
    l.fill(pad, green, Material::Plain, Relief::round(1.5, std::min(2.0, ry * 0.5), 0.5));
    for (int k = 0; k < 7; ++k) {
        const double a = notch + 0.5 + k * (2 * kPi - 1.0) / 6;
        QPainterPath v;
        v.moveTo(c);
        v.lineTo(c + QPointF(std::cos(a) * r * 0.85, std::sin(a) * ry * 0.85));
        QPainterPathStroker s;
        s.setWidth(0.5);
        l.paint(s.createStroke(v), Colours::alpha(shade(green, 0.8), 0.6));
    }
    if (flower) {
        const QColor petal = Colours::pick({QColor(245, 170, 200), QColor(250, 245, 240), QColor(240, 120, 170)}, rng);
        const QPointF f = c + QPointF(rng.spread(r * 0.2), -ry * 0.1);
        for (int ring = 0; ring < 2; ++ring)
            for (int p = 0; p < 6; ++p) {
                const double a = -kPi / 2 + (p - 2.5) * (0.4 - ring * 0.12);
                l.fill(
                    leaf(f, a, r * (0.55 - ring * 0.12), r * 0.22), shade(petal, 0.92 + 0.1 * ring), Material::Plain, Relief::round(5 + ring, 1, 3));
            }
        l.fill(ellipse(f + QPointF(0, -r * 0.15), r * 0.1, r * 0.07), QColor(250, 210, 70), Material::Plain, Relief::flat(6.5));
    }
}

void waterfall(LitLayer& l, Rng& rng, double x, double top, double bottom, double width)
{
    QPainterPath sheet;
    sheet.moveTo(x - width / 2, top);
    sheet.lineTo(x + width / 2, top);
    sheet.quadTo(x + width * 0.58, (top + bottom) / 2, x + width * 0.8, bottom);
    sheet.lineTo(x - width * 0.8, bottom);
    sheet.quadTo(x - width * 0.58, (top + bottom) / 2, x - width / 2, top);
    sheet.closeSubpath();
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, QColor(170, 215, 225));
    g.setColorAt(0.5, QColor(200, 232, 238));
    g.setColorAt(1, QColor(230, 245, 248));
    l.fill(sheet, g, Material::Glass, Relief::round(7, width * 0.3, 3));
    // Streams within the sheet: grooves and bright ropes of falling water.
    for (int i = 0; i < int(width / 1.4); ++i) {
        const double t = rng.unit() - 0.5;
        const double y0 = top + rng.range(0, (bottom - top) * 0.3);
        QPainterPath s;
        s.moveTo(x + t * width, y0);
        s.lineTo(x + t * width * 1.22, y0 + rng.range(0.4, 0.7) * (bottom - top));
        QPainterPathStroker st;
        st.setWidth(rng.range(0.6, 1.8));
        st.setCapStyle(Qt::RoundCap);
        const QPainterPath o = st.createStroke(s).intersected(sheet);
        if (rng.chance(0.5)) {
            l.carve(o, -1.0);
            l.paint(o, Colours::alpha(QColor(110, 165, 185), 0.45));
        } else {
            l.carve(o, 0.8);
            l.paint(o, Colours::alpha(QColor(255, 255, 255), 0.7));
        }
    }
    // The lip where it pours over, white and curling.
    for (int i = 0; i < 8; ++i) {
        const QPointF c(x + (i - 3.5) * width / 8, top + rng.range(1, 4));
        l.fill(blob(c, width / 12, 3, rng, 0.2, 8), QColor(236, 246, 250), Material::Snow, Relief::round(9, 2, 6));
    }
    // Foam where it lands.
    for (int i = 0; i < 26; ++i) {
        const QPointF c(x + rng.spread(width * 1.4), bottom + rng.range(-6, 5));
        const double r = rng.range(3, 8);
        l.fill(blob(c, r, r * 0.6, rng, 0.2, 9), QColor(240, 248, 250), Material::Snow, Relief::round(5, r * 0.5, 1));
    }
}

void reeds(LitLayer& l, Rng& rng, QPointF base, double height)
{
    const int n = rng.integer(5, 9);
    for (int i = 0; i < n; ++i) {
        const QPointF b = base + QPointF(rng.spread(height * 0.2), 0);
        const double a = -kPi / 2 + rng.spread(0.4);
        const double len = height * rng.range(0.6, 1.0);
        l.fill(leaf(b, a, len, 2.2, rng.spread(len * 0.25)), vary(QColor(100, 140, 60), rng, 0.06), Material::Plain, Relief::round(3, 0.8, 1));
        if (rng.chance(0.35)) {
            const QPointF top = polar(b, len * 0.8, a);
            l.fill(ellipse(top, 1.6, 4), QColor(110, 75, 45), Material::Fur, Relief::round(4, 1.2, 3));
        }
    }
}

} // namespace zorvik::art::jungle
