#include "GameLoader.h"
#include "GameSession.h"
#include "HeadlessPlayer.h"
#include "PackageMovie.h"
#include "PlayableEpisode.h"
#include "TextField.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

namespace game::testing {
namespace {

// The episode's real pages with other level times in its package than it ships with, played
// by the programs' own session; no network, no browser. The game must keep to those times.
struct TimedGame {
    TimedGame(int episode, const std::array<int, 3>& seconds)
    {
        auto changed = std::make_shared<zorvik::PlayableEpisode>(*PackageMovie::build(episode));
        changed->package.options.levelSeconds = seconds;
        session = std::make_unique<zorvik::GameSession>(
            player.player(), changed, nullptr,
            zorvik::GameSession::Outside{{}, nullptr, zorvik::GameSession::Network::Off});
        game = &session->game();
    }
    const EngineOptions& options() const { return session->options(); }
    std::string page() const { return game->currentFrameLabel(); }
    bool waitUntil(const std::function<bool()>& cond, double maxMs)
    {
        const double end = player.scheduler().now() + maxMs;
        while (!cond()) {
            if (player.scheduler().now() >= end)
                return false;
            player.advanceFrames(1);
        }
        return true;
    }

    rt::HeadlessPlayer player;
    std::unique_ptr<zorvik::GameSession> session;
    GameLoader* game = nullptr;
};

TEST(LevelTime, EachLevelLastsAsLongAsThePackageSays)
{
    const std::array<int, 3> seconds{7, 9, 11};
    const struct {
        int episode;   // 5: the earlier engine; 6: the later one, which counts level 3 down
        int level;
    } cases[] = {{5, 1}, {5, 2}, {5, 3}, {6, 1}, {6, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "episode " << c.episode << " level " << c.level);
        TimedGame g(c.episode, seconds);
        const int limit = seconds[c.level - 1];
        const bool countdown = g.options().later() && c.level == 3;
        g.player.advanceFrames(1);
        ASSERT_TRUE(g.player.press("start_btn"));
        g.game->level = c.level;  // as a try-again at that level would
        ASSERT_TRUE(g.player.press("ply_btn"));
        ASSERT_EQ(g.page(), "gamepage");
        if (countdown)
            EXPECT_EQ(g.game->tim, limit);
        if (g.options().later()) {
            const auto* message = dynamic_cast<const rt::TextField*>(g.player.find("instrMsg._txt"));
            ASSERT_NE(message, nullptr);
            EXPECT_TRUE(message->text().contains(QStringLiteral("in %1 seconds").arg(limit)))
                << message->text().toStdString();
        }
        // One tick before the end the level is still on; the game ends on the limit's tick.
        ASSERT_TRUE(g.waitUntil([&] { return g.game->tim == (countdown ? 1 : limit - 1); }, 30000));
        EXPECT_EQ(g.page(), "gamepage");
        ASSERT_TRUE(g.waitUntil([&] { return g.page() == "gameover"; }, 3000));
        EXPECT_EQ(g.game->tim, countdown ? 0 : limit);
    }
}

}  // namespace
}  // namespace game::testing
