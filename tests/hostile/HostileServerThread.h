#pragma once

#include "HostileHttpServer.h"

#include <QThread>

#include <memory>
#include <vector>

// Hostile servers on a thread of their own, so that the time a test measures on its own
// thread is the client's alone. Each reply gets a server (a port) of its own: the network
// keeps at most six connections to one server, and one answer must not queue behind another.
class HostileServerThread {
public:
    HostileServerThread();
    ~HostileServerThread();
    HostileServerThread(const HostileServerThread&) = delete;
    HostileServerThread& operator=(const HostileServerThread&) = delete;

    // Starts a server that answers every path with reply; its address.
    QUrl serve(HostileHttpServer::Reply reply);

private:
    QThread thread_;
    QObject* anchor_;  // lives on the thread; what runs there is queued through it
    std::vector<std::unique_ptr<HostileHttpServer>> servers_;
};
