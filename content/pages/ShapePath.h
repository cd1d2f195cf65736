#pragma once

#include <QPainterPath>

namespace rt {
class Graphics;
}

namespace zorvik {

// Copies a painter path (text outlines, arcs) into a vector drawing, which speaks only in
// lines and quadratic curves. Cubic pieces become quadratic ones: exactly when they came from
// quadratic outlines (TrueType fonts), and closely enough for the eye otherwise.
class ShapePath {
public:
    static void append(rt::Graphics& graphics, const QPainterPath& path);
};

} // namespace zorvik
