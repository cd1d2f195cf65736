// Two hours of game time on the manual clock, cycling whole games: levels completed with
// misses, pauses, sound switched off and on, the pointer leaving, a time-out with its
// game-over page and replay, the last level and a new game. At every level start the game
// must hold what it held at the first: as many display objects, timers, tweens and sound
// channels, and (after a warm-up) no more heap.

#include "HeapGauge.h"
#include "SessionRig.h"

#include "Container.h"
#include "MovieClip.h"
#include "Stage.h"
#include "Tweener.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace reliability {
namespace {

constexpr double SoakMs = 2 * 3600 * 1000.0;
constexpr int WarmUpCycles = 1;
// What the heap may vary by between level starts once warm: allocator slack and the text
// caches filling up; a leak of a page a level would be far above it over the ~20 cycles.
constexpr std::size_t HeapToleranceBytes = 256 * 1024;
// The caches settle within the first half of the run: from then on the heap at each level
// start of a game is where it was at the same level start half the run earlier, give or take
// this. A leak of a few hundred bytes a level shows above it.
constexpr std::ptrdiff_t SettledGrowthBytes = 16 * 1024;

int countDisplayObjects(const rt::DisplayObject& object)
{
    int count = 1;
    if (auto* container = dynamic_cast<const rt::Container*>(&object)) {
        for (int i = 0; i < container->numChildren(); ++i)
            count += countDisplayObjects(*container->getChildAt(i));
    }
    return count;
}

struct LevelStart {
    int cycle = 0;
    int level = 0;
    int displayObjects = 0;
    int timers = 0;
    int tweens = 0;
    int channels = 0;
    std::size_t heap = 0;

    bool sameCountsAs(const LevelStart& o) const
    {
        return displayObjects == o.displayObjects && timers == o.timers && tweens == o.tweens
               && channels == o.channels;
    }
    friend std::ostream& operator<<(std::ostream& out, const LevelStart& s)
    {
        return out << "cycle " << s.cycle << " level " << s.level << ": " << s.displayObjects
                   << " display objects, " << s.timers << " timers, " << s.tweens << " tweens, " << s.channels
                   << " channels, " << s.heap << " heap bytes";
    }
};

class Soak {
public:
    explicit Soak(int episode) : rig_(episode) {}

    void run()
    {
        // Room for every sample up front, so the record itself does not grow the heap it measures.
        starts_.reserve(400);
        rig_.frames(1);
        while (rig_.now() < SoakMs) {
            oneGame();
            ++cycle_;
        }
    }

    const std::vector<LevelStart>& starts() const { return starts_; }
    int cycles() const { return cycle_; }
    double hours() { return rig_.now() / 3600000.0; }

private:
    void sample()
    {
        // One frame into the level: the set-up's tweens and timers have all begun.
        rig_.frames(1);
        ASSERT_TRUE(rig_.onGamePage()) << "cycle " << cycle_;
        rt::Player& player = rig_.player().player();
        starts_.push_back(LevelStart{cycle_, rig_.game().level, countDisplayObjects(player.stage()),
                                     player.scheduler().pendingCount(), player.tweens().activeCount(),
                                     rig_.mixer().playingCount(), HeapGauge::inUse()});
    }

    bool waitUntil(const std::function<bool()>& cond, double maxMs)
    {
        const double end = rig_.now() + maxMs;
        while (!cond()) {
            if (rig_.now() >= end)
                return false;
            rig_.frames(1);
        }
        return true;
    }

    void waitForNextSetUp()
    {
        const rt::MovieClip* before = rig_.game().bgObj.get();
        ASSERT_TRUE(waitUntil([&] { return rig_.onGamePage() && rig_.game().bgObj.get() != before; }, 10000))
            << "cycle " << cycle_ << ": no new level";
    }

    void hit(int count)
    {
        for (int i = 0; i < count; ++i) {
            const std::vector<int> left = rig_.unfound();
            ASSERT_FALSE(left.empty());
            ASSERT_TRUE(rig_.hitNumber(left.front())) << "number " << left.front() << " out of reach";
        }
    }

    void miss()
    {
        // An empty spot of the picture: the click area answers there.
        rt::DisplayObject* area = rig_.game().bgObj->getChildByName("stage_mc");
        for (double y = 130; y < 420; y += 37) {
            for (double x = 70; x < 600; x += 41) {
                rig_.player().mouseMove(x, y);
                rig_.frames(1);
                if (rig_.player().player().targetAt({x, y}) == area) {
                    rig_.pressAt({x, y});
                    return;
                }
            }
        }
        FAIL() << "no empty spot";
    }

