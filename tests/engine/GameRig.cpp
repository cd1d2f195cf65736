/*
 * Drives one game session in a headless player for tests, on a clock that moves only as frames are
 * advanced. The constructor chooses the movie, wires up what the session may reach and starts it;
 * a test then walks to the game page and plays by pointing the lens and pressing. Pointing costs a
 * frame, so aiming uses up game time too. The queries at the end look up display objects by path
 * or replay the null sink's sound events.
 */
#include "GameRig.h"

#include "Container.h"
#include "Library.h"
#include "MovieClip.h"
#include "TextField.h"
#include "audio/NullAudioSink.h"
#include "LensClip.h"
#include "PackageMovie.h"
#include "EpisodeSchema.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <gtest/gtest.h>
#include <map>

namespace game::testing {

namespace {

// Text and fonts need a GUI application: one for the whole test program, torn down
// (with everything made under it) before the program exits.
class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Static, because QGuiApplication keeps referring to argc and argv for as long as it
        // lives.
        static int argc = 1;
        static char name[] = "engine_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override
    {
        // Must come before the reset: what PackageMovie holds has to go while the application
        // still exists.
        PackageMovie::release();
        app_.reset();
    }

private:
    std::unique_ptr<QGuiApplication> app_;
};
// Registered during static initialisation, before the tests run; googletest takes ownership of the
// environment, so nothing here deletes it.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

}  // namespace

zorvik::ServiceAddresses testAddresses()
{
    zorvik::ServiceAddresses addresses;
    addresses.webSite = QUrl(QStringLiteral("https://site.test"));
    addresses.walkthroughPage = QUrl(QStringLiteral("https://walkthrough.test/zorvik"));
    addresses.webSiteName = QStringLiteral("zorvik");
    return addresses;
}

namespace {

// The source directory is pasted into the path at compile time; episode 5 reads
// content/ep5/episode.json below it.
zorvik::EpisodePackage packageOf(int episode)
{
    const QString path = QStringLiteral(ZORVIK_SOURCE_DIR "/content/ep%1/episode.json").arg(episode);
    return zorvik::EpisodeSchema::loadFile(path, zorvik::EpisodeSchema::Scenes::Skip);
}

rt::MovieSettings settingsFor(const Outside& outside)
{
    rt::MovieSettings settings;
    settings.url = outside.movieUrl;
    return settings;
}

}  // namespace

EngineOptions episodeOptions(int episode)
{
    // The catalogue values come from the episode's package, mapped as the programs map them.
    return zorvik::GameSession::optionsFor(packageOf(episode), testAddresses());
}

GameRig::GameRig(int episode, Movie movie) : GameRig(episode, movie, Outside{}) {}

GameRig::GameRig(int episode, const Outside& outside) : GameRig(episode, Movie::Episode, outside) {}

GameRig::GameRig(int episode, Movie movie, const Outside& outside)
    : episode_(episode), movie_(movie), player_(settingsFor(outside))
{
    std::shared_ptr<const zorvik::PlayableEpisode> playable;
    if (movie == Movie::Episode) {
        playable = PackageMovie::build(episode);
    } else {
        // The small test movie, with the episode's package for its options.
        auto fixture = std::make_shared<zorvik::PlayableEpisode>();
        fixture->package = packageOf(episode);
        // The fixture is built for the variant in this episode's options, so the small movie and
        // the package describe the same kind of game.
        fixture->library = TestMovie::build(episodeOptions(episode).variant);
        fixture->root = fixture->library->clipDefinition("root");
        playable = std::move(fixture);
    }
    zorvik::GameSession::Outside reach;
    reach.addresses = testAddresses();
    reach.browser = &browser_;
    reach.network = zorvik::GameSession::Network::Off;
    if (outside.server) {
        // The score server, the web site and the tracking service are all the one server.
        const QUrl server = *outside.server;
        reach.addresses.scoreServer = server;
        reach.addresses.webSite = server;
        // "/ping" is an absolute path: the server's scheme, host and port stay and any path it had
        // is replaced.
        reach.addresses.trackingService = server.resolved(QUrl(QStringLiteral("/ping")));
        reach.network = zorvik::GameSession::Network::On;
        // Taken over only together with a server; without one, outside.sandboxType has no effect.
        reach.sandboxType = outside.sandboxType;
    }
    // The session is handed player_ and a pointer to browser_. Both are declared before session_
    // in the class, so they are destroyed after it; keep that order.
    session_ = std::make_unique<zorvik::GameSession>(player_.player(), std::move(playable), nullptr, reach);
    game_ = &session_->game();
}

void GameRig::toGamePage()
{
    // This frame takes the movie past the preloader. If a button is missing, press throws, so the
    // test stops here and not at some later check.
    frames(1);
    press("start_btn");
    press("ply_btn");
}

void GameRig::pressAt(QPointF p)
{
    player_.click(p);
}

void GameRig::press(std::string_view path)
{
    if (!player_.press(path))
        throw std::runtime_error("nothing at " + std::string(path));
}

void GameRig::pointTo(QPointF p)
{
    player_.mouseMove(p.x(), p.y());
    frames(1);
}

