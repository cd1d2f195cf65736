/*
 * Drives a headless player with pointer moves, presses and menu choices, and checks how a button,
 * a context menu and an input text field answer. Each test builds its own player and display tree,
 * so the tests share no objects; the clipboard is reached through static calls, and the test that
 * reads it empties it first. Within a test the order of steps matters, because each step starts
 * from the pointer position, selection or clipboard text that the one before left behind.
 */
#include "ClipDefinition.h"
#include "Clipboard.h"
#include "ContextMenu.h"
#include "MovieClip.h"
#include "Shape.h"
#include "SimpleButton.h"
#include "TextField.h"
#include "testing/HeadlessPlayer.h"

#include <gtest/gtest.h>

using namespace rt;

namespace {

MovieSettings exactFit()
{
    MovieSettings s;
    s.scaleMode = ScaleMode::ExactFit;
    return s;
}

// The square's top left corner is the shape's own origin, so inside a button moved to (100, 100) a
// side of 100 covers 100 to 200 on both axes.
std::shared_ptr<Shape> square(double side)
{
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0x3366cc);
    s->graphics().drawRect(0, 0, side, side);
    return s;
}

}  // namespace

//   (100,100) ┌───────── up look 100 × 100 ─────────┐
//             │ ┌ hit 50 × 50 ┐                      │
//             │ │  on_hit     │    off_hit (look only)│
//             │ └─────────────┘                      │
//             └──────────────────────────────────────┘
// Only the hit state takes the pointer; the looks follow over, press, release, out.
TEST(SimpleButton, StatesFollowThePointerOverItsHitArea)
{
    HeadlessPlayer h(exactFit());
    h.load(nullptr, [](Player&) { return std::make_shared<MovieClip>(); });  // starts the frame tick
    auto over = std::make_shared<MovieClip>(std::make_shared<ClipDefinition>(4));  // a looping hover
    over->addChild(square(100));
    // The hit area is in the button's own coordinates: 0 to 50 becomes 100 to 150 on the stage
    // once the button is moved. So (120, 120) is inside it, while (180, 180) lies on the up look
    // only.
    auto button = std::make_shared<SimpleButton>(square(100), over, square(90),
                                                 SimpleButton::hitArea(QRectF(0, 0, 50, 50)));
    button->setX(100);
    button->setY(100);
    h.stage().addChild(button);
    const QPointF onHit(120, 120), offHit(180, 180), outside(400, 400);

    EXPECT_EQ(h.player().targetAt(offHit), &h.stage()) << "a look outside the hit area takes nothing";
    EXPECT_EQ(h.player().targetAt(onHit), button.get());

    int presses = 0;
    button->addEventListener(Event::MOUSE_DOWN, ListenerKey::token(&presses), [&](Event&) { ++presses; });
    using S = SimpleButton::State;
    // The rows run in order and each builds on the last. The button is still held in both "held"
    // rows, which is why coming back gives Down and not Over, and only the release brings Over
    // again.
    struct Step {
        const char* what;
        std::function<void()> act;
        S state;
        CursorShape cursor;
    } steps[] = {
        {"rest", [] {}, S::Up, CursorShape::Arrow},
        {"over", [&] { h.mouseMove(onHit.x(), onHit.y()); }, S::Over, CursorShape::Hand},
        {"press", [&] { h.mouseDown(onHit.x(), onHit.y()); }, S::Down, CursorShape::Hand},
        {"held, out", [&] { h.mouseMove(outside.x(), outside.y()); }, S::Up, CursorShape::Arrow},
        {"held, back", [&] { h.mouseMove(onHit.x(), onHit.y()); }, S::Down, CursorShape::Hand},
        {"release", [&] { h.mouseUp(onHit.x(), onHit.y()); }, S::Over, CursorShape::Hand},
        {"off the hit area", [&] { h.mouseMove(offHit.x(), offHit.y()); }, S::Up, CursorShape::Arrow},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(button->state(), s.state) << s.what;
        EXPECT_EQ(h.player().cursor(), s.cursor) << s.what;
        // All three looks can be asked for in any state; exactly one of them, the current state's,
        // may be visible.
        for (S look : {S::Up, S::Over, S::Down})
            EXPECT_EQ(button->look(look)->visible(), look == s.state) << s.what;
    }
    // The rows send a single mouseDown. Dragging back onto the button while held shows the down
    // look again but is no second press.
    EXPECT_EQ(presses, 1);

    // The hover loops and starts from its first frame each time it shows.
    h.mouseMove(onHit.x(), onHit.y());
    // Six frames on from frame 1 of a four-frame clip: 1 + 6 = 7, which wraps to 7 - 4 = 3.
    h.advanceFrames(6);
    EXPECT_EQ(over->currentFrame(), 3);
    h.mouseMove(outside.x(), outside.y());
    // No frame passes between leaving and returning, so frame 1 can only come from a restart; a
    // clip that merely resumed would still be at 3.
    h.mouseMove(onHit.x(), onHit.y());
    EXPECT_EQ(over->currentFrame(), 1);
}

