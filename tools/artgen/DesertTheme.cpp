/*
 * Paints a desert scene from back to front: sky, mesas, pyramids, dunes, a camp, an oasis, camels
 * and near clutter. Later shapes cover earlier ones, so the order of the steps is the order of
 * depth. Picture decides between dusk and daylight and which landmarks appear, while places come
 * from random numbers scaled to the scene's width and height. Pen, brush and clip belong to the
 * scene's one painter and last from one direct drawing call to the next. Callers reach the class
 * only through the factory at the end, which hands them ownership.
 */
#include "Theme.h"

#include <cmath>

namespace zorvik::art {

namespace {

// A desert: a hot sky, mesas and pyramids far away, rolling dunes with wind ripples, cacti,
// camels, pots and an oasis with palms (level 3).
class DesertTheme : public Theme {
public:
    void paint(Scenery& s, Picture picture) override
    {
        auto& rng = s.rng();
        auto& p = s.painter();
        const double w = s.width(), h = s.height();
        const bool dusk = picture == Picture::Level2 || picture == Picture::AboutPage;
        // Both skies reach down to 0.6 h, past the 0.4 h of the mesas and the 0.52 h of the dunes,
        // which are painted over their lower edge.
        if (dusk)
            s.verticalGradient({0, 0, w, h * 0.6}, {QColor(80, 60, 140), QColor(230, 110, 90), QColor(255, 200, 120)});
        else
            s.verticalGradient({0, 0, w, h * 0.6}, {QColor(70, 150, 220), QColor(170, 210, 235), QColor(250, 235, 200)});
        // The sun hangs low at dusk, 0.4 h against 0.12 h by day, and the mesas come later so that
        // they can cover part of it.
        s.glow({w * rng.range(0.15, 0.85), h * (dusk ? 0.4 : 0.12)}, 110, QColor(255, 240, 170, 230));
        for (int i = 0; i < 5; ++i)
            s.cloud({rng.range(0, w), rng.range(h * 0.05, h * 0.25)}, rng.range(35, 70), QColor(255, 245, 235), QColor(220, 190, 180));
        // Thin high streaks of cloud and circling birds.
        p.setPen(Qt::NoPen);
        // Ellipses up to 100 wide but at most 6 high read as streaks. Their low alpha lets them
        // build up softly where they overlap.
        for (int i = 0; i < 40; ++i) {
            p.setBrush(QColor(255, 255, 255, int(rng.range(30, 80))));
            p.drawEllipse(QPointF(rng.range(0, w), rng.range(h * 0.03, h * 0.3)), rng.range(15, 50), rng.range(1, 3));
        }
        s.cloudField({0, h * 0.02, w, h * 0.32}, 80, dusk ? QColor(255, 210, 170) : QColor(255, 250, 245),
                     dusk ? QColor(190, 110, 120) : QColor(215, 200, 200), 5, 18);
        for (int i = 0; i < 7; ++i)
            s.bird({rng.range(0, w), rng.range(h * 0.05, h * 0.32)}, rng.range(3, 7), QColor(60, 40, 40));
        const std::vector<QColor> rockSpeck{QColor(150, 80, 50), QColor(200, 120, 70), QColor(120, 60, 40)};
        const auto mesa = s.ridge(h * 0.4, 30, 0.35, QColor(190, 110, 70), QColor(160, 90, 60), h, rockSpeck, 6000);
        // Strata across the mesas.
        for (int band = 0; band < 14; ++band) {
            // The 14 bands lie 5.5 apart, so they span 71.5 from the first to the last, each with
            // its own phase in the sine below.
            const double y0 = h * 0.33 + band * 5.5;
            p.setPen(QPen(QColor(120, 60, 35, int(rng.range(40, 110))), rng.range(0.5, 1.6)));
            QPainterPath line;
            bool open = false;
            for (double x = 0; x <= w; x += 3) {
                const double y = y0 + std::sin(x * 0.02 + band) * 1.5;
                // y grows downwards, so this holds only inside the rock, more than 1 below the
                // skyline. With the skyline at 200, a point at 200.5 is left out and one at 202 is
                // drawn.
                if (y > Scenery::heightAt(mesa, x) + 1) {
                    open ? line.lineTo(x, y) : line.moveTo(x, y);
                    open = true;
                } else {
                    // Ends the current stretch. The next point inside the rock then starts with
                    // moveTo, so no stroke crosses the sky between two mesas.
                    open = false;
                }
            }
            // Without this the path would be filled between the wavy line and its chord.
            p.setBrush(Qt::NoBrush);
            p.drawPath(line);
        }
        // Boulders and scree at the foot of the cliffs.
        for (int i = 0; i < 80; ++i) {
            // The same x goes to heightAt, so each boulder lies 10 to 60 below the skyline right
            // above it.
            const double x = rng.range(0, w);
            s.rock({x, Scenery::heightAt(mesa, x) + rng.range(10, 60)}, rng.range(2, 6), QColor(170, 95, 60));
        }
        // Level3 has no pyramids; the oasis further down is its landmark.
        if (picture != Picture::Level3) {
            for (int i = 0; i < 3; ++i) {
                const double x = rng.range(w * 0.1, w * 0.9), base = h * 0.5, size = rng.range(40, 90);
                QPainterPath left, right;
                left.moveTo(x - size, base);
                left.lineTo(x, base - size * 0.8);
                // The edge between the faces meets the ground at 0.2 size right of the centre, not
                // below the tip. The wide light face and the narrow dark one make the triangle
                // look solid.
                left.lineTo(x + size * 0.2, base);
                right.moveTo(x + size * 0.2, base);
                right.lineTo(x, base - size * 0.8);
                right.lineTo(x + size, base);
                p.setPen(QPen(QColor(170, 130, 80), 0.4));
                p.setBrush(QColor(235, 200, 140));
                p.drawPath(left);
                p.setBrush(QColor(190, 150, 100));
                p.drawPath(right);
                p.setPen(QPen(QColor(170, 130, 80, 150), 0.35));
                for (double y = base - 3; y > base - size * 0.8; y -= 3) {
                    // Half the width of the pyramid at height y, from 0 at the tip to size at the
                    // base. For size 50 the tip is 40 above the base, and 20 above the base this
                    // gives 20 / 40 * 50 = 25, so each course of stone ends on the outline.
                    const double half = (y - (base - size * 0.8)) / (size * 0.8) * size;
                    p.drawLine(QPointF(x - half, y), QPointF(x + half, y));
                }
            }
        }
        s.dunes(h * 0.52, 4, QColor(245, 210, 140), QColor(190, 130, 70));
        // Wind ripples over every dune, fine far away and broad near; shadows of low drifts.
        for (int i = 0; i < 16; ++i)
            s.pool({rng.range(0, w), h * rng.range(0.58, 1.0)}, rng.range(40, 110), rng.range(8, 18), QColor(150, 80, 30, 55));
        s.ripples({0, h * 0.52, w, h * 0.48}, 5200, {QColor(255, 235, 185, 200), QColor(175, 115, 60, 170), QColor(215, 160, 95, 190)}, 3, 16);
        s.pebbleField({0, h * 0.55, w, h * 0.45}, 900, {QColor(200, 160, 110), QColor(160, 110, 70), QColor(230, 200, 150), QColor(120, 90, 70)}, 0.5, 3.8);
        // A traders' camp: striped tents, rugs, baskets, jars and sacks.
        {
            // Tents, rugs and goods are all placed from this one corner, which keeps the camp
            // together wherever it lands.
            const double campY = h * rng.range(0.7, 0.8);
            const double campX = w * rng.range(0.15, 0.6);
            // The % 4 and integer(0, 3) below rely on there being exactly four cloths.
            const QColor cloth[] = {QColor(170, 50, 40), QColor(230, 190, 110), QColor(60, 80, 140), QColor(200, 110, 40)};
            for (int t = 0; t < 3; ++t) {
                // The random step is multiplied by t and counted from campX, not from the tent
                // before: tent 0 stands at campX, tent 1 at 60 to 90, tent 2 at 120 to 180.
                const QPointF b(campX + t * rng.range(60, 90), campY - 12 + rng.spread(10));
                const double tw = rng.range(34, 50), th = rng.range(24, 34);
                QPolygonF tent({b + QPointF(-tw, 0), b + QPointF(0, -th), b + QPointF(tw, 0)});
                p.setPen(Qt::NoPen);
                // The clip would cut off everything painted later if it were not undone by the
                // restore below. That also brings back the empty pen, so the doorway has no
                // outline.
                p.save();
                QPainterPath clip;
                clip.addPolygon(tent);
                p.setClipPath(clip);
                // Ten stripes of tw / 5 cover the full base of 2 * tw: with tw = 40 they are 8
                // wide and run from -40 to 40. The extra 0.4 hides the seams, and adding t starts
                // each tent on another cloth.
                for (int k = 0; k < 10; ++k) {
                    p.setBrush(cloth[(k + t) % 4]);
                    p.drawRect(QRectF(b.x() - tw + k * tw / 5, b.y() - th, tw / 5 + 0.4, th));
                }
                // Painted while the clip is active, so the shade stays on the cloth and not on the
                // sand.
                s.pool(b + QPointF(tw * 0.4, -th * 0.3), tw * 0.7, th * 0.8, QColor(40, 10, 0, 90));
                p.restore();
                p.setBrush(QColor(40, 20, 15));
                p.drawPolygon(QPolygonF({b + QPointF(-5, 0), b + QPointF(0, -th * 0.45), b + QPointF(5, 0)}));
            }
            for (int r = 0; r < 6; ++r) {
                const QPointF c(campX + rng.range(-30, 230), campY + rng.range(2, 22));
                const QRectF rug(c.x() - 16, c.y() - 5, 32, 10);
                s.bricks(rug, cloth[rng.integer(0, 3)], 4, 2, Colours::shade(cloth[rng.integer(0, 3)], 0.6));
                p.setPen(QPen(QColor(240, 220, 170), 0.6));
                p.setBrush(Qt::NoBrush);
                p.drawRect(rug.adjusted(1.2, 1.2, -1.2, -1.2));
                // The goods below set only brushes and count on the pen being off.
                p.setPen(Qt::NoPen);
            }
            for (int k = 0; k < 40; ++k) {
                const QPointF c(campX + rng.range(-40, 240), campY + rng.range(-4, 30));
                const double sz = rng.range(2.5, 5);
                const int kind = rng.integer(0, 2);
                p.setBrush(QColor(60, 30, 10, 80));
                // The shadow goes first, shifted right and down, so that the object drawn next
                // covers most of it.
                p.drawEllipse(c + QPointF(sz * 0.5, sz * 0.8), sz, sz * 0.35);
                if (kind == 0) {   // a jar
                    p.setBrush(Colours::shade(QColor(190, 110, 70), rng.range(0.8, 1.15)));
                    p.drawEllipse(c, sz * 0.8, sz);
                    // The neck reaches from 1.4 to 0.9 sz above the centre and the body ends at
                    // 1.0 sz, so the two overlap and leave no gap.
                    p.drawRect(QRectF(c.x() - sz * 0.3, c.y() - sz * 1.4, sz * 0.6, sz * 0.5));
                } else if (kind == 1) {   // a basket of dates or spice
                    p.setBrush(QColor(170, 130, 70));
                    p.drawRect(QRectF(c.x() - sz, c.y() - sz * 0.6, sz * 2, sz * 1.2));
                    p.setBrush(Colours::pick({QColor(200, 80, 30), QColor(230, 180, 40), QColor(110, 50, 30), QColor(150, 160, 60)}, rng));
                    // Centred on the upper edge of the basket, so half of the heap rises above the
                    // rim.
                    p.drawEllipse(QPointF(c.x(), c.y() - sz * 0.6), sz, sz * 0.35);
                } else {   // a sack
                    p.setBrush(Colours::shade(QColor(215, 190, 140), rng.range(0.85, 1.1)));
                    p.drawEllipse(c, sz * 0.9, sz * 1.1);
                }
            }
        }
        if (picture == Picture::Level3 || picture == Picture::StartPage) {
            // Pond and palms share ox: the water reaches 80 to either side and the palms up to
            // 110, so they stand around it.
            const double ox = w * rng.range(0.3, 0.6);
            s.pond({ox - 80, h * 0.66, 160, 36}, QColor(40, 130, 150), QColor(140, 210, 200));
            for (int i = 0; i < 5; ++i)
                s.palm({ox + rng.range(-110, 110), h * rng.range(0.68, 0.76)}, rng.range(80, 140),
                       {QColor(70, 140, 50), QColor(100, 160, 60), QColor(60, 110, 40)}, QColor(150, 110, 70));
        }
        for (int i = 0; i < 8; ++i)
            s.cactus({rng.range(0, w), h * rng.range(0.65, 0.98)}, rng.range(30, 80), QColor(80, 140, 70));
        // Camels: a caravan on a dune crest.
        p.setPen(Qt::NoPen);
        const double cy = h * rng.range(0.55, 0.62);
        // Only cx moves on, by 22 to 32 for each camel, while cy stays the same, so the four walk
        // in one line.
        double cx = rng.range(0, w * 0.5);
        for (int i = 0; i < 4; ++i, cx += rng.range(22, 32)) {
            const QColor camel(150, 100, 60);
            p.setBrush(camel);
            p.drawEllipse(QPointF(cx, cy), 9, 5);
            p.drawEllipse(QPointF(cx - 2, cy - 5), 4, 4);
            p.drawRect(QRectF(cx + 7, cy - 9, 2.5, 8));
            p.drawEllipse(QPointF(cx + 10, cy - 10), 3, 2);
            for (double lx : {-6.0, -3.0, 3.0, 6.0})
                p.drawRect(QRectF(cx + lx, cy + 3, 1.5, 9));
        }
        // Pots, skulls of rock and pebbles for the near ground.
        for (int i = 0; i < 5; ++i) {
            const QPointF at(rng.range(0, w), h * rng.range(0.8, 0.97));
            // The centre of the gradient lies up and left of the pot's centre, which puts the
            // highlight there and makes the pot look round.
            QRadialGradient g(at - QPointF(3, 3), 12);
            g.setColorAt(0, QColor(220, 130, 80));
            g.setColorAt(1, QColor(140, 70, 40));
            p.setPen(QPen(QColor(100, 50, 30), 0.5));
            p.setBrush(g);
            p.drawEllipse(at, 8, 10);
            p.drawRect(QRectF(at.x() - 3, at.y() - 14, 6, 5));
            p.setPen(QPen(QColor(250, 220, 160), 0.8));
            p.drawLine(at + QPointF(-7, -2), at + QPointF(7, -2));
        }
        for (int i = 0; i < 22; ++i)
            s.rock({rng.range(0, w), h * rng.range(0.7, 0.99)}, rng.range(6, 18), QColor(170, 110, 70));
        // Dry scrub, bleached bones and a trail of footprints across the sand.
        for (int i = 0; i < 14; ++i)
            s.bush({rng.range(0, w), h * rng.range(0.55, 0.98)}, rng.range(5, 12),
                   {QColor(150, 140, 80), QColor(120, 110, 60), QColor(170, 150, 90)});
        p.setPen(QPen(QColor(245, 240, 225), 1.4, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 3; ++i) {
            const QPointF b(rng.range(0, w), h * rng.range(0.75, 0.95));
            p.drawLine(b, b + QPointF(10, -2));
            p.drawEllipse(b + QPointF(-1, 0), 1.2, 1.2);
            p.drawEllipse(b + QPointF(11, -2), 1.2, 1.2);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(170, 125, 75, 150));
        QPointF step(rng.range(0, w * 0.3), h * 0.99);
        for (int i = 0; i < 40; ++i) {
            // The steps add up: 40 of them lead 240 to 400 to the right and 80 to 200 upwards from
            // the bottom edge.
            step += QPointF(rng.range(6, 10), -rng.range(2, 5));
            // Odd and even prints lie 2 below and 2 above the path, like left and right feet.
            p.drawEllipse(step + QPointF(0, i % 2 ? 2 : -2), 1.6, 1.0);
        }
        s.pebbles({0, h * 0.7, w, h * 0.3}, 600, {QColor(200, 160, 110), QColor(160, 120, 80), QColor(230, 200, 150)}, 1.4);
        for (int i = 0; i < 40; ++i) {
            const QPointF c(rng.range(0, w), h * rng.range(0.56, 0.99));
            // Runs from 0 at 0.55 h to 1 at the bottom edge, so tufts grow as they come nearer. At
            // 0.775 h it is 0.5, which makes the patch 22 wide and 5.5 high. The x offset is half
            // of that width and keeps the patch centred on c.
            const double depth = (c.y() / h - 0.55) / 0.45;
            s.grassField({c.x() - 6 - 10 * depth, c.y() - 3, 12 + 20 * depth, 4 + 3 * depth}, 2.5,
                         {QColor(170, 150, 80), QColor(140, 130, 60), QColor(190, 170, 110)}, 3, 14 * depth + 3);
        }
    }
};

} // namespace

std::unique_ptr<Theme> makeDesertTheme() { return std::make_unique<DesertTheme>(); }

} // namespace zorvik::art
