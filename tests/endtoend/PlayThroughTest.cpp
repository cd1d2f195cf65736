// Whole games of each program, played through the headless player on the movie the program
// embeds: the pointer is moved over each number where the episode's scene places it, so the
// number is seen through the lens, and pressed there.
#include "EmbeddedEpisode.h"

#include "MovieClip.h"
#include "gameOver.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Text and fonts need a GUI application: one for the whole program, gone before it exits.
class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "endtoend_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QGuiApplication> app_;
};
const auto* const environment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

struct Episode {
    int number;
    int gameId;
    bool countdownAtLevel3;  // the later engine's third level runs against 120 s
};

std::unique_ptr<zorvik::EmbeddedEpisode> open(int episode)
{
    // The services are never reached in these games; loopback addresses keep it so.
    zorvik::ServiceAddresses addresses;
    addresses.scoreServer = QUrl(QStringLiteral("http://127.0.0.1:9"));
    addresses.webSite = QUrl(QStringLiteral("http://127.0.0.1:9"));
    addresses.trackingService = QUrl(QStringLiteral("http://127.0.0.1:9/ping"));
    addresses.walkthroughPage = QUrl(QStringLiteral("http://127.0.0.1:9/walkthrough/"));
    const QString container = QStringLiteral(ZORVIK_CONTAINER_DIR "/Zorvik_%1.container").arg(episode);
    return std::make_unique<zorvik::EmbeddedEpisode>(zorvik::EmbeddedEpisode::readFile(container), addresses);
}

int bonusAt(int clockSeconds)
{
    // round(10 / t × 1000), halves upward
    return int(std::floor(10000.0 / clockSeconds + 0.5));
}

// Start page → about page → game page at level 1, live (the later engine first shows its
// instruction message, during which the level is not yet live).
void startGame(zorvik::EmbeddedEpisode& g, const Episode& e)
{
    g.frames(1);
    ASSERT_EQ(g.page(), "startpage");
    EXPECT_EQ(g.game().gameId, e.gameId);
    g.press("start_btn");
    ASSERT_EQ(g.page(), "aboutGame");
    g.press("ply_btn");
    ASSERT_EQ(g.page(), "gamepage");
}

void waitForLiveLevel(zorvik::EmbeddedEpisode& g)
{
    if (g.options().later()) {
        ASSERT_TRUE(g.waitUntil([&] { return g.game().timeStart; }, 8000));
    }
}

// Finds the twenty numbers with the last one found when the clock shows `clock`; answers
// the score this level earns.
int winLevel(zorvik::EmbeddedEpisode& g, int clock)
{
    waitForLiveLevel(g);
    const int level = g.game().level;
    for (int n = 1; n < 20; ++n)
        g.hitNumber(n);
    EXPECT_EQ(g.game().hitcount, 19) << "level " << level;
    EXPECT_TRUE(g.waitUntil([&] { return g.clockShown() == clock; }, 130000))
        << "level " << level << ": the clock shows " << g.textOf("disptime").toStdString();
    g.hitNumber(20);
    return 20 * 100 + bonusAt(clock);
}

class PlayThrough : public ::testing::TestWithParam<Episode> {};

TEST_P(PlayThrough, ThreeLevelsWonEndOnTheGameOverPageWithTheScore)
{
    const Episode e = GetParam();
    auto game = open(e.number);
    zorvik::EmbeddedEpisode& g = *game;
    ASSERT_EQ(g.package().episode, e.number);
    startGame(g, e);

    // The last number of each level is found at a different clock value, so each level's
    // bonus is its own; the countdown of the later engine's third level counts down.
    const int clocks[3] = {6, 11, e.countdownAtLevel3 ? 113 : 17};
    int expected = 0;
    for (int level = 1; level <= 3; ++level) {
        ASSERT_EQ(g.game().level, level);
        expected += winLevel(g, clocks[level - 1]);
        EXPECT_EQ(g.game().gamescore, expected) << "level " << level;
        if (level < 3) {
            ASSERT_TRUE(g.waitUntil([&] { return g.game().level == level + 1 && g.page() == "gamepage"; }, 6000));
            EXPECT_EQ(g.game().hitcount, 0);
        }
    }
    ASSERT_TRUE(g.waitUntil([&] { return g.page() == "gameover"; }, 4000));
    EXPECT_EQ(g.textOf("gPage.score_txt"), QString::number(expected));
    EXPECT_FALSE(g.find(e.countdownAtLevel3 ? "gPage.tryAgain_btn" : "gPage.tAgain_btn")->visible());
    ASSERT_TRUE(g.game().gOver);
    EXPECT_EQ(g.game().gOver->gLevel, 3);
    EXPECT_EQ(g.game().gOver->gId, e.gameId);
    EXPECT_TRUE(g.opened().empty());

    // Play again: back on the start page with a fresh score and the episode's own game id.
    g.press("gPage.pAgain_btn");
    ASSERT_TRUE(g.waitUntil([&] { return g.page() == "startpage"; }, 2000));
    EXPECT_EQ(g.game().gamescore, 0);
    EXPECT_EQ(g.game().gameId, e.gameId);
}

TEST_P(PlayThrough, ATimeOutAtLevelTwoOffersTheLevelAgainWithTheScoreKept)
{
    const Episode e = GetParam();
    auto game = open(e.number);
    zorvik::EmbeddedEpisode& g = *game;
    startGame(g, e);
    int expected = winLevel(g, 4);
    ASSERT_TRUE(g.waitUntil([&] { return g.game().level == 2 && g.page() == "gamepage"; }, 6000));
    waitForLiveLevel(g);
    for (int n = 3; n <= 6; ++n)
        g.hitNumber(n);
    expected += 400;

    ASSERT_TRUE(g.waitUntil([&] { return g.page() == "gameover"; }, 310000));
    EXPECT_EQ(g.game().tim, 300);
    EXPECT_EQ(g.textOf("gPage.score_txt"), QString::number(expected));  // no bonus for a lost level
    ASSERT_TRUE(g.game().gOver);
    EXPECT_EQ(g.game().gOver->gLevel, 2);
    const char* again = e.countdownAtLevel3 ? "gPage.tryAgain_btn" : "gPage.tAgain_btn";
    ASSERT_NE(g.find(again), nullptr);
    ASSERT_TRUE(g.find(again)->visible());

    g.press(again);
    ASSERT_EQ(g.page(), "gamepage");
    EXPECT_EQ(g.game().level, 2);
    EXPECT_EQ(g.game().gamescore, expected);
    EXPECT_EQ(g.game().hitcount, 0);
    // The numbers found in the lost attempt are there to be found again, and the level can
    // be won: its bonus adds to the kept score.
    expected += winLevel(g, 9);
    EXPECT_EQ(g.game().gamescore, expected);
    EXPECT_TRUE(g.waitUntil([&] { return g.game().level == 3 && g.page() == "gamepage"; }, 6000));
}

INSTANTIATE_TEST_SUITE_P(Programs, PlayThrough,
                         ::testing::Values(Episode{2, 933, false}, Episode{4, 833, false}, Episode{5, 885, false},
                                           Episode{6, 1027, true}, Episode{7, 897, false}, Episode{8, 866, false},
                                           Episode{9, 915, false}),
                         [](const auto& info) { return "Zorvik_" + std::to_string(info.param.number); });

}  // namespace
