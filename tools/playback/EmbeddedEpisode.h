#pragma once

#include "EngineOptions.h"
#include "EpisodePackage.h"
#include "GameLoader.h"
#include "GameSession.h"
#include "ServiceAddresses.h"

#include "HeadlessPlayer.h"
#include "net/RecordingBrowserOpener.h"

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
// container (the very bytes the program carries) and played by the program's own game
// session, but on a manual clock, into a null sound output, with a recording browser, no
// exchanges and the outside services at the given addresses.
class EmbeddedEpisode {
public:
    // Throws std::runtime_error when the container or its movie cannot be read.
    EmbeddedEpisode(const QByteArray& containerBytes, const ServiceAddresses& addresses);
    ~EmbeddedEpisode();

    static QByteArray readFile(const QString& path);

    const EpisodePackage& package() const { return session_.episode().package; }
    const game::EngineOptions& options() const { return session_.options(); }
    rt::HeadlessPlayer& player() { return player_; }
    game::GameLoader& game() { return session_.game(); }

    // The root's frame label: "", "startpage", "aboutGame", "gamepage", "levelUpPage", "gameover".
    std::string page() const { return session_.game().currentFrameLabel(); }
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
    EmbeddedEpisode(std::shared_ptr<const PlayableEpisode> episode, const ServiceAddresses& addresses);
    static std::shared_ptr<const PlayableEpisode> readMovie(const QByteArray& containerBytes);

    rt::RecordingBrowserOpener browser_;
    rt::HeadlessPlayer player_;
    GameSession session_;
};

}  // namespace zorvik
