/*
 * Draws market and camp props into a LitLayer, one free function per kind of object, each given a
 * generator, an anchor point and sizes. Y grows downward, so heights are subtracted from the
 * anchor; the lantern and the hanging carpet instead hang below theirs. A function usually lays a
 * contact shadow, fills or strokes the main shape with a material and relief, then adds flat
 * colour with paint and grooves with carve, mostly clipped to that shape. Later calls go over
 * earlier ones, so their order is part of the picture. Random values are drawn in sequence, so an
 * added or moved draw changes the look of what follows it.
 */
#include "Common.h"

#include <algorithm>
#include <cmath>

// Wares of the bazaar and the camp: pottery, sacks of spice, baskets, rugs, lamps.
namespace zorvik::art::desert {

namespace {

// Five earthy tones and two bluish ones. The order is free, but the balance of blue against red in
// an entry matters: jar() reads it to tell glazed pots from bare clay.
const std::vector<QColor> kClay{QColor(196, 104, 62), QColor(176, 86, 50), QColor(212, 150, 96), QColor(226, 196, 150),
                                QColor(160, 96, 70), QColor(70, 120, 150), QColor(40, 132, 140)};
// Shared by the dyed band of the basket, the rolled carpets, the saddle's blanket and tassels, and
// the cushions, so a change here recolours all of them.
const std::vector<QColor> kDye{QColor(172, 38, 42), QColor(196, 110, 36), QColor(34, 62, 120), QColor(230, 186, 92),
                               QColor(112, 40, 70), QColor(40, 98, 86), QColor(232, 220, 196), QColor(60, 40, 36)};

// A body of revolution from its half widths at heights 0 (foot) … 1 (lip).
QPainterPath profile(QPointF base, double height, const std::vector<double>& halfWidths)
{
    // Needs at least two half widths: the heights are spaced by dividing by n - 1, and the path
    // starts from the first entry. The spacing is even, so five entries sit at 0, 1/4, 1/2, 3/4
    // and 1 of the height.
    std::vector<QPointF> right, left;
    const std::size_t n = halfWidths.size();
    for (std::size_t k = 0; k < n; ++k) {
        const double y = base.y() - height * double(k) / double(n - 1);
        right.emplace_back(base.x() + halfWidths[k], y);
        left.emplace_back(base.x() - halfWidths[k], y);
    }
    // The outline runs up the right side from the foot, across the lip and down the left side,
    // which makes one closed shape.
    QPainterPath p(right.front());
    // Inner points are control points and the curve passes through the midpoints between them, so
    // the joints stay smooth. The silhouette therefore need not reach an inner half width: values
    // 0.3, 0.5, 0.3 give a belly that stays narrower than 0.5. Only the foot and the lip are met
    // exactly.
    for (std::size_t k = 1; k + 1 < n; ++k)
        p.quadTo(right[k], (right[k] + right[k + 1]) * 0.5);
    p.lineTo(right.back());
    p.lineTo(left.back());
    // The decrement inside the condition makes the body see k from n - 2 down to 1. This keeps the
    // unsigned index from wrapping below zero and leaves both end points to the straight lines.
    for (std::size_t k = n - 1; k-- > 1;)
        p.quadTo(left[k], (left[k] + left[k - 1]) * 0.5);
    p.lineTo(left.front());
    p.closeSubpath();
    return p;
}

// Cuts a horizontal strip out of a body, from y0 at its upper edge to y1 at its lower one. The
// rectangle is one unit wider than the body on each side, so the body's own outline alone decides
// where the strip ends.
QPainterPath band(const QPainterPath& body, double y0, double y1)
{
    QPainterPath r;
    const QRectF box = body.boundingRect();
    r.addRect(QRectF(box.left() - 1, y0, box.width() + 2, y1 - y0));
    return body.intersected(r);
}

} // namespace

// Draws one pot standing on base. A negative kind asks for a random one; 0 to 3 choose a named
// shape and any other value falls to the default. Each shape is a list of half widths from foot to
// lip, as fractions of w, which profile() turns into an outline.
void jar(LitLayer& l, Rng r, QPointF base, double height, int kind)
{
    if (kind < 0)
        kind = r.integer(0, 4);
    const double w = height * r.range(0.85, 1.05);
    std::vector<double> hw;
    switch (kind) {
    case 0: hw = {0.18, 0.36, 0.45, 0.42, 0.3, 0.16, 0.14, 0.2}; break;        // round pot
    case 1: hw = {0.08, 0.16, 0.26, 0.31, 0.27, 0.14, 0.09, 0.09, 0.13}; break; // amphora
    case 2: hw = {0.2, 0.32, 0.35, 0.28, 0.16, 0.1, 0.1, 0.15}; break;         // jug
    case 3: hw = {0.2, 0.4, 0.5, 0.5, 0.46}; break;                            // wide bowl-pot
    default: hw = {0.16, 0.3, 0.38, 0.36, 0.26, 0.2, 0.24}; break;             // water jar
    }
    // Only the height is cut for the wide pot, while its widths still follow the full height,
    // which makes it squat. With height 40 and w also 40, the widest half width is about 20 and
    // the pot is 22 tall.
    const double h = kind == 3 ? height * 0.55 : height;
    // Each level gets its own small change of width, so two pots of one kind differ in outline.
    // Both sides use the same value, so the pot stays symmetrical.
    for (auto& v : hw)
        v *= w * r.range(0.95, 1.05);
    // Taken after the jitter, because the shadow, handles, relief and marks are all sized from the
    // pot as it is really drawn.
    const double maxHalf = *std::max_element(hw.begin(), hw.end());
    QColor clay = vary(Colours::pick(kClay, r), r, 0.1);
    // Decided on the varied colour, not on the table entry. It switches the material to glass and
    // the painted ink to a pale cream that shows against blue.
    const bool glazed = clay.blue() > clay.red();
    l.contactShadow(base + QPointF(maxHalf * 0.4, 0.5), maxHalf * 1.5, maxHalf * 0.45, 0.6);
    const QPainterPath body = profile(base, h, hw);
    // Handles first, so the body overlaps their roots.
    if (kind == 1 || kind == 2) {
        // Handles spring from 0.82 of the height and come back to the body at half height. They
        // use hw[6], so kinds 1 and 2 must keep at least seven half widths. In their tables that
        // entry lies in the neck, at 6/8 and 6/7 of the height, and the factor 0.9 starts the
        // handle inside the clay. The jug skips the left side and keeps a single handle.
        const double top = base.y() - h * 0.82;
        for (int side : {-1, 1}) {
            if (kind == 2 && side < 0)
                continue;
            QPainterPath handle(QPointF(base.x() + side * hw[6] * 0.9, top));
            handle.cubicTo(QPointF(base.x() + side * maxHalf * 1.35, top - h * 0.04), QPointF(base.x() + side * maxHalf * 1.3, base.y() - h * 0.55),
                           QPointF(base.x() + side * maxHalf * 0.8, base.y() - h * 0.5));
            l.stroke(handle, std::max(1.2, h * 0.06), clay, glazed ? Material::Glass : Material::Plaster, maxHalf * 0.5);
        }
    }
    l.fill(body, clay, glazed ? Material::Glass : Material::Plaster, Relief::round(std::min(12.0, maxHalf * 0.9), maxHalf * 0.95));
    // Painted bands and a row of marks: every pot its own pattern.
    const QColor ink = glazed ? QColor(236, 226, 196) : Colours::pick({QColor(70, 36, 28), QColor(240, 220, 180), QColor(40, 40, 60)}, r);
    const int bands = r.integer(0, 2);
    for (int b = 0; b < bands; ++b) {
        // Each band has its own height and thickness, and two of them may overlap. The range of
        // 0.3 to 0.7 keeps them around the belly, clear of foot and lip.
        const double y = base.y() - h * r.range(0.3, 0.7);
        const double t = std::max(0.8, h * r.range(0.03, 0.07));
        l.paint(band(body, y, y + t), ink);
    }
    if (r.chance(0.6)) {
        const double y = base.y() - h * r.range(0.4, 0.6);
        QPainterPath marks;
        const int n = r.integer(4, 7);
        // The marks divide the full width of the belly, each centred in its share. With maxHalf 10
        // and four marks the step is 5 and the centres lie at -7.5, -2.5, 2.5 and 7.5 from the
        // axis.
        const double step = 2 * maxHalf / n;
        const bool zig = r.chance(0.5);
        for (int k = 0; k < n; ++k) {
            const double x = base.x() - maxHalf + step * (k + 0.5);
            if (zig) {
                marks.moveTo(x - step * 0.4, y);
                marks.lineTo(x, y - step * 0.5);
                marks.lineTo(x + step * 0.4, y);
                marks.closeSubpath();
            } else {
                marks.addEllipse(QPointF(x, y), step * 0.22, step * 0.22);
            }
        }
        // At the chosen height the pot may be narrower than maxHalf, so the outer marks can reach
        // past its edge. The intersection trims them, which also lets them seem to run on round
        // the side.
        l.paint(marks.intersected(body), Colours::alpha(ink, 0.85));
    }
    // The lip and the dark mouth.
    const double lip = hw.back();
    // Both ellipses are centred on the flat top of the outline. The lip is slightly wider than the
    // last half width and covers that straight edge, then the smaller dark one goes over it and
    // leaves a ring of clay.
    const QPointF mouth(base.x(), base.y() - h);
    l.fill(ellipse(mouth, lip * 1.05, std::max(0.8, lip * 0.35)), Colours::shade(clay, 1.08), Material::Plaster,
           Relief::round(maxHalf * 0.9, 0.8, maxHalf * 0.7));
    l.fill(ellipse(mouth + QPointF(0, 0.1), lip * 0.72, std::max(0.5, lip * 0.22)), QColor(40, 22, 16), Material::Plain,
           Relief::flat(maxHalf * 0.5));
}

// Draws a sack on base in one of three forms. The spice colour shows only in the heaped and
// slumped forms, because the tied one returns before the heap is drawn.
void sack(LitLayer& l, Rng r, QPointF base, double size, const QColor& spice)
{
    const QColor cloth = vary(Colours::pick({QColor(168, 136, 96), QColor(150, 118, 84), QColor(182, 154, 112), QColor(140, 112, 86), QColor(196, 176, 140),
                                             QColor(120, 104, 84)},
                                            r),
                              r);
    // Open and heaped, tied shut at the neck, or slumped low with its rim folded wide.
    const int kind = r.chance(0.55) ? 0 : (r.chance(0.5) ? 1 : 2);
    // The slumped form is drawn wider and lower than the other two. Note that w is a half width:
    // the outline reaches about 1.05 w to either side.
    const double w = size * (kind == 2 ? r.range(0.55, 0.65) : r.range(0.4, 0.56)), h = size * (kind == 2 ? r.range(0.6, 0.75) : r.range(0.78, 1.08));
    const double lean = r.spread(0.12);
    l.contactShadow(base + QPointF(w * 0.3, 0.5), w * 1.5, w * 0.4, 0.6);
    // Places a point relative to base and shears it by height. Since y is negative above the
    // ground, a lean of 0.1 moves a point 20 units up by 2 units to the right, while points on the
    // ground stay put. Body, creases and top all go through it, so they tilt together.
    auto at = [&](double x, double y) { return base + QPointF(x - lean * y, y); };
    std::vector<QPointF> pts;
    if (kind == 1)
        pts = {at(-w * 0.95, -h * 0.05), at(-w * 1.05, -h * 0.4), at(-w * 0.7, -h * 0.78), at(-w * 0.2, -h * 0.9), at(w * 0.2, -h * 0.9),
               at(w * 0.7, -h * 0.78),   at(w * 1.05, -h * 0.4),  at(w * 0.95, -h * 0.05), at(0, h * 0.04)};
    else
        pts = {at(-w * 0.95, -h * 0.05), at(-w * 1.05, -h * 0.45), at(-w * 0.9, -h * 0.86), at(0, -h * 0.9),
               at(w * 0.9, -h * 0.86),   at(w * 1.05, -h * 0.45),  at(w * 0.95, -h * 0.05), at(0, h * 0.04)};
    // Every outline point is nudged before smoothing, so the cloth looks lumpy. The list must be
    // complete by now, since the body used for clipping below is built from the nudged points.
    for (auto& p : pts)
        p += QPointF(r.spread(w * 0.08), r.spread(w * 0.06));
    const QPainterPath body = smoothClosed(pts);
    l.fill(body, cloth, Material::Cloth, Relief::round(std::min(10.0, w * 0.8), w * 0.9));
    // Woven stripes or a merchant's stencilled mark on some.
    if (r.chance(0.35)) {
        const QColor ink = Colours::pick({QColor(150, 40, 30), QColor(40, 60, 110), QColor(60, 90, 50), QColor(90, 50, 40)}, r);
        const double y = base.y() - h * r.range(0.3, 0.5);
        for (int k = 0; k < 2; ++k) {
            QPainterPath stripe;
            // The stripes are made far wider than the sack and ignore its lean; clipping to the
            // body gives them their ends. The second lies 0.1 h below the first and each is half
            // that thick, so the gap equals a stripe.
            stripe.addRect(QRectF(base.x() - w * 2, y + k * h * 0.1, w * 4, h * 0.05));
            l.paint(stripe.intersected(body), Colours::alpha(ink, 0.75));
        }
    } else if (r.chance(0.3)) {
        const QPointF m = at(r.spread(w * 0.2), -h * 0.45);
        const double d = w * r.range(0.22, 0.32);
        // A diamond outline, not a filled one, centred near the middle of the front and cut to the
        // body in case it strays over the edge.
        l.paint(thin(polygon({m + QPointF(-d, 0), m + QPointF(0, -d * 1.2), m + QPointF(d, 0), m + QPointF(0, d * 1.2)}), std::max(0.6, w * 0.08)).intersected(body),
                QColor(70, 40, 30, 150));
    }
    // A few creases running down from the rim or the neck.
    for (int k = 0; k < 3; ++k) {
        const double x = r.range(-w * 0.6, w * 0.6);
        l.carve(thin(curve(at(x, -h * 0.8), at(x + r.spread(w * 0.3), -h * 0.5), at(x + r.spread(w * 0.3), -h * 0.3)), 0.7), -0.8);
    }
    // Lies just under the top of the outline at 0.9 h, so the neck, the rolled rim and the heap
    // all overlap the cloth and leave no gap.
    const QPointF top = at(0, -h * 0.88);
    if (kind == 1) {
        // Gathered to a neck, tied with cord, a tuft of cloth above.
        l.fill(polygon({top + QPointF(-w * 0.22, 1), top + QPointF(w * 0.22, 1), top + QPointF(w * 0.14, -h * 0.1), top + QPointF(-w * 0.14, -h * 0.1)}),
               Colours::shade(cloth, 0.95), Material::Cloth, Relief::round(w * 0.7, w * 0.12, w * 0.5));
        l.stroke(line(top + QPointF(-w * 0.2, -h * 0.04), top + QPointF(w * 0.2, -h * 0.04)), std::max(0.8, w * 0.1), QColor(120, 80, 50), Material::Straw,
                 w * 0.8);
        l.fill(blob(top + QPointF(0, -h * 0.14), w * 0.34, h * 0.07, r, 0.3, 7), Colours::shade(cloth, 1.08), Material::Cloth,
               Relief::round(w * 0.7, w * 0.15, w * 0.5));
        // A tied sack is finished here. The rim and the heap below belong to the open forms.
        return;
    }
    // The slumped sack gets a rim wider than its own body and a thicker one, which reads as cloth
    // folded outwards. Its heap is also lower, so the rim stays prominent.
    const double rim = kind == 2 ? 1.12 : 0.95;
    l.stroke(curve(top + QPointF(-w * rim, 0), top + QPointF(0, w * 0.35), top + QPointF(w * rim, 0)), std::max(1.5, h * (kind == 2 ? 0.2 : 0.14)),
             Colours::shade(cloth, 1.18), Material::Cloth, w * 0.9);
    // The heap of spice, a dome with a grain of its own, sometimes a scoop stuck in.
    const double peak = kind == 2 ? r.range(0.35, 0.5) : r.range(0.55, 0.85);
    // Shifts the summit sideways, so heaps are not all alike. The foot of the heap stays at 0.85 w
    // on both sides, inside the rim whatever the shift.
    const double px = r.spread(w * 0.25);
    QPainterPath heap;
    heap.moveTo(top + QPointF(-w * 0.85, 0));
    // The peak is measured in half widths: with w 20 and peak 0.6 the summit is 12 above the rim.
    // The last curve closes the heap with a sag of 0.15 w, half the offset of its control point,
    // so its lower edge follows the near side of the opening.
    heap.quadTo(top + QPointF(px - w * 0.3, -w * peak * 1.05), top + QPointF(px, -w * peak));
    heap.quadTo(top + QPointF(px + w * 0.35, -w * peak * 1.05), top + QPointF(w * 0.85, 0));
    heap.quadTo(top + QPointF(0, w * 0.3), top + QPointF(-w * 0.85, 0));
    l.fill(heap, vary(spice, r, 0.08, 0.015), Material::Sand, Relief::round(w * 0.9 + 1.5, w * 0.45, w * 0.65));
    if (r.chance(0.2)) {
        const QPointF s = top + QPointF(r.spread(w * 0.4), -w * 0.5);
        l.stroke(line(s, s + QPointF(w * 0.5, -w * 0.9)), std::max(0.8, w * 0.12), QColor(150, 110, 70), Material::Wood, w + 2);
        l.fill(ellipse(s, w * 0.22, w * 0.14), QColor(180, 170, 160), Material::Metal, Relief::flat(w * 0.9 + 2.5));
    }
}

// Draws a basket that widens from 0.7 w at the foot to w at the rim, filled with one of four kinds
// of fruit. Pass 0 to 3 to choose the fruit, or a negative number for a random one; a larger
// number would index past the table.
void basket(LitLayer& l, Rng r, QPointF base, double size, int contents)
{
    const QColor straw = vary(Colours::pick({QColor(196, 156, 92), QColor(178, 132, 74), QColor(210, 176, 114)}, r), r);
    const double w = size * r.range(0.5, 0.62), h = size * r.range(0.42, 0.6);
    l.contactShadow(base + QPointF(w * 0.3, 0.5), w * 1.4, w * 0.35, 0.6);
    std::vector<QPointF> pts{base + QPointF(-w * 0.7, 0), base + QPointF(-w, -h), base + QPointF(w, -h), base + QPointF(w * 0.7, 0)};
    QPainterPath body = polygon(pts);
    l.fill(body, straw, Material::Straw, Relief::round(std::min(9.0, w * 0.7), w * 0.8));
    // Woven rows: a groove and a darker line each.
    const double row = std::max(1.6, h / 5);
    for (double y = base.y() - row; y > base.y() - h + 0.5; y -= row) {
        QPainterPath g;
        g.addRect(QRectF(base.x() - w - 1, y - 0.35, 2 * w + 2, 0.7));
        // The same clipped strip serves for the groove and for its dark line, so the two coincide
        // exactly along the sloping sides.
        g = g.intersected(body);
        l.carve(g, -0.7);
        l.paint(g, Colours::alpha(Colours::shade(straw, 0.6), 0.7));
    }
    if (r.chance(0.5)) {   // a band dyed in colour
        QPainterPath g;
        const double y = base.y() - h * 0.55;
        g.addRect(QRectF(base.x() - w - 1, y, 2 * w + 2, row * 0.9));
        l.paint(g.intersected(body), Colours::alpha(Colours::pick(kDye, r), 0.85));
    }
    const QPointF rim = base + QPointF(0, -h);
    if (contents < 0)
        contents = r.integer(0, 3);
    static const std::vector<std::vector<QColor>> fruit{
        {QColor(230, 130, 30), QColor(240, 150, 40)},     // oranges
        {QColor(110, 50, 30), QColor(140, 70, 36)},       // dates
        {QColor(170, 30, 40), QColor(190, 50, 50)},       // pomegranates
        {QColor(140, 150, 50), QColor(170, 170, 70)},     // olives, limes
    };
    const auto& palette = fruit[std::size_t(contents)];
    // Dates and olives are smaller than oranges and pomegranates. The radius also sets how many
    // fit in a row, so small fruit gives a fuller basket without further code.
    const double fr = std::max(1.2, w * (contents == 1 || contents == 3 ? 0.18 : 0.3));
    const int rows = 2;
    // The back row, raised by 0.9 of a radius, is drawn first so that the front row covers its
    // lower half.
    for (int j = rows - 1; j >= 0; --j) {
        // Fruits overlap, since the count allows only 1.6 radii for each. With w 20 and oranges,
        // the radius is 6 and 40 / 9.6 gives 4 in front and 3 behind. The minimum of two also
        // keeps the division by n - 1 below valid.
        const int n = std::max(2, int(2 * w / (fr * 1.6)) - j);
        for (int k = 0; k < n; ++k) {
            // Spreads the centres evenly between one radius inside each edge, then nudges them.
            // For four fruits of radius 6 and w 20 that is -14, -4.7, 4.7 and 14 from the middle.
            const double x = rim.x() - w + fr + (2 * w - 2 * fr) * (n == 1 ? 0.5 : double(k) / (n - 1)) + r.spread(fr * 0.2);
            const QPointF c(x, rim.y() - j * fr * 0.9 - fr * 0.3 + r.spread(fr * 0.15));
            l.fill(ellipse(c, fr, fr * (contents == 1 ? 0.75 : 0.95)), vary(Colours::pick(palette, r), r, 0.08), Material::Plain,
                   bump(w * 0.7 + fr + j, w * 0.7));
        }
    }
    // Drawn after the fruit, so the rim hides the undersides of the front row and the fruit
    // appears to lie inside.
    l.stroke(line(rim + QPointF(-w, 0), rim + QPointF(w, 0)), std::max(1.2, h * 0.18), Colours::shade(straw, 1.1), Material::Straw, w * 0.75);
}

// Draws a rug lying on the ground, centred on c and seen at a slant. The far edge is shifted by
// skew and the near edge by the same amount the other way, so the outline is a parallelogram.
// Width and depth must not be zero, as both are divided by.
void rug(LitLayer& l, Rng r, QPointF c, double width, double depth, double skew)
{
    const QColor field = vary(Colours::pick({QColor(150, 32, 40), QColor(120, 30, 50), QColor(34, 56, 110), QColor(170, 80, 40)}, r), r, 0.05);
    const QColor border = vary(Colours::pick({QColor(230, 190, 110), QColor(30, 40, 70), QColor(226, 214, 186), QColor(60, 30, 30)}, r), r, 0.05);
    const QColor motif = vary(Colours::pick({QColor(236, 220, 180), QColor(240, 170, 60), QColor(40, 110, 110), QColor(20, 30, 50)}, r), r, 0.05);
    // Gives the outline shrunk by inset. The depth shrinks 1.6 times as fast in proportion: an
    // inset of 0.1 width leaves 0.4 of the width but 0.34 of the depth on each side of the centre.
    // The shift is scaled by the remaining depth, so the slanted sides stay parallel to the outer
    // ones. Insets must stay below 0.3125 of the width, where the depth runs out.
    auto quad = [&](double inset) {
        const double iw = width * 0.5 - inset, id = depth * 0.5 - inset * depth / width * 1.6;
        return polygon({c + QPointF(-iw + skew * id / (depth * 0.5), -id), c + QPointF(iw + skew * id / (depth * 0.5), -id),
                        c + QPointF(iw - skew * id / (depth * 0.5), id), c + QPointF(-iw - skew * id / (depth * 0.5), id)});
    };
    const QPainterPath outer = quad(0);
    l.fill(outer, field, Material::Cloth, Relief::round(0.8, 0.6, 0.3));
    // Subtracting a smaller outline from a larger one leaves a frame. The border takes the outer
    // 0.08 of the width, and the next line puts a thin stripe of motif colour just inside it.
    l.paint(outer.subtracted(quad(width * 0.08)), border);
    l.paint(quad(width * 0.1).subtracted(quad(width * 0.12)), motif);
    // A central medallion and small diamonds in the corners.
    const double mw = width * 0.16, md = depth * 0.28;
    l.paint(polygon({c + QPointF(-mw, 0), c + QPointF(0, -md), c + QPointF(mw, 0), c + QPointF(0, md)}), motif);
    l.paint(polygon({c + QPointF(-mw * 0.5, 0), c + QPointF(0, -md * 0.5), c + QPointF(mw * 0.5, 0), c + QPointF(0, md * 0.5)}), border);
    for (int sx : {-1, 1})
        for (int sy : {-1, 1}) {
            // The corner diamonds follow the slant of the rug: the far pair moves with the far
            // edge and the near pair the opposite way.
            const QPointF d = c + QPointF(sx * width * 0.27 - skew * sy * 0.5, sy * depth * 0.22);
            l.paint(polygon({d + QPointF(-mw * 0.4, 0), d + QPointF(0, -md * 0.35), d + QPointF(mw * 0.4, 0), d + QPointF(0, md * 0.35)}),
                    Colours::shade(motif, 0.9));
        }
    // Fringes at the short ends.
    for (int sx : {-1, 1}) {
        QPainterPath fringe;
        for (int k = 0; k <= 6; ++k) {
            const double t = k / 6.0 - 0.5;
            // Seven strands along each end, placed with the same slant as the sides: at t = -0.5
            // the shift is the full skew of the far edge, at 0.5 its opposite. The strands are a
            // fixed 2.2 units long, whatever the size of the rug.
            const QPointF at = c + QPointF(sx * width * 0.5 - skew * t * 2, t * depth * 0.95);
            fringe.moveTo(at);
            fringe.lineTo(at + QPointF(sx * 2.2, 0));
        }
        l.stroke(fringe, 0.6, QColor(236, 226, 200), Material::Cloth, 0.6);
    }
}

// Draws a carpet hanging down from top, which is the middle of its upper edge. The upper edge is
// straight; only the lower corners and the hem between them are moved at random.
void hangingCarpet(LitLayer& l, Rng r, QPointF top, double width, double height)
{
    const QColor field = vary(Colours::pick({QColor(150, 32, 40), QColor(110, 30, 60), QColor(30, 56, 110), QColor(176, 90, 40), QColor(40, 90, 80)}, r), r, 0.05);
    const QColor border = vary(Colours::pick({QColor(230, 190, 110), QColor(30, 40, 70), QColor(226, 214, 186)}, r), r, 0.05);
    const QColor motif = vary(Colours::pick({QColor(236, 220, 180), QColor(240, 170, 60), QColor(40, 130, 120), QColor(20, 30, 50)}, r), r, 0.05);
    // Hanging from a rail: a soft wave along the bottom.
    QPainterPath cloth(top + QPointF(-width * 0.5, 0));
    cloth.lineTo(top + QPointF(width * 0.5, 0));
    cloth.lineTo(top + QPointF(width * 0.5 + r.spread(1), height));
    cloth.quadTo(top + QPointF(0, height + r.spread(2)), top + QPointF(-width * 0.5 + r.spread(1), height));
    cloth.closeSubpath();
    l.fill(cloth, field, Material::Cloth, Relief::round(3, 2, 1));
    QPainterPath inner;
    // A plain rectangle inset by a tenth of the width on all sides. The border is whatever cloth
    // lies outside it, so the uneven hem is absorbed by the border and the field keeps straight
    // edges.
    inner.addRect(QRectF(top.x() - width * 0.5 + width * 0.1, top.y() + width * 0.1, width * 0.8, height - width * 0.2));
    l.paint(cloth.subtracted(inner), border);
    // A column of medallions down the field.
    const int n = std::max(1, int(height / (width * 0.7)));
    for (int k = 0; k < n; ++k) {
        const QPointF m = top + QPointF(0, height * (k + 0.5) / n);
        // The half height is at most 0.4 of a slot, so neighbouring medallions stay apart, and at
        // most 0.35 of the width, so a lone one on a long carpet is not drawn out.
        const double mw = width * 0.28, mh = std::min(height / n * 0.4, width * 0.35);
        l.paint(polygon({m + QPointF(-mw, 0), m + QPointF(0, -mh), m + QPointF(mw, 0), m + QPointF(0, mh)}), motif);
        l.paint(ellipse(m, mw * 0.3, mh * 0.3), border);
    }
    // Vertical folds.
    for (int k = 1; k < 3; ++k) {
        QPainterPath f;
        const double x = top.x() - width * 0.5 + width * k / 3 + r.spread(1);
        f.addRect(QRectF(x, top.y() + 1, 0.8, height - 1));
        // The fold lines run the full height, while the hem may end higher at that point, so they
        // are cut to the cloth.
        l.carve(f.intersected(cloth), -0.6);
    }
}

// Draws a rolled carpet in one of two poses. Upright, base is the middle of its foot; lying, base
// is its left end on the ground and the roll extends to the right by length.
void rolledCarpet(LitLayer& l, Rng r, QPointF base, double length, bool upright)
{
    const QColor colour = vary(Colours::pick(kDye, r), r, 0.06);
    const double rad = length * r.range(0.1, 0.14);
    if (upright) {
        // Stood on end: the pattern winds round the roll, the top shows the spiral of the pile.
        l.contactShadow(base + QPointF(rad * 0.6, 0), rad * 2, rad * 0.5, 0.6);
        const QPointF top = base + QPointF(r.spread(length * 0.08), -length);
        const QPainterPath body = thin(line(base, top), rad * 2);
        QPainterPathStroker st;
        st.setWidth(rad * 2);
        // Flat caps end the roll squarely at foot and top, so it is no longer than asked and the
        // end ellipse fits on it. This path also clips the pattern and the end bands.
        st.setCapStyle(Qt::FlatCap);
        const QPainterPath roll = st.createStroke(line(base, top));
        l.fill(roll, colour, Material::Cloth, Relief::round(rad + 2, rad));
        const QColor motif = Colours::pick({QColor(236, 210, 150), QColor(30, 40, 70), QColor(240, 236, 220)}, r);
        const QColor border = Colours::pick({QColor(200, 120, 40), QColor(30, 90, 90), QColor(120, 30, 40)}, r);
        QPainterPath marks;
        const int n = std::max(3, int(length / (rad * 1.6)));
        for (int k = 0; k < n; ++k) {
            // Diamonds alternate 0.3 rad left and right of the axis as they climb, which suggests
            // a pattern winding round. With a half width of 0.45 rad they reach 0.75 rad and stay
            // within the roll.
            const QPointF m = base + (top - base) * ((k + 0.5) / n) + QPointF(((k % 2) ? 0.3 : -0.3) * rad, 0);
            marks.addPolygon(QPolygonF({m + QPointF(-rad * 0.45, 0), m + QPointF(0, -rad * 0.6), m + QPointF(rad * 0.45, 0), m + QPointF(0, rad * 0.6)}));
        }
        l.paint(marks.intersected(roll), motif);
        for (double t : {0.06, 0.94}) {
            const QPointF b = base + (top - base) * t;
            l.paint(thin(line(b - QPointF(rad, 0), b + QPointF(rad, 0)), length * 0.05).intersected(roll), border);
        }
        l.fill(ellipse(top, rad, rad * 0.4), Colours::shade(colour, 0.9), Material::Cloth, Relief::flat(rad + 2));
        QPainterPath spiral(top);
        // The radius grows with the angle and the height is flattened by 0.4, like the ellipse
        // beneath. The last step, t = 13.5, ends after a little over two turns at 0.96 of the
        // radius, so the line stays on the end face.
        for (double t = 0; t < 14; t += 0.5)
            spiral.lineTo(top + QPointF(std::cos(t) * rad * t / 14, std::sin(t) * rad * 0.4 * t / 14));
        l.paint(thin(spiral, 0.5), Colours::shade(colour, 0.5));
        (void)body;
    } else {
        l.contactShadow(base + QPointF(length * 0.5, 0), length * 0.6, rad * 0.6, 0.6);
        // The axis is raised by the radius, so the underside of the roll rests at the height of
        // base.
        const QPointF a = base + QPointF(0, -rad), b = base + QPointF(length, -rad);
        l.stroke(line(a, b), rad * 2, colour, Material::Cloth, rad * 1.6, Qt::FlatCap);
        for (int k = 1; k < 5; ++k) {
            QPainterPath s;
            s.addRect(QRectF(a.x() + length * k / 5, a.y() - rad, length * 0.04, rad * 2));
            l.paint(s, Colours::pick({QColor(236, 210, 150), QColor(30, 40, 70), QColor(200, 120, 40)}, r));
        }
        // Only the right end is shown, as a narrow upright ellipse. The spiral over it is squeezed
        // sideways to 0.35 to stay within the ellipse's 0.4.
        l.fill(ellipse(b, rad * 0.4, rad), Colours::shade(colour, 0.85), Material::Cloth, Relief::round(rad * 1.6, rad * 0.3));
        QPainterPath spiral(b);
        for (double t = 0; t < 12; t += 0.5)
            spiral.lineTo(b + QPointF(std::cos(t) * rad * 0.35 * t / 12, std::sin(t) * rad * t / 12));
        l.paint(thin(spiral, 0.6), Colours::shade(colour, 0.5));
    }
}

// Draws a lantern hanging from hook. The chain has a random length and the rest is placed from its
// lower end, so the foot comes to between 1.25 and 1.65 times size below the hook; leave that much
// room.
void lantern(LitLayer& l, Rng r, QPointF hook, double size)
{
    const QColor brass = vary(QColor(190, 150, 70), r, 0.08);
    const QColor glass = Colours::pick({QColor(200, 60, 50), QColor(50, 130, 170), QColor(230, 170, 60), QColor(60, 150, 90), QColor(150, 60, 150)}, r);
    const double w = size * 0.32, chain = size * r.range(0.2, 0.6);
    l.stroke(line(hook, hook + QPointF(0, chain)), 0.7, QColor(90, 70, 40), Material::Metal, 14);
    const QPointF top = hook + QPointF(0, chain);
    // Cap, glass body in panels and a pointed foot.
    l.fill(polygon({top + QPointF(-w * 0.4, size * 0.12), top, top + QPointF(w * 0.4, size * 0.12)}), brass, Material::Metal, Relief::round(15, 1, 13));
    QPainterPath body = smoothClosed({top + QPointF(-w * 0.5, size * 0.12), top + QPointF(-w * 1.1, size * 0.4), top + QPointF(-w * 0.6, size * 0.8),
                                      top + QPointF(0, size * 0.85), top + QPointF(w * 0.6, size * 0.8), top + QPointF(w * 1.1, size * 0.4),
                                      top + QPointF(w * 0.5, size * 0.12), top + QPointF(0, size * 0.1)});
    l.fill(body, glass, Material::Glass, Relief::round(16, w * 0.9, 13));
    for (int k = -1; k <= 1; ++k) {
        // The middle rib has k = 0 and so comes out straight, while the outer two bow to either
        // side with the glass. They start at the lower edge of the cap and end under the foot,
        // which is drawn last and covers their tips.
        QPainterPath rib(top + QPointF(k * w * 0.3, size * 0.12));
        rib.quadTo(top + QPointF(k * w * 1.0, size * 0.45), top + QPointF(k * w * 0.35, size * 0.83));
        l.stroke(rib, std::max(0.5, size * 0.035), brass, Material::Metal, 16.5);
    }
    l.stroke(line(top + QPointF(-w * 1.05, size * 0.42), top + QPointF(w * 1.05, size * 0.42)), std::max(0.6, size * 0.05), brass, Material::Metal, 16.5);
    l.fill(polygon({top + QPointF(-w * 0.6, size * 0.8), top + QPointF(w * 0.6, size * 0.8), top + QPointF(0, size * 1.05)}), brass, Material::Metal,
           Relief::round(15, 1, 13));
}

// Draws a box whose front is centred on base and spans width by height. The top and right side
// extend beyond the front by 0.6 d across and 0.5 d up, so a crate 40 wide takes 6 more units on
// the right and 5 more above.
void crate(LitLayer& l, Rng r, QPointF base, double width, double height)
{
    const QColor wood = vary(QColor(150, 108, 66), r, 0.1);
    l.contactShadow(base + QPointF(width * 0.5, 0.5), width * 0.8, width * 0.18, 0.6);
    const double d = width * 0.25;
    const QPointF a = base + QPointF(-width * 0.5, 0);
    // Front, then the lit top and the shaded side.
    l.fill(polygon({a, a + QPointF(width, 0), a + QPointF(width, -height), a + QPointF(0, -height)}), wood, Material::Wood, Relief::flat(d));
    l.fill(polygon({a + QPointF(0, -height), a + QPointF(width, -height), a + QPointF(width + d * 0.6, -height - d * 0.5), a + QPointF(d * 0.6, -height - d * 0.5)}),
           Colours::shade(wood, 1.12), Material::Wood, Relief::flat(d));
    l.fill(polygon({a + QPointF(width, 0), a + QPointF(width + d * 0.6, -d * 0.5), a + QPointF(width + d * 0.6, -height - d * 0.5), a + QPointF(width, -height)}),
           Colours::shade(wood, 0.75), Material::Wood, Relief::flat(d * 0.5));
    // Two grooves at one and two thirds of the height divide the front into three planks; the
    // other faces stay plain.
    for (int k = 1; k < 3; ++k) {
        QPainterPath j;
        j.addRect(QRectF(a.x(), a.y() - height * k / 3 - 0.3, width, 0.6));
        l.carve(j, -0.8);
    }
}

// Draws a pot with the spout on the right and the handle on the left. Both are stroked before the
// body, so the belly covers their roots. The body comes from profile(), with five half widths
// spread over 0.75 of size, and the lid's knob goes on last.
void teapot(LitLayer& l, Rng r, QPointF base, double size)
{
    const QColor metal = vary(Colours::pick({QColor(200, 170, 90), QColor(180, 180, 186), QColor(170, 100, 60)}, r), r, 0.05);
    l.contactShadow(base + QPointF(size * 0.2, 0), size * 0.6, size * 0.15, 0.6);
    l.stroke(curve(base + QPointF(size * 0.3, -size * 0.35), base + QPointF(size * 0.6, -size * 0.4), base + QPointF(size * 0.7, -size * 0.8)),
             std::max(0.8, size * 0.09), metal, Material::Metal, size * 0.35);
    l.stroke(curve(base + QPointF(-size * 0.3, -size * 0.65), base + QPointF(-size * 0.65, -size * 0.45), base + QPointF(-size * 0.28, -size * 0.2)),
             std::max(0.6, size * 0.06), metal, Material::Metal, size * 0.3);
    l.fill(profile(base, size * 0.75, {size * 0.22, size * 0.36, size * 0.34, size * 0.16, size * 0.12}), metal, Material::Metal,
           Relief::round(size * 0.4, size * 0.33));
    l.fill(ellipse(base + QPointF(0, -size * 0.85), size * 0.08, size * 0.08), metal, Material::Metal, bump(size * 0.45, size * 0.3));
}

// Draws a fire centred on c in order of depth: glow, ash, far stones, logs, embers, flames, near
// stones. The ring is drawn in two passes so that the flames rise in front of the far stones but
// behind the near ones.
void campfire(LitLayer& l, Rng r, QPointF c, double size)
{
    l.pool(c, size * 2.2, size * 0.8, QColor(255, 150, 60, 70));
    l.fill(ellipse(c, size * 0.75, size * 0.25), QColor(50, 40, 36), Material::Sand, Relief::flat(0.2));
    // A ring of stones, each its own shape.
    const int n = 11;
    for (int k = 0; k < n; ++k) {
        const double a = 3.14159 + k * 6.283 / n;
        const QPointF p = c + QPointF(std::cos(a) * size * 0.8, std::sin(a) * size * 0.28);
        // Y grows downward, so a positive sine means the near side. With eleven stones, k = 0 to 5
        // are drawn here and k = 6 to 10 in the last loop. Both loops must keep the same angle and
        // threshold, or a stone would be drawn twice or left out.
        if (std::sin(a) > 0.2)
            continue;   // the front stones come after the fire
        l.fill(blob(p, size * 0.14, size * 0.1, r, 0.2, 7), vary(QColor(140, 124, 110), r, 0.15), Material::Stone, Relief::round(size * 0.12, size * 0.1));
    }
    // Logs crossed over the embers, then flames.
    for (int k = 0; k < 3; ++k) {
        const double a = -0.5 + k * 0.5 + r.spread(0.2);
        // Each log runs through the centre from -d to d, so they all cross there. The vertical
        // part is flattened to match the ellipse of the ring.
        const QPointF d(std::cos(a) * size * 0.55, std::sin(a) * size * 0.18);
        l.stroke(line(c - d + QPointF(0, -size * 0.05), c + d + QPointF(0, -size * 0.05)), size * 0.14, vary(QColor(96, 66, 44), r), Material::Bark, size * 0.12);
    }
    l.fill(ellipse(c + QPointF(0, -size * 0.08), size * 0.35, size * 0.1), QColor(255, 120, 30), Material::Plain, Relief::flat(size * 0.1));
    // Builds one flame: dx is its offset from the centre, h its height and wd its half width at
    // the foot. The tip and the control point beside it are moved separately, so the flame bends.
    // It draws from the shared generator, hence the order of the calls affects their shapes.
    auto flame = [&](double dx, double h, double wd, const QColor& col, double z) {
        QPainterPath f(c + QPointF(dx - wd, -size * 0.05));
        f.cubicTo(c + QPointF(dx - wd, -h * 0.5), c + QPointF(dx + r.spread(wd * 0.6), -h * 0.7), c + QPointF(dx + r.spread(wd * 0.5), -h));
        f.cubicTo(c + QPointF(dx + wd * 0.3, -h * 0.6), c + QPointF(dx + wd, -h * 0.4), c + QPointF(dx + wd, -size * 0.05));
        f.closeSubpath();
        l.fill(f, col, Material::Plain, Relief::flat(z));
    };
    // From the outside in: two tall orange tongues, then a yellow one, then a short pale core.
    // Each later one is narrower, so the colours before it remain visible round its edges.
    flame(-size * 0.12, size * 0.8, size * 0.18, QColor(230, 90, 30), size * 0.1);
    flame(size * 0.15, size * 0.95, size * 0.2, QColor(240, 110, 30), size * 0.1);
    flame(0, size * 0.7, size * 0.16, QColor(255, 190, 60), size * 0.12);
    flame(0, size * 0.4, size * 0.09, QColor(255, 240, 170), size * 0.14);
    for (int k = 0; k < n; ++k) {
        const double a = 3.14159 + k * 6.283 / n;
        if (std::sin(a) <= 0.2)
            continue;
        const QPointF p = c + QPointF(std::cos(a) * size * 0.8, std::sin(a) * size * 0.28);
        l.fill(blob(p, size * 0.15, size * 0.11, r, 0.2, 7), vary(QColor(150, 132, 116), r, 0.15), Material::Stone, Relief::round(size * 0.13, size * 0.1));
    }
}

// Draws a saddle set down on base, built up from below: blanket, stripe, tassels, leather seat,
// then the two horns. The blanket and the tassels draw their dyes separately and may come out
// alike.
void saddle(LitLayer& l, Rng r, QPointF base, double size)
{
    const QColor leather = vary(QColor(120, 62, 34), r, 0.1);
    const QColor cloth = Colours::pick(kDye, r);
    l.contactShadow(base + QPointF(size * 0.2, 0), size * 0.7, size * 0.16, 0.6);
    // A blanket over a wooden frame with two horns.
    QPainterPath blanket = smoothClosed({base + QPointF(-size * 0.55, 0), base + QPointF(-size * 0.5, -size * 0.35), base + QPointF(0, -size * 0.42),
                                         base + QPointF(size * 0.5, -size * 0.35), base + QPointF(size * 0.55, 0), base + QPointF(0, size * 0.05)});
    l.fill(blanket, cloth, Material::Cloth, Relief::round(size * 0.25, size * 0.2));
    QPainterPath stripe;
    stripe.addRect(QRectF(base.x() - size, base.y() - size * 0.12, size * 2, size * 0.06));
    l.paint(stripe.intersected(blanket), QColor(236, 214, 160));
    QPainterPath tassels;
    // Six tassels from -0.5 to 0.5 of size in steps of 0.2, hung along the lower hem. They are
    // gathered in one path, so they share a single colour.
    for (int k = 0; k < 6; ++k) {
        const QPointF t = base + QPointF(-size * 0.5 + k * size * 0.2, size * 0.02);
        tassels.addEllipse(t, size * 0.04, size * 0.07);
    }
    l.fill(tassels, Colours::pick(kDye, r), Material::Cloth, bump(1.2));
    l.fill(smoothClosed({base + QPointF(-size * 0.35, -size * 0.3), base + QPointF(-size * 0.3, -size * 0.55), base + QPointF(size * 0.3, -size * 0.55),
                         base + QPointF(size * 0.35, -size * 0.3), base + QPointF(0, -size * 0.25)}),
           leather, Material::Plain, Relief::round(size * 0.35, size * 0.12));
    for (int s : {-1, 1})
        l.stroke(curve(base + QPointF(s * size * 0.25, -size * 0.5), base + QPointF(s * size * 0.3, -size * 0.75), base + QPointF(s * size * 0.22, -size * 0.85)),
                 size * 0.08, QColor(170, 120, 70), Material::Wood, size * 0.4);
}

void cushion(LitLayer& l, Rng r, QPointF c, double size)
{
    // A stuffed floor cushion: puffed sides pinched at the corners into tassels, a woven border
    // and a motif of its own.
    const QColor cloth = vary(Colours::pick(kDye, r), r, 0.06);
    const QColor trim = Colours::pick({QColor(236, 206, 130), QColor(30, 40, 70), QColor(240, 236, 220), QColor(170, 40, 40)}, r);
    const double wx = size * r.range(0.5, 0.62), wy = size * r.range(0.26, 0.34);
    l.contactShadow(c + QPointF(size * 0.2, wy * 0.7), wx * 1.3, wy * 0.8, 0.55);
    // The corners are kept by name because the outline passes through them exactly and the tassels
    // are set on them at the end.
    const QPointF tl = c + QPointF(-wx, -wy), tr = c + QPointF(wx, -wy), br = c + QPointF(wx, wy), bl = c + QPointF(-wx, wy);
    QPainterPath p(tl);
    // Each side bulges by half the offset of its control point: the top reaches 1.175 wy and the
    // sides 1.1 wx, while the corners stay put and look pinched.
    p.quadTo(c + QPointF(0, -wy * 1.35), tr);
    p.quadTo(c + QPointF(wx * 1.2, 0), br);
    p.quadTo(c + QPointF(0, wy * 1.3), bl);
    p.quadTo(c + QPointF(-wx * 1.2, 0), tl);
    p.closeSubpath();
    l.fill(p, cloth, Material::Cloth, Relief::round(std::min(8.0, size * 0.32), size * 0.3));
    // A smaller outline with the same bulge, drawn as a line. Its last curve returns to the
    // starting point, so the trim is closed.
    QPainterPath inner(c + QPointF(-wx * 0.62, -wy * 0.6));
    inner.quadTo(c + QPointF(0, -wy * 0.82), c + QPointF(wx * 0.62, -wy * 0.6));
    inner.quadTo(c + QPointF(wx * 0.75, 0), c + QPointF(wx * 0.62, wy * 0.6));
    inner.quadTo(c + QPointF(0, wy * 0.8), c + QPointF(-wx * 0.62, wy * 0.6));
    inner.quadTo(c + QPointF(-wx * 0.75, 0), c + QPointF(-wx * 0.62, -wy * 0.6));
    l.paint(thin(inner, std::max(0.6, size * 0.05)), trim);
    if (r.chance(0.5)) {
        l.paint(polygon({c + QPointF(-wx * 0.35, 0), c + QPointF(0, -wy * 0.45), c + QPointF(wx * 0.35, 0), c + QPointF(0, wy * 0.45)}), trim);
        l.paint(ellipse(c, wx * 0.1, wy * 0.12), cloth);
    } else {
        for (int k = -1; k <= 1; ++k)
            l.paint(thin(line(c + QPointF(-wx * 0.5, k * wy * 0.3), c + QPointF(wx * 0.5, k * wy * 0.3)), std::max(0.5, size * 0.04)), Colours::alpha(trim, 0.8));
    }
    for (const QPointF& corner : {tl, tr, br, bl}) {
        // Pushes each tassel out along the diagonal by 12 percent of the way from the centre, so
        // that it sits on the tip of the corner and not over the cloth.
        const QPointF out = corner + (corner - c) * 0.12;
        l.fill(ellipse(out, size * 0.05 + 0.4, size * 0.05 + 0.4), trim, Material::Cloth, bump(size * 0.2 + 1));
    }
}

} // namespace zorvik::art::desert

