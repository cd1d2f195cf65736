#pragma once

#include "EngineOptions.h"
#include "EpisodeMovie.h"
#include "EpisodePackage.h"
#include "MochiBot.h"
#include "Player.h"
#include "SchedulerTaskPoster.h"
#include "audio/SoundMixer.h"
#include "net/DesktopBrowserOpener.h"
#include "net/HttpClient.h"
#include "net/Navigator.h"
#include "net/ServiceAddresses.h"

#include <QByteArray>
#include <QObject>

#include <memory>

// How far the movie may reach outside: everything; its own exchanges but no page opened in
// the browser; nothing at all.
enum class NetworkAccess { All, Internal, None };

// Everything the game window's player runs on: the movie read from the container, its
// symbols, the clock, the sound mixer and the browser. It lives as long as the player widget.
class EpisodeSession : public QObject {
public:
    // Plays the movie with the player's settings (scale mode, background, context menu) and
    // the network access the container allows. Throws std::runtime_error when the movie
    // cannot be read.
    EpisodeSession(const QByteArray& movieBytes, std::unique_ptr<rt::AudioSink> sink,
                   rt::MovieSettings settings = {}, NetworkAccess network = NetworkAccess::All);
    ~EpisodeSession() override;

    rt::Player& player() { return *player_; }
    // What the movie reaches the network and the browser with; null where it may not.
    rt::HttpClient* http() const { return http_.get(); }
    rt::Navigator* navigator() { return network_ == NetworkAccess::All ? &navigator_ : nullptr; }
    NetworkAccess networkAccess() const { return network_; }

    // The engine's options for an episode: its catalogue values, and the outside addresses
    // chosen when the programs were built.
    static game::EngineOptions optionsFor(const zorvik::EpisodePackage& package,
                                          const rt::ServiceAddresses& addresses);

private:
    std::unique_ptr<rt::Player> player_;
    std::unique_ptr<game::SchedulerTaskPoster> poster_;
    std::unique_ptr<rt::SoundMixer> mixer_;
    NetworkAccess network_ = NetworkAccess::All;
    rt::DesktopBrowserOpener opener_;
    rt::Navigator navigator_{opener_};
    std::unique_ptr<rt::HttpClient> http_;
    std::unique_ptr<game::MochiBot> tracker_;
};
