#pragma once

#include "net/FormEncoding.h"
#include "net/NetRequest.h"
#include "net/TaskPoster.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QThread>
#include <QThreadPool>

#include <memory>
#include <set>
#include <vector>

namespace rt {

// The movie's HTTP client. Every call returns at once; the completion runs later on the
// movie's thread, through the poster. Only http and https addresses are fetched; anything
// else is refused without touching the network.
class HttpClient {
public:
    explicit HttpClient(TaskPoster& poster);  // the poster must outlive the client
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // GET, the body decoded as text (the charset the server names, else UTF-8).
    std::shared_ptr<NetRequest> loadText(const QUrl& url, std::function<void(const QString&)> onComplete,
                                         RequestOptions options = {});
    // GET, the body as bytes: for XML, whose reader honours the document's own encoding.
    std::shared_ptr<NetRequest> loadData(const QUrl& url, std::function<void(const QByteArray&)> onComplete,
                                         RequestOptions options = {});
    // POST of form fields ("application/x-www-form-urlencoded"); the reply as text.
    std::shared_ptr<NetRequest> postForm(const QUrl& url, const FormFields& fields,
                                         std::function<void(const QString&)> onComplete,
                                         RequestOptions options = {});
    // GET of a PNG, JPEG or GIF picture, decoded only after its header shows it within
    // the pixel cap. The decoding runs beside the movie's thread (a picture at the caps takes
    // longer than a frame to decode); the completion still runs on the movie's thread.
    std::shared_ptr<NetRequest> loadPicture(const QUrl& url, std::function<void(const QImage&)> onComplete,
                                            RequestOptions options = {});

    int inFlight() const { return static_cast<int>(inFlight_.size()); }

private:
    friend class NetRequest;
    std::shared_ptr<NetRequest> create(const QUrl& url, NetRequest::Method method, NetRequest::Kind kind,
                                       RequestOptions options);
    std::shared_ptr<NetRequest> start(std::shared_ptr<NetRequest> request);
    void send(const std::shared_ptr<NetRequest>& request);
    void onMetaData(const std::shared_ptr<NetRequest>& request);
    void onReadyRead(const std::shared_ptr<NetRequest>& request);
    void onFinished(const std::shared_ptr<NetRequest>& request);
    void followRedirect(const std::shared_ptr<NetRequest>& request, int httpStatus);
    void deliver(const std::shared_ptr<NetRequest>& request, const QByteArray& body, const QByteArray& contentType);
    void decodePicture(const std::shared_ptr<NetRequest>& request, const QByteArray& body);
    void complete(const std::shared_ptr<NetRequest>& request, std::function<void()> completion);
    void end(NetRequest& request, NetStatus status);
    void dropReply(NetRequest& request);
    qint64 byteCap(const NetRequest& request) const;

    TaskPoster& poster_;
    void replaceManager();
    void retire(std::unique_ptr<QNetworkAccessManager> manager);
    void retireDrained();

    // Replaced when a server holds it hostage (see end()).
    std::unique_ptr<QNetworkAccessManager> manager_;
    // Managers replaced while they still carried a post. A post is never sent twice, so it
    // ends where it is (answered, failed or at its deadline); the manager retires after.
    std::vector<std::unique_ptr<QNetworkAccessManager>> draining_;
    std::set<std::shared_ptr<NetRequest>> inFlight_;
    // Decoded pictures come back to the movie's thread through this object's queue; calls
    // still queued when the client goes are dropped with it.
    QObject pictureReturn_;
    // One picture decodes at a time, so at most one decoded picture is held beside those
    // already delivered.
    QThreadPool decoder_;
    // Replaced managers are taken apart here: their destruction waits for their network
    // thread, which a hostile server can keep busy, and the movie's thread must not wait.
    QThread retired_;
    QObject* retiredAnchor_ = nullptr;  // lives on retired_ once it runs
};

}  // namespace rt
