/*
 * Turns a theme's name into a newly made theme that the caller owns, by handing over to that
 * theme's own make function.
 */
#include "Theme.h"

#include <stdexcept>

namespace zorvik::art {

std::unique_ptr<Theme> Theme::create(const QString& name)
{
    // Names match exactly, case included: "nightcity" falls through to the throw.
    if (name == QLatin1String("meadow")) return makeMeadowTheme();
    if (name == QLatin1String("glacier")) return makeGlacierTheme();
    if (name == QLatin1String("jungle")) return makeJungleTheme();
    if (name == QLatin1String("nightCity")) return makeNightCityTheme();
    if (name == QLatin1String("desert")) return makeDesertTheme();
    if (name == QLatin1String("reef")) return makeReefTheme();
    if (name == QLatin1String("autumnVillage")) return makeAutumnVillageTheme();
    throw std::invalid_argument("unknown art theme '" + name.toStdString() + "'");
}

} // namespace zorvik::art
