#pragma once

#include "Colours.h"
#include "SeededRandom.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <numbers>
#include <vector>

namespace zorvik::art {

inline constexpr double kPi = std::numbers::pi;

// The painter's toolbox: scenery pieces drawn in stage pixels onto a picture held at twice
// that density, so that the lens (which doubles the picture) still shows real detail.
class Scenery {
public:
    Scenery(QImage& image, double density, SeededRandom& rng);
    ~Scenery();

    QPainter& painter() { return painter_; }
    QImage& image() { return image_; }
    double density() const { return image_.width() / width_; }
    // A LitCanvas paints the image with painters of its own meanwhile.
    void suspend();
    void resume();
    SeededRandom& rng() { return rng_; }
    double width() const { return width_; }
    double height() const { return height_; }

    void verticalGradient(const QRectF& area, const std::vector<QColor>& stops);
    void glow(QPointF centre, double radius, const QColor& colour);
    void cloud(QPointF centre, double size, const QColor& light, const QColor& shadow);
    void stars(const QRectF& area, int count, const QColor& colour);

    // A hill or mountain line across the picture: filled down to `bottomY`, with texture.
    // Returns the outline's height at each stage x (for placing things on it).
    std::vector<double> ridge(double baseY, double amplitude, double roughness, const QColor& top,
                              const QColor& bottom, double bottomY, const std::vector<QColor>& speckles,
                              int speckleCount);
    static double heightAt(const std::vector<double>& line, double x);

    void snowCaps(const std::vector<double>& line, double depth, const QColor& snow);
    void deciduousTree(QPointF base, double height, const std::vector<QColor>& leaves, const QColor& bark);
    void conifer(QPointF base, double height, const std::vector<QColor>& needles, const QColor& bark,
                 const QColor& snow = QColor());
    void palm(QPointF base, double height, const std::vector<QColor>& fronds, const QColor& bark);
    void bush(QPointF base, double size, const std::vector<QColor>& leaves);
    void grass(const QRectF& area, int blades, const std::vector<QColor>& colours, double bladeLength);
    void flowers(const QRectF& area, int count, const std::vector<QColor>& petals, const QColor& centre,
                 double size);
    void rock(QPointF centre, double size, const QColor& base);
    void pebbles(const QRectF& area, int count, const std::vector<QColor>& colours, double size);
    void house(const QRectF& walls, const QColor& wall, const QColor& roof, const QColor& window,
               bool lit = false);
    void fence(double y, double x0, double x1, const QColor& wood);
    void pond(const QRectF& area, const QColor& deep, const QColor& light);
    void leaves(const QRectF& area, int count, const std::vector<QColor>& colours, double size);
    void bigLeaf(QPointF base, double length, double angle, const QColor& colour);
    void vine(QPointF from, double length, const QColor& stem, const QColor& leaf);
    void butterfly(QPointF centre, double size, const QColor& wing);
    void bird(QPointF centre, double size, const QColor& colour);
    void fish(QPointF centre, double size, const QColor& body, const QColor& stripe, bool facingLeft);
    void coral(QPointF base, double height, const QColor& colour);
    void brainCoral(QPointF centre, double radius, const QColor& colour);
    void seaweed(QPointF base, double height, const QColor& colour);
    void bubbles(const QRectF& area, int count);
    void starfish(QPointF centre, double size, const QColor& colour);
    void cactus(QPointF base, double height, const QColor& colour);
    void dunes(double topY, int layers, const QColor& light, const QColor& dark);
    void building(const QRectF& box, const QColor& body, const QColor& litWindow, double litShare);
    void streetLamp(QPointF base, double height, const QColor& light);
    void car(QPointF base, double length, const QColor& body, const QColor& lights);
    void pumpkin(QPointF centre, double size);
    void hayBale(QPointF centre, double size);
    void iceberg(QPointF base, double width, double height, const QColor& light, const QColor& shadow);
    void penguin(QPointF base, double height);
    void igloo(QPointF base, double radius);

    // Dense detail at the scale of a hidden number (SceneryDetail.cpp). A Tone lets a picture
    // light and shade its pieces by place: sun pools, shadows, the colour of a roof or a field.
    using Tone = std::function<QColor(QPointF at, const QColor& base)>;
    // One leaf, a pointed oval; no painter state is saved, so thousands stay cheap.
    void leaf(QPointF at, double length, double angle, const QColor& colour);
    // A crown of leaves round `centre`: shaded lobes at the back, then single leaves lit from the
    // upper left, darker towards the lower right and inside.
    // `hold` (0 to 1) says how strongly the tone holds at a place: there the crown's own light
    // and shade are softened, so that the tone's colour is what the eye takes in.
    void foliageMass(QPointF centre, double rx, double ry, const std::vector<QColor>& palette, double leafSize,
                     const Tone& tone = {}, double density = 1.0, const std::function<double(QPointF)>& hold = {},
                     double leafJitter = 0.1);
    // Blades of grass over an area, short and fine far away (top), long and broad near (bottom).
    void grassField(const QRectF& area, double density, const std::vector<QColor>& palette, double farLength,
                    double nearLength, const Tone& tone = {});
    // Stones in perspective: small at the top of the area, large at the bottom.
    void pebbleField(const QRectF& area, int count, const std::vector<QColor>& palette, double farSize, double nearSize,
                     const Tone& tone = {});
    // Rows of small cumulus over a band of sky, smaller towards the horizon (bottom).
    void cloudField(const QRectF& area, int count, const QColor& light, const QColor& shadow, double farSize, double nearSize);
    // Short horizontal glints and dark ripples over water, finer far away.
    void ripples(const QRectF& area, int count, const std::vector<QColor>& palette, double farLength, double nearLength);
    // A wall of bricks or stones; every brick its own shade.
    void bricks(const QRectF& area, const QColor& colour, double brickWidth, double brickHeight, const QColor& mortar);
    // Overlapping rows of tiles clipped to a roof's outline.
    void roofTiles(const QPolygonF& roof, const QColor& colour, double tileWidth, double tileHeight);
    // A broad-leaved tree: a trunk and boughs, then a crown of single leaves in light and shade.
    void leafyTree(QPointF base, double height, const std::vector<QColor>& leaves, const QColor& bark,
                   const Tone& tone = {});
    // A soft shadow or light pool (alpha in the colour).
    void pool(QPointF centre, double rx, double ry, const QColor& colour);
    // A bough from `from` to `to`, tapering, bark lit from above; returns its path.
    void bough(QPointF from, QPointF to, double startWidth, double endWidth, const QColor& bark, double bend = 0);

    // Fine grain over the whole picture, so every area has texture under the lens.
    void grain(double amount, std::uint64_t seed);
    // A soft veil over the picture (the about page's background sits behind a rules panel).
    void veil(const QColor& colour);

private:
    QImage& image_;
    QPainter painter_;
    SeededRandom& rng_;
    double width_;
    double height_;
};

} // namespace zorvik::art
