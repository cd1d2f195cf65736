/*
 * Paints water plants and a waterfall from overlapping translucent and solid shapes, laid from
 * back to front. The lily pad and the reeds take their proportions from one size given by the
 * caller. The waterfall is built round one curve that widens towards the foot; its sheet, streaks,
 * ropes, side strands and frayed edges are placed on it and so stay in line. The order of the
 * fills matters throughout, since later shapes cover or tint earlier ones.
 */
#include "Painters.h"
#include "Stage.h"

#include <QPainterPathStroker>

namespace zorvik::art::jungle {

namespace {
constexpr double kPi = 3.14159265358979;
}

void lilyPad(LitLayer& l, Rng& rng, QPointF c, double r, bool flower)
{
    const QColor green = vary(Colours::pick({QColor(80, 140, 60), QColor(100, 150, 55), QColor(70, 125, 65)}, rng), rng, 0.04);
    // The pad is a circle seen at a slant, so vertical measures use 0.42 of the radius, here and
    // in the notch and veins.
    const double ry = r * 0.42;
    const double notch = rng.range(0, 2 * kPi);
    QPainterPath pad;
    pad.addEllipse(c, r, ry);
    QPainterPath wedge;
    wedge.moveTo(c);
    // The wedge reaches 1.2 radii, so even the middle of its outer edge (1.2 * cos 0.22 = 1.17)
    // lies beyond the rim and the notch is cut right through.
    wedge.lineTo(c + QPointF(std::cos(notch - 0.22) * r * 1.2, std::sin(notch - 0.22) * ry * 1.2));
    wedge.lineTo(c + QPointF(std::cos(notch + 0.22) * r * 1.2, std::sin(notch + 0.22) * ry * 1.2));
    wedge.closeSubpath();
    pad = pad.subtracted(wedge);
    // The dark pool is laid before the pad and slightly down to the right, so it shows as a shadow
    // on the water.
    l.pool(c + QPointF(r * 0.15, ry * 0.4), r * 1.1, ry * 1.1, QColor(10, 30, 30, 90));
    l.fill(pad, green, Material::Plain, Relief::round(1.5, std::min(2.0, ry * 0.5), 0.5));
    for (int k = 0; k < 7; ++k) {
        // Seven veins share the circle less 1 radian: the first is 0.5 after the notch and the
        // last 0.5 before it, clear of the wedge's 0.22 on either side.
        const double a = notch + 0.5 + k * (2 * kPi - 1.0) / 6;
        QPainterPath v;
        v.moveTo(c);
        v.lineTo(c + QPointF(std::cos(a) * r * 0.85, std::sin(a) * ry * 0.85));
        QPainterPathStroker s;
        s.setWidth(0.5);
        l.paint(s.createStroke(v), Colours::alpha(shade(green, 0.8), 0.6));
    }
    if (flower) {
        const QColor petal = Colours::pick({QColor(245, 170, 200), QColor(250, 245, 240), QColor(240, 120, 170)}, rng);
        const QPointF f = c + QPointF(rng.spread(r * 0.2), -ry * 0.1);
        for (int ring = 0; ring < 2; ++ring)
            for (int p = 0; p < 6; ++p) {
                // Petals fan upwards (y grows downwards) instead of going full circle, as the
                // flower is seen from the side. The back ring spreads 1 radian to both sides; the
                // front ring is shorter and lighter, spreads 0.7 and is painted over it.
                const double a = -kPi / 2 + (p - 2.5) * (0.4 - ring * 0.12);
                l.fill(
                    leaf(f, a, r * (0.55 - ring * 0.12), r * 0.22), shade(petal, 0.92 + 0.1 * ring), Material::Plain, Relief::round(5 + ring, 1, 3));
            }
        l.fill(ellipse(f + QPointF(0, -r * 0.15), r * 0.1, r * 0.07), QColor(250, 210, 70), Material::Plain, Relief::flat(6.5));
    }
}

void waterfall(LitLayer& l, Rng& rng, double x, double top, double bottom, double width)
{
    // Heights below are mostly shares of this drop, so `bottom` has to be greater than `top`.
    const double fall = bottom - top;
    // Wet rock behind the water, dark and glossy, with a ledge or two the water breaks over.
    std::vector<QPointF> rim;
    // The rock's half width grows from 0.5 to 0.78 of `width`, while the sheet ends at 0.65 to
    // 0.725, so a margin of rock stays visible beside the water near the foot.
    for (int k = 0; k <= 8; ++k)
        rim.push_back(QPointF(x - width * (0.5 + 0.28 * k / 8.0) + rng.spread(3), top + fall * k / 8.0));
    for (int k = 8; k >= 0; --k)
        rim.push_back(QPointF(x + width * (0.5 + 0.28 * k / 8.0) + rng.spread(3), top + fall * k / 8.0));
    const QPainterPath back = polygon(rim);
    l.fill(back, QColor(58, 66, 60), Material::Stone, Relief::round(3, width * 0.2, 1));
    for (int i = 0; i < 6; ++i) {
        const QPointF c(x + rng.spread(width * 0.6), top + fall * rng.range(0.15, 0.9));
        const double r = width * rng.range(0.14, 0.26);
        l.fill(blob(c, r, r * 0.6, rng, 0.2, 10).intersected(back), QColor(54, 62, 56), Material::Ice, Relief::round(4.5, r * 0.5, 2));
    }
    // The fall: one sheet widening as it drops, thin and green-glassy at the lip where the rock
    // shows through, a white curtain lower down, torn open in a few places.
    const double spread = rng.range(1.3, 1.45);
    // Maps uu, in widths from the centre line, and t, the share of the drop, to an x. The square
    // keeps the fall narrow at first and flares it lower down: width 40, uu 0.5 and spread 1.4
    // give 20 px at the lip, 22 halfway and 28 at the foot.
    auto xAt = [&](double uu, double t) { return x + uu * width * (1 + (spread - 1) * t * t); };
    std::vector<QPointF> left, right;
    for (int k = 0; k <= 14; ++k) {
        const double t = k / 14.0;
        left.push_back(QPointF(xAt(-0.5, t) + std::sin(t * 7) * 1.5 + rng.spread(0.8), top + fall * t));
        right.push_back(QPointF(xAt(0.5, t) + std::sin(t * 6 + 1) * 1.5 + rng.spread(0.8), top + fall * t));
    }
    QPainterPath sheet;
    sheet.moveTo(left.front());
    // Down the left edge and back up the right one in reverse; in the same direction the outline
    // would cross itself.
    for (const QPointF& q : left)
        sheet.lineTo(q);
    for (auto it = right.rbegin(); it != right.rend(); ++it)
        sheet.lineTo(*it);
    sheet.closeSubpath();
    l.fill(sheet, QColor(190, 226, 234, 150), Material::Glass, Relief::round(7, width * 0.3, 4));
    bands(l, sheet, QPointF(x, top), QPointF(x, bottom), QColor(110, 160, 170, 120), QColor(246, 251, 252, 200), 18);
    // Where the sheet runs thin the dark wet rock shows through in long streaks.
    for (int i = 0; i < 5; ++i) {
        const double uu = rng.range(-0.4, 0.4), ta = rng.range(0.05, 0.35), tb = ta + rng.range(0.2, 0.4);
        QPainterPath streak;
        streak.moveTo(xAt(uu, ta), top + fall * ta);
        // Six short pieces follow the curve of xAt; a single straight line would drift away from
        // the sheet's flare.
        for (int j = 1; j <= 6; ++j) {
            const double t = ta + (tb - ta) * j / 6.0;
            streak.lineTo(xAt(uu, t), top + fall * t);
        }
        QPainterPathStroker st;
        st.setWidth(rng.range(2.5, 5));
        st.setCapStyle(Qt::RoundCap);
        l.paint(st.createStroke(streak).intersected(sheet), QColor(60, 90, 90, 70));
    }
    // The water bending over the lip catches the light.
    l.paint(rect(QRectF(x - width, top + 2, width * 2, fall * 0.05)).intersected(sheet), QColor(235, 248, 250, 120));
    // Ropes of water running down the sheet, bright and dark.
    for (int k = 0; k < int(width * 0.8); ++k) {
        const double uu = rng.range(-0.48, 0.48);
        // The lower end is capped at 1, as a rope starting at 0.6 could otherwise run past the
        // foot.
        const double ta = rng.range(0, 0.6), tb = std::min(1.0, ta + rng.range(0.15, 0.5));
        QPainterPath rope;
        rope.moveTo(xAt(uu, ta), top + fall * ta);
        for (int j = 1; j <= 6; ++j) {
            const double t = ta + (tb - ta) * j / 6.0;
            rope.lineTo(xAt(uu, t), top + fall * t);
        }
        QPainterPathStroker st;
        st.setWidth(rng.range(0.6, 1.6));
        st.setCapStyle(Qt::RoundCap);
        const QPainterPath o = st.createStroke(rope).intersected(sheet);
        if (rng.chance(0.6))
            l.paint(o, QColor(255, 255, 255, int(rng.range(110, 200))));
        else
            l.paint(o, QColor(80, 130, 150, 80));
    }
    // Thin strands spilling apart from the main sheet over the rock at its sides, breaking into spray.
    for (int side = -1; side <= 1; side += 2) {
        // Both edges start outside the sheet's 0.5, leaving a gap where the rock shows.
        // Multiplying by side mirrors the strand for the second pass.
        const double ua = side * rng.range(0.56, 0.6), ub = ua + side * rng.range(0.05, 0.09);
        const double tb = rng.range(0.55, 0.95);
        std::vector<QPointF> a, b;
        for (int k = 0; k <= 10; ++k) {
            const double t = 0.04 + (tb - 0.04) * k / 10.0;
            a.push_back(QPointF(xAt(ua, t), top + fall * t));
            b.push_back(QPointF(xAt(ub, t) - side * t * 1.5, top + fall * t));
        }
        QPainterPath strand;
        strand.moveTo(a.front());
        for (const QPointF& q : a)
            strand.lineTo(q);
        for (auto it = b.rbegin(); it != b.rend(); ++it)
            strand.lineTo(*it);
        strand.closeSubpath();
        l.fill(strand, QColor(215, 238, 242, 170), Material::Glass, Relief::round(6, 1.2, 4));
        for (int k = 0; k < 5; ++k) {
            // Droplets gather where the strand stops, at its middle and up to 8 px below.
            const QPointF at(xAt((ua + ub) / 2, tb) + rng.spread(3), top + fall * tb + rng.range(0, 8));
            l.fill(ellipse(at, rng.range(0.8, 1.8), rng.range(1.2, 2.5)), QColor(240, 248, 250, 200), Material::Snow, Relief::round(6, 0.8, 4));
        }
    }
    // The edges fray into lace lower down.
    for (int i = 0; i < 24; ++i) {
        const double t = rng.range(0.35, 1.0);
        // The sides alternate, twelve flecks on each. Because side is 0.5, the shift is at most 2
        // px, and its sign points it outwards.
        const double side = i % 2 ? 0.5 : -0.5;
        const QPointF at(xAt(side, t) + side * rng.range(0, 4), top + fall * t);
        l.fill(ellipse(at, rng.range(0.8, 1.8), rng.range(2, 4)), QColor(240, 248, 250, 200), Material::Snow, Relief::round(5, 0.8, 3));
    }
    // Foam at the lip, curling over the edge.
    for (int i = 0; i < 14; ++i) {
        // The blobs stand 0.081 of the width apart and have radii of 0.05 to 0.08, so neighbours
        // mostly overlap into one continuous lip.
        const QPointF c(x + (i / 13.0 - 0.5) * width * 1.05 + rng.spread(1.5), top + rng.range(0, 4));
        const double r = width * rng.range(0.05, 0.08);
        l.fill(blob(c, r, r * 0.6, rng, 0.2, 8), QColor(238, 247, 250), Material::Snow, Relief::round(9, r * 0.5, 6));
    }
    // The white splash where it strikes the pool: a heap of foam, spray thrown up and out.
    for (int i = 0; i < 46; ++i) {
        // One number shapes the heap: near 0 a clump is large, close to the middle and up to 16 px
        // high; near 1 it is thrown wider, lies low and has 0.6 of the size.
        const double t = rng.unit();
        const QPointF c(x + rng.spread(width * (0.7 + 0.5 * t)), bottom - rng.range(0, 16) * (1 - t) + rng.range(-2, 5));
        const double r = rng.range(3, 8) * (1 - 0.4 * t);
        l.fill(blob(c, r, r * 0.7, rng, 0.25, 9), QColor(242, 249, 251), Material::Snow, Relief::round(6 + 3 * (1 - t), r * 0.6, 1.5));
    }
    // Mist rising round the foot of the fall.
    l.pool(QPointF(x, bottom - fall * 0.12), width * 1.6, fall * 0.28, QColor(240, 248, 250, 110));
    l.pool(QPointF(x, bottom - 4), width * 1.1, 14, QColor(250, 253, 255, 140));
}

void reeds(LitLayer& l, Rng& rng, QPointF base, double height)
{
    const int n = rng.integer(5, 9);
    for (int i = 0; i < n; ++i) {
        const QPointF b = base + QPointF(rng.spread(height * 0.2), 0);
        // -kPi / 2 points straight up, as y grows downwards; the spread makes the blades lean
        // apart.
        const double a = -kPi / 2 + rng.spread(0.4);
        const double len = height * rng.range(0.6, 1.0);
        // Length and bend follow the height, but the 2.2 px blade width is fixed, so taller reeds
        // look more slender.
        l.fill(leaf(b, a, len, 2.2, rng.spread(len * 0.25)), vary(QColor(100, 140, 60), rng, 0.06), Material::Plain, Relief::round(3, 0.8, 1));
        if (rng.chance(0.35)) {
            const QPointF top = polar(b, len * 0.8, a);
            l.fill(ellipse(top, 1.6, 4), QColor(110, 75, 45), Material::Fur, Relief::round(4, 1.2, 3));
        }
    }
}

} // namespace zorvik::art::jungle
