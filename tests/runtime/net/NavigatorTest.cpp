#include "ManualTaskPoster.h"

#include "net/AddressPolicy.h"
#include "net/Navigator.h"
#include "net/RecordingBrowserOpener.h"
#include "net/SchedulerPoster.h"

#include <gtest/gtest.h>

// The adapter must compile against anything shaped like the scheduler.
template class rt::SchedulerPoster<ManualTaskPoster>;

namespace {

TEST(NavigatorTest, OpensOnlyWebAddressesInTheBrowser)
{
    struct Case { const char* address; bool opened; const char* opens = nullptr; };
    const Case cases[] = {
        {"http://www.zorvik.test/", true},
        {"https://www.zorvik.test/index.php?pgname=highscore&gameId=7", true},
        // As a pretty-printed feed gives it: the blanks round it go, those inside are encoded.
        {"\n    https://games.zorvik.test/play/Hidden Numbers 2\n  ", true,
         "https://games.zorvik.test/play/Hidden%20Numbers%202"},
        {"\t http://games.zorvik.test/?a=1&b=two words ", true, "http://games.zorvik.test/?a=1&b=two%20words"},
        {"  javascript:alert(1)", false},
        {"https:// games.zorvik.test/", false},  // a blank in the host is no host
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
            expected.push_back(QUrl(c.opens ? c.opens : c.address));
    }
    EXPECT_EQ(browser.opened(), expected);
}

}  // namespace
