#pragma once

#include "Common.h"

// The stems of the big trees: a trunk and its boughs painted as one piece of bark, so that a
// bough grows out of the trunk without a seam, tapering to its tip, with furrows, knots and the
// shade of its own bulk.
namespace zorvik::art::meadow {

struct Branch {
    QPointF from, ctrl, to;
    double w0, w1;
    QColor colour;          // the bark's colour from a quarter of the way out
    double hold = 2.2;      // how long the bough keeps its girth before it tapers (1 evenly)
};

// A trunk from `foot` to `top`, its colour turning from `footColour` to `topColour` (by the stops,
// pairs of height share and colour, when given), and its branches.
void stem(LitLayer& layer, QPointF foot, QPointF top, double footWidth, double topWidth,
          const std::vector<std::pair<double, QColor>>& colours, const std::vector<Branch>& branches, double height, Rng rng);

// The outline of a bough tapering from `w0` to `w1` along a quadratic curve, thick for longer the
// larger `hold`.
QPainterPath taperedLimb(QPointF from, QPointF ctrl, QPointF to, double w0, double w1, double hold);

} // namespace zorvik::art::meadow
