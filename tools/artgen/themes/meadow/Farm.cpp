/*
 * Draws farm buildings and props into a LitLayer as stacks of simple shapes, each with a colour, a
 * material and a relief height. A shape drawn later covers an earlier one, so the order of the
 * calls is the order of depth, from ground shadow and far walls to the nearest trim. Coordinates
 * follow Qt, with y growing downwards, so "up" is a negative offset from the foot point. The
 * functions keep no state between calls: all variation comes from the Rng. Small helpers make
 * grooves, tiles and windows, while cart and well build on sack, pumpkin and barrel.
 */
#include "Farm.h"

#include "Nature.h"

#include <QPainterPathStroker>

#include <algorithm>

namespace zorvik::art::meadow {

namespace {

// Linear blend between two points: t = 0 gives a and t = 1 gives b. t isn't clamped, so values
// outside 0..1 run on past the ends.
QPointF lerp(QPointF a, QPointF b, double t) { return a + (b - a) * t; }

// A point of the quad (a, b along u at v = 0; d, c along u at v = 1).
QPointF bilinear(const QPolygonF& q, double u, double v) { return lerp(lerp(q[0], q[1], u), lerp(q[3], q[2], u), v); }

// Returns a straight line as a filled outline instead of an open path, since carve, paint and fill
// are given areas here. The result can also be clipped with intersected() or joined to other
// shapes with addPath(). The flat cap ends the shape exactly at a and b; the stroker's default
// square cap would push it half a width beyond both.
QPainterPath line(QPointF a, QPointF b, double width)
{
    QPainterPath p;
    p.moveTo(a);
    p.lineTo(b);
    QPainterPathStroker st;
    st.setWidth(width);
    st.setCapStyle(Qt::FlatCap);
    return st.createStroke(p);
}

// Rows of overlapping tiles over a roof plane: `q` runs eaves left, eaves right, ridge right, ridge left.
void tiles(LitLayer& layer, const QPolygonF& q, const QColor& colour, double tileW, double tileH, Rng& rng)
{
    // Only the left edge and the eaves are measured, which is enough for a roof whose opposite
    // sides are equal. The counts are rounded down and the tiles then stretched to fit: a depth of
    // 20 with tileH 3.2 gives 6 rows of about 3.33. The minimum of 2 also keeps the divisions by
    // rows and cols valid on a tiny roof.
    const double depth = QLineF(q[0], q[3]).length();
    const double span = QLineF(q[0], q[1]).length();
    const int rows = std::max(2, int(depth / tileH));
    const int cols = std::max(2, int(span / tileW));
    for (int r = 0; r < rows; ++r) {
        const double v0 = double(r) / rows, v1 = double(r + 1) / rows;
        // Starting at -1 fills the half tile at the left of the shifted rows. With off = 0.5,
        // column -1 runs from -0.5 to 0.5 and is clamped to 0..0.5, and the last column is cut at
        // the right edge in the same way. With off = 0, column -1 clamps to zero width and is
        // skipped below.
        for (int c = -1; c < cols; ++c) {
            const double off = (r % 2) * 0.5;
            const double u0 = std::clamp((c + off) / cols, 0.0, 1.0), u1 = std::clamp((c + 1 + off) / cols, 0.0, 1.0);
            if (u1 <= u0)
                continue;
            const QPolygonF tile({bilinear(q, u0, v0), bilinear(q, u1, v0), bilinear(q, u1, v1), bilinear(q, u0, v1)});
            // The alpha of 0.8 lets some of the roof's base fill show through, so neighbouring
            // tiles differ in shade without breaking up the roof as a whole.
            layer.paint(polygon(tile), Colours::alpha(Colours::shade(colour, rng.range(0.82, 1.16)), 0.8));
            layer.carve(line(tile[0], tile[3], 0.5), -0.5);
        }
        // Each course's lower edge casts a little shade on the one below it.
        layer.carve(line(bilinear(q, 0, v0), bilinear(q, 1, v0), 0.7), -0.9);
        // A darker line a fifth of a row above the course's lower edge backs up the groove with
        // colour.
        layer.paint(line(bilinear(q, 0, v0 + 0.2 / rows), bilinear(q, 1, v0 + 0.2 / rows), 0.6), Colours::alpha(Colours::shade(colour, 0.6), 0.45));
    }
}

// Draws one window from back to front: recess, glass, reflection, frame with its bars, sill, then
// shutters. `height` is the relief height of the wall around it, so the glass lies 1.5 below that
// and the wooden parts stand above it. An invalid `shutters` colour means no shutters.
void window(LitLayer& layer, const QRectF& r, double height, const QColor& frame, const QColor& shutters, Rng& rng)
{
    // The recess is cut to the same 1.5 that the glass is set back by; change the two together.
    layer.carve(rect(r.x(), r.y(), r.width(), r.height()), -1.5);
    layer.fill(rect(r.x(), r.y(), r.width(), r.height()),
               vertical(r.top(), r.bottom(), QColor(150, 185, 210), QColor(45, 60, 78)), Material::Glass, Relief::flat(height - 1.5));
    // A sky's reflection across the upper panes.
    layer.paint(polygon({r.topLeft() + QPointF(r.width() * 0.1, 0), r.topLeft() + QPointF(r.width() * 0.45, 0),
                         r.topLeft() + QPointF(r.width() * 0.1, r.height() * 0.5)}),
                QColor(230, 240, 250, 110));
    // The frame takes 12% of the width but at least 0.8, so a window narrower than about 6.7 still
    // gets a visible frame. The stroke is centred on the edge of r, so half of fw lies over the
    // glass and half over the wall.
    const double fw = std::max(0.8, r.width() * 0.12);
    QPainterPath f;
    f.addRect(r);
    QPainterPathStroker st;
    st.setWidth(fw);
    // Mitred joins keep the outer corners of the frame square; the stroker's default would bevel
    // them.
    st.setJoinStyle(Qt::MiterJoin);
    QPainterPath frameShape = st.createStroke(f);
    frameShape.addPath(line(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()), fw * 0.7));
    frameShape.addPath(line(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()), fw * 0.7));
    // The bars overlap the frame and cross each other. The winding rule keeps those overlaps
    // solid, where the odd-even rule would turn them into holes.
    frameShape.setFillRule(Qt::WindingFill);
    layer.fill(frameShape, frame, Material::Wood, Relief::round(height + 0.6, fw * 0.4, height));
    layer.fill(rect(r.left() - fw, r.bottom() + fw * 0.3, r.width() + 2 * fw, fw * 1.1), Colours::shade(frame, 0.95), Material::Wood,
               Relief::round(height + 1.2, fw * 0.4, height));
    // The loop runs for s = -1 (left) and s = 1 (right). Each shutter is 45% of the window's width
    // and starts fw / 2 away from r, just where the frame's outer edge ends, so the two touch
    // without overlapping.
    if (shutters.isValid()) {
        for (int s = -1; s <= 1; s += 2) {
            const QRectF sh(s < 0 ? r.left() - fw * 0.5 - r.width() * 0.45 : r.right() + fw * 0.5, r.top() - fw * 0.3, r.width() * 0.45,
                            r.height() + fw * 0.6);
            layer.fill(rect(sh.x(), sh.y(), sh.width(), sh.height()), vary(shutters, rng, 0.03), Material::Wood,
                       Relief::round(height + 0.8, 0.6, height + 0.2));
            // Slats are cut every 1.6 units, held clear of the shutter's top, bottom and sides so
            // that a plain border remains.
            for (double y = sh.top() + 1.4; y < sh.bottom() - 0.8; y += 1.6)
                layer.carve(line(QPointF(sh.left() + 0.4, y), QPointF(sh.right() - 0.4, y), 0.45), -0.5);
        }
    }
}

} // namespace

