/*
 * Supplies the outline and colour helpers that the reef drawings are built from. blob, mound and
 * taper turn a few numbers, and for the first two random wobble, into closed paths, and limb fills
 * a taper on a layer. bandFill and bandPaint replace a smooth gradient by flat steps: rampBands
 * cuts the path into pieces and rampAt supplies one colour for each. The generator is taken by
 * reference, so each call moves it on and the order of calls is part of the picture.
 */
#include "Reef.h"

#include "Colours.h"

#include <QGradient>

#include <cmath>
#include <numbers>

namespace zorvik::art::reef {

// Corners are set round an ellipse with half axes rx and ry, starting at a random angle, and each
// is pushed in or out by its own factor. They serve as control points, not as points on the
// outline, so the curve stays a little inside them. `points` must be at least 1, as mid() takes a
// remainder by it.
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
    // The curve runs from midpoint to midpoint, which makes neighbouring pieces share a tangent
    // and leaves no corners. mid(points) wraps round to mid(0), so the last piece ends where the
    // first began.
    path.moveTo(mid(0));
    for (int i = 1; i <= points; ++i)
        path.quadTo(ring[std::size_t(i % points)], mid(i));
    path.closeSubpath();
    return path;
}

// `base` is the middle of the foot, `width` the full width and `height` the rise above it. The two
// end points get no wobble, so a mound 60 wide stands on exactly 30 to either side.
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
    // The foot bows down slightly: with its control point 0.06 of the height below base, the curve
    // itself dips 0.03 at the middle.
    path.quadTo(base + QPointF(0, height * 0.06), top.front());
    path.closeSubpath();
    return path;
}

// Samples a quadratic curve at eleven points and sets a left and a right edge half the local width
// away along the normal. The outline then goes up the left edge, round the tip and back down the
// right.
QPainterPath taper(QPointF from, QPointF control, QPointF to, double startWidth, double endWidth)
{
    const int steps = 10;
    std::vector<QPointF> left, right;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const QPointF p = from * (1 - t) * (1 - t) + control * 2 * t * (1 - t) + to * t * t;
        QPointF d = (control - from) * 2 * (1 - t) + (to - control) * 2 * t;
        // The slope is zero at an end whose control point coincides with it. The floor avoids a
        // division by zero there; the normal becomes zero and both edges meet on the centre line.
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
    // The control point lies 0.6 of endWidth past the end, so the tip itself reaches 0.3 of
    // endWidth beyond `to`.
    path.quadTo(to + dir / dirLen * endWidth * 0.6, right.back());
    for (std::size_t i = right.size(); i-- > 0;)
        path.lineTo(right[i]);
    path.closeSubpath();
    return path;
}

void limb(LitLayer& layer, QPointF from, QPointF control, QPointF to, double startWidth, double endWidth,
          const QColor& colour, Material material, double height)
{
    // The rounding radius is half the mean width, at least 0.8: widths 7 and 5 give 3.
    layer.fill(taper(from, control, to, startWidth, endWidth), colour, material,
               Relief::round(height, std::max(0.8, (startWidth + endWidth) * 0.25)));
}

QColor vary(const QColor& c, SeededRandom& rng, double amount)
{
    QColor v = Colours::jitter(c, rng, amount);
    return Colours::shade(v, 1 + rng.spread(amount * 1.5));
}

namespace {

// Colour of the ramp at t, mixed linearly per channel, alpha included. Values before the first
// stop or after the last take that stop's colour.
QColor rampAt(const QGradient& ramp, double t)
{
    const QGradientStops stops = ramp.stops();
    if (stops.isEmpty())
        return QColor();
    t = std::clamp(t, 0.0, 1.0);
    if (t <= stops.front().first)
        return stops.front().second;
    for (qsizetype i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].first) {
            const double span = stops[i].first - stops[i - 1].first;
            const double k = span > 0 ? (t - stops[i - 1].first) / span : 1;
            const QColor a = stops[i - 1].second, b = stops[i].second;
            return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * k), float(a.greenF() + (b.greenF() - a.greenF()) * k),
                                    float(a.blueF() + (b.blueF() - a.blueF()) * k),
                                    float(a.alphaF() + (b.alphaF() - a.alphaF()) * k));
        }
    }
    return stops.back().second;
}

