#include "Scenes.h"

#include "Animals.h"
#include "Farm.h"
#include "Nature.h"

#include <QPainterPathStroker>

namespace zorvik::art::meadow {

namespace {

// Sky and distant hills shared by the open views; `horizon` is where the far hills meet the sky.
LitLayer& skyAndHills(LitCanvas& canvas, double horizon, double landTo, Rng rng, int clouds)
{
    const double w = canvas.width(), h = canvas.height();
    QPainter& b = canvas.backdrop();
    QLinearGradient g(0, 0, 0, horizon + 10);
    g.setColorAt(0, QColor(62, 138, 222));
    g.setColorAt(0.6, QColor(140, 190, 238));
    g.setColorAt(1, QColor(222, 236, 246));
    b.fillRect(QRectF(0, 0, w, h), g);
    QRadialGradient sun(QPointF(w * 0.12, h * 0.05), w * 0.45);
    sun.setColorAt(0, QColor(255, 252, 230, 150));
    sun.setColorAt(1, QColor(255, 252, 230, 0));
    b.fillRect(QRectF(0, 0, w, h), sun);
    auto& far = canvas.layer({.haze = 0.25, .reliefScale = 0.6});
    Rng cr = rng.fork(1);
    for (int i = 0; i < clouds; ++i) {
        const double y = cr.range(horizon * 0.2, horizon - 8);
        cloud(far, QPointF((i + cr.range(0.1, 0.9)) * (w + 60) / clouds - 30, y), cr.range(30, 52) * (0.55 + 0.5 * y / horizon), cr.fork(std::uint64_t(i)));
    }
    const Ridge back = ridge(w, horizon, 10, 300, rng.fork(2));
    far.fill(back.area(h), vertical(horizon - 10, landTo, QColor(150, 180, 125), QColor(120, 160, 90)), Material::Grass, Relief::flat(0));
    patchwork(far, back, landTo, 3, {QColor(150, 185, 105), QColor(200, 195, 120), QColor(130, 170, 95), QColor(215, 190, 110), QColor(170, 190, 100)},
              rng.fork(3));
    Rng wr = rng.fork(4);
    for (int i = 0; i < 3; ++i) {
        const double x = wr.range(0, w);
        farWood(far, QPointF(x, back.at(x) + wr.range(6, 16)), wr.range(30, 60), wr.range(8, 12), QColor(70, 105, 70), wr.fork(std::uint64_t(i)));
    }
    return far;
}

void ground(LitLayer& layer, double top, double w, double h, const QColor& far, const QColor& near, Rng rng)
{
    QPainterPath g;
    g.moveTo(0, top);
    for (double x = 0; x <= w; x += 10)
        g.lineTo(x, top + 2 * std::sin(x * 0.03));
    g.lineTo(w, h);
    g.lineTo(0, h);
    g.closeSubpath();
    layer.fill(g, vertical(top, h, far, near), Material::Grass, Relief::flat(0));
    patches(layer, QRectF(0, top + 6, w, h - top), {QColor(170, 190, 80, 60), QColor(60, 110, 30, 55), QColor(150, 175, 60, 50)}, 22, 60, rng);
}

} // namespace

LitLayer& skyAndHillsFor(LitCanvas& canvas, double horizon, double landTo, Rng rng, int clouds) { return skyAndHills(canvas, horizon, landTo, rng, clouds); }
void groundFor(LitLayer& layer, double top, double w, double h, const QColor& far, const QColor& near, Rng rng) { ground(layer, top, w, h, far, near, rng); }

void paintFarmyard(Scenery& s)
{
    const double w = s.width(), h = s.height();
    Rng root = s.rng().fork(52);
    auto part = [&](std::uint64_t salt) { return Rng(root).fork(salt); };
    Light light;
    LitCanvas canvas(s, light);
    skyAndHills(canvas, 168, 235, part(1), 6);

    // The farm: the ground and the yard, then trees behind, the barn, the house, the fences and the stacks.
    LitLayer* stand = nullptr;
    {
        auto& ground0 = canvas.layer({.haze = 0.03});
        ground(ground0, 214, w, h, QColor(150, 180, 85), QColor(110, 155, 60), part(2));
        // The yard of trodden earth before the buildings.
        {
            QPainterPath yard;
            Rng yr = part(6);
            std::vector<QPointF> pts{{-20, 305}, {150, 300}, {300, 292}, {460, 300}, {660, 310}, {660, 520}, {-20, 520}};
            for (QPointF& q : pts)
                q += QPointF(yr.spread(8), yr.spread(4));
            yard = smoothClosed(pts);
            ground0.fill(yard, vertical(290, 500, QColor(192, 168, 128), QColor(166, 138, 100)), Material::Plaster, Relief::flat(-0.2));
            for (int i = 0; i < 36; ++i) {
                Rng pr = yr.fork(std::uint64_t(100 + i));
                const QPointF q(yr.chance(0.5) ? yr.range(0, 120) : yr.range(0, w), yr.range(312, 500));
                stone(ground0, q, 0.8 + (q.y() - 300) / 200 * yr.range(0.6, 3.0), Colours::pick({QColor(160, 150, 135), QColor(135, 125, 112), QColor(180, 168, 150)}, yr), pr);
            }
            // Worn, wheel-tracked earth and grass creeping in at its edge.
            for (int i = 0; i < 18; ++i)
                ground0.pool(QPointF(yr.range(0, w), yr.range(310, 490)), yr.range(20, 60), yr.range(5, 12),
                         yr.chance(0.5) ? QColor(120, 95, 65, 60) : QColor(230, 210, 170, 60));
            // Puddles from last night's rain, the sky in them, and the ruts the cart has left.
            for (const QPointF q : {QPointF(250, 455), QPointF(395, 470), QPointF(90, 395), QPointF(560, 440)}) {
                const QPainterPath puddle = blob(q, yr.range(14, 24), yr.range(4, 6), yr, 0.18, 10);
                ground0.fill(puddle.united(puddle.translated(0.8, 0.6)), QColor(120, 95, 70), Material::Plaster, Relief::flat(-0.6));
                ground0.fill(puddle, vertical(q.y() - 6, q.y() + 6, QColor(190, 215, 235), QColor(95, 140, 185)), Material::Water, Relief::flat(-0.9));
            }
            for (int side = -1; side <= 1; side += 2) {
                QPainterPath rut;
                rut.moveTo(330 + side * 22, 320);
                rut.cubicTo(QPointF(340 + side * 24, 380), QPointF(300 + side * 30, 440), QPointF(250 + side * 36, 520));
                QPainterPathStroker st;
                st.setWidth(3);
                const QPainterPath r = st.createStroke(rut);
                ground0.carve(r, -0.7);
                ground0.paint(r, QColor(120, 95, 65, 70));
            }
            for (double x = -10; x < w + 10; x += yr.range(5, 10))
                tuft(ground0, QPointF(x, 304 + 3 * std::sin(x * 0.02) + yr.spread(3)), yr.range(4, 8), QColor(95, 145, 55), yr, 6);
        }
        auto& mid = canvas.layer(standing());
        stand = &mid;
        tree(mid, QPointF(262, 236), 110, 46, QColor(75, 130, 50), QColor(95, 75, 55), part(3));
        tree(mid, QPointF(395, 240), 90, 38, QColor(95, 140, 55), QColor(95, 75, 55), part(4));
        tree(mid, QPointF(632, 236), 120, 48, QColor(70, 120, 55), QColor(95, 75, 55), part(5));
        Building barn;
        barn.corner = QPointF(18, 300);
        barn.front = 150;
        barn.side = 52;
        barn.wall = 72;
        barn.roofRise = 52;
        barn.barn = true;
        barn.wallMaterial = Material::Wood;
        barn.wallColour = QColor(160, 58, 42);
        barn.roofColour = QColor(95, 88, 84);
        barn.chimney = false;
        building(mid, barn, part(7));
        haystack(mid, QPointF(262, 292), 44, 40, QColor(220, 185, 100), part(8));
        bale(mid, QPointF(318, 298), 11, QColor(214, 182, 104), true, part(9));
        bale(mid, QPointF(350, 296), 10, QColor(205, 175, 98), false, part(10));
        Building house;
        house.corner = QPointF(420, 292);
        house.front = 128;
        house.side = 44;
        house.wall = 60;
        house.roofRise = 46;
        house.wallMaterial = Material::Brick;
        house.wallColour = QColor(190, 112, 82);
        house.roofColour = QColor(120, 70, 55);
        house.windows = 3;
        building(mid, house, part(11));
        // Flowers along the house front, sunflowers by its corner.
        Rng fr = part(12);
        for (int i = 0; i < 4; ++i)
            bush(mid, QPointF(432 + i * 34 + fr.spread(4), 298), fr.range(12, 16), fr.range(8, 11), QColor(70, 120, 50), fr.fork(std::uint64_t(i)));
        for (int i = 0; i < 3; ++i)
            flowerClump(mid, QPointF(448 + i * 34, 300), 11, i % 2 ? Flower::Foxglove : Flower::Poppy, fr.fork(std::uint64_t(10 + i)));
        logPile(mid, QPointF(596, 300), 46, 4, part(16));
        henHouse(mid, QPointF(372, 306), 34, QColor(200, 170, 120), part(17));
        flowerClump(mid, QPointF(600, 292), 16, Flower::Sunflower, part(13));
        flowerClump(mid, QPointF(402, 296), 15, Flower::Sunflower, part(14));
        // The paddock fence between barn and house.
        std::vector<QPointF> posts;
        for (double x = 180; x <= 410; x += 23)
            posts.push_back(QPointF(x, 314 + (x - 180) * 0.01));
        fence(mid, posts, 20, QColor(150, 118, 84), part(15));
    }

    // The yard: a well, a cart of pumpkins, a pig pen, crates and churns, hens everywhere.
    {
        auto& near = *stand;
        // Churns, barrels and sacks by the house door.
        churn(near, QPointF(470, 326), 24, part(24));
        churn(near, QPointF(488, 330), 22, part(25));
        barrel(near, QPointF(520, 330), 26, QColor(140, 95, 55), part(27));
        sack(near, QPointF(548, 332), 22, QColor(205, 185, 145), part(29));
        sack(near, QPointF(566, 336), 19, QColor(190, 170, 130), part(30));
        barrel(near, QPointF(590, 334), 22, QColor(150, 105, 60), part(28));
        cow(near, QPointF(110, 360), 82, false, part(20));
        sheep(near, QPointF(205, 338), 28, false, part(22));
        well(near, QPointF(38, 420), 22, part(45));
        trough(near, QPointF(215, 372), 46, part(46));
        // The pig pen.
        {
            std::vector<QPointF> back, side;
            for (double x = 440; x <= 640; x += 25)
                back.push_back(QPointF(x, 358));
            fence(near, back, 18, QColor(150, 118, 84), part(49));
            pig(near, QPointF(470, 386), 40, true, part(47));
            pig(near, QPointF(540, 392), 36, false, part(48));
            pig(near, QPointF(505, 374), 28, true, part(50));
            trough(near, QPointF(585, 368), 36, part(51));
            std::vector<QPointF> front;
            for (double x = 430; x <= 650; x += 27)
                front.push_back(QPointF(x, 412 + (x - 430) * 0.02));
            fence(near, front, 20, QColor(155, 122, 88), part(52));
        }
        cart(near, QPointF(330, 420), 104, QColor(150, 108, 66), 3, false, part(23));
        for (int i = 0; i < 5; ++i)
            pumpkin(near, QPointF(250 + i * 14, 430 + (i % 2) * 6), 8 + (i % 3) * 1.5, QColor(230, 120, 30), part(60 + std::uint64_t(i)));
        crate(near, QPointF(140, 442), 42, QColor(180, 140, 90), QColor(205, 40, 35), part(31));
        crate(near, QPointF(188, 452), 38, QColor(170, 130, 85), QColor(150, 190, 60), part(32));
        crate(near, QPointF(162, 410), 36, QColor(185, 145, 95), QColor(235, 170, 40), part(33));
        basket(near, QPointF(226, 476), 36, QColor(210, 50, 40), part(34));
        basket(near, QPointF(98, 480), 32, QColor(240, 200, 60), part(53));
        // A vegetable patch at the front: pumpkins among their leaves.
        Rng vr = part(54);
        for (int i = 0; i < 9; ++i) {
            const QPointF q(470 + i * 22 + vr.spread(6), 460 + vr.spread(14));
            if (i % 2)
                dock(near, q + QPointF(0, 6), vr.range(22, 30), QColor(80, 130, 45), vr.fork(std::uint64_t(i)));
            else
                pumpkin(near, q, vr.range(10, 14), Colours::pick({QColor(235, 125, 30), QColor(225, 150, 40), QColor(215, 105, 30)}, vr), vr.fork(std::uint64_t(i)));
        }
        wheelbarrow(near, QPointF(420, 470), 62, QColor(60, 120, 170), part(35));
        Rng hr = part(39);
        const QPointF hens[] = {{300, 454}, {272, 470}, {352, 478}, {385, 440}, {80, 446}, {325, 492}, {255, 380}, {400, 336}, {60, 370}};
        for (std::size_t i = 0; i < std::size(hens); ++i)
            hen(near, hens[i], hr.range(13, 17), hr.chance(0.5), Colours::pick({QColor(170, 90, 40), QColor(240, 235, 225), QColor(60, 50, 45), QColor(200, 140, 70)}, hr),
                hr.fork(i));
        duck(near, QPointF(245, 400), 20, false, false, false, part(40));
        duck(near, QPointF(190, 396), 18, true, false, false, part(41));
        Rng tr = part(42);
        for (int i = 0; i < 14; ++i)
            tuft(near, QPointF(tr.range(0, w), tr.range(330, h)), tr.range(4, 8), QColor(110, 150, 60), tr, 6);
        flowerClump(near, QPointF(20, 480), 18, Flower::Daisy, part(43));
        flowerClump(near, QPointF(40, 496), 16, Flower::Poppy, part(44));
    }
    canvas.finish();
}

} // namespace zorvik::art::meadow
