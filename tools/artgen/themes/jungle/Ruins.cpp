/*
 * Paints weathered stone and clay props onto a LitLayer: rocks, blocks, walls, stairs, statues,
 * columns, pots, a stepped pyramid and a fire bowl. Work runs from back to front, so a later fill
 * covers an earlier one and the order of calls is part of each picture. The painters keep no state
 * of their own; they share only the layer and the caller's rng, so an added or dropped draw shifts
 * what later code receives. Larger pieces are built from smaller ones: walls, rubble and pyramid
 * panels go through stoneBlock, and the brazier stands on a column. Heights are subtracted from y,
 * since y grows downwards.
 */
#include "Painters.h"

#include <QPainterPathStroker>

#include <algorithm>

namespace zorvik::art::jungle {

namespace {

constexpr double kPi = 3.14159265358979;

// Returns the stroke as a closed outline, so callers can fill, carve or intersect it like any
// other shape. The round caps add half the width at each end: a line from x 0 to 10 with width 2
// covers -1 to 11.
QPainterPath line(QPointF a, QPointF b, double width)
{
    QPainterPath p;
    p.moveTo(a);
    p.lineTo(b);
    QPainterPathStroker s;
    s.setWidth(width);
    s.setCapStyle(Qt::RoundCap);
    return s.createStroke(p);
}

// The radii run to the middle of the stroke, so the band reaches half the width inside and outside
// them.
QPainterPath ring(QPointF c, double rx, double ry, double width)
{
    QPainterPath p;
    p.addEllipse(c, rx, ry);
    QPainterPathStroker s;
    s.setWidth(width);
    return s.createStroke(p);
}

// Picks one of five base greys and then varies it slightly, so neighbouring stones differ but
// still belong together.
QColor stoneColour(Rng& rng)
{
    return vary(
        Colours::pick({QColor(150, 146, 126), QColor(138, 136, 122), QColor(160, 150, 122), QColor(128, 130, 116), QColor(146, 134, 112)}, rng), rng,
        0.035);
}

// Moss along the top of a stone and dripping down its face.
void mossOn(LitLayer& l, Rng& rng, const QRectF& r, double amount)
{
    // Leaves before anything is drawn from rng, so a bare stone uses up no random numbers here.
    if (amount <= 0)
        return;
    const QColor moss = vary(QColor(96, 128, 56), rng, 0.05);
    // The number of clumps grows with width and amount, with a minimum of one. A stone 60 wide at
    // amount 0.5 gives 60 / 12 * 0.5 = 2.5, cut to 2 clumps; a very narrow one still gets 1.
    const int n = std::max(1, int(r.width() / 12 * amount));
    for (int i = 0; i < n; ++i) {
        // Only the left edge, width and top of r are used. Clumps are centred just under the top
        // edge and are not clipped, so one near an end can hang over the side.
        const double x = r.left() + r.width() * rng.unit();
        const double w = r.width() * rng.range(0.12, 0.3) * (0.6 + amount);
        l.fill(blob(QPointF(x, r.top() + 1), w, rng.range(1.5, 3.5) * (0.6 + amount), rng, 0.25, 10),
            Colours::alpha(shade(moss, rng.range(0.85, 1.15)), 0.92), Material::Foliage, Relief::keep());
    }
}

// A carved glyph: a framed face, a spiral or a stepped fret, cut into the stone.
void glyph(LitLayer& l, Rng& rng, const QRectF& r, const QColor& stone)
{
    // The margins leave the middle 64% of the width and 60% of the height, which keeps the carving
    // off the worn edges of the stone.
    const QRectF g = r.adjusted(r.width() * 0.18, r.height() * 0.2, -r.width() * 0.18, -r.height() * 0.2);
    // The stroke follows the size of the glyph within limits: heights below about 6.7 stay at 0.8
    // so the cut remains visible, and heights above about 13.3 stop at 1.6.
    const double lw = std::clamp(g.height() * 0.12, 0.8, 1.6);
    std::vector<QPainterPath> cuts;
    const QPointF c = g.center();
    switch (rng.integer(0, 2)) {
    case 0: { // a face
        QPainterPathStroker s;
        s.setWidth(lw);
        QPainterPath frame;
        frame.addRoundedRect(g, g.height() * 0.3, g.height() * 0.3);
        cuts.push_back(s.createStroke(frame));
        cuts.push_back(ellipse(c + QPointF(-g.width() * 0.2, -g.height() * 0.1), g.width() * 0.09, g.height() * 0.12));
        cuts.push_back(ellipse(c + QPointF(g.width() * 0.2, -g.height() * 0.1), g.width() * 0.09, g.height() * 0.12));
        cuts.push_back(line(c + QPointF(-g.width() * 0.18, g.height() * 0.22), c + QPointF(g.width() * 0.18, g.height() * 0.22), lw));
        break;
    }
    case 1: { // a spiral
        QPainterPath sp;
        const double R = std::min(g.width(), g.height()) * 0.5;
        // Forty short segments make two full turns (4 pi) while the radius grows from 15% to 100%
        // of R. Starting away from the centre keeps the innermost strokes from running together.
        for (int k = 0; k <= 40; ++k) {
            const double t = k / 40.0;
            const QPointF p = polar(c, R * (0.15 + 0.85 * t), t * 4 * kPi);
            k == 0 ? sp.moveTo(p) : sp.lineTo(p);
        }
        QPainterPathStroker s;
        s.setWidth(lw);
        cuts.push_back(s.createStroke(sp));
        break;
    }
    default: { // a stepped fret
        QPainterPath f;
        // Four columns by three rows: the path climbs two steps of one column each, then crosses
        // the last two columns at the top and drops to the base. It stays open, so no line is cut
        // along the bottom.
        const double x0 = g.left(), y0 = g.bottom(), sw = g.width() / 4, sh = g.height() / 3;
        f.moveTo(x0, y0);
        f.lineTo(x0, y0 - sh);
        f.lineTo(x0 + sw, y0 - sh);
        f.lineTo(x0 + sw, y0 - 2 * sh);
        f.lineTo(x0 + 2 * sw, y0 - 2 * sh);
        f.lineTo(x0 + 2 * sw, y0 - 3 * sh);
        f.lineTo(x0 + 4 * sw, y0 - 3 * sh);
        f.lineTo(x0 + 4 * sw, y0);
        QPainterPathStroker s;
        s.setWidth(lw);
        cuts.push_back(s.createStroke(f));
        break;
    }
    }
    for (const auto& cut : cuts) {
        // Each cut is both carved and darkened, so the glyph still reads where the light alone
        // would hardly show the groove.
        l.carve(cut, -1.6);
        l.paint(cut, Colours::alpha(shade(stone, 0.72), 0.8));
    }
}

} // namespace

// The centre c is the middle of the rock, not its foot, which is why the shadow is moved down by
// 0.7 of ry.
void mossyRock(LitLayer& l, Rng& rng, QPointF c, double rx, double ry)
{
    const QColor stone = mix(stoneColour(rng), QColor(110, 100, 86), rng.range(0, 0.5));
    l.contactShadow(c + QPointF(rx * 0.3, ry * 0.7), rx * 1.2, ry * 0.45, 0.6);
    const QPainterPath shape = blob(c, rx, ry, rng, 0.1, 11);
    l.fill(shape, stone, Material::Stone, Relief::round(std::min(ry * 0.8, 12.0), std::min(rx, ry) * 0.8, 0.5));
    // Moss caps the top, where the light and the rain fall: more on some stones, none on a few.
    const double moss = rng.range(-0.2, 1.0);
    // The range starts below zero so that some rocks stay bare; the value then sets both the size
    // and the reach of the cap.
    if (moss > 0) {
        // Clipping to the rock's own outline keeps the moss from floating beside it. More moss
        // lowers the blob and enlarges it: at 0.2 it is centred 1.1 ry above the middle with a
        // half-height of 0.47 ry, so it only touches the top, while at 1.0 those are 0.7 and 0.75
        // ry and it reaches just past the middle.
        const QPainterPath cap = shape.intersected(
            blob(c + QPointF(-rx * rng.range(0, 0.3), -ry * (1.2 - 0.5 * moss)), rx * (0.6 + 0.4 * moss), ry * (0.4 + 0.35 * moss), rng, 0.25, 10));
        const QColor tone = Colours::pick({QColor(100, 135, 58), QColor(124, 146, 60), QColor(82, 120, 60), QColor(110, 128, 70)}, rng);
        l.fill(cap, Colours::alpha(vary(tone, rng, 0.04), 0.93), Material::Foliage, Relief::keep());
    }
}

// Layers go down as stone, glyph, crack, moss, so a crack can run through a carving and moss lies
// over both. The chipped outline is kept because the crack is clipped to it later.
void stoneBlock(LitLayer& l, Rng& rng, const QRectF& r, bool carved, double moss)
{
    const QColor stone = stoneColour(rng);
    const QPainterPath shape = chipped({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}, rng, std::min(r.height(), r.width()) * 0.06);
    l.fill(shape, stone, Material::Stone, Relief::round(7, std::min(r.width(), r.height()) * 0.28, 1.5));
    if (carved)
        glyph(l, rng, r, stone);
    // A crack now and then.
    if (rng.chance(0.3)) {
        QPainterPath crack;
        QPointF p(r.left() + r.width() * rng.range(0.2, 0.8), r.top());
        crack.moveTo(p);
        // Four steps of a quarter height each take the crack from the top edge to the bottom,
        // wandering sideways at each step.
        for (int k = 0; k < 4; ++k) {
            p += QPointF(rng.spread(r.width() * 0.12), r.height() / 4);
            crack.lineTo(p);
        }
        QPainterPathStroker s;
        s.setWidth(0.7);
        // The sideways wander can leave the block, so the stroke is cut back to the stone's
        // outline before it is carved.
        const QPainterPath cut = s.createStroke(crack).intersected(shape);
        l.carve(cut, -1.2);
        l.paint(cut, Colours::alpha(shade(stone, 0.6), 0.8));
    }
    mossOn(l, rng, r, moss);
}

// Lays courses from the bottom up over a dark backing that shows through as the joints. The course
// height must be above zero, since it is also the step of the row loop.
void stoneWall(LitLayer& l, Rng& rng, const QRectF& r, double course, double moss)
{
    l.contactShadow(QPointF(r.center().x() + 6, r.bottom()), r.width() * 0.6, 6, 0.6);
    l.fill(rect(r.adjusted(1, 1, -1, 0)), QColor(62, 62, 52), Material::Stone, Relief::flat(1));
    int row = 0;
    // A last, partial course is laid only when more than half a course is left. With course 20, a
    // wall 55 high gets rows 20, 20 and a clipped 15; one 50 high stops after two rows and leaves
    // the backing bare for the top 10.
    for (double y = r.bottom() - course; y > r.top() - course * 0.5; y -= course, ++row) {
        // Every second row starts 0.7 of a course further left, so its joints tend not to line up
        // with the row below. The overhang is trimmed when the block is built.
        double x = r.left() - (row % 2) * course * 0.7;
        while (x < r.right()) {
            const double w = course * rng.range(1.3, 2.3);
            // The block is clipped to the wall at the left, right and top, then shrunk by half a
            // unit on each side to open the joint.
            QRectF b(std::max(x, r.left()) + 0.5, std::max(y, r.top()) + 0.5, std::min(x + w, r.right()) - std::max(x, r.left()) - 1,
                std::min(course, y + course - r.top()) - 1);
            // Slivers left by the clipping are skipped and the backing stands in for them. Full
            // moss goes to blocks whose unclipped top is less than a course below the wall top.
            // That can be two rows: at height 55 and course 20 the rows start at -5 and 15 from
            // the top, and both count.
            if (b.width() > 3 && b.height() > 3)
                stoneBlock(l, rng, b, rng.chance(0.12) && b.width() > course * 1.5, y < r.top() + course ? moss : moss * 0.25);
            x += w;
        }
    }
}

// The point bc is the middle of the foot of the stairs. Width applies there, and the flight
// narrows towards topWidth as it climbs.
void stairs(LitLayer& l, Rng& rng, QPointF bc, double width, double topWidth, int steps, double rise)
{
    l.contactShadow(bc + QPointF(8, 0), width * 0.6, 6, 0.5);
    // Sloping side walls.
    const double top = bc.y() - steps * rise;
    const QColor wall = stoneColour(rng);
    for (int side = -1; side <= 1; side += 2) {
        // Each ramp leans with the narrowing stairs, is 0.9 of a rise thick and ends 0.4 of a rise
        // above the last step. The left one is shaded lighter than the right.
        const std::vector<QPointF> ramp{QPointF(bc.x() + side * width * 0.5, bc.y()), QPointF(bc.x() + side * (width * 0.5 + rise * 0.9), bc.y()),
            QPointF(bc.x() + side * (topWidth * 0.5 + rise * 0.9), top - rise * 0.4), QPointF(bc.x() + side * topWidth * 0.5, top - rise * 0.4)};
        l.fill(chipped(ramp, rng, 1.2), shade(wall, side < 0 ? 1.05 : 0.9), Material::Stone, Relief::round(6, rise * 0.5, 1));
    }
    // Steps are painted from the top down so that a lower step, and grass growing on it, covers
    // the foot of the one behind.
    for (int i = steps - 1; i >= 0; --i) {
        const double y = bc.y() - i * rise;
        // The fraction stops short of 1, so the top step is still a little wider than topWidth:
        // from 100 to 60 over 4 steps the widths are 100, 90, 80 and 70.
        const double t = double(i) / steps;
        const double w = width + (topWidth - width) * t;
        const QColor stone = stoneColour(rng);
        // A step is a few slabs side by side: its tread lit, its riser in its own shade.
        double x = bc.x() - w / 2;
        while (x < bc.x() + w / 2 - 2) {
            // The last slab is cut to the space that remains, so the row ends flush with the step.
            // A remainder of 2 units or less ends the loop instead, as a slab that thin would not
            // read.
            const double sw = std::min(rng.range(rise * 1.8, rise * 3.5), bc.x() + w / 2 - x);
            const QColor c = shade(stone, rng.range(0.92, 1.06));
            // Riser and tread take 0.62 and 0.4 of the rise, overlapping by 0.02. The tread is
            // painted second and hides the seam.
            const QRectF riser(x + 0.3, y - rise * 0.62, sw - 0.6, rise * 0.62);
            const QRectF tread(x + 0.3, y - rise, sw - 0.6, rise * 0.4);
            l.fill(chipped({riser.topLeft(), riser.topRight(), riser.bottomRight(), riser.bottomLeft()}, rng, 0.5), shade(c, 0.86), Material::Stone,
                Relief::round(4, 1.2, 1));
            l.fill(chipped({tread.topLeft(), tread.topRight(), tread.bottomRight(), tread.bottomLeft()}, rng, 0.4), shade(c, 1.08), Material::Stone,
                Relief::round(5, 1.0, 3.5));
            x += sw;
        }
        if (rng.chance(0.35))
            grassTuft(l, rng, QPointF(bc.x() + rng.spread(w * 0.4), y - rise * 0.62), rise * 0.9, QColor(90, 140, 55));
    }
}

// The base is the middle of the chin line and size is the full height; the width is 0.8 of it.
// Features are placed as fractions of these two, so the face scales as a whole.
void statueHead(LitLayer& l, Rng& rng, QPointF base, double size)
{
    const QColor stone = mix(stoneColour(rng), QColor(120, 125, 105), 0.3);
    const double w = size * 0.8;
    l.contactShadow(base + QPointF(size * 0.25, 0), size * 0.65, size * 0.14, 0.7);
    const QRectF head(base.x() - w / 2, base.y() - size, w, size);
    QPainterPath shape;
    shape.addRoundedRect(head, w * 0.22, w * 0.22);
    // Ear spools.
    for (int s = -1; s <= 1; s += 2) {
        const QPointF ear(base.x() + s * w * 0.52, base.y() - size * 0.52);
        l.fill(ellipse(ear, w * 0.1, size * 0.14), shade(stone, 0.95), Material::Stone, Relief::round(9, w * 0.06, 5));
        l.carve(ellipse(ear, w * 0.04, size * 0.05), -2);
    }
    l.fill(shape, stone, Material::Stone, Relief::round(12, w * 0.3, 2));
    // A headdress band with a carved pattern.
    const QRectF band(head.left() + w * 0.04, head.top() + size * 0.06, w * 0.92, size * 0.2);
    l.fill(rect(band), shade(stone, 1.04), Material::Stone, Relief::round(13.5, 1.5, 12));
    // Five grooves split the band into six equal fields; the band's two ends are left uncut.
    for (int k = 1; k < 6; ++k) {
        const double x = band.left() + band.width() * k / 6;
        l.carve(line(QPointF(x, band.top() + 1), QPointF(x, band.bottom() - 1), 0.9), -1.2);
    }
    // Brow, sleeping eyes, the nose and a wide mouth.
    const double cx = base.x(), eyeY = head.top() + size * 0.42;
    // The brow takes a positive amount, opposite in sign to the cuts for the eyes and mouth.
    l.carve(line(QPointF(cx - w * 0.34, eyeY - size * 0.06), QPointF(cx + w * 0.34, eyeY - size * 0.06), size * 0.03), 1.2);
    for (int s = -1; s <= 1; s += 2) {
        // Both eyes start close to the nose and are mirrored by their angle, pi for the left one
        // and 0 for the right.
        const QPainterPath eye = leaf(QPointF(cx + s * w * 0.08, eyeY), s < 0 ? kPi : 0, w * 0.22, size * 0.07);
        l.carve(eye, -2.2);
        l.paint(eye, Colours::alpha(shade(stone, 0.6), 0.7));
    }
    const std::vector<QPointF> nose{QPointF(cx - w * 0.04, eyeY), QPointF(cx + w * 0.04, eyeY), QPointF(cx + w * 0.1, eyeY + size * 0.22),
        QPointF(cx - w * 0.1, eyeY + size * 0.22)};
    l.fill(polygon(nose), shade(stone, 1.02), Material::Stone, Relief::round(15, w * 0.05, 12));
    const QPainterPath mouth = line(QPointF(cx - w * 0.18, eyeY + size * 0.33), QPointF(cx + w * 0.18, eyeY + size * 0.33), size * 0.05);
    l.carve(mouth, -2.2);
    l.paint(mouth, Colours::alpha(shade(stone, 0.55), 0.8));
    // The strip for the moss is narrower than the head, so that clumps are centred away from the
    // outer part of the rounded corners.
    mossOn(l, rng, QRectF(head.left() + w * 0.1, head.top(), w * 0.8, size), 0.9);
}

// Height runs from the ground to the top of the shaft. The plinth lies within it, while the
// capital of a whole column adds another 0.3 of the width on top.
void column(LitLayer& l, Rng& rng, QPointF base, double height, double width, bool broken)
{
    const QColor stone = stoneColour(rng);
    l.contactShadow(base + QPointF(width * 0.6, 0), width * 1.1, width * 0.25, 0.6);
    const QRectF plinth(base.x() - width * 0.7, base.y() - width * 0.35, width * 1.4, width * 0.35);
    const double shaftTop = base.y() - height;
    QPainterPath shaft;
    if (broken) {
        std::vector<QPointF> pts{QPointF(base.x() - width / 2, plinth.top())};
        // Six points across the top drop by up to 0.6 of the width each, which gives the jagged
        // break. The left and right feet around them close the outline at the plinth.
        for (int k = 0; k <= 5; ++k)
            pts.push_back(QPointF(base.x() - width / 2 + width * k / 5, shaftTop + rng.range(0, width * 0.6)));
        pts.push_back(QPointF(base.x() + width / 2, plinth.top()));
        shaft = polygon(pts);
    } else {
        shaft = rect(QRectF(base.x() - width / 2, shaftTop, width, plinth.top() - shaftTop));
    }
    l.fill(shaft, stone, Material::Stone, Relief::round(8, width * 0.5, 1));
    for (int k = 1; k < 5; ++k) {
        const double x = base.x() - width / 2 + width * k / 5;
        // On a broken shaft the flutes begin 0.7 of the width down, below the deepest notch of
        // 0.6, so none starts in the open gap.
        const QPainterPath flute = line(QPointF(x, shaftTop + (broken ? width * 0.7 : 2)), QPointF(x, plinth.top() - 1), 0.8).intersected(shaft);
        l.carve(flute, -0.9);
    }
    l.fill(chipped({plinth.topLeft(), plinth.topRight(), plinth.bottomRight(), plinth.bottomLeft()}, rng, 0.8), shade(stone, 0.95), Material::Stone,
        Relief::round(8, 2, 1));
    if (!broken) {
        // The capital is 0.32 of the width high but starts only 0.3 above the shaft, so it
        // overlaps the shaft slightly and no gap opens between them.
        const QRectF cap(base.x() - width * 0.75, shaftTop - width * 0.3, width * 1.5, width * 0.32);
        l.fill(chipped({cap.topLeft(), cap.topRight(), cap.bottomRight(), cap.bottomLeft()}, rng, 0.8), shade(stone, 1.03), Material::Stone,
            Relief::round(9, 2, 1));
        mossOn(l, rng, cap, 1.0);
    } else {
        // The moss line sits at 0.3 of the width, halfway down the range of the break, so it
        // follows the jagged edge roughly rather than a straight top.
        mossOn(l, rng, QRectF(base.x() - width / 2, shaftTop + width * 0.3, width, height), 0.6);
    }
}

// The point given is the middle of the left end, so the shaft extends half its width above and
// below it.
void fallenColumn(LitLayer& l, Rng& rng, QPointF left, double length, double width)
{
    const QColor stone = stoneColour(rng);
    l.contactShadow(left + QPointF(length * 0.55, width * 0.45), length * 0.6, width * 0.3, 0.6);
    const int drums = rng.integer(2, 3);
    double x = left.x();
    for (int i = 0; i < drums; ++i) {
        // Each drum takes 85 to 100% of an equal share, so the pieces come out uneven. With the
        // gaps added between them the row can end a little short of length or a little past it.
        const double dl = length / drums * rng.range(0.85, 1.0);
        const QRectF body(x, left.y() - width / 2, dl, width);
        const QColor c = shade(stone, rng.range(0.92, 1.05));
        l.fill(rect(body), c, Material::Stone, Relief::round(8, width * 0.5, 1));
        for (int k = 1; k < 4; ++k)
            l.carve(line(QPointF(x + 1.5, body.top() + width * k / 4), QPointF(x + dl - 1.5, body.top() + width * k / 4), 0.7), -0.8);
        const QPointF end(x + dl, left.y());
        // The cut face is centred on the drum's right end. The next drum is painted later and
        // covers the part of the face that reaches past the gap, so the last drum's face is the
        // one left whole.
        l.fill(ellipse(end, width * 0.2, width * 0.5), shade(c, 1.05), Material::Stone, Relief::round(8, width * 0.15, 2));
        l.carve(ring(end, width * 0.1, width * 0.3, 0.6), -0.8);
        x += dl + rng.range(1, 3);
    }
    mossOn(l, rng, QRectF(left.x(), left.y() - width / 2, length, width), 0.7);
}

// Builds one outline from a few proportions, breaks it if needed, then decorates whatever is left.
// From the break onwards, body means the remaining shape, so bands and moss clipped to it stay out
// of the gap.
void urn(LitLayer& l, Rng& rng, QPointF base, double size)
{
    const QColor clay = vary(Colours::pick({QColor(176, 100, 62), QColor(160, 110, 70), QColor(186, 132, 84), QColor(150, 92, 64), QColor(170, 140, 100)}, rng), rng, 0.04);
    l.contactShadow(base + QPointF(size * 0.25, 0), size * 0.55, size * 0.12, 0.6);
    // Each pot its own form: a squat jar, a round belly, a tall amphora with a neck, a flaring bowl.
    const int kind = rng.integer(0, 3);
    // Kinds 0 to 3 follow the order named above. This is the half-width at the belly, and the
    // neck, lip and foot below are fractions of it.
    const double r = size * rng.range(0.36, 0.48) * (kind == 0 ? 1.15 : kind == 2 ? 0.85 : 1.0);
    const double hgt = size * (kind == 0 ? rng.range(0.7, 0.85) : kind == 2 ? rng.range(1.1, 1.3) : kind == 3 ? rng.range(0.55, 0.7) : 1.0);
    const double belly = kind == 3 ? 0.75 : rng.range(0.3, 0.5);     // where it is widest, from the foot
    // For the bowl, neck 1.05 and lip 1.1 are more than 1, so it keeps widening up to the rim. On
    // the other kinds both stay below 1 and the pot closes in above the belly.
    const double neck = kind == 2 ? 0.3 : kind == 3 ? 1.05 : rng.range(0.45, 0.65);
    const double lip = kind == 3 ? 1.1 : neck * rng.range(1.05, 1.25);
    const double foot = kind == 3 ? 0.35 : rng.range(0.35, 0.55);
    const double x = base.x(), y = base.y();
    // The points go up the left side and down the right in mirrored pairs; the order matters
    // because the smooth curve is drawn through them as one closed loop.
    std::vector<QPointF> pts{QPointF(x - r * foot, y), QPointF(x - r, y - hgt * belly), QPointF(x - r * neck, y - hgt * 0.86),
        QPointF(x - r * lip, y - hgt), QPointF(x + r * lip, y - hgt), QPointF(x + r * neck, y - hgt * 0.86), QPointF(x + r, y - hgt * belly),
        QPointF(x + r * foot, y)};
    QPainterPath body = smoothClosed(pts);
    // Some are broken: a bite out of the rim, sherds lying at the foot.
    const bool broken = rng.chance(0.45);
    // Stays empty on a whole pot, so subtracting it from the mouth further down changes nothing.
    QPainterPath bite;
    if (broken) {
        const double side = rng.chance(0.5) ? -1 : 1;
        const double bx = x + side * r * rng.range(0.1, 0.5), depth = hgt * rng.range(0.15, 0.4);
        // The bite starts 2 units above the rim so that it breaks right through the edge and
        // leaves no thin strip of clay across the top.
        bite = chipped({QPointF(bx - r * 0.35, y - hgt - 2), QPointF(bx + r * 0.4, y - hgt - 2), QPointF(bx + r * rng.range(0.05, 0.2), y - hgt + depth),
                           QPointF(bx - r * 0.1, y - hgt + depth * 0.6)},
            rng, 1.0);
        // Through the gap the inside of the far wall.
        l.fill(bite.intersected(body), shade(clay, 0.5), Material::Brick, Relief::flat(2));
        // Must follow the dark fill: once the bite is taken out, its overlap with the body is
        // empty and nothing would be left to show inside.
        body = body.subtracted(bite);
    }
    l.fill(body, clay, Material::Brick, Relief::round(7, r * 0.8, 1));
    // Handles on the amphora and on some jars.
    if (kind == 2 || (kind == 1 && rng.chance(0.5))) {
        for (int s = -1; s <= 1; s += 2) {
            QPainterPath handle;
            handle.moveTo(x + s * r * neck * 0.9, y - hgt * 0.9);
            handle.quadTo(x + s * r * 1.15, y - hgt * 0.85, x + s * r * 0.85, y - hgt * 0.6);
            l.stroke(handle, std::max(1.2, size * 0.07), shade(clay, 0.95), Material::Brick, 6, Qt::RoundCap, 2);
        }
    }
    // A painted band: zigzags, dots or a plain stripe.
    const double by = y - hgt * rng.range(0.45, 0.65);
    const QColor paint = Colours::pick({QColor(60, 35, 25), QColor(230, 210, 170), QColor(120, 40, 30)}, rng);
    QPainterPathStroker st;
    st.setWidth(std::max(0.9, size * 0.05));
    const int band = rng.integer(0, 2);
    if (band == 0) {
        QPainterPath zig;
        for (int k = 0; k <= 8; ++k) {
            // Nine points alternate below and above the band line, giving four full waves across
            // the belly. The ends reach the full half-width and are trimmed by the body.
            const QPointF p(x - r + 2 * r * k / 8, by + (k % 2 ? -size * 0.06 : size * 0.06));
            k == 0 ? zig.moveTo(p) : zig.lineTo(p);
        }
        l.paint(st.createStroke(zig).intersected(body), Colours::alpha(paint, 0.75));
    } else if (band == 1) {
        // The six dots are 0.3 r apart from -0.75 r to +0.75 r, so they sit evenly about the
        // middle.
        for (int k = 0; k < 6; ++k)
            l.paint(ellipse(QPointF(x - r * 0.75 + r * 0.3 * k, by), size * 0.04, size * 0.04).intersected(body), Colours::alpha(paint, 0.8));
    } else {
        l.paint(rect(QRectF(x - r * 1.2, by - size * 0.04, r * 2.4, size * 0.08)).intersected(body), Colours::alpha(paint, 0.7));
    }
    // The dark mouth, seen from a little above.
    const QPainterPath mouth = ellipse(QPointF(x, y - hgt), r * lip * 0.85, size * 0.06).subtracted(bite);
    l.fill(mouth, QColor(50, 30, 20), Material::Plain, Relief::flat(4));
    if (broken) {
        for (int k = 0; k < rng.integer(1, 3); ++k) {
            const QPointF at = base + QPointF(rng.range(r * 0.6, r * 1.6) * (rng.chance(0.5) ? 1 : -1), rng.range(-1, 2));
            const double sr = size * rng.range(0.08, 0.15);
            l.fill(chipped({at + QPointF(-sr, 0), at + QPointF(sr * 0.2, -sr * 0.7), at + QPointF(sr, -sr * 0.1), at + QPointF(sr * 0.3, sr * 0.3)}, rng,
                       sr * 0.2),
                shade(clay, rng.range(0.9, 1.05)), Material::Brick, Relief::round(2, sr * 0.4, 0.5));
        }
    }
    if (rng.chance(0.5))
        l.fill(blob(QPointF(x - r * 0.2, y - hgt * 0.85), r * 0.5, size * 0.06, rng, 0.2).intersected(body), Colours::alpha(QColor(96, 128, 56), 0.9),
            Material::Foliage, Relief::keep());
}

void stele(LitLayer& l, Rng& rng, QPointF base, double width, double height)
{
    const QColor stone = stoneColour(rng);
    l.contactShadow(base + QPointF(width * 0.4, 0), width * 0.8, width * 0.2, 0.65);
    QPainterPath slab;
    slab.moveTo(base.x() - width / 2, base.y());
    slab.lineTo(base.x() - width * 0.46, base.y() - height + width * 0.3);
    // The control point lies above the stated height, but a quadratic curve passes only halfway to
    // it. The shoulders are 0.3 of the width below that height and the control 0.12 above, so the
    // crown peaks 0.09 below.
    slab.quadTo(base.x(), base.y() - height - width * 0.12, base.x() + width * 0.46, base.y() - height + width * 0.3);
    slab.lineTo(base.x() + width / 2, base.y());
    slab.closeSubpath();
    l.fill(slab, stone, Material::Stone, Relief::round(9, width * 0.25, 1));
    // Counts the glyph rows that fit under the rounded top, with a minimum of two. A slab 20 wide
    // and 50 high gives (50 - 10) / 8.4 = 4.76, so 4 rows.
    const int rows = std::max(2, int((height - width * 0.5) / (width * 0.42)));
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < 2; ++col) {
            const QRectF cell(
                base.x() - width * 0.38 + col * width * 0.39, base.y() - height + width * 0.35 + row * width * 0.42, width * 0.36, width * 0.36);
            // The minimum of two rows can run past a short slab, so cells that would end within 2
            // units of the ground are left out. At 20 by 20 only the first row is carved.
            if (cell.bottom() < base.y() - 2)
                glyph(l, rng, cell.adjusted(-1, -1, 1, 1), stone);
        }
    mossOn(l, rng, QRectF(base.x() - width / 2, base.y() - height, width, height), 0.8);
}

