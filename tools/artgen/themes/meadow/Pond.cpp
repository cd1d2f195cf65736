#include "Scenes.h"

#include "Animals.h"
#include "Farm.h"
#include "Nature.h"

#include <tuple>

namespace zorvik::art::meadow {

namespace {

// A landing stage seen from the side: a deck of planks running out over the water from the
// left bank, its edge beam, and the piles going down into the water with their reflections.
void sideJetty(LitLayer& layer, double x0, double x1, double deckY, double waterY, const QColor& wood, Rng rng)
{
    // The piles first, the deck over them.
    for (double x = x0 + 10; x < x1; x += 30 + rng.spread(3)) {
        for (double dz : {-4.0, 0.0}) {   // the far pile a little higher, in the deck's shade
            const double px = x + dz * 0.6;
            const double top = deckY - 4 + dz * 0.5, bottom = waterY + dz * 0.8;
            layer.fill(rect(px - 2.2, top, 4.4, bottom - top), Colours::shade(wood, dz < 0 ? 0.6 : 0.8), Material::Wood, Relief::round(dz < 0 ? 3 : 6, 2, 1));
            layer.paint(rect(px - 2.2, bottom - 5, 4.4, 5), QColor(40, 60, 40, 120));   // wet and mossy at the water
            // Its reflection wavers below, and a ring of ripples at its foot.
            for (int k = 0; k < 5; ++k)
                layer.paint(ellipse(QPointF(px + std::sin(k * 2.1) * 1.2, bottom + 2 + k * 2.4), 2.4, 1.1), QColor(40, 45, 35, 120 - 20 * k));
            layer.paint(ellipse(QPointF(px, bottom + 0.5), 6, 1.3).subtracted(ellipse(QPointF(px, bottom + 0.5), 4.5, 0.8)), QColor(255, 255, 255, 90));
        }
    }
    // The deck's top seen a little from above, planks across it; the edge beam facing us.
    const double depth = 5;
    layer.fill(polygon({QPointF(x0, deckY - depth), QPointF(x1 - 2, deckY - depth), QPointF(x1, deckY), QPointF(x0, deckY)}), Colours::shade(wood, 1.08),
               Material::Wood, Relief::flat(8));
    for (double x = x0 + 3; x < x1; x += 4.2 + rng.spread(0.4)) {
        layer.carve(polygon({QPointF(x, deckY - depth), QPointF(x + 0.5, deckY - depth), QPointF(x + 1.1, deckY), QPointF(x + 0.6, deckY)}), -0.6);
        layer.paint(rect(x + 1, deckY - depth + 0.4, 3, depth - 0.8), Colours::alpha(vary(wood, rng, 0.08), 0.6));
    }
    layer.fill(rect(x0, deckY, x1 - x0, 4), Colours::shade(wood, 0.85), Material::Wood, Relief::round(9, 1.5, 7));
    for (double x = x0 + 10; x < x1; x += 60)
        layer.fill(ellipse(QPointF(x, deckY + 2), 0.7, 0.7), QColor(70, 70, 75), Material::Metal, Relief::round(10, 0.4, 9));
    // The deck's shadow on the water under it.
    layer.paint(rect(x0, deckY + 4, x1 - x0, waterY - deckY - 4).subtracted(rect(x0, waterY - 1, x1 - x0, 40)), QColor(20, 35, 30, 50));
}

// A man sitting on the edge of a jetty facing us, his rod out over the water to `floatAt`.
void angler(LitLayer& layer, QPointF seat, QPointF floatAt, Rng rng)
{
    const QColor shirt = vary(QColor(200, 80, 60), rng, 0.05), trousers(70, 85, 120), skin(225, 175, 140), boots(60, 45, 35);
    // Legs hanging over the edge: thighs forward, shins down, boots.
    for (double dx : {-3.5, 3.5}) {
        layer.fill(ellipse(seat + QPointF(dx, -1), 3, 2.6), Colours::shade(trousers, 1.05), Material::Cloth, Relief::round(13, 2, 10));
        layer.fill(rect(seat.x() + dx - 2.3, seat.y() + 1, 4.6, 11), trousers, Material::Cloth, Relief::round(11, 2, 8));
        layer.fill(flatBlob(seat + QPointF(dx + 0.8, 13), 3.2, 2.2, rng, 0.05, 0.5), boots, Material::Plain, Relief::round(11, 1.5, 9));
    }
    // The body, leaning a little towards the rod.
    QPainterPath body;
    body.moveTo(seat + QPointF(-7, -1));
    body.cubicTo(seat + QPointF(-8, -10), seat + QPointF(-6, -19), seat + QPointF(-3, -21));
    body.lineTo(seat + QPointF(4, -21));
    body.cubicTo(seat + QPointF(7, -19), seat + QPointF(8, -10), seat + QPointF(7, -1));
    body.closeSubpath();
    layer.fill(body, shirt, Material::Cloth, Relief::round(12, 4, 8));
    // Braces over the shirt.
    for (double dx : {-2.5, 2.5})
        layer.paint(rect(seat.x() + dx - 0.6, seat.y() - 21, 1.2, 20), QColor(60, 50, 45, 200));
    // The head in a straw hat.
    const QPointF head = seat + QPointF(0.5, -25.5);
    layer.fill(rect(head.x() - 1.6, head.y() + 2, 3.2, 3), Colours::shade(skin, 0.9), Material::Plain, Relief::round(11, 1, 9));
    layer.fill(ellipse(head, 4.2, 4.6), skin, Material::Plain, Relief::round(13, 3, 9));
    layer.fill(ellipse(head + QPointF(-1.5, 0), 0.5, 0.6), QColor(40, 30, 25), Material::Plain, Relief::keep());
    layer.fill(ellipse(head + QPointF(1.5, 0), 0.5, 0.6), QColor(40, 30, 25), Material::Plain, Relief::keep());
    layer.fill(ellipse(head + QPointF(0, -3), 8, 2), QColor(225, 195, 120), Material::Straw, Relief::round(15, 1.5, 13));
    layer.fill(ellipse(head + QPointF(0, -5), 4.5, 3), QColor(215, 185, 110), Material::Straw, Relief::round(16, 2, 14));
    layer.paint(rect(head.x() - 4.5, head.y() - 4.4, 9, 1.2).intersected(ellipse(head + QPointF(0, -5), 4.5, 3)), QColor(60, 90, 160));
    // Arms forward to the hands on the rod's butt, the rod bending out over the water.
    const QPointF hands = seat + QPointF(4, -9);
    QPainterPath arm;
    arm.moveTo(seat + QPointF(5, -18));
    arm.quadTo(seat + QPointF(9, -12), hands);
    layer.stroke(arm, 3, shirt, Material::Cloth, 13);
    QPainterPath arm2;
    arm2.moveTo(seat + QPointF(-5, -18));
    arm2.quadTo(seat + QPointF(-2, -10), hands + QPointF(-2, 1));
    layer.stroke(arm2, 3, Colours::shade(shirt, 0.9), Material::Cloth, 13);
    layer.fill(ellipse(hands, 1.8, 1.6), skin, Material::Plain, Relief::round(14, 1, 12));
    QPainterPath rod;
    rod.moveTo(hands + QPointF(-4, 4));
    rod.quadTo(hands + QPointF(30, -40), floatAt + QPointF(-6, -52));
    layer.stroke(rod, 1.1, QColor(120, 90, 60), Material::Wood, 14);
    QPainterPath line;
    line.moveTo(floatAt + QPointF(-6, -52));
    line.quadTo(floatAt + QPointF(-2, -20), floatAt);
    layer.stroke(line, 0.35, QColor(235, 235, 235), Material::Plain, 12);
    layer.fill(ellipse(floatAt, 1.6, 1.2), QColor(220, 50, 40), Material::Plain, Relief::round(3, 0.6, 1));
    layer.paint(ellipse(floatAt + QPointF(0, 1), 5, 1).subtracted(ellipse(floatAt + QPointF(0, 1), 3.5, 0.6)), QColor(255, 255, 255, 100));
}

} // namespace

void paintPond(Scenery& s)
{
    const double w = s.width(), h = s.height();
    Rng root = s.rng().fork(53);
    auto part = [&](std::uint64_t salt) { return Rng(root).fork(salt); };
    Light light;
    LitCanvas canvas(s, light);
    LitLayer& far = skyAndHillsFor(canvas, 150, 200, part(1), 7);
    birds(far, QRectF(40, 18, 580, 90), 10, part(40));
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
        pond(village, water, QColor(175, 210, 228), QColor(70, 130, 170), QColor(92, 112, 62), part(11));
        // The far bank mirrored upside down, broken by ripples: trees dark and long, the cottages
        // pale, the church tower's grey spire reaching furthest.
        struct Mirror {
            double x, half, length;
            QColor colour;
        };
        const std::vector<Mirror> mirrors{
            {40, 40, 70, QColor(55, 95, 45)},      {590, 42, 70, QColor(60, 100, 45)},   {330, 30, 50, QColor(50, 90, 45)},
            {142, 24, 44, QColor(60, 100, 45)},    {470, 26, 46, QColor(55, 95, 42)},    {262, 10, 92, QColor(150, 145, 135)},
            {89, 36, 30, QColor(240, 230, 205)},   {189, 22, 50, QColor(235, 205, 150)}, {328, 46, 22, QColor(210, 225, 230)},
            {424, 30, 44, QColor(200, 120, 100)},  {528, 26, 36, QColor(160, 70, 55)},
        };
        QPainter& surface = village.colourPainter();
        surface.save();
        surface.setClipPath(water, Qt::IntersectClip);
        for (const Mirror& m : mirrors) {
            const int rows = int(m.length / 3.2);
            for (int k = 0; k < rows; ++k) {
                const double t = double(k) / rows;
                const double y = 257 + k * 3.2 + pwater.spread(0.6);
                // A tree's reflection rounds off like its crown; a roof's narrows to its ridge.
                const double wide = m.half * (m.length > 60 ? std::sqrt(std::max(0.05, 1 - std::pow(2 * t - 1, 2))) : 1 - 0.6 * t);
                village.paint(ellipse(QPointF(m.x + pwater.spread(2.5) + std::sin(k * 1.7) * 1.5, y), std::max(1.5, wide + pwater.spread(2)), 1.5),
                              Colours::alpha(Colours::mix(m.colour, QColor(70, 120, 150), 0.35), 0.55 * (1 - 0.7 * t)));
            }
        }
        // Ripples across the reflections, and the water darkening towards the near shore.
        for (int i = 0; i < 70; ++i) {
            const QPointF q(pwater.range(0, w), pwater.range(258, 330));
            village.paint(ellipse(q, pwater.range(6, 20), pwater.range(0.5, 1.0)), i % 3 ? QColor(120, 170, 200, 90) : QColor(255, 255, 255, 90));
        }
        for (int k = 0; k < 8; ++k) {
            QPainterPath band = smoothClosed(shore).translated(0, -4.0 * k);
            village.paint(smoothClosed(shore).subtracted(band), QColor(25, 60, 75, 22));
        }
        surface.restore();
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
            // The church door at the tower's foot, arched, up a step.
            QPainterPath door;
            door.moveTo(t + QPointF(-4, -2));
            door.lineTo(t + QPointF(-4, -11));
            door.quadTo(t + QPointF(-4, -16), t + QPointF(0, -16));
            door.quadTo(t + QPointF(4, -16), t + QPointF(4, -11));
            door.lineTo(t + QPointF(4, -2));
            door.closeSubpath();
            village.carve(door, -2);
            village.fill(door, QColor(90, 55, 35), Material::Wood, Relief::keep());
            village.paint(rect(t.x() - 0.3, t.y() - 15, 0.6, 13), QColor(40, 25, 15, 160));
            village.fill(rect(t.x() - 6, t.y() - 2, 12, 2), QColor(170, 165, 155), Material::Stone, Relief::round(3, 0.8, 1));
            slopeFill(village, polygon({t + QPointF(-12, -62), t + QPointF(0, -98), t + QPointF(12, -62)}), QColor(95, 100, 110), Material::Stone,
                      t + QPointF(-12, -70), 10, t + QPointF(12, -70), 5);
        }
        const QColor walls[] = {QColor(240, 230, 205), QColor(235, 205, 150), QColor(210, 225, 230), QColor(230, 190, 175), QColor(245, 240, 230)};
        const QColor roofs[] = {QColor(170, 80, 50), QColor(110, 90, 80), QColor(185, 110, 60), QColor(150, 65, 45), QColor(95, 95, 105)};
        const double xs[] = {58, 170, 288, 398, 506};
        const double ys[] = {244, 236, 248, 240, 246};
        Rng hr = part(6);
        // Trees stand between the houses, some behind, some in front.
        tree(village, QPointF(142, 226), 64, 24, QColor(85, 130, 55), QColor(95, 75, 55), part(8));
        tree(village, QPointF(470, 230), 70, 26, QColor(75, 125, 50), QColor(95, 75, 55), part(9));
        // Each house its own: a tall narrow one, a long low cottage, a boathouse-barn, a brick
        // house with two floors, a small cottage with a steep roof.
        struct Shape {
            double front, side, wall, rise;
            int windows;
            bool barn, chimney;
        };
        const Shape shapes[] = {{62, 22, 24, 18, 3, false, true}, {38, 18, 40, 26, 2, false, true}, {80, 26, 20, 13, 3, false, false},
                                {52, 24, 38, 22, 3, false, true}, {44, 28, 26, 30, 1, true, false}};
        for (int i = 0; i < 5; ++i) {
            Building b;
            const Shape& sh = shapes[i];
            b.corner = QPointF(xs[i] + hr.spread(4), ys[i]);
            b.front = sh.front * hr.range(0.95, 1.05);
            b.side = sh.side;
            b.wall = sh.wall * hr.range(0.95, 1.05);
            b.roofRise = sh.rise;
            b.wallColour = sh.barn ? QColor(150, 60, 45) : walls[i];
            b.roofColour = roofs[i];
            b.wallMaterial = i == 3 ? Material::Brick : Material::Plaster;
            b.windows = sh.windows;
            b.barn = sh.barn;
            b.chimney = sh.chimney;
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
        // More pads in the bay by the jetty and under the far bank's trees, a swan with her cygnets.
        for (int i = 0; i < 12; ++i)
            lilyPad(near, QPointF(pr.range(20, 150), pr.range(292, 345)), pr.range(4.5, 8), pr, pr.chance(0.3));
        for (int i = 0; i < 7; ++i)
            lilyPad(near, QPointF(pr.range(60, 250), pr.range(266, 282)), pr.range(3, 5), pr, pr.chance(0.25));
        duck(near, QPointF(150, 300), 26, false, false, true, part(41));
        for (int i = 0; i < 3; ++i)
            duck(near, QPointF(176 + i * 11, 304 + i * 1.5), 10, false, false, true, part(42 + std::uint64_t(i)));
        for (int i = 0; i < 9; ++i)
            reeds(near, QPointF(pr.range(0, 90), pr.range(380, 410)), pr.range(30, 48), pr.fork(std::uint64_t(i)));
        for (int i = 0; i < 7; ++i)
            reeds(near, QPointF(pr.range(600, 650), pr.range(380, 400)), pr.range(30, 44), pr.fork(std::uint64_t(20 + i)));
        // The jetty and a rowing boat tied to it.
        sideJetty(near, -6, 206, 360, 380, QColor(150, 120, 90), part(12));
        // The boats' hulls mirrored under them, broken by the ripples.
        for (auto [c, len, hull] : {std::tuple{QPointF(320, 322), 84.0, QColor(60, 110, 160)}, std::tuple{QPointF(470, 280), 50.0, QColor(190, 70, 50)}})
            for (int k = 0; k < 5; ++k)
                near.paint(ellipse(c + QPointF(std::sin(k * 1.9) * 2, 5 + k * 2.4), len * (0.4 - k * 0.055), 1.2),
                           Colours::alpha(Colours::mix(hull, QColor(60, 110, 140), 0.4), 0.5 - k * 0.08));
        rowingBoat(near, QPointF(320, 322), 84, QColor(60, 110, 160), part(13));
        rowingBoat(near, QPointF(470, 280), 50, QColor(190, 70, 50), part(14));
        // Ducks and a family of ducklings.
        Rng dr = part(15);
        const QPointF ducks[] = {{380, 350}, {420, 305}, {210, 355}, {560, 290}, {300, 370}};
        for (std::size_t i = 0; i < std::size(ducks); ++i)
            duck(near, ducks[i], dr.range(16, 22), dr.chance(0.5), i % 2 == 0, true, dr.fork(i));
        for (int i = 0; i < 4; ++i)
            duck(near, QPointF(250 + i * 12, 366 + i * 2), 8, true, false, true, dr.fork(std::uint64_t(10 + i)));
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
        // An angler sitting at the jetty's end, a bucket and a tackle box beside him.
        angler(near, QPointF(190, 360), QPointF(268, 340), part(35));
        {
            const QPointF bucket(162, 360);
            near.fill(polygon({bucket + QPointF(-6, -13), bucket + QPointF(6, -13), bucket + QPointF(4.5, 0), bucket + QPointF(-4.5, 0)}),
                      QColor(165, 170, 178), Material::Metal, Relief::round(8, 3, 4));
            near.paint(polygon({bucket + QPointF(1, -13), bucket + QPointF(6, -13), bucket + QPointF(4.5, 0), bucket + QPointF(0.5, 0)}), QColor(40, 50, 70, 70));
            near.fill(ellipse(bucket + QPointF(0, -13), 6, 1.6), QColor(60, 90, 110), Material::Water, Relief::flat(8));
            QPainterPath handle;
            handle.moveTo(bucket + QPointF(-6, -13));
            handle.quadTo(bucket + QPointF(0, -22), bucket + QPointF(6, -13));
            near.stroke(handle, 0.6, QColor(120, 125, 130), Material::Metal, 9);
            near.fill(rect(bucket.x() - 24, bucket.y() - 7, 14, 7), QColor(60, 110, 70), Material::Metal, Relief::round(7, 1.5, 4));
            near.fill(rect(bucket.x() - 24, bucket.y() - 8, 14, 2), QColor(75, 130, 85), Material::Metal, Relief::round(8, 0.8, 7));
            near.fill(rect(bucket.x() - 19, bucket.y() - 10, 4, 2), QColor(50, 50, 50), Material::Metal, Relief::round(9, 0.6, 8));
        }
        // A birdhouse on a pole on the near bank.
        {
            const QPointF d(452, 412);
            near.contactShadow(d + QPointF(4, 0), 8, 2, 0.6);
            near.fill(rect(d.x() - 1.5, d.y() - 40, 3, 40), QColor(100, 75, 55), Material::Wood, Relief::round(6, 1.5, 3));
            birdhouse(near, d + QPointF(0, -48), 30, QColor(235, 225, 200), QColor(170, 70, 50), part(30));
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
