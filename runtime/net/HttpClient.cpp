#include "net/HttpClient.h"

#include "net/AddressPolicy.h"
#include "net/PictureDecoder.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>

#include <algorithm>
#include <utility>

namespace rt {

namespace {

bool isRedirectStatus(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

QString decodeText(const QByteArray& body, const QByteArray& contentType)
{
    // "text/plain; charset=windows-1251": use the named charset when we know it.
    for (const QByteArray& part : contentType.split(';')) {
        const QByteArray p = part.trimmed();
        if (p.toLower().startsWith("charset=")) {
            QByteArray name = p.mid(8).trimmed();
            if (name.size() >= 2 && name.startsWith('"') && name.endsWith('"'))
                name = name.mid(1, name.size() - 2);
            QStringDecoder decoder(name.constData());
            if (decoder.isValid())
                return decoder.decode(body);
        }
    }
    return QString::fromUtf8(body);
}

}  // namespace

HttpClient::HttpClient(TaskPoster& poster) : poster_(poster)
{
    decoder_.setMaxThreadCount(1);
    replaceManager();
}

HttpClient::~HttpClient()
{
    // No decode may outlive the client: drop those not begun, wait for the one running.
    decoder_.clear();
    decoder_.waitForDone();
    // The requests end first: their replies let go of our handlers, and the managers still
    // draining a post retire with the others.
    while (!inFlight_.empty()) {
        std::shared_ptr<NetRequest> request = *inFlight_.begin();
        end(*request, NetStatus::Cancelled);
        request->client_ = nullptr;
    }
    if (retiredAnchor_) {
        // Queued after every retired manager: once it has run, they are all gone.
        QMetaObject::invokeMethod(retiredAnchor_, [anchor = retiredAnchor_] { delete anchor; },
                                  Qt::BlockingQueuedConnection);
        retired_.quit();
        retired_.wait();
    }
}

std::shared_ptr<NetRequest> HttpClient::create(const QUrl& url, NetRequest::Method method, NetRequest::Kind kind,
                                               RequestOptions options)
{
    return std::shared_ptr<NetRequest>(new NetRequest(this, url, method, kind, std::move(options)));
}

std::shared_ptr<NetRequest> HttpClient::loadText(const QUrl& url, std::function<void(const QString&)> onComplete,
                                                 RequestOptions options)
{
    auto request = create(url, NetRequest::Method::Get, NetRequest::Kind::Text, std::move(options));
    request->onText_ = std::move(onComplete);
    return start(request);
}

std::shared_ptr<NetRequest> HttpClient::loadData(const QUrl& url, std::function<void(const QByteArray&)> onComplete,
                                                 RequestOptions options)
{
    auto request = create(url, NetRequest::Method::Get, NetRequest::Kind::Data, std::move(options));
    request->onData_ = std::move(onComplete);
    return start(request);
}

std::shared_ptr<NetRequest> HttpClient::postForm(const QUrl& url, const FormFields& fields,
                                                 std::function<void(const QString&)> onComplete,
                                                 RequestOptions options)
{
    auto request = create(url, NetRequest::Method::Post, NetRequest::Kind::Text, std::move(options));
    request->body_ = FormEncoding::encode(fields);
    request->onText_ = std::move(onComplete);
    return start(request);
}

std::shared_ptr<NetRequest> HttpClient::loadPicture(const QUrl& url, std::function<void(const QImage&)> onComplete,
                                                    RequestOptions options)
{
    auto request = create(url, NetRequest::Method::Get, NetRequest::Kind::Picture, std::move(options));
    request->onPicture_ = std::move(onComplete);
    return start(request);
}

qint64 HttpClient::byteCap(const NetRequest& request) const
{
    if (request.options_.maxBytes > 0)
        return request.options_.maxBytes;
    return request.kind_ == NetRequest::Kind::Picture ? RequestOptions::DefaultPictureBytes
                                                      : RequestOptions::DefaultTextBytes;
}

std::shared_ptr<NetRequest> HttpClient::start(std::shared_ptr<NetRequest> request)
{
    inFlight_.insert(request);
    if (!AddressPolicy::isWebAddress(request->url_)) {
        end(*request, NetStatus::Refused);
        return request;
    }
    std::weak_ptr<NetRequest> weak = request;
    request->deadline_ = poster_.setTimeout(
        [this, weak] {
            if (auto r = weak.lock()) {
                r->deadline_ = 0;  // spent
                // Only a request still on the wire times out; one that has arrived is
                // already queued for delivery.
                if (r->reply_)
                    end(*r, NetStatus::TimedOut);
            }
        },
        request->options_.timeoutMs);
    send(request);
    return request;
}

void HttpClient::send(const std::shared_ptr<NetRequest>& request)
{
    QNetworkRequest q(request->currentUrl_);
    q.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = nullptr;
    if (request->method_ == NetRequest::Method::Post) {
        request->postedTo_.push_back(request->currentUrl_.adjusted(QUrl::NormalizePathSegments));
        q.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        reply = manager_->post(q, request->body_);
    } else {
        reply = manager_->get(q);
    }
    request->reply_ = reply;
    request->received_.clear();
    request->headersSeen_ = false;
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [this, request] { onMetaData(request); });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [this, request] { onReadyRead(request); });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, request] { onFinished(request); });
}