// Draws a building seen from the front with its gable wall running back to the right, and returns
// the outline of the front roof slope, without verge, ridge or chimney. `b.corner` is the bottom
// left corner of the front wall. The work goes from back to front: shadow, gable, front, wall
// pattern, plinth, openings, roof, chimney, grass. The roof has to follow the walls because its
// eaves hang over their top edge.
QPainterPath building(LitLayer& layer, const Building& b, Rng rng)
{
    const QPointF c = b.corner;
    const double rake = b.side * 0.32;   // the gable wall runs up-right into the distance
    // Corner names: f is the front wall and s the far end of the gable wall; T and B are top and
    // bottom, L and R left and right. The far corners lie `side` to the right and `rake` higher,
    // so with side 50 the rake is 16 and sBR is fBR + (50, -16).
    const QPointF fTL = c + QPointF(0, -b.wall), fTR = c + QPointF(b.front, -b.wall), fBR = c + QPointF(b.front, 0);
    const QPointF sBR = fBR + QPointF(b.side, -rake), sTR = sBR + QPointF(0, -b.wall);
    // The apex stands over the middle of the gable's top edge, raised by roofRise. With side 50
    // and roofRise 30 it is fTR + (25, -38). ridgeL uses the same offset from fTL, which keeps the
    // ridge parallel to the eaves and equally long.
    const QPointF apex = fTR + QPointF(b.side * 0.5, -rake * 0.5 - b.roofRise);
    const QPointF ridgeL = fTL + QPointF(b.side * 0.5, -rake * 0.5 - b.roofRise);
    // The relief height of the front wall. The walls, openings and roof below are set relative to
    // it, so a new value moves them together.
    const double wallH = 8;

    layer.contactShadow(c + QPointF(b.front * 0.55 + b.side * 0.5, -rake * 0.3), (b.front + b.side) * 0.62, 5 + b.side * 0.25, 0.6);

    // The gable wall in shade, turning away from the light.
    const QPainterPath gable = polygon({fBR, sBR, sTR, apex, fTR});
    const QColor shaded = Colours::mix(Colours::shade(b.wallColour, 0.78), QColor(120, 140, 175), 0.12);
    // The relief falls from wallH at the near corner to wallH - 4 at the far one, which tilts the
    // wall away from the viewer.
    slopeFill(layer, gable, shaded, b.wallMaterial, fBR, wallH, sBR, wallH - 4);
    // The front wall.
    const QPainterPath front = rect(c.x(), c.y() - b.wall, b.front, b.wall);
    layer.fill(front, along(fTL, fBR, Colours::shade(b.wallColour, 1.04), Colours::shade(b.wallColour, 0.95)), b.wallMaterial,
               Relief::flat(wallH));
    // A barn gets boards whatever its wall material. Brick gets courses instead, on the front wall
    // only, and other materials stay plain.
    if (b.barn || b.wallMaterial == Material::Wood) {
        for (double x = c.x() + 3; x < c.x() + b.front - 1; x += 3.2) {
            layer.carve(line(QPointF(x, c.y() - b.wall), QPointF(x, c.y()), 0.5), -0.6);
            // Each board is tinted by itself, 2.6 wide and starting 0.3 after the groove, so that
            // with a pitch of 3.2 the tint stays off the grooves on both sides.
            layer.paint(rect(x + 0.3, c.y() - b.wall, 2.6, b.wall), Colours::alpha(Colours::shade(b.wallColour, rng.range(0.85, 1.12)), 0.6));
        }
        // The boards of the gable reach up to the sloping roof line. Their length is the wall
        // height plus a share of roofRise that climbs to 1 at t = 0.5 and falls again: at t = 0.26
        // it is wall + 0.52 * roofRise, and at the middle it would meet the apex exactly.
        for (double t = 0.08; t < 1; t += 0.09) {
            const QPointF a = lerp(fBR, sBR, t);
            layer.carve(line(a, a + QPointF(0, -b.wall - (t < 0.5 ? t : 1 - t) * 2 * b.roofRise), 0.5), -0.6);
        }
    } else if (b.wallMaterial == Material::Brick) {
        // Courses are 2.2 high and counted from the ground up, so any part course ends under the
        // eaves. Joints are 4.6 apart, and 2.3 is the half brick by which alternate courses are
        // shifted.
        for (double y = c.y() - 2.2; y > c.y() - b.wall; y -= 2.2) {
            layer.carve(line(QPointF(c.x(), y), QPointF(c.x() + b.front, y), 0.35), -0.5);
            const int row = int((c.y() - y) / 2.2);
            for (double x = c.x() + (row % 2) * 2.3; x < c.x() + b.front; x += 4.6)
                layer.carve(line(QPointF(x, y), QPointF(x, y - 2.2), 0.35), -0.5);
        }
    }
    // A plinth of stone along the foot.
    layer.fill(rect(c.x(), c.y() - 3, b.front, 3), QColor(135, 128, 118), Material::Stone, Relief::flat(wallH + 0.3));
    layer.fill(polygon({fBR + QPointF(0, -3), sBR + QPointF(0, -3), sBR, fBR}), QColor(105, 100, 96), Material::Stone,
               Relief::flat(wallH - 2));

    // Doors and windows.
    if (b.barn) {
        // The barn door is centred on the front and goes right down to the ground, painting over
        // the plinth there. The house door further down stops at the plinth's top instead.
        const double dw = b.front * 0.42, dh = b.wall * 0.78;
        const QRectF d(c.x() + (b.front - dw) / 2, c.y() - dh, dw, dh);
        layer.carve(rect(d.x(), d.y(), d.width(), d.height()), -1);
        layer.fill(rect(d.x(), d.y(), d.width(), d.height()), Colours::shade(b.wallColour, 0.82), Material::Wood, Relief::flat(wallH - 0.6));
        for (double x = d.left() + 2.4; x < d.right(); x += 2.4)
            layer.carve(line(QPointF(x, d.top()), QPointF(x, d.bottom()), 0.4), -0.5);
        const QColor trim(235, 228, 210);
        for (int half = 0; half < 2; ++half) {
            // Each half of the double door gets its own cross and border; half * dw / 2 moves the
            // second one to the right of the middle.
            const QRectF hd(d.x() + half * dw / 2, d.y(), dw / 2, dh);
            QPainterPath brace;
            brace.addPath(line(hd.topLeft(), hd.bottomRight(), 1.3));
            brace.addPath(line(hd.bottomLeft(), hd.topRight(), 1.3));
            QPainterPath edge;
            edge.addRect(hd);
            QPainterPathStroker st;
            st.setWidth(1.4);
            brace.addPath(st.createStroke(edge));
            // A new QPainterPath fills by the odd-even rule, which would leave holes where the
            // diagonals cross each other and the border, so the rule has to be set before the
            // fill.
            brace.setFillRule(Qt::WindingFill);
            layer.fill(brace, trim, Material::Wood, Relief::round(wallH + 0.8, 0.5, wallH));
        }
        // A hay loft door high in the gable.
        const QPointF lc = lerp(fTR, sTR, 0.5) + QPointF(0, -b.roofRise * 0.25);
        // The opening is skewed to lie in the gable wall: it is 0.4 * side wide and its far edge
        // is 0.4 * rake higher, the same slope as the wall's foot.
        const QPainterPath loft = polygon({lc + QPointF(-b.side * 0.2, -b.wall * 0.22), lc + QPointF(b.side * 0.2, -b.wall * 0.22 - rake * 0.4),
                                           lc + QPointF(b.side * 0.2, b.wall * 0.15 - rake * 0.4), lc + QPointF(-b.side * 0.2, b.wall * 0.15)});
        layer.fill(loft, QColor(40, 32, 28), Material::Wood, Relief::flat(wallH - 2.5));
        layer.fill(flatBlob(lc + QPointF(0, b.wall * 0.1), b.side * 0.16, b.wall * 0.08, rng, 0.2, 0.6), QColor(200, 170, 80), Material::Straw,
                   Relief::round(wallH - 1.5, 1));
    } else {
        // A house gets at least one window, even when b.windows is zero or negative. A single
        // window sits at 0.3 of the front with the door moved to 0.72; with more, the door is in
        // the middle and the windows split around it.
        const int n = std::max(1, b.windows);
        const double ww = std::min(b.front * 0.13, b.wall * 0.3), wh = b.wall * 0.36;
        const double doorAt = n == 1 ? 0.72 : 0.5;
        // The windows share the wall either side of the door, their shutters clear of its frame.
        const double dwAll = std::min(b.front * 0.14, b.wall * 0.32);
        // Distance from the middle of the door to the middle of the nearest window, as a share of
        // the front. A window with shutters reaches about 1.01 * ww to either side of its centre
        // (half the glass, half the frame, one shutter). The 1.25 * ww therefore leaves about a
        // quarter of ww, plus 1.5, beside the door.
        const double gap = (dwAll / 2 + ww * 1.25 + 1.5) / b.front;
        // An odd window goes to the right: n = 5 gives 2 on the left and 3 on the right.
        const int leftCount = n >= 2 ? n / 2 : 0, rightCount = n - leftCount;
        for (int i = 0; i < n; ++i) {
            double t;
            if (n == 1) {
                t = 0.3;
            } else if (i < leftCount) {
                const double lo = 0.1 + ww * 0.6 / b.front, hi = doorAt - gap;
                // A single window on a side takes the middle of its stretch, which also avoids
                // dividing by leftCount - 1 = 0. With two or more, the first and last sit exactly
                // on lo and hi. The right side below works the same way, with k counting from its
                // own first window.
                t = leftCount == 1 ? (lo + hi) / 2 : lo + (hi - lo) * i / (leftCount - 1);
            } else {
                const double lo = doorAt + gap, hi = 0.9 - ww * 0.6 / b.front;
                const int k = i - leftCount;
                t = rightCount == 1 ? (lo + hi) / 2 : lo + (hi - lo) * k / (rightCount - 1);
            }
            const QRectF r(c.x() + b.front * t - ww / 2, c.y() - b.wall * 0.78, ww, wh);
            // Half of the windows on average get green shutters. The default QColor() is invalid,
            // which window() takes as none.
            window(layer, r, wallH, QColor(240, 236, 226), rng.chance(0.5) ? QColor(70, 110, 80) : QColor(), rng);
            // A box of geraniums under the sill.
            if (rng.chance(0.6)) {
                const QRectF box(r.left() - 1, r.bottom() + 1.3, r.width() + 2, 2.2);
                layer.fill(rect(box.x(), box.y(), box.width(), box.height()), QColor(120, 80, 50), Material::Wood, Relief::flat(wallH + 2));
                // One plant for every 1.6 of window width, so a window 8 wide gets 5. Those with k
                // = 1, 4, 7 and so on are green leaves, the rest red flowers. A window narrower
                // than 1.6 gets an empty box.
                for (int k = 0; k < int(r.width() / 1.6); ++k)
                    layer.fill(ellipse(QPointF(box.left() + 1 + k * 1.6 + rng.spread(0.3), box.top() - rng.range(0.2, 1.2)), 0.9, 0.8),
                               k % 3 == 1 ? QColor(60, 120, 45) : QColor(220, 40, 50), Material::Plain, Relief::round(3 + wallH, 0.4, 1.5 + wallH));
            }
        }
        // The width repeats the formula of dwAll above, which spaced the windows, so the two must
        // stay the same. The door's lower edge is on the plinth's top, 3 above the ground, and the
        // stone step further down covers the plinth in front of it.
        const double dw = std::min(b.front * 0.14, b.wall * 0.32), dh = b.wall * 0.62;
        const QRectF d(c.x() + b.front * doorAt - dw / 2, c.y() - 3 - dh, dw, dh);
        // The recess is 0.8 larger than the door at the sides and top but not at the bottom, where
        // the door meets its step.
        layer.carve(rect(d.x() - 0.8, d.y() - 0.8, d.width() + 1.6, d.height() + 0.8), -1.2);
        layer.fill(rect(d.x(), d.y(), d.width(), d.height()), vary(QColor(110, 62, 40), rng, 0.08), Material::Wood, Relief::flat(wallH - 0.8));
        for (double x = d.left() + d.width() / 3; x < d.right() - 0.5; x += d.width() / 3)
            layer.carve(line(QPointF(x, d.top()), QPointF(x, d.bottom()), 0.35), -0.4);
        layer.fill(ellipse(QPointF(d.right() - dw * 0.2, d.center().y()), 0.5, 0.5), QColor(210, 180, 90), Material::Metal,
                   Relief::round(wallH + 0.5, 0.3, wallH));
        layer.fill(rect(d.x() - 1.5, c.y() - 3, d.width() + 3, 2.2), QColor(150, 145, 135), Material::Stone, Relief::flat(wallH + 1.4));
        // A small window in the gable.
        const QPointF gc = lerp(fTR, sTR, 0.5) + QPointF(0, -b.roofRise * 0.2);
        layer.fill(polygon({gc + QPointF(-2, -2.5), gc + QPointF(2, -2.5 - 1.2), gc + QPointF(2, 2.5 - 1.2), gc + QPointF(-2, 2.5)}),
                   QColor(50, 60, 72), Material::Glass, Relief::flat(wallH - 3));
    }

    // The roof over the front, its eaves casting shade on the wall.
    const double over = std::max(2.0, b.front * 0.05);
    // The corners must run eaves left, eaves right, ridge right, ridge left, since tiles() and the
    // indices below count on that order. The eaves hang 1.5 below the wall's top and stick out by
    // `over` on the left and 0.6 of it at the gable.
    const QPolygonF roof({fTL + QPointF(-over, 1.5), fTR + QPointF(over * 0.6, 1.5), apex + QPointF(over * 0.6, 0), ridgeL + QPointF(-over, 0)});
    const QPainterPath roofPath = polygon(roof);
    const QColor rc = b.roofColour;
    // The height rises from wallH + 2 at the ridge to wallH + 6 at the eaves, because the lower
    // edge of this slope is the part nearest the viewer.
    slopeFill(layer, roofPath, vertical(ridgeL.y(), fTL.y(), Colours::shade(rc, 1.05), Colours::shade(rc, 0.92)),
              b.barn ? Material::Wood : Material::Brick, roof[3], wallH + 2, roof[0], wallH + 6);
    if (b.barn) {
        // Seams run from eaves to ridge about 3.5 apart, and the roof is split into at least three
        // strips: a front of 70 gives 20 strips, a front of 7 still gives 3.
        for (double t = 0; t < 1; t += 1.0 / std::max(3.0, b.front / 3.5))
            layer.carve(line(lerp(roof[0], roof[1], t), lerp(roof[3], roof[2], t), 0.5), -0.6);
        for (double t = 0.06; t < 1; t += 0.06)
            layer.paint(line(lerp(roof[0], roof[1], t), lerp(roof[3], roof[2], t), 2.4), Colours::alpha(Colours::shade(rc, rng.range(0.85, 1.15)), 0.5));
    } else {
        tiles(layer, roof, rc, 4.2, 3.2, rng);
    }
    // The verge along the gable: a bargeboard.
    QPainterPath verge;
    // roof[1] to roof[2] is the sloping edge above the gable. Its height of wallH + 6.5 is just
    // over the highest point of the roof plane, so the board stands out along its whole length.
    verge.moveTo(roof[1]);
    verge.lineTo(roof[2]);
    layer.stroke(verge, 1.6, Colours::shade(rc, 0.7), Material::Wood, wallH + 6.5, Qt::FlatCap);
    QPainterPath ridge;
    ridge.moveTo(roof[3]);
    ridge.lineTo(roof[2]);
    layer.stroke(ridge, 1.6, Colours::shade(rc, 0.85), Material::Stone, wallH + 3, Qt::FlatCap);
    if (b.chimney) {
        // chimneyAt is the place along the ridge, 0 at the left end and 1 at the right. The stack
        // rises 0.55 * roofRise above this point and also runs 0.25 * roofRise down the front
        // slope, so no gap shows where it leaves the roof. It must be drawn after the roof and
        // ridge.
        const QPointF ch = lerp(roof[3], roof[2], b.chimneyAt) + QPointF(0, 2);
        const double cw = std::max(3.0, b.front * 0.07), chh = b.roofRise * 0.55;
        layer.fill(rect(ch.x() - cw / 2, ch.y() - chh, cw, chh + b.roofRise * 0.25), QColor(170, 85, 60), Material::Brick,
                   Relief::round(wallH + 8, cw * 0.3, wallH + 5));
        for (double y = ch.y() - chh + 1.8; y < ch.y() + b.roofRise * 0.2; y += 1.8)
            layer.carve(line(QPointF(ch.x() - cw / 2, y), QPointF(ch.x() + cw / 2, y), 0.35), -0.4);
        layer.fill(rect(ch.x() - cw / 2 - 0.7, ch.y() - chh - 1.3, cw + 1.4, 1.5), QColor(150, 145, 140), Material::Stone,
                   Relief::round(wallH + 8.5, 0.5, wallH + 7.5));
    }
    // Grass at the foot of the walls.
    for (double x = c.x(); x < fBR.x() + b.side; x += rng.range(3, 7)) {
        // The tufts follow the foot of both walls: level along the front, then climbing with the
        // gable. With side 50 and rake 16, a tuft 25 past the corner sits 8 higher. A side of 0
        // never reaches the division, since the loop ends at fBR.x().
        const double y = x < fBR.x() ? c.y() : c.y() - (x - fBR.x()) / b.side * rake;
        tuft(layer, QPointF(x, y + 0.6), rng.range(2, 4), QColor(90, 140, 50), rng, 4);
    }
    return roofPath;
}