// Stacks the tiers from the ground up, each finished with its weathering and plants before the
// next is painted over it. The roots, stairway and shrine come afterwards because they cross
// several tiers or stand on top of them. At least 4 tiers are needed, since the roots draw their
// length from the range 3 to tiers - 1.
void pyramid(LitLayer& l, Rng& rng, QPointF base, double width, double height, int tiers)
{
    const QColor stone = stoneColour(rng);
    // The tiers share 82% of the height and the shrine takes the other 18%; its roof slab rises a
    // little above the total.
    const double tierH = height * 0.82 / tiers;
    const double stairW = width * 0.16;
    for (int i = 0; i < tiers; ++i) {
        const double t = double(i) / tiers;
        // With 5 tiers each step up loses 0.136 of the full width, half on either side, and the
        // top tier is still 0.456 wide, enough for the shrine at 0.28.
        const double w = width * (1 - 0.68 * t);
        const double y = base.y() - i * tierH;
        const QRectF tier(base.x() - w / 2, y - tierH, w, tierH);
        const QColor c = shade(stone, rng.range(0.93, 1.05));
        // A slight batter: each tier narrower at its top.
        l.fill(polygon({QPointF(tier.left(), tier.bottom()), QPointF(tier.right(), tier.bottom()), QPointF(tier.right() - tierH * 0.2, tier.top()),
                   QPointF(tier.left() + tierH * 0.2, tier.top())}),
            c, Material::Stone, Relief::round(6, tierH * 0.3, 1));
        // The ledge on top, catching the light where the next tier steps back.
        l.fill(rect(QRectF(tier.left() + tierH * 0.2, tier.top() - tierH * 0.16, w - tierH * 0.4, tierH * 0.16)), shade(c, 1.16), Material::Stone,
            Relief::round(5, 1, 3));
        for (int row = 1; row < 3; ++row)
            l.carve(line(QPointF(tier.left() + 2, tier.top() + tierH * row / 3), QPointF(tier.right() - 2, tier.top() + tierH * row / 3), 0.7), -0.8);
        for (int row = 0; row < 3; ++row) {
            // Starts each row at the sloping left edge: inset by 0.2 of the tier height in the top
            // row, two thirds of that in the second and one third in the bottom one.
            double prev = tier.left() + tierH * 0.2 * (1 - row / 3.0);
            for (double x = tier.left() + rng.range(4, 10) + row * 5; x < tier.right() - 3; x += rng.range(9, 16)) {
                const double y0 = tier.top() + tierH * row / 3, y1 = tier.top() + tierH * (row + 1) / 3;
                l.carve(line(QPointF(x, y0 + 0.6), QPointF(x, y1 - 0.6), 0.6), -0.7);
                // Each block weathered its own way: greyer, warmer, stained darker, or gone.
                const QRectF block(prev + 0.5, y0 + 0.5, x - prev - 1, y1 - y0 - 1);
                // Blocks near the middle are left plain, because the stairway painted later covers
                // most of that strip.
                if (std::abs(block.center().x() - base.x()) > stairW * 0.6) {
                    // A missing block becomes a dark hole with a lighter strip along its lower
                    // edge, which suggests the top of the stone beneath. The chance of a stain is
                    // drawn only for blocks that are still there.
                    if (rng.chance(0.06)) {
                        l.carve(rect(block), -4);
                        l.paint(rect(block), QColor(34, 36, 30));
                        l.paint(rect(QRectF(block.left(), block.bottom() - 1.2, block.width(), 1.2)), shade(c, 0.8));
                    } else if (rng.chance(0.45)) {
                        l.paint(rect(block), Colours::alpha(Colours::pick({QColor(110, 112, 100), QColor(170, 158, 128), QColor(96, 100, 80), QColor(150, 150, 140)}, rng),
                                                 rng.range(0.2, 0.4)));
                    }
                }
                prev = x;
            }
        }
        // Moss thick on the tier's top, thinning down its face.
        {
            const QColor moss = vary(QColor(92, 126, 56), rng, 0.05);
            // Three strips, each 0.18 of the tier high, thin the moss downwards. The chance of a
            // patch falls from 0.75 to 0.55 to 0.35 and the opacity from 0.85 to 0.65 to 0.45,
            // with smaller patches as well.
            for (int k = 0; k < 3; ++k) {
                const QPainterPath face = rect(QRectF(tier.left(), tier.top() + tierH * k * 0.18, w, tierH * 0.18));
                for (double x = tier.left() + rng.range(0, 20); x < tier.right(); x += rng.range(16, 34)) {
                    if (std::abs(x - base.x()) < stairW * 0.55 || !rng.chance(0.75 - 0.2 * k))
                        continue;
                    l.paint(blob(QPointF(x, tier.top() + tierH * k * 0.18 + 1), rng.range(8, 20) * (1 - 0.25 * k), tierH * 0.14, rng, 0.3, 9).intersected(face),
                        Colours::alpha(shade(moss, rng.range(0.9, 1.1)), 0.85 - 0.2 * k));
                }
            }
        }
        // The tier above throws its shade over this one's top.
        if (i + 1 < tiers) {
            const QPainterPath body = polygon({QPointF(tier.left(), tier.bottom()), QPointF(tier.right(), tier.bottom()),
                QPointF(tier.right() - tierH * 0.2, tier.top()), QPointF(tier.left() + tierH * 0.2, tier.top())})
                                          .united(rect(QRectF(tier.left() + tierH * 0.2, tier.top() - tierH * 0.16, w - tierH * 0.4, tierH * 0.16)));
            // Laid over the moss so that it darkens too. The strip covers the ledge and the first
            // 0.14 of the face, and is clipped to the tier so no shade falls on the background
            // beside the slope.
            l.paint(rect(QRectF(tier.left(), tier.top() - tierH * 0.16, w, tierH * 0.3)).intersected(body), QColor(20, 26, 16, 100));
        }
        // Carved panels either side of the stairway.
        for (int side = -1; side <= 1; side += 2) {
            const double pw = tierH * 1.3;
            // The panel's centre is 0.9 of its width from the stair edge, leaving 0.4 of a panel
            // free between them. High tiers may be too narrow, and then the panels are dropped.
            const double px = base.x() + side * (stairW * 0.5 + pw * 0.9) - pw / 2;
            if (px > tier.left() + 4 && px + pw < tier.right() - 4)
                stoneBlock(l, rng, QRectF(px, tier.top() + tierH * 0.15, pw, tierH * 0.7), true, 0);
        }
        // A liana hanging over the edge now and then.
        if (rng.chance(0.5)) {
            const double x = tier.left() + w * rng.range(0.05, 0.3) * (rng.chance(0.5) ? 1 : 3);
            // Plants draw from their own fork of rng. The 300 keeps the lianas' numbers apart from
            // the i * 10 + k used for ledge plants, which reaches 292 at thirty tiers.
            Rng r = rng.fork(std::uint64_t(i) + 300);
            liana(l, r, QPointF(x, tier.top() + 1), QPointF(x + r.spread(6), tier.top() + tierH * r.range(1.2, 2.5)), 4);
        }
        // Ferns and bushes rooted on the tier's ledge.
        for (int k = 0; k < 3; ++k) {
            const double x = tier.left() + w * rng.unit();
            if (std::abs(x - base.x()) < stairW * 0.8)
                continue;
            Rng r = rng.fork(std::uint64_t(i * 10 + k));
            if (r.chance(0.5))
                fern(l, r, QPointF(x, tier.top() + 2), tierH * r.range(0.6, 0.9));
            else
                leafyBush(l, r, QPointF(x, tier.top() + 2), tierH * r.range(0.5, 0.8), QColor(84, 130, 56));
        }
    }
    // Roots of a strangler fig crawling down over the tiers from the top, hugging each face and
    // bending out over each ledge.
    for (int k = 0; k < 3; ++k) {
        // Two roots go down the left side and one down the right. They start 0.14 to 0.2 of the
        // width from the centre, outside the shrine, whose half-width is 0.14.
        const double side = k == 1 ? 1 : -1;
        const double x0 = base.x() + side * width * rng.range(0.14, 0.2);
        const int down = rng.integer(3, tiers - 1);
        std::vector<QPointF> pts;
        double x = x0;
        // Adds two points per tier, one just above the ledge and one halfway down the face, each
        // further out than the last so that the root follows the steps. With 5 tiers and down at 3
        // it crosses tiers 4, 3, 2 and 1; at 4 it reaches the ground tier.
        for (int j = tiers - 1; j >= tiers - 1 - down && j >= 0; --j) {
            const double ty = base.y() - (j + 1) * tierH;
            pts.push_back(QPointF(x, ty - tierH * 0.1));
            x += side * rng.range(1, 4);
            pts.push_back(QPointF(x + rng.spread(3), ty + tierH * 0.5));
            x += side * rng.range(2, 6);
        }
        const QColor bark = vary(QColor(124, 104, 80), rng, 0.05);
        l.fill(taperedBand(smoothOpen(pts), rng.range(4, 6), 1.5), bark, Material::Bark, Relief::round(9, 2, 7));
        if (pts.size() > 3) {
            // The side root leaves from the ledge point of the second tier crossed, so it branches
            // where the main root already bends.
            const QPointF fork = pts[2];
            l.fill(taperedBand(smoothOpen({fork, fork + QPointF(side * rng.range(6, 12), tierH * 0.7), fork + QPointF(side * rng.range(8, 16), tierH * 1.6)}),
                       2.5, 0.8),
                bark, Material::Bark, Relief::round(9, 1.2, 7));
        }
    }
    // The stairway up the middle, then the shrine with its dark door.
    const double top = base.y() - tiers * tierH;
    // Three steps per tier, narrowing by up to 35% towards the top. The half unit in the condition
    // stops rounding from adding one more step above the last tier, and the half unit taken off
    // each step leaves a line between them.
    for (double y = base.y(); y > top + 0.5; y -= tierH / 3) {
        const double t = (base.y() - y) / (base.y() - top);
        const double sw = stairW * (1 - 0.35 * t);
        l.fill(rect(QRectF(base.x() - sw / 2, y - tierH / 3, sw, tierH / 3 - 0.5)), shade(stone, 1.08), Material::Stone, Relief::round(8, 0.8, 6));
    }
    const double sw = width * 0.28, sh = height * 0.18;
    const QRectF shrine(base.x() - sw / 2, top - sh, sw, sh);
    l.fill(rect(shrine), shade(stone, 1.02), Material::Stone, Relief::round(9, 2, 1));
    l.fill(
        rect(QRectF(shrine.left() - 2, shrine.top() - sh * 0.25, sw + 4, sh * 0.25)), shade(stone, 0.95), Material::Stone, Relief::round(10, 1.5, 8));
    QPainterPath door;
    door.addRect(QRectF(base.x() - sw * 0.14, shrine.bottom() - sh * 0.65, sw * 0.28, sh * 0.65));
    l.fill(door, QColor(36, 34, 28), Material::Plain, Relief::flat(1));
}

} // namespace zorvik::art::jungle

