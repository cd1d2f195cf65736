#pragma once

#include "EpisodePackage.h"
#include "LabPicture.h"
#include "NumberSpot.h"

#include <QRectF>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace zorvik::place {

// How hard a scene's twenty numbers are to find, measured on its picture as the game shows it
// (at twice the stage density): each number's contrast, texture and visibility, and whether
// the picture alone marks the number's spot more than it marks random spots of the same size.
class SceneDifficulty {
public:
    // Numbers lie above the bottom bar and within the stage.
    static constexpr double kBarTop = 460.0;
    static constexpr double kStageWidth = 650.0;
    // The game page's logo stands over the top right corner of the scene and takes presses
    // there: a number under it could be neither seen nor clicked through the lens.
    static QRectF logoArea() { return QRectF(540, 0, 120, 60); }
    // Where numbers may lie in a picture of this size (scene coordinates).
    static QRectF playArea(const QSize& pictureSize);

    // Local detail below this is plain ground (sky, still water, smooth sand or snow).
    static constexpr double kPlainTexture = 5.0;
    // On plain ground any shape shows: no number there may differ from it by more than this.
    static constexpr double kPlainContrastLimit = 6.0;
    // The number spots' marking may exceed the random spots' by at most this factor.
    static constexpr double kMarkingRatioLimit = 1.3;

    struct Number {
        int number = 0;
        NumberSpot spot;
        double typicalMarking = 0;   // the mean marking of random spots of this number's box size
    };
    struct Result {
        std::vector<Number> numbers;
        double markingRatio = 0;     // the numbers' mean marking over the random spots' mean
        double medianContrast = 0;
        double medianTexture = 0;
        double medianVisibility = 0;
        int onPlainGround = 0;
        int standingOut = 0;         // on plain ground and above kPlainContrastLimit
    };

    SceneDifficulty(const LabPicture& picture, const QSize& pictureSize);

    Result measure(const Scene& scene, const NumberFace& face) const;

    // The mean marking of random spots of this size (picture pixels) within the play area,
    // the same spots on every run.
    double typicalMarking(const QSize& box) const;

private:
    const LabPicture& picture_;
    QRectF area_;
    mutable std::map<std::pair<int, int>, double> typical_;
};

} // namespace zorvik::place