// Draws an open shed whose front is the rectangle f, with a side wall going back to the right. The
// dark interior comes first, then the logs, then the posts and beam that frame them, and the roof
// last. The relief follows the same order: 1 for the interior, about 4 for the logs, 8 for the
// posts and 12 at the roof's front edge.
void woodShed(LitLayer& layer, const QRectF& f, const QColor& wood, const QColor& inside, Rng rng)
{
    layer.contactShadow(QPointF(f.center().x() + f.width() * 0.1, f.bottom()), f.width() * 0.65, 4, 0.6);
    const double side = f.width() * 0.25, rake = side * 0.3;
    // The side wall turning into shade.
    const QPainterPath sideWall = polygon({f.bottomRight(), f.bottomRight() + QPointF(side, -rake), f.topRight() + QPointF(side, -rake - 2),
                                           f.topRight()});
    slopeFill(layer, sideWall, Colours::shade(wood, 0.72), Material::Wood, f.bottomRight(), 7, f.bottomRight() + QPointF(side, 0), 3);
    for (double t = 0.15; t < 1; t += 0.17)
        layer.carve(line(lerp(f.bottomRight(), f.bottomRight() + QPointF(side, -rake), t),
                         lerp(f.topRight(), f.topRight() + QPointF(side, -rake - 2), t), 0.45),
                    -0.6);
    // The dark inside, with the back wall just seen.
    const QRectF in = f.adjusted(3, 2, -3, 0);
    layer.fill(rect(in.x(), in.y(), in.width(), in.height()), vertical(in.top(), in.bottom(), Colours::shade(inside, 0.85), inside),
               Material::Wood, Relief::flat(1));
    // Logs stacked to half the height, their cut ends towards us.
    const double lr = std::max(1.8, in.height() * 0.075);
    // Whole rows that fit into 45% of the height. With an inside height of 40, lr is 3 and int(18
    // / 5.1) gives 3 rows. Below a height of about 6.8 the result is 0 and no logs are drawn.
    const int rows = int(in.height() * 0.45 / (lr * 1.7));
    for (int r = 0; r < rows; ++r)
        for (double x = in.left() + lr + (r % 2) * lr; x < in.right() - lr; x += lr * 2.05) {
            const QPointF lc(x + rng.spread(0.3), in.bottom() - lr - r * lr * 1.75);
            const double rr = lr * rng.range(0.85, 1.05);
            // The ends are mixed mostly from the colour of the interior, 22 to 32% brown, which
            // keeps the logs in the shade of the shed.
            const QColor end = Colours::mix(inside, QColor(150, 110, 70), 0.22 + 0.1 * rng.unit());
            layer.fill(ellipse(lc, rr, rr * 0.92), end, Material::Wood, Relief::round(4 + r * 0.2, rr * 0.5, 2.5));
            layer.carve(ellipse(lc, rr * 0.5, rr * 0.45), -0.35);
            layer.paint(ellipse(lc, rr * 0.12, rr * 0.1), Colours::shade(end, 0.7));
        }
    // Corner posts and the front plank walls either side.
    for (double x : {f.left(), f.right() - 3})
        layer.fill(rect(x, f.top(), 3, f.height()), along(QPointF(x, 0), QPointF(x + 3, 0), Colours::shade(wood, 1.1), Colours::shade(wood, 0.85)),
                   Material::Wood, Relief::round(8, 1.5, 6));
    layer.fill(rect(f.left(), f.top(), f.width(), 2.5), Colours::shade(wood, 0.95), Material::Wood, Relief::round(8, 1, 7));
    // A lean-to roof of planks.
    const QPolygonF roof({f.topLeft() + QPointF(-4, 1), f.topRight() + QPointF(4, 1), f.topRight() + QPointF(side + 2, -rake - 6),
                          f.topLeft() + QPointF(side * 0.4, -rake - 6)});
    slopeFill(layer, polygon(roof), vertical(roof[3].y(), roof[0].y(), QColor(95, 90, 85), QColor(75, 70, 66)), Material::Wood, roof[3], 9,
              roof[0], 12);
    for (double t = 0.05; t < 1; t += 0.07) {
        layer.carve(line(lerp(roof[0], roof[1], t), lerp(roof[3], roof[2], t), 0.45), -0.7);
        // The tint is centred half a step (0.035 of 0.07) after the groove, which puts it in the
        // middle of the plank.
        layer.paint(line(lerp(roof[0], roof[1], t + 0.035), lerp(roof[3], roof[2], t + 0.035), 2),
                    Colours::alpha(Colours::shade(QColor(85, 80, 75), rng.range(0.8, 1.2)), 0.6));
    }
    // Moss on the roof's edge.
    for (int i = 0; i < 6; ++i) {
        const QPointF m = lerp(roof[0], roof[1], rng.range(0.05, 0.95)) + QPointF(0, -rng.range(0.5, 2.5));
        layer.fill(blob(m, rng.range(1.5, 3), rng.range(0.8, 1.5), rng), QColor(95, 125, 55), Material::Foliage, Relief::round(12.5, 0.8, 12));
    }
}

// Draws a post at each point and two rails between neighbours, in the order given. Fewer than two
// points draw nothing at all, not even a lone post. The tops are kept in a list parallel to
// `posts`, so that the rails can follow each post's own height and lean.
void fence(LitLayer& layer, const std::vector<QPointF>& posts, double height, const QColor& wood, Rng rng)
{
    if (posts.size() < 2)
        return;
    std::vector<QPointF> tops;
    for (const QPointF& p : posts) {
        const double h = height * rng.range(0.9, 1.08);
        const QPointF top = p + QPointF(rng.spread(height * 0.05), -h);
        tops.push_back(top);
        const double w = std::max(1.2, height * 0.14);
        layer.contactShadow(p + QPointF(w, 0.3), w * 2.2, w * 0.6, 0.55);
        const QColor c = vary(wood, rng, 0.07);
        // A five-sided post: the extra point at the middle of the top makes a low peak, 0.4 of the
        // width high.
        QPainterPath post = polygon({p + QPointF(-w / 2, 0), p + QPointF(w / 2, 0), top + QPointF(w / 2, 0), top + QPointF(0, -w * 0.4),
                                     top + QPointF(-w / 2, 0)});
        layer.fill(post, along(p - QPointF(w / 2, 0), p + QPointF(w / 2, 0), Colours::shade(c, 1.12), Colours::shade(c, 0.8)), Material::Wood,
                   Relief::round(std::min(5.0, w * 1.2), w * 0.5, 1));
        tuft(layer, p + QPointF(0, 0.5), std::max(2.0, height * 0.3), QColor(95, 140, 50), rng, 5);
    }
    // The rails come in a second pass over all the posts, so they lie across the front of them. A
    // rail meets a post at 30% or 72% of that post's actual height and so slopes a little between
    // uneven posts.
    for (double share : {0.3, 0.72}) {
        for (std::size_t i = 0; i + 1 < posts.size(); ++i) {
            const QPointF a = lerp(posts[i], tops[i], share), b = lerp(posts[i + 1], tops[i + 1], share);
            QPainterPath rail;
            rail.moveTo(a);
            // The control point is lowered by up to 0.8, which lowers the middle of the curve by
            // half of that, so a rail sags by 0.4 at most.
            rail.quadTo((a + b) / 2 + QPointF(0, rng.range(0, 0.8)), b);
            const QColor c = vary(wood, rng, 0.06);
            // The rail's height comes out above that of the posts: for a fence 20 high it is 4.7,
            // against 3.36 for the post. The caps of 6 and 5 keep that order on tall fences.
            layer.stroke(rail, std::max(1.0, height * 0.1), c, Material::Wood, std::min(6.0, height * 0.16 + 1.5), Qt::FlatCap, 1);
        }
    }
}

