#pragma once

#include <cstdint>

// The arithmetic of the game window's show event: the window is as tall as the work area
// and its client area is 630:500 as wide as that height.
namespace window_sizing {

// w = h × 630 / 500, rounded to the nearest integer with ties to even, held in 16 bits.
// The product is formed exactly, then divided in extended precision.
std::uint16_t clientWidthForHeight(std::uint16_t workAreaHeight);

struct Placement {
    int left = 0;
    int top = 0;
    int outerWidth = 0;
    int outerHeight = 0;
    int clientWidth = 0;
    int clientHeight = 0;
};

// Sizes the window (outer width d + w, outer height h) and places it as the first showing does:
// the client height is what the caption bar and the top and bottom borders (frameHeight) leave.
// left = work-area left + (work-area width − outer width) div 2, top = work-area top +
// (work-area height − outer height) div 2, each raised to the desktop's edge when it falls
// below it. The work area's own offset is added: under a panel along the top of the screen the
// window starts below the panel, its title bar and close box in view.
Placement formShow(int workAreaWidth, int workAreaHeight, int borderWidth,
                   int desktopLeft = 0, int desktopTop = 0, int frameHeight = 0,
                   int workAreaLeft = 0, int workAreaTop = 0);

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// Centres a window of the given outer size on the desktop (the rectangle spanning all
// monitors): left = desktop left + desktop width div 2 − window width div 2, and so for top;
// a result above or left of the desktop is raised to its edge.
Point centreOnDesktop(int desktopLeft, int desktopTop, int desktopWidth, int desktopHeight,
                      int outerWidth, int outerHeight);

}  // namespace window_sizing
