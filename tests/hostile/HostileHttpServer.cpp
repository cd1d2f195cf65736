/*
 * Answers HTTP requests on a loopback port with scripted replies that may be slow, endless,
 * partial or cut off. Each new socket gets its own Connection, which gathers the request head,
 * copies the route for its path and sends the first part of the answer. From there the socket's
 * bytesWritten signal and the drip timer drive the rest, and a planned close waits until the
 * socket's write buffer is empty. The request and byte counters sit in the server, keyed by path,
 * and are updated without a lock, so routes, counters and event loop belong on one thread.
 */
#include "HostileHttpServer.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <sys/socket.h>

#include <stdexcept>

namespace {

// How much of a stream waits in our own send buffer: more is written only as the client reads.
constexpr qint64 kStreamWindow = 256 * 1024;
constexpr qint64 kStreamChunk = 64 * 1024;

}  // namespace

// One client: reads the request head, then answers as the path's reply says.
class HostileHttpServer::Connection : public QObject {
public:
    Connection(HostileHttpServer& server, QTcpSocket* socket) : QObject(socket), server_(server), socket_(socket)
    {
        connect(socket, &QTcpSocket::readyRead, this, [this] { onReadyRead(); });
        connect(socket, &QTcpSocket::bytesWritten, this, [this] { onBytesWritten(); });
        // abort() can emit this signal while onBytesWritten is still running, so the socket, and
        // this object as its child, is freed only later from the event loop.
        connect(socket, &QTcpSocket::disconnected, this, [this] {
            done_ = true;
            drip_.stop();
            --server_.open_;
            socket_->deleteLater();
        });
        drip_.setInterval(0);
        connect(&drip_, &QTimer::timeout, this, [this] { dripOne(); });
    }

private:
    void onReadyRead()
    {
        // The head may arrive over several reads. Bytes that come after the answer has started are
        // still drained but change nothing.
        request_ += socket_->readAll();
        if (started_ || !request_.contains("\r\n\r\n"))
            return;
        started_ = true;
        // For "GET /a?x=1 HTTP/1.1" the target is /a?x=1 and the path /a; a line without a second
        // word gives an empty path.
        const QByteArray target = request_.left(request_.indexOf("\r\n")).split(' ').value(1);
        path_ = target.split('?').value(0);
        ++server_.requests_[path_];
        auto it = server_.routes_.find(path_);
        if (it == server_.routes_.end()) {
            // The rest of reply_ keeps its defaults: an empty body, no declared length, and a
            // close that ends it.
            reply_.status = 404;
        } else {
            reply_ = it->second;
        }
        answer();
    }

    void send(const QByteArray& bytes)
    {
        if (done_ || bytes.isEmpty())
            return;
        socket_->write(bytes);
        // Counted when queued, so the figure can run ahead of what the client has read.
        server_.sent_[path_] += bytes.size();
    }

    QByteArray head(std::optional<qint64> length) const
    {
        QByteArray out = "HTTP/1.1 " + QByteArray::number(reply_.status) + " Hostile\r\n";
        for (const auto& [name, value] : reply_.headers)
            out += name + ": " + value + "\r\n";
        if (length)
            out += "Content-Length: " + QByteArray::number(*length) + "\r\n";
        return out + "Connection: close\r\n\r\n";
    }

    void answer()
    {
        using Mode = Reply::Mode;
        switch (reply_.mode) {
        case Mode::Whole:
            send(head(reply_.declaredLength) + reply_.body);
            closeWhenWritten_ = true;
            break;
        case Mode::Drip:
            send(head(reply_.declaredLength));
            drip_.setInterval(reply_.dripIntervalMs);
            drip_.start();
            break;
        case Mode::Stream:
            send(head(reply_.declaredLength) + reply_.streamHead);
            // The stream head counts towards streamBytes; the HTTP header does not.
            streamed_ = reply_.streamHead.size();
            topUpStream();
            break;
        case Mode::CutShort:
        case Mode::Reset:
        case Mode::Stall:
            // The factories declare the full length, yet the body stops at sendBytes. Stall sets
            // neither flag, so the connection stays open until the client leaves.
            send(head(reply_.declaredLength) + reply_.body.left(reply_.sendBytes));
            closeWhenWritten_ = reply_.mode == Mode::CutShort;
            resetWhenWritten_ = reply_.mode == Mode::Reset;
            break;
        case Mode::EndlessHeaders:
            send("HTTP/1.1 200 Hostile\r\n");
            topUpStream();
            break;
        }
        onBytesWritten();
    }

