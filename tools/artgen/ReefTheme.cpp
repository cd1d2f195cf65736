#include "Theme.h"

#include "themes/reef/Scenes.h"

namespace zorvik::art {

namespace {

// A coral reef under water, one light from the surface: a coral garden, a wreck, rock towers,
// and the open water of the start and about pages.
class ReefTheme : public Theme {
public:
    void paint(Scenery& s, Picture picture) override
    {
        switch (picture) {
        case Picture::Level1: reef::coralGarden(s); return;
        case Picture::Level2: reef::shipwreck(s); return;
        case Picture::Level3: reef::rockyPinnacles(s); return;
        case Picture::StartPage: reef::openWater(s); return;
        case Picture::AboutPage: reef::reefEdge(s); return;
        }
    }
};

} // namespace

// The caller owns the new theme and sees it only through the Theme interface, as the class is
// local to this source file.
std::unique_ptr<Theme> makeReefTheme() { return std::make_unique<ReefTheme>(); }

} // namespace zorvik::art
