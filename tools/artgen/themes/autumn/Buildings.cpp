/*
 * Paints the village's buildings and boundaries onto a LitLayer, roughly from back to front, so
 * each later call covers the edges and feet of what came before; changing the order changes what
 * shows. Small helpers for tiles, stone joints, beams, windows and creeper are shared by the
 * larger painters, which work out their corners first and derive nearly every size from them. Y
 * grows downwards, so a height is subtracted from the foot line. Randomness comes from a generator
 * passed by reference, so the number of draws made in one piece shifts all that is drawn after it;
 * the house alone forks its own stream.
 */
#include "Painters.h"

#include "Colours.h"

#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

namespace zorvik::art::autumn {

namespace {

// Builds an open two-point path. It encloses no area, so it is meant for stroke(), not fill().
QPainterPath line(QPointF a, QPointF b)
{
    QPainterPath p;
    p.moveTo(a);
    p.lineTo(b);
    return p;
}

// Rows of tiles over a roof: joints carved, every tile its own shade.
void tiles(LitLayer& layer, const QPainterPath& roof, double tileW, double tileH, Rng& rng)
{
    // The grid is laid over the roof's bounding box, whatever the outline's shape. The shades are
    // cut to the outline by the painter's clip and the joints by within(). Both tile sizes must be
    // above zero, or the loops would not advance.
    const QRectF b = roof.boundingRect();
    QPainterPath joints;
    QPainter& tint = layer.colourPainter();
    // The painter belongs to the layer, so its clip and missing pen must not outlast this
    // function; save() here pairs with restore() below.
    tint.save();
    tint.setClipPath(roof, Qt::IntersectClip);
    tint.setPen(Qt::NoPen);
    int row = 0;
    // Here y is the lower edge of the row being laid, so its tiles span y - tileH to y. With a
    // roof top at 100 and tiles 4 high, the first pass puts a joint at 104 and shades between 100
    // and 104.
    for (double y = b.top() + tileH; y < b.bottom(); y += tileH, ++row) {
        joints.addRect(QRectF(b.left(), y - 0.35, b.width(), 0.7));
        // Odd rows start half a tile further left, which staggers the upright joints. Shifting
        // left rather than right leaves no gap at the roof's left edge: with 4 wide tiles, rows
        // start at left, left - 2, left and so on.
        const double off = (row % 2) * tileW * 0.5;
        for (double x = b.left() - off; x < b.right(); x += tileW) {
            joints.addRect(QRectF(x, y - tileH, 0.55, tileH));
            // A plain tile costs one draw and a shaded one three, so a change of roof or tile size
            // alters everything drawn later from the same generator.
            if (rng.chance(0.35)) {
                tint.setBrush(Colours::alpha(rng.chance(0.5) ? QColor(60, 30, 20) : QColor(230, 170, 120), rng.range(0.1, 0.25)));
                tint.drawRect(QRectF(x, y - tileH, tileW, tileH));
            }
        }
    }
    tint.restore();
    // The clip ended with restore(), and the joints span the whole bounding box, so they go
    // through within() before they are carved. Collecting them in one path needs just one carve
    // for the whole roof.
    layer.carve(within(joints, roof), -1.0);
}

// Courses of stone over `area`, cut to `clip`. Unlike in tiles(), y is the top of a course and
// each stone has its own width, so upright joints wander instead of lining up. Both stone sizes
// must be above zero for the loops to end.
void ashlar(LitLayer& layer, const QRectF& area, double stoneW, double stoneH, const QPainterPath& clip, Rng& rng)
{
    QPainterPath joints;
    QPainter& tint = layer.colourPainter();
    tint.save();
    tint.setClipPath(clip, Qt::IntersectClip);
    tint.setPen(Qt::NoPen);
    int row = 0;
    for (double y = area.top(); y < area.bottom(); y += stoneH, ++row) {
        joints.addRect(QRectF(area.left(), y - 0.3, area.width(), 0.6));
        double x = area.left() - (row % 2) * stoneW * 0.5;
        while (x < area.right()) {
            // A stone is 70% to 130% of the nominal width, so 9 gives 6.3 to 11.7. The width is
            // drawn before the shade because the shade must cover exactly this stone, and x then
            // moves on by the same amount.
            const double sw = stoneW * rng.range(0.7, 1.3);
            joints.addRect(QRectF(x, y, 0.6, stoneH));
            if (rng.chance(0.4)) {
                tint.setBrush(Colours::alpha(rng.chance(0.5) ? QColor(90, 80, 70) : QColor(250, 240, 220), rng.range(0.08, 0.2)));
                tint.drawRect(QRectF(x, y, sw, stoneH));
            }
            x += sw;
        }
    }
    tint.restore();
    layer.carve(within(joints, clip), -0.9);
}

// One beam of the frame. vary() gives each its own slight shade of the common beam colour. The
// square cap carries the stroke half its width past both end points, so beams that meet at a
// corner overlap instead of leaving a notch.
void timber(LitLayer& layer, QPointF a, QPointF b, const QColor& c, Rng& rng, double width = 2.4)
{
    layer.stroke(line(a, b), width, vary(c, rng, 0.04), Material::Wood, 6.6, Qt::SquareCap, 5.2);
}

// Builds a window outwards from the pane `r`: glass, curtains, glazing bars, frame, sill, then
// optional shutters and flower box. The extras lie outside `r`, so callers must allow room: a pane
// 12 wide with shutters covers 26 across, and a flower box reaches 5.4 below the pane.
void window(LitLayer& layer, const QRectF& r, const QColor& frame, const QColor& trim, bool shutters, bool flowers, Rng& rng)
{
    // The pane catches the sky at its top corner and darkens into the room.
    gradedFill(layer, box(r), r.topLeft(), r.topLeft() + QPointF(r.width() * 0.45, r.height() * 0.45), QColor(226, 206, 176), QColor(92, 104, 124),
               Material::Glass, Relief::flat(3.5), 3);
    // The dark shape takes the lower right of the pane and leaves the upper left bright. On a 10
    // by 10 pane its slanting edge runs through (8, 5) and (5, 8), measured from the top left
    // corner.
    paintWithin(layer, box(r), polygon({r.bottomLeft(), r.bottomRight(), r.topRight(), r.topRight() + QPointF(-r.width() * 0.2, r.height() * 0.5),
                                        r.bottomLeft() + QPointF(r.width() * 0.5, -r.height() * 0.2)}),
                QColor(52, 58, 76));
    // Each curtain takes 30% of the width at its side, leaving the middle 40% open. They go on
    // before the bars and frame, which then lie over them.
    if (rng.chance(0.6)) {
        const QColor curtain = pickVaried({QColor(230, 224, 210), QColor(200, 80, 60), QColor(220, 190, 120)}, rng, 0.05);
        layer.paint(box({r.left(), r.top(), r.width() * 0.3, r.height()}), Colours::alpha(curtain, 0.85));
        layer.paint(box({r.right() - r.width() * 0.3, r.top(), r.width() * 0.3, r.height()}), Colours::alpha(curtain, 0.85));
    }
    layer.stroke(line(r.topLeft() + QPointF(r.width() * 0.5, 0), r.bottomLeft() + QPointF(r.width() * 0.5, 0)), 1.0, trim, Material::Wood, 5.6);
    layer.stroke(line(r.topLeft() + QPointF(0, r.height() * 0.45), r.topRight() + QPointF(0, r.height() * 0.45)), 1.0, trim, Material::Wood,
                 5.6);
    QPainterPath frameP;
    frameP.addRect(r);
    // The outline is turned into a ring and filled, so the frame gets a rounded relief of its own.
    // At 1.6 wide it reaches 0.8 to each side of the pane's edge and hides the ends of the bars
    // and curtains; the mitre join keeps its corners square.
    QPainterPathStroker st;
    st.setWidth(1.6);
    st.setJoinStyle(Qt::MiterJoin);
    layer.fill(st.createStroke(frameP), trim, Material::Wood, Relief::round(6.2, 0.8, 5.2));
    layer.fill(rounded({r.left() - 1.5, r.bottom() + 0.3, r.width() + 3, 2.0}, 0.6), QColor(200, 190, 170), Material::Stone,
               Relief::round(7, 0.8, 5.5));
    if (shutters) {
        for (double side : {-1.0, 1.0}) {
            // Each shutter is half as wide as the pane, so the pair would just cover it when
            // closed. For a pane 12 wide, the left one spans -7 to -1 and the right one 13 to 19
            // from the pane's left edge.
            const double sw = r.width() * 0.5;
            const QRectF s(side < 0 ? r.left() - sw - 1 : r.right() + 1, r.top() - 0.5, sw, r.height() + 1);
            layer.fill(box(s), frame, Material::Wood, Relief::round(6.5, 0.6, 5.5));
            QPainterPath slats;
            for (double y = s.top() + 2; y < s.bottom() - 0.5; y += 2)
                slats.addRect(QRectF(s.left() + 0.6, y, s.width() - 1.2, 0.5));
            layer.carve(slats, -0.6);
        }
    }
    if (flowers) {
        const QRectF bx(r.left() - 1, r.bottom() + 2.2, r.width() + 2, 3.2);
        const QColor bloom = pickVaried({QColor(210, 40, 44), QColor(230, 120, 150), QColor(240, 160, 40), QColor(190, 60, 120)}, rng, 0.06);
        // The plants are painted before the box, which then hides their feet. Every third one,
        // starting with the first, is green instead of a bloom: a pane 12 wide gives 10 plants, 4
        // of them green.
        for (int i = 0; i < int(r.width() * 0.9); ++i) {
            const QPointF q(rng.range(bx.left(), bx.right()), bx.top() + rng.range(-2.5, 0.5));
            layer.fill(ellipse(q, rng.range(1.0, 1.6), rng.range(0.9, 1.3)), i % 3 ? vary(bloom, rng, 0.08) : QColor(70, 110, 50),
                       Material::Plain, Relief::dome(8.2, 6.6));
        }
        layer.fill(box(bx), vary(QColor(120, 80, 50), rng, 0.05), Material::Wood, Relief::round(7.5, 0.8, 6));
    }
}

// Virginia creeper climbing from the foot of a wall: stems fanning up, crimson and orange leaves.
void creeper(LitLayer& layer, QPointF root, double reach, Rng& rng)
{
    const QColor leaf = pickVaried({QColor(176, 36, 36), QColor(200, 70, 36), QColor(150, 30, 44)}, rng, 0.05);
    for (int k = 0; k < 5; ++k) {
        // The angle -kPi / 2 points straight up, since y grows downwards, and spread() gathers the
        // stems around it.
        const double a = -kPi / 2 + rng.spread(1.3);
        QPainterPath stem;
        const QPointF tip = root + QPointF(std::cos(a), std::sin(a)) * reach * rng.range(0.6, 1.0);
        stem.moveTo(root);
        stem.quadTo((root + tip) / 2 + QPointF(rng.spread(reach * 0.2), 0), tip);
        layer.stroke(stem, 0.8, QColor(100, 70, 50), Material::Bark, 6);
        for (int i = 0; i < int(reach * 1.3); ++i) {
            // The square root pushes leaves towards the tip: a draw of 0.25 lands halfway along,
            // and half of all leaves lie beyond 0.71 of the stem. The sideways scatter also widens
            // from 2 at the root to 8 at the tip, so the plant is thin at its foot and full above.
            const double t = std::sqrt(rng.unit());
            const QPointF q = stem.pointAtPercent(t) + QPointF(rng.spread(6 * t + 2), rng.spread(4));
            layer.fill(leafShape(q, rng.range(4, 6), rng.range(0, kPi), 0.55), Colours::shade(vary(leaf, rng, 0.08), rng.range(0.85, 1.15)), Material::Foliage,
                       Relief::round(7, 1, 5.5));
        }
    }
}

} // namespace

// `base` is the middle of the foot and `wallHeight` runs from the ground to the eaves; the roof
// comes on top. At base (200, 300), 80 wide with walls 60 high, the walls span x 160 to 240 and y
// 240 to 300. A roof seen from the front is painted before the walls, a gable after them.
void halfTimberedHouse(LitLayer& layer, QPointF base, double width, double wallHeight, Rng& houseRng)
{
    // fork() takes a single draw from the caller's generator however much this house uses, so
    // adding a detail here leaves the neighbouring houses unchanged.
    Rng rng = houseRng.fork(23);
    const double x0 = base.x() - width / 2, x1 = base.x() + width / 2, y1 = base.y(), y0 = y1 - wallHeight;
    // The colours are settled once, before any painting, so that the parts agree: dormer and gable
    // share the wall colour, and the door and shutters share one paint.
    const QColor wall = pickVaried(kWalls, rng, 0.04);
    const QColor beam = vary(QColor(84, 58, 44), rng, 0.06);
    const QColor roof = pickVaried(kRoofs, rng, 0.05);
    const QColor paint = Colours::pick(kPaint, rng);
    const QColor trim = rng.chance(0.6) ? QColor(236, 230, 214) : Colours::shade(paint, 1.2);
    const bool gable = rng.chance(0.45);

    layer.contactShadow(QPointF(base.x() + 4, y1 + 1), width * 0.6, 4, 0.45);
    // Roof first where it rises behind a gable; the walls cover its foot.
    const double overhang = width * 0.06;
    if (!gable) {
        const double roofH = wallHeight * rng.range(0.55, 0.75), inset = width * rng.range(0.0, 0.12);
        // The foot of the slope reaches 2 below the eaves so that the walls, painted later, leave
        // no gap. An inset of 0 makes the ridge as long as the wall; a larger one slopes the ends
        // inwards.
        const QPainterPath r = polygon({{x0 - overhang, y0 + 2}, {x0 + inset, y0 - roofH}, {x1 - inset, y0 - roofH}, {x1 + overhang, y0 + 2}});
        // A chimney behind the ridge line.
        const double cx = rng.range(x0 + width * 0.2, x1 - width * 0.25);
        // The chimney is 16 high but starts only 9 above the ridge. Its lower 7 are covered by the
        // roof, which has to be painted after it.
        const QRectF ch(cx, y0 - roofH - 9, 7, 16);
        layer.fill(box(ch), vary(QColor(160, 84, 60), rng, 0.05), Material::Brick, Relief::round(10, 1.5, 8));
        layer.fill(box({ch.left() - 1, ch.top() - 1.5, ch.width() + 2, 2}), QColor(120, 110, 100), Material::Stone, Relief::round(11, 0.8, 9));
        const int cover = rng.integer(0, 9);   // 0–5 clay tiles, 6–7 slate, 8–9 thatch
        const QColor top = cover < 6 ? roof : cover < 8 ? vary(QColor(104, 108, 122), rng, 0.04) : vary(QColor(168, 132, 78), rng, 0.04);
        if (cover < 8) {
            // Both gradient points have x 0 because only the height matters: the colour runs from
            // lighter at the ridge to darker at the eaves.
            gradedFill(layer, r, {0, y0 - roofH}, {0, y0}, Colours::shade(top, 1.08), Colours::shade(top, 0.85),
                       cover < 6 ? Material::Brick : Material::Stone, Relief::round(10, 3, 7), 6);
            tiles(layer, r, rng.range(4, 5.5), rng.range(3.2, 4), rng);
            layer.stroke(line({x0 + inset, y0 - roofH}, {x1 - inset, y0 - roofH}), 2.4, Colours::shade(top, 0.8), Material::Brick, 11);
        } else {
            // Thatch: thick, soft-edged, in combed courses, the ridge bound over the top.
            gradedFill(layer, r, {0, y0 - roofH}, {0, y0}, Colours::shade(top, 1.08), Colours::shade(top, 0.85), Material::Straw, Relief::round(11, 6, 6), 6);
            QPainterPath courses;
            // The first course lies 6 below the ridge, clear of the ridge roll, and the rest
            // follow every 5. A roof 36 high gets six, at 6 to 31.
            for (double y = y0 - roofH + 6; y < y0; y += 5)
                courses.addRect(QRectF(x0 - overhang, y, width + 2 * overhang, 0.8));
            layer.carve(within(courses, r), -0.8);
            layer.fill(rounded({x0 + inset - 2, y0 - roofH - 2, width - 2 * inset + 4, 5}, 2.5), Colours::shade(top, 0.85), Material::Straw,
                       Relief::round(12, 2, 10));
            // Small points hanging from the lower edge of the ridge roll: the roll ends at 3 below
            // the ridge, where the triangles begin, and they reach down to 7.
            for (double x = x0 + inset + 4; x < x1 - inset - 2; x += 8)
                layer.paint(polygon({{x - 3, y0 - roofH + 3}, {x, y0 - roofH + 7}, {x + 3, y0 - roofH + 3}}), Colours::shade(top, 0.7));
        }
        if (rng.chance(0.6)) {
            // A dormer with its own little window.
            const double dx = rng.range(x0 + width * 0.25, x1 - width * 0.35), dw = width * 0.18, dh = roofH * 0.5;
            const QRectF d(dx, y0 - dh - 1, dw, dh);
            layer.fill(box(d), wall, Material::Plaster, Relief::round(10.5, 1, 9));
            window(layer, d.adjusted(dw * 0.2, dh * 0.25, -dw * 0.2, -dh * 0.2), paint, trim, false, false, rng);
            layer.fill(polygon({{d.left() - 2, d.top() + 1}, {d.center().x(), d.top() - dw * 0.45}, {d.right() + 2, d.top() + 1}}),
                       Colours::shade(roof, 0.95), Material::Brick, Relief::round(12, 2, 10));
        }
    }
    // Stone plinth and plaster walls.
    const double plinth = wallHeight * rng.range(0.12, 0.2);
    const QPainterPath walls = box({x0, y0, width, wallHeight - plinth});
    layer.fill(walls, wall, Material::Plaster, Relief::flat(5));
    // The plinth is 1 wider than the plaster on each side, so it reads as a base that stands out.
    // Its stones are half its height, which gives two courses.
    const QPainterPath stone = box({x0 - 1, y1 - plinth, width + 2, plinth});
    layer.fill(stone, vary(QColor(170, 156, 134), rng, 0.05), Material::Stone, Relief::round(6, 1.2, 4));
    ashlar(layer, QRectF(x0 - 1, y1 - plinth, width + 2, plinth), 9, plinth / 2, stone, rng);
    if (gable) {
        const double gh = width * rng.range(0.4, 0.55);
        // The triangle's foot dips 0.5 into the wall below, which closes the seam between two
        // pieces of the same plaster.
        const QPainterPath tri = polygon({{x0, y0 + 0.5}, {base.x(), y0 - gh}, {x1, y0 + 0.5}});
        layer.fill(tri, wall, Material::Plaster, Relief::flat(5));
        timber(layer, {base.x(), y0 - gh + 2}, {base.x(), y0}, beam, rng);
        timber(layer, {base.x(), y0 - gh * 0.4}, {x0 + width * 0.2, y0}, beam, rng);
        timber(layer, {base.x(), y0 - gh * 0.4}, {x1 - width * 0.2, y0}, beam, rng);
        const double ww = width * 0.12;
        // The window sits wholly left of the king post. For a house 80 wide it is 9.6 wide and
        // spans 14.4 to 4.8 left of the middle. It comes after the braces and so covers the one
        // behind it.
        window(layer, QRectF(base.x() - ww * 1.5, y0 - gh * 0.38, ww, ww * 1.1), paint, trim, false, false, rng);
        // The two slopes of the roof, seen edge on, over the gable.
        for (double side : {-1.0, 1.0}) {
            const QPointF top(base.x(), y0 - gh - 3), foot(base.x() + side * (width / 2 + overhang), y0 + 3);
            // Each slope starts 2 across the middle, on the other side, so the two overlap at the
            // peak. The band is 9 thick there at its middle line and 7 at the foot, and hides the
            // sloping edge of the plaster.
            QPainterPath slope = polygon({top + QPointF(-side * 2, -2), foot + QPointF(0, -2), foot + QPointF(0, 5), top + QPointF(0, 7)});
            layer.fill(slope, vary(roof, rng, 0.04), Material::Brick, Relief::round(10, 2.5, 7));
            tiles(layer, slope, 3.5, 3.0, rng);
            layer.stroke(line(top + QPointF(0, 6.5), foot + QPointF(0, 4.5)), 1.8, Colours::shade(beam, 1.1), Material::Wood, 10.5);
        }
        layer.fill(polygon({{base.x() - 1.5, y0 - gh - 12}, {base.x() + 1.5, y0 - gh - 12}, {base.x() + 1, y0 - gh}, {base.x() - 1, y0 - gh}}),
                   QColor(90, 80, 70), Material::Metal, Relief::round(11, 1));
    }
    // Weathering on the plaster.
    for (int i = 0; i < 6; ++i)
        paintWithin(layer, walls, blob({rng.range(x0, x1), rng.range(y0, y1 - plinth)}, rng.range(6, 16), rng.range(4, 10), rng, 0.3),
                    Colours::alpha(rng.chance(0.6) ? QColor(150, 120, 80) : QColor(255, 250, 235), rng.range(0.08, 0.16)));
    // The frame: corner posts, the floor's rail, posts between the bays and braces.
    const double floorY = y0 + (wallHeight - plinth) * rng.range(0.45, 0.55);
    // Bays aim at 22 to 30 wide, with at least two. A house 80 wide gets 2 or 3, so 40 or about
    // 26.7 each; dividing the width again makes them fill it exactly.
    const int bays = std::max(2, int(width / rng.range(22, 30)));
    const double bay = width / bays;
    // The frame goes on after the weathering, so the stains stay on the plaster and the beams keep
    // their own colour.
    timber(layer, {x0 + 1, y0}, {x0 + 1, y1 - plinth}, beam, rng, 2.8);
    timber(layer, {x1 - 1, y0}, {x1 - 1, y1 - plinth}, beam, rng, 2.8);
    timber(layer, {x0, y0 + 1}, {x1, y0 + 1}, beam, rng, 2.8);
    timber(layer, {x0, floorY}, {x1, floorY}, beam, rng, 2.6);
    timber(layer, {x0, y1 - plinth - 0.8}, {x1, y1 - plinth - 0.8}, beam, rng, 2.4);
    // The door's bay is chosen before the loop, so there is exactly one door whatever the other
    // bays draw.
    const int doorBay = rng.integer(0, bays - 1);
    for (int b = 0; b < bays; ++b) {
        const double bx0 = x0 + b * bay, bx1 = bx0 + bay;
        // The first bay has no post of its own, because the corner post already stands there.
        if (b > 0) {
            timber(layer, {bx0, y0}, {bx0, y1 - plinth}, beam, rng);
        }
        // The cap of 16 keeps windows from growing with wide bays: a bay of 26.7 gives 13.3, one
        // of 40 gives 16. The window covers 22% to 77% of the upper storey, and the rest below is
        // for the sill and flower box.
        const double ww = std::min(bay * 0.5, 16.0), wh = (floorY - y0) * 0.55;
        const double cx = (bx0 + bx1) * 0.5;
        // Upper floor: a window or a pair of braces.
        if (rng.chance(0.7))
            window(layer, QRectF(cx - ww / 2, y0 + (floorY - y0) * 0.22, ww, wh), paint, trim, rng.chance(0.3), rng.chance(0.45), rng);
        else {
            timber(layer, {bx0 + 1, floorY}, {cx, y0 + 2}, beam, rng, 2.2);
            timber(layer, {bx1 - 1, floorY}, {cx, y0 + 2}, beam, rng, 2.2);
        }
        const double lower = y1 - plinth - floorY;
        if (b == doorBay) {
            // The door rises from the ground through the plinth and covers the stones and bottom
            // rail already painted there. With a plinth of 10 and a lower storey of 25 it is 30.25
            // high, against 35 up to the floor rail; since both shares are below one, it stays
            // under the rail.
            const double dw = std::min(bay * 0.55, 14.0), dh = lower * 0.85 + plinth * 0.9;
            QPainterPath door;
            door.moveTo(cx - dw / 2, y1);
            door.lineTo(cx - dw / 2, y1 - dh + dw * 0.4);
            door.quadTo(cx - dw / 2, y1 - dh, cx, y1 - dh);
            door.quadTo(cx + dw / 2, y1 - dh, cx + dw / 2, y1 - dh + dw * 0.4);
            door.lineTo(cx + dw / 2, y1);
            door.closeSubpath();
            layer.fill(door, vary(paint, rng, 0.05), Material::Wood, Relief::round(4.2, 0.8, 3.2));
            QPainterPath planks;
            // Three grooves divide the door into four planks. The 0.5 margin keeps rounding from
            // adding a fourth groove on the right edge.
            for (double x = cx - dw / 2 + dw / 4; x < cx + dw / 2 - 0.5; x += dw / 4)
                planks.addRect(QRectF(x, y1 - dh, 0.5, dh));
            layer.carve(within(planks, door), -0.6);
            layer.fill(ellipse({cx + dw * 0.3, y1 - dh * 0.45}, 0.9, 0.9), QColor(200, 170, 90), Material::Metal, Relief::dome(5.5, 4.5));
            layer.fill(box({cx - dw / 2 - 2, y1 - 1.2, dw + 4, 2.2}), QColor(160, 150, 136), Material::Stone, Relief::round(2, 0.8));
        } else if (rng.chance(0.8)) {
            const double lw = std::min(bay * 0.55, 18.0), lh = lower * 0.55;
            window(layer, QRectF(cx - lw / 2, floorY + lower * 0.18, lw, lh), paint, trim, rng.chance(0.5), rng.chance(0.6), rng);
        } else {
            timber(layer, {bx0 + 1, y1 - plinth}, {bx1 - 1, floorY}, beam, rng, 2.2);
        }
    }
    // Comes last so that leaves hang over beams and windows. The root sits on top of the plinth, 3
    // in from a corner.
    if (rng.chance(0.5))
        creeper(layer, {rng.chance(0.5) ? x0 + 3 : x1 - 3, y1 - plinth}, wallHeight * rng.range(0.5, 0.9), rng);
}

// Paints the nave first, then the tower over its near end, and the spire last. `height` is the
// masonry alone: the spire adds 1.4 to 1.8 times the width and the weathercock 14 more. A tower 30
// wide and 100 high therefore reaches 156 to 168 above its base.
void churchTower(LitLayer& layer, QPointF base, double width, double height, Rng& rng)
{
    const double x0 = base.x() - width / 2, y0 = base.y() - height;
    const QColor stone = vary(QColor(200, 186, 160), rng, 0.03);
    // The nave beside it, its roof running off behind.
    const double naveW = width * 2.2, naveH = height * 0.35;
    // Whichever side it stands on, the nave runs 2 into the tower, which then covers the overlap,
    // so no gap shows between them.
    const double nx = rng.chance(0.5) ? x0 + width - 2 : x0 - naveW + 2;
    const QPainterPath nave = box({nx, base.y() - naveH, naveW, naveH});
    const QPainterPath naveRoof = polygon({{nx - 3, base.y() - naveH + 1}, {nx + 6, base.y() - naveH - naveH * 0.7},
                                           {nx + naveW - 6, base.y() - naveH - naveH * 0.7}, {nx + naveW + 3, base.y() - naveH + 1}});
    layer.fill(naveRoof, QColor(96, 100, 112), Material::Stone, Relief::round(9, 3, 6));
    tiles(layer, naveRoof, 4, 3, rng);
    layer.fill(nave, Colours::shade(stone, 0.97), Material::Stone, Relief::flat(5));
    ashlar(layer, QRectF(nx, base.y() - naveH, naveW, naveH), 8, 4.5, nave, rng);
    for (int k = 0; k < 3; ++k) {
        const double wx = nx + naveW * (0.2 + 0.3 * k);
        QPainterPath arch;
        arch.moveTo(wx - 3, base.y() - naveH * 0.2);
        arch.lineTo(wx - 3, base.y() - naveH * 0.62);
        // The control point lies at 0.85 of the nave's height, but a quadratic curve only goes
        // halfway to it, so the arch peaks at about 0.735.
        arch.quadTo(wx, base.y() - naveH * 0.85, wx + 3, base.y() - naveH * 0.62);
        arch.lineTo(wx + 3, base.y() - naveH * 0.2);
        arch.closeSubpath();
        layer.fill(arch, QColor(70, 80, 110), Material::Glass, Relief::flat(3.5));
    }
    // The tower.
    const QPainterPath tower = box({x0, y0, width, height});
    layer.contactShadow({base.x() + 5, base.y() + 1}, width * 0.8, 4, 0.5);
    layer.fill(tower, stone, Material::Stone, Relief::round(8, 2, 5));
    ashlar(layer, QRectF(x0, y0, width, height), 9, 5, tower, rng);
    // Corner quoins and a cornice under the spire.
    for (double y = y0; y < base.y() - 3; y += 10) {
        // Left stones sit at 0, 10, 20 and right ones at 5, 15, 25 below the tower's top, so the
        // two corners alternate.
        layer.fill(box({x0 - 1, y, 5, 4.6}), Colours::shade(stone, 1.05), Material::Stone, Relief::round(9, 1, 7));
        layer.fill(box({x0 + width - 4, y + 5, 5, 4.6}), Colours::shade(stone, 1.05), Material::Stone, Relief::round(9, 1, 7));
    }
    layer.fill(box({x0 - 3, y0 - 1, width + 6, 4}), Colours::shade(stone, 0.95), Material::Stone, Relief::round(10, 1.5, 8));
    // Belfry openings with louvres.
    for (int k = 0; k < 2; ++k) {
        const double ox = x0 + width * (0.3 + 0.4 * k);
        const QRectF o(ox - width * 0.1, y0 + 8, width * 0.2, height * 0.14);
        QPainterPath arch;
        arch.moveTo(o.bottomLeft());
        arch.lineTo(o.left(), o.top() + o.width() * 0.5);
        arch.quadTo(o.center().x() - o.width() * 0.5, o.top(), o.center().x(), o.top());
        arch.quadTo(o.right(), o.top(), o.right(), o.top() + o.width() * 0.5);
        arch.lineTo(o.bottomRight());
        arch.closeSubpath();
        layer.fill(arch, QColor(50, 44, 46), Material::Plain, Relief::flat(3));
        // The slats start at the shoulder of the arch, not its crown. They are full-width boxes
        // with no clip, so higher up they would stick out past the curve.
        for (double y = o.top() + o.width() * 0.5; y < o.bottom(); y += 2.4)
            layer.fill(box({o.left(), y, o.width(), 1.2}), QColor(110, 90, 70), Material::Wood, Relief::round(5, 0.6, 4));
    }
    // The clock.
    const QPointF cc(base.x(), y0 + 14 + height * 0.2);
    const double cr = width * 0.3;
    layer.fill(ellipse(cc, cr + 1.8, cr + 1.8), QColor(196, 160, 80), Material::Metal, Relief::round(10, 1.5, 8));
    layer.fill(ellipse(cc, cr, cr), QColor(238, 232, 214), Material::Plaster, Relief::round(9.5, 1, 9));
    for (int k = 0; k < 12; ++k) {
        const double a = k * kPi / 6;
        const QPointF d(std::cos(a), std::sin(a));
        layer.paint(ellipse(cc + d * cr * 0.8, 0.7, 0.7), QColor(40, 36, 40));
    }
    const double hour = rng.range(0, 2 * kPi), minute = rng.range(0, 2 * kPi);
    // Sine for x and minus cosine for y make angle 0 point up and grow clockwise: kPi / 2 points
    // at three o'clock. At 0.5 and 0.75 of the radius, both hands end short of the hour dots at
    // 0.8.
    layer.stroke(line(cc, cc + QPointF(std::sin(hour), -std::cos(hour)) * cr * 0.5), 1.2, QColor(30, 30, 34), Material::Metal, 10.5);
    layer.stroke(line(cc, cc + QPointF(std::sin(minute), -std::cos(minute)) * cr * 0.75), 0.9, QColor(30, 30, 34), Material::Metal, 10.8);
    // A slim door at the foot.
    QPainterPath door;
    // The door has a fixed size and does not grow with the tower: 8 wide, 10 to the shoulder and
    // 12.5 to the crown of its curve.
    door.moveTo(base.x() - 4, base.y());
    door.lineTo(base.x() - 4, base.y() - 10);
    door.quadTo(base.x(), base.y() - 15, base.x() + 4, base.y() - 10);
    door.lineTo(base.x() + 4, base.y());
    door.closeSubpath();
    layer.fill(door, QColor(100, 64, 44), Material::Wood, Relief::round(5, 0.6, 4));
    // The spire, slate, with a weathercock.
    const double sh = width * rng.range(1.4, 1.8);
    const QPainterPath spire = polygon({{x0 - 2, y0}, {base.x(), y0 - sh}, {x0 + width + 2, y0}});
    // The gradient runs sideways, light on the left and dark on the right, so the flat triangle
    // looks like a solid spire. The tile shades go over it.
    gradedFill(layer, spire, {x0, 0}, {x0 + width, 0}, QColor(112, 118, 132), QColor(80, 84, 98), Material::Stone, Relief::round(14, width * 0.4, 9), 4);
    tiles(layer, spire, 3.5, 3.2, rng);
    layer.stroke(line({base.x(), y0 - sh}, {base.x(), y0 - sh - 10}), 1.0, QColor(60, 56, 50), Material::Metal, 14);
    layer.stroke(line({base.x() - 3, y0 - sh - 7}, {base.x() + 3, y0 - sh - 7}), 0.8, QColor(60, 56, 50), Material::Metal, 14);
    layer.fill(polygon({{base.x() - 4, y0 - sh - 11}, {base.x() + 1, y0 - sh - 14}, {base.x() + 5, y0 - sh - 10}, {base.x() - 1, y0 - sh - 9}}),
               QColor(180, 140, 60), Material::Metal, Relief::round(14.5, 0.8, 13));
}

// `height` is the wall alone; the roof adds three quarters of it. The weather layers must follow
// the planks but precede the corner boards, doors and loft, which keep their own colours.
void barn(LitLayer& layer, QPointF base, double width, double height, Rng& rng)
{
    const double x0 = base.x() - width / 2, x1 = x0 + width, y1 = base.y(), y0 = y1 - height;
    const QColor planks = pickVaried({QColor(150, 58, 42), QColor(128, 88, 60), QColor(160, 80, 50)}, rng, 0.04);
    layer.contactShadow({base.x() + 6, y1 + 1}, width * 0.6, 5, 0.5);
    // A gambrel roof of weathered shingles.
    const double rh = height * 0.75;
    // The slope breaks at 55% of the roof's height. For a barn 100 wide and 40 high the roof rises
    // 30: from the eaves it climbs 18.5 over 14 across, then only 13.5 over 42, which gives the
    // steep skirt and flat crown.
    const QPainterPath roof = polygon({{x0 - 6, y0 + 2}, {x0 + width * 0.08, y0 - rh * 0.55}, {base.x(), y0 - rh},
                                       {x1 - width * 0.08, y0 - rh * 0.55}, {x1 + 6, y0 + 2}});
    layer.fill(roof, pickVaried({QColor(96, 84, 76), QColor(110, 76, 60)}, rng), Material::Wood, Relief::round(12, 4, 8));
    tiles(layer, roof, 5, 3.4, rng);
    const QPainterPath walls = box({x0, y0, width, height});
    layer.fill(walls, planks, Material::Wood, Relief::flat(6));
    QPainterPath joints;
    // Boards are 4 wide, counted from x0. The joints, the board shades and the stained patches all
    // use this grid, so a new board width must be changed in each of them.
    for (double x = x0 + 4; x < x1; x += 4)
        joints.addRect(QRectF(x, y0, 0.5, height));
    layer.carve(joints, -0.7);
    for (double x = x0; x < x1; x += 4)
        if (rng.chance(0.4))
            layer.paint(box({x, y0, 4, height}), Colours::alpha(rng.chance(0.5) ? QColor(60, 30, 20) : QColor(230, 180, 140), rng.range(0.06, 0.16)));
    // Weather on the boards: sun-bleached high up, grimed and damp near the ground, the eaves'
    // shadow along the top, green stain where the rain splashes.
    for (int k = 0; k < 4; ++k)
        layer.paint(box({x0, y1 - height * (0.1 + 0.07 * k), width, height * 0.07}), QColor(50, 40, 26, 60 - 12 * k));
    // The grime bands above start at 3% of the height and fade upwards to 31%; this strip covers
    // the lowest 5%, so the foot of the wall is not left bare.
    layer.paint(box({x0, y1 - height * 0.05, width, height * 0.05}), QColor(70, 80, 40, 60));
    layer.paint(box({x0, y0, width, height * 0.25}), QColor(240, 210, 170, 26));
    // Two strips, 4 at alpha 110 and 3 at alpha 50, give the shadow a softer lower edge than one
    // would.
    layer.paint(box({x0, y0, width, 4}), QColor(30, 20, 16, 110));
    layer.paint(box({x0, y0 + 4, width, 3}), QColor(30, 20, 16, 50));
    for (int i = 0; i < int(width / 10); ++i) {   // a stained or patched board here and there
        // Rounding down snaps the patch to a whole board: a draw of 13.7 picks board 13, at x0 +
        // 52.
        const double x = x0 + 4 * std::floor(rng.range(0, width / 4));
        const double top = y0 + rng.range(0, height * 0.6);
        layer.paint(box({x, top, 4, rng.range(8, height * 0.5)}), Colours::alpha(rng.chance(0.6) ? QColor(40, 24, 16) : QColor(200, 150, 110), rng.range(0.1, 0.2)));
    }
    const QColor white(236, 230, 214);
    for (double cx : {x0, x1 - 3})   // corner boards
        layer.fill(box({cx, y0, 3, height}), Colours::shade(white, 0.92), Material::Wood, Relief::round(7, 1, 6));
    // Double doors with white braces, the right leaf swung open on the dark inside and its hay;
    // the loft above with hay spilling out.
    const double dw = width * 0.36, dh = height * 0.62;
    const QRectF d(base.x() - dw / 2, y1 - dh, dw, dh);
    // The whole doorway is filled as door first, then the right half is painted dark. What remains
    // on the left is the closed leaf, so no separate shape is needed for it.
    layer.fill(box(d), Colours::shade(planks, 0.85), Material::Wood, Relief::flat(5.5));
    const QRectF inside(d.left() + dw / 2, d.top(), dw / 2, dh);
    layer.fill(box(inside), QColor(36, 26, 20), Material::Plain, Relief::flat(1));
    layer.paint(polygon({inside.topLeft(), inside.topLeft() + QPointF(dw * 0.22, 0), inside.bottomLeft() + QPointF(dw * 0.36, 0), inside.bottomLeft()}),
                QColor(200, 150, 90, 50));   // daylight falling in through the doorway
    for (int k = 0; k < 3; ++k) {
        const QColor straw = pickVaried({QColor(190, 150, 80), QColor(170, 130, 70)}, rng, 0.05);
        // Three bales in the dark, the middle one lifted by exactly its own height so that it
        // rests level with the tops of its neighbours. They are shaded to 0.6 to look dim beside
        // the bales in the loft.
        const QRectF bale(inside.left() + 2 + k * dw * 0.14, inside.bottom() - dh * 0.22 - (k == 1 ? dh * 0.18 : 0), dw * 0.16, dh * 0.18);
        layer.fill(rounded(bale, 1), Colours::shade(straw, 0.6), Material::Straw, Relief::round(2.5, 1, 1.5));
    }
    layer.fill(blob({inside.center().x(), inside.bottom() - 1.5}, dw * 0.22, 2.5, rng, 0.3, 8), QColor(140, 110, 60), Material::Straw, Relief::round(2, 1.5, 1));
    // The open leaf hangs from the right edge of the doorway. It is drawn 0.2 of the door width
    // across instead of 0.5, and its outer edge is 3 longer at top and bottom, so it seems to
    // swing towards the viewer.
    const QPainterPath leaf = polygon({inside.topRight(), inside.topRight() + QPointF(dw * 0.2, -3), inside.bottomRight() + QPointF(dw * 0.2, 3), inside.bottomRight()});
    layer.fill(leaf, Colours::shade(planks, 0.72), Material::Wood, Relief::flat(6.5));
    layer.stroke(line(inside.topRight() + QPointF(dw * 0.1, -1.5), inside.bottomRight() + QPointF(dw * 0.1, 1.5)), 1.2, Colours::shade(white, 0.8), Material::Wood, 7.5);
    auto brace = [&](QPointF a, QPointF b) { layer.stroke(line(a, b), 2.0, white, Material::Wood, 7.2, Qt::SquareCap, 6); };
    // The list holds only the left half, because the right leaf stands open and has its own single
    // brace.
    for (double side : {0.0}) {
        const QRectF half(d.left() + side * dw, d.top(), dw / 2, dh);
        brace(half.topLeft(), half.topRight());
        brace(half.bottomLeft(), half.bottomRight());
        brace(half.topLeft(), half.bottomLeft());
        brace(half.topRight(), half.bottomRight());
        brace(half.topLeft(), half.bottomRight());
    }
    // The opening lies wholly within the roof's front, from 45% down to 10% of its height above
    // the eaves.
    const QRectF loft(base.x() - width * 0.11, y0 - rh * 0.45, width * 0.22, rh * 0.35);
    // The white frame is a larger box whose middle the dark opening covers, leaving a border of
    // 1.5.
    layer.fill(box(loft.adjusted(-1.5, -1.5, 1.5, 1.5)), white, Material::Wood, Relief::round(8.5, 1, 7));
    layer.fill(box(loft), QColor(50, 36, 30), Material::Plain, Relief::flat(5));
    // Square bales stacked in the loft, each tied with two strings.
    const double bw = loft.width() * 0.46, bh = loft.height() * 0.36;
    // Two bales stand side by side and the third lies across their joint, shifted by half a bale.
    // It comes last in the array so that it is painted over the lower two.
    const QRectF bales[3] = {{loft.left() + 1, loft.bottom() - bh, bw, bh}, {loft.left() + 2 + bw, loft.bottom() - bh, bw, bh},
                             {loft.left() + 1 + bw * 0.5, loft.bottom() - bh * 2 - 0.5, bw, bh}};
    for (const QRectF& b : bales) {
        const QColor straw = pickVaried({QColor(222, 186, 104), QColor(206, 170, 90)}, rng, 0.04);
        layer.fill(rounded(b, 1.2), straw, Material::Straw, Relief::round(8, 1.6, 6));
        for (double t : {0.3, 0.7})
            layer.carve(box({b.left() + b.width() * t, b.top() + 0.5, 0.6, b.height() - 1}), -0.8);
    }
    // The hoist beam over the loft door, its rope and hook.
    layer.fill(box({loft.center().x() - 1.5, loft.top() - 7, 3, 6}), QColor(110, 80, 58), Material::Wood, Relief::round(9, 1, 8));
    // The rope follows the bales so that it hangs in front of them.
    layer.stroke(line({loft.center().x(), loft.top() - 2}, {loft.center().x(), loft.top() + loft.height() * 0.35}), 0.6, QColor(160, 140, 100), Material::Straw, 9.5);
    for (int i = 0; i < 14; ++i) {
        QPainterPath wisp;
        const QPointF a(loft.center().x() + rng.spread(loft.width() * 0.45), loft.bottom() - 1);
        wisp.moveTo(a);
        wisp.quadTo(a + QPointF(rng.spread(3), 3), a + QPointF(rng.spread(5), rng.range(3, 7)));
        layer.stroke(wisp, 0.6, QColor(230, 196, 110), Material::Straw, 9);
    }
    // The footing goes on last to cover the lower ends of boards, doors and hay in one straight
    // line.
    layer.fill(box({x0 - 1, y1 - 4, width + 2, 4}), QColor(150, 140, 126), Material::Stone, Relief::round(6.5, 1, 5));
}

// Lays courses from the ground up between x0 and x1. The ends are ragged: a course may start up to
// 5 early and its last stone may run past x1. `height` must be above zero, since stone widths come
// from the row height and x would otherwise never advance.
void stoneWall(LitLayer& layer, double x0, double x1, double y, double height, Rng& rng)
{
    layer.contactShadow({(x0 + x1) / 2 + 3, y + 1}, (x1 - x0) * 0.55, 3, 0.4);
    // Rows are about 4.5 high, with at least two, and then stretched to fill the wall exactly: a
    // height of 20 gives 4 rows of 5, a height of 6 gives 2 rows of 3.
    const int rows = std::max(2, int(height / 4.5));
    const double rowH = height / rows;
    for (int r = 0; r < rows; ++r) {
        double x = x0 - rng.range(0, 5);
        while (x < x1) {
            const double sw = rowH * rng.range(1.3, 2.4);
            const QPointF c(x + sw / 2, y - rowH * (r + 0.5));
            // The radii are a little over half the stone's width and row height, so neighbours
            // overlap and no ground shows through. The first relief value grows by 0.8 with each
            // course up.
            layer.fill(blob(c, sw * 0.55, rowH * 0.62, rng, 0.12, 7), pickVaried({QColor(170, 160, 140), QColor(150, 140, 124), QColor(186, 172, 148)}, rng, 0.06),
                       Material::Stone, Relief::round(3 + r * 0.8, rowH * 0.5, 1));
            x += sw;
        }
    }
    // Moss and a few leaves caught on top.
    for (double x = x0; x < x1; x += rng.range(6, 16))
        layer.paint(blob({x, y - height + 1}, rng.range(2, 5), rng.range(1, 2), rng, 0.2), Colours::alpha(QColor(110, 120, 50), 0.6));
}

// The two rails come first and the pales stand in front of them. Pales begin at x0 and stop at or
// before x1, so the rails may run on a little past the last one.
void fence(LitLayer& layer, double x0, double x1, double y, double height, Rng& rng)
{
    const QColor wood = pickVaried({QColor(150, 126, 96), QColor(126, 110, 96), QColor(160, 120, 84)}, rng, 0.04);
    const double step = rng.range(12, 17);
    // The rails lie at 30% and 72% of the height. Each end gets its own small offset, which tilts
    // them slightly, and the flat cap stops them exactly at x0 and x1.
    for (double rail : {0.3, 0.72})
        layer.stroke(line({x0, y - height * rail + rng.spread(0.5)}, {x1, y - height * rail + rng.spread(0.5)}), 2.0, Colours::shade(wood, 0.9),
                     Material::Wood, 4.5, Qt::FlatCap);
    // The gap is drawn afresh for each pale: a step of 14 gives 11.9 to 16.1.
    for (double x = x0; x <= x1; x += step * rng.range(0.85, 1.15)) {
        // The lean moves only the top three points, so the foot stays planted at x. Even the
        // shortest pale, at 92% of the height, ends above the upper rail.
        const double lean = rng.spread(1.2), h = height * rng.range(0.92, 1.08);
        layer.contactShadow({x + 2, y + 0.5}, 3.5, 1.2, 0.5);
        layer.fill(polygon({{x - 1.6, y}, {x - 1.6 + lean, y - h + 2}, {x + lean, y - h}, {x + 1.6 + lean, y - h + 2}, {x + 1.6, y}}),
                   vary(wood, rng, 0.06), Material::Wood, Relief::round(6, 1.4, 2));
    }
}

} // namespace zorvik::art::autumn
