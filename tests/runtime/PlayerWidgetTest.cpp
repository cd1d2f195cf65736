#include "Player.h"
#include "Shape.h"
#include "widget/PlayerWidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace rt;

TEST(PlayerWidget, MapsPointerAndPaintThroughTheScaleMode)
{
    // The application lives for this test only: a widget application left to the
    // static destructors at exit outlives parts of Qt it needs.
    int argc = 1;
    char name[] = "player-widget-test";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    Player player;  // showAll
    auto square = std::make_shared<Shape>();
    square->graphics().beginFill(0xff0000);
    square->graphics().drawRect(0, 0, 650, 500);
    player.stage().addChild(square);

    PlayerWidget widget(player);
    widget.resize(1304, 1005);
    // One white pixel above and below the stage under showAll.
    EXPECT_EQ(widget.toStage(QPointF(0, 1)), QPointF(0, 0));
    EXPECT_NEAR(widget.toStage(QPointF(1304, 1004)).y(), 500, 1e-9);
    QImage shot = widget.grab().toImage();
    EXPECT_EQ(shot.pixelColor(600, 0), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(600, 500), QColor(Qt::red));

    player.stage().setScaleMode(ScaleMode::ExactFit);
    const QPointF mid = widget.toStage(QPointF(652, 502.5));
    EXPECT_NEAR(mid.x(), 325, 1e-9);
    EXPECT_NEAR(mid.y(), 250, 1e-9);

    // A press in the window arrives at the stage point under it.
    QPointF pressedAt;
    player.stage().addEventListener(Event::MOUSE_DOWN, ListenerKey::token(&pressedAt),
                                    [&](Event& e) { pressedAt = QPointF(e.stageX, e.stageY); });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1304, 1005) / 2, QPointF(1304, 1005) / 2, Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    EXPECT_NEAR(pressedAt.x(), 325, 1e-9);
    EXPECT_NEAR(pressedAt.y(), 250, 1e-9);
}

#include "ContextMenu.h"
#include "MovieClip.h"
#include "Sprite.h"
#include "TextField.h"
#include "widget/VirtualKeys.h"

#include <QKeyEvent>
#include <QTextCharFormat>
#include <QMenu>

