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
    // lighter or darker so that a searching eye can read it: kCodeContrast ΔE on ground of
    // middling texture, down to kCodeContrastLeast on plain ground and up to kCodeContrastMost
    // on busy ground.
    static constexpr double kCodeContrast = 7.0, kCodeContrastLeast = 5.5, kCodeContrastMost = 9.5;
    static QColor letteringColour(const QImage& picture, const QRectF& stageArea);
    // The ground's own texture in a device rectangle: the mean ΔE of pixels two apart.
    static double edgeContrast(const QImage& picture, const QRect& device);

private:
    void paintCode(QImage& image, const BonusCode& code) const;

    const EpisodePackage& package_;
};

} // namespace zorvik::art