    // A level played with everything a player does on the way: misses, pauses by key, button
    // and pointer leaving, the sound off and on, tips.
    void busyLevel()
    {
        rt::HeadlessPlayer& p = rig_.player();
        if (rig_.options().later())
            rig_.frames(24 * 7);  // the instruction message first
        hit(3);
        miss();
        miss();
        p.keyUp(80);
        rig_.frames(24);
        p.keyUp(77);  // the sound key while paused
        p.keyUp(77);
        p.keyUp(112);
        ASSERT_FALSE(rig_.paused());
        rig_.press("mute_btn");
        rig_.frames(10);
        rig_.press("mute_btn");
        p.mouseLeave();
        rig_.frames(int(rig_.options().autoPauseDelayMs / 1000.0 * 24) + 3);
        ASSERT_TRUE(rig_.paused()) << "cycle " << cycle_;
        p.mouseMove(300, 300);
        rig_.press("pauseBg.resume_btn");
        ASSERT_FALSE(rig_.paused());
        if (rt::DisplayObject* pause = rig_.find("pause_btn")) {
            const QPointF at = pause->getBounds(nullptr).center();
            p.mouseMove(at.x(), at.y());
            rig_.frames(3);
            p.mouseMove(300, 300);
        }
        hit(2);
    }

    void finishLevel()
    {
        hit(int(rig_.unfound().size()));
    }

    void oneGame()
    {
        const std::string again = rig_.options().later() ? "gPage.tryAgain_btn" : "gPage.tAgain_btn";
        ASSERT_EQ(rig_.page(), "startpage");
        rig_.press("start_btn");
        rig_.press("ply_btn");
        sample();
        busyLevel();
        finishLevel();
        waitForNextSetUp();
        sample();

        // Level 2 runs out of time, then is played again from the game-over page.
        busyLevel();
        ASSERT_TRUE(waitUntil([&] { return rig_.page() == "gameover"; }, 320000)) << "cycle " << cycle_;
        rig_.frames(5);
        ASSERT_TRUE(rig_.press(again));
        sample();
        busyLevel();
        finishLevel();
        waitForNextSetUp();
        sample();
        busyLevel();
        finishLevel();
        ASSERT_TRUE(waitUntil([&] { return rig_.page() == "gameover"; }, 5000)) << "cycle " << cycle_;
        ASSERT_TRUE(rig_.game().gameFinish);
        rig_.frames(5);

        // A new game. Where the page has no way back to the start yet, the test sends the
        // movie there as the page's play-again button does.
        rig_.press("gPage.pAgain_btn");
        rig_.frames(1);
        if (rig_.page() == "gameover")
            rig_.game().gotoAndStop("startpage");
        rig_.frames(2);
    }

    SessionRig rig_;
    int cycle_ = 0;
    std::vector<LevelStart> starts_;
};

class TwoHourSoak : public ::testing::TestWithParam<int> {};

TEST_P(TwoHourSoak, EveryLevelStartsWithWhatTheFirstHadAndTheHeapStaysFlat)
{
    Soak soak(GetParam());
    soak.run();
    if (HasFatalFailure())
        return;
    const std::vector<LevelStart>& starts = soak.starts();
    ASSERT_GE(soak.hours(), 2.0);
    ASSERT_GT(soak.cycles(), WarmUpCycles + 5);

    const LevelStart& first = starts.front();
    for (const LevelStart& s : starts) {
        ASSERT_TRUE(s.sameCountsAs(first)) << "first: " << first << "\nthen:  " << s;
    }

    std::size_t low = SIZE_MAX, high = 0;
    for (const LevelStart& s : starts) {
        if (s.cycle < WarmUpCycles)
            continue;
        low = std::min(low, s.heap);
        high = std::max(high, s.heap);
    }
    std::cout << "episode " << GetParam() << ": " << soak.hours() << " h of game time, " << soak.cycles()
              << " games, " << starts.size() << " level starts; at each " << first.displayObjects
              << " display objects, " << first.timers << " timers, " << first.tweens << " tweens, "
              << first.channels << " channels; heap at level starts after warm-up " << low << " to " << high
              << " bytes; peak resident " << HeapGauge::peakResidentBytes() / (1024 * 1024) << " MiB" << std::endl;
    EXPECT_LE(high - low, HeapToleranceBytes) << "the heap grows from level to level: " << starts.back();

    // Every game has the same four level starts: compare each with its namesake of the
    // game half the run earlier.
    const int perGame = int(starts.size()) / soak.cycles();
    ASSERT_EQ(perGame * soak.cycles(), int(starts.size()));
    const size_t middle = size_t(soak.cycles() / 2 * perGame);
    const size_t last = starts.size() - size_t(perGame);
    for (size_t k = 0; k < size_t(perGame); ++k) {
        const std::ptrdiff_t growth = std::ptrdiff_t(starts[last + k].heap) - std::ptrdiff_t(starts[middle + k].heap);
        EXPECT_LE(growth, SettledGrowthBytes) << "from " << starts[middle + k] << "\nto   " << starts[last + k];
    }
}

INSTANTIATE_TEST_SUITE_P(Episodes, TwoHourSoak, ::testing::Values(5, 6),
                         [](const auto& info) { return "Episode" + std::to_string(info.param); });

}  // namespace
}  // namespace reliability
