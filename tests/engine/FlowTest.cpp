#include "GameRig.h"

#include "MovieClip.h"
#include "Stage.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

TEST(Flow, StartAboutGameBeginsALevelOneGameWithNoScore)
{
    GameRig rig(5);
    EXPECT_EQ(rig.page(), "");
    rig.player().advanceFrames(1);  // a movie that is wholly there goes straight on
    EXPECT_EQ(rig.page(), "startpage");
    EXPECT_EQ(rig.game().gameState, GameLoader::GameState::STATE_SYSTEM_TITLE);
    EXPECT_EQ(rig.find("LoadingBox"), nullptr);
    EXPECT_EQ(rig.player().stage().scaleMode(), rt::ScaleMode::ExactFit);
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

}  // namespace
}  // namespace game::testing
