/*
 * Decides from a URL's validity, scheme and host whether it is a web address, and whether a
 * redirect may be followed.
 */
#include "net/AddressPolicy.h"

namespace rt {

bool AddressPolicy::isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

QUrl AddressPolicy::webAddress(const QString& text)
{
    const QUrl url(text.trimmed(), QUrl::TolerantMode);
    return isWebAddress(url) ? url : QUrl();
}

bool AddressPolicy::redirectAllowed(const QUrl& from, const QUrl& to)
{
    if (!isWebAddress(to))
        return false;
    const QString target = to.scheme().toLower();
    // From http, both schemes pass; from https, only https does.
    return target == from.scheme().toLower() || target == u"https";
}

}  // namespace rt
