/*
 * Paints the autumn village from back to front, each layer covering part of the one before: sky,
 * far hills, near hill with its cottages and church, the row of houses, the lane, stalls, and last
 * the foreground trees and leaves. The ridges return their outlines, which later steps use to
 * stand things on the slopes. All positions and colours chosen by chance come from the Scenery's
 * one generator, so adding, removing or moving a draw changes everything painted after it. Pen and
 * brush are shared state too, and carry over from step to step.
 */
#include "Theme.h"

namespace zorvik::art {

namespace {

// An autumn village: a warm hazy sky, hills, half-timbered houses along a lane, trees in red
// and gold, fallen leaves everywhere, pumpkins, hay bales and fences.
class AutumnVillageTheme : public Theme {
public:
    void paint(Scenery& s, Picture picture) override
    {
        auto& rng = s.rng();
        auto& p = s.painter();
        const double w = s.width(), h = s.height();
        s.verticalGradient({0, 0, w, h * 0.6}, {QColor(120, 160, 210), QColor(230, 200, 170), QColor(250, 215, 160)});
        s.glow({w * rng.range(0.2, 0.8), h * 0.2}, 100, QColor(255, 230, 170, 200));
        for (int i = 0; i < 5; ++i)
            s.cloud({rng.range(0, w), rng.range(h * 0.05, h * 0.22)}, rng.range(40, 80), QColor(255, 240, 225), QColor(210, 170, 160));
        s.cloudField({0, h * 0.03, w, h * 0.36}, 90, QColor(255, 238, 220), QColor(205, 165, 160), 5, 20);
        for (int i = 0; i < 9; ++i)
            s.bird({rng.range(0, w), rng.range(h * 0.05, h * 0.3)}, rng.range(3, 5), QColor(60, 40, 40));
        const std::vector<QColor> field{QColor(170, 140, 60), QColor(200, 160, 80), QColor(140, 110, 50)};
        const auto farHill = s.ridge(h * 0.38, 28, 0.55, QColor(150, 140, 110), QColor(160, 130, 90), h, field, 2500);
        // Woods in autumn colours and stubble fields on the far hills.
        for (int i = 0; i < 90; ++i) {
            // Drawn once and kept, because the same x must give both the position and the ridge
            // height there.
            const double x = rng.range(0, w);
            s.foliageMass({x, Scenery::heightAt(farHill, x) + rng.range(4, 30)}, rng.range(6, 14), rng.range(4, 8),
                          {QColor(170, 100, 50), QColor(190, 140, 60), QColor(140, 90, 50), QColor(120, 110, 60)}, 1.6);
        }
        // Painted after the far woods, so this nearer ridge hides whatever of them reaches below
        // its crest.
        const auto hill = s.ridge(h * 0.5, 20, 0.5, QColor(180, 150, 70), QColor(150, 120, 60), h, field, 1500);
        const std::vector<QColor> autumn{QColor(220, 90, 30), QColor(240, 160, 40), QColor(200, 50, 30), QColor(250, 200, 60), QColor(160, 80, 30)};
        const QColor bark(80, 55, 40);
        s.grassField({0, h * 0.42, w, h * 0.3}, 0.6, {QColor(200, 170, 80), QColor(170, 130, 60), QColor(140, 120, 60)}, 1.5, 6);
        for (int i = 0; i < 18; ++i) {
            // The extra 5 sets the foot of the trunk a little below the crest, so trees stand in
            // the hill and not on its edge.
            const double x = rng.range(0, w);
            s.leafyTree({x, Scenery::heightAt(hill, x) + 5}, rng.range(25, 45), autumn, bark);
        }
        // Cottages further up the lane, their roofs and chimneys among the trees, and stooks in the fields.
        for (int i = 0; i < 9; ++i) {
            // (bx, by) is the cottage's bottom left corner, and heights are subtracted because y
            // grows downwards. A width of 20 gives walls 12 high and a roof rising 9 more.
            const double bx = rng.range(0, w), by = Scenery::heightAt(hill, bx) + rng.range(14, 40);
            const double bw = rng.range(18, 30), bh = bw * 0.6;
            s.bricks({bx, by - bh, bw, bh}, Colours::pick({QColor(230, 215, 180), QColor(200, 130, 90), QColor(240, 235, 220)}, rng), 2.5, 1.6,
                     QColor(150, 130, 110));
            // The eaves reach 3 units past the walls on both sides, with the ridge above the
            // middle.
            s.roofTiles(QPolygonF({QPointF(bx - 3, by - bh), QPointF(bx + bw * 0.5, by - bh - bw * 0.45), QPointF(bx + bw + 3, by - bh)}),
                        Colours::pick({QColor(150, 60, 40), QColor(110, 70, 60), QColor(170, 90, 50)}, rng), 2.4, 2);
            // Turns outlines off for the windows, and the stooks in the next loop rely on it still
            // being off.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(80, 110, 150));
            p.drawRect(QRectF(bx + bw * 0.2, by - bh * 0.7, 3, 3));
            p.drawRect(QRectF(bx + bw * 0.65, by - bh * 0.7, 3, 3));
        }
        for (int i = 0; i < 40; ++i) {
            const double bx = rng.range(0, w), by = Scenery::heightAt(hill, bx) + rng.range(6, 60);
            // Size follows the distance down the slope, for perspective: with h at 500, a stook at
            // y 225 has size 2 and one at y 325 has size 6.
            const double size = 2 + 4 * (by - h * 0.45) / (h * 0.2);
            // The shadow goes down first, shifted to the right, so that the stook covers its near
            // end.
            p.setBrush(QColor(60, 40, 10, 60));
            p.drawEllipse(QPointF(bx + size * 0.5, by), size * 0.9, size * 0.25);
            p.setBrush(Colours::shade(QColor(215, 180, 90), rng.range(0.85, 1.1)));
            p.drawPolygon(QPolygonF({QPointF(bx - size * 0.6, by), QPointF(bx, by - size * 1.6), QPointF(bx + size * 0.6, by)}));
        }
        // A church on the hill for the village's skyline.
        const double cx = w * rng.range(0.2, 0.8), cy = Scenery::heightAt(hill, cx) + 6;
        s.house({cx, cy - 45, 34, 45}, QColor(230, 220, 200), QColor(90, 70, 70), QColor(120, 150, 190));
        // Set after the house call, and used for the tower and the spire alike.
        p.setPen(QPen(QColor(90, 70, 70), 0.6));
        p.setBrush(QColor(230, 220, 200));
        p.drawRect(QRectF(cx + 36, cy - 80, 16, 80));
        QPainterPath spire;
        // The spire runs from cx + 34 to cx + 54, 2 units beyond the tower on each side, with its
        // tip over the tower's middle at cx + 44.
        spire.moveTo(cx + 34, cy - 80);
        spire.lineTo(cx + 44, cy - 115);
        spire.lineTo(cx + 54, cy - 80);
        p.setBrush(QColor(90, 70, 70));
        p.drawPath(spire);
        // The lane of houses.
        const double lane = h * (picture == Picture::Level2 ? 0.68 : 0.64);
        // May start left of the picture, so the row can open with a house cut by the edge. Each
        // pass moves on by at least 85, a width of 55 and a gap of 30, so the loop ends, and the
        // last house may run off the right side.
        double x = rng.range(-30, 10);
        const std::vector<QColor> walls{QColor(240, 225, 190), QColor(230, 200, 160), QColor(200, 120, 90), QColor(245, 240, 225)};
        const std::vector<QColor> roofs{QColor(150, 60, 40), QColor(110, 70, 60), QColor(170, 90, 50)};
        while (x < w) {
            const double hw = rng.range(55, 95), hh = rng.range(40, 65);
            const QColor wall = Colours::pick(walls, rng), roof = Colours::pick(roofs, rng);
            s.house({x, lane - hh, hw, hh}, wall, roof, QColor(150, 180, 210), rng.chance(0.3));
            // Brick or stone below the timbering, tiles over the thatch lines, window boxes.
            s.bricks({x, lane - hh * 0.5, hw, hh * 0.5}, Colours::shade(wall, 0.9), 4.5, 2.4, Colours::shade(wall, 0.7));
            // Laid over the roof area in the same roof colour: walls 50 high get a roof 31 high,
            // overhanging by a tenth of the width at each side.
            const double roofH = hh * 0.62;
            s.roofTiles(QPolygonF({QPointF(x - hw * 0.1, lane - hh), QPointF(x + hw * 0.5, lane - hh - roofH), QPointF(x + hw * 1.1, lane - hh)}),
                        roof, 3.6, 3);
            p.setPen(Qt::NoPen);
            for (double fx : {0.2, 0.64}) {
                p.setBrush(QColor(90, 140, 190));
                // The window ends 0.22 of the wall height above the lane, well inside the brick
                // half.
                const QRectF win(x + hw * fx, lane - hh * 0.42, hw * 0.16, hh * 0.2);
                p.drawRect(win);
                for (int k = 0; k < 6; ++k) {
                    p.setBrush(Colours::pick({QColor(220, 60, 50), QColor(250, 180, 40), QColor(230, 110, 160), QColor(70, 120, 50)}, rng));
                    // Dividing by 5 puts the six flowers from one corner of the sill to the other,
                    // both included.
                    p.drawEllipse(QPointF(win.left() + k * win.width() / 5, win.bottom() + 1), 1.2, 1.2);
                }
            }
            // Half-timbering.
            p.setPen(QPen(QColor(90, 60, 40), 1.2));
            p.drawLine(QPointF(x, lane - hh * 0.5), QPointF(x + hw, lane - hh * 0.5));
            p.drawLine(QPointF(x + hw * 0.1, lane - hh), QPointF(x + hw * 0.1, lane));
            p.drawLine(QPointF(x + hw * 0.9, lane - hh), QPointF(x + hw * 0.9, lane));
            // The gap leaves the hill visible between neighbours.
            x += hw + rng.range(30, 70);
        }
        // The lane itself, cobbled, the stones growing towards us.
        s.verticalGradient({0, lane, w, h - lane}, {QColor(150, 120, 80), QColor(120, 95, 65)});
        s.pebbleField({0, lane, w, h - lane}, 3200, {QColor(160, 130, 95), QColor(140, 120, 100), QColor(175, 150, 110), QColor(120, 100, 80)}, 1.5, 6);
        // Market stalls: awnings over crates of apples, pumpkins and baskets.
        for (int st = 0; st < 3; ++st) {
            // The left foot of the stall. Keeping 80 clear on the right fits the widest stall
            // inside the picture, and half the lane's depth keeps stalls away from the bottom
            // edge.
            const QPointF b(rng.range(30, w - 80), lane + rng.range(20, (h - lane) * 0.5));
            const double sw = rng.range(50, 80);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(110, 75, 45));
            p.drawRect(QRectF(b.x(), b.y() - 26, 2, 26));
            p.drawRect(QRectF(b.x() + sw - 2, b.y() - 26, 2, 26));
            const QColor awning = Colours::pick({QColor(180, 40, 40), QColor(40, 100, 70), QColor(200, 150, 40)}, rng);
            for (int k = 0; k < int(sw / 5); ++k) {
                p.setBrush(k % 2 ? awning : QColor(245, 235, 215));
                // Each stripe is 0.1 wider than its spacing, so that smoothing leaves no hairline
                // between colours.
                p.drawRect(QRectF(b.x() + k * 5, b.y() - 32, 5.1, 8));
            }
            p.setBrush(QColor(150, 110, 70));
            p.drawRect(QRectF(b.x(), b.y() - 10, sw, 10));
            // The amount follows the stall's width: 60 wide gives 72 pieces. They are heaped up to
            // 4 units above the crate's top and kept 2 units from its ends.
            for (int k = 0; k < int(sw * 1.2); ++k) {
                p.setBrush(Colours::pick({QColor(200, 40, 30), QColor(240, 150, 30), QColor(150, 180, 50), QColor(120, 60, 90), QColor(230, 200, 60)}, rng));
                p.drawEllipse(QPointF(b.x() + rng.range(2, sw - 2), b.y() - 10 - rng.range(0, 4)), rng.range(1.2, 2.4), rng.range(1.2, 2.2));
            }
        }
        // Far larger than the trees on the hill and painted after the stalls, so they stand in
        // front of them.
        for (int i = 0; i < 5; ++i)
            s.leafyTree({rng.range(0, w), h * rng.range(0.75, 0.98)}, rng.range(110, 180), autumn, bark);
        s.fence(lane + 14, rng.range(0, w * 0.3), rng.range(w * 0.5, w * 0.8), QColor(160, 120, 80));
        for (int i = 0; i < 7; ++i)
            s.pumpkin({rng.range(0, w), h * rng.range(0.75, 0.97)}, rng.range(7, 13));
        for (int i = 0; i < 3; ++i)
            s.hayBale({rng.range(0, w), h * rng.range(0.72, 0.9)}, rng.range(12, 20));
        s.leaves({0, lane, w, h - lane}, 1600, autumn, 2.6);
        for (int i = 0; i < 2500; ++i) {
            // One number sets both place and size: a leaf at the lane line gets size 1.5 and one
            // at the bottom edge 5.5, which makes the ground seem to recede.
            const double depth = rng.unit();
            const QPointF q(rng.range(0, w), lane + (h - lane) * depth);
            s.leaf(q, 1.5 + 4 * depth, rng.range(0, 6.3), Colours::shade(Colours::pick(autumn, rng), rng.range(0.7, 1.15)));
        }
        // Spread over the whole picture, sky included, and painted last so these leaves lie in
        // front of everything else.
        s.leaves({0, 0, w, h}, 120, autumn, 2.2);
    }
};

} // namespace

// The class is local to this source, so other code gets the theme through this function and sees
// it just as a Theme.
std::unique_ptr<Theme> makeAutumnVillageTheme() { return std::make_unique<AutumnVillageTheme>(); }

} // namespace zorvik::art
