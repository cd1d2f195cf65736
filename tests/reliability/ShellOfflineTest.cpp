// The program's player with a sound device that cannot be opened and outside services at a
// port where nothing listens: a level runs out of time, the game-over page shows and the
// level can be played again, with the network's failures arriving meanwhile.

#include "EpisodeSession.h"
#include "UnreachableServices.h"

#include "MovieClip.h"
#include "Player.h"
#include "audio/DeviceAudioSink.h"

#include "../shell/QtApplicationEnvironment.h"

#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

namespace {

[[maybe_unused]] const auto* const environment = ::testing::AddGlobalTestEnvironment(
    new QtApplicationEnvironment({"shell_offline_test", "-platform", "offscreen"}));

QByteArray episodeMovie()
{
    QFile movie(QStringLiteral(ZORVIK_EPISODE5_MOVIE));
    if (!movie.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " ZORVIK_EPISODE5_MOVIE);
    return movie.readAll();
}

// Lets Qt deliver what the network has to say, and the movie run on, for a moment.
void settle(rt::Player& player, int frames)
{
    for (int i = 0; i < frames; ++i) {
        QCoreApplication::processEvents();
        player.advance(1000.0 / 24);
    }
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// The silent audio device this program opens loads a library with dynamic thread-local storage
// that the leak checker's thread walker crashes on at exit; leaks are still checked, without
// following that storage.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif

TEST(ShellOffline, WithoutSoundOrNetworkALevelRunsOutAndIsPlayedAgain)
{
    reliability::unreachablePort();
    EpisodeSession session(episodeMovie(), std::make_unique<rt::DeviceAudioSink>(QAudioDevice()));
    rt::Player& player = session.player();
    auto* root = player.root();
    ASSERT_NE(root, nullptr);
    auto press = [&](const char* path) {
        rt::DisplayObject* target = root->getChildByName(path);
        ASSERT_NE(target, nullptr) << path;
        const QPointF at = target->getBounds(nullptr).center();
        player.mouseMove(at);
        player.mouseDown(at);
        player.mouseUp(at);
    };

    settle(player, 2);
    ASSERT_EQ(root->currentFrameLabel(), "startpage");
    press("start_btn");
    press("ply_btn");
    ASSERT_EQ(root->currentFrameLabel(), "gamepage");

    // Five minutes without a find: the game-over page, which stays put while the requests to
    // the missing services fail, and no frame of the movie waits for them.
    QElapsedTimer longest;
    double worstMs = 0;
    for (int i = 0; i < 300 * 24 + 48; ++i) {
        longest.start();
        QCoreApplication::processEvents();
        player.advance(1000.0 / 24);
        worstMs = std::max(worstMs, double(longest.elapsed()));
    }
    ASSERT_EQ(root->currentFrameLabel(), "gameover");
    settle(player, 48);
    EXPECT_EQ(root->currentFrameLabel(), "gameover");

    auto* page = dynamic_cast<rt::MovieClip*>(root->getChildByName("gPage"));
    ASSERT_NE(page, nullptr);
    rt::DisplayObject* again = page->getChildByName("tAgain_btn");
    ASSERT_NE(again, nullptr);
    const QPointF at = again->getBounds(nullptr).center();
    player.mouseDown(at);
    player.mouseUp(at);
    settle(player, 2);
    EXPECT_EQ(root->currentFrameLabel(), "gamepage");
    EXPECT_LT(worstMs, 1000) << "a frame stalled";
}
