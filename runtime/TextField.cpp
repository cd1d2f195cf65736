/*
 * Lays out, measures and edits the text of a field. Setters store a value and mark the layout
 * stale; the next call that needs glyphs, sizes or positions runs layout(), which rebuilds the
 * shown string, its lines and its glyph runs together. The shown string can differ from the stored
 * text, so caret and selection are kept as indices into the stored text and converted through one
 * map. Typing, pasting and deleting end in replaceSelectedText() and then send a CHANGE event. The
 * sideways scroll is worked out after an edit or caret move, since it needs the finished layout.
 */
#include "TextField.h"

#include "KeyCodes.h"
#include "Clipboard.h"
#include "Event.h"
#include "Filter.h"

#include <QFontMetricsF>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTextLine>
#include <algorithm>
#include <cmath>

namespace rt {

namespace {

using namespace KeyCode;

// Tests one character at a time, so "\r\n" counts as two here; layout() and typeText() each fold
// the pair into one break themselves.
bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

}  // namespace

TextField::TextField() : InteractiveObject(Kind::Text) {}
// Defined here because the header only forward-declares QTextLayout, and the unique_ptr needs the
// complete type to delete it.
TextField::~TextField() = default;

// Enough by itself for changes that leave the glyphs where they are, such as caret, selection,
// scroll or colour. The new revision number tells a holder of an older drawing that it is stale.
void TextField::touched()
{
    ++revision_;
    markChanged();
}

// For changes that can move or replace glyphs. Nothing is laid out here, so several setters in a
// row cost one layout, done at the next read.
void TextField::invalidateLayout()
{
    laidOut_ = false;
    touched();
}

void TextField::setText(const QString& text)
{
    // Writing the same text again leaves the caret, the selection and the scroll as they are.
    if (text == text_)
        return;
    text_ = text;
    // The movie's own writes put the caret at the end, with nothing selected.
    caret_ = anchor_ = int(text_.size());
    // Cleared before the new layout because the old offset belongs to the old text. A dynamic
    // field stays at 0; an input field then scrolls to its caret at the end.
    scrollX_ = 0;
    invalidateLayout();
    if (type_ == Type::Input)
        keepCaretInView();
}

void TextField::setType(Type t)
{
    type_ = t;
    invalidateLayout();
}

void TextField::setFontFamilies(const QStringList& families)
{
    families_ = families.isEmpty() ? QStringList{QStringLiteral("DejaVu Sans")} : families;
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

void TextField::setItalic(bool v)
{
    italic_ = v;
    invalidateLayout();
}

void TextField::setAlign(Align a)
{
    align_ = a;
    invalidateLayout();
}

void TextField::setWordWrap(bool v)
{
    wordWrap_ = v;
    invalidateLayout();
}

void TextField::setEmbeddedGlyphs(const QString& glyphs)
{
    glyphs_ = glyphs;
    invalidateLayout();
}

void TextField::setGlow(QColor colour, double blur, double strength)
{
    // Other filters keep their order and the new glow goes last, so repeated calls replace the
    // glow instead of stacking several.
    std::vector<Filter> kept;
    for (const Filter& f : filters()) {
        if (f.kind != Filter::Kind::Glow)
            kept.push_back(f);
    }
    kept.push_back(Filter::glow(colour, blur, strength));
    setFilters(std::move(kept));
}

// The height matters to the layout as well as the width: a wrapped field leaves out the lines that
// do not fit whole.
void TextField::setBoxSize(double w, double h)
{
    boxWidth_ = w;
    boxHeight_ = h;
    invalidateLayout();
}

void TextField::setSelectable(bool v)
{
    selectable_ = v;
    // Collapses the selection onto the caret, so no highlight remains on a field that can no
    // longer be selected.
    if (!v)
        anchor_ = caret_;
    touched();
}

QFont TextField::font() const
{
    QFont f;
    f.setFamilies(families_);
    // QFont takes whole pixels and needs at least 1. Sizes round to the nearest: 12.4 gives 12,
    // 12.5 gives 13, and zero or less gives 1.
    f.setPixelSize(std::max(1, int(size_ + 0.5)));
    f.setBold(bold_);
    f.setItalic(italic_);
    // Outlines scale cleanly under any transform; hinting would snap them to the
    // unscaled pixel grid.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Const, since it fills only mutable caches. Methods that read lines_, runs_, layout_ or
// shownToText_ must call it first, directly or through another method, or they see the state
// before the last change.
void TextField::layout() const
{
    if (laidOut_)
        return;
    laidOut_ = true;
    // The outline is only dropped here; outline() builds it again when someone asks, so fields
    // drawn from glyph runs never pay for it.
    outline_.reset();
    runs_.clear();
    lines_.clear();
    textWidth_ = textHeight_ = 0;

    // What is shown: the characters the glyph set has, line breaks as the layout's own.
    QString shown;
    shown.reserve(text_.size() + preedit_.size());
    shownToText_.clear();
    // Both at -1 means no pre-edit is shown, which caretLine() tests for.
    preeditShown_ = preeditShownEnd_ = -1;
    auto showPreedit = [&] {
        // Composed text stands at the caret; every one of its characters maps to there.
        preeditShown_ = int(shown.size());
        for (QChar c : preedit_) {
            if (glyphs_.isEmpty() || glyphs_.contains(c)) {
                shown += c;
                shownToText_.push_back(caret_);
            }
        }
        preeditShownEnd_ = int(shown.size());
    };
    // Builds the shown string and shownToText_ in step, one entry per shown character. For
    // "a\r\nb" the string is a, separator, b and the map is 0, 2, 3, then 4 for the end. A
    // character missing from the glyph set gets neither a place nor an entry.
    for (int i = 0; i < text_.size(); ++i) {
        if (i == caret_ && !preedit_.isEmpty())
            showPreedit();
        const QChar c = text_[i];
        if (isLineBreak(c)) {
            // "\r\n" is one break.
            if (c == u'\r' && i + 1 < text_.size() && text_[i + 1] == u'\n')
                continue;
            shown += QChar::LineSeparator;
        } else if (glyphs_.isEmpty() || glyphs_.contains(c)) {
            shown += c;
        } else {
            continue;
        }
        shownToText_.push_back(i);
    }
    // The loop stops before the index one past the last character, so a caret at the end, or in an
    // empty text, gets its pre-edit here.
    if (caret_ >= int(text_.size()) && !preedit_.isEmpty())
        showPreedit();
    // The closing entry gives the position after the last shown character a text index, so the map
    // is never empty and toText() always has something to return.
    shownToText_.push_back(int(text_.size()));

    layout_ = std::make_unique<QTextLayout>(shown, font());
    if (preeditShownEnd_ > preeditShown_) {
        QTextLayout::FormatRange underline;
        underline.start = preeditShown_;
        underline.length = preeditShownEnd_ - preeditShown_;
        underline.format.setFontUnderline(true);
        layout_->setFormats({underline});
    }
    QTextOption option;
    option.setWrapMode(wordWrap_ ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    // Centre and right are asked for as left, because the loop below shifts those lines by hand;
    // aligning them here too would move them twice.
    option.setAlignment(align_ == Align::Justify ? Qt::AlignJustify : Qt::AlignLeft);
    layout_->setTextOption(option);
    // Keeps the shaped text after endLayout(), since the glyph runs, cursorToX() and xToCursor()
    // are read from it later.
    layout_->setCacheEnabled(true);

    // The width left between the two gutters, never negative: a box 100 wide leaves 96, and a box
    // 3 wide leaves 0.
    const double avail = std::max(0.0, boxWidth_ - 2 * kGutter);
    double y = kGutter;
    layout_->beginLayout();
    for (;;) {
        QTextLine line = layout_->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(avail);
        const double natural = line.naturalTextWidth();
        // Justified lines fill the width themselves; the last one and any before a
        // break stay at the left.
        double x = kGutter;
        if (align_ == Align::Center)
            x = kGutter + (avail - natural) / 2;
        else if (align_ == Align::Right)
            x = kGutter + avail - natural;
        line.setPosition(QPointF(x, y));
        lines_.push_back(Line{line.textStart(), line.textLength(), x, y, natural, line.height(), line.ascent()});
        textWidth_ = std::max(textWidth_, natural);
        y += line.height();
    }
    layout_->endLayout();
    textHeight_ = y - kGutter;
    if (!shown.isEmpty()) {
        // A wrapped field draws the lines its box holds whole, and always the first.
        int drawnLength = -1;
        if (wordWrap_) {
            for (size_t i = 1; i < lines_.size(); ++i) {
                if (lines_[i].y + lines_[i].height > boxHeight_ + 0.01) {
                    drawnLength = lines_[i].from;
                    break;
                }
            }
        }
        const auto runs = layout_->glyphRuns(0, drawnLength);
        runs_.assign(runs.begin(), runs.end());
    }
}

// The reference points into the cache that the next layout refills, so do not hold it across a
// change to the field.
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
            if (run.underline() && !positions.isEmpty()) {
                // The pre-edit's underline, where the painter draws it under upright text.
                const QRectF extent = run.boundingRect();
                const double y = positions.front().y() + std::ceil(font.underlinePosition());
                // The underline is at least one unit thick, so a thin font's line does not vanish.
                path.addRect(QRectF(extent.left(), y, extent.width(), std::max(1.0, font.lineThickness())));
            }
        }
        outline_ = path;
    }
    return *outline_;
}

QRectF TextField::inkBounds() const
{
    QRectF ink = outline().boundingRect();
    // Text without ink, such as spaces alone, has an empty outline and gives a null rectangle.
    if (ink.isEmpty())
        return QRectF();
    ink.translate(textOrigin());
    return clipsToBox() ? ink & localBounds() : ink;
}

QPointF TextField::textOrigin() const
{
    return QPointF(-scrollX_, 0);
}

double TextField::textWidth() const
{
    layout();
    return textWidth_;
}

double TextField::textHeight() const
{
    layout();
    return textHeight_;
}

int TextField::numLines() const
{
    layout();
    return int(lines_.size());
}

QString TextField::shownText() const
{
    layout();
    QString s = layout_->text();
    s.replace(QChar::LineSeparator, u'\n');
    return s;
}

// ------------------------------------------------------------ caret and selection

int TextField::toShown(int textIndex) const
{
    layout();
    // The number of shown characters that come before the index.
    const auto it = std::lower_bound(shownToText_.begin(), shownToText_.end() - 1, textIndex);
    return int(it - shownToText_.begin());
}

int TextField::toText(int shownIndex) const
{
    layout();
    // Clamping sends positions past the end to the closing entry, which holds the text's length. A
    // position inside the pre-edit comes back as the caret's index.
    shownIndex = std::clamp(shownIndex, 0, int(shownToText_.size()) - 1);
    return shownToText_[size_t(shownIndex)];
}

int TextField::lineOf(int shownIndex) const
{
    layout();
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (shownIndex < lines_[i].from + lines_[i].length)
            return int(i);
    }
    return lines_.empty() ? -1 : int(lines_.size()) - 1;
}

