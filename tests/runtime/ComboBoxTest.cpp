/*
 * Drives a combo box and its drop-down list with simulated pointer, wheel and key input, then
 * checks highlight, scroll position, selection and the number of change events. The shared fixture
 * holds the player, the box, a second sprite and the change counter, and a test has to call
 * build() first, because the box and the sprite are null until then. Input is given in stage
 * coordinates, so the helpers convert from the box's, list's or scroll bar's own space. The
 * highlight and the selection are separate: the open list moves the highlight, and the selection
 * follows when a row is chosen. The last test renders images and reads their pixels.
 */
#include "ComboBox.h"
#include "DropDownList.h"
#include "Library.h"
#include "MovieClip.h"
#include "ScrollBar.h"
#include "Sprite.h"
#include "Stage.h"
#include "testing/HeadlessPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace rt;

namespace {

// Windows virtual-key codes.
constexpr int kEnter = 13, kEscape = 27, kPageUp = 33, kPageDown = 34, kEnd = 35, kHome = 36, kUp = 38, kDown = 40;

// Eleven items: more than the five rows, so the list scrolls.
const QStringList kCountries = {
    "All Countries", "Albania", "Algeria", "Bahamas", "Belgium", "Brazil",
    "Canada",        "Chile",   "Denmark", "Egypt",   "Zambia",
};

//   stage 650 × 500
//   ┌──────────────────────────────────┐
//   │  (50,40) [ box 100×22   ▼]       │
//   │          rows of 20 from y 63    │
//   │                  (300,300) ▇ other│
//   └──────────────────────────────────┘
class ComboPage : public ::testing::Test {
protected:
    // Both pointers the tests use are filled in here, inside the load callback. With a non-empty
    // list the first item starts out selected, so tests expect index 0 without setting it; an
    // empty list gives -1.
    void build(const QStringList& items, QPointF at = {50, 40}, QPointF scale = {1, 1})
    {
        h.load(std::make_shared<Library>(), [&](Player&) {
            auto root = std::make_shared<MovieClip>();
            combo = std::make_shared<ComboBox>(100, 22);
            combo->setX(at.x());
            combo->setY(at.y());
            combo->setScaleX(scale.x());
            combo->setScaleY(scale.y());
            for (const QString& item : items)
                combo->addItem(item);
            // Attached after the items are in, so the counter starts at 0 whatever filling the box
            // may raise.
            combo->addEventListener(ComboBox::CHANGE, ListenerKey::token(this), [this](Event&) { ++changes; });
            root->addChild(combo);
            other = std::make_shared<Sprite>();
            other->graphics().beginFill(0x00aa00);
            other->graphics().drawRect(0, 0, 50, 50);
            other->graphics().endFill();
            other->setX(300);
            other->setY(300);
            root->addChild(other);
            return root;
        });
        h.advanceFrames(1);
    }

    // (50, 11) is the middle of the unscaled 100 × 22 box. Going through localToGlobal keeps it
    // right for a moved or scaled box: at the default place it gives (100, 51).
    QPointF boxCentre() const { return combo->localToGlobal({50, 11}); }
    void pressBox() { h.click(boxCentre().x(), boxCentre().y()); }
    // Reached through the box, so it must not be called once combo has been reset. It can be
    // called while the list is closed, when the list has no parent.
    DropDownList& list() const { return combo->dropdown(); }
    void pressAt(QPointF p) { h.click(p.x(), p.y()); }
    // Sends a full down and up for each code, in order. Letters are passed as their character
    // codes, 'B' being 66.
    void keys(const std::vector<int>& codes)
    {
        for (int code : codes) {
            h.keyDown(code);
            h.keyUp(code);
        }
    }
    // The highlighted row is always one of those shown.
    void expectHighlightShown() const
    {
        // The shown rows form a half-open range: with first row 6 and five rows, indices 6 to 10
        // pass and 11 fails.
        EXPECT_GE(list().highlightedIndex(), list().firstVisibleIndex());
        EXPECT_LT(list().highlightedIndex(), list().firstVisibleIndex() + list().visibleRows());
    }

