#include "BenchGame.h"

#include "HeadlessPlayer.h"

#include "EpisodeMovie.h"
#include "EpisodeSession.h"
#include "EpisodeSymbols.h"
#include "FontTable.h"
#include "LensClip.h"

#include "Container.h"
#include "Library.h"
#include "MovieClip.h"
#include "audio/Sound.h"
#include "audio/SoundDecoder.h"
#include "net/ServiceAddresses.h"

#include <QFile>
#include <cmath>
#include <stdexcept>

namespace {

const zorvik::fonts::FontTable& fontTable()
{
    static const zorvik::fonts::FontTable fonts = [] {
        auto table = zorvik::fonts::FontTable::builtIn();
        table.registerExtraFonts();
        return table;
    }();
    return fonts;
}

rt::MovieSettings settingsFor(const BenchMovie& movie)
{
    rt::MovieSettings settings;
    settings.bytesTotal = double(movie.bytes());
    settings.seed = 1;  // every run draws the same games
    return settings;
}

}  // namespace

BenchMovie::BenchMovie(const QString& moviePath) : mixer_(std::make_shared<rt::SoundMixer*>(nullptr))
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
    episode_ = movie->package().episode;
    title_ = QStringLiteral("Зорвик %1 - %2").arg(episode_).arg(movie->package().titleWord);
    zorvik::EpisodeSymbols symbols = zorvik::EpisodeSymbols::build(*movie, fontTable());
    library_ = symbols.library;
    root_ = symbols.root;
    // The outside addresses stay empty: nothing leaves the machine.
    options_ = EpisodeSession::optionsFor(movie->package(), rt::ServiceAddresses{});

    for (const char* name : {"bgsnd", "clicksnd"}) {
        if (!symbols.sounds || !symbols.sounds->has(name))
            continue;
        std::shared_ptr<const rt::SoundData> data = rt::SoundDecoder::decode(symbols.sounds->bytes(name));
        if (!data)
            continue;
        const QString soundName = QString::fromLatin1(name);
        auto slot = mixer_;
        library_->defineSound(name, [soundName, data, slot] {
            return std::make_shared<rt::Sound>(soundName, data, **slot);
        });
    }
}

std::shared_ptr<rt::Library> BenchMovie::libraryFor(rt::SoundMixer& mixer)
{
    *mixer_ = &mixer;
    return library_;
}

BenchGame::BenchGame(BenchMovie& movie) : movie_(movie), player_(settingsFor(movie))
{
    game::EngineServices services{&mixer_, &navigator_, {}, {}};
    services.setLensId = [](rt::MovieClip& lens, int n) {
        if (auto* glass = dynamic_cast<zorvik::LensClip*>(&lens))
            glass->setId(n);
    };
    auto root = movie.root();
    const game::EngineOptions options = movie.options();
    player_.load(movie.libraryFor(mixer_), [this, root, options, services](rt::Player& player) {
        auto loader = std::make_shared<game::GameLoader>(root, player, options, services);
        game_ = loader.get();
        return loader;
    });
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
    rt::DisplayObject* plain = game_->bg_mc ? game_->bg_mc->getChildByName(name) : nullptr;
    rt::DisplayObject* magnified = game_->bgObj ? game_->bgObj->getChildByName(name) : nullptr;
    if (!plain || !magnified)
        throw std::runtime_error("no number " + std::to_string(n) + " in the scene");
    const QRectF box = plain->getBounds(nullptr);
    std::vector<QPointF> candidates{plain->localToGlobal({0, 0})};
    for (double fy = 0.2; fy < 0.9; fy += 0.15)
        for (double fx = 0.2; fx < 0.9; fx += 0.15)
            candidates.emplace_back(box.left() + fx * box.width(), box.top() + fy * box.height());
    if (const std::optional<QPointF> p =
            rt::firstPointReaching(player_, *magnified, candidates, [this](QPointF q) { return pointTo(q), true; }))
        return *p;
    throw std::runtime_error("number " + std::to_string(n) + " cannot be reached through the lens");
}
