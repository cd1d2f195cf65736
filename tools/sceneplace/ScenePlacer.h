#pragma once

#include "EpisodePackage.h"

#include <QImage>
#include <QRectF>

#include <vector>

namespace zorvik::place {

// Chooses where the twenty numbers of a scene hide: positions and transforms within the
// ranges the game's scenes use, spread over the whole picture, clear of the bottom bar, the
// logo corner, the bonus code and each other; each where the picture is busy, at a spot the
// picture alone does not single out, and tinted with a colour of the picture there whose
// contrast keeps to the level's band against the local texture.
class ScenePlacer {
public:
    // The contrast (ΔE against the picture beneath) a number may have on ground of a given
    // texture in a level: a number in leaves needs far more to show than one on plain
    // ground, and level 1 is a little easier than level 3.
    struct Band {
        double low = 0, high = 0;
    };
    static Band band(int level, double texture);
    // Numbers go only where the picture has at least this much local detail.
    static constexpr double kMinTexture = 6.0;

    struct Report {
        double minContrast = 1e9, maxContrast = 0;
        double minTexture = 1e9;
    };

    ScenePlacer(const EpisodePackage& package, int level, const QImage& picture, double density);

    // No number of this scene may differ from its ground by more than `contrast`: levels 2
    // and 3 stay below level 1, whose median contrast the caller passes on.
    void setContrastCeiling(double contrast) { ceiling_ = contrast; }

    Scene place(Report* report = nullptr);

    // The vanishing frames of a number in an episode: final scale and the alphas of frames 2 … 5.
    static std::vector<VanishFrame> vanishFrames(int episode, int number, double finalScale);
    static double numberFontSize(int episode);
    static QRectF clickArea(int level);

private:
    const EpisodePackage& package_;
    int level_;
    const QImage& picture_;
    double density_;
    double ceiling_ = 1e9;
};

} // namespace zorvik::place
