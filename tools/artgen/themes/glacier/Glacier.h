#pragma once

// Painters of the glacier pictures: a polar world of ice shelves, penguin colonies, a research
// camp and a harbour among floes, painted as lit layers on a LitCanvas.

#include "Colours.h"
#include "LitCanvas.h"
#include "SeededRandom.h"

#include <QPainterPath>
#include <QPointF>

#include <vector>

namespace zorvik::art::glacier {

// Shapes ------------------------------------------------------------------------------------

// A closed, smooth outline through points (quadratic curves through the midpoints).
QPainterPath smoothClosed(const std::vector<QPointF>& points);
// A lumpy oval: `rough` is the share of the radius each lobe may wander.
QPainterPath blob(QPointF centre, double rx, double ry, SeededRandom& rng, double rough, int lobes = 9);
QPainterPath ellipse(QPointF centre, double rx, double ry);
QPainterPath polygon(const std::vector<QPointF>& points);
QPainterPath rect(double x, double y, double w, double h);
// Smooth value noise in [0, 1] and a few octaves of it.
double noise(double x, double y, unsigned salt);
double fbm(double x, double y, unsigned salt, int octaves = 4);

// Sky (backdrop, unlit) ---------------------------------------------------------------------

void daySky(QPainter& p, double w, double horizon, SeededRandom rng, const QColor& top, const QColor& low);
// Long, thin bands of high cloud.
void stratus(QPainter& p, QRectF band, int count, SeededRandom rng, const QColor& colour);
void nightSky(QPainter& p, double w, double horizon, SeededRandom rng);
// Curtains of the northern lights along a wavy line.
void aurora(QPainter& p, double w, double baseY, double amplitude, double curtain, SeededRandom rng, const QColor& core,
            const QColor& fringe);
void stars(QPainter& p, QRectF area, int count, SeededRandom rng);
// Soft banks of cloud over a band of sky, rendered per pixel from noise, lit from the upper left.
void cloudBank(QPainter& p, double w, QRectF band, SeededRandom rng, double cover, const QColor& lit, const QColor& shade);
void moon(QPainter& p, QPointF centre, double r);

// Land and ice ------------------------------------------------------------------------------

struct RangeStyle {
    QColor rockLit{162, 150, 146}, rockShade{68, 76, 102};
    QColor snowLit{250, 252, 255}, snowShade{148, 172, 214};
    double snowLine = 0.55;   // share of the range's height above which snow lies
};
// A mountain range whose outline peaks between `topY` and `baseY`, rendered per pixel from a
// height field of ridges and gullies, lit by `light`; paints colour (flat relief) into the layer.
// Returns the range's outline height per stage x.
std::vector<double> mountainRange(LitLayer& layer, const Light& light, double w, double topY, double baseY,
                                  double bottomY, SeededRandom rng, const RangeStyle& style, int peaks);
// Open water from `top` to `bottom`, darker and bluer nearer.
void sea(LitLayer& layer, double w, double top, double bottom, const QColor& far, const QColor& near);
// An iceberg rendered per pixel from a height field of peaks and grooves, lit by `light`.
void icebergLit(LitLayer& layer, const Light& light, QPointF base, double width, double height, SeededRandom rng, bool tabular = false);
// A boulder rendered the same way: lit faces, snow where it turns up to the sky.
void boulder(LitLayer& layer, const Light& light, QPointF base, double width, double height, SeededRandom rng,
             const QColor& rock = QColor(110, 104, 104));
// A lump of broken sea ice lying on the snow.
void iceBlock(LitLayer& layer, const Light& light, QPointF base, double width, double height, SeededRandom rng);
// A flat ice floe floating at `centre` (its top surface), with a thickness edge below.
QPainterPath floe(LitLayer& layer, QPointF centre, double rx, double ry, SeededRandom rng);
// A rock poking through snow, with snow on its top.
void snowyRock(LitLayer& layer, QPointF base, double width, double height, SeededRandom rng,
               const QColor& rock = QColor(96, 92, 98));
// The ice cliff where a glacier meets the sea, along the far shore from x0 to x1.
void glacierFront(LitLayer& layer, double x0, double x1, double waterline, double height, SeededRandom rng);
// Fans of scree at the mountains' foot, down to a shoreline of wet boulders at `waterline`.
void screeShore(LitLayer& layer, double x0, double x1, double waterline, double reach, SeededRandom rng);
// A drift or mound of snow.
void drift(LitLayer& layer, QPointF base, double width, double height, SeededRandom rng);
// A snow-laden fir.
void fir(LitLayer& layer, QPointF base, double height, SeededRandom rng, bool far = false);
// A row of icicles hanging from the line y at x0..x1.
void icicles(LitLayer& layer, double x0, double x1, double y, double length, SeededRandom rng);

// Animals -----------------------------------------------------------------------------------

enum class Species { Emperor, Adelie, Gentoo };
enum class PenguinPose { Stand, Lean, FlipperUp, Belly, Tucked, Preen, Waddle };
void penguin(LitLayer& layer, QPointF foot, double height, SeededRandom rng, Species species, PenguinPose pose,
             int facing /* -1 left, 0 front, 1 right */);
void chick(LitLayer& layer, QPointF foot, double height, SeededRandom rng, bool brown);
void egg(LitLayer& layer, QPointF at, double size);
void seal(LitLayer& layer, QPointF belly, double length, SeededRandom rng, bool facingRight);
void walrus(LitLayer& layer, QPointF belly, double length, SeededRandom rng, bool facingRight);
void fishPile(LitLayer& layer, QPointF at, double size, SeededRandom rng);
void husky(LitLayer& layer, QPointF foot, double length, SeededRandom rng, bool facingRight);

// Camp --------------------------------------------------------------------------------------

void domeTent(LitLayer& layer, QPointF base, double width, const QColor& colour, SeededRandom rng);
void ridgeTent(LitLayer& layer, QPointF base, double width, const QColor& colour, SeededRandom rng);
void crate(LitLayer& layer, QPointF base, double width, double height, SeededRandom rng, const QColor& wood);
void barrel(LitLayer& layer, QPointF base, double width, const QColor& paint, SeededRandom rng, bool lying = false);
void sledge(LitLayer& layer, QPointF base, double length, SeededRandom rng, bool loaded);
void flag(LitLayer& layer, QPointF base, double height, const QColor& cloth, SeededRandom rng, bool right = true);
// Lit windows and lamps add their panes to `glows` (stage px), for the picture to light them up at the end.
void hut(LitLayer& layer, QPointF base, double width, double height, SeededRandom rng, const QColor& wall, bool lit,
         std::vector<QRectF>* glows = nullptr);
// A half-round hut of corrugated metal.
void quonset(LitLayer& layer, QPointF base, double width, double height, SeededRandom rng, const QColor& metal);
// A small high-winged aeroplane on skis.
void skiPlane(LitLayer& layer, QPointF base, double length, const QColor& paint, SeededRandom rng, bool right);
void mast(LitLayer& layer, QPointF base, double height, SeededRandom rng);
void snowmobile(LitLayer& layer, QPointF base, double length, const QColor& paint, SeededRandom rng, bool right);
void skis(LitLayer& layer, QPointF base, double height, SeededRandom rng);
void snowman(LitLayer& layer, QPointF base, double height, SeededRandom rng);
void igloo(LitLayer& layer, QPointF base, double radius, SeededRandom rng);
void lantern(LitLayer& layer, QPointF base, double height, bool lit, std::vector<QRectF>* glows = nullptr);
void weatherStation(LitLayer& layer, QPointF base, double height, SeededRandom rng);
void sack(LitLayer& layer, QPointF base, double height, const QColor& cloth, SeededRandom rng, bool lying);
void netPile(LitLayer& layer, QPointF base, double width, SeededRandom rng);
void tracks(LitLayer& layer, const QPainterPath& path, double gauge);
// Unlit glows over lit windows and lamps, painted after the layers.
void glowLights(QPainter& p, const std::vector<QRectF>& panes, const QColor& colour);

// Harbour -----------------------------------------------------------------------------------

void boat(LitLayer& layer, QPointF waterline, double length, const QColor& hull, SeededRandom rng, bool right);
// A rowing boat.
void dinghy(LitLayer& layer, QPointF waterline, double length, const QColor& hull, SeededRandom rng, bool right);
void icebreaker(LitLayer& layer, QPointF waterline, double length, SeededRandom rng, bool lit, std::vector<QRectF>* glows = nullptr);
// A wooden pier from x0 to x1 with its deck at deckY and piles down to waterY.
void pier(LitLayer& layer, double x0, double x1, double deckY, double depth, double waterY, SeededRandom rng);
void buoy(LitLayer& layer, QPointF waterline, double size, const QColor& paint);
void reflection(LitLayer& layer, const QPainterPath& shape, double waterline, const QColor& colour);

} // namespace zorvik::art::glacier
