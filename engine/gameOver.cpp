#include "gameOver.h"

#include "CountryList.h"
#include "OnlineLimits.h"
#include "parseGamesFeed.h"

#include "Bitmap.h"
#include "ComboBox.h"
#include "Container.h"
#include "Ease.h"
#include "MovieClip.h"
#include "Player.h"
#include "Random.h"
#include "TextField.h"
#include "Tweener.h"
#include "net/AddressPolicy.h"
#include "net/HttpClient.h"
#include "net/Navigator.h"

#include <algorithm>

namespace game {

namespace {

constexpr double PanelSeconds = 0.5;

// The clip a logo's `logo_mc` sits in, among the page's own children.
rt::DisplayObject* logoButton(rt::Container& page)
{
    for (int i = 0; i < page.numChildren(); ++i) {
        if (auto* holder = dynamic_cast<rt::Container*>(page.getChildAt(i))) {
            if (rt::DisplayObject* logo = holder->getChildByName("logo_mc"))
                return logo;
        }
    }
    return nullptr;
}

}  // namespace

gameOver::gameOver(const Services& services, rt::MovieClip* page, int score, int level, int gameId,
                   std::string highScoreLink_)
    : services_(services)
{
    // 1. Keep the page and ask for the games feed.
    if (page)
        gPage = std::static_pointer_cast<rt::MovieClip>(page->shared_from_this());
    if (services_.http) {
        std::weak_ptr<int> alive = lifeToken();
        services_.http->loadData(
            services_.webSite.resolved(QUrl(QStringLiteral("/othergames-xml/otherGame.xml"))),
            [this, alive](const QByteArray& feed) {
                if (!alive.expired())
                    getXml(feed);
            },
            OnlineLimits::feed());
    }
    // 2. The publisher's host script access of the old runtime has nothing to grant here.

    gLevel = level;
    gId = gameId;
    highScoreLink = std::move(highScoreLink_);
    if (!gPage)
        return;

    // 3. The holders act as buttons.
    for (int i = 0; i < HolderCount; ++i) {
        if (rt::MovieClip* h = holder(i))
            h->setButtonMode(true);
    }

    // 4. The country list: "All Countries" first and selected, then the sorted names.
    if (auto* combo = gPage->child<rt::ComboBox>("countryCombo")) {
        combo->addItem(CountryList::noCountry);
        for (const QString& name : CountryList::sorted())
            combo->addItem(name);
        combo->setSelectedIndex(0);
    }

    // 5. The score.
    if (auto* scoreText = gPage->child<rt::TextField>("score_txt"))
        scoreText->setText(QString::number(score));

    // 6. The buttons act on the press.
    if (auto* submit = gPage->getChildByName("submit_btn"))
        submit->addEventListener(rt::Event::MOUSE_DOWN, this, &gameOver::sendScore);
    if (auto* again = gPage->getChildByName("pAgain_btn"))
        again->addEventListener(rt::Event::MOUSE_DOWN, this, &gameOver::playGame);
    auto* box = gPage->child<rt::Container>("msgBox_mc");
    if (box) {
        if (auto* ok = box->getChildByName("ok_btn"))
            ok->addEventListener(rt::Event::MOUSE_DOWN, this, &gameOver::hideMsgBox);
    }
    if (rt::DisplayObject* logo = logoButton(*gPage))
        logo->addEventListener(rt::Event::MOUSE_DOWN, this, &gameOver::sendWebsite);

    // 7. The message box and the wait panel cover the whole page: until they are called
    // for they stay out of the way (a panel of scale 0 takes no presses).
    if (box)
        box->setVisible(false);
    if (auto* wait = gPage->child<rt::Container>("serverMsg")) {
        wait->setScaleX(0);
        wait->setScaleY(0);
        if (auto* ring = wait->getChildByName("circleLoader"))
            ring->setVisible(false);
    }
}

gameOver::~gameOver()
{
    // The page may outlive its controller for a moment: its buttons then do nothing.
    if (!gPage)
        return;
    for (const char* name : {"submit_btn", "pAgain_btn"}) {
        if (auto* button = gPage->getChildByName(name)) {
            button->removeEventListener(rt::Event::MOUSE_DOWN, this, &gameOver::sendScore);
            button->removeEventListener(rt::Event::MOUSE_DOWN, this, &gameOver::playGame);
        }
    }
    if (auto* box = gPage->child<rt::Container>("msgBox_mc")) {
        if (auto* ok = box->getChildByName("ok_btn"))
            ok->removeEventListener(rt::Event::MOUSE_DOWN, this, &gameOver::hideMsgBox);
    }
    if (rt::DisplayObject* logo = logoButton(*gPage))
        logo->removeEventListener(rt::Event::MOUSE_DOWN, this, &gameOver::sendWebsite);
    for (int i = 0; i < HolderCount; ++i) {
        if (rt::MovieClip* h = holder(i))
            h->removeEventListener(rt::Event::MOUSE_DOWN, this, &gameOver::gotoGame);
    }
}

rt::MovieClip* gameOver::holder(int index) const
{
    return gPage ? gPage->child<rt::MovieClip>("iHolder" + std::to_string(index)) : nullptr;
}

// ---------------------------------------------------------------- the score form

void gameOver::sendScore(rt::Event&)
{
    if (submissionInFlight_)
        return;
    auto* name = gPage->child<rt::TextField>("name_txt");
    auto* combo = gPage->child<rt::ComboBox>("countryCombo");
    const QString userName = name ? name->text() : QString();
    const QString country = combo ? combo->selectedItem() : QString();
    // The name is checked first, so only one message shows. A name of blanks is a name.
    if (userName.isEmpty()) {
        showMessage(QStringLiteral("Enter your name"));
        return;
    }
    if (country == CountryList::noCountry) {
        showMessage(QStringLiteral("Select your country"));
        return;
    }

    // The wait panel grows from its centre over the page; its circle turns.
    if (auto* wait = gPage->child<rt::Container>("serverMsg")) {
        if (services_.player) {
            rt::TweenVars grow;
            grow.scaleX = 1;
            grow.scaleY = 1;
            grow.ease = rt::Back::easeOut;
            services_.player->tweens().to(wait, PanelSeconds, grow);
        }
        if (auto* ring = wait->child<rt::MovieClip>("circleLoader")) {
            ring->setVisible(true);
            startChase(ring);
        }
    }

    if (!services_.http) {
        // Nothing can be sent (the movie may not use the network): the answer is a reply
        // without "success", and the panel goes as it came, leaving the form as it was.
        getAck(QString());
        return;
    }
    auto* scoreText = gPage->child<rt::TextField>("score_txt");
    const rt::FormFields fields{
        {QStringLiteral("userName"), userName},
        {QStringLiteral("selectCountry"), country},
        {QStringLiteral("userScore"), scoreText ? scoreText->text() : QString()},
        {QStringLiteral("userLevel"), QString::number(gLevel)},
        {QStringLiteral("siteAddress"), services_.webSite.host()},
        {QStringLiteral("gameId"), QString::number(gId)},
    };
    submissionInFlight_ = true;
    std::weak_ptr<int> alive = lifeToken();
    rt::RequestOptions options;
    options.timeoutMs = OnlineLimits::SubmitTimeoutMs;
    // A submission that never comes back, or fails on the way, reads as a reply without
    // "success": the panel closes and the form stays as it was, rather than leaving the
    // page covered for good.
    options.onFailure = [this, alive](rt::NetStatus) {
        if (!alive.expired())
            getAck(QString());
    };
    services_.http->postForm(
        services_.scoreServer.resolved(QUrl(QStringLiteral("/saveScore1.php"))), fields,
        [this, alive](const QString& reply) {
            if (!alive.expired())
                getAck(reply);
        },
        std::move(options));
}

void gameOver::getAck(const QString& reply)
{
    submissionInFlight_ = false;
    // A reply that comes once the player has left the page (a second submission's, say,
    // arriving in the middle of a new game) belongs to nothing on screen: it is ignored.
    if (!pageShown())
        return;
    if (auto* wait = gPage->child<rt::Container>("serverMsg")) {
        if (auto* ring = wait->getChildByName("circleLoader"))
            ring->setVisible(false);
        if (services_.player) {
            rt::TweenVars shrink;
            shrink.scaleX = 0;
            shrink.scaleY = 0;
            shrink.ease = rt::Back::easeIn;
            services_.player->tweens().to(wait, PanelSeconds, shrink);
        }
    }
    // Only the word matters, anywhere in the reply and in small letters ("unsuccessful"
    // counts); nothing else of the reply is read.
    if (!reply.contains(QLatin1String("success"), Qt::CaseSensitive))
        return;
    if (services_.navigator)
        services_.navigator->navigateToURL(highScorePage(), QStringLiteral("_blank"));
    goToStartPage();
}

QString gameOver::highScorePage() const
{
    if (!highScoreLink.empty())
        return QString::fromStdString(highScoreLink);
    return services_.webSite
        .resolved(QUrl(QStringLiteral("/index.php?pgname=highscore&gameId=%1").arg(gId)))
        .toString();
}

void gameOver::hideMsgBox(rt::Event&)
{
    if (auto* box = gPage->getChildByName("msgBox_mc"))
        box->setVisible(false);
}

void gameOver::showMessage(const QString& text)
{
    auto* box = gPage->child<rt::Container>("msgBox_mc");
    if (!box)
        return;
    if (auto* msg = box->child<rt::TextField>("msg_txt"))
        msg->setText(text);
    box->setVisible(true);
}

bool gameOver::pageShown() const
{
    return gPage && gPage->stage();
}

void gameOver::playGame(rt::Event&)
{
    goToStartPage();
}

void gameOver::goToStartPage()
{
    if (services_.player && services_.player->root())
        services_.player->root()->gotoAndStop("startpage");
}

void gameOver::sendWebsite(rt::Event&)
{
    services_.link.sendWebsite(services_.logoCheck);
}

// ---------------------------------------------------------------- the other games

void gameOver::getXml(const QByteArray& feed)
{
    gameData = parseGamesFeed(feed);
    totalGames = int(gameData.size());
    imageRand = generateRandom(totalGames);
    if (totalGames >= 1)
        loadImages(0);
}

std::vector<int> gameOver::generateRandom(int count)
{
    if (!services_.player) {
        std::vector<int> order(std::max(0, std::min(count, int(HolderCount))));
        for (int i = 0; i < int(order.size()); ++i)
            order[i] = i;
        return order;
    }
    return generateRandom(count, services_.player->random(), HolderCount);
}

std::vector<int> gameOver::generateRandom(int count, rt::Random& random, int draws)
{
    std::vector<int> pool;
    pool.reserve(std::size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        pool.push_back(i);
    std::vector<int> result;
    const int wanted = draws < 0 ? count : std::min(count, draws);
    result.reserve(std::size_t(std::max(wanted, 0)));
    for (int i = 0; i < wanted; ++i) {
        const int k = int(rt::Math::round(random.next() * double(pool.size() - 1)));
        result.push_back(pool[k]);
        pool.erase(pool.begin() + k);
    }
    return result;
}

void gameOver::startChase(rt::MovieClip* circle)
{
    // The first segment lights up; the segments hand the light round by themselves.
    if (auto* first = circle->child<rt::MovieClip>("c1"))
        first->gotoAndPlay(2);
}

void gameOver::showTitle(rt::TextField& field, const QString& title)
{
    field.setText(title);
    if (field.textHeight() <= field.boxHeight() + 0.5)
        return;
    // A title longer than its box is cut after the last whole word that fits with an ellipsis,
    // so its last line ends plainly cut rather than mid-phrase.
    const QString ellipsis = QStringLiteral("\u2026");
    QString kept = title;
    while (!kept.isEmpty()) {
        const qsizetype space = kept.lastIndexOf(u' ');
        kept.truncate(space > 0 ? space : kept.size() - 1);
        while (!kept.isEmpty() && (kept.back().isSpace() || kept.back().isPunct()))
            kept.chop(1);
        field.setText(kept + ellipsis);
        if (field.textHeight() <= field.boxHeight() + 0.5)
            return;
    }
    field.setText(ellipsis);
}

void gameOver::loadImages(int index)
{
    if (index < 0 || index >= totalGames || index >= HolderCount || !gPage)
        return;
    const GameEntry& game = gameData[imageRand[index]];
    if (rt::MovieClip* h = holder(index)) {
        if (auto* ring = h->child<rt::MovieClip>("cprogress"))
            startChase(ring);
    }
    if (auto* title = gPage->child<rt::TextField>("gName" + std::to_string(gameCount)))
        showTitle(*title, game.gName);
    // The feed's address is read as written by hand (blanks round it dropped, inside it
    // encoded); only web addresses are fetched, any other reads as a picture that never arrives.
    const QUrl picture = rt::AddressPolicy::webAddress(game.iPath);
    if (!services_.http || picture.isEmpty())
        return;
    std::weak_ptr<int> alive = lifeToken();
    services_.http->loadPicture(
        picture,
        [this, alive](const QImage& image) {
            if (!alive.expired())
                loadImage(image);
        },
        OnlineLimits::thumbnail());
}

void gameOver::loadImage(const QImage& picture)
{
    if (gameCount >= HolderCount || gameCount >= totalGames)
        return;
    rt::MovieClip* h = holder(gameCount);
    if (h) {
        // Exactly 70 × 70 on the stage, whatever the picture's shape; kept at twice the
        // density so it stays sharp in a large window.
        constexpr int side = OnlineLimits::ThumbnailSide;
        auto image = std::make_shared<const QImage>(
            picture.scaled(2 * side, 2 * side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_ARGB32_Premultiplied));
        auto bitmap = std::make_shared<rt::Bitmap>(image, 2.0);
        bitmap->setSmoothing(true);
        h->addChild(bitmap);
        if (auto* ring = h->child<rt::MovieClip>("cprogress"))
            ring->gotoAndStop(2);
        urlPath_[gameCount] = gameData[imageRand[gameCount]].gPath;
        h->addEventListener(rt::Event::MOUSE_DOWN, this, &gameOver::gotoGame);
    }
    ++gameCount;
    if (gameCount < HolderCount && gameCount < totalGames)
        loadImages(gameCount);
}

QString gameOver::urlPath(int holderIndex) const
{
    return holderIndex >= 0 && holderIndex < HolderCount ? urlPath_[holderIndex] : QString();
}

void gameOver::gotoGame(rt::Event& event)
{
    for (int i = 0; i < HolderCount; ++i) {
        if (holder(i) != event.currentTarget || urlPath_[i].isEmpty())
            continue;
        // The navigator opens web addresses only: whatever else the feed names is ignored.
        if (services_.navigator)
            services_.navigator->navigateToURL(urlPath_[i], QStringLiteral("_blank"));
        return;
    }
}

}  // namespace game
