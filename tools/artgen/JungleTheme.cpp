#include "Theme.h"
#include "themes/jungle/Scenes.h"

namespace zorvik::art {

namespace {

// A jungle in one warm light from the upper left: an explorers' camp by a river (level 1), a
// waterfall over mossy rocks into a lily pool (level 2), overgrown temple ruins (level 3), a
// river view towards the temple (start page) and a trail through the forest (about page).
class JungleTheme : public Theme {
public:
    void paint(Scenery& s, Picture picture) override
    {
        LitCanvas canvas(s, jungle::jungleLight());
        auto& rng = s.rng();
        switch (picture) {
        case Picture::Level1: jungle::campScene(canvas, rng); break;
        case Picture::Level2: jungle::lagoonScene(canvas, rng); break;
        case Picture::Level3: jungle::templeScene(canvas, rng); break;
        case Picture::StartPage: jungle::riverView(canvas, rng); break;
        case Picture::AboutPage: jungle::trailView(canvas, rng); break;
        }
        canvas.finish();
    }
};

} // namespace

std::unique_ptr<Theme> makeJungleTheme()
{
    return std::make_unique<JungleTheme>();
}

} // namespace zorvik::art
