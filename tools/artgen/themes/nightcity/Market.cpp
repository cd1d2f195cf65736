/*
 * Draws the furniture of a night market into the brush's layer: whole stalls, café tables, chairs,
 * parasols, sacks and loose piles of goods. stall fills a span between two x positions, while
 * marketPile and nearPile pick one pile by number and return the width it takes up. Positions are
 * where a thing meets the ground and y grows downwards, so heights are subtracted. Random choices
 * come from the brush's one shared generator, so an added or removed draw shifts everything chosen
 * after it. Pieces are laid from back to front, and reordering steps changes what hides what.
 */
#include "Night.h"

#include <algorithm>
#include <cmath>

namespace zorvik::art::nightcity {

namespace {

// One thing of a stall's trade `width` wide standing at `base`.
void stallGoods(Brush& b, QPointF base, double width, int trade)
{
    // This is a reference, not a copy: draws made here advance the same sequence that stall goes
    // on using for its spacing and signs.
    SeededRandom& r = b.rng;
    // The trade number wraps at eight, so 9 sells the same things as 1. goodsWidth and the table
    // of sign words in stall use the same numbering, so a new or moved trade has to be changed in
    // all three.
    switch (trade % 8) {
    case 0:
        if (r.chance(0.6))
            fruitCrate(b, base, width, pickOf({QColor(240, 140, 40), QColor(200, 40, 40), QColor(240, 210, 60), QColor(130, 180, 60), QColor(120, 50, 120), QColor(250, 180, 120)}, r));
        else
            basket(b, base, width, pickOf({QColor(240, 140, 40), QColor(200, 40, 40), QColor(130, 180, 60), QColor(90, 50, 90)}, r));
        return;
    case 1: case 4:
        // A bottle is sized at 1.6 to 2.1 times its slot's width, so a slot 7 wide passes on 11.2
        // to 14.7. The slot itself stays narrow, and that is what keeps the bottles close together
        // in the row.
        if (r.chance(0.75))
            bottle(b, base, width * r.range(1.6, 2.1), pickOf({QColor(60, 130, 70), QColor(150, 80, 40), QColor(110, 150, 190), QColor(190, 60, 60), QColor(200, 190, 150)}, r));
        else
            jar(b, base, width * 1.1, pickOf({QColor(220, 160, 60), QColor(230, 230, 230), QColor(120, 60, 140)}, r));
        return;
    case 2: hat(b, base, width, vary(pickOf({QColor(60, 50, 45), QColor(200, 170, 110), QColor(150, 40, 50), QColor(60, 80, 120), QColor(220, 210, 190), QColor(90, 120, 70)}, r), r), r.integer(0, 2)); return;
    case 3:
        if (r.chance(0.55))
            teddy(b, base, width * 1.25, pickOf({QColor(170, 120, 70), QColor(230, 220, 200), QColor(120, 80, 60), QColor(230, 160, 180)}, r));
        else
            ball(b, base, width * 0.45, pickOf({QColor(220, 50, 50), QColor(50, 120, 220), QColor(240, 200, 40), QColor(60, 170, 90)}, r));
        return;
    case 5: anyGoods(b, base, width, r.chance(0.6) ? 0 : 4); return;
    case 6: fishTray(b, base, width); return;
    default: pottedPlant(b, base, width * 1.4, pickOf({QColor(170, 80, 50), QColor(200, 190, 170), QColor(70, 90, 130)}, r)); return;
    }
}

// Draws the slot width for one item before the item itself is drawn, so that the caller can test
// whether it still fits. The cases must follow those of stallGoods, because the width returned
// here is the one handed to it, and trades 1 and 4 share a range since they share their goods.
double goodsWidth(int trade, SeededRandom& r)
{
    switch (trade % 8) {
    case 0: return r.range(14, 19);
    case 1: case 4: return r.range(6, 9);
    case 2: return r.range(11, 15);
    case 3: return r.range(10, 13);
    case 5: return r.range(10, 14);
    case 6: return r.range(22, 28);
    default: return r.range(9, 12);
    }
}

} // namespace

// Builds one stall from x0 to x1 in layers: back cloth, shelf, shelf goods, table, table goods,
// front drape, canopy, then whatever hangs under it. The canopy sticks out 4 beyond the span on
// each side, so neighbouring stalls need that much room. The trade must not be negative, because
// its remainder indexes the word table directly.
void stall(Brush& b, double x0, double x1, double ground, int trade)
{
    auto& L = b.layer;
    SeededRandom& r = b.rng;
    const double w = x1 - x0;
    // The heights are stacked from the ground up. With the ground at 200 and a table 20 high, the
    // table top is at 180, the shelf lands between 160 and 163 and the canopy's lower edge between
    // 130 and 136.
    const double tableH = r.range(17, 21), top = ground - tableH;
    const double canopyY = ground - r.range(64, 70);
    const QColor wood = vary(QColor(120, 84, 54), r, 0.06);
    const QColor cloth = vary(pickOf({QColor(180, 50, 50), QColor(40, 110, 100), QColor(60, 70, 150), QColor(200, 140, 50), QColor(120, 60, 120), QColor(60, 120, 60)}, r), r);
    const QColor drape = vary(pickOf({QColor(220, 210, 180), QColor(150, 40, 50), QColor(40, 60, 110), QColor(200, 160, 80)}, r), r);
    L.contactShadow(QPointF((x0 + x1) * 0.5 + 5, ground), w * 0.6, 5, 0.7);
    // Posts.
    for (double x : {x0 + 1.5, x1 - 1.5}) {
        QPainterPath post;
        post.moveTo(x, ground);
        post.lineTo(x, canopyY);
        L.stroke(post, 2.2, wood, Material::Wood, 3, Qt::FlatCap, 2);
    }
    // A light under the canopy, and the warm pool it throws on the table.
    const QColor bulb = windowLight(r);
    // Back tier: a shelf of crates or a rack behind the table.
    const double backY = top - r.range(17, 20);
    // The canopy's own cloth, strongly darkened, closes the space between canopy and table. It
    // goes in first because the shelf and its goods must stand in front of it.
    shadedFill(L, rect(QRectF(x0 + 2.5, canopyY, w - 5, top - canopyY)), QRectF(x0, canopyY, w, top - canopyY), Colours::shade(cloth, 0.35), Colours::shade(cloth, 0.5), Material::Cloth, Relief::flat(0.5));
    L.fill(rect(QRectF(x0 + 3, backY, w - 6, 1.6)), Colours::shade(wood, 0.9), Material::Wood, Relief::round(2.5, 0.6, 1.5));
    // A dark panel fills the gap from the underside of the shelf, which is 1.6 thick, down to the
    // table, so the table goods are seen against it.
    L.fill(rect(QRectF(x0 + 3, backY + 1.6, w - 6, top - backY - 1.6)), QColor(50, 36, 30), Material::Wood, Relief::flat(0.8));
    {
        double x = x0 + 4;
        while (x < x1 - 6) {
            // Shelf goods are drawn at 0.8 of their table size, which makes the back row look
            // further away. A fruit item 14 to 19 wide on the table is 11.2 to 15.2 wide here.
            const double gw = goodsWidth(trade, r) * 0.8;
            // The row ends at the first item that would pass the right margin, even if a narrower
            // one might still fit. The item's width has been drawn from the generator by then, so
            // the random sequence moves on although nothing is painted.
            if (x + gw > x1 - 4)
                break;
            // Goods are placed by the middle of their foot, hence the half width added to the
            // running left edge.
            stallGoods(b, QPointF(x + gw * 0.5, backY), gw, trade);
            x += gw + r.range(0.5, 2);
        }
    }
    // The table: its top, goods on it, the cloth hanging down in front.
    L.fill(rect(QRectF(x0 + 0.5, top - 1.5, w - 1, 2)), Colours::shade(wood, 1.1), Material::Wood, Relief::round(4, 0.6, 3));
    {
        double x = x0 + 3;
        while (x < x1 - 5) {
            const double gw = goodsWidth(trade, r);
            if (x + gw > x1 - 2)
                break;
            // The goods stand half a unit below the upper edge of the table top, which begins at
            // top - 1.5, so no gap shows under them. The drape is drawn afterwards and starts at
            // top.
            stallGoods(b, QPointF(x + gw * 0.5, top - 1), gw, trade);
            x += gw + r.range(0.5, 2.5);
        }
    }
    QPainterPath front;
    front.moveTo(x0, top);
    front.lineTo(x1, top);
    front.lineTo(x1, ground - 2);
    // One fold for about every 9 units of width, but at least three, so a narrow stall still gets
    // a wavy hem. A stall 60 wide has int(6.67) = 6 folds of 10 each.
    const int folds = std::max(3, int(w / 9));
    // The hem is traced from right to left because the outline has just come down the right side.
    // Each curve ends on the next fold's edge, and the one for k = 1 ends at x0, from where
    // closing the path gives the left side. The control point lies 2.5 below the ends, so the
    // curve itself sags 1.25.
    for (int k = folds; k > 0; --k) {
        const double fx = x0 + w * (k - 1) / folds;
        front.quadTo(fx + w / folds * 0.5, ground + 0.5, fx, ground - 2);
    }
    front.closeSubpath();
    shadedFill(L, front, front.boundingRect(), Colours::shade(drape, 1.05), Colours::shade(drape, 0.75), Material::Cloth, Relief::round(6, 2, 4));
    // Creases are cut only at the inner fold borders, using the same division as the hem so that
    // each one meets a point between two waves. Starting at 1 and stopping before folds leaves the
    // outer edges uncut.
    for (int k = 1; k < folds; ++k)
        L.carve(rect(QRectF(x0 + w * k / folds - 0.3, top + 2, 0.6, ground - top - 3)), -0.8);
    if (r.chance(0.6)) {   // a painted price board hung on the cloth
        const QRectF board((x0 + x1) * 0.5 - 9 + r.spread(w * 0.2), top + 4, 18, 8);
        // What the board says fits the trade.
        static const char* const words[8][2] = {{"ФРУКТЫ", "2 за 1"}, {"СУВЕНИР", "SALE"}, {"HATS", "SALE"}, {"ИГРУШКИ", "SALE"},
                                                {"ЧАЙ", "HOT"},      {"ХЛЕБ", "HOT"},    {"РЫБА", "FRESH"}, {"ЦВЕТЫ", "FRESH"}};
        // The row is the trade and the column is one of its two words, so rows must stay in the
        // order of the cases in stallGoods. Trades 1 and 4 sell the same things but have signs of
        // their own. The literals hold Cyrillic text, which is why they pass through fromUtf8.
        paintedSign(b, board, QString::fromUtf8(words[trade % 8][r.integer(0, 1)]), QColor(40, 40, 36), QColor(240, 235, 220));
    }
    // The canopy: striped with a scalloped valance, plain with a fringe, or a peaked tent.
    const QRectF can(x0 - 4, canopyY - 10, w + 8, 10);
    // The style decides both the outline below and the decoration after the fill: 0 is scalloped
    // and striped, 1 is straight with a fringe, 2 is a tent. The two places have to agree on these
    // numbers.
    const int style = r.integer(0, 2);
    QPainterPath roof;
    if (style == 2) {
        roof.moveTo(can.left(), can.bottom());
        // The tent's peak rises 10 above the box that the other styles stay within, so it stands
        // 20 above the canopy's lower edge.
        roof.lineTo(can.center().x(), can.top() - 10);
        roof.lineTo(can.right(), can.bottom());
        roof.closeSubpath();
    } else {
        roof.moveTo(can.left() + 5, can.top());
        roof.lineTo(can.right() - 5, can.top());
        roof.lineTo(can.right(), can.bottom());
        // Scallops are about 7 wide, with at least four of them. For a stall 60 wide the canopy is
        // 68, which gives int(9.71) = 9 scallops of about 7.56.
        const int sc = std::max(4, int(can.width() / 7));
        // As with the drape, the lower edge runs from right to left and finishes at the left
        // corner. In the plain style the same steps are straight lines and simply add up to a
        // level edge.
        for (int k = sc; k > 0; --k) {
            const double sx = can.left() + can.width() * (k - 1) / sc;
            if (style == 0)
                roof.quadTo(sx + can.width() / sc * 0.5, can.bottom() + 4, sx, can.bottom());
            else
                roof.lineTo(sx, can.bottom());
        }
        roof.closeSubpath();
    }
    L.contactShadow(QPointF(can.center().x() + 4, can.bottom() + 5), can.width() * 0.5, 5, 0.35);
    shadedFill(L, roof, roof.boundingRect(), Colours::shade(cloth, 1.15), Colours::shade(cloth, 0.85), Material::Cloth, Relief::round(9, 4, 5));
    if (style == 0) {
        // This repeats the scallop count from the outline so that each stripe covers exactly one
        // scallop. Change both formulas together or the stripes will drift away from the waves.
        const int sc = std::max(4, int(can.width() / 7));
        const double stripe = can.width() / sc;
        // Every second scallop is painted, beginning with the first; nine scallops get stripes at
        // 0, 2, 4, 6 and 8, so both ends are striped. The rectangles run past the roof above and
        // below, and intersecting them with the outline trims them to its slanted sides and curved
        // hem.
        for (int k = 0; k < sc; k += 2)
            L.paint(roof.intersected(rect(QRectF(can.left() + k * stripe, can.top() - 1, stripe, can.height() + 6))), QColor(240, 232, 215, 200));
    } else if (style == 1) {   // a fringe of tassels and a painted band
        L.paint(roof.intersected(rect(QRectF(can.left(), can.bottom() - 3, can.width(), 1.2))), QColor(240, 210, 120, 220));
        for (double fx = can.left() + 1; fx < can.right(); fx += 2.2)
            L.fill(rect(QRectF(fx, can.bottom(), 1.2, 2.6)), Colours::shade(cloth, 1.3), Material::Cloth, Relief::flat(8));
    } else {   // the tent's seams run up to its peak, a pennant on top
        // The step gives four seams, at 0.2, 0.4, 0.6 and 0.8 of the width. The limit of 0.9 sits
        // between the last wanted value and 1.0, so rounding in the running sum can't add or lose
        // one.
        for (double t = 0.2; t < 0.9; t += 0.2) {
            QPainterPath seam;
            seam.moveTo(can.left() + can.width() * t, can.bottom());
            seam.lineTo(can.center().x(), can.top() - 10);
            // Carving takes an area, and a bare line encloses none, so the stroker first turns the
            // seam into a strip 0.5 wide. The strip is then clipped to the roof because its ends
            // would stick out at the hem and the peak.
            QPainterPathStroker st;
            st.setWidth(0.5);
            L.carve(st.createStroke(seam).intersected(roof), -0.8);
        }
        L.fill(polygon({QPointF(can.center().x(), can.top() - 17), QPointF(can.center().x() + 7, can.top() - 15), QPointF(can.center().x(), can.top() - 13)}),
               pickOf({QColor(230, 200, 60), QColor(240, 240, 230), QColor(60, 140, 200)}, r), Material::Cloth, Relief::flat(9));
        // The pole reaches from the pennant's upper corner to 1 below the tent's peak, so it joins
        // the cloth. It is drawn after the pennant and covers the pennant's straight edge.
        L.fill(rect(QRectF(can.center().x() - 0.3, can.top() - 17, 0.6, 8)), QColor(50, 40, 30), Material::Wood, Relief::flat(9));
    }
    // What hangs from the canopy's frame.
    if (trade % 8 == 1 || trade % 8 == 3 || r.chance(0.35)) {
        // One hanging thing for about every 14 units, at least two. A stall 60 wide gets four,
        // centred at 7.5, 22.5, 37.5 and 52.5 from its left side before each is nudged at random.
        const int n = std::max(2, int(w / 14));
        for (int k = 0; k < n; ++k) {
            const double hx = x0 + w * (k + 0.5) / n + r.spread(2);
            QPainterPath cord;
            const double drop = r.range(2, 7);
            cord.moveTo(hx, can.bottom() + 1);
            cord.lineTo(hx, can.bottom() + drop);
            L.stroke(cord, 0.35, QColor(30, 30, 30), Material::Plain, 9, Qt::FlatCap, 8.5);
            // Only the toy trade mixes balls in with the lanterns. A ball is set 6 below the end
            // of its cord, twice the size of 3 passed to it, whereas a lantern is given the cord's
            // end itself.
            if (trade % 8 == 3 && r.chance(0.5))
                ball(b, QPointF(hx, can.bottom() + drop + 6), 3, pickOf({QColor(220, 50, 50), QColor(50, 120, 220), QColor(240, 200, 40)}, r));
            else
                lantern(b, QPointF(hx, can.bottom() + drop), r.range(6, 9), pickOf({QColor(230, 60, 50), QColor(240, 170, 60), QColor(240, 90, 120), QColor(250, 220, 120)}, r));
        }
    } else {
        // With nothing else hanging, a single bare bulb takes the middle of the canopy, with a
        // short wire and a small halo of its own.
        const QPointF at((x0 + x1) * 0.5, can.bottom() + 3);
        L.fill(rect(QRectF(at.x() - 0.3, can.bottom(), 0.6, 3)), QColor(30, 30, 30), Material::Plain, Relief::flat(9));
        L.fill(ellipse(at + QPointF(0, 1.5), 1.6, 2), Colours::shade(bulb, 1.2), Material::Plain, Relief::flat(9));
        b.glows.halo(at + QPointF(0, 1.5), 8, Colours::alpha(bulb, 0.7));
    }
    // The wide, faint pool of light over the table is added in both cases, so a stall with
    // lanterns is lit in the bulb's colour too, though no bulb is drawn.
    b.glows.halo(QPointF((x0 + x1) * 0.5, top - 8), w * 0.75, Colours::alpha(bulb, 0.16));
}

// Draws a small round-footed table standing at base, with all main sizes taken from its width. At
// a width of 22 the leg is 17.6 high and the cloth's top edge lies 19.1 above the ground.
void cafeTable(Brush& b, QPointF base, double width, const QColor& cloth)
{
    auto& L = b.layer;
    const double h = width * 0.8;
    L.contactShadow(base + QPointF(3, 0), width * 0.6, 2.5, 0.65);
    QPainterPath leg;
    leg.moveTo(base);
    leg.lineTo(base.x(), base.y() - h);
    L.stroke(leg, 1.2, QColor(40, 40, 46), Material::Metal, 2.5, Qt::FlatCap, 1.5);
    L.fill(ellipse(base, width * 0.22, 0.9), QColor(40, 40, 46), Material::Metal, Relief::flat(1.5));
    const QRectF top(base.x() - width * 0.5, base.y() - h - 1.5, width, 1.8);
    // The cloth is seen from the side as a single shape: the table's upper edge, then a skirt
    // falling 0.22 of the width below the board and flaring by half a unit on each side.
    QPainterPath c = polygon({top.topLeft(), top.topRight(), QPointF(top.right() + 0.5, top.bottom() + width * 0.22), QPointF(top.left() - 0.5, top.bottom() + width * 0.22)});
    shadedFill(L, c, c.boundingRect(), Colours::shade(cloth, 1.05), Colours::shade(cloth, 0.85), Material::Cloth, Relief::round(5, 1, 4));
    // On it: a candle in a glass, cups, a bottle.
    const QPointF on(base.x(), top.top());
    const QPointF candle = on + QPointF(b.rng.spread(width * 0.15), 0);
    L.fill(rounded(QRectF(candle.x() - 1.2, candle.y() - 3, 2.4, 3), 0.6), QColor(230, 140, 60), Material::Glass, Relief::round(6.5, 0.8, 5));
    b.glows.halo(candle + QPointF(0, -2), 9, QColor(255, 190, 100, 110));
    for (int k = 0; k < b.rng.integer(1, 2); ++k) {
        // The first cup goes to the left of the middle and a second one to the right, at least 0.2
        // of the width out. The candle stays nearer the centre.
        const QPointF cup = on + QPointF((k ? 1 : -1) * width * b.rng.range(0.2, 0.35), 0);
        L.fill(rect(QRectF(cup.x() - 1.2, cup.y() - 2.2, 2.4, 2.2)), QColor(240, 240, 235), Material::Plain, Relief::round(6.5, 0.7, 5));
        QPainterPath handle;
        handle.addEllipse(cup + QPointF(1.6, -1.2), 0.7, 0.6);
        L.stroke(handle, 0.4, QColor(240, 240, 235), Material::Plain, 6, Qt::FlatCap, 5.5);
    }
    if (b.rng.chance(0.5))
        bottle(b, on + QPointF(width * 0.12, 0), 7, pickOf({QColor(60, 120, 70), QColor(140, 40, 50)}, b.rng));
}

// Draws a chair from the side with its seat at half the height. The back goes on the side away
// from the facing direction, so a pair with opposite flags can look at each other across a table.
void chair(Brush& b, QPointF base, double height, const QColor& colour, bool facingLeft)
{
    auto& L = b.layer;
    const double d = facingLeft ? -1 : 1;
    const double seat = height * 0.5, w = height * 0.42;
    L.contactShadow(base + QPointF(2, 0), w * 0.8, 1.8, 0.55);
    QPainterPath f;
    f.moveTo(base.x() - w * 0.5, base.y());
    f.lineTo(base.x() - w * 0.45, base.y() - seat);
    f.moveTo(base.x() + w * 0.5, base.y());
    f.lineTo(base.x() + w * 0.45, base.y() - seat);
    // The sign d mirrors the back. Facing left makes d -1, so bx falls on the right of the seat
    // and the post leans 1 further right; facing right does the opposite.
    const double bx = base.x() - d * w * 0.45;
    f.moveTo(bx, base.y() - seat);
    f.lineTo(bx - d * 1, base.y() - height);
    L.stroke(f, 0.9, colour, Material::Metal, 2.5, Qt::FlatCap, 1.5);
    L.fill(rect(QRectF(base.x() - w * 0.55, base.y() - seat - 1.2, w * 1.1, 1.4)), Colours::shade(colour, 1.1), Material::Wood, Relief::round(4, 0.5, 3));
    const QRectF back(std::min(bx - d * 1, bx) - 1.3, base.y() - height, 2.6, height * 0.3);
    L.fill(rounded(back, 0.8), Colours::shade(colour, 1.05), Material::Wood, Relief::round(3.5, 0.6, 2.5));
}

// Draws an open parasol whose pole stands at base; it uses no random numbers, so equal arguments
// describe the same shape. The rim hangs 0.18 of the width below the top of the pole: 60 high and
// 50 wide puts it 51 above the ground.
void parasol(Brush& b, QPointF base, double height, double width, const QColor& cloth)
{
    auto& L = b.layer;
    QPainterPath pole;
    pole.moveTo(base);
    pole.lineTo(base.x(), base.y() - height);
    L.stroke(pole, 1, QColor(200, 190, 170), Material::Wood, 8, Qt::FlatCap, 7);
    const QPointF apex(base.x(), base.y() - height - 3);
    const double rim = base.y() - height + width * 0.18;
    QPainterPath shade;
    shade.moveTo(apex);
    shade.quadTo(base.x() + width * 0.35, apex.y() + 1, base.x() + width * 0.5, rim);
    const int n = 6;
    // The outline has come from the apex down to the right rim, so the six panels are traced
    // leftwards. Their control points lie above the rim, which makes the edge arch up between the
    // ribs instead of sagging like the stall's drape. The final curve climbs back to the apex and
    // closes the shape.
    for (int k = n; k > 0; --k) {
        const double x = base.x() - width * 0.5 + width * (k - 1) / n;
        shade.quadTo(x + width / n * 0.5, rim - 2, x, rim);
    }
    shade.quadTo(base.x() - width * 0.35, apex.y() + 1, apex.x(), apex.y());
    L.contactShadow(QPointF(base.x() + 4, rim + 4), width * 0.45, 4, 0.3);
    shadedFill(L, shade, shade.boundingRect(), Colours::shade(cloth, 1.15), Colours::shade(cloth, 0.8), Material::Cloth, Relief::round(14, width * 0.2, 9));
    // The five inner ribs use the same division as the panels, so each runs to a point where two
    // arches meet. They stop 1.5 short of the rim to stay on the cloth.
    for (int k = 1; k < n; ++k) {
        QPainterPath rib;
        rib.moveTo(apex);
        rib.lineTo(base.x() - width * 0.5 + width * k / n, rim - 1.5);
        QPainterPathStroker st;
        st.setWidth(0.5);
        L.carve(st.createStroke(rib), 0.8);
    }
}

} // namespace zorvik::art::nightcity

