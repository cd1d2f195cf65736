#include "EngineServices.h"
#include "EpisodeSchema.h"
#include "EpisodeSession.h"
#include "GameLoader.h"
#include "HeadlessPlayer.h"
#include "PackageMovie.h"
#include "SchedulerTaskPoster.h"
#include "TextField.h"
#include "audio/SoundMixer.h"
#include "net/Navigator.h"
#include "net/RecordingBrowserOpener.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace game::testing {
namespace {

// An episode's package with other level times than it ships with: the game must keep to them.
EngineOptions optionsWithLevelTimes(int episode, const QJsonArray& seconds)
{
    const QString path = QStringLiteral(ZORVIK_SOURCE_DIR "/content/ep%1/episode.json").arg(episode);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    QJsonObject options = root.value("options").toObject();
    options.insert("levelSeconds", seconds);
    root.insert("options", options);
    const zorvik::EpisodePackage package = zorvik::EpisodeSchema::fromJson(
        root, path, QString(), zorvik::EpisodeSchema::Scenes::Skip);
    return EpisodeSession::optionsFor(package, rt::ServiceAddresses{});
}

// The episode's real pages, played by the game with those options; no network.
struct TimedGame {
    TimedGame(int episode, EngineOptions o) : options(std::move(o)), poster(player.scheduler()), mixer(poster), navigator(browser)
    {
        const EngineServices services{&mixer, &navigator, {}, {}};
        player.load(PackageMovie::build(episode, mixer), [this, services](rt::Player& p) {
            auto loader = std::make_shared<GameLoader>(p.library().clipDefinition("root"), p, options, services);
            game = loader.get();
            return loader;
        });
    }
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

    EngineOptions options;
    rt::HeadlessPlayer player;
    SchedulerTaskPoster poster;
    rt::SoundMixer mixer;
    rt::RecordingBrowserOpener browser;
    rt::Navigator navigator;
    GameLoader* game = nullptr;
};

TEST(LevelTime, EachLevelLastsAsLongAsThePackageSays)
{
    const QJsonArray seconds{7, 9, 11};
    const struct {
        int episode;   // 5: the earlier engine; 6: the later one, which counts level 3 down
        int level;
    } cases[] = {{5, 1}, {5, 2}, {5, 3}, {6, 1}, {6, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "episode " << c.episode << " level " << c.level);
        TimedGame g(c.episode, optionsWithLevelTimes(c.episode, seconds));
        const int limit = seconds[c.level - 1].toInt();
        const bool countdown = g.options.later() && c.level == 3;
        g.player.advanceFrames(1);
        ASSERT_TRUE(g.player.press("start_btn"));
        g.game->level = c.level;  // as a try-again at that level would
        ASSERT_TRUE(g.player.press("ply_btn"));
        ASSERT_EQ(g.page(), "gamepage");
        if (countdown)
            EXPECT_EQ(g.game->tim, limit);
        if (g.options.later()) {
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
