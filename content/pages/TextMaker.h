#pragma once

#include "TextStyle.h"

#include <FontTable.h>

#include <QFont>
#include <QPainterPath>
#include <QSizeF>
#include <QStringList>

#include <TextField.h>

#include <memory>

namespace rt {
class Sprite;
}

namespace zorvik {


// Makes the texts of the pages in the faces the game names, through the font table.
// Static texts (labels, titles, rules) are text boxes that take no clicks, one per line, so a
// click on a button's label reaches the button; fields are the boxes the engine writes into.
class TextMaker {
public:
    explicit TextMaker(fonts::FontTable fonts) : fonts_(std::move(fonts)) {}

    // The lines of `text` (split at '\n'), one under the other. Centred lines are centred in
    // the widest line, or in `blockWidth` when that is wider. Each line's box holds its ink.
    std::shared_ptr<rt::Sprite> label(const QString& text, const TextStyle& style,
                                      TextAnchor anchor = TextAnchor::TopLeft,
                                      LineAlign align = LineAlign::Left, double lineSpacing = 1.12,
                                      double blockWidth = 0) const;
    // A text field with its box at the origin; read-only and not selectable unless changed.
    std::shared_ptr<rt::TextField> field(const TextStyle& style, QSizeF box, rt::TextField::Align align,
                                         const QString& text = {}) const;
    // The text as outlines with its box centred on the origin, for filled lettering.
    QPainterPath outline(const QString& text, const TextStyle& style) const;

    QFont font(const TextStyle& style) const;
    // The family a single-family text box uses for the face, and whether it is bold.
    QString family(const QString& face) const;
    bool bold(const QString& face) const;

    const fonts::FontTable& fonts() const { return fonts_; }

    // A text broken at its blanks into lines as even as the face's measured widths allow.
    struct FittedLines {
        QStringList lines;
        double size = 0;  // the style's size, or less where the words would not fit otherwise
    };
    // At most `lines` lines, none wider than `width` px; the size shrinks a pixel at a time
    // (to no less than `minSize`) until they fit.
    FittedLines fitLines(const QString& text, const TextStyle& style, double width, int lines,
                         double minSize) const;

private:
    fonts::FontTable fonts_;
};

} // namespace zorvik
