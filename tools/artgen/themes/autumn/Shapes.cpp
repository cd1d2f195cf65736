/*
 * Builds the outlines, colours and clipped fills that the autumn painters draw with. Shape helpers
 * return closed QPainterPaths, and the irregular ones take their randomness from the caller's Rng,
 * so adding or moving a draw alters whatever is drawn from it afterwards. Clipping is done on
 * geometry: the clip is flattened and reduced to its convex hull, then every subpath of the shape
 * is cut against that hull's edges. gradedFill joins the two halves, laying one base fill and then
 * painting clipped bands of colour across it.
 */
#include "Painters.h"

#include "Colours.h"

#include <algorithm>
#include <cmath>

namespace zorvik::art::autumn {

// These palettes are filled at program start, and the order between source files is unspecified,
// so a static initialiser elsewhere must not read them.
const std::vector<QColor> kLeaves{QColor(214, 96, 32), QColor(232, 150, 40), QColor(190, 54, 34), QColor(236, 186, 62),
                                  QColor(168, 72, 36), QColor(150, 140, 60), QColor(204, 122, 44)};
const std::vector<QColor> kWalls{QColor(238, 226, 198), QColor(232, 206, 160), QColor(222, 178, 140), QColor(242, 236, 220),
                                 QColor(214, 196, 160), QColor(236, 214, 186)};
const std::vector<QColor> kRoofs{QColor(164, 70, 44), QColor(136, 66, 52), QColor(178, 96, 56), QColor(120, 78, 66),
                                 QColor(150, 88, 60)};
const std::vector<QColor> kPaint{QColor(60, 100, 80), QColor(70, 96, 130), QColor(140, 50, 40), QColor(90, 110, 60),
                                 QColor(110, 70, 50), QColor(170, 130, 60)};
const std::vector<QColor> kApples{QColor(200, 40, 34), QColor(176, 30, 40), QColor(214, 80, 40), QColor(150, 170, 60),
                                  QColor(220, 190, 70)};

QPainterPath ellipse(QPointF centre, double rx, double ry)
{
    QPainterPath p;
    p.addEllipse(centre, rx, ry);
    return p;
}

QPainterPath box(const QRectF& r)
{
    QPainterPath p;
    p.addRect(r);
    return p;
}

QPainterPath rounded(const QRectF& r, double radius)
{
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    return p;
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath p;
    p.addPolygon(QPolygonF(QList<QPointF>(points.begin(), points.end())));
    // addPolygon leaves its subpath open; without this a stroked outline would lack its last side.
    p.closeSubpath();
    return p;
}

namespace {

// The points act as control points and the curve passes through the midpoints between them.
// Neighbouring pieces share a tangent there, so no corner shows. Needs at least one point, as
// indices are taken modulo the count.
QPainterPath smoothClosed(const std::vector<QPointF>& pts)
{
    QPainterPath p;
    const std::size_t n = pts.size();
    auto mid = [&](std::size_t i) { return (pts[i % n] + pts[(i + 1) % n]) * 0.5; };
    p.moveTo(mid(n - 1));
    for (std::size_t i = 0; i < n; ++i)
        p.quadTo(pts[i], mid(i));
    p.closeSubpath();
    return p;
}

} // namespace

// The outline runs inside the ring of points, so it comes out a little smaller than rx and ry:
// with 8 points and no wobble, the midpoints lie at about 0.92 of the radius.
QPainterPath blob(QPointF centre, double rx, double ry, Rng& rng, double wobble, int points)
{
    std::vector<QPointF> pts;
    const double phase = rng.range(0, 2 * kPi);
    for (int i = 0; i < points; ++i) {
        const double a = phase + 2 * kPi * i / points;
        // One factor serves both axes, so a point moves only along its ray from the centre and the
        // points keep their order round the ring.
        const double k = 1 + rng.spread(wobble);
        pts.emplace_back(centre.x() + std::cos(a) * rx * k, centre.y() + std::sin(a) * ry * k);
    }
    return smoothClosed(pts);
}

QPainterPath leafClump(QPointF centre, double rx, double ry, Rng& rng, double scallop)
{
    // Rounded lobes: points on an inner ring, each lobe bulging out between two of them.
    const double round = kPi * (rx + ry);
    // Lobe count follows the rough perimeter: rx = ry = 10 with scallop 2 gives 62.8 / 4.4, so 14
    // lobes. Small clumps are held at 7 and large ones at 26. The scallop must be above zero.
    const int n = std::clamp(int(round / (scallop * 2.2)), 7, 26);
    const double phase = rng.range(0, 2 * kPi), lobe = rng.range(0, 2 * kPi);
    std::vector<QPointF> on, out;
    for (int i = 0; i < n; ++i) {
        const double a = phase + 2 * kPi * i / n, am = phase + 2 * kPi * (i + 0.5) / n;
        // The inner ring stays within 0.78 to 0.90 of the radius and the control points below
        // start at 0.94, so each lobe bulges outwards. Both use the same slow wave, which makes
        // ring and lobes swell together.
        const double k = 0.84 + 0.06 * std::sin(a * 2 + lobe);
        on.emplace_back(centre.x() + std::cos(a) * rx * k, centre.y() + std::sin(a) * ry * k);
        const double ko = 1.0 + rng.range(0.0, 0.16) + 0.06 * std::sin(am * 2 + lobe);
        out.emplace_back(centre.x() + std::cos(am) * rx * ko, centre.y() + std::sin(am) * ry * ko);
    }
    QPainterPath p;
    p.moveTo(on[0]);
    for (int i = 0; i < n; ++i)
        p.quadTo(out[std::size_t(i)], on[std::size_t((i + 1) % n)]);
    p.closeSubpath();
    return p;
}

// Samples a quadratic curve at 11 places and steps half the width to each side along the normal.
// The width runs evenly from w0 to w1: 4 to 2 gives 3 at the middle.
QPainterPath limb(QPointF from, QPointF bend, QPointF to, double w0, double w1)
{
    constexpr int steps = 10;
    std::vector<QPointF> left, right;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const QPointF p = from * (1 - t) * (1 - t) + bend * 2 * t * (1 - t) + to * t * t;
        QPointF d = (bend - from) * 2 * (1 - t) + (to - bend) * 2 * t;
        // Keeps the division below defined where the curve has no direction, as when bend and an
        // end coincide.
        const double len = std::max(1e-6, std::hypot(d.x(), d.y()));
        const QPointF nrm(-d.y() / len, d.x() / len);
        const double half = 0.5 * (w0 + (w1 - w0) * t);
        left.push_back(p + nrm * half);
        right.push_back(p - nrm * half);
    }
    QPainterPath path;
    path.moveTo(left.front());
    for (std::size_t i = 1; i < left.size(); ++i)
        path.lineTo(left[i]);
    // The control point for a rounded end, half of w1 beyond `to`. The curve itself goes half as
    // far. If bend is under one unit from `to`, the push shrinks with that distance.
    const QPointF tip = to + (to - bend) * (0.5 * w1 / std::max(1.0, std::hypot((to - bend).x(), (to - bend).y())));
    path.quadTo(tip, right.back());
    // The right side is walked backwards so the outline goes round once instead of crossing
    // itself.
    for (std::size_t i = right.size(); i-- > 0;)
        path.lineTo(right[i]);
    path.closeSubpath();
    return path;
}

