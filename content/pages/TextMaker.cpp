/*
 * Turns a face, size and colour into fonts, text boxes, multi-line labels and outlines, and breaks
 * long text into even lines. field() is the common base: label() makes one field per line,
 * measures them all and only then positions them, and fitLines() measures with a field's own font
 * so that its breaks suit the boxes label() draws. font() serves line heights and outlines.
 */
#include "TextMaker.h"

#include <FontTable.h>
#include <Sprite.h>

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace zorvik {

QFont TextMaker::font(const TextStyle& style) const
{
    // Sizes become whole pixels, at least 1: 12.4 gives 12 and 0.3 gives 1. field() passes its
    // size on unrounded.
    QFont f = fonts_.font(style.face, std::max(1, int(std::lround(style.size))));
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QString TextMaker::family(const QString& face) const
{
    // Needs the table to give at least one family: first() must not be called on an empty list.
    return fonts_.families(face).first();
}

bool TextMaker::bold(const QString& face) const
{
    const fonts::FontFace* f = fonts_.find(face);
    return f && f->weight >= 600;
}

std::shared_ptr<rt::TextField> TextMaker::field(const TextStyle& style, QSizeF box, rt::TextField::Align align,
                                                const QString& text) const
{
    auto t = std::make_shared<rt::TextField>();
    t->setFontFamily(family(style.face));
    t->setBold(bold(style.face));
    t->setFontSize(style.size);
    t->setTextColor(QColor::fromRgba(style.colour));
    t->setAlign(align);
    t->setBoxSize(box.width(), box.height());
    t->setSelectable(false);
    t->setText(text);
    return t;
}

std::shared_ptr<rt::Sprite> TextMaker::label(const QString& text, const TextStyle& style, TextAnchor anchor,
                                             LineAlign align, double lineSpacing, double blockWidth) const
{
    auto block = std::make_shared<rt::Sprite>();
    // Static text is part of the drawing: it is never a mouse target of its own.
    block->setMouseEnabled(false);
    block->setMouseChildren(false);

    const QStringList lines = text.split(QLatin1Char('\n'));
    const double gutter = rt::TextField::kGutter;
    const double lineHeight = QFontMetricsF(font(style)).height();
    const double step = style.size * lineSpacing;

    std::vector<std::shared_ptr<rt::TextField>> fields;
    double widest = 0;
    for (const QString& line : lines) {
        auto f = field(style, QSizeF(0, lineHeight + 2 * gutter), rt::TextField::Align::Left, line);
        f->setMouseEnabled(false);
        widest = std::max(widest, f->textWidth());
        fields.push_back(f);
    }
    widest = std::max(widest, blockWidth - 2 * gutter);
    blockWidth = widest + 2 * gutter;
    const double blockHeight = step * double(lines.size() - 1) + lineHeight + 2 * gutter;
    const QPointF origin = anchor == TextAnchor::Centre ? QPointF(-blockWidth / 2, -blockHeight / 2) : QPointF(0, 0);

    for (size_t i = 0; i < fields.size(); ++i) {
        auto& f = fields[i];
        const double w = f->textWidth();
        double x = 0;
        // Left and justified lines keep x = 0. A justified line is widened below instead, and only
        // when it needs less than a quarter more: 240 in 280 is a scale of 1.17, while 200 in 280
        // would be 1.4 and stays as it is.
        if (align == LineAlign::Centre)
            x = (widest - w) / 2;
        // The box holds the ink too, where a letter reaches past its advance or below the
        // face's descent.
        f->setBoxSize(w + 2 * gutter, lineHeight + 2 * gutter);
        const QRectF ink = f->inkBounds();
        if (!ink.isEmpty())
            f->setBoxSize(std::max(f->boxWidth(), std::ceil(ink.right() + 0.5)),
                          std::max(f->boxHeight(), std::ceil(ink.bottom() + 0.5)));
        // A justified block stretches every line but the last to the block's width.
        if (align == LineAlign::Justify && i + 1 < fields.size() && w > 0 && widest / w < 1.25)
            f->setScaleX(widest / w);
        f->setX(origin.x() + x);
        f->setY(origin.y() + step * double(i));
        block->addChild(f);
    }
    return block;
}

QPainterPath TextMaker::outline(const QString& text, const TextStyle& style) const
{
    QPainterPath path;
    path.addText(0, 0, font(style), text);
    // addText starts the baseline at the origin; moving by the centre of the bounds lets callers
    // scale the text about its middle.
    return path.translated(-path.boundingRect().center());
}

TextMaker::FittedLines TextMaker::fitLines(const QString& text, const TextStyle& style, double width, int lines,
                                           double minSize) const
{
    // Text that is empty or all blanks gives no words, and the result then has no lines.
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Widths as a text box of this face measures them.
    auto measure = [&](double size) {
        TextStyle sized = style;
        sized.size = size;
        const QFontMetricsF metrics(field(sized, QSizeF(), rt::TextField::Align::Left)->font());
        return [metrics](const QString& line) { return metrics.horizontalAdvance(line); };
    };
    // Greedy packing under a width limit.
    auto pack = [&words](const auto& widthOf, double limit) {
        QStringList out;
        QString current;
        for (const QString& w : words) {
            const QString longer = current.isEmpty() ? w : current + QLatin1Char(' ') + w;
            // A word is never split: one wider than the limit still gets a line to itself.
            if (!current.isEmpty() && widthOf(longer) > limit) {
                out << current;
                current = w;
            } else {
                current = longer;
            }
        }
        if (!current.isEmpty())
            out << current;
        return out;
    };
    FittedLines fitted;
    for (double size = std::round(style.size); size >= std::max(1.0, minSize); size -= 1) {
        const auto widthOf = measure(size);
        // The smallest limit that still packs into `lines` lines gives the most even lines.
        double low = 0, high = widthOf(words.join(QLatin1Char(' ')));
        for (const QString& w : words)
            low = std::max(low, widthOf(w));
        // The longest word alone is too wide and no break can help, so the next smaller size is
        // tried.
        if (low > width)
            continue;
        // Bisects between the widest word and the whole text on one line. With `lines` at least 1,
        // high always stands for a limit that packs into few enough lines, so it is the one to use
        // when the gap is down to half a pixel.
        while (high - low > 0.5) {
            const double mid = (low + high) / 2;
            (pack(widthOf, mid).size() <= lines ? high : low) = mid;
        }
        if (high <= width)
            return {pack(widthOf, high), size};
        // Fits the width but in too many lines; kept in case no size does better, and replaced by
        // each smaller size that gets this far.
        fitted = {pack(widthOf, width), size};
    }
    // Nothing fits in so few lines: as many lines as the width needs at the smallest size.
    if (fitted.lines.isEmpty())
        fitted = {words, std::max(1.0, minSize)};
    return fitted;
}

} // namespace zorvik