    // Declared first and so destroyed last, after the fixture has let go of its own references to
    // the box and the sprite.
    HeadlessPlayer h;
    std::shared_ptr<ComboBox> combo;
    std::shared_ptr<Sprite> other;
    // Running total for the whole test, not reset between steps, so later expectations include the
    // earlier changes.
    int changes = 0;
};

TEST_F(ComboPage, PressOpensTheListOnTopAndAPressOnARowChoosesIt)
{
    build(kCountries);
    pressBox();
    ASSERT_TRUE(combo->isOpen());
    // On top of everything on the stage, right under the box, five rows high.
    EXPECT_EQ(h.stage().getChildAt(h.stage().numChildren() - 1), &list());
    const QRectF shown = list().getBounds(nullptr);
    // The box starts at y 40 and is 22 high, so the list begins at 62; its first row starts one
    // unit lower, below the edge.
    EXPECT_NEAR(shown.top(), 62, 0.01);
    EXPECT_NEAR(shown.left(), 50, 0.01);
    EXPECT_NEAR(shown.width(), 100, 0.01);
    EXPECT_EQ(list().visibleRows(), 5);
    EXPECT_EQ(list().highlightedIndex(), 0);
    EXPECT_EQ(h.stage().focus(), combo.get());

    // The highlight follows the pointer.
    const QPointF row3 = list().rowCentre(3);
    h.mouseMove(row3.x(), row3.y());
    EXPECT_EQ(list().highlightedIndex(), 3);
    EXPECT_EQ(h.player().targetAt(row3), &list());

    pressAt(row3);
    EXPECT_EQ(combo->selectedIndex(), 3);
    EXPECT_EQ(combo->selectedItem(), "Bahamas");
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(combo->isOpen());
    EXPECT_EQ(list().parent(), nullptr);

    // Opening again shows the chosen row highlighted; choosing it again is no change.
    pressBox();
    EXPECT_EQ(list().highlightedIndex(), 3);
    pressAt(list().rowCentre(3));
    EXPECT_EQ(changes, 1);
}

TEST_F(ComboPage, PressOnTheBoxDraggedOntoARowChoosesOnRelease)
{
    build(kCountries);
    // Down and up are sent apart because a click would release over the box, and that leaves the
    // list open with nothing chosen.
    h.mouseDown(boxCentre().x(), boxCentre().y());
    ASSERT_TRUE(combo->isOpen());
    const QPointF row2 = list().rowCentre(2);
    h.mouseMove(row2.x(), row2.y());
    h.mouseUp(row2.x(), row2.y());
    EXPECT_EQ(combo->selectedIndex(), 2);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(combo->isOpen());
}

TEST_F(ComboPage, KeysMoveTheHighlightOfTheOpenList)
{
    build(kCountries);
    // The list scrolls just far enough to show the highlight. Six Downs reach item 6, which
    // becomes the bottom of five rows, so the top is 6 - 4 = 2. Page Up from 10 lands on 5, above
    // the window 6 to 10, so 5 becomes the top. End then Up stays inside the window and scrolls
    // nothing. The furthest top row is 11 - 5 = 6.
    const struct {
        std::vector<int> keys;
        int highlight;
        int first;  // the top row shown
    } cases[] = {
        {{kDown}, 1, 0},
        {{kDown, kDown, kDown, kDown, kDown, kDown}, 6, 2},
        {{kUp}, 0, 0},
        {{kPageDown}, 5, 1},
        {{kPageDown, kPageDown, kPageDown}, 10, 6},
        {{kEnd}, 10, 6},
        {{kEnd, kUp}, 9, 6},
        {{kEnd, kPageUp}, 5, 5},
        {{kEnd, kHome}, 0, 0},
        // A letter jumps to the next item starting with it, wrapping round.
        {{'B'}, 3, 0},
        {{'B', 'B', 'B'}, 5, 1},
        {{'B', 'B', 'B', 'B'}, 3, 1},
        {{'Z'}, 10, 6},
        {{'A'}, 1, 0},
        {{kEnd, 'A'}, 0, 0},
        {{'X'}, 0, 0},
    };
    for (const auto& c : cases) {
        std::string name;
        for (int k : c.keys)
            name += std::to_string(k) + " ";
        SCOPED_TRACE(name);
        // Opening takes the highlight from the selection, so each case starts at item 0. The
        // scroll of the case before does not carry over: after the six Downs leave the top at 2,
        // the next case expects 0.
        combo->setSelectedIndex(0);
        pressBox();
        ASSERT_TRUE(combo->isOpen());
        keys(c.keys);
        EXPECT_EQ(list().highlightedIndex(), c.highlight);
        EXPECT_EQ(list().firstVisibleIndex(), c.first);
        expectHighlightShown();
        // Escape closes the list and leaves the selection as it was.
        keys({kEscape});
        EXPECT_FALSE(combo->isOpen());
        EXPECT_EQ(combo->selectedIndex(), 0);
    }
    // Moving the highlight, however far, raises no change event; only a choice does.
    EXPECT_EQ(changes, 0);

    pressBox();
    // The two letters step to Canada and then Chile, and Enter commits the last one, so the whole
    // sequence counts as one change.
    keys({'C', 'C', kEnter});
    EXPECT_FALSE(combo->isOpen());
    EXPECT_EQ(combo->selectedItem(), "Chile");
    EXPECT_EQ(changes, 1);
}

TEST_F(ComboPage, KeysChangeTheSelectionOfTheClosedBox)
{
    build(kCountries);
    // Opening gives the box the keyboard focus, and Escape closes the list without losing it,
    // which the closed-box keys below depend on.
    pressBox();
    keys({kEscape});
    ASSERT_EQ(h.stage().focus(), combo.get());

    keys({kUp});  // already the first: no change
    EXPECT_EQ(changes, 0);
    keys({kDown});
    EXPECT_EQ(combo->selectedIndex(), 1);
    EXPECT_EQ(changes, 1);
    keys({kEnd});
    EXPECT_EQ(combo->selectedItem(), "Zambia");
    // The search starts after Zambia, the last item, and wraps round to Denmark.
    keys({'D'});
    EXPECT_EQ(combo->selectedItem(), "Denmark");
    keys({kEnter});  // closed: nothing to choose
    // One each for Down, End and the letter; the Up at the first item and the Enter add none.
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(combo->isOpen());
}

TEST_F(ComboPage, WheelScrollsWithinTheItemsAndHighlightsTheRowUnderThePointer)
{
    build(kCountries);
    pressBox();
    const QPointF row1 = list().rowCentre(1);
    const struct {
        int delta;
        int first;
    } turns[] = {{-3, 3}, {-3, 6}, {-3, 6}, {1, 5}, {100, 0}, {-100, 6}};
    // A negative turn scrolls down by that many rows, and the top row is held within 0 to 6: from
    // 6 another -3 stays at 6, and 100 from 5 stops at 0.
    for (const auto& t : turns) {
        SCOPED_TRACE(t.delta);
        h.player().mouseWheel(row1, t.delta);
        EXPECT_EQ(list().firstVisibleIndex(), t.first);
        // The pointer stays over the second row shown, so the highlight is one past the top row
        // after every turn, even when the scroll was cut short.
        EXPECT_EQ(list().highlightedIndex(), t.first + 1);
        EXPECT_EQ(list().scrollBar()->scrollPosition(), t.first);
    }
    EXPECT_TRUE(combo->isOpen());
    EXPECT_EQ(changes, 0);
}

TEST_F(ComboPage, ScrollBarArrowsTrackAndThumbScrollTheList)
{
    build(kCountries);
    pressBox();
    ScrollBar& bar = *list().scrollBar();
    ASSERT_TRUE(bar.visible());
    // Turns a part of the bar, given in the bar's own space, into a stage point; fy is the
    // fraction of the way down it. The rectangle must be read afresh for each press, since the
    // thumb moves as the list scrolls.
    auto at = [&](QRectF part, double fy = 0.5) {
        return bar.localToGlobal(QPointF(part.center().x(), part.top() + part.height() * fy));
    };

    pressAt(at(bar.upArrowRect()));  // already at the top
    EXPECT_EQ(list().firstVisibleIndex(), 0);
    pressAt(at(bar.downArrowRect()));
    EXPECT_EQ(list().firstVisibleIndex(), 1);
    expectHighlightShown();
    // A press on the track below the thumb moves a page, never past the end.
    pressAt(at(bar.trackRect(), 0.95));
    EXPECT_EQ(list().firstVisibleIndex(), 6);
    expectHighlightShown();
    pressAt(at(bar.downArrowRect()));
    EXPECT_EQ(list().firstVisibleIndex(), 6);
    pressAt(at(bar.trackRect(), 0.05));
    EXPECT_EQ(list().firstVisibleIndex(), 1);

    // The thumb follows a drag, and stops at the ends whatever the pointer does.
    const QPointF grab = at(bar.thumbRect());
    // The button stays down until the release over a row below, so all the moves between belong to
    // one drag. The grab is at the thumb's centre, so the pointer's height stands for that centre.
    h.mouseDown(grab.x(), grab.y());
    EXPECT_TRUE(bar.dragging());
    h.mouseMove(grab.x(), grab.y() + 400);
    EXPECT_EQ(list().firstVisibleIndex(), 6);
    expectHighlightShown();
    h.mouseMove(grab.x(), grab.y() - 400);
    EXPECT_EQ(list().firstVisibleIndex(), 0);
    const double travel = bar.trackRect().height() - bar.thumbRect().height();
    // The thumb is at the top here, so its centre plus half the travel is the middle of the range
    // 0 to 6, which is row 3. Reading thumbRect before the drag back to the top would shift the
    // target.
    h.mouseMove(grab.x(), bar.localToGlobal(QPointF(0, bar.thumbRect().center().y() + travel / 2)).y());
    EXPECT_EQ(list().firstVisibleIndex(), 3);
    // Let go over a row: the end of a drag chooses nothing.
    const QPointF row = list().rowCentre(4);
    h.mouseMove(row.x(), row.y());
    h.mouseUp(row.x(), row.y());
    EXPECT_FALSE(bar.dragging());
    EXPECT_TRUE(combo->isOpen());
    EXPECT_EQ(combo->selectedIndex(), 0);
    EXPECT_EQ(changes, 0);
}

TEST_F(ComboPage, PressElsewhereOrOnTheBoxClosesWithoutChange)
{
    build(kCountries);
    int otherPresses = 0;
    other->addEventListener(Event::MOUSE_DOWN, ListenerKey::token(this), [&](Event&) { ++otherPresses; });

    pressBox();
    // Moves the highlight to 2, so a close that wrongly chose the highlighted row would show up as
    // a changed selection.
    keys({kDown, kDown});
    pressAt({320, 320});  // on another object, which still gets its press
    EXPECT_FALSE(combo->isOpen());
    EXPECT_EQ(otherPresses, 1);

    pressBox();
    pressAt({600, 20});  // on the bare stage
    EXPECT_FALSE(combo->isOpen());

    pressBox();
    pressBox();
    EXPECT_FALSE(combo->isOpen());

    pressBox();
    h.stage().setFocus(nullptr);  // the keys go elsewhere
    EXPECT_FALSE(combo->isOpen());
    EXPECT_EQ(combo->selectedIndex(), 0);
    EXPECT_EQ(changes, 0);
}

TEST_F(ComboPage, EmptyAndShortListsOpenAndClose)
{
    build({});
    pressBox();
    EXPECT_TRUE(combo->isOpen());
    EXPECT_FALSE(list().scrollBar()->visible());
    // With no items there is nothing for keys or a press to choose. What is open between these
    // steps is not checked, only that it ends closed, with index -1 and no change.
    keys({kDown, kEnd, 'A', kEnter});
    pressAt(list().localToGlobal(QPointF(50, 10)));
    keys({kEscape});
    EXPECT_FALSE(combo->isOpen());
    EXPECT_EQ(combo->selectedIndex(), -1);
    EXPECT_EQ(changes, 0);

    // Items added later are there the next time; two items show two rows and no bar.
    combo->addItem("One");
    combo->addItem("Two");
    pressBox();
    EXPECT_EQ(list().visibleRows(), 2);
    EXPECT_FALSE(list().scrollBar()->visible());
    // End goes to the last item wherever the highlight started, so the result does not depend on
    // what was selected after the items were added.
    keys({kEnd, kEnter});
    EXPECT_EQ(combo->selectedItem(), "Two");
    EXPECT_EQ(changes, 1);
}

TEST_F(ComboPage, ListScalesWithTheBoxAndOpensUpwardsAtTheStageFoot)
{
    // Downwards the list would not fit: the box ends near 468 and the list is 102 × 0.8333, about
    // 85 high, which passes the stage foot at 500. It therefore ends at the box's top, 450.
    build(kCountries, {178.1, 450}, {1.2627, 0.8333});
    pressBox();
    const QRectF box = combo->getBounds(nullptr);
    const QRectF shown = list().getBounds(nullptr);
    EXPECT_NEAR(shown.width(), box.width(), 0.01);
    EXPECT_NEAR(shown.height(), (5 * ComboBox::kRowHeight + 2) * 0.8333, 0.01);
    EXPECT_NEAR(shown.bottom(), box.top(), 0.01);
    // The scaled rows still map pointer to item.
    pressAt(list().rowCentre(4));
    EXPECT_EQ(combo->selectedIndex(), 4);
}

TEST_F(ComboPage, TheListLeavesWithTheBox)
{
    build(kCountries);
    pressBox();
    ASSERT_TRUE(combo->isOpen());
    combo->parent()->removeChild(combo.get());
    EXPECT_FALSE(combo->isOpen());
    EXPECT_EQ(h.stage().getChildIndex(&list()), -1);

    // A box dropped while its list is open takes the list with it.
    h.player().root()->addChild(combo);
    pressBox();
    ASSERT_TRUE(combo->isOpen());
    // Counted with the list open. The box is a child of the root, not of the stage, so removing it
    // lowers the stage's own count by one, for the list alone.
    const int before = h.stage().numChildren();
    combo->parent()->removeChild(combo.get());
    combo.reset();
    EXPECT_EQ(h.stage().numChildren(), before - 1);
    h.mouseDown(100, 100);  // the stage no longer reaches the dead box
    h.advanceFrames(2);
}

// Pixels: what the clipping and the colours look like.
TEST_F(ComboPage, LongLabelsStopAtTheirEdgesAndTheHighlightIsBlueWithWhiteText)
{
    build({"Saint Vincent and the Grenadines, Islands of the Windward Group", "Belgium", "Chile"});
    // Counts pixels with a grey value under 128. QRect's right and bottom are the last pixels
    // inside it, hence the inclusive loops.
    auto darkIn = [](const QImage& img, QRect area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += qGray(img.pixel(x, y)) < 128;
        return n;
    };
    // Right of the box (x 150 on) and, once open, right of the list: nothing but the stage.
    const QRect beyondBox(152, 40, 200, 22), beyondRows(152, 62, 200, 62);

    // Rendered at the stage's own size, so stage coordinates serve directly as pixel coordinates.
    QImage closed = h.render({650, 500});
    EXPECT_GT(darkIn(closed, QRect(52, 42, 70, 18)), 20) << "the label is shown";
    EXPECT_EQ(darkIn(closed, beyondBox), 0);

    pressBox();
    const QPointF row1 = list().rowCentre(1);
    // Takes the highlight off the long label in row 0, so that row's dark pixels come from its
    // text and not from a coloured background.
    h.mouseMove(row1.x(), row1.y());
    QImage open = h.render({650, 500});
    EXPECT_EQ(darkIn(open, beyondBox), 0);
    // Three items make a list of 3 × 20 + 2 = 62, the height of this strip.
    EXPECT_EQ(darkIn(open, beyondRows), 0);
    EXPECT_GT(darkIn(open, QRect(52, 64, 90, 18)), 20) << "the long label in its row";

    // x 140 is inside the list but right of the short labels, so it samples the row's background.
    const QColor highlight = open.pixelColor(140, int(row1.y()));
    EXPECT_LT(highlight.red(), 100);
    EXPECT_GT(highlight.blue(), 150);
    const QColor plain = open.pixelColor(140, int(list().rowCentre(2).y()));
    EXPECT_EQ(plain, QColor(Qt::white));
    // White text on the blue row.
    int whiteOnBlue = 0;
    for (int x = 52; x < 100; ++x)
        for (int y = int(row1.y()) - 6; y <= int(row1.y()) + 6; ++y)
            whiteOnBlue += qGray(open.pixel(x, y)) > 200;
    EXPECT_GT(whiteOnBlue, 10);
}

}  // namespace
