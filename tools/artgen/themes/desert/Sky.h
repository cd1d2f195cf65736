#pragma once

#include "Common.h"

#include <functional>

namespace zorvik::art::desert {

struct SkyColours {
    QColor zenith, middle, horizon, sun;
};

// The unlit sky: a gradient, the sun's glow and thin streaks of high cloud.
void paintSky(QPainter& p, Rng r, QRectF area, const SkyColours& colours, QPointF sun, double sunRadius, int streaks);
// A heaped fair-weather cloud standing on its flat floor at `base`.
void paintCumulus(QPainter& p, Rng r, QPointF base, double width, const QColor& lit, const QColor& shade);
// A flock of distant birds.
void paintBirds(QPainter& p, Rng r, QRectF area, int count, const QColor& colour);

// Things of one layer, painted from the back (smallest y) to the front.
class DepthSort {
public:
    void add(double y, std::function<void()> paint) { items_.push_back({y, std::move(paint)}); }
    void run();

private:
    struct Item {
        double y;
        std::function<void()> paint;
    };
    std::vector<Item> items_;
};

} // namespace zorvik::art::desert
