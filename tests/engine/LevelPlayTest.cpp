#include "GameRig.h"

#include "Container.h"
#include "MovieClip.h"
#include "Stage.h"
#include "TextField.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// The lens and the scene under it, with the pointer resting on number 7 of level 1:
//
//        on_ring ·  ( ring 29..37 px )
//               ( disc r 31 )
//          off_number ·    · on_number (pointer, lens centre)
//
//   outside_disc · on number 1, far from the lens: only the plain copy is there
struct LensPoints {
    QPointF on_number = TestMovie::numberAt(1, 7);
    QPointF off_number = on_number + QPointF(0, 22);  // inside the disc, no number there
    QPointF on_ring = on_number + QPointF(34, 0);
    QPointF outside_disc = TestMovie::numberAt(1, 1);
};

class LevelPlay : public ::testing::Test {
protected:
    explicit LevelPlay(Movie movie = Movie::Episode) : rig(5, movie) {}
    void SetUp() override
    {
        rig.toGamePage();
        pageChildren = rig.game().numChildren();
    }
    int score() { return rig.game().gamescore; }
    // The "-100"s are added on top of the page.
    int missMessages() { return rig.game().numChildren() - pageChildren; }
    rt::MovieClip* plainNumber(int n) { return rig.game().bg_mc->child<rt::MovieClip>("hit" + std::to_string(n)); }
    rt::MovieClip* lensNumber(int n) { return rig.game().bgObj->child<rt::MovieClip>("hit" + std::to_string(n)); }

    GameRig rig;
    int pageChildren = 0;
};

// The hit rules on the test movie, where the lens and the numbers are plain shapes.
class LensRules : public LevelPlay {
protected:
    LensRules() : LevelPlay(Movie::Fixture) {}
    LensPoints at;
};

TEST_F(LevelPlay, TheLensFollowsThePointerAndMagnifiesAroundIt)
{
    rig.pointTo({200, 300});
    EXPECT_EQ(rig.find("lens")->x(), 200);
    EXPECT_EQ(rig.find("lens")->y(), 300);
    EXPECT_EQ(rig.find("mask_mc")->x(), 200);
    EXPECT_EQ(rig.find("mask_mc")->y(), 300);
    EXPECT_EQ(rig.game().bgObj->x(), -200);
    EXPECT_EQ(rig.game().bgObj->y(), -300);
    EXPECT_EQ(rig.game().bgObj->scaleX(), 2);
    EXPECT_EQ(rig.game().bgObj->mask(), rig.find("mask_mc"));
    // A scene point under the pointer is drawn there by both copies.
    const QPointF seen = rig.game().bgObj->localToGlobal({200, 300});
    EXPECT_NEAR(seen.x(), 200, 0.5);
    EXPECT_NEAR(seen.y(), 300, 0.5);
}

TEST_F(LevelPlay, TheCursorIsHiddenOnlyInsideThePictureBandWhileRunning)
{
    const struct {
        double y;
        bool hidden;
    } cases[] = {{50, false}, {50.5, true}, {250, true}, {439.5, true}, {440, false}, {480, false}, {10, false}};
    for (const auto& c : cases) {
        rig.pointTo({300, c.y});
        EXPECT_EQ(rig.cursorHidden(), c.hidden) << "y = " << c.y;
    }
    rig.pointTo({300, 250});
    rig.player().keyUp(80);  // pause
    rig.pointTo({100, 200});
    EXPECT_FALSE(rig.cursorHidden());
    EXPECT_EQ(rig.find("lens")->x(), 300);  // the lens stays where it was
    EXPECT_EQ(rig.game().bgObj->x(), -300);
}

TEST_F(LensRules, PressesAroundTheLensFollowTheHitRules)
{
    rig.game().gamescore = 500;
    rig.pointTo(at.on_number);

    rig.pressAt(at.outside_disc);  // the plain copy takes no game clicks
    EXPECT_EQ(score(), 500);
    EXPECT_EQ(plainNumber(1)->currentFrame(), 1);
    rig.pressAt(at.on_ring);
    EXPECT_EQ(score(), 500);
    EXPECT_EQ(missMessages(), 0);

    rig.pressAt(at.off_number);  // the picture inside the lens: a miss
    EXPECT_EQ(score(), 400);
    EXPECT_EQ(missMessages(), 1);

    rig.pressAt(at.on_number);
    EXPECT_EQ(score(), 500);
    EXPECT_EQ(rig.game().hitcount, 1);
    // The number vanishes in both copies, its marker leaves the row, the lens sparkles
    // and the click sounds.
    EXPECT_EQ(lensNumber(7)->currentFrame(), 2);
    EXPECT_EQ(plainNumber(7)->currentFrame(), 2);
    EXPECT_FALSE(rig.game().correctHit_mc[7]->visible());
    EXPECT_EQ(rig.visibleMarkers(), 19);
    EXPECT_EQ(rig.clip("lens")->currentFrame(), 2);
    EXPECT_EQ(rig.started("clicksnd"), 1);

    // A second press while it vanishes is a miss; once it has gone the press reaches
    // the picture, another miss.
    rig.pressAt(at.on_number);
    EXPECT_EQ(score(), 400);
    EXPECT_EQ(rig.game().hitcount, 1);
    rig.wait(1100);  // until the vanishing and the rising "-100"s are over
    EXPECT_FALSE(plainNumber(7)->visible());
    EXPECT_EQ(missMessages(), 0);
    rig.pressAt(at.on_number);
    EXPECT_EQ(score(), 300);
    EXPECT_EQ(rig.game().hitcount, 1);
    EXPECT_EQ(rig.started("clicksnd"), 1);
}

