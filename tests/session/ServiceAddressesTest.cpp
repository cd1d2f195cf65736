/*
 * Checks that the score server, web site, tracking and walkthrough addresses set at build time
 * count as web addresses, printing the offender on failure.
 */
#include "ServiceAddresses.h"

#include "net/AddressPolicy.h"

#include <gtest/gtest.h>

namespace {

TEST(ServiceAddressesTest, BuildTimeAddressesAreWebAddresses)
{
    const zorvik::ServiceAddresses addresses = zorvik::ServiceAddresses::fromBuild();
    for (const QUrl& url : {addresses.scoreServer, addresses.webSite, addresses.trackingService, addresses.walkthroughPage})
        EXPECT_TRUE(rt::AddressPolicy::isWebAddress(url)) << url.toString().toStdString();
}

}  // namespace
