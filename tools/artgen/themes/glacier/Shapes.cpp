/*
 * Supplies closed outline paths and repeatable value noise to the drawing code. The irregular
 * outline scatters points around an ellipse and rounds them with the smoothing function, while the
 * layered noise sums octaves of a hashed lattice. The noise keeps no state, so equal coordinates
 * and salt give equal results.
 */
#include "Glacier.h"

#include <cmath>

namespace zorvik::art::glacier {

// The points act as control points and the curve passes through the midpoints between them, so it
// rounds off corners without touching them. Fewer than three points give an empty path.
QPainterPath smoothClosed(const std::vector<QPointF>& points)
{
    QPainterPath path;
    const std::size_t n = points.size();
    if (n < 3)
        return path;
    auto mid = [&](std::size_t i) { return (points[i % n] + points[(i + 1) % n]) * 0.5; };
    path.moveTo(mid(0));
    for (std::size_t i = 1; i <= n; ++i)
        path.quadTo(points[i % n], mid(i));
    path.closeSubpath();
    return path;
}

// The generator is taken by reference, so each call advances the caller's sequence by one phase
// and one radius per lobe.
QPainterPath blob(QPointF centre, double rx, double ry, SeededRandom& rng, double rough, int lobes)
{
    std::vector<QPointF> pts;
    const double phase = rng.range(0, 2 * kPi);
    for (int i = 0; i < lobes; ++i) {
        const double a = phase + 2 * kPi * i / lobes;
        const double k = 1 + rng.spread(rough);
        pts.emplace_back(centre.x() + std::cos(a) * rx * k, centre.y() + std::sin(a) * ry * k);
    }
    return smoothClosed(pts);
}

QPainterPath ellipse(QPointF centre, double rx, double ry)
{
    QPainterPath p;
    p.addEllipse(centre, rx, ry);
    return p;
}

QPainterPath polygon(const std::vector<QPointF>& points)
{
    QPainterPath p;
    if (points.empty())
        return p;
    p.moveTo(points[0]);
    for (std::size_t i = 1; i < points.size(); ++i)
        p.lineTo(points[i]);
    p.closeSubpath();
    return p;
}

QPainterPath rect(double x, double y, double w, double h)
{
    QPainterPath p;
    p.addRect(QRectF(x, y, w, h));
    return p;
}

namespace {

double corner(int x, int y, unsigned salt)
{
    // Unsigned arithmetic wraps, so negative lattice coordinates hash as well as positive ones.
    std::uint32_t h = std::uint32_t(x) * 0x8da6b343u ^ std::uint32_t(y) * 0xd8163841u ^ salt * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return double(h & 0xffffu) / 65535.0;
}

} // namespace

double noise(double x, double y, unsigned salt)
{
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = int(fx), iy = int(fy);
    double tx = x - fx, ty = y - fy;
    // Smoothstep flattens the slope at lattice points and hides the grid: 0.25 becomes about
    // 0.156.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const double a = corner(ix, iy, salt), b = corner(ix + 1, iy, salt);
    const double c = corner(ix, iy + 1, salt), d = corner(ix + 1, iy + 1, salt);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

double fbm(double x, double y, unsigned salt, int octaves)
{
    double sum = 0, amp = 0.5, total = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * noise(x, y, salt + unsigned(o));
        total += amp;
        x *= 2.03;
        y *= 2.03;
        amp *= 0.5;
    }
    // Dividing by the summed weights keeps the result within 0 to 1; two octaves weigh 0.5 and
    // 0.25, total 0.75.
    return sum / total;
}

} // namespace zorvik::art::glacier
