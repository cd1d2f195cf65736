#include "MovieClip.h"
#include "TextField.h"
#include "Sprite.h"
#include "testing/HeadlessPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace rt;

namespace {

std::shared_ptr<Sprite> box(const char* name, double size)
{
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->graphics().beginFill(0x808080);
    s->graphics().drawRect(0, 0, size, size);
    return s;
}

struct Recorder {
    std::vector<std::string> log;
    void handle(Event& e)
    {
        log.push_back(e.type + ":" + nameOf(e.target) + "@" + nameOf(e.currentTarget));
    }
    static std::string nameOf(EventDispatcher* d)
    {
        auto* o = dynamic_cast<DisplayObject*>(d);
        return o ? (o->name().empty() ? "?" : o->name()) : "none";
    }
};

// stage ⊃ outer (0..300) ⊃ middle (0..200) ⊃ inner (0..100), one listener each.
struct Nested : ::testing::Test {
    HeadlessPlayer h;
    std::shared_ptr<Sprite> outer = box("outer", 300), middle = box("middle", 200), inner = box("inner", 100);
    Recorder rec;

    void SetUp() override
    {
        h.stage().setName("stage");
        h.stage().addChild(outer);
        outer->addChild(middle);
        middle->addChild(inner);
        for (EventDispatcher* d : std::initializer_list<EventDispatcher*>{&h.stage(), outer.get(), middle.get(), inner.get()}) {
            d->addEventListener(Event::MOUSE_DOWN, &rec, &Recorder::handle);
            d->addEventListener(Event::KEY_UP, &rec, &Recorder::handle);
        }
    }
};

}  // namespace

TEST_F(Nested, MouseDownBubblesFromTheTopmostTargetWithEachCurrentTarget)
{
    h.mouseDown(50, 50);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"mouseDown:inner@inner", "mouseDown:inner@middle",
                                                  "mouseDown:inner@outer", "mouseDown:inner@stage"}));
    rec.log.clear();
    h.mouseDown(250, 250);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"mouseDown:outer@outer", "mouseDown:outer@stage"}));
}

TEST_F(Nested, KeyUpGoesToTheFocusAndBubblesToTheStage)
{
    h.keyUp(32);
    EXPECT_EQ(rec.log, std::vector<std::string>{"keyUp:stage@stage"});
    rec.log.clear();
    h.stage().setFocus(middle.get());
    int code = 0;
    h.stage().addEventListener(Event::KEY_UP, ListenerKey::token(&code), [&](Event& e) { code = e.keyCode; });
    h.keyUp(80);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"keyUp:middle@middle", "keyUp:middle@outer", "keyUp:middle@stage"}));
    EXPECT_EQ(code, 80);
}

TEST_F(Nested, OneRegistrationPerHandlerAndRemovingOnceRemovesIt)
{
    inner->addEventListener(Event::MOUSE_DOWN, &rec, &Recorder::handle);  // again: still one
    h.mouseDown(50, 50);
    EXPECT_EQ(rec.log.size(), 4u);
    rec.log.clear();
    inner->removeEventListener(Event::MOUSE_DOWN, &rec, &Recorder::handle);
    h.mouseDown(50, 50);
    EXPECT_EQ(rec.log.front(), "mouseDown:inner@middle");
}

TEST_F(Nested, ListenersChangedDuringDispatchTakeEffectFromTheNextEvent)
{
    int late = 0;
    // While the event is at `inner`, remove middle's listener and add one to outer.
    inner->addEventListener(Event::MOUSE_DOWN, ListenerKey::token(&late), [&](Event&) {
        middle->removeEventListener(Event::MOUSE_DOWN, &rec, &Recorder::handle);
        outer->addEventListener(Event::MOUSE_DOWN, ListenerKey::token(&late), [&](Event&) { ++late; });
    });
    h.mouseDown(50, 50);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"mouseDown:inner@inner", "mouseDown:inner@outer",
                                                  "mouseDown:inner@stage"}));
    EXPECT_EQ(late, 0);  // added to outer while the event travelled: from the next one
    h.mouseDown(50, 50);
    EXPECT_EQ(late, 1);
}

