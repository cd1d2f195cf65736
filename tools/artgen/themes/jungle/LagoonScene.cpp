/*
 * Builds the lagoon picture from back to front: backdrop, hazy far forest, a middle layer with the
 * cliff and its fall, and a near layer with pool, bank and overhead boughs. In the cliff and
 * around the pool, painters are queued in a Depth under a y key and run by paint(), so that things
 * lower in the picture cover those behind. lagoonScene only forks its Rng and gives each block a
 * stream of its own, so extra draws in one leave the others alone. Queued closures refer to layers
 * and locals, which must outlive paint().
 */
#include "Scenes.h"

#include <QPainterPathStroker>

#include <algorithm>

namespace zorvik::art::jungle {

namespace {

// A broken, angular block of the cliff: flat faces and sharp edges among the rounded boulders.
void slab(LitLayer& l, Rng& rng, QPointF c, double rx, double ry)
{
    const QColor stone = mix(QColor(128, 126, 112), QColor(104, 98, 86), rng.unit());
    l.contactShadow(c + QPointF(rx * 0.3, ry * 0.7), rx * 1.2, ry * 0.45, 0.6);
    std::vector<QPointF> corners;
    const int n = rng.integer(5, 7);
    const double turn = rng.range(0, 1);
    for (int k = 0; k < n; ++k) {
        // Each corner has its own slot of 1 / n of a turn and moves by about a quarter of it, so
        // the corners stay in order and the outline does not cross itself. With n = 6 a slot is 60
        // degrees and the jitter 15. turn rotates the whole stone.
        const double a = (k + turn + rng.spread(0.25)) * 2 * 3.14159265 / n;
        corners.push_back(c + QPointF(std::cos(a) * rx * rng.range(0.85, 1.05), std::sin(a) * ry * rng.range(0.85, 1.05)));
    }
    const QPainterPath shape = chipped(corners, rng, std::min(rx, ry) * 0.08);
    l.fill(shape, stone, Material::Stone, Relief::round(std::min(ry * 0.7, 10.0), std::min(rx, ry) * 0.35, 0.5));
    // The lit top face, a flat plane catching the sun.
    l.paint(shape.intersected(rect(QRectF(c.x() - rx * 1.2, c.y() - ry * 1.2, rx * 2.4, ry * rng.range(0.5, 0.8)))), Colours::alpha(shade(stone, 1.15), 0.5));
    if (rng.chance(0.7)) {
        // Intersecting the blob with the stone lets the moss follow its edge; the blob alone is
        // centred near the top and would spread into the air.
        const QPainterPath cap = shape.intersected(blob(c + QPointF(-rx * 0.2, -ry * 0.9), rx * rng.range(0.5, 0.9), ry * 0.4, rng, 0.3, 10));
        l.fill(cap, Colours::alpha(vary(QColor(104, 134, 58), rng, 0.05), 0.92), Material::Foliage, Relief::keep());
    }
}

// A cliff of stacked, mossy boulders between `left` and `right`, from `top` down to `foot`.
void boulderCliff(LitLayer& l, Rng& rng, double left, double right, double top, double foot, double gapX, double gapW)
{
    // The cliff's top: ledges stepping down away from the fall.
    auto edgeAt = [&](double x) {
        // Larger y is lower, so the edge falls by a tenth of the distance from the fall and by a
        // further 0.35 per unit beyond 150. At d = 250 that is 25 + 35 = 60 below top. The two
        // sines move it by at most 28 either way.
        const double d = std::abs(x - gapX);
        return top + d * 0.1 + 18 * std::sin(x * 0.045) + 10 * std::sin(x * 0.11 + 1.3) + (d > 150 ? (d - 150) * 0.35 : 0);
    };
    // A solid mass goes in first, so stone and not sky shows through the joints between boulders
    // and in the gap left for the fall.
    std::vector<QPointF> outline{QPointF(left, foot)};
    for (double x = left; x <= right; x += 14)
        outline.push_back(QPointF(x, edgeAt(x) - 6));
    outline.push_back(QPointF(right, foot));
    l.fill(polygon(outline), QColor(88, 94, 78), Material::Stone, Relief::round(5, 16, 1));
    // The cliff's crest grown over with moss and low plants.
    for (double x = left; x <= right; x += rng.range(10, 18)) {
        const QPointF at(x, edgeAt(x) - 4);
        l.fill(blob(at, rng.range(8, 16), rng.range(3, 6), rng, 0.3, 10).intersected(polygon(outline)), vary(QColor(98, 130, 60), rng, 0.06), Material::Foliage,
            Relief::round(6, 2, 5));
    }
    Depth d;
    double y = top;
    int row = 0;
    while (y < foot + 4) {
        // t runs from 0 at the top to about 1 at the foot, and the base size with it from 9 to 18,
        // so stones double downwards. foot must lie below top, or the division breaks down.
        const double t = (y - top) / (foot - top);
        const double ry0 = 9 + 9 * t;
        // Odd rows start further right by one base size, so joints do not line up from row to row.
        double x = left + rng.range(-8, 8) + (row % 2) * ry0;
        while (x < right) {
            // Boulders of every size: cobbles between great slabs.
            const double rx = ry0 * rng.range(0.7, 2.4) * (rng.chance(0.15) ? 1.7 : 1.0);
            // The cap of 0.9 * rx keeps boulders wider than tall. For rx = 10 the height radius is
            // at most 9, whatever the second draw gives.
            const double ry = std::min(rx * 0.9, ry0 * rng.range(0.6, 1.4) * (rx > ry0 * 2.5 ? 1.3 : 1.0));
            const double cy = y + rng.spread(ry0 * 0.4);
            // Leaves out stones in the fall's path or above the cliff's edge. With a gap of 64 and
            // rx = 20 the centre must be more than 40 from gapX, so a stone may still reach a
            // little into the gap. The step in x is taken either way, or the loop would not end.
            if (std::abs(x - gapX) > gapW * 0.5 + rx * 0.4 && cy > edgeAt(x) + ry * 0.4) {
                Rng r = rng.fork(std::uint64_t(x * 7 + cy * 1000));
                const QPointF at(x, cy);
                // Spray darkens the rock beside the fall.
                const double wet = std::clamp(1 - (std::abs(x - gapX) - gapW * 0.5) / 70, 0.0, 1.0);
                // The stone's own stream is copied into the closure, so its look does not depend
                // on when it is painted. Drawing from that copy changes it, hence mutable.
                d.add(cy, [&l, r, at, rx, ry, wet]() mutable {
                    if (r.chance(0.35))
                        slab(l, r, at, rx, ry);
                    else
                        mossyRock(l, r, at, rx, ry);
                    // An ellipse a little smaller than the stone stands in for its outline,
                    // whichever kind was painted, and bounds both the wet film and the crack.
                    const QPainterPath body = ellipse(at, rx * 0.95, ry * 0.9);
                    if (wet > 0) {
                        l.paint(body, QColor(30, 40, 38, int(150 * wet)));
                        l.paint(ellipse(at + QPointF(-rx * 0.3, -ry * 0.4), rx * 0.35, ry * 0.12), QColor(220, 235, 235, int(90 * wet)));
                    }
                    if (r.chance(0.45)) {
                        // A crack down the stone.
                        QPainterPath crack;
                        QPointF p = at + QPointF(r.spread(rx * 0.5), -ry * 0.8);
                        crack.moveTo(p);
                        for (int k = 0; k < 4; ++k) {
                            // Four steps of 0.4 * ry lead from 0.8 above the centre to 0.8 below
                            // it, while the crack wanders sideways. The intersection cuts off
                            // whatever leaves the stone.
                            p += QPointF(r.spread(rx * 0.25), ry * 0.4);
                            crack.lineTo(p);
                        }
                        QPainterPathStroker st;
                        st.setWidth(r.range(0.7, 1.2));
                        const QPainterPath cut = st.createStroke(crack).intersected(body);
                        l.carve(cut, -1.5);
                        l.paint(cut, QColor(30, 32, 28, 200));
                    }
                });
                // Below 0.5 means more than 35 units from the gap's border, which keeps these
                // plants out of the heaviest spray. The larger key places them in front of the
                // stone they hang from.
                if (rng.chance(0.3) && wet < 0.5) {
                    // A fern or a tuft rooted in the joint beside the stone, hanging out of it.
                    Rng rp = rng.fork(std::uint64_t(x * 5 + cy * 3));
                    const QPointF joint(x + rx * 0.95, cy + ry * 0.15);
                    d.add(cy + ry * 0.6, [&l, rp, joint, ry0]() mutable {
                        if (rp.chance(0.6))
                            fern(l, rp, joint, rp.range(0.9, 1.4) * ry0);
                        else
                            tuft(l, rp, joint, rp.range(0.6, 0.9) * ry0, QColor(96, 140, 56));
                    });
                }
                if (rng.chance(0.22) && wet < 0.3) {
                    Rng rp = rng.fork(std::uint64_t(x * 3 + cy));
                    const int kind = rng.integer(0, 3);
                    // A key just above the stone's own puts the plant directly after it. kind is
                    // drawn before queuing and copied in, while the remaining variation comes from
                    // rp.
                    d.add(cy + 0.01, [&l, rp, at, ry, kind]() mutable {
                        const QPointF on(at.x() + rp.spread(6), at.y() - ry * 0.55);
                        if (kind == 0)
                            fern(l, rp, on, rp.range(16, 26));
                        else if (kind == 1)
                            bromeliad(l, rp, on, rp.range(16, 24));
                        else if (kind == 2)
                            leafyBush(l, rp, on, rp.range(14, 22), QColor(80, 135, 55));
                        else
                            orchids(l, rp, on, rp.range(9, 12));
                    });
                }
            }
            // The step is at most twice rx, so neighbours of like size touch or overlap.
            x += rx * rng.range(1.5, 2.0);
        }
        y += ry0 * rng.range(1.2, 1.5);
        ++row;
    }
    d.paint();
}

} // namespace

// A waterfall pours over a cliff of mossy boulders into a still pool with lilies; palms and
// great trees stand above, frogs sit on the pads, parrots on a bough.
void lagoonScene(LitCanvas& c, Rng& rng)
{
    const double w = c.width(), h = c.height();
    // Everything below hangs on these lines. For h = 500 the cliff starts at 100 and the pool at
    // 320, and the bank defined further down lies at 410.
    const double cliffTop = h * 0.2, pool = h * 0.64, fallX = w * 0.56;
    sky(c.backdrop(), w, h, h * 0.4);
    {
        auto& far = c.layer({.haze = 0.55, .reliefScale = 0.6});
        Rng r = rng.fork(1);
        farForest(far, r, w, h * 0.36, h * 0.28);
    }
    {
        Rng r = rng.fork(2);
        lightShafts(c.backdrop(), r, w, h, 4);
    }
    {
        auto& mid = c.layer({.haze = 0.12, .reliefScale = 0.85, .dropShadow = 0.3, .dropOffset = 5});
        Rng r = rng.fork(3);
        // Trees standing on the cliff's top, then the cliff, then the fall.
        for (double x = w * 0.2; x < w * 0.95; x += r.range(60, 90)) {
            Rng rr = r.fork(std::uint64_t(x));
            // Keeps trunks at least 40 from the fall's middle. The step sits in the loop header,
            // so continue still moves on.
            if (std::abs(x - fallX) < 40)
                continue;
            if (rr.chance(0.5))
                palm(mid, rr, QPointF(x, cliffTop + std::abs(x - fallX) * 0.1 + 30), rr.range(110, 150), rr.spread(25));
            else
                canopyTree(mid, rr, QPointF(x, cliffTop + std::abs(x - fallX) * 0.1 + 30), rr.range(90, 120), rr.range(40, 55), QColor(84, 132, 70));
        }
        // The gap of 64 is wider than the 56 given to the waterfall, which is drawn afterwards and
        // so covers stones that reach in.
        boulderCliff(mid, r, w * 0.1, w * 1.02, cliffTop, pool + 6, fallX, 64);
        waterfall(mid, r, fallX, cliffTop - 2, pool + 4, 56);
        // The forest's edge on the left, great trunks in the gloom.
        Rng gt = r.fork(77);
        giantTree(mid, gt, QPointF(w * 0.05, pool + 4), 42);
        liana(mid, gt, QPointF(w * 0.05, h * 0.12), QPointF(w * 0.2, h * 0.02), 60);
        for (int i = 0; i < 4; ++i)
            undergrowth(mid, gt, QPointF(gt.range(0, w * 0.2), pool + gt.range(-6, 6)), gt.range(24, 36));
        // A bough off the great trunk, the toucan perched on it.
        {
            const QPointF from(w * 0.05 + 14, h * 0.5), to(w * 0.2, h * 0.43);
            bough(mid, gt, from, to, 9);
            QPainterPath p;
            p.moveTo(from);
            // This path serves only to find the perch, 62 % along it. It has to match the limb
            // that bough() draws between the same two points, or the bird would float or sink.
            p.quadTo((from + to) / 2 + QPointF(0, std::abs(to.x() - from.x()) * 0.12), to);
            const QPointF perch = p.pointAtPercent(0.62);
            toucan(mid, gt, perch + QPointF(0, -2.5), 34, false);
        }
    }
    {
        auto& near = c.layer({.dropShadow = 0.3, .dropOffset = 5});
        Rng r = rng.fork(4);
        const double bank = h * 0.82;
        // The ground starts 4 above the pool line while the cliff ends 6 below it, so the near
        // layer overlaps the cliff's foot and leaves no gap.
        ground(near, r, w, pool - 4, h, QColor(140, 118, 84), QColor(96, 132, 60));
        // The pool.
        std::vector<QPointF> edge;
        for (int k = 0; k <= 16; ++k) {
            const double a = 3.14159265 * 2 * k / 16;
            edge.push_back(QPointF(fallX + std::cos(a) * w * 0.42 * (1 + r.spread(0.05)),
                (pool + bank) / 2 + std::sin(a) * (bank - pool) * 0.55 * (1 + r.spread(0.06))));
        }
        // The point for k = 16 lies at the same angle as the first but has jitter of its own;
        // kept, it would put a kink where the curve closes.
        edge.pop_back();
        const QPainterPath basin = smoothClosed(edge);
        water(near, r, basin, pool - 10, bank + 10);
        // Rings spreading out from where the fall strikes, foam drifting on them.
        {
            Rng rr = r.fork(41);
            near.pool(QPointF(fallX, pool + 2), 80, 18, QColor(235, 248, 248, 120));
            ripples(near, rr, QPointF(fallX, pool + 2), 40, 5);
            // The white heap of foam where the water strikes, spray flung up over the fall's foot.
            for (int i = 0; i < 70; ++i) {
                const double t = rr.unit();
                // Small t gives blobs that are high, large and close to the middle, large t ones
                // that are low, small and spread out, and together they form a heap.
                const QPointF at(fallX + rr.spread(26 + 22 * t), pool - 2 - rr.range(0, 14) * (1 - t) + rr.range(0, 6));
                const double rad = rr.range(4, 9) * (1 - 0.35 * t);
                near.fill(blob(at, rad, rad * 0.7, rr, 0.25, 9), QColor(246, 251, 252), Material::Snow, Relief::round(3 + 2 * (1 - t), rad * 0.8, 1));
            }
            for (int i = 0; i < 12; ++i)
                near.fill(ellipse(QPointF(fallX + rr.spread(40), pool - rr.range(10, 26)), rr.range(0.8, 1.6), rr.range(0.8, 1.6)), QColor(248, 252, 253, 200),
                    Material::Plain, Relief::flat(10));
            near.pool(QPointF(fallX, pool - 14), 70, 26, QColor(244, 250, 252, 150));
            for (int i = 0; i < 30; ++i) {
                const double t = rr.unit();
                const QPointF at(fallX + rr.spread(40 + 60 * t), pool + rr.range(-3, 4) + 12 * t);
                const double rad = rr.range(2, 5) * (1 - 0.5 * t);
                // Foam drifts up to 12 units forward and shrinks to half its size with t. Clipping
                // to the basin keeps it off the bank.
                near.fill(blob(at, rad, rad * 0.5, rr, 0.25, 8).intersected(basin), QColor(236, 246, 248, 220), Material::Snow, Relief::round(1.5, 1, 0.5));
            }
        }
        Depth d;
        auto add = [&](double y, auto paint) {
            Rng rr = r.fork(std::uint64_t(y * 100) + 17);
            // Each painter takes a copy of its own stream, forked from its y. The lambdas passed
            // in copy their loop values, which are gone by the time d.paint() runs, and refer to
            // the rest, which lives until the block ends.
            d.add(y, [rr, paint]() mutable { paint(rr); });
        };
        // Lily pads in drifts, frogs on a few.
        for (int i = 0; i < 44; ++i) {
            const QPointF at(fallX + r.spread(w * 0.7), r.range(pool + 18, bank - 4));
            // The 44 are attempts, not pads: points outside the pool or within 40 of the fall's
            // middle are dropped.
            if (!basin.contains(at) || std::abs(at.x() - fallX) < 40)
                continue;
            const bool withFrog = r.chance(0.18);
            add(at.y(), [&, at, withFrog](Rng& q) {
                // Pads grow towards the viewer, from a factor of 0.7 at the pool's far line to 1.2
                // at the bank; halfway it is 0.95. The frog is painted in the same closure, so
                // nothing can come between it and its pad.
                const double rad = q.range(10, 18) * (0.7 + 0.5 * (at.y() - pool) / (bank - pool));
                lilyPad(near, q, at, rad, !withFrog && q.chance(0.35));
                if (withFrog)
                    frog(near, q, at + QPointF(0, 1), rad * 0.9);
            });
        }
        // Stones round the pool's rim.
        for (int k = 0; k < 22; ++k) {
            // Angles from 0.05 to 0.95 of pi have a positive sine, and with y growing downwards
            // that is the near half of the rim. The far side, where the fall strikes, stays free
            // of stones.
            const double a = 3.14159265 * (0.05 + 0.9 * k / 21.0);
            const QPointF at(fallX + std::cos(a) * w * 0.41, (pool + bank) / 2 + std::sin(a) * (bank - pool) * 0.55);
            add(at.y(), [&, at](Rng& q) { mossyRock(near, q, at + QPointF(q.spread(6), q.spread(3)), q.range(10, 20), q.range(6, 11)); });
        }
        for (double x : {w * 0.12, w * 0.25, w * 0.82, w * 0.95})
            add(bank - 6, [&, x](Rng& q) { reeds(near, q, QPointF(x, bank - 4), q.range(22, 32)); });
        // The bank before the pool: undergrowth, flowers, a fallen log with a toucan.
        for (int i = 0; i < 48; ++i) {
            const double x = w * (i % 16 + r.range(0, 0.9)) / 16;
            // Three rows of 16, each plant in its own sixteenth of the width. For h = 500 they lie
            // at 432 to 450, 450 to 485 and 485 to 520, so the last is rooted partly below the
            // picture and closes its lower edge.
            const double y = i < 16 ? r.range(bank + 22, bank + 40) : i < 32 ? r.range(bank + 40, h * 0.97) : r.range(h * 0.97, h * 1.04);
            add(y, [&, x, y](Rng& q) { undergrowth(near, q, QPointF(x, y), q.range(36, 56)); });
        }
        // The forest's edge on both sides of the pool.
        for (int i = 0; i < 10; ++i) {
            const double x = i < 5 ? r.range(0, w * 0.14) : r.range(w * 0.9, w);
            const double y = r.range(pool, bank);
            add(y, [&, x, y](Rng& q) { undergrowth(near, q, QPointF(x, y), q.range(36, 56)); });
        }
        // Log and stele have keys in front of the pool yet below bank + 22, where the undergrowth
        // begins, so the plants can overlap their feet.
        add(bank + 8, [&](Rng& q) { logSeat(near, q, QPointF(w * 0.44, bank + 8), 90); });
        add(bank + 4, [&](Rng& q) { stele(near, q, QPointF(w * 0.7, bank + 6), 24, 46); });
        d.paint();
        // Light and shade are laid on after d.paint() so that they fall on all the queued things;
        // butterflies and boughs come later still.
        dappledLight(near, r, QRectF(0, bank, w, h - bank), 8);
        canopyShade(near, w, h);
        for (int i = 0; i < 5; ++i)
            butterfly(near, r, QPointF(r.range(w * 0.1, w * 0.9), r.range(h * 0.4, h * 0.8)), r.range(4, 6.5));
        {
            // Overhead, painted last over the rest.
            auto& top = near;
            Rng r = rng.fork(5);
            bough(top, r, QPointF(w + 10, h * 0.12), QPointF(w * 0.62, h * 0.06), 18);
            parrot(top, r, QPointF(w * 0.8, h * 0.1), 36, true);
            parrot(top, r, QPointF(w * 0.7, h * 0.08), 32, false);
            bananas(top, r, QPointF(w * 0.9, h * 0.13), 28);
            Rng fr = rng.fork(6);
            canopyFringe(top, fr, w, 0.25, 0.6);
        }
    }
}

} // namespace zorvik::art::jungle
