#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QTcpServer>
#include <QUrl>

#include <map>
#include <optional>

// An HTTP server on 127.0.0.1 that misbehaves on purpose: it answers slowly, endlessly,
// partly, in a loop or not at all, so the tests can check that a client under such answers
// keeps its caps and its deadlines. One request per connection; each path has its reply.
class HostileHttpServer {
public:
    struct Reply {
        enum class Mode {
            Whole,           // status, headers and body, then the connection closes
            Drip,            // the body one byte every dripIntervalMs
            Stream,          // streamHead, then streamUnit over and over up to streamBytes, as fast as the client reads
            CutShort,        // only the first sendBytes of the body, then an orderly close
            Reset,           // only the first sendBytes of the body, then a reset connection
            Stall,           // the first sendBytes of the body, then nothing, the connection left open
            EndlessHeaders,  // the status line, then header lines that never end
        };
        Mode mode = Mode::Whole;
        int status = 200;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        std::optional<qint64> declaredLength;  // Content-Length sent; none: the body ends with the connection
        qint64 sendBytes = 0;
        int dripIntervalMs = 1000;
        QByteArray streamHead;
        QByteArray streamUnit;
        qint64 streamBytes = 0;
    };

    // A whole answer with its true length.
    static Reply whole(QByteArray body, QByteArray contentType);
    // The first bytes of a PNG whose header claims width × height pixels (4000 bytes of
    // nothing after it).
    static QByteArray pngHeader(quint32 width, quint32 height);
    // The body a byte at a time, with its true length: only a total deadline ends it early.
    static Reply drip(QByteArray body, int intervalMs);
    // totalBytes of streamHead + streamUnit…; declared: a Content-Length of totalBytes.
    enum class Length { Declared, Undeclared };
    static Reply stream(QByteArray head, QByteArray unit, qint64 totalBytes, QByteArray contentType, Length length);
    // The true length declared, then only sendBytes of the body.
    static Reply cutShort(QByteArray body, qint64 sendBytes, QByteArray contentType);
    static Reply reset(QByteArray body, qint64 sendBytes, QByteArray contentType);
    // The first sendBytes of the body, then silence.
    static Reply stall(QByteArray body, qint64 sendBytes, QByteArray contentType);
    static Reply redirect(int status, QByteArray location);
    static Reply endlessHeaders();

    HostileHttpServer();
    ~HostileHttpServer();
    HostileHttpServer(const HostileHttpServer&) = delete;
    HostileHttpServer& operator=(const HostileHttpServer&) = delete;

    void route(const QByteArray& path, Reply reply) { routes_[path] = std::move(reply); }
    QUrl url(const QByteArray& path) const;

    // Requests for a path so far, and the bytes of its answers handed to the network (status
    // line and headers included).
    int requests(const QByteArray& path) const;
    qint64 bytesSent(const QByteArray& path) const;
    int openConnections() const { return open_; }

private:
    class Connection;
    void onConnection();

    QTcpServer server_;
    std::map<QByteArray, Reply> routes_;
    std::map<QByteArray, int> requests_;
    std::map<QByteArray, qint64> sent_;
    int open_ = 0;
};
