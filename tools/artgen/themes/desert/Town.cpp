#include "Common.h"

#include <algorithm>
#include <cmath>

// The old town's houses of plastered mud brick and its gates.
namespace zorvik::art::desert {

namespace {

QPainterPath archOpening(QPointF base, double w, double h, bool pointed)
{
    QPainterPath p(base + QPointF(-w * 0.5, 0));
    p.lineTo(base + QPointF(-w * 0.5, -h + w * 0.5));
    if (pointed) {
        p.quadTo(base + QPointF(-w * 0.5, -h + w * 0.05), base + QPointF(0, -h));
        p.quadTo(base + QPointF(w * 0.5, -h + w * 0.05), base + QPointF(w * 0.5, -h + w * 0.5));
    } else {
        p.arcTo(QRectF(base.x() - w * 0.5, base.y() - h, w, w), 180, -180);
    }
    p.lineTo(base + QPointF(w * 0.5, 0));
    p.closeSubpath();
    return p;
}

// Where the plaster has fallen away: a patch of bare mud brick.
void flaking(LitLayer& l, Rng& r, const QPainterPath& wall, QPointF c, double size, const QColor& wallColour)
{
    const QPainterPath patch = blob(c, size, size * 0.6, r, 0.3, 8).intersected(wall);
    const QColor brick = Colours::shade(QColor(170, 110, 70), r.range(0.9, 1.05));
    l.fill(patch, brick, Material::Brick, Relief::keep());
    l.carve(patch, -0.8);
    const double bh = 2.2, bw = 5;
    int row = 0;
    const QRectF box = patch.boundingRect();
    for (double y = box.top(); y < box.bottom(); y += bh, ++row) {
        l.paint(thin(line(QPointF(box.left(), y), QPointF(box.right(), y)), 0.45).intersected(patch), Colours::shade(wallColour, 0.8));
        for (double x = box.left() + (row % 2) * bw * 0.5; x < box.right(); x += bw)
            l.paint(thin(line(QPointF(x, y), QPointF(x, y + bh)), 0.45).intersected(patch), Colours::shade(wallColour, 0.8));
    }
}

} // namespace

void houseFront(LitLayer& l, Rng r, QRectF box, const QColor& wallColour, bool dome)
{
    const QColor wall = vary(wallColour, r, 0.06, 0.01);
    // The wall, slightly battered (wider at its foot) with a parapet.
    const double lean = box.width() * 0.03;
    QPainterPath body = polygon({box.bottomLeft(), box.topLeft() + QPointF(lean, 0), box.topRight() - QPointF(lean, 0), box.bottomRight()});
    if (dome) {
        const double dw = box.width() * r.range(0.35, 0.5);
        const QPointF dc(box.center().x() + r.spread(box.width() * 0.1), box.top());
        QPainterPath d(dc + QPointF(-dw * 0.5, 1));
        d.cubicTo(dc + QPointF(-dw * 0.55, -dw * 0.55), dc + QPointF(-dw * 0.1, -dw * 0.7), dc + QPointF(0, -dw * 0.75));
        d.cubicTo(dc + QPointF(dw * 0.1, -dw * 0.7), dc + QPointF(dw * 0.55, -dw * 0.55), dc + QPointF(dw * 0.5, 1));
        d.closeSubpath();
        l.fill(d, Colours::shade(wall, 1.06), Material::Plaster, Relief::round(12, dw * 0.4, 4));
        l.fill(ellipse(dc + QPointF(0, -dw * 0.76), 0.9, 1.6), QColor(190, 160, 80), Material::Metal, Relief::flat(12));
    } else {
        // A parapet with stepped merlons.
        const int n = std::max(3, int(box.width() / 10));
        for (int k = 0; k < n; ++k) {
            if (r.chance(0.15))
                continue;
            const double x = box.left() + lean + (box.width() - 2 * lean) * (k + 0.5) / n;
            QPainterPath m;
            m.addRect(QRectF(x - 2.5, box.top() - 4, 5, 5));
            m.addRect(QRectF(x - 1.2, box.top() - 6, 2.4, 3));
            l.fill(m.simplified(), wall, Material::Plaster, Relief::round(7, 1.2, 5));
        }
    }
    l.fill(body, wall, Material::Plaster, Relief::round(6, 2.5, 3));
    // Beams' ends under the roof line.
    if (r.chance(0.7))
        for (double x = box.left() + 5; x < box.right() - 4; x += r.range(7, 10))
            l.fill(ellipse(QPointF(x, box.top() + 3.5), 1.1, 1.1), QColor(110, 80, 50), Material::Wood, bump(8, 6.5));
    // Windows: deep recesses with wooden shutters or a lattice, a few to a floor, each house its own.
    const int floors = std::max(1, int((box.height() - 16) / 30));
    const int style = r.integer(0, 2);
    const double ww0 = r.range(7, 11);
    std::vector<QPointF> sills;
    for (int f = 0; f < floors; ++f) {
        const int n = r.integer(std::max(1, int(box.width() / 45)), std::max(1, int(box.width() / 26)));
        for (int c = 0; c < n; ++c) {
            const double ww = ww0 * r.range(0.85, 1.1), wh = ww * r.range(1.3, 1.7);
            const QPointF wb(box.left() + box.width() * (c + 0.5) / n + r.spread(box.width() * 0.08 / n), box.top() + 12 + f * 30 + wh + r.spread(2));
            if (wb.y() > box.bottom() - 16)
                continue;
            sills.push_back(wb);
            const QPainterPath hole = archOpening(wb, ww, wh, style == 1);
            l.carve(hole, -2.5);
            l.paint(hole, QColor(44, 30, 26));
            if (style == 0) {   // shutters, one open
                QPainterPath sh;
                sh.addRect(QRectF(wb.x() - ww * 0.5, wb.y() - wh + ww * 0.4, ww * 0.5, wh - ww * 0.4));
                l.fill(sh, vary(Colours::pick({QColor(40, 100, 120), QColor(100, 70, 40), QColor(60, 110, 70)}, r), r, 0.05), Material::Wood, Relief::flat(4));
                l.carve(thin(line(QPointF(wb.x() - ww * 0.25, wb.y() - wh + ww * 0.5), QPointF(wb.x() - ww * 0.25, wb.y() - 0.5)), 0.4), -0.6);
            } else if (style == 2) {   // a lattice screen
                QPainterPath grid;
                for (double y = wb.y() - wh + 1; y < wb.y(); y += 1.6)
                    grid.addPath(thin(line(QPointF(wb.x() - ww, y), QPointF(wb.x() + ww, y)), 0.5));
                for (double x = wb.x() - ww * 0.5 + 0.8; x < wb.x() + ww * 0.5; x += 1.6)
                    grid.addPath(thin(line(QPointF(x, wb.y() - wh), QPointF(x, wb.y())), 0.5));
                l.fill(grid.intersected(hole), QColor(120, 84, 52), Material::Wood, Relief::flat(3.5));
            }
            QPainterPath sill;
            sill.addRect(QRectF(wb.x() - ww * 0.7, wb.y(), ww * 1.4, 1.4));
            l.fill(sill, Colours::shade(wall, 1.1), Material::Plaster, Relief::flat(4.5));
        }
    }
    // Cloth awnings over some windows, striped and scalloped.
    for (const QPointF& at : sills)
        if (r.chance(0.3)) {
            const double aw = ww0 * 1.8, top = at.y() - ww0 * 1.9;
            const QColor a = Colours::pick({QColor(170, 40, 40), QColor(40, 80, 140), QColor(40, 120, 100), QColor(200, 140, 40)}, r);
            QPainterPath awning(QPointF(at.x() - aw * 0.5, top));
            awning.lineTo(at.x() + aw * 0.5, top);
            awning.lineTo(at.x() + aw * 0.55, top + ww0 * 0.6);
            for (int k = 3; k-- > 0;)
                awning.quadTo(QPointF(at.x() - aw * 0.55 + aw * 1.1 * (k + 0.5) / 3, top + ww0 * 0.95), QPointF(at.x() - aw * 0.55 + aw * 1.1 * k / 3, top + ww0 * 0.6));
            awning.closeSubpath();
            l.fill(awning, a, Material::Cloth, Relief::round(9, 1.2, 7));
            QPainterPath stripes;
            for (int k = 0; k < 6; k += 2)
                stripes.addRect(QRectF(at.x() - aw * 0.55 + aw * 1.1 * k / 6, top - 1, aw * 1.1 / 6, ww0));
            l.paint(stripes.intersected(awning), QColor(236, 226, 200));
        }
    // Spouts that carry rain off the roof.
    for (int k = 0; k < r.integer(0, 2); ++k) {
        const double x = r.range(box.left() + 6, box.right() - 6);
        l.stroke(line(QPointF(x, box.top() + 2), QPointF(x + 1, box.top() + 7)), 1.8, QColor(120, 86, 56), Material::Wood, 9, Qt::FlatCap);
        l.paint(thin(line(QPointF(x + 1, box.top() + 8), QPointF(x + 1.5, box.top() + 30)), 1.5), Colours::alpha(Colours::shade(wall, 0.82), 0.6));
    }
    // What makes a house lived in: a wooden balcony, a rug put out to air, pots of herbs.
    if (!sills.empty() && r.chance(0.6) && box.height() > 70) {
        const QPointF at = sills[std::size_t(r.integer(0, int(sills.size()) - 1))];
        const double bw = r.range(16, 24), bh = r.range(14, 20);
        const QRectF bx(at.x() - bw * 0.5, at.y() - bh + 2, bw, bh);
        QPainterPath boxPath;
        boxPath.addRect(bx);
        const QColor wood = vary(QColor(120, 80, 50), r, 0.1);
        l.contactShadow(QPointF(bx.center().x() + 3, bx.bottom() + 2), bw * 0.6, 3, 0.5);
        l.fill(boxPath, wood, Material::Wood, Relief::round(9, 1.2, 7));
        QPainterPath grid;
        for (double y = bx.top() + 3; y < bx.bottom() - 2; y += 1.8)
            grid.addRect(QRectF(bx.left() + 2, y, bw - 4, 0.5));
        for (double x = bx.left() + 2.5; x < bx.right() - 2; x += 1.8)
            grid.addRect(QRectF(x, bx.top() + 2.5, 0.5, bh - 5));
        l.carve(grid, -0.8);
        l.paint(grid, Colours::alpha(QColor(40, 24, 16), 0.7));
        QPainterPath roof = polygon({bx.topLeft() + QPointF(-2, 0), bx.topRight() + QPointF(2, 0), bx.topRight() + QPointF(0, -3), bx.topLeft() + QPointF(0, -3)});
        l.fill(roof, Colours::shade(wood, 1.1), Material::Wood, Relief::flat(10));
        for (double x : {bx.left() + 2, bx.right() - 2})
            l.fill(polygon({QPointF(x - 1.2, bx.bottom()), QPointF(x + 1.2, bx.bottom()), QPointF(x, bx.bottom() + 5)}), wood, Material::Wood, Relief::flat(7));
    } else if (!sills.empty() && r.chance(0.5)) {
        const QPointF at = sills[std::size_t(r.integer(0, int(sills.size()) - 1))];
        hangingCarpet(l, r.fork(7), at + QPointF(0, -1), r.range(12, 18), r.range(16, 26));
    }
    for (const QPointF& at : sills)
        if (r.chance(0.35)) {
            const QPointF pot = at + QPointF(r.spread(2), 0);
            l.fill(polygon({pot + QPointF(-2.2, 0), pot + QPointF(2.2, 0), pot + QPointF(1.6, 3), pot + QPointF(-1.6, 3)}).translated(0, -3),
                   QColor(180, 90, 60), Material::Plaster, Relief::round(7, 1, 5));
            QPainterPath leaves;
            for (int k = 0; k < 6; ++k)
                leaves.addEllipse(pot + QPointF(r.spread(4), -4 - r.range(0, 4)), 1.4, 1.1);
            l.fill(leaves, vary(QColor(80, 130, 60), r), Material::Foliage, bump(8, 6));
        }
    // A door at the foot with a step.
    if (r.chance(0.7)) {
        const double dw = r.range(9, 13), dh = dw * r.range(1.5, 1.9);
        const QPointF db(box.left() + box.width() * r.range(0.25, 0.75), box.bottom());
        const QPainterPath door = archOpening(db, dw, dh, r.chance(0.5));
        l.carve(door, -2);
        l.paint(door, vary(Colours::pick({QColor(90, 60, 40), QColor(40, 80, 110), QColor(120, 80, 40)}, r), r, 0.06));
        for (double x = db.x() - dw * 0.5 + dw / 4; x < db.x() + dw * 0.5 - 0.5; x += dw / 4)
            l.carve(thin(line(QPointF(x, db.y() - dh + 2), QPointF(x, db.y())), 0.5).intersected(door), -2.6);
        QPainterPath studs;
        for (int k = 0; k < 3; ++k)
            studs.addEllipse(QPointF(db.x() + dw * 0.25, db.y() - dh * (0.3 + 0.2 * k)), 0.5, 0.5);
        l.paint(studs, QColor(210, 180, 100));
    }
    for (int k = 0; k < r.integer(2, 4); ++k)
        flaking(l, r, body, QPointF(r.range(box.left() + 4, box.right() - 4), r.range(box.top() + 8, box.bottom() - 6)), r.range(4, 8), wall);
}

void archway(LitLayer& l, Rng r, QPointF base, double w, double h, const QColor& wallColour)
{
    const QColor wall = vary(wallColour, r, 0.05);
    const double ow = w * 0.55, oh = h * 0.75;
    QPainterPath pier;
    pier.addRect(QRectF(base.x() - w * 0.5, base.y() - h, w, h));
    const QPainterPath opening = archOpening(base, ow, oh, true);
    const QPainterPath gate = pier.subtracted(opening);
    l.contactShadow(base + QPointF(w * 0.1, 1), w * 0.6, 4, 0.5);
    l.fill(gate, wall, Material::Plaster, Relief::round(9, 3, 6));
    // Voussoirs of brick round the arch.
    const QPainterPath ring = archOpening(base, ow + 6, oh + 4, true).subtracted(opening).intersected(gate);
    l.fill(ring, Colours::shade(QColor(176, 116, 72), r.range(0.92, 1.05)), Material::Brick, Relief::round(10, 1.5, 8));
    for (int k = 0; k < 13; ++k) {
        const double a = 3.14159 * k / 12;
        const QPointF c = base + QPointF(0, -oh + ow * 0.5);
        l.carve(thin(line(c + QPointF(-std::cos(a) * ow * 0.4, -std::sin(a) * ow * 0.5), c + QPointF(-std::cos(a) * ow, -std::sin(a) * ow * 1.2)), 0.5).intersected(ring), -1);
    }
    // A band of carved ornament along the top.
    QPainterPath frieze;
    frieze.addRect(QRectF(base.x() - w * 0.5, base.y() - h + 3, w, 3));
    l.carve(frieze, -1);
    for (double x = base.x() - w * 0.5 + 2; x < base.x() + w * 0.5 - 1; x += 4)
        l.carve(ellipse(QPointF(x, base.y() - h + 4.5), 1, 1), 0.5);
}

} // namespace zorvik::art::desert
