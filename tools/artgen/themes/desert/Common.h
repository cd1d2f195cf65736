#pragma once

#include "Colours.h"
#include "LitCanvas.h"
#include "SeededRandom.h"

#include <QPainterPath>
#include <QPointF>
#include <QTransform>

#include <vector>

namespace zorvik::art::desert {

using Rng = SeededRandom;

// Path helpers shared by the desert's painters, all in stage pixels.
QPainterPath ellipse(QPointF centre, double rx, double ry);
QPainterPath polygon(const std::vector<QPointF>& points);
// A closed curve through the midpoints of `points` (a soft outline).
QPainterPath smoothClosed(const std::vector<QPointF>& points);
// A lumpy oval: `wobble` is the share of the radius each of `corners` points may wander.
QPainterPath blob(QPointF centre, double rx, double ry, Rng& rng, double wobble = 0.15, int corners = 9);
// A tapering band along a cubic curve (a trunk, a neck, a horn).
QPainterPath taper(QPointF from, QPointF c1, QPointF c2, QPointF to, double startWidth, double endWidth, int steps = 16);
QPainterPath line(QPointF a, QPointF b);
QPainterPath curve(QPointF a, QPointF c, QPointF b);
// The outline of a stroke of `width` along a path (for painting or carving lines).
QPainterPath thin(const QPainterPath& path, double width);

// Colour laid over `shape` in flat horizontal bands shading from the first of `stops` at `y0`
// to the last at `y1`; relief and material are kept. Used in place of gradient brushes, which
// do not paint the same from run to run inside a lit layer.
void bands(LitLayer& l, const QPainterPath& shape, double y0, double y1, const std::vector<QColor>& stops, int steps = 14);
// The same in concentric elliptic rings about `centre`, from the first stop at the centre to
// the last at radii `rx`, `ry`.
void rings(LitLayer& l, const QPainterPath& shape, QPointF centre, double rx, double ry, const std::vector<QColor>& stops, int steps = 10);
// A colour along evenly spaced stops, t in 0..1.
QColor along(const std::vector<QColor>& stops, double t);

// A small rounded bump of `height` over `base` for many small things.
Relief bump(double height, double base = 0);

// A colour nudged in value and hue so no two copies of a thing look stamped.
QColor vary(const QColor& c, Rng& rng, double value = 0.08, double hue = 0.03);

// How large a thing standing at `y` looks between the horizon and the bottom of the picture.
struct Depth {
    double horizon, bottom, far = 0.55, near = 1.2;
    double at(double y) const;
};

// Painters of single things; each takes its own random stream.
// Goods and camp things.
void jar(LitLayer& l, Rng r, QPointF base, double height, int kind = -1);
void sack(LitLayer& l, Rng r, QPointF base, double size, const QColor& spice);
void basket(LitLayer& l, Rng r, QPointF base, double size, int contents = -1);
void rug(LitLayer& l, Rng r, QPointF centre, double width, double depth, double skew);
void hangingCarpet(LitLayer& l, Rng r, QPointF top, double width, double height);
void rolledCarpet(LitLayer& l, Rng r, QPointF base, double length, bool upright);
void lantern(LitLayer& l, Rng r, QPointF hook, double size);
void crate(LitLayer& l, Rng r, QPointF base, double width, double height);
void teapot(LitLayer& l, Rng r, QPointF base, double size);
void campfire(LitLayer& l, Rng r, QPointF centre, double size);
void saddle(LitLayer& l, Rng r, QPointF base, double size);
void cushion(LitLayer& l, Rng r, QPointF centre, double size);
void handcart(LitLayer& l, Rng r, QPointF base, double width, bool facingLeft);
// Dwellings.
void bedouinTent(LitLayer& l, Rng r, QPointF base, double width, double height);
void ridgeTent(LitLayer& l, Rng r, QPointF base, double width, double height);
void stall(LitLayer& l, Rng r, QPointF base, double width, double height, int goods);
// A shade of palm fronds on four poles over a rug.
void shelter(LitLayer& l, Rng r, QPointF base, double width, double height);
// A well: a ring of stones, a wooden frame with a pulley, a bucket on its rope.
void well(LitLayer& l, Rng r, QPointF base, double size);
void firewood(LitLayer& l, Rng r, QPointF base, double size);
// Animals.
void camel(LitLayer& l, Rng r, QPointF base, double size, bool facingLeft, bool sitting, bool laden = false);
void goat(LitLayer& l, Rng r, QPointF base, double size, bool facingLeft);
// Plants.
void datePalm(LitLayer& l, Rng r, QPointF base, double height, double lean);
void saguaro(LitLayer& l, Rng r, QPointF base, double height);
void pricklyPear(LitLayer& l, Rng r, QPointF base, double size);
void barrelCactus(LitLayer& l, Rng r, QPointF base, double size);
void organPipe(LitLayer& l, Rng r, QPointF base, double height);
void agave(LitLayer& l, Rng r, QPointF base, double size);
void shrub(LitLayer& l, Rng r, QPointF base, double size);
void flowers(LitLayer& l, Rng r, QPointF base, double size);
void reeds(LitLayer& l, Rng r, QPointF base, double size);
// Rock and stone.
void boulder(LitLayer& l, Rng r, QPointF base, double size, const QColor& colour);
void column(LitLayer& l, Rng r, QPointF base, double width, double height, bool broken);
void fallenDrum(LitLayer& l, Rng r, QPointF base, double radius, double length);
void block(LitLayer& l, Rng r, QPointF base, double width, double height, double depth, const QColor& colour);
// Terrain.
void mesa(LitLayer& l, Rng r, double x0, double x1, double baseY, double topY, const QColor& colour);
// A band of dunes with lit windward faces and shaded lee sides, between `topY` and `bottomY`.
void duneBand(LitLayer& l, Rng r, double width, double topY, double bottomY, int count, const QColor& lit, const QColor& lee,
              double relief, Material material = Material::Sand);
void pool(LitLayer& l, Rng r, QPointF centre, double rx, double ry);
// A natural arch of banded rock standing on the plain.
void rockArch(LitLayer& l, Rng r, QPointF base, double width, double height, const QColor& colour);
// A canyon wall filling one side of the picture up to `edgeX` (its face turned to the middle).
void canyonWall(LitLayer& l, Rng r, bool leftSide, double edgeX, double width, double topY, double footY, const QColor& colour);
// A temple front cut into a cliff: pilasters, a pediment, a dark doorway, steps.
void rockFacade(LitLayer& l, Rng r, QRectF box, const QColor& colour);
void deadTree(LitLayer& l, Rng r, QPointF base, double height);
// Town.
// The street: flagstones in courses on beaten earth, dust, straw and hoof prints.
void streetGround(LitLayer& l, Rng r, double w, double top, double h);
void houseFront(LitLayer& l, Rng r, QRectF box, const QColor& wall, bool dome);
void archway(LitLayer& l, Rng r, QPointF base, double width, double height, const QColor& wall);

} // namespace zorvik::art::desert