namespace zorvik::art::desert {

// Draws a cart standing on base, with width as the measure for all its parts. The direction only
// mirrors the shafts and the offset of the axle; bed, load and wheel are built round the axle, and
// the shadow falls to the right either way.
void handcart(LitLayer& l, Rng r, QPointF base, double width, bool facingLeft)
{
    // A two-wheeled barrow: a plank bed with low sides on an axle, spoked wheels, shafts resting
    // on the ground, heaped with melons or sacks.
    const QColor wood = vary(QColor(140, 98, 60), r, 0.1);
    const double dir = facingLeft ? -1 : 1;
    const double wheelR = width * 0.2;
    // The axle is one wheel radius above the ground, so the wheel touches it, and a tenth of the
    // width behind base, which leaves room for the shafts in front.
    const QPointF axle = base + QPointF(-dir * width * 0.1, -wheelR);
    l.contactShadow(base + QPointF(width * 0.1, 0.5), width * 0.7, width * 0.1, 0.6);
    // The shafts slope down to the ground ahead.
    for (double off : {-1.5, 1.5})
        l.stroke(line(axle + QPointF(dir * width * 0.1, -wheelR * 0.5 + off), base + QPointF(dir * width * 0.65, off * 0.5)), std::max(1.2, width * 0.03), wood,
                 Material::Wood, 5, Qt::RoundCap);
    // The bed with its sides.
    const QRectF bed(axle.x() - width * 0.4, axle.y() - wheelR * 0.9, width * 0.8, wheelR * 0.75);
    QPainterPath box;
    box.addRect(bed);
    l.fill(box, wood, Material::Wood, Relief::round(8, 0.8, 6));
    for (int k = 1; k < 3; ++k)
        l.carve(thin(line(QPointF(bed.left(), bed.top() + bed.height() * k / 3), QPointF(bed.right(), bed.top() + bed.height() * k / 3)), 0.5), -0.8);
    for (double x : {bed.left() + 1.5, bed.center().x(), bed.right() - 1.5})
        l.stroke(line(QPointF(x, bed.top() - 1), QPointF(x, bed.bottom())), 1.4, Colours::shade(wood, 0.8), Material::Wood, 9, Qt::FlatCap);
    // Its load.
    const bool melons = r.chance(0.5);
    for (int k = 0; k < 7; ++k) {
        // Seven places between 0.12 and 0.88 of the bed, the odd ones set higher, so the load
        // looks piled in two layers.
        const QPointF c(bed.left() + bed.width() * (0.12 + 0.76 * k / 6.0) + r.spread(1), bed.top() - (k % 2 ? 1.5 : 0.2) * width * 0.05);
        if (melons) {
            const double s = width * r.range(0.07, 0.09);
            l.fill(ellipse(c, s * 1.2, s), vary(QColor(90, 130, 60), r, 0.08), Material::Plain, Relief::round(12, s * 0.9, 8));
            l.paint(thin(curve(c + QPointF(-s, 0), c + QPointF(0, -s * 0.5), c + QPointF(s, 0)), 0.5), QColor(200, 220, 150, 150));
        } else if (k % 2 == 0) {
            const double s = width * r.range(0.1, 0.13);
            l.fill(blob(c + QPointF(0, -s * 0.3), s, s * 0.7, r, 0.12, 8), vary(QColor(170, 140, 100), r, 0.08), Material::Cloth, Relief::round(13, s * 0.6, 8));
        }
    }
    // The near wheel, spoked, with an iron tyre.
    const QPointF hub = axle + QPointF(0, wheelR * 0.05);
    l.contactShadow(hub + QPointF(wheelR * 0.3, wheelR), wheelR * 0.8, wheelR * 0.2, 0.6);
    const QPainterPath rim = thin(ellipse(hub, wheelR, wheelR), std::max(1.2, wheelR * 0.16));
    l.fill(rim, Colours::shade(wood, 0.85), Material::Wood, Relief::round(10, wheelR * 0.08, 8));
    l.paint(thin(ellipse(hub, wheelR * 1.02, wheelR * 1.02), std::max(0.6, wheelR * 0.07)), QColor(70, 64, 60));
    for (int k = 0; k < 8; ++k) {
        // Eight spokes an eighth of a turn apart, each slightly off. They stop at 0.92 of the
        // radius, within the thickness of the rim, and the hub drawn last covers the point where
        // they meet.
        const double a = k * 3.1416 / 4 + r.spread(0.05);
        l.stroke(line(hub, hub + QPointF(std::cos(a), std::sin(a)) * wheelR * 0.92), std::max(0.8, wheelR * 0.09), Colours::shade(wood, 0.9), Material::Wood, 10);
    }
    l.fill(ellipse(hub, wheelR * 0.18, wheelR * 0.18), QColor(90, 80, 70), Material::Metal, Relief::round(12, wheelR * 0.1, 10));
}

} // namespace zorvik::art::desert
