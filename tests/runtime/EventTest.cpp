#include "MovieClip.h"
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
