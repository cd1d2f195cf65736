#pragma once

#include "EpisodePackage.h"

#include <QImage>
#include <QRectF>

#include <vector>

namespace zorvik::place {

// Chooses where the twenty numbers of a scene hide: positions and transforms within the
// ranges the game's scenes use, spread over the whole picture, clear of the bottom bar, the
// logo corner, the bonus code and each other, at most three in one band or group of objects;
// each in shapes of its own scale (along edges, inside objects), at a spot the picture alone
// does not single out, sized for the lens, and tinted from the colours round it so that it
// reads through the lens and, but for a few in the easier levels, does not show at a glance.
class ScenePlacer {
public:
    // What a level asks of its numbers: their sizes at the stage, how clearly they read
    // through the lens (NumberSight::legibility), and how many of them show at a glance.
    // Level 1 plays about as hard as the tabled scene of episode 5; each level after it
    // hides its numbers smaller, fainter and fewer at a glance.
    struct Aim {
        double smallest = 0, largest = 0;           // stage pixels
        double leastLegible = 0, mostLegible = 0;   // the numbers hidden from a glance
        int atAGlance = 0;                          // numbers left to be seen at a first look
        double glanceLeast = 0, glanceMost = 0;     // their glance
        double glanceHidden = 0;                    // every other number's glance stays below this
    };
    static Aim aim(int level);

    // A number hides in shapes: the parts of its area differ by at least this
    // (NumberSight::structure), its grain is no more than kMostNoise times that structure
    // (no uniform leaf litter or hatching), and its ground has at least kMinTexture of fine
    // detail; below SceneDifficulty::kPlainTexture its tint keeps close to what lies beneath.
    static constexpr double kMinStructure = 5.0, kMostNoise = 1.6, kMinTexture = 2.5;
    // Contrast of the outline (CIE76 against its ring) a number keeps to.
    static constexpr double kLeastOutline = 6.5, kMostOutline = 20.0;

    struct Report {
        double minLegibility = 1e9, maxLegibility = 0;
        double minSize = 1e9, maxSize = 0;
        int atAGlance = 0, largestGroup = 0;
        double markingRatio = 0;
    };

    ScenePlacer(const EpisodePackage& package, int level, const QImage& picture, double density);

    Scene place(Report* report = nullptr);

    // The vanishing frames of a number in an episode: final scale and the alphas of frames 2 … 5.
    static std::vector<VanishFrame> vanishFrames(int episode, int number, double finalScale);
    static double numberFontSize(int episode);
    static QRectF clickArea(int level);

private:
    Scene placeOnce(int round, Report* report);

    const EpisodePackage& package_;
    int level_;
    const QImage& picture_;
    double density_;
};

} // namespace zorvik::place
