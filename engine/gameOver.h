#pragma once

#include "GameEntry.h"
#include "PublisherLink.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QUrl>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class Event;
class HttpClient;
class MovieClip;
class Navigator;
class Player;
class Random;
class TextField;
}  // namespace rt

namespace game {

// The game-over page's controller, made at every visit of the page and replaced at the
// next. It shows the final score, checks and sends the score form, fills up to four
// holders with other games of the publisher's feed and leads back to the start page.
// Every network exchange fails silently; a submission's reply that arrives after the page has
// gone is ignored, and a picture lands on the kept, detached page and shows nowhere.
class gameOver {
public:
    // What the page reaches outside itself.
    struct Services {
        rt::Player* player = nullptr;  // the root timeline, the tweens, Math.random
        rt::HttpClient* http = nullptr;
        rt::Navigator* navigator = nullptr;
        QUrl scoreServer;  // scheme and host
        QUrl webSite;      // scheme and host
        PublisherLink link;
        AddressCheck logoCheck = AddressCheck::Checked;
        // The page once granted the publisher's host script access; nothing here needs it.
        bool publisherDomainAccess = false;
    };

    static constexpr int HolderCount = 4;

    gameOver(const Services& services, rt::MovieClip* page, int score, int level, int gameId,
             std::string highScoreLink = {});
    ~gameOver();
    gameOver(const gameOver&) = delete;
    gameOver& operator=(const gameOver&) = delete;

    std::shared_ptr<rt::MovieClip> gPage;
    int gLevel = 0;
    int gId = 0;
    std::string highScoreLink;
    std::vector<GameEntry> gameData;
    int totalGames = 0;
    std::vector<int> imageRand;
    int gameCount = 0;

    // Presses.
    void sendScore(rt::Event& event);
    void hideMsgBox(rt::Event& event);
    void playGame(rt::Event& event);
    void gotoGame(rt::Event& event);
    void sendWebsite(rt::Event& event);

    // Network completions.
    void getAck(const QString& reply);
    void getXml(const QByteArray& feed);
    void loadImage(const QImage& picture);
    // Thumbnail progress: nothing shows it.
    void scanImage() {}

    void loadImages(int index);
    // The games the holders show, drawn from the feed's `count`.
    std::vector<int> generateRandom(int count);
    // A random order of 0 … count − 1, drawn as the game always has: each draw rounds
    // r × (pool size − 1) half up, so the first and last indexes left get half the
    // chance of each inner one. Only the first `draws` are drawn (the rest would never be
    // shown), each with the same odds as in a whole order.
    static std::vector<int> generateRandom(int count, rt::Random& random, int draws = -1);

    // The game page a filled holder opens (its `urlPath`); empty while it has none.
    QString urlPath(int holder) const;
    // Where a successful submission leads.
    QString highScorePage() const;

private:
    rt::MovieClip* holder(int index) const;
    // Shows a game's title in its field, cut with an ellipsis when it runs past the box.
    static void showTitle(rt::TextField& field, const QString& title);
    void showMessage(const QString& text);
    void startChase(rt::MovieClip* circle);
    void goToStartPage();
    // Whether the page this controller was made with is still the one on the stage.
    bool pageShown() const;
    std::weak_ptr<int> lifeToken() const { return life_; }

    Services services_;
    std::array<QString, HolderCount> urlPath_;
    // Network completions hold this weakly: once the controller is replaced they do nothing.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    // A score on its way to the server: further presses of the submit button send nothing
    // until its answer (or its failure) is in, so a score is never stored twice.
    bool submissionInFlight_ = false;
};

}  // namespace game
