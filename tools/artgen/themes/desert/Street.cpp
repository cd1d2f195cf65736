/*
 * Lays the street in layers: a plain ground of earth, then courses of flagstones from the back to
 * the front, then dust, straw and hoof prints over them. One Depth object gives the scale for a y,
 * and stones, cracks, straw and prints are sized by it, so they shrink towards the top. The two
 * loops that lay the stones advance by the random height or width just drawn, whether or not a
 * stone is laid there.
 */
#include "Common.h"

#include <algorithm>
#include <cmath>

// The town's street: worn flagstones laid in courses on beaten earth.
namespace zorvik::art::desert {

void streetGround(LitLayer& l, Rng r, double w, double top, double h)
{
    QPainterPath ground;
    ground.addRect(QRectF(0, top, w, h - top));
    const QColor earth(186, 150, 108);
    l.fill(ground, earth, Material::Plaster, Relief::flat(0));
    bands(l, ground, top, h, {Colours::shade(earth, 1.04), Colours::shade(earth, 0.96)}, 6);
    const Depth depth{top, h, 0.3, 1.25};
    const std::vector<QColor> palette{QColor(200, 172, 132), QColor(194, 166, 126), QColor(204, 178, 140), QColor(190, 162, 124), QColor(198, 168, 128)};
    // Courses grow taller and their stones wider towards the front; a stone is missing here
    // and there where the earth shows through, more often at the street's sides.
    for (double y = top + 1; y < h + 2;) {
        const double s = depth.at(y);
        const double rh = 7 * s * r.range(0.9, 1.15);
        const double gap = std::max(0.4, 0.6 * s);
        // A course starts up to 20 s left of the picture, so the joints of neighbouring courses
        // are shifted against each other and no gap opens at the left edge.
        for (double x = r.range(-20, 0) * s; x < w;) {
            const double sw = r.range(20, 42) * s;
            // This is 0 in the middle and 1 at the edges, so the chance of a missing stone goes
            // from 6% through 9% halfway out to 18%.
            const double side = std::abs(x / w - 0.5) * 2;
            if (!r.chance(0.06 + 0.12 * side * side)) {
                const double j = rh * 0.12;
                const QPointF a(x + gap * 0.5 + r.spread(j), y + gap * 0.5 + r.spread(j)), b(x + sw - gap * 0.5 + r.spread(j), y + gap * 0.5 + r.spread(j)),
                    c(x + sw - gap * 0.5 + r.spread(j), y + rh - gap * 0.5 + r.spread(j)), d(x + gap * 0.5 + r.spread(j), y + rh - gap * 0.5 + r.spread(j));
                const QPainterPath stone = smoothClosed({a, (a + b) * 0.5, b, (b + c) * 0.5, c, (c + d) * 0.5, d, (d + a) * 0.5});
                const QColor col = vary(Colours::pick(palette, r), r, 0.035, 0.006);
                l.fill(stone, col, Material::Plaster, Relief::round(0.3 + 0.5 * s, std::max(0.8, 2.0 * s), 0.1));
                if (r.chance(0.14)) {
                    QPainterPath crack(QPointF(x + sw * r.range(0.2, 0.8), y + gap));
                    crack.lineTo(x + sw * r.range(0.2, 0.8), y + rh * 0.5);
                    crack.lineTo(x + sw * r.range(0.2, 0.8), y + rh - gap);
                    const QPainterPath g = thin(crack, std::max(0.4, 0.4 * s)).intersected(stone);
                    l.carve(g, -0.6);
                    l.paint(g, Colours::alpha(Colours::shade(col, 0.55), 0.8));
                }
                if (r.chance(0.2))   // a worn, darker or dusty stone
                    l.paint(stone, r.chance(0.5) ? QColor(120, 90, 60, 25) : QColor(240, 220, 180, 35));
            }
            x += sw;
        }
        y += rh;
    }
    // Dust blown over the stones, straw dropped from the stalls' loads, hoof prints in it.
    for (int k = 0; k < 10; ++k)
        l.pool(QPointF(r.range(0, w), r.range(top + 10, h)), r.range(40, 110), r.range(6, 16), QColor(214, 180, 130, 70));
    for (int k = 0; k < 70; ++k) {
        const QPointF p(r.range(0, w), r.range(top + 8, h));
        const double s = depth.at(p.y());
        const double a = r.spread(3.14);
        const double len = r.range(4, 9) * s;
        // The vertical part is squashed to 0.4, as the straw lies flat on ground seen at a slant.
        l.paint(thin(line(p, p + QPointF(std::cos(a) * len, std::sin(a) * len * 0.4)), std::max(0.35, 0.45 * s)), QColor(226, 196, 112, 220));
    }
    for (int k = 0; k < 8; ++k) {
        QPointF p(r.range(0, w), r.range(top + 20, h - 10));
        const double s = depth.at(p.y());
        for (int j = 0; j < 4; ++j) {
            // The shifts add up, so the prints alternate between two rows: at s = 1 their heights
            // relative to the start are -2.5, 0, -2.5 and 0. The scale is read once for the whole
            // trail, so its prints are all one size.
            p += QPointF(r.range(9, 12) * s, (j % 2 ? 2.5 : -2.5) * s);
            const QPainterPath print = ellipse(p, 1.6 * s, 0.8 * s);
            l.paint(print, QColor(110, 80, 56, 60));
        }
    }
}

} // namespace zorvik::art::desert