// Builds an uneven dome from 17 points around a half ellipse, then lays loose straw and two twine
// bands over it. The outline p is kept to the end because the twine is clipped to it.
void haystack(LitLayer& layer, QPointF foot, double width, double height, const QColor& straw, Rng rng)
{
    layer.contactShadow(foot + QPointF(width * 0.22, 0), width * 0.7, std::max(2.0, width * 0.12), 0.6);
    std::vector<QPointF> pts;
    const int n = 16;
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;   // 0 left foot .. 1 right foot over the top
        // The angle goes from half a turn (left foot) down to 0 (right foot), passing the top at t
        // = 0.5. It has to stay in that range: beyond it the sine is negative, and raising that to
        // the power 0.8 gives no number.
        const double a = kTau / 2 * (1 - t);
        const double bulge = 1 + 0.08 * std::sin(t * kTau * 1.5) + rng.spread(0.03);
        // The power 0.8 fills out the flanks: where the sine is 0.5 the height becomes about 0.57
        // of the full one, so the stack is rounder than a plain ellipse.
        pts.push_back(foot + QPointF(std::cos(a) * width * 0.5 * bulge, -std::pow(std::sin(a), 0.8) * height * bulge));
    }
    QPainterPath p;
    p.moveTo(pts[0]);
    // The points serve as control points and the curve passes through the midpoints between them,
    // which joins the pieces without corners. The last midpoint falls short of the right foot,
    // hence the lineTo after the loop.
    for (std::size_t i = 1; i < pts.size(); ++i)
        p.quadTo(pts[i - 1], (pts[i - 1] + pts[i]) / 2);
    p.lineTo(pts.back());
    p.closeSubpath();
    const QRectF box = p.boundingRect();
    layer.fill(p, along(box.topLeft(), box.bottomRight(), Colours::shade(straw, 1.12), Colours::shade(straw, 0.78)), Material::Straw,
               Relief::round(std::min(14.0, height * 0.45), width * 0.42, 1));
    // Loose wisps hang from the stack and lie round its foot.
    for (int i = 0; i < int(width * 0.8); ++i) {
        const double t = rng.range(0.05, 0.95);
        const double a = kTau / 2 * (1 - t);
        const QPointF q = foot + QPointF(std::cos(a) * width * 0.5, -std::pow(std::sin(a), 0.8) * height * rng.range(0.2, 1.0));
        QPainterPath wisp;
        wisp.moveTo(q);
        wisp.quadTo(q + QPointF(rng.spread(2), 2), q + QPointF(rng.spread(4), rng.range(2, 5)));
        layer.stroke(wisp, 0.5, Colours::shade(straw, rng.range(0.8, 1.2)), Material::Plain, 3);
    }
    // Twine bands round the stack.
    for (double h : {0.35, 0.65}) {
        QPainterPath band;
        // The band's half width comes from the plain ellipse at height h: for 0.65 the root is
        // about 0.76, giving 0.38 of the width on each side. The real outline bulges unevenly, so
        // the clip with p below trims any twine that would stick out.
        band.moveTo(foot + QPointF(-width * 0.5 * std::sqrt(1 - h * h) + 0.5, -height * h));
        band.quadTo(foot + QPointF(0, -height * h + height * 0.08), foot + QPointF(width * 0.5 * std::sqrt(1 - h * h) - 0.5, -height * h));
        QPainterPathStroker st;
        st.setWidth(0.7);
        layer.paint(st.createStroke(band).intersected(p), QColor(120, 90, 50, 200));
    }
}

// Draws a round bale lying on its side, with its flat end turned to the left or the right. s
// points from that end to the back: 1 when the face is on the left, since the body then extends to
// the right.
void bale(LitLayer& layer, QPointF foot, double radius, const QColor& straw, bool faceLeft, Rng rng)
{
    const double len = radius * 1.5, s = faceLeft ? 1 : -1;
    layer.contactShadow(foot + QPointF(s * len * 0.4 + radius * 0.3, 0), len * 0.9 + radius * 0.5, radius * 0.25, 0.6);
    const QPointF fc = foot + QPointF(-s * len * 0.4, -radius);
    // The back end is 0.15 of the radius higher than the front, which suggests depth.
    const QPointF bc = fc + QPointF(s * len, -radius * 0.15);
    QPainterPath body;
    body.moveTo(fc + QPointF(0, -radius));
    body.lineTo(bc + QPointF(0, -radius));
    // The arc goes round the back end from its top (90 degrees) to its bottom. Qt counts positive
    // sweeps anticlockwise, so -180 passes through the right side for a bale facing left, and 180
    // through the left side for the other.
    body.arcTo(QRectF(bc.x() - radius * 0.35, bc.y() - radius, radius * 0.7, radius * 2), 90, faceLeft ? -180 : 180);
    body.lineTo(fc + QPointF(0, radius));
    body.closeSubpath();
    layer.fill(body, vertical(fc.y() - radius, fc.y() + radius, Colours::shade(straw, 1.1), Colours::shade(straw, 0.75)), Material::Straw,
               Relief::round(radius * 0.55, radius * 0.6, 1));
    const QPainterPath face = ellipse(fc, radius * 0.42, radius);
    // The face is filled after the body and hides its straight front edge. A face turned left is
    // brighter (1.02) than one turned right (0.85), matching the light from the left used
    // elsewhere.
    layer.fill(face, Colours::shade(straw, faceLeft ? 1.02 : 0.85), Material::Straw, Relief::round(radius * 0.6, radius * 0.2, radius * 0.4));
    for (double r = 0.25; r < 1; r += 0.18)
        layer.carve(ellipse(fc + QPointF(rng.spread(0.3), 0), radius * 0.42 * r, radius * r), -0.35);
}

// Draws one round fruit whose relief rises from `base`. The Rng is taken by reference, so each
// call moves the sequence on and the fruits of a crate or basket differ from one another.
void fruit(LitLayer& layer, QPointF centre, double radius, const QColor& colour, double base, Rng& rng)
{
    const QColor c = vary(colour, rng, 0.06);
    // The gradient's centre is moved up and to the left by 0.35 of the radius, so the bright spot
    // sits on the lit side.
    QRadialGradient g(centre + QPointF(-radius * 0.35, -radius * 0.35), radius * 1.3);
    g.setColorAt(0, Colours::shade(c, 1.15));
    g.setColorAt(1, Colours::shade(c, 0.8));
    layer.fill(ellipse(centre, radius, radius * 0.92), g, Material::Glass, Relief::round(base + radius * 0.8, radius * 0.8, base));
    layer.paint(ellipse(centre + QPointF(radius * 0.1, -radius * 0.75), radius * 0.18, radius * 0.1), QColor(80, 60, 30));
}

// Draws a two-wheeled cart tipped forward onto its shafts, with one wheel in view. `load` picks
// what it carries: 1 hay, 2 sacks, 3 pumpkins, and any other value leaves it empty. s is the
// direction of the shafts: -1 to the left with faceLeft, otherwise 1.
void cart(LitLayer& layer, QPointF foot, double length, const QColor& wood, int load, bool faceLeft, Rng rng)
{
    const double s = faceLeft ? -1 : 1;
    const double wr = length * 0.26;
    const QPointF wheel = foot + QPointF(0, -wr);
    // bedTop is the lower edge of the bed, as the rectangle below runs from bedTop - bedH down to
    // it. For a length of 40, the wheel's centre is 10.4 above the ground and the bed spans from
    // about 16.1 to 24.1 above it.
    const double bedTop = wheel.y() - wr * 0.55, bedH = length * 0.2;
    const QRectF bed(foot.x() - length * 0.5, bedTop - bedH, length, bedH);
    layer.contactShadow(foot + QPointF(length * 0.1, 0), length * 0.7, length * 0.08, 0.6);
    // The shafts resting on the ground.
    const QPointF shaftFrom = QPointF(s > 0 ? bed.right() : bed.left(), bed.bottom() - 1), shaftTo = foot + QPointF(s * length * 0.95, -0.5);
    bough(layer, shaftFrom, (shaftFrom + shaftTo) / 2, shaftTo, 1.8, 1.4, Colours::shade(wood, 0.9), 3);
    // The load over the bed.
    if (load == 1) {
        const QPainterPath hay = flatBlob(QPointF(bed.center().x(), bed.top() + 1), length * 0.56, bedH * 1.6, rng, 0.1, 0.1);
        const QRectF hb = hay.boundingRect();
        layer.fill(hay, along(hb.topLeft(), hb.bottomRight(), QColor(236, 205, 110), QColor(180, 140, 60)), Material::Straw,
                   Relief::round(8, bedH * 0.8, 4));
    } else if (load == 2) {
        for (int i = 0; i < 4; ++i)
            sack(layer, QPointF(bed.left() + length * (0.15 + 0.23 * i), bed.top() + 2), bedH * rng.range(1.3, 1.6), QColor(200, 180, 140), rng.fork(std::uint64_t(i)));
    } else if (load == 3) {
        for (int i = 0; i < 7; ++i)
            pumpkin(layer, QPointF(bed.left() + length * (0.1 + 0.13 * i), bed.top() + 2 - (i % 2) * bedH * 0.4), bedH * rng.range(0.55, 0.75),
                    QColor(230, 120, 30), rng.fork(std::uint64_t(i)));
    }
    layer.fill(rect(bed.x(), bed.y(), bed.width(), bed.height()), vertical(bed.top(), bed.bottom(), Colours::shade(wood, 1.05), Colours::shade(wood, 0.85)),
               Material::Wood, Relief::round(6, 1, 5));
    for (double y = bed.top() + bedH / 3; y < bed.bottom() - 0.5; y += bedH / 3)
        layer.carve(line(QPointF(bed.left(), y), QPointF(bed.right(), y), 0.5), -0.6);
    for (double x : {bed.left() + 1.5, bed.center().x(), bed.right() - 1.5})
        layer.fill(rect(x - 1, bed.top() - 1, 2, bed.height() + 1), Colours::shade(wood, 0.8), Material::Wood, Relief::round(7, 0.8, 6));
    // The wheel: rim, spokes and hub.
    QPainterPath rim;
    rim.addEllipse(wheel, wr, wr);
    QPainterPathStroker st;
    st.setWidth(std::max(1.2, wr * 0.14));
    QPainterPath wheelShape = st.createStroke(rim);
    for (int k = 0; k < 10; ++k) {
        // Ten spokes a tenth of a turn apart, each pushed on by up to 0.2 radians. That is less
        // than the spacing of about 0.63, so they keep their order round the hub.
        const double a = kTau * k / 10 + rng.range(0, 0.2);
        wheelShape.addPath(line(wheel, wheel + QPointF(std::cos(a), std::sin(a)) * wr, std::max(0.7, wr * 0.07)));
    }
    // The spokes all meet at the centre and run into the rim; the winding rule keeps the shared
    // areas filled.
    wheelShape.setFillRule(Qt::WindingFill);
    // The wheel, its iron tyre and the hub have heights of 9, 9.5 and 10.5, above the bed's 6 and
    // the uprights' 7, as the wheel stands in front of the bed.
    layer.fill(wheelShape, Colours::shade(wood, 0.85), Material::Wood, Relief::round(9, 0.6, 7.5));
    layer.stroke(rim, std::max(0.5, wr * 0.05), QColor(70, 70, 75), Material::Metal, 9.5);
    layer.fill(ellipse(wheel, wr * 0.18, wr * 0.18), Colours::shade(wood, 0.7), Material::Wood, Relief::round(10.5, wr * 0.1, 9));
}