// A pointed lens. A curve reaches half way to its control point, so the full width is length *
// breadth: length 4 and breadth 0.5 give a leaf 2 wide.
QPainterPath leafShape(QPointF at, double length, double angle, double breadth)
{
    QPainterPath p;
    p.moveTo(-length * 0.5, 0);
    p.quadTo(0, -length * breadth, length * 0.5, 0);
    p.quadTo(0, length * breadth, -length * 0.5, 0);
    // Qt applies the last added step first, so the leaf turns about its own middle and is then
    // moved to `at`.
    return QTransform().translate(at.x(), at.y()).rotateRadians(angle).map(p);
}

QColor vary(const QColor& c, Rng& rng, double amount)
{
    return Colours::shade(Colours::jitter(c, rng, amount * 0.6), 1 + rng.spread(amount));
}

QColor pickVaried(const std::vector<QColor>& palette, Rng& rng, double amount)
{
    return vary(Colours::pick(palette, rng), rng, amount);
}

} // namespace zorvik::art::autumn

namespace zorvik::art::autumn {

namespace {

// Positive when the turn from a to b about o goes from the x axis towards the y axis: (0,0),
// (1,0), (0,1) gives 1. Zero means the three are in line.
double cross(QPointF o, QPointF a, QPointF b)
{
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

// The convex hull of a polygon's points, counter-clockwise in screen terms (monotone chain).
QPolygonF hull(QPolygonF pts)
{
    std::sort(pts.begin(), pts.end(), [](QPointF a, QPointF b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
    if (pts.size() < 3)
        return pts;
    QPolygonF h(2 * pts.size());
    qsizetype k = 0;
    for (qsizetype i = 0; i < pts.size(); ++i) {
        // Using <= also drops repeated points and points along a straight side.
        while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 0)
            --k;
        h[k++] = pts[i];
    }
    // The way back builds the other side; t stops it from popping points of the finished first
    // chain.
    for (qsizetype i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], pts[i - 1]) <= 0)
            --k;
        h[k++] = pts[i - 1];
    }
    // The last point stored is the starting point again, so it is left off.
    h.resize(k - 1);
    return h;
}

// Sutherland–Hodgman: `subject` clipped to the convex `clip` (as `hull` orders it).
QPolygonF clipConvex(const QPolygonF& subject, const QPolygonF& clip)
{
    QPolygonF out = subject;
    for (qsizetype e = 0; e < clip.size() && !out.isEmpty(); ++e) {
        const QPointF a = clip[e], b = clip[(e + 1) % clip.size()];
        const QPolygonF in = out;
        out.clear();
        for (qsizetype i = 0; i < in.size(); ++i) {
            const QPointF p = in[i], q = in[(i + 1) % in.size()];
            const double cp = cross(a, b, p), cq = cross(a, b, q);
            // Points on the edge line count as inside.
            if (cp >= 0)
                out << p;
            if ((cp >= 0) != (cq >= 0)) {
                // The signs differ here, so the divisor cannot be zero. With cp = 3 and cq = -1
                // the cut is at 0.75 of the way from p to q.
                const double t = cp / (cp - cq);
                out << p + (q - p) * t;
            }
        }
    }
    return out;
}

} // namespace

