/*
 * Paints a street at night: its ground surfaces, the lamp and small furniture, a cat, people and
 * strings of lights. Shapes go into b.layer and later ones cover earlier ones, so a dark ground
 * precedes its stones and a body its arms; lamps and string lights also add to b.glows. Heights
 * are subtracted because y grows downwards. The pavement, cobbles and deck fork b.rng under their
 * own numbers and the people use the generator passed in, while the rest draw from b.rng directly,
 * so an added or reordered draw there changes what comes after it.
 */
#include "Night.h"

#include <algorithm>
#include <cmath>

namespace zorvik::art::nightcity {

// Lays a smooth stone ground first, then works down it row by row, carving the joints and tinting
// each slab, and closes the lower edge with a kerb. The slabs are only thin tints, so the shading
// of the ground still shows through them.
void pavement(Brush& b, const QRectF& r, const QColor& stone)
{
    auto& L = b.layer;
    shadedFill(L, rect(r), r, Colours::shade(stone, 0.92), Colours::shade(stone, 1.05), Material::Stone, Relief::flat(0));
    // Flagstones in perspective: rows deeper towards the viewer, every slab its own tone.
    double y = r.top();
    int row = 0;
    SeededRandom rng = b.rng.fork(21);
    // The last 3 units belong to the kerb, so no row starts there; a rectangle 3 units high or
    // less gets no slabs at all.
    while (y < r.bottom() - 3) {
        const double t = (y - r.top()) / std::max(1.0, r.height());
        // Row height and slab width both grow with the depth t. In a rectangle 100 high the first
        // row has t = 0 and is 5 high with slabs 16 wide; the second starts at 5, so t = 0.05
        // gives 5.35 and 16.7.
        const double rh = 5 + 7 * t, sw = 16 + 14 * t;
        L.carve(rect(QRectF(r.left(), y, r.width(), 0.6)), -0.8);
        // Starting a whole slab early leaves room for the half-slab shift of odd rows. With slabs
        // 16 wide an even row starts 16 before the left edge and an odd one 8 before it, so the
        // joints are staggered and the edge is still covered.
        for (double x = r.left() + (row % 2) * sw * 0.5 - sw; x < r.right(); x += sw) {
            L.carve(rect(QRectF(x, y, 0.6, rh)), -0.8);
            // The tint is inset by the 0.6 width of the joints, which keeps it off the grooves
            // just carved along the top and left of the slab.
            L.paint(rect(QRectF(x + 0.6, y + 0.6, sw - 0.6, rh - 0.6)),
                    Colours::alpha(rng.chance(0.5) ? QColor(0, 0, 10) : QColor(200, 200, 230), rng.range(0.02, 0.09)));
        }
        y += rh;
        ++row;
    }
    // The kerb.
    const QRectF kerb(r.left(), r.bottom() - 3, r.width(), 3);
    // Filled after the slabs, so it covers the part of the last row that runs into its strip.
    L.fill(rect(kerb), Colours::shade(stone, 1.15), Material::Stone, Relief::round(1.8, 0.8, 0.5));
    for (double x = r.left(); x < r.right(); x += 22)
        L.carve(rect(QRectF(x, kerb.top(), 0.5, kerb.height())), -0.6);
}

// Works down the rectangle in rows whose height depends on their distance from the horizon. Within
// a row, stones are stepped off in ground units u and turned into x by the scale at that depth,
// which makes the joints converge on vx without any real 3D projection.
void cobbles(Brush& b, const QRectF& r, const QColor& stone)
{
    // Seen from a little above: the ground recedes to a vanishing point above the middle of
    // the street, so the rows at the back are thin, flat and narrow and the joints between
    // the stones converge; near the viewer the stones are big, rounded and set loosely.
    auto& L = b.layer;
    // This dark ground is what shows between the stones as joints, so it has to be down before the
    // first stone.
    L.fill(rect(r), Colours::shade(stone, 0.42), Material::Stone, Relief::flat(0));
    SeededRandom rng = b.rng.fork(22);
    const double backScale = 0.24;
    // Solved so that scaleAt gives backScale at the top edge and exactly 1 at the bottom. For a
    // top of 100 and a bottom of 200 the horizon is (100 - 48) / 0.76 = 68.4, and the top edge
    // scales to 31.6 / 131.6 = 0.24. Changing backScale therefore moves the horizon with it.
    const double horizon = (r.top() - backScale * r.bottom()) / (1 - backScale);
    const double vx = r.center().x() + rng.spread(r.width() * 0.1);
    auto scaleAt = [&](double y) { return (y - horizon) / (r.bottom() - horizon); };
    double y = r.top();
    while (y < r.bottom()) {
        const double f = scaleAt(y);
        // The exponent above 1 flattens far rows more than it narrows them: at f = 0.24 a row is
        // about 1.07 high, at the front about 8.5, each varied by a tenth. As f never falls below
        // backScale inside the rectangle, the height stays positive and the loop always moves on.
        const double ch = 8.5 * std::pow(f, 1.45) * rng.range(0.9, 1.1);
        const double yc = y + ch * 0.5;
        // One scale, taken at the middle of the row, serves all its stones, so the two ends of a
        // stone and its neighbours agree on where the joint lies.
        const double fc = scaleAt(yc);
        const double gap = 0.18 + 0.4 * f;
        // Stays 0 until f passes 0.6 and reaches 1 at the front edge, where the stone colour is
        // darkened by 30 percent. At f = 0.8 it is 0.5 and the shade factor is 0.85. The cool grey
        // works the other way, with a weight of 0.228 at the back that fades to nothing at the
        // front.
        const double near = std::clamp((f - 0.6) / 0.4, 0.0, 1.0);
        const QColor rowStone = Colours::mix(Colours::shade(stone, 1.0 - 0.3 * near), QColor(118, 112, 136), 0.3 * (1 - f));
        // Stones are laid in the ground's own units, then projected: a stone u wide at the
        // front is u * scale wide at this depth.
        const double uLeft = vx + (r.left() - vx) / fc, uRight = vx + (r.right() - vx) / fc;
        // The random head start covers the left edge and keeps the joints of successive rows from
        // lining up.
        double u = uLeft - rng.range(0, 13);
        while (u < uRight) {
            // Between 8.75 and 16.25 units. Even the narrowest stone in the back row comes out
            // about 2.1 wide, more than the two gaps of 0.28 taken from it, so x1 stays right of
            // x0.
            const double su = 12.5 * rng.range(0.7, 1.3);
            const double xa = vx + (u - vx) * fc, xb = vx + (u + su - vx) * fc;
            // Each stone sits a little askew and not quite in its row.
            const double dy = rng.spread(ch * 0.12), sh = ch * rng.range(0.82, 1.08);
            QPainterPath st;
            const double x0 = xa + gap, x1 = xb - gap, y0 = y + gap * 0.6 + dy, y1 = y + sh - gap * 0.6 + dy;
            const double tilt = rng.spread((x1 - x0) * 0.06);
            st.addRoundedRect(QRectF(x0, y0, x1 - x0, y1 - y0), (x1 - x0) * 0.3, (y1 - y0) * 0.42);
            // The last translate acts on the points first: the stone is moved to the origin,
            // sheared there and moved back, so it leans about its own centre instead of sliding
            // sideways. Top and bottom each shift by half the tilt; the floor of 1.0 softens the
            // lean of very thin stones.
            QTransform tr;
            tr.translate((x0 + x1) * 0.5, (y0 + y1) * 0.5);
            tr.shear(tilt / std::max(1.0, y1 - y0), 0);
            tr.translate(-(x0 + x1) * 0.5, -(y0 + y1) * 0.5);
            L.fill(tr.map(st), Colours::shade(vary(rowStone, rng, 0.012), rng.range(0.88, 1.1)), Material::Stone,
                   Relief::round(0.25 + fc * 1.6, std::max(0.6, (y1 - y0) * 0.45), 0.05));
            u += su;
        }
        y += ch;
    }
}

// Each board is a strip of constant width in front-edge units, narrowed towards vx with distance
// and cut into random lengths. The dark fill underneath shows through as the joints.
void boardDeck(Brush& b, const QRectF& r, const QColor& wood)
{
    // Boards running away from the viewer, converging towards a point above the middle: each
    // its own tone, the butt joints staggered, wider and further apart near the front.
    auto& L = b.layer;
    SeededRandom rng = b.rng.fork(23);
    L.fill(rect(r), Colours::shade(wood, 0.45), Material::Wood, Relief::flat(0));
    const double backScale = 0.35;
    const double vx = r.center().x();
    const double bw = 13;
    // At the back the boards shrink to 0.35 of their width, so the range is widened by 1 /
    // backScale to fill the far corners, with one board to spare.
    const double uEnd = vx + (r.right() - vx) / backScale + bw;
    // Starts a whole number of boards left of vx, so a joint always falls on vx. With 100 units to
    // the left edge, 100 / 0.35 / 13 rounds up to 22, and one more makes 23 boards, or a start 299
    // units left.
    for (double u = vx - bw * (std::ceil((vx - r.left()) / backScale / bw) + 1); u < uEnd; u += bw) {
        // A board is dropped only if it misses the rectangle at both ends. One 200 units left of
        // the middle lies outside a half width of 100 at the front but comes in to 70 at the back,
        // so testing the front alone would leave holes there. Skipped boards draw no random
        // numbers.
        if (vx + (u + bw - vx) * backScale < r.left() - 1 && u + bw < r.left() - 1)
            continue;
        if (vx + (u - vx) * backScale > r.right() + 1 && u > r.right() + 1)
            continue;
        const QColor tone = Colours::shade(wood, rng.range(0.85, 1.1));
        // Lengths of board between joints: short far away, long near.
        double t0 = 0;
        while (t0 < 1) {
            // Cutting the last length at 1 ends every board on the front edge. Steps of 0.25 to
            // 0.6 give two to four lengths per board.
            const double t1 = std::min(1.0, t0 + rng.range(0.25, 0.6));
            // Maps a board edge uu and a depth t from 0 to 1 to the picture. The squared part
            // presses the far lengths together: t = 0.5 lands at 0.425 of the height, with a scale
            // of 0.675.
            auto at = [&](double uu, double t) {
                const double f = backScale + (1 - backScale) * t;
                return QPointF(vx + (uu - vx) * f, r.top() + r.height() * (t * t * 0.3 + t * 0.7));
            };
            // Each board gives up 0.35 on every side, so neighbours leave about 0.7 of the dark
            // ground between them.
            const double g = 0.35;
            const QPainterPath board = polygon({at(u, t0) + QPointF(g, g), at(u + bw, t0) + QPointF(-g, g), at(u + bw, t1) + QPointF(-g, -g), at(u, t1) + QPointF(g, -g)});
            L.fill(board, vary(tone, rng, 0.02), Material::Wood, Relief::round(0.6 + t1, 0.6, 0.2));
            t0 = t1;
        }
    }
}

// Each entry of lights gives the x of a light and its colour. A wet, dark ground goes down first,
// then a soft glow and a stack of broken streaks per light, and last some faint patches over
// everything.
void asphalt(Brush& b, const QRectF& r, const std::vector<std::pair<double, QColor>>& lights)
{
    auto& L = b.layer;
    shadedFill(L, rect(r), r, QColor(44, 44, 60), QColor(30, 30, 42), Material::Water, Relief::flat(-0.3));
    // The lights' long reflections down the wet road: a soft column broken by the wet.
    for (const auto& [x, c] : lights) {
        const double w = b.rng.range(3, 6);
        L.pool(QPointF(x, r.top() + r.height() * 0.35), w * 1.4, r.height() * 0.5, Colours::alpha(c, 0.3));
        // Streaks get longer and fainter towards the viewer. With w = 4 and t = 0.5 a streak is 3
        // to 7.8 long and its opacity is cut to 0.7 of the drawn value; at the bottom it would be
        // cut to 0.4. The uneven step breaks up the column.
        for (double y = r.top() + 1; y < r.bottom(); y += b.rng.range(3, 6)) {
            const double t = (y - r.top()) / r.height();
            const double len = w * b.rng.range(0.5, 1.3) * (1 + t);
            L.paint(rounded(QRectF(x - len * 0.5 + b.rng.spread(w * 0.4), y, len, 0.7 + t * 0.6), 0.4), Colours::alpha(c, b.rng.range(0.15, 0.35) * (1 - t * 0.6)));
        }
    }
    // One patch for every full 60 units of width: 150 gives two, and anything under 60 gives none.
    for (int i = 0; i < int(r.width() / 60); ++i) {
        const QPointF c(b.rng.range(r.left(), r.right()), b.rng.range(r.top() + 3, r.bottom() - 3));
        L.pool(c, b.rng.range(12, 30), b.rng.range(2, 4), QColor(90, 90, 130, 70));
    }
}

// The post stands on base and bends over at the top to the side chosen by left. Height sets only
// how tall it is; the lantern, the foot and the reach of 10 units keep their size.
void streetLamp(Brush& b, QPointF base, double height, bool left)
{
    auto& L = b.layer;
    const QColor iron(34, 36, 44);
    const double d = left ? -1 : 1;
    L.contactShadow(base + QPointF(2, 0), 6, 1.8, 0.7);
    L.fill(rect(QRectF(base.x() - 2.2, base.y() - 5, 4.4, 5)), iron, Material::Metal, Relief::round(3, 1.5, 1));
    QPainterPath post;
    // Straight up to 8 below the full height, then one curve sideways. It ends one unit above
    // head, so the roof of the lantern is painted over the tip of the arm.
    post.moveTo(base);
    post.lineTo(base.x(), base.y() - height + 8);
    post.cubicTo(base.x(), base.y() - height, base.x() + d * 6, base.y() - height, base.x() + d * 10, base.y() - height + 1);
    L.stroke(post, 1.6, iron, Material::Metal, 2.5, Qt::FlatCap, 1.5);
    // The lantern: a little roof over a lit glass.
    const QPointF head(base.x() + d * 10, base.y() - height + 2);
    L.fill(polygon({head + QPointF(-4, 1), head + QPointF(0, -2), head + QPointF(4, 1)}), iron, Material::Metal, Relief::round(4, 1.2, 2.5));
    const QPainterPath glass = polygon({head + QPointF(-2.8, 1), head + QPointF(2.8, 1), head + QPointF(2, 6), head + QPointF(-2, 6)});
    L.fill(glass, QColor(255, 236, 180), Material::Plain, Relief::flat(3));
    L.fill(rect(QRectF(head.x() - 2.2, head.y() + 6, 4.4, 1)), iron, Material::Metal, Relief::flat(3.5));
    // Two halos on the middle of the glass, which runs from 1 to 6 below head: a wide faint one
    // for the air and a tight bright one for the lamp itself.
    b.glows.halo(head + QPointF(0, 3.5), 30, QColor(255, 210, 140, 90));
    b.glows.halo(head + QPointF(0, 3.5), 9, QColor(255, 235, 190, 160));
    // The points are captured by copy, so the drawing can run after this function has returned.
    // The cone opens from 5 wide at the glass to 36 at base level, and its gradient reaches zero
    // opacity exactly there, so it has no hard lower edge.
    b.glows.add([base, head](QPainter& p) {   // the cone of light down to the pavement
        QLinearGradient g(head, QPointF(head.x(), base.y()));
        g.setColorAt(0, QColor(255, 210, 140, 40));
        g.setColorAt(1, QColor(255, 210, 140, 0));
        p.setBrush(g);
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({head + QPointF(-2.5, 5), head + QPointF(2.5, 5), QPointF(head.x() + 18, base.y()), QPointF(head.x() - 18, base.y())}));
    });
}

