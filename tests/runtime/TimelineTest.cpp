#include "Library.h"
#include "MovieClip.h"
#include "Shape.h"
#include "Sprite.h"
#include "testing/HeadlessPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace rt;

namespace {

Placement at(int depth, const char* symbol, const char* name, double x = 0)
{
    Placement p;
    p.depth = depth;
    p.symbol = symbol;
    p.name = name;
    p.matrix = QTransform::fromTranslate(x, 0);
    return p;
}

// A four-frame clip:
//   frame   1      2      3      4
//   "dot"   x=0    x=10   —      x=0     (depth 1, name "d")
//   "bar"   ———————————————————————      (depth 2, name "b", all frames)
std::shared_ptr<Library> library()
{
    auto lib = std::make_shared<Library>();
    lib->define("dot", [] { return std::make_shared<Shape>(); });
    lib->define("bar", [] { return std::make_shared<Shape>(); });
    auto def = std::make_shared<ClipDefinition>(4);
    def->place(1, at(1, "dot", "d", 0));
    def->place(2, at(1, "dot", "d", 10));
    def->place(4, at(1, "dot", "d", 0));
    def->place(1, 4, at(2, "bar", "b"));
    def->setLabel(3, "gap");
    lib->defineClip("anim", def);
    return lib;
}

}  // namespace

TEST(Timeline, FramesCreateWhatTheyAddAndRemoveWhatTheyLack)
{
    auto lib = library();
    auto clip = lib->createAs<MovieClip>("anim");
    ASSERT_TRUE(clip);
    clip->stop();
    DisplayObject* dot = clip->getChildByName("d");
    DisplayObject* bar = clip->getChildByName("b");
    ASSERT_TRUE(dot && bar);
    EXPECT_EQ(clip->getChildIndex(dot), 0);  // stacked by depth

    clip->gotoAndStop(2);
    EXPECT_EQ(clip->getChildByName("d"), dot);  // the same instance, moved by the new frame
    EXPECT_EQ(dot->x(), 10);

    std::weak_ptr<EventDispatcher> oldDot = dot->weak_from_this();
    clip->gotoAndStop("gap");
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_EQ(clip->getChildByName("d"), nullptr);
    EXPECT_TRUE(oldDot.expired());

    clip->gotoAndStop(4);
    DisplayObject* fresh = clip->getChildByName("d");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(clip->getChildIndex(fresh), 0);  // back under the bar
    EXPECT_EQ(clip->getChildByName("b"), bar);  // present throughout, never replaced

    // Jumping from 4 to 1 skips the gap, but 1 and 4 are separate runs: a fresh dot.
    std::weak_ptr<EventDispatcher> dot4 = fresh->weak_from_this();
    clip->gotoAndStop(1);
    EXPECT_TRUE(dot4.expired());
    EXPECT_NE(clip->getChildByName("d"), nullptr);
}

TEST(Timeline, ChildrenAddedByCodeSurviveEveryFrameChange)
{
    auto lib = library();
    auto clip = lib->createAs<MovieClip>("anim");
    auto mine = std::make_shared<Shape>();
    mine->setName("mine");
    clip->addChild(mine);
    for (int f : {2, 3, 4, 1, 3})
        clip->gotoAndStop(f);
    EXPECT_EQ(clip->getChildByName("mine"), mine.get());
    EXPECT_EQ(clip->getChildAt(clip->numChildren() - 1), mine.get());  // timeline objects go beneath

    // A timeline object the code removed is not brought back while its run lasts.
    clip->gotoAndStop(1);
    clip->removeChild(clip->getChildByName("b"));
    clip->gotoAndStop(2);
    EXPECT_EQ(clip->getChildByName("b"), nullptr);
}

TEST(Timeline, PlayingClipsAdvanceOneFramePerTickAndWrap)
{
    HeadlessPlayer h;
    auto lib = library();
    h.load(lib, [](Player&) { return std::make_shared<MovieClip>(); });
    auto clip = lib->createAs<MovieClip>("anim");
    h.player().root()->addChild(clip);
    EXPECT_TRUE(clip->isPlaying());
    std::vector<int> frames;
    for (int i = 0; i < 5; ++i) {
        h.advanceFrames(1);
        frames.push_back(clip->currentFrame());
    }
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 4, 1, 2}));
    EXPECT_EQ(clip->currentLabel(), "");
    clip->gotoAndStop(4);
    EXPECT_EQ(clip->currentLabel(), "gap");  // the nearest label before
    EXPECT_EQ(clip->currentFrameLabel(), "");
    h.advanceFrames(3);
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_FALSE(clip->gotoAndPlay("nowhere"));
    EXPECT_EQ(clip->currentFrame(), 4);
}