QPointF GameRig::numberAt(int n)
{
    if (movie_ == Movie::Fixture) {
        // The lens must be left on the point that is returned, as hitNumber presses there without
        // pointing again.
        pointTo(TestMovie::numberAt(game_->level, n));
        return TestMovie::numberAt(game_->level, n);
    }
    // The number's origin lies about the middle of it; should something of the page
    // stand over that point, another point of the number will do.
    const std::string name = "hit" + std::to_string(n);
    // The plain copy supplies the position, the magnified copy is the one that must receive the
    // press. With the lens centred on a scene point, both copies draw that point in the same
    // place, so the plain position serves for both.
    rt::DisplayObject* plain = game_->bg_mc->getChildByName(name);
    rt::DisplayObject* magnified = game_->bgObj->getChildByName(name);
    const QRectF box = plain->getBounds(nullptr);
    std::vector<QPointF> candidates{plain->localToGlobal({0, 0})};
    // Fractions 0.2, 0.35, 0.5, 0.65 and 0.8 each way give 25 points inside the box, tried after
    // the origin.
    for (double fy = 0.2; fy < 0.9; fy += 0.15)
        for (double fx = 0.2; fx < 0.9; fx += 0.15)
            candidates.emplace_back(box.left() + fx * box.width(), box.top() + fy * box.height());
    // What lies under a point depends on where the lens is, so the callback moves the lens to the
    // candidate, at the cost of one frame a try.
    if (const std::optional<QPointF> p = rt::firstPointReaching(player_.player(), *magnified, candidates,
                                                                [this](QPointF q) { return pointTo(q), true; }))
        return *p;
    throw std::runtime_error("number " + std::to_string(n) + " cannot be reached through the lens");
}

QPointF GameRig::emptySpot()
{
    if (movie_ == Movie::Fixture)
        return TestMovie::emptySpot();
    // A remembered spot is returned without moving the lens.
    if (auto it = emptySpots_.find(game_->level); it != emptySpots_.end())
        return it->second;
    // Searching moves the lens, which lets time pass: look once per level.
    rt::DisplayObject* area = game_->bgObj->getChildByName("stage_mc");
    for (double y = 120; y < 420; y += 23) {
        for (double x = 60; x < 600; x += 29) {
            const QPointF p(x, y);
            bool clear = true;
            for (int n = 1; n <= 20 && clear; ++n) {
                rt::DisplayObject* number = game_->bg_mc->getChildByName("hit" + std::to_string(n));
                // This geometric test, with an 8 px margin around each number, costs no game time,
                // so it weeds out points before pointTo spends a frame on them.
                clear = !number->getBounds(nullptr).adjusted(-8, -8, 8, 8).contains(p);
            }
            if (!clear)
                continue;
            pointTo(p);
            // Being clear of numbers is not enough: the press must land on the magnified picture
            // itself and not on something of the page above it.
            if (player_.player().targetAt(p) == area)
                return emptySpots_[game_->level] = p;
        }
    }
    throw std::runtime_error("no empty spot in the scene");
}

void GameRig::hitNumber(int n)
{
    const QPointF p = numberAt(n);  // leaves the lens there
    pressAt(p);
}

void GameRig::hitNumbers(int from, int to)
{
    for (int n = from; n <= to; ++n)
        hitNumber(n);
}

void GameRig::miss()
{
    const QPointF p = emptySpot();
    // Needed even after emptySpot, which leaves the lens alone when it answers from its cache or
    // for the fixture.
    pointTo(p);
    pressAt(p);
}

void GameRig::frames(int n)
{
    player_.advanceFrames(n);
}

void GameRig::wait(double ms)
{
    // Rounds up to whole frames: if a tick were 40 ms, wait(100) would run three of them and end
    // at 120 ms.
    const double end = now() + ms;
    while (now() < end)
        frames(1);
}

bool GameRig::waitUntil(const std::function<bool()>& cond, double maxMs)
{
    const double end = now() + maxMs;
    // The condition is tested before the deadline, so one that already holds costs no frame and
    // one that comes true on the last frame still counts.
    while (!cond()) {
        if (now() >= end)
            return false;
        frames(1);
    }
    return true;
}

bool GameRig::settle(const std::function<bool()>& cond, int wallLimitMs)
{
    // Real time, because network replies do not follow the movie's manual clock. The limit is
    // checked after cond, so even a limit of 0 gives one try.
    QDeadlineTimer limit(wallLimitMs);
    for (;;) {
        // Advancing by zero runs the posted work and leaves the movie's clock where it is.
        player_.player().advance(0);
        if (cond())
            return true;
        if (limit.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

bool GameRig::waitForClock(int seconds, double maxMs)
{
    // Tests for equality: if the clock is already past the value and does not come back to it,
    // this runs until maxMs and returns false.
    return waitUntil([&] { return game_->tim == seconds; }, maxMs);
}

// The 5 s already include the coming in, so the message is gone at 5 + 1 = 6 s; two more frames
// are added as a margin.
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
    // The placeholder keeps a missing field distinct from an empty one and shows up readably in a
    // failed comparison.
    return field ? field->text() : QStringLiteral("<none>");
}

std::string GameRig::page() const
{
    return game_->currentFrameLabel();
}

int GameRig::markers() const
{
    auto* row = dynamic_cast<rt::Container*>(find("pcont_mc"));
    // Child 0 is the placeholder, hence the minus one; -1 tells a missing row from a row without
    // markers.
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
    // Keyed by channel, so overlapping plays of one sound count separately: started on two
    // channels and ended on one leaves 1. Any event other than Started ends its channel.
    std::map<std::uint64_t, bool> live;
    for (const rt::SoundEvent& e : session_->mixer().nullSink()->events()) {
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
    // Counts over the sink's whole event list, including plays that have since ended.
    int count = 0;
    for (const rt::SoundEvent& e : session_->mixer().nullSink()->events())
        count += (e.sound == sound && e.kind == rt::SoundEvent::Kind::Started) ? 1 : 0;
    return count;
}

}  // namespace game::testing
