#pragma once

#include "Common.h"

// Sky, land, water and plants of the countryside, painted on lit layers.
namespace zorvik::art::meadow {

// A heaped summer cloud with a flat, shaded base.
void cloud(LitLayer& layer, QPointF base, double size, Rng rng);

// Birds on the wing, rooks dark and gulls white, smaller the higher (further) they fly.
void birds(LitLayer& layer, const QRectF& area, int count, Rng rng);
// A hill line across the picture: its height at each stage x.
struct Ridge {
    std::vector<double> y;
    double at(double x) const;
    // The land under the line down to `bottom`.
    QPainterPath area(double bottom) const;
};
Ridge ridge(double width, double baseY, double amplitude, double wavelength, Rng rng);

// Fields in perspective over the land below a ridge, down to `bottom`: each its own crop,
// hedgerows with small trees between them. A field holding a spot's point takes its colour.
void patchwork(LitLayer& layer, const Ridge& line, double bottom, int rows, const std::vector<QColor>& crops, Rng rng,
               const std::vector<Spot>& fields = {});

// A dense wood seen from afar: rounded tree tops packed along a hillside.
void farWood(LitLayer& layer, QPointF centre, double halfWidth, double depth, const QColor& colour, Rng rng,
             const Tone* tone = nullptr);

// One bunch of leaves: a lobed, rounded mass at heights `base` .. `base + rise`.
// `variation` (0 to 1) is how much the single leaves differ in light and colour.
void leafClump(LitLayer& layer, QPointF centre, double radius, const QColor& colour, double base, double rise, Rng& rng,
               double variation = 1);

// A tree's crown of many bunches, the nearest (middle) highest; the tone tints bunches by place.
void crown(LitLayer& layer, QPointF centre, double rx, double ry, const QColor& colour, double clumpRadius, double base,
           Rng rng, const Tone* tone = nullptr);

// A tapering trunk with a flared foot, from `foot` up to `top`.
void trunk(LitLayer& layer, QPointF foot, QPointF top, double footWidth, double topWidth, const QBrush& bark, Rng rng,
           double height = 7);
// A tapering bough along a curve.
void bough(LitLayer& layer, QPointF from, QPointF ctrl, QPointF to, double w0, double w1, const QBrush& bark, double height);

// A whole tree standing on the ground: shadow pool, trunk, a few boughs and the crown.
void tree(LitLayer& layer, QPointF foot, double height, double crownRadius, const QColor& leaves, const QColor& bark, Rng rng,
          const Tone* tone = nullptr);

// A bush standing on the ground.
void bush(LitLayer& layer, QPointF foot, double rx, double ry, const QColor& colour, Rng rng, const Tone* tone = nullptr);

enum class Flower { Daisy, Poppy, Cornflower, Buttercup, Foxglove, Clover, Sunflower };
// A clump of one kind of wild flower: leaves at the foot, heads on stems.
void flowerClump(LitLayer& layer, QPointF foot, double size, Flower kind, Rng rng);

// Blades of grass rising from a point (at the foot of things, along a bank).
void tuft(LitLayer& layer, QPointF foot, double height, const QColor& colour, Rng& rng, int blades = 7);
// A tussock of long grass: a dark heart and blades of several greens arching out of it.
void tussock(LitLayer& layer, QPointF foot, double height, Rng rng);
// Tall reeds and bulrushes at a water's edge.
void reeds(LitLayer& layer, QPointF foot, double height, Rng rng);
// Broad dock leaves in a rosette.
void dock(LitLayer& layer, QPointF foot, double size, const QColor& colour, Rng rng);

// A fallen log with its cut end towards the viewer's left and shelf fungi on its side.
void fallenLog(LitLayer& layer, QPointF foot, double length, double radius, Rng rng);
// A toadstool or a cluster of small mushrooms.
void mushrooms(LitLayer& layer, QPointF foot, double size, Rng rng);
void molehill(LitLayer& layer, QPointF foot, double radius, const QColor& earth, Rng rng);
void stone(LitLayer& layer, QPointF foot, double radius, const QColor& colour, Rng& rng);

// Still water in `shape`: the sky's colours reflected, far bank's shade along its top, a muddy rim.
void pond(LitLayer& layer, const QPainterPath& shape, const QColor& far, const QColor& near, const QColor& bank, Rng rng);
void lilyPad(LitLayer& layer, QPointF centre, double radius, Rng& rng, bool flower);

// Broad soft patches of another colour over a ground already painted (colour only).
void patches(LitLayer& layer, const QRectF& area, const std::vector<QColor>& colours, int count, double size, Rng rng);

// A worn earth path along a curve, wider towards the viewer.
void track(LitLayer& layer, const std::vector<QPointF>& centre, double farWidth, double nearWidth, const QColor& earth, Rng rng);

} // namespace zorvik::art::meadow
