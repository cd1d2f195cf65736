#pragma once

#include <QUrl>

namespace rt {

// Which addresses the runtime fetches or opens: http and https only, with a host.
class AddressPolicy {
public:
    static bool isWebAddress(const QUrl& url);
    // A redirect may keep its scheme or move up to https; never to anything else.
    static bool redirectAllowed(const QUrl& from, const QUrl& to);
};

}  // namespace rt
