#include "Reef.h"

#include "Colours.h"

#include <cmath>
#include <numbers>

namespace zorvik::art::reef {

QPainterPath blob(QPointF centre, double rx, double ry, SeededRandom& rng, int points, double wobble)
{
    std::vector<QPointF> ring;
    const double turn = rng.range(0, 2 * std::numbers::pi);
    for (int i = 0; i < points; ++i) {
        const double a = turn + 2 * std::numbers::pi * i / points;
        const double k = 1 + rng.spread(wobble);
        ring.push_back(centre + QPointF(std::cos(a) * rx * k, std::sin(a) * ry * k));
    }
    QPainterPath path;
    const auto mid = [&](int i) { return (ring[std::size_t(i % points)] + ring[std::size_t((i + 1) % points)]) * 0.5; };
    path.moveTo(mid(0));
    for (int i = 1; i <= points; ++i)
        path.quadTo(ring[std::size_t(i % points)], mid(i));
    path.closeSubpath();
    return path;
}

QPainterPath mound(QPointF base, double width, double height, SeededRandom& rng, double wobble)
{
    // Points over the upper half of an ellipse, then a straight foot.
    const int n = 9;
    std::vector<QPointF> top;
    for (int i = 0; i <= n; ++i) {
        const double a = std::numbers::pi * (1 - double(i) / n);
        const double k = (i == 0 || i == n) ? 1 : 1 + rng.spread(wobble);
        top.push_back(base + QPointF(std::cos(a) * width * 0.5 * k, -std::sin(a) * height * k));
    }
    QPainterPath path;
    path.moveTo(top.front());
    for (int i = 1; i < n; ++i)
        path.quadTo(top[std::size_t(i)], (top[std::size_t(i)] + top[std::size_t(i + 1)]) * 0.5);
    path.quadTo(top[std::size_t(n)], top[std::size_t(n)]);
    path.quadTo(base + QPointF(0, height * 0.06), top.front());
    path.closeSubpath();
    return path;
}

QPainterPath taper(QPointF from, QPointF control, QPointF to, double startWidth, double endWidth)
{
    const int steps = 10;
    std::vector<QPointF> left, right;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const QPointF p = from * (1 - t) * (1 - t) + control * 2 * t * (1 - t) + to * t * t;
        QPointF d = (control - from) * 2 * (1 - t) + (to - control) * 2 * t;
        const double len = std::max(1e-6, std::hypot(d.x(), d.y()));
        const QPointF n(-d.y() / len, d.x() / len);
        const double half = (startWidth + (endWidth - startWidth) * t) * 0.5;
        left.push_back(p + n * half);
        right.push_back(p - n * half);
    }
    QPainterPath path;
    path.moveTo(left.front());
    for (std::size_t i = 1; i < left.size(); ++i)
        path.lineTo(left[i]);
    // A round tip.
    const QPointF dir = to - control;
    const double dirLen = std::max(1e-6, std::hypot(dir.x(), dir.y()));
    path.quadTo(to + dir / dirLen * endWidth * 0.6, right.back());
    for (std::size_t i = right.size(); i-- > 0;)
        path.lineTo(right[i]);
    path.closeSubpath();
    return path;
}

void limb(LitLayer& layer, QPointF from, QPointF control, QPointF to, double startWidth, double endWidth,
          const QColor& colour, Material material, double height)
{
    layer.fill(taper(from, control, to, startWidth, endWidth), colour, material,
               Relief::round(height, std::max(0.8, (startWidth + endWidth) * 0.25)));
}

QColor vary(const QColor& c, SeededRandom& rng, double amount)
{
    QColor v = Colours::jitter(c, rng, amount);
    return Colours::shade(v, 1 + rng.spread(amount * 1.5));
}

} // namespace zorvik::art::reef
