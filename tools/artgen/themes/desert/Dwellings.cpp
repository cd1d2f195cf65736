/*
 * Paints tents, a market stall, a palm shelter, a well and a stack of firewood, each standing on a
 * base point at ground level with y negative upwards. Every painter works from back to front, so
 * later fills hide the rough ends of earlier ones, and the height given to each part lifts it
 * above what lies behind. The tents, stall and shelter are furnished with rugs, jars, cushions and
 * other goods, which get forked random streams. Sizes are mostly shares of the width and height,
 * while seams, ropes and folds are a few fixed pixels.
 */
#include "Common.h"

#include <algorithm>
#include <cmath>

// Tents of the camp and the market's stalls.
namespace zorvik::art::desert {

namespace {

// The control point lies 2 pixels below the middle of the straight line, so the rope itself sags
// by 1 pixel there. The peg is a small triangle reaching 1.8 above its point and 0.6 below it,
// whatever the tent's size.
void guyRope(LitLayer& l, QPointF from, QPointF peg, double z)
{
    l.stroke(curve(from, (from + peg) * 0.5 + QPointF(0, 2), peg), 0.55, QColor(200, 180, 140), Material::Straw, z);
    l.fill(polygon({peg + QPointF(-0.6, 0.6), peg + QPointF(0, -1.8), peg + QPointF(0.6, 0.6)}), QColor(110, 80, 50), Material::Wood, Relief::flat(1.5));
}

} // namespace

// The inside and its furnishings go down first, then the side panels, poles, roof and rolled flap,
// each covering the edges of what came before. Draws for the poles and the opening shape the whole
// tent, so moving them changes everything after.
void bedouinTent(LitLayer& l, Rng r, QPointF base, double W, double H)
{
    // A long low tent of woven goat hair, dark with pale stripes, raised on poles; its front is
    // rolled open over rugs and cushions.
    const QColor hair = vary(Colours::pick({QColor(70, 52, 44), QColor(92, 66, 50), QColor(56, 46, 44)}, r), r, 0.06);
    const QColor stripe = vary(QColor(214, 196, 160), r, 0.05);
    // Negative, because up is negative: the eave is half the height above the ground. Heights made
    // from it need the minus sign, as in the -eave used for the opening.
    const double eave = -H * 0.5;
    l.contactShadow(base + QPointF(W * 0.08, 1), W * 0.6, H * 0.12, 0.55);
    const int poles = r.integer(2, 3);
    std::vector<QPointF> roof{base + QPointF(-W * 0.5, eave)};
    // Puts one peak over each pole, with a sag between neighbours. With two poles the peaks stand
    // near -0.25 W and 0.25 W and the dip lies at 0, at 0.78 H. The first pole has no dip before
    // it, since the roof there rises straight from the eave.
    for (int k = 0; k < poles; ++k) {
        const double x = -W * 0.5 + W * (k + 0.5) / poles;
        if (k > 0)
            roof.push_back(base + QPointF(x - W * 0.5 / poles, -H * 0.78));
        roof.push_back(base + QPointF(x + r.spread(W * 0.02), -H * r.range(0.95, 1.02)));
    }
    roof.push_back(base + QPointF(W * 0.5, eave));
    QPainterPath top(roof.front());
    for (std::size_t k = 1; k < roof.size(); ++k)
        top.lineTo(roof[k]);
    // Carries the roof 0.06 H below the eave, so it overlaps the top of the panels and no gap
    // shows between them.
    top.lineTo(base + QPointF(W * 0.5, eave + H * 0.06));
    top.lineTo(base + QPointF(-W * 0.5, eave + H * 0.06));
    top.closeSubpath();
    // Smoothing softens the sags but rounds off the peaks and pulls in the corners. Joining it
    // with the straight outline brings the peaks and the full width back.
    const QPainterPath roofPath = smoothClosed({roof.begin(), roof.end()}).united(top);
    // The back wall, the open front with its dark inside, the curtain panels either side.
    const double openL = -W * r.range(0.25, 0.3), openR = W * r.range(0.15, 0.3);
    QPainterPath inside;
    inside.addRect(QRectF(base.x() + openL, base.y() + eave, openR - openL, -eave));
    l.fill(inside, QColor(44, 32, 28), Material::Cloth, Relief::flat(1));
    // In the shade: the dividing curtain at the back, a rug, cushions, a chest, a jar.
    QPainterPath divider;
    // Covers the left 45 percent of the opening and stops a quarter of the way above the ground,
    // leaving dark space below and beside it.
    divider.addRect(QRectF(base.x() + openL, base.y() + eave, (openR - openL) * 0.45, -eave * 0.75));
    l.paint(divider, QColor(120, 40, 36));
    l.paint(thin(line(base + QPointF(openL, eave * 0.5), base + QPointF(openL + (openR - openL) * 0.45, eave * 0.5)), 1.2), QColor(220, 190, 130));
    rug(l, r.fork(90), base + QPointF((openL + openR) * 0.5, -H * 0.06), (openR - openL) * 0.9, H * 0.16, 2);
    crate(l, r.fork(91), base + QPointF(openR - (openR - openL) * 0.15, -H * 0.14), H * 0.26, H * 0.18);
    jar(l, r.fork(92), base + QPointF(openL + (openR - openL) * 0.62, -H * 0.15), H * 0.3);
    // Dividing by 4 while placing three puts the cushions at 1/8, 3/8 and 5/8 of the opening,
    // which leaves the right end to the chest at 0.85.
    for (int k = 0; k < 3; ++k)
        cushion(l, r.fork(k), base + QPointF(openL + (openR - openL) * (k + 0.5) / 4 + r.spread(2), -H * 0.05), H * 0.26);
    for (double side : {-1.0, 1.0}) {
        QPainterPath panel;
        // x0 is the left edge and x1 the right edge for both panels, so the left one runs from the
        // tent's end to openL and the right one from openR to the other end.
        const double x0 = side < 0 ? -W * 0.5 : openR, x1 = side < 0 ? openL : W * 0.5;
        panel.moveTo(base + QPointF(x0, eave));
        panel.lineTo(base + QPointF(x1, eave));
        panel.lineTo(base + QPointF(x1 + side * 1.5, 0));
        panel.lineTo(base + QPointF(x0 - side * W * 0.03, 0));
        panel.closeSubpath();
        l.fill(panel, Colours::shade(hair, 1.12), Material::Cloth, Relief::round(5, 2, 3));
        // A woven band in red and cream across each panel.
        QPainterPath b;
        // The band is 3 pixels wider than the panel at either side and then clipped, so it follows
        // the panel's slanted edges.
        b.addRect(QRectF(base.x() + std::min(x0, x1) - 3, base.y() + eave * 0.55, std::abs(x1 - x0) + 6, -eave * 0.12));
        l.paint(b.intersected(panel), QColor(160, 40, 36));
        QPainterPath zig;
        for (double x = std::min(x0, x1); x < std::max(x0, x1); x += 3)
            zig.addPolygon(QPolygonF({base + QPointF(x, eave * 0.49), base + QPointF(x + 1.5, eave * 0.43), base + QPointF(x + 3, eave * 0.49)}));
        l.paint(zig.intersected(panel), stripe);
        // Folds fall 4 to 7 pixels apart at random, which avoids an even ribbing, and are clipped
        // so they don't cut into the opening or past the panel.
        for (double x = std::min(x0, x1) + 4; x < std::max(x0, x1) - 2; x += r.range(4, 7))
            l.carve(thin(line(base + QPointF(x, eave + 1), base + QPointF(x + r.spread(1), -1)), 0.7).intersected(panel), -1);
    }
    // Poles seen in the opening.
    for (int k = 0; k < poles; ++k) {
        // Repeats the spacing of the roof's peaks without their small shift, so poles and peaks
        // agree. With three poles the outer two, at a third of W either side, fall behind the
        // panels and only the middle one shows.
        const double x = -W * 0.5 + W * (k + 0.5) / poles;
        if (x > openL && x < openR)
            l.stroke(line(base + QPointF(x, 0), base + QPointF(x, -H * 0.95)), 1.3, QColor(130, 96, 60), Material::Wood, 3);
    }
    // Comes after the poles to hide their tops, which end at 0.95 H.
    l.fill(roofPath, hair, Material::Cloth, Relief::round(10, std::min(8.0, H * 0.25), 5));
    // The stripes start 0.06 H above the eave and rise by 0.11 H, the last at 0.39 H. They are
    // drawn 2 W wide and cut to the roof, so they follow its outline up to the peaks.
    for (int k = 0; k < 4; ++k) {
        QPainterPath s;
        const double y = base.y() + eave - H * (0.06 + k * 0.11);
        s.addRect(QRectF(base.x() - W, y, 2 * W, H * 0.025 + 0.4));
        l.paint(s.intersected(roofPath), Colours::alpha(stripe, 0.8));
    }
    // The rolled-up front flap along the eave.
    l.stroke(line(base + QPointF(openL, eave + 1), base + QPointF(openR, eave + 1)), std::max(2.0, H * 0.1), Colours::shade(hair, 1.2), Material::Cloth, 9);
    // Pegs stand half the tent's height beyond its ends, so a taller tent gets longer ropes.
    for (int side : {-1, 1})
        guyRope(l, base + QPointF(side * W * 0.5, eave + 1), base + QPointF(side * (W * 0.5 + H * 0.5), H * 0.04), 3);
}

// Built from one front triangle and the offset to its rear copy. The side roof goes down before
// the gable, and the doorway and its flaps sit on top of the gable.
void ridgeTent(LitLayer& l, Rng r, QPointF base, double W, double H)
{
    // A canvas tent seen from its front corner: the lit front gable, the shaded side roof, a
    // door with its flaps tied back.
    const QColor canvas = vary(Colours::pick({QColor(226, 210, 176), QColor(214, 190, 150), QColor(200, 160, 110), QColor(230, 222, 200)}, r), r, 0.05);
    const double depth = W * r.range(0.6, 0.9);
    const QPointF apex = base + QPointF(0, -H), left = base + QPointF(-W * 0.5, 0), right = base + QPointF(W * 0.5, 0);
    // Moving a front point by this gives its match at the rear: right by 0.8 of the depth and up
    // by a quarter of it. Roof, seams and rear rope share it, so the perspective stays consistent.
    const QPointF back(depth * 0.8, -depth * 0.25);
    l.contactShadow(base + QPointF(depth * 0.5, 0), W * 0.5 + depth * 0.5, H * 0.15, 0.55);
    // The side roof, receding to the upper right.
    l.fill(polygon({apex, apex + back, right + back, right}), Colours::shade(canvas, 0.82), Material::Cloth, Relief::round(7, 3, 2));
    // Creases run from the ridge to the ground edge at a quarter, half and three quarters of the
    // depth, each parallel to the gable's right side.
    for (int k = 1; k < 4; ++k) {
        const double t = k / 4.0;
        l.carve(thin(line(apex + back * t, right + back * t), 0.6), -0.6);
    }
    const QPainterPath gable = polygon({left, apex, right});
    l.fill(gable, canvas, Material::Cloth, Relief::round(8, 2.5, 3));
    // Seams of the canvas.
    for (int k = 1; k < 3; ++k) {
        // Taking the same t down both edges of the gable keeps the seam level, at a third and at
        // two thirds of the way down.
        const double t = k / 3.0;
        l.paint(thin(line(apex + (left - apex) * t, apex + (right - apex) * t), 0.5), Colours::shade(canvas, 0.85));
    }
    // The doorway and its flaps.
    const double dw = W * r.range(0.22, 0.3);
    const QPointF dt = base + QPointF(0, -H * 0.8);
    l.fill(polygon({base + QPointF(-dw, 0), dt, base + QPointF(dw, 0)}), QColor(50, 38, 30), Material::Cloth, Relief::flat(3));
    for (int side : {-1, 1}) {
        // Starts at the door's peak, swings out to the tied-back point, drops to the ground and
        // returns along the inner edge. The feet lie between 0.7 and 1.25 of dw, so the flap
        // straddles the door's edge and covers it.
        QPainterPath flap(dt);
        flap.quadTo(base + QPointF(side * dw * 1.1, -H * 0.45), base + QPointF(side * dw * 1.5, -H * 0.25));
        flap.lineTo(base + QPointF(side * dw * 1.25, 0));
        flap.lineTo(base + QPointF(side * dw * 0.7, 0));
        flap.quadTo(base + QPointF(side * dw * 0.6, -H * 0.4), dt);
        // The left flap is lighter and the right one darker, in keeping with the shaded roof on
        // the right.
        l.fill(flap, Colours::shade(canvas, side < 0 ? 1.05 : 0.92), Material::Cloth, Relief::round(9, 2, 5));
        l.stroke(line(base + QPointF(side * dw * 1.1, -H * 0.35), base + QPointF(side * dw * 1.55, -H * 0.28)), 0.8, QColor(150, 40, 40), Material::Cloth, 10);
    }
    l.stroke(line(apex, apex + QPointF(0, -H * 0.08)), 1.2, QColor(120, 90, 60), Material::Wood, 9);
    // The drop of H puts the peg level with the base. The rear rope starts higher by the offset in
    // back and its peg ends higher too, as something further away should.
    guyRope(l, apex, apex + QPointF(-W * 0.55, H * 1.0), 8);
    guyRope(l, apex + back, apex + back + QPointF(W * 0.3, H * 0.95), 5);
    guyRope(l, left + QPointF(0, -1), left + QPointF(-W * 0.12, 1), 2);
}

// goods chooses the stock: 0 jars, 1 baskets, 2 hanging lamps with teapots below, 4 carpets, and
// anything else sacks. The stock is painted before counter, posts and awning, so those cover its
// lower and upper edges.
void stall(LitLayer& l, Rng r, QPointF base, double W, double H, int goods)
{
    // A market stall: a dark booth behind a plank counter, posts, an awning with a scalloped hem.
    const QColor wood = vary(QColor(140, 98, 60), r, 0.08);
    const QColor awningA = vary(Colours::pick({QColor(176, 40, 40), QColor(36, 80, 140), QColor(210, 140, 40), QColor(40, 120, 100), QColor(120, 40, 90)}, r), r, 0.04);
    const QColor awningB = Colours::pick({QColor(236, 226, 200), QColor(240, 210, 140)}, r);
    // counterH is a positive height while hem is an offset, negative because it lies above the
    // base. The open space between them is 0.78 H - 0.36 H = 0.42 H tall.
    const double counterH = H * 0.36, hem = -H * 0.78;
    const double left = base.x() - W * 0.5;
    l.contactShadow(base + QPointF(W * 0.1, 1), W * 0.62, H * 0.08, 0.6);
    // The booth's back cloth.
    QPainterPath back;
    // The extra pixel of height tucks the cloth behind the counter's top edge, so no seam shows.
    back.addRect(QRectF(left + 1, base.y() + hem, W - 2, -hem - counterH + 1));
    l.fill(back, vary(QColor(70, 48, 38), r, 0.1), Material::Cloth, Relief::flat(0.5));
    // What it sells, above the counter.
    const double shelfY = base.y() - counterH;
    auto counterGoods = [&](int kind) {
        // The number of pieces follows the stall's proportions, with at least three: W = 100 and H
        // = 80 give 100 / 12.8, cut to 7.
        const int n = std::max(3, int(W / (H * 0.16)));
        for (int k = 0; k < n; ++k) {
            const double x = left + W * (k + 0.5) / n + r.spread(W * 0.01);
            const double sz = H * r.range(0.14, 0.22);
            switch (kind) {
            case 0: jar(l, r.fork(k), QPointF(x, shelfY), sz * 1.2); break;
            case 1: basket(l, r.fork(k), QPointF(x, shelfY), sz * 1.5); break;
            case 2: teapot(l, r.fork(k), QPointF(x, shelfY), sz * 1.1); break;
            default: sack(l, r.fork(k), QPointF(x, shelfY), sz * 1.3, Colours::pick({QColor(220, 160, 30), QColor(190, 60, 30), QColor(120, 70, 40), QColor(110, 130, 50)}, r)); break;
            }
        }
    };
    if (goods == 4) {   // carpets hung across the back
        const int n = r.integer(2, 3);
        // Each carpet fills 85 percent of its slot. It starts 2 pixels under the hem and is 3
        // shorter than the open space, so it ends 1 pixel above the counter.
        for (int k = 0; k < n; ++k)
            hangingCarpet(l, r.fork(50 + k), QPointF(left + W * (k + 0.5) / n, base.y() + hem + 2), W / n * 0.85, -hem - counterH - 3);
    } else if (goods == 2) {   // lamps hung from the awning, pots below
        const int n = std::max(3, int(W / (H * 0.13)));
        for (int k = 0; k < n; ++k)
            lantern(l, r.fork(60 + k), QPointF(left + W * (k + 0.5) / n, base.y() + hem), H * r.range(0.18, 0.26));
        counterGoods(2);
    } else {
        counterGoods(goods);
    }
    // The counter: planks on a frame, its top edge catching the light.
    QPainterPath counter;
    counter.addRect(QRectF(left, base.y() - counterH, W, counterH));
    l.fill(counter, wood, Material::Wood, Relief::flat(5));
    // Plank joints are about a seventh of the width apart with a small random shift, and the loop
    // stops a pixel short of the right edge.
    for (double x = left + W / 7; x < left + W - 1; x += W / 7 + r.spread(1))
        l.carve(thin(line(QPointF(x, base.y() - counterH + 1.5), QPointF(x, base.y())), 0.6), -1);
    QPainterPath ledge;
    // The ledge straddles the counter's top line and juts out 1.5 pixels at the sides, hiding
    // where the goods meet the wood.
    ledge.addRect(QRectF(left - 1.5, base.y() - counterH - 1.2, W + 3, 2.4));
    l.fill(ledge, Colours::shade(wood, 1.15), Material::Wood, Relief::round(6.5, 1));
    for (double x : {left + 1, left + W - 1})
        l.stroke(line(QPointF(x, base.y()), QPointF(x, base.y() + hem - 2)), std::max(1.6, W * 0.03), Colours::shade(wood, 0.9), Material::Wood, 7, Qt::FlatCap);
    // The awning slopes towards us and ends in scallops.
    const int scallops = std::max(4, int(W / 9));
    QPainterPath awning(QPointF(left - 3, base.y() - H));
    awning.lineTo(left + W + 3, base.y() - H);
    awning.lineTo(left + W + 3, base.y() + hem);
    // The awning overhangs by 3 pixels at each side, hence W + 6. For W = 90 there are 10 scallops
    // of 9.6 pixels.
    const double sw = (W + 6) / scallops;
    // Runs from right to left because the outline has just come down the right side. The control
    // point lies 0.7 of a scallop below the hem, so the cloth dips half of that, about 3.4 pixels
    // for a 9.6 scallop.
    for (int k = scallops; k-- > 0;) {
        const double x0 = left - 3 + sw * (k + 1), x1 = left - 3 + sw * k;
        awning.quadTo(QPointF((x0 + x1) * 0.5, base.y() + hem + sw * 0.7), QPointF(x1, base.y() + hem));
    }
    awning.closeSubpath();
    l.fill(awning, awningA, Material::Cloth, Relief::round(11, 3, 7));
    // Every second scallop gets the pale stripe and the others keep the base colour. The strip is
    // cut to the awning, so it ends in the same curve as the hem.
    for (int k = 0; k < scallops; k += 2) {
        QPainterPath s;
        s.addRect(QRectF(left - 3 + sw * k, base.y() - H - 1, sw, H));
        l.paint(s.intersected(awning), awningB);
    }
    // Folds where the cloth sags between the stripes.
    for (int k = 1; k < scallops; ++k)
        l.carve(thin(line(QPointF(left - 3 + sw * k, base.y() - H + 2), QPointF(left - 3 + sw * k, base.y() + hem + 1)), 0.6).intersected(awning), -0.8);
}

// The rear of the roof is moved right and up by a share of depth, and the back poles move the same
// way to stay beneath it. Back poles, cushions, front poles and roof must keep this order for the
// near ones to overlap the far.
void shelter(LitLayer& l, Rng r, QPointF base, double W, double H)
{
    const QColor wood = vary(QColor(130, 96, 62), r, 0.08);
    const QColor thatch = vary(QColor(170, 140, 84), r, 0.08);
    const double depth = W * 0.3;
    l.contactShadow(base + QPointF(W * 0.1, -depth * 0.3), W * 0.7, depth * 0.6, 0.45);
    rug(l, r.fork(1), base + QPointF(0, -depth * 0.45), W * 0.8, depth * 0.8, 4);
    // Back poles, a few cushions beneath, front poles, then the roof.
    for (double x : {-W * 0.45 + depth * 0.5, W * 0.45 + depth * 0.5})
        l.stroke(line(base + QPointF(x, -depth * 0.9), base + QPointF(x, -H - depth * 0.4)), 1.8, Colours::shade(wood, 0.85), Material::Wood, 6, Qt::FlatCap);
    for (int k = 0; k < 3; ++k)
        cushion(l, r.fork(10 + k), base + QPointF(-W * 0.28 + k * W * 0.28, -depth * 0.6), W * 0.16);
    for (double x : {-W * 0.45, W * 0.45})
        l.stroke(line(base + QPointF(x, 0), base + QPointF(x, -H)), 2.2, wood, Material::Wood, 9, Qt::FlatCap);
    QPainterPath roof = polygon({base + QPointF(-W * 0.52, -H), base + QPointF(W * 0.52, -H), base + QPointF(W * 0.52 + depth * 0.5, -H - depth * 0.45),
                                 base + QPointF(-W * 0.52 + depth * 0.5, -H - depth * 0.45)});
    l.fill(roof, thatch, Material::Straw, Relief::round(14, 2, 11));
    // The fronds' ragged front edge hanging over.
    QPainterPath fringe;
    // Triangles 2.2 pixels wide stand side by side along the front edge, their tips hanging 3 to 6
    // pixels below it.
    for (double x = -W * 0.52; x < W * 0.52; x += 2.2)
        fringe.addPolygon(QPolygonF({base + QPointF(x, -H), base + QPointF(x + 2.2, -H), base + QPointF(x + 1.1 + r.spread(0.8), -H + r.range(3, 6))}));
    // A shifted tip can cross into the next triangle. Under the default odd-even rule such
    // overlaps would be left as holes, so the winding rule is set.
    fringe.setFillRule(Qt::WindingFill);
    l.fill(fringe, Colours::shade(thatch, 0.9), Material::Straw, Relief::flat(12));
    l.stroke(line(base + QPointF(-W * 0.52, -H), base + QPointF(W * 0.52, -H)), 1.8, Colours::shade(wood, 1.05), Material::Wood, 14.5);
}

void well(LitLayer& l, Rng r, QPointF base, double size)
{
    const QColor wood = vary(QColor(120, 86, 56), r, 0.08);
    // Half the ring's width and the height of its wall; the frame, rim, water and bucket are all
    // placed from these two.
    const double rw = size * 0.5, rh = size * 0.3;
    l.contactShadow(base + QPointF(size * 0.2, 0), rw * 1.4, rh * 0.5, 0.6);
    // Posts behind, the stone ring, the dark water inside.
    for (int s : {-1, 1})
        l.stroke(line(base + QPointF(s * rw * 0.85, -rh), base + QPointF(s * rw * 0.85, -size * 1.1)), std::max(1.5, size * 0.06), wood, Material::Wood, 10, Qt::FlatCap);
    l.stroke(line(base + QPointF(-rw * 0.95, -size * 1.08), base + QPointF(rw * 0.95, -size * 1.08)), std::max(1.4, size * 0.05), Colours::shade(wood, 1.1), Material::Wood, 12);
    l.fill(ellipse(base + QPointF(0, -size * 1.08), size * 0.08, size * 0.08), QColor(90, 70, 50), Material::Wood, bump(13, 11));
    QPainterPath ring;
    ring.addRect(QRectF(base.x() - rw, base.y() - rh, 2 * rw, rh));
    ring.addEllipse(QPointF(base.x(), base.y()), rw, rh * 0.25);
    ring = ring.simplified();
    l.fill(ring, QColor(176, 156, 130), Material::Stone, Relief::round(8, rw * 0.4, 3));
    // Upright joints of three courses, a third of rw apart. The middle course is moved by half a
    // stone, rw / 6, so the joints don't line up.
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 6; ++k) {
            const double x = base.x() - rw + (k + (row % 2) * 0.5) * rw / 3;
            l.carve(thin(line(QPointF(x, base.y() - rh + row * rh / 3), QPointF(x, base.y() - rh + (row + 1) * rh / 3)), 0.5), -1);
        }
    for (int row = 1; row < 3; ++row)
        l.carve(thin(line(QPointF(base.x() - rw, base.y() - rh + row * rh / 3), QPointF(base.x() + rw, base.y() - rh + row * rh / 3)), 0.5), -1);
    // The rim covers the wall's top edge, and the water, at 0.78 of its width, then covers the
    // middle, leaving a band of stone all round. Reversing the two would bury the water.
    l.fill(ellipse(base + QPointF(0, -rh), rw, rh * 0.35), QColor(170, 150, 124), Material::Stone, Relief::round(8.5, 1.5, 7));
    l.fill(ellipse(base + QPointF(0, -rh), rw * 0.78, rh * 0.25), QColor(30, 40, 44), Material::Water, Relief::flat(4));
    // The rope and a leather bucket on the rim.
    l.stroke(line(base + QPointF(0, -size * 1.06), base + QPointF(0, -rh)), 0.6, QColor(200, 180, 140), Material::Straw, 12);
    // The bucket stands on the rim to the right of the rope, and is wider at the bottom than at
    // the top.
    const QPointF b = base + QPointF(rw * 0.6, -rh - 1);
    l.fill(polygon({b + QPointF(-size * 0.1, 0), b + QPointF(size * 0.1, 0), b + QPointF(size * 0.08, -size * 0.16), b + QPointF(-size * 0.08, -size * 0.16)}),
           QColor(110, 70, 40), Material::Plain, Relief::round(11, size * 0.05, 9));
}

void firewood(LitLayer& l, Rng r, QPointF base, double size)
{
    l.contactShadow(base + QPointF(size * 0.2, 0), size * 0.7, size * 0.15, 0.6);
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 3 - row; ++k) {
            // Rows rise by 0.12 * 1.6 = 0.192 of size, a little more than a log's thickness of
            // 0.18, so they rest close on one another. Each row also starts 0.12 of size further
            // right than the one below.
            const QPointF a = base + QPointF(-size * 0.5 + row * size * 0.12 + r.spread(1), -size * 0.12 * (row + 0.5) * 1.6 + k * 0.2);
            const double len = size * r.range(0.8, 1.0);
            const QColor bark = vary(QColor(110, 80, 56), r, 0.12);
            l.stroke(line(a + QPointF(0, k * 0.01), a + QPointF(len, r.spread(1))), size * 0.18, bark, Material::Bark, 3 + row * 2.5, Qt::FlatCap);
            // The pale cut end goes on after the bark stroke and at the same height, so it shows
            // on the log's left end.
            l.fill(ellipse(a, size * 0.05, size * 0.09), QColor(200, 160, 110), Material::Wood, Relief::flat(3 + row * 2.5));
        }
}

} // namespace zorvik::art::desert
