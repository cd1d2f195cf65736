#include "Painters.h"

#include "Colours.h"

#include <QLinearGradient>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

namespace zorvik::art::autumn {

void flagstones(LitLayer& layer, const QRectF& area, const QColor& tone, Rng& rng)
{
    layer.fill(box(area), Colours::shade(tone, 0.62), Material::Sand, Relief::flat(0));
    double y = area.top();
    while (y < area.bottom()) {
        const double t = (y - area.top()) / area.height();
        const double rowH = 4 + 12 * t;
        double x = area.left() - rng.range(0, rowH * 2);
        while (x < area.right()) {
            const double sw = rowH * rng.range(1.0, 2.2);
            const QRectF stone(x + 0.5, y + 0.45 + rng.spread(rowH * 0.08), sw - 1.0, rowH * rng.range(0.82, 0.95));
            const QColor c = Colours::shade(Colours::mix(tone, rng.chance(0.25) ? QColor(156, 122, 96) : QColor(146, 134, 118), rng.range(0, 0.4)),
                                            rng.range(0.8, 1.02) * (0.86 + 0.1 * t));
            layer.fill(rounded(stone, rowH * 0.3), c, Material::Stone, Relief::round(1.2 + 0.8 * t, 1.0 + 1.6 * t));
            x += sw;
        }
        y += rowH;
    }
}

void yard(LitLayer& layer, const QRectF& area, Rng& rng)
{
    QLinearGradient g(0, area.top(), 0, area.bottom());
    g.setColorAt(0, QColor(156, 126, 88));
    g.setColorAt(1, QColor(140, 108, 74));
    layer.fill(box(area), g, Material::Plaster, Relief::flat(0));
    // Straw trodden into the earth.
    for (int i = 0; i < int(area.width() * area.height() / 500); ++i) {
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
}

void meadow(LitLayer& layer, const QRectF& area, Rng& rng)
{
    QLinearGradient g(0, area.top(), 0, area.bottom());
    g.setColorAt(0, QColor(170, 160, 80));
    g.setColorAt(1, QColor(130, 130, 60));
    layer.fill(box(area), g, Material::Grass, Relief::flat(0));
    for (int i = 0; i < 30; ++i) {
        const QPointF c(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom()));
        layer.paint(blob(c, rng.range(25, 70), rng.range(6, 16), rng, 0.2),
                    Colours::alpha(pickVaried({QColor(190, 170, 80), QColor(110, 120, 56), QColor(160, 120, 60)}, rng), 0.35));
    }
    const int tufts = int(area.width() * area.height() / 1300);
    for (int i = 0; i < tufts; ++i) {
        const QPointF b(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom()));
        const double t = (b.y() - area.top()) / area.height();
        const double len = 3 + 9 * t;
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

void leafDrift(LitLayer& layer, QPointF centre, double rx, double ry, Rng& rng)
{
    const QColor base = pickVaried({QColor(176, 92, 40), QColor(190, 120, 50), QColor(160, 76, 40)}, rng, 0.05);
    layer.contactShadow(centre + QPointF(rx * 0.15, ry * 0.3), rx * 1.1, ry * 0.9, 0.35);
    layer.fill(leafClump(centre, rx, ry, rng, std::max(2.0, ry * 0.5)), base, Material::Foliage, Relief::round(std::min(5.0, ry * 0.8), std::max(rx, ry) * 0.7));
    const int n = int(rx * ry * 0.5);
    for (int i = 0; i < n; ++i) {
        const double a = rng.range(0, 2 * kPi), d = std::sqrt(rng.unit());
        const QPointF q = centre + QPointF(std::cos(a) * rx * d * 0.95, std::sin(a) * ry * d * 0.9);
        layer.fill(leafShape(q, rng.range(2.5, 4.5), rng.range(0, kPi)), pickVaried(kLeaves, rng, 0.08), Material::Plain, Relief::keep());
    }
    for (int i = 0; i < int(rx * 0.5); ++i) {
        const double a = rng.range(0, 2 * kPi);
        const QPointF q = centre + QPointF(std::cos(a) * rx * rng.range(1.0, 1.4), std::sin(a) * ry * rng.range(1.0, 1.5));
        layer.fill(leafShape(q, rng.range(3, 5), rng.range(0, kPi)), pickVaried(kLeaves, rng, 0.08), Material::Plain, Relief::round(0.8, 0.8));
    }
}

void fallenLeaves(LitLayer& layer, const QRectF& area, int count, double size, Rng& rng)
{
    for (int i = 0; i < count; ++i) {
        const QPointF q(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom()));
        const double t = (q.y() - area.top()) / std::max(1.0, area.height());
        layer.fill(leafShape(q, size * (0.7 + 0.6 * t) * rng.range(0.8, 1.2), rng.range(0, kPi)), pickVaried(kLeaves, rng, 0.08),
                   Material::Plain, Relief::round(0.8, 0.8));
    }
}

void path(LitLayer& layer, const std::vector<QPointF>& knots, double w0, double w1, Rng& rng)
{
    // A smooth spine through the knots (Catmull-Rom).
    std::vector<QPointF> spine;
    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
        const QPointF p0 = knots[i > 0 ? i - 1 : 0], p1 = knots[i], p2 = knots[i + 1], p3 = knots[std::min(i + 2, knots.size() - 1)];
        for (int k = 0; k < 8; ++k) {
            const double t = k / 8.0, t2 = t * t, t3 = t2 * t;
            spine.push_back(0.5 * ((2 * p1) + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 + (-p0 + 3 * p1 - 3 * p2 + p3) * t3));
        }
    }
    spine.push_back(knots.back());
    std::vector<QPointF> left, right;
    for (std::size_t i = 0; i < spine.size(); ++i) {
        const double t = double(i) / std::max<std::size_t>(1, spine.size() - 1);
        const QPointF d = spine[std::min(i + 1, spine.size() - 1)] - spine[i > 0 ? i - 1 : 0];
        const double len = std::max(1e-6, std::hypot(d.x(), d.y()));
        const QPointF n(-d.y() / len, d.x() / len);
        const double half = 0.5 * (w0 + (w1 - w0) * t) * (1 + rng.spread(0.03));
        left.push_back(spine[i] + n * half);
        right.push_back(spine[i] - n * half);
    }
    QPainterPath p;
    p.moveTo(left.front());
    for (std::size_t i = 1; i < left.size(); ++i)
        p.lineTo(left[i]);
    for (std::size_t i = right.size(); i-- > 0;)
        p.lineTo(right[i]);
    p.closeSubpath();
    layer.fill(p, QColor(176, 146, 106), Material::Sand, Relief::flat(0.2));
    // Two ruts.
    for (double side : {-0.22, 0.22}) {
        QPainterPath rut;
        for (std::size_t i = 0; i < spine.size(); ++i) {
            const QPointF q = left[i] * (0.5 + side) + right[i] * (0.5 - side);
            if (i == 0)
                rut.moveTo(q);
            else
                rut.lineTo(q);
        }
        QPainterPathStroker st;
        st.setWidth(std::max(1.5, w1 * 0.05));
        layer.paint(st.createStroke(rut), QColor(130, 100, 70, 120));
    }
}

} // namespace zorvik::art::autumn