namespace zorvik::art::nightcity {

// Draws an open sack standing at base, a little lower to a little higher than it is wide. It lies
// outside the unnamed namespace, unlike the pile helpers that follow, so it can be called from
// other source files.
void sack(Brush& b, QPointF base, double width, const QColor& cloth, const QColor& content)
{
    auto& L = b.layer;
    const double h = width * b.rng.range(0.9, 1.15);
    L.contactShadow(base + QPointF(width * 0.25, 0), width * 0.7, 2.5, 0.6);
    QPainterPath s;
    s.moveTo(base.x() - width * 0.45, base.y());
    // The sides bulge because the control points reach 0.6 of the width out, while the foot ends
    // at 0.45 and the mouth at 0.3. The second side mirrors the first, so change their factors in
    // pairs.
    s.cubicTo(base.x() - width * 0.6, base.y() - h * 0.6, base.x() - width * 0.4, base.y() - h * 0.95, base.x() - width * 0.3, base.y() - h);
    s.lineTo(base.x() + width * 0.3, base.y() - h);
    s.cubicTo(base.x() + width * 0.4, base.y() - h * 0.95, base.x() + width * 0.6, base.y() - h * 0.6, base.x() + width * 0.45, base.y());
    s.closeSubpath();
    shadedFill(L, s, s.boundingRect(), Colours::shade(cloth, 1.05), Colours::shade(cloth, 0.85), Material::Straw, Relief::round(width * 0.45, width * 0.45, 1));
    // The rolled-down top shows what is inside.
    L.fill(ellipse(QPointF(base.x(), base.y() - h), width * 0.32, width * 0.1), Colours::shade(cloth, 0.9), Material::Cloth, Relief::round(width * 0.5, 1, width * 0.4));
    // Five small lumps are scattered over the mouth and up to 1.5 above it, each in a slightly
    // different tint, so the sack looks filled to the top. They come after the mouth's ellipse,
    // which would otherwise cover them.
    for (int k = 0; k < 5; ++k)
        L.fill(ellipse(QPointF(base.x() + b.rng.spread(width * 0.35), base.y() - h - b.rng.range(0, 1.5)), width * 0.09, width * 0.08), vary(content, b.rng, 0.05),
               Material::Plain, Relief::dome(width * 0.56, width * 0.46));
    L.carve(rect(QRectF(base.x() - width * 0.3, base.y() - h * 0.55, width * 0.6, 0.5)).intersected(s), -0.5);
}

namespace {

// Draws a loaded handcart centred on base, with its handles reaching out to the right. The handles
// end at 0.75 of the width, well beyond the bed's edge at 0.5, so the cart takes more room on that
// side.
void cart(Brush& b, QPointF base)
{
    auto& L = b.layer;
    SeededRandom& r = b.rng;
    const double w = r.range(54, 64);
    const QColor wood = vary(QColor(140, 92, 56), r, 0.06);
    L.contactShadow(base + QPointF(6, 0), w * 0.6, 4, 0.7);
    // Handles, the bed, its load, a big spoked wheel in front.
    QPainterPath handles;
    handles.moveTo(base.x() + w * 0.45, base.y() - 16);
    handles.lineTo(base.x() + w * 0.75, base.y() - 4);
    L.stroke(handles, 1.6, Colours::shade(wood, 0.9), Material::Wood, 5, Qt::RoundCap, 4);
    const QRectF bed(base.x() - w * 0.5, base.y() - 24, w, 10);
    const QColor load = pickOf({QColor(90, 150, 60), QColor(240, 140, 40), QColor(230, 200, 70), QColor(200, 50, 50)}, r);
    // Of the four loads only the green one passes both colour tests and gets the larger size of 9;
    // orange, yellow and red get 5.5. The pile is drawn before the bed, whose front then hides the
    // bottom of it.
    fruitPile(b, QPointF(bed.center().x(), bed.top() + 1), w * 0.9, load, load.green() > 140 && load.red() < 120 ? 9 : 5.5);
    L.fill(rect(bed), wood, Material::Wood, Relief::round(9, 1.5, 6));
    for (double y = bed.top() + 3.3; y < bed.bottom(); y += 3.3)
        L.carve(rect(QRectF(bed.left(), y, bed.width(), 0.5)), -0.8);
    // The hub is 9 above the ground and the rim has a radius of 8.5. With half of its 1.8 stroke
    // added the wheel reaches 9.4 down, so it touches the ground line with a slight overlap.
    const QPointF hub(base.x() - w * 0.1, base.y() - 9);
    QPainterPath rim;
    rim.addEllipse(hub, 8.5, 8.5);
    L.stroke(rim, 1.8, Colours::shade(wood, 0.7), Material::Wood, 12, Qt::FlatCap, 10);
    QPainterPath spokes;
    // Each line is a full diameter through the hub, so six of them at 30 degree steps give twelve
    // spokes. Going on to a whole turn would only draw the same lines again.
    for (int k = 0; k < 6; ++k) {
        const double a = k * kPi / 6;
        spokes.moveTo(hub + QPointF(std::cos(a) * 8, std::sin(a) * 8));
        spokes.lineTo(hub - QPointF(std::cos(a) * 8, std::sin(a) * 8));
    }
    L.stroke(spokes, 0.9, Colours::shade(wood, 0.8), Material::Wood, 11.5, Qt::FlatCap, 10.5);
    L.fill(ellipse(hub, 1.8, 1.8), QColor(70, 70, 76), Material::Metal, Relief::dome(13, 11));
    L.fill(rect(QRectF(bed.right() - 6, bed.bottom(), 1.6, base.y() - bed.bottom())), Colours::shade(wood, 0.8), Material::Wood, Relief::flat(5));
    if (r.chance(0.6)) {   // a chalked price board leaning on it
        const QRectF board(bed.right() - 12, bed.top() - 12, 12, 9);
        paintedSign(b, board, QString::fromUtf8(r.chance(0.5) ? "50 ₽" : "1 кг"), QColor(40, 44, 40), QColor(240, 240, 230));
    }
}

// Draws a row of buckets to the right of base, each with six flowers. The stems start at 0.6 of
// the bucket's width above its foot, below the rim at 0.85, so the bucket drawn over them hides
// their lower ends.
void flowerBuckets(Brush& b, QPointF base)
{
    auto& L = b.layer;
    SeededRandom& r = b.rng;
    const int n = r.integer(3, 5);
    for (int k = 0; k < n; ++k) {
        const double bw = r.range(10, 13);
        const QPointF at = base + QPointF(k * (bw + 1.5), r.spread(2));
        L.contactShadow(at + QPointF(bw * 0.6, 0), bw * 0.7, 2, 0.6);
        // The bouquet first (behind the rim), then the bucket.
        const QColor petal = vary(pickOf({QColor(230, 60, 80), QColor(250, 220, 90), QColor(245, 245, 240), QColor(200, 110, 200), QColor(250, 150, 60)}, r), r);
        for (int s = 0; s < 6; ++s) {
            QPainterPath stem;
            const QPointF top = at + QPointF(bw * 0.5 + r.spread(bw * 0.5), -bw * 1.1 - r.range(2, 8));
            stem.moveTo(at + QPointF(bw * 0.5, -bw * 0.6));
            stem.lineTo(top);
            L.stroke(stem, 0.6, QColor(60, 110, 60), Material::Plain, 6, Qt::FlatCap, 5);
            L.fill(ellipse(top, 2.2, 2.0), Colours::shade(petal, r.range(0.9, 1.1)), Material::Foliage, Relief::dome(8, 6));
            L.paint(ellipse(top, 0.7, 0.7), QColor(250, 220, 120));
        }
        L.fill(polygon({at + QPointF(0, -bw * 0.85), at + QPointF(bw, -bw * 0.85), at + QPointF(bw * 0.85, 0), at + QPointF(bw * 0.15, 0)}),
               vary(QColor(150, 156, 166), r, 0.04), Material::Metal, Relief::round(7, bw * 0.4, 2));
        L.fill(rect(QRectF(at.x() - 0.3, at.y() - bw * 0.88, bw + 0.6, 1.2)), QColor(180, 184, 190), Material::Metal, Relief::flat(7.5));
    }
}

void lanternRack(Brush& b, QPointF base)
{
    auto& L = b.layer;
    SeededRandom& r = b.rng;
    const double w = r.range(40, 50), h = r.range(44, 52);
    const QColor wood = vary(QColor(110, 76, 48), r);
    L.contactShadow(base + QPointF(w * 0.55, 0), w * 0.6, 3, 0.6);
    QPainterPath frame;
    frame.moveTo(base);
    frame.lineTo(base.x() + 3, base.y() - h);
    frame.lineTo(base.x() + w - 3, base.y() - h);
    frame.lineTo(base.x() + w, base.y());
    // The posts lean inwards by 3 over their full height, so at half height the middle bar is
    // inset by 1.5 to end on them.
    frame.moveTo(base.x() + 1.5, base.y() - h * 0.5);
    frame.lineTo(base.x() + w - 1.5, base.y() - h * 0.5);
    L.stroke(frame, 1.6, wood, Material::Wood, 4, Qt::FlatCap, 3);
    // Row 0 hangs from the top bar and row 1 from the middle one, as the factor 1 - 0.5 * row
    // gives the full and then half the height. The extra 1 puts the hanging point just under the
    // bar, whose 1.6 stroke reaches 0.8 below its centre.
    for (int row = 0; row < 2; ++row)
        for (double x = base.x() + 7; x < base.x() + w - 4; x += r.range(9, 11))
            lantern(b, QPointF(x, base.y() - h * (1 - 0.5 * row) + 1), r.range(7, 9),
                    pickOf({QColor(230, 60, 50), QColor(240, 170, 60), QColor(240, 90, 120), QColor(250, 220, 120), QColor(120, 200, 230)}, r));
}

void rugs(Brush& b, QPointF base)
{
    auto& L = b.layer;
    SeededRandom& r = b.rng;
    const int n = r.integer(3, 5);
    for (int k = 0; k < n; ++k) {
        const double d = r.range(5, 7), h = r.range(30, 42);
        const QPointF at = base + QPointF(k * (d + 1) + 4, 0);
        const double lean = r.range(-4, 3);
        QPainterPath roll;
        roll.moveTo(at);
        roll.lineTo(at + QPointF(lean, -h));
        const QColor c = vary(pickOf({QColor(170, 40, 40), QColor(40, 60, 120), QColor(180, 120, 50), QColor(60, 100, 70), QColor(120, 40, 80)}, r), r);
        L.contactShadow(at + QPointF(3, 0), d, 1.5, 0.6);
        L.stroke(roll, d, c, Material::Cloth, 5 + d * 0.5, Qt::FlatCap, 4);
        // The bands follow the roll's lean, as t moves both across and up. Their spacing is drawn
        // anew at each step, so no two rolls need share a pattern.
        for (double t = 0.12; t < 0.95; t += r.range(0.12, 0.2)) {
            const QPointF m = at + QPointF(lean * t, -h * t);
            L.paint(rect(QRectF(m.x() - d * 0.5, m.y() - 0.6, d, 1.2)), pickOf({QColor(230, 200, 120), QColor(240, 235, 220), QColor(30, 30, 40)}, r));
        }
        // The ellipse is as wide as the roll and darker, and covers the flat end of the stroke so
        // that it reads as the open end of a rolled rug.
        L.fill(ellipse(at + QPointF(lean, -h), d * 0.5, d * 0.28), Colours::shade(c, 0.7), Material::Cloth, Relief::flat(5 + d * 0.5));
    }
}

void pottery(Brush& b, QPointF base)
{
    auto& L = b.layer;
    SeededRandom& r = b.rng;
    const double mat = r.range(40, 52);
    L.fill(rect(QRectF(base.x(), base.y() - 3, mat, 6)), vary(pickOf({QColor(150, 40, 40), QColor(50, 70, 120)}, r), r), Material::Cloth, Relief::flat(0.5));
    double x = base.x() + 4;
    // Pots are set from left to right, each moving x on by its own width plus a gap of 1 to 3. The
    // test looks at where a pot starts, not where it ends.
    while (x < base.x() + mat - 6) {
        const double h = r.range(7, 14), w = h * r.range(0.55, 0.85);
        const QPointF at(x + w * 0.5, base.y() + r.spread(1.5));
        const QColor clay = vary(pickOf({QColor(180, 100, 60), QColor(200, 150, 100), QColor(70, 110, 150), QColor(220, 210, 190)}, r), r);
        L.contactShadow(at + QPointF(w * 0.3, 0), w * 0.6, 1.8, 0.6);
        QPainterPath v;
        // The outline goes up the left side, across the lip and down the right in mirror image: a
        // foot of 0.25, a belly pulled out towards 0.7, a neck of 0.18 and a lip of 0.24 of the
        // width from the middle. A factor changed on one side needs the same change on the other.
        v.moveTo(at.x() - w * 0.25, at.y());
        v.cubicTo(at.x() - w * 0.7, at.y() - h * 0.35, at.x() - w * 0.45, at.y() - h * 0.7, at.x() - w * 0.18, at.y() - h * 0.85);
        v.lineTo(at.x() - w * 0.24, at.y() - h);
        v.lineTo(at.x() + w * 0.24, at.y() - h);
        v.lineTo(at.x() + w * 0.18, at.y() - h * 0.85);
        v.cubicTo(at.x() + w * 0.45, at.y() - h * 0.7, at.x() + w * 0.7, at.y() - h * 0.35, at.x() + w * 0.25, at.y());
        v.closeSubpath();
        L.fill(v, clay, Material::Stone, Relief::round(w * 0.45, w * 0.4, 1.5));
        // The band is made wider than any part of the pot and then cut to its outline, so its ends
        // follow the belly's curve.
        L.paint(rect(QRectF(at.x() - w, at.y() - h * 0.5, w * 2, h * 0.08)).intersected(v), Colours::shade(clay, 0.6));
        x += w + r.range(1, 3);
    }
}

void balloons(Brush& b, QPointF base)
{
    auto& L = b.layer;
    SeededRandom& r = b.rng;
    const QPointF hand = base + QPointF(12, -22);
    // The seller's pole, then the strings and the balloons over it.
    L.contactShadow(base + QPointF(14, 0), 8, 2, 0.6);
    QPainterPath pole;
    pole.moveTo(base + QPointF(12, 0));
    pole.lineTo(hand);
    L.stroke(pole, 1.6, QColor(110, 80, 56), Material::Wood, 4, Qt::FlatCap, 3);
    L.fill(rect(QRectF(base.x() + 6, base.y() - 2.5, 12, 2.5)), QColor(70, 70, 76), Material::Metal, Relief::round(3, 0.8, 1));
    const int n = r.integer(8, 12);
    for (int k = 0; k < n; ++k) {
        // With y growing downwards, minus a quarter turn points straight up, and the random part
        // fans the balloons out around that. The sideways reach is cut to 0.6, which keeps the
        // bunch taller than it is wide.
        const double a = -kPi / 2 + r.spread(1.1);
        const double len = r.range(24, 44);
        const QPointF c = hand + QPointF(std::cos(a) * len * 0.6, std::sin(a) * len);
        QPainterPath string;
        string.moveTo(hand);
        // The string ends 5 below the balloon's centre. The knot's tip is at least 4.5 + 1.4 = 5.9
        // below it, so the balloon drawn later covers the loose end at every size.
        string.quadTo((hand + c) * 0.5 + QPointF(r.spread(3), 0), c + QPointF(0, 5));
        L.stroke(string, 0.3, QColor(220, 220, 220), Material::Plain, 10, Qt::FlatCap, 9);
        const double rr = r.range(4.5, 6.5);
        const QColor col = vary(pickOf({QColor(230, 50, 60), QColor(250, 200, 40), QColor(60, 140, 230), QColor(80, 190, 90), QColor(240, 120, 200), QColor(250, 140, 40),
                                        QColor(240, 240, 240)},
                                       r),
                                r, 0.04);
        QPainterPath bal;
        bal.addEllipse(c, rr * 0.85, rr);
        bal.addPolygon(QPolygonF({c + QPointF(-1, rr - 0.3), c + QPointF(1, rr - 0.3), c + QPointF(0, rr + 1.4)}));
        // The knot overlaps the oval, and a path's default odd-even rule would leave a hole where
        // the two cross. Simplifying merges them into one outline first.
        L.fill(bal.simplified(), col, Material::Glass, Relief::dome(16, 11));
        if (r.chance(0.3))   // a face or a star painted on it
            L.paint(ellipse(c + QPointF(0, -rr * 0.1), rr * 0.3, rr * 0.3), Colours::alpha(QColor(255, 255, 255), 0.5));
    }
}

void melons(Brush& b, QPointF base)
{
    auto& L = b.layer;
    SeededRandom& r = b.rng;
    const double w = r.range(34, 42);
    L.contactShadow(base + QPointF(w * 0.55, 0), w * 0.6, 3, 0.6);
    L.fill(ellipse(base + QPointF(w * 0.5, -2), w * 0.55, 4), QColor(200, 170, 90), Material::Straw, Relief::round(2, 2, 0.5));
    const int rows = 3;
    for (int row = 0; row < rows; ++row) {
        // Rows of four, three and two make a pyramid. At w = 38 a melon is 4 in half width, so the
        // bottom centres lie 4.1 and 12.3 either side of the middle and the next row's at 0 and
        // 8.2, above the gaps.
        const int n = 4 - row;
        for (int k = 0; k < n; ++k) {
            const double rx = w / 9.5, ry = rx * 0.78;
            // A row rises by 1.5 half heights instead of the 2 that would stack melons tip on tip,
            // so the upper ones sink into the gaps below.
            const QPointF c = base + QPointF(w * 0.5 + (k - (n - 1) * 0.5) * rx * 2.05, -ry - 1 - row * ry * 1.5);
            const bool water = r.chance(0.6);
            const QColor skin = water ? vary(QColor(50, 110, 50), r, 0.04) : vary(QColor(220, 190, 80), r, 0.04);
            const QPainterPath m = ellipse(c, rx, ry);
            L.fill(m, skin, Material::Plain, Relief::dome(3 + ry * 1.1 + row * 1.5, 2 + row * 1.5));
            if (water)
                for (double sx = -0.6; sx <= 0.61; sx += 0.3)
                    L.paint(ellipse(c + QPointF(sx * rx, 0), rx * 0.08, ry * 0.95).intersected(m), QColor(120, 170, 80, 200));
            else
                L.paint(ellipse(c + QPointF(-rx * 0.3, -ry * 0.3), rx * 0.3, ry * 0.2), QColor(255, 240, 170, 90));
        }
    }
    if (r.chance(0.7)) {   // one cut open
        const QPointF c = base + QPointF(w * 0.95, -4);
        QPainterPath half;
        half.moveTo(c + QPointF(-6, 0));
        // Qt counts angles anticlockwise from the right, so starting at 180 and sweeping -180 goes
        // from the left end over the top to the right end. Closing the path gives the flat side at
        // the bottom.
        half.arcTo(QRectF(c.x() - 6, c.y() - 6, 12, 12), 180, -180);
        half.closeSubpath();
        L.fill(half, QColor(230, 60, 70), Material::Plain, Relief::round(5, 1.5, 2));
        L.fill(rect(QRectF(c.x() - 6, c.y() - 0.8, 12, 1.4)), QColor(60, 120, 60), Material::Plain, Relief::flat(3));
        for (int k = 0; k < 5; ++k)
            L.paint(ellipse(c + QPointF(r.spread(6), -r.range(1, 4)), 0.4, 0.6), QColor(30, 20, 20));
    }
}

} // namespace

// Draws one of ten piles starting at base and extending to the right, and returns the width to
// allow for it. Most kinds return a fixed number that goes with the sizes inside their helper, so
// a helper made wider needs its number here raised too.
double marketPile(Brush& b, QPointF base, int kind)
{
    SeededRandom& r = b.rng;
    switch (kind % 10) {
    case 8: balloons(b, base); return 30;
    // The widest heap is 42, and the cut melon's centre at 0.95 of that plus its radius of 6
    // reaches 45.9, which the 46 just covers.
    case 9: melons(b, base); return 46;
    case 0: {   // crates stacked with fruit
        const double cw = r.range(20, 24);
        const int n = r.integer(2, 3);
        for (int k = 0; k < n; ++k)
            crate(b, base + QPointF(cw * (k + 0.5), 0), cw - 1, cw * 0.5, vary(QColor(165, 118, 72), r));
        // The open crates sit over the joints of the row below, one fewer of them, raised by the
        // height of a crate. With cw = 22 and three crates, the lower centres are 11, 33 and 55,
        // the upper ones 22 and 44, and the width returned is 66.
        for (int k = 0; k < n - 1; ++k)
            fruitCrate(b, base + QPointF(cw * (k + 1), -cw * 0.5), cw - 1,
                       pickOf({QColor(240, 140, 40), QColor(200, 40, 40), QColor(240, 210, 60), QColor(130, 180, 60), QColor(120, 50, 120)}, r));
        return cw * n;
    }
    // The cart is centred on its base point, so it is moved right by half its greatest width of 64
    // to keep it from passing the left edge. Its handles then end at 32 + 48 = 80, the width
    // returned.
    case 1: cart(b, base + QPointF(32, 0)); return 80;
    case 2: flowerBuckets(b, base); return 60;
    case 3: {
        barrel(b, base + QPointF(9, 0), 17, 22, vary(QColor(130, 88, 52), r));
        sack(b, base + QPointF(27, 2), 15, vary(QColor(190, 165, 120), r), pickOf({QColor(200, 170, 110), QColor(120, 80, 50), QColor(240, 230, 200)}, r));
        sack(b, base + QPointF(42, 0), 14, vary(QColor(170, 150, 110), r), pickOf({QColor(200, 60, 40), QColor(90, 60, 40), QColor(240, 200, 60)}, r));
        return 52;
    }
    case 4: lanternRack(b, base); return 52;
    case 5: rugs(b, base); return 40;
    case 6: pottery(b, base); return 54;
    default: {
        const QColor cloth = vary(pickOf({QColor(200, 60, 60), QColor(230, 220, 200), QColor(60, 110, 90)}, r), r);
        // The order gives depth: the table overlaps the left chair and the right chair overlaps
        // the table. The flags turn both chairs towards the middle.
        chair(b, base + QPointF(6, -1), 22, QColor(60, 60, 66), false);
        cafeTable(b, base + QPointF(22, 1), 22, cloth);
        chair(b, base + QPointF(38, -1), 22, QColor(60, 60, 66), true);
        return 46;
    }
    }
}

// Draws one of five larger piles for closer views, with the main sizes multiplied by scale, and
// returns the width actually used. Small offsets such as the 1 between crates and the shifts up or
// down are not scaled.
double nearPile(Brush& b, QPointF base, int kind, double scale)
{
    SeededRandom& r = b.rng;
    const double s = scale;
    switch (kind % 5) {
    case 0: {   // crates of fruit stacked two high, the top ones open
        const double cw = r.range(24, 28) * s;
        const int n = r.integer(2, 3);
        for (int k = 0; k < n; ++k)
            crate(b, base + QPointF(cw * (k + 0.5), 0), cw - 1, cw * 0.5, vary(QColor(165, 118, 72), r));
        for (int k = 0; k < n - 1; ++k)
            fruitCrate(b, base + QPointF(cw * (k + 1), -cw * 0.5), cw - 1,
                       pickOf({QColor(240, 140, 40), QColor(200, 40, 40), QColor(240, 210, 60), QColor(130, 180, 60), QColor(120, 50, 120)}, r));
        return cw * n;
    }
    case 1: {   // a barrel and sacks of grain, beans and spice
        barrel(b, base + QPointF(11 * s, 0), 20 * s, 26 * s, vary(QColor(130, 88, 52), r));
        // The barrel is centred at 11 and is 20 wide, so it ends at 21 before scaling; the first
        // sack starts at 24, leaving a small gap.
        double x = 24 * s;
        for (int k = 0; k < r.integer(2, 3); ++k) {
            const double sw = r.range(16, 20) * s;
            sack(b, base + QPointF(x + sw * 0.5, r.range(0, 2)), sw, vary(QColor(190, 165, 120), r),
                 pickOf({QColor(200, 170, 110), QColor(120, 80, 50), QColor(240, 230, 200), QColor(200, 60, 40), QColor(240, 200, 60)}, r));
            // Moving on by only 0.85 of a sack's width lets each sack overlap the one before it.
            // The 4 added to the result makes room for the part of the last sack that x has not
            // counted.
            x += sw * 0.85;
        }
        return x + 4;
    }
    case 2: {   // baskets of vegetables
        double x = 0;
        for (int k = 0; k < r.integer(2, 4); ++k) {
            const double bw = r.range(18, 24) * s;
            basket(b, base + QPointF(x + bw * 0.5, r.range(-1, 2)), bw, pickOf({QColor(200, 60, 40), QColor(120, 170, 60), QColor(240, 180, 60), QColor(110, 60, 130), QColor(230, 220, 200)}, r));
            x += bw * 0.92;
        }
        return x;
    }
    case 3: {   // a flower seller's pots, tall and short
        double x = 0;
        for (int k = 0; k < r.integer(3, 5); ++k) {
            const double ph = r.range(14, 22) * s;
            pottedPlant(b, base + QPointF(x + ph * 0.35, r.range(-1, 2)), ph, pickOf({QColor(170, 80, 50), QColor(200, 190, 170), QColor(90, 110, 150), QColor(150, 110, 70)}, r));
            // A pot is centred at 0.35 of its height and moves x on by 0.7, so the row is spaced
            // by height, and tall plants get more room than short ones.
            x += ph * 0.7;
        }
        return x + 4;
    }
    default: {   // jars of honey and pickles on a low crate
        const double cw = r.range(36, 46) * s;
        crate(b, base + QPointF(cw * 0.5, 0), cw, 9 * s, vary(QColor(150, 110, 70), r));
        // The jars stand at the crate's full height of 9, on its upper edge, and their centres
        // keep at least 4 from either end, all scaled alike. If the crate's height changes, the
        // jars' offset must follow.
        for (double x = 4 * s; x < cw - 4 * s; x += r.range(6, 8) * s)
            jar(b, base + QPointF(x, -9 * s), r.range(7, 10) * s, pickOf({QColor(230, 160, 40), QColor(120, 150, 60), QColor(190, 50, 50), QColor(220, 200, 140)}, r));
        return cw;
    }
    }
}

} // namespace zorvik::art::nightcity
