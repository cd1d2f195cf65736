// A monkey at the controls: thousands of random presses, moves, keys, pointer leaves and
// spells of time over whole games of every episode, with the game's invariants checked
// after every step. Part of the presses aim at numbers not yet found, through the lens,
// so levels are completed and the game-over page and its replay are reached too.
//
// The seed of each run is printed. ZORVIK_MONKEY_SEED replays one seed (in every
// episode run), ZORVIK_MONKEY_STEPS sets the number of steps per episode for a longer run,
// and ZORVIK_MONKEY_TRACE prints every step as it is taken.

#include "GameInvariants.h"
#include "SessionRig.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <iostream>
#include <random>
#include <sstream>

namespace reliability {
namespace {

// The same steps in every build: a run is deterministic, so the sanitizer build walks the very
// games the normal build checks (fewer steps there would end before the page's try-again).
constexpr int DefaultSteps = 6000;

// Steps on the game-over page after the last level before the player starts the program anew
// (the page's own way back to the start page is not always there).
constexpr int StepsBeforeRestart = 60;

std::optional<std::uint64_t> seedFromEnvironment()
{
    const char* text = std::getenv("ZORVIK_MONKEY_SEED");
    if (!text || !*text)
        return std::nullopt;
    return std::strtoull(text, nullptr, 0);
}

int stepsFromEnvironment()
{
    const char* text = std::getenv("ZORVIK_MONKEY_STEPS");
    const int steps = text ? std::atoi(text) : 0;
    return steps > 0 ? steps : DefaultSteps;
}

// What the monkey reached in one run: a run that never leaves level 1 tests little.
struct Reach {
    int steps = 0;
    int levelsCompleted = 0;
    int gameOverPages = 0;
    int replays = 0;
    int pauses = 0;
    int games = 1;
};

class Monkey {
public:
    Monkey(int episode, std::uint64_t seed) : episode_(episode), random_(seed) { restart(); }

    // Runs up to `steps` steps; the first broken rule ends the run and is returned.
    std::string run(int steps)
    {
        for (int step = 0; step < steps; ++step) {
            const int level = rig_->game().level;
            const std::string before = rig_->page();
            const bool wasPaused = rig_->paused();
            act();
            reach_.steps = step + 1;
            const std::string broken = invariants_.check(*rig_);
            if (!broken.empty())
                return "step " + std::to_string(step) + ": " + broken + "\nlast actions:\n" + history();
            note(before, level, wasPaused);
        }
        return {};
    }

    const Reach& reach() const { return reach_; }

private:
    void restart()
    {
        rig_.reset();  // one movie of an episode at a time: they share the episode's library
        rig_ = std::make_unique<SessionRig>(episode_);
        invariants_.reset();
        stuck_ = 0;
    }

    int uniform(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random_); }
    double real(double from, double to) { return std::uniform_real_distribution<double>(from, to)(random_); }
    QPointF anywhere() { return {real(-20, 670), real(-20, 520)}; }

    void log(std::string what)
    {
        history_.push_back(std::move(what));
        if (history_.size() > 25)
            history_.pop_front();
    }
    std::string history() const
    {
        std::ostringstream out;
        for (const std::string& line : history_)
            out << "  " << line << "\n";
        return out.str();
    }

