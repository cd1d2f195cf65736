#include "GameRig.h"
#include "LoopbackHttpServer.h"

#include "Bitmap.h"
#include "ComboBox.h"
#include "ContextMenu.h"
#include "MovieClip.h"
#include "TextField.h"

#include <QBuffer>
#include <QImage>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace game::testing {
namespace {

using Answer = LoopbackHttpServer::Answer;
using Exchange = LoopbackHttpServer::Exchange;

// The status is left at Answer's own default; the not-found answer sets its 404 by hand.
Answer reply(QByteArray body, QByteArray contentType = "text/plain; charset=utf-8")
{
    Answer answer;
    answer.body = std::move(body);
    answer.headers.append({"Content-Type", contentType});
    return answer;
}

// Encodes a plain picture in memory, with no file: the buffer writes straight into the array that
// is returned.
QByteArray png(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A form body read back the way a server's form parser reads it.
std::map<QString, QString> formFields(const QByteArray& body)
{
    // A map, so fields are compared whatever their order in the body; if a name came twice, the
    // later value would replace the earlier.
    std::map<QString, QString> fields;
    for (QByteArray pair : body.split('&')) {
        // A plus sign stands for a blank, and it has to be turned before percent decoding:
        // "a%2Bb+c" becomes "a%2Bb c" and then "a+b c". The other way round, the decoded plus
        // would be lost as a blank too.
        pair.replace('+', ' ');
        const qsizetype eq = pair.indexOf('=');
        fields[QString::fromUtf8(QByteArray::fromPercentEncoding(pair.left(eq)))] =
            QString::fromUtf8(QByteArray::fromPercentEncoding(pair.mid(eq + 1)));
    }
    return fields;
}

// A feed of n games; game i's page is <server>/game/i and its picture <server>/thumb/i.png.
QByteArray feedOf(int n, const QUrl& server)
{
    // With n = 0 this is still a well-formed document, a games element with nothing in it. The
    // addresses are absolute, so the page needs no base address to follow them.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<games>\n";
    for (int i = 0; i < n; ++i) {
        const QByteArray base = server.toString().toUtf8();
        xml += "<game><gName>Game " + QByteArray::number(i) + "</gName><gPath>" + base + "/game/" +
               QByteArray::number(i) + "</gPath><iPath>" + base + "/thumb/" + QByteArray::number(i) +
               ".png</iPath></game>\n";
    }
    return xml + "</games>\n";
}

// Ends the game as the clock's time-out does, as a handler of the movie.
void endGame(GameRig& rig)
{
    // Called through runHandler, and not directly, so that the movie's code runs the way it does
    // when an event of the movie sets it off.
    rig.player().player().runHandler([&] { rig.game().gameoverfun(); });
}

// The game-over page of a real episode, its score server, web site and tracking service
// one HTTP server on 127.0.0.1.
class OnlineGameOver : public ::testing::Test {
protected:
    // Declared before the rig, so it is destroyed after it: the movie is gone before the server it
    // talks to. The lambda reads the members below at each request, not when it is made.
    LoopbackHttpServer server{[this](const Exchange& e) { return answer(e); }};
    QByteArray feed;
    // The default lets a submission succeed; tests of other outcomes replace it before they press
    // submit.
    Answer scoreAnswer = reply("success");
    // Whole request targets such as "/thumb/3.png", looked up when the picture is asked for, so
    // one may still be added after the feed is in.
    std::set<QByteArray> missingPictures;
    std::unique_ptr<GameRig> rig;

    // Plays all the outside services at once, told apart by the target alone. What has no branch
    // here, the usage ping among them, gets a 404 but is still counted among the received
    // requests.
    Answer answer(const Exchange& e)
    {
        if (e.target == "/othergames-xml/otherGame.xml")
            return reply(feed, "text/xml");
        if (e.target == "/saveScore1.php")
            return scoreAnswer;
        if (e.target.startsWith("/thumb/") && !missingPictures.count(e.target)) {
            // Pictures of every shape: wide, tall, tiny.
            const int i = e.target.mid(7).split('.').value(0).toInt();
            // Game 5 gives 30 + 97 * 2 = 224 by 9 + 61 * 1 = 70 with hue 180; game 0 gives the
            // tiny 30 by 9. The hue must stay below 360, so this serves game numbers up to 9.
            return reply(png(30 + 97 * (i % 3), 9 + 61 * (i % 4), QColor::fromHsv(36 * i, 200, 220)), "image/png");
        }
        Answer none;
        none.status = 404;
        return none;
    }

    // Leaves a game at level 1 with one number found, hence a score of 100. It may be called again
    // within a test: a fresh rig replaces the old one, while the server and its list of received
    // requests carry on. A failed assertion in here returns from this helper alone, not from the
    // test.
    void reachGameOver(int episode = 5, const std::string& movieUrl = {})
    {
        rig = std::make_unique<GameRig>(episode, Outside{movieUrl, QStringLiteral("remote"), server.url({})});
        rig->toGamePage();
        // In the later engine a visit opens with an instruction of some seconds, so the hit has to
        // wait until the level is live.
        if (rig->options().later())
            rig->waitForLiveLevel();
        rig->hitNumber(1);
        endGame(*rig);
        ASSERT_EQ(rig->page(), "gameover");
    }
    // Until every request has been answered and its completion has run.
    void settleNetwork() { ASSERT_TRUE(rig->settle([&] { return rig->http()->inFlight() == 0; })); }

    // Matches by prefix and counts over the whole test, across rigs: "/thumb/" takes in every
    // picture, and "/thumb/2" would take in "/thumb/20.png" as well.
    int requestsTo(const QByteArray& prefix) const
    {
        return int(std::count_if(server.received().begin(), server.received().end(),
                                 [&](const Exchange& e) { return e.target.startsWith(prefix); }));
    }
    // Valid once the game-over page has been reached; before that there may be no object to refer
    // to.
    gameOver& page() { return *rig->game().gOver; }
    rt::ComboBox* combo() { return dynamic_cast<rt::ComboBox*>(rig->find("gPage.countryCombo")); }
    rt::TextField* nameField() { return dynamic_cast<rt::TextField*>(rig->find("gPage.name_txt")); }
    // The name must be spelled as in the list: one that is not there gives index -1, which selects
    // no country.
    void chooseCountry(const QString& name) { combo()->setSelectedIndex(int(combo()->items().indexOf(name))); }
    bool messageShown() { return rig->find("gPage.msgBox_mc")->visible(); }
    // The wait panel is opened and closed by scaling: 0 is closed, 1 is fully open over the page.
    double panelScale() { return rig->find("gPage.serverMsg")->scaleX(); }
    bool panelRingShown() { return rig->find("gPage.serverMsg.circleLoader")->visible(); }

    // The holder has its ring as a child too, so the picture is looked for by type. Null means
    // that no picture has been put in.
    rt::Bitmap* picture(int holder)
    {
        auto* h = rig->clip("gPage.iHolder" + std::to_string(holder));
        for (int i = 0; i < h->numChildren(); ++i) {
            if (auto* b = dynamic_cast<rt::Bitmap*>(h->getChildAt(i)))
                return b;
        }
        return nullptr;
    }
    // The holder's ring: 0 gone (frame 2), 1 still, 2 turning.
    int ring(int holder)
    {
        auto* circle = rig->clip("gPage.iHolder" + std::to_string(holder) + ".cprogress");
        // The second frame is where the ring is gone, so this is asked first; the dots say nothing
        // once it is reached.
        if (circle->currentFrame() == 2)
            return 0;
        // A ring at rest has its dots on their first frame, so a single dot past frame 1 is enough
        // to call it turning.
        for (int i = 0; i < circle->numChildren(); ++i) {
            if (auto* dot = dynamic_cast<rt::MovieClip*>(circle->getChildAt(i)); dot && dot->currentFrame() > 1)
                return 2;
        }
        return 1;
    }
};

// Goes through the form's checks in order: no name, then a name without a country. The count of
// posts is taken after the network has settled, so a post sent by mistake would have arrived by
// then.
TEST_F(OnlineGameOver, TheNameIsAskedForFirstThenTheCountryAndNothingIsSentUntilBothAreGiven)
{
    reachGameOver();
    settleNetwork();
    EXPECT_EQ(rig->textOf("gPage.score_txt"), "100");
    // The list: "All Countries" selected, then the 204 names in code-unit order (capitals
    // before small letters, "Guinea" before "Guinea-Bissau").
    const QStringList expected{
        "All Countries",
        "Afghanistan", "Albania", "Algeria", "Andorra", "Angola", "Antigua and Barbuda", "Arabia",
        "Argentina", "Armenia", "Australia", "Austria", "Azerbaijan", "Bahamas", "Bahrain",
        "Bangladesh", "Barbados", "Belarus", "Belgium", "Belize", "Benin", "Bhutan", "Bolivia",
        "Bosnia and Herzegovina", "Botswana", "Brazil", "Brunei", "Bulgaria", "Burkina",
        "Burma (Myanmar)", "Burundi", "Cambodia", "Cameroon", "Canada", "Cape",
        "Central African Republic", "Chad", "Chile", "China", "Colombia", "Comoros", "Congo",
        "Costa Rica", "Croatia", "Cuba", "Cyprus", "Czech Republic", "Darussalam", "Denmark",
        "Djibouti", "Dominica", "Dominican Republic", "East", "Ecuador", "Egypt", "England",
        "Equatorial Guinea", "Eritrea", "Estonia", "Ethiopia", "Faso", "Fiji", "Finland", "France",
        "Gabon", "Gambia", "Georgia", "Germany", "Ghana", "Great Britain", "Greece", "Grenada",
        "Guatemala", "Guinea", "Guinea-Bissau", "Guyana", "Haiti", "Honduras", "Hungary", "Iceland",
        "India", "Indonesia", "Iran", "Iraq", "Ireland", "Israel", "Italy", "Jamaica", "Japan",
        "Jordan", "Kazakhstan", "Kenya", "Kiribati", "Korea (North)", "Korea (South)", "Kosovo",
        "Kuwait", "Kyrgyzstan", "Laos", "Latvia", "Lebanon", "Leone", "Lesotho", "Liberia", "Libya",
        "Liechtenstein", "Lithuania", "Lucia Vincent", "Luxembourg", "Macedonia", "Madagascar",
        "Malawi", "Malaysia", "Maldives", "Mali", "Malta", "Marshall Islands", "Mauritania",
        "Mauritius", "Mexico", "Micronesia", "Moldova", "Monaco", "Mongolia", "Montenegro",
        "Morocco", "Mozambique", "Myanmar", "Namibia", "Nauru", "Nepal", "Netherlands", "Nevis",
        "New Zealand", "Nicaragua", "Niger", "Nigeria", "Northern Ireland", "Norway", "Oman",
        "Pakistan", "Palau", "Palestinian", "Panama", "Papua new Guinea", "Paraguay", "Peru",
        "Philippines", "Poland", "Portugal", "Qatar", "Romania", "Russia", "Rwanda", "Salvador",
        "Scotland", "Senegal", "Serbia", "Seychelles", "Sierra", "Singapore", "Slovakia",
        "Slovenia", "Solomon Islands", "Somalia", "South Africa", "Spain", "Sri Lanka", "Sudan",
        "Suriname", "Swaziland", "Sweden", "Switzerland", "Syria", "Taiwan", "Tajikistan",
        "Tanzania", "Thailand", "Timor", "Tobago", "Togo", "Tonga", "Trinidad", "Tunisia", "Turkey",
        "Turkmenistan", "Tuvalu", "Uganda", "Ukraine", "United Arab Emirates", "United Kingdom",
        "United States", "Uruguay", "Uzbekistan", "Vanuatu", "Vatican", "Venezuela", "Verde",
        "Vietnam", "Wales", "Western Sahara*", "Yemen", "Zaire", "Zambia", "Zimbabwe",
    };
    // Guards the table above: 1 + 204 entries. A slip in it shows up here as a wrong count before
    // the lists are compared.
    ASSERT_EQ(expected.size(), 205);
    EXPECT_EQ(combo()->items(), expected);
    EXPECT_EQ(combo()->selectedIndex(), 0);

    EXPECT_FALSE(messageShown());
    rig->press("gPage.submit_btn");
    EXPECT_TRUE(messageShown());
    EXPECT_EQ(rig->textOf("gPage.msgBox_mc.msg_txt"), "Enter your name");
    // The box covers the page: with the form now filled in, a press where the submit button
    // lies lands on the box, and nothing is sent.
    nameField()->setText(QStringLiteral("Ann"));
    chooseCountry(QStringLiteral("Chad"));
    rig->press("gPage.submit_btn");
    settleNetwork();
    EXPECT_EQ(requestsTo("/saveScore1.php"), 0);
    EXPECT_EQ(rig->textOf("gPage.msgBox_mc.msg_txt"), "Enter your name");
    EXPECT_EQ(panelScale(), 0);
    rig->press("gPage.msgBox_mc.ok_btn");
    EXPECT_FALSE(messageShown());

    // The name stays filled in, so this press gets past the first check and reaches the one for
    // the country.
    chooseCountry(QStringLiteral("All Countries"));
    rig->press("gPage.submit_btn");
    EXPECT_EQ(rig->textOf("gPage.msgBox_mc.msg_txt"), "Select your country");
    rig->press("gPage.msgBox_mc.ok_btn");
    // Gives a panel that opened by mistake time to grow, so that the scale of 0 below means it
    // stayed closed.
    rig->wait(1000);
    settleNetwork();
    EXPECT_EQ(requestsTo("/saveScore1.php"), 0);
    EXPECT_EQ(panelScale(), 0);
}

TEST_F(OnlineGameOver, ASuccessfulSubmissionSendsTheSixFieldsThenOpensTheHighScorePageAndStartsAgain)
{
    reachGameOver();
    settleNetwork();
    // The plus, ampersand, equals and percent signs all mean something in a form body, and the
    // Cyrillic letters take more than one byte each. The name survives only if it is encoded in
    // full.
    const QString name = QStringLiteral("a+b&c=d%e Ёж");
    nameField()->setText(name);
    chooseCountry(QStringLiteral("Russia"));
    rig->press("gPage.submit_btn");
    EXPECT_FALSE(messageShown());
    EXPECT_TRUE(panelRingShown());
    rig->wait(250);
    EXPECT_GT(panelScale(), 0.5);  // growing (back easing overshoots on the way)
    EXPECT_EQ(rig->page(), "gameover");

    // The return to the start page is the last step of a success, so the post and the opened
    // address can be checked after it.
    ASSERT_TRUE(rig->settle([&] { return rig->page() == "startpage"; }));
    ASSERT_EQ(requestsTo("/saveScore1.php"), 1);
    const Exchange& post =
        *std::find_if(server.received().begin(), server.received().end(),
                      [](const Exchange& e) { return e.target == "/saveScore1.php"; });
    EXPECT_EQ(post.method, "POST");
    EXPECT_TRUE(post.headers.value("content-type").startsWith("application/x-www-form-urlencoded"));
    // The score is 100 for the one number found, on level 1. The site address is the host alone,
    // without the server's port.
    const std::map<QString, QString> expected{
        {"userName", name},          {"selectCountry", "Russia"}, {"userScore", "100"},
        {"userLevel", "1"},          {"siteAddress", "127.0.0.1"}, {"gameId", QString::number(rig->options().gameId)},
    };
    EXPECT_EQ(formFields(post.body), expected);
    const QUrl highScores = server.url(QStringLiteral("/index.php?pgname=highscore&gameId=%1").arg(rig->options().gameId));
    // Comparing the whole list also shows that the page was opened once and nothing else with it.
    EXPECT_EQ(rig->opened(), std::vector<QUrl>{highScores});
}

TEST_F(OnlineGameOver, EpisodesWithAPageOfTheirOwnOpenIt)
{
    for (int episode : {6, 2}) {
        SCOPED_TRACE(episode);
        // Builds a new rig for each episode, so the list of opened addresses starts empty in both
        // rounds.
        reachGameOver(episode);
        nameField()->setText(QStringLiteral("Ann"));
        chooseCountry(QStringLiteral("Chad"));
        rig->press("gPage.submit_btn");
        ASSERT_TRUE(rig->settle([&] { return rig->page() == "startpage"; }));
        // The episode has to bring a page of its own, or the expected address below would be an
        // empty one.
        ASSERT_FALSE(rig->options().highScorePath.empty());
        EXPECT_EQ(rig->opened(), std::vector<QUrl>{QUrl(QString::fromStdString(rig->options().highScorePath))});
    }
}

// A score server that holds every submission until the test answers it; everything else
// gets an empty answer at once.
class HeldReplies {
public:
    // Reads just enough HTTP to know when a request is complete. Since a fatal assertion cannot be
    // used in a constructor, a failure to listen is thrown.
    HeldReplies()
    {
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            // One signal may stand for several waiting connections, so they are taken until none
            // is left.
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // A request can arrive in pieces, so the bytes are gathered per connection and
                    // looked at again whenever more come in.
                    QByteArray& in = buffers_[socket];
                    in += socket->readAll();
                    const qsizetype headEnd = in.indexOf("\r\n\r\n");
                    if (headEnd < 0 || in.isEmpty())
                        return;
                    const QByteArray head = in.left(headEnd).toLower();
                    const qsizetype at = head.indexOf("content-length:");
                    // The header's name with its colon is 15 characters long, so the number lies
                    // between there and the end of that line: "content-length: 42" gives " 42",
                    // trimmed to 42. A request without the header has no body to wait for and
                    // counts as 0.
                    const qsizetype length = at < 0 ? 0 : head.mid(at + 15, head.indexOf('\r', at) - at - 15).trimmed().toLongLong();
                    // The 4 is the blank line between head and body. With a head of 200 bytes and
                    // a body of 42, nothing happens until 246 bytes are in.
                    if (in.size() < headEnd + 4 + length)
                        return;
                    // Decided before the buffer is emptied, since the request line is gone after
                    // that.
                    const bool submission = in.startsWith("POST /saveScore1.php ");
                    in.clear();
                    if (submission)
                        held_.push_back(socket);
                    else
                        answer(socket, "");
                });
            }
        });
        // Port 0 lets the system pick a free port, so tests running side by side do not collide;
        // url() tells which one it was.
        if (!server_.listen(QHostAddress::LocalHost, 0))
            throw std::runtime_error("cannot listen on 127.0.0.1");
    }

    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort())); }
    // Counts the submissions that have arrived, answered or not: answering takes none out, so
    // after a second try the count is 2.
    int held() const { return int(held_.size()); }
    // Takes the index in order of arrival, so the first submission stays number 0 after it has
    // been answered. An index past the end throws.
    void answerHeld(int i, const QByteArray& body) { answer(held_.at(std::size_t(i)), body); }

