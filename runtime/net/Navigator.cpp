#include "net/Navigator.h"

#include "net/AddressPolicy.h"

namespace rt {

bool Navigator::navigateToURL(const QString& address, const QString& window)
{
    (void)window;
    const QUrl url(address, QUrl::StrictMode);
    if (!AddressPolicy::isWebAddress(url))
        return false;
    opener_.open(url);
    return true;
}

}  // namespace rt
