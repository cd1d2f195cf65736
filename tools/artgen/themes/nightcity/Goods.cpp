/*
 * Draws small shop goods as stacked fills, carvings and flat paint on the layer of a Brush, with
 * sizes and colours varied through the Brush's random generator. Goods that stand are placed by
 * the middle of their bottom edge, and since y grows downward, their heights are subtracted from
 * it; the one hanging piece is placed by its top. Parts go down from back to front, so the order
 * of calls within a function decides what covers what. A dispatcher at the end maps a trade number
 * and a slot width to a suitable item, scaling the width to what that item expects.
 */
#include "Night.h"

#include <algorithm>
#include <cmath>

namespace zorvik::art::nightcity {

// Goods stand on a surface at height `kOn` (a shelf, a table): their relief starts there.
namespace {
// Raising this moves only the goods whose relief is written in terms of it. The crate and its
// fruit, the lantern, the barrel and the basket use heights of their own and would stay where they
// are.
constexpr double kOn = 2.5;
}

// One closed outline runs up the left side, across the mouth and down the right, mirrored about
// base.x(). The width follows from the height, so callers choose only how tall the bottle is.
void bottle(Brush& b, QPointF base, double height, const QColor& glass)
{
    const double w = height * b.rng.range(0.26, 0.34);
    QPainterPath p;
    // With height 10 and w 3, the neck is 0.96 wide, the straight sides end 6.2 above the base,
    // and the shoulder curves in until 7.8, where the neck begins.
    const double neck = w * 0.32, shoulder = base.y() - height * 0.62;
    p.moveTo(base.x() - w * 0.5, base.y());
    p.lineTo(base.x() - w * 0.5, shoulder);
    p.quadTo(base.x() - w * 0.5, shoulder - height * 0.12, base.x() - neck * 0.5, shoulder - height * 0.16);
    p.lineTo(base.x() - neck * 0.5, base.y() - height);
    p.lineTo(base.x() + neck * 0.5, base.y() - height);
    p.lineTo(base.x() + neck * 0.5, shoulder - height * 0.16);
    p.quadTo(base.x() + w * 0.5, shoulder - height * 0.12, base.x() + w * 0.5, shoulder);
    p.lineTo(base.x() + w * 0.5, base.y());
    p.closeSubpath();
    // The shadow goes down before the body and is shifted to the right, as it is for the other
    // standing goods here. Keep that direction in new items, or the light will seem to come from
    // different sides.
    b.layer.contactShadow(base + QPointF(w * 0.3, 0), w * 0.8, w * 0.25, 0.5);
    b.layer.fill(p, glass, Material::Glass, Relief::round(kOn + w * 0.45, w * 0.5, kOn));
    // The label is narrower than the body, 0.8 of w, and lies wholly below the shoulder: for
    // height 10 it spans 2.4 to 4.8 above the base. It and the cap pass Relief::keep() instead of
    // a shape of their own.
    b.layer.fill(rect(QRectF(base.x() - w * 0.4, base.y() - height * 0.48, w * 0.8, height * 0.24)),
                 pickOf({QColor(240, 230, 200), QColor(220, 60, 50), QColor(250, 220, 110), QColor(240, 240, 240)}, b.rng), Material::Plain,
                 Relief::keep());
    b.layer.fill(rect(QRectF(base.x() - neck * 0.6, base.y() - height, neck * 1.2, height * 0.08)), QColor(200, 170, 80), Material::Metal,
                 Relief::keep());
}

// The height includes the lid. For height 10 the body is 7.5 wide and 8.5 tall.
void jar(Brush& b, QPointF base, double height, const QColor& content)
{
    const double w = height * 0.75;
    const QRectF body(base.x() - w * 0.5, base.y() - height * 0.85, w, height * 0.85);
    b.layer.contactShadow(base + QPointF(w * 0.2, 0), w * 0.7, w * 0.2, 0.5);
    b.layer.fill(rounded(body, w * 0.2), content, Material::Glass, Relief::round(kOn + w * 0.4, w * 0.45, kOn));
    // The lid hangs from the full height and is deeper than the space left above the body, so the
    // two overlap and no gap shows: for height 10 it reaches down to 8.2, while the glass ends at
    // 8.5. It is inset by 0.5 on each side, so the jar must be wider than 1.
    b.layer.fill(rect(QRectF(body.left() + 0.5, base.y() - height, w - 1, height * 0.18)),
                 pickOf({QColor(200, 60, 50), QColor(220, 200, 120), QColor(240, 240, 240)}, b.rng), Material::Cloth,
                 Relief::round(kOn + w * 0.45, 0.6, kOn));
}

// Builds the heap row by row from the bottom, each row narrower than the one below. Later rows are
// filled over earlier ones.
void fruitPile(Brush& b, QPointF base, double width, const QColor& fruit, double size)
{
    b.layer.contactShadow(base + QPointF(width * 0.1, 0), width * 0.6, size * 0.5, 0.5);
    // The loop below runs to rows + 1, so there are at least two rows. With width 10 and size 4,
    // as anyGoods would ask for, rows is 1: the bottom row holds int(2.5) = 2 fruits and the next,
    // 5.6 wide, holds one.
    const int rows = std::max(1, int(width / size / 2));
    for (int row = 0; row < rows + 1; ++row) {
        const double rowW = width - row * size * 1.1;
        // The minimum of one also covers a pile narrower than about one fruit, where rowW can drop
        // to zero or below in the second row.
        const int n = std::max(1, int(rowW / size));
        for (int k = 0; k < n; ++k) {
            // Rows rise by 0.78 of a fruit, less than its full height, so each row sinks into the
            // one beneath instead of balancing on top.
            const QPointF c(base.x() - rowW * 0.5 + size * (k + 0.5) + b.rng.spread(size * 0.1), base.y() - size * 0.5 - row * size * 0.78);
            const double r = size * b.rng.range(0.45, 0.55);
            // Both dome heights grow by 0.8 per row, which brings the upper fruits forward of the
            // ones they overlap.
            b.layer.fill(ellipse(c, r, r * 0.95), vary(fruit, b.rng, 0.05), Material::Plain, Relief::dome(kOn + 1 + r * 0.9 + row * 0.8, kOn + row * 0.8));
            if (b.rng.chance(0.4))
                b.layer.fill(ellipse(c + QPointF(r * 0.1, -r * 0.9), r * 0.15, r * 0.12), QColor(70, 90, 40), Material::Plain, Relief::keep());
        }
    }
}

// Uses fixed relief heights rather than kOn. fruitCrate sets its fruit and card against these
// numbers, so change them together.
void crate(Brush& b, QPointF base, double width, double height, const QColor& wood)
{
    auto& L = b.layer;
    const QRectF r(base.x() - width * 0.5, base.y() - height, width, height);
    L.contactShadow(QPointF(base.x() + width * 0.2, base.y()), width * 0.7, 2.5, 0.6);
    L.fill(rect(r), wood, Material::Wood, Relief::round(5, 1, 3));
    // This counts boards, so one groove fewer is cut. A height of 12 gives int(3.43) = 3 boards
    // and grooves at 4 and 8 below the top; the minimum of 2 guarantees at least one groove.
    const int slats = std::max(2, int(height / 3.5));
    for (int k = 1; k < slats; ++k)
        L.carve(rect(QRectF(r.left(), r.top() + r.height() * k / slats - 0.3, r.width(), 0.6)), -1.4);
    // The corner posts are filled after the grooves are carved, so they cover the groove ends, and
    // at 5.5 they stand proud of the boards at 5.
    L.fill(rect(QRectF(r.left(), r.top(), 1.4, r.height())), Colours::shade(wood, 0.85), Material::Wood, Relief::flat(5.5));
    L.fill(rect(QRectF(r.right() - 1.4, r.top(), 1.4, r.height())), Colours::shade(wood, 0.85), Material::Wood, Relief::flat(5.5));
}

// Fills a crate, then lays two rows of fruit along its top edge. The height is drawn here, not
// passed in, because the fruit and the card both need it.
void fruitCrate(Brush& b, QPointF base, double width, const QColor& fruit)
{
    const double h = width * b.rng.range(0.4, 0.5);
    crate(b, base, width, h, vary(QColor(170, 125, 80), b.rng, 0.06));
    const double size = std::clamp(width / 5.5, 2.4, 4.2);
    for (int row = 0; row < 2; ++row) {
        // The 2 taken off leaves a margin of 1 at each side, and the upper row has one fruit fewer
        // because it is shifted by half a fruit to sit in the gaps. For width 20 the size is about
        // 3.64, giving 4 and then 3. In a narrow crate n can reach zero or less, and that row is
        // simply left out.
        const int n = int((width - 2) / size) - row;
        for (int k = 0; k < n; ++k) {
            const QPointF c(base.x() - width * 0.5 + 1 + size * (k + 0.5 + row * 0.5) + b.rng.spread(0.3), base.y() - h - size * 0.1 - row * size * 0.6);
            const double r = size * 0.55;
            b.layer.fill(ellipse(c, r, r), vary(fruit, b.rng, 0.05), Material::Plain, Relief::dome(6 + r + row, 5 + row));
        }
    }
    // A price card.
    if (b.rng.chance(0.5)) {
        const QRectF card(base.x() - 2.5 + b.rng.spread(width * 0.2), base.y() - h * 0.75, 5, 3);
        // At 5.8 the card lies in front of both the boards and the corner posts.
        b.layer.fill(rect(card), QColor(245, 240, 220), Material::Plain, Relief::flat(5.8));
        b.layer.paint(rect(QRectF(card.left() + 0.8, card.top() + 1, 3.4, 0.6)), QColor(40, 40, 40));
    }
}

// Kind 2 is drawn by its own branch and returns; the other kinds share the brim and crown code.
// Kind 0 gets the tall cloth crown and kind 1 the low straw one, while a value outside 0 to 2
// would come out as cloth with the low crown.
void hat(Brush& b, QPointF base, double width, const QColor& colour, int kind)
{
    auto& L = b.layer;
    L.contactShadow(base + QPointF(width * 0.15, 0), width * 0.55, width * 0.12, 0.5);
    const Material m = kind == 1 ? Material::Straw : kind == 2 ? Material::Fur : Material::Cloth;
    if (kind == 2) {   // a knitted cap with a pompom
        L.fill(ellipse(base + QPointF(0, -width * 0.25), width * 0.42, width * 0.32), colour, m, Relief::dome(kOn + width * 0.3, kOn));
        L.fill(rect(QRectF(base.x() - width * 0.44, base.y() - width * 0.18, width * 0.88, width * 0.18)), Colours::shade(colour, 0.8), Material::Cloth,
               Relief::round(kOn + width * 0.2, 0.6, kOn));
        L.fill(ellipse(base + QPointF(0, -width * 0.6), width * 0.12, width * 0.12), QColor(240, 235, 225), Material::Fur, Relief::dome(kOn + width * 0.35, kOn));
        return;
    }
    // Brim then crown, a band round it.
    L.fill(ellipse(base + QPointF(0, -width * 0.08), width * 0.5, width * 0.1), Colours::shade(colour, 0.9), m, Relief::round(kOn + 1.5, 0.6, kOn));
    // With width 10 and kind 0 the crown is 5 tall and spans 1 to 6 above the base, starting
    // inside the brim so that the two join. The band then lies between 1.4 and 2.5.
    const double ch = width * (kind == 0 ? 0.5 : 0.36);
    L.fill(rounded(QRectF(base.x() - width * 0.27, base.y() - width * 0.1 - ch, width * 0.54, ch), width * 0.14), colour, m,
           Relief::round(kOn + width * 0.3, width * 0.2, kOn));
    L.fill(rect(QRectF(base.x() - width * 0.27, base.y() - width * 0.1 - ch * 0.3, width * 0.54, ch * 0.22)),
           pickOf({QColor(30, 30, 30), QColor(170, 40, 40), QColor(230, 220, 190)}, b.rng), Material::Cloth, Relief::keep());
}

// Hangs from `top` and extends about 1.55 times size below it, tassel included, so leave that much
// room. It casts no contact shadow, and its relief of 7 to 10 is independent of any shelf.
void lantern(Brush& b, QPointF top, double size, const QColor& paper)
{
    auto& L = b.layer;
    const QPointF c = top + QPointF(0, size * 0.65);
    L.fill(rect(QRectF(top.x() - size * 0.2, top.y(), size * 0.4, size * 0.18)), QColor(40, 30, 30), Material::Wood, Relief::flat(8));
    L.fill(ellipse(c, size * 0.5, size * 0.45), Colours::shade(paper, 1.05), Material::Cloth, Relief::dome(10, 7));
    for (int k = -1; k <= 1; ++k)
        L.paint(ellipse(c, size * 0.5 * std::abs(k * 0.6 + (k == 0 ? 0.01 : 0)), size * 0.45).subtracted(ellipse(c, size * 0.5 * std::abs(k * 0.6) - 0.35, size * 0.45)),
                Colours::alpha(Colours::shade(paper, 0.6), 0.6));
    // The bars are as wide as the whole lantern and are cut to the paper's ellipse, which makes
    // them shorten towards the top and bottom. The outermost lie 0.34 of size from the centre,
    // inside the half height of 0.45.
    for (int k = -2; k <= 2; ++k)
        L.paint(rect(QRectF(c.x() - size * 0.5, c.y() + k * size * 0.17 - 0.2, size, 0.4)).intersected(ellipse(c, size * 0.5, size * 0.45)),
                Colours::alpha(Colours::shade(paper, 0.7), 0.5));
    L.fill(rect(QRectF(top.x() - size * 0.2, c.y() + size * 0.4, size * 0.4, size * 0.15)), QColor(40, 30, 30), Material::Wood, Relief::flat(8));
    L.fill(rect(QRectF(top.x() - 0.3, c.y() + size * 0.55, 0.6, size * 0.35)), QColor(230, 180, 60), Material::Cloth, Relief::flat(7));
    // The light goes to b.glows, apart from the layer that holds the solid parts: a wide halo in
    // the paper's colour, and a tight warm one reaching just past the paper's half width of 0.5.
    b.glows.halo(c, size * 1.7, Colours::alpha(paper, 0.45));
    b.glows.halo(c, size * 0.55, QColor(255, 220, 160, 90));
}

// Kinds 0 and 1 are loaves, and every other value gives the pretzel. The crust colour is drawn
// once up front, so all parts of a piece share it.
void bread(Brush& b, QPointF base, double width, int kind)
{
    auto& L = b.layer;
    const QColor crust = vary(QColor(196, 132, 64), b.rng, 0.05);
    L.contactShadow(base + QPointF(width * 0.15, 0), width * 0.55, width * 0.12, 0.5);
    if (kind == 0) {   // a long loaf with slashes
        L.fill(ellipse(base + QPointF(0, -width * 0.2), width * 0.5, width * 0.2), crust, Material::Sand, Relief::round(kOn + width * 0.2, width * 0.18, kOn));
        for (int k = -1; k <= 1; ++k)
            L.carve(ellipse(base + QPointF(k * width * 0.25, -width * 0.26), width * 0.08, width * 0.03), -0.6);
    } else if (kind == 1) {   // a round loaf
        L.fill(ellipse(base + QPointF(0, -width * 0.32), width * 0.45, width * 0.33), Colours::shade(crust, 0.9), Material::Sand,
               Relief::dome(kOn + width * 0.35, kOn));
        L.carve(rect(QRectF(base.x() - width * 0.25, base.y() - width * 0.38, width * 0.5, 0.5)), -0.5);
    } else {   // a pretzel
        QPainterPath p;
        // Two mirrored arcs, each starting at one side and ending past the middle on the other, so
        // they cross. For width 10 the control points are 7 above the base, but the arcs peak at
        // about 5.4. The second moveTo starts a new subpath, which lets a single stroke draw both.
        p.moveTo(base + QPointF(-width * 0.3, -width * 0.05));
        p.cubicTo(base + QPointF(-width * 0.55, -width * 0.7), base + QPointF(width * 0.1, -width * 0.7), base + QPointF(width * 0.25, -width * 0.05));
        p.moveTo(base + QPointF(width * 0.3, -width * 0.05));
        p.cubicTo(base + QPointF(width * 0.55, -width * 0.7), base + QPointF(-width * 0.1, -width * 0.7), base + QPointF(-width * 0.25, -width * 0.05));
        L.stroke(p, width * 0.14, Colours::shade(crust, 0.8), Material::Sand, kOn + width * 0.1, Qt::RoundCap, kOn);
    }
}

// The total height is 0.55 of the width, not counting the berries on top.
void cake(Brush& b, QPointF base, double width, const QColor& cream)
{
    auto& L = b.layer;
    const double h = width * 0.55;
    L.contactShadow(base + QPointF(width * 0.15, 0), width * 0.55, width * 0.12, 0.5);
    L.fill(rect(QRectF(base.x() - width * 0.5, base.y() - width * 0.06, width, width * 0.06)), QColor(235, 235, 240), Material::Metal, Relief::flat(kOn + 0.5));
    // The body starts on top of the plate: for width 10 the plate is 0.6 thick and the cake runs
    // from 0.6 to 5.5 above the base. Both figures use width * 0.06, so a thicker plate needs the
    // same change here.
    const QRectF body(base.x() - width * 0.42, base.y() - h, width * 0.84, h - width * 0.06);
    L.fill(rounded(body, 1), cream, Material::Plain, Relief::round(kOn + width * 0.3, width * 0.15, kOn));
    L.fill(rect(QRectF(body.left(), body.top() + body.height() * 0.45, body.width(), body.height() * 0.14)),
           pickOf({QColor(160, 80, 60), QColor(230, 120, 150), QColor(120, 70, 40)}, b.rng), Material::Plain, Relief::keep());
    for (int k = 0; k < 3; ++k)
        L.fill(ellipse(QPointF(body.left() + body.width() * (0.2 + 0.3 * k), body.top() - 0.4), width * 0.07, width * 0.07), QColor(210, 30, 50),
               Material::Plain, Relief::dome(kOn + width * 0.38, kOn + width * 0.25));
}

// Every part is a fraction of the height, and the ears, the highest part, end at 0.96 of it. The
// order matters: the ears come before the head so that it covers their roots, and the face goes on
// last.
void teddy(Brush& b, QPointF base, double height, const QColor& fur)
{
    auto& L = b.layer;
    const double s = height;
    L.contactShadow(base + QPointF(s * 0.15, 0), s * 0.45, s * 0.1, 0.5);
    // The fur is varied once and reused, so body, limbs, ears and head match; a call to vary for
    // each part would make a patchwork.
    const QColor f = vary(fur, b.rng, 0.04);
    L.fill(ellipse(base + QPointF(0, -s * 0.3), s * 0.28, s * 0.3), f, Material::Fur, Relief::dome(kOn + s * 0.3, kOn));
    L.fill(ellipse(base + QPointF(-s * 0.2, -s * 0.07), s * 0.12, s * 0.09), Colours::shade(f, 0.9), Material::Fur, Relief::dome(kOn + s * 0.3, kOn));
    L.fill(ellipse(base + QPointF(s * 0.2, -s * 0.07), s * 0.12, s * 0.09), Colours::shade(f, 0.9), Material::Fur, Relief::dome(kOn + s * 0.3, kOn));
    const QPointF head = base + QPointF(0, -s * 0.72);
    L.fill(ellipse(head + QPointF(-s * 0.17, -s * 0.15), s * 0.09, s * 0.09), f, Material::Fur, Relief::dome(kOn + s * 0.3, kOn));
    L.fill(ellipse(head + QPointF(s * 0.17, -s * 0.15), s * 0.09, s * 0.09), f, Material::Fur, Relief::dome(kOn + s * 0.3, kOn));
    L.fill(ellipse(head, s * 0.22, s * 0.2), f, Material::Fur, Relief::dome(kOn + s * 0.35, kOn));
    L.fill(ellipse(head + QPointF(0, s * 0.07), s * 0.09, s * 0.07), Colours::shade(f, 1.3), Material::Fur, Relief::keep());
    L.paint(ellipse(head + QPointF(-s * 0.08, -s * 0.03), s * 0.03, s * 0.03), QColor(20, 15, 15));
    L.paint(ellipse(head + QPointF(s * 0.08, -s * 0.03), s * 0.03, s * 0.03), QColor(20, 15, 15));
    L.paint(ellipse(head + QPointF(0, s * 0.05), s * 0.035, s * 0.025), QColor(30, 20, 20));
    // The ribbon begins at 0.52 of the height, exactly where the head's lower edge ends, and lies
    // over the top of the body, which reaches 0.6.
    L.paint(rect(QRectF(base.x() - s * 0.16, base.y() - s * 0.52, s * 0.32, s * 0.06)), pickOf({QColor(200, 40, 50), QColor(50, 90, 200)}, b.rng));
}

void ball(Brush& b, QPointF base, double radius, const QColor& colour)
{
    const QPointF c = base + QPointF(0, -radius);
    b.layer.contactShadow(base + QPointF(radius * 0.4, 0), radius * 1.1, radius * 0.3, 0.55);
    b.layer.fill(ellipse(c, radius, radius), colour, Material::Plain, Relief::dome(kOn + radius * 1.2, kOn));
    // Intersecting the stripe with the ball keeps the ends of this full-width rectangle from
    // showing beyond the round edge.
    b.layer.paint(rect(QRectF(c.x() - radius, c.y() - radius * 0.2, radius * 2, radius * 0.4)).intersected(ellipse(c, radius, radius)),
                  QColor(245, 240, 230));
}

// The pot takes the lowest 0.36 of the height, and the leaves fan out from the middle of its rim.
// A straight upright leaf would end between 0.81 and 0.96 of the height.
void pottedPlant(Brush& b, QPointF base, double height, const QColor& pot)
{
    auto& L = b.layer;
    const double w = height * 0.45;
    L.contactShadow(base + QPointF(w * 0.3, 0), w * 0.7, w * 0.2, 0.55);
    L.fill(polygon({base + QPointF(-w * 0.5, -w * 0.8), base + QPointF(w * 0.5, -w * 0.8), base + QPointF(w * 0.38, 0), base + QPointF(-w * 0.38, 0)}), pot,
           Material::Stone, Relief::round(kOn + w * 0.4, w * 0.3, kOn));
    const QColor leaf = vary(QColor(60, 110, 64), b.rng, 0.06);
    const int n = b.rng.integer(5, 8);
    for (int k = 0; k < n; ++k) {
        // Leaves are spaced 0.34 radians apart and centred on straight up, which is -kPi / 2
        // because y grows downward. Before the jitter, 5 leaves span 0.68 radians to either side
        // and 8 span 1.19.
        const double a = -kPi / 2 + (k - (n - 1) * 0.5) * 0.34 + b.rng.spread(0.1);
        const double len = height * b.rng.range(0.45, 0.6);
        QPainterPath leafPath;
        const QPointF from = base + QPointF(0, -w * 0.8);
        const QPointF tip = from + QPointF(std::cos(a) * len, std::sin(a) * len);
        // Perpendicular to the leaf and 0.18 of its length, used as the control offset on both
        // sides. A quadratic curve reaches only half of that, so the leaf is about 0.18 of its
        // length across at its widest.
        const QPointF nrm(-std::sin(a) * len * 0.18, std::cos(a) * len * 0.18);
        leafPath.moveTo(from);
        leafPath.quadTo((from + tip) * 0.5 + nrm, tip);
        leafPath.quadTo((from + tip) * 0.5 - nrm, from);
        L.fill(leafPath, Colours::shade(leaf, b.rng.range(0.85, 1.15)), Material::Plain, Relief::round(kOn + w * 0.6, len * 0.1, kOn + w * 0.3));
    }
    if (b.rng.chance(0.5))
        for (int k = 0; k < 3; ++k)
            L.fill(ellipse(base + QPointF(b.rng.spread(w * 0.8), -w * 0.8 - b.rng.range(height * 0.25, height * 0.5)), w * 0.14, w * 0.14),
                   pickOf({QColor(240, 80, 100), QColor(250, 220, 90), QColor(250, 250, 250)}, b.rng), Material::Plain, Relief::dome(kOn + w * 0.8, kOn + w * 0.5));
}

// Relief begins at 1 and grows with the width instead of starting at kOn, so this is not set up as
// a shelf item. The outline is kept in p to trim the staves and hoops.
void barrel(Brush& b, QPointF base, double width, double height, const QColor& wood)
{
    auto& L = b.layer;
    L.contactShadow(base + QPointF(width * 0.3, 0), width * 0.75, 3, 0.6);
    QPainterPath p;
    p.moveTo(base.x() - width * 0.42, base.y());
    // The control point at 0.56 pulls the side out to 0.49 of the width at mid height, against
    // 0.42 at top and bottom: a barrel 20 wide bulges from 8.4 to 9.8 on each side.
    p.quadTo(base.x() - width * 0.56, base.y() - height * 0.5, base.x() - width * 0.42, base.y() - height);
    p.lineTo(base.x() + width * 0.42, base.y() - height);
    p.quadTo(base.x() + width * 0.56, base.y() - height * 0.5, base.x() + width * 0.42, base.y());
    p.closeSubpath();
    L.fill(p, wood, Material::Wood, Relief::round(width * 0.45, width * 0.5, 1));
    // Cuts four grooves, at -0.3, -0.1, 0.1 and 0.3 of the width. The limit is 0.31 because
    // rounding in the repeated addition can carry the last value slightly past 0.3, and that
    // groove would be lost.
    for (double x = -0.3; x <= 0.31; x += 0.2)
        L.carve(rect(QRectF(base.x() + x * width - 0.2, base.y() - height, 0.4, height)).intersected(p), -0.5);
    // The hoops are made wider than the barrel and then trimmed to the outline, so their ends
    // follow the bulge.
    for (double t : {0.15, 0.85})
        L.paint(rect(QRectF(base.x() - width * 0.6, base.y() - height * t - 0.8, width * 1.2, 1.6)).intersected(p), QColor(70, 70, 78));
    // The lid is as wide as the outline's top edge and centred on it, so it hides that straight
    // edge and rises 0.1 of the width above the given height.
    L.fill(ellipse(QPointF(base.x(), base.y() - height), width * 0.42, width * 0.1), Colours::shade(wood, 0.8), Material::Wood,
           Relief::flat(width * 0.3));
}

void basket(Brush& b, QPointF base, double width, const QColor& content)
{
    auto& L = b.layer;
    const double h = width * 0.38;
    L.contactShadow(base + QPointF(width * 0.25, 0), width * 0.65, 2.5, 0.55);
    const double size = std::clamp(width / 5, 2.2, 4.0);
    // The contents are filled before the basket, so its front covers their lower parts and they
    // seem to sit inside. The crate does the reverse and lays its fruit over the rim.
    for (int k = 0; k < int(width / size); ++k)
        L.fill(ellipse(QPointF(base.x() - width * 0.4 + size * (k + 0.5), base.y() - h - size * 0.1), size * 0.55, size * 0.55), vary(content, b.rng, 0.05),
               Material::Plain, Relief::dome(5 + size * 0.5, 4));
    QPainterPath p = polygon({base + QPointF(-width * 0.5, -h), base + QPointF(width * 0.5, -h), base + QPointF(width * 0.4, 0), base + QPointF(-width * 0.4, 0)});
    L.fill(p, vary(QColor(170, 130, 70), b.rng, 0.05), Material::Straw, Relief::round(5, 1.5, 2));
    // Weave lines start 1.2 below the rim and repeat every 1.6, trimmed to the tapering front. A
    // basket 15 wide is 5.7 high and gets three, at 1.2, 2.8 and 4.4.
    for (double y = base.y() - h + 1.2; y < base.y(); y += 1.6)
        L.carve(rect(QRectF(base.x() - width * 0.5, y, width, 0.4)).intersected(p), -0.4);
}

void fishTray(Brush& b, QPointF base, double width)
{
    auto& L = b.layer;
    const QRectF tray(base.x() - width * 0.5, base.y() - 3, width, 3);
    L.contactShadow(base + QPointF(2, 0), width * 0.6, 2, 0.5);
    L.fill(rect(tray), QColor(90, 110, 130), Material::Metal, Relief::round(kOn + 2, 0.6, kOn));
    // The ice rises 1 above the tray and overlaps it by 0.2, which closes the seam. Its relief of
    // kOn + 2 is also where the relief of the fish starts.
    L.fill(rect(QRectF(tray.left() + 0.8, tray.top() - 1, width - 1.6, 1.2)), QColor(210, 230, 240), Material::Ice, Relief::flat(kOn + 2));
    // The catch laid on the ice, head to tail, each fish its own kind.
    const double len = std::clamp(width * 0.42, 7.0, 13.0);
    // Fish are counted at three quarters of their length, so neighbours overlap. A tray 20 wide
    // gives a length of 8.4 and int(3.17) = 3 fish, centred 3.78, 10 and 16.22 from the left edge.
    const int n = std::max(1, int(width / (len * 0.75)));
    for (int k = 0; k < n; ++k) {
        // The inner std::max prevents a division by zero when there is a single fish, as on a tray
        // 10 wide; that fish then lies at the left end. Odd fish are raised by 1.2.
        const QPointF c(tray.left() + len * 0.45 + k * (width - len * 0.9) / std::max(1, n - 1), tray.top() - len * 0.16 - (k % 2) * 1.2);
        const QColor skin = vary(pickOf({QColor(176, 186, 198), QColor(222, 150, 140), QColor(200, 80, 70), QColor(110, 120, 130), QColor(200, 190, 120)}, b.rng), b.rng, 0.04);
        QTransform t;
        t.translate(c.x(), c.y());
        // Qt applies these in reverse, so the fish is turned about its own centre and then moved
        // into place; with the two calls swapped it would swing around the origin. Odd fish get a
        // further 180 degrees, which sets them tail first.
        t.rotate(b.rng.spread(12) + (k % 2 ? 180 : 0));
        QPainterPath f;
        // The fish is drawn around the origin with its head towards negative x and the tail fin at
        // the right. The highlight, eye and gill line below use the same coordinates and must go
        // through t as well.
        f.moveTo(-len * 0.5, 0);
        f.cubicTo(-len * 0.3, -len * 0.22, len * 0.2, -len * 0.2, len * 0.32, -len * 0.02);
        f.lineTo(len * 0.5, -len * 0.16);
        f.lineTo(len * 0.46, len * 0.14);
        f.lineTo(len * 0.32, len * 0.02);
        f.cubicTo(len * 0.2, len * 0.18, -len * 0.3, len * 0.18, -len * 0.5, 0);
        f.closeSubpath();
        L.fill(t.map(f), skin, Material::Metal, Relief::round(kOn + 3.5, len * 0.12, kOn + 2));
        L.paint(t.map(ellipse(QPointF(-len * 0.05, len * 0.06), len * 0.3, len * 0.05)), Colours::alpha(QColor(255, 255, 255), 0.35));
        L.paint(t.map(ellipse(QPointF(-len * 0.36, -len * 0.03), len * 0.04, len * 0.04)), QColor(20, 20, 20));
        L.paint(t.map(rect(QRectF(-len * 0.27, -len * 0.12, len * 0.02, len * 0.22))), Colours::shade(skin, 0.7));
    }
    if (b.rng.chance(0.5))   // a lemon or two
        for (int k = 0; k < 2; ++k)
            L.fill(ellipse(QPointF(tray.left() + width * b.rng.range(0.2, 0.8), tray.top() - 1.2), 1.4, 1.1), QColor(240, 220, 70), Material::Plain,
                   Relief::dome(kOn + 4.5, kOn + 2.5));
}

// Treats width as the slot to fill and converts it to the measure each item takes. A bottle, for
// example, gets a height of 1.8 to 2.4 widths, which makes it 0.47 to 0.82 of the slot across.
// Crates, barrels, baskets, fish trays and lanterns are not reached from here and must be called
// directly.
void anyGoods(Brush& b, QPointF base, double width, int trade)
{
    SeededRandom& r = b.rng;
    // Trades repeat every ten, so 13 gives fruit just as 3 does. A negative trade has a remainder
    // of zero or below, and the non-zero ones fall to the books in the default case.
    switch (trade % 10) {
    case 0: bread(b, base, width, r.integer(0, 2)); return;
    case 1: case 8:
        if (r.chance(0.7))
            bottle(b, base, width * r.range(1.8, 2.4), pickOf({QColor(60, 130, 70), QColor(150, 80, 40), QColor(110, 150, 190), QColor(190, 60, 60), QColor(200, 190, 150)}, r));
        else
            jar(b, base, width * 1.1, pickOf({QColor(220, 160, 60), QColor(230, 230, 230), QColor(120, 60, 140)}, r));
        return;
    case 2: hat(b, base, width * 1.1, vary(pickOf({QColor(60, 50, 45), QColor(200, 170, 110), QColor(150, 40, 50), QColor(60, 80, 120)}, r), r), r.integer(0, 2)); return;
    case 3: fruitPile(b, base, width, pickOf({QColor(240, 140, 40), QColor(200, 40, 40), QColor(240, 210, 60), QColor(130, 180, 60), QColor(120, 50, 120)}, r), width / 2.5); return;
    case 4: case 6:
        if (r.chance(0.5))
            cake(b, base, width, pickOf({QColor(245, 230, 210), QColor(240, 200, 210), QColor(140, 90, 60)}, r));
        else
            jar(b, base, width, pickOf({QColor(240, 200, 120), QColor(160, 90, 50)}, r));
        return;
    case 5:
        if (r.chance(0.5))
            teddy(b, base, width * 1.4, pickOf({QColor(170, 120, 70), QColor(230, 220, 200), QColor(120, 80, 60), QColor(230, 160, 180)}, r));
        else
            ball(b, base, width * 0.42, pickOf({QColor(220, 50, 50), QColor(50, 120, 220), QColor(240, 200, 40), QColor(60, 170, 90)}, r));
        return;
    case 7: pottedPlant(b, base, width * 1.6, pickOf({QColor(170, 80, 50), QColor(200, 190, 170), QColor(70, 90, 130)}, r)); return;
    case 9: default: {
        // Books standing and lying.
        double x = base.x() - width * 0.5;
        // Stops once less than 0.8 of the slot remains, so the last book, up to 1.6 thick, can
        // stick out by as much as 0.8. A slot 0.8 wide or narrower gets no books.
        while (x < base.x() + width * 0.5 - 0.8) {
            const double bw = r.range(0.9, 1.6), bh = width * r.range(1.1, 1.6);
            b.layer.fill(rect(QRectF(x, base.y() - bh, bw, bh)), vary(pickOf({QColor(150, 50, 50), QColor(50, 80, 140), QColor(60, 110, 70), QColor(190, 160, 90), QColor(90, 60, 110)}, r), r),
                         Material::Cloth, Relief::round(kOn + 2, 0.4, kOn));
            x += bw + 0.15;
        }
        return;
    }
    }
}

} // namespace zorvik::art::nightcity
