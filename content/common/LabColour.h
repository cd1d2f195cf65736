#pragma once

#include <QColor>

#include <array>

namespace zorvik {

// CIE L*a*b* (D65) and the CIE76 colour difference ΔE: about 2 is a just noticeable
// difference, 10 plain at a glance. Used to keep hidden numbers hard but fair to see.
class LabColour {
public:
    using Lab = std::array<double, 3>;

    static Lab toLab(const QColor& colour);
    // The nearest sRGB colour; *clipped tells whether the Lab colour lay outside sRGB.
    static QColor fromLab(const Lab& lab, bool* clipped = nullptr);
    static double deltaE(const Lab& a, const Lab& b);
    static double deltaE(const QColor& a, const QColor& b) { return deltaE(toLab(a), toLab(b)); }
    // The colour `difference` ΔE lighter (sign > 0) or darker (sign < 0) than `colour`.
    static QColor shiftLightness(const QColor& colour, double difference, bool* clipped = nullptr);
};

} // namespace zorvik