// Draws a hive from the ground up. y is a cursor that holds the top of what has been built so far:
// legs, floor board, then each box in turn, and finally the roof, which is placed on wherever the
// boxes ended.
void beehive(LitLayer& layer, QPointF foot, double width, const QColor& paint, Rng rng)
{
    layer.contactShadow(foot + QPointF(width * 0.3, 0), width * 0.85, width * 0.18, 0.6);
    const double legH = width * 0.25;
    for (double dx : {-0.35, 0.35})
        layer.fill(rect(foot.x() + dx * width - 1, foot.y() - legH, 2, legH), QColor(100, 80, 60), Material::Wood, Relief::round(4, 1, 2));
    double y = foot.y() - legH;
    layer.fill(rect(foot.x() - width * 0.55, y - 2, width * 1.1, 2), Colours::shade(paint, 0.9), Material::Wood, Relief::round(6, 0.8, 5));
    y -= 2;
    const int lifts = rng.integer(3, 4);
    for (int i = 0; i < lifts; ++i) {
        const double h = width * rng.range(0.28, 0.34);
        // Each box is wider at its lower edge (0.58 of the width to either side) than at its top
        // (0.5), so it overhangs the one below like a lap joint, and the groove at its foot marks
        // the seam.
        const double top = width * 0.5, bottom = width * 0.58;
        const QPainterPath lift = polygon({QPointF(foot.x() - top, y - h), QPointF(foot.x() + top, y - h), QPointF(foot.x() + bottom, y),
                                           QPointF(foot.x() - bottom, y)});
        const QColor c = vary(paint, rng, 0.03);
        layer.fill(lift, along(QPointF(foot.x() - bottom, 0), QPointF(foot.x() + bottom, 0), Colours::shade(c, 1.05), Colours::shade(c, 0.8)),
                   Material::Wood, Relief::round(7, width * 0.15, 5));
        layer.carve(line(QPointF(foot.x() - bottom, y - 0.3), QPointF(foot.x() + bottom, y - 0.3), 0.6), -1);
        // Only the lowest box gets the dark entrance slot. It is drawn here, while y still stands
        // for that box's lower edge.
        if (i == 0)
            layer.fill(rect(foot.x() - width * 0.25, y - 1.6, width * 0.5, 1.2), QColor(35, 28, 20), Material::Plain, Relief::flat(4));
        y -= h;
    }
    const QPainterPath roof = polygon({QPointF(foot.x() - width * 0.66, y + 0.5), QPointF(foot.x(), y - width * 0.38), QPointF(foot.x() + width * 0.66, y + 0.5)});
    slopeFill(layer, roof, Colours::shade(paint, 0.97), Material::Wood, QPointF(foot.x() - width * 0.3, y), 9, QPointF(foot.x() + width * 0.3, y), 7);
    // Bees about the entrance.
    for (int i = 0; i < 4; ++i) {
        const QPointF b = foot + QPointF(rng.spread(width * 0.8), -legH - rng.range(0, width * 0.6) - 4);
        layer.fill(ellipse(b, 0.9, 0.6), QColor(60, 45, 20), Material::Plain, Relief::round(14, 0.4, 13));
        layer.fill(ellipse(b + QPointF(0, -0.6), 0.7, 0.4), QColor(230, 240, 250, 200), Material::Glass, Relief::round(14.5, 0.3, 14));
    }
}

// Draws a crate of fruit. The fruit goes in first and the slats after it, so the front boards hide
// the lower part of the heap. `fruit` shares this function's Rng, so changing the number of fruits
// also changes the tint of the wood drawn afterwards.
void crate(LitLayer& layer, QPointF foot, double width, const QColor& wood, const QColor& fruitColour, Rng rng)
{
    const double h = width * 0.55;
    layer.contactShadow(foot + QPointF(width * 0.25, 0), width * 0.75, width * 0.12, 0.6);
    const QRectF box(foot.x() - width / 2, foot.y() - h, width, h);
    // The fruit heaped above the rim.
    const double r = width * 0.11;
    for (int row = 0; row < 2; ++row)
        for (double x = box.left() + r; x < box.right() - r * 0.5; x += r * 1.8)
            fruit(layer, QPointF(x + rng.spread(r * 0.3) + row * r * 0.9, box.top() - r * (0.2 + row * 0.6)), r * rng.range(0.9, 1.1), fruitColour,
                  4 + row, rng);
    const QColor c = vary(wood, rng, 0.06);
    for (int slat = 0; slat < 3; ++slat) {
        // Each slat is a third of the height less 1.2, with 0.6 free above and below. For a width
        // of 20 the slats are about 2.5 high with gaps of 1.2. The width has to be over about 6.5
        // for a slat to have any height.
        const double y = box.top() + slat * h / 3 + 0.6;
        layer.fill(rect(box.left(), y, box.width(), h / 3 - 1.2), along(box.topLeft(), box.bottomRight(), Colours::shade(c, 1.1), Colours::shade(c, 0.88)),
                   Material::Wood, Relief::round(6, 0.6, 5));
    }
    for (double x : {box.left(), box.right() - 2})
        layer.fill(rect(x, box.top() - 0.5, 2, h + 0.5), Colours::shade(c, 0.85), Material::Wood, Relief::round(7, 0.8, 6));
    layer.fill(rect(box.left(), box.top() + h / 3 - 0.6, box.width(), 0.6), QColor(40, 30, 20), Material::Plain, Relief::flat(3));
}

// Draws a basket from back to front: handle, fruit, woven body and rim. The body covers the lower
// half of the fruit and the foot of the handle, so these have to come first.
void basket(LitLayer& layer, QPointF foot, double width, const QColor& fruitColour, Rng rng)
{
    const double h = width * 0.45;
    layer.contactShadow(foot + QPointF(width * 0.2, 0), width * 0.7, width * 0.12, 0.6);
    const QColor wicker = vary(QColor(190, 145, 85), rng, 0.05);
    const QPointF rimC = foot + QPointF(0, -h);
    // The handle behind the fruit.
    QPainterPath handle;
    handle.moveTo(rimC + QPointF(-width * 0.42, 0));
    handle.cubicTo(rimC + QPointF(-width * 0.42, -width * 0.6), rimC + QPointF(width * 0.42, -width * 0.6), rimC + QPointF(width * 0.42, 0));
    layer.stroke(handle, std::max(1.0, width * 0.06), Colours::shade(wicker, 0.9), Material::Straw, 4);
    const double r = width * 0.12;
    for (int i = 0; i < 6; ++i)
        fruit(layer, rimC + QPointF((i - 2.5) * r * 1.5 + rng.spread(r * 0.2), -r * (0.1 + 0.5 * (i % 2)) + rng.spread(r * 0.2)), r * rng.range(0.9, 1.1),
              fruitColour, 3 + i % 2, rng);
    QPainterPath body;
    body.moveTo(rimC + QPointF(-width * 0.5, 0));
    body.lineTo(rimC + QPointF(width * 0.5, 0));
    body.cubicTo(rimC + QPointF(width * 0.48, h * 0.8), foot + QPointF(width * 0.35, 0), foot + QPointF(0, 0));
    body.cubicTo(foot + QPointF(-width * 0.35, 0), rimC + QPointF(-width * 0.48, h * 0.8), rimC + QPointF(-width * 0.5, 0));
    layer.fill(body, vertical(rimC.y(), foot.y(), Colours::shade(wicker, 1.08), Colours::shade(wicker, 0.8)), Material::Straw,
               Relief::round(7, width * 0.3, 2));
    // The weave: alternating short grooves, row by row.
    for (double y = rimC.y() + 1.5; y < foot.y() - 0.5; y += 1.6) {
        const int row = int((y - rimC.y()) / 1.6);
        // The grooves start from the full rim width in each row and are clipped to the body, which
        // narrows towards its foot. The shift of 1.4 is half the pitch, so the rows interlock.
        for (double x = foot.x() - width * 0.5 + (row % 2) * 1.4; x < foot.x() + width * 0.5; x += 2.8)
            layer.carve(line(QPointF(x, y), QPointF(x + 1.2, y + 0.2), 0.45).intersected(body), -0.5);
    }
    layer.stroke(polygon({rimC + QPointF(-width * 0.5, 0), rimC + QPointF(width * 0.5, 0)}), 1.6, Colours::shade(wicker, 0.95), Material::Straw, 8);
}

// Draws a metal milk can as one outline: straight sides up to 0.62 of the height, shoulders
// curving in to 0.82, and a neck half as wide up to 0.95. The lid starts at 0.94 and so overlaps
// the neck's top without a gap.
void churn(LitLayer& layer, QPointF foot, double height, Rng rng)
{
    const double w = height * 0.42;
    layer.contactShadow(foot + QPointF(w * 0.45, 0), w * 1.1, w * 0.25, 0.6);
    QPainterPath body;
    body.moveTo(foot + QPointF(-w / 2, 0));
    body.lineTo(foot + QPointF(-w / 2, -height * 0.62));
    body.quadTo(foot + QPointF(-w / 2, -height * 0.78), foot + QPointF(-w * 0.25, -height * 0.82));
    body.lineTo(foot + QPointF(-w * 0.25, -height * 0.95));
    body.lineTo(foot + QPointF(w * 0.25, -height * 0.95));
    body.lineTo(foot + QPointF(w * 0.25, -height * 0.82));
    body.quadTo(foot + QPointF(w / 2, -height * 0.78), foot + QPointF(w / 2, -height * 0.62));
    body.lineTo(foot + QPointF(w / 2, 0));
    body.closeSubpath();
    const QColor steel = vary(QColor(175, 180, 185), rng, 0.04);
    layer.fill(body, along(foot - QPointF(w / 2, 0), foot + QPointF(w / 2, 0), Colours::shade(steel, 1.1), Colours::shade(steel, 0.7)),
               Material::Metal, Relief::round(5, w * 0.5, 1));
    layer.fill(rect(foot.x() - w * 0.3, foot.y() - height, w * 0.6, height * 0.06), Colours::shade(steel, 0.9), Material::Metal, Relief::round(6, 0.8, 5));
    // The amount is positive, opposite to the grooves elsewhere, so these two lines become raised
    // bands.
    for (double t : {0.15, 0.5})
        layer.carve(line(foot + QPointF(-w / 2, -height * t), foot + QPointF(w / 2, -height * t), 0.6), 0.5);
}

