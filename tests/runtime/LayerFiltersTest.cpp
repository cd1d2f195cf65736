// The glow and the drop shadow against a plain, slow statement of what they are: the layer's
// coverage spread by two box passes each way (nothing beyond the edges, each average cut to a
// whole value), strengthened and coloured, with the layer laid over it.

#include "LayerFilters.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using rt::Filter;
using rt::LayerFilters;

namespace {

using Plane = std::vector<std::vector<int>>;  // [y][x]

// One box pass of radius r along the rows (across) or down the columns.
Plane box(const Plane& in, int r, bool across)
{
    // Sums read from `in` and results go to `out`, so a pixel already averaged never feeds its
    // neighbours' windows. `in` must hold at least one row, as the width comes from the first.
    Plane out = in;
    const int h = int(in.size()), w = int(in[0].size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sum = 0;
            for (int k = -r; k <= r; ++k) {
                const int sx = across ? x + k : x, sy = across ? y : y + k;
                // Samples beyond the edge count as 0 while the divisor stays 2r + 1, so coverage
                // fades at the borders: with r = 1 and a row of 255s, the first pixel gets 510 / 3
                // = 170.
                sum += sx >= 0 && sx < w && sy >= 0 && sy < h ? in[size_t(sy)][size_t(sx)] : 0;
            }
            out[size_t(y)][size_t(x)] = sum / (2 * r + 1);
        }
    return out;
}

// Works from the layer's alpha alone until the final blend, where the layer's own colours come in.
// The result keeps the layer's size, so any glow or shadow that would fall outside is cut off.
QImage expectedGlow(const QImage& layer, const Filter& f, double scale)
{
    const int w = layer.width(), h = layer.height();
    Plane cover(size_t(h), std::vector<int>(size_t(w), 0));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            cover[size_t(y)][size_t(x)] = qAlpha(layer.pixel(x, y));
    // Half the scaled blur, rounded, is the radius: a blur of 12 at scale 1 gives 6, a window of
    // 13 pixels; 7 at 1.6 gives 5.6, so 6.
    const int rx = int(std::lround(f.blurX * scale / 2)), ry = int(std::lround(f.blurY * scale / 2));
    for (int pass = 0; pass < 2; ++pass) {
        if (rx > 0)
            cover = box(cover, rx, true);
        if (ry > 0)
            cover = box(cover, ry, false);
    }
    int dx = 0, dy = 0;
    if (f.kind == Filter::Kind::DropShadow) {
        // With y growing downwards, a distance of 6 at 45 degrees is 4.24 each way, rounded to 4
        // right and 4 down.
        dx = int(std::lround(std::cos(f.angle * M_PI / 180) * f.distance * scale));
        dy = int(std::lround(std::sin(f.angle * M_PI / 180) * f.distance * scale));
    }
    QImage out(layer.size(), QImage::Format_ARGB32_Premultiplied);
    const double strength = f.strength * f.color.alphaF();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Looks back by the offset, so a positive one moves the shadow right and down;
            // whatever would come from outside the layer is 0.
            const int sx = x - dx, sy = y - dy;
            const int c = sx >= 0 && sx < w && sy >= 0 && sy < h ? cover[size_t(sy)][size_t(sx)] : 0;
            // The clamp matters for strong filters: strength 9 with colour alpha 100 multiplies by
            // about 3.53, so coverage from 73 up is already full.
            const int a = std::min(255, int(c * strength + 0.5));
            // Premultiplied by `a`, to match the stored values that pixel() returns for this
            // format.
            const double shade[4] = {f.color.red() * a / 255.0, f.color.green() * a / 255.0,
                                     f.color.blue() * a / 255.0, double(a)};
            const QRgb top = layer.pixel(x, y);
            const double keep = (255 - qAlpha(top)) / 255.0;
            const int v[4] = {qRed(top), qGreen(top), qBlue(top), qAlpha(top)};
            int o[4];
            // The shade is cut to whole values before it is weighted by what the layer lets
            // through. The cap keeps a rounded sum of 256 from wrapping to 0 in qRgba.
            for (int k = 0; k < 4; ++k)
                o[k] = std::min(255, int(std::lround(v[k] + std::floor(shade[k]) * keep)));
            out.setPixel(x, y, qRgba(o[0], o[1], o[2], o[3]));
        }
    return out;
}

// A layer with something in it: an opaque square, a half-transparent disc and hard edges.
QImage sampleLayer(QSize size)
{
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, and stray alpha would count as coverage.
    layer.fill(Qt::transparent);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(size.width() * 0.3, size.height() * 0.3, size.width() * 0.25, size.height() * 0.2),
               QColor(20, 200, 90));
    p.setBrush(QColor(250, 240, 10, 128));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(size.width() * 0.6, size.height() * 0.55), size.width() * 0.15, size.height() * 0.2);
    return layer;
}

struct Case {
    const char* what;
    QSize size;
    Filter filter;
    double scale;
};

TEST(LayerFilters, GlowAndShadowSpreadTheCoverageAsTwoBoxPassesEachWay)
{
    const Case cases[] = {
        {"glow of a ring", {120, 90}, Filter::glow(QColor(255, 255, 255), 12, 2), 1.0},
        {"glow scaled to the device", {160, 100}, Filter::glow(QColor(0, 120, 255), 7, 1), 1.6},
        {"glow wider than the layer", {9, 7}, Filter::glow(QColor(255, 0, 0), 30, 1), 1.0},
        {"glow of a half-transparent colour, strength clamped", {64, 64}, Filter::glow(QColor(255, 0, 0, 100), 10, 9), 1.0},
        {"glow across only", {50, 40}, Filter{Filter::Kind::Glow, QColor(0, 0, 0), 16, 0, 1, 0, 0}, 1.0},
        {"glow down only", {50, 40}, Filter{Filter::Kind::Glow, QColor(0, 0, 0), 0, 16, 1, 0, 0}, 1.0},
        {"drop shadow down to the right", {80, 60}, Filter::dropShadow(6, 45, QColor(0, 0, 0), 6, 1), 1.0},
        {"drop shadow up to the left, scaled", {80, 60}, Filter::dropShadow(5, 225, QColor(40, 0, 80), 4, 1.5), 1.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // `layer` stays unfiltered because the reference needs the same input that apply() changes
        // in place in `filtered`.
        const QImage layer = sampleLayer(c.size);
        QImage filtered = layer;
        LayerFilters::apply(filtered, c.filter, c.scale);
        const QImage expected = expectedGlow(layer, c.filter, c.scale);
        // Stops here on a mismatch, since the loop below reads both images at the same
        // coordinates.
        ASSERT_EQ(filtered.size(), expected.size());
        int worst = 0;
        QPoint at;
        for (int y = 0; y < layer.height(); ++y)
            for (int x = 0; x < layer.width(); ++x) {
                const QRgb a = filtered.pixel(x, y), b = expected.pixel(x, y);
                const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                        std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
                // Strictly greater, so `at` names the first pixel in row order with the worst
                // difference.
                if (d > worst)
                    worst = d, at = QPoint(x, y);
            }
        // One level per channel is allowed for rounding.
        EXPECT_LE(worst, 1) << "at " << at.x() << "," << at.y();
    }
}

}  // namespace
