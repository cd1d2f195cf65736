#pragma once

#include "Colours.h"
#include "SeededRandom.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <vector>

namespace zorvik::art {

// The painter's toolbox: scenery pieces drawn in stage pixels onto a picture held at twice
// that density, so that the lens (which doubles the picture) still shows real detail.
class Scenery {
public:
    Scenery(QImage& image, double density, SeededRandom& rng);
    ~Scenery();

    QPainter& painter() { return painter_; }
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
