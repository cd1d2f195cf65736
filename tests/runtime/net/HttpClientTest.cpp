/*
 * Sends real requests from HttpClient to a loopback server inside the test process and checks both
 * what the server received and what the caller was told. The network runs on Qt's event loop,
 * which pumpUntil turns, while deadlines and deliveries wait for the ManualTaskPoster, so a test
 * decides when a reply may reach its callback. A test fills the route table, makes a request,
 * settles it, and then looks at its status, its callbacks and the server's log. The redirect
 * policy is also tested alone, without a network.
 */
#include "LoopbackHttpServer.h"
#include "ManualTaskPoster.h"
#include "TestApplication.h"

#include "net/AddressPolicy.h"
#include "net/HttpClient.h"

#include <QBuffer>
#include <QImage>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

using rt::NetStatus;
using Answer = LoopbackHttpServer::Answer;

namespace rt {
// Lets GoogleTest print a status by name; it stands in rt so that argument-dependent lookup finds
// it.
void PrintTo(NetStatus status, std::ostream* os) { *os << toString(status); }
}  // namespace rt

namespace {

// Encodes in memory, so the picture cases need no files; the format is the name of one of Qt's
// image writers.
QByteArray encodeImage(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage filled(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A one-pixel red GIF (no writer for GIF ships with Qt, so it is spelled out), and the same
// bytes with a header claiming width × 1 pixels.
QByteArray redGif(quint16 width = 1)
{
    // The file is one pixel of image data behind a header, a screen descriptor, a table of two
    // colours and an image descriptor.
    QByteArray gif = QByteArray::fromHex("474946383961" "0100" "0100" "800000" "ff0000" "000000"
                                         "2c" "00000000" "0100" "0100" "00" "02024401" "00" "3b");
    // The header takes 6 bytes, so the screen width is at 6; the 7-byte descriptor, 6 bytes of
    // colours, the separator and two 2-byte offsets put the image width at 24. GIF stores the low
    // byte first: 3000 is written as b8 0b. The pixel data stay those of a single pixel.
    for (int at : {6, 24}) {  // logical screen and image descriptor widths
        gif[at] = char(width & 0xff);
        gif[at + 1] = char(width >> 8);
    }
    return gif;
}

// Sets only the body and the content type; the status and the way of sending stay as Answer has
// them by default.
Answer ok(QByteArray body, QByteArray contentType = "text/plain")
{
    Answer answer;
    answer.body = std::move(body);
    answer.headers.append({"Content-Type", contentType});
    return answer;
}

class HttpClientTest : public ::testing::Test {
protected:
    // Pumps the network until the request has left the wire, then lets the movie's
    // thread run what was posted.
    void settle(const std::shared_ptr<rt::NetRequest>& request)
    {
        // Two things end the wait: the status has changed already, or a delivery is waiting in the
        // poster. A failed assertion leaves only this helper, so the calling test still goes on to
        // its own checks.
        ASSERT_TRUE(pumpUntil([&] { return request->status() != NetStatus::Pending || poster.pendingPosts() > 0; }))
            << "request never left the wire";
        poster.runPosted();
    }

    rt::RequestOptions recordingFailures()
    {
        rt::RequestOptions options;
        // The callback holds the fixture, so these options are for requests that do not report a
        // failure after the test is over.
        options.onFailure = [this](NetStatus status) { failures.push_back(status); };
        return options;
    }

    // The application comes first: the network objects below need it when they are made.
    const bool appReady_ = (ensureTestApplication(), true);
    std::map<QByteArray, Answer> routes;
    // Routes are looked up anew for each request, so a test may change them between two requests.
    // They are declared before the server because its handler reads them.
    LoopbackHttpServer server{[this](const LoopbackHttpServer::Exchange& e) {
        // The query is cut off before the lookup: a request for /a?x=1 is answered by the route
        // for /a.
        const QByteArray path = e.target.split('?').value(0);
        auto it = routes.find(path);
        if (it != routes.end())
            return it->second;
        // A path without a route gets a 404, which the client sees as an ordinary failed request.
        Answer missing;
        missing.status = 404;
        return missing;
    }};
    ManualTaskPoster poster;
    // Declared after the poster it uses, and so destroyed before it.
    rt::HttpClient client{poster};
    std::vector<NetStatus> failures;
};

TEST_F(HttpClientTest, FormPostArrivesUnchangedAtAStandardFormParser)
{
    // Each row holds something that careless encoding would change: the separators & and =, a
    // plus, a bare percent sign, text that already looks percent-encoded (%2B must arrive as those
    // three characters), blanks at the ends, letters outside ASCII in a name as well as in a
    // value, and an empty value.
    const rt::FormFields fields = {
        {"name", "Zorvik Fan"},
        {"country", "Россия"},
        {"sum", "1+1=2"},
        {"pair", "a&b"},
        {"share", "100%"},
        {"quoted", "\"double\" 'single'"},
        {"tricky", " %2B+&=? "},
        {"имя", "Зорвик"},
        {"empty", ""},
    };
    routes["/saveScore1.php"] = ok("result=success");
    std::optional<QString> reply;
    auto request = client.postForm(server.url("/saveScore1.php"), fields, [&](const QString& text) { reply = text; });

    // Stops as soon as the delivery is queued, without running it, so the next checks see the
    // state between arrival and completion.
    ASSERT_TRUE(pumpUntil([&] { return poster.pendingPosts() > 0; }));
    EXPECT_FALSE(reply) << "completion ran outside the movie's thread";
    EXPECT_EQ(request->status(), NetStatus::Pending);
    poster.runPosted();
    // An empty optional does not equal the text, so this also proves that the callback ran.
    EXPECT_EQ(reply, QString("result=success"));
    EXPECT_EQ(request->status(), NetStatus::Succeeded);

    ASSERT_EQ(server.received().size(), 1u);
    const auto& exchange = server.received()[0];
    EXPECT_EQ(exchange.method, "POST");
    EXPECT_EQ(exchange.headers.value("content-type"), "application/x-www-form-urlencoded");
    // The server side: a "+" in the body is a blank, then the usual percent-decoding.
    QByteArray body = exchange.body;
    // QUrlQuery leaves a plus as it is, so the blanks have to be turned into %20 first. A real
    // plus was sent as %2B and is not touched by this.
    QUrlQuery parsed(QString::fromLatin1(body.replace('+', "%20")));
    // A list and not a map, so the order in which the fields arrive is checked too.
    QList<QPair<QString, QString>> expected;
    for (const auto& [name, value] : fields)
        expected.append({name, value});
    EXPECT_EQ(parsed.queryItems(QUrl::FullyDecoded), expected) << body.constData();
}

TEST_F(HttpClientTest, TextIsDecodedWithTheCharsetTheServerNames)
{
    struct Case { QByteArray contentType; QByteArray body; QString expected; };
    // Without a charset, or with one nobody knows, the text is read as UTF-8. The others cover a
    // quoted name, a single-byte Latin body where e9 is é, and a parameter written without a blank
    // before it.
    const Case cases[] = {
        {"text/plain", QString("Зорвик").toUtf8(), "Зорвик"},
        {"text/plain; charset=\"utf-8\"", QString("Зорвик").toUtf8(), "Зорвик"},
        {"text/plain; charset=ISO-8859-1", QByteArray("Caf\xe9"), QString::fromUtf8("Café")},
        {"text/html;charset=windows-1251", QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2"), "Привет"},
        {"text/plain; charset=no-such-charset", QString("Зорвик").toUtf8(), "Зорвик"},
    };
    for (const Case& c : cases) {
        routes["/text"] = ok(c.body, c.contentType);
        QString got;
        auto request = client.loadText(server.url("/text"), [&](const QString& text) { got = text; });
        settle(request);
        EXPECT_EQ(request->status(), NetStatus::Succeeded) << c.contentType.constData();
        EXPECT_EQ(got, c.expected) << c.contentType.constData();
    }
}

TEST_F(HttpClientTest, AServerThatNeverAnswersEndsByTheDeadlineWithoutACompletion)
{
    Answer silent;
    // The server takes the request and sends nothing back, so only the deadline can end it.
    silent.silent = true;
    routes["/feed.xml"] = silent;
    rt::RequestOptions options = recordingFailures();
    options.timeoutMs = 3000;
    bool completed = false;
    auto request = client.loadData(server.url("/feed.xml"), [&](const QByteArray&) { completed = true; }, options);
    // Makes sure the request has reached the server before the clock moves; otherwise the deadline
    // might pass while it was still connecting.
    ASSERT_TRUE(pumpUntil([&] { return server.received().size() == 1; }));

    // One millisecond short of the 3000 ms deadline, to show that it does not fire early.
    poster.advance(2999);
    pumpUntil([] { return false; }, 50);  // the network gets its turn; nothing may end yet
    EXPECT_EQ(request->status(), NetStatus::Pending);

    poster.advance(1);
    EXPECT_EQ(request->status(), NetStatus::TimedOut);
    // Runs what is still queued, so that a completion posted by mistake would show up in the next
    // check.
    poster.runPosted();
    EXPECT_FALSE(completed);
    EXPECT_EQ(failures, std::vector<NetStatus>{NetStatus::TimedOut});
    EXPECT_EQ(client.inFlight(), 0);
    // The server shares this thread's event loop and sees the connection close only while the loop
    // is pumped.
    EXPECT_TRUE(pumpUntil([&] { return server.openConnections() == 0; })) << "the connection was left open";
}

// A request timed out before its headers gives its manager up; the gets still on it ask
// again on a fresh one, but a post (a score, the usage ping) that may already have reached
// its server is never sent a second time: it ends where it is.
TEST_F(HttpClientTest, APostIsNeverSentTwiceWhenAnotherRequestTimesOut)
{
    Answer silent;
    silent.silent = true;
    routes["/othergames-xml/otherGame.xml"] = silent;  // a host that accepts and never answers
    Answer slow = ok("result=success");
    // The answer is kept back until releaseHeld(), so the post and the get are both unanswered
    // when the feed times out.
    slow.held = true;
    routes["/saveScore1.php"] = slow;
    routes["/thumb.txt"] = slow;

    std::optional<QString> reply, thumb;
    auto post = client.postForm(server.url("/saveScore1.php"), {{"userScore", "2400"}},
                                [&](const QString& text) { reply = text; });
    auto get = client.loadText(server.url("/thumb.txt"), [&](const QString& text) { thumb = text; });
    rt::RequestOptions feedOptions = recordingFailures();
    // Only the feed gets this short deadline; the other two keep the default and must outlive the
    // 3000 ms step below.
    feedOptions.timeoutMs = 3000;
    auto feed = client.loadData(server.url("/othergames-xml/otherGame.xml"), [](const QByteArray&) {}, feedOptions);
    auto count = [&](const QByteArray& path) {
        return std::count_if(server.received().begin(), server.received().end(),
                             [&](const auto& e) { return e.target == path; });
    };
    // All three must have reached the server first, for only then would sending the post again
    // store the score twice.
    ASSERT_TRUE(pumpUntil([&] { return server.received().size() == 3; }));

    poster.advance(3000);
    EXPECT_EQ(feed->status(), NetStatus::TimedOut);
    EXPECT_TRUE(pumpUntil([&] { return count("/thumb.txt") == 2; })) << "the get was not asked again";
    // The pump is expected to run its full 300 ms of real time, which gives a second post the
    // chance to show itself.
    EXPECT_FALSE(pumpUntil([&] { return count("/saveScore1.php") > 1; }, 300)) << "the post was sent again";

    server.releaseHeld();
    // At least two, for the post's and the get's replies; the feed's failure may be waiting in the
    // queue as well.
    ASSERT_TRUE(pumpUntil([&] { return poster.pendingPosts() >= 2; }));
    poster.runPosted();
    EXPECT_EQ(reply, QString("result=success"));
    EXPECT_EQ(post->status(), NetStatus::Succeeded);
    EXPECT_EQ(thumb, QString("result=success"));
    // Counted again at the end, since the earlier check covered only the time before the answers
    // were released.
    EXPECT_EQ(count("/saveScore1.php"), 1);
    EXPECT_EQ(failures, std::vector<NetStatus>{NetStatus::TimedOut});
    EXPECT_EQ(client.inFlight(), 0);
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsAddressesAreFetched)
{
    // Besides foreign schemes, the list has an http address without a host, an empty address and a
    // bare path that has nothing to be resolved against.
    const QString refused[] = {
        "ftp://127.0.0.1/file.txt", "file:///etc/passwd", "data:text/plain,hello", "javascript:alert(1)",
        "http://", "gopher://127.0.0.1/", "", "/saveScore1.php",
    };
    bool completed = false;
    for (const QString& address : refused) {
        failures.clear();
        auto request = client.loadText(QUrl(address), [&](const QString&) { completed = true; }, recordingFailures());
        // The status is final as soon as the call returns, before anything posted has run; the
        // failure callback is checked only after runPosted().
        EXPECT_EQ(request->status(), NetStatus::Refused) << address.toStdString();
        poster.runPosted();
        EXPECT_EQ(failures, std::vector<NetStatus>{NetStatus::Refused}) << address.toStdString();
    }
    // Pictures and posts must pass the same check as text does, so each is tried once.
    auto picture = client.loadPicture(QUrl("file:///usr/share/pixmaps/debian-logo.png"), [&](const QImage&) { completed = true; });
    EXPECT_EQ(picture->status(), NetStatus::Refused);
    auto post = client.postForm(QUrl("ftp://127.0.0.1/"), {{"a", "b"}}, [&](const QString&) { completed = true; });
    EXPECT_EQ(post->status(), NetStatus::Refused);
    poster.runPosted();
    EXPECT_FALSE(completed);
    EXPECT_TRUE(server.received().empty());
}

TEST(AddressPolicyTest, RedirectsKeepTheirSchemeOrMoveUpToHttps)
{
    struct Case { const char* from; const char* to; bool allowed; };
    // A redirect may go from http to https but not back, and to no other scheme from either. The
    // upper-case row passes because QUrl turns the scheme into lower case when it parses.
    const Case cases[] = {
        {"http://a.test/", "http://b.test/", true},
        {"http://a.test/", "https://b.test/", true},
        {"https://a.test/", "https://b.test/", true},
        {"https://a.test/", "http://b.test/", false},
        {"http://a.test/", "ftp://b.test/", false},
        {"https://a.test/", "file:///etc/passwd", false},
        {"http://a.test/", "HTTPS://b.test/", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rt::AddressPolicy::redirectAllowed(QUrl(c.from), QUrl(c.to)), c.allowed) << c.from << " -> " << c.to;
}

TEST_F(HttpClientTest, RedirectsAreFollowedWithinTheSchemeAndRefusedToOthers)
{
    routes["/final"] = ok("arrived");
    routes["/loop"] = LoopbackHttpServer::redirect(302, "/loop");
    struct Case { QByteArray location; NetStatus expected; };
    // The target may be a path, resolved against the address that was asked, or a full address.
    // The refused ones differ in status from an endless loop, so a caller can tell the two apart.
    const Case cases[] = {
        {"/final", NetStatus::Succeeded},
        {server.url("/final").toEncoded(), NetStatus::Succeeded},
        {"ftp://127.0.0.1/final", NetStatus::RedirectRefused},
        {"file:///etc/passwd", NetStatus::RedirectRefused},
        {"data:text/plain,arrived", NetStatus::RedirectRefused},
        {"/loop", NetStatus::TooManyRedirects},
    };
    for (const Case& c : cases) {
        routes["/start"] = LoopbackHttpServer::redirect(301, c.location);
        // The fixture lives for the whole test, so failures of the case before would otherwise be
        // counted here.
        failures.clear();
        QString got;
        rt::RequestOptions options = recordingFailures();
        options.maxRedirects = 3;
        auto request = client.loadText(server.url("/start"), [&](const QString& text) { got = text; }, options);
        settle(request);
        EXPECT_EQ(request->status(), c.expected) << c.location.constData();
        if (c.expected == NetStatus::Succeeded) {
            EXPECT_EQ(got, "arrived");
            // The request reports where it ended up, not the address it was given.
            EXPECT_EQ(request->finalUrl().path(), "/final");
        } else {
            EXPECT_TRUE(got.isEmpty());
            EXPECT_EQ(failures, std::vector<NetStatus>{c.expected});
        }
    }
    // The log covers every case, but only the last one visits /loop. Its three hops are /start to
    // /loop and then twice /loop to itself; the third answer asks for a fourth hop, which is
    // refused, so /loop is asked three times.
    const auto loops = std::count_if(server.received().begin(), server.received().end(),
                                     [](const auto& e) { return e.target == "/loop"; });
    EXPECT_EQ(loops, 3) << "a redirect loop ends after the allowed number of hops";
}

TEST_F(HttpClientTest, APostRedirectedBy303BecomesAGetWhile307KeepsTheBody)
{
    routes["/target"] = ok("done");
    struct Case { int status; QByteArray method; QByteArray body; };
    // 302 is treated like 303: the post turns into a get and its body is dropped. 307 and 308 must
    // repeat both method and body, so the form arrives at the target encoded as before.
    const Case cases[] = {{303, "GET", ""}, {302, "GET", ""}, {307, "POST", "score=100"}, {308, "POST", "score=100"}};
    for (const Case& c : cases) {
        routes["/submit"] = LoopbackHttpServer::redirect(c.status, "/target");
        auto request = client.postForm(server.url("/submit"), {{"score", "100"}}, [](const QString&) {});
        settle(request);
        EXPECT_EQ(request->status(), NetStatus::Succeeded) << c.status;
        // The request has settled, so the newest entry in the log is the one that followed the
        // redirect.
        const auto& last = server.received().back();
        EXPECT_EQ(last.target, "/target");
        EXPECT_EQ(last.method, c.method) << c.status;
        EXPECT_EQ(last.body, c.body) << c.status;
    }
}

// A post that a server sends on with its body (307, 308) stores its fields again: it goes on
// once at most, and never back to where it was already posted.
TEST_F(HttpClientTest, APostGoesOnWithItsBodyOnceAtMostAndNeverBackToWhereItWasPosted)
{
    routes["/done"] = ok("done");
    struct Case { const char* name; std::vector<std::pair<QByteArray, QByteArray>> hops; int posts; NetStatus status; };
    // The first address counts as posted to, so a redirect to itself is refused after one post.
    // With /submit to /next to /done, /next receives the second post, and its own redirect would
    // need a third, which is refused. The way back to /submit ends after two posts as well.
    const Case cases[] = {
        {"to itself", {{"/submit", "/submit"}}, 1, NetStatus::RedirectRefused},
        {"on once", {{"/submit", "/done"}}, 2, NetStatus::Succeeded},
        {"on twice", {{"/submit", "/next"}, {"/next", "/done"}}, 2, NetStatus::RedirectRefused},
        {"back again", {{"/submit", "/next"}, {"/next", "/submit"}}, 2, NetStatus::RedirectRefused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [from, to] : c.hops)
            routes[from] = LoopbackHttpServer::redirect(307, to);
        // The log keeps growing over the cases, so the posts are counted only from this point on.
        const auto before = server.received().size();
        auto request = client.postForm(server.url("/submit"), {{"score", "100"}}, [](const QString&) {});
        settle(request);
        EXPECT_EQ(request->status(), c.status);
        const auto posts = std::count_if(server.received().begin() + std::ptrdiff_t(before), server.received().end(),
                                         [](const auto& e) { return e.method == "POST"; });
        EXPECT_EQ(posts, c.posts);
        // Takes the case's redirects out again, so a leftover hop cannot lead a later case astray.
        for (const auto& [from, to] : c.hops)
            routes.erase(from);
    }
}

TEST_F(HttpClientTest, RepliesOverTheirCapsAreFailedLoads)
{
    enum class Kind { Text, Picture };
    auto sized = [](qsizetype bytes, Answer::Length length) {
        Answer answer = ok(QByteArray(bytes, 'x'));
        // With an undeclared length the client cannot refuse by the header and has to count the
        // bytes as they come in.
        answer.length = length;
        return answer;
    };
    auto picture = [](QByteArray bytes) { return ok(std::move(bytes), "image/png"); };
    struct Case {
        const char* name;
        Kind kind;
        Answer answer;
        qint64 maxBytes;
        QSize maxPicture;
        NetStatus expected;
    };
    const QSize defaultPicture = rt::RequestOptions{}.maxPictureSize;
    // The caps are inclusive: 1000 bytes and 2048 pixels pass, 1001 and 2049 do not. A maxBytes of
    // 0 selects the default cap. Either side alone can break the pixel cap, as with 5 × 11 against
    // 10 × 10. The GIF has data for one pixel only, so its status shows that the size claimed in
    // the header is judged before the data are decoded.
    const Case cases[] = {
        {"text at its cap", Kind::Text, sized(1000, Answer::Length::Declared), 1000, defaultPicture, NetStatus::Succeeded},
        {"text over, length declared", Kind::Text, sized(1001, Answer::Length::Declared), 1000, defaultPicture, NetStatus::TooLarge},
        {"text over, length unknown", Kind::Text, sized(5000, Answer::Length::Undeclared), 1000, defaultPicture, NetStatus::TooLarge},
        {"text over the 1 MiB default", Kind::Text, sized(1024 * 1024 + 1, Answer::Length::Declared), 0, defaultPicture, NetStatus::TooLarge},
        {"picture at the pixel cap", Kind::Picture, picture(encodeImage(filled(2048, 8, Qt::red), "PNG")), 0, defaultPicture, NetStatus::Succeeded},
        {"picture wider than the default cap", Kind::Picture, picture(encodeImage(filled(2049, 8, Qt::red), "PNG")), 0, defaultPicture, NetStatus::TooLarge},
        {"picture taller than a set cap", Kind::Picture, picture(encodeImage(filled(5, 11, Qt::red), "PNG")), 0, QSize(10, 10), NetStatus::TooLarge},
        {"GIF whose header claims 3000 pixels", Kind::Picture, picture(redGif(3000)), 0, defaultPicture, NetStatus::TooLarge},
        {"picture over its byte cap", Kind::Picture, picture(encodeImage(filled(64, 64, Qt::red), "JPEG")), 100, defaultPicture, NetStatus::TooLarge},
    };
    for (const Case& c : cases) {
        routes["/reply"] = c.answer;
        failures.clear();
        rt::RequestOptions options = recordingFailures();
        options.maxBytes = c.maxBytes;
        options.maxPictureSize = c.maxPicture;
        bool completed = false;
        // The two loads take different callbacks but return the same kind of request, and both set
        // the same flag.
        auto request = c.kind == Kind::Text
            ? client.loadText(server.url("/reply"), [&](const QString&) { completed = true; }, options)
            : client.loadPicture(server.url("/reply"), [&](const QImage&) { completed = true; }, options);
        settle(request);
        EXPECT_EQ(request->status(), c.expected) << c.name;
        // The completion must run exactly when the load succeeded; a reply over its cap is not
        // handed over in part.
        EXPECT_EQ(completed, c.expected == NetStatus::Succeeded) << c.name;
    }
}

TEST_F(HttpClientTest, PicturesArriveDecodedAndAnythingElseIsAFailedLoad)
{
    struct Case {
        const char* name;
        Answer answer;
        NetStatus expected;
        QSize size;  // of a picture that arrives
    };
    Answer missing;
    missing.status = 404;
    // A BMP is a valid picture, yet it is refused because only certain formats are accepted. The
    // truncated PNG keeps its first 60 bytes: the signature and header chunk take 33, so its size
    // can still be read although the pixels cannot. A 404 counts as a failed request and not as a
    // bad image.
    const Case cases[] = {
        {"PNG", ok(encodeImage(filled(70, 40, Qt::red), "PNG"), "image/png"), NetStatus::Succeeded, {70, 40}},
        {"JPEG", ok(encodeImage(filled(33, 20, Qt::red), "JPEG"), "image/jpeg"), NetStatus::Succeeded, {33, 20}},
        {"GIF", ok(redGif(), "image/gif"), NetStatus::Succeeded, {1, 1}},
        // The bytes decide, not what the server calls them.
        {"PNG sent as text/plain", ok(encodeImage(filled(3, 3, Qt::red), "PNG")), NetStatus::Succeeded, {3, 3}},
        {"BMP", ok(encodeImage(filled(8, 8, Qt::red), "BMP"), "image/bmp"), NetStatus::BadImage, {}},
        {"text", ok("<html>not a picture</html>", "image/png"), NetStatus::BadImage, {}},
        {"truncated PNG", ok(encodeImage(filled(70, 40, Qt::red), "PNG").left(60), "image/png"), NetStatus::BadImage, {}},
        {"not found", missing, NetStatus::Failed, {}},
    };
    for (const Case& c : cases) {
        routes["/thumb"] = c.answer;
        QImage got;
        auto request = client.loadPicture(server.url("/thumb"), [&](const QImage& image) { got = image; });
        settle(request);
        EXPECT_EQ(request->status(), c.expected) << c.name;
        if (c.expected != NetStatus::Succeeded) {
            // A failed load does not call the completion, so the image stays as it was declared.
            EXPECT_TRUE(got.isNull()) << c.name;
        } else {
            EXPECT_EQ(got.size(), c.size) << c.name;
            // The limits leave room for JPEG, which does not give back the exact red; the middle
            // pixel stands for the whole, as the pictures have one colour.
            const QColor centre = got.pixelColor(got.width() / 2, got.height() / 2);
            EXPECT_GT(centre.red(), 230) << c.name;
            EXPECT_LT(centre.green(), 25) << c.name;
        }
    }
}

TEST_F(HttpClientTest, CancelledOrAbandonedRequestsDeliverNothing)
{
    routes["/text"] = ok("late");
    int completions = 0;

    // Arrived, waiting for the movie's thread, then cancelled.
    auto arrived = client.loadText(server.url("/text"), [&](const QString&) { ++completions; }, recordingFailures());
    // The reply is in but still queued, which is the moment when a cancel and a delivery can
    // cross.
    ASSERT_TRUE(pumpUntil([&] { return poster.pendingPosts() > 0; }));
    arrived->cancel();
    // A second cancel must change nothing.
    arrived->cancel();
    // The queued delivery may still run here, but it has to notice the cancel and call nobody.
    poster.runPosted();
    EXPECT_EQ(arrived->status(), NetStatus::Cancelled);

    // The client goes away with a request on the wire and another waiting to be delivered.
    Answer silent;
    silent.silent = true;
    routes["/silent"] = silent;
    // Held outside the block, so the requests outlive the client that made them.
    std::shared_ptr<rt::NetRequest> onTheWire, waiting;
    {
        rt::HttpClient shortLived(poster);
        onTheWire = shortLived.loadText(server.url("/silent"), [&](const QString&) { ++completions; });
        waiting = shortLived.loadText(server.url("/text"), [&](const QString&) { ++completions; });
        // Three requests in the log are the cancelled one and these two. The pending post is the
        // reply to the second, as the silent route sends none.
        ASSERT_TRUE(pumpUntil([&] { return poster.pendingPosts() > 0 && server.received().size() == 3; }));
    }
    // Goes far ahead in time, so that a deadline or delivery left behind by the destroyed client
    // would run now.
    poster.advance(60000);
    onTheWire->cancel();  // harmless once the client is gone
    EXPECT_EQ(onTheWire->status(), NetStatus::Cancelled);
    // Nobody cancelled this one by hand, so its status shows that the client's end cancels what it
    // still had open.
    EXPECT_EQ(waiting->status(), NetStatus::Cancelled);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(failures.empty()) << "a cancel is not a failure";
}

}  // namespace
