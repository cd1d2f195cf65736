#pragma once

#include "EngineOptions.h"
#include "EngineServices.h"
#include "PublisherLink.h"
#include "gameOver.h"

#include "Library.h"
#include "MovieClip.h"
#include "Scheduler.h"
#include "audio/Sound.h"
#include "audio/SoundChannel.h"

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class Player;
class TextField;
}  // namespace rt

namespace game {

// The document class of the root clip: it holds the whole game's state and owns the
// flow between the pages (preloader, start, about, game, level-up pass, game over),
// the level play on the game page (lens, hits, misses, score) and the level's clock,
// pause, sound and tips. Every method runs as a handler of a movie event on the
// movie's one thread. The fields and methods keep the game's own names.
class GameLoader : public rt::MovieClip {
public:
    enum class GameState { STATE_SYSTEM_LOADER, STATE_SYSTEM_TITLE };

    // The root timeline's frames.
    static constexpr int PreloaderFrame = 1;
    static constexpr int StartFrame = 2;
    static constexpr int GameFrame = 3;
    static constexpr int LevelUpFrame = 4;
    static constexpr int AboutFrame = 5;
    static constexpr int GameOverFrame = 6;

    static constexpr int StageWidth = 650;
    static constexpr int StageHeight = 500;
    static constexpr int ClockIntervalMs = 1000;
    static constexpr int MusicLoops = 2147483647;

    GameLoader(std::shared_ptr<const rt::ClipDefinition> definition, rt::Player& player, EngineOptions options,
               EngineServices services = {});
    ~GameLoader() override;

    const EngineOptions& options() const { return options_; }

    // Flow.
    GameState gameState = GameState::STATE_SYSTEM_LOADER;
    bool loaderStarted = false;
    std::shared_ptr<rt::MovieClip> loadingBox;
    int percentLoaded = 0;
    int level = 1;
    int points = 100;
    int gamescore = 0;
    bool gameFinish = false;
    int gameId = 0;
    rt::Scheduler::TimerId tweenTid = 0;
    std::unique_ptr<gameOver> gOver;
    std::string highScorePath;

    // Level play.
    int zoomLevel = 2;
    int totalHits = 20;
    int hitcount = 0;
    int bonusScore = 0;
    std::vector<std::shared_ptr<rt::DisplayObject>> correctHit_mc;
    rt::Library::Factory bgClass;
    std::shared_ptr<rt::MovieClip> bgObj;
    std::shared_ptr<rt::MovieClip> bg_mc;

    // Clock, pause and sound.
    int tim = 0;
    rt::Scheduler::TimerId tid = 0;
    rt::Scheduler::TimerId stid = 0;
    bool pausesound = false;
    QString sec;
    QString min;
    std::shared_ptr<rt::Sound> nbgsnd;
    rt::SoundChannel nbgchannel;

    // Later engine only.
    bool timeStart = false;
    rt::Scheduler::TimerId hideFun = 0;
    int cnum = 0;

    // Preloader.
    void runGame(rt::Event& event);
    void doLoadScreen();
    void loadingProgress(rt::Event& event);
    void loadingComplete(rt::Event& event);
    void finishPreload();

    // Page buttons.
    void gtAboutGame(rt::Event& event);
    void gtGamepage(rt::Event& event);
    void tfun(rt::Event& event);

    // Level-complete sequence, tear-down and game over.
    void nextlevel();
    void nxtlevel();
    void resetbtn();
    void NextLevelUp();
    void resetStage();
    void gameoverfun();

    // Level play.
    void movemask(rt::Event& event);
    void hitTarget(rt::Event& event);
    void othertarget(rt::Event& event);
    void reducescore();
    void callcorrectHit(int n);
    void hitsound(const std::string& name);
    void removeobj(rt::DisplayObject* clip);
    void checkMouse(rt::Event& event);
    void hideMsg();
    void setVariable();

    // Clock, pause, sound, tips.
    void stimer();
    void timeOverFun();
    void pauseGameFun();
    void pauseGame(rt::Event& event);
    void resumeGame(rt::Event& event);
    void listenkey(rt::Event& event);
    void callPause();
    void gotoSleep(rt::Event& event);
    void muteAction();
    void mutefun(rt::Event& event);
    void showTip(const QString& text, double width, double x, double y);
    void pauseTip(rt::Event& event);
    void mutetipS(rt::Event& event);
    void walkTip(rt::Event& event);
    void hideTip(rt::Event& event);
    void moveTip(rt::Event& event);
    void gotoWalk(rt::Event& event);

    // Links to the publisher's home page: the game page's logo and the context menu.
    void sendWebsite(rt::Event& event);
    void openHomePage(rt::Event& event);

private:
    // Frame scripts.
    void preloaderFrame();
    void startPage();
    void gamePage();
    void levelUpPass();
    void aboutPage();
    void gameOverPage();

    void installContextMenu();
    AddressCheck homeLinkCheck() const;
    void showInstruction();
    void startMusic();
    void stopAllSounds();
    // A library sound playing through the player's mixer; null without either.
    std::shared_ptr<rt::Sound> librarySound(const std::string& name);
    void showClock();
    void armAutoPause();
    bool onGamePage() const;
    // Work the game page leaves pending (tween completions, timeouts, the clock): it runs
    // only while the visit of the page that scheduled it lasts.
    std::function<void()> onThisVisit(std::function<void()> work);
    bool paused() const;
    std::string tryAgainName() const;

    rt::MovieClip* clip(std::string_view name) const;
    rt::DisplayObject* object(std::string_view name) const;
    rt::TextField* text(std::string_view name) const;

    rt::Player& player_;
    EngineOptions options_;
    EngineServices services_;
    PublisherLink publisherLink_;
    // Set when the level's clock has stopped for good (all numbers found, or the time
    // is over): a resume then leaves it stopped.
    bool clockDone_ = false;
    // Every visit of the game page has a number of its own; it changes when the page is set
    // up and when it is torn down, so work left by an earlier visit finds another number.
    unsigned pageVisit_ = 0;
};

}  // namespace game
