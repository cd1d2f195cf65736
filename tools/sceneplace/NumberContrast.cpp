#include "NumberContrast.h"

#include "LabColour.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zorvik::place {

using Lab = LabColour::Lab;

namespace {

// Renders the coverage of `path` (scene coordinates through `placement`) into a mask aligned
// with the device pixels of `box`.
QImage coverage(const QRect& box, double density, const QPainterPath& path, const QTransform& placement)
{
    QImage mask(box.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-box.topLeft());
    p.scale(density, density);
    p.setTransform(placement, true);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(path);
    return mask;
}

} // namespace

NumberContrast::Sample NumberContrast::sample(const QImage& picture, double density, const QPainterPath& glyph,
                                              const QSizeF& hitArea, const QTransform& placement)
{
    QPainterPath area;
    area.addRect(QRectF(QPointF(-hitArea.width() / 2, -hitArea.height() / 2), hitArea));
    const QRectF sceneBox = placement.mapRect(area.boundingRect().united(glyph.boundingRect()));
    const QRect box = QRectF(sceneBox.topLeft() * density, sceneBox.bottomRight() * density).toAlignedRect().adjusted(-1, -1, 1, 1);
    const QImage glyphMask = coverage(box, density, glyph, placement);
    // The ring: inside the hit area, clear of the strokes by a pixel's margin.
    QPainterPathStroker widen;
    widen.setWidth(2.0 / density * 2);
    const QImage haloMask = coverage(box, density, glyph.united(widen.createStroke(glyph)), placement);
    const QImage areaMask = coverage(box, density, area, placement);

    Sample s;
    std::vector<QColor> ring;
    for (int y = 0; y < box.height(); ++y) {
        const int py = box.top() + y;
        if (py < 0 || py >= picture.height())
            continue;
        const uchar* g = glyphMask.constScanLine(y);
        const uchar* h = haloMask.constScanLine(y);
        const uchar* a = areaMask.constScanLine(y);
        for (int x = 0; x < box.width(); ++x) {
            const int px = box.left() + x;
            if (px < 0 || px >= picture.width())
                continue;
            if (g[x] > 127)
                ++s.glyphPixels;
            if (a[x] > 127 && h[x] == 0)
                ring.push_back(picture.pixelColor(px, py));
        }
    }
    s.ringPixels = int(ring.size());
    if (ring.empty())
        return s;
    Lab mean{0, 0, 0};
    std::vector<Lab> labs;
    labs.reserve(ring.size());
    for (const QColor& c : ring) {
        labs.push_back(LabColour::toLab(c));
        for (int i = 0; i < 3; ++i)
            mean[i] += labs.back()[i] / double(ring.size());
    }
    s.surroundMean = LabColour::fromLab(mean);
    double spread = 0;
    for (const Lab& l : labs)
        spread += LabColour::deltaE(l, mean);
    s.surroundSpread = spread / double(labs.size());
    return s;
}

double NumberContrast::visibleShare(const QImage& picture, double density, const QPainterPath& glyph,
                                    const QTransform& placement, const QColor& tint, double threshold)
{
    const QRectF sceneBox = placement.mapRect(glyph.boundingRect());
    const QRect box = QRectF(sceneBox.topLeft() * density, sceneBox.bottomRight() * density).toAlignedRect();
    const QImage mask = coverage(box, density, glyph, placement);
    const Lab tintLab = LabColour::toLab(tint);
    int inside = 0, seen = 0;
    for (int y = 0; y < box.height(); ++y) {
        const int py = box.top() + y;
        const uchar* m = mask.constScanLine(y);
        for (int x = 0; x < box.width(); ++x) {
            const int px = box.left() + x;
            if (m[x] < 192 || py < 0 || px < 0 || py >= picture.height() || px >= picture.width())
                continue;
            ++inside;
            if (LabColour::deltaE(LabColour::toLab(picture.pixelColor(px, py)), tintLab) >= threshold)
                ++seen;
        }
    }
    return inside ? double(seen) / inside : 0;
}

} // namespace zorvik::place
