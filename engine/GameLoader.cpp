/*
 * Drives a hidden-number game as a movie timeline: a page is a frame whose script sets it up, and
 * gotoAndStop is what changes pages. A level runs from gamePage, which builds two copies of the
 * picture, the clock and the listeners, through hitTarget and nextlevel to resetStage, which takes
 * them down. Delayed steps are mostly wrapped by onThisVisit, which compares pageVisit_ so that a
 * timer or tween from a visit already left does nothing. Level and score live on between visits
 * and are set back on the start page.
 */
#include "GameLoader.h"

#include "ContextMenu.h"
#include "Container.h"
#include "Ease.h"
#include "LoaderInfo.h"
#include "Player.h"
#include "Stage.h"
#include "TextField.h"
#include "Tweener.h"
#include "audio/SoundMixer.h"
#include "net/Navigator.h"

#include <cmath>

namespace game {

namespace {

// "7" → "07": the clock shows two digits in each half.
QString twoDigits(int value)
{
    // Pads but does not cut: 59 stays "59" and 125 stays "125", so a long minute count simply
    // widens the clock.
    QString s = QString::number(value);
    if (s.size() < 2)
        s.prepend(QLatin1Char('0'));
    return s;
}

}  // namespace

// Ties a setup method to each page's frame, then listens for ticks so that runGame can watch the
// loading. The player is kept by reference and has to outlive this clip, whose destructor still
// uses it.
GameLoader::GameLoader(std::shared_ptr<const rt::ClipDefinition> definition, rt::Player& player,
                       EngineOptions options, EngineServices services)
    : rt::MovieClip(std::move(definition)), player_(player), options_(std::move(options)),
      services_(std::move(services))
{
    // Has to be set before the first tick: in any other state runGame drops its own listener and
    // the preloader would never start.
    gameState = GameState::STATE_SYSTEM_LOADER;
    loaderStarted = false;
    addFrameScript(PreloaderFrame, [this] { preloaderFrame(); });
    addFrameScript(StartFrame, [this] { startPage(); });
    addFrameScript(GameFrame, [this] { gamePage(); });
    addFrameScript(LevelUpFrame, [this] { levelUpPass(); });
    addFrameScript(AboutFrame, [this] { aboutPage(); });
    addFrameScript(GameOverFrame, [this] { gameOverPage(); });
    // Reads the movie's address from the player's loader info, so the player must know it before
    // this object is built. gameOverPage later hands on the same link.
    installContextMenu();
    addEventListener(rt::Event::ENTER_FRAME, this, &GameLoader::runGame);
}

GameLoader::~GameLoader()
{
    // The scheduler, stage and loader info belong to the player, not to this clip. What was
    // registered there is taken back here, since a later call would reach a destroyed object.
    rt::Scheduler& clock = player_.scheduler();
    clock.clearInterval(tid);
    clock.clearTimeout(stid);
    clock.clearTimeout(tweenTid);
    clock.clearTimeout(hideFun);
    rt::Stage& stage = player_.stage();
    stage.removeEventListener(rt::Event::ENTER_FRAME, this, &GameLoader::movemask);
    stage.removeEventListener(rt::Event::ENTER_FRAME, this, &GameLoader::moveTip);
    stage.removeEventListener(rt::Event::MOUSE_LEAVE, this, &GameLoader::gotoSleep);
    stage.removeEventListener(rt::Event::MOUSE_MOVE, this, &GameLoader::checkMouse);
    stage.removeEventListener(rt::Event::KEY_UP, this, &GameLoader::listenkey);
    player_.loaderInfo().removeEventListener(rt::Event::PROGRESS, this, &GameLoader::loadingProgress);
    player_.loaderInfo().removeEventListener(rt::Event::COMPLETE, this, &GameLoader::loadingComplete);
}

// ---------------------------------------------------------------- publisher links

void GameLoader::installContextMenu()
{
    // The movie's own address is looked at once, here, for every later link.
    publisherLink_ = PublisherLink(services_.navigator, QUrl(QString::fromStdString(options_.webSite)),
                                   QString::fromStdString(options_.siteName),
                                   QString::fromStdString(player_.loaderInfo().url));
    auto menu = std::make_shared<rt::ContextMenu>();
    menu->hideBuiltInItems();
    auto home = std::make_shared<rt::ContextMenuItem>(publisherLink_.homeAddress());
    home->addEventListener(rt::Event::MENU_ITEM_SELECT, this, &GameLoader::openHomePage);
    menu->customItems.push_back(home);
    setContextMenu(menu);
}

AddressCheck GameLoader::homeLinkCheck() const
{
    // Covers the context menu and the game-over page's logo. With GamePageLogoOnly both open
    // without looking at the movie's address, while sendWebsite checks it under either setting.
    return options_.homeLinkCheck == HomeLinkCheck::EveryLink ? AddressCheck::Checked : AddressCheck::Unchecked;
}

void GameLoader::openHomePage(rt::Event&)
{
    publisherLink_.openHomeAddress(homeLinkCheck());
}

void GameLoader::sendWebsite(rt::Event&)
{
    // The game page's logo always looks at the movie's address first.
    publisherLink_.sendWebsite(AddressCheck::Checked);
}

// ---------------------------------------------------------------- lookups

rt::DisplayObject* GameLoader::object(std::string_view name) const
{
    return getChildByName(name);
}

rt::MovieClip* GameLoader::clip(std::string_view name) const
{
    return child<rt::MovieClip>(name);
}

rt::TextField* GameLoader::text(std::string_view name) const
{
    return child<rt::TextField>(name);
}

bool GameLoader::onGamePage() const
{
    return currentFrame() == GameFrame;
}

// Wraps work for a timer or tween so that it runs only during the visit in which it was wrapped.
// The visit number is taken now and compared when the callback fires: wrapped at visit 3, it is
// dropped once resetStage has moved pageVisit_ to 4. gamePage must therefore raise the number
// before it wraps anything, or the new callbacks would be stale from the start.
std::function<void()> GameLoader::onThisVisit(std::function<void()> work)
{
    return [this, visit = pageVisit_, work = std::move(work)] {
        if (visit == pageVisit_ && onGamePage())
            work();
    };
}

bool GameLoader::paused() const
{
    // The pause button's frame is the state itself: 1 is running, 2 is paused, and no separate
    // flag exists to keep in step. Without the button the game counts as running.
    const rt::MovieClip* pause = clip("pause_btn");
    return pause && pause->currentFrame() == 2;
}

std::string GameLoader::tryAgainName() const
{
    return options_.later() ? "tryAgain_btn" : "tAgain_btn";
}

void GameLoader::stopAllSounds()
{
    if (rt::SoundMixer* mixer = player_.mixer())
        mixer->stopAll();
}

// Gives null without a mixer or without samples of that name. Callers test for it, so the game
// carries on silently.
std::shared_ptr<rt::Sound> GameLoader::librarySound(const std::string& name)
{
    // The library holds the samples; each sound plays through this player's own mixer.
    rt::SoundMixer* mixer = player_.mixer();
    std::shared_ptr<const rt::SoundData> samples = player_.library().soundData(name);
    if (!mixer || !samples)
        return nullptr;
    return std::make_shared<rt::Sound>(QString::fromStdString(name), std::move(samples), *mixer);
}

// ---------------------------------------------------------------- preloader

void GameLoader::runGame(rt::Event&)
{
    // Called on each tick while loading. Once the state has changed, the listener removes itself
    // here if finishPreload has not already done so.
    if (gameState == GameState::STATE_SYSTEM_LOADER)
        doLoadScreen();
    else
        removeEventListener(rt::Event::ENTER_FRAME, this, &GameLoader::runGame);
}

void GameLoader::doLoadScreen()
{
    // Ticks keep coming while the movie loads; without this guard each would add another loading
    // box and another pair of listeners.
    if (loaderStarted)
        return;
    rt::LoaderInfo& info = player_.loaderInfo();
    // A movie that is already complete may send no further COMPLETE event, so it goes straight to
    // the start page without showing the loading box.
    if (info.bytesLoaded == info.bytesTotal) {
        finishPreload();
        return;
    }
    loadingBox = player_.library().createAs<rt::MovieClip>("LoadingBox");
    info.addEventListener(rt::Event::PROGRESS, this, &GameLoader::loadingProgress);
    info.addEventListener(rt::Event::COMPLETE, this, &GameLoader::loadingComplete);
    // Set even when the library has no loading box: progress is then not shown, but
    // loadingComplete still moves the game on.
    loaderStarted = true;
    if (loadingBox)
        addChild(loadingBox);
}

void GameLoader::loadingProgress(rt::Event& event)
{
    // Counts to 160 rather than 100, because the value is used directly as a frame of the bar. A
    // finished load gives 160, and an unknown total of zero gives 0 instead of a division by zero.
    percentLoaded = event.bytesTotal > 0 ? int(event.bytesLoaded / event.bytesTotal * 160) : 0;
    if (!loadingBox)
        return;
    // The bar's frames run from 1: an empty bar stands at its first frame.
    if (auto* bar = loadingBox->child<rt::MovieClip>("loadBar_mc"))
        bar->gotoAndStop(std::max(1, percentLoaded));
}

void GameLoader::loadingComplete(rt::Event&)
{
    if (loadingBox) {
        if (auto* lion = loadingBox->child<rt::MovieClip>("lion_mc"))
            lion->gotoAndStop(lion->totalFrames());
        // The box is taken off the display list while loadingBox still holds it, and only then
        // released, so the raw pointer stays valid during the call.
        removeChild(loadingBox.get());
        loadingBox.reset();
    }
    player_.loaderInfo().removeEventListener(rt::Event::PROGRESS, this, &GameLoader::loadingProgress);
    player_.loaderInfo().removeEventListener(rt::Event::COMPLETE, this, &GameLoader::loadingComplete);
    finishPreload();
}

void GameLoader::finishPreload()
{
    // Both ways out of loading meet here, the movie that was complete at once and the one that had
    // to wait.
    removeEventListener(rt::Event::ENTER_FRAME, this, &GameLoader::runGame);
    gotoAndStop("startpage");
    gameState = GameState::STATE_SYSTEM_TITLE;
}

void GameLoader::preloaderFrame()
{
    // Holds the playhead on this frame; otherwise the timeline would run on to the later pages
    // before loading is done.
    stop();
}

// ---------------------------------------------------------------- pages

void GameLoader::startPage()
{
    stop();
    rt::Stage& stage = player_.stage();
    stage.setStageFocusRect(false);
    // The keys must reach the stage from the start: an empty clip above the visible
    // stage holds the focus.
    if (auto* focus = child<rt::InteractiveObject>("dummyFocus"))
        stage.setFocus(focus);
    stage.setScaleMode(rt::ScaleMode::ExactFit);
    stopAllSounds();

    // A new game begins here and not in gamePage, because gamePage also runs for the next level
    // and for another try, where level and score must be kept.
    level = 1;
    points = 100;
    gamescore = 0;
    gameFinish = false;
    gameId = options_.gameId;

    if (auto* start = object("start_btn"))
        start->addEventListener(rt::Event::MOUSE_DOWN, this, &GameLoader::gtAboutGame);
}

void GameLoader::aboutPage()
{
    stop();
    if (auto* play = object("ply_btn"))
        play->addEventListener(rt::Event::MOUSE_DOWN, this, &GameLoader::gtGamepage);
}

void GameLoader::levelUpPass()
{
    // Passed through in the same tick, never shown: leaving it makes the game page's
    // clips anew.
    stop();
    stopAllSounds();
    gotoAndStop("gamepage");
}

void GameLoader::gameOverPage()
{
    stop();
    stopAllSounds();
    // movemask may have hidden the pointer on the game page, and resetStage has removed its
    // listener, so nothing else would bring it back here.
    player_.setPointerHidden(false);
    if (options_.highScorePage == HighScorePage::Own)
        highScorePath = options_.highScorePath;

    auto* page = clip("gPage");
    rt::DisplayObject* again = page ? page->getChildByName(tryAgainName()) : nullptr;
    if (again) {
        // After level 3 is completed there is no lost level to return to, so the button is hidden.
        if (gameFinish)
            again->setVisible(false);
        again->addEventListener(rt::Event::MOUSE_DOWN, this, &GameLoader::tfun);
    }
    gameOver::Services outside;
    outside.player = &player_;
    outside.http = services_.http;
    outside.navigator = services_.navigator;
    outside.scoreServer = QUrl(QString::fromStdString(options_.scoreServer));
    outside.webSite = QUrl(QString::fromStdString(options_.webSite));
    outside.link = publisherLink_;
    outside.logoCheck = homeLinkCheck();
    outside.publisherDomainAccess = options_.publisherDomainAccess;
    // The old controller goes first, so that its page's buttons are let go before the
    // new one takes the new page's.
    gOver.reset();
    // The two constructor forms differ in the last argument: the extra path is handed over only
    // when the episode has a high-score page of its own.
    if (options_.highScorePage == HighScorePage::Own)
        gOver = std::make_unique<gameOver>(outside, page, gamescore, level, gameId, highScorePath);
    else
        gOver = std::make_unique<gameOver>(outside, page, gamescore, level, gameId);
}

void GameLoader::gtAboutGame(rt::Event&)
{
    gotoAndStop("aboutGame");
}

void GameLoader::gtGamepage(rt::Event&)
{
    gotoAndStop("gamepage");
}

void GameLoader::tfun(rt::Event&)
{
    // Straight back to the level that was lost: level and score carry on.
    gotoAndStop("gamepage");
}

// ---------------------------------------------------------------- game page set-up

void GameLoader::gamePage()
{
    rt::Stage& stage = player_.stage();
    rt::Scheduler& clock = player_.scheduler();

    if (services_.track)
        services_.track(*this, options_.trackingId);
    stop();
    // A new visit: whatever an earlier one left pending does nothing here.
    ++pageVisit_;
    clock.clearTimeout(tweenTid);
    clock.clearTimeout(hideFun);

    zoomLevel = 2;
    totalHits = 20;
    correctHit_mc.clear();
    // A filler at index 0 lets the marker of number n stand at correctHit_mc[n], since the numbers
    // start at 1.
    correctHit_mc.push_back(std::make_shared<rt::TextField>());
    hitcount = 0;
    bonusScore = 0;
    tweenTid = 0;
    // The choice to mute does not carry over from the last visit: sound starts switched on again.
    pausesound = false;
    // The id can be zeroed without cancelling the interval, because NextLevelUp and gameoverfun
    // both go through resetStage, which has already cleared it.
    tid = 0;
    tim = 0;
    sec.clear();
    min.clear();
    clockDone_ = false;

    // Comes after tim was zeroed, because showInstruction loads the countdown's starting time into
    // it at level 3. Until timeStart is true, the clock stands still and clicks change nothing.
    if (options_.later()) {
        hideFun = 0;
        timeStart = false;
        showInstruction();
    }

    tid = clock.setInterval(onThisVisit([this] { stimer(); }), ClockIntervalMs);
    // The earlier engine counts its first second at once: the clock shows 00:01 on entry, and a
    // limit of 300 is reached after 299 intervals. In the later engine this call returns early, as
    // timeStart is still false.
    stimer();

    if (options_.clockUnselectable) {
        if (auto* clockText = text("disptime"))
            clockText->setSelectable(false);
    }
    // callPause reads the veil's visibility as the sign of a paused game, so it has to start
    // hidden.
    if (auto* veil = object("pauseBg"))
        veil->setVisible(false);
    if (auto* tip = object("tipMsg"))
        tip->setVisible(false);

    // The magnified copy first: it is the only one that takes the game's clicks.
    bgClass = player_.library().getDefinitionByName("bg" + std::to_string(level));
    // The picture is chosen by level, so level 2 takes "bg2". The definition is called again below
    // for the plain copy, which gives two separate clips with the same child names.
    bgObj = bgClass ? std::dynamic_pointer_cast<rt::MovieClip>(bgClass()) : nullptr;
    auto* magnified = child<rt::Container>("cont_mc");
    auto* plain = child<rt::Container>("mbg_cont");
    rt::DisplayObject* disc = object("mask_mc");
    if (bgObj && magnified) {
        magnified->addChild(bgObj);
        bgObj->setScaleX(zoomLevel);
        bgObj->setScaleY(zoomLevel);
        // Only the part of the enlarged copy under the disc shows, which makes the lens effect as
        // movemask moves the disc.
        if (disc)
            bgObj->setMask(std::static_pointer_cast<rt::DisplayObject>(disc->sharedFromThis()));
    }
    // The unscaled picture under the lens. hitTarget looks up a clicked number's twin in it by
    // name, so both copies must come from the same definition.
    bg_mc = bgClass ? std::dynamic_pointer_cast<rt::MovieClip>(bgClass()) : nullptr;
    if (bg_mc && plain)
        plain->addChild(bg_mc);

    stage.addEventListener(rt::Event::ENTER_FRAME, this, &GameLoader::movemask);
    if (bgObj) {
        // Catches clicks on the picture beside the numbers and counts them as misses.
        if (auto* area = bgObj->getChildByName("stage_mc"))
            area->addEventListener(rt::Event::MOUSE_DOWN, this, &GameLoader::othertarget);
    }
    for (int n = 1; n <= totalHits; ++n) {
        if (bgObj) {
            if (auto* number = bgObj->getChildByName("hit" + std::to_string(n)))
                number->addEventListener(rt::Event::MOUSE_DOWN, this, &GameLoader::hitTarget);
        }
        // The earlier engine builds its row of markers here. The later one finds a fixed row on
        // the page, under the same names as the numbers, "hit1" to "hit20".
        if (!options_.later())
            callcorrectHit(n);
    }

    if (auto* pause = clip("pause_btn")) {
        pause->setButtonMode(true);
        pause->addEventListener(rt::Event::MOUSE_OVER, this, &GameLoader::pauseTip);
        pause->addEventListener(rt::Event::MOUSE_OUT, this, &GameLoader::hideTip);
        pause->addEventListener(rt::Event::MOUSE_DOWN, this, &GameLoader::pauseGame);
    }
    if (auto* veil = child<rt::Container>("pauseBg")) {
        if (auto* resume = veil->getChildByName("resume_btn"))
            resume->addEventListener(rt::Event::MOUSE_DOWN, this, &GameLoader::resumeGame);
    }
    if (auto* mute = clip("mute_btn")) {
        mute->setButtonMode(true);
        mute->addEventListener(rt::Event::MOUSE_OVER, this, &GameLoader::mutetipS);
        mute->addEventListener(rt::Event::MOUSE_OUT, this, &GameLoader::hideTip);
        mute->addEventListener(rt::Event::MOUSE_DOWN, this, &GameLoader::mutefun);
    }
    stage.addEventListener(rt::Event::KEY_UP, this, &GameLoader::listenkey);
    if (options_.walkThrough) {
        if (auto* walk = clip("walkThrough_mc")) {
            walk->setButtonMode(options_.walkThroughHandCursor);
            walk->addEventListener(rt::Event::MOUSE_OVER, this, &GameLoader::walkTip);
            walk->addEventListener(rt::Event::MOUSE_DOWN, this, &GameLoader::gotoWalk);
            walk->addEventListener(rt::Event::MOUSE_OUT, this, &GameLoader::hideTip);
        }
    }
    // The logo at the top right leads to the publisher's home page.
    for (int i = 0; i < numChildren(); ++i) {
        // The logo sits one level down, inside a container whose name is not relied on, so each
        // child that is a container is searched for it.
        if (auto* logoClip = dynamic_cast<rt::Container*>(getChildAt(i))) {
            if (auto* logo = logoClip->getChildByName("logo_mc"))
                logo->addEventListener(rt::Event::MOUSE_DOWN, this, &GameLoader::sendWebsite);
        }
    }
    stage.addEventListener(rt::Event::ENTER_FRAME, this, &GameLoader::moveTip);
    // Has to come before the check for an absent pointer below, which may store a new timeout id
    // here.
    stid = 0;
    stage.addEventListener(rt::Event::MOUSE_LEAVE, this, &GameLoader::gotoSleep);
    // A pointer that left during the previous level's banners, or is still away, finds the
    // automatic pause armed as if it had just left: a player who walked away comes back to
    // a paused game, not to a time-out.
    if (!player_.pointerInside())
        armAutoPause();

    // Kept in a member because a resume or an unmute starts the same music again.
    nbgsnd = librarySound("bgsnd");
    startMusic();
}

void GameLoader::showInstruction()
{
    rt::MovieClip* message = clip("instrMsg");
    // Level 3 counts down from its time.
    if (level == 3)
        tim = options_.levelTime(3);
    const int seconds = options_.levelTime(level);
    // Whole minutes are written as minutes and other times in seconds: 300 gives "5 minutes", 90
    // gives "90 seconds".
    const QString limit = seconds % 60 == 0 ? QStringLiteral("%1 minutes").arg(seconds / 60)
                                            : QStringLiteral("%1 seconds").arg(seconds);
    const QString words =
        QStringLiteral("You need to finish the level in %1, as otherwise game will comes to an end.").arg(limit);
    if (!message)
        return;
    if (auto* field = message->child<rt::TextField>("_txt"))
        field->setText(words);
    rt::TweenVars in;
    in.scaleX = 1;
    in.scaleY = 1;
    in.y = StageHeight / 2.0;
    player_.tweens().to(message, 1, in);
    // Tweens take seconds and timeouts milliseconds. The message grows for 1 s, leaves after 5 s
    // and is gone about 6 s after entry, when play opens.
    hideFun = player_.scheduler().setTimeout(onThisVisit([this] { hideMsg(); }), 5000);
}

void GameLoader::hideMsg()
{
    player_.scheduler().clearTimeout(hideFun);
    hideFun = 0;
    rt::MovieClip* message = clip("instrMsg");
    // With no message to slide away there is no tween to wait for, so play opens at once.
    if (!message) {
        setVariable();
        return;
    }
    rt::TweenVars out;
    out.y = -100;
    out.scaleX = 0.5;
    out.scaleY = 0.5;
    // Play opens when the message has left, not when it begins to leave, so the slide costs the
    // player no time.
    out.onComplete = onThisVisit([this] { setVariable(); });
    player_.tweens().to(message, 1, out);
}

void GameLoader::setVariable()
{
    // Opens three gates at once: the ticking in stimer, the hits in hitTarget and the deductions
    // in reducescore.
    timeStart = true;
}

void GameLoader::startMusic()
{
    // Never two music channels: whatever still plays goes first.
    nbgchannel.stop();
    // Without a sound the channel becomes an empty one, so later calls to stop() need no check.
    nbgchannel = nbgsnd ? nbgsnd->play(0, MusicLoops) : rt::SoundChannel();
}

// ---------------------------------------------------------------- level play

void GameLoader::movemask(rt::Event&)
{
    rt::Stage& stage = player_.stage();
    const double mx = stage.mouseX();
    const double my = stage.mouseY();
    const bool running = !paused();
    // The system cursor gives way to the lens over the picture, between the top band
    // and the bottom bar.
    player_.setPointerHidden(my > 50 && my < 440 && running);
    if (!running)
        return;  // while paused nothing moves
    rt::DisplayObject* lens = object("lens");
    rt::DisplayObject* disc = object("mask_mc");
    if (lens) {
        lens->setX(mx);
        lens->setY(my);
    }
    if (disc) {
        disc->setX(mx);
        disc->setY(my);
    }
    // Keeps the magnified copy lined up with the plain one when their containers share an origin.
    // With the pointer at 300 the copy stands at -300, and picture point 300, doubled to 600,
    // lands at 300 again. This offset fits a zoom of 2; a zoom of 3 would need twice the shift.
    if (bgObj) {
        bgObj->setX(-mx);
        bgObj->setY(-my);
    }
}

void GameLoader::hitTarget(rt::Event& event)
{
    // The object the listener was added to, that is the number clip itself, even when the click
    // landed on something inside it.
    auto* number = dynamic_cast<rt::MovieClip*>(event.currentObject());
    if (!number)
        return;
    const std::string& name = number->name();
    // Skips the three letters of the name, so "hit12" gives 12. A name with nothing after them
    // gives 0, which matches no marker.
    const int n = name.size() > 3 ? std::atoi(name.c_str() + 3) : 0;
    // The twin's frame also records whether the number has been found: frame 1 means not yet.
    auto* twin = bg_mc ? bg_mc->child<rt::MovieClip>(name) : nullptr;
    const bool live = !options_.later() || timeStart;

    if (!(twin && twin->currentFrame() == 1 && live)) {
        // A number already on its way out counts as a miss.
        reducescore();
        return;
    }
    hitcount += 1;
    gamescore += points;
    // Both copies play their found animation. Moving the twin off frame 1 is what keeps a second
    // click on the same number from scoring again.
    number->gotoAndPlay(2);
    twin->gotoAndPlay(2);
    auto* lens = clip("lens");
    if (options_.later()) {
        cnum = n;
        // The number is handed over before the lens goes to frame 2, so that its found animation
        // can show it.
        if (lens && services_.setLensId)
            services_.setLensId(*lens, n);
    }
    if (lens)
        lens->gotoAndStop(2);
    if (options_.later()) {
        if (auto* mark = object(name))
            mark->setVisible(false);
    } else if (n > 0 && n < int(correctHit_mc.size())) {
        // The range check matters because callcorrectHit adds no entry when a marker cannot be
        // made, which leaves the list shorter than the count of numbers.
        correctHit_mc[n]->setVisible(false);
    }
    hitsound("clicksnd");

    if (hitcount >= totalHits) {
        // The bonus shrinks with the time taken. A countdown that has already run
        // out leaves nothing to reward.
        if (tim > 0) {
            // The 10.0 keeps the division in floating point, and adding 0.5 before floor rounds to
            // the nearest whole: a tim of 120 gives 83.33, so 83 points. The check above rules out
            // a division by zero.
            bonusScore = int(std::floor(10.0 / tim * 1000 + 0.5));
            gamescore += bonusScore;
        }
        player_.scheduler().clearInterval(tid);
        // Tells pauseGameFun that this level's clock has ended, so a pause and resume during the
        // banners does not start it again.
        clockDone_ = true;
        nextlevel();
    }
}

void GameLoader::othertarget(rt::Event&)
{
    reducescore();
}

void GameLoader::reducescore()
{
    // A miss the score cannot pay for is ignored, without a word.
    if (gamescore < points)
        return;
    // Before the instruction message has gone, clicks cost nothing.
    if (options_.later() && !timeStart)
        return;
    rt::Stage& stage = player_.stage();
    // A message at the pointer that rises 100 pixels and fades out within a second. The deduction
    // below happens even if the library cannot supply it.
    auto message = player_.library().create("whitmsg");
    if (message) {
        message->setX(stage.mouseX());
        message->setY(stage.mouseY());
        addChild(message);
        rt::TweenVars rise;
        rise.y = message->y() - 100;
        rise.alpha = 0;
        // The callback holds the message weakly, so it neither keeps it alive nor touches one
        // already destroyed. It is not tied to the visit: the message is a child of this clip, not
        // of the picture, and must go even if the level ends first.
        std::weak_ptr<rt::DisplayObject> weak = message;
        rise.onComplete = [this, weak] {
            if (auto m = weak.lock())
                removeobj(m.get());
        };
        player_.tweens().to(message.get(), 1, rise);
    }
    // The same amount as points, which startPage sets to 100, so the check at the top keeps the
    // score from going below zero. From 183 a miss leaves 83, and the next miss is ignored.
    gamescore -= 100;
}

// Adds one marker to the earlier engine's row of numbers. It is called for 1, 2, 3 and so on, and
// that order is what puts each marker at its own index in correctHit_mc.
void GameLoader::callcorrectHit(int n)
{
    auto marker = player_.library().create("correctHit");
    rt::DisplayObject* anchor = object("refpoint");
    auto* row = child<rt::Container>("pcont_mc");
    if (!marker || !anchor || !row)
        return;
    // Markers stand side by side, 10 to the right of the anchor. With the anchor at 50 and a width
    // of 20, number 3 goes to 50 + 40 + 10 = 100.
    marker->setX(anchor->x() + (n - 1) * marker->width() + 10);
    marker->setY(anchor->y());
    if (auto* box = dynamic_cast<rt::Container*>(marker.get())) {
        if (auto* label = box->child<rt::TextField>("hitbox"))
            label->setText(QString::number(n));
    }
    correctHit_mc.push_back(marker);
    row->addChild(marker);
}

void GameLoader::hitsound(const std::string& name)
{
    // Mute covers the hit sounds as well as the music.
    if (pausesound)
        return;
    // Not kept: the sounds of quick hits overlap.
    if (auto sound = librarySound(name))
        sound->play(0, 0);
}

void GameLoader::removeobj(rt::DisplayObject* clip)
{
    // The clip may have been taken off the display list already, in which case nothing is left to
    // do.
    if (clip && clip->parent())
        clip->parent()->removeChild(clip);
}

void GameLoader::checkMouse(rt::Event&)
{
    // The pointer is back over the stage, so the pending automatic pause is dropped. The listener
    // then removes itself until armAutoPause adds it again.
    player_.scheduler().clearTimeout(stid);
    player_.stage().removeEventListener(rt::Event::MOUSE_MOVE, this, &GameLoader::checkMouse);
}

// ---------------------------------------------------------------- level complete, tear-down

void GameLoader::nextlevel()
{
    rt::Tweener& tweens = player_.tweens();
    // Levels 1 and 2 go through a chain of callbacks: the banner rises, nxtlevel slides in the
    // second one, resetbtn clears both away and NextLevelUp changes the level. Level 3 goes
    // straight to the game-over page.
    if (level <= 2) {
        rt::TweenVars rise;
        rise.y = StageHeight / 2.0;
        rise.alpha = 1;
        rise.ease = &rt::Back::easeOut;
        rise.onComplete = onThisVisit([this] { nxtlevel(); });
        tweens.to(object("levelmsg"), options_.bannerTweenSeconds, rise);
    } else if (level == 3) {
        // Set before the banner starts, so that gameOverPage finds it and hides the button for
        // another try.
        gameFinish = true;
        rt::TweenVars rise;
        rise.y = StageHeight / 2.0;
        rise.onComplete = onThisVisit([this] { gameoverfun(); });
        tweens.to(object("gamecomp"), options_.bannerTweenSeconds, rise);
    }
}

void GameLoader::nxtlevel()
{
    rt::TweenVars slide;
    slide.x = StageWidth / 2.0 + 50;
    player_.tweens().to(object("nxlevelmsg"), options_.nextLevelSlideSeconds, slide);
    // The timeout starts together with the slide, not after it.
    tweenTid = player_.scheduler().setTimeout(onThisVisit([this] { resetbtn(); }), 1000);
}

void GameLoader::resetbtn()
{
    rt::Tweener& tweens = player_.tweens();
    rt::TweenVars up;
    up.y = -100;
    tweens.to(object("levelmsg"), 1, up);
    // A new tween of the slide's clip replaces the slide, wherever it has got to.
    rt::TweenVars drop;
    drop.y = StageHeight + 100;
    drop.ease = &rt::Back::easeIn;
    // The level changes when the second banner has dropped out, so both are off the stage before
    // the page is rebuilt.
    drop.onComplete = onThisVisit([this] { NextLevelUp(); });
    tweens.to(object("nxlevelmsg"), 1, drop);
}

void GameLoader::NextLevelUp()
{
    // A sequence whose page has already been left (the time ran out meanwhile) ends
    // here rather than dragging the game back to a new level.
    if (!onGamePage())
        return;
    // Has to run before the playhead moves, because it looks up the game page's clips to empty
    // them.
    resetStage();
    if (level <= 2)
        gotoAndStop("levelUpPage");
    // gamePage builds the picture's name from level, so the new value has to be in place when that
    // page's script runs.
    level += 1;
}

void GameLoader::resetStage()
{
    rt::Scheduler& clock = player_.scheduler();
    if (!options_.later()) {
        if (auto* row = child<rt::Container>("pcont_mc")) {
            // Removes from the end so that the remaining indexes stay valid, and leaves the row's
            // first child in place.
            while (row->numChildren() > 1)
                row->removeChildAt(row->numChildren() - 1);
        }
        correctHit_mc.clear();
    }
    clock.clearTimeout(stid);
    clock.clearInterval(tid);
    clock.clearTimeout(tweenTid);
    clock.clearTimeout(hideFun);
    // Zero stands for no timer in these ids.
    stid = 0;
    tid = 0;
    tweenTid = 0;
    hideFun = 0;
    // The visit ends here.
    ++pageVisit_;
    // The copies are the second children of their containers, after a placeholder.
    if (auto* magnified = child<rt::Container>("cont_mc"); magnified && magnified->numChildren() > 1)
        magnified->removeChildAt(1);
    if (auto* plain = child<rt::Container>("mbg_cont"); plain && plain->numChildren() > 1)
        plain->removeChildAt(1);
    rt::Stage& stage = player_.stage();
    // These listeners sit on the stage, which outlasts the page, so leaving the page does not
    // remove them. Left in place, the keys and the lens would go on working on the next page.
    stage.removeEventListener(rt::Event::ENTER_FRAME, this, &GameLoader::movemask);
    stage.removeEventListener(rt::Event::ENTER_FRAME, this, &GameLoader::moveTip);
    stage.removeEventListener(rt::Event::MOUSE_LEAVE, this, &GameLoader::gotoSleep);
    stage.removeEventListener(rt::Event::KEY_UP, this, &GameLoader::listenkey);
}

void GameLoader::gameoverfun()
{
    if (!onGamePage())
        return;  // already left (a second route to the same end)
    // Also raises pageVisit_, so whatever the level still has pending finds its visit over.
    resetStage();
    gotoAndStop("gameover");
}

// ---------------------------------------------------------------- clock

void GameLoader::showClock()
{
    // Splits the seconds into two halves: 125 gives "02" and "05", shown as "02:05".
    sec = twoDigits(tim % 60);
    min = twoDigits(tim / 60);
    if (auto* clockText = text("disptime"))
        clockText->setText(min + QLatin1Char(':') + sec);
}

void GameLoader::stimer()
{
    if (!options_.later()) {
        tim += 1;
        showClock();
        // The earlier engine has no time-over slide and leaves the page at once; resetStage then
        // stops the interval.
        if (tim >= options_.levelTime(level))
            gameoverfun();
        return;
    }
    // The later engine's clock waits for the instruction message to go.
    if (!timeStart)
        return;
    if (level == 3) {
        // The starting time itself is not shown by a tick: from 300 the first one shows 04:59, and
        // the level ends at 00:00.
        tim -= 1;
        showClock();
        if (tim <= 0)
            timeOverFun();
    } else {
        tim += 1;
        showClock();
        if (tim >= options_.levelTime(level))
            timeOverFun();
    }
}

void GameLoader::timeOverFun()
{
    // Stops the clock first, so that no further tick can start this slide again while it runs.
    player_.scheduler().clearInterval(tid);
    clockDone_ = true;
    rt::TweenVars slide;
    slide.x = StageWidth / 2.0 + 50;
    // If a level-completed sequence is running too, whichever ends first leaves the page, and the
    // other's callback then fails the visit check.
    slide.onComplete = onThisVisit([this] { gameoverfun(); });
    player_.tweens().to(object("timeOverMsg"), 1, slide);
}

// ---------------------------------------------------------------- pause and sound

void GameLoader::pauseGameFun()
{
    auto* pause = clip("pause_btn");
    auto* mute = clip("mute_btn");
    rt::DisplayObject* veil = object("pauseBg");
    rt::Scheduler& clock = player_.scheduler();
    if (!pause)
        return;
    // One toggle serves the button, the key, the resume button and the automatic pause; the
    // button's frame decides which way it goes.
    if (pause->currentFrame() == 1) {
        player_.setPointerHidden(false);
        pause->gotoAndStop(2);
        // The mute button shows frame 2 during a pause whether or not the player muted the game.
        // The real choice stays in pausesound, which the resume reads to set the button back.
        if (mute)
            mute->gotoAndStop(2);
        nbgchannel.stop();
        if (veil)
            veil->setVisible(true);
        clock.clearInterval(tid);
    } else if (pause->currentFrame() == 2) {
        // The lens shows the cursor again on the next tick if the pointer is outside
        // its band.
        player_.setPointerHidden(true);
        pause->gotoAndStop(1);
        if (veil)
            veil->setVisible(false);
        if (!pausesound) {
            if (mute)
                mute->gotoAndStop(1);
            // The music starts over; it does not pick up where it stopped.
            startMusic();
        }
        // The part of a second run before the pause is dropped: the next tick comes a
        // full interval after the resume.
        clock.clearInterval(tid);
        tid = 0;
        // A level whose clock has ended stays without one. Otherwise tim was left alone by the
        // pause, so the count goes on from the same second.
        if (!clockDone_)
            tid = clock.setInterval(onThisVisit([this] { stimer(); }), ClockIntervalMs);
    }
}

void GameLoader::pauseGame(rt::Event&)
{
    pauseGameFun();
}

void GameLoader::resumeGame(rt::Event&)
{
    pauseGameFun();
}

void GameLoader::listenkey(rt::Event& event)
{
    // The keys run the same toggles as the buttons. Acting on release means that a key held down
    // counts once.
    if (event.keyCode == 80 || event.keyCode == 112)
        pauseGameFun();
    if (event.keyCode == 77 || event.keyCode == 109)
        muteAction();
}

void GameLoader::callPause()
{
    const rt::DisplayObject* veil = object("pauseBg");
    // pauseGameFun is a toggle, so without this test a timeout firing during a pause would resume
    // the game.
    if (veil && !veil->visible())
        pauseGameFun();
}

void GameLoader::gotoSleep(rt::Event&)
{
    armAutoPause();
}

void GameLoader::armAutoPause()
{
    rt::Scheduler& clock = player_.scheduler();
    if (options_.later())
        clock.clearTimeout(stid);
    // The earlier engine overwrites a pending timeout; callPause's guard makes the
    // older one harmless when it fires.
    stid = clock.setTimeout(onThisVisit([this] { callPause(); }), options_.autoPauseDelayMs);
    // The first movement over the stage cancels the timeout through checkMouse, so a pointer that
    // slips out briefly does not pause the game.
    player_.stage().addEventListener(rt::Event::MOUSE_MOVE, this, &GameLoader::checkMouse);
}

void GameLoader::muteAction()
{
    auto* mute = clip("mute_btn");
    if (!mute)
        return;
    // While paused the choice is only remembered and shown: no music plays until the
    // resume, which starts it if the sound is on.
    if (mute->currentFrame() == 1) {
        nbgchannel.stop();
        // Besides remembering the choice for a resume, this flag silences hitsound.
        pausesound = true;
        mute->gotoAndStop(2);
    } else if (mute->currentFrame() == 2) {
        // Frame 2 can also mean paused, so the pause state is asked for separately before any
        // music starts.
        if (!paused())
            startMusic();
        pausesound = false;
        mute->gotoAndStop(1);
    }
}

void GameLoader::mutefun(rt::Event&)
{
    muteAction();
}

// ---------------------------------------------------------------- tips and walkthrough

void GameLoader::showTip(const QString& words, double width, double x, double y)
{
    auto* tip = child<rt::Container>("tipMsg");
    if (!tip)
        return;
    tip->setVisible(true);
    if (auto* field = tip->child<rt::TextField>("text_txt"))
        field->setText(words);
    // Only the starting position, at the button; from the next tick moveTip makes the tip follow
    // the pointer.
    tip->setX(x);
    tip->setY(y);
    tip->setWidth(width);
}

void GameLoader::pauseTip(rt::Event& event)
{
    if (auto* button = event.currentObject())
        showTip(QStringLiteral("Pause"), 50, button->x(), button->y());
}

void GameLoader::mutetipS(rt::Event& event)
{
    if (auto* button = event.currentObject())
        showTip(QStringLiteral("Mute"), 50, button->x(), button->y());
}

void GameLoader::walkTip(rt::Event& event)
{
    if (auto* button = event.currentObject())
        showTip(QStringLiteral("WalkThrough"), 100, button->x(), button->y());
}

void GameLoader::hideTip(rt::Event&)
{
    if (auto* tip = object("tipMsg"))
        tip->setVisible(false);
}

void GameLoader::moveTip(rt::Event&)
{
    rt::DisplayObject* tip = object("tipMsg");
    // A hidden tip is left where it is, as showTip places it afresh.
    if (!tip || !tip->visible())
        return;
    tip->setX(player_.stage().mouseX());
    tip->setY(player_.stage().mouseY());
}

void GameLoader::gotoWalk(rt::Event&)
{
    // "_blank" asks for a new window, so the game's own page stays open. Without a navigator the
    // click does nothing.
    if (services_.navigator)
        services_.navigator->navigateToURL(QString::fromStdString(options_.walkThroughUrl), QStringLiteral("_blank"));
}

}  // namespace game
