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

}  // namespace
