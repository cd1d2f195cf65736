/*
 * Converts a picture to L*a*b* once and builds summed tables over it, so that later questions
 * about rectangles need no walk over their pixels. The colour tables come first, because the
 * detail table is computed from neighbourhood means read out of them. Queries clip their box, take
 * four corners from each table and divide by the clipped pixel count; shareNear is the exception
 * and visits the pixels themselves.
 */
#include "LabPicture.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zorvik::place {

namespace {

// sRGB to linear light, one entry per 8-bit level.
const std::array<double, 256>& linearTable()
{
    // Built on the first call and shared by later pictures, which spares three pow calls a pixel.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            t[std::size_t(i)] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table;
}

// Cube root for all but very dark values, a straight line below. The two meet at 24/116 when t is
// 216/24389, and t = 0 gives 16/116, which makes L* exactly 0 for black.
double labF(double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; }

} // namespace

LabPicture::LabPicture(const QImage& source, double density)
    : density_(density), width_(source.width()), height_(source.height())
{
    build(source);
}

// The size comes from the new source, not from the recycled picture. That one keeps its width and
// height but loses its tables, so it must not be queried afterwards.
LabPicture::LabPicture(const QImage& source, double density, LabPicture&& recycled)
    : density_(density), width_(source.width()), height_(source.height()), lab_(std::move(recycled.lab_)),
      sumL_(std::move(recycled.sumL_)), sumA_(std::move(recycled.sumA_)), sumB_(std::move(recycled.sumB_)),
      sumDetail_(std::move(recycled.sumDetail_))
{
    build(source);
}

