#include "Clipboard.h"
#include "Shape.h"
#include "TextField.h"
#include "testing/HeadlessPlayer.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include <functional>

using namespace rt;

namespace {

// Virtual-key codes the cases use.
constexpr int kBackspace = 8, kEnter = 13, kEnd = 35, kHome = 36, kLeft = 37, kRight = 39, kDelete = 46, kA = 65,
              kC = 67, kV = 86, kX = 88;

MovieSettings exactFit()
{
    MovieSettings s;
    s.scaleMode = ScaleMode::ExactFit;
    return s;
}

// A stage with one input field at (100, 100), 200 × 24, focused by a press.
struct InputFixture {
    explicit InputFixture(const QString& text = {}, int maxChars = 0)
        : h(exactFit()), field(std::make_shared<TextField>())
    {
        field->setType(TextField::Type::Input);
        field->setFontFamily(QStringLiteral("DejaVu Sans"));
        field->setFontSize(14);
        field->setBoxSize(200, 24);
        field->setMaxChars(maxChars);
        field->setX(100);
        field->setY(100);
        field->setText(text);
        h.stage().addChild(field);
        h.click(190, 110);  // to the right of any short text: the caret goes to the end
    }
    void key(int code, Qt::KeyboardModifiers mods = Qt::NoModifier) { h.keyDown(code, mods); }

    HeadlessPlayer h;
    std::shared_ptr<TextField> field;
};

bool hasInk(const QImage& img, QRect area, QColor ground)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixelColor(x, y) != ground)
                return true;
    return false;
}

}  // namespace

// The editing keys on "hello world", the caret at the end after the press.
TEST(TextFieldInput, EditingKeys)
{
    const auto shift = Qt::ShiftModifier;
    const auto ctrl = Qt::ControlModifier;
    struct Case {
        const char* what;
        std::function<void(InputFixture&)> act;
        QString text;
        int selBegin, selEnd;  // caret at selEnd when the selection grew rightwards
    } cases[] = {
        {"Backspace at the end", [](InputFixture& f) { f.key(kBackspace); }, "hello worl", 10, 10},
        {"Home then Delete", [](InputFixture& f) { f.key(kHome); f.key(kDelete); }, "ello world", 0, 0},
        {"Delete at the end", [](InputFixture& f) { f.key(kDelete); }, "hello world", 11, 11},
        {"Shift+Left ×5 selects, Backspace takes the selection",
         [&](InputFixture& f) { for (int i = 0; i < 5; ++i) f.key(kLeft, shift); f.key(kBackspace); }, "hello ", 6, 6},
        {"Left collapses a selection to its start",
         [&](InputFixture& f) { f.key(kLeft, shift); f.key(kLeft, shift); f.key(kLeft); }, "hello world", 9, 9},
        {"Home, Shift+End selects all; typing replaces it",
         [&](InputFixture& f) { f.key(kHome); f.key(kEnd, shift); f.h.type("yo"); }, "yo", 2, 2},
        {"Ctrl+A, Delete empties", [&](InputFixture& f) { f.key(kA, ctrl); f.key(kDelete); }, "", 0, 0},
        {"typing in the middle", [](InputFixture& f) { f.key(kHome); f.key(kRight); f.h.type("X"); }, "hXello world", 2, 2},
        {"Right at the end stays", [](InputFixture& f) { f.key(kRight); f.key(kRight); }, "hello world", 11, 11},
        {"Enter types nothing in a one-line field", [](InputFixture& f) { f.key(kEnter); }, "hello world", 11, 11},
        {"a listener's preventDefault keeps the text",
         [](InputFixture& f) {
             f.field->addEventListener(Event::KEY_DOWN, ListenerKey::token(&f), [](Event& e) { e.preventDefault(); });
             f.key(kBackspace);
         },
         "hello world", 11, 11},
    };
    for (const Case& c : cases) {
        InputFixture f(QStringLiteral("hello world"));
        ASSERT_EQ(f.h.stage().focus(), f.field.get());
        c.act(f);
        EXPECT_EQ(f.field->text(), c.text) << c.what;
        EXPECT_EQ(f.field->selectionBeginIndex(), c.selBegin) << c.what;
        EXPECT_EQ(f.field->selectionEndIndex(), c.selEnd) << c.what;
    }
}

