#pragma once

#include <QString>
#include <QUrl>

namespace rt {

// Which addresses the runtime fetches or opens: http and https only, with a host.
class AddressPolicy {
public:
    static bool isWebAddress(const QUrl& url);
    // An address written by hand (a feed's, say): blanks round it are dropped and blanks
    // inside it encoded, as a browser's address bar does. Empty unless it is a web address.
    static QUrl webAddress(const QString& text);
    // A redirect may keep its scheme or move up to https; never to anything else.
    static bool redirectAllowed(const QUrl& from, const QUrl& to);
};

}  // namespace rt