    void act()
    {
        rt::HeadlessPlayer& p = rig_->player();
        const int roll = uniform(0, 99);
        std::ostringstream what;
        what << "[" << rig_->page() << " t=" << rig_->now() << "] ";
        if (roll < 15) {
            // A press on a number not yet found, seen through the lens.
            const std::vector<int> left = rig_->unfound();
            if (!left.empty()) {
                const int n = left[size_t(uniform(0, int(left.size()) - 1))];
                what << "aim at number " << n << (rig_->hitNumber(n) ? " and press" : ", out of reach");
            } else {
                what << "no number left to aim at";
            }
        } else if (roll < 27) {
            // A player's press: the lens is brought somewhere first, then pressed there.
            const QPointF at = anywhere();
            p.mouseMove(at.x(), at.y());
            rig_->frames(1);
            p.click(at.x(), at.y());
            what << "move, wait a frame and press at (" << at.x() << ", " << at.y() << ")";
        } else if (roll < 30) {
            const QPointF at = anywhere();
            p.click(at.x(), at.y());
            what << "press at (" << at.x() << ", " << at.y() << ")";
        } else if (roll < 33) {
            const QPointF at = anywhere();
            if (uniform(0, 1))
                p.mouseDown(at.x(), at.y());
            else
                p.mouseUp(at.x(), at.y());
            what << "half a press at (" << at.x() << ", " << at.y() << ")";
        } else if (roll < 46) {
            const QPointF at = anywhere();
            p.mouseMove(at.x(), at.y());
            what << "move to (" << at.x() << ", " << at.y() << ")";
        } else if (roll < 58) {
            // Pause and sound keys often, any key now and then; a key may be down already.
            static const int often[] = {80, 112, 77, 109};
            const int code = uniform(0, 1) ? often[uniform(0, 3)] : uniform(0, 255);
            if (uniform(0, 3) == 0)
                p.keyDown(code);
            p.keyUp(code);
            what << "key " << code;
        } else if (roll < 62) {
            p.mouseLeave();
            what << "pointer leaves";
        } else if (roll < 72) {
            // A level lost to the clock is rare once the automatic pause holds it whenever the
            // pointer is away, and the page it leads to is left by "play again" as often as by
            // "try again": so "try again" is pressed three times as often as the rest.
            static const char* const buttons[] = {"start_btn", "ply_btn", "pause_btn", "mute_btn",
                                                  "pauseBg.resume_btn", "walkThrough_mc",
                                                  "gPage.tAgain_btn", "gPage.tAgain_btn", "gPage.tAgain_btn",
                                                  "gPage.tryAgain_btn", "gPage.tryAgain_btn", "gPage.tryAgain_btn",
                                                  "gPage.pAgain_btn"};
            const char* button = buttons[uniform(0, 12)];
            what << "press " << button << (rig_->press(button) ? "" : " (not there)");
        } else {
            // Time: mostly a few frames, sometimes seconds, now and then long enough for the clock to run out.
            const int kind = uniform(0, 99);
            const int ms = kind < 85 ? uniform(1, 8) * 42 : kind < 98 ? uniform(1, 20) * 1000 : uniform(60, 320) * 1000;
            p.advance(ms);
            what << "wait " << ms << " ms";
        }
        if (trace_)
            std::cerr << what.str() << ", score " << rig_->game().gamescore << "\n";
        log(what.str());
    }

    void note(const std::string& before, int level, bool wasPaused)
    {
        const std::string now = rig_->page();
        game::GameLoader& game = rig_->game();
        if (before == "gamepage" && (game.level > level || (now == "gameover" && game.gameFinish)))
            ++reach_.levelsCompleted;
        if (before != "gameover" && now == "gameover")
            ++reach_.gameOverPages;
        if (before == "gameover" && now == "gamepage")
            ++reach_.replays;
        if (!wasPaused && rig_->paused())
            ++reach_.pauses;
        // After the last level only the page's way back to the start leads on; when it is not
        // there, the player closes the program and starts it again.
        stuck_ = now == "gameover" && game.gameFinish ? stuck_ + 1 : 0;
        if (stuck_ > StepsBeforeRestart) {
            log("the program is started anew");
            restart();
            ++reach_.games;
        }
    }

    int episode_;
    std::mt19937_64 random_;
    std::unique_ptr<SessionRig> rig_;
    GameInvariants invariants_;
    std::deque<std::string> history_;
    Reach reach_;
    int stuck_ = 0;
    bool trace_ = std::getenv("ZORVIK_MONKEY_TRACE") != nullptr;
};

class MonkeyAtTheControls : public ::testing::TestWithParam<int> {};

TEST_P(MonkeyAtTheControls, KeepsEveryRuleOfTheGameThroughWholeGames)
{
    const int episode = GetParam();
    const std::optional<std::uint64_t> replay = seedFromEnvironment();
    const std::uint64_t seed = replay.value_or(0x5eed0000u + std::uint64_t(episode));
    const int steps = stepsFromEnvironment();
    std::cout << "episode " << episode << ": seed " << seed << " (replay with ZORVIK_MONKEY_SEED=" << seed
              << "), " << steps << " steps" << std::endl;
    RecordProperty("seed", std::to_string(seed));

    Monkey monkey(episode, seed);
    const std::string broken = monkey.run(steps);
    const Reach& r = monkey.reach();
    std::cout << "episode " << episode << ": " << r.steps << " steps, " << r.games << " games, "
              << r.levelsCompleted << " levels completed, " << r.gameOverPages << " game-over pages, " << r.replays
              << " replays, " << r.pauses << " pauses" << std::endl;
    EXPECT_EQ(broken, "") << "episode " << episode << ", seed " << seed;

    // The monkey must have played the game, not only pressed about on its first page.
    if (!replay && broken.empty()) {
        EXPECT_GE(r.levelsCompleted, 2);
        EXPECT_GE(r.gameOverPages, 2);
        EXPECT_GE(r.replays, 1);
        EXPECT_GE(r.pauses, 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Episodes, MonkeyAtTheControls, ::testing::Values(2, 4, 5, 6, 7, 8, 9),
                         [](const auto& info) { return "Episode" + std::to_string(info.param); });

}  // namespace
}  // namespace reliability
