#pragma once

#include "GameSession.h"

#include "Player.h"
#include "audio/AudioSink.h"
#include "net/DesktopBrowserOpener.h"

#include <QByteArray>
#include <QObject>

#include <memory>

// How far the movie may reach outside: everything; its own exchanges but no page opened in
// the browser; nothing at all.
enum class NetworkAccess { All, Internal, None };

// The game window's session: the player on the wall clock, the sound device and the desktop
// browser around the episode's one game session. It lives as long as the player widget.
class EpisodeSession : public QObject {
public:
    // Plays the movie with the player's settings (scale mode, background, context menu) and
    // the network access the container allows, reaching the services at the addresses the
    // program was built with. Throws std::runtime_error when the movie cannot be read.
    EpisodeSession(const QByteArray& movieBytes, std::unique_ptr<rt::AudioSink> sink,
                   rt::MovieSettings settings = {}, NetworkAccess network = NetworkAccess::All);
    ~EpisodeSession() override;

    rt::Player& player() { return *player_; }
    rt::HttpClient* http() const { return session_->http(); }
    rt::Navigator* navigator() { return session_->navigator(); }
    NetworkAccess networkAccess() const { return network_; }

private:
    NetworkAccess network_ = NetworkAccess::All;
    rt::DesktopBrowserOpener opener_;
    std::unique_ptr<rt::Player> player_;
    std::unique_ptr<zorvik::GameSession> session_;
};
