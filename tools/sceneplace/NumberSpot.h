#pragma once

#include "EpisodePackage.h"
#include "LabPicture.h"

#include <QPainterPath>
#include <QRectF>
#include <QTransform>

namespace zorvik::place {

// How hard a number is to see where it lies: what the picture beneath it and round it looks
// like, and how its tint stands against that. All differences are CIE76 ΔE.
struct NumberSpot {
    using Lab = LabPicture::Lab;

    QRect box;              // the drawn number's bounding box, in picture pixels
    Lab beneath{};          // mean colour of the picture under the number's strokes
    double contrast = 0;    // the tint against `beneath`
    double texture = 0;     // the picture's local detail in the box (LabPicture::detail)
    double marking = 0;     // the picture alone: its mean colour in the box against a ring round it
    double worstPart = 0;   // the tint against the picture under the quarter of the number where they differ most
    int strokePixels = 0;

    // What a searching eye meets: the contrast over the texture it hides in, plus a floor
    // for the grain of even the plainest ground (a shape shows on plain ground at a small
    // difference, in leaves only at a large one).
    static constexpr double kTextureFloor = 3.0;
    double visibility() const { return contrast / (texture + kTextureFloor); }

    // The picture's pixels under `glyph`, drawn by `placement` (scene coordinates) in `tint`.
    static NumberSpot measure(const LabPicture& picture, const QPainterPath& glyph, const QTransform& placement,
                              const Lab& tint);

    // The box a number of this shape and placement covers, and the ring round it that the
    // marking compares it with.
    static QRect boxOf(const LabPicture& picture, const QPainterPath& glyph, const QTransform& placement);
    static QRect ringOf(const QRect& box);
    static double markingOf(const LabPicture& picture, const QRect& box);
};

} // namespace zorvik::place
