#pragma once

#include "ColorTransform.h"
#include "Filter.h"

#include <QImage>

namespace rt {

// Pixel work on offscreen layers (ARGB32 premultiplied): bitmap filters and
// colour transforms of pictures.
struct LayerFilters {
    // Applies one filter to a layer; deviceScale turns stage pixels into layer pixels.
    static void apply(QImage& layer, const Filter& filter, double deviceScale);
    // A blur of about `size` pixels across (two box passes).
    static void blur(QImage& image, double sizeX, double sizeY);
    // The picture with a colour transform applied to every pixel.
    static QImage transformed(const QImage& source, const ColorTransform& ct);
};

}  // namespace rt
