/*
 * Turns the bytes of an embedded movie into a running game. The constructor decodes the movie,
 * builds its symbol library with the shared fonts, then creates the player and hangs the task
 * poster and the sound mixer on it. Decoded sounds go into the library, the package and the
 * built-in service addresses become the engine's options, and player_->load() receives a factory
 * that makes the game loader from the movie's root clip. Each step uses objects made by the one
 * before, so their order matters.
 */
#include "EpisodeSession.h"

#include "EpisodeSymbols.h"
#include "FontTable.h"
#include "GameLoader.h"
#include "LensClip.h"
#include "Library.h"
#include "audio/Sound.h"
#include "audio/SoundDecoder.h"

#include <stdexcept>

EpisodeSession::EpisodeSession(const QByteArray& movieBytes, std::unique_ptr<rt::AudioSink> sink,
                               rt::MovieSettings settings, NetworkAccess network)
    : network_(network)
{
    QString error;
    std::optional<zorvik::EpisodeMovie> movie = zorvik::EpisodeMovie::fromBytes(movieBytes, &error);
    if (!movie)
        throw std::runtime_error("The embedded movie cannot be read: " + error.toStdString());

    // Built on the first session and shared by later ones, since a function-local static is
    // initialised once.
    static const zorvik::fonts::FontTable fonts = [] {
        auto table = zorvik::fonts::FontTable::builtIn();
        table.registerExtraFonts();
        return table;
    }();
    zorvik::EpisodeSymbols symbols = zorvik::EpisodeSymbols::build(*movie, fonts);

    // Settings are handed to the player on the next line, so the byte total has to be filled in
    // first.
    settings.bytesTotal = double(movieBytes.size());
    player_ = std::make_unique<rt::Player>(settings);
    // The poster needs the player's scheduler and the mixer needs the poster, which fixes the
    // order of these three.
    poster_ = std::make_unique<game::SchedulerTaskPoster>(player_->scheduler());
    mixer_ = std::make_unique<rt::SoundMixer>(*poster_, std::move(sink));

    // The library sounds are decoded once; every play makes a new channel on the mixer.
    rt::SoundMixer* mixer = mixer_.get();
    for (const char* name : {"bgsnd", "clicksnd"}) {
        if (!symbols.sounds || !symbols.sounds->has(name))
            continue;
        std::shared_ptr<const rt::SoundData> data = rt::SoundDecoder::decode(symbols.sounds->bytes(name));
        if (!data)
            continue;  // a sound that cannot be decoded stays silent; the game plays on
        const QString soundName = QString::fromLatin1(name);
        // The factory shares ownership of the decoded data but holds the mixer as a plain pointer,
        // so it may run only while mixer_ is alive.
        symbols.library->defineSound(name, [soundName, data, mixer] {
            return std::make_shared<rt::Sound>(soundName, data, *mixer);
        });
    }

    const rt::ServiceAddresses addresses = rt::ServiceAddresses::fromBuild();
    game::EngineOptions options = optionsFor(movie->package(), addresses);
    // The two empty slots are the HTTP client and the tracking callback; with NetworkAccess::None
    // both stay empty.
    game::EngineServices services{mixer_.get(), navigator(), {}, {}};
    // Internal access passes this test too: it gets the client and the tracker just as All does.
    if (network_ != NetworkAccess::None) {
        http_ = std::make_unique<rt::HttpClient>(*poster_);
        // The movie is part of the program itself, so it plays as a trusted local movie with
        // network access: the usage ping goes out.
        tracker_ = std::make_unique<game::MochiBot>(
            http_.get(), game::MochiBot::Settings{addresses.trackingService, QStringLiteral("localTrusted"),
                                                  QStringLiteral("Zorvik 1.0"), QString::fromStdString(settings.url)});
        services.http = http_.get();
        game::MochiBot* tracker = tracker_.get();
        services.track = [tracker](rt::MovieClip& root, const std::string& swfid) { tracker->track(root, swfid); };
    }
    // A clip that is not a LensClip fails the cast and is left alone.
    services.setLensId = [](rt::MovieClip& lens, int n) {
        if (auto* glass = dynamic_cast<zorvik::LensClip*>(&lens))
            glass->setId(n);
    };
    std::shared_ptr<rt::ClipDefinition> root = symbols.root;
    // The factory captures options and services by value, so both must be complete here; a later
    // change to the locals would not reach the game loader.
    player_->load(symbols.library, [root, options, services](rt::Player& player) {
        return std::make_shared<game::GameLoader>(root, player, options, services);
    });
}

EpisodeSession::~EpisodeSession() = default;

game::EngineOptions EpisodeSession::optionsFor(const zorvik::EpisodePackage& package,
                                               const rt::ServiceAddresses& addresses)
{
    const zorvik::EngineOptions& p = package.options;
    game::EngineOptions o;
    // An engine other than Later is run as Earlier.
    o.variant = package.engine == zorvik::EpisodePackage::Engine::Later ? game::EngineVariant::Later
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
    const bool own = p.highScorePage == zorvik::EngineOptions::HighScorePage::Own;
    o.highScorePage = own ? game::HighScorePage::Own : game::HighScorePage::General;
    // For the general page highScorePath keeps its default value.
    if (own) {
        // The episode's own high-score page: the path its package names, on the publisher's site.
        QUrl page = addresses.webSite;
        // Replaces just the path of the site address; scheme and host stay those of
        // addresses.webSite.
        page.setPath(p.ownHighScorePage);
        o.highScorePath = page.toString().toStdString();
    }
    return o;
}
