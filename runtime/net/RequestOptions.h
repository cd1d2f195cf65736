#pragma once

#include "net/NetStatus.h"

#include <QSize>
#include <QtGlobal>

#include <functional>

namespace rt {

// Per-request limits. Every request has a total deadline on the movie's clock, because the
// network library's own time-out only measures silence, not the whole exchange.
struct RequestOptions {
    static constexpr qint64 DefaultTextBytes = 1024 * 1024;
    static constexpr qint64 DefaultPictureBytes = 4 * 1024 * 1024;

    double timeoutMs = 15000;
    qint64 maxBytes = 0;  // 0: the default of the kind (text and data 1 MiB, picture 4 MiB)
    QSize maxPictureSize{2048, 2048};
    int maxRedirects = 5;
    // Runs on the movie's thread when the request ends without a completion (not after
    // cancel()). The movie itself never sets one: its requests fail silently.
    std::function<void(NetStatus)> onFailure;
};

}  // namespace rt
