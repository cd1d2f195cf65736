/*
 * Converts sRGB to Lab and back through linear RGB and XYZ. Differences and lightness shifts are
 * worked out in Lab, and the way back reports whether the result had to be clamped.
 */
#include "LabColour.h"

#include <algorithm>
#include <cmath>

namespace zorvik {

namespace {

double toLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double toGamma(double c) { return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055; }
// The line meets the cube root at the threshold: t = 216/24389 gives 6/29 by the root and (8 + 16)
// / 116 = 6/29 by the line.
double labF(double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; }
double labFInverse(double t) { return t * t * t > 216.0 / 24389 ? t * t * t : (116 * t - 16) / (24389.0 / 27); }

// Reference white: dividing by it brings white to about 1 on each axis, hence L = 100 and a = b =
// 0.
constexpr double kXn = 0.95047, kYn = 1.0, kZn = 1.08883;

} // namespace

LabColour::Lab LabColour::toLab(const QColor& colour)
{
    const double r = toLinear(colour.redF()), g = toLinear(colour.greenF()), b = toLinear(colour.blueF());
    const double x = 0.4124564 * r + 0.3575761 * g + 0.1804375 * b;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = 0.0193339 * r + 0.1191920 * g + 0.9503041 * b;
    const double fx = labF(x / kXn), fy = labF(y / kYn), fz = labF(z / kZn);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

QColor LabColour::fromLab(const Lab& lab, bool* clipped)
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
        // The slack absorbs matrix rounding: 1.001 becomes 255.255, rounds to 255 and doesn't
        // count as clipped.
        clip = clip || v < -0.002 || v > 1.002;
        out[i] = std::clamp(int(std::lround(v * 255)), 0, 255);
    }
    if (clipped)
        *clipped = clip;
    return QColor(out[0], out[1], out[2]);
}

double LabColour::deltaE(const Lab& p, const Lab& q)
{
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2]));
}

QColor LabColour::shiftLightness(const QColor& colour, double difference, bool* clipped)
{
    Lab lab = toLab(colour);
    // With a and b unchanged, the distance is exactly |difference|, until fromLab clamps or
    // rounds.
    lab[0] += difference;
    return fromLab(lab, clipped);
}

} // namespace zorvik