// Draws a barrel with bulging sides. The curves' control points are 0.56 * w from the axis, but a
// quadratic curve only goes halfway to its control point, so the belly is 0.49 * w on each side
// against 0.42 at the ends. well() uses this at a small size as its bucket.
void barrel(LitLayer& layer, QPointF foot, double height, const QColor& wood, Rng rng)
{
    const double w = height * 0.68;
    layer.contactShadow(foot + QPointF(w * 0.4, 0), w * 0.95, w * 0.2, 0.6);
    QPainterPath body;
    body.moveTo(foot + QPointF(-w * 0.42, 0));
    body.quadTo(foot + QPointF(-w * 0.56, -height * 0.5), foot + QPointF(-w * 0.42, -height));
    body.lineTo(foot + QPointF(w * 0.42, -height));
    body.quadTo(foot + QPointF(w * 0.56, -height * 0.5), foot + QPointF(w * 0.42, 0));
    body.closeSubpath();
    const QColor c = vary(wood, rng, 0.05);
    layer.fill(body, along(foot - QPointF(w / 2, 0), foot + QPointF(w / 2, 0), Colours::shade(c, 1.1), Colours::shade(c, 0.75)), Material::Wood,
               Relief::round(6, w * 0.5, 1));
    // Five grooves, from -0.3 to 0.3. The limit of 0.31 leaves room for rounding in the summed
    // steps, so that the last one isn't lost.
    for (double t = -0.3; t <= 0.31; t += 0.15)
        layer.carve(line(foot + QPointF(t * w, 0), foot + QPointF(t * w * 1.05, -height), 0.4), -0.5);
    for (double t : {0.18, 0.82}) {
        // The hoop is a plain bar slightly wider than the belly, cut to the body's outline so that
        // its ends follow the curve. It brings no height of its own; the carve with a positive
        // amount after it raises it.
        layer.fill(rect(foot.x() - w * 0.52, foot.y() - height * t - 1, w * 1.04, 2).intersected(body), QColor(70, 68, 66), Material::Metal,
                   Relief::keep());
        layer.carve(rect(foot.x() - w * 0.52, foot.y() - height * t - 1, w * 1.04, 2), 0.5);
    }
    layer.fill(ellipse(foot + QPointF(0, -height), w * 0.42, w * 0.1), Colours::shade(c, 0.7), Material::Wood, Relief::flat(6));
}

// Draws a tied sack: wide at the foot, drawn in to a narrow neck at the top. One corner of the
// neck is 5% higher and shifted at random, which makes the opening look gathered. The tie lies at
// 0.86 of the height, just below it.
void sack(LitLayer& layer, QPointF foot, double height, const QColor& cloth, Rng rng)
{
    const double w = height * 0.7;
    layer.contactShadow(foot + QPointF(w * 0.3, 0), w * 0.8, w * 0.15, 0.5);
    QPainterPath s;
    s.moveTo(foot + QPointF(-w * 0.45, 0));
    s.cubicTo(foot + QPointF(-w * 0.6, -height * 0.6), foot + QPointF(-w * 0.3, -height * 0.85), foot + QPointF(-w * 0.12, -height));
    s.lineTo(foot + QPointF(w * 0.12 + rng.spread(1), -height * 1.05));
    s.cubicTo(foot + QPointF(w * 0.3, -height * 0.85), foot + QPointF(w * 0.6, -height * 0.6), foot + QPointF(w * 0.45, 0));
    s.closeSubpath();
    const QColor c = vary(cloth, rng, 0.05);
    layer.fill(s, along(foot - QPointF(w / 2, height), foot + QPointF(w / 2, 0), Colours::shade(c, 1.08), Colours::shade(c, 0.8)), Material::Cloth,
               Relief::round(7, w * 0.4, 3));
    layer.fill(rect(foot.x() - w * 0.15, foot.y() - height * 0.86, w * 0.3, 1.2), QColor(140, 110, 70), Material::Straw, Relief::round(8, 0.5, 7));
}

// Builds a pumpkin from overlapping upright ellipses, one for each rib, and a stalk. `lean` serves
// both the spacing of the ribs and the tilt of the stalk, so the whole fruit is lopsided in one
// direction.
void pumpkin(LitLayer& layer, QPointF foot, double radius, const QColor& colour, Rng rng)
{
    // Each its own: squat or tall, more or fewer ribs, a little lopsided, its stalk leaning.
    const double squash = rng.range(0.72, 1.05), lean = rng.spread(0.12);
    const int ribs = rng.integer(2, 3);
    const double ry = radius * squash;
    layer.contactShadow(foot + QPointF(radius * 0.4, 0), radius * 1.3, radius * 0.3, 0.55);
    // The centre is 0.8 * ry above the foot and the middle rib reaches 0.82 * ry down, so the
    // pumpkin just touches the ground.
    const QPointF c = foot + QPointF(0, -ry * 0.8);
    QColor col = vary(colour, rng, 0.07);
    if (rng.chance(0.2))
        col = Colours::mix(col, QColor(120, 140, 50), rng.range(0.15, 0.3));   // not quite ripe
    // k runs from -ribs to ribs, giving 2 * ribs + 1 ellipses, 5 when ribs is 2. They are drawn
    // from left to right, each overlapping its left neighbour.
    for (int k = -ribs; k <= ribs; ++k) {
        const double off = k * radius * 0.64 / ribs * (1 + lean * k * 0.2);
        // The ribs get narrower outwards. With ribs = 2 the middle one has a half width of 0.4475
        // radii and the outer ones 0.3475; these sit 0.64 out without lean, so the edge is at 0.99
        // of the radius.
        const double rw = radius * (0.9 / ribs * 0.55 + 0.2 - 0.05 * std::abs(k) / ribs * 2);
        layer.fill(ellipse(c + QPointF(off, std::abs(k) * radius * 0.02), rw, ry * (0.82 - 0.12 * std::abs(k) / ribs)),
                   Colours::shade(col, 1 - 0.1 * std::abs(k) / ribs - 0.08 * k / ribs), Material::Plain,
                   Relief::round(radius * 0.7 - std::abs(k) * 0.8 / ribs, rw * 0.8, 1));
    }
    // The stalk starts 0.7 * ry above the centre, inside the middle rib's top at 0.82, so it grows
    // out of the fruit with no gap.
    const QPointF top = c + QPointF(0, -ry * 0.7);
    layer.fill(limb(top, top + QPointF(radius * (0.1 + lean), -radius * 0.3), top + QPointF(radius * (0.3 + 2 * lean), -radius * 0.35),
                    radius * 0.2, radius * 0.12),
               QColor(100, 110, 50), Material::Bark, Relief::round(radius * 0.8, 0.5, radius * 0.6));
}

void birdhouse(LitLayer& layer, QPointF centre, double size, const QColor& wood, const QColor& roof, Rng rng)
{
    const double w = size * 0.7, h = size * 0.8;
    const QRectF box(centre.x() - w / 2, centre.y() - h * 0.35, w, h);
    const QColor c = vary(wood, rng, 0.03);
    layer.fill(rect(box.x(), box.y(), box.width(), box.height()), along(box.topLeft(), box.bottomRight(), Colours::shade(c, 1.08), Colours::shade(c, 0.88)),
               Material::Wood, Relief::round(12, 1.2, 10));
    for (double x = box.left() + w / 4; x < box.right() - 0.5; x += w / 4)
        layer.carve(line(QPointF(x, box.top()), QPointF(x, box.bottom()), 0.4), -0.5);
    layer.fill(ellipse(QPointF(centre.x(), box.top() + h * 0.2), w * 0.12, w * 0.12), QColor(25, 18, 12), Material::Plain, Relief::flat(9));
    layer.fill(rect(centre.x() - w * 0.12, box.top() + h * 0.32, w * 0.24, 1.6), Colours::shade(c, 0.8), Material::Wood, Relief::round(13.5, 0.6, 12.5));
    const QPainterPath r = polygon({QPointF(box.left() - w * 0.18, box.top() + 1), QPointF(centre.x(), box.top() - h * 0.45),
                                    QPointF(box.right() + w * 0.18, box.top() + 1)});
    slopeFill(layer, r, roof, Material::Wood, QPointF(box.left(), box.top()), 14, QPointF(box.right(), box.top()), 12.5);
    layer.carve(line(QPointF(centre.x(), box.top() - h * 0.45), QPointF(centre.x(), box.top()), 0.5), -0.6);
}

// Draws a boat seen from the side, bow to the right. `waterline` is the middle of the line where
// hull and water meet. The inside is drawn before the hull, whose near side then closes it off,
// and a pool of dark colour on the water takes the place of a ground shadow.
void rowingBoat(LitLayer& layer, QPointF waterline, double length, const QColor& hull, Rng rng)
{
    const double depth = length * 0.16;
    const QPointF bow = waterline + QPointF(length * 0.5, -depth * 1.05), stern = waterline + QPointF(-length * 0.5, -depth * 0.8);
    // Its shadow and reflection on the water.
    layer.pool(waterline + QPointF(length * 0.05, depth * 0.4), length * 0.55, depth * 0.6, QColor(20, 40, 60, 90));
    // The inside, seen over the near gunwale.
    QPainterPath inside;
    inside.moveTo(stern);
    inside.quadTo(waterline + QPointF(0, -depth * 1.55), bow);
    inside.quadTo(waterline + QPointF(0, -depth * 0.75), stern);
    layer.fill(inside, QColor(120, 85, 55), Material::Wood, Relief::flat(2));
    layer.fill(rect(waterline.x() - length * 0.12, waterline.y() - depth * 1.25, length * 0.08, depth * 0.4), QColor(150, 110, 70), Material::Wood,
               Relief::flat(3));
    // The hull.
    QPainterPath side;
    side.moveTo(stern);
    side.quadTo(waterline + QPointF(0, -depth * 0.7), bow);
    // The hull's outline sweeps down from the bow to the water at 0.2 of the length, runs level to
    // -0.42 and rises to the stern, so the bow overhangs more than the stern.
    side.quadTo(waterline + QPointF(length * 0.35, depth * 0.1), waterline + QPointF(length * 0.2, 0));
    side.lineTo(waterline + QPointF(-length * 0.42, 0));
    side.lineTo(stern + QPointF(0, 0));
    side.closeSubpath();
    const QColor c = vary(hull, rng, 0.03);
    layer.fill(side, vertical(bow.y(), waterline.y(), Colours::shade(c, 1.05), Colours::shade(c, 0.82)), Material::Wood, Relief::round(6, depth * 0.5, 2));
    for (double t : {0.35, 0.65}) {
        QPainterPath strake;
        strake.moveTo(stern + QPointF(2, depth * t * 0.9));
        strake.quadTo(waterline + QPointF(0, -depth * 0.7 + depth * t), bow + QPointF(-depth * t * 1.2, depth * t));
        QPainterPathStroker st;
        st.setWidth(0.5);
        // The plank lines are drawn freely along the hull and clipped to its outline, since their
        // ends would otherwise run out past bow and stern.
        layer.carve(st.createStroke(strake).intersected(side), -0.6);
    }
    QPainterPath gunwale;
    gunwale.moveTo(stern);
    // This is the same curve as the hull's top edge, so the light rail covers the seam between the
    // hull and the inside. Change both together.
    gunwale.quadTo(waterline + QPointF(0, -depth * 0.7), bow);
    layer.stroke(gunwale, 1.4, QColor(235, 230, 215), Material::Wood, 7);
    // An oar across, its blade in the water.
    const QPointF oarA = waterline + QPointF(-length * 0.05, -depth * 1.2), oarB = waterline + QPointF(length * 0.3, depth * 0.9);
    layer.stroke(polygon({oarA, oarB}), 1.2, QColor(200, 170, 120), Material::Wood, 8);
    layer.fill(ellipse(oarB, length * 0.06, depth * 0.2), QColor(190, 160, 110), Material::Wood, Relief::round(3, 1, 1));
}