// Legs, seat and back are placed as fractions of width, while the planks keep a fixed thickness.
// At a width of 40 the legs rise 18, the seat planks have their tops at 8.8 and 10.4, and the back
// planks at 18 and 15.9 above the ground.
void bench(Brush& b, QPointF base, double width)
{
    auto& L = b.layer;
    const QColor iron(40, 40, 48), wood = vary(QColor(130, 88, 52), b.rng, 0.05);
    L.contactShadow(base + QPointF(3, 0), width * 0.6, 2.5, 0.6);
    for (double x : {-0.4, 0.4}) {
        QPainterPath leg;
        leg.moveTo(base.x() + x * width, base.y());
        leg.lineTo(base.x() + x * width, base.y() - width * 0.45);
        L.stroke(leg, 1.2, iron, Material::Metal, 3, Qt::FlatCap, 2);
    }
    for (int k = 0; k < 2; ++k)
        L.fill(rect(QRectF(base.x() - width * 0.5, base.y() - width * 0.22 - k * 1.6, width, 1.3)), wood, Material::Wood, Relief::round(5, 0.5, 4));
    for (int k = 0; k < 2; ++k)
        L.fill(rect(QRectF(base.x() - width * 0.5, base.y() - width * 0.45 + k * 2.1, width, 1.6)), Colours::shade(wood, 0.95), Material::Wood,
               Relief::round(3.5, 0.5, 2.5));
}

