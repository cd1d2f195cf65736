#pragma once

#include "LabColour.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QTransform>

namespace zorvik::place {

// How much of a tinted number a searching eye can pick out of the picture beneath it.
class NumberContrast {
public:
    // The share of the number's pixels that differ from the picture beneath by at least
    // `threshold` ΔE once drawn in `tint`. `picture` is held at `density` pixels per scene
    // pixel; `glyph` is in the clip's own coordinates, placed by `placement`.
    static double visibleShare(const QImage& picture, double density, const QPainterPath& glyph,
                               const QTransform& placement, const QColor& tint, double threshold);
};

} // namespace zorvik::place
