/*
 * Paints the pieces of a night harbour: water, boats, quayside gear, a fish hall and a town on a
 * hill. Most functions put solid shapes into b.layer with a material and a relief, and light into
 * b.glows; reflections works straight on a QPainter instead. y grows downwards, so heights are
 * subtracted from a base or waterline point. Small pieces are reused by larger ones: harbourPile
 * places pots, coils and crates, and fishHall hangs lamps and lifebuoys. Randomness comes from the
 * seeded b.rng or a numbered fork of it, so adding, removing or reordering a draw changes the
 * picture that follows from the same generator.
 */
#include "Night.h"

#include <algorithm>
#include <cmath>

namespace zorvik::art::nightcity {

// Fills the rectangle with a vertical shade, then lays rows of strokes from the far edge at the
// top to the near edge at the bottom. t runs from 0 to 1 down the water and drives spacing,
// length, thickness and opacity together, which is what gives the sense of distance.
void harbourWater(Brush& b, const QRectF& r)
{
    // Far water takes the glow of the sky over the town and lies in thin, close ripples; near
    // water is dark with long, widely spaced swells.
    auto& L = b.layer;
    shadedFill(L, rect(r), r, QColor(58, 58, 108), QColor(16, 22, 48), Material::Water, Relief::flat(-1));
    // The number of strokes depends on the size of the rectangle, so they draw from a fork and not
    // from b.rng itself.
    SeededRandom rng = b.rng.fork(31);
    double y = r.top() + 0.6;
    while (y < r.bottom()) {
        const double t = (y - r.top()) / r.height();
        // Before the random factor the gap is 0.6 at the top, 2.15 halfway down and 5.4 at the
        // bottom. Even the smallest value, 0.48, is above zero, so the row loop moves on.
        const double gap = (0.6 + 3.4 * t * t + 1.4 * t) * rng.range(0.8, 1.25);
        // Each row starts up to 30 units left of the edge, so the strokes do not line up in a
        // column there.
        for (double x = r.left() - rng.range(0, 30); x < r.right();) {
            const double len = rng.range(2, 10) * (0.5 + 3.5 * t);
            const double yy = y + rng.spread(gap * 0.25);
            // Crests make up about 70% of the strokes at the top and 30% at the bottom; the rest
            // are troughs.
            if (rng.chance(0.3 + 0.4 * (1 - t))) {
                // A crest catching the sky: fine and pale far out, rarer and duller near.
                L.paint(rounded(QRectF(x, yy, len, 0.25 + 0.5 * t), 0.2), QColor(150, 160, 215, int(30 + 60 * (1 - t))));
            } else {
                // A trough: hardly there far out, a broad dark swell near the viewer.
                const double th = 0.3 + 2.2 * t * t;
                L.paint(rounded(QRectF(x, yy, len * (1 + t), th), th * 0.5), QColor(4, 8, 22, int(20 + 110 * t)));
            }
            // The advance is at least 1.4 units (a length of 1 plus a gap of 0.4), so a row ends.
            // Near the bottom both parts grow, leaving the swells further apart.
            x += len + rng.range(1, 10) * (0.4 + 2.5 * t);
        }
        y += gap;
    }
}

// Needs an active painter and draws in its current coordinates. The pen and brush are left changed
// on return. Every opacity is a fraction of the alpha in colour, so a caller can dim the whole
// reflection through that one value.
void reflections(QPainter& p, SeededRandom& rng, const QRectF& water, double x, double width, const QColor& colour)
{
    // A light's broken column down the water: short strokes that spread and fade with distance.
    p.setPen(Qt::NoPen);
    {
        // A soft column under the broken strokes.
        QRadialGradient g(QPointF(0, 0), 1);
        g.setColorAt(0, Colours::alpha(colour, colour.alphaF() * 0.4));
        g.setColorAt(1, Colours::alpha(colour, 0));
        p.save();
        p.translate(x, water.top() + water.height() * 0.3);
        p.scale(width * 1.2, water.height() * 0.45);
        p.setBrush(g);
        p.drawEllipse(QPointF(0, 0), 1, 1);
        // The strokes below are in plain scene coordinates, so the stretching has to be undone
        // first.
        p.restore();
    }
    for (double y = water.top() + 0.5; y < water.bottom(); y += rng.range(1.4, 3.2)) {
        const double t = (y - water.top()) / water.height();
        // Leaves out about a quarter of the strokes to break the column. The step sits in the loop
        // header, so a skipped stroke still moves y on.
        if (rng.chance(0.25))
            continue;
        const double w = width * rng.range(0.4, 1.4) * (1 + t * 0.8);
        // At the bottom edge the distance factor is 0.45, so strokes there keep less than half the
        // strength of those at the top, while their width grows by up to 1.8 times.
        p.setBrush(Colours::alpha(colour, colour.alphaF() * rng.range(0.35, 1.0) * (1 - 0.55 * t)));
        p.drawRoundedRect(QRectF(x - w * 0.5 + rng.spread(width * 0.4 * (1 + t)), y, w, 0.5 + t * 0.5), 0.3, 0.3);
    }
}

// Draws the boat with its bow to the right, centred on the waterline point, and sends the shapes
// that have a direction through t to turn it round. Sizes are mostly fractions of length. The
// reflection and wake come first, then the hull, then the fittings for the kind: 0 fishing boat, 1
// yacht, anything else a rowing boat.
void boat(Brush& b, QPointF waterline, double length, const QColor& hull, int kind, bool facingLeft, int name)
{
    auto& L = b.layer;
    const double l = length, x0 = waterline.x() - l * 0.5, y = waterline.y();
    QTransform t;
    if (facingLeft) {
        // Mirrors about the vertical line through waterline.x(): with that at 100, a point at x
        // 130 lands at 70. Without facingLeft, t stays the identity, so mapping through it changes
        // nothing. New parts that are not symmetric about the centre must be mapped too.
        t.translate(waterline.x(), 0);
        t.scale(-1, 1);
        t.translate(-waterline.x(), 0);
    }
    const double freeboard = l * (kind == 2 ? 0.14 : 0.18);
    QPainterPath h;
    // The outline starts a little below the waterline, runs forward along the bottom, curves up to
    // a bow 1.25 times the freeboard high and returns along the deck to the stern at x0.
    h.moveTo(x0 + l * 0.06, y + l * 0.03);
    h.lineTo(x0 + l * 0.84, y + l * 0.03);
    h.quadTo(x0 + l * 0.97, y - freeboard * 0.3, x0 + l, y - freeboard * 1.25);
    h.lineTo(x0, y - freeboard);
    h.closeSubpath();
    {
        // The hull's dark reflection under it, the hull mirrored and broken into strips by
        // the ripples.
        SeededRandom rr = b.rng.fork(57);
        const double depth = freeboard * 2.0 + l * 0.05;
        const QColor dark = Colours::mix(Colours::shade(hull, 0.45), QColor(6, 8, 22), 0.45);
        {
            QTransform mirror;
            // Flips the hull about its bottom edge, so the reflection touches the hull there, and
            // stretches it by 1.3. With a length of 100 and kind 0, the stern's deck corner is 21
            // above that edge and its image 27.3 below.
            mirror.translate(0, y + l * 0.03);
            mirror.scale(1, -1.3);
            mirror.translate(0, -(y + l * 0.03));
            L.paint(t.map(mirror.map(h)), Colours::alpha(dark, 0.7));
        }
        for (double ry = y + l * 0.03 + 1; ry < y + depth; ry += rr.range(1.4, 2.6)) {
            // k goes from near 0 at the waterline to just under 1 at the end of the reflection;
            // the ripple strips narrow and fade with it.
            const double k = (ry - y) / depth;
            const double half = l * (0.5 - 0.1 * k) * rr.range(0.8, 1.1);
            // The strips are centred on the mirror axis with a random shift, so they need no
            // mapping through t.
            const double cx = waterline.x() + rr.spread(l * 0.06);
            L.paint(rounded(QRectF(cx - half, ry, half * 2, rr.range(0.4, 0.7)), 0.3), QColor(120, 130, 190, int(70 * (1 - k) + 20)));
        }
        L.paint(ellipse(QPointF(waterline.x(), y + l * 0.04), l * 0.56, l * 0.035 + 0.8), QColor(4, 6, 16, 120));
        // A small wake trailing off the stern.
        for (int k = 0; k < 4; ++k) {
            // Each streak starts further behind the stern and is fainter than the last, with alpha
            // 90, 72, 54 and 36. Mapping them keeps the wake behind the boat whichever way it
            // faces.
            const double sx = x0 - k * l * 0.07 - rr.range(0, l * 0.04);
            const QRectF streak(sx - l * 0.08, y + l * 0.03 + k * 0.9, l * 0.1, 0.5);
            L.paint(t.map(rounded(streak, 0.25)), QColor(170, 180, 225, 90 - k * 18));
        }
    }
    // The bounding box can be passed without mapping: it runs from x0 to x0 + l, centred on the
    // mirror axis, so the mirrored hull has the same box.
    shadedFill(L, t.map(h), h.boundingRect(), Colours::shade(hull, 1.12), Colours::shade(hull, 0.7), Material::Wood, Relief::round(l * 0.1, freeboard * 0.7, 1));
    // A stripe, the rubbing strake, planks.
    L.fill(t.map(rect(QRectF(x0, y - freeboard * 0.97, l * 0.995, freeboard * 0.18))), pickOf({QColor(240, 235, 220), QColor(220, 190, 80), QColor(40, 40, 50)}, b.rng),
           Material::Wood, Relief::keep());
    // Gives two plank seams, at 0.35 and 0.63 of the freeboard; the next value, 0.91, is past the
    // limit. Cutting them to the hull stops them at the curve of the bow.
    for (double k = 0.35; k < 0.9; k += 0.28)
        L.carve(t.map(rect(QRectF(x0, y - freeboard * k, l, 0.35)).intersected(h)), -0.4);
    // The red band ends level with the hull's bottom edge, and the intersection trims its front to
    // the rising bow.
    L.fill(t.map(rect(QRectF(x0 + l * 0.03, y - l * 0.02, l * 0.85, l * 0.05)).intersected(h)), QColor(120, 40, 40), Material::Wood, Relief::keep());
    const double deck = y - freeboard;
    if (kind == 0) {   // a fishing boat: wheelhouse, mast, lamps, gear
        const QRectF house(x0 + l * 0.5, deck - l * 0.22, l * 0.24, l * 0.22);
        const QColor paint = vary(pickOf({QColor(225, 220, 205), QColor(200, 190, 150), QColor(150, 180, 190), QColor(210, 200, 190)}, b.rng), b.rng, 0.03);
        shadedFill(L, t.map(rect(house)), house, paint, Colours::shade(paint, 0.85), Material::Wood, Relief::round(l * 0.14, 1, l * 0.08));
        // Its roof overhangs, a door at the back, a searchlight and a horn on top.
        L.fill(t.map(rect(QRectF(house.left() - 2, house.top() - 1.8, house.width() + 4, 2))), Colours::shade(hull, 0.8), Material::Wood, Relief::round(l * 0.16, 0.5, l * 0.12));
        L.fill(t.map(rect(QRectF(house.left() + 0.8, house.top() + house.height() * 0.2, house.width() * 0.18, house.height() * 0.8))), Colours::shade(paint, 0.75),
               Material::Wood, Relief::round(l * 0.15, 0.4, l * 0.13));
        L.fill(t.map(ellipse(QPointF(house.right() - 3, house.top() - 3), 1.6, 1.3)), QColor(200, 200, 205), Material::Metal, Relief::dome(l * 0.19, l * 0.16));
        // Old tyres hung over the side as fenders, the boat's name on the bow.
        for (double fx : {0.22, 0.42, 0.62}) {
            QPainterPath tyre;
            tyre.addEllipse(QPointF(x0 + l * fx, deck + freeboard * 0.45), 2.2, 2.6);
            L.stroke(t.map(tyre), 1.3, QColor(30, 30, 34), Material::Plain, l * 0.12, Qt::FlatCap, l * 0.1);
        }
        static const char* const names[] = {"ЧАЙКА", "НАДЕЖДА", "МАРИЯ", "ВОЛНА", "ЗВЕЗДА", "БРИЗ", "ОЛЬГА"};
        const QRectF label(x0 + l * 0.72, deck + freeboard * 0.22, l * 0.2, freeboard * 0.3);
        // A name of 0 or more is wrapped to the seven entries, so 9 picks entry 2. The divisor is
        // written out, so it has to change together with the table.
        const QPainterPath lettering = word(QString::fromUtf8(names[name >= 0 ? name % 7 : (int(waterline.x()) * 7 + int(waterline.y()) * 3) % 7]), label, true);
        // Lettering must not come out reversed on a boat facing left. It is first flipped about
        // the label's own centre, then t flips it again with the hull: the two cancel for the
        // letters, while the label still moves to the other end of the boat.
        L.fill(facingLeft ? t.map(QTransform().translate(label.center().x(), 0).scale(-1, 1).translate(-label.center().x(), 0).map(lettering)) : lettering,
               QColor(240, 235, 220), Material::Plain, Relief::keep());
        for (int k = 0; k < 2; ++k) {
            const QRectF win(house.left() + house.width() * 0.24 + k * house.width() * 0.38, house.top() + 2, house.width() * 0.34, house.height() * 0.35);
            const QColor light = windowLight(b.rng);
            L.fill(t.map(rect(win)), light, Material::Plain, Relief::flat(l * 0.15));
            // The glow uses the same mapped rectangle and the same light colour as the pane, so
            // the two match; each window draws its own colour.
            b.glows.shape(t.map(rect(win)), 1.4, Colours::alpha(light, 0.35));
        }
        // One path holds the mast, a line from near its top down to the stern, and a line from its
        // top to the wheelhouse. That last line ends at 0.62 of the length and 0.22 up, which is
        // the middle of the house's top edge.
        QPainterPath mast;
        mast.moveTo(x0 + l * 0.3, deck);
        mast.lineTo(x0 + l * 0.3, deck - l * 0.55);
        mast.moveTo(x0 + l * 0.3, deck - l * 0.45);
        mast.lineTo(x0 + l * 0.06, deck - 1);
        mast.moveTo(x0 + l * 0.3, deck - l * 0.55);
        mast.lineTo(x0 + l * 0.62, deck - l * 0.22);
        L.stroke(t.map(mast), 0.8, QColor(60, 55, 50), Material::Wood, l * 0.12, Qt::FlatCap, l * 0.1);
        // The glow takes a plain point, so the masthead is mapped by hand to stay on a mirrored
        // mast.
        const QPointF lamp = t.map(QPointF(x0 + l * 0.3, deck - l * 0.55));
        b.glows.halo(lamp, 5, QColor(255, 240, 200, 200));
        // Fish boxes and a coil of rope on deck.
        for (int k = 0; k < 2; ++k)
            L.fill(t.map(rect(QRectF(x0 + l * (0.1 + k * 0.14), deck - 3.5, l * 0.11, 3.5))), vary(QColor(70, 120, 170), b.rng), Material::Wood, Relief::round(l * 0.12, 0.6, l * 0.08));
        L.fill(t.map(ellipse(QPointF(x0 + l * 0.85, deck - 1.5), l * 0.05, 1.6)), QColor(190, 160, 110), Material::Straw, Relief::dome(l * 0.12, l * 0.08));
    } else if (kind == 1) {   // a sailing yacht at rest
        QPainterPath mast;
        mast.moveTo(x0 + l * 0.45, deck);
        mast.lineTo(x0 + l * 0.45, deck - l * 0.95);
        L.stroke(t.map(mast), 0.8, QColor(200, 200, 205), Material::Metal, l * 0.1, Qt::FlatCap, l * 0.08);
        // The stays are one open line from stern to masthead to bow, so its middle point has to
        // match the top of the mast above, 0.95 of the length over the deck.
        QPainterPath rig;
        rig.moveTo(x0 + l * 0.02, deck);
        rig.lineTo(x0 + l * 0.45, deck - l * 0.95);
        rig.lineTo(x0 + l * 0.98, deck);
        L.stroke(t.map(rig), 0.25, QColor(170, 170, 180), Material::Metal, l * 0.09, Qt::FlatCap, l * 0.08);
        // The rolled sail ends at 0.46 of the length, just past the mast at 0.45, so no gap shows
        // between them.
        const QRectF boom(x0 + l * 0.2, deck - l * 0.12, l * 0.26, l * 0.06);
        L.fill(t.map(rounded(boom, l * 0.03)), vary(QColor(40, 60, 120), b.rng), Material::Cloth, Relief::round(l * 0.12, l * 0.03, l * 0.08));
        const QRectF cabin(x0 + l * 0.5, deck - l * 0.08, l * 0.28, l * 0.08);
        L.fill(t.map(rounded(cabin, 1.5)), QColor(235, 232, 225), Material::Wood, Relief::round(l * 0.12, 1, l * 0.08));
        // Gives three ports, at 0.08, 0.38 and 0.68 of the cabin; the last ends at 0.86, inside
        // the cabin's front wall.
        for (double k = 0.08; k < 0.9; k += 0.3) {
            const QRectF port(cabin.left() + cabin.width() * k, cabin.top() + 1.2, cabin.width() * 0.18, cabin.height() * 0.4);
            L.fill(t.map(rounded(port, 0.6)), QColor(255, 210, 130), Material::Plain, Relief::flat(l * 0.12));
            b.glows.halo(t.map(port.center()), 3, QColor(255, 210, 130, 120));
        }
        b.glows.halo(t.map(QPointF(x0 + l * 0.45, deck - l * 0.95)), 3.5, QColor(255, 255, 255, 200));
    } else {   // a rowing boat with its oars shipped
        L.fill(t.map(rect(QRectF(x0 + l * 0.3, deck - 1, l * 0.08, 1.4))), QColor(150, 110, 70), Material::Wood, Relief::flat(l * 0.1));
        L.fill(t.map(rect(QRectF(x0 + l * 0.6, deck - 1, l * 0.08, 1.4))), QColor(150, 110, 70), Material::Wood, Relief::flat(l * 0.1));
        QPainterPath oar;
        oar.moveTo(x0 + l * 0.1, deck - 2);
        oar.lineTo(x0 + l * 0.85, deck - 3.5);
        L.stroke(t.map(oar), 0.9, QColor(200, 160, 100), Material::Wood, l * 0.12, Qt::RoundCap, l * 0.1);
        // The lantern is placed by its mapped point, near the bow and 8 units above the deck.
        lantern(b, t.map(QPointF(x0 + l * 0.9, deck - 8)), 4.5, QColor(250, 200, 100));
    }
}

// Builds a symmetric outline around base: a foot, a slightly narrower neck up to 0.7 of the
// height, then a wider cap. One in four gets a loop of rope, decided by a draw from b.rng.
void bollard(Brush& b, QPointF base, double height)
{
    auto& L = b.layer;
    const double w = height * 0.8;
    L.contactShadow(base + QPointF(w * 0.3, 0), w * 0.8, 1.8, 0.65);
    QPainterPath p;
    p.moveTo(base.x() - w * 0.35, base.y());
    p.lineTo(base.x() - w * 0.3, base.y() - height * 0.7);
    p.quadTo(base.x() - w * 0.55, base.y() - height * 0.8, base.x() - w * 0.45, base.y() - height);
    p.lineTo(base.x() + w * 0.45, base.y() - height);
    p.quadTo(base.x() + w * 0.55, base.y() - height * 0.8, base.x() + w * 0.3, base.y() - height * 0.7);
    p.lineTo(base.x() + w * 0.35, base.y());
    p.closeSubpath();
    L.fill(p, QColor(50, 50, 60), Material::Metal, Relief::round(w * 0.5, w * 0.4, 1));
    if (b.rng.chance(0.25)) {
        QPainterPath rope;
        rope.moveTo(base.x() - w * 0.4, base.y() - height * 0.55);
        rope.cubicTo(base.x() + w * 0.2, base.y() - height * 0.4, base.x() + w * 0.9, base.y() - height * 0.1, base.x() + w * 0.7, base.y() + 1);
        L.stroke(rope, 1.1, QColor(200, 170, 120), Material::Straw, w * 0.55, Qt::RoundCap, 1);
    }
}

// Splits r into a paved top and a stone face along its lower edge. The face takes 30% of the
// height but no more than 10 units: a quay 20 high gets a face of 6, one 60 high gets 10.
void quay(Brush& b, const QRectF& r, const QColor& stone)
{
    auto& L = b.layer;
    // The top of the quay (planks or flags), then its stone face down to the water.
    const double face = std::min(10.0, r.height() * 0.3);
    const QRectF top(r.left(), r.top(), r.width(), r.height() - face);
    // The paving runs one unit into the face, which is drawn over it afterwards, so no gap can
    // show at the edge.
    cobbles(b, QRectF(top.left(), top.top(), top.width(), top.height() + 1), Colours::shade(stone, 0.85));
    const QRectF wall(r.left(), r.bottom() - face, r.width(), face);
    shadedFill(L, rect(wall), wall, Colours::shade(stone, 0.85), Colours::shade(stone, 0.55), Material::Stone, Relief::flat(0));
    int row = 0;
    for (double y = wall.top(); y < wall.bottom(); y += 4, ++row) {
        L.carve(rect(QRectF(wall.left(), y, wall.width(), 0.6)), -0.8);
        // Odd rows start 6 units in, half the 12-unit spacing, so the upright joints are staggered
        // like laid stone.
        for (double x = wall.left() + (row % 2) * 6; x < wall.right(); x += 12)
            L.carve(rect(QRectF(x, y, 0.6, 4)), -0.8);
    }
    L.paint(rect(QRectF(wall.left(), wall.bottom() - 2.5, wall.width(), 2.5)), QColor(40, 70, 50, 120));
}

// Stacks its parts by fractions of height above base: tower to 0.8, gallery at 0.81, lamp room
// from 0.82 to 0.92 and roof tip at 1.0, so height is the full height. Moving one part means
// moving those above it.
void lighthouse(Brush& b, QPointF base, double height)
{
    auto& L = b.layer;
    const double w0 = height * 0.22, w1 = height * 0.14;
    QPainterPath tower = polygon({base + QPointF(-w0 * 0.5, 0), base + QPointF(w0 * 0.5, 0), base + QPointF(w1 * 0.5, -height * 0.8), base + QPointF(-w1 * 0.5, -height * 0.8)});
    L.fill(tower, QColor(230, 226, 218), Material::Plaster, Relief::round(w1 * 0.5, w1 * 0.5, 1));
    for (int k = 0; k < 3; ++k)
        L.paint(tower.intersected(rect(QRectF(base.x() - w0, base.y() - height * (0.15 + 0.22 * k), w0 * 2, height * 0.1))), QColor(190, 40, 40, 230));
    const QPointF lamp(base.x(), base.y() - height * 0.87);
    L.fill(rect(QRectF(base.x() - w1 * 0.7, base.y() - height * 0.81, w1 * 1.4, 1.6)), QColor(50, 50, 56), Material::Metal, Relief::flat(w1 * 0.6));
    L.fill(rect(QRectF(lamp.x() - w1 * 0.4, lamp.y() - height * 0.05, w1 * 0.8, height * 0.1)), QColor(255, 246, 200), Material::Plain, Relief::flat(w1 * 0.5));
    L.fill(polygon({lamp + QPointF(-w1 * 0.55, -height * 0.05), lamp + QPointF(0, -height * 0.13), lamp + QPointF(w1 * 0.55, -height * 0.05)}), QColor(50, 50, 56), Material::Metal,
           Relief::round(w1 * 0.5, 1, 1));
    b.glows.halo(lamp, height * 0.5, QColor(255, 240, 190, 110));
    // lamp and height are captured by value, so the painting does not depend on this function's
    // locals still existing. The beam points left; for a height of 100 it reaches 220 units,
    // opening to 18 above and 30 below the lamp while it fades to nothing.
    b.glows.add([lamp, height](QPainter& p) {   // the beam sweeping over the water
        QLinearGradient g(lamp, lamp + QPointF(-height * 2.2, height * 0.1));
        g.setColorAt(0, QColor(255, 240, 190, 70));
        g.setColorAt(1, QColor(255, 240, 190, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPolygon(QPolygonF({lamp, lamp + QPointF(-height * 2.2, -height * 0.18), lamp + QPointF(-height * 2.2, height * 0.3)}));
    });
}

// Gathers tower, jib and stays into one path and strokes it once, so they share width, colour and
// relief. The tower is symmetric; only the jib side uses d, which is 1 to the right and -1 to the
// left.
void crane(Brush& b, QPointF base, double height, const QColor& colour, bool facingLeft)
{
    auto& L = b.layer;
    const double d = facingLeft ? -1 : 1;
    QPainterPath lattice;
    const double w = height * 0.12;
    for (double s : {-0.5, 0.5}) {
        lattice.moveTo(base.x() + s * w, base.y());
        lattice.lineTo(base.x() + s * w, base.y() - height);
    }
    // Each bay is a square of side w with one diagonal and a rung on top. A height of 50 gives w 6
    // and nine bays.
    for (double y = 0; y < height; y += w) {
        lattice.moveTo(base.x() - w * 0.5, base.y() - y);
        lattice.lineTo(base.x() + w * 0.5, base.y() - y - w);
        lattice.moveTo(base.x() - w * 0.5, base.y() - y - w);
        lattice.lineTo(base.x() + w * 0.5, base.y() - y - w);
    }
    const double jib = height * 0.9;
    // The jib reaches 0.9 of the height forward and 0.2 back. Stays run to both ends from a point
    // 1.5 w above the tower's top, and the counterweight hangs at the short end.
    lattice.moveTo(base.x() - d * height * 0.2, base.y() - height);
    lattice.lineTo(base.x() + d * jib, base.y() - height);
    lattice.moveTo(base.x(), base.y() - height - w * 1.5);
    lattice.lineTo(base.x() + d * jib, base.y() - height);
    lattice.moveTo(base.x(), base.y() - height - w * 1.5);
    lattice.lineTo(base.x() - d * height * 0.2, base.y() - height);
    L.stroke(lattice, 0.8, colour, Material::Metal, 3, Qt::FlatCap, 2);
    L.fill(rect(QRectF(base.x() - d * height * 0.2 - 3, base.y() - height, 6, 4)), QColor(70, 70, 76), Material::Metal, Relief::round(4, 1, 2));
    QPainterPath hook;
    // The cable drops from 80% of the way along the jib to 0.45 of the height.
    hook.moveTo(base.x() + d * jib * 0.8, base.y() - height);
    hook.lineTo(base.x() + d * jib * 0.8, base.y() - height * 0.45);
    L.stroke(hook, 0.3, QColor(30, 30, 34), Material::Metal, 2.5, Qt::FlatCap, 2);
    b.glows.halo(QPointF(base.x() + d * jib, base.y() - height), 3.5, QColor(255, 60, 50, 220));
}

// Builds one closed outline first, then clips creases, threads and floats to it, so changing the
// outline reshapes all of them. Random choices come from a fork of b.rng.
void netPile(Brush& b, QPointF base, double width, const QColor& colour)
{
    // A heap of net dumped in soft folds: lumps of mesh of different sizes, the float line
    // of corks snaking over it, the end of its rope trailing on the ground.
    auto& L = b.layer;
    SeededRandom rng = b.rng.fork(81);
    const double tall = width * rng.range(0.32, 0.5);
    L.contactShadow(base + QPointF(width * 0.2, 0.5), width * 0.65, 3, 0.75);
    QPainterPath heap;
    heap.moveTo(base.x() - width * 0.5, base.y());
    heap.cubicTo(base.x() - width * 0.45, base.y() - tall * 0.7, base.x() - width * 0.15, base.y() - tall * 1.05, base.x() + width * rng.spread(0.1), base.y() - tall);
    heap.cubicTo(base.x() + width * 0.25, base.y() - tall * 0.95, base.x() + width * 0.5, base.y() - tall * 0.5, base.x() + width * 0.52, base.y());
    heap.closeSubpath();
    const int lumps = rng.integer(3, 5);
    for (int k = 0; k < lumps; ++k) {
        const double lx = base.x() + width * rng.range(-0.4, 0.4);
        const double lr = width * rng.range(0.14, 0.24);
        // A lump's centre is 0.6 of its radius above the ground, so its lower part can reach below
        // base.y().
        heap = heap.united(ellipse(QPointF(lx, base.y() - lr * 0.6), lr, lr * rng.range(0.7, 1.0)));
    }
    // Cuts off whatever the lumps left below the ground line, giving the heap a flat foot.
    heap = heap.intersected(rect(QRectF(base.x() - width, base.y() - width, width * 2, width)));
    L.fill(heap, colour, Material::Cloth, Relief::round(width * 0.3, width * 0.3, 0.5));
    // Folds: darker creases between the lumps.
    for (int k = 0; k < lumps + 1; ++k) {
        QPainterPath fold;
        const double fx = base.x() + width * rng.range(-0.4, 0.4);
        fold.moveTo(fx, base.y());
        fold.quadTo(fx + width * rng.spread(0.15), base.y() - tall * 0.5, fx + width * rng.spread(0.25), base.y() - tall * rng.range(0.6, 0.95));
        QPainterPathStroker fs;
        fs.setWidth(1.1);
        fs.setCapStyle(Qt::RoundCap);
        // A line has no area to intersect, so the stroker first turns the fold into a thin shape.
        // The same shape is then both darkened and carved, which keeps shade and relief together.
        const QPainterPath crease = fs.createStroke(fold).intersected(heap);
        L.paint(crease, Colours::alpha(Colours::shade(colour, 0.45), 0.7));
        L.carve(crease, -0.8);
    }
    // The mesh: fine diagonal threads paler than the net's body.
    QPainterPath mesh;
    // Threads are never closer than 1.6 units: a width of 20 would give 1.1 and is raised, while a
    // width of 32 gives 1.76.
    const double cell = std::max(1.6, width * 0.055);
    // Threads lean at 45 degrees both ways, so they start beyond the heap on either side to cover
    // its edges as well; the intersection below removes the excess.
    for (double x = -width * 0.7; x < width * 0.7; x += cell) {
        mesh.moveTo(base.x() + x, base.y());
        mesh.lineTo(base.x() + x + tall, base.y() - tall);
        mesh.moveTo(base.x() + x, base.y());
        mesh.lineTo(base.x() + x - tall, base.y() - tall);
    }
    QPainterPathStroker st;
    st.setWidth(0.28);
    L.paint(st.createStroke(mesh).intersected(heap), Colours::alpha(Colours::shade(colour, 1.5), 0.55));
    // The float line across the heap.
    const QColor cork = pickOf({QColor(230, 140, 40), QColor(235, 235, 225), QColor(220, 70, 50)}, rng);
    const double a0 = rng.range(0.2, 0.5);
    // At least three floats, which also keeps the division by floats - 1 clear of zero. A width of
    // 32 gives four, with u at 0, 1/3, 2/3 and 1.
    const int floats = std::max(3, int(width / 7));
    for (int k = 0; k < floats; ++k) {
        const double u = double(k) / (floats - 1);
        // The sine is close to zero at both ends and highest in the middle, so the line of corks
        // arches over the heap. Corks that land outside the outline are dropped by the check
        // below.
        const QPointF f(base.x() + width * (-0.42 + 0.84 * u), base.y() - tall * (a0 + 0.45 * std::sin(u * 3.1)) + rng.spread(0.8));
        if (!heap.contains(f))
            continue;
        L.fill(ellipse(f, 1.7, 1.2), vary(cork, rng, 0.05), Material::Plain, Relief::dome(width * 0.34, width * 0.2));
    }
    // The rope's end on the ground.
    QPainterPath rope;
    const double side = rng.chance(0.5) ? 1 : -1;
    rope.moveTo(base.x() + side * width * 0.45, base.y() - 2);
    rope.cubicTo(base.x() + side * width * 0.6, base.y(), base.x() + side * width * 0.6, base.y() + 2, base.x() + side * width * 0.75, base.y() + 1.5);
    L.stroke(rope, 0.9, QColor(200, 170, 120), Material::Straw, 1.2, Qt::RoundCap, 0.8);
}

// The ring is two circles in one path with the odd-even rule, which leaves the inner circle open.
// There are no random draws here, so the same arguments give the same shapes.
void lifebuoy(Brush& b, QPointF centre, double radius)
{
    auto& L = b.layer;
    QPainterPath ring;
    ring.addEllipse(centre, radius, radius);
    ring.addEllipse(centre, radius * 0.55, radius * 0.55);
    ring.setFillRule(Qt::OddEvenFill);
    L.fill(ring, QColor(230, 90, 50), Material::Plain, Relief::round(4.5, radius * 0.22, 2.5));
    for (int k = 0; k < 4; ++k) {
        QTransform t;
        // Each patch is built on the x axis around the origin, turned, then moved to the centre.
        // This puts the four patches at 45, 135, 225 and 315 degrees.
        t.translate(centre.x(), centre.y());
        t.rotate(45 + 90 * k);
        // The patch reaches from 0.5 to 1.05 of the radius, a little past the ring on both sides,
        // so the intersection gives it the ring's own curved edges.
        L.paint(t.map(rect(QRectF(radius * 0.5, -radius * 0.18, radius * 0.55, radius * 0.36))).intersected(ring), QColor(245, 240, 230));
    }
}

// Strokes shank, stock and both arms as one path around centre; the ring follows on its own
// because it is thinner. The ring's lower edge is at 0.44 of the size above centre, just over the
// shank's end at 0.45, so they join.
void anchor(Brush& b, QPointF centre, double size)
{
    QPainterPath a;
    a.moveTo(centre + QPointF(0, -size * 0.45));
    a.lineTo(centre + QPointF(0, size * 0.45));
    a.moveTo(centre + QPointF(-size * 0.25, -size * 0.25));
    a.lineTo(centre + QPointF(size * 0.25, -size * 0.25));
    a.moveTo(centre + QPointF(-size * 0.4, size * 0.15));
    a.quadTo(centre + QPointF(-size * 0.3, size * 0.5), centre + QPointF(0, size * 0.45));
    a.quadTo(centre + QPointF(size * 0.3, size * 0.5), centre + QPointF(size * 0.4, size * 0.15));
    b.layer.stroke(a, size * 0.1, QColor(60, 60, 66), Material::Metal, 4, Qt::RoundCap, 3);
    QPainterPath ring;
    ring.addEllipse(centre + QPointF(0, -size * 0.52), size * 0.08, size * 0.08);
    b.layer.stroke(ring, size * 0.06, QColor(60, 60, 66), Material::Metal, 4, Qt::RoundCap, 3);
}

} // namespace zorvik::art::nightcity

namespace zorvik::art::nightcity {

// Works from the inside out: dark body, entrance, net, then wooden frame, so the mesh crosses the
// entrance and the frame borders it all. The real width varies by 15% either way around the given
// one, which matters when pots are set side by side.
void lobsterPot(Brush& b, QPointF base, double width, const QColor& frame)
{
    // A creel: a wooden frame, arched or boxed, under a net of its own colour, the funnel of
    // its entrance a dark eye at the end; now and then a buoy tied on top.
    auto& L = b.layer;
    SeededRandom rng = b.rng.fork(83);
    const double wd = width * rng.range(0.85, 1.15);
    const double h = wd * rng.range(0.45, 0.72);
    const bool boxed = rng.chance(0.35);
    L.contactShadow(base + QPointF(wd * 0.25, 0.5), wd * 0.7, 2.6, 0.75);
    QPainterPath cage;
    cage.moveTo(base.x() - wd * 0.5, base.y());
    if (boxed) {
        cage.lineTo(base.x() - wd * 0.5, base.y() - h);
        cage.lineTo(base.x() + wd * 0.5, base.y() - h);
    } else {
        cage.lineTo(base.x() - wd * 0.5, base.y() - h * 0.5);
        cage.quadTo(base.x() - wd * 0.5, base.y() - h, base.x(), base.y() - h);
        cage.quadTo(base.x() + wd * 0.5, base.y() - h, base.x() + wd * 0.5, base.y() - h * 0.5);
    }
    cage.lineTo(base.x() + wd * 0.5, base.y());
    cage.closeSubpath();
    // The body is partly transparent, so something of what lies behind the pot shows through it.
    L.fill(cage, QColor(26, 30, 46, 190), Material::Plain, Relief::round(h * 0.4, h * 0.4, 1));
    const QPointF eye(base.x() + wd * rng.range(-0.2, 0.2), base.y() - h * 0.45);
    L.fill(ellipse(eye, h * 0.2, h * 0.17), QColor(10, 10, 18), Material::Plain, Relief::flat(h * 0.1));
    const QColor net = vary(pickOf({QColor(70, 130, 100), QColor(60, 90, 160), QColor(210, 130, 60), QColor(190, 170, 130), QColor(160, 60, 60)}, rng), rng);
    QPainterPath mesh;
    const double cell = wd * rng.range(0.09, 0.15);
    // The small allowance lets a thread that falls exactly on the right edge through in spite of
    // rounding in the repeated addition.
    for (double x = -wd * 0.5; x <= wd * 0.5 + 0.01; x += cell) {
        mesh.moveTo(base.x() + x, base.y());
        mesh.lineTo(base.x() + x + h * 0.4, base.y() - h);
        mesh.moveTo(base.x() + x, base.y());
        mesh.lineTo(base.x() + x - h * 0.4, base.y() - h);
    }
    QPainterPathStroker st;
    st.setWidth(0.35);
    L.fill(st.createStroke(mesh).intersected(cage), net, Material::Cloth, Relief::round(h * 0.45, 0.2, h * 0.3));
    QPainterPath outline;
    outline.addPath(cage);
    const int hoops = boxed ? 2 : rng.integer(2, 3);
    // Counting from 1 places only the inner posts: one in the middle for 2, or at one and two
    // thirds for 3. In an arched pot they stop at 0.95 of the height, since the arch is down to
    // about 0.98 at the thirds.
    for (int k = 1; k < hoops; ++k) {
        outline.moveTo(base.x() - wd * 0.5 + wd * k / hoops, base.y());
        outline.lineTo(base.x() - wd * 0.5 + wd * k / hoops, base.y() - h * (boxed ? 1.0 : 0.95));
    }
    L.stroke(outline, 0.9, frame, Material::Wood, h * 0.45, Qt::FlatCap, h * 0.3);
    if (rng.chance(0.3))
        L.fill(ellipse(QPointF(base.x() + wd * 0.15, base.y() - h - 1.6), 2.2, 1.7), pickOf({QColor(230, 120, 40), QColor(230, 230, 220)}, rng), Material::Plain,
               Relief::dome(h * 0.55, h * 0.15));
}

// Stacks ellipses upwards, each 1.3 units higher, narrower and slightly darker than the one below,
// and then adds the loose end.
void ropeCoil(Brush& b, QPointF base, double width)
{
    // A coil flaked down on the ground, its loose end lying off to one side.
    SeededRandom rng = b.rng.fork(84);
    const double wd = width * rng.range(0.8, 1.2);
    // The natural rope colour is entered twice so that it has two of the five places in the
    // choice.
    const QColor rope = vary(pickOf({QColor(200, 170, 120), QColor(200, 170, 120), QColor(70, 110, 170), QColor(220, 120, 50), QColor(225, 220, 200)}, rng), rng, 0.05);
    b.layer.contactShadow(base + QPointF(wd * 0.2, 0.5), wd * 0.65, 2.4, 0.7);
    const int turns = rng.integer(3, 5);
    const double flat = rng.range(0.18, 0.26);
    for (int k = 0; k < turns; ++k) {
        QPainterPath ring;
        // The centre is raised by the ellipse's own half height, so the lowest turn rests on
        // base.y().
        ring.addEllipse(base + QPointF(rng.spread(0.4), -wd * flat - k * 1.3), wd * (0.5 - k * 0.055), wd * flat);
        b.layer.stroke(ring, 1.5, Colours::shade(rope, 1 - k * 0.05), Material::Straw, 2 + k * 1.3, Qt::RoundCap, 1 + k * 1.3);
    }
    QPainterPath end;
    const double side = rng.chance(0.5) ? 1 : -1;
    end.moveTo(base.x() + side * wd * 0.45, base.y() - wd * flat);
    end.cubicTo(base.x() + side * wd * 0.7, base.y() - 1, base.x() + side * wd * 0.6, base.y() + 2, base.x() + side * wd * rng.range(0.8, 1.0), base.y() + 1);
    b.layer.stroke(end, 1.4, rope, Material::Straw, 1.5, Qt::RoundCap, 1);
}

// Draws a tapering float from the waterline up, 0.9 of size wide at the foot and 0.3 at the top,
// with a rod and a lamp above. The glow takes its colour from the body, so a red buoy shines red.
void buoy(Brush& b, QPointF waterline, double size, const QColor& colour)
{
    auto& L = b.layer;
    L.pool(waterline + QPointF(0, 1), size * 0.9, size * 0.2, QColor(8, 10, 24, 140));
    L.fill(polygon({waterline + QPointF(-size * 0.45, 0), waterline + QPointF(size * 0.45, 0), waterline + QPointF(size * 0.15, -size * 1.2),
                    waterline + QPointF(-size * 0.15, -size * 1.2)}),
           colour, Material::Metal, Relief::round(size * 0.4, size * 0.3, 1));
    L.paint(rect(QRectF(waterline.x() - size, waterline.y() - size * 0.6, size * 2, size * 0.2)), QColor(240, 240, 230, 200));
    L.fill(rect(QRectF(waterline.x() - 0.4, waterline.y() - size * 1.6, 0.8, size * 0.4)), QColor(50, 50, 56), Material::Metal, Relief::flat(size * 0.4));
    b.glows.halo(waterline + QPointF(0, -size * 1.65), size * 1.1, Colours::alpha(Colours::shade(colour, 1.3), 0.7));
}

// y is the middle of the deck, which reaches 3 units above and below it; piles, lamp and underside
// are placed from the same y. x0 is expected to be the left end and x1 the right.
void pontoon(Brush& b, double x0, double x1, double y)
{
    auto& L = b.layer;
    const QColor wood = vary(QColor(120, 90, 62), b.rng, 0.05);
    L.pool(QPointF((x0 + x1) * 0.5, y + 5), (x1 - x0) * 0.55, 4, QColor(6, 8, 20, 160));
    const QRectF deck(x0, y - 3, x1 - x0, 6);
    shadedFill(L, rect(deck), deck, Colours::shade(wood, 1.1), Colours::shade(wood, 0.8), Material::Wood, Relief::flat(2));
    for (double x = x0 + 3; x < x1; x += 3)
        L.carve(rect(QRectF(x, deck.top(), 0.4, deck.height())), -0.5);
    L.fill(rect(QRectF(x0, y + 3, x1 - x0, 2.5)), QColor(60, 60, 70), Material::Metal, Relief::flat(1));
    // Piles holding it, a lamp on one, cleats.
    for (double x = x0 + 4; x < x1; x += b.rng.range(36, 50)) {
        QPainterPath pile;
        pile.moveTo(x, y + 4);
        pile.lineTo(x, y - 14);
        L.stroke(pile, 2.6, Colours::shade(wood, 0.8), Material::Bark, 4, Qt::FlatCap, 3);
        L.fill(ellipse(QPointF(x, y - 14), 1.3, 0.6), Colours::shade(wood, 1.2), Material::Wood, Relief::flat(4.5));
    }
    lantern(b, QPointF(x1 - 6, y - 20), 5, QColor(250, 210, 120));
    QPainterPath post;
    post.moveTo(x1 - 6, y - 2);
    post.lineTo(x1 - 6, y - 20);
    L.stroke(post, 1, QColor(40, 40, 46), Material::Metal, 4, Qt::FlatCap, 3);
}

// Draws one group of quayside goods starting at base.x() and going right, and returns the width to
// step by before placing the next. Offsets inside a case and its returned width belong together:
// widening a group without raising the number makes neighbours overlap.
double harbourPile(Brush& b, QPointF base, int kind)
{
    SeededRandom& r = b.rng;
    // Larger kinds wrap round, so 9 gives the pots of case 1. A remainder of 7 goes to the default
    // group.
    switch (kind % 8) {
    case 0: {   // fish boxes stacked, the catch on ice in the top ones
        const double cw = r.range(22, 26);
        const int n = r.integer(2, 3);
        for (int k = 0; k < n; ++k)
            crate(b, base + QPointF(cw * (k + 0.5), 0), cw - 1, cw * 0.42, vary(pickOf({QColor(70, 120, 170), QColor(170, 120, 70), QColor(200, 80, 60)}, r), r));
        // The trays have their own loop after all the crates are down. They are raised by 0.42 of
        // cw, the height of a crate, so each sits on a top edge. Two or three columns of 22 to 26
        // give a width between 44 and 78.
        for (int k = 0; k < n; ++k)
            fishTray(b, base + QPointF(cw * (k + 0.5), -cw * 0.42), cw - 2);
        return cw * n;
    }
    case 1: {   // lobster pots
        const QColor frame = vary(pickOf({QColor(200, 170, 110), QColor(60, 120, 100), QColor(190, 70, 50)}, r), r);
        lobsterPot(b, base + QPointF(12, 0), 22, frame);
        lobsterPot(b, base + QPointF(34, 1), 22, Colours::shade(frame, 0.9));
        // The third pot stands between the other two and 13 units up, drawn last so that it rests
        // on them.
        lobsterPot(b, base + QPointF(23, -13), 20, Colours::shade(frame, 1.05));
        return 46;
    }
    case 2:
        netPile(b, base + QPointF(16, 0), 32, vary(pickOf({QColor(60, 110, 90), QColor(150, 60, 50), QColor(70, 80, 140), QColor(190, 150, 60)}, r), r));
        basket(b, base + QPointF(40, 2), 16, QColor(180, 190, 200));
        return 50;
    case 3:
        barrel(b, base + QPointF(9, 0), 16, 21, vary(QColor(130, 88, 52), r));
        barrel(b, base + QPointF(26, 3), 16, 21, vary(QColor(120, 80, 50), r));
        if (r.chance(0.6))
            barrel(b, base + QPointF(17, -21), 15, 19, vary(QColor(140, 96, 56), r));
        return 36;
    case 4:
        ropeCoil(b, base + QPointF(12, 0), 22);
        anchor(b, base + QPointF(34, -11), 20);
        return 46;
    case 5: {   // a fisherman by his catch
        // The figure gets its own fork, so the draws made for it are not taken from r, which the
        // crate uses next.
        SeededRandom pr = r.fork(5);
        person(b, base + QPointF(8, 0), r.range(40, 46), pr);
        crate(b, base + QPointF(26, 2), 18, 9, vary(QColor(70, 120, 170), r));
        // The crate stands 2 units below base and is 9 high, so its top is 7 above base, which is
        // where the tray goes.
        fishTray(b, base + QPointF(26, -7), 16);
        return 38;
    }
    case 6: {   // a stand for lifebuoys and an oar
        QPainterPath post;
        post.moveTo(base + QPointF(8, 0));
        post.lineTo(base + QPointF(8, -30));
        b.layer.contactShadow(base + QPointF(10, 0), 5, 1.5, 0.6);
        b.layer.stroke(post, 2, QColor(110, 80, 56), Material::Wood, 4, Qt::FlatCap, 3);
        lifebuoy(b, base + QPointF(8, -20), 8);
        bollard(b, base + QPointF(26, 0), 11);
        return 36;
    }
    default:
        ropeCoil(b, base + QPointF(11, 0), 20);
        lobsterPot(b, base + QPointF(34, 0), 20, vary(QColor(200, 170, 110), r));
        return 46;
    }
}

} // namespace zorvik::art::nightcity

namespace zorvik::art::nightcity {

namespace {

// at is the point on the wall; the lamp itself hangs 7 units to its right. Callers that want the
// light centred on something must allow for that shift.
void wallLamp(Brush& b, QPointF at)
{
    auto& L = b.layer;
    QPainterPath arm;
    arm.moveTo(at + QPointF(0, 6));
    arm.cubicTo(at + QPointF(0, -2), at + QPointF(6, -3), at + QPointF(7, 1));
    L.stroke(arm, 0.8, QColor(40, 40, 46), Material::Metal, 4, Qt::FlatCap, 3);
    L.fill(polygon({at + QPointF(4, 1), at + QPointF(10, 1), at + QPointF(8.5, 3), at + QPointF(5.5, 3)}), QColor(50, 70, 60), Material::Metal, Relief::round(5, 0.8, 4));
    L.fill(ellipse(at + QPointF(7, 3.2), 1.3, 0.7), QColor(255, 240, 200), Material::Plain, Relief::flat(4.5));
    b.glows.halo(at + QPointF(7, 4), 14, QColor(255, 210, 140, 80));
    // at is captured by value, so the cone can be painted without this function's locals. It
    // widens from 4 units at the shade to 22 at 27 units below, evenly about the lamp, and fades
    // out there.
    b.glows.add([at](QPainter& p) {
        QLinearGradient g(at + QPointF(7, 3), at + QPointF(7, 30));
        g.setColorAt(0, QColor(255, 210, 140, 45));
        g.setColorAt(1, QColor(255, 210, 140, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPolygon(QPolygonF({at + QPointF(5, 3), at + QPointF(9, 3), at + QPointF(18, 30), at + QPointF(-4, 30)}));
    });
}

} // namespace

// Draws the wall first, then the loft above the beam at mid, then three loading doors below it,
// and last the things hung on the front. Many offsets are in fixed units, so the hall is not
// freely scalable.
void fishHall(Brush& b, const QRectF& box)
{
    auto& L = b.layer;
    SeededRandom& r = b.rng;
    const QColor boards = vary(QColor(66, 96, 108), r, 0.03);
    shadedFill(L, rect(box), box, Colours::shade(boards, 1.08), Colours::shade(boards, 0.88), Material::Wood, Relief::flat(2));
    for (double x = box.left(); x < box.right(); x += 5.5)
        L.carve(rect(QRectF(x, box.top(), 0.6, box.height())), -0.6);
    const double mid = box.top() + box.height() * 0.42;
    L.fill(rect(QRectF(box.left(), mid - 2, box.width(), 3.5)), QColor(120, 96, 70), Material::Wood, Relief::round(4, 0.8, 2.5));
    L.fill(rect(QRectF(box.left(), box.bottom() - 4, box.width(), 4)), QColor(90, 86, 92), Material::Stone, Relief::round(3, 0.8, 2));
    // The loft: windows either side of its door and hoist.
    const double cx = box.center().x();
    const double lw = 13, lh = 19;
    // The two pairs mirror each other, with 12 units between an outer window and its end of the
    // wall. The inner ones reach 49 units in, so they clear the loft door only when the box is at
    // least 118 wide.
    for (double x : {box.left() + 12.0, box.left() + 36.0, box.right() - 49.0, box.right() - 25.0})
        window(b, QRectF(x, box.top() + 14, lw, lh), r.chance(0.6), x < cx ? 1 : 0);
    const QRectF loft(cx - 10, box.top() + 8, 20, mid - box.top() - 12);
    L.fill(rect(loft), QColor(110, 74, 52), Material::Wood, Relief::round(3, 0.6, 2.4));
    L.carve(rect(QRectF(cx - 0.3, loft.top(), 0.6, loft.height())), -0.6);
    QPainterPath brace;
    brace.moveTo(loft.bottomLeft());
    brace.lineTo(loft.center() + QPointF(-0.5, 0));
    brace.moveTo(loft.bottomRight());
    brace.lineTo(loft.center() + QPointF(0.5, 0));
    L.stroke(brace, 1, QColor(90, 60, 42), Material::Wood, 3.4, Qt::FlatCap, 2.8);
    L.fill(rect(QRectF(cx - 2, box.top() + 2, 26, 3)), QColor(100, 70, 50), Material::Wood, Relief::round(9, 1, 7));
    // The wheel's right edge is at cx + 22.8, so the rope at cx + 22.5 runs down its outer side.
    L.fill(ellipse(QPointF(cx + 21, box.top() + 6.5), 1.8, 1.8), QColor(70, 70, 76), Material::Metal, Relief::dome(9.5, 8));
    QPainterPath rope;
    rope.moveTo(cx + 22.5, box.top() + 6.5);
    rope.lineTo(cx + 22.5, box.top() + 34);
    L.stroke(rope, 0.6, QColor(200, 170, 120), Material::Straw, 9, Qt::FlatCap, 8);
    // The crate's foot is at 44 and it is 10 high, so its top meets the end of the rope at 34.
    // Change one and the other must follow.
    crate(b, QPointF(cx + 22.5, box.top() + 44), 14, 10, vary(QColor(150, 110, 70), r));
    // The loading doors: one open on the lit hall, the others shut.
    const int doors = 3;
    const double dw = box.width() / doors;
    // Both ends of the range can come up, so exactly one of the three doors is open.
    const int open = r.integer(0, doors - 1);
    for (int k = 0; k < doors; ++k) {
        // The door takes the middle 68% of its bay and ends 4 units above the box's bottom, on top
        // of the stone footing.
        const QRectF d(box.left() + k * dw + dw * 0.16, mid + 12, dw * 0.68, box.bottom() - mid - 16);
        QPainterPath arch;
        arch.moveTo(d.bottomLeft());
        arch.lineTo(d.left(), d.top() + d.width() * 0.3);
        // The control point lies above d, but the curve only goes halfway towards it: for a door
        // 40 wide, the sides end 12 below d.top() and the crown is 4 below it.
        arch.quadTo(d.center().x(), d.top() - d.width() * 0.1, d.right(), d.top() + d.width() * 0.3);
        arch.lineTo(d.bottomRight());
        arch.closeSubpath();
        QPainterPathStroker st;
        st.setWidth(2.2);
        if (k == open) {
            const QColor light = vary(QColor(255, 200, 120), r, 0.03);
            // A relief of 0.3 against the wall's 2 sets the lit opening back behind the boards;
            // what stands inside uses values from 0.6 to 0.9.
            shadedFill(L, arch, d, Colours::shade(light, 1.1), Colours::shade(light, 0.62), Material::Plain, Relief::flat(0.3));
            // Inside: boxes stacked, a lamp hanging, someone at work.
            for (int c = 0; c < 4; ++c) {
                const QRectF bx(d.left() + 2 + c * d.width() * 0.22, d.bottom() - 6 - (c % 2) * 6, d.width() * 0.2, 6);
                L.fill(rect(bx), Colours::mix(QColor(70, 50, 40), light, 0.3), Material::Wood, Relief::flat(0.6));
            }
            QPainterPath shape;
            const QPointF p(d.left() + d.width() * 0.65, d.bottom());
            shape.addEllipse(p + QPointF(0, -17), 2.4, 2.6);
            shape.addRoundedRect(QRectF(p.x() - 3.5, p.y() - 14.5, 7, 14.5), 2, 2);
            // Head and body overlap slightly, and with the path's odd-even fill the overlap would
            // be left open. simplified() merges them into one outline.
            L.fill(shape.simplified(), QColor(50, 36, 40, 220), Material::Plain, Relief::flat(0.8));
            L.fill(rect(QRectF(d.center().x() - 0.3, d.top() + 2, 0.6, 6)), QColor(40, 30, 30), Material::Plain, Relief::flat(0.8));
            L.fill(ellipse(QPointF(d.center().x(), d.top() + 9), 2.2, 1.3), QColor(255, 245, 210), Material::Plain, Relief::flat(0.9));
            b.glows.halo(QPointF(d.center().x(), d.top() + 10), d.width() * 0.8, Colours::alpha(light, 0.35));
            // A second, wider glow centred 6 units below the building spreads the hall's light
            // over the ground in front.
            b.glows.halo(QPointF(d.center().x(), box.bottom() + 6), d.width() * 1.1, Colours::alpha(light, 0.25));
            // The door leaf swung back against the wall.
            L.fill(rect(QRectF(d.right() + 0.5, d.top() + d.width() * 0.15, d.width() * 0.2, d.height() - d.width() * 0.15)), QColor(120, 80, 56), Material::Wood,
                   Relief::round(5, 0.6, 3.5));
        } else {
            const QColor leaf = vary(QColor(120, 78, 54), r, 0.04);
            L.fill(arch, leaf, Material::Wood, Relief::flat(1.2));
            // Seams are cut to the arch so that they do not run on into the wall above its
            // shoulders.
            for (double x = d.left() + 3; x < d.right(); x += 3)
                L.carve(rect(QRectF(x, d.top(), 0.5, d.height())).intersected(arch), -0.5);
            QPainterPath z;
            z.moveTo(d.left(), d.bottom() - 2);
            z.lineTo(d.right(), d.top() + d.width() * 0.4);
            z.moveTo(d.left(), d.top() + d.width() * 0.4);
            z.lineTo(d.right(), d.top() + d.width() * 0.4);
            z.moveTo(d.left(), d.bottom() - 2);
            z.lineTo(d.right(), d.bottom() - 2);
            L.stroke(z, 1.4, Colours::shade(leaf, 0.8), Material::Wood, 2.6, Qt::FlatCap, 1.8);
            L.carve(rect(QRectF(d.center().x() - 0.3, d.top(), 0.6, d.height())), -0.8);
        }
        // The stone surround is drawn after either kind of door, so it covers the edge of the
        // opening or the leaf.
        L.fill(st.createStroke(arch), QColor(200, 192, 176), Material::Stone, Relief::round(4, 1, 2.6));
        // Starting 7 units left of the middle puts the lamp, which hangs 7 to the right, over the
        // door's centre.
        wallLamp(b, QPointF(d.center().x() - 7, d.top() - 11));
    }
    // Lifebuoys and a net hung on the wall.
    lifebuoy(b, QPointF(box.left() + dw, mid + 34), 5);
    lifebuoy(b, QPointF(box.left() + dw * 2, mid + 34), 5);
    QPainterPath net;
    net.moveTo(box.right() - 30, mid + 2);
    net.quadTo(box.right() - 18, mid + 16, box.right() - 4, mid + 2);
    net.lineTo(box.right() - 8, mid + 26);
    net.quadTo(box.right() - 18, mid + 30, box.right() - 26, mid + 22);
    net.closeSubpath();
    const QColor nc = vary(QColor(150, 70, 50), r);
    L.fill(net, Colours::alpha(nc, 0.8), Material::Cloth, Relief::round(4, 2, 3));
    QPainterPath mesh;
    // Each step adds two crossing diagonals, 30 by 30 units. Starting 30 to the left and ending
    // near 30 to the right covers the hanging net on both sides before the mesh is clipped to it.
    for (double t = -30; t < 30; t += 3) {
        mesh.moveTo(box.right() - 30 + t, mid);
        mesh.lineTo(box.right() - 30 + t + 30, mid + 30);
        mesh.moveTo(box.right() - 30 + t + 30, mid);
        mesh.lineTo(box.right() - 30 + t, mid + 30);
    }
    QPainterPathStroker ms;
    ms.setWidth(0.35);
    L.paint(ms.createStroke(mesh).intersected(net), Colours::shade(nc, 0.5));
}

} // namespace zorvik::art::nightcity

namespace zorvik::art::nightcity {

// Draws the hill first, then houses row by row from the top down, then the church over them. The
// houses ask ground how high the hill is at their place, so they follow its outline. peak.x() has
// to lie strictly between x0 and x1, because each slope divides by its distance from the peak.
void hillTown(Brush& b, double x0, double x1, double baseY, QPointF peak)
{
    auto& L = b.layer;
    SeededRandom& r = b.rng;
    // The hill's outline: a smooth rise to the peak and down again, a little uneven.
    auto ground = [&](double x) {
        const double t = x < peak.x() ? (x - x0) / (peak.x() - x0) : (x1 - x) / (x1 - peak.x());
        // Clamping holds the foot of the hill level for points just outside the range, which a
        // house near x1 can ask for when its middle is taken.
        const double s = std::clamp(t, 0.0, 1.0);
        // The s terms ease the slope at foot and top: a quarter of the way gives about 0.16 of the
        // height, halfway gives half. The sine adds up to 3 units either way, at the peak as well.
        return baseY - (baseY - peak.y()) * (s * s * (3 - 2 * s)) + 3 * std::sin(x * 0.07);
    };
    QPainterPath hill;
    hill.moveTo(x0, baseY + 2);
    for (double x = x0; x <= x1; x += 4)
        hill.lineTo(x, ground(x));
    hill.lineTo(x1, baseY + 2);
    hill.closeSubpath();
    shadedFill(L, hill, hill.boundingRect(), QColor(54, 66, 70), QColor(40, 50, 58), Material::Foliage, Relief::round(6, 20, 0));
    // Rows of houses from the top of the hill down to the water, nearer rows in front.
    const QColor walls[] = {QColor(200, 180, 150), QColor(170, 150, 170), QColor(150, 170, 180), QColor(210, 190, 120), QColor(190, 130, 110), QColor(230, 220, 200)};
    const QColor roofs[] = {QColor(150, 70, 50), QColor(120, 60, 50), QColor(80, 80, 96), QColor(160, 90, 60)};
    for (double y = peak.y() + 14; y < baseY + 1; y += 11) {
        double x = x0 + r.range(0, 10);
        while (x < x1 - 8) {
            const double hw = r.range(11, 20), hh = r.range(9, 14);
            // The ground is taken at the middle of the house, so on a slope one corner may stand
            // off the outline.
            const double g = ground(x + hw * 0.5);
            // Larger y is lower, so this skips places where the hill's surface is below the row.
            // For a row at 100, ground at 105 is skipped and ground at 90 gets a house. Each
            // branch moves x on, so the row ends.
            if (g > y - 2) {   // the hill is not that high here
                x += hw;
                continue;
            }
            if (r.chance(0.18)) {   // a tree between the houses
                L.fill(ellipse(QPointF(x + 5, y - 6), 6, 7), vary(QColor(40, 60, 50), r, 0.04), Material::Foliage, Relief::dome(6, 2));
                x += 12;
                continue;
            }
            // Walls go 4 units below the row line. The next row is 11 lower and its houses are at
            // least 9 high, so where one stands in front it hides that foot.
            const QRectF box(x, y - hh, hw, hh + 4);
            // The range must match the six wall colours, as the one for the roofs must match its
            // four.
            L.fill(rect(box), vary(walls[r.integer(0, 5)], r, 0.05), Material::Plaster, Relief::round(3, 1, 1.5));
            const double rh = hw * r.range(0.3, 0.45);
            L.fill(polygon({QPointF(box.left() - 1.2, box.top() + 0.5), QPointF(box.center().x(), box.top() - rh), QPointF(box.right() + 1.2, box.top() + 0.5)}),
                   vary(roofs[r.integer(0, 3)], r, 0.05), Material::Brick, Relief::round(4, 1.5, 2));
            // A house 11 wide gets two windows and one 20 wide gets four.
            for (double wx = box.left() + 2; wx < box.right() - 2.5; wx += 4.2) {
                const bool lit = r.chance(0.45);
                const QRectF win(wx, box.top() + 3, 2, 3);
                // Only lit windows draw a colour from r and add a glow; the others share one fixed
                // dark blue.
                const QColor light = lit ? windowLight(r) : QColor(40, 44, 70);
                L.fill(rect(win), light, Material::Plain, Relief::flat(3.2));
                if (lit)
                    b.glows.halo(win.center(), 3.5, Colours::alpha(light, 0.3));
            }
            x += hw + r.range(0.5, 3);
        }
    }
    // The church on the top.
    const QRectF nave(peak.x() - 16, peak.y() - 12, 32, 16);
    L.fill(rect(nave), QColor(220, 210, 190), Material::Stone, Relief::round(4, 1.5, 2));
    L.fill(polygon({QPointF(nave.left() - 1, nave.top() + 0.5), QPointF(nave.center().x(), nave.top() - 8), QPointF(nave.right() + 1, nave.top() + 0.5)}),
           QColor(90, 110, 100), Material::Metal, Relief::round(5, 1.5, 3));
    // The tower begins 24 units from the nave's left edge and covers its right end; with its roof
    // it rises 50 units above the peak.
    const QRectF tower(peak.x() + 8, peak.y() - 34, 10, 38);
    L.fill(rect(tower), QColor(225, 215, 196), Material::Stone, Relief::round(5, 1.5, 3));
    L.fill(polygon({QPointF(tower.left() - 1, tower.top()), QPointF(tower.center().x(), tower.top() - 16), QPointF(tower.right() + 1, tower.top())}),
           QColor(90, 120, 110), Material::Metal, Relief::round(6, 2, 4));
    L.fill(ellipse(QPointF(tower.center().x(), tower.top() + 7), 2.8, 2.8), QColor(250, 235, 180), Material::Plain, Relief::flat(5.5));
    b.glows.halo(QPointF(tower.center().x(), tower.top() + 7), 9, QColor(255, 230, 160, 110));
    // The last window ends 22 units from the nave's left edge, 2 short of the tower, so none is
    // cut by it.
    for (double wx : {nave.left() + 5, nave.left() + 12, nave.left() + 19}) {
        QPainterPath arch;
        arch.addRoundedRect(QRectF(wx, nave.top() + 4, 3, 7), 1.4, 1.4);
        L.fill(arch, QColor(255, 200, 120), Material::Plain, Relief::flat(4.2));
        b.glows.halo(QPointF(wx + 1.5, nave.top() + 7), 5, QColor(255, 200, 120, 90));
    }
}

} // namespace zorvik::art::nightcity
