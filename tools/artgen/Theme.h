#pragma once

#include "EpisodePackage.h"
#include "Scenery.h"

#include <QString>

#include <memory>

namespace zorvik::art {

// The pictures an episode needs.
enum class Picture { Level1, Level2, Level3, StartPage, AboutPage };

// An episode's look: its own palette and scenery, painted differently for each picture.
class Theme {
public:
    virtual ~Theme() = default;
    virtual void paint(Scenery& scenery, Picture picture) = 0;

    // A level whose numbers' places and tints are fixed data: the theme composes that picture so
    // that something natural at each place carries a colour near the tint. Null for every other
    // picture, which never depends on where numbers lie.
    const Scene* fixedScene = nullptr;

    // Throws std::invalid_argument for a name the package schema would not accept either.
    static std::unique_ptr<Theme> create(const QString& name);
};

std::unique_ptr<Theme> makeMeadowTheme();
std::unique_ptr<Theme> makeGlacierTheme();
std::unique_ptr<Theme> makeJungleTheme();
std::unique_ptr<Theme> makeNightCityTheme();
std::unique_ptr<Theme> makeDesertTheme();
std::unique_ptr<Theme> makeReefTheme();
std::unique_ptr<Theme> makeAutumnVillageTheme();

} // namespace zorvik::art
