#pragma once

#include "EngineOptions.h"
#include "GameLoader.h"
#include "GameSession.h"
#include "TestMovie.h"

#include "HeadlessPlayer.h"
#include "MochiBot.h"
#include "audio/SoundMixer.h"
#include "net/HttpClient.h"
#include "net/RecordingBrowserOpener.h"

#include <QPointF>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace rt {
class MovieClip;
class TextField;
}  // namespace rt

namespace game::testing {

// The outside addresses the rigs play with: no real host, and nothing is ever sent there
// (a rig given a server plays against that server instead).
zorvik::ServiceAddresses testAddresses();
// The options of one episode, as its package gives them.
EngineOptions episodeOptions(int episode);

// Which movie a rig plays: the episode's real one, or the small test movie.
enum class Movie { Episode, Fixture };

// Where the movie was loaded from and what it reaches outside: by default it has no
// network at all; given a server, the score server, the web site and the tracking
// service are all that server.
struct Outside {
    std::string movieUrl;
    QString sandboxType = QStringLiteral("remote");
    std::optional<QUrl> server;
};

// One game in the headless player with the episode's movie, the null sound output and
// a recording browser, driven by hand: the program's own game session on a manual clock.
class GameRig {
public:
    explicit GameRig(int episode = 5, Movie movie = Movie::Episode);
    GameRig(int episode, const Outside& outside);

    rt::HeadlessPlayer& player() { return player_; }
    GameLoader& game() { return session_->game(); }
    const EngineOptions& options() const { return session_->options(); }
    // The game's HTTP client; null when the rig has no network.
    rt::HttpClient* http() { return session_->http(); }

    // Preloader → start page → about page → game page at level 1.
    void toGamePage();
    // Presses (mouse-down and up) at the middle of an object given by its path.
    void press(std::string_view path);
    void pressAt(QPointF p);
    // Moves the pointer there and lets one frame pass, so the lens follows.
    void pointTo(QPointF p);
    // Points the lens at number n of the current level's scene and presses it.
    void hitNumber(int n);
    void hitNumbers(int from, int to);
    // Presses through the lens on an empty part of the picture.
    void miss();
    // Points the lens at number n of the current scene and answers where it can be
    // pressed (usually one frame passes; more when page furniture covers its middle).
    QPointF numberAt(int n);
    // A point of the current scene's picture, clear of numbers and page furniture.
    QPointF emptySpot();
    // Lets n frame ticks pass.
    void frames(int n);
    // Runs the network and the movie's posted work, without moving the movie's clock,
    // until cond holds; false when it still does not after wallLimitMs of real time.
    bool settle(const std::function<bool()>& cond, int wallLimitMs = 5000);
    // Lets time pass in whole frame ticks.
    void wait(double ms);
    // Lets frames pass until cond holds; false when it still does not after maxMs.
    bool waitUntil(const std::function<bool()>& cond, double maxMs);
    // Lets frames pass until the clock's value is `seconds`.
    bool waitForClock(int seconds, double maxMs = 400000);
    double now() { return player_.scheduler().now(); }
    // Episode 6: from set-up until the level is live.
    void waitForLiveLevel();

    rt::DisplayObject* find(std::string_view path) const { return player_.find(path); }
    QImage render(QSize size) { return player_.render(size); }
    rt::MovieClip* clip(std::string_view path) const;
    QString textOf(std::string_view path) const;
    std::string page() const;  // the root's frame label
    // Markers on the number row (the placeholder not counted), and how many are shown.
    int markers() const;
    int visibleMarkers() const;

    // Sounds: channels of a sound playing now, and how many times it was started.
    int playing(const QString& sound) const;
    int started(const QString& sound) const;
    std::vector<QUrl> opened() const { return browser_.opened(); }
    bool cursorHidden() { return player_.stage().pointerHidden(); }
    // Ends the session while the player lives on (as a program may at its end).
    void endSession()
    {
        session_.reset();
        game_ = nullptr;
    }

private:
    GameRig(int episode, Movie movie, const Outside& outside);

    int episode_;
    Movie movie_;
    std::map<int, QPointF> emptySpots_;
    rt::RecordingBrowserOpener browser_;
    rt::HeadlessPlayer player_;
    std::unique_ptr<zorvik::GameSession> session_;
    GameLoader* game_ = nullptr;
};

}  // namespace game::testing
