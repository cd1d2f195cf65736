#pragma once

#include "LitCanvas.h"

#include <QPainterPath>

#include <vector>

// The reef's painters: every one paints a single object into a lit layer, standing on the point
// it is given, in the object's own size, colour and pose, so that no two instances are alike.
namespace zorvik::art::reef {

// Shapes the painters share (Shapes.cpp).
// A smooth closed outline through `points` jittered points round an ellipse.
QPainterPath blob(QPointF centre, double rx, double ry, SeededRandom& rng, int points, double wobble);
// A smooth mound standing on `base` (the middle of its foot): flat underneath, lumpy on top.
QPainterPath mound(QPointF base, double width, double height, SeededRandom& rng, double wobble = 0.18);
// The outline of a tapering tube along a quadratic curve from `from` through `control` to `to`.
QPainterPath taper(QPointF from, QPointF control, QPointF to, double startWidth, double endWidth);
// A tube that tapers: filled as a rounded tube of the given crest height.
void limb(LitLayer& layer, QPointF from, QPointF control, QPointF to, double startWidth, double endWidth,
          const QColor& colour, Material material, double height);
QColor vary(const QColor& c, SeededRandom& rng, double amount = 0.06);
// A shape shaded by a linear or radial ramp of colours, laid as flat bands (a gradient brush in a
// layer would not come out the same from run to run): bandFill fills with relief and material,
// bandPaint paints colour only.
void bandFill(LitLayer& layer, const QPainterPath& path, const QGradient& ramp, Material material, const Relief& relief,
              int bands = 10);
void bandPaint(LitLayer& layer, const QPainterPath& path, const QGradient& ramp, int bands = 10);

// The water: gradient, light shafts, caustics, the shimmer of the surface (Water.cpp).
struct Water {
    QColor top, middle, deep;
};
void paintWater(QPainter& p, double width, double height, const Water& water, SeededRandom& rng, double surfaceShare);
// Light shafts from the surface; the same seed gives the same shafts, so that a faint second pass
// over the finished picture carries them across what stands in them.
void lightShafts(QPainter& p, double width, double height, SeededRandom rng, double strength);
// Dancing light on the sand: a net of bright threads, colour only.
void caustics(LitLayer& layer, const QPainterPath& within, SeededRandom& rng, double strength);
// A sandy floor from `top` down, hazier at the back, rippled; `floor` receives its outline when given.
void seabed(LitLayer& layer, double width, double height, double top, double roll, SeededRandom& rng,
            const QColor& nearSand, const QColor& farSand, QPainterPath* floor = nullptr);
// Far reef shapes against the blue: coral heads, branches and rocks as one misty skyline.
void farReef(LitLayer& layer, double width, double baseY, double tall, SeededRandom& rng, const QColor& colour);

// Corals and sponges (Corals.cpp).
void staghorn(LitLayer& layer, SeededRandom rng, QPointF base, double height, const QColor& colour);
void tableCoral(LitLayer& layer, SeededRandom rng, QPointF base, double width, const QColor& colour);
void brainCoral(LitLayer& layer, SeededRandom rng, QPointF base, double width, const QColor& colour);
void seaFan(LitLayer& layer, SeededRandom rng, QPointF base, double height, const QColor& colour);
void tubeSponges(LitLayer& layer, SeededRandom rng, QPointF base, double height, const QColor& colour);
void barrelSponge(LitLayer& layer, SeededRandom rng, QPointF base, double height, const QColor& colour);
void anemone(LitLayer& layer, SeededRandom rng, QPointF base, double size, const QColor& colour);
void seaweed(LitLayer& layer, SeededRandom rng, QPointF base, double height, const QColor& colour);
void softCoral(LitLayer& layer, SeededRandom rng, QPointF base, double height, const QColor& colour);

// Rocks and small life of the floor (Floor.cpp).
void rock(LitLayer& layer, SeededRandom rng, QPointF base, double width, double height, const QColor& colour);
// A tower of reef rock standing on `foot`; returns its outline (for setting things on its ledges).
QPainterPath pinnacle(LitLayer& layer, SeededRandom rng, QPointF foot, double width, double height, const QColor& colour);
// The first y from `fromY` down at which `shape` is solid at x (toY if none).
double surfaceY(const QPainterPath& shape, double x, double fromY, double toY);
void starfish(LitLayer& layer, SeededRandom rng, QPointF centre, double size, const QColor& colour);
void shell(LitLayer& layer, SeededRandom rng, QPointF base, double size, const QColor& colour);
void urchin(LitLayer& layer, SeededRandom rng, QPointF base, double size, const QColor& colour);
void crab(LitLayer& layer, SeededRandom rng, QPointF base, double size, const QColor& colour);
void clam(LitLayer& layer, SeededRandom rng, QPointF base, double size, const QColor& colour);

// Fish (Fish.cpp).
enum class Species { Clown, Angel, Tang, Butterfly, Parrot, Grouper, Wrasse, Damsel, Count };
// `variant` picks one of a kind's colourings (-1: any).
void fish(LitLayer& layer, SeededRandom rng, QPointF centre, double length, Species species, bool facingLeft,
          double tilt = 0, int variant = -1);
// A shoal: fish of one kind turning together inside an oval.
void shoal(LitLayer& layer, SeededRandom rng, QPointF centre, double rx, double ry, int count, double length,
           Species species, bool facingLeft);
// Other creatures (Creatures.cpp) and a diver (Diver.cpp).
void turtle(LitLayer& layer, SeededRandom rng, QPointF centre, double length, bool facingLeft, double tilt);
// A spotted eagle ray gliding, seen a little from above: wide pointed wings, a whip of a tail.
void eagleRay(LitLayer& layer, SeededRandom rng, QPointF centre, double span, bool facingLeft, double tilt);
void jellyfish(LitLayer& layer, SeededRandom rng, QPointF centre, double size, const QColor& colour);
void bubbles(LitLayer& layer, SeededRandom rng, QPointF from, double rise, int count);
// A torn-off tuft of gulfweed drifting in the water: a forking stem, small leaves and air bladders.
void driftWeed(LitLayer& layer, SeededRandom rng, QPointF centre, double size);
void diver(LitLayer& layer, SeededRandom rng, QPointF centre, double length, bool facingLeft);
void octopus(LitLayer& layer, SeededRandom rng, QPointF base, double size, const QColor& colour);
void seahorse(LitLayer& layer, SeededRandom rng, QPointF at, double height, const QColor& colour, bool facingLeft);

// A wreck and its cargo (Wreck.cpp).
// The hull lies on the sand from `left` to `right` along `bedY`, its deck tilted by `list`;
// returns the outline of the hull (corals and things can be set on it).
QPainterPath hull(LitLayer& layer, SeededRandom rng, double left, double right, double bedY, double tall, double list,
                  const QColor& sand);
void mast(LitLayer& layer, SeededRandom rng, QPointF foot, double length, double angle);
void chest(LitLayer& layer, SeededRandom rng, QPointF base, double width, bool open);
void amphora(LitLayer& layer, SeededRandom rng, QPointF base, double height, double lean);
void anchor(LitLayer& layer, SeededRandom rng, QPointF base, double height, double lean);
void barrel(LitLayer& layer, SeededRandom rng, QPointF base, double height, bool lying);
void cannon(LitLayer& layer, SeededRandom rng, QPointF base, double length, bool facingLeft);

} // namespace zorvik::art::reef
