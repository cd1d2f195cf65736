/*
 * Measures how well a tinted number stands out from the picture under it, working on L*a*b*
 * colours in the picture's device pixels. The main measurement rasterises the number into a mask,
 * turns the mask into a distance map, and uses that map to choose the pixels for the outline,
 * texture and glance figures. Colours round the strokes are first gathered into pieces, which must
 * be filled before the outline can be scored for a tint. The glance part is optional and compares
 * blurred versions of the same crop.
 */
#include "NumberSight.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zorvik::place {

namespace {

using Lab = LabColour::Lab;

// CIE94 (graphic arts) between two colours, weighted by their mean chroma: a difference of
// hue or chroma among saturated colours (leaf greens, brick reds) counts for less than the
// same difference in lightness, as the eye sees it in small shapes.
double delta94(const float* p, const float* q)
{
    const double dl = p[0] - q[0], da = p[1] - q[1], db = p[2] - q[2];
    const double c1 = std::hypot(p[1], p[2]), c2 = std::hypot(q[1], q[2]);
    // The geometric mean is 0 as soon as one colour is grey, so both weights fall to 1 and the
    // result is the plain L*a*b* distance. With both chromas at 40, a chroma difference is divided
    // by 2.8 and a hue difference by 1.6.
    const double dc = c1 - c2, c = std::sqrt(c1 * c2);
    // Rounding can push this just below zero when the hues agree; the floor keeps a negative value
    // out of the square root.
    const double dh2 = std::max(0.0, da * da + db * db - dc * dc);
    const double sc = 1 + 0.045 * c, sh = 1 + 0.015 * c;
    return std::sqrt(dl * dl + (dc / sc) * (dc / sc) + dh2 / (sh * sh));
}

double delta94(const Lab& a, const Lab& b)
{
    const float p[3] = {float(a[0]), float(a[1]), float(a[2])}, q[3] = {float(b[0]), float(b[1]), float(b[2])};
    return delta94(p, q);
}

// A separable Gaussian blur of three channels held in one array (w × h × 3), edges clamped.
// Lightness is blurred by `sigmaL`, the two colour axes by `sigmaC`.
std::vector<float> blurred(const std::vector<float>& in, int w, int h, double sigmaL, double sigmaC)
{
    // Rows are blurred into mid, then columns of mid into out, so a pixel costs two runs of 2r + 1
    // samples instead of a full square of them.
    std::vector<float> mid(in.size()), out(in.size());
    auto at = [w](int x, int y, int c) { return (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 3 + std::size_t(c); };
    for (int c = 0; c < 3; ++c) {
        const double sigma = c == 0 ? sigmaL : sigmaC;
        // Cut off at three sigmas: sigma 2 gives r = 6 and 13 weights. Sigma must be above 0, or
        // the only weight becomes 0 / 0.
        const int r = int(std::ceil(3 * sigma));
        std::vector<float> kernel(std::size_t(2 * r + 1));
        double total = 0;
        for (int i = -r; i <= r; ++i)
            total += kernel[std::size_t(i + r)] = float(std::exp(-0.5 * i * i / (sigma * sigma)));
        // Weights that sum to 1 leave a flat area at its own value, including at the edges, where
        // the clamped index repeats the border pixel.
        for (float& k : kernel)
            k = float(k / total);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float s = 0;
                for (int i = -r; i <= r; ++i)
                    s += kernel[std::size_t(i + r)] * in[at(std::clamp(x + i, 0, w - 1), y, c)];
                mid[at(x, y, c)] = s;
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float s = 0;
                for (int i = -r; i <= r; ++i)
                    s += kernel[std::size_t(i + r)] * mid[at(x, std::clamp(y + i, 0, h - 1), c)];
                out[at(x, y, c)] = s;
            }
    }
    return out;
}

} // namespace

double NumberSight::sizeOf(const QPainterPath& glyph, const QTransform& placement)
{
    // The outline is mapped before its box is taken, so a rotated number is measured by its real
    // extent and not by the box of a rotated box.
    const QRectF box = placement.map(glyph).boundingRect();
    return std::max(box.width(), box.height());
}