namespace {

// A widget application for one test.
struct App {
    int argc = 1;
    char name[20] = "player-widget-test";
    char* argv[2] = {name, nullptr};
    QApplication app{argc, argv};
};

void move(QWidget& w, QPointF at)
{
    QMouseEvent e(QEvent::MouseMove, at, w.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

void key(QWidget& w, QEvent::Type type, int qtKey, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier,
         bool autoRepeat = false)
{
    QKeyEvent e(type, qtKey, mods, text, autoRepeat);
    QApplication::sendEvent(&w, &e);
}

// An empty input field, 200 by 24 at (100, 300) on the stage.
std::shared_ptr<TextField> addInputField(Player& player)
{
    auto field = std::make_shared<TextField>();
    field->setType(TextField::Type::Input);
    field->setBoxSize(200, 24);
    field->setX(100);
    field->setY(300);
    player.stage().addChild(field);
    return field;
}
}  // namespace

TEST(VirtualKeys, QtKeysMapToWindowsKeyCodes)
{
    const Qt::KeyboardModifiers none = Qt::NoModifier, shift = Qt::ShiftModifier, pad = Qt::KeypadModifier;
    const struct {
        int key;
        Qt::KeyboardModifiers mods;
        quint32 scanCode;
        int code;
    } cases[] = {
        {Qt::Key_P, none, 0, 80},          {Qt::Key_P, shift, 0, 80},     {Qt::Key_M, none, 0, 77},
        {Qt::Key_A, none, 0, 65},          {Qt::Key_Z, shift, 0, 90},     {Qt::Key_F1, none, 0, 112},
        {Qt::Key_F12, none, 0, 123},       {Qt::Key_Minus, pad, 0, 109},  {Qt::Key_Minus, none, 0, 189},
        {Qt::Key_Plus, pad, 0, 107},       {Qt::Key_Asterisk, pad, 0, 106}, {Qt::Key_Slash, pad, 0, 111},
        {Qt::Key_5, pad, 0, 101},          {Qt::Key_Period, pad, 0, 110}, {Qt::Key_Enter, pad, 0, 13},
        {Qt::Key_0, none, 0, 48},          {Qt::Key_9, none, 0, 57},      {Qt::Key_Exclam, shift, 0, 49},
        {Qt::Key_Left, none, 0, 37},       {Qt::Key_Up, none, 0, 38},     {Qt::Key_Right, none, 0, 39},
        {Qt::Key_Down, none, 0, 40},       {Qt::Key_Return, none, 0, 13}, {Qt::Key_Escape, none, 0, 27},
        {Qt::Key_Backspace, none, 0, 8},   {Qt::Key_Delete, none, 0, 46}, {Qt::Key_Tab, none, 0, 9},
        {Qt::Key_Backtab, shift, 0, 9},    {Qt::Key_Space, none, 0, 32},  {Qt::Key_Home, none, 0, 36},
        {Qt::Key_End, none, 0, 35},        {Qt::Key_PageUp, none, 0, 33}, {Qt::Key_PageDown, none, 0, 34},
        // A Cyrillic layout: the keys at P's and M's places are still P and M.
        {0x0417, none, 33, 80},            {0x042c, shift, 58, 77},       {0x2116, shift, 12, 51},
        {Qt::Key_unknown, none, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VirtualKeys::fromQt(c.key, c.mods, c.scanCode), c.code) << std::hex << c.key;
}

// Keys through the window: codes to the stage, typed text to a focused input field,
// Tab kept for the movie, a held key repeating its key-down only.
TEST(PlayerWidget, KeysReachTheMovie)
{
    App app;
    Player player;
    PlayerWidget widget(player);
    widget.resize(650, 500);
    std::vector<std::pair<std::string, int>> seen;
    for (const char* type : {Event::KEY_DOWN, Event::KEY_UP}) {
        player.stage().addEventListener(type, ListenerKey::token(&seen, type == Event::KEY_UP),
                                        [&](Event& e) { seen.emplace_back(e.type, e.keyCode); });
    }
    key(widget, QEvent::KeyPress, Qt::Key_P, QStringLiteral("p"));
    key(widget, QEvent::KeyRelease, Qt::Key_P, QStringLiteral("p"), Qt::NoModifier, true);
    key(widget, QEvent::KeyPress, Qt::Key_P, QStringLiteral("p"), Qt::NoModifier, true);
    key(widget, QEvent::KeyRelease, Qt::Key_P, QStringLiteral("p"));
    key(widget, QEvent::KeyRelease, Qt::Key_Minus, QStringLiteral("-"), Qt::KeypadModifier);
    const std::vector<std::pair<std::string, int>> expected = {
        {Event::KEY_DOWN, 80}, {Event::KEY_DOWN, 80}, {Event::KEY_UP, 80}, {Event::KEY_UP, 109}};
    EXPECT_EQ(seen, expected);

    auto a = std::make_shared<TextField>(), b = std::make_shared<TextField>();
    for (auto& f : {a, b}) {
        f->setType(TextField::Type::Input);
        player.stage().addChild(f);
    }
    b->setY(200);
    player.stage().setFocus(a.get());
    key(widget, QEvent::KeyPress, 0x0416, QStringLiteral("Ж"));
    key(widget, QEvent::KeyPress, Qt::Key_A, QStringLiteral("a"), Qt::ControlModifier);  // select all, types nothing
    key(widget, QEvent::KeyPress, Qt::Key_Tab, QStringLiteral("\t"));
    EXPECT_EQ(a->text(), QStringLiteral("Ж"));
    EXPECT_EQ(a->selectedText(), QStringLiteral("Ж"));
    EXPECT_EQ(player.stage().focus(), b.get()) << "Tab moves the movie's focus, not the window's";
}

// The cursor: hand over a button, hidden when the movie hides it, the arrow in the
// bands outside the stage and on a right press, whose menu carries the movie's entries.
TEST(PlayerWidget, CursorAndContextMenu)
{
    App app;
    Player player;  // showAll: in 1400 × 1000 the stage is 1300 × 1000 with 50 px bands
    auto root = std::make_shared<MovieClip>();
    auto button = std::make_shared<Sprite>();
    button->graphics().beginFill(0x00ff00);
    button->graphics().drawRect(0, 0, 100, 100);
    button->setButtonMode(true);
    root->addChild(button);
    auto menu = std::make_shared<ContextMenu>();
    menu->hideBuiltInItems();
    auto home = std::make_shared<ContextMenuItem>(QStringLiteral("https://www.example.org"));
    menu->customItems = {home};
    root->setContextMenu(menu);
    player.load(nullptr, [root](Player&) { return root; });
    int chosen = 0;
    home->addEventListener(Event::MENU_ITEM_SELECT, ListenerKey::token(&chosen), [&](Event&) { ++chosen; });

    PlayerWidget widget(player);
    widget.resize(1400, 1000);
    const QPointF onButton = widget.toWidget(QPointF(50, 50)), onStage = widget.toWidget(QPointF(400, 300));
    const QPointF inBand(20, 500);

    move(widget, onButton);
    EXPECT_EQ(widget.cursor().shape(), Qt::PointingHandCursor);
    move(widget, onStage);
    EXPECT_EQ(widget.cursor().shape(), Qt::ArrowCursor);
    player.setPointerHidden(true);
    EXPECT_EQ(widget.cursor().shape(), Qt::BlankCursor);
    move(widget, inBand);
    EXPECT_EQ(widget.cursor().shape(), Qt::ArrowCursor) << "the bands are not the movie's";
    move(widget, onStage);
    EXPECT_EQ(widget.cursor().shape(), Qt::BlankCursor);

    QStringList captions;
    Qt::CursorShape whileOpen = Qt::BlankCursor;
    widget.setMenuRunner([&](QMenu& m, QPoint) -> QAction* {
        whileOpen = widget.cursor().shape();
        for (QAction* a : m.actions())
            captions << a->text();
        return m.actions().value(0);
    });
    QMouseEvent right(QEvent::MouseButtonPress, onStage, widget.mapToGlobal(onStage), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &right);
    EXPECT_EQ(whileOpen, Qt::ArrowCursor) << "a right press shows the cursor";
    EXPECT_EQ(captions, QStringList{QStringLiteral("https://www.example.org")});
    EXPECT_EQ(chosen, 1);
    move(widget, onStage);
    EXPECT_EQ(widget.cursor().shape(), Qt::BlankCursor) << "hidden again once the pointer moves";
}

// Dead keys, compose and the input methods of other scripts commit their text through the
// input method: the window takes it for a focused input field only, and tells the input
// method where that field's caret is.
TEST(PlayerWidget, InputMethodsTypeIntoAFocusedInputField)
{
    App app;
    Player player;
    PlayerWidget widget(player);
    widget.resize(650, 500);
    auto field = addInputField(player);
    auto commit = [&](const QString& text) {
        QInputMethodEvent e;
        e.setCommitString(text);
        QApplication::sendEvent(&widget, &e);
    };
    auto enabled = [&] { return widget.inputMethodQuery(Qt::ImEnabled).toBool(); };

    EXPECT_FALSE(enabled()) << "no field has the focus: keys are the game's";
    commit(QStringLiteral("x"));
    EXPECT_EQ(field->text(), QString());

    player.stage().setFocus(field.get());
    EXPECT_TRUE(enabled());
    commit(QStringLiteral("é"));          // a dead key then e
    EXPECT_TRUE(widget.testAttribute(Qt::WA_InputMethodEnabled));
    commit(QStringLiteral("ñ"));          // compose
    commit(QStringLiteral("日本語"));     // an input method's candidate
    key(widget, QEvent::KeyPress, Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(field->text(), QStringLiteral("éñ日本語a"));
    const QRectF caret = widget.inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    EXPECT_TRUE(QRectF(100, 300, 200, 24).adjusted(-1, -1, 1, 1).contains(caret)) << "caret far from the field";

    player.stage().setFocus(nullptr);
    EXPECT_FALSE(enabled());
}

// An input method's pre-edit text shows in the field at the caret, underlined, without being
// part of the text: its commit takes its place, and leaving the field drops it.
TEST(PlayerWidget, PreeditTextShowsUnderlinedAtTheCaretUntilCommitted)
{
    App app;
    Player player;
    PlayerWidget widget(player);
    widget.resize(650, 500);
    auto field = addInputField(player);
    field->setFontSize(16);
    player.stage().setFocus(field.get());
    auto send = [&](const QString& preedit, const QString& commit = {}) {
        QTextCharFormat underline;
        underline.setFontUnderline(true);
        QList<QInputMethodEvent::Attribute> attributes{
            {QInputMethodEvent::TextFormat, 0, int(preedit.size()), underline},
            {QInputMethodEvent::Cursor, int(preedit.size()), 1, QVariant()}};
        QInputMethodEvent e(preedit, attributes);
        e.setCommitString(commit);
        QApplication::sendEvent(&widget, &e);
    };
    const QRect box(100, 300, 200, 24);
    auto shot = [&] { return widget.grab().toImage().copy(box); };
    // The rows and columns where two pictures of the field differ.
    auto differ = [](const QImage& a, const QImage& b) {
        QRect r;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    r |= QRect(x, y, 1, 1);
        return r;
    };

    send({}, QStringLiteral("ab"));
    send(QStringLiteral("nwm"));
    EXPECT_EQ(field->text(), QStringLiteral("ab")) << "pre-edit text is not the field's yet";
    const QImage preedit = shot();
    send({}, QStringLiteral("nwm"));
    EXPECT_EQ(field->text(), QStringLiteral("abnwm"));
    const QImage committed = shot();
    // The same letters in the same places, the caret after them: only the underline goes.
    const QRect underline = differ(preedit, committed);
    ASSERT_FALSE(underline.isEmpty()) << "the pre-edit text drew as committed text (or not at all)";
    EXPECT_LE(underline.height(), 3) << "more than an underline differs";
    EXPECT_GE(underline.width(), 20) << "the underline does not run under the pre-edit text";

    // A pre-edit left when the focus goes is dropped, not typed.
    player.stage().setFocus(nullptr);
    const QImage unfocused = shot();
    player.stage().setFocus(field.get());
    send(QStringLiteral("xyz"));
    EXPECT_NE(differ(shot(), committed), QRect()) << "the pre-edit text is not drawn";
    player.stage().setFocus(nullptr);
    EXPECT_EQ(field->text(), QStringLiteral("abnwm"));
    EXPECT_EQ(differ(shot(), unfocused), QRect());
}
