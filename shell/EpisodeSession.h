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

// Everything the game window's player runs on: the movie read from the container, its
// symbols, the clock, the sound mixer and the browser. It lives as long as the player widget.
class EpisodeSession : public QObject {
public:
    // Throws std::runtime_error when the movie cannot be read.
    explicit EpisodeSession(const QByteArray& movieBytes, std::unique_ptr<rt::AudioSink> sink);
    ~EpisodeSession() override;

    rt::Player& player() { return *player_; }

    // The engine's options for an episode: its catalogue values, and the outside addresses
    // chosen when the programs were built.
    static game::EngineOptions optionsFor(const zorvik::EpisodePackage& package,
                                          const rt::ServiceAddresses& addresses);

private:
    std::unique_ptr<rt::Player> player_;
    std::unique_ptr<game::SchedulerTaskPoster> poster_;
    std::unique_ptr<rt::SoundMixer> mixer_;
    rt::DesktopBrowserOpener opener_;
    rt::Navigator navigator_{opener_};
    std::unique_ptr<rt::HttpClient> http_;
    std::unique_ptr<game::MochiBot> tracker_;
};
