#pragma once

#include "Stage.h"

namespace zorvik::art::jungle {

// The pictures: each a place of its own in the same jungle (CampScene.cpp, LagoonScene.cpp,
// TempleScene.cpp, Views.cpp).
void campScene(LitCanvas& c, Rng& rng);
void lagoonScene(LitCanvas& c, Rng& rng);
void templeScene(LitCanvas& c, Rng& rng);
void riverView(LitCanvas& c, Rng& rng);
void trailView(LitCanvas& c, Rng& rng);

} // namespace zorvik::art::jungle
