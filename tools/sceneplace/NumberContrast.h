#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QTransform>

#include <array>

namespace zorvik::place {

// How a tinted number stands against the picture around it. Colour differences are CIE76 ΔE
// in L*a*b* (D65): about 2 is a just noticeable difference, 10 is plain at a glance.
class NumberContrast {
public:
    // The band every generated number's tint keeps against its surroundings: hard to spot,
    // never invisible.
    static constexpr double kBandLow = 10.0;
    static constexpr double kBandHigh = 18.0;

    struct Sample {
        QColor surroundMean;      // mean colour of the picture round the number (inside its hit area, off its strokes)
        double surroundSpread = 0;   // mean ΔE of those pixels from their mean: how busy the spot is
        int glyphPixels = 0;
        int ringPixels = 0;
    };

    using Lab = std::array<double, 3>;
    static Lab toLab(const QColor& colour);
    static QColor fromLab(const Lab& lab, bool* clipped = nullptr);
    static double deltaE(const QColor& a, const QColor& b);

    // `picture` is held at `density` pixels per scene pixel; `glyph` is in the clip's own
    // coordinates, placed by `placement`.
    static Sample sample(const QImage& picture, double density, const QPainterPath& glyph, const QSizeF& hitArea,
                         const QTransform& placement);

    // The share of the number's pixels that differ from the picture beneath by at least
    // `threshold` ΔE once drawn in `tint`: how much of it a searching eye can pick out.
    static double visibleShare(const QImage& picture, double density, const QPainterPath& glyph,
                               const QTransform& placement, const QColor& tint, double threshold);
};

} // namespace zorvik::place
