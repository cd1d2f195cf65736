/*
 * Builds the outlines that jungle things are drawn from, and the light that falls on them. The two
 * smoothing functions turn lists of points into cubic curves; blob and taperedBand work out their
 * points and pass them on to these, while leaf and chipped place their own. Each call returns a
 * fresh path and no state is kept here. Where an outline is jittered, the numbers come from the
 * caller's generator, so the order of calls shapes the result.
 */
#include "Shapes.h"

#include <QPolygonF>

namespace zorvik::art::jungle {

QPainterPath smoothClosed(const std::vector<QPointF>& p)
{
    QPainterPath path;
    const std::size_t n = p.size();
    if (n < 3)
        return path;
    path.moveTo(p[0]);
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n before the subtraction keeps the unsigned index from wrapping: with n = 5 and i
        // = 0 this is point 4.
        const QPointF& p0 = p[(i + n - 1) % n];
        const QPointF& p1 = p[i];
        const QPointF& p2 = p[(i + 1) % n];
        const QPointF& p3 = p[(i + 2) % n];
        // Both segments that meet at a point take their tangent from the same two neighbours, so
        // the join has no kink.
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    path.closeSubpath();
    return path;
}

QPainterPath smoothOpen(const std::vector<QPointF>& p)
{
    QPainterPath path;
    const std::size_t n = p.size();
    if (n < 2)
        return path;
    path.moveTo(p[0]);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // The ends have no outer neighbour, so the end point stands in for it.
        const QPointF& p0 = p[i == 0 ? 0 : i - 1];
        const QPointF& p1 = p[i];
        const QPointF& p2 = p[i + 1];
        const QPointF& p3 = p[std::min(i + 2, n - 1)];
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    return path;
}

QPainterPath blob(QPointF c, double rx, double ry, Rng& rng, double rough, int corners)
{
    std::vector<QPointF> pts;
    const double phase = rng.range(0, 6.283);
    for (int i = 0; i < corners; ++i) {
        const double a = phase + 6.283185 * i / corners;
        const double k = 1 + rng.spread(rough);
        pts.push_back(c + QPointF(std::cos(a) * rx * k, std::sin(a) * ry * k));
    }
    return smoothClosed(pts);
}

QPainterPath leaf(QPointF base, double angle, double length, double width, double bend)
{
    const QPointF d(std::cos(angle), std::sin(angle)), n(-std::sin(angle), std::cos(angle));
    // With no bend, the curve's middle lies 0.375 * 1.7 * 0.75, about 0.48 of the width, off the
    // axis, so the leaf comes out nearly `width` across.
    const double w = width * 0.75;
    const QPointF tip = base + d * length + n * bend;
    QPainterPath p;
    p.moveTo(base);
    p.cubicTo(base + d * (length * 0.2) + n * w, base + d * (length * 0.75) + n * (w * 0.7 + bend * 0.7), tip);
    p.cubicTo(base + d * (length * 0.75) - n * (w * 0.7 - bend * 0.7), base + d * (length * 0.2) - n * w, base);
    p.closeSubpath();
    return p;
}

QPainterPath chipped(const std::vector<QPointF>& corners, Rng& rng, double chip)
{
    QPolygonF poly;
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        const QPointF a = corners[i], b = corners[(i + 1) % n];
        // Each corner cut a little, each edge nicked once in a while.
        const QPointF ab = b - a;
        poly << a + ab * rng.range(0.02, 0.12) + QPointF(rng.spread(chip), rng.spread(chip));
        if (rng.chance(0.4))
            poly << a + ab * rng.range(0.3, 0.7) + QPointF(rng.spread(chip), rng.spread(chip));
        poly << a + ab * rng.range(0.88, 0.98) + QPointF(rng.spread(chip), rng.spread(chip));
    }
    QPainterPath p;
    p.addPolygon(poly);
    // addPolygon leaves the subpath open, so it is closed here.
    p.closeSubpath();
    return p;
}

QPainterPath rect(const QRectF& r)
{
    QPainterPath p;
    p.addRect(r);
    return p;
}

QPainterPath ellipse(QPointF c, double rx, double ry)
{
    QPainterPath p;
    p.addEllipse(c, rx, ry);
    return p;
}

QPainterPath polygon(const std::vector<QPointF>& points)
{
    QPainterPath p;
    p.addPolygon(QPolygonF(QList<QPointF>(points.begin(), points.end())));
    p.closeSubpath();
    return p;
}

QPainterPath taperedBand(const QPainterPath& spine, double w0, double w1, int steps)
{
    std::vector<QPointF> left, right;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const QPointF at = spine.pointAtPercent(t);
        // Qt measures angles counter-clockwise in degrees, while y grows downwards here, hence the
        // minus sign.
        const double a = -spine.angleAtPercent(t) * 3.14159265 / 180;
        const QPointF n(-std::sin(a), std::cos(a));
        // Half the width goes to each side: from 10 to 2, the middle is 6 wide, 3 either way.
        const double w = (w0 + (w1 - w0) * t) * 0.5;
        left.push_back(at + n * w);
        right.push_back(at - n * w);
    }
    QPainterPath p = smoothOpen(left);
    // The right side is reversed so the outline runs out along one edge and back along the other
    // without crossing itself.
    std::vector<QPointF> back(right.rbegin(), right.rend());
    QPainterPath r = smoothOpen(back);
    p.connectPath(r);
    p.closeSubpath();
    return p;
}

Light jungleLight()
{
    Light light;
    // Negative x and y point left and up, as y grows downwards.
    light.toLight = QVector3D(-0.6f, -0.58f, 0.55f).normalized();
    light.sun = QColor(255, 236, 196);
    light.sunStrength = 0.9;
    light.ambient = QColor(130, 165, 150);
    light.ambientStrength = 0.42;
    light.haze = QColor(196, 214, 170);
    light.shadowLength = 1.1;
    light.shadowDarkness = 0.55;
    light.occlusion = 0.55;
    return light;
}

} // namespace zorvik::art::jungle
