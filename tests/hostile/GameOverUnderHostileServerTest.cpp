/*
 * Plays the game-over page against a server that answers badly, for each of its three kinds of
 * request: the games feed, the thumbnails and the score. Every test goes through a table of
 * replies. For each it sets the route, brings a new game to the page, lets the request reach the
 * server in real time, and then runs the movie's clock past the deadline before it looks at the
 * page. The server and the longest frame time last for the whole test, while the game rig is
 * replaced for each case, so requests are counted against a number taken beforehand.
 */
#include "GameRig.h"
#include "HostileHttpServer.h"
#include "ProcessGauges.h"

#include "Bitmap.h"
#include "ComboBox.h"
#include "MovieClip.h"
#include "TextField.h"
#include "gameOver.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <algorithm>
#include <ctime>

namespace game::testing {
namespace {

using Server = HostileHttpServer;

constexpr qint64 kHundredMegabytes = 100 * 1000 * 1000;
const QByteArray kFeedPath = "/othergames-xml/otherGame.xml";
const QByteArray kScorePath = "/saveScore1.php";
const QByteArray kThumbPath = "/thumb.png";

// A well-formed feed of n games, every picture at the same address.
QByteArray feedOf(int n, const QUrl& picture)
{
    // The games are numbered from 0, so n = 2 gives Game 0 and Game 1; with n = 0 the list is
    // empty but still well formed.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<games>\n";
    for (int i = 0; i < n; ++i)
        xml += "<game><gName>Game " + QByteArray::number(i) + "</gName><gPath>http://127.0.0.1/g/" +
               QByteArray::number(i) + "</gPath><iPath>" + picture.toEncoded() + "</iPath></game>\n";
    return xml + "</games>\n";
}

// The game-over page of episode 5 with its score server, web site and tracking service on
// the hostile server.
class GameOverUnderHostileServer : public ::testing::Test {
protected:
    void reachGameOver()
    {
        // A new rig for every case, with its own page and clock, so nothing an earlier case left
        // on the page can be mistaken for this one's.
        rig = std::make_unique<GameRig>(5, Outside{{}, QStringLiteral("remote"), server.url({})});
        rig->toGamePage();
        rig->hitNumber(1);
        // Ends the game at once from inside a player handler, instead of waiting for the level's
        // time to run out.
        rig->player().player().runHandler([&] { rig->game().gameoverfun(); });
        ASSERT_EQ(rig->page(), "gameover");
    }

    // Frames pass for ms of the movie's time while the network runs; the longest frame's
    // cost to the movie's thread is kept.
    void playFrames(double maxMs)
    {
        const double end = rig->now() + maxMs;
        while (rig->now() < end) {
            // Thread CPU time leaves out time spent merely waiting. The figure covers the
            // network's events as well as the frame itself.
            const double before = threadCpuMs();
            rig->settle([] { return true; });
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            rig->frames(1);
            longestFrameMs = std::max(longestFrameMs, threadCpuMs() - before);
        }
    }

    // Real time for the network: until the path's next request has reached the server, then
    // until nothing is in flight (a slow answer stays, for its deadline to end). The movie's
    // clock stands still meanwhile, so no deadline passes before the answer has had its chance.
    void letNetworkRun(const QByteArray& path, int requestsBefore)
    {
        // The caller must take requestsBefore ahead of whatever sends the request; taken later, it
        // would already include that request and this wait would fail.
        ASSERT_TRUE(rig->settle([&] { return server.requests(path) > requestsBefore; })) << "never asked for " << path.constData();
        // The result is ignored on purpose: a slow reply may still be in flight after the three
        // seconds.
        rig->settle([&] { return rig->http()->inFlight() == 0; }, 3000);
    }

