#pragma once

#include <array>
#include <string>

namespace game {

// Which body of the game logic an episode was built with: the earlier engine, or the
// later revision (instruction message at each level start, fixed number row on the
// page, a countdown at level 3, the "TIME OVER" slide).
enum class EngineVariant { Earlier, Later };

// Where a successful score submission leads: the site's general high-score page for
// the game id, or a page of the episode's own.
enum class HighScorePage { General, Own };

// Which links to the publisher's home page first look at the movie's own address (and
// do nothing on the publisher's own site): every one, or only the game page's logo.
enum class HomeLinkCheck { EveryLink, GamePageLogoOnly };

// Everything that differs between the episodes' engines. The episodes share one body
// of logic; they differ only by these values and by their content.
struct EngineOptions {
    EngineVariant variant = EngineVariant::Earlier;

    // The episode's number on the score server, set on every visit of the start page.
    int gameId = 0;
    // The episode's identifier for the usage ping sent at every entry to the game page.
    std::string trackingId;

    // The walkthrough button is on the game page and wired, with its tip and its link.
    bool walkThrough = true;
    bool walkThroughHandCursor = false;
    // The walkthrough page, opened in a new browser window (the same in every episode).
    std::string walkThroughUrl;

    // The clock text is made non-selectable at every level start.
    bool clockUnselectable = false;

    // Each level's time, in seconds: the clock counts up to it, or, at level 3 of the later
    // engine, down from it.
    std::array<int, 3> levelSeconds{300, 300, 300};

    // How long the pointer must stay off the stage before the game pauses itself.
    int autoPauseDelayMs = 1500;

    // The "LEVEL COMPLETED" and game-completed banners rise over this long.
    double bannerTweenSeconds = 1;
    // The "NEXT LEVEL" banner slides in over this long; longer than a second means the
    // drop-out, which starts a second after the slide, cuts it short.
    double nextLevelSlideSeconds = 1;

    // The game-over page grants the publisher's host access (used by the game-over page).
    bool publisherDomainAccess = false;
    HighScorePage highScorePage = HighScorePage::General;
    // The episode's own high-score page, handed to the game-over page when
    // highScorePage is Own.
    std::string highScorePath;

    // The publisher's outside services, chosen when the programs are built: the score
    // server and the web site (scheme and host), and the site's name as it appears in
    // the address of a movie played from the site.
    std::string scoreServer;
    std::string webSite;
    std::string siteName;
    HomeLinkCheck homeLinkCheck = HomeLinkCheck::EveryLink;

    bool later() const { return variant == EngineVariant::Later; }
    // The time of level n (1 … 3).
    int levelTime(int n) const { return levelSeconds[std::size_t(n < 1 ? 1 : n > 3 ? 3 : n) - 1]; }
};

}  // namespace game
