#pragma once

#include "Glacier.h"

#include <QLinearGradient>

namespace zorvik::art::glacier {

// A plane: a shape whose height runs evenly from `ha` at `a` to `hb` at `b`, so the light
// shades it as one tilted face (ice facets, roof slopes, the sides of a crate).
inline void tilted(LitLayer& layer, const QPainterPath& path, const QBrush& colour, Material material, QPointF a,
                   double ha, QPointF b, double hb)
{
    layer.fill(path, colour, material, Relief::flat(ha));
    QLinearGradient g(a, b);
    g.setColorAt(0, LitLayer::reliefColour(ha));
    g.setColorAt(1, LitLayer::reliefColour(hb));
    layer.reliefPainter().setPen(Qt::NoPen);
    layer.reliefPainter().setBrush(g);
    layer.reliefPainter().drawPath(path);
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