    gameOver& page() { return *rig->game().gOver; }
    rt::TextField* nameField() { return dynamic_cast<rt::TextField*>(rig->find("gPage.name_txt")); }
    rt::ComboBox* combo() { return dynamic_cast<rt::ComboBox*>(rig->find("gPage.countryCombo")); }
    // Looks for a bitmap among the holder's direct children. Having children is not enough, since
    // the progress ring lives in the holder too.
    bool pictureShown(int holder)
    {
        auto* h = rig->clip("gPage.iHolder" + std::to_string(holder));
        for (int i = 0; i < h->numChildren(); ++i)
            if (dynamic_cast<rt::Bitmap*>(h->getChildAt(i)))
                return true;
        return false;
    }
    // The holder's ring has left its still first frame: it is turning, or gone.
    bool ringMoved(int holder)
    {
        auto* circle = rig->clip("gPage.iHolder" + std::to_string(holder) + ".cprogress");
        if (circle->currentFrame() != 1)
            return true;
        // The ring itself may stay on frame 1 while the dots inside it play, so their frames count
        // as movement as well.
        for (int i = 0; i < circle->numChildren(); ++i)
            if (auto* dot = dynamic_cast<rt::MovieClip*>(circle->getChildAt(i)); dot && dot->currentFrame() > 1)
                return true;
        return false;
    }

