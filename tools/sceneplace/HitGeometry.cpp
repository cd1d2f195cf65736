/*
 * Turns a hit area and its placement into a quad in scene coordinates, then tests two such quads
 * by projecting both onto the normals of their edges.
 */
#include "HitGeometry.h"

#include <cmath>
#include <limits>

namespace zorvik::place {

QPolygonF HitGeometry::quad(const HiddenNumber& number)
{
    return quad(number.placement, number.hitArea);
}

QPolygonF HitGeometry::quad(const QTransform& placement, const QSizeF& hitArea)
{
    // The area is centred on the local origin, so a rotation in the placement turns it about its
    // own middle.
    const double w = hitArea.width() / 2, h = hitArea.height() / 2;
    return placement.map(QPolygonF({QPointF(-w, -h), QPointF(w, -h), QPointF(w, h), QPointF(-w, h)}));
}

bool HitGeometry::overlaps(const QPolygonF& a, const QPolygonF& b, double gap)
{
    // Separating axes: two convex shapes are apart when some edge normal separates them.
    for (const QPolygonF* shape : {&a, &b}) {
        const int n = int(shape->size());
        for (int i = 0; i < n; ++i) {
            const QPointF edge = shape->at((i + 1) % n) - shape->at(i);
            const double len = std::hypot(edge.x(), edge.y());
            // A repeated corner gives an edge without direction, and dividing by its length would
            // spoil the axis.
            if (len < 1e-9)
                continue;
            // Unit length keeps the projections in pixels, so `gap` can be added to them directly.
            const QPointF axis(-edge.y() / len, edge.x() / len);
            double minA = std::numeric_limits<double>::max(), maxA = -minA, minB = minA, maxB = -minA;
            for (const QPointF& p : a) {
                const double d = QPointF::dotProduct(p, axis);
                minA = std::min(minA, d);
                maxA = std::max(maxA, d);
            }
            for (const QPointF& p : b) {
                const double d = QPointF::dotProduct(p, axis);
                minB = std::min(minB, d);
                maxB = std::max(maxB, d);
            }
            // With maxA 10 and gap 2, a minB of 12 counts as apart and 11.9 does not; at gap 0,
            // shapes that merely touch are apart.
            if (maxA + gap <= minB || maxB + gap <= minA)
                return false;
        }
    }
    return true;
}

} // namespace zorvik::place
