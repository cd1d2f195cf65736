/*
 * Paints mud-brick house fronts and arched gateways onto a LitLayer, starting with roof trim and
 * wall and ending with small fittings and shade. One arch outline serves windows, doors and gates,
 * and patches of bare brick are clipped to the wall they are given. The windows of a house leave
 * their sill points in a list, from which awnings, balcony, carpet and pots are then hung. Shapes
 * overlap, so the order of drawing matters. The random generator runs through the steps in
 * sequence, so adding or removing one draw shifts the choices made after it.
 */
#include "Common.h"

#include <algorithm>
#include <cmath>

// The old town's houses of plastered mud brick and its gates.
namespace zorvik::art::desert {

namespace {

// The base point is the middle of the opening's foot, and y grows downwards, so the arch rises to
// base.y() - h. The curve starts half a width below the crown: with w 10 and h 16 the sides run
// straight for 11 and the arch takes the last 5. Keep h at least w / 2, or the straight sides
// would run below the foot.
QPainterPath archOpening(QPointF base, double w, double h, bool pointed)
{
    QPainterPath p(base + QPointF(-w * 0.5, 0));
    p.lineTo(base + QPointF(-w * 0.5, -h + w * 0.5));
    if (pointed) {
        // Each control point stands straight above the end of a side, just under crown height, so
        // the curve leaves the side upright and the two halves meet in a blunt point.
        p.quadTo(base + QPointF(-w * 0.5, -h + w * 0.05), base + QPointF(0, -h));
        p.quadTo(base + QPointF(w * 0.5, -h + w * 0.05), base + QPointF(w * 0.5, -h + w * 0.5));
    } else {
        // Qt counts angles anticlockwise from three o'clock, so 180 with a sweep of -180 goes from
        // the left side over the top to the right one, starting exactly where the left side ended.
        p.arcTo(QRectF(base.x() - w * 0.5, base.y() - h, w, w), 180, -180);
    }
    p.lineTo(base + QPointF(w * 0.5, 0));
    p.closeSubpath();
    return p;
}

// Where the plaster has fallen away: a patch of bare mud brick.
void flaking(LitLayer& l, Rng& r, const QPainterPath& wall, QPointF c, double size, const QColor& wallColour)
{
    // Clipping to the wall lets the centre lie near an edge without brick showing beyond the
    // outline.
    const QPainterPath patch = blob(c, size, size * 0.6, r, 0.3, 8).intersected(wall);
    const QColor brick = Colours::shade(QColor(170, 110, 70), r.range(0.9, 1.05));
    l.fill(patch, brick, Material::Brick, Relief::keep());
    l.carve(patch, -0.8);
    const double bh = 2.2, bw = 5;
    int row = 0;
    const QRectF box = patch.boundingRect();
    for (double y = box.top(); y < box.bottom(); y += bh, ++row) {
        // Joints are drawn across the whole bounding box and cut back to the patch, so they end at
        // its ragged edge.
        l.paint(thin(line(QPointF(box.left(), y), QPointF(box.right(), y)), 0.45).intersected(patch), Colours::shade(wallColour, 0.8));
        // Odd rows start half a brick further in, 2.5 for a brick of 5, which gives the running
        // bond.
        for (double x = box.left() + (row % 2) * bw * 0.5; x < box.right(); x += bw)
            l.paint(thin(line(QPointF(x, y), QPointF(x, y + bh)), 0.45).intersected(patch), Colours::shade(wallColour, 0.8));
    }
}

} // namespace

// The box runs from the ground line to the roof line; dome, finial and merlons rise above its top.
// The random positions further down need room to stay in order: a crack may start between 15 below
// the top and 10 above the foot, which takes a box taller than 25, and the spouts need one wider
// than 12.
void houseFront(LitLayer& l, Rng r, QRectF box, const QColor& wallColour, bool dome)
{
    const QColor wall = vary(wallColour, r, 0.06, 0.01);
    // The wall, slightly battered (wider at its foot) with a parapet.
    const double lean = box.width() * 0.03;
    // Only the top corners move in, by 3% of the width each, so a front 60 wide is 56.4 wide at
    // the roof.
    QPainterPath body = polygon({box.bottomLeft(), box.topLeft() + QPointF(lean, 0), box.topRight() - QPointF(lean, 0), box.bottomRight()});
    if (dome) {
        const double dw = box.width() * r.range(0.35, 0.5);
        const QPointF dc(box.center().x() + r.spread(box.width() * 0.1), box.top());
        // The dome's foot reaches 1 below the roof line and the wall is filled afterwards, so no
        // gap can open between the two. The merlons overlap the wall in the same way.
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
            // A skipped merlon leaves a gap in the row, as its neighbours keep their places.
            if (r.chance(0.15))
                continue;
            // The row is divided over the narrowed top edge, not the full box, so the end merlons
            // don't hang past the leaning sides.
            const double x = box.left() + lean + (box.width() - 2 * lean) * (k + 0.5) / n;
            QPainterPath m;
            m.addRect(QRectF(x - 2.5, box.top() - 4, 5, 5));
            m.addRect(QRectF(x - 1.2, box.top() - 6, 2.4, 3));
            // The upper block overlaps the lower by 1; merging them gives one stepped outline for
            // the relief to follow.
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
    // Style 0 has shutters, 1 a pointed arch and 2 a lattice. The pair of lights, 3, and the
    // square vent, 4, are never the house's own style and come only from the odd window's separate
    // draw below.
    const int houseStyle = r.integer(0, 2);
    // This base width is shared: windows vary around it, and awnings are sized from it alone.
    const double ww0 = r.range(6, 12);
    std::vector<QPointF> sills;
    // A box 80 high gives int(64 / 30) = 2 floors, and a low one still tries a single floor.
    for (int f = 0; f < floors; ++f) {
        // The count is drawn for each floor, so windows need not line up from floor to floor. A
        // front 90 wide gets two or three.
        const int n = r.integer(std::max(1, int(box.width() / 45)), std::max(1, int(box.width() / 26)));
        for (int c = 0; c < n; ++c) {
            // Mostly the house's own kind of window, but not every one alike: a ground floor
            // with a wide opening, a pair under one lintel, a small square vent.
            const int style = r.chance(0.65) ? houseStyle : r.integer(0, 4);
            const double ww = ww0 * r.range(0.8, 1.15) * (style == 4 ? 0.6 : 1.0), wh = ww * (style == 4 ? 1.0 : r.range(1.2, 1.8));
            // This is the middle of the sill, not of the window. As the height is added to the
            // offset, windows on a floor hang from nearly the same head line and differ at the
            // foot.
            const QPointF wb(box.left() + box.width() * (c + 0.5) / n + r.spread(box.width() * 0.08 / n), box.top() + 12 + f * 30 + wh + r.spread(2));
            // Sills closer than 16 to the ground are dropped: in a box 40 high, a window much
            // taller than 12 goes. The sill list can therefore stay empty, which the balcony and
            // carpet below have to check.
            if (wb.y() > box.bottom() - 16)
                continue;
            sills.push_back(wb);
            QPainterPath hole;
            if (style == 3) {   // a pair of lights under one lintel
                // With ww 10 the two lights are 6 wide and centred 3.5 to either side, which
                // leaves a post of 1 between them.
                hole = archOpening(wb + QPointF(-ww * 0.35, 0), ww * 0.6, wh, false).united(archOpening(wb + QPointF(ww * 0.35, 0), ww * 0.6, wh, false));
            } else if (style == 4) {
                hole.addRect(QRectF(wb.x() - ww * 0.5, wb.y() - wh, ww, wh));
            } else {
                hole = archOpening(wb, ww, wh, style == 1);
            }
            l.carve(hole, -2.5);
            l.paint(hole, QColor(44, 30, 26));
            // The reveal: the sunlit inner side on the right, the shadowed one on the left.
            l.paint(hole.intersected(hole.translated(-std::max(0.8, ww * 0.18), 0)).subtracted(hole.translated(std::max(0.8, ww * 0.18), 0)),
                    Colours::alpha(Colours::shade(wall, 0.7), 0.9));
            if (style == 3 || style == 4) {   // a wooden lintel
                QPainterPath lintel;
                // The beam runs past the opening on both sides: the pair reaches 0.65 ww from the
                // middle and its lintel 0.8, the vent 0.5 and its lintel 0.7.
                lintel.addRect(QRectF(wb.x() - ww * (style == 3 ? 0.8 : 0.7), wb.y() - wh - 2.2, ww * (style == 3 ? 1.6 : 1.4), 2));
                l.fill(lintel, vary(QColor(112, 78, 50), r, 0.08), Material::Wood, Relief::round(5, 0.6, 4));
            }
            if (style == 0) {   // shutters, one open
                QPainterPath sh;
                // The closed leaf fills the left half and the right half stays dark as the open
                // one. It starts 0.4 ww below the crown, where the round arch is almost at full
                // width, so its square corner hardly leaves the opening.
                sh.addRect(QRectF(wb.x() - ww * 0.5, wb.y() - wh + ww * 0.4, ww * 0.5, wh - ww * 0.4));
                l.fill(sh, vary(Colours::pick({QColor(40, 100, 120), QColor(100, 70, 40), QColor(60, 110, 70)}, r), r, 0.05), Material::Wood, Relief::flat(4));
                l.carve(thin(line(QPointF(wb.x() - ww * 0.25, wb.y() - wh + ww * 0.5), QPointF(wb.x() - ww * 0.25, wb.y() - 0.5)), 0.4), -0.6);
            } else if (style == 2) {   // a lattice screen
                QPainterPath grid;
                for (double y = wb.y() - wh + 1; y < wb.y(); y += 1.6)
                    grid.addPath(thin(line(QPointF(wb.x() - ww, y), QPointF(wb.x() + ww, y)), 0.5));
                for (double x = wb.x() - ww * 0.5 + 0.8; x < wb.x() + ww * 0.5; x += 1.6)
                    grid.addPath(thin(line(QPointF(x, wb.y() - wh), QPointF(x, wb.y())), 0.5));
                // The bars are laid out longer or squarer than the window and cut to the hole, so
                // that they follow the curve of the arch.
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
            // Only sill points were stored, not each window's own size, so the height is estimated
            // from the base width: with ww0 10 the cloth is fixed 19 above the sill and is 18 wide
            // at the top.
            const double aw = ww0 * 1.8, top = at.y() - ww0 * 1.9;
            const QColor a = Colours::pick({QColor(170, 40, 40), QColor(40, 80, 140), QColor(40, 120, 100), QColor(200, 140, 40)}, r);
            QPainterPath awning(QPointF(at.x() - aw * 0.5, top));
            awning.lineTo(at.x() + aw * 0.5, top);
            awning.lineTo(at.x() + aw * 0.55, top + ww0 * 0.6);
            // Runs from right to left, since the outline has just reached the lower right corner.
            // Each of the three scallops ends a third of the width further left, the last at the
            // lower left corner.
            for (int k = 3; k-- > 0;)
                awning.quadTo(QPointF(at.x() - aw * 0.55 + aw * 1.1 * (k + 0.5) / 3, top + ww0 * 0.95), QPointF(at.x() - aw * 0.55 + aw * 1.1 * k / 3, top + ww0 * 0.6));
            awning.closeSubpath();
            // 0 gives striped cloth, 1 plain cloth with a hem, and 2 a wooden hood in place of the
            // cloth.
            const int kind = r.integer(0, 2);
            if (kind == 2) {   // a little wooden hood on brackets
                QPainterPath hood = polygon({QPointF(at.x() - aw * 0.55, top + ww0 * 0.5), QPointF(at.x() + aw * 0.55, top + ww0 * 0.5),
                                             QPointF(at.x() + aw * 0.45, top), QPointF(at.x() - aw * 0.45, top)});
                const QColor wood = vary(QColor(120, 82, 52), r, 0.1);
                l.fill(hood, wood, Material::Wood, Relief::round(9, 0.8, 7));
                for (double x = at.x() - aw * 0.4; x < at.x() + aw * 0.45; x += aw * 0.2)
                    l.carve(thin(line(QPointF(x, top + 0.5), QPointF(x + aw * 0.02, top + ww0 * 0.5)), 0.4), -0.6);
                continue;
            }
            l.fill(awning, a, Material::Cloth, Relief::round(9, 1.2, 7));
            if (kind == 0) {
                QPainterPath stripes;
                const int n = r.chance(0.5) ? 6 : 8;
                for (int k = 0; k < n; k += 2)
                    stripes.addRect(QRectF(at.x() - aw * 0.55 + aw * 1.1 * k / n, top - 1, aw * 1.1 / n, ww0));
                l.paint(stripes.intersected(awning), Colours::pick({QColor(236, 226, 200), QColor(240, 210, 120), QColor(30, 30, 40)}, r));
            } else {   // plain cloth with a hem
                QPainterPath hem;
                // Drawn wider than the cloth and clipped to it; the band ends at 0.6 ww0, just
                // where the scallops begin.
                hem.addRect(QRectF(at.x() - aw, top + ww0 * 0.45, aw * 2, ww0 * 0.15));
                l.paint(hem.intersected(awning), Colours::shade(a, 0.7));
            }
        }
    // Spouts that carry rain off the roof.
    for (int k = 0; k < r.integer(0, 2); ++k) {
        const double x = r.range(box.left() + 6, box.right() - 6);
        l.stroke(line(QPointF(x, box.top() + 2), QPointF(x + 1, box.top() + 7)), 1.8, QColor(120, 86, 56), Material::Wood, 9, Qt::FlatCap);
        // A faint streak starts just below the spout's mouth, where the water would stain the
        // plaster.
        l.paint(thin(line(QPointF(x + 1, box.top() + 8), QPointF(x + 1.5, box.top() + 30)), 1.5), Colours::alpha(Colours::shade(wall, 0.82), 0.6));
    }
    // What makes a house lived in: a wooden balcony, a rug put out to air, pots of herbs.
    if (!sills.empty() && r.chance(0.6) && box.height() > 70) {
        // The index range includes its upper end, hence size() - 1; the branch has already ruled
        // out an empty list.
        const QPointF at = sills[std::size_t(r.integer(0, int(sills.size()) - 1))];
        const double bw = r.range(16, 24), bh = r.range(14, 20);
        // The balcony's foot lies 2 under the sill, so the box stands in front of the window it
        // belongs to.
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
        // Reached only when no balcony was drawn, so a house has at most one of the two.
        const QPointF at = sills[std::size_t(r.integer(0, int(sills.size()) - 1))];
        hangingCarpet(l, r.fork(7), at + QPointF(0, -1), r.range(12, 18), r.range(16, 26));
    }
    for (const QPointF& at : sills)
        if (r.chance(0.35)) {
            const QPointF pot = at + QPointF(r.spread(2), 0);
            // The shape is built with its wide rim at 0 and narrow foot at 3, then lifted by 3 so
            // that the foot stands on the sill.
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
        // Steps of a quarter width give three grooves, so four boards; the limit stops short of
        // the right edge.
        for (double x = db.x() - dw * 0.5 + dw / 4; x < db.x() + dw * 0.5 - 0.5; x += dw / 4)
            l.carve(thin(line(QPointF(x, db.y() - dh + 2), QPointF(x, db.y())), 0.5).intersected(door), -2.6);
        QPainterPath studs;
        for (int k = 0; k < 3; ++k)
            studs.addEllipse(QPointF(db.x() + dw * 0.25, db.y() - dh * (0.3 + 0.2 * k)), 0.5, 0.5);
        l.paint(studs, QColor(210, 180, 100));
    }
    // The limit is drawn afresh before each pass, which gives two to four patches. Drawing it once
    // before the loop would change everything chosen after it.
    for (int k = 0; k < r.integer(2, 4); ++k)
        flaking(l, r, body, QPointF(r.range(box.left() + 4, box.right() - 4), r.range(box.top() + 8, box.bottom() - 6)), r.range(4, 8), wall);
    // Settlement cracks running up from the foot or out from a window's corner.
    for (int k = 0; k < r.integer(1, 3); ++k) {
        QPointF p(r.range(box.left() + 6, box.right() - 6), r.chance(0.5) ? box.bottom() : r.range(box.top() + 15, box.bottom() - 10));
        QPainterPath crack(p);
        for (int j = 0; j < 4; ++j) {
            // Each step goes up by 3 to 7, so a crack climbs 12 to 28 in all and may wander out of
            // the wall, hence the clipping below.
            p += QPointF(r.spread(3), -r.range(3, 7));
            crack.lineTo(p);
        }
        const QPainterPath g = thin(crack, 0.5).intersected(body);
        l.carve(g, -0.8);
        l.paint(g, Colours::alpha(Colours::shade(wall, 0.55), 0.8));
    }
    // A trader's painted sign board over the ground floor now and then.
    if (box.height() > 60 && r.chance(0.4)) {
        const double sw = std::min(box.width() * 0.6, r.range(22, 34)), sh = r.range(7, 10);
        // The floor of 5.0 keeps the upper bound above the lower bound of 4 when the board nearly
        // fills a narrow front.
        const QRectF sb(box.left() + r.range(4, std::max(5.0, box.width() - sw - 4)), box.bottom() - r.range(34, 44), sw, sh);
        QPainterPath board;
        board.addRect(sb);
        const QColor bc = vary(Colours::pick({QColor(40, 80, 120), QColor(130, 40, 36), QColor(40, 100, 70), QColor(200, 160, 70)}, r), r, 0.05);
        l.contactShadow(sb.center() + QPointF(2, sh * 0.6), sw * 0.55, 2, 0.4);
        l.fill(board, bc, Material::Wood, Relief::round(6, 0.8, 5));
        l.paint(thin(board, 0.7), QColor(236, 210, 140));
        QPainterPath glyph;
        for (int k = 0; k < 3; ++k)
            glyph.addPath(thin(curve(QPointF(sb.left() + sw * (0.2 + 0.22 * k), sb.center().y() + 1.5), QPointF(sb.left() + sw * (0.3 + 0.22 * k), sb.top() + 1),
                                     QPointF(sb.left() + sw * (0.38 + 0.22 * k), sb.center().y() + 1)),
                               0.7));
        l.paint(glyph, QColor(240, 226, 190));
    }
    // The house front's corner turned from the sun.
    QPainterPath corner;
    // Painted last, so the shade also falls on any fittings under it. As the wall leans in, the
    // strip narrows upwards: on a front 60 wide, from 3 at the foot to 1.2 at the roof.
    corner.addRect(QRectF(box.right() - 3, box.top(), 4, box.height()));
    l.paint(corner.intersected(body), Colours::alpha(Colours::shade(wall, 0.72), 0.5));
}

// The base is the middle of the gate's foot. The passage takes 55% of the width and 75% of the
// height, which leaves solid wall above the crown for the frieze.
void archway(LitLayer& l, Rng r, QPointF base, double w, double h, const QColor& wallColour)
{
    const QColor wall = vary(wallColour, r, 0.05);
    const double ow = w * 0.55, oh = h * 0.75;
    QPainterPath pier;
    pier.addRect(QRectF(base.x() - w * 0.5, base.y() - h, w, h));
    const QPainterPath opening = archOpening(base, ow, oh, true);
    // The passage is cut out of the fill instead of carved into it like a window, so what was
    // drawn behind stays visible through the gate.
    const QPainterPath gate = pier.subtracted(opening);
    l.contactShadow(base + QPointF(w * 0.1, 1), w * 0.6, 4, 0.5);
    l.fill(gate, wall, Material::Plaster, Relief::round(9, 3, 6));
    // Voussoirs of brick round the arch.
    const QPainterPath ring = archOpening(base, ow + 6, oh + 4, true).subtracted(opening).intersected(gate);
    l.fill(ring, Colours::shade(QColor(176, 116, 72), r.range(0.92, 1.05)), Material::Brick, Relief::round(10, 1.5, 8));
    // Thirteen joints, 15 degrees apart, fan out from the middle of the line where the arch
    // begins. They are drawn too long and clipped to the brick ring.
    for (int k = 0; k < 13; ++k) {
        const double a = 3.14159 * k / 12;
        const QPointF c = base + QPointF(0, -oh + ow * 0.5);
        l.carve(thin(line(c + QPointF(-std::cos(a) * ow * 0.4, -std::sin(a) * ow * 0.5), c + QPointF(-std::cos(a) * ow, -std::sin(a) * ow * 1.2)), 0.5).intersected(ring), -1);
    }
    // A band of carved ornament along the top.
    QPainterPath frieze;
    frieze.addRect(QRectF(base.x() - w * 0.5, base.y() - h + 3, w, 3));
    l.carve(frieze, -1);
    // Small bosses are raised along the middle of the sunken band, one every 4 units.
    for (double x = base.x() - w * 0.5 + 2; x < base.x() + w * 0.5 - 1; x += 4)
        l.carve(ellipse(QPointF(x, base.y() - h + 4.5), 1, 1), 0.5);
}

} // namespace zorvik::art::desert
