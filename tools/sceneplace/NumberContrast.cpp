/*
 * Draws the number's shape into a coverage mask, then compares the picture's colour with the tint
 * wherever the mask is well covered. Mask and picture share one pixel grid, offset by the box's
 * corner.
 */
#include "NumberContrast.h"

#include "LabColour.h"

#include <QPainter>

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
    // The painter applies the last transform first: a glyph point goes through the placement, then
    // the density, then the shift to the mask's corner. Reordering these calls would misalign the
    // mask.
    p.translate(-box.topLeft());
    p.scale(density, density);
    p.setTransform(placement, true);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(path);
    return mask;
}

} // namespace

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
            // At least 192 of 255 means about three quarters covered, which leaves out the soft
            // edges of strokes. Pixels beyond the picture count in neither total.
            if (m[x] < 192 || py < 0 || px < 0 || py >= picture.height() || px >= picture.width())
                continue;
            ++inside;
            if (LabColour::deltaE(LabColour::toLab(picture.pixelColor(px, py)), tintLab) >= threshold)
                ++seen;
        }
    }
    // A number with no counted pixel scores 0, as if wholly unseen.
    return inside ? double(seen) / inside : 0;
}

} // namespace zorvik::place