// A body tapering to 84 percent of its top width, ribbed on the front, with a lid slightly wider
// than the rim painted last to hide the top edge.
void bin(Brush& b, QPointF base, double height)
{
    auto& L = b.layer;
    const double w = height * 0.7;
    L.contactShadow(base + QPointF(w * 0.3, 0), w * 0.7, 2, 0.6);
    const QColor c = vary(pickOf({QColor(50, 90, 60), QColor(70, 70, 80), QColor(40, 60, 100)}, b.rng), b.rng);
    L.fill(polygon({base + QPointF(-w * 0.5, -height), base + QPointF(w * 0.5, -height), base + QPointF(w * 0.42, 0), base + QPointF(-w * 0.42, 0)}), c, Material::Metal,
           Relief::round(w * 0.4, w * 0.45, 1));
    // The limit is 0.31 because repeated steps of 0.15 may land a hair above 0.3, and the fifth
    // rib would then be lost. At 0.3 of the width the outer ribs still lie inside the base, which
    // reaches 0.42.
    for (double x = -0.3; x <= 0.31; x += 0.15)
        L.carve(rect(QRectF(base.x() + x * w - 0.2, base.y() - height + 2, 0.4, height - 3)), -0.5);
    L.fill(rect(QRectF(base.x() - w * 0.55, base.y() - height - 1.2, w * 1.1, 1.6)), Colours::shade(c, 0.8), Material::Metal, Relief::round(w * 0.45, 0.5, w * 0.3));
}

