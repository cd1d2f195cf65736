#include "LayerFilters.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace rt {

namespace {

// One box pass over a line of `count` channels at `stride`, radius r.
template <class Get, class Set>
void boxLine(int count, int r, Get get, Set set, std::vector<int>& tmp)
{
    tmp.resize(size_t(count));
    for (int i = 0; i < count; ++i)
        tmp[size_t(i)] = get(i);
    const int window = 2 * r + 1;
    int sum = 0;
    for (int i = -r; i <= r; ++i)
        sum += (i >= 0 && i < count) ? tmp[size_t(i)] : 0;
    for (int i = 0; i < count; ++i) {
        set(i, sum / window);
        const int out = i - r, in = i + r + 1;
        if (out >= 0)
            sum -= tmp[size_t(out)];
        if (in < count)
            sum += tmp[size_t(in)];
    }
}

// Which channels a blur spreads: all four, or only the coverage (a glow or shadow reads
// nothing else).
enum class Channels { All, AlphaOnly };

void blurChannels(QImage& img, int rx, int ry, Channels channels = Channels::All)
{
    const int w = img.width(), h = img.height();
    if (w == 0 || h == 0)
        return;
    // The pixels are reached through one pointer: QImage::scanLine per pixel costs a
    // detach check each time.
    uchar* bits = img.bits();
    const qsizetype bpl = img.bytesPerLine();
    auto at = [bits, bpl](int x, int y) -> QRgb& { return reinterpret_cast<QRgb*>(bits + y * bpl)[x]; };
    const int firstShift = channels == Channels::AlphaOnly ? 24 : 0;
    std::vector<int> tmp;
    for (int pass = 0; pass < 2; ++pass) {
        if (rx > 0) {
            for (int y = 0; y < h; ++y) {
                auto* line = &at(0, y);
                for (int shift = firstShift; shift < 32; shift += 8) {
                    boxLine(
                        w, rx, [&](int i) { return int((line[i] >> shift) & 0xff); },
                        [&](int i, int v) { line[i] = (line[i] & ~(0xffu << shift)) | (QRgb(v) << shift); }, tmp);
                }
            }
        }
        if (ry > 0) {
            for (int x = 0; x < w; ++x) {
                for (int shift = firstShift; shift < 32; shift += 8) {
                    boxLine(
                        h, ry, [&](int i) { return int((at(x, i) >> shift) & 0xff); },
                        [&](int i, int v) {
                            QRgb& px = at(x, i);
                            px = (px & ~(0xffu << shift)) | (QRgb(v) << shift);
                        },
                        tmp);
                }
            }
        }
    }
}

int radiusFor(double size)
{
    return std::max(0, int(std::lround(size / 2)));
}

}  // namespace

void LayerFilters::blur(QImage& image, double sizeX, double sizeY)
{
    blurChannels(image, radiusFor(sizeX), radiusFor(sizeY));
}

void LayerFilters::apply(QImage& layer, const Filter& f, double scale)
{
    if (f.kind == Filter::Kind::Blur) {
        blur(layer, f.blurX * scale, f.blurY * scale);
        return;
    }
    // Glow and shadow: the layer's coverage, blurred, strengthened and coloured,
    // laid under the layer (the shadow moved by its distance).
    QImage shade(layer.size(), QImage::Format_ARGB32_Premultiplied);
    const QColor c = f.color;
    const double strength = std::max(0.0, f.strength) * c.alphaF();
    for (int y = 0; y < layer.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(shade.scanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            const int a = qAlpha(src[x]);
            dst[x] = qRgba(a, a, a, a);  // the coverage, blurred next
        }
    }
    blurChannels(shade, radiusFor(f.blurX * scale), radiusFor(f.blurY * scale), Channels::AlphaOnly);
    for (int y = 0; y < shade.height(); ++y) {
        auto* px = reinterpret_cast<QRgb*>(shade.scanLine(y));
        for (int x = 0; x < shade.width(); ++x) {
            const int a = std::min(255, int(qAlpha(px[x]) * strength + 0.5));
            px[x] = qRgba(c.red() * a / 255, c.green() * a / 255, c.blue() * a / 255, a);
        }
    }
    QImage out(layer.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    QPointF offset;
    if (f.kind == Filter::Kind::DropShadow) {
        const double rad = f.angle * M_PI / 180.0;
        offset = QPointF(std::cos(rad), std::sin(rad)) * f.distance * scale;
    }
    p.drawImage(offset, shade);
    p.drawImage(0, 0, layer);
    p.end();
    layer = std::move(out);
}

QImage LayerFilters::transformed(const QImage& source, const ColorTransform& ct)
{
    QImage out = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < out.height(); ++y) {
        auto* px = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb plain = qUnpremultiply(px[x]);
            const int r = ColorTransform::channel(qRed(plain), ct.redMultiplier, ct.redOffset);
            const int g = ColorTransform::channel(qGreen(plain), ct.greenMultiplier, ct.greenOffset);
            const int b = ColorTransform::channel(qBlue(plain), ct.blueMultiplier, ct.blueOffset);
            const int a = ColorTransform::channel(qAlpha(plain), ct.alphaMultiplier, ct.alphaOffset);
            px[x] = qPremultiply(qRgba(r, g, b, a));
        }
    }
    return out;
}

}  // namespace rt