private:
    static void answer(QTcpSocket* socket, const QByteArray& body)
    {
        // The client may have closed the connection while its submission was held, and the socket
        // may be gone with it; there is then nobody to answer.
        if (!socket)
            return;
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        // Closes after the written bytes have gone out, as the answer's Connection header
        // announced.
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    std::map<QTcpSocket*, QByteArray> buffers_;
    // Guarded pointers: one turns null when its socket is deleted, which answer() then sees.
    std::vector<QPointer<QTcpSocket>> held_;
};

// Plays a game to its game-over page and fills in the form: a name and a country.
void reachFilledForm(GameRig& rig)
{
    rig.toGamePage();
    rig.hitNumber(1);
    endGame(rig);
    // Failing here leaves this function but not the calling test, which is why callers that go on
    // to rely on the page check it again.
    ASSERT_EQ(rig.page(), "gameover");
    dynamic_cast<rt::TextField*>(rig.find("gPage.name_txt"))->setText(QStringLiteral("Ann"));
    auto* combo = dynamic_cast<rt::ComboBox*>(rig.find("gPage.countryCombo"));
    combo->setSelectedIndex(int(combo->items().indexOf(QStringLiteral("Chad"))));
}

// Presses of the submit button while the score is on its way send nothing more: a score is
// stored once, however quickly the button is pressed. A reply that comes once the player has
// left the page (here by "play again", while the score was on its way) belongs to nothing on
// screen and is ignored.
TEST(GameOverReplies, AScoreIsSentOnceAndAReplyAfterThePageWasLeftIsIgnored)
{
    HeldReplies server;
    GameRig rig(5, Outside{{}, QStringLiteral("remote"), server.url()});
    reachFilledForm(rig);
    ASSERT_EQ(rig.page(), "gameover");
    for (int i = 0; i < 5; ++i)
        rig.press("gPage.submit_btn");  // at once, before the wait panel has grown over the page
    ASSERT_TRUE(rig.settle([&] { return server.held() == 1; }));
    // The result is left unread on purpose: running out the 300 ms is the good outcome, and the
    // count is judged on the next line.
    rig.settle([&] { return server.held() > 1; }, 300);   // a second post would be here by now
    EXPECT_EQ(server.held(), 1) << "the score was sent more than once";

    // The page is left with its request still unanswered, and a new game is begun, so the reply
    // will come in on the game page.
    rig.press("gPage.pAgain_btn");
    ASSERT_EQ(rig.page(), "startpage");
    rig.press("start_btn");
    rig.press("ply_btn");
    ASSERT_EQ(rig.page(), "gamepage");
    // This is the reply that would open the high-score page and go to the start page if the old
    // page still listened.
    server.answerHeld(0, "success");
    ASSERT_TRUE(rig.settle([&] { return rig.http()->inFlight() == 0; }));
    // Lets the movie run on after the reply, so that a late change of page would show.
    rig.frames(2);
    EXPECT_EQ(rig.page(), "gamepage");
    EXPECT_TRUE(rig.opened().empty()) << "the high-score page opened for a page no longer shown";
}