// The barrel takes 80 percent of the height and the cap, centred on its top edge, supplies the
// rest. The cross piece and the foot come last because they pass in front of the barrel and stick
// out on both sides.
void hydrant(Brush& b, QPointF base, double height)
{
    auto& L = b.layer;
    const double w = height * 0.45;
    const QColor red = vary(QColor(190, 40, 40), b.rng, 0.04);
    L.contactShadow(base + QPointF(w * 0.3, 0), w * 0.8, 1.5, 0.6);
    L.fill(rounded(QRectF(base.x() - w * 0.5, base.y() - height * 0.8, w, height * 0.8), w * 0.2), red, Material::Metal, Relief::round(w * 0.5, w * 0.5, 1));
    L.fill(ellipse(QPointF(base.x(), base.y() - height * 0.8), w * 0.5, w * 0.45), Colours::shade(red, 0.9), Material::Metal, Relief::dome(w * 0.55, 1));
    L.fill(rect(QRectF(base.x() - w * 0.85, base.y() - height * 0.6, w * 1.7, w * 0.35)), Colours::shade(red, 0.85), Material::Metal, Relief::round(w * 0.55, 0.5, w * 0.3));
    L.fill(rect(QRectF(base.x() - w * 0.65, base.y() - 1.2, w * 1.3, 1.2)), Colours::shade(red, 0.8), Material::Metal, Relief::flat(w * 0.5));
}