    void onBytesWritten()
    {
        // Closing is decided on the second look at the buffer, because topping up may have queued
        // more.
        if (done_ || socket_->bytesToWrite() > 0) {
            topUpStream();
            return;
        }
        topUpStream();
        if (socket_->bytesToWrite() > 0)
            return;
        if (closeWhenWritten_) {
            done_ = true;
            socket_->disconnectFromHost();
        } else if (resetWhenWritten_) {
            // A zero linger turns the close into a reset, as a peer that crashed would send.
            done_ = true;
            const linger hard{1, 0};
            ::setsockopt(int(socket_->socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
            // The descriptor is gone after this call, so the linger option has to be set first.
            socket_->abort();
        }
    }

    void topUpStream()
    {
        if (done_)
            return;
        if (reply_.mode == Reply::Mode::EndlessHeaders) {
            while (socket_->bytesToWrite() < kStreamWindow)
                send("X-Filler-" + QByteArray::number(++lines_) + ": " + QByteArray(1000, 'h') + "\r\n");
            return;
        }
        if (reply_.mode != Reply::Mode::Stream)
            return;
        while (socket_->bytesToWrite() < kStreamWindow && streamed_ < reply_.streamBytes) {
            QByteArray chunk;
            // Whole units are joined, so each chunk starts on a unit boundary: 100-byte units give
            // 65600 bytes, and a 100000-byte total without a head leaves 34400 for the second
            // chunk. The unit must not be empty, or this loop would not end.
            while (chunk.size() < kStreamChunk)
                chunk += reply_.streamUnit;
            chunk.truncate(qsizetype(std::min<qint64>(chunk.size(), reply_.streamBytes - streamed_)));
            streamed_ += chunk.size();
            send(chunk);
        }
        // Everything is queued by now but not yet written; onBytesWritten closes once the buffer
        // drains.
        if (streamed_ >= reply_.streamBytes)
            closeWhenWritten_ = true;
    }

    void dripOne()
    {
        // The end comes one tick after the last byte, so 5 bytes at 20 ms take six ticks, about
        // 120 ms. No write follows, hence the direct call to onBytesWritten.
        if (dripped_ >= reply_.body.size()) {
            drip_.stop();
            closeWhenWritten_ = true;
            onBytesWritten();
            return;
        }
        send(reply_.body.mid(dripped_++, 1));
    }

    HostileHttpServer& server_;
    QPointer<QTcpSocket> socket_;
    QByteArray request_;
    QByteArray path_;
    Reply reply_;
    bool started_ = false;
    bool done_ = false;
    bool closeWhenWritten_ = false;
    bool resetWhenWritten_ = false;
    qint64 streamed_ = 0;
    qsizetype dripped_ = 0;
    qint64 lines_ = 0;
    QTimer drip_;
};

QByteArray HostileHttpServer::pngHeader(quint32 width, quint32 height)
{
    QByteArray png = QByteArray::fromHex("89504e470d0a1a0a" "0000000d" "49484452");
    // Each size goes out high byte first, so 20000 becomes 00 00 4e 20. The header ends after 33
    // bytes and the whole is 4033 bytes.
    for (quint32 v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            png += char((v >> shift) & 0xff);
    return png + QByteArray::fromHex("0806000000") + QByteArray(4, '\0') + QByteArray(4000, '\0');
}

HostileHttpServer::Reply HostileHttpServer::whole(QByteArray body, QByteArray contentType)
{
    Reply r;
    r.headers.append({"Content-Type", contentType});
    r.declaredLength = body.size();
    r.body = std::move(body);
    return r;
}

HostileHttpServer::Reply HostileHttpServer::drip(QByteArray body, int intervalMs)
{
    Reply r = whole(std::move(body), "text/xml");
    r.mode = Reply::Mode::Drip;
    r.dripIntervalMs = intervalMs;
    return r;
}

HostileHttpServer::Reply HostileHttpServer::stream(QByteArray head, QByteArray unit, qint64 totalBytes,
                                                   QByteArray contentType, Length length)
{
    Reply r;
    r.mode = Reply::Mode::Stream;
    r.headers.append({"Content-Type", contentType});
    if (length == Length::Declared)
        r.declaredLength = totalBytes;
    r.streamHead = std::move(head);
    r.streamUnit = std::move(unit);
    r.streamBytes = totalBytes;
    return r;
}

HostileHttpServer::Reply HostileHttpServer::cutShort(QByteArray body, qint64 sendBytes, QByteArray contentType)
{
    Reply r = whole(std::move(body), std::move(contentType));
    r.mode = Reply::Mode::CutShort;
    r.sendBytes = sendBytes;
    return r;
}

HostileHttpServer::Reply HostileHttpServer::reset(QByteArray body, qint64 sendBytes, QByteArray contentType)
{
    Reply r = cutShort(std::move(body), sendBytes, std::move(contentType));
    r.mode = Reply::Mode::Reset;
    return r;
}

HostileHttpServer::Reply HostileHttpServer::stall(QByteArray body, qint64 sendBytes, QByteArray contentType)
{
    Reply r = cutShort(std::move(body), sendBytes, std::move(contentType));
    r.mode = Reply::Mode::Stall;
    return r;
}

HostileHttpServer::Reply HostileHttpServer::redirect(int status, QByteArray location)
{
    Reply r;
    r.status = status;
    r.headers.append({"Location", std::move(location)});
    // With an empty body declared, the client need not wait for the close.
    r.declaredLength = 0;
    return r;
}

HostileHttpServer::Reply HostileHttpServer::endlessHeaders()
{
    Reply r;
    // answer() writes its own status line in this mode, so the reply's status and headers go
    // unused.
    r.mode = Reply::Mode::EndlessHeaders;
    return r;
}

HostileHttpServer::HostileHttpServer()
{
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { onConnection(); });
    // Port 0 lets the system pick a free one, which url() reads back.
    if (!server_.listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("cannot listen on 127.0.0.1");
}

HostileHttpServer::~HostileHttpServer()
{
    server_.close();
    // Connections still open go with the server; their handlers must not reach back.
    for (QTcpSocket* socket : server_.findChildren<QTcpSocket*>()) {
        // Cuts off the disconnected handler, which deleting an open socket could otherwise run.
        // The Connection goes with its socket.
        socket->disconnect();
        delete socket;
    }
}

QUrl HostileHttpServer::url(const QByteArray& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(QString::fromLatin1(path)));
}

int HostileHttpServer::requests(const QByteArray& path) const
{
    auto it = requests_.find(path);
    return it == requests_.end() ? 0 : it->second;
}

qint64 HostileHttpServer::bytesSent(const QByteArray& path) const
{
    auto it = sent_.find(path);
    return it == sent_.end() ? 0 : it->second;
}

void HostileHttpServer::onConnection()
{
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        ++open_;
        new Connection(*this, socket);
    }
}
