#pragma once

#include "Colours.h"
#include "LitCanvas.h"
#include "SeededRandom.h"

#include <QPainterPath>
#include <QPointF>

#include <cmath>
#include <vector>

namespace zorvik::art::jungle {

using Rng = SeededRandom;

inline QPointF polar(QPointF from, double length, double angle)
{
    return from + QPointF(std::cos(angle) * length, std::sin(angle) * length);
}

// A smooth closed curve through the points (Catmull-Rom turned into cubics).
QPainterPath smoothClosed(const std::vector<QPointF>& points);
// A smooth open curve through the points.
QPainterPath smoothOpen(const std::vector<QPointF>& points);
// A lumpy round outline: `rough` is the share by which the radius wanders.
QPainterPath blob(QPointF centre, double rx, double ry, Rng& rng, double rough, int corners = 12);
// A pointed leaf from `base` along `angle` (radians); `bend` moves the tip sideways.
QPainterPath leaf(QPointF base, double angle, double length, double width, double bend = 0);
// A polygon with its corners jittered by `chip` (hewn stone, broken planks).
QPainterPath chipped(const std::vector<QPointF>& corners, Rng& rng, double chip);
QPainterPath rect(const QRectF& r);
QPainterPath ellipse(QPointF c, double rx, double ry);
QPainterPath polygon(const std::vector<QPointF>& points);
// A tapering band along a curve: width w0 at the start, w1 at the end.
QPainterPath taperedBand(const QPainterPath& spine, double w0, double w1, int steps = 16);

inline QColor vary(const QColor& c, Rng& rng, double amount = 0.05)
{
    return Colours::jitter(c, rng, amount);
}
inline QColor shade(const QColor& c, double f)
{
    return Colours::shade(c, f);
}
inline QColor mix(const QColor& a, const QColor& b, double t)
{
    return Colours::mix(a, b, t);
}

// The scene's light: a warm sun from the upper left through a hazy green canopy.
Light jungleLight();

} // namespace zorvik::art::jungle
