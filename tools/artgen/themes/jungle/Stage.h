#pragma once

#include "Painters.h"

#include <functional>

namespace zorvik::art::jungle {

// Things of one layer painted back to front: each by the y where it meets the ground.
class Depth {
public:
    void add(double y, std::function<void()> paint) { items_.push_back({y, order_++, std::move(paint)}); }
    void paint();

private:
    struct Item {
        double y;
        int order;
        std::function<void()> paint;
    };
    std::vector<Item> items_;
    int order_ = 0;
};

// Backdrop and settings shared by the pictures (Stage.cpp).
// The sky seen through the canopy: bright and warm where the sun stands (upper left).
void sky(QPainter& p, double w, double h, double horizon);
// Warm shafts of light slanting down to the right through the haze.
void lightShafts(QPainter& p, Rng& rng, double w, double h, int count);
// The far forest: crowns and trunks standing on `line` (y), one above the other in the haze.
void farForest(LitLayer& l, Rng& rng, double w, double line, double height);
// A band of ground from `top` down to `bottom`, earth in the middle and moss at its edges.
void ground(LitLayer& l, Rng& rng, double w, double top, double bottom, const QColor& earth, const QColor& moss, int patches = 9);
// Water between `top` and `bottom`, darker far away, with glints.
void water(LitLayer& l, Rng& rng, const QPainterPath& area, double top, double bottom);
// Small things that lie on the ground: stones, fallen leaves, tufts, fruit.
void litter(LitLayer& l, Rng& rng, const QRectF& area, int count, Depth& depth);
// The canopy's shade closing in at the picture's lower corners and bottom edge (colour only).
void canopyShade(LitLayer& l, double w, double h);
// Colour only: flat bands stepping from `c0` at `from` to `c1` at `to` across `area` (a gradient
// laid as bands, so the picture comes out the same every run).
void bands(LitLayer& l, const QPainterPath& area, QPointF from, QPointF to, const QColor& c0, const QColor& c1, int steps = 10);
// A patch of trodden earth: a darker worn rim, pebbles, a root or two crossing it.
void dirtPatch(LitLayer& l, Rng& rng, QPointF centre, double rx, double ry, const QColor& earth);
// Boot prints pressed into the earth, walking from `from` to `to`.
void footprints(LitLayer& l, Rng& rng, QPointF from, QPointF to);
// A clump of grass blades rising from a dark root, `size` high.
void tuft(LitLayer& l, Rng& rng, QPointF base, double size, const QColor& green);
// Rings spreading on water round something standing in it (colour only).
void ripples(LitLayer& l, Rng& rng, QPointF centre, double rx, int rings = 3);
// A tree stump with its cut face up, an axe bitten into it if `axe`.
void stump(LitLayer& l, Rng& rng, QPointF base, double width, bool axe);
// The canopy's edge hanging into the top of the picture: leaf clusters and short vines, deep at
// the sides, thin between `clearFrom` and `clearTo` (shares of the width).
void canopyFringe(LitLayer& l, Rng& rng, double w, double clearFrom, double clearTo);
// A plant of the undergrowth, chosen at random.
void undergrowth(LitLayer& l, Rng& rng, QPointF base, double size);

} // namespace zorvik::art::jungle