// A movie that may not use the network sends nothing: SUBMIT leaves the page as it was, the
// wait panel gone again, and the buttons still work.
TEST(GameOverReplies, WithoutTheNetworkASubmissionLeavesThePageUsable)
{
    // Made without any outside settings, this movie has no server to send to.
    GameRig rig(5);
    reachFilledForm(rig);
    ASSERT_EQ(rig.page(), "gameover");
    rig.press("gPage.submit_btn");
    // Time enough for the panel to open and close again, so that a scale of 0 means gone and not
    // yet to come.
    rig.wait(1500);
    EXPECT_EQ(rig.find("gPage.serverMsg")->scaleX(), 0.0) << "the wait panel covers the page";
    rig.press("gPage.pAgain_btn");
    EXPECT_EQ(rig.page(), "startpage");
}

// Once the answer is in, the form may be sent again: a failed submission is tried anew.
TEST(GameOverReplies, AFailedSubmissionMayBeSentAgain)
{
    HeldReplies server;
    GameRig rig(5, Outside{{}, QStringLiteral("remote"), server.url()});
    reachFilledForm(rig);
    rig.press("gPage.submit_btn");
    ASSERT_TRUE(rig.settle([&] { return server.held() == 1; }));
    // An answer without the word "success" in it counts as a failure, whatever its HTTP status.
    server.answerHeld(0, "busy");
    ASSERT_TRUE(rig.settle([&] { return rig.http()->inFlight() == 0; }));
    rig.wait(1000);   // the wait panel shrinks away
    rig.press("gPage.submit_btn");
    EXPECT_TRUE(rig.settle([&] { return server.held() == 2; })) << "a second try after a failed one was not sent";
}

