/*
 * Builds the outlines and colours that the desert painters share, and lays stepped shading over
 * finished shapes. The path helpers return plain paths in stage pixels and leave the painting to
 * the caller; blob feeds its wandering points to smoothClosed, and taper samples a cubic. bands
 * and rings take their colours from along and clip each step to the shape. Helpers that take the
 * random stream by reference advance the caller's stream.
 */
#include "Common.h"

#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

namespace zorvik::art::desert {

QPainterPath ellipse(QPointF centre, double rx, double ry)
{
    QPainterPath p;
    p.addEllipse(centre, rx, ry);
    return p;
}

QPainterPath polygon(const std::vector<QPointF>& points)
{
    QPainterPath p;
    p.addPolygon(QPolygonF(QList<QPointF>(points.begin(), points.end())));
    p.closeSubpath();
    return p;
}

// Each point is a control that the curve bends towards, and the midpoints are where it passes. For
// the square (0,0), (2,0), (2,2), (0,2) it starts at (1,0), bends round (2,0) and reaches (2,1).
// Fewer than three points give an empty path.
QPainterPath smoothClosed(const std::vector<QPointF>& points)
{
    QPainterPath p;
    const std::size_t n = points.size();
    if (n < 3)
        return p;
    auto mid = [&](std::size_t i) { return (points[i % n] + points[(i + 1) % n]) * 0.5; };
    p.moveTo(mid(0));
    for (std::size_t i = 1; i <= n; ++i)
        p.quadTo(points[i % n], mid(i));
    p.closeSubpath();
    return p;
}

// One factor scales both radii of a corner, so it moves straight in or out from the centre. It
// uses one draw for the turn and one per corner.
QPainterPath blob(QPointF centre, double rx, double ry, Rng& rng, double wobble, int corners)
{
    std::vector<QPointF> pts;
    const double turn = rng.range(0, 6.283);
    for (int k = 0; k < corners; ++k) {
        const double a = turn + k * 6.2831853 / corners;
        const double f = 1 + rng.spread(wobble);
        pts.emplace_back(centre.x() + std::cos(a) * rx * f, centre.y() + std::sin(a) * ry * f);
    }
    return smoothClosed(pts);
}

namespace {
QPointF bezier(QPointF a, QPointF b, QPointF c, QPointF d, double t)
{
    const double u = 1 - t;
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}
} // namespace

// Samples the cubic steps + 1 times and offsets each sample by half the local width to both sides.
// steps must be at least 1, because t divides by it.
QPainterPath taper(QPointF from, QPointF c1, QPointF c2, QPointF to, double startWidth, double endWidth, int steps)
{
    std::vector<QPointF> left, right;
    for (int k = 0; k <= steps; ++k) {
        const double t = double(k) / steps;
        const QPointF p = bezier(from, c1, c2, to, t);
        // The direction comes from two nearby points, clamped to the curve's ends; the 1e-6 floor
        // avoids dividing by zero where they coincide.
        const QPointF q = bezier(from, c1, c2, to, std::min(1.0, t + 0.01)) - bezier(from, c1, c2, to, std::max(0.0, t - 0.01));
        const double len = std::max(1e-6, std::hypot(q.x(), q.y()));
        const QPointF nrm(-q.y() / len, q.x() / len);
        const double wdt = (startWidth + (endWidth - startWidth) * t) * 0.5;
        left.push_back(p + nrm * wdt);
        right.push_back(p - nrm * wdt);
    }
    QPainterPath path;
    path.moveTo(left.front());
    for (std::size_t i = 1; i < left.size(); ++i)
        path.lineTo(left[i]);
    // The second side is walked backwards so that the outline forms one loop without crossing
    // itself at the end.
    for (std::size_t i = right.size(); i-- > 0;)
        path.lineTo(right[i]);
    path.closeSubpath();
    return path;
}

QPainterPath line(QPointF a, QPointF b)
{
    QPainterPath p(a);
    p.lineTo(b);
    return p;
}

QPainterPath curve(QPointF a, QPointF c, QPointF b)
{
    QPainterPath p(a);
    p.quadTo(c, b);
    return p;
}

QPainterPath thin(const QPainterPath& path, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(path);
}

Relief bump(double height, double base)
{
    // A narrow rounded rim rather than the canvas's radial dome: the same look on things a few
    // pixels across, painted with plain colours only.
    return Relief::round(height, 1.5, base);
}

QColor vary(const QColor& c, Rng& rng, double value, double hue)
{
    float h, s, v, a;
    c.getHsvF(&h, &s, &v, &a);
    // Qt reports hue -1 for greys, which have none.
    if (h < 0)
        h = 0;
    // Adding 1 before fmod wraps a negative hue: 0.01 - 0.03 becomes 0.98.
    h = float(std::fmod(h + rng.spread(hue) + 1.0, 1.0));
    s = float(std::clamp(s + rng.spread(value), 0.0, 1.0));
    v = float(std::clamp(v * (1 + rng.spread(value)), 0.0, 1.0));
    return QColor::fromHsvF(h, s, v, a);
}

double Depth::at(double y) const
{
    // Up to 1.2 lets things below the picture's edge keep growing, to 1.33 with the default sizes.
    const double t = std::clamp((y - horizon) / std::max(1.0, bottom - horizon), 0.0, 1.2);
    return far + (near - far) * t;
}

QColor along(const std::vector<QColor>& stops, double t)
{
    if (stops.size() == 1)
        return stops.front();
    t = std::clamp(t, 0.0, 1.0) * double(stops.size() - 1);
    // stops must not be empty. Capping i at the last pair lets t = 1 land on the final stop.
    const std::size_t i = std::min(stops.size() - 2, std::size_t(t));
    return Colours::mix(stops[i], stops[i + 1], t - double(i));
}

void bands(LitLayer& l, const QPainterPath& shape, double y0, double y1, const std::vector<QColor>& stops, int steps)
{
    // Each band reaches down to the shape's bottom, so the next one only overlaps its top edge.
    const QRectF box = shape.boundingRect().adjusted(-2, -2, 2, 2);
    const double top = std::min(box.top(), y0), bottom = box.bottom();
    for (int k = 0; k <= steps; ++k) {
        const double t = double(k) / steps;
        // Each band starts half a step early, centring its colour: from 0 to 80 in 8 steps, band 1
        // starts at 5 and band 2 at 15. y0 must lie above y1, or the break ends the loop too soon.
        const double y = k == 0 ? top : y0 + (y1 - y0) * (t - 0.5 / steps);
        if (y > bottom)
            break;
        QPainterPath band;
        band.addRect(QRectF(box.left(), y, box.width(), bottom - y));
        l.paint(k == 0 ? shape : shape.intersected(band), along(stops, t));
    }
}

void rings(LitLayer& l, const QPainterPath& shape, QPointF centre, double rx, double ry, const std::vector<QColor>& stops, int steps)
{
    l.paint(shape, stops.back());
    // Largest first, since each smaller ring covers the middle of the one before.
    for (int k = steps - 1; k >= 0; --k) {
        const double t = (k + 0.5) / steps;
        l.paint(shape.intersected(ellipse(centre, rx * t, ry * t)), along(stops, double(k) / steps));
    }
}

} // namespace zorvik::art::desert
