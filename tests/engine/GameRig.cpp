#include "GameRig.h"

#include "Container.h"
#include "Library.h"
#include "MovieClip.h"
#include "TextField.h"
#include "audio/NullAudioSink.h"

#include <map>

namespace game::testing {

EngineOptions episodeOptions(int episode)
{
    EngineOptions o;
    o.variant = episode == 6 ? EngineVariant::Later : EngineVariant::Earlier;
    const std::map<int, int> ids{{2, 933}, {4, 833}, {5, 885}, {6, 1027}, {7, 897}, {8, 866}, {9, 915}};
    o.gameId = ids.at(episode);
    o.trackingId = "0000000" + std::to_string(episode);
    o.walkThrough = episode != 4 && episode != 8;
    o.walkThroughHandCursor = episode == 2 || episode == 6 || episode == 7 || episode == 9;
    o.walkThroughUrl = "https://walkthrough.test/zorvik";
    o.clockUnselectable = episode == 5 || episode == 7 || episode == 8;
    o.autoPauseDelayMs = (episode == 2 || episode == 6) ? 5000 : 1500;
    o.bannerTweenSeconds = episode == 8 ? 2 : 1;
    o.nextLevelSlideSeconds = episode == 8 ? 1.3 : 1;
    o.publisherDomainAccess = episode == 4 || episode == 5 || episode == 7 || episode == 8;
    const bool own = episode == 2 || episode == 6 || episode == 9;
    o.highScorePage = own ? HighScorePage::Own : HighScorePage::General;
    if (own)
        o.highScorePath = "https://site.test/highscore/ep" + std::to_string(episode) + "/" + std::to_string(o.gameId);
    return o;
}

GameRig::GameRig(int episode) : GameRig(episodeOptions(episode)) {}

GameRig::GameRig(EngineOptions options)
    : options_(std::move(options)), poster_(player_.scheduler()), mixer_(poster_), navigator_(browser_)
{
    auto library = TestMovie::build(options_.variant, mixer_);
    player_.load(library, [this](rt::Player& player) {
        auto loader = std::make_shared<GameLoader>(player.library().clipDefinition("root"), player, options_,
                                                   EngineServices{&mixer_, &navigator_, {}});
        game_ = loader.get();
        return loader;
    });
}

void GameRig::toGamePage()
{
    frames(1);
    press("start_btn");
    press("ply_btn");
}

void GameRig::pressAt(QPointF p)
{
    player_.mouseDown(p.x(), p.y());
    player_.mouseUp(p.x(), p.y());
}

void GameRig::press(std::string_view path)
{
    rt::DisplayObject* target = find(path);
    if (!target)
        throw std::runtime_error("nothing at " + std::string(path));
    pressAt(target->getBounds(nullptr).center());
}

void GameRig::pointTo(QPointF p)
{
    player_.mouseMove(p.x(), p.y());
    frames(1);
}

void GameRig::hitNumber(int n)
{
    const QPointF p = TestMovie::numberAt(game_->level, n);
    pointTo(p);
    pressAt(p);
}

void GameRig::hitNumbers(int from, int to)
{
    for (int n = from; n <= to; ++n)
        hitNumber(n);
}

void GameRig::miss()
{
    pointTo(TestMovie::emptySpot());
    pressAt(TestMovie::emptySpot());
}

void GameRig::frames(int n)
{
    for (int i = 0; i < n; ++i)
        player_.advance(player_.scheduler().frameInterval() + 1e-6);
}

void GameRig::wait(double ms)
{
    const double end = now() + ms;
    while (now() < end)
        frames(1);
}

bool GameRig::waitUntil(const std::function<bool()>& cond, double maxMs)
{
    const double end = now() + maxMs;
    while (!cond()) {
        if (now() >= end)
            return false;
        frames(1);
    }
    return true;
}

bool GameRig::waitForClock(int seconds, double maxMs)
{
    return waitUntil([&] { return game_->tim == seconds; }, maxMs);
}

void GameRig::waitForLiveLevel()
{
    // The message comes in for 1 s, stays for 5 s from the set-up and goes out for 1 s.
    wait(6000 + 2 * player_.scheduler().frameInterval());
}

rt::MovieClip* GameRig::clip(std::string_view path) const
{
    return dynamic_cast<rt::MovieClip*>(find(path));
}

QString GameRig::textOf(std::string_view path) const
{
    auto* field = dynamic_cast<rt::TextField*>(find(path));
    return field ? field->text() : QStringLiteral("<none>");
}

std::string GameRig::page() const
{
    return game_->currentFrameLabel();
}

int GameRig::markers() const
{
    auto* row = dynamic_cast<rt::Container*>(find("pcont_mc"));
    return row ? row->numChildren() - 1 : -1;
}

int GameRig::visibleMarkers() const
{
    auto* row = dynamic_cast<rt::Container*>(find("pcont_mc"));
    if (!row)
        return -1;
    int shown = 0;
    for (int i = 1; i < row->numChildren(); ++i)
        shown += row->getChildAt(i)->visible() ? 1 : 0;
    return shown;
}

int GameRig::playing(const QString& sound) const
{
    std::map<std::uint64_t, bool> live;
    for (const rt::SoundEvent& e : const_cast<rt::SoundMixer&>(mixer_).nullSink()->events()) {
        if (e.sound != sound)
            continue;
        if (e.kind == rt::SoundEvent::Kind::Started)
            live[e.channel] = true;
        else
            live.erase(e.channel);
    }
    return int(live.size());
}

int GameRig::started(const QString& sound) const
{
    int count = 0;
    for (const rt::SoundEvent& e : const_cast<rt::SoundMixer&>(mixer_).nullSink()->events())
        count += (e.sound == sound && e.kind == rt::SoundEvent::Kind::Started) ? 1 : 0;
    return count;
}

}  // namespace game::testing
