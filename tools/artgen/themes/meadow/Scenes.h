#pragma once

#include "EpisodePackage.h"
#include "Common.h"
#include "Scenery.h"

// The meadow's five pictures, each a place of its own in the same summer countryside.
namespace zorvik::art::meadow {

// Level 1: out from the edge of a wood over a meadow to a farm, a pond and fields on the hills.
// With `fixed`, the things lying under the level's numbers take colours near their tints.
void paintWoodEdge(Scenery& s, const Scene* fixed);
// Level 2: a farmyard: barn and house, fences, haystacks, a cart, hens, crates and churns.
void paintFarmyard(Scenery& s);
// Level 3: a village pond: a jetty and a rowing boat, ducks, reeds, a picnic on the bank.
void paintPond(Scenery& s);
// The start page: an orchard at harvest, with baskets, ladders and beehives.
void paintOrchard(Scenery& s);
// The about page: a windmill on a hill over the fields.
void paintWindmillHill(Scenery& s);

// Shared by the open views: a sky with a sun's glow and clouds over far hills of fields (a lit
// layer that stays current and is returned), and a meadow's ground on the next layer.
LitLayer& skyAndHillsFor(LitCanvas& canvas, double horizon, double landTo, Rng rng, int clouds);
void groundFor(LitLayer& layer, double top, double w, double h, const QColor& far, const QColor& near, Rng rng);

} // namespace zorvik::art::meadow
