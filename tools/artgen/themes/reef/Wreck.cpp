/*
 * Draws the sunken ship and its scattered cargo, each object built up from back to front out of
 * filled, painted and carved paths on a LitLayer. hull works in level coordinates and sends its
 * timber through Tilted, which turns each path, while shadow and sand go straight onto the bed.
 * The other functions place one object each from a foot or base point and do not depend on one
 * another. All of them take the generator by value, so two calls given the same state make the
 * same random choices.
 */
#include "Reef.h"

#include "Colours.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace zorvik::art::reef {

namespace {

constexpr double kPi = std::numbers::pi;

// A layer seen through a turn: the wreck is drawn level and lies tilted on the bed.
struct Tilted {
    LitLayer& layer;
    QTransform tr;
    void fill(const QPainterPath& p, const QBrush& c, Material m, const Relief& r = {}) { layer.fill(tr.map(p), c, m, r); }
    void paint(const QPainterPath& p, const QBrush& c) { layer.paint(tr.map(p), c); }
    void stroke(const QPainterPath& p, double w, const QBrush& c, Material m, double h) { layer.stroke(tr.map(p), w, c, m, h); }
    void carve(const QPainterPath& p, double d) { layer.carve(tr.map(p), d); }
};

// Only the path is turned; the ramp stays in picture coordinates, so the shading runs straight
// down however the wreck lies. The reef:: prefix selects the version that takes a LitLayer.
void bandFill(Tilted& t, const QPainterPath& p, const QGradient& g, Material m, const Relief& r)
{
    reef::bandFill(t.layer, t.tr.map(p), g, m, r);
}

// A template so that it serves both a plain LitLayer and a Tilted one. The line is widened to a
// strip and cut to `within`, so callers may let lines run past the object. Line and limit must be
// in the same coordinates. `depth` is given as a positive number and negated, because carve raises
// the surface for positive values.
template <typename Layer>
void groove(Layer& layer, const QPainterPath& line, double width, double depth, const QPainterPath& within, const QColor& colour)
{
    QPainterPathStroker s;
    s.setWidth(width);
    const QPainterPath g = s.createStroke(line).intersected(within);
    layer.carve(g, -depth);
    layer.paint(g, colour);
}

} // namespace

