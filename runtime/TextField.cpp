#include "TextField.h"

#include <QTextLayout>
#include <QTextLine>
#include <QRawFont>

namespace rt {

TextField::TextField() : InteractiveObject(Kind::Text) {}
TextField::~TextField() = default;

void TextField::invalidateLayout()
{
    laidOut_ = false;
    ++revision_;
}

void TextField::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    invalidateLayout();
}

void TextField::setFontFamily(const QString& family)
{
    family_ = family;
    invalidateLayout();
}

void TextField::setFontSize(double pixels)
{
    size_ = pixels;
    invalidateLayout();
}

void TextField::setBold(bool v)
{
    bold_ = v;
    invalidateLayout();
}

void TextField::setAlign(Align a)
{
    align_ = a;
    ++revision_;
}

void TextField::setBoxSize(double w, double h)
{
    boxWidth_ = w;
    boxHeight_ = h;
    ++revision_;
}

QFont TextField::font() const
{
    QFont f(family_);
    f.setPixelSize(std::max(1, int(size_ + 0.5)));
    f.setBold(bold_);
    // Outlines scale cleanly under any transform; hinting would snap them to the
    // unscaled pixel grid.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void TextField::layout() const
{
    if (laidOut_)
        return;
    laidOut_ = true;
    outline_.reset();
    runs_.clear();
    lineWidth_ = 0;
    QTextLayout tl(text_, font());
    tl.beginLayout();
    QTextLine line = tl.createLine();
    if (line.isValid()) {
        line.setLineWidth(1e6);  // one line
        line.setPosition(QPointF(0, 0));
    }
    tl.endLayout();
    if (line.isValid()) {
        lineWidth_ = line.naturalTextWidth();
        ascent_ = line.ascent();
        const auto runs = tl.glyphRuns();
        runs_.assign(runs.begin(), runs.end());
    }
}

const std::vector<QGlyphRun>& TextField::glyphRuns() const
{
    layout();
    return runs_;
}

const QPainterPath& TextField::outline() const
{
    layout();
    if (!outline_) {
        QPainterPath path;
        for (const QGlyphRun& run : runs_) {
            const QRawFont font = run.rawFont();
            const auto indexes = run.glyphIndexes();
            const auto positions = run.positions();
            for (qsizetype i = 0; i < indexes.size(); ++i)
                path.addPath(font.pathForGlyph(indexes[i]).translated(positions[i]));
        }
        outline_ = path;
    }
    return *outline_;
}

double TextField::textWidth() const
{
    layout();
    return lineWidth_;
}

QPointF TextField::textOrigin() const
{
    layout();
    double x = kGutter;
    if (align_ == Align::Center)
        x = (boxWidth_ - lineWidth_) / 2;
    else if (align_ == Align::Right)
        x = boxWidth_ - kGutter - lineWidth_;
    return QPointF(x, kGutter);
}

}  // namespace rt
