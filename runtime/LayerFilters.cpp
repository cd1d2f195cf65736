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

// The whole part of sum / window, as a multiplication: exact for the sums of a window of
// bytes (the half added keeps a product just short of a whole number from dropping to the
// one below, and is far too small to reach the next).
struct Divide {
    explicit Divide(int window) : inverse(1.0f / float(window)) {}
    uchar operator()(int sum) const { return uchar(int((float(sum) + 0.5f) * inverse)); }
    float inverse;
};

// One plane of 8-bit values blurred as blurChannels blurs a channel: two box passes each
// way, nothing beyond the edges. Rows are walked in memory order both ways.
void blurPlane(std::vector<uchar>& plane, int w, int h, int rx, int ry)
{
    std::vector<int> prefix;
    std::vector<int> sums;
    std::vector<uchar> before;
    for (int pass = 0; pass < 2; ++pass) {
        if (rx > 0) {
            // Sums along the row first; each value is then the difference of two of them.
            const Divide divide(2 * rx + 1);
            prefix.resize(size_t(w) + 1);
            int* const before = prefix.data();
            for (int y = 0; y < h; ++y) {
                uchar* const out = plane.data() + size_t(y) * size_t(w);
                before[0] = 0;
                for (int i = 0; i < w; ++i)
                    before[i + 1] = before[i] + out[i];
                const int inner0 = std::min(rx, w), inner1 = std::max(inner0, w - rx - 1);
                for (int i = 0; i < inner0; ++i)
                    out[i] = divide(before[std::min(i + rx + 1, w)]);
                for (int i = inner0; i < inner1; ++i)
                    out[i] = divide(before[i + rx + 1] - before[i - rx]);
                for (int i = inner1; i < w; ++i)
                    out[i] = divide(before[std::min(i + rx + 1, w)] - before[std::max(i - rx, 0)]);
            }
        }
        if (ry > 0) {
            // A sliding sum per column: add the row entering the window, drop the one leaving.
            const Divide divide(2 * ry + 1);
            before = plane;
            sums.assign(size_t(w), 0);
            int* sum = sums.data();
            auto row = [&](int y) { return before.data() + size_t(y) * size_t(w); };
            for (int y = 0; y <= std::min(ry, h - 1); ++y) {
                const uchar* in = row(y);
                for (int x = 0; x < w; ++x)
                    sum[x] += in[x];
            }
            for (int y = 0; y < h; ++y) {
                uchar* out = plane.data() + size_t(y) * size_t(w);
                for (int x = 0; x < w; ++x)
                    out[x] = divide(sum[x]);
                const uchar* leaving = y - ry >= 0 ? row(y - ry) : nullptr;
                const uchar* entering = y + ry + 1 < h ? row(y + ry + 1) : nullptr;
                if (leaving && entering) {
                    for (int x = 0; x < w; ++x)
                        sum[x] += int(entering[x]) - int(leaving[x]);
                } else if (leaving) {
                    for (int x = 0; x < w; ++x)
                        sum[x] -= leaving[x];
                } else if (entering) {
                    for (int x = 0; x < w; ++x)
                        sum[x] += entering[x];
                }
            }
        }
    }
}

// A premultiplied pixel laid over another.
inline QRgb over(QRgb top, QRgb under)
{
    const uint keep = 255 - qAlpha(top);
    if (keep == 0 || under == 0)
        return top;
    // Both pairs of channels at once, each multiplied by keep/255 with rounding.
    auto scale = [keep](uint v) {
        uint t = (v & 0xff00ff) * keep;
        t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
        return t & 0xff00ff;
    };
    return top + (scale(under) | (scale(under >> 8) << 8));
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
    // Glow and shadow: the layer's coverage, blurred, strengthened and coloured, laid under
    // the layer (the shadow moved by its distance, to the nearest pixel).
    if (layer.format() != QImage::Format_ARGB32_Premultiplied)
        layer = layer.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = layer.width(), h = layer.height();
    if (w == 0 || h == 0)
        return;
    std::vector<uchar> coverage(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        uchar* dst = coverage.data() + size_t(y) * size_t(w);
        for (int x = 0; x < w; ++x)
            dst[x] = uchar(qAlpha(src[x]));
    }
    blurPlane(coverage, w, h, radiusFor(f.blurX * scale), radiusFor(f.blurY * scale));

    // The shade's colour for each blurred coverage.
    const QColor c = f.color;
    const double strength = std::max(0.0, f.strength) * c.alphaF();
    QRgb shadeOf[256];
    for (int v = 0; v < 256; ++v) {
        const int a = std::min(255, int(v * strength + 0.5));
        shadeOf[v] = qRgba(c.red() * a / 255, c.green() * a / 255, c.blue() * a / 255, a);
    }
    int dx = 0, dy = 0;
    if (f.kind == Filter::Kind::DropShadow) {
        const double rad = f.angle * M_PI / 180.0;
        dx = int(std::lround(std::cos(rad) * f.distance * scale));
        dy = int(std::lround(std::sin(rad) * f.distance * scale));
    }
    // The layer over its shade, in place.
    for (int y = 0; y < h; ++y) {
        auto* px = reinterpret_cast<QRgb*>(layer.scanLine(y));
        const int sy = y - dy;
        const uchar* shadeRow = sy >= 0 && sy < h ? coverage.data() + size_t(sy) * size_t(w) : nullptr;
        for (int x = 0; x < w; ++x) {
            const int sx = x - dx;
            const QRgb under = shadeRow && sx >= 0 && sx < w ? shadeOf[shadeRow[sx]] : 0;
            px[x] = over(px[x], under);
        }
    }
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