// The result is in layout coordinates, without the scroll; callers subtract scrollX_ where they
// need the object's space.
double TextField::xOfShown(int shownIndex) const
{
    const int li = lineOf(shownIndex);
    if (li < 0)
        return lines_.empty() ? kGutter : lines_.front().x;
    return layout_->lineAt(li).cursorToX(shownIndex);
}

QLineF TextField::caretLine() const
{
    layout();
    // While text is being composed the caret stands inside it, at preeditCursor_, held to its
    // shown end because characters the glyph set lacks may have been dropped.
    const int shown = preeditShown_ >= 0
                          ? std::min(preeditShown_ + preeditCursor_, preeditShownEnd_)
                          : toShown(caret_);
    const int li = lineOf(shown);
    double top = kGutter, height = QFontMetricsF(font()).height();
    double x = kGutter;
    if (li >= 0) {
        top = lines_[size_t(li)].y;
        height = lines_[size_t(li)].height;
        x = xOfShown(shown);
    } else if (align_ == Align::Center) {
        x = boxWidth_ / 2;
    } else if (align_ == Align::Right) {
        x = boxWidth_ - kGutter;
    }
    x -= scrollX_;
    return QLineF(x, top, x, top + height);
}

std::vector<QRectF> TextField::selectionRects() const
{
    std::vector<QRectF> rects;
    if (anchor_ == caret_)
        return rects;
    layout();
    const int from = toShown(selectionBeginIndex());
    const int to = toShown(selectionEndIndex());
    for (size_t i = 0; i < lines_.size(); ++i) {
        const Line& l = lines_[i];
        const int a = std::max(from, l.from);
        const int b = std::min(to, l.from + l.length);
        if (a >= b)
            continue;
        const QTextLine line = layout_->lineAt(int(i));
        const double x1 = line.cursorToX(a), x2 = line.cursorToX(b);
        rects.emplace_back(std::min(x1, x2) - scrollX_, l.y, std::abs(x2 - x1), l.height);
    }
    return rects;
}

