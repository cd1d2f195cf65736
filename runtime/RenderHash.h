#pragma once

#include "ColorTransform.h"

#include <QTransform>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

// Hashing and measures shared by the renderer's drawing walk, its damage and its caches.
namespace rt::render {

inline std::uint64_t mix(std::uint64_t h, std::uint64_t v)
{
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h * 0xff51afd7ed558ccdull;
}

inline std::uint64_t mix(std::uint64_t h, double v)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return mix(h, bits);
}

inline std::uint64_t mix(std::uint64_t h, const QTransform& m)
{
    for (double v : {m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy()})
        h = mix(h, v);
    return h;
}

inline std::uint64_t mix(std::uint64_t h, const ColorTransform& ct)
{
    for (double v : {ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier, ct.alphaMultiplier, ct.redOffset,
                     ct.greenOffset, ct.blueOffset, ct.alphaOffset})
        h = mix(h, v);
    return h;
}

inline std::uint64_t mix(std::uint64_t h, const std::vector<double>& record)
{
    for (double v : record)
        h = mix(h, v);
    return h;
}

// How far antialiased edges, smooth resampling and whole-pixel placement of kept pieces reach
// beyond an object's bounds, in device pixels.
constexpr int kBleed = 3;

inline double deviceScaleOf(const QTransform& m)
{
    return std::sqrt(std::abs(m.determinant()));
}

}  // namespace rt::render