// Returns the hull's outline in picture coordinates, already turned and with the sand bank taken
// out, so it covers the timber left showing above the bank. Rails, posts and weed are not part of
// it, and the small drifts heaped on at the end are not subtracted. `list` tips the deck line by a
// share of the length, separately from the turn of the whole wreck.
QPainterPath hull(LitLayer& bed, SeededRandom rng, double left, double right, double bedY, double tall, double list,
                  const QColor& sand)
{
    // The hull is drawn level, then laid down turned by a few degrees about its middle, the
    // lower stern sunk deep in the sand, the bow raised.
    const double turn = rng.range(-6.5, -4.5);
    QTransform tr;
    // Qt applies the last of these to a point first: the pivot goes to the origin, the turn
    // happens there, and the pivot is put back. In another order the hull would swing round the
    // picture's corner.
    tr.translate((left + right) * 0.5, bedY);
    tr.rotate(turn);
    tr.translate(-(left + right) * 0.5, -bedY);
    Tilted layer{bed, tr};
    // A wooden hull lying on its keel, half sunk in the sand: the bow (right) rises, the stern
    // (left) is square with a gallery; the deck edge leans by `list`.
    const double len = right - left;
    // Old waterlogged timber: grey-brown, greened low down.
    const QColor wood = vary(QColor(104, 88, 68), rng, 0.03);
    // With a `list` of 0.1 and a length of 400 the bow goes up by 20 and the stern down by 20.
    const QPointF bow(right, bedY - tall * 1.05 - list * len * 0.5);
    const QPointF sternTop(left + len * 0.02, bedY - tall * 1.15 + list * len * 0.5);
    QPainterPath body;
    // The body runs 34 below the bed line to leave timber there for the sand bank to cover.
    body.moveTo(left + len * 0.05, bedY + 34);
    body.lineTo(sternTop);
    body.quadTo(QPointF(left + len * 0.5, bedY - tall * 0.92), bow);
    body.cubicTo(QPointF(right - len * 0.04, bedY - tall * 0.4), QPointF(right - len * 0.12, bedY + 10), QPointF(right - len * 0.2, bedY + 34));
    body.closeSubpath();
    // The shadow goes on the bed itself, not through the tilt, and before the hull, which then
    // covers most of it.
    bed.contactShadow(QPointF((left + right) * 0.5 + 10, bedY + 2), len * 0.6, tall * 0.2, 0.7);
    // Round in section: the light catches the turn of the bilge below the deck, the belly
    // darkens down to the sand.
    QLinearGradient g(0, bedY - tall * 1.1, 0, bedY);
    g.setColorAt(0, Colours::shade(wood, 0.92));
    g.setColorAt(0.25, Colours::shade(wood, 1.18));
    g.setColorAt(0.5, Colours::shade(wood, 1.0));
    g.setColorAt(1, Colours::shade(wood, 0.5));
    // The planking stands at height 18, and the parts on it are set against that figure: holes at
    // 2 and 3, ribs at 6, rails and porthole rings at 18 to 20, weed at 21. If this value changes,
    // those have to follow. The rounding radius is capped at 22, reached when `tall` is about 49.
    bandFill(layer, body, g, Material::Wood, Relief::round(18, std::min(22.0, tall * 0.45)));
    // Planks following the hull's sweep, some darker, some missing.
    for (int k = 1; k < 9; ++k) {
        const double u = k / 9.0;
        QPainterPath line;
        // Height and lean both shrink by the same factor, so the seams fan from the slanting deck
        // to a level line at the bed. For k of 3 the left end is two thirds of 1.15 times `tall`
        // above the bed.
        line.moveTo(left, bedY - tall * 1.15 * (1 - u) + list * len * 0.5 * (1 - u));
        line.quadTo(QPointF(left + len * 0.5, bedY - tall * 0.92 * (1 - u) + tall * 0.05), QPointF(right, bedY - tall * 1.05 * (1 - u) - list * len * 0.5 * (1 - u)));
        groove(layer, line, 0.9, 1.6, body, Colours::alpha(QColor(40, 28, 18), 0.75));
    }
    for (int k = 0; k < 10; ++k) {
        // Plank ends: a butt joint here and there, the plank beyond a shade different.
        const double x = left + len * rng.range(0.1, 0.85);
        // Rows are ninths of `tall`, like the seams. With `tall` at 90 and a draw of 4, y is 39
        // above the bed and the patch spans 39.4 to 47.8, leaving a thin margin above and below
        // for the seams.
        const double y = bedY - tall * (rng.integer(1, 8) / 9.0) + 1;
        QPainterPath plank;
        plank.addRect(QRectF(x, y - tall / 9.0 + 1.2, rng.range(30, 70), tall / 9.0 - 1.6));
        layer.paint(plank.intersected(body), Colours::alpha(Colours::shade(wood, rng.range(0.85, 1.1)), 0.5));
        QPainterPath joint;
        joint.moveTo(x, y - tall / 9.0 + 1);
        joint.lineTo(x, y);
        groove(layer, joint, 0.8, 1.2, body, Colours::alpha(QColor(40, 28, 18), 0.7));
    }
    // Barnacles and weed on the lower hull.
    for (int k = 0; k < 24; ++k) {
        const QPointF at(left + len * rng.range(0.05, 0.85), bedY - tall * rng.range(0.04, 0.3));
        // Both the point and the body are still level here, so the test needs no mapping. Points
        // off the hull are dropped, so 24 is an upper limit.
        if (!body.contains(at))
            continue;
        // A barnacle: a pale ribbed cone with a slit on top.
        const double r = rng.range(1.6, 3.0);
        QPainterPath cone;
        cone.moveTo(at + QPointF(-r, r * 0.6));
        cone.lineTo(at + QPointF(-r * 0.45, -r * 0.7));
        cone.lineTo(at + QPointF(r * 0.45, -r * 0.7));
        cone.lineTo(at + QPointF(r, r * 0.6));
        cone.closeSubpath();
        layer.fill(cone, vary(QColor(214, 208, 190), rng, 0.04), Material::Stone, Relief::round(20, r * 0.5, 17));
        QPainterPath slit;
        slit.addEllipse(at + QPointF(0, -r * 0.62), r * 0.35, r * 0.14);
        layer.paint(slit, QColor(150, 140, 124));
    }
    // A broken hole in the side: jagged, dark inside, the ends of torn planks round it.
    {
        const QPointF c(left + len * rng.range(0.55, 0.68), bedY - tall * 0.36);
        const double rx = tall * rng.range(0.32, 0.4), ry = tall * rng.range(0.2, 0.26);
        QPainterPath hole;
        const int n = 18;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * kPi * i / n;
            // Every second corner is pulled in by a tenth, which makes the rim jagged even where
            // neighbouring draws are alike.
            const double r = rng.range(0.8, 1.0) * (i % 2 == 0 ? 1.0 : 0.9);
            const QPointF p = c + QPointF(std::cos(a) * rx * r, std::sin(a) * ry * r);
            i == 0 ? hole.moveTo(p) : hole.lineTo(p);
        }
        hole.closeSubpath();
        const QPainterPath inside = hole.intersected(body);
        // Cutting to the body keeps the dark from showing outside the hull. Height 2 against the
        // planking's 18 makes the light treat it as a deep recess.
        layer.fill(inside, QColor(24, 30, 34), Material::Plain, Relief::flat(2));
        // Splintered plank ends jutting into the hole.
        for (int k = 0; k < 7; ++k) {
            const double a = rng.range(0, 2 * kPi);
            // Each splinter starts close to the rim, at 0.95 of the radius, and points inwards to
            // 0.55.
            const QPointF rim = c + QPointF(std::cos(a) * rx * 0.95, std::sin(a) * ry * 0.95);
            const QPointF tip = c + QPointF(std::cos(a) * rx * 0.55, std::sin(a) * ry * 0.55 + rng.spread(2));
            QPainterPath splinter;
            splinter.moveTo(rim + QPointF(0, -2));
            splinter.lineTo(tip);
            splinter.lineTo(rim + QPointF(0, 2));
            splinter.closeSubpath();
            layer.fill(splinter.intersected(body), Colours::shade(wood, 1.05), Material::Wood, Relief::round(14, 1.2, 10));
        }
        // A rib of the frame seen through the hole.
        QPainterPath rib;
        rib.moveTo(c + QPointF(rx * 0.2, -ry * 1.2));
        rib.quadTo(c + QPointF(rx * 0.3, 0), c + QPointF(rx * 0.15, ry * 1.2));
        QPainterPathStroker rs;
        rs.setWidth(tall * 0.06);
        // Cut to the hole rather than to the body, so the rib shows only inside it. It has to come
        // after the dark fill.
        layer.fill(rs.createStroke(rib).intersected(inside), Colours::shade(wood, 0.55), Material::Wood, Relief::round(6, 2, 2));
    }
    // Portholes: brass rings round dark glass, in a row under the deck.
    const int ports = std::max(3, int(len / 70));
    for (int i = 0; i < ports; ++i) {
        const double u = 0.15 + 0.55 * i / std::max(1, ports - 1);
        // The last term follows the lean of the deck: it lowers portholes towards the stern,
        // raises them towards the bow and is zero amidships.
        const QPointF c(left + len * u, bedY - tall * (0.72 + 0.05 * std::sin(u * kPi)) + list * len * (0.5 - u) * 0.8);
        const double r = tall * 0.09;
        QPainterPath ring;
        ring.addEllipse(c, r, r);
        // Tarnished brass gone green; some glasses broken out, dark holes behind.
        layer.fill(ring, Colours::mix(QColor(150, 124, 70), QColor(96, 140, 116), rng.range(0.3, 0.6)), Material::Metal,
                   Relief::round(20, r * 0.35, 17));
        QPainterPath glass;
        glass.addEllipse(c, r * 0.65, r * 0.65);
        if (rng.chance(0.35))
            layer.fill(glass, QColor(18, 24, 26), Material::Plain, Relief::flat(12));
        else
            layer.fill(glass, QColor(30, 52, 58), Material::Glass, Relief::round(18.5, r * 0.5, 17));
        for (int b = 0; b < 6; ++b) {
            QPainterPath bolt;
            const double a = 2 * kPi * b / 6;
            // At 0.82 of the radius the bolts sit in the middle of the brass, between the glass
            // edge at 0.65 and the rim.
            bolt.addEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.82, 0.6, 0.6);
            layer.fill(bolt, QColor(120, 90, 50), Material::Metal, Relief::dome(21.5, 20));
        }
    }
    // The gunwale: a rail along the deck edge with posts.
    QPainterPath rail;
    rail.moveTo(sternTop + QPointF(0, -2));
    // Repeats the deck curve of the body, raised by 2. The control point at mid length and 0.92 of
    // `tall` also appears in the posts, the top rail and the weed; change it in all of them or
    // they will leave the deck edge.
    rail.quadTo(QPointF(left + len * 0.5, bedY - tall * 0.92 - 2), bow + QPointF(0, -2));
    layer.stroke(rail, 3.2, Colours::shade(wood, 1.15), Material::Wood, 20);
    for (int k = 0; k < 12; ++k) {
        const double u = 0.05 + 0.88 * k / 11;
        if (rng.chance(0.25))
            continue;   // rotted away
        // The deck curve evaluated at u, which puts the post's foot on it. At u of 0.5 this is a
        // quarter of each end plus half the control point.
        const QPointF at = sternTop * (1 - u) * (1 - u) + QPointF(left + len * 0.5, bedY - tall * 0.92) * 2 * u * (1 - u) + bow * u * u;
        QPainterPath post;
        post.moveTo(at + QPointF(0, -2));
        post.lineTo(at + QPointF(rng.spread(1), -9));
        layer.stroke(post, 1.8, Colours::shade(wood, 0.95), Material::Wood, 17);
    }
    QPainterPath topRail;
    topRail.moveTo(sternTop + QPointF(0, -9));
    // Ends at 0.82 of the way from stern to bow, so the upper rail stops short of the bow while
    // the lower one runs to it.
    topRail.quadTo(QPointF(left + len * 0.5, bedY - tall * 0.92 - 9), bow * 0.82 + sternTop * 0.18 + QPointF(0, -9));
    layer.stroke(topRail, 2.2, Colours::shade(wood, 1.1), Material::Wood, 18);
    // The stern's gallery window frame.
    QPainterPath stern;
    stern.addRect(QRectF(left + len * 0.03, sternTop.y() + 6, len * 0.08, tall * 0.3));
    layer.fill(stern.intersected(body), Colours::shade(wood, 0.85), Material::Wood, Relief::round(19, 2, 17));
    for (int k = 0; k < 3; ++k) {
        QPainterPath pane;
        // The panes start at 0.035, 0.06 and 0.085 of the length and are 0.018 wide, so all three
        // fit in the frame, which spans 0.03 to 0.11.
        pane.addRect(QRectF(left + len * 0.035 + k * len * 0.025, sternTop.y() + 9, len * 0.018, tall * 0.2));
        layer.fill(pane.intersected(body), QColor(25, 40, 45), Material::Glass, Relief::flat(15));
    }
    QLinearGradient green(0, bedY - tall * 0.6, 0, bedY);
    green.setColorAt(0, Colours::alpha(QColor(70, 100, 60), 0));
    green.setColorAt(1, Colours::alpha(QColor(70, 100, 60), 0.5));
    // bandPaint is used because the ramp is translucent, and the body is mapped by hand because it
    // takes the plain layer. The tint comes after the portholes and stern window, so it covers
    // them too, and before the rot, whose dark gaps stay free of it.
    bandPaint(bed, tr.map(body), green, 6);
    // Rot: planks gone here and there, the dark inside and a frame rib showing through; green
    // slime and weed on the old wood.
    for (int k = 0, n = rng.integer(3, 5); k < n; ++k) {
        const double row = rng.integer(3, 7) / 9.0;
        const double x = left + len * rng.range(0.12, 0.8);
        const double y = bedY - tall * row + tall * 0.04;
        // A ragged gap along the plank's run, its ends splintered.
        QPainterPath gap;
        // A gap is one or two plank rows high, less 1: with `tall` at 90 that is 9 or 19.
        const double gw = rng.range(30, 60), gh = tall / 9.0 * rng.integer(1, 2) - 1;
        gap.moveTo(x, y + gh * 0.5);
        // The outline goes along the top edge to the right, out to a point at half height, and
        // back along the bottom edge. The small random shifts leave both edges ragged.
        for (int j = 1; j <= 6; ++j)
            gap.lineTo(x + gw * j / 6.0 + rng.spread(2), y + (j % 2 ? rng.range(-1, 1) : rng.range(0.5, 2)));
        gap.lineTo(x + gw + rng.range(2, 8), y + gh * 0.5);
        for (int j = 5; j >= 0; --j)
            gap.lineTo(x + gw * j / 6.0 + rng.spread(2), y + gh - (j % 2 ? rng.range(-1, 1) : rng.range(0.5, 2)));
        gap.closeSubpath();
        const QPainterPath hole = gap.intersected(body);
        layer.fill(hole, QColor(30, 34, 36), Material::Plain, Relief::flat(3));
        QPainterPath rib;
        rib.moveTo(x + gw * 0.5, y - 2);
        rib.lineTo(x + gw * 0.5 + 1, y + gh + 2);
        layer.stroke(rib, 2.5, Colours::shade(wood, 0.55), Material::Wood, 6);
        QPainterPath lip;
        lip.moveTo(x, y);
        lip.lineTo(x + gw, y);
        // A bright line along the top of the gap reads as the broken edge of the plank above
        // catching the light.
        layer.stroke(lip, 1.4, Colours::shade(wood, 1.25), Material::Wood, 18);
    }
    for (int k = 0; k < 7; ++k) {
        QPainterPath slime = blob(QPointF(left + len * rng.range(0.05, 0.9), bedY - tall * rng.range(0.1, 0.5)), rng.range(12, 30), rng.range(4, 9), rng, 9, 0.3);
        // Slime is colour only and leaves the relief alone, so the seams still show through it.
        layer.paint(slime.intersected(body), Colours::alpha(vary(QColor(84, 110, 60), rng, 0.08), 0.45));
    }
    // Weed trailing from the rail and tufts on the lower planks.
    for (int k = 0; k < 9; ++k) {
        const double u = rng.range(0.08, 0.92);
        // Strands hang from the deck curve, again evaluated at u. They are drawn in level
        // coordinates, so they lean with the hull by its few degrees.
        const QPointF at = sternTop * (1 - u) * (1 - u) + QPointF(left + len * 0.5, bedY - tall * 0.92) * 2 * u * (1 - u) + bow * u * u;
        QPainterPath strand;
        const double drop = rng.range(10, 26);
        strand.moveTo(at);
        strand.cubicTo(at + QPointF(rng.spread(5), drop * 0.4), at + QPointF(rng.spread(6), drop * 0.7), at + QPointF(rng.spread(6), drop));
        layer.stroke(strand, rng.range(1.4, 2.4), vary(QColor(96, 124, 58), rng, 0.08), Material::Foliage, 21);
    }
    // The bank below is drawn in picture coordinates, so the hull must be mapped before the two
    // can be compared.
    const QPainterPath laid = tr.map(body);
    // Sand banked against the hull, burying the keel, the stern deepest; a scoured trough runs
    // along the foot where the current has dug the sand away.
    QPainterPath bank;
    bank.moveTo(left - 30, bedY + 44);
    for (double x = left - 30; x <= right + 30; x += 10)
        bank.lineTo(x, bedY - 2 + 5 * std::sin(x * 0.05 + turn) + rng.spread(1.2) - (x < left + len * 0.3 ? (left + len * 0.3 - x) * 0.05 : 0));
    bank.lineTo(right + 30, bedY + 44);
    bank.closeSubpath();
    QLinearGradient sandRamp(0, bedY - 6, 0, bedY + 40);
    sandRamp.setColorAt(0, Colours::shade(sand, 0.82));
    sandRamp.setColorAt(0.3, Colours::shade(sand, 1.03));
    sandRamp.setColorAt(1, sand);
    // Drawn after all the timber and directly on the bed, so it covers the keel and whatever hangs
    // below the sand line.
    reef::bandFill(bed, bank, sandRamp, Material::Sand, Relief::round(3, 8), 6);
    QPainterPath scour;
    scour.moveTo(left - 10, bedY + 12);
    scour.cubicTo(left + len * 0.3, bedY + 17, left + len * 0.7, bedY + 15, right + 20, bedY + 9);
    QPainterPathStroker ss;
    ss.setWidth(7);
    bed.paint(ss.createStroke(scour).intersected(bank), Colours::alpha(Colours::shade(sand, 0.6), 0.5));
    ss.setWidth(2.5);
    bed.paint(ss.createStroke(scour.translated(0, 4)).intersected(bank), Colours::alpha(Colours::shade(sand, 1.18), 0.6));
    // Low drifts of 30 to 60 wide, set 30 to 50 apart, break up the even edge where bank meets
    // hull.
    for (double x = left - 10; x < right + 10; x += rng.range(30, 50)) {
        const double dw = rng.range(30, 60);
        bed.fill(mound(QPointF(x, bedY + 2 + rng.range(0, 4)), dw, rng.range(4, 8), rng, 0.1), vary(sand, rng, 0.015), Material::Sand, Relief::round(3, 5));
    }
    return laid.subtracted(bank);
}

