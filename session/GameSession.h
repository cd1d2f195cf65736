#pragma once

#include "EngineOptions.h"
#include "EpisodePackage.h"
#include "PlayableEpisode.h"
#include "ServiceAddresses.h"

#include "Scheduler.h"
#include "audio/AudioSink.h"
#include "audio/SoundMixer.h"
#include "net/Navigator.h"
#include "net/SchedulerPoster.h"

#include <QString>

#include <cstddef>
#include <memory>

namespace rt {
class BrowserOpener;
class HttpClient;
class Player;
}  // namespace rt

namespace game {
class GameLoader;
class MochiBot;
}  // namespace game

namespace zorvik {

// One episode's game on a player: the movie's symbols and sounds, the mixer the sounds play
// through, the HTTP client and the usage tracker, the lens hook, and the engine running as
// the movie's root. The program, the tests, the bench and the tools all play this one
// assembly; what differs between them is only what they hand it: the player (on the wall
// clock or a manual one), the sound output, the addresses, the browser and the network.
class GameSession {
public:
    // The heap written ahead for a game's frames (rt::HeapReserve) once its movie is built:
    // what a first level at a full-HD window takes beyond that, so that no frame of it is drawn
    // on fresh memory and the program's peak stays where it was.
    static constexpr std::size_t kHeapReserveBytes = std::size_t(48) << 20;

    // Whether the movie's own exchanges (score, feed, usage ping) may leave it.
    enum class Network { On, Off };

    struct Outside {
        ServiceAddresses addresses;
        // Where pages are opened; null: the movie opens none.
        rt::BrowserOpener* browser = nullptr;
        Network network = Network::On;
        // The movie's security sandbox as the usage ping reports it: the movie is part of
        // the program itself, a trusted local movie with network access.
        QString sandboxType = QStringLiteral("localTrusted");
    };

    // Loads the episode into the player, which must outlive the session and have nothing
    // loaded yet. sink null: a null sink that records what plays. The browser must outlive
    // the session.
    GameSession(rt::Player& player, std::shared_ptr<const PlayableEpisode> episode,
                std::unique_ptr<rt::AudioSink> sink, Outside outside);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    rt::Player& player() { return player_; }
    game::GameLoader& game() { return *game_; }
    const game::GameLoader& game() const { return *game_; }
    const game::EngineOptions& options() const { return options_; }
    const PlayableEpisode& episode() const { return *episode_; }
    rt::SoundMixer& mixer() { return *mixer_; }
    // What the movie reaches the network and the browser with; null where it may not.
    rt::HttpClient* http() const { return http_.get(); }
    rt::Navigator* navigator() { return navigator_.get(); }

    // The engine's options for an episode: its catalogue values, and the outside addresses.
    static game::EngineOptions optionsFor(const EpisodePackage& package, const ServiceAddresses& addresses);
    // The player version the usage ping reports.
    static QString playerVersion();

private:
    rt::Player& player_;
    std::shared_ptr<const PlayableEpisode> episode_;
    game::EngineOptions options_;
    std::unique_ptr<rt::SchedulerPoster<rt::Scheduler>> poster_;
    std::unique_ptr<rt::SoundMixer> mixer_;
    std::unique_ptr<rt::Navigator> navigator_;
    std::unique_ptr<rt::HttpClient> http_;
    std::unique_ptr<game::MochiBot> tracker_;
    game::GameLoader* game_ = nullptr;
};

}  // namespace zorvik