struct ReplyCase {
    // Becomes the last part of the test's name, so it may hold letters, digits and underscores but
    // no blanks.
    const char* name;
    QByteArray body;
    // Whether the reply takes the player off the game-over page.
    bool success;
};

// The fixture is already a test class, so the parameter comes in through the interface;
// TestWithParam would bring in a second test base.
class Replies : public OnlineGameOver, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(Replies, OnlySmallLetterSuccessAnywhereLeavesThePage)
{
    scoreAnswer = reply(GetParam().body);
    reachGameOver();
    settleNetwork();
    nameField()->setText(QStringLiteral("   "));  // blanks are a name
    chooseCountry(QStringLiteral("Wales"));
    rig->press("gPage.submit_btn");
    // Both conditions are needed: nothing in flight would hold before the post has gone out too,
    // and the count alone would not wait for the reply to be handled.
    ASSERT_TRUE(rig->settle([&] { return requestsTo("/saveScore1.php") == 1 && rig->http()->inFlight() == 0; }));
    rig->wait(600);
    if (GetParam().success) {
        EXPECT_EQ(rig->page(), "startpage");
        EXPECT_EQ(rig->opened().size(), 1u);
        return;
    }
    // The panel closes; the form stays as it was, with no message, and can be sent again.
    EXPECT_EQ(rig->page(), "gameover");
    EXPECT_TRUE(rig->opened().empty());
    EXPECT_EQ(panelScale(), 0);
    EXPECT_FALSE(panelRingShown());
    EXPECT_FALSE(messageShown());
    EXPECT_EQ(nameField()->text(), "   ");
    EXPECT_EQ(combo()->selectedItem(), "Wales");
    // The server gives the same failing answer again; what counts is that a second post arrives,
    // so the form was not left locked.
    rig->press("gPage.submit_btn");
    EXPECT_TRUE(rig->settle([&] { return requestsTo("/saveScore1.php") == 2; }));
}

