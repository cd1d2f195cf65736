/*
 * Paints the setting of an underwater picture: the water, the light in it, the sand and the
 * distant reef. paintWater and lightShafts draw straight on a QPainter, while caustics, seabed and
 * farReef work on a LitLayer with shapes from the blob, mound, limb and band helpers. Apart from
 * lightShafts, which draws from its own copy, the functions advance the caller's generator, so
 * adding or dropping a random draw changes everything drawn after it.
 */
#include "Reef.h"

#include "Colours.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace zorvik::art::reef {

// Lays three washes over each other: the depth gradient, the sun's glow and the surface band,
// which takes surfaceShare of the height. When that band is 1 unit or less it is skipped and no
// random numbers are drawn.
void paintWater(QPainter& p, double width, double height, const Water& water, SeededRandom& rng, double surfaceShare)
{
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, water.top);
    g.setColorAt(0.45, water.middle);
    g.setColorAt(1, water.deep);
    p.fillRect(QRectF(0, 0, width, height), g);

    // The sun's glow under the surface, up and to the left where the light comes from.
    QRadialGradient glow(QPointF(width * 0.28, -height * 0.1), height * 0.9);
    // The centre sits 0.1 of the height above the picture and the radius is 0.9, so straight below
    // it the glow has gone at 0.8 of the height.
    glow.setColorAt(0, QColor(235, 255, 250, 120));
    glow.setColorAt(0.5, QColor(200, 245, 250, 40));
    glow.setColorAt(1, QColor(200, 245, 250, 0));
    p.fillRect(QRectF(0, 0, width, height), glow);

    // The underside of the surface: a rippled bright band with dark wave troughs.
    const double band = height * surfaceShare;
    if (band > 1) {
        QLinearGradient s(0, 0, 0, band);
        s.setColorAt(0, QColor(220, 250, 250, 150));
        s.setColorAt(1, QColor(220, 250, 250, 0));
        p.fillRect(QRectF(0, 0, width, band), s);
        // Seen from below the surface is a rippled mirror: bright flattened cells between darker
        // troughs, smaller and flatter towards the top where it recedes.
        p.setPen(Qt::NoPen);
        for (int row = 0; row < 8; ++row) {
            // t is 0 in the row nearest the top edge, where cellW is 50 and cellH 5.1, and 1 in
            // the last row at 0.94 of the band, where they are 16 and 1.6.
            const double t = row / 7.0;
            const double y = band * (0.04 + 0.9 * t);
            const double cellW = 16 + 34 * (1 - t), cellH = 1.6 + 3.5 * (1 - t);
            // Starting up to one cell left of the picture leaves no gap at the edge and keeps the
            // rows from lining up.
            double x = rng.range(-cellW, 0);
            while (x < width + cellW) {
                const double cw = cellW * rng.range(0.6, 1.3);
                const QPainterPath cell = blob(QPointF(x + cw * 0.5, y + rng.spread(cellH * 0.5)), cw * 0.5, cellH * rng.range(0.7, 1.4), rng, 6, 0.32);
                // A faintly darker trough ringed by a bright crest.
                p.setBrush(QColor(40, 130, 170, int(30 - 15 * t)));
                p.setPen(QPen(QColor(255, 255, 250, int(85 - 50 * t)), 1.2 - 0.6 * t));
                p.drawPath(cell);
                // The step is at most the cell's own width, so neighbours touch or overlap.
                x += cw * rng.range(0.85, 1.0);
            }
        }
        p.setPen(Qt::NoPen);
    }
}

// The generator is a copy, so the caller's own sequence does not move on, and the same state gives
// the same shafts again.
void lightShafts(QPainter& p, double width, double height, SeededRandom rng, double strength)
{
    // Shafts fanning down from the surface, fading with depth.
    p.setPen(Qt::NoPen);
    const int shafts = 9;
    for (int i = 0; i < shafts; ++i) {
        // The shafts stand an eighth of the width apart, shifted left because they lean right on
        // the way down. At width 800 they start around -120, -20 and so on up to 680, each moved
        // by up to 30.
        const double x = width * (i + rng.range(-0.3, 0.3)) / (shafts - 1) - width * 0.15;
        const double top = rng.range(6, 26), spreadOut = rng.range(40, 90);
        const double slant = height * 0.35 + rng.spread(20);
        QPainterPath ray;
        ray.moveTo(x, 0);
        ray.lineTo(x + top, 0);
        ray.lineTo(x + top + slant + spreadOut, height);
        ray.lineTo(x + slant, height);
        ray.closeSubpath();
        QLinearGradient fade(0, 0, 0, height);
        // Alpha falls in steps of the drawn value: at strength 1 a draw of 30 gives 30 at the
        // surface, 10 at 0.7 of the depth and 0 at the bottom.
        const int a = int(rng.range(20, 42) * strength);
        fade.setColorAt(0, QColor(240, 255, 255, a));
        fade.setColorAt(0.7, QColor(240, 255, 255, a / 3));
        fade.setColorAt(1, QColor(240, 255, 255, 0));
        p.setBrush(fade);
        p.drawPath(ray);
    }

}