// `angle` is in degrees from the right and grows clockwise, as y points down: 0 lies flat to the
// right and -90 stands upright.
void mast(LitLayer& layer, SeededRandom rng, QPointF foot, double length, double angle)
{
    const QColor wood = vary(QColor(102, 78, 54), rng, 0.04);
    const double a = angle * kPi / 180;
    const QPointF tip = foot + QPointF(std::cos(a), std::sin(a)) * length;
    // With the control point halfway along, the curve is a straight spar.
    limb(layer, foot, (foot + tip) * 0.5, tip, 7, 5, wood, Material::Wood, 6);
    // A yard across it and dangling rope.
    const QPointF yardAt = foot + (tip - foot) * 0.75;
    // At right angles to the mast, 0.22 of its length to each side, so a mast of 100 carries a
    // yard of 44.
    const QPointF across(-std::sin(a) * length * 0.22, std::cos(a) * length * 0.22);
    limb(layer, yardAt - across, yardAt, yardAt + across, 3.5, 3, Colours::shade(wood, 1.1), Material::Wood, 7);
    for (int k = 0; k < 3; ++k) {
        QPainterPath rope;
        const QPointF from = yardAt + across * rng.range(-0.9, 0.9);
        rope.moveTo(from);
        // Ropes start within the inner nine tenths of the yard and hang straight down in the
        // picture, whatever the mast's angle.
        rope.quadTo(from + QPointF(rng.spread(10), 18), from + QPointF(rng.spread(14), rng.range(25, 45)));
        layer.stroke(rope, 1.1, QColor(170, 150, 110), Material::Straw, 7.5);
    }
}

