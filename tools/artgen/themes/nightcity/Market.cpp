#include "Night.h"

#include <algorithm>
#include <cmath>

namespace zorvik::art::nightcity {

namespace {

// One thing of a stall's trade `width` wide standing at `base`.
void stallGoods(Brush& b, QPointF base, double width, int trade)
{
    SeededRandom& r = b.rng;
    switch (trade % 8) {
    case 0:
        if (r.chance(0.6))
            fruitCrate(b, base, width, pickOf({QColor(240, 140, 40), QColor(200, 40, 40), QColor(240, 210, 60), QColor(130, 180, 60), QColor(120, 50, 120), QColor(250, 180, 120)}, r));
        else
            basket(b, base, width, pickOf({QColor(240, 140, 40), QColor(200, 40, 40), QColor(130, 180, 60), QColor(90, 50, 90)}, r));
        return;
    case 1: case 4: anyGoods(b, base, width * 0.45, r.chance(0.5) ? 1 : 8); return;
    case 2: hat(b, base, width, vary(pickOf({QColor(60, 50, 45), QColor(200, 170, 110), QColor(150, 40, 50), QColor(60, 80, 120), QColor(220, 210, 190), QColor(90, 120, 70)}, r), r), r.integer(0, 2)); return;
    case 3: anyGoods(b, base, width * 0.6, 5); return;
    case 5: anyGoods(b, base, width * 0.7, r.chance(0.6) ? 0 : 4); return;
    case 6: fishTray(b, base, width); return;
    default: pottedPlant(b, base, width * 1.4, pickOf({QColor(170, 80, 50), QColor(200, 190, 170), QColor(70, 90, 130)}, r)); return;
    }
}

double goodsWidth(int trade, SeededRandom& r)
{
    switch (trade % 8) {
    case 0: return r.range(9, 14);
    case 1: case 4: return r.range(5, 8);
    case 2: return r.range(8, 12);
    case 3: return r.range(6, 9);
    case 5: return r.range(7, 10);
    case 6: return r.range(16, 22);
    default: return r.range(6, 9);
    }
}

} // namespace

void stall(Brush& b, double x0, double x1, double ground, int trade)
{
    auto& L = b.layer;
    SeededRandom& r = b.rng;
    const double w = x1 - x0;
    const double tableH = r.range(17, 21), top = ground - tableH;
    const double canopyY = ground - r.range(56, 62);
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
    const double backY = top - r.range(9, 13);
    L.fill(rect(QRectF(x0 + 3, backY, w - 6, 1.6)), Colours::shade(wood, 0.9), Material::Wood, Relief::round(2.5, 0.6, 1.5));
    L.fill(rect(QRectF(x0 + 3, backY + 1.6, w - 6, top - backY - 1.6)), QColor(50, 36, 30), Material::Wood, Relief::flat(0.8));
    {
        double x = x0 + 4;
        while (x < x1 - 6) {
            const double gw = goodsWidth(trade, r) * 0.8;
            if (x + gw > x1 - 4)
                break;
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
            stallGoods(b, QPointF(x + gw * 0.5, top - 1), gw, trade);
            x += gw + r.range(0.5, 2.5);
        }
    }
    QPainterPath front;
    front.moveTo(x0, top);
    front.lineTo(x1, top);
    front.lineTo(x1, ground - 2);
    const int folds = std::max(3, int(w / 9));
    for (int k = folds; k > 0; --k) {
        const double fx = x0 + w * (k - 1) / folds;
        front.quadTo(fx + w / folds * 0.5, ground + 0.5, fx, ground - 2);
    }
    front.closeSubpath();
    L.fill(front, vertical(front.boundingRect(), Colours::shade(drape, 1.05), Colours::shade(drape, 0.75)), Material::Cloth, Relief::round(6, 2, 4));
    for (int k = 1; k < folds; ++k)
        L.carve(rect(QRectF(x0 + w * k / folds - 0.3, top + 2, 0.6, ground - top - 3)), -0.8);
    if (r.chance(0.6)) {   // a painted price board hung on the cloth
        const QRectF board((x0 + x1) * 0.5 - 9 + r.spread(w * 0.2), top + 4, 18, 8);
        static const char* const words[] = {"ФРУКТЫ", "SALE", "ЧАЙ", "2 за 1", "FRESH", "СУВЕНИР", "ЦВЕТЫ", "HOT"};
        paintedSign(b, board, QString::fromUtf8(words[r.integer(0, 7)]), QColor(40, 40, 36), QColor(240, 235, 220));
    }
    // The canopy: striped cloth with a scalloped valance.
    const QRectF can(x0 - 4, canopyY - 10, w + 8, 10);
    QPainterPath roof;
    roof.moveTo(can.left() + 5, can.top());
    roof.lineTo(can.right() - 5, can.top());
    roof.lineTo(can.right(), can.bottom());
    const int sc = std::max(4, int(can.width() / 7));
    for (int k = sc; k > 0; --k) {
        const double sx = can.left() + can.width() * (k - 1) / sc;
        roof.quadTo(sx + can.width() / sc * 0.5, can.bottom() + 4, sx, can.bottom());
    }
    roof.closeSubpath();
    L.contactShadow(QPointF(can.center().x() + 4, can.bottom() + 5), can.width() * 0.5, 5, 0.35);
    L.fill(roof, vertical(can, Colours::shade(cloth, 1.15), Colours::shade(cloth, 0.85)), Material::Cloth, Relief::round(9, 4, 5));
    const double stripe = can.width() / sc;
    for (int k = 0; k < sc; ++k)
        if (k % 2 == 0)
            L.paint(roof.intersected(rect(QRectF(can.left() + k * stripe, can.top() - 1, stripe, can.height() + 6))), QColor(240, 232, 215, 200));
    // What hangs from the canopy's frame.
    if (trade % 8 == 1 || trade % 8 == 3 || r.chance(0.35)) {
        const int n = std::max(2, int(w / 14));
        for (int k = 0; k < n; ++k) {
            const double hx = x0 + w * (k + 0.5) / n + r.spread(2);
            QPainterPath cord;
            const double drop = r.range(2, 7);
            cord.moveTo(hx, can.bottom() + 1);
            cord.lineTo(hx, can.bottom() + drop);
            L.stroke(cord, 0.35, QColor(30, 30, 30), Material::Plain, 9, Qt::FlatCap, 8.5);
            if (trade % 8 == 3 && r.chance(0.5))
                ball(b, QPointF(hx, can.bottom() + drop + 6), 3, pickOf({QColor(220, 50, 50), QColor(50, 120, 220), QColor(240, 200, 40)}, r));
            else
                lantern(b, QPointF(hx, can.bottom() + drop), r.range(6, 9), pickOf({QColor(230, 60, 50), QColor(240, 170, 60), QColor(240, 90, 120), QColor(250, 220, 120)}, r));
        }
    } else {
        const QPointF at((x0 + x1) * 0.5, can.bottom() + 3);
        L.fill(rect(QRectF(at.x() - 0.3, can.bottom(), 0.6, 3)), QColor(30, 30, 30), Material::Plain, Relief::flat(9));
        L.fill(ellipse(at + QPointF(0, 1.5), 1.6, 2), Colours::shade(bulb, 1.2), Material::Plain, Relief::flat(9));
        b.glows.halo(at + QPointF(0, 1.5), 8, Colours::alpha(bulb, 0.7));
    }
    b.glows.halo(QPointF((x0 + x1) * 0.5, top - 8), w * 0.75, Colours::alpha(bulb, 0.16));
}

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
    QPainterPath c = polygon({top.topLeft(), top.topRight(), QPointF(top.right() + 0.5, top.bottom() + width * 0.22), QPointF(top.left() - 0.5, top.bottom() + width * 0.22)});
    L.fill(c, vertical(c.boundingRect(), Colours::shade(cloth, 1.05), Colours::shade(cloth, 0.85)), Material::Cloth, Relief::round(5, 1, 4));
    // On it: a candle in a glass, cups, a bottle.
    const QPointF on(base.x(), top.top());
    const QPointF candle = on + QPointF(b.rng.spread(width * 0.15), 0);
    L.fill(rounded(QRectF(candle.x() - 1.2, candle.y() - 3, 2.4, 3), 0.6), QColor(230, 140, 60), Material::Glass, Relief::round(6.5, 0.8, 5));
    b.glows.halo(candle + QPointF(0, -2), 9, QColor(255, 190, 100, 110));
    for (int k = 0; k < b.rng.integer(1, 2); ++k) {
        const QPointF cup = on + QPointF((k ? 1 : -1) * width * b.rng.range(0.2, 0.35), 0);
        L.fill(rect(QRectF(cup.x() - 1.2, cup.y() - 2.2, 2.4, 2.2)), QColor(240, 240, 235), Material::Plain, Relief::round(6.5, 0.7, 5));
        QPainterPath handle;
        handle.addEllipse(cup + QPointF(1.6, -1.2), 0.7, 0.6);
        L.stroke(handle, 0.4, QColor(240, 240, 235), Material::Plain, 6, Qt::FlatCap, 5.5);
    }
    if (b.rng.chance(0.5))
        bottle(b, on + QPointF(width * 0.12, 0), 7, pickOf({QColor(60, 120, 70), QColor(140, 40, 50)}, b.rng));
}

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
    const double bx = base.x() - d * w * 0.45;
    f.moveTo(bx, base.y() - seat);
    f.lineTo(bx - d * 1, base.y() - height);
    L.stroke(f, 0.9, colour, Material::Metal, 2.5, Qt::FlatCap, 1.5);
    L.fill(rect(QRectF(base.x() - w * 0.55, base.y() - seat - 1.2, w * 1.1, 1.4)), Colours::shade(colour, 1.1), Material::Wood, Relief::round(4, 0.5, 3));
    const QRectF back(std::min(bx - d * 1, bx) - 1.3, base.y() - height, 2.6, height * 0.3);
    L.fill(rounded(back, 0.8), Colours::shade(colour, 1.05), Material::Wood, Relief::round(3.5, 0.6, 2.5));
}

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
    for (int k = n; k > 0; --k) {
        const double x = base.x() - width * 0.5 + width * (k - 1) / n;
        shade.quadTo(x + width / n * 0.5, rim - 2, x, rim);
    }
    shade.quadTo(base.x() - width * 0.35, apex.y() + 1, apex.x(), apex.y());
    L.contactShadow(QPointF(base.x() + 4, rim + 4), width * 0.45, 4, 0.3);
    L.fill(shade, vertical(shade.boundingRect(), Colours::shade(cloth, 1.15), Colours::shade(cloth, 0.8)), Material::Cloth, Relief::round(14, width * 0.2, 9));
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
