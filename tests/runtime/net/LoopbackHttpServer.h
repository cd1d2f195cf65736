#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <functional>
#include <vector>

// A small HTTP/1.1 server on 127.0.0.1 for the network tests: one request per
// connection, answered by a handler, "Connection: close" after every answer.
class LoopbackHttpServer {
public:
    struct Exchange {
        QByteArray method;
        QByteArray target;  // path and query as sent
        QMap<QByteArray, QByteArray> headers;  // names in lower case
        QByteArray body;
    };
    struct Answer {
        enum class Length { Declared, Undeclared };  // Undeclared: the body ends when the connection closes
        int status = 200;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        Length length = Length::Declared;
        bool silent = false;  // never answer; keep the connection open
        bool held = false;    // answer only when releaseHeld() is called (a slow server)
    };
    using Handler = std::function<Answer(const Exchange&)>;

    explicit LoopbackHttpServer(Handler handler);
    ~LoopbackHttpServer();

    QUrl url(const QString& pathAndQuery) const;
    const std::vector<Exchange>& received() const { return received_; }
    int openConnections() const { return open_; }

    static Answer redirect(int status, const QByteArray& location);
    // Sends the answers held back so far (those whose client is still there).
    void releaseHeld();

private:
    void onConnection();
    static void send(QTcpSocket* socket, const Answer& answer);

    Handler handler_;
    QTcpServer server_;
    std::vector<Exchange> received_;
    std::vector<std::pair<QPointer<QTcpSocket>, Answer>> held_;
    int open_ = 0;
};
