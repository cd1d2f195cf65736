#pragma once

#include "GameLoader.h"
#include "GameSession.h"
#include "PlayableEpisode.h"
#include "Player.h"
#include "net/RecordingBrowserOpener.h"

#include <QPointF>
#include <QString>
#include <map>
#include <memory>
#include <string_view>

class QPainter;

namespace rt {
class DisplayObject;
class Library;
}  // namespace rt

// One episode's real movie read from its movie file: its symbols are built once and shared
// by every game played on it.
class BenchMovie {
public:
    // Throws std::runtime_error when the file cannot be read.
    explicit BenchMovie(const QString& moviePath);

    int episode() const { return episode_; }
    const game::EngineOptions& options() const { return options_; }
    std::shared_ptr<const zorvik::PlayableEpisode> playable() const { return playable_; }
    qint64 bytes() const { return bytes_; }
    // The game window's caption, "Зорвик N - word".
    QString title() const { return title_; }

private:
    int episode_ = 0;
    qint64 bytes_ = 0;
    QString title_;
    game::EngineOptions options_;
    std::shared_ptr<const zorvik::PlayableEpisode> playable_;
};

// A game of one episode on the player, with a manual clock, silent sound and a browser that
// opens nothing: the same engine and movie the program plays, driven as fast as it goes.
class BenchGame {
public:
    explicit BenchGame(BenchMovie& movie);

    rt::Player& player() { return player_; }
    game::GameLoader& game() { return session_.game(); }

    // Preloader → start page (one frame).
    void toStartPage();
    // Start page → game page at level 1 (the about page in between).
    void toGamePage();
    // Only the last press of toGamePage(): from the about page into the game page.
    void toAboutPage();
    void enterGamePage();
    // The later engine keeps a level still until its instruction message has gone.
    void waitForLiveLevel();

    void frames(int n);
    void pointTo(QPointF p);  // moves the pointer and lets one frame pass
    void pressAt(QPointF p);
    void press(std::string_view path);
    // Points the lens at number n of the current scene (frames pass) and answers a point
    // where a press finds it.
    QPointF numberAt(int n);
    rt::DisplayObject* find(std::string_view path) const;

private:
    BenchMovie& movie_;
    rt::RecordingBrowserOpener browser_;
    rt::Player player_;
    zorvik::GameSession session_;
};
