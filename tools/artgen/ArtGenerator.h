#pragma once

#include "EpisodePackage.h"
#include "Theme.h"

#include <QImage>
#include <QString>

namespace zorvik::art {

// Paints an episode's pictures from its package: the three level pictures (with the bonus
// codes lettered into levels 2 and 3) and the start-page and about-page backgrounds, all at
// twice the stage density.
class ArtGenerator {
public:
    static constexpr double kDensity = 2.0;
    static constexpr int kJpegQuality = 90;

    explicit ArtGenerator(const EpisodePackage& package);

    QImage paint(Picture picture) const;

    static QString fileName(Picture picture);

    // The stored form of a picture: JPEG at kJpegQuality, the same bytes for the same image.
    static QByteArray encode(const QImage& image);

    // The colour the lettering of a bonus code takes: close to the picture under it, a little
    // lighter or darker (kCodeContrast ΔE) so that a searching eye can read it.
    static constexpr double kCodeContrast = 8.0;
    static QColor letteringColour(const QImage& picture, const QRectF& stageArea);

private:
    void paintCode(QImage& image, const BonusCode& code) const;

    const EpisodePackage& package_;
};

} // namespace zorvik::art