// A sitting cat scaled from size, its ear tips about 1.1 times size above base. The direction
// shifts head and body slightly and puts the tail on the opposite side; the face itself is
// symmetrical.
void cat(Brush& b, QPointF base, double size, const QColor& fur, bool facingLeft)
{
    auto& L = b.layer;
    const double d = facingLeft ? -1 : 1;
    L.contactShadow(base + QPointF(size * 0.2, 0), size * 0.6, size * 0.1, 0.6);
    QPainterPath body;
    body.addEllipse(base + QPointF(-d * size * 0.05, -size * 0.35), size * 0.32, size * 0.35);
    const QPointF head = base + QPointF(d * size * 0.12, -size * 0.82);
    body.addEllipse(head, size * 0.18, size * 0.16);
    body.addPolygon(QPolygonF({head + QPointF(-size * 0.17, -size * 0.05), head + QPointF(-size * 0.13, -size * 0.28), head + QPointF(-size * 0.02, -size * 0.12)}));
    body.addPolygon(QPolygonF({head + QPointF(size * 0.17, -size * 0.05), head + QPointF(size * 0.13, -size * 0.28), head + QPointF(size * 0.02, -size * 0.12)}));
    // Ellipses and ears overlap in one path, and with Qt's default odd-even rule the overlaps
    // would be left as holes. Simplifying merges them into a single outline, which also gives the
    // fur one continuous relief.
    L.fill(body.simplified(), fur, Material::Fur, Relief::dome(size * 0.4, 0.5));
    QPainterPath tail;
    tail.moveTo(base + QPointF(-d * size * 0.3, -size * 0.08));
    tail.cubicTo(base + QPointF(-d * size * 0.7, -size * 0.05), base + QPointF(-d * size * 0.65, -size * 0.45), base + QPointF(-d * size * 0.55, -size * 0.55));
    L.stroke(tail, size * 0.09, fur, Material::Fur, size * 0.2, Qt::RoundCap, 0.5);
    L.paint(ellipse(head + QPointF(-size * 0.07, -size * 0.01), size * 0.035, size * 0.03), QColor(230, 220, 90));
    L.paint(ellipse(head + QPointF(size * 0.07, -size * 0.01), size * 0.035, size * 0.03), QColor(230, 220, 90));
}