void caustics(LitLayer& layer, const QPainterPath& within, SeededRandom& rng, double strength)
{
    // A cellular net: wobbling rings of light round scattered cells, brighter near the surface.
    const QRectF area = within.boundingRect();
    const double cell = 26;
    QPainterPath net;
    for (double y = area.top(); y < area.bottom() + cell; y += cell * 0.7)
        for (double x = area.left() - cell; x < area.right() + cell; x += cell) {
            // The half-cell shift depends on which 26-unit stripe y falls in, not on the row
            // number: y of 18.2 gives no shift, y of 36.4 gives 13.
            const QPointF c(x + rng.spread(cell * 0.4) + (int(y / cell) % 2) * cell * 0.5, y + rng.spread(cell * 0.3));
            const double r = cell * rng.range(0.35, 0.55);
            // Rings are flattened to 0.4 of their width at the top of the area, easing to 0.7 at
            // the bottom. The floor of 1 guards the division for an area without height.
            net.addPath(blob(c, r, r * (0.4 + 0.3 * (c.y() - area.top()) / std::max(1.0, area.height())), rng, 5, 0.25));
        }
    QPainter& p = layer.colourPainter();
    p.save();
    // The rings spill over the edge of `within` and are cut here. Intersecting keeps a clip
    // already set on the layer's painter, and save and restore put it back afterwards.
    p.setClipPath(within, Qt::IntersectClip);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 252, 220, int(70 * strength)), 0.9));
    p.drawPath(net);
    p.restore();
}

void seabed(LitLayer& layer, double width, double height, double top, double roll, SeededRandom& rng,
            const QColor& nearSand, const QColor& farSand, QPainterPath* outline)
{
    std::vector<double> line(std::size_t(width) + 2);
    const double p1 = rng.range(0, 6), p2 = rng.range(0, 6), f1 = rng.range(0.006, 0.012), f2 = rng.range(0.02, 0.035);
    // The two waves weigh 0.7 and 0.3, so the sand line stays within `roll` of `top`.
    for (std::size_t x = 0; x < line.size(); ++x)
        line[x] = top + roll * (0.7 * std::sin(double(x) * f1 + p1) + 0.3 * std::sin(double(x) * f2 + p2));
    QPainterPath floor;
    floor.moveTo(0, height + 2);
    for (std::size_t x = 0; x < line.size(); x += 4)
        floor.lineTo(double(x), line[x]);
    floor.lineTo(width + 2, height + 2);
    floor.closeSubpath();
    QLinearGradient g(0, top - roll, 0, height);
    g.setColorAt(0, farSand);
    g.setColorAt(1, nearSand);
    bandFill(layer, floor, g, Material::Sand, Relief::flat(0));
    // Long ripples: soft crests across the floor, closer together far away.
    for (double y = top + 8; y < height; y += 9 + (y - top) * 0.08) {
        QPainterPath crest;
        double x = -10;
        crest.moveTo(x, y);
        const double amp = 1 + (y - top) * 0.012;
        while (x < width + 10) {
            const double step = rng.range(18, 34);
            crest.quadTo(x + step * 0.5, y + rng.spread(amp * 2.5), x + step, y + rng.spread(amp));
            x += step;
        }
        QPainterPathStroker s;
        s.setWidth(1 + (y - top) * 0.012);
        layer.carve(s.createStroke(crest), 0.35 + (y - top) * 0.004);
    }
    // The outline is optional; a null pointer means the caller does not want it. It holds the
    // floor's shape without the ripples.
    if (outline)
        *outline = floor;
}

// Walks from left to right, placing one growth at a time with a single varied colour for all its
// parts. Each step is 0.5 to 0.9 of the growth's width, so a piece 60 wide moves x by 30 to 54 and
// the silhouettes overlap into one ridge.
void farReef(LitLayer& layer, double width, double baseY, double tall, SeededRandom& rng, const QColor& colour)
{
    double x = -20;
    while (x < width + 20) {
        const double w = rng.range(30, 80);
        const QColor c = vary(colour, rng, 0.04);
        const int kind = rng.integer(0, 3);
        const QPointF base(x + w * 0.5, baseY + rng.range(0, 8));
        if (kind == 0) {
            layer.fill(mound(base, w, tall * rng.range(0.4, 0.9), rng, 0.2), c, Material::Stone, Relief::round(8, 12));
        } else if (kind == 1) {
            // A table of coral on a short stem.
            const double hh = tall * rng.range(0.5, 0.9);
            limb(layer, base, base + QPointF(0, -hh * 0.5), base + QPointF(0, -hh), w * 0.12, w * 0.08, c, Material::Coral, 4);
            layer.fill(blob(base + QPointF(0, -hh), w * 0.55, hh * 0.12, rng, 8, 0.15), c, Material::Coral, Relief::round(4, 4));
        } else {
            // Branching heads.
            for (int k = 0; k < 6; ++k) {
                const QPointF tip = base + QPointF(rng.spread(w * 0.5), -tall * rng.range(0.4, 1.1));
                limb(layer, base + QPointF(rng.spread(w * 0.2), 0), (base + tip) * 0.5 + QPointF(rng.spread(8), 0), tip, 5, 3, c,
                     Material::Coral, 3);
            }
            // Drawn after the six branches so that the low mound covers their feet.
            layer.fill(mound(base, w * 0.8, tall * 0.3, rng), c, Material::Coral, Relief::round(5, 8));
        }
        x += w * rng.range(0.5, 0.9);
    }
}

} // namespace zorvik::art::reef
