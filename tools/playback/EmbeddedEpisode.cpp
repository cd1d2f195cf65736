/*
 * Plays one embedded game without a window and drives it from outside. The container's bytes are
 * unpacked into a movie, the movie's byte count goes into the player's settings, and the session
 * then runs on that player with its network off. Lookups and presses go through the player by path
 * or point, and waiting means stepping frames, not sleeping.
 */
#include "EmbeddedEpisode.h"

#include "MovieContainer.h"

#include "MovieClip.h"
#include "TextField.h"

#include <QFile>

#include <stdexcept>

namespace zorvik {

namespace {

rt::MovieSettings settingsFor(const PlayableEpisode& episode)
{
    rt::MovieSettings settings;
    settings.bytesTotal = episode.bytes;
    return settings;
}

}  // namespace

QByteArray EmbeddedEpisode::readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    return file.readAll();
}

EmbeddedEpisode::EmbeddedEpisode(const QByteArray& containerBytes, const ServiceAddresses& addresses)
    : EmbeddedEpisode(readMovie(containerBytes), addresses)
{
}

// Needs a non-null episode. The header declares browser_, then player_, then session_, and members
// are built in that order, so the session receives a finished player and recorder and is destroyed
// before them.
EmbeddedEpisode::EmbeddedEpisode(std::shared_ptr<const PlayableEpisode> episode, const ServiceAddresses& addresses)
    : player_(settingsFor(*episode)),
      session_(player_.player(), episode, nullptr,
               GameSession::Outside{addresses, &browser_, GameSession::Network::Off})
{
}

EmbeddedEpisode::~EmbeddedEpisode() = default;

std::shared_ptr<const PlayableEpisode> EmbeddedEpisode::readMovie(const QByteArray& containerBytes)
{
    const MovieContainer container = MovieContainer::fromBytes(containerBytes);
    rt::ensureGuiApplication();
    return PlayableEpisode::fromBytes(container.movie);
}

QString EmbeddedEpisode::textOf(std::string_view path) const
{
    // A path that finds nothing and an object that is not a text field both end as null here, so
    // both read as an empty string.
    auto* field = dynamic_cast<rt::TextField*>(find(path));
    return field ? field->text() : QString();
}

int EmbeddedEpisode::clockShown() const
{
    // "01:05" splits into 1 and 5 and gives 65. An empty text splits into one part, so both flags
    // stay false and the result is -1.
    const QStringList parts = textOf("disptime").split(':');
    bool minutesOk = false, secondsOk = false;
    const int minutes = parts.size() == 2 ? parts[0].toInt(&minutesOk) : 0;
    const int seconds = parts.size() == 2 ? parts[1].toInt(&secondsOk) : 0;
    return minutesOk && secondsOk ? minutes * 60 + seconds : -1;
}

void EmbeddedEpisode::pressAt(QPointF p)
{
    player_.click(p);
}

void EmbeddedEpisode::press(std::string_view path)
{
    if (!player_.press(path))
        throw std::runtime_error("nothing at " + std::string(path));
}

void EmbeddedEpisode::pointTo(QPointF p)
{
    player_.mouseMove(p.x(), p.y());
    frames(1);
}

// Searching has side effects: each candidate tried moves the pointer and lets a frame pass, so
// game time advances and the lens stays where the search ended.
QPointF EmbeddedEpisode::numberAt(int n)
{
    const int level = game().level;
    if (level < 1 || level > 3 || n < 1 || n > 20 || !game().bgObj)
        throw std::runtime_error("no number " + std::to_string(n) + " in play");
    const HiddenNumber& number = package().scenes[level - 1].numbers[n - 1];
    rt::DisplayObject* magnified = game().bgObj->getChildByName(number.name().toStdString());
    // The scene places the number's middle at its origin; its hit area is a rectangle round it.
    std::vector<QPointF> candidates{number.placement.map(QPointF(0, 0))};
    const QSizeF area = number.hitArea;
    // Five steps each way, from -0.35 to 0.35 of the hit area; the bound is 0.36 so that rounding
    // in the repeated addition cannot drop the last step. An area 40 wide is tried at -14, -7, 0,
    // 7 and 14.
    for (double fy = -0.35; fy <= 0.36; fy += 0.175)
        for (double fx = -0.35; fx <= 0.36; fx += 0.175)
            candidates.push_back(number.placement.map(QPointF(fx * area.width(), fy * area.height())));
    if (magnified) {
        if (const std::optional<QPointF> p = rt::firstPointReaching(player_.player(), *magnified, candidates,
                                                                    [this](QPointF q) { return pointTo(q), true; }))
            return *p;
    }
    throw std::runtime_error("number " + std::to_string(n) + " of level " + std::to_string(level) +
                             " cannot be reached through the lens");
}

bool EmbeddedEpisode::waitUntil(const std::function<bool()>& cond, double maxMs)
{
    // The limit is in the scheduler's time, not real time. The condition is tested before the
    // limit, so one that already holds costs no frame, and one that comes true on the last frame
    // still counts.
    const double end = now() + maxMs;
    while (!cond()) {
        if (now() >= end)
            return false;
        frames(1);
    }
    return true;
}

}  // namespace zorvik