// Builds a standing figure from the ground up, in fractions of height measured from base between
// the feet: legs, coat, arms, hands, parcel, then head and headgear. All chance comes from rng and
// none from b.rng, so a figure depends on the generator the caller hands in.
void person(Brush& b, QPointF base, double height, SeededRandom& rng)
{
    auto& L = b.layer;
    const double s = height;
    const QColor coat = vary(pickOf({QColor(60, 50, 70), QColor(120, 50, 50), QColor(50, 70, 100), QColor(140, 110, 70), QColor(70, 90, 70), QColor(150, 130, 150),
                                     QColor(170, 140, 100)},
                                    rng),
                             rng);
    const QColor legs = vary(pickOf({QColor(40, 40, 50), QColor(50, 60, 90), QColor(80, 70, 60)}, rng), rng);
    const QColor skin = pickOf({QColor(230, 190, 160), QColor(200, 150, 110), QColor(140, 95, 70), QColor(240, 205, 175)}, rng);
    // A dark patch right under the feet and the moon's longer shadow falling to the lower right.
    L.contactShadow(base + QPointF(s * 0.2, s * 0.02), s * 0.34, s * 0.06, 0.5);
    L.contactShadow(base + QPointF(s * 0.04, 0), s * 0.16, s * 0.045, 0.85);
    // A pose of its own: standing, striding, reaching out to a stall, or carrying something
    // in front; a build of its own, slim to stout.
    const int pose = rng.integer(0, 3);
    const double bulk = rng.range(0.85, 1.3);
    const double step = pose == 1 ? rng.range(0.1, 0.14) * (rng.chance(0.5) ? 1 : -1) : rng.range(-0.04, 0.04);
    QPainterPath leg;
    leg.moveTo(base + QPointF(-s * 0.05, -s * 0.5));
    leg.lineTo(base + QPointF(-s * (0.06 + step), -s * 0.03));
    leg.moveTo(base + QPointF(s * 0.05, -s * 0.5));
    leg.lineTo(base + QPointF(s * (0.06 - step), -s * 0.03));
    L.stroke(leg, s * 0.075, legs, Material::Cloth, s * 0.05, Qt::FlatCap, 0.5);
    // The same two offsets as the leg ends above; change both together or the shoes part from the
    // legs.
    for (double fx : {-(0.06 + step), 0.06 - step})   // shoes
        L.fill(ellipse(base + QPointF(s * fx + s * 0.02, -s * 0.02), s * 0.05, s * 0.025), QColor(30, 26, 28), Material::Plain, Relief::dome(s * 0.05, 0.5));
    // A coat or a dress that flares a little below the waist.
    const double hem = rng.chance(0.4) ? 0.3 : 0.46;
    QPainterPath body;
    body.moveTo(base + QPointF(-s * 0.1 * bulk, -s * 0.8));
    body.quadTo(base + QPointF(0, -s * 0.84), base + QPointF(s * 0.1 * bulk, -s * 0.8));
    body.quadTo(base + QPointF(s * 0.14 * bulk, -s * 0.62), base + QPointF(s * 0.15 * bulk, -s * hem));
    body.lineTo(base + QPointF(-s * 0.15 * bulk, -s * hem));
    body.quadTo(base + QPointF(-s * 0.14 * bulk, -s * 0.62), base + QPointF(-s * 0.1 * bulk, -s * 0.8));
    body.closeSubpath();
    shadedFill(L, body, body.boundingRect(), Colours::shade(coat, 1.08), Colours::shade(coat, 0.88), Material::Cloth, Relief::round(s * 0.13, s * 0.1, 1));
    L.paint(rect(QRectF(base.x() - 0.3, base.y() - s * 0.8, 0.6, s * (0.8 - hem))), Colours::shade(coat, 0.75));
    if (rng.chance(0.4))   // a scarf
        L.fill(rect(QRectF(base.x() - s * 0.08, base.y() - s * 0.81, s * 0.16, s * 0.05)), pickOf({QColor(200, 50, 50), QColor(230, 200, 80), QColor(240, 240, 230), QColor(60, 120, 180)}, rng),
               Material::Cloth, Relief::round(s * 0.15, 0.5, s * 0.1));
    QPainterPath arms;
    const double sh = 0.11 * bulk;
    const double d = rng.chance(0.5) ? 1 : -1;
    // Fractions of height: x sideways from the middle, y up from the ground, hence the minus sign
    // where they are turned into points.
    QPointF hands[2];
    if (pose == 1) {   // arms swinging against the stride
        hands[0] = QPointF(-(sh + 0.03) - step * 0.8, 0.52);
        hands[1] = QPointF(sh + 0.04 + step * 0.8, 0.52);
    } else if (pose == 2) {   // one arm reaching up and out, the other down
        hands[0] = QPointF(-(sh + 0.04), 0.5);
        hands[1] = QPointF(sh + 0.2, 0.74);
    } else if (pose == 3) {   // both forearms in front, holding something
        hands[0] = QPointF(-0.05, 0.58);
        hands[1] = QPointF(0.06, 0.58);
    } else {
        hands[0] = QPointF(-(sh + 0.04), 0.5);
        hands[1] = QPointF(sh + 0.05, 0.5);
    }
    // Mirrors the pose. The shoulders below use the same d, so each hand stays on its own
    // shoulder's side: with bulk 1 and d = -1 the reaching hand goes from 0.31 to -0.31 and its
    // shoulder to -0.11.
    for (QPointF& hnd : hands)
        hnd.setX(hnd.x() * d);
    for (int k = 0; k < 2; ++k) {
        const double shoulder = (k == 0 ? -1 : 1) * d * sh;
        arms.moveTo(base + QPointF(s * shoulder, -s * 0.77));
        if (pose == 3)   // elbows at the sides
            arms.lineTo(base + QPointF(s * shoulder * 1.2, -s * 0.6));
        arms.lineTo(base + QPointF(s * hands[k].x(), -s * hands[k].y()));
    }
    L.stroke(arms, s * 0.06, Colours::shade(coat, 0.92), Material::Cloth, s * 0.14, Qt::RoundCap, 1);
    for (const QPointF& hnd : hands)
        L.fill(ellipse(base + QPointF(s * hnd.x(), -s * hnd.y() + s * 0.02), s * 0.03, s * 0.03), skin, Material::Plain, Relief::dome(s * 0.15, 1));
    // Painted after the hands, whose centres lie on the box's lower edge at 0.56 of the height, so
    // their lower halves show beneath it as if they held it up.
    if (pose == 3)   // a parcel, a box of fruit or flowers
        L.fill(rounded(QRectF(base.x() - s * 0.09, base.y() - s * 0.66, s * 0.18, s * 0.1), 1),
               pickOf({QColor(190, 150, 100), QColor(230, 220, 200), QColor(220, 90, 80), QColor(110, 160, 90)}, rng), Material::Cloth, Relief::round(s * 0.2, 0.8, s * 0.15));
    const QPointF head = base + QPointF(0, -s * 0.9);
    L.fill(ellipse(head, s * 0.07, s * 0.08), skin, Material::Plain, Relief::dome(s * 0.15, 1));
    // Picked even when a cap or hat leaves it unused, so the choice of headgear does not shift the
    // draw for the bag.
    const QColor hair = pickOf({QColor(40, 30, 25), QColor(110, 70, 40), QColor(200, 170, 110), QColor(90, 90, 95)}, rng);
    const int top = rng.integer(0, 3);
    if (top == 0) {   // a cap
        L.fill(ellipse(head + QPointF(0, -s * 0.045), s * 0.078, s * 0.045), Colours::shade(coat, 0.8), Material::Cloth, Relief::dome(s * 0.17, 1));
        L.fill(rect(QRectF(head.x(), head.y() - s * 0.04, s * 0.1, s * 0.018)), Colours::shade(coat, 0.7), Material::Cloth, Relief::flat(s * 0.16));
    } else if (top == 1) {   // a hat with a brim
        L.fill(rect(QRectF(head.x() - s * 0.11, head.y() - s * 0.05, s * 0.22, s * 0.02)), QColor(40, 36, 40), Material::Cloth, Relief::flat(s * 0.17));
        L.fill(rounded(QRectF(head.x() - s * 0.06, head.y() - s * 0.12, s * 0.12, s * 0.075), 1), QColor(44, 40, 46), Material::Cloth, Relief::round(s * 0.18, 0.6, 1));
    } else if (top == 2) {   // long hair
        L.fill(rounded(QRectF(head.x() - s * 0.085, head.y() - s * 0.085, s * 0.17, s * 0.16), s * 0.07), hair, Material::Fur, Relief::dome(s * 0.14, 1));
        // The long hair has just covered the head, so a smaller face is painted back over it.
        L.fill(ellipse(head + QPointF(0, s * 0.01), s * 0.055, s * 0.065), skin, Material::Plain, Relief::dome(s * 0.15, 1));
    } else {
        L.fill(ellipse(head + QPointF(0, -s * 0.04), s * 0.075, s * 0.05), hair, Material::Fur, Relief::dome(s * 0.16, 1));
    }
    if (rng.chance(0.35))   // a bag
        L.fill(rounded(QRectF(base.x() + s * 0.14, base.y() - s * 0.52, s * 0.14, s * 0.13), 1), pickOf({QColor(150, 90, 50), QColor(200, 60, 70), QColor(230, 220, 200)}, rng),
               Material::Cloth, Relief::round(s * 0.14, 0.6, 1));
}

