#pragma once

#include "Reef.h"

// The reef's pictures, each a place of its own on the same reef (Scenes.cpp).
namespace zorvik::art::reef {

void coralGarden(Scenery& s);      // a sandy lagoon floor crowded with corals, sponges and anemones
void shipwreck(Scenery& s);        // a wooden wreck on the sand with its cargo, overgrown
void rockyPinnacles(Scenery& s);   // reef rock towers with ledges of life, a turtle passing
void openWater(Scenery& s);        // the start page: blue water over a low reef, room for a title
void reefEdge(Scenery& s);         // the about page: a quiet strip of reef under a veil

} // namespace zorvik::art::reef
