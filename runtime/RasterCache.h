#pragma once

#include <QImage>
#include <QRectF>
#include <array>
#include <cstdint>

namespace rt {

// A small vector object (shape or text) kept as pixels for one linear transform
// (turn, scale, skew), one colour transform and one revision of its content.
// While those stay the same, each frame copies the pixels to the whole-pixel
// position the object's translation gives, instead of filling its paths again.
struct RasterCache {
    // The bar along a large window's foot fits.
    static constexpr int kMaxPixels = 1024 * 576;

    QImage image;
    QPointF offset;                  // the image's top left relative to the object's origin, in device pixels
    std::array<double, 12> key{};    // a, b, c, d and the colour transform
    std::uint64_t revision = ~0ull;  // the content it was drawn from
};

}  // namespace rt