// The page looks for "success" as a piece of text, with case: "unsuccessful" contains it and
// passes, while "Success" and "SUCCESS failed" do not.
INSTANTIATE_TEST_SUITE_P(GameOver, Replies,
                         ::testing::Values(ReplyCase{"Word", "ok success", true},
                                           ReplyCase{"InsideAWord", "unsuccessful", true},
                                           ReplyCase{"Capital", "Success", false}, ReplyCase{"Empty", "", false},
                                           ReplyCase{"Capitals", "SUCCESS failed", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnlineGameOver, ASubmissionUnansweredForTwentySecondsClosesThePanelAndKeepsTheForm)
{
    // The server takes the post but sends no answer, so the request stays open and the movie's own
    // time limit has to end the wait.
    scoreAnswer.silent = true;
    reachGameOver();
    settleNetwork();
    nameField()->setText(QStringLiteral("Ann"));
    chooseCountry(QStringLiteral("Chad"));
    rig->press("gPage.submit_btn");
    ASSERT_TRUE(rig->settle([&] { return requestsTo("/saveScore1.php") == 1; }));
    // Stops 1 s short of the limit. The next wait goes on to 20.6 s, which leaves 0.6 s after the
    // limit for the panel to close.
    rig->wait(19000);
    EXPECT_EQ(panelScale(), 1);  // still waiting, the page covered
    EXPECT_TRUE(panelRingShown());
    rig->wait(1600);
    EXPECT_EQ(panelScale(), 0);
    EXPECT_FALSE(panelRingShown());
    EXPECT_EQ(rig->page(), "gameover");
    EXPECT_EQ(nameField()->text(), "Ann");
    EXPECT_EQ(combo()->selectedItem(), "Chad");
    EXPECT_FALSE(messageShown());
    EXPECT_TRUE(rig->opened().empty());
}

TEST_F(OnlineGameOver, AFeedOfThreeFillsThreeHoldersInSomeOrderAndAPressOpensTheGame)
{
    feed = feedOf(3, server.url({}));
    reachGameOver();
    settleNetwork();
    EXPECT_EQ(page().totalGames, 3);
    // A sorted copy: the order is drawn at random, so the test checks that games 0, 1 and 2 each
    // come once and not where they land.
    std::vector<int> order = page().imageRand;
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    for (int h = 0; h < 3; ++h) {
        SCOPED_TRACE(h);
        // The holder's place in the drawn order gives its game. With an order of 2, 0, 1, holder 0
        // has to show "Game 2" and lead to /game/2.
        const int game = page().imageRand[h];
        EXPECT_EQ(rig->textOf("gPage.gName" + std::to_string(h)), QStringLiteral("Game %1").arg(game));
        EXPECT_EQ(page().urlPath(h), server.url(QStringLiteral("/game/%1").arg(game)).toString());
        rt::Bitmap* shown = picture(h);
        ASSERT_NE(shown, nullptr);
        const QRectF box = shown->getBounds(rig->clip("gPage.iHolder" + std::to_string(h)));
        // The pictures sent are 30 by 9, 127 by 70 and 224 by 131, yet each has to fill the same
        // square: both sides are scaled to 70 and the proportions are not kept.
        EXPECT_EQ(box, QRectF(0, 0, 70, 70));
        EXPECT_EQ(ring(h), 0);
    }
    // With three games the fourth holder gets no picture and no name, and its ring does not start
    // to turn.
    EXPECT_EQ(picture(3), nullptr);
    EXPECT_EQ(rig->textOf("gPage.gName3"), "");
    EXPECT_EQ(ring(3), 1);

    rig->press("gPage.iHolder1");
    EXPECT_EQ(rig->opened(), std::vector<QUrl>{QUrl(page().urlPath(1))});
}

// A double press is one press: the game's page opens once. A press a second later is a
// press of its own and opens it again.
TEST_F(OnlineGameOver, ADoublePressOnAThumbnailOpensItsPageOnce)
{
    feed = feedOf(2, server.url({}));
    reachGameOver();
    settleNetwork();
    rig->press("gPage.iHolder0");
    // Close enough to the first press to count as its second half; the full second waited further
    // down is not.
    rig->wait(80);
    rig->press("gPage.iHolder0");
    EXPECT_EQ(rig->opened().size(), 1u);
    rig->wait(1000);
    rig->press("gPage.iHolder0");
    EXPECT_EQ(rig->opened().size(), 2u);
}

// A title too long for its box is cut after a whole word and ends with an ellipsis; a short
// one stands as it is.
TEST_F(OnlineGameOver, ALongTitleIsCutAtAWordAndEndsWithAnEllipsis)
{
    const QByteArray base = server.url({}).toString().toUtf8();
    const QString longTitle = QStringLiteral("The Great Adventure of the Hidden Numbers in the Old Castle by the Sea at Night");
    feed = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<games><game><gName>" + longTitle.toUtf8() + "</gName><gPath>" + base +
           "/game/0</gPath><iPath>" + base + "/thumb/0.png</iPath></game></games>\n";
    reachGameOver();
    settleNetwork();
    auto* title = dynamic_cast<rt::TextField*>(rig->find("gPage.gName0"));
    ASSERT_NE(title, nullptr);
    const QString shown = title->text();
    // The ellipsis is the single character U+2026, not three dots, so taking one character off
    // gives back the kept part.
    ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    const QString kept = shown.chopped(1);
    // The kept part must be followed by a blank in the full title. "The Great Adventure" is 19
    // characters long and the character at index 19 is a blank, so a cut there would pass; one
    // after "Advent" would not.
    EXPECT_TRUE(longTitle.startsWith(kept) && longTitle.at(kept.size()) == u' ') << "cut inside a word: " << shown.toStdString();
    // A cut down to a word or two would pass the checks above, so a least length is asked for as
    // well.
    EXPECT_GT(kept.size(), 10);
    // The half pixel allows for rounding in the measured text height.
    EXPECT_LE(title->textHeight(), title->boxHeight() + 0.5) << "the cut title still runs past its box";
}

TEST_F(OnlineGameOver, AFeedOfTenShowsFourDifferentGamesOneLoadAtATime)
{
    feed = feedOf(10, server.url({}));
    reachGameOver();
    settleNetwork();
    std::set<QString> shown;
    for (int h = 0; h < 4; ++h) {
        ASSERT_NE(picture(h), nullptr);
        shown.insert(page().urlPath(h));
    }
    EXPECT_EQ(shown.size(), 4u);
    // Ten games are in the feed but four holders are on the page, so the six games left over cost
    // no request.
    EXPECT_EQ(requestsTo("/thumb/"), 4);
}

TEST_F(OnlineGameOver, AThumbnailThatFailsKeepsItsRingTurningAndStopsTheChain)
{
    feed = feedOf(10, server.url({}));
    reachGameOver();
    // Which game lands second is only known once the feed is in: fail that one.
    ASSERT_TRUE(rig->settle([&] { return page().totalGames == 10; }));
    // The server looks this up when the picture is requested. The second load waits for the first,
    // so the entry is in place in time.
    missingPictures.insert("/thumb/" + QByteArray::number(page().imageRand[1]) + ".png");
    settleNetwork();
    rig->frames(10);
    EXPECT_NE(picture(0), nullptr);
    EXPECT_EQ(picture(1), nullptr);
    EXPECT_EQ(ring(1), 2);
    // The name is written before the picture arrives, so it stands there although the picture
    // failed.
    EXPECT_FALSE(rig->textOf("gPage.gName1").isEmpty());
    EXPECT_EQ(picture(2), nullptr);
    EXPECT_EQ(ring(2), 1);
    // The first and the failed second. Each load is started by the one before it, so holders 2 and
    // 3 stay untouched.
    EXPECT_EQ(requestsTo("/thumb/"), 2);
    rig->press("gPage.iHolder1");
    // A holder without its picture does not react, even though its name is shown.
    EXPECT_TRUE(rig->opened().empty());
}

TEST_F(OnlineGameOver, AFeedWithNothingToShowLeavesTheHoldersEmptyAndStill)
{
    const std::vector<QByteArray> feeds{
        "<games></games>",
        "<games><game><gName>x</gName>",                    // cut short
        "<games><game><gName>&nbsp;</gName></game></games>",  // an entity XML does not know
        "not xml at all",
        "",
    };
    for (const QByteArray& body : feeds) {
        SCOPED_TRACE(body.toStdString());
        feed = body;
        // A fresh rig for each feed, so nothing left over from the one before can pass for a
        // result.
        reachGameOver();
        settleNetwork();
        EXPECT_EQ(page().totalGames, 0);
        for (int h = 0; h < 4; ++h) {
            EXPECT_EQ(picture(h), nullptr);
            EXPECT_EQ(ring(h), 1);
            EXPECT_EQ(rig->textOf("gPage.gName" + std::to_string(h)), "");
        }
    }
    // The server outlives the rigs, so this one count covers all the feeds.
    EXPECT_EQ(requestsTo("/thumb/"), 0);
}

TEST_F(OnlineGameOver, AddressesFromTheFeedThatAreNotWebAddressesAreNeverFetchedNorOpened)
{
    const QByteArray base = server.url({}).toString().toUtf8();
    // The picture's address is a good one, so the thumbnail appears and can be pressed. What is
    // tested is that the press opens nothing.
    feed = "<games><game><gName>Bad page</gName><gPath>javascript:alert(1)</gPath><iPath>" + base +
           "/thumb/1.png</iPath></game></games>";
    reachGameOver();
    settleNetwork();
    ASSERT_NE(picture(0), nullptr);
    rig->press("gPage.iHolder0");
    EXPECT_TRUE(rig->opened().empty());

    feed = "<games><game><gName>Bad picture</gName><gPath>" + base + "/game/1</gPath><iPath>file://" +
           base.mid(7) + "/thumb/2.png</iPath></game></games>";
    reachGameOver();
    settleNetwork();
    EXPECT_EQ(picture(0), nullptr);
    // A refused address ends like a failed load, with the ring left turning.
    EXPECT_EQ(ring(0), 2);
    // Asks for game 2's picture by name, since the first half of the test has already fetched game
    // 1's.
    EXPECT_EQ(requestsTo("/thumb/2"), 0);
}

TEST_F(OnlineGameOver, AddressesOfAPrettyPrintedFeedAreReadAsWrittenByHand)
{
    // A feed laid out over several lines: blanks and line breaks round each address.
    const QByteArray base = server.url({}).toString().toUtf8();
    feed = "<games>\n  <game>\n    <gName>Laid out</gName>\n    <gPath>\n      " + base +
           "/game/0\n    </gPath>\n    <iPath>\n      " + base + "/thumb/0.png\n    </iPath>\n  </game>\n</games>\n";
    reachGameOver();
    settleNetwork();
    ASSERT_NE(picture(0), nullptr);
    EXPECT_EQ(ring(0), 0);
    rig->press("gPage.iHolder0");
    EXPECT_EQ(rig->opened(), std::vector<QUrl>{server.url(QStringLiteral("/game/0"))});
}

struct PingCase {
    const char* name;
    // Where the movie believes it was loaded from; empty stands for one embedded in the program.
    std::string movieUrl;
    // A web address is sent as it is, while a file or an embedded movie is reported as "local", so
    // no path of the player's computer goes out.
    QString sent;  // the `url` field
};

class UsagePing : public OnlineGameOver, public ::testing::WithParamInterface<PingCase> {};

TEST_P(UsagePing, EveryGamePageEntryPostsTheEpisodeAndAddsAnEmptyTracker)
{
    // Built here and not by reachGameOver(): the ping goes out on entering the game page, and
    // stopping there keeps the game-over page's requests out of the way.
    rig = std::make_unique<GameRig>(7, Outside{GetParam().movieUrl, QStringLiteral("remote"), server.url({})});
    rig->toGamePage();
    ASSERT_TRUE(rig->settle([&] { return requestsTo("/ping") == 1 && rig->http()->inFlight() == 0; }));
    // The last request is the ping, as the game-over page has not been reached and has asked for
    // nothing.
    const Exchange& ping = server.received().back();
    EXPECT_EQ(ping.method, "POST");
    EXPECT_TRUE(ping.headers.value("content-type").startsWith("application/x-www-form-urlencoded"));
    const std::map<QString, QString> expected{
        {"sb", "remote"}, {"v", "Zorvik 1.0"}, {"swfid", QString::fromStdString(rig->options().trackingId)},
        {"mv", "8"},      {"fv", "9"},        {"url", GetParam().sent},
    };
    EXPECT_EQ(formFields(ping.body), expected);
    auto* tracker = dynamic_cast<rt::Container*>(rig->find("mochibot"));
    ASSERT_NE(tracker, nullptr);
    // The tracker is there in name, but nothing from the answer has been loaded into it.
    EXPECT_EQ(tracker->numChildren(), 0);  // the answer is never played
}

INSTANTIATE_TEST_SUITE_P(GameOver, UsagePing,
                         ::testing::Values(PingCase{"FromTheWeb", "http://games.test/zorvik7.swf",
                                                    "http://games.test/zorvik7.swf"},
                                           PingCase{"FromAFile", "file:///home/ann/zorvik7.swf", "local"},
                                           PingCase{"Embedded", "", "local"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A long session enters the game page at every level: each entry pings, and the root keeps
// one tracker rather than one per entry.
TEST_F(OnlineGameOver, EveryGamePageEntryPingsAndTheRootKeepsOneTracker)
{
    rig = std::make_unique<GameRig>(7, Outside{"http://games.test/zorvik7.swf", QStringLiteral("remote"),
                                               server.url({})});
    rig->toGamePage();
    // All twenty numbers complete level 1, and level 2 enters the game page anew; that second
    // entry is what has to send the second ping.
    rig->hitNumbers(1, 20);
    ASSERT_TRUE(rig->waitUntil([&] { return rig->game().level == 2 && rig->page() == "gamepage"; }, 8000));
    ASSERT_TRUE(rig->settle([&] { return requestsTo("/ping") == 2 && rig->http()->inFlight() == 0; }));
    int trackers = 0;
    // Counted over the children, since a lookup by name gives one object and would not show a
    // second one.
    for (const auto& child : rig->game().children())
        trackers += child->name() == "mochibot";
    EXPECT_EQ(trackers, 1);
}

TEST_F(OnlineGameOver, AMovieInTheLocalFileSandboxSendsNoPingAndAddsNoTracker)
{
    // The address and the sandbox go together: a movie from a local file that may read files but
    // not use the network for its ping.
    rig = std::make_unique<GameRig>(7, Outside{"file:///zorvik7.swf", QStringLiteral("localWithFile"), server.url({})});
    rig->toGamePage();
    endGame(*rig);  // a request the server will see, to know the ping had its chance
    // The game-over page's feed request comes after the game page, so once it is answered a ping
    // sent earlier would be in the list too.
    ASSERT_TRUE(rig->settle([&] { return requestsTo("/othergames-xml") == 1 && rig->http()->inFlight() == 0; }));
    EXPECT_EQ(requestsTo("/ping"), 0);
    EXPECT_EQ(rig->find("mochibot"), nullptr);
}

// ---------------------------------------------------------------- links to the home page

// The logo button of a page: the `logo_mc` of one of the root's or the page's clips.
rt::DisplayObject* logoIn(rt::Container* parent)
{
    // Looks one level down and takes the first match. A null parent ends the loop at once, so a
    // page that was not found gives null, which the caller's assertion reports.
    for (int i = 0; parent && i < parent->numChildren(); ++i) {
        if (auto* c = dynamic_cast<rt::Container*>(parent->getChildAt(i))) {
            if (auto* logo = c->getChildByName("logo_mc"))
                return logo;
        }
    }
    return nullptr;
}

struct LinkCase {
    const char* name;
    int episode;
    std::string movieUrl;
    // What each link is expected to do: the context menu's item, the logo on the game-over page
    // and the logo on the game page, in that order.
    bool menuOpens, gameOverLogoOpens, gamePageLogoOpens;
};

class HomeLinks : public ::testing::TestWithParam<LinkCase> {};

TEST_P(HomeLinks, OpenTheHomePageUnlessTheMovieIsOnThePublishersSite)
{
    const LinkCase& c = GetParam();
    // No server address is given, so the links keep their own home address, which is what the test
    // expects to see opened.
    GameRig rig(c.episode, Outside{c.movieUrl, QStringLiteral("remote"), std::nullopt});
    const QUrl home(QStringLiteral("https://site.test"));

    auto menu = rig.game().contextMenu();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->builtInItemsHidden());
    ASSERT_EQ(menu->customItems.size(), 1u);
    EXPECT_EQ(menu->customItems[0]->caption.toStdString(), "https://site.test");
    // The menu's item is chosen by sending its event inside a handler, as there is no menu on
    // screen to press.
    rig.player().player().runHandler([&] {
        rt::Event select(rt::Event::MENU_ITEM_SELECT);
        menu->customItems[0]->dispatchEvent(select);
    });
    EXPECT_EQ(rig.opened(), c.menuOpens ? std::vector<QUrl>{home} : std::vector<QUrl>{});

    rig.toGamePage();
    rt::DisplayObject* logo = logoIn(&rig.game());
    ASSERT_NE(logo, nullptr);
    // The menu may have opened the page already, so each logo is judged by how many addresses its
    // own press adds.
    const size_t before = rig.opened().size();
    // The logo was found as an object and not by a path, so the press is aimed at the middle of
    // its bounds.
    rig.pressAt(logo->getBounds(nullptr).center());
    EXPECT_EQ(rig.opened().size() - before, c.gamePageLogoOpens ? 1u : 0u);

    endGame(rig);
    rig.wait(600);   // a press of its own, not the second half of a double press
    logo = logoIn(rig.clip("gPage"));
    ASSERT_NE(logo, nullptr);
    const size_t beforeOver = rig.opened().size();
    rig.pressAt(logo->getBounds(nullptr).center());
    // Fatal, unlike the check for the game page's logo: the last opened address is read next, and
    // that needs a list that is not empty.
    ASSERT_EQ(rig.opened().size() - beforeOver, c.gameOverLogoOpens ? 1u : 0u);
    if (c.gameOverLogoOpens) {
        // The logo's address ends in a slash and the menu's does not; QUrl holds the two to be
        // different, so they are compared separately.
        EXPECT_EQ(rig.opened().back(), QUrl(QStringLiteral("https://site.test/")));
    }
}

// For episodes 5 and 2 the publisher's host turns all three links off. An empty movie address
// stands for any place other than that site.
INSTANTIATE_TEST_SUITE_P(
    GameOver, HomeLinks,
    ::testing::Values(LinkCase{"Episode5Elsewhere", 5, "", true, true, true},
                      LinkCase{"Episode5OnTheSite", 5, "http://www.zorvik.test/play/zorvik5.swf", false, false, false},
                      LinkCase{"Episode2OnTheSite", 2, "http://www.zorvik.test/play/zorvik2.swf", false, false, false},
                      LinkCase{"Episode6Elsewhere", 6, "", true, true, true},
                      // Episode 6 only keeps the test on its game page's logo.
                      LinkCase{"Episode6OnTheSite", 6, "http://www.zorvik.test/play/zorvik6.swf", true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testing
