#include "GameRig.h"

#include "MovieClip.h"
#include "Stage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game::testing {
namespace {

TEST(Flow, StartAboutGameBeginsALevelOneGameWithNoScore)
{
    GameRig rig(5);
    EXPECT_EQ(rig.page(), "");
    rig.frames(1);  // a movie that is wholly there goes straight on
    EXPECT_EQ(rig.page(), "startpage");
    EXPECT_EQ(rig.game().gameState, GameLoader::GameState::STATE_SYSTEM_TITLE);
    EXPECT_EQ(rig.find("LoadingBox"), nullptr);
    EXPECT_EQ(rig.player().stage().scaleMode(), rt::ScaleMode::ExactFit);
    EXPECT_FALSE(rig.player().stage().stageFocusRect());
    EXPECT_EQ(rig.player().stage().focus(), rig.find("dummyFocus"));
    EXPECT_EQ(rig.game().gameId, 885);

    rig.press("start_btn");
    EXPECT_EQ(rig.page(), "aboutGame");
    rig.press("ply_btn");
    EXPECT_EQ(rig.page(), "gamepage");
    EXPECT_EQ(rig.game().level, 1);
    EXPECT_EQ(rig.game().gamescore, 0);
    EXPECT_FALSE(rig.game().gameFinish);
    EXPECT_EQ(rig.textOf("disptime"), "00:01");
    EXPECT_EQ(rig.markers(), 20);
    EXPECT_EQ(rig.playing("bgsnd"), 1);
}

struct LevelUpCase {
    int episode;
    double sequenceMs;    // from the last hit to the next level's page
    double furthestSlide;  // where the "NEXT LEVEL" banner gets to before it drops
};

class LevelUp : public ::testing::TestWithParam<LevelUpCase> {};

TEST_P(LevelUp, TwentyHitsLeadToTheNextLevelWithFreshPageAndScoreCarried)
{
    const LevelUpCase c = GetParam();
    GameRig rig(c.episode);
    rig.toGamePage();
    const double bannerAtRest = rig.find("levelmsg")->y();
    rig.hitNumbers(1, 20);
    const int score = rig.game().gamescore;
    EXPECT_EQ(score, 2000 + 10000);  // found within the first second
    rt::DisplayObject* firstScene = rig.game().bg_mc.get();

    // The banners play while the page stays; the clock stands still, even through a
    // pause and resume.
    const double lastHit = rig.now();
    rig.player().keyUp(80);
    rig.player().keyUp(80);
    const int musicStarts = rig.started("bgsnd");
    double furthest = -1e9;
    ASSERT_TRUE(rig.waitUntil(
        [&] {
            if (rig.game().level == 1) {
                furthest = std::max(furthest, rig.find("nxlevelmsg")->x());
                EXPECT_EQ(rig.textOf("disptime"), "00:01");  // the clock stands still
            }
            return rig.game().level == 2;
        },
        c.sequenceMs + 500));
    const double took = rig.now() - lastHit;
    EXPECT_NEAR(took, c.sequenceMs, 2 * 1000.0 / 24 + 1);
    // Sampled at frame ticks: the last sample before the drop-out may lag a frame's travel.
    EXPECT_NEAR(furthest, c.furthestSlide, 16);

    EXPECT_EQ(rig.page(), "gamepage");
    EXPECT_NE(rig.game().bg_mc.get(), firstScene);
    EXPECT_EQ(rig.game().gamescore, score);
    EXPECT_EQ(rig.game().hitcount, 0);
    EXPECT_EQ(rig.textOf("disptime"), "00:01");
    EXPECT_EQ(rig.markers(), 20);
    EXPECT_EQ(rig.visibleMarkers(), 20);
    EXPECT_EQ(rig.clip("lens")->currentFrame(), 1);
    EXPECT_EQ(rig.find("levelmsg")->y(), bannerAtRest);  // the banners are new, at rest
    // Entering the level-up pass stopped the click that was still sounding.
    EXPECT_EQ(rig.playing("clicksnd"), 0);
    EXPECT_EQ(rig.playing("bgsnd"), 1);
    EXPECT_EQ(rig.started("bgsnd"), musicStarts + 1);  // the new level starts it anew

    // And level 2 is played on level 2's scene.
    rig.hitNumber(7);
    EXPECT_EQ(rig.game().gamescore, score + 100);
}

INSTANTIATE_TEST_SUITE_P(Episodes, LevelUp,
                         ::testing::Values(LevelUpCase{7, 3000, 375}, LevelUpCase{8, 4000, 330},
                                           LevelUpCase{4, 3000, 375}),
                         [](const auto& info) { return "Episode" + std::to_string(info.param.episode); });

struct GameEndCase {
    int episode;
    double bannerMs;
};

class GameEnd : public ::testing::TestWithParam<GameEndCase> {};

TEST_P(GameEnd, TheThirdLevelEndsOnTheGameOverPageWithoutTryAgain)
{
    const GameEndCase c = GetParam();
    GameRig rig(c.episode);
    rig.toGamePage();
    for (int level = 1; level <= 2; ++level) {
        rig.hitNumbers(1, 20);
        ASSERT_TRUE(rig.waitUntil([&] { return rig.game().level == level + 1; }, 5000));
    }
    rig.hitNumbers(1, 20);
    const int score = rig.game().gamescore;
    EXPECT_EQ(score, 3 * 12000);
    EXPECT_TRUE(rig.game().gameFinish);
    const double lastHit = rig.now();
    ASSERT_TRUE(rig.waitUntil([&] { return rig.page() == "gameover"; }, c.bannerMs + 500));
    EXPECT_NEAR(rig.now() - lastHit, c.bannerMs, 2 * 1000.0 / 24 + 1);

    EXPECT_EQ(rig.game().level, 3);
    EXPECT_FALSE(rig.find("gPage.tAgain_btn")->visible());
    EXPECT_EQ(rig.textOf("gPage.score_txt"), QString::number(score));
    ASSERT_TRUE(rig.game().gOver);
    EXPECT_EQ(rig.game().gOver->gLevel, 3);
    EXPECT_EQ(rig.game().gOver->gId, rig.options().gameId);
    EXPECT_EQ(rig.playing("bgsnd"), 0);
    EXPECT_EQ(rig.playing("clicksnd"), 0);
    EXPECT_FALSE(rig.cursorHidden());
}

INSTANTIATE_TEST_SUITE_P(Episodes, GameEnd, ::testing::Values(GameEndCase{7, 1000}, GameEndCase{8, 2000}, GameEndCase{5, 1000},
                                           GameEndCase{2, 1000}, GameEndCase{9, 1000}, GameEndCase{4, 1000}),
                         [](const auto& info) { return "Episode" + std::to_string(info.param.episode); });

TEST(Flow, TryAgainAfterATimeOutReplaysTheLevelWithTheScoreKept)
{
    GameRig rig(7);
    rig.toGamePage();
    rig.hitNumbers(1, 20);
    ASSERT_TRUE(rig.waitUntil([&] { return rig.game().level == 2; }, 5000));
    rig.hitNumbers(1, 5);
    const int score = rig.game().gamescore;
    EXPECT_EQ(score, 12000 + 500);

    ASSERT_TRUE(rig.waitUntil([&] { return rig.page() == "gameover"; }, 300000));
    EXPECT_EQ(rig.game().tim, 300);
    EXPECT_FALSE(rig.game().gameFinish);
    EXPECT_EQ(rig.textOf("gPage.score_txt"), QString::number(score));  // no bonus for a lost level
    EXPECT_EQ(rig.playing("bgsnd"), 0);
    ASSERT_TRUE(rig.find("gPage.tAgain_btn")->visible());

    rig.press("gPage.tAgain_btn");
    EXPECT_EQ(rig.page(), "gamepage");
    EXPECT_EQ(rig.game().level, 2);
    EXPECT_EQ(rig.game().gamescore, score);
    EXPECT_EQ(rig.textOf("disptime"), "00:01");
    EXPECT_EQ(rig.markers(), 20);
    EXPECT_EQ(rig.visibleMarkers(), 20);
    EXPECT_EQ(rig.playing("bgsnd"), 1);
    // The numbers found in the lost attempt are hidden again, to be found anew.
    rig.hitNumber(1);
    EXPECT_EQ(rig.game().gamescore, score + 100);
}

TEST(Flow, LaterEngineNamesItsTryAgainButtonAndHandsOverTheHighScorePage)
{
    GameRig rig(6);
    rig.toGamePage();
    ASSERT_TRUE(rig.waitUntil([&] { return rig.page() == "gameover"; }, 320000));
    auto* again = rig.find("gPage.tryAgain_btn");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->visible());
    ASSERT_TRUE(rig.game().gOver);
    EXPECT_EQ(rig.game().gOver->highScoreLink, rig.options().highScorePath);
    rig.press("gPage.tryAgain_btn");
    EXPECT_EQ(rig.page(), "gamepage");
}

