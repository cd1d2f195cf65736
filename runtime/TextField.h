#pragma once

#include "InteractiveObject.h"
#include "RasterCache.h"

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class QTextLayout;

namespace rt {

// A box of text laid out with QTextLayout: one font (a list of families, the first
// installed one wins), size, weight, slant and colour; one line or many, wrapped at
// words or not; left, centred, right or justified. The box is the object's area for
// the mouse and for its bounds; the text sits inside it with a 2 px gutter.
//
// A dynamic field shows what the movie writes; an input field also takes the keys:
// caret, selection by mouse and Shift, Backspace, Delete, arrows, Home, End, Ctrl+A,
// copy, cut and paste. maxChars bounds what typing and pasting can make of it.
//
// An embedded glyph set stands for a font carried by the movie with only some
// characters: the others are not drawn and take no room.
class TextField : public InteractiveObject {
public:
    enum class Align { Left, Center, Right, Justify };
    enum class Type { Dynamic, Input };

    TextField();
    ~TextField() override;

    const QString& text() const { return text_; }
    void setText(const QString& text);

    Type type() const { return type_; }
    void setType(Type t);

    // The first family in the list that is installed draws the text.
    QString fontFamily() const { return families_.value(0); }
    void setFontFamily(const QString& family) { setFontFamilies({family}); }
    const QStringList& fontFamilies() const { return families_; }
    void setFontFamilies(const QStringList& families);
    double fontSize() const { return size_; }
    void setFontSize(double pixels);
    bool bold() const { return bold_; }
    void setBold(bool v);
    bool italic() const { return italic_; }
    void setItalic(bool v);
    QColor textColor() const { return color_; }
    void setTextColor(QColor c)
    {
        if (c == color_)
            return;
        color_ = c;
        touched();
    }
    Align align() const { return align_; }
    void setAlign(Align a);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    // A multi-line input field takes Enter as a line break and keeps the breaks of a paste.
    bool multiline() const { return multiline_; }
    void setMultiline(bool v) { multiline_ = v; }
    // Zero: no limit. Only typing and pasting are held to it, as in the original player.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int n) { maxChars_ = n < 0 ? 0 : n; }
    // The characters the field can draw; empty: every character.
    const QString& embeddedGlyphs() const { return glyphs_; }
    void setEmbeddedGlyphs(const QString& glyphs);
    // A glow round the letters (the object's filter list holds it).
    void setGlow(QColor colour, double blur, double strength = 1);

    // Changes whenever what the field shows does.
    std::uint64_t revision() const { return revision_; }
    RasterCache& rasterCache() const { return cache_; }

    // The box, from the object's origin.
    double boxWidth() const { return boxWidth_; }
    double boxHeight() const { return boxHeight_; }
    void setBoxSize(double w, double h);

    bool selectable() const { return selectable_; }
    void setSelectable(bool v);

    static constexpr double kGutter = 2.0;

    QFont font() const;
    // The laid-out glyphs, placed in the object's space from textOrigin().
    const std::vector<QGlyphRun>& glyphRuns() const;
    // The same glyphs as one outline (from textOrigin()), for drawing under turns
    // and skews, where glyph images cannot be cached.
    const QPainterPath& outline() const;
    // Where the glyphs' ink lies in the object's space (empty without text); inside
    // the box when the field clips.
    QRectF inkBounds() const;
    // Where the laid-out glyphs start: the horizontal scroll of a one-line input.
    QPointF textOrigin() const;
    // The widest line and all the lines' height, and how many lines there are.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    // The text shown after the glyph set has dropped what it cannot draw.
    QString shownText() const;
    // Input fields draw only inside their box (a long name scrolls under it), and so do
    // wrapped fields, which show only the lines the box holds whole.
    bool clipsToBox() const { return type_ == Type::Input || wordWrap_; }

    // Caret and selection, as indices into text(); the selection runs from the
    // anchor to the caret.
    int caretIndex() const { return caret_; }
    int selectionBeginIndex() const { return std::min(anchor_, caret_); }
    int selectionEndIndex() const { return std::max(anchor_, caret_); }
    QString selectedText() const;
    void setSelection(int begin, int end);
    // Puts text in place of the selection (the movie's own call: no limit applies).
    void replaceSelectedText(const QString& text);
    // An input method's text still being composed: shown at the caret, underlined, but not
    // part of text(); cursor is the caret's place in it. Empty: none. Typing, a commit and
    // the focus leaving drop it.
    const QString& preedit() const { return preedit_; }
    void setPreedit(const QString& text, int cursor);
    // The caret drawn, and the selection highlighted: while the field has the focus.
    bool hasFocus() const { return focused_; }
    bool showsCaret() const { return focused_ && type_ == Type::Input; }
    // The caret as a line in the object's space, and the selection as rectangles.
    QLineF caretLine() const;
    std::vector<QRectF> selectionRects() const;
    // The index of text() nearest a point of the object's space.
    int indexAt(QPointF local) const;

    QRectF localBounds() const override { return QRectF(0, 0, boxWidth_, boxHeight_); }
    bool coversLocal(const QPointF& p) const override { return localBounds().contains(p); }

    bool takesFocusOnPress() const override { return type_ == Type::Input || selectable_; }
    bool tabEnabled() const override { return type_ == Type::Input; }
    void focusIn() override;
    void focusOut() override;
    void keyDownDefault(const Event& e) override;
    void textInput(const QString& typed) override;
    void pressDefault(QPointF local, Qt::KeyboardModifiers mods) override;
    void dragDefault(QPointF local) override;

protected:
    void invalidateLayout();

private:
    struct Line {
        int from = 0, length = 0;  // in the shown text
        double x = 0, y = 0, width = 0, height = 0, ascent = 0;
    };

    void layout() const;
    // Shown-text index ↔ text index.
    int toShown(int textIndex) const;
    int toText(int shownIndex) const;
    int lineOf(int shownIndex) const;
    double xOfShown(int shownIndex) const;
    void moveCaret(int index, Qt::KeyboardModifiers mods);
    // Typed or pasted text in place of the selection, cut to what maxChars leaves.
    void typeText(QString typed);
    void keepCaretInView();
    void changed();

    QString text_;
    Type type_ = Type::Dynamic;
    QStringList families_{QStringLiteral("DejaVu Sans")};
    double size_ = 12;
    bool bold_ = false;
    bool italic_ = false;
    QColor color_ = Qt::black;
    Align align_ = Align::Left;
    bool wordWrap_ = false;
    bool multiline_ = false;
    int maxChars_ = 0;
    QString glyphs_;
    double boxWidth_ = 100, boxHeight_ = 100;
    bool selectable_ = true;

    int caret_ = 0, anchor_ = 0;
    QString preedit_;
    int preeditCursor_ = 0;
    mutable int preeditShown_ = -1, preeditShownEnd_ = -1;  // the pre-edit in the shown text
    double scrollX_ = 0;
    bool focused_ = false;

    mutable bool laidOut_ = false;
    mutable std::unique_ptr<QTextLayout> layout_;
    mutable std::vector<int> shownToText_;  // one entry per shown character, then the end
    mutable std::vector<Line> lines_;
    mutable std::vector<QGlyphRun> runs_;
    mutable double textWidth_ = 0, textHeight_ = 0;
    mutable std::optional<QPainterPath> outline_;
    std::uint64_t revision_ = 0;
    // Whatever is drawn of the field changed.
    void touched();
    mutable RasterCache cache_;
};

}  // namespace rt