// `base` is the middle of the bottom edge, and the box is half as high as it is wide. The wood
// colour is drawn first, so with the same generator state a chest has the same colour open or
// closed. An open chest is built from the lid forwards, and the box front comes after the gold so
// that it hides the foot of the heap.
void chest(LitLayer& layer, SeededRandom rng, QPointF base, double width, bool open)
{
    const QColor wood = vary(QColor(120, 74, 40), rng, 0.04);
    const QColor brass = QColor(196, 160, 70);
    const double h = width * 0.5;
    const double lx = base.x() - width * 0.5, ly = base.y() - h;
    layer.contactShadow(base + QPointF(width * 0.1, 1), width * 0.7, width * 0.1, 0.7);
    if (open) {
        // The lid thrown back: its inside shows, dark, framed in brass.
        QPainterPath lid;
        lid.moveTo(lx + width * 0.02, ly + 1);
        lid.lineTo(lx - width * 0.04, ly - h * 0.9);
        // For a width of 60 the lid's corners stand 27 above the rim and its curved top reaches
        // about 31 in the middle.
        lid.quadTo(lx + width * 0.5, ly - h * 1.15, lx + width * 1.04, ly - h * 0.9);
        lid.lineTo(lx + width * 0.98, ly + 1);
        lid.closeSubpath();
        layer.fill(lid, Colours::shade(wood, 0.8), Material::Wood, Relief::round(5, 2));
        QPainterPath inside;
        inside.moveTo(lx + width * 0.08, ly);
        inside.lineTo(lx + width * 0.04, ly - h * 0.75);
        inside.quadTo(lx + width * 0.5, ly - h * 0.95, lx + width * 0.96, ly - h * 0.75);
        inside.lineTo(lx + width * 0.92, ly);
        inside.closeSubpath();
        layer.fill(inside, QColor(70, 34, 28), Material::Cloth, Relief::flat(3));
        // Gold heaped above the rim.
        const QPainterPath heap = mound(QPointF(base.x(), ly + 2), width * 0.92, h * 0.42, rng, 0.12);
        layer.fill(heap, QColor(222, 178, 56), Material::Metal, Relief::round(9, 3, 6));
        for (int k = 0; k < 18; ++k) {
            QPainterPath coin;
            const QPointF at(base.x() + rng.spread(width * 0.75), ly + 1 - rng.range(0, h * 0.32));
            // Points are scattered over a box larger than the heap, and those outside it are
            // dropped, so 18 is the most that can appear.
            if (!heap.contains(at))
                continue;
            coin.addEllipse(at, 2.1, 1.4);
            layer.fill(coin, Colours::shade(QColor(240, 200, 74), rng.range(0.9, 1.15)), Material::Metal, Relief::round(10.5, 0.8, 9.5));
        }
        // A string of pearls over the front and a goblet in the gold.
        QPainterPath pearls;
        for (int k = 0; k < 9; ++k) {
            const double u = k / 8.0;
            pearls.addEllipse(QPointF(lx + width * (0.55 + 0.4 * u), ly + 2 + std::sin(u * kPi) * h * 0.5), 1.3, 1.3);
        }
        layer.fill(pearls, QColor(246, 240, 230), Material::Glass, Relief::dome(13, 11));
    }
    QPainterPath box;
    box.addRect(QRectF(lx, ly, width, h));
    layer.fill(box, wood, Material::Wood, Relief::round(10, 3));
    for (int k = 1; k < 3; ++k) {
        QPainterPath seam;
        seam.moveTo(lx, base.y() - h * k / 3);
        seam.lineTo(lx + width, base.y() - h * k / 3);
        groove(layer, seam, 0.8, 1.2, box, Colours::alpha(QColor(40, 24, 12), 0.7));
    }
    // Brass bands and a lock.
    for (const double x : {-0.36, 0.36}) {
        QPainterPath band;
        band.addRect(QRectF(base.x() + x * width - width * 0.05, ly, width * 0.1, h));
        layer.fill(band, brass, Material::Metal, Relief::round(11, 1));
    }
    QPainterPath lock;
    lock.addRoundedRect(QRectF(base.x() - width * 0.07, ly - 1, width * 0.14, width * 0.16), 1, 1);
    layer.fill(lock, Colours::shade(brass, 1.1), Material::Metal, Relief::round(12.5, 1, 11));
    if (open) {
        // Coins spilled on the sand.
        for (int k = 0; k < 9; ++k) {
            QPainterPath coin;
            // The range runs from -0.1 to 0.9 of the width, so the coins spill mostly to the
            // right. Their low relief keeps them close to the sand.
            coin.addEllipse(QPointF(base.x() + width * rng.range(-0.1, 0.9), base.y() + rng.range(-1, 4)), 2.0, 1.2);
            layer.fill(coin, Colours::shade(QColor(236, 196, 70), rng.range(0.9, 1.15)), Material::Metal, Relief::round(1.5, 0.8, 0.5));
        }
    } else {
        QPainterPath lid;
        // The closed lid overhangs the box by 0.02 of the width on each side, and its curve rises
        // 0.3 of the box height.
        lid.moveTo(base.x() - width * 0.52, ly);
        lid.quadTo(base.x(), ly - h * 0.6, base.x() + width * 0.52, ly);
        lid.closeSubpath();
        layer.fill(lid, Colours::shade(wood, 1.05), Material::Wood, Relief::round(11, h * 0.2));
    }
}