QString TextField::selectedText() const
{
    return text_.mid(selectionBeginIndex(), selectionEndIndex() - selectionBeginIndex());
}

int TextField::indexAt(QPointF local) const
{
    layout();
    if (lines_.empty())
        return 0;
    size_t li = 0;
    // A point above the text picks the first line and a point below it the last, so a drag outside
    // the box still gives an index.
    while (li + 1 < lines_.size() && local.y() >= lines_[li].y + lines_[li].height)
        ++li;
    // Adds the scroll that drawing subtracts, to get back to layout coordinates.
    const int shown = layout_->lineAt(int(li)).xToCursor(local.x() + scrollX_, QTextLine::CursorBetweenCharacters);
    return toText(shown);
}

void TextField::setSelection(int begin, int end)
{
    const int n = int(text_.size());
    // The ends may come in either order: begin 7 and end 3 put the caret at 3 with the same
    // characters selected. Values outside the text are clamped.
    anchor_ = std::clamp(begin, 0, n);
    caret_ = std::clamp(end, 0, n);
    keepCaretInView();
    touched();
}

// Sends no CHANGE event and applies no limit; typeText() and keyDownDefault() add those for the
// user's edits. The caret ends after the inserted text, with nothing selected.
void TextField::replaceSelectedText(const QString& text)
{
    const int begin = selectionBeginIndex();
    text_.replace(begin, selectionEndIndex() - begin, text);
    caret_ = anchor_ = begin + int(text.size());
    invalidateLayout();
    keepCaretInView();
}

