/*
 * Sets up a request's state and leaves its cancellation to the client.
 */
#include "net/NetRequest.h"

#include "net/HttpClient.h"

namespace rt {

// url_ is declared before currentUrl_, so the copy is taken before the move empties the parameter.
NetRequest::NetRequest(HttpClient* client, QUrl url, Method method, Kind kind, RequestOptions options)
    : client_(client), url_(url), currentUrl_(std::move(url)), method_(method), kind_(kind),
      options_(std::move(options))
{
}

void NetRequest::cancel()
{
    if (status_ == NetStatus::Pending && client_)
        client_->end(*this, NetStatus::Cancelled);
}

}  // namespace rt
