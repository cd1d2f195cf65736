#pragma once

#include "LitCanvas.h"

#include <QPainterPath>
#include <QPointF>

#include <vector>

// The autumn village's painters: every one paints into a lit layer, in stage pixels, with the
// object's foot at `base` (the point where it stands on the ground) unless it says otherwise.
namespace zorvik::art::autumn {

using Rng = SeededRandom;

// Shapes.
QPainterPath ellipse(QPointF centre, double rx, double ry);
QPainterPath box(const QRectF& r);
QPainterPath rounded(const QRectF& r, double radius);
QPainterPath polygon(std::initializer_list<QPointF> points);
// A smooth closed outline round an ellipse, its radius wobbling by `wobble` (share).
QPainterPath blob(QPointF centre, double rx, double ry, Rng& rng, double wobble = 0.15, int points = 9);
// A clump of leaves: an outline of many small scallops.
QPainterPath leafClump(QPointF centre, double rx, double ry, Rng& rng, double scallop = 3.0);
// A tapering limb along a quadratic curve, `w0` wide at `from`, `w1` at `to`.
QPainterPath limb(QPointF from, QPointF bend, QPointF to, double w0, double w1);
// A pointed leaf.
QPainterPath leafShape(QPointF at, double length, double angle, double breadth = 0.32);

// The shapes' parts that lie within `clip` (taken as convex: its hull), cheaply.
QPainterPath within(const QPainterPath& shapes, const QPainterPath& clip);
// Colour only, over what is there, inside `clip`.
void paintWithin(LitLayer& layer, const QPainterPath& clip, const QPainterPath& shape, const QColor& colour);
// A shape shaded from `a` at `from` to `b` at `to` in flat bands (the same bytes every run):
// its relief and material laid once, the colour stepped across it.
void gradedFill(LitLayer& layer, const QPainterPath& shape, QPointF from, QPointF to, const QColor& a, const QColor& b, Material material,
                const Relief& relief, int bands = 8);

QColor vary(const QColor& c, Rng& rng, double amount);
QColor pickVaried(const std::vector<QColor>& palette, Rng& rng, double amount = 0.05);

// The palettes of the village in autumn.
extern const std::vector<QColor> kLeaves;     // orange, red, gold, a little late green
extern const std::vector<QColor> kWalls;      // plaster
extern const std::vector<QColor> kRoofs;      // clay tiles
extern const std::vector<QColor> kPaint;      // shutters, doors, carts
extern const std::vector<QColor> kApples;

// Sky and distance (Sky.cpp).
void sky(QPainter& p, double w, double h, double horizon, QPointF sun, Rng& rng);
// Rolling hills with fields, hedges and woods up to `horizon`, filled down to `bottom`.
void farHills(LitLayer& layer, double w, double horizon, double bottom, Rng& rng);
void farVillage(LitLayer& layer, double x0, double x1, double y, Rng& rng);

// Ground (Ground.cpp).
void flagstones(LitLayer& layer, const QRectF& area, const QColor& tone, Rng& rng);
void yard(LitLayer& layer, const QRectF& area, Rng& rng);          // trodden earth with tufts
void meadow(LitLayer& layer, const QRectF& area, Rng& rng);        // orchard grass, late and golden
void puddle(LitLayer& layer, QPointF centre, double rx, double ry, Rng& rng);
void strawClump(LitLayer& layer, QPointF base, double size, Rng& rng);
void leafDrift(LitLayer& layer, QPointF centre, double rx, double ry, Rng& rng);
void fallenLeaves(LitLayer& layer, const QRectF& area, int count, double size, Rng& rng);
// A dirt track through the knots, `w0` wide at the first, `w1` at the last.
void path(LitLayer& layer, const std::vector<QPointF>& knots, double w0, double w1, Rng& rng);

// Trees (Trees.cpp): a broad-leaved tree in its autumn colours, with apples in its crown if asked;
// a low shrub of red or bronze leaves.
void autumnTree(LitLayer& layer, QPointF base, double height, Rng& rng, bool apples = false);
void bush(LitLayer& layer, QPointF base, double size, Rng& rng);

// Buildings (Buildings.cpp). `base` is the middle of the front wall's foot.
void halfTimberedHouse(LitLayer& layer, QPointF base, double width, double wallHeight, Rng& rng);
void churchTower(LitLayer& layer, QPointF base, double width, double height, Rng& rng);
void barn(LitLayer& layer, QPointF base, double width, double height, Rng& rng);
void stoneWall(LitLayer& layer, double x0, double x1, double y, double height, Rng& rng);
void fence(LitLayer& layer, double x0, double x1, double y, double height, Rng& rng);

// The market (Market.cpp).
void marketStall(LitLayer& layer, QPointF base, double width, int goods, Rng& rng);
void pumpkin(LitLayer& layer, QPointF base, double size, Rng& rng);
void pumpkinPile(LitLayer& layer, QPointF base, double width, Rng& rng);
void appleCrate(LitLayer& layer, QPointF base, double width, Rng& rng);
void basket(LitLayer& layer, QPointF base, double width, Rng& rng);
void sack(LitLayer& layer, QPointF base, double size, Rng& rng);
void honeyJars(LitLayer& layer, QPointF base, double width, Rng& rng, double jarScale = 1.0);
void scale(LitLayer& layer, QPointF base, double size, Rng& rng);
void barrel(LitLayer& layer, QPointF base, double size, Rng& rng);
void flowerPot(LitLayer& layer, QPointF base, double size, Rng& rng);

// The farm (Farm.cpp).
void roundBale(LitLayer& layer, QPointF base, double size, Rng& rng, bool endOn);
// A farm cart; `cargo` 0: round bales, 1: crates of apples, 2: pumpkins.
void hayCart(LitLayer& layer, QPointF base, double length, Rng& rng, int cargo = 0);
void chicken(LitLayer& layer, QPointF base, double size, bool facingLeft, Rng& rng);
void scarecrow(LitLayer& layer, QPointF base, double height, Rng& rng);
void well(LitLayer& layer, QPointF base, double size, Rng& rng);
void ladder(LitLayer& layer, QPointF foot, QPointF top, double width, Rng& rng);
void wheelbarrow(LitLayer& layer, QPointF base, double size, Rng& rng);
void milkCan(LitLayer& layer, QPointF base, double size, Rng& rng);
void henHouse(LitLayer& layer, QPointF base, double width, Rng& rng);
void hayHeap(LitLayer& layer, QPointF base, double width, Rng& rng);

// Odds and ends (Props.cpp).
void logPile(LitLayer& layer, QPointF base, double width, double height, Rng& rng);
void skep(LitLayer& layer, QPointF base, double size, Rng& rng);
void duck(LitLayer& layer, QPointF base, double size, bool facingLeft, bool swimming, Rng& rng);
void pond(LitLayer& layer, QPointF centre, double rx, double ry, Rng& rng);
void bench(LitLayer& layer, QPointF base, double width, Rng& rng);
// A crow perched with its feet at `feet` (a fence rail, a scarecrow's arm).
void crow(LitLayer& layer, QPointF feet, double size, bool facingLeft, Rng& rng);
// A hay fork (0), a rake (1) or a spade (2), its head at `foot`, its handle's end at `top`.
void gardenTool(LitLayer& layer, QPointF foot, QPointF top, int kind, Rng& rng);
void kite(LitLayer& layer, QPointF centre, double size, Rng& rng);
void trough(LitLayer& layer, QPointF base, double width, Rng& rng);
void bucket(LitLayer& layer, QPointF base, double size, Rng& rng);
void geese(LitLayer& layer, QPointF lead, double size, int count, Rng& rng);
void picnic(LitLayer& layer, QPointF centre, double width, Rng& rng);

} // namespace zorvik::art::autumn
