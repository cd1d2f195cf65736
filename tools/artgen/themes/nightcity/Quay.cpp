#include "Night.h"

#include <algorithm>
#include <cmath>

namespace zorvik::art::nightcity {

void quayDeck(Brush& b, const QRectF& r, const QColor& stone, double vanishX)
{
    auto& L = b.layer;
    SeededRandom rng = b.rng.fork(71);
    // The granite coping along the water's edge: big blocks, rounded, a wet dark lip below.
    const double coping = 6;
    L.fill(rect(QRectF(r.left(), r.top() - 2, r.width(), 2.5)), QColor(20, 26, 36), Material::Stone, Relief::flat(0));
    for (double x = r.left() - rng.range(0, 20); x < r.right();) {
        const double bw = rng.range(18, 30);
        L.fill(rounded(QRectF(x + 0.3, r.top(), bw - 0.6, coping), 1.2), vary(Colours::shade(stone, 1.08), rng, 0.04), Material::Stone, Relief::round(2.2, 1.2, 0.8));
        x += bw;
    }
    // Flagstones in perspective behind it: rows deepen towards the viewer and the joints
    // between slabs run towards a point far out over the water.
    const QRectF deck(r.left(), r.top() + coping, r.width(), r.height() - coping);
    L.fill(rect(deck), Colours::shade(stone, 0.55), Material::Stone, Relief::flat(0));
    const double vy = r.top() - 70;
    double y = deck.top();
    int row = 0;
    while (y < deck.bottom()) {
        const double t = (y - deck.top()) / std::max(1.0, deck.height());
        const double rh = (1.6 + 11 * std::pow(t, 1.5)) * rng.range(0.9, 1.1);
        const double y1 = y + rh;
        const double sx = (y - vy), sx1 = (y1 - vy);
        // Slabs are laid in courses 26 stage px wide at the front edge of the picture.
        const double course = 30.0 / (deck.bottom() - vy);
        const double shift = rng.range(0, 1);
        for (double k = -40 + shift; k < 40; k += rng.range(0.8, 1.3)) {
            const double u0 = k * course, u1 = (k + 1) * course;
            const QPointF a(vanishX + u0 * sx, y), bb(vanishX + u1 * sx, y), c(vanishX + u1 * sx1, y1), d(vanishX + u0 * sx1, y1);
            if (std::max(bb.x(), c.x()) < r.left() - 2 || std::min(a.x(), d.x()) > r.right() + 2)
                continue;
            const double g = 0.25 + 0.35 * t;
            const QPainterPath slab = polygon({a + QPointF(g, g), bb + QPointF(-g, g), c + QPointF(-g, -g), d + QPointF(g, -g)});
            L.fill(slab, vary(Colours::shade(stone, 0.9 - 0.2 * t), rng, 0.025), Material::Stone, Relief::round(0.4 + 0.8 * t, 0.8 + t, 0.1));
        }
        y = y1;
        ++row;
    }
    // Puddles here and there keep a little of the sky.
    for (int i = 0; i < 5; ++i) {
        const double py = rng.range(deck.top() + 10, deck.bottom() - 6);
        const double t = (py - deck.top()) / deck.height();
        L.fill(ellipse(QPointF(rng.range(r.left() + 20, r.right() - 20), py), rng.range(8, 16) * (0.6 + t), rng.range(1.2, 2.4) * (0.6 + t)),
               QColor(40, 46, 84), Material::Water, Relief::flat(0.05));
    }
}

void gull(Brush& b, QPointF centre, double span, double flap, bool facingLeft)
{
    // A gull gliding: two bent wings, a small body with a dark tip to the wings.
    auto& L = b.layer;
    const double d = facingLeft ? -1 : 1, s = span * 0.5;
    QPainterPath wings;
    wings.moveTo(centre + QPointF(-s, -s * 0.25 * flap));
    wings.quadTo(centre + QPointF(-s * 0.45, -s * 0.55 * flap), centre + QPointF(0, 0));
    wings.quadTo(centre + QPointF(s * 0.45, -s * 0.55 * flap), centre + QPointF(s, -s * 0.25 * flap));
    wings.quadTo(centre + QPointF(s * 0.45, -s * 0.3 * flap), centre + QPointF(0, s * 0.12));
    wings.quadTo(centre + QPointF(-s * 0.45, -s * 0.3 * flap), centre + QPointF(-s, -s * 0.25 * flap));
    L.fill(wings, QColor(214, 216, 226), Material::Plain, Relief::round(1.2, 0.8, 0.4));
    L.paint(ellipse(centre + QPointF(-s * 0.92, -s * 0.25 * flap), s * 0.14, s * 0.08), QColor(40, 40, 48));
    L.paint(ellipse(centre + QPointF(s * 0.92, -s * 0.25 * flap), s * 0.14, s * 0.08), QColor(40, 40, 48));
    L.fill(ellipse(centre + QPointF(d * s * 0.05, s * 0.04), s * 0.2, s * 0.09), QColor(236, 236, 240), Material::Plain, Relief::dome(1.6, 0.6));
    L.paint(ellipse(centre + QPointF(d * s * 0.26, s * 0.03), s * 0.05, s * 0.03), QColor(230, 170, 40));
}

void floatingCrate(Brush& b, QPointF waterline, double size, const QColor& wood)
{
    auto& L = b.layer;
    L.pool(waterline + QPointF(0, 1), size * 1.0, size * 0.22, QColor(8, 10, 24, 150));
    const QRectF box(waterline.x() - size * 0.5, waterline.y() - size * 0.45, size, size * 0.55);
    L.fill(rect(box), wood, Material::Wood, Relief::round(size * 0.3, 0.8, 0.5));
    for (double k = 0.33; k < 0.9; k += 0.33)
        L.carve(rect(QRectF(box.left(), box.top() + box.height() * k, box.width(), 0.4)), -0.5);
    waterlineRipple(b, waterline, size * 1.1);
}

void waterlineRipple(Brush& b, QPointF waterline, double length)
{
    // Where a hull meets the water: a pale broken line, a darker one under it.
    auto& L = b.layer;
    SeededRandom rng = b.rng.fork(73);
    for (double x = waterline.x() - length * 0.55; x < waterline.x() + length * 0.55;) {
        const double len = rng.range(2, 6) * std::max(0.6, length / 60);
        L.paint(rounded(QRectF(x, waterline.y() + 0.2, len, 0.7), 0.3), QColor(170, 180, 230, 110));
        x += len + rng.range(0.8, 2.5);
    }
    L.paint(rounded(QRectF(waterline.x() - length * 0.6, waterline.y() + 1.2, length * 1.2, 0.8), 0.4), QColor(6, 8, 20, 90));
}

} // namespace zorvik::art::nightcity
