#pragma once

#include "Common.h"

// Buildings and the things of a farm, painted on lit layers. `foot` is where a thing meets the
// ground (the middle of its base unless said otherwise).
namespace zorvik::art::meadow {

// A house or barn seen from the front left: the long wall facing us, the gable end turning
// away into shade on the right, a pitched roof of tiles (or planks of a barn).
struct Building {
    QPointF corner;          // the front wall's lower left corner
    double front = 60;       // the front wall's width
    double side = 24;        // the gable wall's width, receding to the right
    double wall = 30;        // the walls' height
    double roofRise = 20;    // the ridge above the eaves
    QColor wallColour{230, 215, 185};
    QColor roofColour{180, 90, 50};
    Material wallMaterial = Material::Plaster;
    bool barn = false;       // planked walls, a big double door
    bool chimney = true;
    double chimneyAt = 0.78;   // along the ridge from its left end
    int windows = 2;
};
// Returns the front roof's outline (for a tone or a check).
QPainterPath building(LitLayer& layer, const Building& b, Rng rng);

// An open-fronted shed: plank walls, a lean-to roof, logs stacked in its dark inside.
void woodShed(LitLayer& layer, const QRectF& front, const QColor& wood, const QColor& inside, Rng rng);

// A post-and-rail fence through the posts' feet.
void fence(LitLayer& layer, const std::vector<QPointF>& posts, double height, const QColor& wood, Rng rng);

void haystack(LitLayer& layer, QPointF foot, double width, double height, const QColor& straw, Rng rng);
// A round bale lying on its side, its spiral face to the left or right.
void bale(LitLayer& layer, QPointF foot, double radius, const QColor& straw, bool faceLeft, Rng rng);
// A two-wheeled farm cart; `load`: 0 empty, 1 hay, 2 sacks, 3 pumpkins.
void cart(LitLayer& layer, QPointF foot, double length, const QColor& wood, int load, bool faceLeft, Rng rng);
void beehive(LitLayer& layer, QPointF foot, double width, const QColor& paint, Rng rng);
// A slatted crate, full of fruit of the given colour.
void crate(LitLayer& layer, QPointF foot, double width, const QColor& wood, const QColor& fruit, Rng rng);
// A wicker basket with a handle, full of fruit.
void basket(LitLayer& layer, QPointF foot, double width, const QColor& fruit, Rng rng);
void churn(LitLayer& layer, QPointF foot, double height, Rng rng);
void barrel(LitLayer& layer, QPointF foot, double height, const QColor& wood, Rng rng);
void sack(LitLayer& layer, QPointF foot, double height, const QColor& cloth, Rng rng);
void pumpkin(LitLayer& layer, QPointF foot, double radius, const QColor& colour, Rng rng);
// Round fruit lying on something: a dome with a lit cheek and a stalk.
void fruit(LitLayer& layer, QPointF centre, double radius, const QColor& colour, double base, Rng& rng);
void birdhouse(LitLayer& layer, QPointF centre, double size, const QColor& wood, const QColor& roof, Rng rng);
// A rowing boat on water, seen from the side.
void rowingBoat(LitLayer& layer, QPointF waterline, double length, const QColor& hull, Rng rng);
// A landing stage of planks on posts, running from `from` (the bank) to `to`.
void jetty(LitLayer& layer, QPointF from, QPointF to, double width, const QColor& wood, Rng rng);
void windmill(LitLayer& layer, QPointF foot, double height, double sailAngle, Rng rng);
// A picnic blanket of checks over a quad (far left, far right, near right, near left).
void blanket(LitLayer& layer, const QPolygonF& quad, const QColor& a, const QColor& b, int checks);
// A stone well with a little roof, its winch and bucket.
void well(LitLayer& layer, QPointF foot, double radius, Rng rng);
// A wooden water trough, full.
void trough(LitLayer& layer, QPointF foot, double length, Rng rng);
// Logs stacked with their cut ends towards us.
void logPile(LitLayer& layer, QPointF foot, double width, int rows, Rng rng);
// A hen house on short legs with its ramp.
void henHouse(LitLayer& layer, QPointF foot, double width, const QColor& wood, Rng rng);
void wheelbarrow(LitLayer& layer, QPointF foot, double length, const QColor& body, Rng rng);

} // namespace zorvik::art::meadow
