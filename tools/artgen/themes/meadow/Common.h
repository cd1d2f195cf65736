#pragma once

#include "Colours.h"
#include "LitCanvas.h"
#include "SeededRandom.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

// Shapes and colours the meadow's painters share.
namespace zorvik::art::meadow {

using Rng = SeededRandom;

inline constexpr double kTau = 2 * 3.14159265358979323846;

inline QPainterPath ellipse(QPointF c, double rx, double ry)
{
    QPainterPath p;
    p.addEllipse(c, rx, ry);
    return p;
}

inline QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath p;
    p.addPolygon(QPolygonF(points));
    p.closeSubpath();
    return p;
}

inline QPainterPath polygon(const QPolygonF& points)
{
    QPainterPath p;
    p.addPolygon(points);
    p.closeSubpath();
    return p;
}

inline QPainterPath rect(double x, double y, double w, double h)
{
    QPainterPath p;
    p.addRect(QRectF(x, y, w, h));
    return p;
}

// A closed smooth outline through the points (midpoint quadratic curves).
inline QPainterPath smoothClosed(const std::vector<QPointF>& pts)
{
    QPainterPath p;
    const std::size_t n = pts.size();
    if (n < 3)
        return p;
    p.moveTo((pts[n - 1] + pts[0]) / 2);
    for (std::size_t i = 0; i < n; ++i)
        p.quadTo(pts[i], (pts[i] + pts[(i + 1) % n]) / 2);
    p.closeSubpath();
    return p;
}

// An irregular rounded shape about an ellipse: `rough` is the share its radius wanders.
inline QPainterPath blob(QPointF c, double rx, double ry, Rng& rng, double rough = 0.15, int points = 12)
{
    std::vector<QPointF> pts;
    const double phase = rng.range(0, kTau);
    for (int i = 0; i < points; ++i) {
        const double a = phase + kTau * i / points;
        const double k = 1 + rng.spread(rough);
        pts.push_back(c + QPointF(std::cos(a) * rx * k, std::sin(a) * ry * k));
    }
    return smoothClosed(pts);
}

// A blob with a flat underside at `c.y() + ry * flat` (a stone on the ground, a cloud's base).
inline QPainterPath flatBlob(QPointF c, double rx, double ry, Rng& rng, double rough = 0.12, double flat = 0.55)
{
    std::vector<QPointF> pts;
    for (int i = 0; i < 12; ++i) {
        const double a = kTau * i / 12;
        const double k = 1 + rng.spread(rough);
        QPointF q = c + QPointF(std::cos(a) * rx * k, std::sin(a) * ry * k);
        q.setY(std::min(q.y(), c.y() + ry * flat));
        pts.push_back(q);
    }
    return smoothClosed(pts);
}

// A limb that tapers from `w0` to `w1` along a quadratic curve.
inline QPainterPath limb(QPointF from, QPointF ctrl, QPointF to, double w0, double w1)
{
    std::vector<QPointF> left, right;
    const int n = 16;
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n, u = 1 - t;
        const QPointF q = from * (u * u) + ctrl * (2 * u * t) + to * (t * t);
        QPointF d = (ctrl - from) * (2 * u) + (to - ctrl) * (2 * t);
        const double len = std::max(1e-6, std::hypot(d.x(), d.y()));
        const QPointF nrm(-d.y() / len, d.x() / len);
        const double w = (w0 + (w1 - w0) * t) / 2;
        left.push_back(q + nrm * w);
        right.push_back(q - nrm * w);
    }
    QPainterPath p;
    p.moveTo(left[0]);
    for (std::size_t i = 1; i < left.size(); ++i)
        p.lineTo(left[i]);
    // A rounded tip.
    p.quadTo(to + (to - ctrl) * (w1 * 0.5 / std::max(1.0, std::hypot((to - ctrl).x(), (to - ctrl).y()))), right.back());
    for (std::size_t i = right.size() - 1; i-- > 0;)
        p.lineTo(right[i]);
    p.closeSubpath();
    return p;
}

inline QLinearGradient vertical(double y0, double y1, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

inline QLinearGradient along(QPointF a, QPointF b, const QColor& from, const QColor& to)
{
    QLinearGradient g(a, b);
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    return g;
}

// The layer of things standing on the ground painted on the layer before it: each throws its
// silhouette's shadow a little down and to the right.
inline LayerStyle standing(double haze = 0) { return {.haze = haze, .dropShadow = 0.45, .dropOffset = 3, .dropSoftness = 2.5}; }

// A colour moved a little in lightness and hue, for one instance of many.
inline QColor vary(const QColor& c, Rng& rng, double amount = 0.06)
{
    const double k = 1 + rng.spread(amount * 1.5);
    return Colours::jitter(Colours::shade(c, k), rng, amount * 0.4);
}

// A plane of the relief that rises evenly from `h0` at `a` to `h1` at `b` (a roof's pitch, a
// wall turning away from the light); colour and material as fill().
void slopeFill(LitLayer& layer, const QPainterPath& path, const QBrush& colour, Material material, QPointF a, double h0,
               QPointF b, double h1);

// A lumpy mass (leaves, a cloud, wool): the lobes' union takes the colour and material, and each
// lobe bulges as a dome of its own from `base` to `base + rise`, later lobes over earlier ones.
// Far cheaper than a rounded rim for shapes of many parts.
struct Lobe {
    QPointF centre;
    double rx, ry;
};
void lumps(LitLayer& layer, const std::vector<Lobe>& lobes, const QBrush& colour, Material material, double base, double rise);

// A place where the scenery takes on a given colour (the carriers of a level's fixed numbers):
// full colour within `inner`, the scenery's own at `outer`.
struct Spot {
    QPointF at;
    QColor colour;
    double inner;
    double outer;
};

class Tone {
public:
    void add(const Spot& s) { spots_.push_back(s); }
    // The share of a spot's colour at a place (0 none, 1 all).
    double weight(QPointF at, const Spot** which = nullptr) const;
    // `base` pulled towards the spots round `at`, lighter or darker by `variation` as the piece's own.
    QColor apply(QPointF at, const QColor& base, double variation = 0) const;
    bool empty() const { return spots_.empty(); }

private:
    std::vector<Spot> spots_;
};

} // namespace zorvik::art::meadow
