#include "GameRig.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using game::testing::GameRig;

// Sessions of one episode share its library, built once; each plays the library's sounds
// through its own player's mixer, also while another session comes and goes.
TEST(GameSession, SessionsOfOneEpisodePlayTheirSoundsThroughTheirOwnMixers)
{
    GameRig first(5);
    auto second = std::make_unique<GameRig>(5);

    first.toGamePage();
    EXPECT_EQ(first.playing("bgsnd"), 1);
    EXPECT_EQ(second->started("bgsnd"), 0);

    second->toGamePage();
    EXPECT_EQ(second->playing("bgsnd"), 1);
    EXPECT_EQ(first.started("bgsnd"), 1);

    second.reset();
    first.hitNumber(1);
    EXPECT_EQ(first.started("clicksnd"), 1);
}

// A session may end before its player: it ends the movie first, so that nothing the movie
// armed (its clock, its keys, its sounds) reaches the services that went with the session.
TEST(GameSession, EndingBeforeItsPlayerLeavesNothingOfTheMovieRunning)
{
    GameRig rig(5);
    rig.toGamePage();
    rig.press("pause_btn");
    rig.endSession();
    auto& player = rig.player().player();
    EXPECT_EQ(player.root(), nullptr);
    player.keyDown('P', 'p', Qt::NoModifier);   // the key that resumes the game
    player.keyUp('P', 'p', Qt::NoModifier);
    rig.player().advance(5000);
    EXPECT_EQ(player.scheduler().pendingCount(), 0) << "the movie's timers outlived it";
    EXPECT_EQ(player.stage().numChildren(), 0);
}

}  // namespace
