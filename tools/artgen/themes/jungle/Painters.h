#pragma once

#include "Shapes.h"

namespace zorvik::art::jungle {

// Plants (Plants.cpp).
void palm(LitLayer& l, Rng& rng, QPointF base, double height, double lean);
void fern(LitLayer& l, Rng& rng, QPointF base, double size);
void bromeliad(LitLayer& l, Rng& rng, QPointF base, double size);
void elephantEar(LitLayer& l, Rng& rng, QPointF base, double size);
void orchids(LitLayer& l, Rng& rng, QPointF at, double size);
void leafyBush(LitLayer& l, Rng& rng, QPointF base, double size, const QColor& green);
void canopyTree(LitLayer& l, Rng& rng, QPointF base, double height, double crown, const QColor& leaves);
// A great trunk rising out of the picture's top, its buttress roots spread on the ground.
void giantTree(LitLayer& l, Rng& rng, QPointF base, double width);
// A bough reaching in from a side with lianas hanging from it.
void bough(LitLayer& l, Rng& rng, QPointF from, QPointF to, double width);
void liana(LitLayer& l, Rng& rng, QPointF from, QPointF to, double sag);
void grassTuft(LitLayer& l, Rng& rng, QPointF base, double size, const QColor& green);

// Stone (Ruins.cpp).
void mossyRock(LitLayer& l, Rng& rng, QPointF centre, double rx, double ry);
void stoneBlock(LitLayer& l, Rng& rng, const QRectF& r, bool glyph, double moss);
void stoneWall(LitLayer& l, Rng& rng, const QRectF& r, double course, double moss);
void stairs(LitLayer& l, Rng& rng, QPointF bottomCentre, double width, double topWidth, int steps, double rise);
void statueHead(LitLayer& l, Rng& rng, QPointF base, double size);
void column(LitLayer& l, Rng& rng, QPointF base, double height, double width, bool broken);
void fallenColumn(LitLayer& l, Rng& rng, QPointF left, double length, double width);
void urn(LitLayer& l, Rng& rng, QPointF base, double size);
void stele(LitLayer& l, Rng& rng, QPointF base, double width, double height);
void pyramid(LitLayer& l, Rng& rng, QPointF base, double width, double height, int tiers);

// Camp (Camp.cpp).
void tent(LitLayer& l, Rng& rng, QPointF base, double width, double height, const QColor& cloth);
void crate(LitLayer& l, Rng& rng, const QRectF& r, const QColor& wood);
void barrel(LitLayer& l, Rng& rng, QPointF base, double width, double height);
void campfire(LitLayer& l, Rng& rng, QPointF centre, double size);
void lantern(LitLayer& l, Rng& rng, QPointF hook, double size);
void canoe(LitLayer& l, Rng& rng, QPointF centre, double length, double tilt);
void sack(LitLayer& l, Rng& rng, QPointF base, double size);
void ropeCoil(LitLayer& l, Rng& rng, QPointF centre, double size);
void pot(LitLayer& l, Rng& rng, QPointF base, double size);
void backpack(LitLayer& l, Rng& rng, QPointF base, double size);
void signpost(LitLayer& l, Rng& rng, QPointF base, double height);

// Animals (Animals.cpp).
void parrot(LitLayer& l, Rng& rng, QPointF feet, double size, bool facingLeft);
void toucan(LitLayer& l, Rng& rng, QPointF feet, double size, bool facingLeft);
void frog(LitLayer& l, Rng& rng, QPointF base, double size);
void butterfly(LitLayer& l, Rng& rng, QPointF centre, double size);

// Water (Water.cpp).
void lilyPad(LitLayer& l, Rng& rng, QPointF centre, double radius, bool flower);
void waterfall(LitLayer& l, Rng& rng, double x, double top, double bottom, double width);
void reeds(LitLayer& l, Rng& rng, QPointF base, double height);

} // namespace zorvik::art::jungle

namespace zorvik::art::jungle {

// The camp's kit (Kit.cpp).
void table(LitLayer& l, Rng& rng, QPointF base, double width, double height);
void bottle(LitLayer& l, Rng& rng, QPointF base, double size);
void books(LitLayer& l, Rng& rng, QPointF base, double size);
void fruitBasket(LitLayer& l, Rng& rng, QPointF base, double size);
void bananas(LitLayer& l, Rng& rng, QPointF top, double size);
void clothesline(LitLayer& l, Rng& rng, QPointF a, QPointF b);
void hammock(LitLayer& l, Rng& rng, QPointF a, QPointF b, const QColor& cloth);
void jetty(LitLayer& l, Rng& rng, QPointF shoreLeft, double length, double width);
void logSeat(LitLayer& l, Rng& rng, QPointF centre, double length);
void tripod(LitLayer& l, Rng& rng, QPointF centre, double size);

} // namespace zorvik::art::jungle

namespace zorvik::art::jungle {

void leanTo(LitLayer& l, Rng& rng, QPointF base, double width, double height, const QColor& cloth);
void chest(LitLayer& l, Rng& rng, QPointF base, double width);
void bucket(LitLayer& l, Rng& rng, QPointF base, double size);
// A shovel or a pick leaning with its foot at `foot` and its top at `top`.
void tool(LitLayer& l, Rng& rng, QPointF foot, QPointF top, bool pick);
void brazier(LitLayer& l, Rng& rng, QPointF base, double size);
void rubble(LitLayer& l, Rng& rng, QPointF base, double size);

} // namespace zorvik::art::jungle

namespace zorvik::art::jungle {

// A thatched hut on stilts with a ladder up to its door.
void stiltHut(LitLayer& l, Rng& rng, QPointF base, double width, double height);

} // namespace zorvik::art::jungle

namespace zorvik::art::jungle {

// Paddle leaves on tall stalks with a hanging zigzag of red and yellow bracts.
void heliconia(LitLayer& l, Rng& rng, QPointF base, double size);
// Soft pools of canopy shade and of sun over a layer (colour only).
void dappledLight(LitLayer& l, Rng& rng, const QRectF& area, int count);

} // namespace zorvik::art::jungle
