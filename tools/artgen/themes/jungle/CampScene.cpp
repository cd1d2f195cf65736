/*
 * Builds the picture from back to front: sky and light shafts on the backdrop, then a far layer, a
 * mid layer with the river and a near layer for the camp. The layers take their random numbers
 * from separate forks of rng, so extra draws in one leave the others alone. In the mid and near
 * layers things are queued in a Depth with a y and a closure and appear when its paint() runs;
 * what must lie under them is painted before that call, what must lie over them after it.
 */
#include "Scenes.h"

namespace zorvik::art::jungle {

// An explorers' camp on a river bank: the far bank's palms across the water, a canoe drawn up,
// the tent, crates and barrels round a fire, the kit laid out, a bough with lanterns overhead.
void campScene(LitCanvas& c, Rng& rng)
{
    const double w = c.width(), h = c.height();
    const double bank = h * 0.44, shore = h * 0.6;
    sky(c.backdrop(), w, h, bank);
    {
        auto& far = c.layer({.haze = 0.55, .reliefScale = 0.6});
        Rng r = rng.fork(1);
        farForest(far, r, w, bank - 4, h * 0.3);
    }
    {
        Rng r = rng.fork(2);
        lightShafts(c.backdrop(), r, w, h, 5);
    }
    {
        // The far bank and the river.
        auto& mid = c.layer({.haze = 0.22, .reliefScale = 0.8, .dropShadow = 0.25, .dropOffset = 4});
        Rng r = rng.fork(3);
        ground(mid, r, w, bank - 8, bank + 14, QColor(130, 110, 80), QColor(96, 130, 64));
        Depth d;
        for (double x = r.range(0, 20); x < w; x += r.range(14, 26)) {
            // The key is x in tenths of a pixel: 123.47 gives 1234. Steps of at least 14 keep the
            // keys of neighbours apart.
            Rng rr = r.fork(std::uint64_t(x * 10));
            const QPointF at(x, bank + r.range(-4, 8));
            const int kind = r.integer(0, 5);
            // at and kind are copied because the loop has moved on by the time paint() runs;
            // mutable lets the painter advance its own copy of rr.
            d.add(at.y(), [&mid, rr, at, kind]() mutable {
                if (kind == 0)
                    palm(mid, rr, at, rr.range(90, 150), rr.spread(30));
                else if (kind == 1)
                    mossyRock(mid, rr, at, rr.range(8, 14), rr.range(5, 8));
                else if (kind == 2)
                    reeds(mid, rr, at, rr.range(14, 22));
                else
                    undergrowth(mid, rr, at, rr.range(18, 30));
            });
        }
        d.paint();
        QPainterPath river;
        std::vector<QPointF> edge;
        for (double x = -10; x <= w + 20; x += 30)
            edge.push_back(QPointF(x, shore + r.spread(5)));
        // The outline follows the far bank to the right and comes back along the wavy shore. edge
        // was filled from left to right, so it is walked in reverse; in its own order the outline
        // would cross itself.
        river.moveTo(-10, bank + 10);
        river.lineTo(w + 20, bank + 10);
        river.lineTo(w + 20, shore);
        for (auto it = edge.rbegin(); it != edge.rend(); ++it)
            river.lineTo(*it);
        river.closeSubpath();
        water(mid, r, river, bank + 10, shore);
        // Stones breaking the current, a little foam on their upstream side.
        for (int i = 0; i < 4; ++i) {
            // The range needs bank + 24 to stay below shore - 22. The river is 0.16 h deep, so
            // that holds on a canvas more than 287.5 high. Ripples go first, so that the stone
            // covers their middle.
            const QPointF at(r.range(w * 0.1, w * 0.9), r.range(bank + 24, shore - 22));
            const double rx = r.range(8, 13);
            ripples(mid, r, at + QPointF(0, 3), rx * 1.25, 3);
            mossyRock(mid, r, at, rx, r.range(4, 6));
            for (int k = 0; k < 3; ++k)
                mid.fill(blob(at + QPointF(-r.range(8, 14), r.range(0, 4)), r.range(3, 5), 1.5, r, 0.2, 8), QColor(225, 240, 238), Material::Snow,
                    Relief::round(1.5, 1, 0.5));
        }
        for (int i = 0; i < 9; ++i) {
            const QPointF at(r.range(w * 0.45, w), r.range(bank + 18, shore - 6));
            lilyPad(mid, r, at, r.range(5, 9), r.chance(0.3));
        }
        // The canoe's wake where it lies in the shallows.
        ripples(mid, r, QPointF(w * 0.6, shore - 10), 62, 3);
    }
    {
        // The camp on the near bank.
        auto& near = c.layer({.dropShadow = 0.3, .dropOffset = 5});
        Rng r = rng.fork(4);
        ground(near, r, w, shore - 4, h, QColor(150, 124, 88), QColor(100, 134, 62));
        // A strip of wet mud and gravel where the bank meets the water.
        {
            Rng br = r.fork(62);
            std::vector<QPointF> upper, lower;
            for (double x = -10; x <= w + 20; x += 18) {
                // The upper edge keeps near shore - 5 and the lower at shore + 2 or more, so the
                // two do not cross and the strip keeps some width.
                upper.push_back(QPointF(x, shore - 5 + br.spread(1.5)));
                lower.push_back(QPointF(x, shore + br.range(2, 7)));
            }
            QPainterPath strip = smoothOpen(upper);
            for (auto it = lower.rbegin(); it != lower.rend(); ++it)
                strip.lineTo(*it);
            strip.closeSubpath();
            near.fill(strip, QColor(104, 90, 66), Material::Sand, Relief::flat(0.2));
            near.paint(strip.intersected(rect(QRectF(-10, shore - 6, w + 30, 4))), QColor(60, 54, 40, 120));
            for (int i = 0; i < 60; ++i) {
                const QPointF at(br.range(0, w), shore + br.range(-2, 4));
                const double pr = br.range(0.8, 2.2);
                near.fill(blob(at, pr, pr * 0.7, br, 0.2, 7), vary(QColor(150, 142, 124), br, 0.08), Material::Stone, Relief::round(pr * 0.7, pr * 0.5, 0.2));
            }
        }
        // The earth worn bare before the tent and round the fire, with the camp's comings and goings in it.
        {
            Rng pr = r.fork(61);
            const QColor earth(150, 124, 88);
            // Painted at once and not queued, so the props queued below stand on it. This patch
            // shares its centre with the fire; move the two together.
            dirtPatch(near, pr, QPointF(w * 0.3, h * 0.9), 78, 20, earth);
            dirtPatch(near, pr, QPointF(w * 0.5, h * 0.8), 70, 14, shade(earth, 0.97));
            footprints(near, pr, QPointF(w * 0.22, h * 0.875), QPointF(w * 0.27, h * 0.93));
            footprints(near, pr, QPointF(w * 0.35, h * 0.9), QPointF(w * 0.46, h * 0.82));
            footprints(near, pr, QPointF(w * 0.5, h * 0.79), QPointF(w * 0.62, h * 0.8));
        }
        Depth d;
        auto add = [&](double y, auto paint) {
            // The key is y in hundredths of a pixel plus 17: 300.25 gives 30042. Items with an
            // equal y get an equal key, and moving one in y also changes its random details. The
            // closures hold near, w and h by reference, so d.paint() has to run inside this block,
            // and loop variables must be captured by copy.
            Rng rr = r.fork(std::uint64_t(y * 100) + 17);
            d.add(y, [rr, paint]() mutable { paint(rr); });
        };
        // Along the water's edge: a canoe moored at a little dock, reeds, stones.
        add(shore - 14, [&](Rng& q) { canoe(near, q, QPointF(w * 0.6, shore - 12), 120, -2); });
        add(shore + 2, [&](Rng& q) { jetty(near, q, QPointF(w * 0.7, shore + 4), 95, 12); });
        for (double x : {w * 0.04, w * 0.33, w * 0.5, w * 0.93}) {
            add(shore + 2, [&, x](Rng& q) { reeds(near, q, QPointF(x, shore + 3), q.range(18, 26)); });
            add(shore + 4, [&, x](Rng& q) { mossyRock(near, q, QPointF(x + 14, shore + 5), q.range(7, 12), q.range(4, 7)); });
        }
        // Palms at the sides, a hammock slung between the right-hand pair.
        add(h * 0.72, [&](Rng& q) { palm(near, q, QPointF(w * 0.03, h * 0.72), 250, 30); });
        add(h * 0.73, [&](Rng& q) { palm(near, q, QPointF(w * 0.8, h * 0.73), 210, 20); });
        add(h * 0.735, [&](Rng& q) { palm(near, q, QPointF(w * 0.95, h * 0.74), 240, -40); });
        // Its y comes just after the two palms at 0.73 and 0.735, so the hammock's ends lie over
        // the trunks.
        add(h * 0.74, [&](Rng& q) { hammock(near, q, QPointF(w * 0.8 + 6, h * 0.56), QPointF(w * 0.95 - 10, h * 0.54), QColor(220, 200, 150)); });
        // The tent, a clothesline beside it, the kit laid out.
        add(h * 0.79, [&](Rng& q) { tent(near, q, QPointF(w * 0.19, h * 0.8), 170, 118, QColor(196, 178, 128)); });
        add(h * 0.77, [&](Rng& q) {
            const QPointF p1(w * 0.34, h * 0.78), p2(w * 0.47, h * 0.76);
            for (QPointF p : {p1, p2}) {
                near.contactShadow(p + QPointF(3, 0), 5, 2, 0.6);
                QPainterPath pole;
                pole.moveTo(p);
                pole.lineTo(p + QPointF(0, -62));
                near.stroke(pole, 2.4, QColor(130, 100, 70), Material::Wood, 6, Qt::FlatCap);
            }
            clothesline(near, q, p1 + QPointF(0, -58), p2 + QPointF(0, -58));
        });
        add(h * 0.81, [&](Rng& q) { backpack(near, q, QPointF(w * 0.36, h * 0.83), 34); });
        add(h * 0.84, [&](Rng& q) { ropeCoil(near, q, QPointF(w * 0.07, h * 0.85), 28); });
        // The table with lantern, bottles and books.
        add(h * 0.87, [&](Rng& q) {
            const QPointF t(w * 0.47, h * 0.87);
            table(near, q, t, 96, 28);
            // The things on the table share its closure, since a y of their own could sort them
            // behind it. They stand at top + 1, a pixel into the board, so no gap shows.
            const double top = t.y() - 28;
            books(near, q, QPointF(t.x() - 30, top + 1), 22);
            for (int i = 0; i < 3; ++i)
                bottle(near, q, QPointF(t.x() - 6 + i * 9, top + 1), q.range(15, 20));
            lantern(near, q, QPointF(t.x() + 34, top - 30), 18);
        });
        add(h * 0.9, [&](Rng& q) { fruitBasket(near, q, QPointF(w * 0.6, h * 0.93), 36); });
        // Crates, barrels and sacks stacked by the dock.
        add(h * 0.77, [&](Rng& q) {
            const double x = w * 0.6, y = h * 0.77;
            crate(near, q, QRectF(x, y - 40, 50, 40), QColor(170, 130, 80));
            crate(near, q, QRectF(x + 52, y - 34, 42, 34), QColor(150, 120, 80));
            // Stands on the first crate: starting at y - 72 and 32 high, it ends at y - 40, that
            // crate's top edge. Changing the lower height means moving this box and the parrot
            // too.
            crate(near, q, QRectF(x + 8, y - 72, 36, 32), QColor(180, 145, 95));
            parrot(near, q, QPointF(x + 28, y - 74), 34, true);
        });
        add(h * 0.81, [&](Rng& q) {
            barrel(near, q, QPointF(w * 0.76, h * 0.82), 32, 42);
            barrel(near, q, QPointF(w * 0.81, h * 0.845), 28, 36);
        });
        add(h * 0.84, [&](Rng& q) { sack(near, q, QPointF(w * 0.69, h * 0.86), 32); });
        add(h * 0.86, [&](Rng& q) { sack(near, q, QPointF(w * 0.73, h * 0.885), 27); });
        add(h * 0.86, [&](Rng& q) { crate(near, q, QRectF(w * 0.85, h * 0.88 - 28, 40, 28), QColor(160, 125, 85)); });
        // The fire, a kettle over it and logs to sit on.
        add(h * 0.9, [&](Rng& q) {
            campfire(near, q, QPointF(w * 0.3, h * 0.9), 40);
            tripod(near, q, QPointF(w * 0.3, h * 0.9), 46);
        });
        add(h * 0.93, [&](Rng& q) { logSeat(near, q, QPointF(w * 0.17, h * 0.94), 72); });
        add(h * 0.955, [&](Rng& q) { pot(near, q, QPointF(w * 0.4, h * 0.96), 20); });
        add(h * 0.66, [&](Rng& q) { signpost(near, q, QPointF(w * 0.4, h * 0.65), 58); });
        // A tarp on poles over the stores: a chest, a crate, a bucket, tools leaning.
        add(h * 0.72, [&](Rng& q) {
            const QPointF b(w * 0.5, h * 0.72);
            leanTo(near, q, b, 86, 58, QColor(110, 130, 90));
            chest(near, q, b + QPointF(-18, 0), 34);
            crate(near, q, QRectF(b.x() + 4, b.y() - 22, 26, 22), QColor(175, 140, 90));
            bucket(near, q, b + QPointF(36, 2), 16);
        });
        add(h * 0.775, [&](Rng& q) {
            tool(near, q, QPointF(w * 0.6 - 4, h * 0.775), QPointF(w * 0.6 + 6, h * 0.775 - 52), false);
            tool(near, q, QPointF(w * 0.6 + 2, h * 0.775), QPointF(w * 0.6 - 12, h * 0.775 - 48), true);
        });
        add(h * 0.94, [&](Rng& q) { bucket(near, q, QPointF(w * 0.09, h * 0.95), 20); });
        add(h * 0.76, [&](Rng& q) { stump(near, q, QPointF(w * 0.88, h * 0.76), 30, true); });
        add(h * 0.955, [&](Rng& q) { stump(near, q, QPointF(w * 0.33, h * 0.975), 26, false); });
        add(h * 0.7, [&](Rng& q) { chest(near, q, QPointF(w * 0.3, h * 0.69), 30); });
        // The undergrowth framing the bottom and the sides.
        for (int i = 0; i < 24; ++i) {
            // Five plants go down the left side, five down the right and 14 along the bottom, in
            // slots of w / 14. Using the first 80 percent of a slot spreads them evenly: i = 10
            // lands between 0 and 0.057 w, i = 23 between 0.929 w and 0.986 w.
            const double x = i < 5 ? r.range(0, w * 0.1) : i < 10 ? r.range(w * 0.88, w) : w * (i - 10 + r.range(0, 0.8)) / 14;
            const double y = i < 10 ? r.range(h * 0.72, h * 1.0) : r.range(h * 0.98, h * 1.03);
            add(y, [&, x, y](Rng& q) { undergrowth(near, q, QPointF(x, y), q.range(36, 58)); });
        }
        // Rows of 3, 2 and 1 logs, 9 apart. A row lies 8 higher and 4.5, half the spacing, further
        // right than the one below, so its logs rest in the dips.
        add(h * 0.95, [&](Rng& q) {
            // Firewood stacked by the fire.
            for (int row = 0; row < 3; ++row)
                for (int k = 0; k < 3 - row; ++k)
                    logSeat(near, q, QPointF(w * 0.44 + k * 9 + row * 4.5, h * 0.965 - row * 8), q.range(28, 34));
        });
        // Plants in the open ground between the camp's things, kept off their feet.
        const std::vector<QRectF> kept{QRectF(40, 290, 200, 115), QRectF(235, 300, 110, 95), QRectF(300, 290, 110, 80), QRectF(420, 290, 115, 100),
            QRectF(530, 360, 80, 70), QRectF(480, 390, 50, 60), QRectF(600, 400, 60, 45), QRectF(280, 370, 115, 70), QRectF(410, 430, 45, 40),
            QRectF(180, 400, 75, 65), QRectF(80, 445, 90, 40), QRectF(270, 455, 90, 35), QRectF(490, 285, 110, 25), QRectF(400, 280, 120, 30),
            QRectF(275, 260, 30, 70), QRectF(165, 440, 115, 60)};
        for (int i = 0; i < 70; ++i) {
            const QPointF at(r.range(0, w), r.range(shore + 6, h * 0.97));
            bool free = true;
            // The boxes in kept are plain pixels while the props are placed by fractions of w and
            // h, so a moved prop or another canvas size needs its box changed by hand. The margin
            // is deepest below, where a plant would stand in front of the prop's foot: QRectF(40,
            // 290, 200, 115) bars x from 32 to 248 and y from 286 to 417.
            for (const QRectF& k : kept)
                free = free && !k.adjusted(-8, -4, 8, 12).contains(at);
            // Both draws for at are already made, so changing the boxes does not move the plants
            // that remain.
            if (!free)
                continue;
            // t is 0 at the shore and 1 at the bottom edge, so nearer plants grow larger: the
            // factor starts near 0.75 and reaches 1.21 at 0.97 h, where t is 0.925.
            const double t = (at.y() - shore) / (h - shore);
            add(at.y(), [&, at, t](Rng& q) { undergrowth(near, q, at, q.range(24, 40) * (0.75 + 0.5 * t)); });
        }
        Rng lr = r.fork(99);
        litter(near, lr, QRectF(w * 0.05, shore + 12, w * 0.9, h - shore - 12), 40, d);
        add(h * 0.97, [&](Rng& q) { frog(near, q, QPointF(w * 0.62, h * 0.975), 12); });
        d.paint();
        // Light, shade and butterflies go over the finished camp, so they follow d.paint().
        // Anything meant to be sorted among the props has to be queued before that call.
        dappledLight(near, r, QRectF(0, shore, w, h - shore), 12);
        canopyShade(near, w, h);
        for (int i = 0; i < 4; ++i)
            butterfly(near, r, QPointF(r.range(w * 0.1, w * 0.9), r.range(h * 0.45, h * 0.7)), r.range(4, 6));
        {
            // Overhead, painted last over the rest: a bough from the left with lianas and a lantern.
            auto& top = near;
            // This r hides the outer one and has its own fork, while top is still the near layer.
            // The bough comes first so that the lantern, fruit and bird lie over it, and the
            // fringe goes over them all.
            Rng r = rng.fork(5);
            bough(top, r, QPointF(-10, h * 0.08), QPointF(w * 0.55, h * 0.03), 18);
            lantern(top, r, QPointF(w * 0.3, h * 0.085), 14);
            bananas(top, r, QPointF(w * 0.14, h * 0.1), 30);
            toucan(top, r, QPointF(w * 0.24, h * 0.094), 30, false);
            Rng fr = rng.fork(6);
            canopyFringe(top, fr, w, 0.1, 0.7);
        }
    }
}

} // namespace zorvik::art::jungle
