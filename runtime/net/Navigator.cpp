/*
 * Passes an address to the browser opener only when AddressPolicy yields a non-empty URL for it.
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
    opener_.open(url);
    return true;
}

}  // namespace rt
