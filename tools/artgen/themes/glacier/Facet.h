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

// A vertical shading from `a` at y0 to `b` at y1, laid as flat bands (a gradient brush in a
// layer would not come out the same from run to run).
struct Band {
    double y0, y1;
    QColor a, b;
    QColor at(double t) const { return Colours::mix(a, b, std::clamp(t, 0.0, 1.0)); }
};

inline Band vgrad(double y0, double y1, const QColor& a, const QColor& b) { return {y0, y1, a, b}; }

// Colour only: the bands over what is there. Band edges lie on the image's pixel grid, so
// neighbouring bands meet without a seam.
inline void bandPaint(LitLayer& layer, const QPainterPath& path, const Band& band, int count = 0)
{
    const QRectF box = path.boundingRect();
    const double span = band.y1 - band.y0;
    if (count <= 0)
        count = std::clamp(int(std::abs(span) / 1.5), 2, 24);
    const bool opaque = band.a.alpha() == 255 && band.b.alpha() == 255;
    const double left = box.left() - 2, width = box.width() + 4, bottom = box.bottom() + 2;
    for (int i = 0; i < count; ++i) {
        double y = i == 0 ? box.top() - 2 : std::round((band.y0 + span * i / count) * 2) / 2;
        double yEnd = i == count - 1 || opaque ? bottom : std::round((band.y0 + span * (i + 1) / count) * 2) / 2;
        if (yEnd <= y || y > bottom)
            continue;
        QPainterPath strip;
        strip.addRect(QRectF(left, y, width, yEnd - y));
        layer.paint(path.intersected(strip), band.at((i + 0.5) / count));
    }
}

// A shape shaded top to bottom: relief and material as one, colour in bands.
inline void bandFill(LitLayer& layer, const QPainterPath& path, const Band& band, Material material, const Relief& relief = {})
{
    layer.fill(path, band.a.alpha() == 255 ? band.a : QColor(0, 0, 0, 0), material, relief);
    bandPaint(layer, path, band);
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