// A character beyond the limit is refused; a paste is cut to the room left, and the
// room counts the selection the paste replaces.
TEST(TextFieldInput, MaxCharsHoldsTypingAndPasting)
{
    {
        InputFixture f({}, 12);
        for (QChar c : QStringLiteral("Алиса Smith!X"))
            f.h.type(QString(c));
        EXPECT_EQ(f.field->text(), QStringLiteral("Алиса Smith!")) << "a 13th character is refused";
        f.h.type(QStringLiteral("Z"));
        EXPECT_EQ(f.field->text().size(), 12);
    }
    {
        InputFixture f(QStringLiteral("abcdefghij"), 12);
        Clipboard::setText(QStringLiteral("0123456789"));
        f.key(kV, Qt::ControlModifier);
        EXPECT_EQ(f.field->text(), QStringLiteral("abcdefghij01")) << "the paste is cut to fit";
        // Select "ij01" and paste over it: four characters of room.
        for (int i = 0; i < 4; ++i)
            f.key(kLeft, Qt::ShiftModifier);
        f.key(kV, Qt::ControlModifier);
        EXPECT_EQ(f.field->text(), QStringLiteral("abcdefgh0123"));
    }
    {
        InputFixture f({}, 12);
        Clipboard::setText(QStringLiteral("first line\nsecond"));
        f.key(kV, Qt::ControlModifier);
        EXPECT_EQ(f.field->text(), QStringLiteral("first line")) << "a one-line field keeps the first line";
    }
    {
        // The movie's own writes are not held to the limit.
        InputFixture f({}, 3);
        f.field->setText(QStringLiteral("longer than three"));
        EXPECT_EQ(f.field->text(), QStringLiteral("longer than three"));
    }
}