void HttpClient::onMetaData(const std::shared_ptr<NetRequest>& request)
{
    QNetworkReply* reply = request->reply_;
    request->headersSeen_ = true;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (isRedirectStatus(status))
        return;  // its body is thrown away
    // Refuse early when the announced length is already over the cap.
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > byteCap(*request)) {
        end(*request, NetStatus::TooLarge);
        return;
    }
    // Room for the body as announced (never past the cap): it arrives in place, without
    // being copied again each time it outgrows its buffer.
    if (length.isValid() && length.toLongLong() > request->received_.size())
        request->received_.reserve(qsizetype(length.toLongLong()));
}

void HttpClient::onReadyRead(const std::shared_ptr<NetRequest>& request)
{
    QNetworkReply* reply = request->reply_;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (isRedirectStatus(status)) {
        // A redirect's body is thrown away, but one that never ends is still cut off.
        request->discarded_ += reply->readAll().size();
        if (request->discarded_ > byteCap(*request))
            end(*request, NetStatus::TooLarge);
        return;
    }
    // A body without a length, or with a false one, is counted as it comes; it is read
    // straight into what was received.
    const qint64 available = reply->bytesAvailable();
    if (request->received_.size() + available > byteCap(*request)) {
        end(*request, NetStatus::TooLarge);
        return;
    }
    const qsizetype before = request->received_.size();
    request->received_.resize(before + qsizetype(available));
    const qint64 got = reply->read(request->received_.data() + before, available);
    request->received_.resize(before + qsizetype(std::max<qint64>(got, 0)));
    // A picture whose header already names a size over the cap is not worth the rest.
    if (request->kind_ == NetRequest::Kind::Picture &&
        PictureDecoder::screenHeader(request->received_, request->options_.maxPictureSize) == NetStatus::TooLarge)
        end(*request, NetStatus::TooLarge);
}

void HttpClient::onFinished(const std::shared_ptr<NetRequest>& request)
{
    QNetworkReply* reply = request->reply_;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0 || (reply->error() != QNetworkReply::NoError && !isRedirectStatus(status))) {
        end(*request, NetStatus::Failed);
        return;
    }
    if (isRedirectStatus(status) && reply->hasRawHeader("Location")) {
        followRedirect(request, status);
        return;
    }
    if (status < 200 || status >= 300) {
        end(*request, NetStatus::Failed);
        return;
    }
    request->received_ += reply->readAll();
    if (request->received_.size() > byteCap(*request)) {
        end(*request, NetStatus::TooLarge);
        return;
    }
    const QByteArray contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    const QByteArray body = std::exchange(request->received_, {});
    poster_.clearTimeout(request->deadline_);
    request->deadline_ = 0;
    dropReply(*request);
    deliver(request, body, contentType);
}

void HttpClient::followRedirect(const std::shared_ptr<NetRequest>& request, int httpStatus)
{
    QNetworkReply* reply = request->reply_;
    const QUrl target = reply->url().resolved(QUrl::fromEncoded(reply->rawHeader("Location")));
    if (!AddressPolicy::redirectAllowed(request->currentUrl_, target)) {
        end(*request, NetStatus::RedirectRefused);
        return;
    }
    if (request->redirects_ >= request->options_.maxRedirects) {
        end(*request, NetStatus::TooManyRedirects);
        return;
    }
    // As browsers do: 303, and 301/302 after a post, continue as a plain GET.
    const bool asGet = httpStatus == 303 || (request->method_ == NetRequest::Method::Post && (httpStatus == 301 || httpStatus == 302));
    if (request->method_ == NetRequest::Method::Post && !asGet) {
        // A post sent on again stores its fields again: it goes on once at most, and never
        // to an address it was already posted to.
        const bool postedThere = std::find(request->postedTo_.begin(), request->postedTo_.end(),
                                           target.adjusted(QUrl::NormalizePathSegments)) != request->postedTo_.end();
        if (request->postedTo_.size() > 1 || postedThere) {
            end(*request, NetStatus::RedirectRefused);
            return;
        }
    }
    ++request->redirects_;
    if (asGet) {
        request->method_ = NetRequest::Method::Get;
        request->body_.clear();
    }
    dropReply(*request);
    request->currentUrl_ = target;
    send(request);
}

void HttpClient::deliver(const std::shared_ptr<NetRequest>& request, const QByteArray& body,
                         const QByteArray& contentType)
{
    std::function<void()> completion;
    switch (request->kind_) {
    case NetRequest::Kind::Text:
        completion = [request, text = decodeText(body, contentType)] {
            if (request->onText_)
                request->onText_(text);
        };
        break;
    case NetRequest::Kind::Data:
        completion = [request, body] {
            if (request->onData_)
                request->onData_(body);
        };
        break;
    case NetRequest::Kind::Picture:
        decodePicture(request, body);
        return;
    }
    complete(request, std::move(completion));
}

