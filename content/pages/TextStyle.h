#pragma once

#include <QColor>
#include <QString>

namespace zorvik {

// How a text of the pages looks: a face the game names (mapped to an installed family by the
// font table), a pixel size and a colour.
struct TextStyle {
    QString face;
    double size = 12;
    QRgb colour = 0xff000000;
};

// Where a block of text stands relative to its origin, and how its lines line up.
enum class TextAnchor { TopLeft, Centre };
enum class LineAlign { Left, Centre, Justify };

} // namespace zorvik