    // Declared before the rig so that it is destroyed after it: the game goes first, while its
    // server still exists.
    Server server;
    std::unique_ptr<GameRig> rig;
    // The maximum over all cases of a test, checked once at its end.
    double longestFrameMs = 0;
};

TEST_F(GameOverUnderHostileServer, AFeedThatCannotBeHadShowsNothing)
{
    struct Case {
        const char* name;
        Server::Reply reply;
    };
    const QByteArray good = feedOf(4, server.url(kThumbPath));
    // No length is declared, so the size becomes known only as the body arrives.
    Server::Reply huge = Server::stream("<?xml version=\"1.0\"?><games>",
                                        "<game><gName>x</gName><gPath>http://127.0.0.1/</gPath><iPath>" +
                                            server.url(kThumbPath).toEncoded() + "</iPath></game>",
                                        kHundredMegabytes, "text/xml", Server::Length::Undeclared);
    // In the feed cut 20 bytes before its end the first three games are complete, yet the page
    // must show none of them: a feed counts whole or not at all.
    const Case cases[] = {
        {"100 MB feed", huge},
        {"slow feed", Server::drip(good, 1000)},
        {"feed reset mid-body", Server::reset(good, good.size() / 2, "text/xml")},
        {"feed cut short", Server::cutShort(good, good.size() - 20, "text/xml")},
        {"feed that redirects to itself", Server::redirect(302, kFeedPath)},
    };
    // Routed only so that requests for it can be counted; the check after the loop expects none.
    server.route(kThumbPath, Server::whole(QByteArray(), "image/png"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.route(kFeedPath, c.reply);
        // Taken before the page is reached, because opening the page is what asks for the feed.
        const int before = server.requests(kFeedPath);
        reachGameOver();
        letNetworkRun(kFeedPath, before);
        playFrames(17000);  // past the feed's deadline
        EXPECT_EQ(page().totalGames, 0);
        for (int h = 0; h < 4; ++h) {
            EXPECT_FALSE(pictureShown(h));
            EXPECT_FALSE(ringMoved(h));
            EXPECT_EQ(rig->textOf("gPage.gName" + std::to_string(h)), "");
        }
        EXPECT_EQ(rig->page(), "gameover");
        // Once the deadline has passed, no request may be left hanging.
        EXPECT_EQ(rig->http()->inFlight(), 0);
    }
    EXPECT_EQ(server.requests(kThumbPath), 0);
    EXPECT_LT(longestFrameMs, 100.0);
}

TEST_F(GameOverUnderHostileServer, AThumbnailThatCannotBeHadShowsNothingAndStopsTheChain)
{
    struct Case {
        const char* name;
        Server::Reply reply;
    };
    // The first header claims 400 million pixels, about 1.6 GB at four bytes each, while hardly
    // any data follows; the frame time limit below would show an attempt to work through such a
    // picture on the movie's thread.
    const Case cases[] = {
        {"PNG claiming 20000 x 20000", Server::stall(Server::pngHeader(20000, 20000), 33, "image/png")},
        {"100 MB picture", Server::stream(Server::pngHeader(1000, 1000), QByteArray(4096, 'z'), kHundredMegabytes,
                                          "image/png", Server::Length::Undeclared)},
        {"picture reset mid-body", Server::reset(Server::pngHeader(64, 64), 200, "image/png")},
        {"slow picture", Server::drip(Server::pngHeader(64, 64), 1000)},
        {"a page where a picture should be", Server::whole("<html></html>", "text/html")},
    };
    // The feed itself is good here, so the page knows of four games and has four pictures to ask
    // for.
    server.route(kFeedPath, Server::whole(feedOf(4, server.url(kThumbPath)), "text/xml"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.route(kThumbPath, c.reply);
        const int before = server.requests(kThumbPath);
        reachGameOver();
        letNetworkRun(kThumbPath, before);
        playFrames(17000);  // past the picture's deadline
        // A failed picture costs only the picture: the game count and the first name stay.
        EXPECT_EQ(page().totalGames, 4);
        EXPECT_FALSE(pictureShown(0));
        EXPECT_TRUE(ringMoved(0)) << "the first holder's ring turns on";
        EXPECT_FALSE(rig->textOf("gPage.gName0").isEmpty());
        for (int h = 1; h < 4; ++h) {
            EXPECT_FALSE(pictureShown(h));
            EXPECT_FALSE(ringMoved(h));
        }
        // All four games share one picture address, so a single request in each case shows that
        // the second picture was never begun.
        EXPECT_EQ(server.requests(kThumbPath) - before, 1) << "the chain went on past a failed picture";
        EXPECT_EQ(rig->http()->inFlight(), 0);
    }
    EXPECT_LT(longestFrameMs, 100.0);
}

TEST_F(GameOverUnderHostileServer, AScoreReplyThatCannotBeHadClosesThePanelAndKeepsTheForm)
{
    struct Case {
        const char* name;
        Server::Reply reply;
    };
    // Each body starts with the word for success or leads back to the same address, but none
    // arrives whole in time, so none may count as success. A 307 keeps the request's method and
    // body, so following it repeats the submission itself.
    const Case cases[] = {
        {"slow success", Server::drip("success", 1000)},
        {"success reset before its end", Server::reset("success", 3, "text/plain")},
        {"100 MB of success", Server::stream("success", "success", kHundredMegabytes, "text/plain",
                                             Server::Length::Undeclared)},
        {"success behind a redirect loop", Server::redirect(307, kScorePath)},
    };
    // With no games in the feed there are no thumbnails to fetch, and the score request is the one
    // left to wait for.
    server.route(kFeedPath, Server::whole("<games/>", "text/xml"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.route(kScorePath, c.reply);
        reachGameOver();
        // Filled in for every case, since each has a new page. These values are compared again at
        // the end to show that the form was kept.
        nameField()->setText(QStringLiteral("Ann"));
        combo()->setSelectedIndex(int(combo()->items().indexOf(QStringLiteral("Chad"))));
        // Taken just before the press, which sends the request.
        const int before = server.requests(kScorePath);
        rig->press("gPage.submit_btn");
        letNetworkRun(kScorePath, before);
        playFrames(22000);  // past the submission's twenty seconds
        // The panel is closed by scaling it to nothing, so a horizontal scale of 0 means it is
        // gone.
        EXPECT_EQ(rig->find("gPage.serverMsg")->scaleX(), 0) << "the wait panel is still up";
        EXPECT_EQ(rig->page(), "gameover");
        EXPECT_EQ(nameField()->text(), "Ann");
        EXPECT_EQ(combo()->selectedItem(), "Chad");
        EXPECT_TRUE(rig->opened().empty());
    }
    EXPECT_LT(longestFrameMs, 100.0);
}

}  // namespace
}  // namespace game::testing