TEST_F(LevelPlay, AMissCostsAHundredOnlyWhileTheScoreCanPayForIt)
{
    rig.miss();  // a new game's score is 0: nothing happens
    EXPECT_EQ(score(), 0);
    EXPECT_EQ(missMessages(), 0);

    rig.game().gamescore = 133;
    rig.miss();
    EXPECT_EQ(score(), 33);
    ASSERT_EQ(missMessages(), 1);
    rig.miss();
    EXPECT_EQ(score(), 33);
    EXPECT_EQ(missMessages(), 1);

    // The "-100" starts at the pointer, rises 100 px while fading, and goes after 1 s.
    rt::DisplayObject* message = rig.game().getChildAt(rig.game().numChildren() - 1);
    const QPointF spot = rig.emptySpot();
    EXPECT_EQ(message->x(), spot.x());
    rig.wait(500);
    EXPECT_LT(message->y(), spot.y() - 50);
    EXPECT_GT(message->y(), spot.y() - 100);
    EXPECT_LT(message->alpha(), 0.5);
    rig.wait(600);
    EXPECT_EQ(missMessages(), 0);
}

TEST_F(LevelPlay, TheHitSoundIsSilentWhileMuted)
{
    rig.hitNumber(1);
    EXPECT_EQ(rig.started("clicksnd"), 1);
    rig.player().keyUp(77);
    rig.hitNumber(2);
    EXPECT_EQ(rig.started("clicksnd"), 1);
    EXPECT_EQ(score(), 200);
}

TEST_F(LensRules, TheFoundAnimationRunsOnceAndIsNotRestartedByAQuickSecondHit)
{
    rig.hitNumber(1);
    auto* sparkle = rig.clip("lens.sparkle");
    ASSERT_NE(sparkle, nullptr);
    rig.frames(5);
    const int frame = sparkle->currentFrame();
    rig.hitNumber(2);
    EXPECT_EQ(rig.clip("lens.sparkle"), sparkle);
    EXPECT_EQ(sparkle->currentFrame(), frame + 1);
    EXPECT_FALSE(rig.game().correctHit_mc[2]->visible());
    rig.frames(16);
    EXPECT_EQ(rig.clip("lens")->currentFrame(), 1);
}

TEST_F(LevelPlay, MarkersStandInARowFromTheReferencePoint)
{
    // Episode 5's row: from x = 15 to 489.05 at y = 483.6, a marker's width apart.
    ASSERT_EQ(rig.game().correctHit_mc.size(), 21u);
    auto* row = dynamic_cast<rt::Container*>(rig.find("pcont_mc"));
    for (int n = 1; n <= 20; ++n) {
        auto* marker = dynamic_cast<rt::Container*>(rig.game().correctHit_mc[n].get());
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(row->getChildAt(n), marker);
        EXPECT_NEAR(marker->x(), 15 + (n - 1) * 24.95, 0.01);
        EXPECT_NEAR(marker->y(), 483.6, 0.01);
        EXPECT_EQ(dynamic_cast<rt::TextField*>(marker->getChildByName("hitbox"))->text(), QString::number(n));
    }
}

// The bonus for finishing at clock value t: round(10 / t × 1000), halves up.
class Bonus : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(Bonus, FinishingALevelAddsTheTimeBonus)
{
    const auto [seconds, bonus] = GetParam();
    GameRig rig(7);
    rig.toGamePage();
    if (seconds > 1) {
        rig.hitNumbers(1, 19);
        ASSERT_TRUE(rig.waitForClock(seconds));
        rig.hitNumber(20);
    } else {
        rig.hitNumbers(1, 20);
    }
    ASSERT_EQ(rig.game().tim, seconds);
    EXPECT_EQ(rig.game().bonusScore, bonus);
    EXPECT_EQ(rig.game().gamescore, 2000 + bonus);
    // The clock has stopped with the last hit.
    const QString shown = rig.textOf("disptime");
    rig.wait(2500);
    EXPECT_EQ(rig.textOf("disptime"), shown);
}

INSTANTIATE_TEST_SUITE_P(Table, Bonus,
                         ::testing::Values(std::pair{1, 10000}, std::pair{3, 3333}, std::pair{32, 313},
                                           std::pair{60, 167}, std::pair{100, 100}, std::pair{299, 33}),
                         [](const auto& info) { return "t" + std::to_string(info.param.first); });

TEST(LevelPlayLater, NoFixedMarkersAreMadeAndAHitHidesThePageNumber)
{
    GameRig rig(6);
    rig.toGamePage();
    EXPECT_EQ(rig.markers(), 0);
    rig.hitNumber(4);  // before the level is live: nothing
    EXPECT_EQ(rig.game().gamescore, 0);
    EXPECT_TRUE(rig.find("hit4")->visible());
    rig.waitForLiveLevel();
    ASSERT_TRUE(rig.game().timeStart);
    rig.hitNumber(4);
    EXPECT_EQ(rig.game().gamescore, 100);
    EXPECT_EQ(rig.game().cnum, 4);
    EXPECT_FALSE(rig.find("hit4")->visible());
    EXPECT_TRUE(rig.find("hit5")->visible());
}

}  // namespace
}  // namespace game::testing