// The bands of a ramp over `path`: each a piece of the path and its colour, back to front.
std::vector<std::pair<QPainterPath, QColor>> rampBands(const QPainterPath& path, const QGradient& ramp, int bands)
{
    std::vector<std::pair<QPainterPath, QColor>> out;
    const QRectF box = path.boundingRect();
    const double reach = std::hypot(box.width(), box.height()) + 4;
    if (ramp.type() == QGradient::RadialGradient) {
        const auto& r = static_cast<const QRadialGradient&>(ramp);
        // The outer colour everywhere, then ever smaller discs of the inner colours on top.
        out.emplace_back(path, rampAt(ramp, 1));
        for (int i = bands - 1; i >= 0; --i) {
            QPainterPath disc;
            // With 4 bands the discs have 0.875, 0.625, 0.375 and 0.125 of the radius and take the
            // colours at 0.75, 0.5, 0.25 and 0.
            const double radius = r.radius() * (i + 0.5) / bands;
            disc.addEllipse(r.center(), radius, radius);
            const QPainterPath piece = path.intersected(disc);
            if (!piece.isEmpty())
                out.emplace_back(piece, rampAt(ramp, double(i) / bands));
        }
        return out;
    }
    const auto& l = static_cast<const QLinearGradient&>(ramp);
    const QPointF a = l.start(), b = l.finalStop();
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    if (len < 1e-6) {
        out.emplace_back(path, rampAt(ramp, 0));
        return out;
    }
    const QPointF u = d / len, n(-u.y(), u.x());
    // Everything before the ramp's start in its first colour, then a band per step, the last
    // running on past the end.
    out.emplace_back(path, rampAt(ramp, 0));
    for (int i = 1; i < bands; ++i) {
        // With 4 bands the strips begin at 0.25, 0.5 and 0.75 of the ramp and take the colours at
        // 0.375, 0.625 and 0.875, the middle of each step.
        const double t0 = len * i / bands;
        const QPointF p0 = a + u * t0;
        QPolygonF strip;
        strip << p0 + n * reach << p0 - n * reach << p0 - n * reach + u * (reach + len) << p0 + n * reach + u * (reach + len);
        QPainterPath half;
        half.addPolygon(strip);
        half.closeSubpath();
        const QPainterPath piece = path.intersected(half);
        if (!piece.isEmpty())
            out.emplace_back(piece, rampAt(ramp, (i + 0.5) / bands));
    }
    return out;
}

} // namespace

void bandFill(LitLayer& layer, const QPainterPath& path, const QGradient& ramp, Material material, const Relief& relief,
              int bands)
{
    const auto pieces = rampBands(path, ramp, bands);
    // Material and relief are given once, for the whole path; the other bands are painted over it
    // as colour. The bands overlap, so translucent ramps belong in bandPaint.
    layer.fill(path, pieces.front().second, material, relief);
    for (std::size_t i = 1; i < pieces.size(); ++i)
        layer.paint(pieces[i].first, pieces[i].second);
}

void bandPaint(LitLayer& layer, const QPainterPath& path, const QGradient& ramp, int bands)
{
    // Colour only: overlapping translucent bands would add up, so each band is painted alone.
    const auto pieces = rampBands(path, ramp, bands);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        QPainterPath own = pieces[i].first;
        // Taking away just the next piece is enough as long as each piece lies within the one
        // before it.
        if (i + 1 < pieces.size())
            own = own.subtracted(pieces[i + 1].first);
        layer.paint(own, pieces[i].second);
    }
}

} // namespace zorvik::art::reef
