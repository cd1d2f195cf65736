// The HTTP client against a server on 127.0.0.1 that answers every connection with the
// input's bytes, whatever they are: each request ends exactly once (its completion or its
// failure, never both, never twice), a delivered body keeps within its cap, a redirect chain
// within its limit, and nothing is left in flight once it has ended.
//
// The first byte chooses the request (text, data, a form post or a picture); the rest is
// what the server sends back, headers and all, before it closes the connection.

#include "FuzzCheck.h"
#include "ManualTaskPoster.h"
#include "net/HttpClient.h"
#include "net/TaskPoster.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>

namespace {

constexpr qint64 kByteCap = 4096;
constexpr QSize kPictureCap(64, 64);
constexpr int kRedirectLimit = 3;
// The movie's clock follows the wall clock here: a request the server's bytes leave hanging
// ends at this deadline.
constexpr double kDeadlineMs = 250;

// Answers each request, once its head has arrived, with the same bytes, then hangs up.
class RawServer {
public:
    RawServer()
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    buffers_[socket] += socket->readAll();
                    if (buffers_[socket].contains("\r\n\r\n") && !answered_.count(socket)) {
                        answered_.insert({socket, true});
                        socket->write(reply_);
                        socket->disconnectFromHost();
                    }
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                    buffers_.erase(socket);
                    answered_.erase(socket);
                    socket->deleteLater();
                });
            }
        });
    }
    void answerWith(QByteArray reply) { reply_ = std::move(reply); }
    QUrl url(const char* path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(QLatin1String(path)));
    }

private:
    QTcpServer server_;
    QByteArray reply_;
    std::map<QTcpSocket*, QByteArray> buffers_;
    std::map<QTcpSocket*, bool> answered_;
};

struct World {
    int argc = 1;
    char name[8] = "fuzz";
    char* argv[1] = {name};
    QCoreApplication app{argc, argv};
    ManualTaskPoster poster;   // the movie's clock, moved with the wall clock below
    RawServer server;
    rt::HttpClient client{poster};
};

World& world()
{
    static World* w = new World;   // lives as long as the process, as the fuzzer's loop does
    return *w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    World& w = world();
    w.server.answerWith(QByteArray(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1)));

    int completions = 0, failures = 0;
    qint64 delivered = -1;
    QSize picture;
    rt::RequestOptions options;
    options.timeoutMs = kDeadlineMs;
    options.maxBytes = kByteCap;
    options.maxPictureSize = kPictureCap;
    options.maxRedirects = kRedirectLimit;
    options.onFailure = [&](rt::NetStatus) { ++failures; };
    std::shared_ptr<rt::NetRequest> request;
    switch (data[0] % 4) {
    case 0:
        request = w.client.loadText(w.server.url("/text"), [&](const QString& text) {
            ++completions;
            delivered = text.size();
        }, options);
        break;
    case 1:
        request = w.client.loadData(w.server.url("/data"), [&](const QByteArray& bytes) {
            ++completions;
            delivered = bytes.size();
        }, options);
        break;
    case 2:
        request = w.client.postForm(w.server.url("/saveScore1.php"), {{QStringLiteral("userScore"), QStringLiteral("100")}},
                                    [&](const QString& text) {
                                        ++completions;
                                        delivered = text.size();
                                    }, options);
        break;
    default:
        request = w.client.loadPicture(w.server.url("/t.png"), [&](const QImage& image) {
            ++completions;
            picture = image.size();
        }, options);
        break;
    }

    // The network runs in real time, and the movie's clock moves with it: the deadline ends
    // every request that the server's bytes leave hanging. A wall-clock bound guards the target.
    QElapsedTimer wall;
    wall.start();
    QTimer tick;   // keeps the event loop waking while nothing else happens
    tick.start(2);
    auto runFor = [&](qint64 untilMs, const std::function<bool()>& done) {
        qint64 last = wall.elapsed();
        while (!done() && wall.elapsed() < untilMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 2);
            const qint64 now = wall.elapsed();
            w.poster.advance(double(now - last));
            last = now;
        }
    };
    runFor(10000, [&] { return request->status() != rt::NetStatus::Pending && w.client.inFlight() == 0; });
    fuzzCheck(request->status() != rt::NetStatus::Pending, "every request ends");
    // Whatever is still to come for it must not make it end again.
    const qint64 ended = wall.elapsed();
    runFor(ended + 5, [] { return false; });
    fuzzCheck(completions + failures == 1, "a request ends exactly once");
    fuzzCheck((completions == 1) == (request->status() == rt::NetStatus::Succeeded),
              "a completion exactly when the request succeeded");
    fuzzCheck(delivered <= kByteCap, "a delivered body keeps within its cap");
    fuzzCheck(picture.width() <= kPictureCap.width() && picture.height() <= kPictureCap.height(),
              "a delivered picture keeps within its cap");
    fuzzCheck(request->redirectCount() <= kRedirectLimit, "redirects keep within their limit");
    fuzzCheck(w.client.inFlight() == 0, "nothing is left in flight");
    return 0;
}
