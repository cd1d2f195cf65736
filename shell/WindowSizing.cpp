#include "WindowSizing.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace window_sizing {

std::uint16_t clientWidthForHeight(std::uint16_t workAreaHeight)
{
    const std::uint32_t product = std::uint32_t(workAreaHeight) * 630u;
    const long double exact = static_cast<long double>(product) / 500.0L;
    // rint rounds in the current mode, which is to nearest with ties to even.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const long double rounded = std::rint(exact);
    std::fesetround(previous);
    return static_cast<std::uint16_t>(static_cast<std::uint32_t>(rounded));
}

Placement formShow(int workAreaWidth, int workAreaHeight, int borderWidth, int desktopLeft,
                   int desktopTop, int frameHeight, int workAreaLeft, int workAreaTop)
{
    const std::uint16_t h = static_cast<std::uint16_t>(workAreaHeight);
    const std::uint16_t d = static_cast<std::uint16_t>(borderWidth);
    const std::uint16_t w = clientWidthForHeight(h);

    Placement p;
    p.clientWidth = w;
    p.outerWidth = int(d) + int(w);
    p.outerHeight = h;
    // The ratio is applied to the outer height; the client keeps what the frame leaves.
    p.clientHeight = std::max(int(h) - frameHeight, 0);
    // C++ integer division truncates toward zero, as div does.
    p.left = std::max(workAreaLeft + (workAreaWidth - p.outerWidth) / 2, desktopLeft);
    p.top = std::max(workAreaTop + (workAreaHeight - p.outerHeight) / 2, desktopTop);
    return p;
}

Point centreOnDesktop(int desktopLeft, int desktopTop, int desktopWidth, int desktopHeight,
                      int outerWidth, int outerHeight)
{
    Point p;
    p.x = std::max(desktopLeft + desktopWidth / 2 - outerWidth / 2, desktopLeft);
    p.y = std::max(desktopTop + desktopHeight / 2 - outerHeight / 2, desktopTop);
    return p;
}

}  // namespace window_sizing
