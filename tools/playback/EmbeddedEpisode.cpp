#include "EmbeddedEpisode.h"

#include "EpisodeMovie.h"
#include "EpisodeSession.h"
#include "EpisodeSymbols.h"
#include "FontTable.h"
#include "LensClip.h"
#include "MovieContainer.h"

#include "Library.h"
#include "MovieClip.h"
#include "TextField.h"
#include "audio/Sound.h"
#include "audio/SoundDecoder.h"

#include <QFile>

#include <stdexcept>

namespace zorvik {

struct EmbeddedEpisode::Movie {
    EpisodeMovie movie;
    EpisodeSymbols symbols;
    double bytes = 0;
};

QByteArray EmbeddedEpisode::readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    return file.readAll();
}

EmbeddedEpisode::EmbeddedEpisode(const QByteArray& containerBytes, const rt::ServiceAddresses& addresses)
    : movie_(readMovie(containerBytes)),
      options_(EpisodeSession::optionsFor(movie_->movie.package(), addresses)),
      player_([this] {
          rt::MovieSettings settings;
          settings.bytesTotal = movie_->bytes;
          return settings;
      }()),
      poster_(player_.scheduler()), mixer_(poster_), navigator_(browser_)
{
    // The program's own sounds, decoded once, each play a new channel of the mixer.
    rt::SoundMixer* mixer = &mixer_;
    for (const char* name : {"bgsnd", "clicksnd"}) {
        const auto& sounds = movie_->symbols.sounds;
        if (!sounds || !sounds->has(name))
            continue;
        std::shared_ptr<const rt::SoundData> data = rt::SoundDecoder::decode(sounds->bytes(name));
        if (!data)
            continue;
        const QString soundName = QString::fromLatin1(name);
        movie_->symbols.library->defineSound(
            name, [soundName, data, mixer] { return std::make_shared<rt::Sound>(soundName, data, *mixer); });
    }

    game::EngineServices services{&mixer_, &navigator_, {}, {}};
    services.setLensId = [](rt::MovieClip& lens, int n) {
        if (auto* glass = dynamic_cast<LensClip*>(&lens))
            glass->setId(n);
    };
    std::shared_ptr<rt::ClipDefinition> root = movie_->symbols.root;
    player_.load(movie_->symbols.library, [this, root, services](rt::Player& player) {
        auto loader = std::make_shared<game::GameLoader>(root, player, options_, services);
        game_ = loader.get();
        return loader;
    });
}

EmbeddedEpisode::~EmbeddedEpisode() = default;

std::unique_ptr<EmbeddedEpisode::Movie> EmbeddedEpisode::readMovie(const QByteArray& containerBytes)
{
    const MovieContainer container = MovieContainer::fromBytes(containerBytes);
    QString error;
    std::optional<EpisodeMovie> movie = EpisodeMovie::fromBytes(container.movie, &error);
    if (!movie)
        throw std::runtime_error("the embedded movie cannot be read: " + error.toStdString());
    rt::ensureGuiApplication();
    static const fonts::FontTable fonts = [] {
        auto table = fonts::FontTable::builtIn();
        table.registerExtraFonts();
        return table;
    }();
    EpisodeSymbols symbols = EpisodeSymbols::build(*movie, fonts);
    return std::make_unique<EmbeddedEpisode::Movie>(
        EmbeddedEpisode::Movie{std::move(*movie), std::move(symbols), double(container.movie.size())});
}

const EpisodePackage& EmbeddedEpisode::package() const
{
    return movie_->movie.package();
}

QString EmbeddedEpisode::textOf(std::string_view path) const
{
    auto* field = dynamic_cast<rt::TextField*>(find(path));
    return field ? field->text() : QString();
}

int EmbeddedEpisode::clockShown() const
{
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

QPointF EmbeddedEpisode::numberAt(int n)
{
    const int level = game_->level;
    if (level < 1 || level > 3 || n < 1 || n > 20 || !game_->bgObj)
        throw std::runtime_error("no number " + std::to_string(n) + " in play");
    const HiddenNumber& number = package().scenes[level - 1].numbers[n - 1];
    rt::DisplayObject* magnified = game_->bgObj->getChildByName(number.name().toStdString());
    // The scene places the number's middle at its origin; its hit area is a rectangle round it.
    std::vector<QPointF> candidates{number.placement.map(QPointF(0, 0))};
    const QSizeF area = number.hitArea;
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
    const double end = now() + maxMs;
    while (!cond()) {
        if (now() >= end)
            return false;
        frames(1);
    }
    return true;
}

}  // namespace zorvik
