#pragma once

#include "Common.h"

// Farm animals standing on the ground (or swimming), each drawn at its `foot`.
namespace zorvik::art::meadow {

void sheep(LitLayer& layer, QPointF foot, double length, bool faceLeft, Rng rng, bool grazing = false);
void cow(LitLayer& layer, QPointF foot, double length, bool faceLeft, Rng rng);
void pig(LitLayer& layer, QPointF foot, double length, bool faceLeft, Rng rng);
void rabbit(LitLayer& layer, QPointF foot, double length, bool faceLeft, Rng rng);
void hen(LitLayer& layer, QPointF foot, double height, bool faceLeft, const QColor& plumage, Rng rng);
// On water the duck floats at `foot` (its waterline); on land it stands on orange feet.
void duck(LitLayer& layer, QPointF foot, double length, bool faceLeft, bool mallard, bool swimming, Rng rng);

} // namespace zorvik::art::meadow
