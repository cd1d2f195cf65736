#pragma once

#include "Colours.h"
#include "LitCanvas.h"
#include "SeededRandom.h"

#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <functional>
#include <vector>

namespace zorvik::art::nightcity {

// Light that things give off themselves (lit windows, neon, lanterns, lamps): gathered while a
// layer is painted and added over the picture once the moon has lit that layer, so the
// compositor's shading never dims it.
class Glows {
public:
    using Paint = std::function<void(QPainter&)>;
    void add(Paint paint) { paints_.push_back(std::move(paint)); }
    // A soft round glow, added to what lies beneath.
    void halo(QPointF centre, double radius, const QColor& colour);
    // A glow that follows a shape's outline (neon letters, a lit pane).
    void shape(const QPainterPath& path, double spread, const QColor& colour);
    // A flat pool of light on the ground, `rx` wide and `ry` deep.
    void pool(QPointF centre, double rx, double ry, const QColor& colour);
    // Paints every glow over the picture (between layers) and forgets them.
    void flush(LitCanvas& canvas);

private:
    std::vector<Paint> paints_;
};

// What every painter gets: the layer it paints into, the glows of that layer and a random stream.
struct Brush {
    LitLayer& layer;
    Glows& glows;
    SeededRandom& rng;
};

// Night falls on what the layer holds so far: from `dark` at `top` to nothing at `clear`, over
// the painted colours only (the sky behind the layer stays as it is). The street's lamps keep
// the lower storeys lit.
void nightfall(LitLayer& layer, double width, double top, double clear, const QColor& dark);

// Shapes in stage pixels.
QPainterPath rect(const QRectF& r);
QPainterPath rounded(const QRectF& r, double radius);
QPainterPath ellipse(QPointF centre, double rx, double ry);
QPainterPath polygon(std::initializer_list<QPointF> points);
// A word as a path filling `box` (kept in proportion, centred).
QPainterPath word(const QString& text, const QRectF& box, bool bold = true, const QString& family = QStringLiteral("DejaVu Sans"));

QColor vary(const QColor& c, SeededRandom& rng, double amount = 0.06);
QColor pickOf(std::initializer_list<QColor> palette, SeededRandom& rng);
QLinearGradient vertical(const QRectF& r, const QColor& top, const QColor& bottom);
// A shape shaded from `top` to `bottom` of `box` in flat bands (a layer must not be filled with
// a gradient brush: every band is one flat colour, so the picture comes out the same each run).
void shadedFill(LitLayer& layer, const QPainterPath& path, const QRectF& box, const QColor& top, const QColor& bottom, Material material,
                const Relief& relief = {});

// Warm colours of lamplight through glass, from candle to cold tube.
QColor windowLight(SeededRandom& rng);
QColor neonColour(SeededRandom& rng);

// ---- The sky and the far city (unlit, on the backdrop) ----
// Night sky, stars, the moon at `moon` and wisps of cloud lit from below by the city.
void nightSky(QPainter& p, SeededRandom& rng, const QRectF& area, QPointF moon, double horizon);
// A far skyline of towers in the haze down to `baseY`, tops between `low` and `high` above it.
void farSkyline(QPainter& p, SeededRandom& rng, double width, double baseY, double low, double high, const QColor& body, double litShare);

// ---- Buildings (Facade.cpp) ----
struct FacadeStyle {
    int kind = 0;                 // 0 plaster, 1 brick, 2 stone blocks, 3 painted boards
    QColor wall;
    double storey = 36;           // stage pixels a floor
    double litShare = 0.55;
    bool shopFloor = true;        // the ground floor is a shop front
    bool roofProps = true;        // water tank, antenna, chimneys on the roof line
    int roof = 0;                 // 0 flat behind a cornice, 1 mansard with dormers, 2 a gable to the street
};
// A house front in `box` (the bottom edge stands on the pavement).
void facade(Brush& b, const QRectF& box, const FacadeStyle& style);
FacadeStyle randomFacade(SeededRandom& rng);
// One window: recess, frame, glass lit or dark, curtains, what stands behind it, a sill.
void window(Brush& b, const QRectF& r, bool lit, int kind);
// A shop front in `r`: display window of goods, door, awning and a lettered sign over it.
void shopFront(Brush& b, const QRectF& r, int trade);
// A sign with lettering, neon (glowing tubes) or painted.
void neonSign(Brush& b, const QRectF& r, const QString& text, const QColor& neon, bool board = true);
// A tall sign of letters one under another, held out from the wall at `anchor` (its top left).
void bladeSign(Brush& b, QPointF anchor, double cell, const QString& text, const QColor& neon);
void paintedSign(Brush& b, const QRectF& r, const QString& text, const QColor& board, const QColor& ink);

// ---- Goods (Goods.cpp): things 4–30 stage px that stand on a shelf or a table at `base` ----
void bottle(Brush& b, QPointF base, double height, const QColor& glass);
void fruitPile(Brush& b, QPointF base, double width, const QColor& fruit, double size);
void crate(Brush& b, QPointF base, double width, double height, const QColor& wood);
void fruitCrate(Brush& b, QPointF base, double width, const QColor& fruit);
void hat(Brush& b, QPointF base, double width, const QColor& colour, int kind);
void lantern(Brush& b, QPointF top, double size, const QColor& paper);
void bread(Brush& b, QPointF base, double width, int kind);
void cake(Brush& b, QPointF base, double width, const QColor& cream);
void teddy(Brush& b, QPointF base, double height, const QColor& fur);
void ball(Brush& b, QPointF base, double radius, const QColor& colour);
void jar(Brush& b, QPointF base, double height, const QColor& content);
void pottedPlant(Brush& b, QPointF base, double height, const QColor& pot);
void barrel(Brush& b, QPointF base, double width, double height, const QColor& wood);
void basket(Brush& b, QPointF base, double width, const QColor& content);
void fishTray(Brush& b, QPointF base, double width);
// Any of the goods above that fits a space `width` wide, standing at `base`.
void anyGoods(Brush& b, QPointF base, double width, int trade);

// ---- The street (Street.cpp) ----
// Pavement flagstones over `r`, kerb at its bottom edge.
void pavement(Brush& b, const QRectF& r, const QColor& stone);
void cobbles(Brush& b, const QRectF& r, const QColor& stone);
void boardDeck(Brush& b, const QRectF& r, const QColor& wood);
// Wet asphalt: dark, with the lights' reflections drawn down it from each x in `lights`.
void asphalt(Brush& b, const QRectF& r, const std::vector<std::pair<double, QColor>>& lights);
void streetLamp(Brush& b, QPointF base, double height, bool left);
void bench(Brush& b, QPointF base, double width);
void bin(Brush& b, QPointF base, double height);
void hydrant(Brush& b, QPointF base, double height);
void cat(Brush& b, QPointF base, double size, const QColor& fur, bool facingLeft);
void person(Brush& b, QPointF base, double height, SeededRandom& rng);
// Someone sitting on a chair whose seat is at `seat`, facing a table on their side.
void seatedPerson(Brush& b, QPointF seat, double height, bool facingLeft, SeededRandom& rng);
void stringLights(Brush& b, QPointF from, QPointF to, double sag, int bulbs, bool lanterns);

// ---- Vehicles (Vehicles.cpp) ----
void car(Brush& b, QPointF base, double length, const QColor& body, bool facingLeft, int kind);
void scooter(Brush& b, QPointF base, double length, const QColor& body, bool facingLeft);
void bicycle(Brush& b, QPointF base, double length, const QColor& frame);
// A tram on its rails at `base`, its pantograph up to the wire at `wireY`.
void tram(Brush& b, QPointF base, double length, const QColor& body, double wireY);

// ---- The market (Market.cpp) ----
// A stall whose table top is at `table` y, from x0 to x1, canopy above; `trade` picks its goods.
void stall(Brush& b, double x0, double x1, double ground, int trade);
void cafeTable(Brush& b, QPointF base, double width, const QColor& cloth);
// A group of market things on the cobbles standing on `base`: crates stacked with fruit, a cart
// of fruit, buckets of flowers, barrels and sacks, a rack of lanterns, rolled rugs, pottery,
// a balloon seller's bunch, melons on straw.
// Returns its width.
double marketPile(Brush& b, QPointF base, int kind);
// Bigger heaps for the front of the picture, `scale` times the usual size; returns the width.
double nearPile(Brush& b, QPointF base, int kind, double scale);
void sack(Brush& b, QPointF base, double width, const QColor& cloth, const QColor& content);
void chair(Brush& b, QPointF base, double height, const QColor& colour, bool facingLeft);
void parasol(Brush& b, QPointF base, double height, double width, const QColor& cloth);

// ---- The harbour (Harbour.cpp) ----
void harbourWater(Brush& b, const QRectF& r);
// `name` picks the name painted on a fishing boat's bow (-1: from where it lies).
void boat(Brush& b, QPointF waterline, double length, const QColor& hull, int kind, bool facingLeft, int name = -1);
void reflections(QPainter& p, SeededRandom& rng, const QRectF& water, double x, double width, const QColor& colour);
void bollard(Brush& b, QPointF base, double height);
void quay(Brush& b, const QRectF& r, const QColor& stone);
void lighthouse(Brush& b, QPointF base, double height);
void crane(Brush& b, QPointF base, double height, const QColor& colour, bool facingLeft);
void netPile(Brush& b, QPointF base, double width, const QColor& colour);
void lifebuoy(Brush& b, QPointF centre, double radius);
void anchor(Brush& b, QPointF centre, double size);
// The old town climbing a hill across the water from x0 to x1: houses in steps up its slope,
// lit windows, trees between them, a church on the top at `peak`.
void hillTown(Brush& b, double x0, double x1, double baseY, QPointF peak);
// A fish hall of boards: loading doors below (one open on the lit hall), a loft with a hoist.
void fishHall(Brush& b, const QRectF& box);
void lobsterPot(Brush& b, QPointF base, double width, const QColor& frame);
void ropeCoil(Brush& b, QPointF base, double width);
void buoy(Brush& b, QPointF waterline, double size, const QColor& colour);
// A floating landing stage of planks on the water from x0 to x1 at `y`.
void pontoon(Brush& b, double x0, double x1, double y);
// A group of harbour things on the quay at `base`; returns its width.
double harbourPile(Brush& b, QPointF base, int kind);
// The near quay seen from above (Quay.cpp): granite coping at the water's edge on `r.top()`,
// flagstones whose joints run towards `vanishX` far out over the water.
void quayDeck(Brush& b, const QRectF& r, const QColor& stone, double vanishX);
void gull(Brush& b, QPointF centre, double span, double flap, bool facingLeft);
void floatingCrate(Brush& b, QPointF waterline, double size, const QColor& wood);
void waterlineRipple(Brush& b, QPointF waterline, double length);

// ---- Rooftops (Roof.cpp) ----
void waterTank(Brush& b, QPointF base, double height, const QColor& wood);
void antenna(Brush& b, QPointF base, double height);
void dish(Brush& b, QPointF base, double size, bool facingLeft);
void chimney(Brush& b, QPointF base, double width, double height, const QColor& brick);
void airCon(Brush& b, QPointF base, double width);
void skylight(Brush& b, QPointF base, double width, bool lit);
void laundry(Brush& b, QPointF from, QPointF to, double sag);
void pigeon(Brush& b, QPointF base, double size, bool facingLeft);
void roofSign(Brush& b, QPointF base, double width, const QString& text, const QColor& neon);
void roofGarden(Brush& b, QPointF base, double width);
// A painted advertisement for tea on a steel frame standing on a roof at `baseY`, lit by lamps.
void billboard(Brush& b, const QRectF& board, double baseY);
// A roof's deck seen from a little above, from `r.top()` back to its front parapet at `r.bottom()`.
void roofDeck(Brush& b, const QRectF& r, const QColor& parapet);
// The little house over a roof's stairs, its door open on a lit landing.
void stairHut(Brush& b, QPointF base, double width, const QColor& wall);
// Iron stairs and landings zigzagging down a house front.
void vent(Brush& b, QPointF base, double size);
void telescope(Brush& b, QPointF base, double height);
void deckChair(Brush& b, QPointF base, double width, const QColor& cloth);
void grill(Brush& b, QPointF base, double width);
void fireEscape(Brush& b, double x, double width, double top, double bottom, double storey);
// A block of two houses against each other (Tenement.cpp): a lower one with its side wall to
// us, a taller one set back at the top with a hotel's sign; units, dishes and rain stains.
void tenement(Brush& b, const QRectF& box, double storey);

} // namespace zorvik::art::nightcity
