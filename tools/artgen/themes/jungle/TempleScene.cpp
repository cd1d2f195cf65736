/*
 * Draws a ruined temple back to front: sky and light shafts on the backdrop, then a far, a middle
 * and a near layer. Positions are shares of the canvas plus pixel offsets, tied together by the
 * plaza line at 0.6 of the height and the pyramid's axis at 0.52 of the width. Standing things are
 * queued in a Depth as callbacks keyed by a ground y, and nothing queued appears until its paint()
 * runs. Ground and causeway are therefore drawn before the queue is painted, and light, shade and
 * overhead foliage after it. Random draws come from numbered forks of the caller's Rng.
 */
#include "Scenes.h"

#include <QPainterPathStroker>

#include <algorithm>

namespace zorvik::art::jungle {

namespace {

constexpr double kPi = 3.14159265358979;

// A causeway of flagstones running to the pyramid's foot, in perspective: narrow far away,
// broad near; each slab its own shape and shade, grass in the joints, some missing.
void causeway(LitLayer& l, Rng& rng, double cx, double top, double bottom, double farWidth, double nearWidth)
{
    const QColor tones[] = {QColor(152, 146, 124), QColor(140, 136, 120), QColor(162, 150, 124), QColor(146, 132, 112)};
    // The whole trapezoid is laid as grass first; the joints and the skipped slabs below are
    // simply places where this bed stays uncovered.
    l.fill(polygon({QPointF(cx - farWidth / 2, top), QPointF(cx + farWidth / 2, top), QPointF(cx + nearWidth / 2, bottom),
               QPointF(cx - nearWidth / 2, bottom)}),
        QColor(84, 100, 60), Material::Grass, Relief::flat(0.1));
    double y = top;
    int row = 0;
    // Rows grow from 6 px deep at the far end to nearly 26 px at the near end (16 px halfway),
    // which gives the perspective. The 6 px minimum guarantees that y advances, so the loop ends;
    // the last row is cut off at `bottom`.
    while (y < bottom) {
        const double t0 = (y - top) / (bottom - top);
        const double rowH = 6 + 20 * t0;
        const double y1 = std::min(bottom, y + rowH);
        const double t1 = (y1 - top) / (bottom - top);
        const double w0 = farWidth + (nearWidth - farWidth) * t0, w1 = farWidth + (nearWidth - farWidth) * t1;
        // Three and four slabs alternate from row to row, so the joints do not line up into long
        // lines.
        const int slabs = 3 + (row % 2);
        // Cuts are shares of the row's width. The ends stay at exactly 0 and 1 to keep the
        // causeway's sides straight, while the inner cuts shift by a fraction of one slab.
        std::vector<double> cuts{0};
        for (int k = 1; k < slabs; ++k)
            cuts.push_back((k + rng.spread(0.25)) / slabs);
        cuts.push_back(1);
        for (int k = 0; k < slabs; ++k) {
            if (rng.chance(0.08))
                continue;
            const double a = cuts[std::size_t(k)], b = cuts[std::size_t(k) + 1];
            const double g = 0.6 + 1.2 * t0; // joints widen near
            // Corners run top left, top right, bottom right, bottom left; the crack below relies
            // on that order. The top edge is measured on width w0 and the bottom edge on w1, so
            // the sides converge with the trapezoid. Both neighbours step back by g, so a joint is
            // 2g wide: 1.2 px far away, up to 3.6 px near.
            const std::vector<QPointF> corners{QPointF(cx - w0 / 2 + w0 * a + g, y + g * 0.6), QPointF(cx - w0 / 2 + w0 * b - g, y + g * 0.6),
                QPointF(cx - w1 / 2 + w1 * b - g, y1 - g * 0.6), QPointF(cx - w1 / 2 + w1 * a + g, y1 - g * 0.6)};
            const QPainterPath slab = chipped(corners, rng, 0.4 + 1.2 * t0);
            const QColor stone = vary(tones[rng.integer(0, 3)], rng, 0.03);
            l.fill(slab, stone, Material::Stone, Relief::round(2 + 2 * t0, 1 + 2 * t0, 0.3));
            if (rng.chance(0.2)) {
                QPainterPathStroker st;
                st.setWidth(0.6 + 0.4 * t0);
                QPainterPath crack;
                // The crack runs from a point on the top edge through the slab's middle to a point
                // on the bottom edge. It is clipped to the chipped outline so that it does not run
                // out into the grass, and the same shape is both carved and tinted so groove and
                // dark line coincide.
                crack.moveTo(corners[0] + (corners[1] - corners[0]) * rng.range(0.2, 0.8));
                crack.lineTo((corners[0] + corners[2]) / 2 + QPointF(rng.spread(4), 0));
                crack.lineTo(corners[3] + (corners[2] - corners[3]) * rng.range(0.2, 0.8));
                l.carve(st.createStroke(crack).intersected(slab), -1);
                l.paint(st.createStroke(crack).intersected(slab), Colours::alpha(shade(stone, 0.6), 0.7));
            }
        }
        y = y1;
        ++row;
    }
}

// A root crawling over the stones.
void root(LitLayer& l, Rng& rng, QPointF from, QPointF to, double width)
{
    std::vector<QPointF> pts{from};
    // Three waypoints at a quarter, half and three quarters of the way wander in proportion to the
    // root's width; both ends stay exactly where the caller put them.
    for (int k = 1; k < 4; ++k)
        pts.push_back(from + (to - from) * (k / 4.0) + QPointF(rng.spread(width * 2), rng.spread(width * 2)));
    pts.push_back(to);
    l.fill(
        taperedBand(smoothOpen(pts), width, width * 0.25), vary(QColor(130, 110, 86), rng, 0.05), Material::Bark, Relief::round(9, width * 0.5, 4));
}

} // namespace

// The temple in the forest: a stepped pyramid in the haze, walls and a gateway of carved stone,
// a plaza of cracked flagstones with statues, columns and urns, roots and ferns taking it back.
void templeScene(LitCanvas& c, Rng& rng)
{
    const double w = c.width(), h = c.height();
    const double plaza = h * 0.6;
    sky(c.backdrop(), w, h, h * 0.45);
    {
        auto& far = c.layer({.haze = 0.55, .reliefScale = 0.6});
        Rng r = rng.fork(1);
        farForest(far, r, w, h * 0.5, h * 0.32);
    }
    {
        Rng r = rng.fork(2);
        lightShafts(c.backdrop(), r, w, h, 5);
    }
    {
        auto& mid = c.layer({.haze = 0.2, .reliefScale = 0.85, .dropShadow = 0.3, .dropOffset = 5});
        Rng r = rng.fork(3);
        // The foot lies 2 px above the near layer's ground edge, and the causeway starts 1 px
        // above the foot on the same axis, so the three meet without a gap.
        pyramid(mid, r, QPointF(w * 0.52, plaza - 6), 330, 250, 6);
        Depth d;
        for (double x : {w * 0.22, w * 0.83}) {
            Rng rr = r.fork(std::uint64_t(x));
            // The callback owns a copy of its generator, so the order in which the queue is
            // painted cannot change how this palm looks. The keys in this block put palms (plaza -
            // 8) behind walls (plaza - 4) and walls behind the undergrowth (plaza - 2).
            d.add(plaza - 8, [&mid, rr, x, h, plaza]() mutable { palm(mid, rr, QPointF(x, plaza - 10), rr.range(150, 190), rr.spread(30)); });
        }
        // Walls to both sides of the pyramid, overgrown.
        d.add(plaza - 4, [&mid, rr = r.fork(11), w, plaza]() mutable { stoneWall(mid, rr, QRectF(-5, plaza - 56, w * 0.3, 52), 13, 0.8); });
        d.add(plaza - 4, [&mid, rr = r.fork(12), w, plaza]() mutable { stoneWall(mid, rr, QRectF(w * 0.74, plaza - 50, w * 0.3, 46), 12, 0.8); });
        for (int i = 0; i < 10; ++i) {
            // Five plants go to the left and five to the right, leaving the middle free for the
            // pyramid.
            const double x = i < 5 ? r.range(0, w * 0.28) : r.range(w * 0.75, w);
            Rng rr = r.fork(std::uint64_t(i) + 40);
            d.add(plaza - 2, [&mid, rr, x, plaza]() mutable { undergrowth(mid, rr, QPointF(x, plaza - 2 - rr.range(0, 4)), rr.range(22, 34)); });
        }
        d.paint();
    }
    {
        auto& near = c.layer({.dropShadow = 0.3, .dropOffset = 5});
        Rng r = rng.fork(4);
        ground(near, r, w, plaza - 4, h, QColor(130, 115, 86), QColor(92, 128, 60));
        // The causeway uses a varying number of draws, depending on missing and cracked slabs.
        // They are taken from a fork of their own rather than from r, which places the things that
        // follow.
        Rng pr = r.fork(5);
        causeway(near, pr, w * 0.52, plaza - 7, h + 4, 58, 300);
        Depth d;
        auto add = [&](double y, auto paint) {
            // The fork's tag is the y in hundredths plus 17, so y = 412.5 gives 41267; moving a
            // thing changes its tag as well as its depth. The y must not be negative, since it is
            // converted to an unsigned number.
            Rng rr = r.fork(std::uint64_t(y * 100) + 17);
            d.add(y, [rr, paint]() mutable { paint(rr); });
        };
        // Gateway columns flanking the stairs' foot, a broken one, a fallen one.
        add(plaza + 28, [&](Rng& q) { column(near, q, QPointF(w * 0.36, plaza + 28), 110, 20, false); });
        add(plaza + 28, [&](Rng& q) { column(near, q, QPointF(w * 0.68, plaza + 28), 86, 20, true); });
        add(plaza + 60, [&](Rng& q) { fallenColumn(near, q, QPointF(w * 0.72, plaza + 62), 110, 20); });
        add(plaza + 24, [&](Rng& q) { column(near, q, QPointF(w * 0.15, plaza + 26), 64, 18, true); });
        // Statue heads and steles.
        add(plaza + 70, [&](Rng& q) { statueHead(near, q, QPointF(w * 0.22, plaza + 72), 62); });
        add(plaza + 45, [&](Rng& q) { statueHead(near, q, QPointF(w * 0.88, plaza + 46), 50); });
        // Stele and bird share one callback, which fixes their order: the toucan comes second and
        // perches 4 px above the 52 px stele.
        add(plaza + 30, [&](Rng& q) {
            stele(near, q, QPointF(w * 0.52 - 66, plaza + 32), 26, 52);
            toucan(near, q, QPointF(w * 0.52 - 68, plaza + 32 - 56), 30, true);
        });
        // Urns and scattered carved blocks.
        for (int i = 0; i < 8; ++i) {
            const QPointF at(r.range(w * 0.05, w * 0.95), r.range(plaza + 40, h * 0.95));
            // `at` is captured by value because it is gone when the callback runs in d.paint();
            // near, w, h and plaza outlive that call and may be held by reference.
            add(at.y(), [&, at](Rng& q) { urn(near, q, at, q.range(18, 30)); });
        }
        // Drums of fallen columns standing in the grass, off the causeway.
        for (int i = 0; i < 4; ++i) {
            const double t = r.range(0.3, 0.9);
            const double y = plaza + (h - plaza) * t;
            // Roughly half the causeway's width at depth t plus a 25 px margin: t = 0.5 gives
            // 117.5 px from the axis. At t = 0.9 it is 163.5 px, so the right-hand range needs a
            // canvas at least about 496 px wide to keep its ends in order.
            const double half = 35 + 115 * t + 25;
            const double x = r.chance(0.5) ? r.range(w * 0.04, w * 0.52 - half) : r.range(w * 0.52 + half, w * 0.85);
            add(y, [&, x, y, t](Rng& q) { column(near, q, QPointF(x, y), q.range(18, 30) * (0.8 + 0.4 * t), q.range(16, 22) * (0.8 + 0.4 * t), true); });
        }
        for (int i = 0; i < 10; ++i) {
            const QPointF at(r.range(w * 0.05, w * 0.95), r.range(plaza + 20, h * 0.9));
            add(at.y(), [&, at](Rng& q) {
                const double bw = q.range(24, 40), bh = q.range(16, 24);
                near.contactShadow(at + QPointF(bw * 0.3, 0), bw * 0.7, 4, 0.6);
                stoneBlock(near, q, QRectF(at.x() - bw / 2, at.y() - bh, bw, bh), q.chance(0.7), 0.6);
            });
        }
        // Broken steps up to the left wall, rubble heaps, braziers along the causeway.
        add(plaza + 40, [&](Rng& q) {
            stairs(near, q, QPointF(w * 0.1, plaza + 48), 76, 52, 5, 11);
            stele(near, q, QPointF(w * 0.1, plaza + 48 - 55), 20, 34);
        });
        for (QPointF at : {QPointF(w * 0.3, h * 0.86), QPointF(w * 0.83, h * 0.72), QPointF(w * 0.06, h * 0.93)})
            add(at.y(), [&, at](Rng& q) { rubble(near, q, at, q.range(50, 70)); });
        for (double x : {w * 0.4, w * 0.64})
            add(plaza + 90, [&, x](Rng& q) { brazier(near, q, QPointF(x + (x < w / 2 ? -30 : 30), plaza + 92), 30); });
        // An altar with offerings.
        add(plaza + 18, [&](Rng& q) {
            // The block's bottom sits on the sort key and its top 18 px higher. The offerings are
            // drawn in the same callback after the block, 1 px below its top edge, so they rest on
            // it.
            const QRectF altar(w * 0.72, plaza + 18 - 18, 56, 18);
            near.contactShadow(QPointF(altar.center().x() + 8, altar.bottom()), 36, 4, 0.6);
            stoneBlock(near, q, altar, true, 0.3);
            urn(near, q, QPointF(altar.left() + 12, altar.top() + 1), 16);
            fruitBasket(near, q, QPointF(altar.left() + 34, altar.top() + 1), 18);
        });
        // A parrot on the whole column's capital.
        add(plaza + 29, [&](Rng& q) { parrot(near, q, QPointF(w * 0.36, plaza + 28 - 118), 34, false); });
        // Roots across the plaza from the great tree on the right.
        for (int i = 0; i < 4; ++i) {
            const double y = r.range(plaza + 40, h * 0.95);
            // The root starts beyond the right edge of the picture. Its key lies 20 px above its
            // tip, so things standing near the tip are painted over it.
            add(y - 20, [&, y](Rng& q) { root(near, q, QPointF(w * 1.02, y - q.range(10, 40)), QPointF(w * q.range(0.6, 0.8), y), q.range(5, 9)); });
        }
        // Ferns and flowers in the cracks and along the front.
        for (int i = 0; i < 12; ++i) {
            // One plant falls in each twelfth of the width, which avoids bare stretches along the
            // front: i = 3 lands between 0.25 and 0.325 of the width.
            const double x = w * (i + r.range(0, 0.9)) / 12;
            const double y = r.range(h * 0.97, h * 1.04);
            add(y, [&, x, y](Rng& q) { undergrowth(near, q, QPointF(x, y), q.range(36, 56)); });
        }
        // The plaza's sides, off the causeway, taken back by the forest.
        for (int i = 0; i < 60; ++i) {
            const double t = r.unit();
            const double y = plaza + 8 + (h - plaza) * t;
            // The same half-width rule as for the drums with a 20 px margin, so t = 0.5 keeps
            // 112.5 px clear on both sides. Tries that land inside are dropped, not repeated, so
            // 60 is an upper limit.
            const double halfWay = 35 + 115 * t + 20;
            const double x = r.range(-10, w + 10);
            if (std::abs(x - w * 0.52) < halfWay)
                continue;
            add(y, [&, x, y, t](Rng& q) { undergrowth(near, q, QPointF(x, y), q.range(22, 38) * (0.7 + 0.6 * t)); });
        }
        add(h * 0.9, [&](Rng& q) { frog(near, q, QPointF(w * 0.45, h * 0.9), 12); });
        d.paint();
        // Light and shade come after the queue so that they fall across the statues and plants
        // too, not just the bare ground.
        dappledLight(near, r, QRectF(0, plaza, w, h - plaza), 12);
        canopyShade(near, w, h);
        for (int i = 0; i < 4; ++i)
            butterfly(near, r, QPointF(r.range(w * 0.1, w * 0.9), r.range(h * 0.35, h * 0.8)), r.range(4, 6.5));
        {
            // Overhead, painted last over the rest.
            auto& top = near;
            Rng r = rng.fork(5);
            giantTree(top, r, QPointF(w * 0.97, h * 0.86), 56);
            bough(top, r, QPointF(w * 0.97, h * 0.2), QPointF(w * 0.6, h * 0.1), 16);
            bough(top, r, QPointF(-10, h * 0.05), QPointF(w * 0.3, h * 0.02), 14);
            // The thin stretch from 0.4 to 0.58 of the width contains the pyramid's axis at 0.52,
            // keeping the view of it open.
            canopyFringe(top, r, w, 0.4, 0.58);
        }
    }
}

} // namespace zorvik::art::jungle
