/*
 * Loads an episode's movie file once and plays games on it with no window and a clock that moves
 * only when frames() is called. A BenchMovie holds the parsed movie, and each BenchGame builds a
 * player and a session of its own on that shared data. The page steps must go in order, start,
 * about, then game page, because a press looks its button up by name on the stage as it stands.
 * numberAt() builds on this: it moves the lens, lets frames pass and answers a point fit for
 * pressAt().
 */
#include "BenchGame.h"

#include "HeadlessPlayer.h"

#include "Container.h"
#include "MovieClip.h"

#include <QFile>
#include <cmath>
#include <stdexcept>

namespace {

rt::MovieSettings settingsFor(const BenchMovie& movie)
{
    rt::MovieSettings settings;
    settings.bytesTotal = double(movie.bytes());
    settings.seed = 1;  // every run draws the same games
    return settings;
}

// Nothing leaves the machine: no addresses, no exchanges, and pages only recorded.
zorvik::GameSession::Outside offline(rt::BrowserOpener& browser)
{
    zorvik::GameSession::Outside outside;
    outside.browser = &browser;
    outside.network = zorvik::GameSession::Network::Off;
    return outside;
}

}  // namespace

BenchMovie::BenchMovie(const QString& moviePath)
{
    QFile file(moviePath);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + moviePath.toStdString());
    const QByteArray bytes = file.readAll();
    bytes_ = bytes.size();
    QString error;
    std::optional<zorvik::EpisodeMovie> movie = zorvik::EpisodeMovie::fromBytes(bytes, &error);
    if (!movie)
        throw std::runtime_error(moviePath.toStdString() + ": " + error.toStdString());
    playable_ = zorvik::PlayableEpisode::fromMovie(*movie, double(bytes_));
    episode_ = playable_->package.episode;
    title_ = QStringLiteral("Зорвик %1 - %2").arg(episode_).arg(playable_->package.titleWord);
    options_ = zorvik::GameSession::optionsFor(playable_->package, zorvik::ServiceAddresses{});
}

// The header declares the browser and the player ahead of the session, so both exist before it is
// handed them and outlive it. The movie is kept by reference and must outlive the game.
BenchGame::BenchGame(BenchMovie& movie)
    : movie_(movie), player_(settingsFor(movie)), session_(player_, movie.playable(), nullptr, offline(browser_))
{
}

void BenchGame::toStartPage()
{
    frames(1);
}

void BenchGame::toAboutPage()
{
    press("start_btn");
}

void BenchGame::enterGamePage()
{
    press("ply_btn");
}

void BenchGame::toGamePage()
{
    toStartPage();
    toAboutPage();
    enterGamePage();
}

void BenchGame::waitForLiveLevel()
{
    if (!movie_.options().later())
        return;
    // The message comes in for 1 s, stays for 5 s from the set-up and goes out for 1 s.
    const double end = player_.scheduler().now() + 7000 + 2 * player_.scheduler().frameInterval();
    while (player_.scheduler().now() < end)
        frames(1);
}

void BenchGame::frames(int n)
{
    // To each tick's exact due time, so that rounding never skips one.
    rt::Scheduler& s = player_.scheduler();
    for (int i = 0; i < n; ++i) {
        const double due = s.nextFrameTime();
        // With no further frame due the time is not finite; the loop ends early, as the clock
        // cannot advance to it.
        if (!std::isfinite(due))
            return;
        s.advanceTo(due);
    }
}

void BenchGame::pointTo(QPointF p)
{
    player_.mouseMove(p);
    frames(1);
}

void BenchGame::pressAt(QPointF p)
{
    // Down and up come at the same clock time and no frame follows, so the caller runs frames() to
    // let the game move on.
    player_.mouseDown(p);
    player_.mouseUp(p);
}

rt::DisplayObject* BenchGame::find(std::string_view path) const
{
    return rt::findBelow(player_.root(), path);
}

void BenchGame::press(std::string_view path)
{
    rt::DisplayObject* target = find(path);
    if (!target)
        throw std::runtime_error("nothing at " + std::string(path));
    pressAt(target->getBounds(nullptr).center());
}

QPointF BenchGame::numberAt(int n)
{
    // The number's origin lies about the middle of it; should something of the page stand
    // over that point, another point of the number will do.
    const std::string name = "hit" + std::to_string(n);
    // Both copies of the scene hold the number under one name: the plain one gives the position,
    // the magnified one is what the press has to reach.
    rt::DisplayObject* plain = game().bg_mc ? game().bg_mc->getChildByName(name) : nullptr;
    rt::DisplayObject* magnified = game().bgObj ? game().bgObj->getChildByName(name) : nullptr;
    if (!plain || !magnified)
        throw std::runtime_error("no number " + std::to_string(n) + " in the scene");
    const QRectF box = plain->getBounds(nullptr);
    std::vector<QPointF> candidates{plain->localToGlobal({0, 0})};
    // Fractions run 0.2, 0.35, 0.5, 0.65, 0.8 each way: 25 points inside the box, tried after the
    // origin.
    for (double fy = 0.2; fy < 0.9; fy += 0.15)
        for (double fx = 0.2; fx < 0.9; fx += 0.15)
            candidates.emplace_back(box.left() + fx * box.width(), box.top() + fy * box.height());
    // The callback moves the pointer and lets a frame pass, so that the lens follows, then answers
    // true through the comma operator.
    if (const std::optional<QPointF> p =
            rt::firstPointReaching(player_, *magnified, candidates, [this](QPointF q) { return pointTo(q), true; }))
        return *p;
    throw std::runtime_error("number " + std::to_string(n) + " cannot be reached through the lens");
}
