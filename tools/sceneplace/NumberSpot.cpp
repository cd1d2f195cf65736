#include "NumberSpot.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace zorvik::place {

QRect NumberSpot::boxOf(const LabPicture& picture, const QPainterPath& glyph, const QTransform& placement)
{
    const QRectF scene = placement.mapRect(glyph.boundingRect());
    const double k = picture.density();
    return QRectF(scene.topLeft() * k, scene.bottomRight() * k).toAlignedRect();
}

QRect NumberSpot::ringOf(const QRect& box)
{
    // As wide as the box's shorter side: wide enough to reach past a patch the size of the
    // number, narrow enough to stay its neighbourhood.
    const int w = std::max(4, std::min(box.width(), box.height()));
    return box.adjusted(-w, -w, w, w);
}

double NumberSpot::markingOf(const LabPicture& picture, const QRect& box)
{
    return LabColour::deltaE(picture.mean(box), picture.ringMean(ringOf(box), box));
}

NumberSpot NumberSpot::measure(const LabPicture& picture, const QPainterPath& glyph, const QTransform& placement,
                               const Lab& tint)
{
    NumberSpot s;
    s.box = boxOf(picture, glyph, placement);
    s.texture = picture.detail(s.box);
    s.marking = markingOf(picture, s.box);

    // The strokes' coverage, aligned with the picture's pixels.
    const QRect box = s.box.adjusted(-1, -1, 1, 1);
    QImage mask(box.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-box.topLeft());
        p.scale(picture.density(), picture.density());
        p.setTransform(placement, true);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(glyph);
    }
    // Sums of the colour beneath, over the whole number and over each quarter of its box.
    const QPoint middle = s.box.center();
    double sum[5][4] = {};
    for (int y = 0; y < box.height(); ++y) {
        const int py = box.top() + y;
        if (py < 0 || py >= picture.height())
            continue;
        const uchar* m = mask.constScanLine(y);
        for (int x = 0; x < box.width(); ++x) {
            const int px = box.left() + x;
            if (m[x] < 128 || px < 0 || px >= picture.width())
                continue;
            const Lab c = picture.at(px, py);
            const int quarter = 1 + (px >= middle.x() ? 1 : 0) + (py >= middle.y() ? 2 : 0);
            for (int part : {0, quarter}) {
                for (int i = 0; i < 3; ++i)
                    sum[part][i] += c[std::size_t(i)];
                sum[part][3] += 1;
            }
        }
    }
    s.strokePixels = int(sum[0][3]);
    if (s.strokePixels == 0)
        return s;
    s.beneath = {sum[0][0] / sum[0][3], sum[0][1] / sum[0][3], sum[0][2] / sum[0][3]};
    s.contrast = LabColour::deltaE(tint, s.beneath);
    s.worstPart = s.contrast;
    for (int part = 1; part < 5; ++part) {
        // A quarter holding only a sliver of stroke says little about what the eye sees.
        if (sum[part][3] < 0.1 * s.strokePixels)
            continue;
        const Lab q{sum[part][0] / sum[part][3], sum[part][1] / sum[part][3], sum[part][2] / sum[part][3]};
        s.worstPart = std::max(s.worstPart, LabColour::deltaE(tint, q));
    }
    return s;
}

} // namespace zorvik::place
