#pragma once

#include "EngineOptions.h"
#include "EpisodePackage.h"
#include "GameLoader.h"
#include "SchedulerTaskPoster.h"

#include "HeadlessPlayer.h"
#include "audio/SoundMixer.h"
#include "net/Navigator.h"
#include "net/RecordingBrowserOpener.h"
#include "net/ServiceAddresses.h"

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace rt {
class MovieClip;
}

namespace zorvik {

// One program's game, played headless: the movie is read from the program's embedded
// container (the very bytes the program carries) and wired as the game window's session
// wires it — the package's symbols, its own decoded sounds into a null output, the engine
// with the episode's options — but on a manual clock, with a recording browser and the
// outside services at the given addresses.
class EmbeddedEpisode {
public:
    // Throws std::runtime_error when the container or its movie cannot be read.
    EmbeddedEpisode(const QByteArray& containerBytes, const rt::ServiceAddresses& addresses);
    ~EmbeddedEpisode();

    static QByteArray readFile(const QString& path);

    const EpisodePackage& package() const;
    const game::EngineOptions& options() const { return options_; }
    rt::HeadlessPlayer& player() { return player_; }
    game::GameLoader& game() { return *game_; }

    // The root's frame label: "", "startpage", "aboutGame", "gamepage", "levelUpPage", "gameover".
    std::string page() const { return game_->currentFrameLabel(); }
    rt::DisplayObject* find(std::string_view path) const { return player_.find(path); }
    QString textOf(std::string_view path) const;
    // The clock as the bottom bar shows it ("01:05"), in seconds; -1 without a clock.
    int clockShown() const;

    // Presses (mouse-down, mouse-up) at the middle of an object given by its path; throws
    // when there is nothing there.
    void press(std::string_view path);
    void pressAt(QPointF p);
    // Moves the pointer there and lets a frame pass, so that the lens follows.
    void pointTo(QPointF p);
    // Number n of the level in play, where its scene places it: the pointer moves there
    // first, so the number is seen through the lens, and the point returned is one where a
    // press reaches the magnified number (its middle, or another point of it should page
    // furniture stand over the middle). Throws when no point of it can be reached.
    QPointF numberAt(int n);
    void hitNumber(int n) { pressAt(numberAt(n)); }

    void frames(int n) { player_.advanceFrames(n); }
    double now() { return player_.scheduler().now(); }
    // Lets frames pass until cond holds; false when it still does not after maxMs.
    bool waitUntil(const std::function<bool()>& cond, double maxMs);

    // The frame as a game window's player area of this size shows it.
    QImage render(QSize size) { return player_.render(size); }
    const std::vector<QUrl>& opened() const { return browser_.opened(); }

private:
    struct Movie;
    static std::unique_ptr<Movie> readMovie(const QByteArray& containerBytes);

    std::unique_ptr<Movie> movie_;
    game::EngineOptions options_;
    rt::HeadlessPlayer player_;
    game::SchedulerTaskPoster poster_;
    rt::SoundMixer mixer_;
    rt::RecordingBrowserOpener browser_;
    rt::Navigator navigator_;
    game::GameLoader* game_ = nullptr;
};

}  // namespace zorvik
