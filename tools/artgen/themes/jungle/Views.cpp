/*
 * Paints two forest views, a river and a trail, by one shared recipe: sky, hazed far layer, light
 * shafts, then a near layer with the ground and one large winding outline. That outline is both
 * the shape that gets filled and the test that keeps plants off the water or the path. Things
 * standing on the ground are queued in a Depth with a ground y and a forked generator, and appear
 * when d.paint() runs. Dappled light, canopy shade and butterflies follow, so they lie over the
 * queued things.
 */
#include "Scenes.h"

#include <QPainterPathStroker>

namespace zorvik::art::jungle {

// Down the river towards the temple: the pyramid in the haze beyond the bend, palms on both
// banks, a canoe on the water, lilies and reeds; open sky at the top for the title.
void riverView(LitCanvas& c, Rng& rng)
{
    const double w = c.width(), h = c.height();
    const double horizon = h * 0.5;
    sky(c.backdrop(), w, h, horizon);
    {
        auto& far = c.layer({.haze = 0.55, .reliefScale = 0.6});
        Rng r = rng.fork(1);
        farForest(far, r, w, horizon, h * 0.22);
        // Painted after the forest in the same hazed layer, so the pyramid stands in front of the
        // trees yet keeps their distance.
        pyramid(far, r, QPointF(w * 0.66, horizon - 8), 150, 120, 5);
    }
    {
        Rng r = rng.fork(2);
        lightShafts(c.backdrop(), r, w, h, 4);
    }
    {
        auto& near = c.layer({.dropShadow = 0.3, .dropOffset = 5});
        Rng r = rng.fork(3);
        // Zero patches replaces the default of 9, as the river covers most of the middle.
        ground(near, r, w, horizon - 6, h, QColor(138, 118, 84), QColor(96, 132, 60), 0);
        // The river, narrow at the bend and broad at our feet.
        QPainterPath river;
        // The outline runs down the left bank, across below the picture and back up the right
        // bank. It is 0.1 of the width wide at the horizon and 0.9 at the bottom, and it ends 10
        // px below the canvas so that its lower edge stays out of sight.
        river.moveTo(w * 0.5, horizon);
        river.cubicTo(w * 0.62, horizon + 20, w * 0.3, horizon + 60, w * 0.28, horizon + 110);
        river.cubicTo(w * 0.26, h * 0.85, w * 0.1, h * 0.95, w * 0.05, h + 10);
        river.lineTo(w * 0.95, h + 10);
        river.cubicTo(w * 0.9, h * 0.9, w * 0.75, h * 0.8, w * 0.72, horizon + 100);
        river.cubicTo(w * 0.7, horizon + 50, w * 0.74, horizon + 18, w * 0.6, horizon);
        river.closeSubpath();
        water(near, r, river, horizon, h);
        Depth d;
        auto add = [&](double y, auto paint) {
            // Tagging the fork with y gives a thing its own random stream, taken when it is
            // queued; the sorting in Depth then has no effect on its details.
            Rng rr = r.fork(std::uint64_t(y * 100) + 17);
            d.add(y, [rr, paint]() mutable { paint(rr); });
        };
        for (int i = 0; i < 30; ++i) {
            const QPointF at(r.range(0, w), r.range(horizon + 20, h));
            // The middle and two points 22 px to either side must be in the water. The largest pad
            // has a radius of 12 * 1.4 = 16.8 px, so it stays clear of the banks to its left and
            // right.
            if (!river.contains(at) || !river.contains(at + QPointF(22, 0)) || !river.contains(at - QPointF(22, 0)))
                continue;
            // The size factor grows from 0.6 at the horizon to 1.4 at the bottom edge.
            add(at.y(), [&, at](Rng& q) { lilyPad(near, q, at, q.range(6, 12) * (0.6 + 0.8 * (at.y() - horizon) / (h - horizon)), q.chance(0.3)); });
        }
        add(h * 0.78, [&](Rng& q) { canoe(near, q, QPointF(w * 0.5, h * 0.78), 130, 4); });
        // The banks: palms, rocks, reeds and the undergrowth.
        for (double x : {w * 0.1, w * 0.92})
            add(h * 0.72, [&, x](Rng& q) { palm(near, q, QPointF(x, h * 0.72), q.range(230, 260), x < w / 2 ? 35 : -40); });
        for (double x : {w * 0.24, w * 0.82})
            add(h * 0.58, [&, x](Rng& q) { palm(near, q, QPointF(x, h * 0.58), q.range(130, 160), x < w / 2 ? 15 : -20); });
        add(h * 0.66, [&](Rng& q) { stiltHut(near, q, QPointF(w * 0.13, h * 0.66), 80, 110); });
        // Its key is just greater than the hut's 0.66, so the moored canoe is painted in front of
        // the hut.
        add(h * 0.67, [&](Rng& q) { canoe(near, q, QPointF(w * 0.3, h * 0.69), 70, 8); });
        add(h * 0.9, [&](Rng& q) { crate(near, q, QRectF(w * 0.02, h * 0.9 - 28, 36, 28), QColor(165, 128, 82)); });
        add(h * 0.92, [&](Rng& q) { barrel(near, q, QPointF(w * 0.14, h * 0.93), 26, 34); });
        // The banks, thick with plants, rocks and reeds at the water's edge.
        for (int i = 0; i < 150; ++i) {
            const double t = r.unit();
            // t is the depth: 0 lies just below the horizon, and 1 lies 14 px below the canvas so
            // that the front row is cut off by the frame. Size follows it from 0.5 to 1.4.
            const double y = horizon + 4 + (h + 10 - horizon) * t;
            const double x = r.range(-10, w + 10);
            const double size = (0.5 + 0.9 * t);
            const QPointF at(x, y);
            // A plant is also dropped when the point just below its base is in the river, which
            // keeps a strip free above the water's edge. At t = 0.5 the size is 0.95 and the strip
            // 13.3 px.
            if (river.contains(at) || river.contains(at + QPointF(0, 14 * size)))
                continue;
            // Shore means water within 26 px times the size to the left or right, about 25 px at t
            // = 0.5.
            const bool shore = river.contains(at + QPointF(26 * size, 0)) || river.contains(at - QPointF(26 * size, 0));
            if (QRectF(w * 0.02, h * 0.38, w * 0.24, h * 0.3).contains(at))
                continue; // the hut stands there
            add(y, [&, at, size, shore](Rng& q) {
                // Away from the shore the first coin is not tossed and the plant is undergrowth.
                // On the shore about half are undergrowth, a quarter reeds and a quarter rocks.
                if (shore && q.chance(0.5))
                    q.chance(0.5) ? reeds(near, q, at, q.range(18, 26) * size) : mossyRock(near, q, at, q.range(9, 15) * size, q.range(5, 8) * size);
                else
                    undergrowth(near, q, at, q.range(28, 44) * size);
            });
        }
        d.paint();
        dappledLight(near, r, QRectF(0, horizon, w, h - horizon), 8);
        canopyShade(near, w, h);
        for (int i = 0; i < 4; ++i)
            butterfly(near, r, QPointF(r.range(w * 0.1, w * 0.9), r.range(h * 0.5, h * 0.85)), r.range(4, 6));
        {
            // Overhead, painted last over the rest.
            auto& top = near;
            Rng r = rng.fork(5);
            bough(top, r, QPointF(-10, h * 0.1), QPointF(w * 0.3, h * 0.06), 16);
            // At 0.2 of the width the straight line between the bough's ends is at about 0.073 of
            // the height, so the bird sits on the bough; move one and the other has to follow.
            parrot(top, r, QPointF(w * 0.2, h * 0.075), 34, false);
        }
    }
}

// A trail through the forest: the path winds in past a signpost, an explorer's kit resting on a
// carved stone, ferns and great trunks on both sides. Behind the rules panel, so kept calm.
void trailView(LitCanvas& c, Rng& rng)
{
    const double w = c.width(), h = c.height();
    const double horizon = h * 0.52;
    sky(c.backdrop(), w, h, horizon);
    {
        auto& far = c.layer({.haze = 0.55, .reliefScale = 0.6});
        Rng r = rng.fork(1);
        farForest(far, r, w, horizon, h * 0.3);
    }
    {
        Rng r = rng.fork(2);
        lightShafts(c.backdrop(), r, w, h, 6);
    }
    {
        auto& near = c.layer({.dropShadow = 0.3, .dropOffset = 5});
        Rng r = rng.fork(3);
        ground(near, r, w, horizon - 6, h, QColor(138, 118, 84), QColor(96, 132, 60), 0);
        QPainterPath path;
        // The same order as the river's outline: left edge down, across 10 px below the canvas,
        // right edge up. The path widens from 0.06 of the width at the horizon to 0.45 at the
        // bottom.
        path.moveTo(w * 0.46, horizon);
        path.cubicTo(w * 0.6, horizon + 40, w * 0.3, horizon + 90, w * 0.34, h * 0.8);
        path.cubicTo(w * 0.36, h * 0.9, w * 0.3, h * 0.95, w * 0.25, h + 10);
        path.lineTo(w * 0.7, h + 10);
        path.cubicTo(w * 0.62, h * 0.9, w * 0.6, h * 0.85, w * 0.56, h * 0.75);
        path.cubicTo(w * 0.5, horizon + 80, w * 0.64, horizon + 30, w * 0.52, horizon);
        path.closeSubpath();
        {
            // A worn, darker verge, grit and boot prints.
            QPainterPathStroker verge;
            verge.setWidth(6);
            // The 6 px stroke is centred on the outline, so the union is 3 px larger than the
            // path. Filling the path again on top leaves that 3 px as the darker rim; the bands,
            // grit and prints must come after both fills or they would be covered.
            near.fill(path.united(verge.createStroke(path)), QColor(120, 100, 70), Material::Plaster, Relief::flat(0.1));
            near.fill(path, QColor(160, 134, 96), Material::Plaster, Relief::flat(0.2));
            bands(near, path, QPointF(0, horizon), QPointF(0, h), QColor(150, 132, 100), QColor(168, 138, 96), 8);
            Rng pr = r.fork(31);
            for (int i = 0; i < 500; ++i) {
                const QPointF at(pr.range(w * 0.2, w * 0.75), pr.range(horizon, h));
                // Grit is scattered over a box and kept where it hits the path, so fewer than 500
                // grains are drawn wherever the box reaches past the edges.
                if (path.contains(at))
                    near.paint(ellipse(at, pr.range(0.4, 1.0), pr.range(0.3, 0.7)), pr.chance(0.5) ? QColor(80, 60, 40, 140) : QColor(215, 195, 155, 140));
            }
            // Two straight runs, the second set off from the first, let the trail of prints follow
            // the bend.
            footprints(near, pr, QPointF(w * 0.5, h * 0.62), QPointF(w * 0.46, h * 0.78));
            footprints(near, pr, QPointF(w * 0.44, h * 0.8), QPointF(w * 0.47, h * 0.98));
        }
        Depth d;
        auto add = [&](double y, auto paint) {
            Rng rr = r.fork(std::uint64_t(y * 100) + 17);
            d.add(y, [rr, paint]() mutable { paint(rr); });
        };
        add(h * 0.74, [&](Rng& q) { signpost(near, q, QPointF(w * 0.64, h * 0.74), 60); });
        // The block's top is at 0.86 h - 26, the same y as the backpack's base. One callback draws
        // both, so the pack cannot be sorted behind its stone.
        add(h * 0.86, [&](Rng& q) {
            stoneBlock(near, q, QRectF(w * 0.72, h * 0.86 - 26, 48, 26), true, 0.7);
            backpack(near, q, QPointF(w * 0.75, h * 0.86 - 26), 30);
        });
        add(h * 0.9, [&](Rng& q) { crate(near, q, QRectF(w * 0.14, h * 0.9 - 30, 40, 30), QColor(165, 128, 82)); });
        add(h * 0.66, [&](Rng& q) { stele(near, q, QPointF(w * 0.3, h * 0.66), 22, 44); });
        add(h * 0.78, [&](Rng& q) { giantTree(near, q, QPointF(w * 0.06, h * 0.78), 48); });
        add(h * 0.7, [&](Rng& q) { palm(near, q, QPointF(w * 0.88, h * 0.7), 220, -30); });
        add(h * 0.6, [&](Rng& q) { stiltHut(near, q, QPointF(w * 0.7, h * 0.6), 70, 96); });
        add(h * 0.8, [&](Rng& q) { rubble(near, q, QPointF(w * 0.22, h * 0.8), 56); });
        add(h * 0.95, [&](Rng& q) { urn(near, q, QPointF(w * 0.8, h * 0.96), 26); });
        add(h * 0.8, [&](Rng& q) { tent(near, q, QPointF(w * 0.8, h * 0.8), 110, 76, QColor(180, 170, 125)); });
        add(h * 0.84, [&](Rng& q) { campfire(near, q, QPointF(w * 0.66, h * 0.86), 26); });
        for (int i = 0; i < 140; ++i) {
            const double t = r.unit();
            const double y = horizon + 4 + (h + 10 - horizon) * t;
            const double size = 0.5 + 0.9 * t;
            const QPointF at(r.range(-10, w + 10), y);
            if (path.contains(at) || path.contains(at + QPointF(18 * size, 0)) || path.contains(at - QPointF(18 * size, 0)))
                continue;
            // Two boxes are kept free of undergrowth: the upper one round the stilt hut, the lower
            // one round the tent, campfire, signpost, palm and carved stone. If one of these
            // moves, its box has to move too.
            if (QRectF(w * 0.62, h * 0.36, w * 0.18, h * 0.26).contains(at) || QRectF(w * 0.6, h * 0.64, w * 0.3, h * 0.24).contains(at))
                continue;
            add(y, [&, at, size](Rng& q) { undergrowth(near, q, at, q.range(28, 46) * size); });
        }
        // Stepping stones along the path.
        for (int i = 0; i < 9; ++i) {
            const double t = (i + 0.5) / 9;
            const QPointF at = QPointF(w * 0.47, horizon) + (QPointF(w * 0.47, h) - QPointF(w * 0.47, horizon)) * t;
            // The stones follow a straight line bent by a sine that grows with nearness: t = 0.5
            // shifts a stone 9 px to the right, the last one (t = 0.94) about 28 px to the left.
            const QPointF p(at.x() + 30 * std::sin(t * 5) * t, at.y());
            add(p.y(), [&, p, t](Rng& q) { mossyRock(near, q, p, (5 + 12 * t), (2.5 + 5 * t)); });
        }
        Rng lr = r.fork(9);
        // litter() is handed the same Depth, so it has to be called before d.paint() for what it
        // queues to appear.
        litter(near, lr, QRectF(w * 0.3, horizon + 20, w * 0.4, h - horizon - 20), 14, d);
        d.paint();
        dappledLight(near, r, QRectF(0, horizon, w, h - horizon), 10);
        canopyShade(near, w, h);
        for (int i = 0; i < 5; ++i)
            butterfly(near, r, QPointF(r.range(w * 0.1, w * 0.9), r.range(h * 0.4, h * 0.85)), r.range(4, 6));
    }
}

} // namespace zorvik::art::jungle