void TextField::keepCaretInView()
{
    // Only a one-line field scrolls, sideways, to keep the caret in its box.
    layout();
    if (wordWrap_ || lines_.size() > 1) {
        if (scrollX_ != 0)
            touched();
        scrollX_ = 0;
        return;
    }
    const double saved = scrollX_;
    // caretLine() subtracts the scroll, so it is set to zero first to read the caret's unscrolled
    // x.
    scrollX_ = 0;
    const double x = caretLine().x1();
    const double right = boxWidth_ - kGutter;
    double scroll = saved;
    // Scrolls just far enough to show the caret. In a box 100 wide the right limit is 98; for text
    // 128 wide with the caret at its end, x is 130, so the scroll becomes 32.
    if (x - scroll > right)
        scroll = x - right;
    if (x - scroll < kGutter)
        scroll = x - kGutter;
    // Never scrolls past the end of the text: 128 wide in the 96 between the gutters allows at
    // most 32. After a deletion this also pulls the text back instead of leaving a gap.
    const double most = std::max(0.0, textWidth() - (boxWidth_ - 2 * kGutter));
    scrollX_ = std::clamp(scroll, 0.0, most);
    if (scrollX_ != saved)
        touched();
}

void TextField::moveCaret(int index, Qt::KeyboardModifiers mods)
{
    caret_ = std::clamp(index, 0, int(text_.size()));
    // With Shift the anchor stays, so the selection stretches from it to the new caret.
    if (!(mods & Qt::ShiftModifier))
        anchor_ = caret_;
    keepCaretInView();
    touched();
}

