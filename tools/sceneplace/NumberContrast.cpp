#include "NumberContrast.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zorvik::place {

namespace {

double toLinear(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double toGamma(double c)
{
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

double labF(double t)
{
    return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
}

double labFInverse(double t)
{
    return t * t * t > 216.0 / 24389 ? t * t * t : (116 * t - 16) / (24389.0 / 27);
}

constexpr double kXn = 0.95047, kYn = 1.0, kZn = 1.08883;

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

NumberContrast::Lab NumberContrast::toLab(const QColor& colour)
{
    const double r = toLinear(colour.redF()), g = toLinear(colour.greenF()), b = toLinear(colour.blueF());
    const double x = 0.4124564 * r + 0.3575761 * g + 0.1804375 * b;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = 0.0193339 * r + 0.1191920 * g + 0.9503041 * b;
    const double fx = labF(x / kXn), fy = labF(y / kYn), fz = labF(z / kZn);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

QColor NumberContrast::fromLab(const Lab& lab, bool* clipped)
{
    const double fy = (lab[0] + 16) / 116, fx = fy + lab[1] / 500, fz = fy - lab[2] / 200;
    const double x = labFInverse(fx) * kXn, y = labFInverse(fy) * kYn, z = labFInverse(fz) * kZn;
    const double rgb[3] = {3.2404542 * x - 1.5371385 * y - 0.4985314 * z,
                           -0.9692660 * x + 1.8760108 * y + 0.0415560 * z,
                           0.0556434 * x - 0.2040259 * y + 1.0572252 * z};
    int out[3];
    bool clip = false;
    for (int i = 0; i < 3; ++i) {
        const double v = toGamma(rgb[i]);
        clip = clip || v < -0.002 || v > 1.002;
        out[i] = std::clamp(int(std::lround(v * 255)), 0, 255);
    }
    if (clipped)
        *clipped = clip;
    return QColor(out[0], out[1], out[2]);
}

double NumberContrast::deltaE(const QColor& a, const QColor& b)
{
    const Lab p = toLab(a), q = toLab(b);
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2]));
}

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
        labs.push_back(toLab(c));
        for (int i = 0; i < 3; ++i)
            mean[i] += labs.back()[i] / double(ring.size());
    }
    s.surroundMean = fromLab(mean);
    double spread = 0;
    for (const Lab& l : labs)
        spread += std::sqrt((l[0] - mean[0]) * (l[0] - mean[0]) + (l[1] - mean[1]) * (l[1] - mean[1]) +
                            (l[2] - mean[2]) * (l[2] - mean[2]));
    s.surroundSpread = spread / double(labs.size());
    return s;
}

double NumberContrast::visibleShare(const QImage& picture, double density, const QPainterPath& glyph,
                                    const QTransform& placement, const QColor& tint, double threshold)
{
    const QRectF sceneBox = placement.mapRect(glyph.boundingRect());
    const QRect box = QRectF(sceneBox.topLeft() * density, sceneBox.bottomRight() * density).toAlignedRect();
    const QImage mask = coverage(box, density, glyph, placement);
    const Lab tintLab = toLab(tint);
    int inside = 0, seen = 0;
    for (int y = 0; y < box.height(); ++y) {
        const int py = box.top() + y;
        const uchar* m = mask.constScanLine(y);
        for (int x = 0; x < box.width(); ++x) {
            const int px = box.left() + x;
            if (m[x] < 192 || py < 0 || px < 0 || py >= picture.height() || px >= picture.width())
                continue;
            ++inside;
            const Lab under = toLab(picture.pixelColor(px, py));
            const double d = std::sqrt((under[0] - tintLab[0]) * (under[0] - tintLab[0]) +
                                       (under[1] - tintLab[1]) * (under[1] - tintLab[1]) +
                                       (under[2] - tintLab[2]) * (under[2] - tintLab[2]));
            if (d >= threshold)
                ++seen;
        }
    }
    return inside ? double(seen) / inside : 0;
}

} // namespace zorvik::place