void HttpClient::decodePicture(const std::shared_ptr<NetRequest>& request, const QByteArray& body)
{
    // The worker sees only the bytes and the cap; the request stays on the movie's thread.
    std::weak_ptr<NetRequest> weak = request;
    QObject* back = &pictureReturn_;
    decoder_.start([this, weak, back, body, cap = request->options_.maxPictureSize] {
        PictureDecoder::Result picture = PictureDecoder::decode(body, cap);
        QMetaObject::invokeMethod(
            back,
            [this, weak, picture = std::move(picture)] {
                std::shared_ptr<NetRequest> request = weak.lock();
                if (!request || request->status_ != NetStatus::Pending)
                    return;  // cancelled while it was decoding
                if (picture.status != NetStatus::Succeeded) {
                    end(*request, picture.status);
                    return;
                }
                complete(request, [request, image = picture.image] {
                    if (request->onPicture_)
                        request->onPicture_(image);
                });
            },
            Qt::QueuedConnection);
    });
}

void HttpClient::complete(const std::shared_ptr<NetRequest>& request, std::function<void()> completion)
{
    poster_.post([this, request, completion = std::move(completion)] {
        if (request->status_ != NetStatus::Pending)
            return;  // cancelled while waiting for the movie's thread
        request->status_ = NetStatus::Succeeded;
        inFlight_.erase(request);
        completion();
    });
}

void HttpClient::end(NetRequest& request, NetStatus status)
{
    if (request.status_ != NetStatus::Pending)
        return;
    request.status_ = status;
    poster_.clearTimeout(request.deadline_);
    request.deadline_ = 0;
    const bool hostage = status == NetStatus::TimedOut && request.reply_ && !request.headersSeen_ &&
                         request.reply_->manager() == manager_.get();
    dropReply(request);
    // Headers that never end keep the network library's connection busy reading them even
    // after the request is given up, and with it every other request of the manager. Such
    // a manager goes, and the gets still on it start again on a fresh one.
    if (hostage)
        replaceManager();
    if (request.options_.onFailure && status != NetStatus::Cancelled)
        poster_.post([notify = request.options_.onFailure, status] { notify(status); });
    // Last: this may release the request.
    for (auto it = inFlight_.begin(); it != inFlight_.end(); ++it) {
        if (it->get() == &request) {
            inFlight_.erase(it);
            break;
        }
    }
}

void HttpClient::replaceManager()
{
    std::unique_ptr<QNetworkAccessManager> old = std::exchange(manager_, std::make_unique<QNetworkAccessManager>());
    // Redirects are followed by hand, so each hop's scheme is checked and counted.
    manager_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    if (!old)
        return;
    // A get asks again on the fresh manager. A post may already have reached its server (a
    // score, a usage ping): it is never sent twice, and stays on the old manager to end there.
    bool carriesPost = false;
    for (const std::shared_ptr<NetRequest>& request : inFlight_) {
        if (!request->reply_ || request->reply_->manager() != old.get())
            continue;
        if (request->method_ == NetRequest::Method::Post) {
            carriesPost = true;
            continue;
        }
        dropReply(*request);
        send(request);
    }
    if (carriesPost)
        draining_.push_back(std::move(old));
    else
        retire(std::move(old));
}

void HttpClient::retireDrained()
{
    for (auto it = draining_.begin(); it != draining_.end();) {
        QNetworkAccessManager* manager = it->get();
        const bool busy = std::any_of(inFlight_.begin(), inFlight_.end(), [manager](const auto& request) {
            return request->reply_ && request->reply_->manager() == manager;
        });
        if (busy) {
            ++it;
            continue;
        }
        std::unique_ptr<QNetworkAccessManager> done = std::move(*it);
        it = draining_.erase(it);
        retire(std::move(done));
    }
}

void HttpClient::retire(std::unique_ptr<QNetworkAccessManager> old)
{
    if (!retiredAnchor_) {
        retiredAnchor_ = new QObject;
        retiredAnchor_->moveToThread(&retired_);
        retired_.start();
    }
    QNetworkAccessManager* gone = old.release();
    gone->moveToThread(&retired_);
    QMetaObject::invokeMethod(retiredAnchor_, [gone] { delete gone; }, Qt::QueuedConnection);
}

void HttpClient::dropReply(NetRequest& request)
{
    QNetworkReply* reply = request.reply_;
    request.reply_ = nullptr;
    if (!reply)
        return;
    QObject::disconnect(reply, nullptr, reply, nullptr);  // our handlers only; the manager keeps its own
    if (reply->isRunning())
        reply->abort();
    reply->deleteLater();
    if (!draining_.empty())
        retireDrained();
}

}  // namespace rt