// A hollow or many-part clip acts as its whole hull. Subpaths are cut one by one, so holes stay
// separate outlines, and remnants of fewer than three points are dropped.
QPainterPath within(const QPainterPath& shapes, const QPainterPath& clip)
{
    const QPolygonF h = hull(clip.toFillPolygon());
    QPainterPath out;
    for (const QPolygonF& poly : shapes.toSubpathPolygons()) {
        const QPolygonF c = clipConvex(poly, h);
        if (c.size() >= 3) {
            out.addPolygon(c);
            out.closeSubpath();
        }
    }
    return out;
}

// Unlike within, this clips to the exact path, hollows included, and inside whatever clip the
// painter already has. The save and restore keep clip, pen and brush from leaking into later
// drawing.
void paintWithin(LitLayer& layer, const QPainterPath& clip, const QPainterPath& shape, const QColor& colour)
{
    QPainter& p = layer.colourPainter();
    p.save();
    p.setClipPath(clip, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(shape);
    p.restore();
}

} // namespace zorvik::art::autumn

namespace zorvik::art::autumn {

void gradedFill(LitLayer& layer, const QPainterPath& shape, QPointF from, QPointF to, const QColor& a, const QColor& b, Material material,
                const Relief& relief, int bands)
{
    // The base carries the material and relief; the bands on top only give colour. With no bands
    // the shape keeps this middle colour.
    layer.fill(shape, Colours::mix(a, b, 0.5), material, relief);
    const QPointF axis = to - from;
    const double len = std::max(1e-6, std::hypot(axis.x(), axis.y()));
    const QPointF u = axis / len, n(-u.y(), u.x());
    const QRectF bb = shape.boundingRect();
    const double reach = bb.width() + bb.height() + len;
    for (int k = 0; k < bands; ++k) {
        // Inner edges are widened by 0.3 so neighbours overlap and the base does not show through
        // at the seams. For a length of 100 and 4 bands, the second runs from 24.7 to 50.3.
        const double t0 = double(k) / bands, t1 = double(k + 1) / bands;
        // The first and last bands run on past the ends so the whole shape is covered.
        const double s0 = k == 0 ? -reach : t0 * len - 0.3, s1 = k == bands - 1 ? reach : t1 * len + 0.3;
        const QPointF p0 = from + u * s0, p1 = from + u * s1;
        const QPainterPath band = polygon({p0 - n * reach, p1 - n * reach, p1 + n * reach, p0 + n * reach});
        layer.paint(within(shape, band), Colours::mix(a, b, (k + 0.5) / bands));   // the band is convex: a cheap clip
    }
}

} // namespace zorvik::art::autumn