// A right press offers the menu of the object under it or its nearest ancestor; the
// built-in entries show unless hidden; a choice reaches the item as a movie handler.
TEST(ContextMenu, EntriesAndSelectionReachTheMovie)
{
    HeadlessPlayer h(exactFit());
    auto root = std::make_shared<MovieClip>();
    root->addChild(square(200));
    h.load(nullptr, [root](Player&) { return root; });

    // With no menu set anywhere, the player still offers its one built-in entry.
    auto plain = h.player().contextMenuAt(QPointF(50, 50));
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].builtIn, ContextMenuEntry::BuiltIn::ShowAll);

    auto menu = std::make_shared<ContextMenu>();
    menu->hideBuiltInItems();
    auto site = std::make_shared<ContextMenuItem>(QStringLiteral("https://www.example.org"));
    auto hidden = std::make_shared<ContextMenuItem>(QStringLiteral("hidden"));
    hidden->visible = false;
    menu->customItems = {site, hidden};
    root->setContextMenu(menu);

    int selected = 0;
    // The listener sits on the item itself, not on the menu, so the event's target is the chosen
    // item.
    site->addEventListener(Event::MENU_ITEM_SELECT, ListenerKey::token(&selected), [&](Event& e) {
        EXPECT_EQ(e.target, site.get());
        ++selected;
    });
    for (QPointF at : {QPointF(50, 50), QPointF(400, 400)}) {
        // Over the root's drawing, and over the bare stage, where the root's menu stands too.
        const auto entries = h.player().contextMenuAt(at);
        ASSERT_EQ(entries.size(), 1u) << "built-ins hidden, invisible items left out";
        EXPECT_EQ(entries[0].caption, QStringLiteral("https://www.example.org"));
        h.player().selectMenuEntry(entries[0]);
    }
    // One choice was made at each of the two points.
    EXPECT_EQ(selected, 2);

    // Choosing the built-in entry switches to showAll.
    root->setContextMenu(nullptr);
    // Set away from ShowAll first, so the mode checked below can only come from the choice. With
    // the root's menu cleared, entry 0 is the built-in one again.
    h.stage().setScaleMode(ScaleMode::ExactFit);
    h.player().selectMenuEntry(h.player().contextMenuAt(QPointF(400, 400)).at(0));
    EXPECT_EQ(h.stage().scaleMode(), ScaleMode::ShowAll);
}

// A right press over a text field offers its editing entries first, then the movie's own; each
// edits the field as its keys do, the field's limit included.
TEST(ContextMenu, ATextFieldOffersItsEditingEntriesBeforeTheMovies)
{
    HeadlessPlayer h(exactFit());
    auto root = std::make_shared<MovieClip>();
    auto menu = std::make_shared<ContextMenu>();
    menu->hideBuiltInItems();
    menu->customItems = {std::make_shared<ContextMenuItem>(QStringLiteral("https://www.example.org"))};
    root->setContextMenu(menu);
    auto field = std::make_shared<TextField>();
    field->setType(TextField::Type::Input);
    field->setFontFamily(QStringLiteral("DejaVu Sans"));
    field->setFontSize(14);
    field->setBoxSize(200, 24);
    field->setMaxChars(12);
    field->setX(100);
    field->setY(100);
    field->setText(QStringLiteral("Anna Smith"));
    root->addChild(field);
    h.load(nullptr, [root](Player&) { return root; });
    // The field covers 100 to 300 across and 100 to 124 down, so this point is inside it.
    const QPointF over(150, 110);

    // The menu is asked for afresh on each call, since which entries are enabled depends on the
    // field and clipboard at that moment.
    auto captions = [&] {
        std::vector<std::pair<QString, bool>> out;
        for (const ContextMenuEntry& e : h.player().contextMenuAt(over))
            out.push_back({e.caption, e.enabled});
        return out;
    };
    // Finds the entry by caption in a fresh menu and does not look at its enabled flag. A missing
    // caption is recorded as a failure, but the test carries on.
    auto choose = [&](const QString& caption) {
        for (const ContextMenuEntry& e : h.player().contextMenuAt(over))
            if (e.caption == caption)
                return h.player().selectMenuEntry(e);
        ADD_FAILURE() << "no entry " << caption.toStdString();
    };
    // Text left on the clipboard would bear on whether Paste is enabled in the list below.
    Clipboard::setText({});
    using Entries = std::vector<std::pair<QString, bool>>;
    EXPECT_EQ(captions(), (Entries{{"Cut", false}, {"Copy", false}, {"Paste", false}, {"Delete", false},
                                   {"Select All", true}, {"https://www.example.org", true}}));
    const auto entries = h.player().contextMenuAt(over);
    EXPECT_TRUE(entries.back().separatorBefore) << "the movie's entries stand apart";

    choose(QStringLiteral("Select All"));
    EXPECT_EQ(field->selectedText(), QStringLiteral("Anna Smith"));
    // Copy must leave the selection standing: the Delete that follows relies on it to empty the
    // field.
    choose(QStringLiteral("Copy"));
    EXPECT_EQ(Clipboard::text(), QStringLiteral("Anna Smith"));
    choose(QStringLiteral("Delete"));
    EXPECT_EQ(field->text(), QString());
    // 29 characters into an emptied field limited to 12, so only the first 12 go in.
    Clipboard::setText(QStringLiteral("A name far longer than twelve"));
    choose(QStringLiteral("Paste"));
    EXPECT_EQ(field->text(), QStringLiteral("A name far l")) << "a paste keeps to the field's limit";
    // The end index is exclusive: 0 to 2 takes "A" and the space, leaving 10 of the 12 characters.
    field->setSelection(0, 2);
    choose(QStringLiteral("Cut"));
    EXPECT_EQ(field->text(), QStringLiteral("name far l"));
    EXPECT_EQ(Clipboard::text(), QStringLiteral("A "));

    // Beside the field, only the movie's entries.
    ASSERT_EQ(h.player().contextMenuAt(QPointF(400, 400)).size(), 1u);
}
