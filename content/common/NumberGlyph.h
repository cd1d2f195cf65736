#pragma once

#include "EpisodePackage.h"

#include <QPainterPath>
#include <QSizeF>

namespace zorvik {

// The drawn shape of a hidden number: its decimal text in the episode's number face, as an
// outline centred on the clip's origin (the number clip's origin lies at the middle of the
// drawn number). Outlines are used rather than live text so the tools, the tests and the game
// all draw exactly the same pixels.
class NumberGlyph {
public:
    static QPainterPath path(int number, const NumberFace& face, double pixelSize);

    // The transparent hit area the scene placer gives a number: its outline's box with a margin,
    // never smaller than a comfortable target.
    static QSizeF hitAreaFor(const QPainterPath& glyph);
};

} // namespace zorvik