namespace {

// root ⊃ box ⊃ a, b (playing); root ⊃ c (stopped). Every frame of each clip logs its name when
// the clip enters it.
struct PlayingClips {
    HeadlessPlayer h;
    std::shared_ptr<Library> lib = std::make_shared<Library>();
    std::vector<std::string> log;
    std::vector<std::shared_ptr<MovieClip>> made;
    std::shared_ptr<Sprite> box = std::make_shared<Sprite>();

    PlayingClips()
    {
        auto def = std::make_shared<ClipDefinition>(3);
        for (int f = 1; f <= 3; ++f)
            def->setScript(f, [this](MovieClip& m) { log.push_back(m.name()); });
        lib->defineClip("loop", def);
        h.load(lib, [](Player&) { return std::make_shared<MovieClip>(); });
        h.player().runHandler([this] {
            box->addChild(clip("a"));
            box->addChild(clip("b"));
            h.player().root()->addChild(box);
            h.player().root()->addChild(clip("c"));
            get("c")->stop();
        });
    }
    std::shared_ptr<MovieClip> clip(const std::string& name)
    {
        auto m = lib->createAs<MovieClip>("loop");
        m->setName(name);
        made.push_back(m);
        return m;
    }
    MovieClip* get(const std::string& name)
    {
        for (const auto& m : made)
            if (m->name() == name)
                return m.get();
        return nullptr;
    }
    // The clips one tick moves, in the order they enter their frames.
    std::vector<std::string> tick()
    {
        std::vector<int> before;
        for (const auto& m : made)
            before.push_back(m->currentFrame());
        log.clear();
        h.advanceFrames(1);
        std::vector<std::string> moved;
        for (const std::string& name : log) {
            for (size_t i = 0; i < made.size(); ++i) {
                if (made[i]->name() == name && made[i]->currentFrame() != before[i])
                    moved.push_back(name);
            }
        }
        return moved;
    }
};

}  // namespace

