/*
 * Assembles one game around a player it does not own, and takes it apart again. The constructor
 * gives the player a mixer, adds a navigator when there is a browser and an HTTP client with a
 * tracker when the network is on, then loads a movie whose root is a GameLoader handed plain
 * pointers to those parts. The poster and the navigator's clock both use the player's scheduler.
 * The destructor ends the movie before the parts go.
 */
#include "GameSession.h"

#include "GameLoader.h"
#include "LensClip.h"
#include "MochiBot.h"

#include "Player.h"
#include "net/HttpClient.h"

#include <QUrl>

namespace zorvik {

// Members are initialised in the header's declaration order: options_ reads episode_, and mixer_
// takes the poster made just before it, so these fields cannot be reordered freely.
GameSession::GameSession(rt::Player& player, std::shared_ptr<const PlayableEpisode> episode,
                         std::unique_ptr<rt::AudioSink> sink, Outside outside)
    : player_(player), episode_(std::move(episode)), options_(optionsFor(episode_->package, outside.addresses)),
      poster_(std::make_unique<rt::SchedulerPoster<rt::Scheduler>>(player.scheduler())),
      mixer_(std::make_unique<rt::SoundMixer>(*poster_, std::move(sink)))
{
    player_.setMixer(mixer_.get());
    if (outside.browser)
        navigator_ = std::make_unique<rt::Navigator>(*outside.browser, [&player] { return player.scheduler().now(); });

    // A service the movie may not use stays null or empty: no navigator without a browser, no http
    // or track with the network off.
    game::EngineServices services{navigator_.get(), {}, {}, nullptr};
    if (outside.network == Network::On) {
        http_ = std::make_unique<rt::HttpClient>(*poster_);
        tracker_ = std::make_unique<game::MochiBot>(
            http_.get(), game::MochiBot::Settings{outside.addresses.trackingService, outside.sandboxType,
                                                  playerVersion(), QString::fromStdString(player.settings().url)});
        services.http = http_.get();
        // The callback is copied along with the services, so it holds a plain pointer and must not
        // run once the session is gone.
        game::MochiBot* tracker = tracker_.get();
        services.track = [tracker](rt::MovieClip& root, const std::string& swfid) { tracker->track(root, swfid); };
    }
    // A clip that is not a LensClip is left alone.
    services.setLensId = [](rt::MovieClip& lens, int n) {
        if (auto* glass = dynamic_cast<LensClip*>(&lens))
            glass->setId(n);
    };
    std::shared_ptr<rt::ClipDefinition> root = episode_->root;
    // The loader is returned as a shared pointer and game_ merely points at it, so game() depends
    // on the movie staying loaded.
    player_.load(episode_->library, [this, root, services](rt::Player& p) {
        auto loader = std::make_shared<game::GameLoader>(root, p, options_, services);
        game_ = loader.get();
        return loader;
    });
}

GameSession::~GameSession()
{
    // The player may outlive the session: the movie ends first, so that nothing it armed
    // reaches the mixer, the network or the tracker that go with the session; then its sounds
    // no longer have a mixer to play through.
    player_.unload();
    // The members are destroyed after this, in reverse order: the tracker before the HTTP client
    // it posts through, and both before the poster.
    player_.setMixer(nullptr);
}

QString GameSession::playerVersion()
{
    return QStringLiteral("Zorvik 1.0");
}

game::EngineOptions GameSession::optionsFor(const EpisodePackage& package, const ServiceAddresses& addresses)
{
    const EngineOptions& p = package.options;
    game::EngineOptions o;
    // Chosen first, because homeLinkCheck further down asks o.later().
    o.variant = package.engine == EpisodePackage::Engine::Later ? game::EngineVariant::Later
                                                                 : game::EngineVariant::Earlier;
    o.gameId = package.gameId;
    o.trackingId = package.trackingId.toStdString();
    o.walkThrough = p.walkThrough;
    o.walkThroughHandCursor = p.walkThroughHandCursor;
    o.walkThroughUrl = addresses.walkthroughPage.toString().toStdString();
    o.clockUnselectable = p.clockUnselectable;
    o.levelSeconds = p.levelSeconds;
    o.autoPauseDelayMs = p.autoPauseDelayMs;
    o.bannerTweenSeconds = p.bannerTweenSeconds;
    o.nextLevelSlideSeconds = p.nextLevelSlideSeconds;
    o.publisherDomainAccess = p.publisherDomainAccess;
    o.scoreServer = addresses.scoreServer.toString().toStdString();
    o.webSite = addresses.webSite.toString().toStdString();
    o.siteName = addresses.webSiteName.toStdString();
    // The later engine's context-menu entry and game-over logo open the home page anywhere.
    o.homeLinkCheck = o.later() ? game::HomeLinkCheck::GamePageLogoOnly : game::HomeLinkCheck::EveryLink;
    const bool own = p.highScorePage == EngineOptions::HighScorePage::Own;
    o.highScorePage = own ? game::HighScorePage::Own : game::HighScorePage::General;
    if (own) {
        // The episode's own high-score page: the path its package names, on the publisher's site.
        QUrl page = addresses.webSite;
        // Only the path of the copied site address is replaced; its scheme and host stay.
        page.setPath(p.ownHighScorePage);
        o.highScorePath = page.toString().toStdString();
    }
    return o;
}

}  // namespace zorvik
