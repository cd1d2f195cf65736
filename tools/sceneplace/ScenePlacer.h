#pragma once

#include "EpisodePackage.h"

#include <QImage>
#include <QRectF>

#include <vector>

namespace zorvik::place {

// Chooses where the twenty numbers of a scene hide: positions and transforms within the
// ranges the game's scenes use, clear of the bottom bar and of each other, each tinted from
// the picture round it so that it stands out from its surroundings by a ΔE inside
// NumberContrast's band.
class ScenePlacer {
public:
    // Numbers stay above this stage y: below it lies the game page's bottom bar.
    static constexpr double kBarTop = 460.0;

    struct Report {
        double minDeltaE = 1e9;
        double maxDeltaE = 0;
    };

    ScenePlacer(const EpisodePackage& package, int level, const QImage& picture, double density);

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
};

} // namespace zorvik::place
