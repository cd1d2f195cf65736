#include "HostileHttpServer.h"
#include "HostileServerThread.h"
#include "ManualTaskPoster.h"
#include "ProcessGauges.h"
#include "TestApplication.h"

#include "Scheduler.h"
#include "net/HttpClient.h"
#include "net/SchedulerPoster.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

using rt::NetStatus;
using Server = HostileHttpServer;

namespace rt {
void PrintTo(NetStatus status, std::ostream* os) { *os << toString(status); }
}  // namespace rt

namespace {

constexpr qint64 MiB = 1024 * 1024;

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer keeps freed blocks in quarantine, so resident memory says little there.
constexpr bool kResidentMemoryMeaningful = false;
#else
constexpr bool kResidentMemoryMeaningful = true;
#endif

const QByteArray kFeedHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<games>\n";
const QByteArray kFeedItem =
    "  <game name=\"Another\" url=\"http://127.0.0.1/play\" thumb=\"http://127.0.0.1/t.png\" />\n";

QByteArray feed(int items)
{
    QByteArray out = kFeedHead;
    for (int i = 0; i < items; ++i)
        out += kFeedItem;
    return out + "</games>\n";
}

// The start of a baseline JPEG whose frame header claims width × height pixels.
QByteArray jpegHeader(quint16 width, quint16 height)
{
    QByteArray jpeg = QByteArray::fromHex("ffd8" "ffe0" "0010" "4a46494600010100000100010000");
    jpeg += QByteArray::fromHex("ffc0" "0011" "08");
    jpeg += char(height >> 8), jpeg += char(height & 0xff), jpeg += char(width >> 8), jpeg += char(width & 0xff);
    return jpeg + QByteArray::fromHex("03" "012200" "021101" "031101") + QByteArray(4000, '\0');
}

// A picture exactly at the pixel cap whose PNG is close to the byte cap: noise does not
// compress, so this is the most a thumbnail can cost to decode.
QByteArray largestAllowedPng()
{
    QImage image(2048, 2048, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = (x / 8 + y / 8) % 4 == 0 ? random.generate() | 0xff000000u : 0xff336699u;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

enum class Kind { Feed, Picture };

// What a hostile answer must come to, and what it may cost on the way.
struct Case {
    const char* name;
    Kind kind;
    Server::Reply reply;
    NetStatus expected;
    qint64 maxServerBytes = 0;  // 0: no bound checked; else the answer must be cut off before this
    double timeoutMs = 10000;   // the total deadline
};

std::vector<Case> hostileCases()
{
    const qint64 hundredMegabytes = 100 * 1000 * 1000;
    Server::Reply redirectWithEndlessBody =
        Server::stream({}, "<p>moved</p>", hundredMegabytes, "text/html", Server::Length::Undeclared);
    redirectWithEndlessBody.status = 302;
    redirectWithEndlessBody.headers.append(qMakePair(QByteArray("Location"), QByteArray("/elsewhere")));
    return {
        {"100 MB feed streamed, no length", Kind::Feed,
         Server::stream(kFeedHead, kFeedItem, hundredMegabytes, "text/xml", Server::Length::Undeclared),
         NetStatus::TooLarge, 16 * MiB},
        {"100 MB feed with its length", Kind::Feed,
         Server::stream(kFeedHead, kFeedItem, hundredMegabytes, "text/xml", Server::Length::Declared),
         NetStatus::TooLarge, 16 * MiB},
        {"PNG header claiming 20000 x 20000, then silence", Kind::Picture,
         Server::stall(Server::pngHeader(20000, 20000), 33, "image/png"), NetStatus::TooLarge},
        {"JPEG header claiming 20000 x 20000, then silence", Kind::Picture,
         Server::stall(jpegHeader(20000, 20000), 40, "image/jpeg"), NetStatus::TooLarge},
        {"100 MB picture streamed, no length", Kind::Picture,
         Server::stream(Server::pngHeader(1000, 1000), QByteArray(4096, 'z'), hundredMegabytes, "image/png",
                        Server::Length::Undeclared),
         NetStatus::TooLarge, 16 * MiB},
        {"feed cut short of its length", Kind::Feed, Server::cutShort(feed(40), 400, "text/xml"), NetStatus::Failed},
        {"feed reset mid-body", Kind::Feed, Server::reset(feed(400), 3000, "text/xml"), NetStatus::Failed},
        {"picture reset mid-body", Kind::Picture, Server::reset(Server::pngHeader(64, 64), 100, "image/png"),
         NetStatus::Failed},
        {"a page labelled a picture", Kind::Picture, Server::whole("<html>hello</html>", "image/png"),
         NetStatus::BadImage},
        {"redirect with a body that never ends", Kind::Feed, redirectWithEndlessBody, NetStatus::TooLarge,
         16 * MiB},
    };
}

class HostileRepliesTest : public ::testing::Test {
protected:
    std::shared_ptr<rt::NetRequest> start(Kind kind, const QUrl& url, rt::RequestOptions options = {})
    {
        options.onFailure = [this](NetStatus status) { failures.push_back(status); };
        if (kind == Kind::Feed)
            return client.loadData(url, [this](const QByteArray& bytes) { delivered = bytes; }, options);
        return client.loadPicture(url, [this](const QImage& image) { picture = image; }, options);
    }

    // Pumps the network until the request has left the wire (or the bound against a hang
    // passes), keeping the highest resident memory seen.
    void settle(const std::shared_ptr<rt::NetRequest>& request)
    {
        const qint64 before = residentBytes();
        peakGrowth = 0;
        pumpUntil([&] {
            peakGrowth = std::max(peakGrowth, residentBytes() - before);
            return request->status() != NetStatus::Pending || poster.pendingPosts() > 0;
        }, 10000);
        poster.runPosted();
    }

    const bool appReady_ = (ensureTestApplication(), true);
    Server server;
    ManualTaskPoster poster;
    rt::HttpClient client{poster};
    std::vector<NetStatus> failures;
    QByteArray delivered;
    QImage picture;
    qint64 peakGrowth = 0;
};

TEST_F(HostileRepliesTest, HostileAnswersEndAsFailedLoadsWithinTheCaps)
{
    const std::vector<Case> cases = hostileCases();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const QByteArray path = "/case-" + QByteArray::number(qulonglong(i));
        server.route(path, c.reply);
        failures.clear();
        delivered.clear();
        picture = {};
        auto request = start(c.kind, server.url(path));
        settle(request);

        EXPECT_EQ(request->status(), c.expected);
        if (c.expected == NetStatus::Succeeded) {
            EXPECT_TRUE(failures.empty());
        } else {
            EXPECT_EQ(failures, std::vector<NetStatus>{c.expected});
            EXPECT_TRUE(delivered.isEmpty());
            EXPECT_TRUE(picture.isNull());
        }
        if (c.maxServerBytes > 0) {
            EXPECT_LT(server.bytesSent(path), c.maxServerBytes) << "the answer was not cut off";
        }
        if (kResidentMemoryMeaningful) {
            EXPECT_LT(peakGrowth, 64 * MiB) << "memory grew with the answer";
        }
        EXPECT_EQ(client.inFlight(), 0);
    }
    EXPECT_TRUE(pumpUntil([&] { return server.openConnections() == 0; })) << "a connection was left open";
}

TEST_F(HostileRepliesTest, AFeedLabelledAPictureArrivesByteForByte)
{
    server.route("/feed", Server::whole(feed(3), "image/png"));
    auto request = start(Kind::Feed, server.url("/feed"));
    settle(request);
    EXPECT_EQ(request->status(), NetStatus::Succeeded);
    EXPECT_EQ(delivered, feed(3));
}

TEST_F(HostileRepliesTest, ASlowAnswerIsCutByTheTotalDeadline)
{
    // A byte every 20 ms keeps the connection busy, so only the total deadline can end it.
    server.route("/slow", Server::drip(feed(5), 20));
    rt::RequestOptions options;
    options.timeoutMs = 800;
    auto request = start(Kind::Feed, server.url("/slow"), options);
    const qint64 headBytes = 60;
    ASSERT_TRUE(pumpUntil([&] { return server.bytesSent("/slow") > headBytes + 3; }));
    poster.advance(799);
    pumpUntil([] { return false; }, 30);
    EXPECT_EQ(request->status(), NetStatus::Pending) << "ended before its deadline";

    poster.advance(1);
    poster.runPosted();
    EXPECT_EQ(request->status(), NetStatus::TimedOut);
    EXPECT_EQ(failures, std::vector<NetStatus>{NetStatus::TimedOut});
    EXPECT_TRUE(delivered.isEmpty());
    EXPECT_TRUE(pumpUntil([&] { return server.openConnections() == 0; })) << "the slow connection was left open";
}

TEST_F(HostileRepliesTest, RedirectsInALoopStopAtTheLimit)
{
    server.route("/a", Server::redirect(302, "/b"));
    server.route("/b", Server::redirect(307, "/a"));
    auto request = start(Kind::Feed, server.url("/a"));
    settle(request);
    EXPECT_EQ(request->status(), NetStatus::TooManyRedirects);
    const int limit = rt::RequestOptions{}.maxRedirects;
    EXPECT_EQ(server.requests("/a") + server.requests("/b"), limit + 1);
}

TEST_F(HostileRepliesTest, AddressesOfOtherSchemesAreNeverFetched)
{
    server.route("/t.png", Server::whole(Server::pngHeader(8, 8), "image/png"));
    const QString port = QString::number(server.url("/").port());
    const QString addresses[] = {
        QStringLiteral("file:///etc/passwd"),
        QStringLiteral("ftp://127.0.0.1:%1/t.png").arg(port),
        QStringLiteral("javascript:alert(1)"),
        QStringLiteral("data:image/png;base64,iVBORw0KGgo="),
        QStringLiteral("//127.0.0.1:%1/t.png").arg(port),
        QStringLiteral("t.png"),
    };
    for (const QString& address : addresses) {
        SCOPED_TRACE(address.toStdString());
        failures.clear();
        auto request = start(Kind::Picture, QUrl(address));
        poster.runPosted();
        EXPECT_EQ(request->status(), NetStatus::Refused);
        EXPECT_EQ(failures, std::vector<NetStatus>{NetStatus::Refused});
    }
    pumpUntil([] { return false; }, 50);
    EXPECT_EQ(server.requests("/t.png"), 0);
}

// The movie's clock runs from a monotonic clock, as in the game window, while every hostile
// answer runs at once next to the largest picture the caps allow. No step of the loop (the
// network's events, then the scheduler's timers and frames) may cost the movie's thread over
// 100 ms. The thread's own processor time is what is bounded: on a shared machine the wall
// time of a step also counts the time other programs hold the processor.
TEST(HostileLoadTest, TheMovieThreadKeepsItsPaceWhileHostileAnswersRun)
{
    ensureTestApplication();
    HostileServerThread servers;
    rt::Scheduler scheduler;
    rt::SchedulerPoster<rt::Scheduler> poster(scheduler);
    rt::HttpClient client(poster);
    int frames = 0;
    scheduler.setFrameTick(24, [&] { ++frames; });

    std::vector<std::shared_ptr<rt::NetRequest>> requests;
    std::vector<NetStatus> expected;
    int succeeded = 0;
    std::vector<Case> cases = hostileCases();
    // Answers that never finish end at their deadline. Headers that never end are read ever
    // more slowly by the network library, which keeps the connection even after the request
    // is abandoned; the deadline still ends the request and nothing of it is kept.
    cases.push_back({"slow feed", Kind::Feed, Server::drip(feed(10), 1000), NetStatus::TimedOut, 0, 1500});
    cases.push_back({"endless headers", Kind::Feed, Server::endlessHeaders(), NetStatus::TimedOut, 0, 1500});
    const QByteArray largest = largestAllowedPng();
    ASSERT_LE(largest.size(), rt::RequestOptions::DefaultPictureBytes) << "the picture must be within the byte cap";
    cases.push_back({"largest allowed picture", Kind::Picture, Server::whole(largest, "image/png"), NetStatus::Succeeded});
    for (std::size_t i = 0; i < cases.size(); ++i) {
        rt::RequestOptions options;
        options.timeoutMs = cases[i].timeoutMs;
        const QUrl url = servers.serve(cases[i].reply);
        expected.push_back(cases[i].expected);
        requests.push_back(cases[i].kind == Kind::Feed
                               ? client.loadData(url, [&](const QByteArray&) { ++succeeded; }, options)
                               : client.loadPicture(url, [&](const QImage&) { ++succeeded; }, options));
    }

    QElapsedTimer wall, step;
    wall.start();
    double longestStepMs = 0, longestWallStepMs = 0;
    const qint64 before = residentBytes();
    qint64 growth = 0;
    auto allEnded = [&] {
        return std::all_of(requests.begin(), requests.end(),
                           [](const auto& r) { return r->status() != NetStatus::Pending; });
    };
    qint64 last = 0;
    while (!allEnded() && wall.elapsed() < 20000) {
        step.start();
        const double cpuBefore = threadCpuMs();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const qint64 now = wall.elapsed();
        scheduler.advance(double(now - last));
        last = now;
        longestStepMs = std::max(longestStepMs, threadCpuMs() - cpuBefore);
        longestWallStepMs = std::max(longestWallStepMs, step.nsecsElapsed() / 1e6);
        growth = std::max(growth, residentBytes() - before);
    }
    scheduler.advance(0);  // the last completions

    ASSERT_TRUE(allEnded()) << "requests outlived their deadline";
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(requests[i]->status(), expected[i]) << cases[i].name;
    EXPECT_EQ(succeeded, int(std::count(expected.begin(), expected.end(), NetStatus::Succeeded)));
    EXPECT_GT(frames, 24) << "the frame tick did not run";
    EXPECT_LT(longestStepMs, 100.0) << "a step of the movie thread took too long";
    if (kResidentMemoryMeaningful) {
        EXPECT_LT(growth, 128 * MiB) << "memory grew with the answers";
    }
    std::printf("longest step %.1f ms of the thread's time (%.1f ms wall), resident growth %lld MiB, "
                "%d frames in %lld ms\n", longestStepMs, longestWallStepMs, growth / MiB, frames, wall.elapsed());
}

}  // namespace