// The jar is drawn in unit size, its foot at the origin and its mouth at y of -1, then scaled by
// `height`, leaned and moved to `base`, in that order. Stroke widths are not mapped, so they are
// multiplied by `height` by hand.
void amphora(LitLayer& layer, SeededRandom rng, QPointF base, double height, double lean)
{
    const QColor clay = vary(Colours::pick({QColor(190, 110, 70), QColor(170, 96, 62), QColor(200, 140, 96)}, rng), rng, 0.04);
    QTransform t;
    t.translate(base.x(), base.y());
    t.rotate(lean);
    t.scale(height, height);
    // Half the width at the shoulder, as a share of the height: 0.25 on a jar 60 high makes it 30
    // across.
    const double w = rng.range(0.2, 0.26);
    QPainterPath jar;
    jar.moveTo(0, 0);
    jar.cubicTo(-w * 0.5, -0.05, -w * 1.1, -0.35, -w, -0.62);
    jar.quadTo(-w * 0.75, -0.76, -w * 0.28, -0.8);
    jar.lineTo(-w * 0.28, -0.95);
    jar.lineTo(-w * 0.38, -1.0);
    jar.lineTo(w * 0.38, -1.0);
    jar.lineTo(w * 0.28, -0.95);
    jar.lineTo(w * 0.28, -0.8);
    jar.quadTo(w * 0.75, -0.76, w, -0.62);
    jar.cubicTo(w * 1.1, -0.35, w * 0.5, -0.05, 0, 0);
    jar.closeSubpath();
    const QPainterPath m = t.map(jar);
    layer.contactShadow(t.map(QPointF(0, 0)) + QPointF(4, 0), height * 0.3, height * 0.07, 0.6);
    // Handles behind and over the shoulders.
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath handle;
        handle.moveTo(side * w * 0.28, -0.9);
        handle.cubicTo(side * w * 1.0, -0.95, side * w * 1.05, -0.8, side * w * 0.8, -0.68);
        layer.stroke(t.map(handle), height * 0.05, Colours::shade(clay, 0.9), Material::Brick, 5);
    }
    // Both ends of the ramp are mapped, so the shading crosses the jar at right angles to its axis
    // even when it leans. The left side is the lighter one.
    QLinearGradient g(t.map(QPointF(-w, -0.5)), t.map(QPointF(w, -0.5)));
    g.setColorAt(0, Colours::shade(clay, 1.08));
    g.setColorAt(1, Colours::shade(clay, 0.82));
    bandFill(layer, m, g, Material::Brick, Relief::round(std::min(10.0, height * w * 0.5), height * w * 0.8));
    // A painted band and a crust of growth at the foot.
    QPainterPath band;
    // Wider than the jar on purpose; cutting it to the body gives the stripe the jar's own curved
    // ends.
    band.addRect(QRectF(-w * 1.2, -0.58, w * 2.4, 0.05));
    layer.paint(t.map(band).intersected(m), Colours::alpha(QColor(60, 34, 24), 0.75));
    layer.paint(blob(t.map(QPointF(0, -0.12)), height * 0.18, height * 0.08, rng, 7, 0.3).intersected(m), QColor(210, 110, 140, 150));
}

