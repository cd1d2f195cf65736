#pragma once

#include "EpisodePackage.h"
#include "LabPicture.h"
#include "NumberSight.h"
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

    // A number's larger extent at the stage keeps within this band (the lens shows about 31
    // stage pixels of scene), at most kSizeStrays a scene outside it and none outside the
    // hard limits.
    static constexpr double kSmallest = 12.0, kLargest = 34.0;
    static constexpr double kHardSmallest = 9.0, kHardLargest = 50.0;
    static constexpr int kSizeStrays = 2;
    // Through the lens every number's outline stands clearly above the texture's own edges
    // there, and differs from its ring by at least kOutlineFloor ΔE.
    static constexpr double kLegibilityFloor = 0.9;
    static constexpr double kOutlineFloor = 6.0;
    // A number whose outline stands this far above the texture is found in a first scan
    // with the lens, without stopping.
    static constexpr double kScanLegibility = 1.35;
    // Over the whole screen a number shows at a glance from this trace over the blurred
    // texture's edges.
    static constexpr double kGlanceShows = 3.3;
    // A band or group of objects holds at most this many numbers: numbers are of one group
    // when they lie close together, or in one band across the picture on ground of like
    // colour.
    static constexpr int kGroupLimit = 3;
    static constexpr double kGroupNear = 60.0, kBandHeight = 40.0, kBandColour = 12.0;
    static constexpr double kGroundWindow = 40.0;   // stage pixels, a number's ground

    struct Number {
        int number = 0;
        NumberSpot spot;
        NumberSight sight;
        double typicalMarking = 0;   // the mean marking of random spots of this number's box size
        QPointF at;                  // centre of its drawn box, scene coordinates
        LabPicture::Lab ground{};    // mean colour of the picture round it (kGroundWindow)
        int group = 0;               // numbers in its band or group, itself included
    };
    struct Result {
        std::vector<Number> numbers;
        double markingRatio = 0;     // the numbers' mean marking over the random spots' mean
        double medianContrast = 0;
        double medianTexture = 0;
        double medianVisibility = 0;
        int onPlainGround = 0;
        int standingOut = 0;         // on plain ground and above kPlainContrastLimit
        double minSize = 0, maxSize = 0, medianSize = 0;
        int outsideSizeBand = 0;     // outside kSmallest … kLargest
        double minLegibility = 0, medianLegibility = 0;
        int inScan = 0;              // legibility of at least kScanLegibility
        int atAGlance = 0;           // glance of at least kGlanceShows
        int largestGroup = 0;
    };

    // Whether two numbers are of one band or group (see kGroupLimit); `slack` widens both
    // reaches (the placer keeps a margin).
    static bool alike(const Number& a, const Number& b, double slack = 0);
    // Counts each number's group (with `slack` as for alike()); returns the largest.
    static int groupNumbers(std::vector<Number>& numbers, double slack = 0);
    static LabPicture::Lab groundOf(const LabPicture& picture, const QPointF& at);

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
