/*
 * Turns a face name and a style into Qt fonts, text fields, multi-line labels and outlines. Face
 * lookups go through the font table, so names it doesn't know get its fallback families. label()
 * measures its lines as separate fields first and positions them in a second pass, because
 * centring and justifying need the widest line. balancedLines() works on character counts alone
 * and needs no font.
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
    // Pixel sizes are whole and at least 1: 11.5 becomes 12 and 0.3 becomes 1.
    QFont f = fonts_.font(style.face, std::max(1, int(std::lround(style.size))));
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QString TextMaker::family(const QString& face) const
{
    // first() needs a non-empty list; FontTable::parse() refuses a face or a fallback list without
    // families.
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
                                             LineAlign align, double lineSpacing) const
{
    auto block = std::make_shared<rt::Sprite>();
    // Static text is part of the drawing: it is never a mouse target of its own.
    block->setMouseEnabled(false);
    block->setMouseChildren(false);

    const QStringList lines = text.split(QLatin1Char('\n'));
    const double gutter = rt::TextField::kGutter;
    const double lineHeight = QFontMetricsF(font(style)).height();
    // Lines advance by the style's size, not by the font's height: 20 px text at spacing 1.0 steps
    // 20 px even if the font is 28 px high.
    const double step = style.size * lineSpacing;

    std::vector<std::shared_ptr<rt::TextField>> fields;
    double widest = 0;
    for (const QString& line : lines) {
        // The width of 0 is a placeholder, since the real one is set once the text has been
        // measured.
        auto f = field(style, QSizeF(0, lineHeight + 2 * gutter), rt::TextField::Align::Left, line);
        f->setMouseEnabled(false);
        widest = std::max(widest, f->textWidth());
        fields.push_back(f);
    }
    const double blockWidth = widest + 2 * gutter;
    // Two lines of 20 px text at spacing 1.0, with a line height of 28 and a gutter of 2, make 20
    // + 28 + 4 = 52.
    const double blockHeight = step * double(lines.size() - 1) + lineHeight + 2 * gutter;
    const QPointF origin = anchor == TextAnchor::Centre ? QPointF(-blockWidth / 2, -blockHeight / 2) : QPointF(0, 0);

    for (size_t i = 0; i < fields.size(); ++i) {
        auto& f = fields[i];
        const double w = f->textWidth();
        double x = 0;
        if (align == LineAlign::Centre)
            x = (widest - w) / 2;
        // Justifying stops at a stretch of 1.25: against a widest line of 100, a line of 90 is
        // scaled by 1.11, while one of 70 would need 1.43 and keeps its width.
        f->setBoxSize(w + 2 * gutter, lineHeight + 2 * gutter);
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
    return path.translated(-path.boundingRect().center());
}

QStringList TextMaker::balancedLines(const QString& text, int lines)
{
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (lines <= 1 || words.size() <= 1)
        return {words.join(QLatin1Char(' '))};
    // Greedy packing at a width limit; the smallest limit that fits in `lines` lines gives
    // lines of about equal length.
    auto pack = [&words](int limit) {
        QStringList out;
        QString current;
        for (const QString& w : words) {
            // The extra 1 is the joining blank. A word longer than the limit still gets a line to
            // itself.
            if (!current.isEmpty() && current.size() + 1 + w.size() > limit) {
                out << current;
                current = w;
            } else {
                current = current.isEmpty() ? w : current + QLatin1Char(' ') + w;
            }
        }
        out << current;
        return out;
    };
    // The search ends at the latest when the limit reaches the whole text's length. For "aa bb cc"
    // in two lines, limits 1 to 4 give three lines and 5 gives "aa bb" and "cc".
    int limit = 1;
    while (pack(limit).size() > lines)
        ++limit;
    return pack(limit);
}

} // namespace zorvik
