/*
 * Drives the game through a rig to check everything that depends on time: the level clock, pausing
 * by button, key or absent pointer, music across pauses, button tips, the walkthrough link and the
 * later engine's countdown. Each test builds its own GameRig for an episode, brings it to the game
 * page, sends input, and lets a stated number of milliseconds pass before reading the page or the
 * game's fields. Level limits come from the episode packages, so the expected times follow the
 * content.
 */
#include "GameRig.h"

#include "EpisodeSchema.h"
#include "MovieClip.h"
#include "Stage.h"
#include "TextField.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game::testing {
namespace {

// A letter's code is that of its capital. Lower-case characters would hit other keys: 'p' is 112,
// the code of F1, and 'm' is 109, that of the keypad minus.
constexpr int KeyP = 80, KeyF1 = 112, KeyM = 77, KeypadMinus = 109;

// A level's time, as the episode's package gives it.
int levelSeconds(int episode, int level)
{
    // Levels count from 1 and the array from 0, so level must be at least 1.
    const QString path = QStringLiteral(ZORVIK_SOURCE_DIR "/content/ep%1/episode.json").arg(episode);
    return zorvik::EpisodeSchema::loadFile(path, zorvik::EpisodeSchema::Scenes::Skip).options.levelSeconds[std::size_t(level - 1)];
}

// The clock's face for a number of seconds.
QString clockFace(int seconds)
{
    // Both parts are padded to two digits: 61 gives "01:01" and 119 gives "01:59".
    return QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

bool paused(GameRig& rig)
{
    // Both signs must agree: the button on its second frame and the pause panel visible. With only
    // one of them the answer is false. Neither pointer is checked, so both objects must exist when
    // this is called.
    return rig.clip("pause_btn")->currentFrame() == 2 && rig.find("pauseBg")->visible();
}

TEST(Clock, ShowsMinutesAndSecondsAndEndsTheLevelInTheLimitsTick)
{
    GameRig rig(5);
    rig.toGamePage();
    const int limit = levelSeconds(5, 1);
    // The values sit on both sides of the minute, where seconds must roll over to 00 and carry.
    const struct {
        int seconds;
        const char* shown;
    } cases[] = {{1, "00:01"}, {59, "00:59"}, {60, "01:00"}, {61, "01:01"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(rig.waitForClock(c.seconds));
        EXPECT_EQ(rig.textOf("disptime"), c.shown);
        EXPECT_EQ(rig.page(), "gamepage");
    }
    // The clock counts in seconds and the wait is given in milliseconds, hence the factor of 1000.
    ASSERT_TRUE(rig.waitForClock(limit - 1, limit * 1000.0));
    EXPECT_EQ(rig.textOf("disptime"), clockFace(limit - 1));
    EXPECT_EQ(rig.page(), "gamepage");
    // The limit's tick is at most a second away; the extra 100 ms is slack.
    ASSERT_TRUE(rig.waitUntil([&] { return rig.page() == "gameover"; }, 1100));
    EXPECT_EQ(rig.game().tim, limit);
    EXPECT_EQ(rig.game().min + QLatin1Char(':') + rig.game().sec, clockFace(limit));
    EXPECT_FALSE(rig.textOf("gPage.score_txt").isEmpty());
}

TEST(Clock, PausingFreezesItAndTheNextTickComesAFullSecondAfterTheResume)
{
    GameRig rig(5);
    rig.toGamePage();
    ASSERT_TRUE(rig.waitForClock(3));
    // Pausing 600 ms into a second tells two behaviours apart: a clock that kept the fraction
    // would tick 400 ms after the resume, while a full 1000 ms is expected.
    rig.wait(600);
    rig.press("pause_btn");
    ASSERT_TRUE(paused(rig));
    EXPECT_EQ(rig.playing("bgsnd"), 0);
    EXPECT_EQ(rig.clip("mute_btn")->currentFrame(), 2);
    // Long enough for ten ticks if the clock were still running.
    rig.wait(10000);
    EXPECT_EQ(rig.textOf("disptime"), "00:03");

    rig.press("pauseBg.resume_btn");
    ASSERT_FALSE(paused(rig));
    const double resumed = rig.now();
    EXPECT_EQ(rig.playing("bgsnd"), 1);
    EXPECT_EQ(rig.clip("mute_btn")->currentFrame(), 1);
    ASSERT_TRUE(rig.waitForClock(4, 1100));
    // The tolerance is one frame at 24 frames per second, about 42 ms, plus 1 ms.
    EXPECT_NEAR(rig.now() - resumed, 1000, 1000.0 / 24 + 1);
}

TEST(Clock, RapidPauseAndResumeKeepsItFromAdvancing)
{
    GameRig rig(5);
    rig.toGamePage();
    // Each round is 300 ms paused, then 300 ms running. No running stretch reaches the full second
    // a tick needs after a resume, so 20 rounds add nothing to the clock although they hold 6 s of
    // play.
    for (int i = 0; i < 20; ++i) {
        rig.player().keyUp(KeyP);
        rig.wait(300);
        rig.player().keyUp(KeyP);
        rig.wait(300);
    }
    EXPECT_EQ(rig.textOf("disptime"), "00:01");
    // A resume must not start a second copy of the music over one that is still playing.
    EXPECT_LE(rig.playing("bgsnd"), 1);
}

// The two flags give the state expected after a single press and release of the key.
struct KeyCase {
    int code;
    bool pauses;
    bool mutes;
};

class Keys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(Keys, PauseAndSoundKeysToggleOnKeyUpAndOthersAreIgnored)
{
    const KeyCase c = GetParam();
    GameRig rig(5);
    rig.toGamePage();
    rig.player().keyDown(c.code);
    EXPECT_FALSE(paused(rig));  // keys act when released
    rig.player().keyUp(c.code);
    EXPECT_EQ(paused(rig), c.pauses);
    EXPECT_EQ(rig.game().pausesound, c.mutes);
    // A second release undoes the first. For ignored keys nothing has changed, so the same end
    // state holds for all cases.
    rig.player().keyUp(c.code);
    EXPECT_FALSE(paused(rig));
    EXPECT_FALSE(rig.game().pausesound);
    EXPECT_EQ(rig.playing("bgsnd"), 1);
}

INSTANTIATE_TEST_SUITE_P(Codes, Keys,
                         ::testing::Values(KeyCase{KeyP, true, false}, KeyCase{KeyF1, true, false},
                                           KeyCase{KeyM, false, true}, KeyCase{KeypadMinus, false, true},
                                           KeyCase{'Q', false, false}, KeyCase{32, false, false}),
                         [](const auto& info) { return "code" + std::to_string(info.param.code); });

// For each episode one absence is shorter than its delay and one longer: 1000 and 2000 ms around
// 1500 for episode 5, 4000 and 6000 ms around 5000 for episode 6.
struct AwayCase {
    int episode;
    double awayMs;
    bool pauses;
};

class AutoPause : public ::testing::TestWithParam<AwayCase> {};

TEST_P(AutoPause, ThePointerAwayLongerThanTheDelayPausesAndComingBackDoesNotResume)
{
    const AwayCase c = GetParam();
    GameRig rig(c.episode);
    rig.toGamePage();
    rig.pointTo({300, 250});
    rig.player().mouseLeave();
    rig.wait(c.awayMs);
    rig.pointTo({300, 250});
    EXPECT_EQ(paused(rig), c.pauses);
    // Six seconds outlast the longest delay, so a pause left pending after the pointer's return
    // would show up here.
    rig.wait(6000);
    EXPECT_EQ(paused(rig), c.pauses);
}

INSTANTIATE_TEST_SUITE_P(Delays, AutoPause,
                         ::testing::Values(AwayCase{5, 1000, false}, AwayCase{5, 2000, true},
                                           AwayCase{2, 4000, false}, AwayCase{2, 6000, true},
                                           AwayCase{6, 4000, false}, AwayCase{6, 6000, true}),
                         [](const auto& info) {
                             return "Episode" + std::to_string(info.param.episode) + "Away" +
                                    std::to_string(int(info.param.awayMs));
                         });

TEST(AutoPause, LeavingAPausedGameKeepsItPaused)
{
    GameRig rig(5);
    rig.toGamePage();
    rig.player().keyUp(KeyP);
    // An automatic pause that merely toggled the state would resume the game at this point.
    rig.player().mouseLeave();
    rig.wait(3000);
    EXPECT_TRUE(paused(rig));
    // Two leaves without a move between them: both pending pauses fire, neither resumes.
    rig.player().keyUp(KeyP);
    rig.player().mouseLeave();
    // The second leave goes straight to the handler. The event is destroyed at the end of this
    // statement, after the call has returned.
    rig.game().gotoSleep(*std::make_unique<rt::Event>(rt::Event::MOUSE_LEAVE));
    rig.wait(3000);
    EXPECT_TRUE(paused(rig));
}

// The pointer leaves during the level-complete banners and stays away: the next level starts
// with the pointer outside, and its automatic pause is armed from the set-up, as though the
// pointer had just left.
struct AwayAtLevelUpCase {
    int episode;
    double delayMs;
};

class AwayAtLevelUp : public ::testing::TestWithParam<AwayAtLevelUpCase> {};

TEST_P(AwayAtLevelUp, TheNextLevelPausesAfterTheDelay)
{
    const AwayAtLevelUpCase c = GetParam();
    GameRig rig(c.episode);
    rig.toGamePage();
    // In the later engine a level is not live while its instruction message shows, so the numbers
    // have to wait.
    if (rig.options().later())
        rig.waitForLiveLevel();
    rig.hitNumbers(1, 20);
    rig.wait(500);
    rig.player().mouseLeave();
    ASSERT_TRUE(rig.waitUntil([&] { return rig.game().level == 2; }, 5000));
    // Taken as soon as the level number changes, as the start of the delay. The result may be off
    // by two frames, about 83 ms.
    const double setUp = rig.now();
    EXPECT_FALSE(paused(rig));
    const double frame = 1000.0 / 24;
    ASSERT_TRUE(rig.waitUntil([&] { return paused(rig); }, c.delayMs + 2 * frame));
    EXPECT_NEAR(rig.now() - setUp, c.delayMs, 2 * frame);
    // The player comes back to the paused level, which stays paused.
    rig.pointTo({300, 250});
    rig.wait(2000);
    EXPECT_TRUE(paused(rig));
}

INSTANTIATE_TEST_SUITE_P(Delays, AwayAtLevelUp,
                         ::testing::Values(AwayAtLevelUpCase{5, 1500}, AwayAtLevelUpCase{6, 5000}),
                         [](const auto& info) { return "Episode" + std::to_string(info.param.episode); });

TEST(AutoPause, APointerBackBeforeTheNextLevelArmsNothing)
{
    GameRig rig(5);
    rig.toGamePage();
    rig.hitNumbers(1, 20);
    rig.player().mouseLeave();
    rig.wait(200);
    rig.pointTo({300, 250});  // back well within the delay
    ASSERT_TRUE(rig.waitUntil([&] { return rig.game().level == 2; }, 5000));
    // Well past this episode's 1500 ms delay, so a pause armed by the earlier leave would have
    // fired.
    rig.wait(4000);
    EXPECT_FALSE(paused(rig));
}

TEST(Sound, MutedMusicStaysOffThroughPauseAndResume)
{
    GameRig rig(5);
    rig.toGamePage();
    rig.press("mute_btn");
    EXPECT_TRUE(rig.game().pausesound);
    EXPECT_EQ(rig.clip("mute_btn")->currentFrame(), 2);
    EXPECT_EQ(rig.playing("bgsnd"), 0);
    // Pausing also turns the music off, so the resume has to tell a player's mute from the pause's
    // own silence.
    rig.press("pause_btn");
    rig.press("pauseBg.resume_btn");
    EXPECT_FALSE(paused(rig));
    EXPECT_EQ(rig.playing("bgsnd"), 0);
    EXPECT_EQ(rig.clip("mute_btn")->currentFrame(), 2);

    // Switching the sound on starts the music from its beginning, on one channel.
    const int starts = rig.started("bgsnd");
    rig.press("mute_btn");
    EXPECT_EQ(rig.started("bgsnd"), starts + 1);
    EXPECT_EQ(rig.playing("bgsnd"), 1);
}

TEST(Sound, ASoundKeyWhilePausedOnlyRecordsTheChoice)
{
    GameRig rig(5);
    rig.toGamePage();
    rig.player().keyUp(KeyP);
    rig.player().keyUp(KeyM);  // the paused look is "off": this switches the sound on
    EXPECT_EQ(rig.playing("bgsnd"), 0);
    EXPECT_FALSE(rig.game().pausesound);
    // The key goes by the button's look, not by pausesound: the flag was false before the first
    // press and stayed false, and only this second press sets it.
    rig.player().keyUp(KeyM);
    EXPECT_EQ(rig.playing("bgsnd"), 0);
    EXPECT_TRUE(rig.game().pausesound);
    rig.player().keyUp(KeyP);
    EXPECT_EQ(rig.playing("bgsnd"), 0);

    // The sound is still off from the round above. One press while paused switches it on, but the
    // music is heard only after the resume.
    rig.player().keyUp(KeyP);
    rig.player().keyUp(KeyM);
    rig.player().keyUp(KeyP);
    EXPECT_EQ(rig.playing("bgsnd"), 1);
}

TEST(Sound, EveryLevelStartsWithTheSoundOn)
{
    GameRig rig(7);
    rig.toGamePage();
    rig.player().keyUp(KeyM);
    // Finishing the level while muted shows that the set-up of the next one resets the choice.
    rig.hitNumbers(1, 20);
    ASSERT_TRUE(rig.waitUntil([&] { return rig.game().level == 2; }, 5000));
    EXPECT_FALSE(rig.game().pausesound);
    EXPECT_EQ(rig.playing("bgsnd"), 1);
    EXPECT_EQ(rig.clip("mute_btn")->currentFrame(), 1);
}

TEST(Tips, ATipShowsAtItsButtonThenRidesOnThePointerAndGoesOnLeaving)
{
    GameRig rig(5);
    rig.toGamePage();
    rt::DisplayObject* tip = rig.find("tipMsg");
    // Bounds taken without a target space are in stage coordinates, which mouseMove expects.
    const QPointF button = rig.find("mute_btn")->getBounds(nullptr).center();
    rig.player().mouseMove(button.x(), button.y());
    ASSERT_TRUE(tip->visible());
    EXPECT_EQ(rig.textOf("tipMsg.text_txt"), "Mute");
    // On the first move the tip takes the button's own x; after the next move and a frame it takes
    // the pointer's position.
    EXPECT_EQ(tip->x(), rig.find("mute_btn")->x());
    EXPECT_NEAR(tip->width(), 50, 0.01);
    rig.player().mouseMove(button.x() + 2, button.y() + 1);
    rig.frames(1);
    EXPECT_EQ(tip->x(), button.x() + 2);
    EXPECT_EQ(tip->y(), button.y() + 1);
    rig.pointTo({300, 250});
    EXPECT_FALSE(tip->visible());

    const QPointF walk = rig.find("walkThrough_mc")->getBounds(nullptr).center();
    rig.player().mouseMove(walk.x(), walk.y());
    EXPECT_EQ(rig.textOf("tipMsg.text_txt"), "WalkThrough");
    // The tip's width goes with its label: 50 for "Mute", 100 for "WalkThrough".
    EXPECT_NEAR(tip->width(), 100, 0.01);
}

TEST(Walkthrough, OpensItsPageOnlyInEpisodesThatHaveTheButton)
{
    for (int episode : {2, 4, 5, 6, 7, 8, 9}) {
        SCOPED_TRACE(::testing::Message() << "episode " << episode);
        GameRig rig(episode);
        rig.toGamePage();
        if (rig.options().walkThrough) {
            rig.press("walkThrough_mc");
            // Asserted because the next line reads the first element.
            ASSERT_EQ(rig.opened().size(), 1u);
            EXPECT_EQ(rig.opened()[0].toString(), QString::fromStdString(rig.options().walkThroughUrl));
            continue;
        }
        EXPECT_EQ(rig.find("walkThrough_mc"), nullptr);
        // Their engine leaves the button alone even where a page has one.
        GameRig fixture(episode, Movie::Fixture);
        fixture.toGamePage();
        fixture.press("walkThrough_mc");
        EXPECT_TRUE(fixture.opened().empty());
    }
}

TEST(Countdown, LaterEngineWaitsForTheMessageThenCountsDownAtLevelThree)
{
    GameRig rig(6);
    rig.frames(1);
    rig.press("start_btn");
    // Set between the two presses, since "ply_btn" sets up whichever level is current at that
    // moment.
    rig.game().level = 3;  // as a try-again at level 3 would
    rig.press("ply_btn");
    const int limit = levelSeconds(6, 3);
    // A countdown starts at the limit and falls, where the other levels start low and climb.
    EXPECT_EQ(rig.game().tim, limit);
    EXPECT_TRUE(rig.textOf("instrMsg._txt").contains(QStringLiteral("%1 minutes").arg(limit / 60)));
    rig.wait(5000);
    EXPECT_EQ(rig.textOf("disptime"), "");  // the clock waits for the message
    EXPECT_FALSE(rig.game().timeStart);
    // Live about 6 s after the set-up; the first counted tick follows.
    ASSERT_TRUE(rig.waitUntil([&] { return rig.textOf("disptime") == clockFace(limit - 1); }, 2500));
    EXPECT_TRUE(rig.game().timeStart);
    ASSERT_TRUE(rig.waitForClock(0, limit * 1000.0));
    EXPECT_EQ(rig.textOf("disptime"), "00:00");

    // "TIME OVER" slides in for a second; the clock says no more; then the game ends.
    EXPECT_EQ(rig.page(), "gamepage");
    rig.wait(500);
    EXPECT_GT(rig.find("timeOverMsg")->x(), 0);
    // A pause and a resume during the slide must not set the expired clock going again.
    rig.player().keyUp(KeyP);
    rig.player().keyUp(KeyP);
    EXPECT_EQ(rig.textOf("disptime"), "00:00");
    // With the 500 ms already waited, this covers the one-second slide and leaves 100 ms of slack.
    ASSERT_TRUE(rig.waitUntil([&] { return rig.page() == "gameover"; }, 600));
    EXPECT_EQ(rig.game().tim, 0);
}

TEST(Countdown, LaterEngineBonusIsTheRemainingTimeAndNothingOnceItHasRunOut)
{
    // The bonus is 10 / seconds left × 1000: 100 s gives 100 and 10 s gives 1000. Zero seconds has
    // no quotient and must give 0.
    const struct {
        int left;
        int bonus;
    } cases[] = {{100, 100}, {10, 1000}, {0, 0}};
    for (const auto& c : cases) {
        GameRig rig(6);
        rig.frames(1);
        rig.press("start_btn");
        rig.game().level = 3;
        rig.press("ply_btn");
        rig.waitForLiveLevel();
        rig.hitNumbers(1, 19);
        ASSERT_TRUE(rig.waitForClock(c.left, 130000));
        const int before = rig.game().gamescore;
        rig.hitNumber(20);
        // The twentieth number earns its own 100 points on top of the bonus.
        EXPECT_EQ(rig.game().gamescore - before, 100 + c.bonus) << c.left << " s left";
        ASSERT_TRUE(rig.waitUntil([&] { return rig.page() == "gameover"; }, 2000));
        EXPECT_TRUE(rig.game().gameFinish);
    }
}

TEST(Countdown, ALevelFinishedDuringTheTimeOverSlideStillEndsTheGame)
{
    GameRig rig(6);
    rig.toGamePage();
    rig.waitForLiveLevel();
    rig.hitNumbers(1, 19);
    const int limit = levelSeconds(6, 1);
    ASSERT_TRUE(rig.waitForClock(limit));  // "TIME OVER" starts to slide in
    rig.hitNumber(20);
    // This level counts up, so the divisor is the full limit; a limit of 300 s would give 33.3,
    // rounded to 33.
    EXPECT_EQ(rig.game().bonusScore, int(std::floor(10.0 / limit * 1000 + 0.5)));
    ASSERT_TRUE(rig.waitUntil([&] { return rig.page() == "gameover"; }, 1500));
    // The level-complete sequence of the page just left does not lead back to a level.
    rig.wait(5000);
    EXPECT_EQ(rig.page(), "gameover");
    EXPECT_EQ(rig.game().level, 1);
}

}  // namespace
}  // namespace game::testing
