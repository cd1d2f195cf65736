#include "Theme.h"

#include "themes/meadow/Scenes.h"

namespace zorvik::art {

namespace {

// A summer countryside: the edge of a wood over a farm (level 1), a farmyard (level 2), a village
// pond (level 3), an orchard at harvest (start page) and a windmill on its hill (about page).
class MeadowTheme : public Theme {
public:
    void paint(Scenery& s, Picture picture) override
    {
        switch (picture) {
        case Picture::Level1: meadow::paintWoodEdge(s, fixedScene); break;
        case Picture::Level2: meadow::paintFarmyard(s); break;
        case Picture::Level3: meadow::paintPond(s); break;
        case Picture::StartPage: meadow::paintOrchard(s); break;
        case Picture::AboutPage: meadow::paintWindmillHill(s); break;
        }
    }
};

} // namespace

std::unique_ptr<Theme> makeMeadowTheme() { return std::make_unique<MeadowTheme>(); }

} // namespace zorvik::art
