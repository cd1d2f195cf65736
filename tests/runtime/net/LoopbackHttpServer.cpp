/*
 * Serves HTTP from the Qt event loop of the thread that created it, so nothing is accepted, read
 * or sent unless a test pumps that loop. Each connection gathers bytes until the head and the
 * declared body are complete, records the request and asks the handler once. The answer is then
 * sent and the connection closed, left unsent, or parked until releaseHeld().
 */
#include "LoopbackHttpServer.h"

#include <QTcpSocket>

#include <memory>
#include <stdexcept>
#include <utility>

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : handler_(std::move(handler))
{
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { onConnection(); });
    // Port 0 lets the system pick a free port, so test programs running side by side do not
    // collide; url() reads the choice back.
    if (!server_.listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("cannot listen on 127.0.0.1");
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    server_.close();
    // This drops signal connections, not network ones. The sockets are children of `server_` and
    // die with it, after `open_` is gone, so their disconnected handlers must not run by then.
    for (QTcpSocket* socket : server_.findChildren<QTcpSocket*>())
        socket->disconnect();
}

QUrl LoopbackHttpServer::url(const QString& pathAndQuery) const
{
    // The path is substituted last, so a percent sequence in it is not mistaken for a placeholder.
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(pathAndQuery));
}

LoopbackHttpServer::Answer LoopbackHttpServer::redirect(int status, const QByteArray& location)
{
    Answer answer;
    answer.status = status;
    answer.headers.append({"Location", location});
    return answer;
}

void LoopbackHttpServer::onConnection()
{
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        ++open_;
        // Per-connection state, kept alive by the handler below that captures it.
        auto buffer = std::make_shared<QByteArray>();
        auto answered = std::make_shared<bool>(false);
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
            --open_;
            // Deletion is deferred because the socket is still emitting this signal.
            socket->deleteLater();
        });
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer, answered] {
            *buffer += socket->readAll();
            const qsizetype headEnd = buffer->indexOf("\r\n\r\n");
            if (*answered || headEnd < 0)
                return;
            Exchange exchange;
            const QList<QByteArray> lines = buffer->left(headEnd).split('\n');
            const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
            exchange.method = requestLine.value(0);
            exchange.target = requestLine.value(1);
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                if (colon > 0)
                    exchange.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
            }
            const qsizetype length = exchange.headers.value("content-length", "0").toLongLong();
            // A request may arrive in pieces. With the head ending at 120 and a length of 9,
            // nothing happens before 133 bytes are in.
            if (buffer->size() < headEnd + 4 + length)
                return;  // the body is still coming
            exchange.body = buffer->mid(headEnd + 4, length);
            *answered = true;
            // Recorded before the answer is chosen, so silent and held requests count as received.
            received_.push_back(exchange);

            const Answer answer = handler_(exchange);
            if (answer.silent)
                return;
            if (answer.held) {
                held_.emplace_back(socket, answer);
                return;
            }
            send(socket, answer);
        });
    }
}

void LoopbackHttpServer::send(QTcpSocket* socket, const Answer& answer)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(answer.status) + " Answer\r\n";
    for (const auto& [name, value] : answer.headers)
        out += name + ": " + value + "\r\n";
    if (answer.length == Answer::Length::Declared)
        out += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n" + answer.body;
    socket->write(out);
    // Closes only after the pending bytes are written.
    socket->disconnectFromHost();
}

void LoopbackHttpServer::releaseHeld()
{
    // Emptying the list first means that a second call cannot send an answer again.
    for (auto& [socket, answer] : std::exchange(held_, {})) {
        if (socket)
            send(socket, answer);
    }
}