// Called once text, caret and scroll are settled, so a handler sees the finished edit. setText(),
// replaceSelectedText() and setPreedit() do not come here.
void TextField::changed()
{
    Event e(Event::CHANGE, true);
    dispatchEvent(e);
}

// The order matters: breaks are unified first so the one-line cut finds them all, control
// characters go next so they use up no room, and the limit is applied last.
void TextField::typeText(QString typed)
{
    // Every kind of line break is a line feed here ("\r\n" is one), whatever the pasting
    // program used.
    typed.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar c : {QChar(u'\r'), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)})
        typed.replace(c, u'\n');
    if (!multiline_) {
        // A one-line field keeps the first line of a paste.
        const int nl = int(typed.indexOf(u'\n'));
        if (nl >= 0)
            typed.truncate(nl);
    }
    // Control characters type nothing.
    typed.removeIf([](QChar c) { return c != u'\n' && (c.unicode() < 32 || c.unicode() == 127); });
    if (maxChars_ > 0) {
        // The selection is about to be replaced, so its length counts as free: a limit of 10, 8
        // characters and 3 of them selected leave room for 5.
        const int room = maxChars_ - (int(text_.size()) - (selectionEndIndex() - selectionBeginIndex()));
        if (room <= 0)
            return;  // a full field refuses the keystroke and keeps its selection
        if (typed.size() > room) {
            // Cut where a reader sees one character end and the next begin: never inside a
            // surrogate pair, a letter and its marks, or emoji joined into one.
            QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, typed);
            graphemes.setPosition(room);
            if (!graphemes.isAtBoundary())
                graphemes.toPreviousBoundary();
            typed.truncate(std::max<qsizetype>(graphemes.position(), 0));
        }
    }
    // Nothing left to insert changes nothing, so the selection survives and no event is sent.
    if (typed.isEmpty())
        return;
    replaceSelectedText(typed);
    changed();
}

// ------------------------------------------------------------ input

void TextField::focusIn()
{
    focused_ = true;
    touched();
}

// Leaves text() alone and sends no CHANGE event, but needs a new layout because the composed text
// takes room among the other characters.
void TextField::setPreedit(const QString& text, int cursor)
{
    if (text == preedit_ && cursor == preeditCursor_)
        return;
    preedit_ = text;
    preeditCursor_ = std::clamp(cursor, 0, int(text.size()));
    invalidateLayout();
    keepCaretInView();
}

// Stage::setFocus() calls this before it sends FOCUS_OUT, so handlers of that event find the
// pre-edit already gone.
void TextField::focusOut()
{
    focused_ = false;
    if (!preedit_.isEmpty()) {
        // Text left composing is dropped, not typed.
        preedit_.clear();
        invalidateLayout();
        keepCaretInView();
    }
    touched();
}

void TextField::textInput(const QString& typed)
{
    if (type_ == Type::Input)
        typeText(typed);
}