// Uses the same unit space as the amphora, with the shank running upwards from near the origin.
// The lines are mapped before they are stroked, so their widths are given as shares of `height`.
void anchor(LitLayer& layer, SeededRandom rng, QPointF base, double height, double lean)
{
    const QColor iron = vary(QColor(84, 78, 74), rng, 0.03);
    const QColor rust = QColor(150, 80, 45);
    QTransform t;
    t.translate(base.x(), base.y());
    t.rotate(lean);
    t.scale(height, height);
    layer.contactShadow(base + QPointF(4, 0), height * 0.45, height * 0.08, 0.65);
    QPainterPath shank;
    shank.moveTo(0, -0.08);
    shank.lineTo(0, -0.9);
    layer.stroke(t.map(shank), height * 0.07, iron, Material::Metal, 5);
    QPainterPath arms;
    arms.moveTo(-0.38, -0.3);
    arms.quadTo(-0.3, -0.02, 0, -0.05);
    arms.quadTo(0.3, -0.02, 0.38, -0.3);
    layer.stroke(t.map(arms), height * 0.07, iron, Material::Metal, 5);
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath fluke;
        fluke.moveTo(side * 0.32, -0.26);
        fluke.lineTo(side * 0.47, -0.4);
        fluke.lineTo(side * 0.42, -0.22);
        fluke.closeSubpath();
        layer.fill(t.map(fluke), iron, Material::Metal, Relief::round(5, height * 0.03));
    }
    QPainterPath stock;
    stock.moveTo(-0.25, -0.78);
    stock.lineTo(0.25, -0.78);
    layer.stroke(t.map(stock), height * 0.06, Colours::shade(iron, 1.1), Material::Metal, 6);
    QPainterPath ring;
    // Only the centre is mapped; the radius is already in picture units. Stroking the circle and
    // filling the stroke leaves the middle of the ring open.
    ring.addEllipse(t.map(QPointF(0, -0.97)), height * 0.07, height * 0.07);
    QPainterPathStroker s;
    s.setWidth(height * 0.03);
    layer.fill(s.createStroke(ring), iron, Material::Metal, Relief::round(6, height * 0.015));
    // Rust blooms.
    for (int k = 0; k < 4; ++k)
        layer.paint(blob(t.map(QPointF(rng.spread(0.3), -rng.range(0.05, 0.8))), height * 0.05, height * 0.04, rng, 6, 0.3)
                        .intersected(t.map(shank).united(t.map(arms))),
                    Colours::alpha(rust, 0.6));
    // A chain trailing away across the sand.
    QPointF at = t.map(QPointF(0, -0.97)) + QPointF(height * 0.05, 0);
    for (int k = 0; k < 14; ++k) {
        // Each link moves 3.2 to the right and covers half the remaining drop to `base`, at most
        // 1.5, with a little jitter. The chain thus falls steadily at first and flattens out as it
        // nears the ground; below that line the step turns upwards.
        const QPointF next = at + QPointF(3.2, std::min(3.0, base.y() - at.y()) * 0.5 + rng.spread(0.6));
        QPainterPath link;
        // Links are 4.4 long but 3.2 apart, so they overlap, and the alternating heights suggest
        // links seen in turn from the front and from the edge.
        link.addEllipse((at + next) * 0.5, 2.2, k % 2 ? 1.0 : 1.6);
        QPainterPathStroker ls;
        ls.setWidth(0.9);
        layer.fill(ls.createStroke(link), iron, Material::Metal, Relief::round(3, 0.45));
        at = next;
    }
}