// Here seat is a point on the sitting surface, not on the ground. The shins end 0.4 of height
// below it, so a figure of 50 needs a seat about 20 above the floor. Knees and hands point the way
// d says, and the coat covers the start of the thighs.
void seatedPerson(Brush& b, QPointF seat, double height, bool facingLeft, SeededRandom& rng)
{
    auto& L = b.layer;
    const double s = height, d = facingLeft ? -1 : 1;
    const QColor coat = vary(pickOf({QColor(60, 50, 70), QColor(120, 50, 50), QColor(50, 70, 100), QColor(140, 110, 70), QColor(70, 90, 70), QColor(150, 130, 150)}, rng), rng);
    const QColor legs = vary(pickOf({QColor(40, 40, 50), QColor(50, 60, 90), QColor(80, 70, 60)}, rng), rng);
    const QColor skin = pickOf({QColor(230, 190, 160), QColor(200, 150, 110), QColor(140, 95, 70), QColor(240, 205, 175)}, rng);
    // Thighs along the seat, shins down to the floor.
    QPainterPath leg;
    leg.moveTo(seat + QPointF(-d * s * 0.05, -s * 0.04));
    leg.lineTo(seat + QPointF(d * s * 0.2, -s * 0.04));
    leg.lineTo(seat + QPointF(d * s * 0.22, s * 0.4));
    L.stroke(leg, s * 0.09, legs, Material::Cloth, s * 0.1, Qt::RoundCap, 1);
    QPainterPath body;
    body.addRoundedRect(QRectF(seat.x() - s * 0.12, seat.y() - s * 0.42, s * 0.24, s * 0.4), s * 0.07, s * 0.07);
    L.fill(body, coat, Material::Cloth, Relief::round(s * 0.14, s * 0.1, 1));
    QPainterPath arm;
    arm.moveTo(seat + QPointF(0, -s * 0.36));
    arm.lineTo(seat + QPointF(d * s * 0.12, -s * 0.16));
    arm.lineTo(seat + QPointF(d * s * 0.32, -s * 0.2));
    L.stroke(arm, s * 0.065, Colours::shade(coat, 0.9), Material::Cloth, s * 0.16, Qt::RoundCap, 1);
    const QPointF head = seat + QPointF(d * s * 0.02, -s * 0.52);
    L.fill(ellipse(head, s * 0.075, s * 0.085), skin, Material::Plain, Relief::dome(s * 0.17, 1));
    const QColor hair = pickOf({QColor(40, 30, 25), QColor(110, 70, 40), QColor(200, 170, 110), QColor(90, 90, 95)}, rng);
    L.fill(ellipse(head + QPointF(-d * s * 0.01, -s * 0.04), s * 0.08, s * 0.05), hair, Material::Fur, Relief::dome(s * 0.18, 1));
}