double NumberSight::structureOf(const LabPicture& picture, const QRect& box)
{
    // A quarter of the box is added on each side, so 40 × 20 grows to 60 × 30 before clipping.
    // Below 4 pixels either way, some of the 4 × 4 cells would be empty, hence the 0.
    const int padX = box.width() / 4, padY = box.height() / 4;
    const QRect area = box.adjusted(-padX, -padY, padX, padY).intersected(QRect(0, 0, picture.width(), picture.height()));
    if (area.width() < 4 || area.height() < 4)
        return 0;
    const Lab whole = picture.mean(area);
    double sum = 0;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            // Each cell starts where the previous one ends, so the integer division loses no
            // pixels: a width of 10 splits at 0, 2, 5, 7 and 10. The - 1 below is there because
            // QRect's corner points are inclusive.
            const int x0 = area.left() + area.width() * i / 4, x1 = area.left() + area.width() * (i + 1) / 4;
            const int y0 = area.top() + area.height() * j / 4, y1 = area.top() + area.height() * (j + 1) / 4;
            sum += LabColour::deltaE(picture.mean(QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1))), whole);
        }
    return sum / 16;
}

double NumberSight::outlineFor(const Lab& tint, bool perceived) const
{
    // Differences are averaged, not colours, so ground lighter than the tint on one side cannot
    // cancel darker ground on the other. Pieces of 30 pixels at difference 10 and 10 pixels at 30
    // give 15.
    double weighted = 0, pixels = 0;
    for (const Piece& p : pieces) {
        weighted += p.pixels * (perceived ? delta94(tint, p.colour) : LabColour::deltaE(tint, p.colour));
        pixels += p.pixels;
    }
    return pixels > 0 ? weighted / pixels : 0;
}