// `height` is the barrel's length from end to end, and its breadth is 0.72 of that. When it lies
// on its side the two swap places, but `base` remains the middle of the lower edge.
void barrel(LitLayer& layer, SeededRandom rng, QPointF base, double height, bool lying)
{
    const QColor wood = vary(QColor(136, 98, 60), rng, 0.04);
    const double w = height * 0.72;
    layer.contactShadow(base + QPointF(4, 0), (lying ? height : w) * 0.65, height * 0.1, 0.6);
    QPainterPath body;
    if (lying) {
        body.moveTo(base.x() - height * 0.5, base.y());
        body.quadTo(base.x() - height * 0.56, base.y() - w * 0.5, base.x() - height * 0.5, base.y() - w);
        body.lineTo(base.x() + height * 0.5, base.y() - w);
        body.quadTo(base.x() + height * 0.56, base.y() - w * 0.5, base.x() + height * 0.5, base.y());
        body.closeSubpath();
    } else {
        body.moveTo(base.x() - w * 0.42, base.y());
        // The control points at 0.56 put the widest part at 0.49 of w to each side, against 0.42
        // at the ends: the belly of the barrel.
        body.quadTo(base.x() - w * 0.56, base.y() - height * 0.5, base.x() - w * 0.42, base.y() - height);
        body.lineTo(base.x() + w * 0.42, base.y() - height);
        body.quadTo(base.x() + w * 0.56, base.y() - height * 0.5, base.x() + w * 0.42, base.y());
        body.closeSubpath();
    }
    layer.fill(body, wood, Material::Wood, Relief::round(10, (lying ? w : w) * 0.45));
    // The bounds include the bulge, so staves and hoops laid out from them reach past the outline
    // in places and are cut back to the body.
    const QRectF box = body.boundingRect();
    // Staves and iron hoops.
    for (int k = 1; k < 6; ++k) {
        QPainterPath stave;
        if (lying) {
            stave.moveTo(box.left(), box.top() + box.height() * k / 6);
            stave.lineTo(box.right(), box.top() + box.height() * k / 6);
        } else {
            stave.moveTo(box.left() + box.width() * k / 6, box.top());
            stave.lineTo(box.left() + box.width() * k / 6, box.bottom());
        }
        groove(layer, stave, 0.7, 1.0, body, Colours::alpha(QColor(50, 32, 18), 0.6));
    }
    for (const double u : {0.18, 0.82}) {
        QPainterPath hoop;
        if (lying)
            hoop.addRect(QRectF(box.left() + box.width() * u - 1.5, box.top(), 3, box.height()));
        else
            hoop.addRect(QRectF(box.left(), box.top() + box.height() * u - 1.5, box.width(), 3));
        layer.fill(hoop.intersected(body), QColor(90, 70, 60), Material::Metal, Relief::keep());
        // The positive value raises the hoops by 0.8, where the staves were cut in with a negative
        // one.
        layer.carve(hoop.intersected(body), 0.8);
    }
}