// Hangs a wire between two points and spaces small bulbs or lanterns along it, each with its own
// random colour.
void stringLights(Brush& b, QPointF from, QPointF to, double sag, int bulbs, bool lanterns)
{
    QPainterPath wire;
    wire.moveTo(from);
    // A quadratic curve passes only halfway to its control point, so the control is set twice as
    // deep: a sag of 10 puts it 20 below the middle of the chord and the wire dips by 10.
    wire.quadTo((from + to) * 0.5 + QPointF(0, sag * 2), to);
    b.layer.stroke(wire, 0.4, QColor(30, 30, 36), Material::Plain, 14, Qt::FlatCap, 13.5);
    // The fixing points stay bare, so there is one light fewer than bulbs: 5 gives four, at 0.2,
    // 0.4, 0.6 and 0.8. With 1 or less the loop never runs and nothing is divided by zero.
    for (int k = 1; k < bulbs; ++k) {
        const QPointF at = wire.pointAtPercent(double(k) / bulbs);
        if (lanterns) {
            lantern(b, at, b.rng.range(5, 8), pickOf({QColor(230, 60, 50), QColor(240, 170, 60), QColor(240, 90, 120), QColor(250, 220, 120)}, b.rng));
        } else {
            const QColor c = pickOf({QColor(255, 220, 140), QColor(255, 200, 120), QColor(255, 150, 120), QColor(180, 230, 255)}, b.rng);
            // The bulb hangs 1.4 below the wire, and the halo has to use the same offset to stay
            // centred on it.
            b.layer.fill(ellipse(at + QPointF(0, 1.4), 0.9, 1.2), Colours::shade(c, 1.2), Material::Plain, Relief::flat(14));
            b.glows.halo(at + QPointF(0, 1.4), 5, Colours::alpha(c, 0.6));
        }
    }
}

} // namespace zorvik::art::nightcity