// Relies on width_ and height_ being set already, and overwrites whatever the tables held.
void LabPicture::build(const QImage& source)
{
    // A fixed 32-bit format lets each scan line be read as QRgb, whatever format the source has.
    const QImage picture = source.convertToFormat(QImage::Format_RGB32);
    const auto& lin = linearTable();
    lab_.resize(std::size_t(width_) * std::size_t(height_) * 3);
    for (int y = 0; y < height_; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < width_; ++x) {
            // The same conversion as LabColour::toLab, with the gamma curve looked up.
            const double r = lin[std::size_t(qRed(line[x]))], g = lin[std::size_t(qGreen(line[x]))],
                         b = lin[std::size_t(qBlue(line[x]))];
            // Dividing by the white point brings white to 1 on all three axes, so white comes out
            // as L* 100 with a* and b* at about 0.
            const double fx = labF((0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047);
            const double fy = labF(0.2126729 * r + 0.7151522 * g + 0.0721750 * b);
            const double fz = labF((0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883);
            float* out = &lab_[(std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 3];
            out[0] = float(116 * fy - 16);
            out[1] = float(500 * (fx - fy));
            out[2] = float(200 * (fy - fz));
        }
    }

    // One extra row and column of zeros stand above and left of the picture, so sums that start at
    // its edge need no special case.
    const std::size_t cells = std::size_t(width_ + 1) * std::size_t(height_ + 1);
    // assign, unlike resize, also clears recycled values; the loops below never write row 0 or
    // column 0, which must be zero.
    sumL_.assign(cells, 0);
    sumA_.assign(cells, 0);
    sumB_.assign(cells, 0);
    sumDetail_.assign(cells, 0);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const float* p = &lab_[(std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 3];
            const std::size_t i = index(x + 1, y + 1);
            // The sums to the left and above both contain the block diagonally before this pixel,
            // so it is taken off once.
            sumL_[i] = p[0] + sumL_[index(x, y + 1)] + sumL_[index(x + 1, y)] - sumL_[index(x, y)];
            sumA_[i] = p[1] + sumA_[index(x, y + 1)] + sumA_[index(x + 1, y)] - sumA_[index(x, y)];
            sumB_[i] = p[2] + sumB_[index(x, y + 1)] + sumB_[index(x + 1, y)] - sumB_[index(x, y)];
        }
    // Each pixel's detail against its neighbourhood's mean, then its running sums.
    const int r = kDetailRadius;
    // The window is cut at the picture's edges and n shrinks with it: 81 pixels in the interior,
    // but 25 at a corner.
    auto neighbourhood = [&](int x, int y) {
        const int x0 = std::max(0, x - r), y0 = std::max(0, y - r);
        const int x1 = std::min(width_, x + r + 1), y1 = std::min(height_, y + r + 1);
        auto area = [&](const std::vector<double>& t) {
            return t[index(x1, y1)] - t[index(x0, y1)] - t[index(x1, y0)] + t[index(x0, y0)];
        };
        const double n = double(x1 - x0) * (y1 - y0);
        return Lab{area(sumL_) / n, area(sumA_) / n, area(sumB_) / n};
    };
    // Needs a pass of its own, since a neighbourhood reaches right of and below its pixel, where
    // the colour sums must already be complete.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const Lab around = neighbourhood(x, y);
            const double d = LabColour::deltaE(at(x, y), around);
            const std::size_t i = index(x + 1, y + 1);
            sumDetail_[i] = d + sumDetail_[index(x, y + 1)] + sumDetail_[index(x + 1, y)] - sumDetail_[index(x, y)];
        }
}

// Does no bounds check; x and y must lie inside the picture.
LabPicture::Lab LabPicture::at(int x, int y) const
{
    const float* p = &lab_[(std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 3];
    return {p[0], p[1], p[2]};
}

LabPicture::Sums LabPicture::sums(QRect box) const
{
    box = box.intersected(QRect(0, 0, width_, height_));
    Sums s;
    if (box.isEmpty())
        return s;
    // QRect's right() and bottom() are the last pixels inside, while the tables want the first one
    // past: left 2 and width 3 give right() 4 and x1 5.
    const int x0 = box.left(), y0 = box.top(), x1 = box.right() + 1, y1 = box.bottom() + 1;
    auto area = [&](const std::vector<double>& t) {
        return t[index(x1, y1)] - t[index(x0, y1)] - t[index(x1, y0)] + t[index(x0, y0)];
    };
    s.l = area(sumL_);
    s.a = area(sumA_);
    s.b = area(sumB_);
    s.detail = area(sumDetail_);
    s.pixels = double(box.width()) * box.height();
    return s;
}

// A box wholly outside the picture yields 0, 0, 0, the same as black; `pixels` tells the two
// apart.
LabPicture::Lab LabPicture::mean(const QRect& box, double* pixels) const
{
    const Sums s = sums(box);
    if (pixels)
        *pixels = s.pixels;
    if (s.pixels <= 0)
        return {0, 0, 0};
    return {s.l / s.pixels, s.a / s.pixels, s.b / s.pixels};
}

LabPicture::Lab LabPicture::ringMean(const QRect& outer, const QRect& inner, double* pixels) const
{
    // Clipping the inner box to the outer keeps the subtraction to pixels that were counted. An
    // outer 10 by 10 round an inner 4 by 4 leaves 84.
    const Sums o = sums(outer), i = sums(inner.intersected(outer));
    const double n = o.pixels - i.pixels;
    if (pixels)
        *pixels = n;
    if (n <= 0)
        return {0, 0, 0};
    return {(o.l - i.l) / n, (o.a - i.a) / n, (o.b - i.b) / n};
}

// Compares pixel by pixel, so its cost grows with the box, unlike the means.
double LabPicture::shareNear(const QRect& box, const Lab& colour, double within) const
{
    const QRect inside = box.intersected(QRect(0, 0, width_, height_));
    if (inside.isEmpty())
        return 0;
    int near = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            near += LabColour::deltaE(at(x, y), colour) <= within ? 1 : 0;
    return double(near) / (double(inside.width()) * inside.height());
}

double LabPicture::detail(const QRect& box) const
{
    const Sums s = sums(box);
    return s.pixels > 0 ? s.detail / s.pixels : 0;
}

} // namespace zorvik::place
