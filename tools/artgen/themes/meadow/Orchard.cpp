/*
 * Paints two countryside pictures, an apple orchard and a hill with a windmill, each on its own
 * LitCanvas. Both build up from far to near: sky and hills with birds, then the ground, then one
 * standing layer that takes the trees, animals and farm things in the order of the calls. The
 * canvas is finished only after the last thing is painted. Random choices come from streams forked
 * off the scenery's generator, with one salt for the picture and one for each part, so a part can
 * be changed without disturbing those with other salts.
 */
#include "Scenes.h"

#include "Animals.h"
#include "Farm.h"
#include "Nature.h"

namespace zorvik::art::meadow {

namespace {

// An apple tree with its fruit ripe among the leaves.
void appleTree(LitLayer& layer, QPointF foot, double height, double crownR, const QColor& apple, Rng rng)
{
    tree(layer, foot, height, crownR, QColor(85, 135, 50), QColor(105, 80, 60), rng.fork(1));
    // The middle of the crown, worked out from the same height and radius that tree() gets, so the
    // two must change together. For the big left tree (foot at y 470, height 210, radius 80) it
    // lies 151.2 + 32 above the foot, at about y 287.
    const QPointF c = foot + QPointF(0, -height * 0.72 - crownR * 0.4);
    // The count follows the radius, not the area: a crown of 80 bears 40 apples, one of 28 bears
    // 14.
    const int n = int(crownR * 0.5);
    for (int i = 0; i < n; ++i) {
        // The square root spreads the apples evenly over the disc; a plain random distance would
        // crowd them in the middle. The factor 0.85 keeps them off the crown's rim.
        const double a = rng.range(0, kTau), d = std::sqrt(rng.unit()) * 0.85;
        // The lower limit of 2 holds for crowns under about 28.6 in radius, whose apples would
        // otherwise shrink too far to see.
        fruit(layer, c + QPointF(std::cos(a) * crownR * d, std::sin(a) * crownR * 0.8 * d), std::max(2.0, crownR * 0.07), apple, 18, rng);
    }
}

} // namespace

void paintOrchard(Scenery& s)
{
    const double w = s.width(), h = s.height();
    Rng root = s.rng().fork(54);
    // Forks from a copy, so root itself never advances and a part's stream depends on its salt
    // alone, not on how many parts came before. Using a salt twice would give two parts the same
    // stream.
    auto part = [&](std::uint64_t salt) { return Rng(root).fork(salt); };
    Light light;
    LitCanvas canvas(s, light);
    birds(skyAndHillsFor(canvas, 200, 250, part(1), 6), QRectF(40, 20, 560, 120), 9, part(90));
    // Keeps hold of the standing layer beyond the block that makes it, so the foreground goes into
    // the same layer as the rows of trees. It is set before it is used below, and no other layer
    // is asked for after it.
    LitLayer* stand = nullptr;
    {
        auto& ground = canvas.layer({.haze = 0.03});
        groundFor(ground, 238, w, h, QColor(150, 182, 85), QColor(110, 155, 60), part(2));
        // Mown strips between the rows of trees.
        for (int row = 0; row < 3; ++row) {
            // The squared term widens the gaps towards the viewer: the strips lie at y 276, 314
            // and 368, and grow thicker as well.
            const double y = 276 + row * 30 + row * row * 8;
            ground.pool(QPointF(w / 2, y), w * 0.7, 5 + row * 3, QColor(190, 210, 110, 60));
        }
        Rng gr = part(5);
        for (int i = 0; i < 30; ++i)
            tuft(ground, QPointF(gr.range(0, w), gr.range(300, h)), gr.range(4, 9), QColor(100, 150, 55), gr, 6);
        auto& mid = canvas.layer(standing());
        stand = &mid;
        // Rows of trees going back.
        Rng tr = part(3);
        // The back row is painted first, so the nearer one overlaps it. The second row is shifted
        // 50 to the right, so its trees stand in the gaps of the first.
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < 6; ++i) {
                const double y = 262 + row * 30 + tr.spread(3);
                const double x = 30 + i * 118 + row * 50 + tr.spread(14);
                // One factor scales height and crown together to keep the tree's proportions; the
                // crown then varies a little more by itself.
                const double size = tr.range(0.85, 1.15);
                const QColor apple = Colours::pick({QColor(205, 45, 35), QColor(180, 190, 50), QColor(225, 120, 40), QColor(190, 30, 40)}, tr);
                appleTree(mid, QPointF(x, y), (70 + row * 22) * size, (28 + row * 8) * size * tr.range(0.9, 1.1), apple, tr.fork(std::uint64_t(row * 10 + i)));
            }
        Rng sr = part(4);
        for (int i = 0; i < 4; ++i)
            sheep(mid, QPointF(80 + i * 150 + sr.spread(20), 312 + sr.spread(6)), sr.range(22, 26), sr.chance(0.5), sr.fork(std::uint64_t(i)), sr.chance(0.6));
        // The hives go on drawing from the trees' stream, so adding a tree or another draw above
        // changes their colours too.
        for (int i = 0; i < 4; ++i)
            beehive(mid, QPointF(215 + i * 24, 322 + i * 2), 14, Colours::pick({QColor(240, 236, 220), QColor(225, 215, 160), QColor(170, 200, 220)}, tr),
                    tr.fork(std::uint64_t(50 + i)));
    }
    {
        auto& near = *stand;
        appleTree(near, QPointF(90, 470), 210, 80, QColor(210, 40, 30), part(10));
        appleTree(near, QPointF(560, 480), 190, 74, QColor(215, 60, 35), part(11));
        // A ladder against the left tree.
        {
            const QPointF a(150, 470), b(118, 290);
            // The rails are 14 apart at the foot and 12 at the top.
            for (int side = 0; side < 2; ++side)
                near.stroke(polygon({a + QPointF(side * 14, 0), b + QPointF(side * 12, 0)}), 2.4, QColor(170, 130, 85), Material::Wood, 9);
            // Ten rungs, from t = 0.06 to 0.96. Their width of 14 - 2t follows the narrowing
            // rails, so it must change along with the rail offsets.
            for (double t = 0.06; t < 1; t += 0.1)
                near.stroke(polygon({a + (b - a) * t, a + (b - a) * t + QPointF(14 - 2 * t, 0)}), 1.6, QColor(160, 120, 80), Material::Wood, 8);
        }
        crate(near, QPointF(250, 430), 44, QColor(180, 140, 90), QColor(205, 40, 35), part(12));
        crate(near, QPointF(300, 440), 40, QColor(170, 130, 85), QColor(190, 195, 60), part(13));
        crate(near, QPointF(274, 398), 40, QColor(185, 145, 95), QColor(215, 70, 40), part(14));
        basket(near, QPointF(360, 460), 40, QColor(210, 50, 40), part(15));
        basket(near, QPointF(420, 470), 36, QColor(170, 190, 60), part(16));
        cart(near, QPointF(420, 400), 80, QColor(150, 108, 66), 2, true, part(17));
        Rng ar = part(18);
        for (int i = 0; i < 14; ++i)
            fruit(near, QPointF(ar.range(150, 520), ar.range(440, 495)), 3.5, ar.chance(0.7) ? QColor(205, 45, 35) : QColor(190, 195, 60), 0, ar);
        Rng gr2 = part(22);
        for (int i = 0; i < 16; ++i) {
            const QPointF q(gr2.range(0, w), gr2.range(330, h + 4));
            // Nearer tussocks are taller: 8 at y 330, 20 at y 500.
            tussock(near, q, 8 + (q.y() - 330) / 170 * 12, gr2.fork(std::uint64_t(i)));
        }
        hen(near, QPointF(480, 455), 16, true, QColor(170, 90, 40), part(19));
        wheelbarrow(near, QPointF(205, 470), 56, QColor(200, 70, 50), part(23));
        for (int i = 0; i < 5; ++i) {
            // These apples use salts 24 to 28, which the other parts must leave free. They lie in
            // two staggered heights over the wheelbarrow painted just before.
            Rng ar2 = part(24 + std::uint64_t(i));
            fruit(near, QPointF(196 + i * 6.5, 448 - (i % 2) * 3), 3.4, QColor(205, 45, 35), 7, ar2);
        }
        basket(near, QPointF(470, 400), 30, QColor(190, 195, 60), part(30));
        hen(near, QPointF(200, 480), 15, false, QColor(240, 235, 225), part(20));
        // Geese grazing across the open grass between the rows, a few sacks waiting for the apples.
        {
            Rng gr = part(40);
            const QPointF geese[] = {{330, 352}, {352, 360}, {300, 366}, {376, 348}, {240, 356}};
            for (std::size_t i = 0; i < std::size(geese); ++i)
                duck(near, geese[i] + QPointF(gr.spread(4), gr.spread(3)), gr.range(18, 24), gr.chance(0.5), false, false, gr.fork(i));
            // Sacks fork with 10 and up and the hens with 20 and up, clear of the geese's 0 to 4
            // from the same stream.
            for (int i = 0; i < 3; ++i)
                sack(near, QPointF(480 + i * 13 + gr.spread(2), 420 + i * 2), gr.range(17, 22), vary(QColor(200, 180, 140), gr, 0.05), gr.fork(std::uint64_t(10 + i)));
            for (int i = 0; i < 3; ++i)
                hen(near, QPointF(gr.range(200, 460), gr.range(370, 390)), gr.range(12, 15), gr.chance(0.5),
                    Colours::pick({QColor(170, 90, 40), QColor(240, 235, 225), QColor(60, 50, 45)}, gr), gr.fork(std::uint64_t(20 + i)));
        }
        Rng fr = part(21);
        const QPointF clumps[] = {{20, 490}, {640, 490}, {190, 500}, {520, 500}, {330, 495}, {250, 470}, {470, 488}};
        // The kind goes by clump, so the three plants of a clump match: clump 4 is daisies, as 4 %
        // 3 is 1. With k below 10, i * 10 + k gives each plant its own salt.
        for (std::size_t i = 0; i < std::size(clumps); ++i)
            for (int k = 0; k < 3; ++k)
                flowerClump(near, clumps[i] + QPointF(fr.spread(12), fr.spread(3)), fr.range(13, 17), i % 3 == 0 ? Flower::Poppy : i % 3 == 1 ? Flower::Daisy : Flower::Buttercup,
                            fr.fork(i * 10 + std::size_t(k)));
    }
    canvas.finish();
}

