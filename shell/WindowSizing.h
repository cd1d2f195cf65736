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
};

// Sizes the window (outer width d + w, outer height h) and places it as the first showing does:
// left = (work-area width − outer width) div 2, top = (work-area height − outer height) div 2,
// each raised to the desktop's edge when it falls below it. The work area's own offset is not
// added: both are measured from the screen's top-left corner.
Placement formShow(int workAreaWidth, int workAreaHeight, int borderWidth,
                   int desktopLeft = 0, int desktopTop = 0);

}  // namespace window_sizing
