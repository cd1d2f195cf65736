#include "WindowSizing.h"

#include <gtest/gtest.h>

using window_sizing::clientWidthForHeight;
using window_sizing::formShow;

TEST(WindowSizing, ClientWidthIs630Over500OfTheHeightRoundedHalfToEven)
{
    struct Case { int height; int width; };
    // The halves tell the rounding rules apart: 975 * 1.26 = 1228.5 must give 1228, where rounding
    // half up would give 1229.
    const Case cases[] = {
        {1040, 1310}, {1000, 1260}, {738, 930},   // 1310.4, 1260, 929.88
        {1025, 1292}, {975, 1228},                // halves: 1291.5 and 1228.5 go to even
        {925, 1166}, {1075, 1354},                // 1165.5 and 1354.5
        {200, 252}, {0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clientWidthForHeight(std::uint16_t(c.height)), c.width) << "height " << c.height;
}

TEST(WindowSizing, WorkedExampleIsCentredAcrossAndAtTheTop)
{
    // 1040 * 1.26 = 1310.4 gives 1310, the frame adds 6, and (1920 - 1316) / 2 = 302.
    const auto p = formShow(1920, 1040, 6);
    EXPECT_EQ(p.clientWidth, 1310);
    EXPECT_EQ(p.outerWidth, 1316);
    EXPECT_EQ(p.outerHeight, 1040);
    EXPECT_EQ(p.left, 302);
    EXPECT_EQ(p.top, 0);
}

TEST(WindowSizing, TooWideWindowIsRaisedToTheDesktopsLeftEdge)
{
    const auto p = formShow(1080, 1880, 6);
    EXPECT_EQ(p.clientWidth, 2369);
    EXPECT_EQ(p.outerWidth, 2375);
    EXPECT_EQ(p.left, 0);   // (1080 − 2375) div 2 is negative
    EXPECT_EQ(p.top, 0);
}

TEST(WindowSizing, ClientHeightIsWhatTheFrameLeavesOfTheWorkArea)
{
    const auto p = formShow(1920, 1040, 6, 0, 0, 29);   // the worked example's frame
    EXPECT_EQ(p.outerHeight, 1040);
    EXPECT_EQ(p.clientHeight, 1011);
    EXPECT_EQ(formShow(1920, 1080, 0).clientHeight, 1080);  // no frame at all
}

// A panel along the top or the left of the screen: the window lies inside the work area, below
// or beside the panel, with its title bar in view.
TEST(WindowSizing, TheWindowLiesInsideAWorkAreaThatDoesNotStartAtTheScreensCorner)
{
    struct Case { const char* name; int left, top, width, height; int atLeft, atTop; };
    const Case cases[] = {
        {"top panel", 0, 40, 1920, 1004, 324, 40},
        {"bottom panel", 0, 0, 1920, 1040, 302, 0},
        {"left dock", 64, 0, 1856, 1080, 64 + (1856 - (1361 + 6)) / 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto p = formShow(c.width, c.height, 6, 0, 0, 29, c.left, c.top);
        EXPECT_EQ(p.left, c.atLeft);
        EXPECT_EQ(p.top, c.atTop);
        EXPECT_GE(p.left, c.left);
        EXPECT_LE(p.top + p.outerHeight, c.top + c.height) << "the bottom bar is off the work area";
    }
}

TEST(WindowSizing, IntroWindowIsCentredOnTheWholeDesktop)
{
    struct Case { int left, top, width, height, outerW, outerH; window_sizing::Point at; };
    // Halves are truncated before subtracting: 1920 / 2 - 435 / 2 = 960 - 217 = 743, whereas
    // halving the difference would give 742. The lower limit is the desktop's own corner, not
    // zero, so in the last case -100 + 150 - 214 = -164 is raised to -100.
    const Case cases[] = {
        {0, 0, 1920, 1080, 428, 288, {746, 396}},
        {0, 0, 1920, 1080, 435, 317, {743, 382}},        // odd sizes: each half truncated
        {-1280, 0, 3200, 1080, 428, 288, {106, 396}},    // a monitor left of the primary one
        {0, 0, 400, 250, 428, 288, {0, 0}},              // too small: raised to the edges
        {-100, -50, 300, 200, 428, 288, {-100, -50}},
    };
    for (const Case& c : cases) {
        const auto p = window_sizing::centreOnDesktop(c.left, c.top, c.width, c.height, c.outerW, c.outerH);
        EXPECT_EQ(p.x, c.at.x) << c.left << "," << c.top << " " << c.width << "x" << c.height;
        EXPECT_EQ(p.y, c.at.y) << c.left << "," << c.top << " " << c.width << "x" << c.height;
    }
}
