#pragma once

#include "EpisodePackage.h"

#include <QPolygonF>

namespace zorvik::place {

// Where a placed number's hit area lies in its scene, and whether two of them touch.
class HitGeometry {
public:
    // The hit area's four corners in scene coordinates.
    static QPolygonF quad(const HiddenNumber& number);
    static QPolygonF quad(const QTransform& placement, const QSizeF& hitArea);

    // True when the two convex quads overlap or come closer than `gap` pixels.
    static bool overlaps(const QPolygonF& a, const QPolygonF& b, double gap = 0);
};

} // namespace zorvik::place
