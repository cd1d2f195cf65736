/*
 * Reduces the web site's address to its home page once, at construction; both public calls then
 * pass through open(), which decides whether the navigator gets it.
 */
#include "PublisherLink.h"

#include "net/Navigator.h"

namespace game {

// The site name is matched as a case-sensitive substring anywhere in the movie's address, not just
// in its host.
PublisherLink::PublisherLink(rt::Navigator* navigator, const QUrl& webSite, QString siteName,
                             const QString& movieAddress)
    : navigator_(navigator),
      home_(webSite.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
                .toString()),
      // An empty name would be found in every address and silence the links for good.
      onOwnSite_(!siteName.isEmpty() && movieAddress.contains(siteName))
{
}

void PublisherLink::sendWebsite(AddressCheck check) const
{
    open(home_ + QLatin1Char('/'), check);
}

void PublisherLink::openHomeAddress(AddressCheck check) const
{
    open(home_, check);
}

void PublisherLink::open(const QString& address, AddressCheck check) const
{
    // Tests home_ rather than address, since sendWebsite passes "/" even when home_ is empty; a
    // default-constructed link stops here too.
    if (!navigator_ || home_.isEmpty())
        return;
    if (check == AddressCheck::Checked && onOwnSite_)
        return;
    navigator_->navigateToURL(address, QStringLiteral("_blank"));
}

}  // namespace game