// A paste cut to the room left ends where one character as a reader sees it ends: never
// inside a surrogate pair, between a letter and its marks, or inside emoji joined into one.
TEST(TextFieldInput, APasteIsCutBetweenCharactersAsAReaderSeesThem)
{
    const QString family = QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");  // 8 units
    const QString accented = QStringLiteral("e\u0301\u0302");  // 3 units, one character
    struct Case { const char* name; QString before, paste, expected; };
    const Case cases[] = {
        {"joined emoji", {}, family + family, family},
        {"joined emoji after text", QStringLiteral("Anna "), family, QStringLiteral("Anna ")},
        {"marks stay with their letter", QStringLiteral("abcdefghij"), accented + accented, QStringLiteral("abcdefghij")},
        {"a whole character fits", QStringLiteral("abcdefghi"), accented + QStringLiteral("x"), QStringLiteral("abcdefghi") + accented},
        {"surrogate pair", QStringLiteral("abcdefghijk"), QString::fromUtf8("\xF0\x9F\x98\x80"), QStringLiteral("abcdefghijk")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputFixture f(c.before, 12);
        f.key(kEnd);
        Clipboard::setText(c.paste);
        f.key(kV, Qt::ControlModifier);
        EXPECT_EQ(f.field->text(), c.expected);
        EXPECT_LE(f.field->text().size(), 12);
    }
}

// Every kind of line break ends the first line of a paste into a one-line field; a
// multiline field keeps them all, as plain line feeds.
TEST(TextFieldInput, APasteBreaksLinesAtEveryKindOfLineBreak)
{
    const struct {
        const char* what;
        QString pasted;
        QString oneLine;
        QString multiline;
    } cases[] = {
        {"line feed", QStringLiteral("abc\ndef"), QStringLiteral("abc"), QStringLiteral("abc\ndef")},
        {"carriage return alone", QStringLiteral("abc\rdef"), QStringLiteral("abc"), QStringLiteral("abc\ndef")},
        {"both, as one break", QStringLiteral("abc\r\ndef\r\n"), QStringLiteral("abc"),
         QStringLiteral("abc\ndef\n")},
        {"line separator", QStringLiteral("abc\u2028def"), QStringLiteral("abc"), QStringLiteral("abc\ndef")},
        {"paragraph separator", QStringLiteral("abc\u2029def"), QStringLiteral("abc"), QStringLiteral("abc\ndef")},
        {"no break; a tab types nothing", QStringLiteral("ab\tc"), QStringLiteral("abc"), QStringLiteral("abc")},
    };
    for (const auto& c : cases) {
        // The fixture's player makes the application whose clipboard the paste reads: the
        // text goes there once it exists.
        InputFixture one;
        Clipboard::setText(c.pasted);
        one.key(kV, Qt::ControlModifier);
        EXPECT_EQ(one.field->text(), c.oneLine) << c.what;
        EXPECT_EQ(one.field->numLines(), 1) << c.what;
        InputFixture multi;
        multi.field->setMultiline(true);
        multi.key(kV, Qt::ControlModifier);
        EXPECT_EQ(multi.field->text(), c.multiline) << c.what;
    }
}

TEST(TextFieldInput, CopyCutAndPasteGoThroughTheClipboard)
{
    InputFixture f(QStringLiteral("copy me"));
    f.key(kA, Qt::ControlModifier);
    f.key(kC, Qt::ControlModifier);
    EXPECT_EQ(Clipboard::text(), QStringLiteral("copy me"));
    f.key(kHome);
    for (int i = 0; i < 5; ++i)
        f.key(kRight, Qt::ShiftModifier);
    f.key(kX, Qt::ControlModifier);
    EXPECT_EQ(Clipboard::text(), QStringLiteral("copy "));
    EXPECT_EQ(f.field->text(), QStringLiteral("me"));
    f.key(kEnd);
    f.key(kV, Qt::ControlModifier);
    EXPECT_EQ(f.field->text(), QStringLiteral("mecopy "));

    // A dynamic field copies its selection but cannot be changed.
    HeadlessPlayer h(exactFit());
    auto shown = std::make_shared<TextField>();
    shown->setText(QStringLiteral("read only"));
    h.stage().addChild(shown);
    h.click(50, 10);
    ASSERT_EQ(h.stage().focus(), shown.get()) << "a selectable field takes the focus on a press";
    h.keyDown(kA, Qt::ControlModifier);
    h.keyDown(kX, Qt::ControlModifier);
    h.keyDown(kBackspace);
    h.type(QStringLiteral("typed"));
    EXPECT_EQ(Clipboard::text(), QStringLiteral("copy ")) << "no cut from a read-only field";
    h.keyDown(kC, Qt::ControlModifier);
    EXPECT_EQ(Clipboard::text(), QStringLiteral("read only"));
    EXPECT_EQ(shown->text(), QStringLiteral("read only"));
}

// A press places the caret between the characters nearest it; dragging selects, also
// when the pointer leaves the field; Shift+press extends.
TEST(TextFieldInput, PointerPlacesCaretAndSelects)
{
    InputFixture f(QStringLiteral("abcdef"));
    const double y = 112;
    auto xAt = [&](int index) {
        f.field->setSelection(index, index);
        return 100 + f.field->caretLine().x1();
    };
    const double x2 = xAt(2), x4 = xAt(4), x5 = xAt(5);
    f.h.click(x2 + 1, y);
    EXPECT_EQ(f.field->caretIndex(), 2);
    f.h.player().mouseDown(QPointF(x5, y), Qt::ShiftModifier);
    f.h.mouseUp(x5, y);
    EXPECT_EQ(f.field->selectedText(), QStringLiteral("cde")) << "Shift+press moves the caret, the anchor stays";
    f.h.mouseDown(x4 - 1, y);
    f.h.mouseMove(10, y);  // out of the field to the left
    f.h.mouseUp(10, y);
    EXPECT_EQ(f.field->selectionBeginIndex(), 0);
    EXPECT_EQ(f.field->selectionEndIndex(), 4);
    EXPECT_EQ(f.field->caretIndex(), 0);
}

// A one-line input field longer than its box scrolls so the caret stays inside it,
// and draws nothing outside the box.
TEST(TextFieldInput, LongTextScrollsToKeepTheCaretInTheBox)
{
    InputFixture f;
    f.h.type(QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWW"));
    ASSERT_GT(f.field->textWidth(), 200);
    const double caretX = f.field->caretLine().x1();
    EXPECT_GT(caretX, 150);
    EXPECT_LE(caretX, 200);
    f.key(kHome);
    EXPECT_NEAR(f.field->caretLine().x1(), TextField::kGutter, 0.5);
    const QImage img = f.h.render({650, 500});
    EXPECT_FALSE(hasInk(img, QRect(301, 100, 40, 24), Qt::white)) << "nothing drawn beyond the box";
    EXPECT_TRUE(hasInk(img, QRect(100, 100, 200, 24), Qt::white));
}

// Wrapping breaks at words inside the box; justified lines reach the right edge but
// the last; a forced break always starts a line.
TEST(TextFieldLayout, WrapAndJustifyMakeTheExpectedLines)
{
    ensureGuiApplication();
    const QString words = QStringLiteral(
        "Examine your observing skill by finding the listed numbers which are in different forms.");
    struct Case {
        const char* what;
        bool wrap;
        TextField::Align align;
        QString text;
        int lines;
    } cases[] = {
        {"no wrap: one line", false, TextField::Align::Left, words, 1},
        {"wrapped left", true, TextField::Align::Left, words, 4},
        {"wrapped justified", true, TextField::Align::Justify, words, 4},
        {"forced breaks", false, TextField::Align::Left, QStringLiteral("one\ntwo\r\nthree"), 3},
        {"empty: one empty line", true, TextField::Align::Left, QString(), 1},
    };
    for (const Case& c : cases) {
        TextField t;
        t.setFontFamily(QStringLiteral("DejaVu Sans"));
        t.setFontSize(16);
        t.setBoxSize(220, 200);
        t.setWordWrap(c.wrap);
        t.setMultiline(true);
        t.setAlign(c.align);
        t.setText(c.text);
        EXPECT_EQ(t.numLines(), c.lines) << c.what;
        if (c.wrap && c.lines > 0) {
            EXPECT_LE(t.textWidth(), 216) << c.what;
        }
    }

    // Justified: the lines but the last reach the box's right edge.
    TextField t;
    t.setFontFamily(QStringLiteral("DejaVu Sans"));
    t.setFontSize(16);
    t.setBoxSize(220, 200);
    t.setWordWrap(true);
    t.setAlign(TextField::Align::Justify);
    t.setText(words);
    const QRectF ink = t.inkBounds();
    EXPECT_NEAR(ink.right(), 218, 2) << "justified lines fill the width";
    t.setAlign(TextField::Align::Left);
    EXPECT_LT(t.inkBounds().right(), 214) << "left-aligned lines stop short of it";
    t.setAlign(TextField::Align::Right);
    EXPECT_NEAR(t.inkBounds().right(), 218, 2);
}

// Only the characters of the glyph set are drawn: a clock's field shows "12:34" of
// "12:34 pm", exactly as a field holding only "12:34" would.
TEST(TextFieldRender, GlyphSetDropsWhatItCannotDraw)
{
    auto frame = [](const QString& text, const QString& glyphs) {
        HeadlessPlayer h(exactFit());
        auto t = std::make_shared<TextField>();
        t->setFontFamily(QStringLiteral("DejaVu Sans"));
        t->setBold(true);
        t->setFontSize(30);
        t->setBoxSize(300, 44);
        t->setEmbeddedGlyphs(glyphs);
        t->setText(text);
        t->setX(20);
        t->setY(20);
        h.stage().addChild(t);
        return h.render({650, 500});
    };
    const QString clock = QStringLiteral("0123456789.:");
    const QImage filtered = frame(QStringLiteral("12:34 pm"), clock);
    EXPECT_EQ(filtered, frame(QStringLiteral("12:34"), QString()));
    EXPECT_NE(filtered, frame(QStringLiteral("12:34 pm"), QString()));
    EXPECT_FALSE(hasInk(frame(QStringLiteral("pm, ok"), clock), QRect(0, 0, 650, 500), Qt::white));
}

// A focused input shows its selection inverted (light letters on dark) and, without
// a selection, a caret; unfocused, neither. Saved as a picture to look at.
TEST(TextFieldRender, SelectionAndCaretShowWhileFocused)
{
    InputFixture f(QStringLiteral("Player One"));
    auto wrapped = std::make_shared<TextField>();
    wrapped->setFontFamily(QStringLiteral("DejaVu Sans"));
    wrapped->setFontSize(15);
    wrapped->setBoxSize(260, 120);
    wrapped->setWordWrap(true);
    wrapped->setAlign(TextField::Align::Justify);
    wrapped->setText(QStringLiteral("Examine your observing skill by finding the listed numbers which are in "
                                    "different forms. Avoid clicking unnecessarily."));
    wrapped->setX(100);
    wrapped->setY(160);
    f.h.stage().addChild(wrapped);
    auto ground = std::make_shared<Shape>();  // a pale field under the input, as on the pages
    ground->graphics().beginFill(0xfff4e0);
    ground->graphics().drawRect(98, 98, 204, 28);
    f.h.stage().addChildAt(ground, 0);

    f.key(kHome);
    for (int i = 0; i < 6; ++i)
        f.key(kRight, Qt::ShiftModifier);
    const QImage img = f.h.render({650, 500});
    const QString dir = QStringLiteral(RUNTIME_RENDER_DIR);
    QDir().mkpath(dir);
    img.save(dir + QStringLiteral("/input-selection-and-wrap.png"));

    const std::vector<QRectF> sel = f.field->selectionRects();
    ASSERT_EQ(sel.size(), 1u);
    const QRectF r = sel.front().translated(100, 100);
    int dark = 0, light = 0;
    for (int y = int(r.top()) + 1; y < int(r.bottom()) - 1; ++y) {
        for (int x = int(r.left()) + 1; x < int(r.right()) - 1; ++x) {
            const int v = img.pixelColor(x, y).lightness();
            dark += v < 60;
            light += v > 200;
        }
    }
    EXPECT_GT(dark, light) << "the selected ground turns dark";
    EXPECT_GT(light, 20) << "the selected letters turn light";

    // Caret only: a thin dark line where the caret stands, nothing once the focus leaves.
    f.key(kEnd);
    const QLineF caret = f.field->caretLine().translated(100, 100);
    const QPoint at(int(caret.x1()), int((caret.y1() + caret.y2()) / 2));
    const QImage withCaret = f.h.render({650, 500});
    EXPECT_LT(withCaret.pixelColor(at).lightness(), 200);
    f.h.stage().setFocus(nullptr);
    EXPECT_GT(f.h.render({650, 500}).pixelColor(at).lightness(), 200);
}

// Keys reach the focus and bubble to the stage; Tab moves the focus between the input
// fields, and the focus rectangle shows only for a Tab focus and only while it is on.
TEST(Focus, KeysBubbleAndTabShowsTheRectangleOnlyWhenOn)
{
    InputFixture f;
    auto second = std::make_shared<TextField>();
    second->setType(TextField::Type::Input);
    second->setBoxSize(100, 24);
    second->setX(100);
    second->setY(200);
    f.h.stage().addChild(second);

    int stageKeys = 0;
    f.h.stage().addEventListener(Event::KEY_UP, ListenerKey::token(&stageKeys), [&](Event& e) {
        if (e.keyCode == 80 && e.target == f.field.get())
            ++stageKeys;
    });
    f.h.keyUp(80);
    EXPECT_EQ(stageKeys, 1);

    auto yellowAround = [&](QRectF box) {
        const QImage img = f.h.render({650, 500});
        const QColor c = img.pixelColor(int(box.left()), int(box.center().y()));
        return c.red() > 200 && c.green() > 200 && c.blue() < 60;
    };
    const QRectF secondBox(100, 200, 100, 24);
    EXPECT_FALSE(yellowAround(QRectF(100, 100, 200, 24))) << "a press gives no rectangle";
    f.h.keyDown(9);
    EXPECT_EQ(f.h.stage().focus(), second.get());
    EXPECT_TRUE(yellowAround(secondBox));
    f.h.stage().setStageFocusRect(false);
    EXPECT_FALSE(yellowAround(secondBox));
    f.h.keyDown(9, Qt::ShiftModifier);
    EXPECT_EQ(f.h.stage().focus(), f.field.get());
    f.h.type(QStringLiteral("x"));
    EXPECT_EQ(f.field->text(), QStringLiteral("x"));
    EXPECT_TRUE(second->text().isEmpty());
}
