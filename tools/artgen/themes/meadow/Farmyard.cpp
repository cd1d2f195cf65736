/*
 * Paints one scene, a farmyard, from the sky down to the flowers at the front edge.
 * `paintFarmyard` works from back to front: the sky goes on the canvas's backdrop, then the hills,
 * the ground and the standing things go on three layers asked for in that order. Trees, buildings,
 * fences, animals and tools share the last layer, so there the order of the calls decides what
 * covers what. Chance comes from numbered forks of one root generator, which lets a part change
 * its own draws without disturbing the others. The two helpers for sky and ground are also offered
 * to other scenes through thin wrappers.
 */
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
    // The gradient ends 10 below the horizon, so the palest tint falls just where the hills begin,
    // and any sky below that keeps the last colour.
    QLinearGradient g(0, 0, 0, horizon + 10);
    g.setColorAt(0, QColor(62, 138, 222));
    g.setColorAt(0.6, QColor(140, 190, 238));
    g.setColorAt(1, QColor(222, 236, 246));
    b.fillRect(QRectF(0, 0, w, h), g);
    // The sun's glow is centred near the top left and fades out at 0.45 of the width, about 288 on
    // a picture 640 wide. Both stops have the same colour and differ only in alpha, so the glow
    // thins out without turning grey. The contact shadows further down are shifted to the right to
    // agree with it.
    QRadialGradient sun(QPointF(w * 0.12, h * 0.05), w * 0.45);
    sun.setColorAt(0, QColor(255, 252, 230, 150));
    sun.setColorAt(1, QColor(255, 252, 230, 0));
    b.fillRect(QRectF(0, 0, w, h), sun);
    auto& far = canvas.layer({.haze = 0.25, .reliefScale = 0.6});
    Rng cr = rng.fork(1);
    for (int i = 0; i < clouds; ++i) {
        const double y = cr.range(horizon * 0.2, horizon - 8);
        // The width plus 60 is split into one slot per cloud and each cloud lands in the middle
        // 80% of its own slot, so they can't all bunch together. With 7 clouds on a width of 640 a
        // slot is 100 wide and the first centre lies between -20 and 60. The size factor grows
        // with y, from 0.65 at the top of the band to a little over 1 near the horizon. With no
        // clouds the loop is skipped and nothing is divided by zero.
        cloud(far, QPointF((i + cr.range(0.1, 0.9)) * (w + 60) / clouds - 30, y), cr.range(30, 52) * (0.55 + 0.5 * y / horizon), cr.fork(std::uint64_t(i)));
    }
    // The same ridge gives the hills' area, the fields' upper bound and the woods' footing, so a
    // change to its shape carries all three along.
    const Ridge back = ridge(w, horizon, 10, 300, rng.fork(2));
    far.fill(back.area(h), vertical(horizon - 10, landTo, QColor(150, 180, 125), QColor(120, 160, 90)), Material::Grass, Relief::flat(0));
    patchwork(far, back, landTo, 3, {QColor(150, 185, 105), QColor(200, 195, 120), QColor(130, 170, 95), QColor(215, 190, 110), QColor(170, 190, 100)},
              rng.fork(3));
    Rng wr = rng.fork(4);
    for (int i = 0; i < 3; ++i) {
        // The wood's foot is read off the ridge at its own x and then set 6 to 16 lower, so it
        // stands on the slope and not on the sky line.
        const double x = wr.range(0, w);
        farWood(far, QPointF(x, back.at(x) + wr.range(6, 16)), wr.range(30, 60), wr.range(8, 12), QColor(70, 105, 70), wr.fork(std::uint64_t(i)));
    }
    // The layer belongs to the canvas, so the reference is good only while the canvas lives. The
    // caller may go on painting on it, as the farmyard does with its telegraph line.
    return far;
}

// Fills from a gently waving top edge, 2 up or down around `top`, to the bottom of the picture.
// The edge advances in steps of 10, so `w` should be a multiple of 10: at 640 the last step lands
// exactly on the right side and the closing line runs straight down. Patches of other greens are
// then scattered from 6 below the top.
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

// The helpers above have internal linkage, so code outside this file can reach them only through
// these two wrappers, which pass their arguments straight on.
LitLayer& skyAndHillsFor(LitCanvas& canvas, double horizon, double landTo, Rng rng, int clouds) { return skyAndHills(canvas, horizon, landTo, rng, clouds); }
void groundFor(LitLayer& layer, double top, double w, double h, const QColor& far, const QColor& near, Rng rng) { ground(layer, top, w, h, far, near, rng); }

