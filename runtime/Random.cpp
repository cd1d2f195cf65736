/*
 * Rounds by flooring v + 0.5: -2.5 gives floor(-2.0), which is -2.
 */
#include "Random.h"

#include <cmath>

namespace rt {

double Math::round(double v)
{
    return std::floor(v + 0.5);
}

}  // namespace rt
