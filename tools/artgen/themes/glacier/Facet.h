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
    double y0, y1;   // x0, x1 when across
    QColor a, b;
    bool across = false;   // shades left to right
    QColor at(double t) const { return Colours::mix(a, b, std::clamp(t, 0.0, 1.0)); }
};

inline Band vgrad(double y0, double y1, const QColor& a, const QColor& b) { return {y0, y1, a, b}; }

// Colour only: the bands over what is there. Band edges lie on the image's pixel grid, so
// neighbouring bands meet without a seam.
inline void bandPaint(LitLayer& layer, const QPainterPath& path, const Band& band, int count = 0)
{
    const QRectF box = path.boundingRect();
    double lo = band.y0, hi = band.y1;
    QColor a = band.a, b = band.b;
    if (hi < lo) {
        std::swap(lo, hi);
        std::swap(a, b);
    }
    const double span = hi - lo;
    if (count <= 0)
        count = std::clamp(int(span / 1.5), 2, 24);
    const bool opaque = a.alpha() == 255 && b.alpha() == 255;
    const double start = band.across ? box.left() : box.top(), end = (band.across ? box.right() : box.bottom()) + 2;
    for (int i = 0; i < count; ++i) {
        double u = i == 0 ? start - 2 : std::round((lo + span * i / count) * 2) / 2;
        double uEnd = i == count - 1 || opaque ? end : std::round((lo + span * (i + 1) / count) * 2) / 2;
        if (uEnd <= u || u > end)
            continue;
        QPainterPath strip;
        if (band.across)
            strip.addRect(QRectF(u, box.top() - 2, uEnd - u, box.height() + 4));
        else
            strip.addRect(QRectF(box.left() - 2, u, box.width() + 4, uEnd - u));
        layer.paint(path.intersected(strip), Colours::mix(a, b, (i + 0.5) / count));
    }
}

// A shape shaded top to bottom: relief and material as one, colour in bands.
inline void bandFill(LitLayer& layer, const QPainterPath& path, const Band& band, Material material, const Relief& relief = {})
{
    layer.fill(path, band.a.alpha() == 255 ? band.a : QColor(0, 0, 0, 0), material, relief);
    bandPaint(layer, path, band);
}

inline Band hgrad(double x0, double x1, const QColor& a, const QColor& b) { return {x0, x1, a, b, true}; }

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