// A dynamic field that is selectable gets the caret, selection and copy keys; those that alter the
// text are held back for input fields.
void TextField::keyDownDefault(const Event& e)
{
    const bool input = type_ == Type::Input;
    if (!input && !selectable_)
        return;
    const Qt::KeyboardModifiers mods = e.shiftKey ? Qt::ShiftModifier : Qt::NoModifier;
    const bool hasSelection = anchor_ != caret_;

    auto copy = [this] {
        if (anchor_ != caret_)
            Clipboard::setText(selectedText());
    };
    // Selects the range and replaces it with nothing. An empty range, such as Backspace at the
    // start of the text, returns before any event is sent.
    auto erase = [this](int from, int to) {
        if (from == to)
            return;
        anchor_ = from;
        caret_ = to;
        replaceSelectedText(QString());
        changed();
    };
    // These two step over a surrogate pair as one: with a pair at 0 and 1, previous(2) gives 0 and
    // next(0) gives 2. At the ends of the text they stay put.
    auto previous = [this](int i) { return i > 1 && text_[i - 1].isLowSurrogate() ? i - 2 : std::max(0, i - 1); };
    auto next = [this](int i) {
        const int n = int(text_.size());
        return i + 1 < n && text_[i].isHighSurrogate() ? i + 2 : std::min(n, i + 1);
    };

    if (e.ctrlKey) {
        switch (e.keyCode) {
        case KeyA:
            anchor_ = 0;
            caret_ = int(text_.size());
            keepCaretInView();
            touched();
            return;
        case KeyC:
        case Insert:
            copy();
            return;
        case KeyX:
            if (input) {
                copy();
                erase(selectionBeginIndex(), selectionEndIndex());
            }
            return;
        case KeyV:
            if (input)
                typeText(Clipboard::text());
            return;
        // Other keys fall through to the plain handling below, which is how Ctrl+Home and Ctrl+End
        // arrive there.
        default:
            break;
        }
    }

    switch (e.keyCode) {
    // Left or Right without Shift on a selection only drops it, leaving the caret at its near or
    // far edge.
    case Left:
        if (hasSelection && !e.shiftKey)
            moveCaret(selectionBeginIndex(), mods);
        else
            moveCaret(previous(caret_), mods);
        return;
    case Right:
        if (hasSelection && !e.shiftKey)
            moveCaret(selectionEndIndex(), mods);
        else
            moveCaret(next(caret_), mods);
        return;
    case Up:
    case Down: {
        const int li = lineOf(toShown(caret_));
        const int target = li + (e.keyCode == Up ? -1 : 1);
        // Up on the first line goes to the start of the text, Down on the last line to its end.
        if (li < 0 || target < 0 || target >= numLines()) {
            moveCaret(e.keyCode == Up ? 0 : int(text_.size()), mods);
            return;
        }
        const double x = xOfShown(toShown(caret_));
        moveCaret(toText(layout_->lineAt(target).xToCursor(x)), mods);
        return;
    }
    case Home:
    case End: {
        // With Ctrl, -1 stands for no line, so the caret goes to the start or end of the whole
        // text.
        const int li = e.ctrlKey ? -1 : lineOf(toShown(caret_));
        if (li < 0) {
            moveCaret(e.keyCode == Home ? 0 : int(text_.size()), mods);
            return;
        }
        const Line& l = lines_[size_t(li)];
        int end = l.from + l.length;
        // The end of a line that breaks stands before the break.
        if (end > l.from && layout_->text()[end - 1] == QChar::LineSeparator)
            --end;
        moveCaret(toText(e.keyCode == Home ? l.from : end), mods);
        return;
    }
    default:
        break;
    }

    if (!input)
        return;
    switch (e.keyCode) {
    case Backspace:
        if (hasSelection)
            erase(selectionBeginIndex(), selectionEndIndex());
        else
            erase(previous(caret_), caret_);
        return;
    case Delete:
        // Shift+Delete cuts: it copies and erases a selection, and does nothing without one.
        if (e.shiftKey)
            copy();
        if (hasSelection)
            erase(selectionBeginIndex(), selectionEndIndex());
        else if (!e.shiftKey)
            erase(caret_, next(caret_));
        return;
    case Insert:
        if (e.shiftKey)
            typeText(Clipboard::text());
        return;
    case Enter:
        if (multiline_)
            typeText(QStringLiteral("\n"));
        return;
    default:
        return;
    }
}

void TextField::pressDefault(QPointF local, Qt::KeyboardModifiers mods)
{
    if (type_ != Type::Input && !selectable_)
        return;
    // Other modifiers are masked off; Shift extends the selection from the existing anchor.
    moveCaret(indexAt(local), mods & Qt::ShiftModifier);
}

void TextField::dragDefault(QPointF local)
{
    if (type_ != Type::Input && !selectable_)
        return;
    // Passing Shift keeps the anchor where the press put it, so the selection follows the pointer.
    moveCaret(indexAt(local), Qt::ShiftModifier);
}

}  // namespace rt
