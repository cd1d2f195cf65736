/*
 * Checks an address and opens it, unless it repeats the last one too soon.
 */
#include "net/Navigator.h"

#include "net/AddressPolicy.h"

namespace rt {

bool Navigator::navigateToURL(const QString& address, const QString& window)
{
    (void)window;
    const QUrl url = AddressPolicy::webAddress(address);
    if (url.isEmpty())
        return false;
    if (nowMs_) {
        const double now = nowMs_();
        if (url == lastOpened_ && now - lastOpenedAt_ < RepeatWindowMs)
            return true;   // already on its way to the browser
        // Swallowed repeats don't restart the window: presses at 0, 400 and 600 ms open pages at 0
        // and 600.
        lastOpened_ = url;
        lastOpenedAt_ = now;
    }
    opener_.open(url);
    return true;
}

}  // namespace rt
