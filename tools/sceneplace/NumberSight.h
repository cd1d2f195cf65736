#pragma once

#include "LabPicture.h"

#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <vector>

namespace zorvik::place {

// What a player sees of a tinted number where it lies: how large it is at the stage, how
// clearly its outline stands from the picture round it once the lens is over it, whether it
// shows at a glance over the whole screen, and what kind of ground it hides in. Colour
// differences are CIE76 ΔE where they are reported as such, CIE94 where one difference is
// weighed against another (a difference of hue among saturated colours shows less than one of
// lightness); all are measured on the picture at its own density (twice the stage's,
// which is the lens's scale).
struct NumberSight {
    using Lab = LabPicture::Lab;

    // The outline: picture pixels this far (device pixels) outside the strokes, from the
    // first that no stroke covers at all.
    static constexpr double kRingReach = 4.0;
    // The ring is cut into up to this many pieces along the number (a 3 × 3 grid over its
    // box), each compared with the tint by its own mean: a number laid across an edge shows
    // on both sides, and grain within a piece evens out.
    static constexpr int kRingGrid = 3;
    // The texture's edges: the difference between picture pixels this far apart (device
    // pixels, a stage pixel), within kEdgeReach of the strokes.
    static constexpr int kEdgeStep = 2;
    static constexpr double kEdgeReach = 12.0;
    // Even the plainest ground has some grain; below this its edges count as this.
    static constexpr double kEdgeFloor = 1.5;
    // The whole screen at a glance: the eye takes in the picture at the stage's scale, its
    // lightness about this blurred (device pixels, a Gaussian's sigma) and its colour far
    // more (the eye tells small shapes by lightness more than by hue); the texture's edges
    // at that scale are differences this far apart.
    static constexpr double kGlanceSigma = 2.0, kGlanceColourSigma = 5.0;
    static constexpr int kGlanceStep = 3;
    static constexpr double kGlanceFloor = 1.0;

    double size = 0;        // the drawn number's larger extent, stage pixels
    double outline = 0;     // the tint against the picture just outside the strokes (CIE76)
    double seenOutline = 0; // the same as the eye weighs it (CIE94, as the texture's edges)
    Lab ring{};             // mean colour of that ring
    double edges = 0;       // the texture's own edge contrast round the number (CIE94)
    double glanceTrace = 0; // how much the number changes the blurred picture under its strokes
    double glanceClutter = 0;   // the blurred picture's own edges round the number
    double structure = 0;   // how far the parts of its area (a 4 × 4 grid) differ in colour
    double grain = 0;       // the fine detail in its box (LabPicture::detail)
    int strokePixels = 0;
    // The ring's pieces: mean colour and pixel count of each.
    struct Piece {
        Lab colour{};
        double pixels = 0;
    };
    std::vector<Piece> pieces;

    // The outline another tint would have on the same ring (CIE94 when `perceived`).
    double outlineFor(const Lab& tint, bool perceived) const;

    // Read through the lens: the outline's contrast over the texture's own edges there.
    double legibility() const { return seenOutline / std::max(edges, kEdgeFloor); }
    // Seen over the whole screen: the number's blurred trace over the blurred texture's edges.
    double glance() const { return glanceTrace / std::max(glanceClutter, kGlanceFloor); }
    // Fine grain with no shapes at the number's scale: leaf litter, dotted foliage, hatching.
    double noise() const { return grain / (structure + 1.0); }

    // `glyph` is in the clip's own coordinates, placed by `placement` (scene coordinates).
    // Without `glance` the glance's two measures are left at 0 (they cost the most).
    static NumberSight measure(const LabPicture& picture, const QPainterPath& glyph, const QTransform& placement,
                               const Lab& tint, bool glance = true);
    // The size alone, with no picture.
    static double sizeOf(const QPainterPath& glyph, const QTransform& placement);
    // The structure of the picture round a box (device pixels): the number's area and a
    // quarter of its size round it, cut into a 4 × 4 grid, each part's mean colour against
    // the whole's.
    static double structureOf(const LabPicture& picture, const QRect& box);
};

} // namespace zorvik::place