TEST_F(Nested, OverOutAndMoveFollowThePointerAndLeavingTheStageIsReported)
{
    Recorder moves;
    for (auto* d : std::initializer_list<EventDispatcher*>{inner.get(), middle.get()}) {
        d->addEventListener(Event::MOUSE_OVER, &moves, &Recorder::handle);
        d->addEventListener(Event::MOUSE_OUT, &moves, &Recorder::handle);
    }
    h.stage().addEventListener(Event::MOUSE_LEAVE, &moves, &Recorder::handle);
    h.mouseMove(50, 50);
    h.mouseMove(60, 60);  // still inner: nothing new
    h.mouseMove(150, 150);
    h.mouseLeave();
    EXPECT_EQ(moves.log, (std::vector<std::string>{
                             "mouseOver:inner@inner", "mouseOver:inner@middle",  // bubbles
                             "mouseOut:inner@inner", "mouseOut:inner@middle", "mouseOver:middle@middle",
                             "mouseOut:middle@middle", "mouseLeave:stage@stage"}));
    EXPECT_DOUBLE_EQ(inner->mouseX(), 150);
}

TEST(FrameTick, ReachesEveryListenerOnOrOffTheListAndStoppedClips)
{
    HeadlessPlayer h;
    h.load(nullptr, [](Player&) { return std::make_shared<MovieClip>(); });
    auto offList = std::make_shared<MovieClip>();
    offList->stop();
    auto onList = std::make_shared<MovieClip>();
    h.player().root()->addChild(onList);
    int off = 0, on = 0;
    offList->addEventListener(Event::ENTER_FRAME, ListenerKey::token(&off), [&](Event& e) {
        EXPECT_EQ(e.currentTarget, offList.get());
        ++off;
    });
    onList->addEventListener(Event::ENTER_FRAME, ListenerKey::token(&on), [&](Event&) { ++on; });
    h.advance(1000);
    EXPECT_EQ(off, 24);
    EXPECT_EQ(on, 24);
    offList.reset();  // a listener that is gone is not called
    h.advance(1000);
    EXPECT_EQ(on, 48);
}

TEST(FrameTick, TwoPlayersOnOneThreadKeepTheirFrameEventsAndScriptsApart)
{
    // B is made first, so A is the newest player: what B's own code makes stays B's.
    HeadlessPlayer b;
    int bTicks = 0, bScripts = 0;
    std::shared_ptr<MovieClip> bLoose;  // off B's list, made while B loads
    b.load(nullptr, [&](Player&) {
        auto root = std::make_shared<MovieClip>(std::make_shared<ClipDefinition>(2));
        root->stop();
        root->addFrameScript(2, [&] { ++bScripts; });
        bLoose = std::make_shared<MovieClip>();
        bLoose->addEventListener(Event::ENTER_FRAME, ListenerKey::token(&bLoose), [&](Event&) { ++bTicks; });
        return root;
    });
    b.stage().addEventListener(Event::ENTER_FRAME, ListenerKey::token(&bTicks), [&](Event&) { ++bTicks; });
    HeadlessPlayer a;
    a.load(nullptr, [](Player&) { return std::make_shared<MovieClip>(); });
    int aTicks = 0;
    a.stage().addEventListener(Event::ENTER_FRAME, ListenerKey::token(&aTicks), [&](Event&) { ++aTicks; });
    b.player().root()->gotoAndStop(2);  // its script waits for B's next handler

    a.advance(1000);
    EXPECT_EQ(aTicks, 24);
    EXPECT_EQ(bTicks, 0) << "B's listeners heard A's frame tick";
    EXPECT_EQ(bScripts, 0) << "A's tick ran B's frame script";

    b.advanceFrames(1);
    EXPECT_EQ(bScripts, 1);
    EXPECT_EQ(bTicks, 2);
    EXPECT_EQ(aTicks, 24);
}

