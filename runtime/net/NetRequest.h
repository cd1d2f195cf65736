#pragma once

#include "net/NetStatus.h"
#include "net/RequestOptions.h"
#include "net/TaskPoster.h"

#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <vector>

class QNetworkReply;

namespace rt {

class HttpClient;

// One request in flight, as its starter sees it: where it stands, and a way to call it off.
class NetRequest {
public:
    enum class Method { Get, Post };
    enum class Kind { Text, Data, Picture };

    NetStatus status() const { return status_; }
    const QUrl& url() const { return url_; }
    // The address of the last hop, after any redirects.
    const QUrl& finalUrl() const { return currentUrl_; }
    int redirectCount() const { return redirects_; }

    // Ends the request without a completion or a failure notice. Harmless once it has ended.
    void cancel();

private:
    friend class HttpClient;
    NetRequest(HttpClient* client, QUrl url, Method method, Kind kind, RequestOptions options);

    HttpClient* client_;
    QUrl url_;
    QUrl currentUrl_;
    Method method_;
    Kind kind_;
    RequestOptions options_;
    QByteArray body_;
    NetStatus status_ = NetStatus::Pending;
    int redirects_ = 0;
    std::vector<QUrl> postedTo_;  // every address this request's fields went to
    QPointer<QNetworkReply> reply_;
    QByteArray received_;
    bool headersSeen_ = false;  // of the current hop
    qint64 discarded_ = 0;  // bytes of redirect bodies, thrown away as they come
    TaskPoster::TimerId deadline_ = 0;

    std::function<void(const QString&)> onText_;
    std::function<void(const QByteArray&)> onData_;
    std::function<void(const QImage&)> onPicture_;
};

}  // namespace rt