// Draws a jetty of cross planks from one point to another, which must not coincide because the
// direction is divided by the length. Posts come first, so the planks cover their tops.
void jetty(LitLayer& layer, QPointF from, QPointF to, double width, const QColor& wood, Rng rng)
{
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    // n is u turned by a quarter. For a jetty going right it is (0, 1), which points down the
    // screen to the viewer. The deck's visible edge is put on that +n side, so `from` should be
    // the left end.
    const QPointF u = d / len, n(-u.y(), u.x());
    // Posts down into the water.
    for (double t = 0.15; t <= 1.0; t += 0.28) {
        for (int s = -1; s <= 1; s += 2) {
            const QPointF p = from + d * t + n * (s * width * 0.45);
            layer.fill(rect(p.x() - 1.2, p.y() - 1, 2.4, width * 0.35 + 4), along(p - QPointF(1.2, 0), p + QPointF(1.2, 0), QColor(110, 85, 60), QColor(60, 45, 35)),
                       Material::Wood, Relief::round(5, 1.2, 3));
            layer.pool(p + QPointF(0, width * 0.35 + 4), 3, 0.8, QColor(30, 50, 60, 100));
        }
    }
    // The planks, across the way.
    const int planks = int(len / 2.6);
    for (int i = 0; i < planks; ++i) {
        // Each plank takes 82% of its share and leaves the rest as a gap. A length of 52 gives 20
        // planks with a pitch of 2.6, each about 2.13 wide. A jetty shorter than 2.6 has no
        // planks, so the loop doesn't run and nothing is divided by zero.
        const double t0 = double(i) / planks, t1 = double(i + 1) / planks - 0.18 / planks;
        const QPointF a = from + d * t0, b = from + d * t1;
        const QColor c = vary(wood, rng, 0.07);
        const QPainterPath plank = polygon({a - n * width * 0.55, a + n * width * 0.55 + u * rng.spread(0.3), b + n * width * 0.55, b - n * width * 0.55});
        layer.fill(plank, c, Material::Wood, Relief::round(6, 0.5, 5.2));
    }
    // The deck's edge towards us.
    layer.fill(polygon({from + n * width * 0.55, to + n * width * 0.55, to + n * width * 0.55 + QPointF(0, 2.2), from + n * width * 0.55 + QPointF(0, 2.2)}),
               Colours::shade(wood, 0.65), Material::Wood, Relief::flat(5));
}

// Draws a tapering tower with a cap and four sails. sailAngle is in radians: 0 points the first
// sail to the right, and larger values turn it clockwise on the screen because y grows downwards.
// The sails come last, as they turn in front of the tower.
void windmill(LitLayer& layer, QPointF foot, double height, double sailAngle, Rng rng)
{
    const double bw = height * 0.32, tw = height * 0.2;
    const double towerH = height * 0.72;
    layer.contactShadow(foot + QPointF(bw * 0.5, 0), bw * 1.2, bw * 0.18, 0.6);
    const QPainterPath tower = polygon({foot + QPointF(-bw / 2, 0), foot + QPointF(bw / 2, 0), foot + QPointF(tw / 2, -towerH), foot + QPointF(-tw / 2, -towerH)});
    layer.fill(tower, along(foot - QPointF(bw / 2, 0), foot + QPointF(bw / 2, 0), QColor(245, 238, 225), QColor(170, 160, 150)), Material::Plaster,
               Relief::round(9, bw * 0.45, 2));
    // Door, windows and a gallery rail.
    layer.carve(rect(foot.x() - bw * 0.1, foot.y() - height * 0.12, bw * 0.2, height * 0.12), -1.2);
    // The recess is carved first, and the fill passes Relief::keep() instead of a height of its
    // own. The two windows below are made in the same way.
    layer.fill(rect(foot.x() - bw * 0.1, foot.y() - height * 0.12, bw * 0.2, height * 0.12), QColor(95, 60, 40), Material::Wood, Relief::keep());
    for (double t : {0.35, 0.6}) {
        const QPointF wc = foot + QPointF(-bw * 0.05, -towerH * t);
        layer.carve(rect(wc.x() - 1.5, wc.y() - 2, 3, 4), -1);
        layer.fill(rect(wc.x() - 1.5, wc.y() - 2, 3, 4), QColor(45, 55, 65), Material::Glass, Relief::keep());
    }
    // The cap.
    const QPointF capC = foot + QPointF(0, -towerH);
    QPainterPath cap;
    cap.moveTo(capC + QPointF(-tw * 0.75, 1));
    cap.cubicTo(capC + QPointF(-tw * 0.7, -tw * 0.9), capC + QPointF(tw * 0.7, -tw * 0.9), capC + QPointF(tw * 0.75, 1));
    cap.closeSubpath();
    layer.fill(cap, along(capC - QPointF(tw, tw), capC + QPointF(tw, 0), QColor(120, 80, 60), QColor(70, 45, 35)), Material::Wood, Relief::round(11, tw * 0.4, 8));
    for (double t = -0.5; t <= 0.5; t += 0.2)
        layer.carve(line(capC + QPointF(t * tw * 1.4, 1), capC + QPointF(t * tw * 0.5, -tw * 0.65), 0.4), -0.5);
    // Four sails: a stock, a lattice and its cloth.
    const QPointF hub = capC + QPointF(tw * 0.1, -tw * 0.25);
    const double sail = height * 0.55;
    for (int k = 0; k < 4; ++k) {
        const double a = sailAngle + kTau * k / 4;
        const QPointF dir(std::cos(a), std::sin(a)), nrm(-dir.y(), dir.x());
        const QPointF tip = hub + dir * sail;
        const QPointF s0 = hub + dir * sail * 0.18, s1 = tip;
        const double sw = sail * 0.2;
        // The cloth lies on one side of the stock, towards nrm, and starts at 0.18 of the sail's
        // length to leave the hub free. As nrm turns with the sail, all four have their cloth on
        // the same side in the direction of turning.
        const QPainterPath cloth = polygon({s0, s1, s1 + nrm * sw, s0 + nrm * sw});
        layer.fill(cloth, QColor(230, 222, 205, 235), Material::Cloth, Relief::flat(13));
        QPainterPath lattice;
        lattice.setFillRule(Qt::WindingFill);
        // Eight cross bars, both ends included. The limit of 1.001 makes up for rounding in the
        // sum of sevenths, without which the bar at the tip could go missing.
        for (double t = 0; t <= 1.001; t += 1.0 / 7)
            lattice.addPath(line(s0 + (s1 - s0) * t, s0 + (s1 - s0) * t + nrm * sw, 0.6));
        lattice.addPath(line(s0 + nrm * sw, s1 + nrm * sw, 0.7));
        layer.fill(lattice, QColor(120, 95, 70), Material::Wood, Relief::round(14, 0.3, 13.5));
        // The heights step up from cloth (13) to lattice (14), stock (15) and hub (16), in the
        // order of drawing.
        layer.stroke(polygon({hub, tip}), std::max(1.2, height * 0.025), QColor(105, 80, 60), Material::Wood, 15);
    }
    layer.fill(ellipse(hub, tw * 0.14, tw * 0.14), QColor(60, 45, 35), Material::Metal, Relief::round(16, 1, 14));
    (void)rng;
}

// Fills the quad with colour a, then paints b over the squares where i + j is even, starting at
// the first corner: 3 checks give 5 squares of b and 4 of a. The corners must go round the quad in
// order, as bilinear() expects. With checks at zero or less, the blanket stays plain in colour a.
void blanket(LitLayer& layer, const QPolygonF& quad, const QColor& a, const QColor& b, int checks)
{
    layer.fill(polygon(quad), a, Material::Cloth, Relief::round(0.8, 1.5, 0.2));
    for (int i = 0; i < checks; ++i)
        for (int j = 0; j < checks; ++j) {
            if ((i + j) % 2)
                continue;
            const double u0 = double(i) / checks, u1 = double(i + 1) / checks, v0 = double(j) / checks, v1 = double(j + 1) / checks;
            layer.paint(polygon({bilinear(quad, u0, v0), bilinear(quad, u1, v0), bilinear(quad, u1, v1), bilinear(quad, u0, v1)}), b);
        }
}

// Draws a wheelbarrow with the wheel at the right and the handles at the left. The shaft runs from
// the wheel's centre under the tray to the handles, so the tray is drawn after it and hides the
// middle, and the wheel after that covers its front end.
void wheelbarrow(LitLayer& layer, QPointF foot, double length, const QColor& body, Rng rng)
{
    const double wr = length * 0.18;
    const QPointF wheel = foot + QPointF(length * 0.35, -wr);
    layer.contactShadow(foot + QPointF(length * 0.1, 0), length * 0.6, length * 0.07, 0.55);
    // Legs and handles.
    layer.stroke(polygon({foot + QPointF(-length * 0.15, 0), foot + QPointF(-length * 0.1, -length * 0.22)}), 1.2, QColor(80, 70, 60), Material::Metal, 3);
    bough(layer, wheel, foot + QPointF(-length * 0.1, -length * 0.3), foot + QPointF(-length * 0.55, -length * 0.36), 1.6, 1.4, QColor(140, 100, 60), 4);
    const QPainterPath tray = polygon({foot + QPointF(-length * 0.3, -length * 0.42), foot + QPointF(length * 0.38, -length * 0.44),
                                       foot + QPointF(length * 0.25, -length * 0.2), foot + QPointF(-length * 0.15, -length * 0.2)});
    const QColor c = vary(body, rng, 0.04);
    layer.fill(tray, vertical(foot.y() - length * 0.44, foot.y() - length * 0.2, Colours::shade(c, 1.05), Colours::shade(c, 0.78)), Material::Metal,
               Relief::round(6, 2, 3));
    layer.stroke(polygon({foot + QPointF(-length * 0.3, -length * 0.42), foot + QPointF(length * 0.38, -length * 0.44)}), 1.1, Colours::shade(c, 0.85),
                 Material::Metal, 7);
    QPainterPath tyre;
    tyre.addEllipse(wheel, wr, wr);
    layer.fill(tyre, QColor(45, 45, 48), Material::Plain, Relief::round(7, wr * 0.4, 3));
    layer.fill(ellipse(wheel, wr * 0.45, wr * 0.45), QColor(160, 160, 165), Material::Metal, Relief::round(8, wr * 0.2, 6));
}