// The player may keep the clips it found playing from one tick to the next: every change made
// between two ticks to what plays, or to where it sits, decides what the next tick moves.
TEST(Timeline, EveryChangeBetweenTicksDecidesWhatTheNextTickMoves)
{
    using Names = std::vector<std::string>;
    struct Case {
        const char* change;
        std::function<void(PlayingClips&)> apply;
        Names moved;
    };
    const Case cases[] = {
        {"nothing", [](PlayingClips&) {}, {"a", "b"}},
        {"a stops", [](PlayingClips& s) { s.get("a")->stop(); }, {"b"}},
        {"c plays", [](PlayingClips& s) { s.get("c")->play(); }, {"a", "b", "c"}},
        {"c goes to a frame and plays", [](PlayingClips& s) { s.get("c")->gotoAndPlay(2); }, {"a", "b", "c"}},
        {"a goes to a frame and stops", [](PlayingClips& s) { s.get("a")->gotoAndStop(1); }, {"b"}},
        {"a leaves", [](PlayingClips& s) { s.box->removeChild(s.get("a")); }, {"b"}},
        {"a new clip joins", [](PlayingClips& s) { s.box->addChild(s.clip("d")); }, {"a", "b", "d"}},
        {"b goes under a", [](PlayingClips& s) { s.box->setChildIndex(s.get("b"), 0); }, {"b", "a"}},
        {"b goes under a by being added again",
         [](PlayingClips& s) { s.box->addChildAt(s.get("b")->sharedFromThis(), 0); }, {"b", "a"}},
        {"b moves above c", [](PlayingClips& s) { s.h.player().root()->addChild(s.get("b")->sharedFromThis()); },
         {"a", "b"}},
        {"the box leaves", [](PlayingClips& s) { s.h.player().root()->removeChild(s.box.get()); }, {}},
        {"a clip inside a new sprite joins",
         [](PlayingClips& s) {
             auto holder = std::make_shared<Sprite>();
             holder->addChild(s.clip("e"));
             s.h.player().root()->addChildAt(holder, 0);
         },
         {"e", "a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        PlayingClips scene;
        EXPECT_EQ(scene.tick(), (Names{"a", "b"}));
        // As a handler does: the scripts of the frames a goto or a new clip enters run after it.
        scene.h.player().runHandler([&] { c.apply(scene); });
        EXPECT_EQ(scene.tick(), c.moved);
        EXPECT_EQ(scene.tick(), c.moved) << "at the tick after";
    }

    // A clip taken off the list is not held by the player once nothing else holds it.
    PlayingClips scene;
    scene.tick();
    std::weak_ptr<MovieClip> a = std::static_pointer_cast<MovieClip>(scene.get("a")->sharedFromThis());
    scene.box->removeChild(scene.get("a"));
    scene.made.erase(scene.made.begin());
    EXPECT_TRUE(a.expired());
    EXPECT_EQ(scene.tick(), (Names{"b"}));
}

namespace {

// A root with four labelled frames whose scripts write to a log; `level` stands
// for the engine's field that a handler changes after its goto.
struct Root : MovieClip {
    explicit Root(std::shared_ptr<const ClipDefinition> def) : MovieClip(std::move(def))
    {
        addFrameScript(1, [this] { log.push_back("script1"); stop(); });
        addFrameScript(2, [this] { log.push_back("script2 level " + std::to_string(level)); });
        addFrameScript(3, [this] {
            log.push_back("script3 begins");
            gotoAndStop("page");
            log.push_back("script3 ends");
        });
        addFrameScript(4, [this] { log.push_back("script4 level " + std::to_string(level)); });
    }
    std::vector<std::string> log;
    int level = 1;
};

std::shared_ptr<Library> rootLibrary()
{
    auto lib = std::make_shared<Library>();
    auto def = std::make_shared<ClipDefinition>(4);
    def->setLabel(2, "start");
    def->setLabel(3, "levelUp");
    def->setLabel(4, "page");
    lib->defineClass<Root>("root", def);
    return lib;
}

}  // namespace

TEST(FrameScripts, RunAfterTheHandlerThatSentTheClipThere)
{
    HeadlessPlayer h;
    h.load(rootLibrary(), [](Player& p) { return p.library().createAs<MovieClip>("root"); });
    auto* root = static_cast<Root*>(h.player().root());
    EXPECT_EQ(root->log, std::vector<std::string>{"script1"});

    // A timeout handler: the goto, then a change the entered frame's script must see.
    h.scheduler().setTimeout([&] {
        root->gotoAndStop("start");
        root->log.push_back("handler returns");
        root->level = 2;
    }, 100);
    h.advance(100);
    EXPECT_EQ(root->log, (std::vector<std::string>{"script1", "handler returns", "script2 level 2"}));
}

TEST(FrameScripts, AGotoInsideAFrameScriptRunsTheNextScriptAfterTheCurrentOne)
{
    HeadlessPlayer h;
    h.load(rootLibrary(), [](Player& p) { return p.library().createAs<MovieClip>("root"); });
    auto* root = static_cast<Root*>(h.player().root());
    root->log.clear();

    // The level-up pass: a tween completion sends the root through "levelUp",
    // whose script sends it on to "page".
    auto banner = std::make_shared<Shape>();
    root->addChild(banner);
    h.player().tweens().to(banner.get(), 0.1, {.y = 600, .onComplete = [&] {
        root->gotoAndStop("levelUp");
        root->level += 1;
    }});
    h.advance(200);
    EXPECT_EQ(root->log, (std::vector<std::string>{"script3 begins", "script3 ends", "script4 level 2"}));
    EXPECT_EQ(root->currentFrame(), 4);
}

TEST(FrameScripts, TickOrderIsTimelinesScriptsTweensThenTickHandlers)
{
    HeadlessPlayer h;
    auto lib = std::make_shared<Library>();
    std::vector<std::string> log;
    auto def = std::make_shared<ClipDefinition>(2);
    def->setScript(2, [&](MovieClip& c) { log.push_back("script at frame " + std::to_string(c.currentFrame())); });
    lib->defineClip("two", def);
    h.load(lib, [](Player&) { return std::make_shared<MovieClip>(); });
    auto clip = lib->createAs<MovieClip>("two");
    h.player().root()->addChild(clip);
    auto moving = std::make_shared<Shape>();
    h.player().tweens().to(moving.get(), 1.0, {.x = 100, .ease = &Ease::linear});
    h.stage().addEventListener(Event::ENTER_FRAME, ListenerKey::token(&log), [&](Event&) {
        log.push_back("tick sees frame " + std::to_string(clip->currentFrame()) + " x " +
                      std::to_string(int(moving->x() * 1000)));
    });
    h.advanceFrames(1);
    // One frame is 1000 / 24 ms: the tween has moved 100 × 1/24 before the handler runs.
    EXPECT_EQ(log, (std::vector<std::string>{"script at frame 2", "tick sees frame 2 x 4166"}));
}