void paintWindmillHill(Scenery& s)
{
    const double w = s.width(), h = s.height();
    Rng root = s.rng().fork(55);
    auto part = [&](std::uint64_t salt) { return Rng(root).fork(salt); };
    Light light;
    LitCanvas canvas(s, light);
    birds(skyAndHillsFor(canvas, 280, 330, part(1), 6), QRectF(40, 30, 380, 160), 10, part(90));
    {
        auto& ground = canvas.layer({});
        // The hill the mill stands on, rising from the right.
        QPainterPath hill;
        // The skyline climbs from y 340 at the left edge to 240 at x 520, then runs nearly level.
        // The mill, trees and hedge below have their feet set by hand to suit this curve, so they
        // must move with it.
        hill.moveTo(0, 340);
        hill.cubicTo(QPointF(200, 330), QPointF(380, 250), QPointF(520, 240));
        hill.cubicTo(QPointF(600, 236), QPointF(640, 245), QPointF(w, 250));
        hill.lineTo(w, h);
        hill.lineTo(0, h);
        hill.closeSubpath();
        ground.fill(hill, vertical(240, h, QColor(150, 185, 80), QColor(105, 150, 55)), Material::Grass, Relief::flat(0));
        patches(ground, QRectF(0, 260, w, h - 260), {QColor(170, 190, 80, 60), QColor(60, 110, 30, 55)}, 18, 60, part(2));
        // Painted after the patches so that they don't tint the earth. The points run from the
        // mill down to the viewer, matching the widths 8 and 40.
        track(ground, {QPointF(505, 262), QPointF(480, 300), QPointF(420, 360), QPointF(380, 420), QPointF(360, 510)}, 8, 40, QColor(190, 165, 120), part(3));
        auto& near = canvas.layer(standing());
        tree(near, QPointF(610, 246), 90, 36, QColor(75, 125, 50), QColor(95, 75, 55), part(10));
        tree(near, QPointF(455, 262), 70, 28, QColor(90, 135, 55), QColor(95, 75, 55), part(11));
        windmill(near, QPointF(540, 250), 190, 0.5, part(4));
        // A hedge with its bushes running down the hill.
        Rng hr = part(12);
        for (int i = 0; i < 9; ++i) {
            const double x = 20 + i * 45;
            // The hedge drops with the slope, from y 285 at x 380 to 345 at x 20, before the small
            // random shift.
            bush(near, QPointF(x, 345 - i * 7.5 + hr.spread(3)), hr.range(14, 20), hr.range(9, 13), QColor(70, 115, 48), hr.fork(std::uint64_t(i)));
        }
        Rng sr = part(5);
        const QPointF flock[] = {{160, 380}, {230, 360}, {110, 420}, {280, 410}, {200, 440}, {60, 360}, {330, 380}};
        for (std::size_t i = 0; i < std::size(flock); ++i)
            sheep(near, flock[i], sr.range(26, 34), sr.chance(0.5), sr.fork(i), sr.chance(0.5));
        std::vector<QPointF> posts;
        // Twelve posts, from x 10 to 318, the line rising slightly to the right from y 469.5 to
        // 454.1.
        for (double x = 10; x < 330; x += 28)
            posts.push_back(QPointF(x, 470 - x * 0.05));
        fence(near, posts, 22, QColor(150, 118, 84), part(6));
        Rng fr = part(7);
        const Flower kinds[] = {Flower::Poppy, Flower::Daisy, Flower::Cornflower, Flower::Buttercup};
        const QPointF patchesAt[] = {{40, 490}, {180, 488}, {300, 470}, {470, 460}, {560, 490}, {620, 420}, {90, 395}, {460, 400}};
        for (std::size_t i = 0; i < std::size(patchesAt); ++i)
            for (int k = 0; k < 3; ++k)
                flowerClump(near, patchesAt[i] + QPointF(fr.spread(16), fr.spread(4)), fr.range(14, 20), kinds[i % 4], fr.fork(i * 10 + std::size_t(k)));
        cart(near, QPointF(440, 372), 66, QColor(150, 108, 66), 2, true, part(13));
        haystack(near, QPointF(300, 320), 40, 34, QColor(220, 185, 100), part(14));
        haystack(near, QPointF(350, 306), 30, 26, QColor(210, 178, 96), part(15));
        beehive(near, QPointF(590, 310), 16, QColor(240, 236, 220), part(16));
        beehive(near, QPointF(615, 314), 16, QColor(225, 215, 160), part(17));
        Rng tg = part(18);
        for (int i = 0; i < 16; ++i) {
            const QPointF q(tg.range(0, w), tg.range(330, h + 4));
            // A straight line stands in for the curved track: at y 360 it gives x 409, where the
            // track passes 420. Change it if the track moves. A tussock that falls within 30 of it
            // is dropped, not placed again, so fewer than 16 may appear.
            if (std::abs(q.x() - (360 + (500 - q.y()) * 0.35)) > 30)   // off the track
                tussock(near, q, 8 + (q.y() - 330) / 170 * 12, tg.fork(std::uint64_t(i)));
        }
        bale(near, QPointF(470, 330), 14, QColor(214, 182, 104), true, part(8));
        bale(near, QPointF(600, 340), 13, QColor(205, 175, 98), false, part(9));
    }
    canvas.finish();
}

} // namespace zorvik::art::meadow