// Draws a roofed well. Posts, rope, bucket and roof come first and the stone wall after them, so
// that the wall and its rim cover the posts' feet. `top` is the centre of the rim, h above the
// foot.
void well(LitLayer& layer, QPointF foot, double radius, Rng rng)
{
    const double h = radius * 0.9;
    layer.contactShadow(foot + QPointF(radius * 0.4, 0), radius * 1.4, radius * 0.3, 0.6);
    const QPointF top = foot + QPointF(0, -h);
    // Posts and a roof over the well.
    const double postH = radius * 1.6;
    for (int s = -1; s <= 1; s += 2)
        layer.fill(rect(top.x() + s * radius * 0.85 - 1.5, top.y() - postH, 3, postH + 2), along(QPointF(top.x() + s * radius * 0.85 - 1.5, 0),
                   QPointF(top.x() + s * radius * 0.85 + 1.5, 0), QColor(140, 105, 70), QColor(90, 65, 45)), Material::Wood, Relief::round(7, 1.5, 5));
    layer.stroke(polygon({top + QPointF(-radius * 0.85, -postH * 0.6), top + QPointF(radius * 0.85, -postH * 0.6)}), 2.2, QColor(120, 90, 60), Material::Wood, 8);
    layer.stroke(polygon({top + QPointF(0, -postH * 0.6), top + QPointF(0, -radius * 0.3)}), 0.6, QColor(190, 170, 120), Material::Plain, 8);
    // The bucket is drawn after the rope and hides its lower end. The rim and water drawn later
    // cover the bucket's bottom, so it seems to hang into the shaft. The fork gives it a random
    // stream of its own.
    barrel(layer, top + QPointF(0, -radius * 0.1), radius * 0.38, QColor(120, 90, 60), rng.fork(1));
    const QPainterPath roof = polygon({top + QPointF(-radius * 1.25, -postH + 2), top + QPointF(0, -postH - radius * 0.75), top + QPointF(radius * 1.25, -postH + 2)});
    slopeFill(layer, roof, QColor(120, 70, 50), Material::Brick, top + QPointF(-radius, -postH), 12, top + QPointF(radius, -postH), 9);
    // The grooves follow the sloping sides of the gable: at t = 0.2 a line is 80% as wide as the
    // base and a fifth of the way up to the peak.
    for (double t = 0.2; t < 1; t += 0.2)
        layer.carve(line(top + QPointF(-radius * 1.25 * (1 - t), -postH + 2 - radius * 0.75 * t), top + QPointF(radius * 1.25 * (1 - t), -postH + 2 - radius * 0.75 * t), 0.5),
                    -0.6);
    // The round wall of stones.
    QPainterPath wall;
    wall.moveTo(foot + QPointF(-radius, -h));
    wall.lineTo(foot + QPointF(-radius, 0));
    wall.quadTo(foot + QPointF(0, radius * 0.3), foot + QPointF(radius, 0));
    wall.lineTo(foot + QPointF(radius, -h));
    // The wall's top edge bows downwards by the same amount as its foot, which makes the front
    // look round. The ellipse of the rim covers this edge further down.
    wall.quadTo(foot + QPointF(0, -h + radius * 0.3), foot + QPointF(-radius, -h));
    layer.fill(wall, along(foot - QPointF(radius, 0), foot + QPointF(radius, 0), QColor(190, 182, 170), QColor(120, 114, 108)), Material::Stone,
               Relief::round(8, radius * 0.6, 3));
    for (int row = 0; row < 4; ++row) {
        const double y = -h + (row + 1) * h / 4;
        layer.carve(line(foot + QPointF(-radius, y), foot + QPointF(radius, y), 0.6).intersected(wall), -0.8);
        // Stones are 0.4 radii long and odd courses are shifted by 0.2, half a stone. Both kinds
        // of joint are straight lines clipped to the wall, so they stop at its curved top edge.
        for (double x = -radius + (row % 2) * radius * 0.2; x < radius; x += radius * 0.4)
            layer.carve(line(foot + QPointF(x, y), foot + QPointF(x, y - h / 4), 0.5).intersected(wall), -0.8);
    }
    // The water's ellipse is 0.78 as wide as the rim's, and what remains between them is the ring
    // of stone. The water lies at 4 against 8.5 for the rim, so it reads as sunk.
    layer.fill(ellipse(top, radius, radius * 0.3), QColor(150, 145, 135), Material::Stone, Relief::round(8.5, 1.5, 7.5));
    layer.fill(ellipse(top, radius * 0.78, radius * 0.2), QColor(30, 35, 40), Material::Water, Relief::flat(4));
}

// Draws a wooden water trough: the front boards, then the top face narrowing to the back by 5% of
// the length at each end, then the water inset in that face. The water's height of 5.5 is below
// the rim's 6.5.
void trough(LitLayer& layer, QPointF foot, double length, Rng rng)
{
    const double h = length * 0.3;
    layer.contactShadow(foot + QPointF(length * 0.1, 0), length * 0.65, length * 0.1, 0.6);
    const QRectF box(foot.x() - length / 2, foot.y() - h, length, h);
    layer.fill(rect(box.x(), box.y(), box.width(), box.height()), vertical(box.top(), box.bottom(), QColor(150, 115, 80), QColor(105, 80, 58)), Material::Wood,
               Relief::round(6, 1.2, 4));
    for (double y = box.top() + h / 3; y < box.bottom() - 0.5; y += h / 3)
        layer.carve(line(QPointF(box.left(), y), QPointF(box.right(), y), 0.5), -0.6);
    layer.fill(polygon({box.topLeft(), box.topRight(), box.topRight() + QPointF(-length * 0.05, -h * 0.35), box.topLeft() + QPointF(length * 0.05, -h * 0.35)}),
               QColor(110, 85, 60), Material::Wood, Relief::flat(6.5));
    layer.fill(polygon({box.topLeft() + QPointF(2, -0.8), box.topRight() + QPointF(-2, -0.8), box.topRight() + QPointF(-length * 0.05 - 1.5, -h * 0.3),
                        box.topLeft() + QPointF(length * 0.05 + 1.5, -h * 0.3)}),
               vertical(box.top() - h * 0.3, box.top(), QColor(150, 190, 215), QColor(80, 120, 150)), Material::Water, Relief::flat(5.5));
    (void)rng;
}

// Stacks logs in a pyramid, seen from their cut ends, with 5 in the bottom row and one fewer in
// each row above. More than 5 rows add nothing, as n then falls to zero or below, so the pile ends
// at 15 logs.
void logPile(LitLayer& layer, QPointF foot, double width, int rows, Rng rng)
{
    // A tenth of the width is the radius, so that five logs side by side fill the width.
    const double r = width / 10;
    layer.contactShadow(foot + QPointF(width * 0.15, 0), width * 0.65, r * 1.2, 0.6);
    for (int row = 0; row < rows; ++row) {
        const int n = 5 - row;
        for (int i = 0; i < n; ++i) {
            // Subtracting (n - 1) / 2 centres each row: the bottom one runs from -2 to 2 and the
            // next from -1.5 to 1.5, so its logs rest in the hollows. The row height of 1.75 radii
            // is close to the 1.73 at which touching circles nest.
            const QPointF c = foot + QPointF((i - (n - 1) / 2.0) * r * 2.05 + rng.spread(0.4), -r - row * r * 1.75);
            const double rr = r * rng.range(0.88, 1.05);
            const QColor bark = vary(QColor(105, 80, 58), rng, 0.06);
            const QColor end = vary(QColor(205, 170, 120), rng, 0.05);
            layer.fill(ellipse(c, rr, rr * 0.95), bark, Material::Bark, Relief::round(5 + row * 0.5, rr * 0.4, 2));
            layer.fill(ellipse(c + QPointF(-rr * 0.05, 0), rr * 0.82, rr * 0.78), end, Material::Wood, Relief::round(6 + row * 0.5, rr * 0.2, 5 + row * 0.5));
            for (double k = 0.3; k < 0.8; k += 0.22)
                layer.carve(ellipse(c + QPointF(-rr * 0.05, 0), rr * 0.82 * k, rr * 0.78 * k).subtracted(ellipse(c + QPointF(-rr * 0.05, 0), rr * 0.82 * k - 0.35, rr * 0.78 * k - 0.35)), -0.4);
            layer.carve(line(c, c + QPointF(rr * 0.6, rr * 0.3), 0.4), -0.5);
        }
    }
}

// Draws a hen house on legs, with boards, a doorway, a ramp and a pitched roof. The boards are
// carved before the door is filled, so the dark opening covers the grooves.
void henHouse(LitLayer& layer, QPointF foot, double width, const QColor& wood, Rng rng)
{
    const double h = width * 0.6, legs = width * 0.18;
    layer.contactShadow(foot + QPointF(width * 0.2, 0), width * 0.75, width * 0.14, 0.6);
    for (double dx : {-0.42, 0.42})
        layer.fill(rect(foot.x() + dx * width - 1.2, foot.y() - legs, 2.4, legs), QColor(90, 70, 50), Material::Wood, Relief::round(4, 1, 2));
    const QRectF box(foot.x() - width / 2, foot.y() - legs - h, width, h);
    const QColor c = vary(wood, rng, 0.04);
    layer.fill(rect(box.x(), box.y(), box.width(), box.height()), along(box.topLeft(), box.bottomRight(), Colours::shade(c, 1.06), Colours::shade(c, 0.85)),
               Material::Wood, Relief::round(7, 1, 5));
    for (double y = box.top() + 2.6; y < box.bottom(); y += 2.6)
        layer.carve(line(QPointF(box.left(), y), QPointF(box.right(), y), 0.45), -0.6);
    const QRectF door(foot.x() - width * 0.12, box.bottom() - h * 0.5, width * 0.24, h * 0.45);
    layer.fill(rect(door.x(), door.y(), door.width(), door.height()), QColor(35, 28, 22), Material::Plain, Relief::flat(4));
    // The ramp keeps the door's width and runs from the sill down to the ground, moved to the
    // right by 0.3 of the width so that it is seen at an angle.
    layer.fill(polygon({door.bottomLeft(), door.bottomRight(), QPointF(door.right() + width * 0.3, foot.y()), QPointF(door.left() + width * 0.3, foot.y())}),
               QColor(150, 120, 85), Material::Wood, Relief::round(5, 1, 3));
    const QPainterPath roof = polygon({box.topLeft() + QPointF(-width * 0.1, 1), QPointF(foot.x(), box.top() - h * 0.55), box.topRight() + QPointF(width * 0.1, 1)});
    slopeFill(layer, roof, QColor(80, 85, 80), Material::Wood, box.topLeft(), 11, box.topRight(), 8);
    // Both ends of each groove move towards the peak by the same t, so the three lines stay level
    // and get shorter as the roof narrows.
    for (double t = 0.25; t < 1; t += 0.25)
        layer.carve(line(lerp(box.topLeft() + QPointF(-width * 0.1, 1), QPointF(foot.x(), box.top() - h * 0.55), t),
                         lerp(box.topRight() + QPointF(width * 0.1, 1), QPointF(foot.x(), box.top() - h * 0.55), t), 0.5), -0.6);
}

} // namespace zorvik::art::meadow
