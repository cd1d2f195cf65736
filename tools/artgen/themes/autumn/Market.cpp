/*
 * Paints the goods and furniture of an autumn market onto a LitLayer, each painter varying tone,
 * proportion and detail through the Rng it is given. A painter takes `base`, the point on the
 * ground or shelf where the thing stands, and builds upwards from it by subtracting from y. Within
 * each one the calls run from back to front, since later fills cover earlier ones, so their order
 * is part of the picture. The crate, basket and barrel share one routine for heaped contents. The
 * stall joins most of the painters together, setting them out on its shelf, its table and the
 * ground in front.
 */
#include "Painters.h"

#include "Colours.h"


#include <algorithm>
#include <cmath>

namespace zorvik::art::autumn {

namespace {

// Gives an open path of two points, meant for stroke(): it encloses no area, so filling it would
// leave nothing to see.
QPainterPath line(QPointF a, QPointF b)
{
    QPainterPath p;
    p.moveTo(a);
    p.lineTo(b);
    return p;
}

// Draws the body, then a pale translucent spot up and to the left, then a tiny dark stalk mark
// near the top. The spot matches light from the upper left, as do the contact shadows elsewhere,
// which are pushed to the right. `crest` raises the whole fruit, and the second dome value follows
// it down by 0.8 of the radius.
void apple(LitLayer& layer, QPointF c, double r, const QColor& colour, double crest, Rng& rng)
{
    layer.fill(ellipse(c, r, r * 0.92), vary(colour, rng, 0.07), Material::Plain, Relief::dome(crest, crest - r * 0.8));
    layer.paint(ellipse(c + QPointF(-r * 0.35, -r * 0.35), r * 0.25, r * 0.2), QColor(255, 240, 220, 110));
    layer.paint(ellipse(c + QPointF(0, -r * 0.75), 0.35, 0.35), QColor(70, 50, 30));
}

// A heap of small round fruit rising over `top` (a crate's or basket's rim) between x0 and x1.
void heap(LitLayer& layer, double x0, double x1, double top, double r, const std::vector<QColor>& palette, double crest, Rng& rng)
{
    // One colour is chosen for the heap as a whole. Four fruits in five take it and the rest pick
    // again from the palette, so a heap reads as one sort with a few strays.
    const QColor main = Colours::pick(palette, rng);
    const double w = x1 - x0;
    // Rows go from the bottom up, so that each higher row overlaps the one below, and `crest`
    // grows by 0.8 a row to lift it in the relief too.
    for (int row = 0; row < 3; ++row) {
        const double y = top - row * r * 1.3;
        const double inset = row * r * 1.2 + r * 0.2;
        // Stops the heap once a row has no room for a fruit. With a width of 20 and r = 3 the
        // insets are 0.6, 4.2 and 7.8, leaving 18.8, 11.6 and 4.4; the last is under 4.8, so two
        // rows are drawn, of three and two fruits. A very narrow rim gets no fruit at all.
        if (w - 2 * inset < r * 1.6)
            break;
        // The step of 1.85 radii is less than a diameter, so neighbours overlap slightly and no
        // gaps show between them before the jitter.
        for (double x = x0 + inset + r; x <= x1 - inset - r * 0.5; x += r * 1.85) {
            const QColor c = rng.chance(0.8) ? main : Colours::pick(palette, rng);
            apple(layer, {x + rng.spread(r * 0.2), y + rng.spread(r * 0.2)}, r * rng.range(0.9, 1.1), c, crest + row * 0.8, rng);
        }
    }
}

} // namespace

void pumpkin(LitLayer& layer, QPointF base, double size, Rng& rng)
{
    // Orange field pumpkins in several tones, pale ghosts, green-grey squashes, striped gourds,
    // each squat or tall, its ribs in a number and a lean of its own.
    const int kind = rng.integer(0, 11);
    const QColor orange = Colours::pick({QColor(226, 118, 30), QColor(214, 96, 28), QColor(236, 146, 44), QColor(200, 110, 40)}, rng);
    // Values 0 to 5 give orange, 6 and 7 pale, 8 and 9 green-grey, 10 and up the yellow gourd. The
    // stripes further down test the same `kind >= 10`, so the two must be changed together.
    QColor skin = kind < 6 ? vary(orange, rng, 0.05) : kind < 8 ? vary(QColor(236, 214, 170), rng, 0.04)
                : kind < 10 ? vary(Colours::pick({QColor(110, 130, 70), QColor(120, 136, 120)}, rng), rng, 0.05) : vary(QColor(224, 180, 60), rng, 0.05);
    const bool tall = rng.chance(0.25);
    // Tall ones trade width for height. At size 20 a tall pumpkin is 15 to 18 wide and 17 to 20
    // high, a squat one 19 to 25 wide and 11 to 15.6 high.
    const double w = size * (tall ? rng.range(0.75, 0.9) : rng.range(0.95, 1.25)), h = size * (tall ? rng.range(0.85, 1.0) : rng.range(0.55, 0.78));
    // The relief grows with the height but levels off: h = 20 gives 12, and from about h = 22.2
    // upwards it stays at 13, so large pumpkins do not tower over everything near them.
    const double crest = 3 + std::min(10.0, h * 0.45);
    const double lean = rng.spread(w * 0.06);
    layer.contactShadow(base + QPointF(w * 0.12, 0), w * 0.6, h * 0.16, 0.55);
    const QPointF c = base + QPointF(0, -h * 0.5);
    const int ribs = rng.chance(0.5) ? 5 : 7;
    const int half = ribs / 2;
    // Ribs are drawn in pairs from the outside in, so the middle one lies on top. With five ribs
    // `half` is 2 and i runs 0, 4, 1, 3, 2, which makes t run -1, 1, -0.5, 0.5, 0. `ribs` has to
    // stay odd and at least 3: an even number has no middle rib, and 1 would divide by zero in t.
    for (int step = 0; step <= half; ++step)
        for (int sgn : {-1, 1}) {
            if (step == half && sgn > 0)   // the middle rib once
                continue;
            const int i = half + sgn * (half - step);
            const double t = double(i - half) / half;
            // Outer ribs are a little narrower and lower than the middle one, which with the
            // darker shade and lower crest below rounds the body off. The rib width is divided by
            // their number, so seven ribs are slimmer than five.
            const double rx = w * (0.6 / ribs * 2.2 - 0.05 * std::abs(t)), ry = h * (0.5 - 0.05 * std::abs(t));
            const QColor lc = Colours::shade(skin, 0.84 + 0.16 * (1 - std::abs(t)));
            // The lean moves the middle rib by its full amount and the outermost not at all, so
            // the crown shifts while the outline stays put. The stem starts from the same `lean`
            // to stay on the crown.
            layer.fill(ellipse(c + QPointF(t * w * 0.32 + lean * (1 - std::abs(t)), std::abs(t) * h * 0.02), rx, ry), lc, Material::Plain,
                       Relief::dome(crest - std::abs(t) * 2, 1));
        }
    if (kind >= 10)   // the gourd's green stripes
        for (int k = -1; k <= 1; ++k)
            layer.paint(ellipse(c + QPointF(k * w * 0.2, 0), w * 0.03, h * 0.45), QColor(90, 120, 60, 170));
    QPainterPath stem;
    // The stem starts at 0.45 h above the centre, inside the crown, which reaches 0.5 h, so no gap
    // shows at its foot. Its tip ends 0.6 to 0.72 h up, bent to either side.
    stem.moveTo(c + QPointF(lean, -h * 0.45));
    stem.quadTo(c + QPointF(lean + w * 0.02, -h * 0.62), c + QPointF(lean + w * rng.range(-0.14, 0.14), -h * rng.range(0.6, 0.72)));
    layer.stroke(stem, std::max(1.2, w * 0.08), pickVaried({QColor(100, 100, 50), QColor(120, 100, 60), QColor(90, 110, 60)}, rng, 0.05), Material::Wood,
                 crest + 1, Qt::FlatCap);
}

void pumpkinPile(LitLayer& layer, QPointF base, double width, Rng& rng)
{
    // Pumpkins grow with a pile wider than 110 but never shrink for a narrow one: a width of 220
    // doubles them, while 60 keeps the base sizes and simply holds fewer.
    const double k = std::max(1.0, width / 110.0);
    double x = base.x() - width / 2;
    // The back row: smaller pumpkins set 5 to 9 units higher, drawn first so the front row covers
    // their feet. The step is always less than the size, so they overlap. Only the left edge is
    // tested against the width, so the last one may reach past the right end.
    while (x < base.x() + width / 2) {
        const double s = rng.range(11, 20) * k;
        pumpkin(layer, {x + s / 2, base.y() - rng.range(5, 9) * k}, s, rng);
        x += s * rng.range(0.7, 0.95);
    }
    // The front row starts at an offset of its own, so that its pumpkins do not line up with those
    // behind. Its steps reach 1.1 times the size, which leaves an occasional gap showing the back
    // row.
    x = base.x() - width / 2 + rng.range(0, 6);
    while (x < base.x() + width / 2) {
        const double s = rng.range(14, 24) * k;
        pumpkin(layer, {x + s / 2, base.y() + rng.range(-1, 1)}, s, rng);
        x += s * rng.range(0.85, 1.1);
    }
}

void appleCrate(LitLayer& layer, QPointF base, double width, Rng& crateRng)
{
    // Every draw below comes from this fork and not from the caller's generator directly.
    Rng rng = crateRng.fork(5);
    // The width is varied before anything is derived from it, so height, rim and fruit size all
    // follow the changed value. The crate stays centred on `base`, but a caller spacing crates by
    // the width it asked for may see them touch or overlap.
    width *= rng.range(0.9, 1.08);
    const double h = width * rng.range(0.4, 0.58);
    const QRectF c(base.x() - width / 2, base.y() - h, width, h);
    const QColor wood = pickVaried({QColor(196, 158, 106), QColor(176, 136, 90), QColor(210, 176, 126), QColor(150, 140, 126), QColor(120, 140, 110)},
                                   rng, 0.05);
    layer.contactShadow({base.x() + width * 0.15, base.y() + 0.5}, width * 0.65, 2.5, 0.6);
    // What it holds: red or mixed apples, pears, potatoes, gourds.
    static const std::vector<std::vector<QColor>> kFills{{QColor(200, 40, 34), QColor(176, 30, 40), QColor(214, 80, 40)},
                                                         {QColor(150, 170, 60), QColor(200, 190, 70), QColor(170, 180, 70)},
                                                         {QColor(200, 170, 60), QColor(170, 160, 60)},
                                                         {QColor(166, 126, 86), QColor(150, 110, 76)},
                                                         {QColor(224, 150, 40), QColor(200, 110, 40), QColor(90, 120, 60)}};
    const std::vector<QColor>& fruit = kFills[std::size_t(rng.integer(0, int(kFills.size()) - 1))];
    // Fruit size follows the crate within limits: at a width of 20 the factor gives at most 1.9,
    // which is raised to 2.2, and at 100 it gives at least 7, which is cut to 4.8.
    const double fr = std::clamp(width * rng.range(0.07, 0.095), 2.2, 4.8);
    const bool tipped = rng.chance(0.16);
    if (tipped) {
        // Knocked over on its side, the open top towards us, the fruit rolled out.
        const QRectF o(base.x() - width * 0.45, base.y() - width * 0.6, width * 0.9, width * 0.6);
        layer.fill(box(o), Colours::shade(wood, 0.8), Material::Wood, Relief::round(6, 1, 5));
        // Inside, the slats of the far side in the crate's own shade, a few apples left in it.
        const QRectF in = o.adjusted(2.5, 2.5, -2.5, -2.5);
        layer.fill(box(in), Colours::shade(wood, 0.55), Material::Wood, Relief::flat(1.5));
        for (double y = in.top() + in.height() * 0.3; y < in.bottom() - 1; y += in.height() * 0.33)
            layer.carve(box({in.left(), y, in.width(), 0.8}), -0.8);
        for (double x = in.left() + fr; x < in.right() - fr * 0.5; x += fr * 2.1)
            layer.fill(ellipse({x, in.bottom() - fr}, fr, fr * 0.95), vary(Colours::pick(fruit, rng), rng, 0.08), Material::Plain, Relief::dome(fr + 2, 1.5));
        const double dir = rng.chance(0.5) ? -1 : 1;
        for (int i = 0; i < 9; ++i) {
            const double d = rng.unit();
            // `d` is how far the fruit has rolled, from 0.2 to 1.1 widths from the centre. The
            // last term lifts the near ones by up to 1.5 radii, as if still heaped at the crate,
            // while at d = 1 the fruit lies on the ground apart from its jitter.
            const QPointF q(base.x() + dir * (width * 0.2 + d * width * 0.9), base.y() - fr + rng.spread(fr * 0.6) - (1 - d) * fr * 1.5);
            layer.contactShadow(q + QPointF(fr * 0.4, fr * 0.9), fr * 1.1, fr * 0.35, 0.45);
            layer.fill(ellipse(q, fr, fr * 0.95), vary(Colours::pick(fruit, rng), rng, 0.08), Material::Plain, Relief::dome(fr * 1.4 + 1, 0.5));
        }
        // The fallen crate is complete here; everything after this draws the upright one.
        return;
    }
    // A dark inside goes down first, then a grid of fruit, then the slats over both, so the fruit
    // is seen only through the gaps between the slats.
    layer.fill(box(c), QColor(60, 40, 30), Material::Plain, Relief::flat(2));
    for (double y = c.top() + fr; y < c.bottom(); y += fr * 1.9)
        for (double x = c.left() + fr; x < c.right() - 1; x += fr * 2)
            layer.fill(ellipse({x + rng.spread(0.5), y}, fr, fr * 0.95), vary(Colours::pick(fruit, rng), rng, 0.08), Material::Plain, Relief::dome(3.5, 2));
    const int slats = rng.integer(2, 4);
    // `sh` is the pitch of the slats and `fill` the share of it that is wood. With h = 12, three
    // slats and fill = 0.6 the pitch is 4, each slat is 2.4 high and the gap between two is 1.6.
    const double sh = h / slats, fill = rng.range(0.5, 0.72);
    for (int k = 0; k < slats; ++k) {
        const QRectF s(c.left(), c.top() + k * sh + sh * 0.1, width, sh * fill);
        layer.fill(box(s), vary(wood, rng, 0.06), Material::Wood, Relief::round(5, 0.8, 4));
    }
    if (rng.chance(0.5))   // a hand hole in the top slat
        layer.fill(rounded({base.x() - width * 0.14, c.top() + sh * 0.22, width * 0.28, sh * fill * 0.45}, 1.5), QColor(50, 34, 26), Material::Plain,
                   Relief::flat(3.5));
    // The corner posts come after the slats to cover their ends: side 0 puts one at the left edge,
    // side 1 at the right edge less the post's width of 3.
    for (double side : {0.0, 1.0})
        layer.fill(box({c.left() + side * (width - 3), c.top() - 1, 3, h + 1}), Colours::shade(wood, 0.9), Material::Wood, Relief::round(5.6, 1, 4.6));
    if (rng.chance(0.8))
        heap(layer, c.left() + 1, c.right() - 1, c.top() - 1, fr * rng.range(0.9, 1.1), fruit, 6.5, rng);
    else   // filled to the brim only, straw over the top
        for (int i = 0; i < int(width * 0.8); ++i) {
            const QPointF q(rng.range(c.left() + 2, c.right() - 2), c.top() - rng.range(0, 1.5));
            layer.stroke(line(q, q + QPointF(rng.spread(3), -rng.range(0.5, 2))), 0.5, QColor(214, 184, 110), Material::Straw, 6.5);
        }
}

void basket(LitLayer& layer, QPointF base, double width, Rng& rng)
{
    // Low trugs, deep bushel baskets and round-bellied ones, in willow of different barks.
    width *= rng.range(0.88, 1.1);
    const int shape = rng.integer(0, 2);
    const double h = width * (shape == 0 ? rng.range(0.32, 0.42) : shape == 1 ? rng.range(0.6, 0.78) : rng.range(0.45, 0.58));
    // How far the sides swing out below the rim, as a share of the width: the round basket bulges,
    // the deep one is drawn in slightly and the trug is nearly straight.
    const double belly = shape == 2 ? 0.1 : shape == 1 ? -0.04 : 0.02;
    const QColor straw = pickVaried({QColor(186, 146, 86), QColor(160, 120, 70), QColor(200, 166, 110), QColor(150, 110, 74), QColor(176, 150, 110)}, rng, 0.05);
    layer.contactShadow({base.x() + width * 0.12, base.y()}, width * 0.6, 2.5, 0.55);
    const double x0 = base.x() - width / 2, x1 = base.x() + width / 2, top = base.y() - h;
    // The handle behind the contents.
    if (rng.chance(shape == 0 ? 0.9 : 0.45)) {
        QPainterPath handle;
        handle.moveTo(x0 + width * 0.12, top);
        // The control points stand 1.1 h above the rim, but the curve reaches only three quarters
        // of that, so the handle's top is about 0.83 h above it.
        handle.cubicTo(x0 + width * 0.12, top - h * 1.1, x1 - width * 0.12, top - h * 1.1, x1 - width * 0.12, top);
        layer.stroke(handle, 1.8, Colours::shade(straw, 0.9), Material::Straw, 6, Qt::FlatCap);
    }
    const int kind = rng.integer(0, 4);
    const std::vector<QColor> goods = kind == 0   ? kApples
                                      : kind == 1 ? std::vector<QColor>{QColor(200, 176, 70), QColor(170, 170, 70), QColor(214, 190, 90)}
                                      : kind == 2 ? std::vector<QColor>{QColor(150, 100, 60), QColor(130, 86, 50), QColor(170, 120, 70)}
                                      : kind == 3 ? std::vector<QColor>{QColor(190, 110, 60), QColor(210, 150, 80), QColor(170, 90, 60)}
                                                  : std::vector<QColor>{QColor(120, 70, 110), QColor(100, 60, 90), QColor(140, 84, 120)};   // plums
    // The fruit is laid before the bowl, so that the bowl's front hides the lower part of the
    // bottom row and the heap seems to sit inside.
    heap(layer, x0 + 1, x1 - 1, top + 1, std::clamp(width * 0.09, 2.2, 4.6), goods, 6, rng);
    QPainterPath bowl;
    bowl.moveTo(x0, top);
    bowl.lineTo(x1, top);
    bowl.cubicTo(x1 + width * belly, base.y() - h * 0.3, x1 - width * 0.15, base.y(), base.x(), base.y());
    bowl.cubicTo(x0 + width * 0.15, base.y(), x0 - width * belly, base.y() - h * 0.3, x0, top);
    bowl.closeSubpath();
    layer.fill(bowl, straw, Material::Straw, Relief::round(6, width * 0.3, 2));
    QPainterPath weave;
    for (double y = top + 2.2; y < base.y() - 0.5; y += 2.2)
        weave.addRect(QRectF(x0, y, width, 0.5));
    for (double x = x0 + 2.5; x < x1; x += 3.2)
        weave.addRect(QRectF(x, top, 0.45, h));
    // The weave is a grid over the basket's full rectangle, so it is cut to the bowl's outline
    // first; otherwise the grooves would run on into the background beside the narrowing foot.
    layer.carve(within(weave, bowl), -0.5);
    layer.stroke(line({x0 - 0.5, top + 0.5}, {x1 + 0.5, top + 0.5}), 2.0, Colours::shade(straw, 0.85), Material::Straw, 7);
}

void sack(LitLayer& layer, QPointF base, double size, Rng& rng)
{
    const QColor cloth = pickVaried({QColor(164, 128, 84), QColor(150, 118, 80), QColor(176, 142, 96)}, rng, 0.04);
    const double w = size * rng.range(0.7, 0.85), h = size;
    layer.contactShadow({base.x() + w * 0.15, base.y()}, w * 0.7, 2.5, 0.6);
    const bool open = rng.chance(0.55);
    // A slumped sack: broad at the foot, straight sides, the top rolled down or tied in a tuft.
    const double top = base.y() - h * (open ? 0.82 : 0.74);
    const double lean = rng.spread(w * 0.06);
    QPainterPath body;
    // `lean` is added to the points at the top but not to those at the foot, so the sack tilts
    // without sliding off its shadow.
    body.moveTo(base.x() - w * 0.44 + lean, top);
    body.cubicTo(base.x() - w * 0.5, top + h * 0.3, base.x() - w * 0.66, base.y() - h * 0.12, base.x() - w * 0.5, base.y());
    body.lineTo(base.x() + w * 0.5, base.y());
    body.cubicTo(base.x() + w * 0.66, base.y() - h * 0.12, base.x() + w * 0.5, top + h * 0.3, base.x() + w * 0.44 + lean, top);
    if (open)
        body.quadTo(base.x() + lean, top + h * 0.06, base.x() - w * 0.44 + lean, top);
    else {
        body.quadTo(base.x() + w * 0.2 + lean, top - h * 0.1, base.x() + w * 0.08 + lean, top - h * 0.2);
        body.lineTo(base.x() - w * 0.08 + lean, top - h * 0.2);
        body.quadTo(base.x() - w * 0.2 + lean, top - h * 0.1, base.x() - w * 0.44 + lean, top);
    }
    body.closeSubpath();
    layer.fill(body, cloth, Material::Cloth, Relief::round(9, w * 0.4, 1));
    if (rng.chance(0.6)) {
        const QColor band = Colours::pick({QColor(60, 80, 130), QColor(150, 50, 40), QColor(70, 100, 60)}, rng);
        // The bands are boxes twice the sack's width, cut to the body, so they end exactly on its
        // curved sides whatever the bulge.
        paintWithin(layer, body, box({base.x() - w, base.y() - h * 0.5, 2 * w, h * 0.06}), Colours::alpha(band, 0.85));
        paintWithin(layer, body, box({base.x() - w, base.y() - h * 0.4, 2 * w, h * 0.025}), Colours::alpha(band, 0.85));
    }
    // Creases from the top down.
    for (int k = 0; k < 3; ++k) {
        QPainterPath fold;
        const double fx = base.x() + lean + (k - 1) * w * rng.range(0.18, 0.28);
        fold.moveTo(fx, top + 1);
        fold.quadTo(fx + rng.spread(3), top + h * 0.3, fx + rng.spread(5), top + h * rng.range(0.35, 0.6));
        QPainterPathStroker st;
        st.setWidth(0.8);
        // The crease is a bare curve, so the stroker turns it into a thin outline with an area,
        // which can then be cut to the body and carved.
        layer.carve(within(st.createStroke(fold), body), -0.8);
    }
    if (open) {
        // The rolled lip and what is inside.
        layer.fill(ellipse({base.x() + lean, top + 0.5}, w * 0.47, h * 0.075), Colours::shade(cloth, 1.05), Material::Cloth, Relief::round(10, 1.6, 8));
        const QColor grain = pickVaried({QColor(220, 196, 120), QColor(150, 100, 60), QColor(236, 222, 190), QColor(190, 150, 80)}, rng, 0.04);
        layer.fill(ellipse({base.x() + lean, top - 0.2}, w * 0.38, h * 0.05), grain, Material::Sand, Relief::round(10.5, 1.5, 9.5));
        // Chooses by the tone after it has been varied: the dark fills start from a red of 150 or
        // 190 and get five loose lumps, the pale ones from 220 or 236 and may get a wooden oval on
        // top. A new colour in the list above has to be weighed against this limit.
        if (grain.red() < 200) {
            for (int i = 0; i < 5; ++i)
                layer.fill(ellipse({base.x() + lean + rng.spread(w * 0.25), top - 1 - rng.range(0, 1.5)}, w * 0.09, w * 0.07),
                           vary(grain, rng, 0.08), Material::Plain, Relief::dome(11.5, 10));
        } else if (rng.chance(0.6)) {
            layer.fill(ellipse({base.x() + lean + w * 0.12, top - 1.2}, w * 0.12, h * 0.035), QColor(140, 110, 80), Material::Wood, Relief::round(11, 1, 10));
        }
    } else {
        layer.stroke(line({base.x() - w * 0.12 + lean, top - h * 0.12}, {base.x() + w * 0.12 + lean, top - h * 0.12}), 1.4, QColor(120, 96, 60), Material::Straw, 10);
    }
}

void flowerPot(LitLayer& layer, QPointF base, double size, Rng& rng)
{
    // A pot of late chrysanthemums: a dome of small heads in one colour.
    const QColor bloom = pickVaried({QColor(200, 110, 40), QColor(230, 190, 60), QColor(150, 60, 110), QColor(236, 226, 210), QColor(180, 50, 40)}, rng, 0.04);
    size *= rng.range(0.85, 1.1);
    const int potKind = rng.integer(0, 2);   // clay pot, bellied pot, wooden tub
    const double w = size * rng.range(0.62, 0.8), ph = size * rng.range(0.32, 0.46);
    const double bushW = rng.range(0.42, 0.6), bushH = rng.range(0.26, 0.42);
    layer.contactShadow({base.x() + w * 0.15, base.y()}, w * 0.6, 2, 0.55);
    // The bush is centred 0.2 of the size above the rim, and its half height is 0.26 to 0.42, so
    // its underside always dips below the rim. The pot is drawn later and covers that part.
    const QPointF dome(base.x(), base.y() - ph - size * 0.2);
    layer.fill(blob(dome, size * bushW, size * bushH, rng, 0.12, 8), QColor(70, 96, 50), Material::Foliage, Relief::dome(8, 4));
    // The number of heads grows with the area: size 20 gives 48, size 10 gives 12. Heads have a
    // least radius, so a small pot gets few but still visible ones.
    const int n = int(size * size * 0.12);
    for (int i = 0; i < n; ++i) {
        // The square root spreads the heads evenly over the oval; a plain random radius would
        // crowd them in the middle. The 0.9 keeps their centres off the bush's edge: a draw of
        // 0.25 gives d = 0.45.
        const double a = rng.range(0, 2 * kPi), d = std::sqrt(rng.unit()) * 0.9;
        const QPointF q = dome + QPointF(std::cos(a) * size * (bushW - 0.02) * d, std::sin(a) * size * (bushH - 0.02) * d - size * 0.04);
        const double fr = std::max(1.0, size * 0.07) * rng.range(0.8, 1.2);
        // Heads towards the upper left come out lighter and those towards the lower right darker,
        // as y runs downwards. At the far edge the factor is about 1.15 on one side and 0.85 on
        // the other.
        layer.fill(ellipse(q, fr, fr * 0.9), Colours::shade(vary(bloom, rng, 0.06), 1.0 - 0.12 * (std::cos(a) + std::sin(a)) * d), Material::Plain,
                   Relief::keep());
        layer.paint(ellipse(q, fr * 0.3, fr * 0.3), Colours::shade(bloom, 0.7));
    }
    const QColor clay = pickVaried({QColor(186, 96, 60), QColor(170, 86, 54)}, rng, 0.04);
    if (potKind == 2) {
        const QColor tub = pickVaried({QColor(140, 100, 66), QColor(120, 96, 74)}, rng, 0.05);
        layer.fill(rounded({base.x() - w * 0.5, base.y() - ph, w, ph}, 1.5), tub, Material::Wood, Relief::round(8, w * 0.3, 3));
        for (double t : {0.25, 0.75})
            layer.fill(box({base.x() - w * 0.5, base.y() - ph * t - 0.6, w, 1.2}), QColor(70, 66, 64), Material::Metal, Relief::round(8.5, 0.5, 7.5));
        return;
    }
    QPainterPath pot;
    if (potKind == 0)
        pot = polygon({{base.x() - w * 0.5, base.y() - ph}, {base.x() + w * 0.5, base.y() - ph}, {base.x() + w * 0.38, base.y()}, {base.x() - w * 0.38, base.y()}});
    else {
        pot.moveTo(base.x() - w * 0.4, base.y() - ph);
        pot.cubicTo(base.x() - w * 0.68, base.y() - ph * 0.5, base.x() - w * 0.5, base.y(), base.x() - w * 0.3, base.y());
        pot.lineTo(base.x() + w * 0.3, base.y());
        pot.cubicTo(base.x() + w * 0.5, base.y(), base.x() + w * 0.68, base.y() - ph * 0.5, base.x() + w * 0.4, base.y() - ph);
        pot.closeSubpath();
    }
    layer.fill(pot, clay, Material::Brick, Relief::round(8, w * 0.3, 3));
    // Half the lip's width, matched to the pot below: the plain pot's rim is at 0.5 w and the
    // bellied one's at 0.4 w, so the lip stands out a little on both. Change it along with the
    // outlines above.
    const double lip = potKind == 0 ? 0.55 : 0.44;
    layer.fill(box({base.x() - w * lip, base.y() - ph - 0.5, w * lip * 2, ph * 0.22}), Colours::shade(clay, 1.06), Material::Brick, Relief::round(9, 1, 7.5));
}

// `k` scales the jars, the lids and the gaps, while `width` only decides how many fit. It must be
// above zero, because the loops move on by amounts multiplied by it and would otherwise not
// advance.
void honeyJars(LitLayer& layer, QPointF base, double width, Rng& rng, double k)
{
    double x = base.x() - width / 2;
    // The last jar may start up to 4 units before the right end and so reach past it.
    while (x < base.x() + width / 2 - 4) {
        const double jw = rng.range(5.5, 8) * k, jh = jw * rng.range(1.05, 1.4);
        const QRectF j(x, base.y() - jh, jw, jh);
        const QColor honey = pickVaried({QColor(214, 140, 30), QColor(190, 110, 24), QColor(230, 170, 60)}, rng, 0.05);
        layer.contactShadow({j.center().x() + 1, base.y()}, jw * 0.6, 1.2, 0.5);
        gradedFill(layer, rounded(j, 1.6), j.topLeft(), j.topRight(), Colours::shade(honey, 1.15), Colours::shade(honey, 0.72), Material::Glass,
                   Relief::round(8, jw * 0.4, 5), 4);
        const QColor lid = pickVaried({QColor(190, 40, 40), QColor(236, 230, 214), QColor(60, 110, 70)}, rng, 0.03);
        // The lid is wider than the jar by 0.8 k on each side and 3 k high, starting 2.2 k above
        // it, so it hangs 0.8 k down over the glass.
        const QRectF l(j.left() - 0.8 * k, j.top() - 2.2 * k, jw + 1.6 * k, 3 * k);
        layer.fill(rounded(l, 1), lid, Material::Cloth, Relief::round(9, 1, 8));
        for (double cx = l.left(); cx < l.right(); cx += 1.2 * k)
            if (int((cx - l.left()) / (1.2 * k)) % 2 == 0)
                layer.paint(box({cx, l.top(), 0.6 * k, l.height()}), QColor(255, 255, 255, 90));
        layer.stroke(line({j.left() - 0.5, j.top() + 0.6}, {j.right() + 0.5, j.top() + 0.6}), 0.6, QColor(120, 90, 60), Material::Straw, 9.2);
        if (rng.chance(0.7))
            layer.paint(box({j.left() + jw * 0.2, j.top() + jh * 0.4, jw * 0.6, jh * 0.3}), QColor(240, 226, 190));
        x += jw + rng.range(0.6, 2) * k;
    }
}

void scale(LitLayer& layer, QPointF base, double size, Rng& rng)
{
    const QColor brass = vary(QColor(190, 150, 70), rng, 0.04);
    layer.contactShadow({base.x() + 2, base.y()}, size * 0.4, 1.5, 0.5);
    layer.fill(rounded({base.x() - size * 0.25, base.y() - 2.5, size * 0.5, 2.5}, 1), Colours::shade(brass, 0.8), Material::Metal, Relief::round(6, 1, 5));
    layer.stroke(line(base, base + QPointF(0, -size * 0.75)), 1.6, brass, Material::Metal, 7);
    const double tilt = rng.spread(2.5);
    // The tilt is taken from one end and added to the other, so the beam turns about its middle on
    // the post. Cords and pans below are placed from these two ends and follow by themselves.
    const QPointF l = base + QPointF(-size * 0.45, -size * 0.72 - tilt), r = base + QPointF(size * 0.45, -size * 0.72 + tilt);
    layer.stroke(line(l, r), 1.3, brass, Material::Metal, 8);
    for (const QPointF& p : {l, r}) {
        layer.stroke(line(p, p + QPointF(-size * 0.14, size * 0.35)), 0.4, QColor(90, 80, 60), Material::Metal, 8);
        layer.stroke(line(p, p + QPointF(size * 0.14, size * 0.35)), 0.4, QColor(90, 80, 60), Material::Metal, 8);
        QPainterPath pan;
        pan.moveTo(p + QPointF(-size * 0.2, size * 0.35));
        pan.quadTo(p + QPointF(0, size * 0.5), p + QPointF(size * 0.2, size * 0.35));
        pan.closeSubpath();
        layer.fill(pan, brass, Material::Metal, Relief::round(8.5, 1.2, 7));
    }
    for (int k = 0; k < 2; ++k)
        layer.fill(rounded({r.x() - 3 + k * 3.2, r.y() + size * 0.35 - 2.6 - k * 0.5, 2.6, 2.6 + k * 0.5}, 0.6), QColor(80, 80, 86), Material::Metal,
                   Relief::round(9, 0.8, 8));
}

void barrel(LitLayer& layer, QPointF base, double size, Rng& rng)
{
    const double w = size * 0.8, h = size;
    const QColor wood = pickVaried({QColor(150, 100, 60), QColor(130, 86, 52), QColor(166, 118, 72)}, rng, 0.04);
    layer.contactShadow({base.x() + w * 0.2, base.y()}, w * 0.7, 2.5, 0.6);
    QPainterPath body;
    const double top = base.y() - h;
    body.moveTo(base.x() - w * 0.42, top);
    body.quadTo(base.x() - w * 0.6, base.y() - h * 0.5, base.x() - w * 0.42, base.y());
    body.lineTo(base.x() + w * 0.42, base.y());
    body.quadTo(base.x() + w * 0.6, base.y() - h * 0.5, base.x() + w * 0.42, top);
    body.closeSubpath();
    layer.fill(body, wood, Material::Wood, Relief::round(10, w * 0.45, 2));
    QPainterPath staves;
    for (int k = -3; k <= 3; ++k) {
        QPainterPath s;
        const double x = base.x() + k * w * 0.12;
        s.moveTo(x, top);
        // The bow grows with the distance from the middle: the stave at k = 0 is straight and the
        // outer ones bend most, following the barrel's sides.
        s.quadTo(x + k * w * 0.03, base.y() - h * 0.5, x, base.y());
        QPainterPathStroker st;
        st.setWidth(0.5);
        staves.addPath(st.createStroke(s));
    }
    layer.carve(within(staves, body), -0.6);
    for (double f : {0.14, 0.36, 0.64, 0.86}) {
        const double y = top + h * f;
        // The hoops are not cut to the body, so their length has to follow its bulge: half a hoop
        // is about 0.49 w near the ends and 0.56 w for the two inner ones. A change to the body's
        // curve needs one here as well.
        const double half = w * (0.42 + 0.16 * std::sin(kPi * f));
        layer.stroke(line({base.x() - half, y}, {base.x() + half, y}), 1.5, QColor(70, 66, 64), Material::Metal, 10.5, Qt::FlatCap);
    }
    layer.fill(ellipse({base.x(), top}, w * 0.42, h * 0.07), Colours::shade(wood, 0.75), Material::Wood, Relief::round(10.5, 1.5, 9.5));
    if (rng.chance(0.6))
        heap(layer, base.x() - w * 0.4, base.x() + w * 0.4, top, std::clamp(w * 0.1, 2.4, 4.2), rng.chance(0.5) ? kApples : std::vector<QColor>{QColor(120, 80, 50), QColor(150, 96, 60)},
             12, rng);
}

void marketStall(LitLayer& layer, QPointF base, double width, int goods, Rng& stallRng)
{
    // The kind of goods goes into the fork's number, so it bears on the random stream as well as
    // on what is laid out.
    Rng rng = stallRng.fork(31 + goods);
    const double x0 = base.x() - width / 2, x1 = base.x() + width / 2;
    // The stall's unit: sizes are written for a width of 90 and multiplied by this, so at 180 the
    // table is 30 to 38 high instead of 15 to 19. The width must be above zero, as later steps and
    // divisions depend on it.
    const double k = width / 90.0;
    const double tableH = rng.range(15, 19) * k, roofY = base.y() - width * rng.range(0.62, 0.7);
    const QColor wood = pickVaried({QColor(150, 110, 70), QColor(130, 96, 66), QColor(168, 128, 84)}, rng, 0.04);
    const QColor awning = Colours::pick({QColor(180, 44, 40), QColor(50, 100, 76), QColor(206, 150, 44), QColor(60, 84, 130), QColor(150, 60, 90)}, rng);
    layer.contactShadow({base.x() + 8, base.y() + 1}, width * 0.6, 5, 0.45);
    // The back of the stall: a plank wall or a hanging cloth behind the goods.
    const QRectF backWall(x0 + 2, roofY + 4, width - 4, base.y() - roofY - 6);
    if (rng.chance(0.5)) {
        layer.fill(box(backWall), Colours::shade(wood, 0.7), Material::Wood, Relief::flat(2));
        QPainterPath planks;
        for (double x = backWall.left() + 5 * k; x < backWall.right(); x += 5 * k)
            planks.addRect(QRectF(x, backWall.top(), 0.6, backWall.height()));
        layer.carve(planks, -0.6);
    } else {
        // The hanging cloth is mixed from the awning's colour, so the two belong together, then
        // darkened to stay behind the goods.
        const QColor cloth = Colours::shade(Colours::mix(awning, QColor(236, 226, 206), 0.45), 0.8);
        layer.fill(box(backWall), cloth, Material::Cloth, Relief::flat(2));
        QPainterPath folds;
        for (double x = backWall.left() + 6 * k; x < backWall.right(); x += 6 * k)
            folds.addRect(QRectF(x, backWall.top(), 0.9, backWall.height()));
        layer.carve(folds, -0.8);
    }
    // Posts and the back shelf.
    for (double x : {x0 + 2, x1 - 2})
        layer.stroke(line({x, base.y()}, {x, roofY}), 2.6 * k, wood, Material::Wood, 7, Qt::FlatCap);
    // The shelf sits 45 per cent of the way from the table top to the roof. With a table 17 high
    // and a roof at 60 that is about 36 above the ground.
    const double shelfY = base.y() - tableH - (base.y() - tableH - roofY) * 0.45;
    layer.fill(box({x0 + 3, shelfY, width - 6, 2.4 * k}), Colours::shade(wood, 0.95), Material::Wood, Relief::round(6, 0.8, 5));
    // The shelf goes by whether `goods` is even and the table further down by its remainder by 4.
    // So 0 has jars above pumpkins, 1 baskets above crates, 2 jars above jars and a scale, and 3
    // baskets above baskets.
    if (goods % 2 == 0)
        honeyJars(layer, {base.x() - width * 0.15, shelfY}, width * 0.55, rng, k);
    else {
        for (double x = x0 + 8 * k; x < x1 - 10 * k; x += rng.range(11, 15) * k)
            basket(layer, {x + 5 * k, shelfY}, rng.range(9, 12) * k, rng);
    }
    // Strings of onions and bundles of dried flowers hang from the awning.
    const double hang = 12 * k;
    for (double x = x0 + 6 * k; x < x1 - 4 * k; x += rng.range(9, 16) * k) {
        const double len = rng.range(8, 16) * k;
        layer.stroke(line({x, roofY + hang}, {x, roofY + hang + len}), 0.6, QColor(150, 120, 70), Material::Straw, 9);
        if (rng.chance(0.5)) {
            const QColor bulb = pickVaried({QColor(190, 120, 60), QColor(236, 226, 200), QColor(150, 60, 70)}, rng, 0.04);
            for (double y = roofY + hang + 2 * k; y < roofY + hang + len; y += 2.6 * k)
                layer.fill(ellipse({x + rng.spread(0.8), y}, 1.7 * k, 1.5 * k), vary(bulb, rng, 0.06), Material::Plain, Relief::dome(10, 8));
        } else {
            // A string of dried chillies.
            for (double y = roofY + hang + 1.5 * k; y < roofY + hang + len; y += 2.2 * k) {
                // Pods point right and left in turn. The first y lies 13.5 k below the roof, which
                // gives 6 and points left, the next 15.7 k, which gives 7 and points right.
                const double side = (int((y - roofY) / (2.2 * k)) % 2) ? 1 : -1;
                QPainterPath pod;
                pod.moveTo(x, y);
                pod.quadTo(x + side * 1.6 * k, y + 0.6 * k, x + side * 1.2 * k, y + 3.2 * k);
                layer.stroke(pod, 1.2 * k, pickVaried({QColor(190, 40, 30), QColor(170, 30, 30)}, rng, 0.05), Material::Plain, 10);
            }
        }
    }
    // Goods on the table.
    const double tableTop = base.y() - tableH;
    switch (goods % 4) {
    case 0: {
        double x = x0 + 4 * k;
        while (x < x1 - 8 * k) {
            const double s = rng.range(9, 15) * k;
            pumpkin(layer, {x + s / 2, tableTop + 1}, s, rng);
            x += s * rng.range(0.8, 1.0);
        }
        break;
    }
    case 1: {
        double x = x0 + 3 * k;
        while (x < x1 - 14 * k) {
            const double cw = rng.range(16, 22) * k;
            appleCrate(layer, {x + cw / 2, tableTop + 1}, cw, rng);
            // Moves on by the width asked for, not by the one the crate makes of it, so the gap
            // between two crates varies and may close.
            x += cw + rng.range(0.5, 2);
        }
        break;
    }
    case 2: {
        honeyJars(layer, {base.x() - width * 0.2, tableTop + 1}, width * 0.5, rng, k);
        scale(layer, {x1 - width * 0.22, tableTop + 1}, width * 0.24, rng);
        break;
    }
    default: {
        double x = x0 + 4 * k;
        while (x < x1 - 10 * k) {
            const double bw = rng.range(12, 17) * k;
            basket(layer, {x + bw / 2, tableTop + 1}, bw, rng);
            x += bw + rng.range(0.5, 2.5);
        }
        break;
    }
    }
    // The table's front, under a cloth or of bare planks.
    const QRectF front(x0, tableTop, width, tableH - 1.5);
    if (rng.chance(0.55)) {
        const QColor cloth = pickVaried({QColor(236, 228, 210), QColor(170, 60, 50), QColor(90, 120, 160), QColor(200, 170, 90)}, rng, 0.03);
        QPainterPath drape;
        drape.moveTo(x0 - 1, tableTop);
        drape.lineTo(x1 + 1, tableTop);
        drape.lineTo(x1 + 1, base.y() - 3);
        // The scale is itself width / 90, so this comes to 12 folds for any positive width, and
        // wider stalls have wider folds rather than more.
        const int folds = int(width / (7 * k));
        for (int k = folds; k > 0; --k) {
            // The hem is traced from right to left, each curve beginning where the last one ended,
            // so that closing the path runs straight up the left side.
            const double xa = x0 - 1 + (width + 2) * k / folds, xb = x0 - 1 + (width + 2) * (k - 1) / folds;
            drape.quadTo((xa + xb) / 2, base.y() - 0.5, xb, base.y() - 3);
        }
        drape.closeSubpath();
        layer.fill(drape, cloth, Material::Cloth, Relief::round(7, 1.5, 5));
        QPainterPath pleats;
        for (int k = 1; k < folds; ++k) {
            const double x = x0 - 1 + (width + 2) * k / folds;
            pleats.addRect(QRectF(x - 0.4, tableTop + 3, 0.8, tableH - 5));
        }
        layer.carve(pleats, -1.0);
        if (rng.chance(0.6))
            for (double y = tableTop + 2; y < base.y() - 4; y += 4)
                paintWithin(layer, drape, box({x0 - 1, y, width + 2, 1.2}), Colours::alpha(Colours::shade(cloth, 0.7), 0.6));
    } else {
        layer.fill(box(front), wood, Material::Wood, Relief::round(6, 1, 5));
        QPainterPath joints;
        for (double y = tableTop + 4.5; y < base.y() - 2; y += 4.5)
            joints.addRect(QRectF(x0, y, width, 0.6));
        layer.carve(joints, -0.8);
        for (double x : {x0 + 1, x1 - 4})
            layer.fill(box({x, tableTop, 3, tableH}), Colours::shade(wood, 0.85), Material::Wood, Relief::round(6.5, 1, 5.5));
    }
    layer.fill(box({x0 - 2, tableTop - 1, width + 4, 2.4}), Colours::shade(wood, 1.05), Material::Wood, Relief::round(7.5, 0.8, 6.5));
    // The awning: a striped canopy with a scalloped hem.
    const double ah = rng.range(11, 15) * k;
    QPainterPath canopy;
    canopy.moveTo(x0 - 5, roofY + ah);
    canopy.lineTo(x0 - 2, roofY);
    canopy.lineTo(x1 + 2, roofY);
    canopy.lineTo(x1 + 5, roofY + ah);
    // About one scallop for every 8 scaled units, the overhang of 5 on each side included: 12 at a
    // width of 90, and 11 at 180, where the fixed overhang counts for less.
    const int scallops = int((width + 10) / (8 * k));
    for (int k = scallops; k > 0; --k) {
        const double xa = x0 - 5 + (width + 10) * k / scallops, xb = x0 - 5 + (width + 10) * (k - 1) / scallops;
        canopy.quadTo((xa + xb) / 2, roofY + ah + 6 * k, xb, roofY + ah);
    }
    canopy.closeSubpath();
    layer.fill(canopy, awning, Material::Cloth, Relief::round(14, 4, 9));
    if (rng.chance(0.75)) {
        const double sw = (width + 10) / scallops;
        // Each stripe is one scallop wide and starts at the same left edge, so its borders meet
        // the points of the hem. An even number of scallops leaves the right end in the plain
        // colour, an odd one has stripes at both ends.
        for (int k = 0; k < scallops; k += 2)
            paintWithin(layer, canopy, box({x0 - 5 + k * sw, roofY - 1, sw, ah + 8}), QColor(240, 232, 214));
    }
    QPainterPath folds;
    const double sw = (width + 10) / scallops;
    for (int k = 1; k < scallops; ++k)
        folds.addRect(QRectF(x0 - 5 + k * sw - 0.4, roofY + 2, 0.8, ah));
    // The folds are upright while the canopy narrows towards the roof, so they are cut to its
    // outline to keep the outer ones from marking the background.
    layer.carve(within(folds, canopy), -0.8);
    // Goods on the ground before the stall.
    for (double x = x0 + rng.range(0, 8) * k; x < x1; x += rng.range(14, 24) * k) {
        const int kind = rng.integer(0, 3);
        const QPointF b(x + 6 * k, base.y() + rng.range(3, 7) * k);
        if (kind == 0)
            pumpkin(layer, b, rng.range(12, 18) * k, rng);
        else if (kind == 1)
            sack(layer, b, rng.range(14, 20) * k, rng);
        else if (kind == 2)
            basket(layer, b, rng.range(13, 18) * k, rng);
        else
            appleCrate(layer, b, rng.range(16, 22) * k, rng);
    }
}

} // namespace zorvik::art::autumn
