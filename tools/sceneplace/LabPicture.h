#pragma once

#include "LabColour.h"

#include <QImage>
#include <QRect>

#include <vector>

namespace zorvik::place {

// A scene's picture in CIE L*a*b*, with running sums so that the mean colour and the mean
// local detail of any rectangle cost four look-ups. Rectangles are in the picture's own
// (device) pixels and are clipped to it.
class LabPicture {
public:
    using Lab = LabColour::Lab;

    // How far round a pixel its neighbourhood reaches when its detail is measured, in device
    // pixels: about a number's stroke at twice the stage density.
    static constexpr int kDetailRadius = 4;

    LabPicture(const QImage& picture, double density);
    // The same, in the memory of a picture no longer needed: its tables are large (some 60 MB
    // at a scene's size), and memory written before is far quicker to fill than fresh pages.
    LabPicture(const QImage& picture, double density, LabPicture&& recycled);

    double density() const { return density_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Lab at(int x, int y) const;

    // Mean colour of the part of `box` that lies in the picture; `pixels` receives its size.
    Lab mean(const QRect& box, double* pixels = nullptr) const;
    // Mean colour of `outer` outside `inner` (a ring round a box).
    Lab ringMean(const QRect& outer, const QRect& inner, double* pixels = nullptr) const;
    // Mean local detail over `box`: how far each pixel's colour lies (ΔE) from the mean of its
    // neighbourhood. Plain ground scores a few units (grain and compression), leaves and
    // pebbles ten and more.
    double detail(const QRect& box) const;
    // The share of the pixels of `box` within `within` ΔE of `colour`: how common the colour
    // is there.
    double shareNear(const QRect& box, const Lab& colour, double within) const;

private:
    void build(const QImage& source);

    struct Sums {
        double l = 0, a = 0, b = 0, detail = 0, pixels = 0;
    };
    Sums sums(QRect box) const;
    std::size_t index(int x, int y) const { return std::size_t(y) * std::size_t(width_ + 1) + std::size_t(x); }

    double density_;
    int width_, height_;
    std::vector<float> lab_;                      // three values a pixel
    std::vector<double> sumL_, sumA_, sumB_, sumDetail_;   // (width + 1) × (height + 1)
};

} // namespace zorvik::place