void cannon(LitLayer& layer, SeededRandom rng, QPointF base, double length, bool facingLeft)
{
    // An iron gun lying in the sand: a tapering barrel with reinforcing rings, the muzzle open.
    const QColor iron = vary(QColor(70, 72, 74), rng, 0.03);
    // The sign mirrors everything along the barrel; the breech lies on the side away from the
    // muzzle.
    const double d = facingLeft ? -1 : 1;
    const double tilt = rng.spread(0.08);
    const QPointF breech = base + QPointF(-d * length * 0.5, -length * 0.12);
    // The tilt moves only the muzzle: at a length of 60 a draw of 0.05 lowers it by 3.
    const QPointF muzzle = base + QPointF(d * length * 0.5, -length * 0.1 + tilt * length);
    layer.contactShadow(base + QPointF(3, 0), length * 0.6, length * 0.08, 0.65);
    limb(layer, breech, (breech + muzzle) * 0.5, muzzle, length * 0.22, length * 0.15, iron, Material::Metal, 7);
    QPainterPath knob;
    knob.addEllipse(breech - QPointF(d * length * 0.08, 0), length * 0.06, length * 0.06);
    layer.fill(knob, iron, Material::Metal, Relief::round(6, length * 0.03));
    for (const double u : {0.2, 0.45, 0.92}) {
        const QPointF at = breech + (muzzle - breech) * u;
        // 0.22 - 0.07 * u is the barrel's full width at u, and 0.56 is a little more than half, so
        // the rings stand out. At a length of 100 and u of 0.2 the ring reaches 11.5 from the axis
        // and the barrel 10.3.
        const double r = length * (0.22 - 0.07 * u) * 0.56;
        QPainterPath ring;
        ring.addRoundedRect(QRectF(at.x() - length * 0.025, at.y() - r, length * 0.05, r * 2), 1, 1);
        layer.fill(ring, Colours::shade(iron, 1.1), Material::Metal, Relief::round(8, length * 0.02, 6));
    }
    QPainterPath bore;
    // Narrow along the barrel and tall across it, so the round opening looks seen from the side.
    // At 0.13 of the length high it leaves a thin rim inside the muzzle's 0.15.
    bore.addEllipse(muzzle + QPointF(d * length * 0.01, 0), length * 0.035, length * 0.065);
    layer.fill(bore, QColor(18, 18, 20), Material::Plain, Relief::flat(6));
    // Rust and a crust of growth.
    for (int k = 0; k < 3; ++k)
        layer.paint(blob(breech + (muzzle - breech) * rng.range(0.1, 0.9), length * 0.06, length * 0.04, rng, 6, 0.3),
                    Colours::alpha(QColor(150, 82, 48), 0.55));
}

} // namespace zorvik::art::reef