// Episode 6: the last number is found while "TIME OVER" slides in, so a level-complete
// sequence is still running (banners, a timeout, the drop that moves on to the next level)
// when the game-over page comes. The page is then left at once, by try again or by a new game.
struct LeftEarlyCase {
    const char* name;
    double foundMs;  // from the start of the slide to the last number found
    double afterMs;  // from the game-over page's appearance to the press
    bool newGame;    // play again, start, play; else try again
};

class LeftEarly : public ::testing::TestWithParam<LeftEarlyCase> {};

TEST_P(LeftEarly, TheOldLevelCompleteSequenceDoesNothingOnTheNextVisit)
{
    const LeftEarlyCase c = GetParam();
    GameRig rig(6);
    rig.toGamePage();
    rig.waitForLiveLevel();
    rig.hitNumbers(1, 19);
    ASSERT_TRUE(rig.waitForClock(300));
    rig.wait(c.foundMs);
    rig.hitNumber(20);
    ASSERT_EQ(rig.page(), "gamepage");
    ASSERT_TRUE(rig.waitUntil([&] { return rig.page() == "gameover"; }, 1500));
    rig.wait(c.afterMs);
    if (c.newGame) {
        rig.press("gPage.pAgain_btn");
        rig.press("start_btn");
        rig.press("ply_btn");
    } else {
        rig.press("gPage.tryAgain_btn");
    }
    ASSERT_EQ(rig.page(), "gamepage");
    ASSERT_EQ(rig.game().level, 1);
    const double setUp = rig.now();
    const double bannerY = rig.find("levelmsg")->y();
    const double slideX = rig.find("nxlevelmsg")->x();

    // The new visit's own instruction goes after about 6 s; meanwhile no banner of the old
    // sequence moves and the level stays.
    double bannersMovedAt = -1;
    ASSERT_TRUE(rig.waitUntil(
        [&] {
            if (rig.game().level != 1 || rig.page() != "gamepage")
                return true;
            if (bannersMovedAt < 0 && (rig.find("levelmsg")->y() != bannerY || rig.find("nxlevelmsg")->x() != slideX))
                bannersMovedAt = rig.now() - setUp;
            return rig.game().timeStart;
        },
        8000));
    EXPECT_LT(bannersMovedAt, 0) << "the old banners moved " << bannersMovedAt << " ms into the visit";
    EXPECT_EQ(rig.game().level, 1);
    EXPECT_EQ(rig.page(), "gamepage");
    EXPECT_NEAR(rig.now() - setUp, 6000, 2 * 1000.0 / 24 + 1);
    rig.wait(3000);
    EXPECT_EQ(rig.game().level, 1);
    EXPECT_EQ(rig.page(), "gamepage");
}

INSTANTIATE_TEST_SUITE_P(Episode6, LeftEarly,
                         ::testing::Values(LeftEarlyCase{"TryAgainAfterHalfASecond", 0, 500, false},
                                           LeftEarlyCase{"TryAgainAfterOneAndAHalfSeconds", 800, 1500, false},
                                           LeftEarlyCase{"NewGameAtOnce", 0, 300, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Flow, BackOnTheStartPageANewGameBeginsAndEverySoundStops)
{
    GameRig rig(9);
    rig.toGamePage();
    rig.hitNumbers(3, 5);
    EXPECT_GT(rig.playing("clicksnd"), 0);
    // The game-over page's new-game button sends the root here.
    rig.player().player().runHandler([&] { rig.game().gotoAndStop("startpage"); });
    EXPECT_EQ(rig.page(), "startpage");
    EXPECT_EQ(rig.playing("bgsnd"), 0);
    EXPECT_EQ(rig.playing("clicksnd"), 0);
    EXPECT_EQ(rig.game().gamescore, 0);
    EXPECT_EQ(rig.game().level, 1);
    EXPECT_EQ(rig.game().gameId, 915);
}

}  // namespace
}  // namespace game::testing