// Fills the result in stages and returns early when the crop is empty or no pixel is at least half
// covered; the later fields then keep their initial values.
NumberSight NumberSight::measure(const LabPicture& picture, const QPainterPath& glyph, const QTransform& placement,
                                 const Lab& tint, bool glance)
{
    NumberSight s;
    const double k = picture.density();
    // Qt applies the left factor first: the glyph is placed in the scene, then scaled to device
    // pixels. Dividing by k below brings the size back to scene pixels, the unit sizeOf uses.
    const QTransform device = placement * QTransform::fromScale(k, k);
    const QPainterPath path = device.map(glyph);
    const QRectF bounds = path.boundingRect();
    s.size = std::max(bounds.width(), bounds.height()) / k;
    const QRect box = bounds.toAlignedRect();
    s.grain = picture.detail(box);
    s.structure = structureOf(picture, box);

    // The crop the measures need: the box, the texture's reach and the glance blur round it.
    const int margin = int(std::ceil(std::max(kEdgeReach, kRingReach) + 3 * kGlanceColourSigma)) + kGlanceStep + 2;
    const QRect crop = box.adjusted(-margin, -margin, margin, margin).intersected(QRect(0, 0, picture.width(), picture.height()));
    if (crop.isEmpty())
        return s;
    const int w = crop.width(), h = crop.height();
    const std::size_t n = std::size_t(w) * std::size_t(h);

    QImage mask(crop.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-crop.topLeft());
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(path);
    }
    std::vector<float> lab(n * 3), alpha(n);
    // The large start value stands for "no stroke reached yet"; stroke pixels are set to 0 below.
    std::vector<float> dist(n, 1e6f);
    for (int y = 0; y < h; ++y) {
        const uchar* m = mask.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            const std::size_t i = std::size_t(y) * w + x;
            const Lab c = picture.at(crop.left() + x, crop.top() + y);
            for (int ch = 0; ch < 3; ++ch)
                lab[i * 3 + ch] = float(c[std::size_t(ch)]);
            alpha[i] = m[x] / 255.0f;
            if (m[x] >= 128) {
                dist[i] = 0;
                ++s.strokePixels;
            }
        }
    }
    if (s.strokePixels == 0)
        return s;
    // Distance from the strokes (a two-pass chamfer, steps of 1 and √2).
    const float diag = float(std::sqrt(2.0));
    auto relax = [&](int x, int y, int dx, int dy, float step) {
        const int qx = x + dx, qy = y + dy;
        if (qx < 0 || qy < 0 || qx >= w || qy >= h)
            return;
        float& d = dist[std::size_t(y) * w + x];
        d = std::min(d, dist[std::size_t(qy) * w + qx] + step);
    };
    // This pass reads only neighbours already visited, carrying distances right and down; the
    // reverse pass carries them left and up. A pixel two across and one down from a stroke gets 1
    // + √2 ≈ 2.41, against a true 2.24.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            relax(x, y, -1, 0, 1), relax(x, y, 0, -1, 1), relax(x, y, -1, -1, diag), relax(x, y, 1, -1, diag);
        }
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            relax(x, y, 1, 0, 1), relax(x, y, 0, 1, 1), relax(x, y, 1, 1, diag), relax(x, y, -1, 1, diag);
        }

    // The outline, piece by piece, and the texture's edges round it.
    const QRectF local = bounds.translated(-crop.topLeft());
    // Each piece holds three colour sums and, in the fourth place, its pixel count.
    double piece[kRingGrid * kRingGrid][4] = {};
    double ringSum[4] = {};
    double edgeSum = 0;
    int edgeCount = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t i = std::size_t(y) * w + x;
            const float d = dist[i];
            if (d <= kEdgeReach) {
                // Looking only right and down counts each pair once. The colours come from the
                // bare picture, so texture under the strokes counts too.
                for (auto [dx, dy] : {std::pair{kEdgeStep, 0}, std::pair{0, kEdgeStep}}) {
                    if (x + dx >= w || y + dy >= h)
                        continue;
                    const std::size_t j = std::size_t(y + dy) * w + x + dx;
                    edgeSum += delta94(&lab[i * 3], &lab[j * 3]);
                    ++edgeCount;
                }
            }
            // Even faintly covered pixels are left out, so the ring holds only ground that stays
            // visible beside the number.
            if (alpha[i] > 0 || d > kRingReach)
                continue;
            // Ring pixels may lie outside the number's box, where the index would leave the grid;
            // clamping gives them to the nearest outer piece.
            const int gx = std::clamp(int((x + 0.5 - local.left()) * kRingGrid / std::max(1.0, local.width())), 0, kRingGrid - 1);
            const int gy = std::clamp(int((y + 0.5 - local.top()) * kRingGrid / std::max(1.0, local.height())), 0, kRingGrid - 1);
            double* p = piece[gy * kRingGrid + gx];
            for (int ch = 0; ch < 3; ++ch) {
                p[ch] += lab[i * 3 + ch];
                ringSum[ch] += lab[i * 3 + ch];
            }
            p[3] += 1;
            ringSum[3] += 1;
        }
    s.edges = edgeCount ? edgeSum / edgeCount : 0;
    if (ringSum[3] > 0) {
        s.ring = {ringSum[0] / ringSum[3], ringSum[1] / ringSum[3], ringSum[2] / ringSum[3]};
        for (const auto& p : piece)
            if (p[3] > 0)
                s.pieces.push_back({Lab{p[0] / p[3], p[1] / p[3], p[2] / p[3]}, p[3]});
        // outlineFor reads the pieces, so both scores have to follow the loop that fills them.
        s.outline = s.outlineFor(tint, false);
        s.seenOutline = s.outlineFor(tint, true);
    }
    if (!glance)
        return s;

    // At a glance: what the number adds to the blurred picture, against the blurred
    // picture's own edges at the blur's scale. Blurring is linear, so the number's trace is
    // the blur of its coverage times its difference from the picture.
    std::vector<float> added(n * 3);
    // At coverage 0.5, a tint of lightness 80 over ground of 60 adds 10.
    for (std::size_t i = 0; i < n; ++i)
        for (int ch = 0; ch < 3; ++ch)
            added[i * 3 + ch] = alpha[i] * (float(tint[std::size_t(ch)]) - lab[i * 3 + ch]);
    // Both blurs need the same sigmas; only then is soft + trace the blur of the picture with the
    // number drawn in.
    const std::vector<float> trace = blurred(added, w, h, kGlanceSigma, kGlanceColourSigma);
    const std::vector<float> soft = blurred(lab, w, h, kGlanceSigma, kGlanceColourSigma);
    const int step = kGlanceStep;
    double traceSum = 0, clutterSum = 0;
    int traced = 0, cluttered = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t i = std::size_t(y) * w + x;
            // Exactly 0 marks the stroke pixels, since each chamfer step adds at least 1.
            if (dist[i] == 0) {
                const float with[3] = {soft[i * 3] + trace[i * 3], soft[i * 3 + 1] + trace[i * 3 + 1], soft[i * 3 + 2] + trace[i * 3 + 2]};
                traceSum += delta94(with, &soft[i * 3]);
                ++traced;
            }
            if (dist[i] > kEdgeReach + kGlanceSigma)
                continue;
            // Pairs lie a whole step apart because direct neighbours differ little once blurred.
            for (auto [dx, dy] : {std::pair{step, 0}, std::pair{0, step}}) {
                if (x + dx >= w || y + dy >= h)
                    continue;
                const std::size_t j = std::size_t(y + dy) * w + x + dx;
                clutterSum += delta94(&soft[i * 3], &soft[j * 3]);
                ++cluttered;
            }
        }
    s.glanceTrace = traced ? traceSum / traced : 0;
    s.glanceClutter = cluttered ? clutterSum / cluttered : 0;
    return s;
}

} // namespace zorvik::place