// Coordinates are mostly fixed numbers, while `w` and `h` serve the fills and scattered things
// that must reach the edges. Moving a building therefore means moving what leans on it or grows
// before it by hand.
void paintFarmyard(Scenery& s)
{
    const double w = s.width(), h = s.height();
    Rng root = s.rng().fork(52);
    // Forks from a copy, so `root` itself stays as it was and the result depends on the salt
    // alone, not on how many parts were asked for earlier. Give a new part a number that isn't in
    // use here: a repeated salt would repeat the same random stream.
    auto part = [&](std::uint64_t salt) { return Rng(root).fork(salt); };
    Light light;
    LitCanvas canvas(s, light);
    {
        // The hills' gradient runs on to 235, while the ground of the next layer starts at about
        // 214, so the two overlap and no strip of sky can show between them.
        LitLayer& far = skyAndHills(canvas, 168, 235, part(1), 7);
        // A line of trees along the far hill, a telegraph line across the fields with swallows
        // on its wires, rooks and gulls in the sky.
        Rng fr = part(70);
        for (int i = 0; i < 7; ++i)
            farWood(far, QPointF(i * 100 + fr.spread(20), 178 + fr.spread(4)), fr.range(24, 44), fr.range(5, 9), vary(QColor(72, 108, 68), fr, 0.06), fr.fork(std::uint64_t(i)));
        // On a picture 640 wide the first and last poles stand outside it, so the wires run off
        // both sides instead of ending in view.
        const double poles[] = {-40, 150, 350, 560, 760};
        std::vector<QPointF> tops;
        for (double x : poles) {
            // The feet are at 222, lower than the edge of the ground laid over them later at about
            // 214, which hides where the poles end. The tops come out at 118 to 126 and are kept
            // for hanging the wires.
            const QPointF foot(x + fr.spread(6), 222), top = foot + QPointF(0, -fr.range(96, 104));
            tops.push_back(top);
            far.fill(rect(top.x() - 1.6, top.y(), 3.2, foot.y() - top.y()), QColor(120, 95, 70), Material::Wood, Relief::round(3, 1.5, 1));
            far.fill(rect(top.x() - 10, top.y() + 5, 20, 2.2), QColor(110, 88, 65), Material::Wood, Relief::round(3.5, 1, 2.5));
            for (double dx : {-8.0, 8.0})
                far.fill(ellipse(top + QPointF(dx, 4), 1.1, 1.4), QColor(235, 235, 230), Material::Glass, Relief::round(4, 0.6, 3));
        }
        // Joins each pole to the next: five poles give four spans, with two wires to a span.
        // Writing the test as `i + 1 < size` also holds for an empty list, where `size - 1` would
        // wrap round.
        for (std::size_t i = 0; i + 1 < tops.size(); ++i)
            for (double dx : {-8.0, 8.0}) {
                const QPointF a = tops[i] + QPointF(dx, 3), b = tops[i + 1] + QPointF(dx, 3);
                QPainterPath wire;
                wire.moveTo(a);
                // A quadratic curve goes only halfway to its control point, so a point 20 below
                // the middle makes the wire sag by 10.
                wire.quadTo((a + b) / 2 + QPointF(0, 20), b);
                far.stroke(wire, 0.5, QColor(50, 50, 55), Material::Metal, 3);
                // Swallows in a row on the wire, each a little apart, facing this way or that.
                const int birds = fr.integer(2, 6);
                for (int k = 0; k < birds; ++k) {
                    // Seats are drawn from the middle 80% of the wire, which keeps the birds clear
                    // of the poles. Qt takes this "percent" as a fraction from 0 to 1.
                    const double t = fr.range(0.1, 0.9);
                    const QPointF q = wire.pointAtPercent(t);
                    // `f` multiplies the x offsets of the body, tail and throat, so -1 mirrors the
                    // whole bird. A new feature must use it too: the breast sits at +2.2 for a
                    // bird facing right and at -2.2 for one facing left.
                    const double f = fr.chance(0.5) ? 1 : -1;
                    const QPainterPath body = smoothClosed({q + QPointF(-2.2 * f, -1.2), q + QPointF(0, -3.4), q + QPointF(2.2 * f, -2.6), q + QPointF(1.6 * f, 0),
                                                            q + QPointF(-1 * f, 0.4)});
                    far.fill(body, QColor(35, 40, 60), Material::Plain, Relief::round(4, 1, 3));
                    far.fill(polygon({q + QPointF(-1.2 * f, -0.2), q + QPointF(-4 * f, 2.4), q + QPointF(-2.4 * f, 2.6), q + QPointF(-0.4 * f, 0.4)}),
                             QColor(30, 35, 55), Material::Plain, Relief::round(3.5, 0.5, 3));
                    far.paint(ellipse(q + QPointF(1.2 * f, -1.2), 0.9, 0.7), QColor(200, 110, 70));
                }
            }
        // The `birds` count inside the loop has gone out of scope, so here the name means the
        // function again.
        birds(far, QRectF(60, 28, 560, 92), 9, fr.fork(90));
    }

    // The farm: the ground and the yard, then trees behind, the barn, the house, the fences and the stacks.
    LitLayer* stand = nullptr;
    {
        auto& ground0 = canvas.layer({.haze = 0.03});
        ground(ground0, 214, w, h, QColor(150, 180, 85), QColor(110, 155, 60), part(2));
        // The yard of trodden earth before the buildings.
        {
            QPainterPath yard;
            Rng yr = part(6);
            // The outline runs past the sides of a 640 wide picture by 20, which leaves room for
            // the jitter and for the rounding of the corners without baring grass at the edge.
            std::vector<QPointF> pts{{-20, 305}, {150, 300}, {300, 292}, {460, 300}, {660, 310}, {660, 520}, {-20, 520}};
            for (QPointF& q : pts)
                q += QPointF(yr.spread(8), yr.spread(4));
            yard = smoothClosed(pts);
            ground0.fill(yard, vertical(290, 500, QColor(192, 168, 128), QColor(166, 138, 100)), Material::Plaster, Relief::flat(-0.2));
            for (int i = 0; i < 36; ++i) {
                Rng pr = yr.fork(std::uint64_t(100 + i));
                // Half of the pebbles are confined to the left strip and the rest fall anywhere.
                // On a width of 640 that puts about 59% of them in x 0 to 120.
                const QPointF q(yr.chance(0.5) ? yr.range(0, 120) : yr.range(0, w), yr.range(312, 500));
                // The size grows towards the viewer: a pebble at y 312 is at most 0.98, while one
                // at y 500 is between 1.4 and 3.8.
                stone(ground0, q, 0.8 + (q.y() - 300) / 200 * yr.range(0.6, 3.0), Colours::pick({QColor(160, 150, 135), QColor(135, 125, 112), QColor(180, 168, 150)}, yr), pr);
            }
            // Worn, wheel-tracked earth and grass creeping in at its edge.
            for (int i = 0; i < 18; ++i)
                ground0.pool(QPointF(yr.range(0, w), yr.range(310, 490)), yr.range(20, 60), yr.range(5, 12),
                         yr.chance(0.5) ? QColor(120, 95, 65, 60) : QColor(230, 210, 170, 60));
            // Puddles from last night's rain, the sky in them, and the ruts the cart has left.
            for (const QPointF q : {QPointF(250, 455), QPointF(395, 470), QPointF(90, 395), QPointF(560, 440)}) {
                const QPainterPath puddle = blob(q, yr.range(14, 24), yr.range(4, 6), yr, 0.18, 10);
                // The earth colour goes under the water, widened by a copy of the puddle moved
                // right and down. The water then covers all but that sliver, which stays as a damp
                // lower rim, shallower than the water at -0.6 against -0.9.
                ground0.fill(puddle.united(puddle.translated(0.8, 0.6)), QColor(120, 95, 70), Material::Plaster, Relief::flat(-0.6));
                ground0.fill(puddle, vertical(q.y() - 6, q.y() + 6, QColor(190, 215, 235), QColor(95, 140, 185)), Material::Water, Relief::flat(-0.9));
            }
            // Steps by 2 to give just -1 and 1, the left and right wheel. The ruts are 44 apart at
            // y 320 and 72 apart at y 520, widening as they come nearer.
            for (int side = -1; side <= 1; side += 2) {
                QPainterPath rut;
                rut.moveTo(330 + side * 22, 320);
                rut.cubicTo(QPointF(340 + side * 24, 380), QPointF(300 + side * 30, 440), QPointF(250 + side * 36, 520));
                // Carving needs an area, not a line, so the centre line is first turned into an
                // outline 3 wide. The same outline is then tinted, which keeps the colour exactly
                // in the groove.
                QPainterPathStroker st;
                st.setWidth(3);
                const QPainterPath r = st.createStroke(rut);
                ground0.carve(r, -0.7);
                ground0.paint(r, QColor(120, 95, 65, 70));
            }
            // The step is drawn afresh on each pass, so the tufts stand unevenly along the yard's
            // back edge and break up its smooth line.
            for (double x = -10; x < w + 10; x += yr.range(5, 10))
                tuft(ground0, QPointF(x, 304 + 3 * std::sin(x * 0.02) + yr.spread(3)), yr.range(4, 8), QColor(95, 145, 55), yr, 6);
        }
        auto& mid = canvas.layer(standing());
        // Kept so that the next block can go on painting on this same layer. Asking the canvas
        // again would give a separate layer and split the standing things in two.
        stand = &mid;
        // The trees stand at 236 to 240, well behind the walls at about 300, so they are painted
        // before the buildings that should hide their trunks.
        tree(mid, QPointF(262, 236), 110, 46, QColor(75, 130, 50), QColor(95, 75, 55), part(3));
        tree(mid, QPointF(395, 240), 90, 38, QColor(95, 140, 55), QColor(95, 75, 55), part(4));
        tree(mid, QPointF(632, 236), 120, 48, QColor(70, 120, 55), QColor(95, 75, 55), part(5));
        // These numbers put the front wall at x 18 to 168 and y 228 to 300, the gable out to 220
        // and the ridge at 176. The ladder, wheel, tools and bench below are placed by hand within
        // that wall and must move with it.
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
        // Against the barn's front: a ladder, a spare cart wheel, tools hung on nails, a lantern
        // by the door and a bench with a pail on it.
        {
            const QColor wood(170, 130, 85);
            // Two parallel rails, each leaning 12 to the right over a rise of 64. The rungs repeat
            // these figures, so change them together.
            for (double dx : {0.0, 12.0}) {
                QPainterPath rail;
                rail.moveTo(28 + dx, 300);
                rail.lineTo(40 + dx, 236);
                mid.stroke(rail, 2, wood, Material::Wood, 9);
            }
            for (int k = 1; k < 9; ++k) {
                // Eight rungs at ninths of the height, with none at the very ends. The third, at t
                // = 1/3, runs from x 32 to 44 at y 278.7, with both ends on the rails.
                const double t = k / 9.0;
                QPainterPath rung;
                rung.moveTo(28 + 12 * t, 300 - 64 * t);
                rung.lineTo(40 + 12 * t, 300 - 64 * t);
                mid.stroke(rung, 1.4, Colours::shade(wood, 0.9), Material::Wood, 8);
            }
            // The wheel leaning on the wall.
            const QPointF wc(150, 286);
            // The shadow goes down first so that the wheel covers its upper part. The rim's lowest
            // point is 286 + 14 = 300, the foot of the wall.
            mid.contactShadow(wc + QPointF(4, 13), 12, 2.5, 0.6);
            QPainterPath rim;
            rim.addEllipse(wc, 13, 14);
            mid.stroke(rim, 2.6, QColor(120, 85, 55), Material::Wood, 8);
            // Runs along the same path as the wood but thinner and slightly higher, so it reads as
            // an iron band with wood showing on both sides.
            mid.stroke(rim, 0.9, QColor(70, 70, 75), Material::Metal, 8.5);
            for (int k = 0; k < 8; ++k) {
                // Eight spokes 45 degrees apart, turned by 0.2 radians so that none is upright or
                // level. They stop 1 short of the rim's centre line, which lies within the rim's
                // half width of 1.3, so no gap shows. The hub comes last and hides where they
                // cross.
                const double a = kTau * k / 8 + 0.2;
                QPainterPath spoke;
                spoke.moveTo(wc);
                spoke.lineTo(wc + QPointF(std::cos(a) * 12, std::sin(a) * 13));
                mid.stroke(spoke, 1.4, QColor(135, 98, 62), Material::Wood, 7);
            }
            mid.fill(ellipse(wc, 3, 3.2), QColor(110, 80, 50), Material::Wood, Relief::round(9, 1.5, 7));
            // A scythe and a rake on nails, a coil of rope.
            QPainterPath snath;
            snath.moveTo(132, 240);
            snath.quadTo(140, 258, 136, 276);
            mid.stroke(snath, 1.5, wood, Material::Wood, 6);
            QPainterPath blade;
            blade.moveTo(132, 240);
            // Out along one curve and back along a slightly lower one, which leaves a thin
            // crescent that is 3 thick at the handle and comes to a point at the tip.
            blade.quadTo(120, 236, 110, 244);
            blade.quadTo(121, 239, 132, 243);
            blade.closeSubpath();
            mid.fill(blade, QColor(170, 175, 185), Material::Metal, Relief::round(6.5, 1, 5));
            // The four loops shrink by less than the stroke's width, so they merge into one thick
            // band of rope.
            QPainterPath coil;
            for (int k = 0; k < 4; ++k)
                coil.addEllipse(QPointF(160, 248), 6 - k * 0.4, 8 - k * 0.5);
            mid.stroke(coil, 1.2, QColor(200, 175, 120), Material::Straw, 6);
            // The lantern on its bracket by the door.
            mid.fill(rect(47, 244, 6, 1.4), QColor(40, 40, 42), Material::Metal, Relief::round(6, 0.5, 5));
            mid.fill(rect(47.5, 246, 5, 8), QColor(250, 220, 140, 230), Material::Glass, Relief::round(7, 1.5, 5));
            mid.fill(polygon({QPointF(46.5, 246.5), QPointF(50, 243.5), QPointF(53.5, 246.5)}), QColor(40, 40, 42), Material::Metal, Relief::round(7.5, 0.6, 6));
            // The bench and the pail on it.
            mid.contactShadow(QPointF(146, 302), 16, 2, 0.5);
            // The seat's top at 292 is also the base line of the pail, and the legs start at 295
            // where the seat ends. Raising the bench means moving all three.
            mid.fill(rect(128, 292, 34, 3), Colours::shade(wood, 0.95), Material::Wood, Relief::round(8, 1, 6));
            for (double x : {131.0, 157.0})
                mid.fill(rect(x, 295, 2.4, 7), Colours::shade(wood, 0.8), Material::Wood, Relief::round(6, 1, 3));
            mid.fill(polygon({QPointF(138, 281), QPointF(148, 281), QPointF(147, 292), QPointF(139, 292)}), QColor(165, 170, 178), Material::Metal,
                     Relief::round(9, 2.5, 7));
        }
        haystack(mid, QPointF(262, 292), 44, 40, QColor(220, 185, 100), part(8));
        bale(mid, QPointF(318, 298), 11, QColor(214, 182, 104), true, part(9));
        bale(mid, QPointF(350, 296), 10, QColor(205, 175, 98), false, part(10));
        // The front wall covers x 420 to 548 and y 232 to 292, with the gable out to 592 and the
        // ridge at 186. The bushes and flowers are spaced along that front, and the log pile is
        // centred just beyond the gable.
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
        // The clumps are set 16 to the right of the bushes' places at the same spacing of 34, so
        // they fill the gaps between them. Their forks start at 10 to stay clear of the bushes' 0
        // to 3, which come from the same generator.
        for (int i = 0; i < 3; ++i)
            flowerClump(mid, QPointF(448 + i * 34, 300), 11, i % 2 ? Flower::Foxglove : Flower::Poppy, fr.fork(std::uint64_t(10 + i)));
        logPile(mid, QPointF(596, 300), 46, 4, part(16));
        henHouse(mid, QPointF(372, 306), 34, QColor(200, 170, 120), part(17));
        flowerClump(mid, QPointF(600, 292), 16, Flower::Sunflower, part(13));
        flowerClump(mid, QPointF(402, 296), 15, Flower::Sunflower, part(14));
        // The paddock fence between barn and house.
        std::vector<QPointF> posts;
        // Eleven posts, since 180 plus ten steps of 23 is exactly 410. The line drops by 2.3 over
        // its length, and it is painted after the things behind it because its feet are nearer to
        // us.
        for (double x = 180; x <= 410; x += 23)
            posts.push_back(QPointF(x, 314 + (x - 180) * 0.01));
        fence(mid, posts, 20, QColor(150, 118, 84), part(15));
    }

    // The yard: a well, a cart of pumpkins, a pig pen, crates and churns, hens everywhere.
    {
        // The same layer as `mid` above, already set by the block before. What follows goes over
        // the buildings and the paddock fence.
        auto& near = *stand;
        // Churns, barrels and sacks by the house door.
        churn(near, QPointF(470, 326), 24, part(24));
        churn(near, QPointF(488, 330), 22, part(25));
        barrel(near, QPointF(520, 330), 26, QColor(140, 95, 55), part(27));
        sack(near, QPointF(548, 332), 22, QColor(205, 185, 145), part(29));
        sack(near, QPointF(566, 336), 19, QColor(190, 170, 130), part(30));
        barrel(near, QPointF(590, 334), 22, QColor(150, 105, 60), part(28));
        cow(near, QPointF(112, 364), 88, true, part(20));
        sheep(near, QPointF(205, 338), 30, false, part(22), true);
        well(near, QPointF(38, 420), 22, part(45));
        trough(near, QPointF(215, 372), 46, part(46));
        // The pig pen.
        {
            // The pen is built in depth: the back fence, then the pigs, trough, mud and straw, and
            // the front fence last so that its rails pass in front of the animals.
            std::vector<QPointF> back, side;
            for (double x = 440; x <= 640; x += 25)
                back.push_back(QPointF(x, 358));
            fence(near, back, 18, QColor(150, 118, 84), part(49));
            pig(near, QPointF(470, 386), 40, true, part(47));
            pig(near, QPointF(540, 392), 36, false, part(48));
            pig(near, QPointF(505, 374), 28, true, part(50));
            trough(near, QPointF(585, 368), 36, part(51));
            // A wallow of wet mud the pigs have dug, and their straw.
            {
                Rng mr = part(72);
                const QPainterPath mud = blob(QPointF(610, 392), 24, 6, mr, 0.2, 12);
                near.fill(mud, QColor(95, 70, 48), Material::Sand, Relief::flat(-0.3));
                // A smaller pool inside the mud, 14 by 3.5 against 24 by 6, set lower so the mud
                // is left as a bank around it. The pale streak after it is only colour, a glint on
                // the water.
                near.fill(blob(QPointF(606, 392), 14, 3.5, mr, 0.25, 10), QColor(80, 66, 52), Material::Water, Relief::flat(-0.5));
                near.paint(ellipse(QPointF(600, 391), 5, 0.8), QColor(220, 225, 235, 120));
                for (int k = 0; k < 30; ++k) {
                    const QPointF q(455 + mr.spread(14), 372 + mr.spread(4));
                    const double a = mr.range(0, kTau), l = mr.range(3, 6);
                    QPainterPath straw;
                    straw.moveTo(q);
                    // The vertical part is cut to 0.35 so that the straw seems to lie flat on the
                    // ground: a stalk of 6 spans 6 when it lies across the view but only 2.1 when
                    // it points away from us.
                    straw.lineTo(q + QPointF(std::cos(a) * l, std::sin(a) * l * 0.35));
                    near.stroke(straw, 0.7, vary(QColor(215, 185, 105), mr, 0.08), Material::Straw, 1.2);
                }
            }
            std::vector<QPointF> front;
            // Nine posts from 430 to 646, a wider row than the back fence's 440 to 640, because
            // this side of the pen is nearer.
            for (double x = 430; x <= 650; x += 27)
                front.push_back(QPointF(x, 412 + (x - 430) * 0.02));
            fence(near, front, 20, QColor(155, 122, 88), part(52));
        }
        cart(near, QPointF(330, 420), 104, QColor(150, 108, 66), 3, false, part(23));
        {
            Rng pk = part(60);
            // Odd ones sit 6 lower than even ones, giving a staggered double row. At 14 apart,
            // less than the width of the larger pumpkins, they huddle together.
            for (int i = 0; i < 5; ++i)
                pumpkin(near, QPointF(250 + i * 14 + pk.spread(3), 430 + (i % 2) * 6 + pk.spread(2)), pk.range(6.5, 11),
                        Colours::pick({QColor(230, 120, 30), QColor(240, 150, 40), QColor(215, 100, 25), QColor(225, 175, 70)}, pk), pk.fork(std::uint64_t(i)));
        }
        crate(near, QPointF(140, 442), 42, QColor(180, 140, 90), QColor(205, 40, 35), part(31));
        crate(near, QPointF(188, 452), 38, QColor(170, 130, 85), QColor(150, 190, 60), part(32));
        // Painted after the other two because its base, from 144 to 180, bridges the gap between
        // them at 161 to 169.
        crate(near, QPointF(162, 410), 36, QColor(185, 145, 95), QColor(235, 170, 40), part(33));
        basket(near, QPointF(226, 476), 36, QColor(210, 50, 40), part(34));
        basket(near, QPointF(98, 480), 32, QColor(240, 200, 60), part(53));
        // A vegetable patch at the front: pumpkins among their leaves.
        Rng vr = part(54);
        // Nine places 22 apart, taking turns: five pumpkins at the even ones and four leaf clumps
        // at the odd. The leaves stand 6 lower, so they come in front of the pumpkin painted just
        // before.
        for (int i = 0; i < 9; ++i) {
            const QPointF q(470 + i * 22 + vr.spread(6), 460 + vr.spread(14));
            if (i % 2)
                dock(near, q + QPointF(0, 6), vr.range(22, 30), QColor(80, 130, 45), vr.fork(std::uint64_t(i)));
            else
                pumpkin(near, q, vr.range(10, 14), Colours::pick({QColor(235, 125, 30), QColor(225, 150, 40), QColor(215, 105, 30)}, vr), vr.fork(std::uint64_t(i)));
        }
        wheelbarrow(near, QPointF(420, 470), 62, QColor(60, 120, 170), part(35));
        // Straw spilt about the yard from the cart and the stacks, big stones trodden in, and the
        // tools of the day: a chopping block with its axe, a pitchfork and a rake left lying, a pail.
        {
            Rng sr = part(71);
            const QPointF spills[] = {{280, 396}, {360, 450}, {210, 420}, {60, 470}, {430, 432}, {250, 340}, {600, 446}, {140, 480}};
            for (const QPointF c : spills)
                for (int k = 0; k < 22; ++k) {
                    // Wider than deep, so each heap looks like a flat oval on the ground. Eight
                    // spills of 22 stalks make 176.
                    const QPointF q = c + QPointF(sr.spread(16), sr.spread(5));
                    const double a = sr.range(0, kTau), l = sr.range(3, 7);
                    QPainterPath straw;
                    straw.moveTo(q);
                    straw.lineTo(q + QPointF(std::cos(a) * l, std::sin(a) * l * 0.35));
                    near.stroke(straw, 0.7, vary(QColor(220, 190, 110), sr, 0.08), Material::Straw, 0.9);
                }
            for (int i = 0; i < 9; ++i) {
                const QPointF q(sr.range(20, 620), sr.range(330, 495));
                Rng st = sr.fork(std::uint64_t(i));
                // The depth factor runs from 0.7 at y 330 to 1.25 at y 495, so the stones range
                // from 2.1 at the back to 7.5 at the front.
                stone(near, q, sr.range(3, 6) * (0.6 + (q.y() - 300) / 300), Colours::pick({QColor(160, 150, 135), QColor(140, 132, 120), QColor(175, 165, 148)}, sr), st);
            }
            // The chopping block.
            const QPointF block(612, 430);
            near.contactShadow(block + QPointF(4, 0), 14, 3, 0.6);
            near.fill(rect(block.x() - 10, block.y() - 14, 20, 14), QColor(130, 95, 62), Material::Bark, Relief::round(8, 3, 1));
            near.fill(ellipse(block + QPointF(0, -14), 10, 3), QColor(200, 170, 120), Material::Wood, Relief::round(9, 1.5, 8));
            // Each growth ring is a disc with a slightly smaller one cut out, flattened by 0.3 to
            // match the block's 10 by 3 top. The smallest is 3 by 0.9 with a hole of 2.5 by 0.6. A
            // radius of 1 or less would leave the hole no height.
            for (double r : {3.0, 6.0, 8.5})
                near.paint(ellipse(block + QPointF(0, -14), r, r * 0.3).subtracted(ellipse(block + QPointF(0, -14), r - 0.5, r * 0.3 - 0.3)), QColor(120, 85, 55, 150));
            QPainterPath haft;
            haft.moveTo(block + QPointF(-1, -16));
            haft.lineTo(block + QPointF(-12, -30));
            near.stroke(haft, 1.6, QColor(170, 130, 85), Material::Wood, 12);
            // Painted after the haft, so the head covers its lower end, and low enough to bite
            // into the top of the block at -14.
            near.fill(polygon({block + QPointF(-3, -18), block + QPointF(3, -19), block + QPointF(4, -13), block + QPointF(-1, -14)}), QColor(150, 155, 165),
                      Material::Metal, Relief::round(11, 1, 9));
            for (int k = 0; k < 5; ++k)
                near.fill(polygon({block + QPointF(14 + k * 5, -1), block + QPointF(20 + k * 5, -3), block + QPointF(21 + k * 5, 0), block + QPointF(15 + k * 5, 1)}),
                          vary(QColor(195, 160, 110), sr, 0.06), Material::Wood, Relief::round(2, 0.8, 0.5));
            // A pitchfork and a rake lying on the ground.
            auto tool = [&](QPointF a, QPointF b, bool fork) {
                QPainterPath shaft;
                shaft.moveTo(a);
                shaft.lineTo(b);
                // The tool's shadow, put down first and shifted right and down, almost at ground
                // height, so the shaft seems to lie just above the earth.
                near.stroke(shaft.translated(2, 1.5), 1.6, QColor(40, 30, 20, 90), Material::Plain, 0.2);
                near.stroke(shaft, 1.4, QColor(175, 135, 90), Material::Wood, 1.6);
                // `d` points along the shaft towards `b`, the working end, and `n` lies square to
                // it, so the head follows any angle. From (352, 488) to (404, 476) `d` is about
                // (0.97, -0.22) and `n` about (0.22, 0.97). The two ends must differ, or the
                // length is zero and the division fails.
                const QPointF d = (b - a) / std::hypot((b - a).x(), (b - a).y()), n(-d.y(), d.x());
                if (fork) {
                    for (int k = -1; k <= 1; ++k) {
                        QPainterPath tine;
                        // The tines start 2.2 apart and end 2.6 apart over a length of 9, so they
                        // spread a little.
                        tine.moveTo(b + n * (k * 2.2));
                        tine.lineTo(b + n * (k * 2.6) + d * 9);
                        near.stroke(tine, 0.8, QColor(130, 135, 145), Material::Metal, 1.6);
                    }
                } else {
                    QPainterPath head;
                    head.moveTo(b - n * 8);
                    head.lineTo(b + n * 8);
                    near.stroke(head, 1.5, QColor(120, 125, 135), Material::Metal, 1.8);
                    for (int k = -4; k <= 4; ++k) {
                        QPainterPath tooth;
                        // Nine teeth at 1.9 apart reach 7.6 to each side, just inside the head's
                        // 8. They point straight down the picture whatever the angle of the shaft.
                        tooth.moveTo(b + n * (k * 1.9));
                        tooth.lineTo(b + n * (k * 1.9) + QPointF(0, 2.4));
                        near.stroke(tooth, 0.6, QColor(110, 115, 125), Material::Metal, 1.2);
                    }
                }
            };
            tool(QPointF(352, 488), QPointF(404, 476), true);
            tool(QPointF(150, 398), QPointF(198, 418), false);
            // The dog's kennel, the dog lying before it with its head up, watching the hens.
            {
                const QPointF k(505, 446);
                near.contactShadow(k + QPointF(6, 0), 22, 4, 0.6);
                const QColor wood(150, 105, 70);
                near.fill(rect(k.x() - 15, k.y() - 20, 30, 20), wood, Material::Wood, Relief::round(8, 2, 2));
                // Four grooves, at 16, 12, 8 and 4 above the ground, divide the wall into five
                // boards. The strict test leaves out a groove on the ground line.
                for (double y = k.y() - 16; y < k.y(); y += 4)
                    near.carve(rect(k.x() - 15, y, 30, 0.5), -0.5);
                near.paint(rect(k.x() + 5, k.y() - 20, 10, 20), QColor(40, 25, 15, 60));
                QPainterPath door;
                door.moveTo(k + QPointF(-6, 0));
                door.lineTo(k + QPointF(-6, -9));
                door.quadTo(k + QPointF(-6, -15), k + QPointF(0, -15));
                door.quadTo(k + QPointF(6, -15), k + QPointF(6, -9));
                door.lineTo(k + QPointF(6, 0));
                door.closeSubpath();
                // The doorway is sunk first and then only coloured, with `keep` so that the dark
                // fill doesn't bring the surface back up.
                near.carve(door, -3);
                near.fill(door, QColor(30, 22, 16), Material::Plain, Relief::keep());
                // The roof is a bent strip 4 thick at the peak. The gable painted next reaches to
                // -30, 1 beyond the strip's inner edge at -29, so no gap opens between them.
                near.fill(polygon({k + QPointF(-19, -19), k + QPointF(0, -33), k + QPointF(19, -19), k + QPointF(17, -17), k + QPointF(0, -29), k + QPointF(-17, -17)}),
                          QColor(140, 60, 45), Material::Wood, Relief::round(11, 2, 8));
                near.fill(polygon({k + QPointF(-17, -18), k + QPointF(0, -30), k + QPointF(17, -18)}), Colours::shade(wood, 0.9), Material::Wood, Relief::round(8.5, 2, 6));
                // The dog.
                const QPointF d(462, 442);
                const QColor coat(160, 110, 60), pale(235, 215, 185);
                near.contactShadow(d + QPointF(4, 0), 16, 3, 0.6);
                near.fill(smoothClosed({d + QPointF(-14, -1), d + QPointF(-12, -9), d + QPointF(0, -11), d + QPointF(9, -9), d + QPointF(11, -2), d + QPointF(0, 0)}), coat,
                          Material::Fur, Relief::round(6, 4, 1));
                QPainterPath tail;
                tail.moveTo(d + QPointF(-13, -4));
                tail.quadTo(d + QPointF(-20, -6), d + QPointF(-22, -1));
                near.stroke(tail, 2, coat, Material::Fur, 4);
                for (double dx : {10.0, 14.0})
                    near.fill(ellipse(d + QPointF(dx, -1), 4, 1.6), pale, Material::Fur, Relief::round(4, 1.2, 1));
                near.fill(ellipse(d + QPointF(8, -9), 4, 5), pale, Material::Fur, Relief::round(7, 2.5, 3));
                // The muzzle, nose, eye and ear are measured from this point, so the head can be
                // moved or raised as one piece. The ear is painted last, to hang over the side of
                // the head.
                const QPointF head = d + QPointF(11, -16);
                near.fill(smoothClosed({head + QPointF(-5, -3), head + QPointF(1, -5), head + QPointF(5, -2), head + QPointF(9, 1), head + QPointF(8, 3.5), head + QPointF(2, 4),
                                        head + QPointF(-4, 3)}),
                          coat, Material::Fur, Relief::round(9, 2.5, 4));
                near.fill(ellipse(head + QPointF(8.3, 1.2), 1.3, 1), QColor(25, 20, 18), Material::Plain, Relief::round(10, 0.5, 9));
                near.fill(ellipse(head + QPointF(2.5, -1.5), 0.8, 0.8), QColor(20, 15, 12), Material::Glass, Relief::keep());
                near.fill(smoothClosed({head + QPointF(-4, -3), head + QPointF(-1, -4), head + QPointF(-2, 4), head + QPointF(-5, 3)}), QColor(110, 70, 40), Material::Fur,
                          Relief::round(10, 1, 8));
            }
            // A pail by the trough.
            const QPointF pail(258, 380);
            near.contactShadow(pail + QPointF(3, 0), 7, 2, 0.6);
            near.fill(polygon({pail + QPointF(-5, -11), pail + QPointF(5, -11), pail + QPointF(4, 0), pail + QPointF(-4, 0)}), QColor(170, 175, 182), Material::Metal,
                      Relief::round(6, 2.5, 2));
            // The ellipse is as wide as the pail's rim and centred on it, so it turns the flat top
            // edge into an open mouth with water in it.
            near.fill(ellipse(pail + QPointF(0, -11), 5, 1.4), QColor(80, 95, 110), Material::Water, Relief::flat(6));
        }
        Rng hr = part(39);
        // Places are chosen by hand to keep the hens spread about the yard, while size, facing and
        // colour are left to chance. The loop takes its count from the array, so a hen can be
        // added here alone.
        const QPointF hens[] = {{300, 454}, {272, 470}, {352, 478}, {385, 440}, {80, 446}, {325, 492}, {255, 380}, {400, 336}, {60, 370}};
        for (std::size_t i = 0; i < std::size(hens); ++i)
            hen(near, hens[i], hr.range(13, 17), hr.chance(0.5), Colours::pick({QColor(170, 90, 40), QColor(240, 235, 225), QColor(60, 50, 45), QColor(200, 140, 70)}, hr),
                hr.fork(i));
        duck(near, QPointF(245, 400), 20, false, false, false, part(40));
        duck(near, QPointF(190, 396), 18, true, false, false, part(41));
        Rng tr = part(42);
        for (int i = 0; i < 14; ++i)
            tuft(near, QPointF(tr.range(0, w), tr.range(330, h)), tr.range(4, 8), QColor(110, 150, 60), tr, 6);
        // The flowers in the near left corner come last because they stand closest to us and may
        // overlap whatever is behind.
        flowerClump(near, QPointF(20, 480), 18, Flower::Daisy, part(43));
        flowerClump(near, QPointF(40, 496), 16, Flower::Poppy, part(44));
    }
    // The last call, made once the layers hold all their shapes. The canvas was built on `s` and
    // `light`, and both are still alive here.
    canvas.finish();
}

} // namespace zorvik::art::meadow
