#include "net/AddressPolicy.h"
#include "net/Navigator.h"
#include "net/RecordingBrowserOpener.h"
#include "net/ServiceAddresses.h"

#include <gtest/gtest.h>

namespace {

TEST(NavigatorTest, OpensOnlyWebAddressesInTheBrowser)
{
    struct Case { const char* address; bool opened; };
    const Case cases[] = {
        {"http://www.zorvik.test/", true},
        {"https://www.zorvik.test/index.php?pgname=highscore&gameId=7", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@zorvik.test", false},
        {"ftp://www.zorvik.test/", false},
        {"www.zorvik.test", false},  // no scheme: not guessed at
        {"", false},
    };
    rt::RecordingBrowserOpener browser;
    rt::Navigator navigator(browser);
    std::vector<QUrl> expected;
    for (const Case& c : cases) {
        EXPECT_EQ(navigator.navigateToURL(c.address, "_blank"), c.opened) << c.address;
        if (c.opened)
            expected.push_back(QUrl(c.address));
    }
    EXPECT_EQ(browser.opened(), expected);
}

TEST(ServiceAddressesTest, BuildTimeAddressesAreWebAddresses)
{
    const rt::ServiceAddresses addresses = rt::ServiceAddresses::fromBuild();
    for (const QUrl& url : {addresses.scoreServer, addresses.webSite, addresses.trackingService, addresses.walkthroughPage})
        EXPECT_TRUE(rt::AddressPolicy::isWebAddress(url)) << url.toString().toStdString();
}

}  // namespace
