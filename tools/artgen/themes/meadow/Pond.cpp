#include "Scenes.h"

#include "Animals.h"
#include "Farm.h"
#include "Nature.h"

namespace zorvik::art::meadow {

void paintPond(Scenery& s)
{
    const double w = s.width(), h = s.height();
    Rng root = s.rng().fork(53);
    auto part = [&](std::uint64_t salt) { return Rng(root).fork(salt); };
    Light light;
    LitCanvas canvas(s, light);
    LitLayer& far = skyAndHillsFor(canvas, 150, 200, part(1), 5);
    // The far bank's meadow, greener than the hills beyond so that it comes through their haze.
    groundFor(far, 188, w, 270, QColor(125, 170, 60), QColor(100, 155, 45), part(2));

    // The village on the far bank: cottages of several colours among trees, a church tower.
    {
        auto& village = canvas.layer(standing(0.08));
        // The near bank: a grassy slope from the water down to us.
        QPainterPath bank;
        bank.moveTo(0, 250);
        bank.lineTo(w, 250);
        bank.lineTo(w, h);
        bank.lineTo(0, h);
        bank.closeSubpath();
        village.fill(bank, vertical(250, h, QColor(130, 170, 70), QColor(100, 150, 50)), Material::Grass, Relief::flat(0));
        Rng pwater = part(10);
        std::vector<QPointF> shore{{-30, 256}, {160, 252}, {330, 258}, {520, 250}, {690, 262}, {680, 380}, {560, 400}, {420, 372}, {300, 395}, {160, 380}, {-30, 400}};
        for (QPointF& q : shore)
            q += QPointF(pwater.spread(6), pwater.spread(4));
        const QPainterPath water = smoothClosed(shore);
        pond(village, water, QColor(175, 210, 228), QColor(70, 130, 170), QColor(125, 115, 85), part(11));
        // The far bank's cottages and trees mirrored, broken by ripples.
        const QColor mirrored[] = {QColor(240, 230, 205), QColor(235, 205, 150), QColor(210, 225, 230), QColor(230, 190, 175), QColor(245, 240, 230)};
        const double mx[] = {90, 190, 330, 430, 530};
        QPainter& surface = village.colourPainter();
        surface.save();
        surface.setClipPath(water, Qt::IntersectClip);
        for (int i = 0; i < 5; ++i)
            for (int k = 0; k < 9; ++k) {
                const double y = 261 + k * 4.2 + pwater.spread(1);
                village.paint(ellipse(QPointF(mx[i] + pwater.spread(4), y), 22 - k * 1.6 + pwater.spread(3), 1.3), Colours::alpha(mirrored[i], 0.5 * (1 - k / 9.0)));
            }
        for (int i = 0; i < 60; ++i) {
            const QPointF q(pwater.range(0, w), pwater.range(258, 300));
            village.paint(ellipse(q, pwater.range(6, 20), pwater.range(0.6, 1.4)), i % 3 ? QColor(60, 95, 55, 80) : QColor(255, 255, 255, 90));
        }
        surface.restore();
        // A duck house on a post out on the water.
        {
            const QPointF d(468, 338);
            village.pool(d + QPointF(2, 26), 14, 3, QColor(20, 40, 60, 90));
            village.fill(rect(d.x() - 1.5, d.y(), 3, 26), QColor(100, 75, 55), Material::Wood, Relief::round(8, 1.5, 6));
            birdhouse(village, d + QPointF(0, -8), 30, QColor(235, 225, 200), QColor(170, 70, 50), part(30));
        }
        tree(village, QPointF(40, 232), 100, 40, QColor(80, 130, 55), QColor(95, 75, 55), part(3));
        tree(village, QPointF(590, 230), 96, 42, QColor(90, 135, 55), QColor(95, 75, 55), part(4));
        tree(village, QPointF(330, 214), 70, 30, QColor(70, 120, 55), QColor(95, 75, 55), part(5));
        // The church: a stone tower with a slated spire.
        {
            const QPointF t(262, 222);
            village.contactShadow(t + QPointF(10, 0), 20, 3, 0.5);
            village.fill(rect(t.x() - 10, t.y() - 62, 20, 62), along(t - QPointF(10, 0), t + QPointF(10, 0), QColor(190, 180, 165), QColor(140, 132, 122)),
                         Material::Stone, Relief::round(8, 6, 2));
            village.carve(rect(t.x() - 3, t.y() - 50, 6, 10), -1.5);
            village.fill(rect(t.x() - 3, t.y() - 50, 6, 10), QColor(40, 40, 45), Material::Plain, Relief::keep());
            village.fill(ellipse(t + QPointF(0, -30), 3.5, 3.5), QColor(240, 235, 220), Material::Metal, Relief::round(9, 1.5, 8));
            slopeFill(village, polygon({t + QPointF(-12, -62), t + QPointF(0, -98), t + QPointF(12, -62)}), QColor(95, 100, 110), Material::Stone,
                      t + QPointF(-12, -70), 10, t + QPointF(12, -70), 5);
        }
        const QColor walls[] = {QColor(240, 230, 205), QColor(235, 205, 150), QColor(210, 225, 230), QColor(230, 190, 175), QColor(245, 240, 230)};
        const QColor roofs[] = {QColor(170, 80, 50), QColor(110, 90, 80), QColor(185, 110, 60), QColor(150, 65, 45), QColor(95, 95, 105)};
        const double xs[] = {62, 158, 300, 404, 500};
        const double ys[] = {244, 236, 248, 240, 246};
        Rng hr = part(6);
        // Trees stand between the houses, some behind, some in front.
        tree(village, QPointF(142, 226), 64, 24, QColor(85, 130, 55), QColor(95, 75, 55), part(8));
        tree(village, QPointF(470, 230), 70, 26, QColor(75, 125, 50), QColor(95, 75, 55), part(9));
        for (int i = 0; i < 5; ++i) {
            Building b;
            b.corner = QPointF(xs[i] + hr.spread(6), ys[i]);
            b.front = hr.range(46, 72);
            b.side = hr.range(16, 28);
            b.wall = hr.range(22, 34);
            b.roofRise = hr.range(14, 26);
            b.wallColour = walls[i];
            b.roofColour = roofs[i];
            b.wallMaterial = i == 3 ? Material::Brick : Material::Plaster;
            b.windows = hr.integer(1, 3);
            b.chimney = i != 2;
            b.chimneyAt = hr.range(0.2, 0.85);
            building(village, b, hr.fork(std::uint64_t(i)));
        }
        tree(village, QPointF(372, 256), 56, 20, QColor(95, 140, 60), QColor(95, 75, 55), part(10));
        Rng br = part(7);
        for (int i = 0; i < 7; ++i)
            bush(village, QPointF(br.range(0, w), 246 + br.range(0, 8)), br.range(12, 22), br.range(8, 12), QColor(75, 120, 50), br.fork(std::uint64_t(i)));
    }

    // The pond, its near bank and everything on and by the water.
    {
        auto& near = canvas.layer(standing());
        Rng pr = part(31);
        // Lily pads in a bay, reeds and bulrushes along the shore.
        for (int i = 0; i < 16; ++i)
            lilyPad(near, QPointF(pr.range(430, 620), pr.range(300, 370)), pr.range(5, 9), pr, pr.chance(0.3));
        for (int i = 0; i < 9; ++i)
            reeds(near, QPointF(pr.range(0, 90), pr.range(380, 410)), pr.range(30, 48), pr.fork(std::uint64_t(i)));
        for (int i = 0; i < 7; ++i)
            reeds(near, QPointF(pr.range(600, 650), pr.range(380, 400)), pr.range(30, 44), pr.fork(std::uint64_t(20 + i)));
        // The jetty and a rowing boat tied to it.
        jetty(near, QPointF(130, 410), QPointF(250, 300), 22, QColor(150, 120, 90), part(12));
        rowingBoat(near, QPointF(320, 322), 84, QColor(60, 110, 160), part(13));
        rowingBoat(near, QPointF(470, 280), 50, QColor(190, 70, 50), part(14));
        // Ducks and a family of ducklings.
        Rng dr = part(15);
        const QPointF ducks[] = {{380, 350}, {420, 305}, {210, 355}, {560, 290}, {300, 370}};
        for (std::size_t i = 0; i < std::size(ducks); ++i)
            duck(near, ducks[i], dr.range(16, 22), dr.chance(0.5), i % 2 == 0, true, dr.fork(i));
        for (int i = 0; i < 4; ++i)
            duck(near, QPointF(240 + i * 12, 372 + i * 2), 8, true, false, true, dr.fork(std::uint64_t(10 + i)));
        // A willow on the near bank, leaning over the water.
        tree(near, QPointF(612, 440), 200, 58, QColor(120, 160, 70), QColor(110, 95, 75), part(16));
        // The picnic on the grass: a blanket, a basket, a bottle, plates.
        blanket(near, QPolygonF({QPointF(250, 420), QPointF(390, 416), QPointF(420, 480), QPointF(230, 486)}), QColor(200, 50, 50), QColor(245, 240, 230), 7);
        basket(near, QPointF(300, 452), 38, QColor(200, 40, 40), part(17));
        for (int i = 0; i < 3; ++i) {
            const QPointF pc(350 + i * 18, 444 + i * 10);
            near.fill(ellipse(pc, 8, 3.5), QColor(245, 245, 240), Material::Plain, Relief::round(1.8, 2, 1));
            near.carve(ellipse(pc, 5, 2.1), -0.6);
        }
        {
            const QPointF b(392, 440);
            near.contactShadow(b + QPointF(3, 0), 5, 1.5, 0.6);
            QPainterPath bottle;
            bottle.addRoundedRect(QRectF(b.x() - 3.5, b.y() - 16, 7, 16), 2, 2);
            bottle.addRect(QRectF(b.x() - 1.3, b.y() - 22, 2.6, 7));
            bottle.setFillRule(Qt::WindingFill);
            near.fill(bottle, QColor(60, 120, 70, 230), Material::Glass, Relief::round(5, 2.5, 1));
        }
        crate(near, QPointF(210, 470), 30, QColor(180, 140, 90), QColor(240, 190, 40), part(18));
        // A straw hat left on the blanket, a jug, and geese come up from the water to see.
        {
            const QPointF hat(262, 470);
            near.fill(ellipse(hat, 16, 5.5), QColor(225, 195, 120), Material::Straw, Relief::round(2.5, 3, 1));
            near.fill(ellipse(hat + QPointF(0, -3), 8, 5), QColor(215, 185, 110), Material::Straw, Relief::round(5.5, 3, 2.5));
            near.paint(rect(hat.x() - 8, hat.y() - 2.6, 16, 1.8).intersected(ellipse(hat + QPointF(0, -3), 8, 5)), QColor(60, 90, 160));
            const QPointF jug(410, 452);
            near.contactShadow(jug + QPointF(3, 0), 7, 2, 0.6);
            QPainterPath body;
            body.moveTo(jug + QPointF(-4, 0));
            body.cubicTo(jug + QPointF(-7, -6), jug + QPointF(-5, -12), jug + QPointF(-2.5, -14));
            body.lineTo(jug + QPointF(2.5, -14));
            body.cubicTo(jug + QPointF(5, -12), jug + QPointF(7, -6), jug + QPointF(4, 0));
            body.closeSubpath();
            near.fill(body, along(jug - QPointF(6, 0), jug + QPointF(6, 0), QColor(240, 235, 220), QColor(170, 160, 145)), Material::Plain, Relief::round(5, 3, 1));
            near.paint(rect(jug.x() - 7, jug.y() - 9, 14, 2).intersected(body), QColor(60, 90, 160, 200));
            QPainterPath handle;
            handle.moveTo(jug + QPointF(4, -11));
            handle.quadTo(jug + QPointF(10, -9), jug + QPointF(5, -4));
            near.stroke(handle, 1.3, QColor(220, 212, 196), Material::Plain, 4);
        }
        duck(near, QPointF(120, 430), 30, false, false, false, part(32));
        duck(near, QPointF(92, 446), 28, false, false, false, part(33));
        duck(near, QPointF(150, 452), 24, true, false, false, part(34));
        // A bench looking over the water, a bucket and a rod by the jetty.
        {
            const QPointF b(505, 430);
            near.contactShadow(b + QPointF(6, 0), 34, 4, 0.6);
            for (double dx : {-24.0, 24.0})
                near.fill(rect(b.x() + dx - 1.5, b.y() - 12, 3, 12), QColor(90, 70, 50), Material::Wood, Relief::round(5, 1, 3));
            for (int k = 0; k < 3; ++k)
                near.fill(rect(b.x() - 30, b.y() - 14 + k * 0.0 - k * 3.2 - 0.5, 60, 2.6), vary(QColor(150, 110, 70), pr, 0.05), Material::Wood, Relief::round(7 + k, 0.8, 6 + k));
            for (double dx : {-24.0, 24.0})
                near.fill(rect(b.x() + dx - 1.4, b.y() - 30, 2.8, 18), QColor(100, 78, 55), Material::Wood, Relief::round(6, 1, 4));
            for (int k = 0; k < 2; ++k)
                near.fill(rect(b.x() - 30, b.y() - 29 + k * 6, 60, 3.4), vary(QColor(155, 115, 72), pr, 0.05), Material::Wood, Relief::round(7, 0.9, 6));
        }
        {
            const QPointF bucket(166, 402);
            near.contactShadow(bucket + QPointF(3, 0), 9, 2, 0.6);
            near.fill(polygon({bucket + QPointF(-6, -13), bucket + QPointF(6, -13), bucket + QPointF(4.5, 0), bucket + QPointF(-4.5, 0)}),
                      along(bucket - QPointF(6, 0), bucket + QPointF(6, 0), QColor(200, 205, 210), QColor(110, 115, 125)), Material::Metal, Relief::round(5, 3, 1));
            near.fill(ellipse(bucket + QPointF(0, -13), 6, 1.6), QColor(60, 90, 110), Material::Water, Relief::flat(5));
            QPainterPath rod;
            rod.moveTo(bucket + QPointF(10, 2));
            rod.quadTo(bucket + QPointF(60, -60), bucket + QPointF(120, -70));
            near.stroke(rod, 1.2, QColor(120, 90, 60), Material::Wood, 6);
            QPainterPath lineToFloat;
            lineToFloat.moveTo(bucket + QPointF(120, -70));
            lineToFloat.quadTo(bucket + QPointF(126, -40), bucket + QPointF(128, -30));
            near.stroke(lineToFloat, 0.4, QColor(230, 230, 230), Material::Plain, 5);
            near.fill(ellipse(bucket + QPointF(128, -30), 1.6, 1.1), QColor(220, 50, 40), Material::Plain, Relief::round(2, 0.6, 1));
        }
        // The bank's flowers and tufts.
        Rng fr = part(19);
        const Flower kinds[] = {Flower::Daisy, Flower::Buttercup, Flower::Poppy, Flower::Cornflower, Flower::Foxglove};
        const QPointF clumps[] = {{40, 440}, {110, 470}, {170, 440}, {470, 470}, {560, 475}, {450, 498}, {20, 495}, {540, 412}, {640, 470}};
        for (std::size_t i = 0; i < std::size(clumps); ++i)
            for (int k = 0; k < 3; ++k)
                flowerClump(near, clumps[i] + QPointF(fr.spread(14), fr.spread(4)), fr.range(12, 17), kinds[i % 5], fr.fork(i * 10 + std::size_t(k)));
        for (int i = 0; i < 24; ++i) {
            const double x = fr.range(0, w);
            tuft(near, QPointF(x, fr.range(400, h)), fr.range(5, 10), QColor(95, 150, 50), fr, 7);
        }
        for (int i = 0; i < 14; ++i) {
            const QPointF q(fr.range(0, w), fr.range(405, h + 4));
            if (!(q.x() > 220 && q.x() < 430 && q.y() > 410))   // not on the blanket
                tussock(near, q, 10 + (q.y() - 400) / 100 * 10, fr.fork(std::uint64_t(300 + i)));
        }
        for (int i = 0; i < 14; ++i) {
            Rng sr = fr.fork(std::uint64_t(40 + i));
            const double x = fr.range(90, 600);
            stone(near, QPointF(x, 388 + fr.range(0, 14)), fr.range(4, 9), QColor(150, 145, 135), sr);
        }
    }
    canvas.finish();
}

} // namespace zorvik::art::meadow
