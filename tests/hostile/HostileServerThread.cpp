/*
 * Runs each server on a worker thread by queuing the work through an object that lives there and
 * waiting for it to finish.
 */
#include "HostileServerThread.h"

HostileServerThread::HostileServerThread() : anchor_(new QObject)
{
    anchor_->moveToThread(&thread_);
    thread_.start();
}

HostileServerThread::~HostileServerThread()
{
    // The servers and their sockets go on the thread that made them.
    QMetaObject::invokeMethod(anchor_, [this] {
        servers_.clear();
        delete anchor_;
    }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

QUrl HostileServerThread::serve(HostileHttpServer::Reply reply)
{
    QUrl url;
    // The wait keeps the captured locals alive; calling serve() from the worker thread itself
    // would deadlock.
    QMetaObject::invokeMethod(anchor_, [&] {
        servers_.push_back(std::make_unique<HostileHttpServer>());
        servers_.back()->route("/answer", std::move(reply));
        url = servers_.back()->url("/answer");
    }, Qt::BlockingQueuedConnection);
    return url;
}