namespace {

// What keeps an object alive once a handler takes it off the list: a field of the movie
// (it stays in memory, off the stage) or nothing (it is freed on the spot).
enum class Kept { ByTheMovie, ByNothing };

// stage ⊃ left (0..100 × 0..100) and right (100..200 × 0..100), side by side. Each
// case lets a handler take one of them off the list halfway through a pair of events.
//
//   +--------+--------+
//   |  left  | right  |
//   +--------+--------+
struct RemovedMidway : ::testing::TestWithParam<Kept> {
    HeadlessPlayer h;
    std::shared_ptr<Sprite> left = box("left", 100), right = box("right", 100);
    std::vector<std::string> log;
    std::weak_ptr<EventDispatcher> watch;

    void SetUp() override
    {
        right->setX(100);
        h.stage().addChild(left);
        h.stage().addChild(right);
    }
    void record(EventDispatcher& d, const char* type)
    {
        d.addEventListener(type, ListenerKey::token(&log), [this](Event& e) {
            log.push_back(e.type + ":" + Recorder::nameOf(e.target));
        });
    }
    // Takes `victim` off the list; unless the movie keeps it, the last reference goes too.
    void removeFromHandler(std::shared_ptr<Sprite>& victim)
    {
        watch = victim;
        h.stage().removeChild(victim.get());
        if (GetParam() == Kept::ByNothing)
            victim.reset();
    }
};

}  // namespace

TEST_P(RemovedMidway, AMouseOutHandlerRemovingTheNewTargetSkipsItsMouseOver)
{
    record(*right, Event::MOUSE_OVER);
    left->addEventListener(Event::MOUSE_OUT, ListenerKey::token(this), [this](Event&) { removeFromHandler(right); });
    h.mouseMove(50, 50);
    h.mouseMove(150, 50);  // left → right: out of left, whose handler removes right
    h.advanceFrames(2);    // the tick checks what lies under the still pointer again
    h.mouseMove(160, 50);
    EXPECT_EQ(log, std::vector<std::string>{});
    EXPECT_EQ(GetParam() == Kept::ByNothing, watch.expired());
}

TEST_P(RemovedMidway, AMouseUpHandlerRemovingThePressedObjectGetsNoClick)
{
    record(*left, Event::CLICK);
    left->addEventListener(Event::MOUSE_UP, ListenerKey::token(this), [this](Event&) { removeFromHandler(left); });
    h.click(50, 50);
    EXPECT_EQ(log, std::vector<std::string>{});

    // Without the removal the same press is a click.
    auto other = box("other", 50);
    other->setY(200);
    h.stage().addChild(other);
    record(*other, Event::CLICK);
    h.click(10, 210);
    EXPECT_EQ(log, std::vector<std::string>{"click:other"});
}

TEST_P(RemovedMidway, AFocusHandlerRemovingThePressedFieldSkipsItsPress)
{
    auto makeField = [](const char* name, double y) {
        auto f = std::make_shared<TextField>();
        f->setName(name);
        f->setType(TextField::Type::Input);
        f->setBoxSize(100, 20);
        f->setY(y);
        return f;
    };
    auto first = makeField("first", 200), second = makeField("second", 300);
    h.stage().addChild(first);
    h.stage().addChild(second);
    h.stage().setFocus(first.get());
    record(*second, Event::MOUSE_DOWN);
    record(*second, Event::FOCUS_IN);
    first->addEventListener(Event::FOCUS_OUT, ListenerKey::token(this), [this, &second](Event&) {
        watch = second;
        h.stage().removeChild(second.get());
        if (GetParam() == Kept::ByNothing)
            second.reset();
    });
    h.mouseDown(50, 310);  // on `second`: the focus leaves `first`, whose handler removes it
    h.mouseUp(50, 310);
    EXPECT_EQ(log, std::vector<std::string>{});
    EXPECT_EQ(h.stage().focus(), nullptr) << "a removed field took the focus";
}

INSTANTIATE_TEST_SUITE_P(Player, RemovedMidway, ::testing::Values(Kept::ByTheMovie, Kept::ByNothing),
                         [](const auto& info) { return info.param == Kept::ByTheMovie ? "KeptByTheMovie" : "Freed"; });
