#pragma once

#include "Glacier.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zorvik::art::glacier {

// A plane: a shape whose height runs evenly from `ha` at `a` to `hb` at `b`, so the light
// shades it as one tilted face (ice facets, roof slopes, the sides of a crate). The slope is laid
// down as narrow flat bands across the a-b axis, which the canvas smooths: a gradient brush on
// the 16-bit relief image is filled by several threads at once and comes out differently from
// run to run.
inline void tilted(LitLayer& layer, const QPainterPath& path, const QBrush& colour, Material material, QPointF a,
                   double ha, QPointF b, double hb)
{
    layer.fill(path, colour, material, Relief::flat(ha));
    const QPointF axis = b - a;
    const double length = std::hypot(axis.x(), axis.y());
    if (length < 0.5)
        return;
    const QPointF along = axis / length, across(-along.y(), along.x());
    const int bands = std::clamp(int(length / 0.5), 2, 48);
    const double reach = 4 * std::max(path.boundingRect().width(), path.boundingRect().height()) + 10;
    QPainter& relief = layer.reliefPainter();
    relief.save();
    relief.setClipPath(path, Qt::IntersectClip);
    relief.setPen(Qt::NoPen);
    for (int k = 0; k <= bands; ++k) {
        // Band k covers [k - 0.5, k + 0.5] steps along the axis; the first and last reach beyond.
        const double t0 = k == 0 ? -reach : (k - 0.5) * length / bands;
        const double t1 = k == bands ? length + reach : (k + 0.5) * length / bands;
        const QPointF p0 = a + along * t0, p1 = a + along * t1;
        const QPolygonF strip{p0 - across * reach, p1 - across * reach, p1 + across * reach, p0 + across * reach};
        relief.setBrush(LitLayer::reliefColour(ha + (hb - ha) * double(k) / bands));
        relief.drawPolygon(strip);
    }
    relief.restore();
}

inline QLinearGradient vgrad(double y0, double y1, const QColor& a, const QColor& b)
{
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

inline QLinearGradient hgrad(double x0, double x1, const QColor& a, const QColor& b)
{
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

inline QPainterPath line(QPointF a, QPointF b)
{
    QPainterPath p;
    p.moveTo(a);
    p.lineTo(b);
    return p;
}

inline QPainterPath curve(QPointF a, QPointF c, QPointF b)
{
    QPainterPath p;
    p.moveTo(a);
    p.quadTo(c, b);
    return p;
}

} // namespace zorvik::art::glacier
