#include "Night.h"

#include <algorithm>
#include <cmath>

namespace zorvik::art::nightcity {

namespace {

// Rain has run down the wall from a sill or a unit: a streak that fades downwards.
void stain(LitLayer& L, QPointF top, double width, double length)
{
    for (int k = 0; k < 6; ++k) {
        const double t = k / 6.0;
        L.paint(rect(QRectF(top.x() - width * 0.5 * (1 - t * 0.5), top.y() + length * t, width * (1 - t * 0.5), length / 6 + 0.2)),
                QColor(10, 8, 24, int(70 * (1 - t))));
    }
}

} // namespace

void tenement(Brush& b, const QRectF& box, double storey)
{
    auto& L = b.layer;
    SeededRandom& rng = b.rng;
    // Two houses built against each other: the left one lower, its corner turned to us so its
    // side wall shows; the right one taller, set back above its fourth floor.
    const double split = box.left() + box.width() * rng.range(0.46, 0.54);
    const double side = 12;
    FacadeStyle a = randomFacade(rng);
    a.kind = 1;
    a.shopFloor = false;
    a.roofProps = false;
    a.roof = 0;
    a.storey = storey;
    a.litShare = 0.5;
    FacadeStyle c = a;
    c.kind = 0;
    c.wall = vary(pickOf({QColor(116, 108, 136), QColor(104, 118, 130), QColor(136, 116, 100)}, rng), rng);
    c.litShare = 0.45;
    c.storey = storey;
    const double aTop = box.top() + storey * 1.6, cTop = box.top();
    // The side wall of the left house, in shadow, with narrow windows and an old painted advert.
    const QRectF sideWall(box.left(), aTop + 4, side, box.bottom() - aTop - 4);
    L.fill(polygon({sideWall.topLeft(), QPointF(sideWall.right(), aTop), sideWall.bottomRight(), sideWall.bottomLeft()}), Colours::shade(a.wall, 0.55), Material::Brick,
           Relief::flat(2));
    for (double y = aTop + storey * 0.5; y < box.bottom() - 10; y += storey) {
        const QRectF wr(box.left() + 3, y, 5, storey * 0.45);
        const bool lit = rng.chance(0.35);
        L.fill(rect(wr), lit ? windowLight(rng) : QColor(24, 26, 50), lit ? Material::Plain : Material::Glass, Relief::flat(1.2));
        if (lit)
            b.glows.shape(rect(wr), 1.2, QColor(255, 200, 120, 60));
    }
    {
        SeededRandom hr = rng.fork(1);
        Brush hb{L, b.glows, hr};
        facade(hb, QRectF(box.left() + side, aTop, split - box.left() - side, box.bottom() - aTop), a);
    }
    {
        SeededRandom hr = rng.fork(2);
        Brush hb{L, b.glows, hr};
        // Set back: the top floor stands behind a terrace.
        const double setback = cTop + storey * 1.2;
        facade(hb, QRectF(split + 18, cTop, box.right() - split - 18, setback - cTop + 4), c);
        facade(hb, QRectF(split, setback, box.right() - split, box.bottom() - setback), c);
        L.fill(rect(QRectF(split - 1, setback - 5, box.right() - split + 2, 5)), Colours::shade(c.wall, 0.9), Material::Plaster, Relief::round(4, 1, 2.5));
        L.fill(rect(QRectF(split - 2, setback - 6.5, box.right() - split + 4, 2)), QColor(160, 156, 160), Material::Stone, Relief::round(5, 0.6, 3.5));
        pottedPlant(hb, QPointF(split + 8, setback - 6), 16, QColor(170, 90, 60));
        // A blade sign of a small hotel down its corner.
        bladeSign(hb, QPointF(box.right() - 22, setback + storey * 0.5), 11, QString::fromUtf8("ОТЕЛЬ"), QColor(255, 110, 170));
    }
    // Life on the walls: units under the sills, the stains they leave, flower boxes, a
    // satellite dish, a drainpipe down the party wall.
    for (double y = aTop + storey * 1.1; y < box.bottom() - 8; y += storey) {
        for (double x = box.left() + side + 10; x < box.right() - 16; x += rng.range(22, 34)) {
            const double roll = rng.unit();
            if (x > split - 8 && x < split + 8)
                continue;
            if (roll < 0.22) {
                const QPointF at(x, y + rng.range(-2, 2));
                airCon(b, at, rng.range(8, 12));
                stain(L, at + QPointF(0, 2), 2.4, rng.range(8, 18));
            } else if (roll < 0.34) {
                stain(L, QPointF(x, y - storey * 0.2), rng.range(4, 8), rng.range(10, 24));
            } else if (roll < 0.42) {
                dish(b, QPointF(x, y - 2), rng.range(7, 9), rng.chance(0.5));
            }
        }
    }
    QPainterPath pipe;
    pipe.moveTo(split + 2, box.bottom());
    pipe.lineTo(split + 2, aTop + 2);
    L.stroke(pipe, 1.6, QColor(70, 72, 80), Material::Metal, 4, Qt::FlatCap, 3);
    for (double y = aTop + 10; y < box.bottom(); y += storey)
        L.fill(rect(QRectF(split, y, 4, 1)), QColor(60, 60, 66), Material::Metal, Relief::flat(4.5));
}

} // namespace zorvik::art::nightcity