namespace zorvik::art::jungle {

// The glow goes down first so that it lies behind the column and flames. The bowl is painted last.
void brazier(LitLayer& l, Rng& rng, QPointF base, double s)
{
    l.pool(base + QPointF(0, -s * 0.9), s * 1.4, s * 1.0, QColor(255, 170, 70, 80));
    column(l, rng, base, s * 0.7, s * 0.35, false);
    // This is the lowest point of the bowl. The column is 0.7 s high and its capital adds 0.3 *
    // 0.35 s, ending at 0.805 s, so a bowl at 0.8 s rests on it without a gap.
    const QPointF bowl = base + QPointF(0, -s * 0.8);
    QPainterPath b;
    b.moveTo(bowl + QPointF(-s * 0.4, -s * 0.12));
    b.lineTo(bowl + QPointF(s * 0.4, -s * 0.12));
    b.quadTo(bowl + QPointF(s * 0.3, s * 0.1), bowl);
    b.quadTo(bowl + QPointF(-s * 0.3, s * 0.1), bowl + QPointF(-s * 0.4, -s * 0.12));
    const QColor tones[] = {QColor(230, 90, 30), QColor(250, 150, 40), QColor(255, 215, 90)};
    // Three passes of three flames go from large and red-orange to small and yellow. Length
    // shrinks from 0.7 to 0.53 to 0.36 of s and the sideways spread narrows too, so the brightest
    // flames gather in the middle.
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 3; ++i)
            l.fill(leaf(bowl + QPointF(rng.spread(s * 0.2 * (1 - 0.3 * k)), -s * 0.1), -kPi / 2 + rng.spread(0.3),
                       s * (0.7 - 0.17 * k) * rng.range(0.7, 1.0), s * (0.24 - 0.05 * k), rng.spread(s * 0.1)),
                tones[k], Material::Plain, Relief::flat(10 + k));
    // The flames are rooted 0.02 s below the rim, and painting the bowl over them hides their
    // lower ends.
    l.fill(b, QColor(80, 70, 60), Material::Metal, Relief::round(11, s * 0.1, 9));
}

void rubble(LitLayer& l, Rng& rng, QPointF base, double s)
{
    l.contactShadow(base + QPointF(s * 0.2, 0), s * 0.8, s * 0.15, 0.6);
    // Big blocks at the bottom, smaller ones heaped over them.
    for (int layer = 0; layer < 3; ++layer) {
        // The layers hold 3, 2 and 1 blocks, six in total.
        const int n = 3 - layer;
        for (int i = 0; i < n; ++i) {
            const double bw = s * rng.range(0.35, 0.5) * (1 - 0.2 * layer), bh = bw * rng.range(0.5, 0.7);
            // Centres the row on the base: three blocks sit at -1, 0 and 1 spacings, two at -0.5
            // and 0.5. The upper blocks therefore fall roughly over the gaps below, and the small
            // random shift keeps the heap from looking stacked.
            const double x = base.x() + (i - (n - 1) * 0.5) * s * 0.42 * (1 - 0.15 * layer) + rng.spread(s * 0.05);
            const double y = base.y() - layer * s * 0.22;
            stoneBlock(l, rng, QRectF(x - bw / 2, y - bh, bw, bh), rng.chance(0.3), layer == 2 ? 0.7 : 0.2);
        }
    }
}

} // namespace zorvik::art::jungle
