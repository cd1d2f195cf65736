/*
 * Paints the distant scenery: a sunset sky with clouds and birds, two ranges of farmed hills, and
 * a row of small houses. The sky goes straight to a QPainter, while hills and houses go through a
 * LitLayer with a material and relief for each fill. Work runs from back to front, since later
 * shapes cover earlier ones. Positions are measured from the horizon or from a given ground line,
 * with y growing downwards, and the scatter comes from the caller's Rng.
 */
#include "Painters.h"

#include "Colours.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace zorvik::art::autumn {

namespace {

// The gradient is made on a unit circle and stretched by the painter's scale, which turns it into
// an ellipse. The middle stop scales the colour's own alpha, so 200 becomes about 140, and the rim
// fades to nothing.
void softBlob(QPainter& p, QPointF c, double rx, double ry, const QColor& colour)
{
    QRadialGradient g(QPointF(0, 0), 1);
    g.setColorAt(0, colour);
    g.setColorAt(0.6, Colours::alpha(colour, colour.alphaF() * 0.7));
    g.setColorAt(1, Colours::alpha(colour, 0));
    p.save();
    p.translate(c);
    p.scale(rx, ry);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), 1, 1);
    p.restore();
}

// A bank of cumulus lit from the low sun on the left: heaped puffs of many sizes on a flat,
// lavender base, warm light on their upper left sides.
void cloudBank(QPainter& p, QPointF c, double size, Rng& rng)
{
    const int puffs = rng.integer(14, 22);
    std::vector<std::pair<QPointF, double>> parts;
    const double span = size * rng.range(1.8, 2.8);
    for (int i = 0; i < puffs; ++i) {
        const double t = rng.range(-0.5, 0.5);
        const double hump = std::cos(t * kPi);   // taller in the middle
        // Hump is 1 in the middle and 0 at the ends. For size 50, end puffs have radius 6 and
        // middle ones 12.5 to 21.6.
        const double r = size * (0.12 + 0.26 * hump * rng.range(0.5, 1.2));
        parts.push_back({c + QPointF(t * span, -r * 0.5 - hump * size * 0.3 * rng.unit()), r});
    }
    // Lowest puffs come first, so the higher ones are drawn over them.
    std::sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) { return a.first.y() > b.first.y(); });
    softBlob(p, c + QPointF(0, size * 0.02), span * 0.62, size * 0.12, QColor(176, 150, 172, 170));
    // Shade, light and highlight each run over all puffs before the next begins. Done puff by
    // puff, the shade of one would dull the lit side of its neighbour. Each pass is smaller and
    // sits further to the upper left.
    for (const auto& [q, r] : parts)
        softBlob(p, q + QPointF(r * 0.12, r * 0.18), r * 1.05, r * 0.8, QColor(196, 170, 184, 190));
    for (const auto& [q, r] : parts)
        softBlob(p, q + QPointF(-r * 0.15, -r * 0.12), r * 0.85, r * 0.68, QColor(255, 234, 214, 200));
    for (const auto& [q, r] : parts)
        softBlob(p, q + QPointF(-r * 0.35, -r * 0.32), r * 0.42, r * 0.32, QColor(255, 248, 236, 170));
}

} // namespace

// Fills the whole w by h area, so it has to come before anything else on this painter. The horizon
// must be above zero because cloud size is divided by it. The birds' pen and empty brush stay set
// on the painter afterwards.
void sky(QPainter& p, double w, double h, double horizon, QPointF sun, Rng& rng)
{
    // Ends 20 below the horizon; from there down the fill keeps the last colour.
    QLinearGradient g(0, 0, 0, horizon + 20);
    g.setColorAt(0, QColor(92, 134, 190));
    g.setColorAt(0.45, QColor(158, 176, 204));
    g.setColorAt(0.8, QColor(236, 204, 170));
    g.setColorAt(1, QColor(250, 216, 158));
    p.fillRect(QRectF(0, 0, w, h), g);
    softBlob(p, sun, 210, 150, QColor(255, 226, 160, 150));
    softBlob(p, sun, 60, 50, QColor(255, 244, 210, 220));
    // Long thin streaks low down, then a few banks of cloud.
    for (int i = 0; i < 5; ++i) {
        const QPointF c(rng.range(0, w), horizon * rng.range(0.55, 0.85));
        softBlob(p, c, rng.range(80, 160), rng.range(3, 6), QColor(255, 222, 200, 120));
    }
    const int banks = rng.integer(2, 3);
    for (int i = 0; i < banks; ++i) {
        // Each bank gets its own slice of the width, so they do not bunch up: at width 900 with 3
        // banks, the second is centred between 360 and 540.
        const QPointF c(w * (i + rng.range(0.2, 0.8)) / banks, horizon * rng.range(0.18, 0.5));
        // Banks shrink towards the horizon as if further off: the factor is 1.07 at 0.18 of the
        // way down and 0.75 at half way.
        cloudBank(p, c, rng.range(44, 70) * (1.25 - c.y() / horizon), rng);
    }
    // Rooks heading home.
    p.setPen(QPen(QColor(60, 50, 60, 200), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QPointF flock(rng.range(w * 0.2, w * 0.8), horizon * rng.range(0.2, 0.45));
    for (int i = 0; i < 7; ++i) {
        const QPointF b = flock + QPointF(rng.spread(60), rng.spread(20));
        const double s = rng.range(2, 3.6);
        QPainterPath v;
        // Two arched wings meeting at the body, with the tips a little above it.
        v.moveTo(b + QPointF(-s, -s * 0.3));
        v.quadTo(b + QPointF(-s * 0.4, -s * 0.6), b);
        v.quadTo(b + QPointF(s * 0.4, -s * 0.6), b + QPointF(s, -s * 0.3));
        p.drawPath(v);
    }
}

void farHills(LitLayer& layer, double w, double horizon, double bottom, Rng& rng)
{
    // Both ranges share these phases, so their crests rise and fall together. The nearer ridge
    // therefore stays at least 10.4 below the farther one, and a strip of far hill shows
    // everywhere. Separate phases would lose that.
    const double a1 = rng.range(0, 6), a2 = rng.range(0, 6);
    auto ridgeAt = [&](double x, double lift, double amp) {
        return horizon + lift - amp * (0.6 * std::sin(x * 0.009 + a1) + 0.4 * std::sin(x * 0.023 + a2)) - amp * 0.2 * std::sin(x * 0.06 + a1);
    };
    for (int r = 0; r < 2; ++r) {
        const double lift = r == 0 ? -6 : 14, amp = r == 0 ? 22 : 14;
        QPainterPath hill;
        hill.moveTo(0, bottom);
        // Runs past w so the last sample reaches the right edge even when w is no multiple of 5.
        for (double x = 0; x <= w + 5; x += 5)
            hill.lineTo(x, ridgeAt(x, lift, amp));
        hill.lineTo(w, bottom);
        hill.closeSubpath();
        const QColor top = r == 0 ? QColor(150, 146, 120) : QColor(168, 150, 90);
        layer.fill(hill, top, Material::Grass, Relief::round(6.0 + r * 2, 18));
        // Fields in strips along the slope, hedges between them, woods on the crest.
        const double bandH = r == 0 ? 7 : 9;
        // Rows are stacked downwards from 3 below the ridge: three of 7 end at 24 on the far hill,
        // five of 9 end at 48 on the near one.
        for (int k = 0; k < (r == 0 ? 3 : 5); ++k) {
            // Starting a random way off the left edge keeps field borders from lining up between
            // rows.
            double x = -rng.range(0, 40);
            while (x < w) {
                const double fw = rng.range(40, 110);
                QPainterPath field;
                const double d0 = 3 + k * bandH, d1 = d0 + bandH;
                const double slope = rng.spread(0.05);   // fields lie every way on the slope
                field.moveTo(x, ridgeAt(x, lift, amp) + d0);
                for (double xx = x; xx <= x + fw; xx += 8)
                    field.lineTo(xx, ridgeAt(xx, lift, amp) + d0 + slope * (xx - x));
                // Back along the lower edge with the same tilt, so the strip keeps its depth.
                for (double xx = x + fw; xx >= x; xx -= 8)
                    field.lineTo(xx, ridgeAt(xx, lift, amp) + d1 + slope * (xx - x));
                field.closeSubpath();
                const QColor c = pickVaried({QColor(196, 164, 86), QColor(150, 112, 70), QColor(132, 140, 70), QColor(180, 130, 60),
                                             QColor(206, 184, 110)},
                                            rng, 0.06);
                // More of the hill's own colour is mixed in on the far range, which fades its
                // fields with distance.
                layer.fill(field, Colours::mix(c, top, r == 0 ? 0.35 : 0.1), rng.chance(0.5) ? Material::Straw : Material::Grass,
                           Relief::round(6.5 + r * 2, 2, 6.0 + r * 2));
                // A hedge along the field's lower edge, a tree standing in it here and there.
                QPainterPath hedge;
                // On the far hill the stroke spans from 2.1 above d1 to 0.1 below, so it lies
                // almost wholly in this row and not where the next row's fields begin.
                hedge.moveTo(x, ridgeAt(x, lift, amp) + d1 - 1);
                for (double xx = x + 4; xx <= x + fw; xx += 4)
                    hedge.lineTo(xx, ridgeAt(xx, lift, amp) + d1 - 1 + slope * (xx - x) + rng.spread(0.5));
                const QColor hc = Colours::mix(pickVaried({QColor(120, 96, 44), QColor(150, 84, 42), QColor(100, 100, 52)}, rng), top, 0.2);
                layer.stroke(hedge, 2.2 + r * 0.6, hc, Material::Foliage, 9 + r * 2, Qt::RoundCap, 7 + r * 2);
                if (rng.chance(0.5)) {
                    const double tx = x + rng.range(0.1, 0.9) * fw, s = rng.range(3, 5) * (r == 0 ? 0.8 : 1.0);
                    const QColor c = Colours::mix(pickVaried(kLeaves, rng, 0.08), top, r == 0 ? 0.35 : 0.15);
                    // Uses the field's tilt as the hedge does, so the tree stands in the hedge and
                    // not above or below it.
                    layer.fill(leafClump({tx, ridgeAt(tx, lift, amp) + d1 - 1 + slope * (tx - x) - s * 0.8}, s, s * 0.9, rng, 1.4), c, Material::Foliage,
                               Relief::dome(11 + r * 2, 8 + r * 2));
                }
                x += fw;
            }
        }
        // Woods on the crest: clumps of autumn crowns.
        for (int k = 0; k < 5; ++k) {
            const double cx = rng.range(0, w), span = rng.range(30, 80);
            // The step is drawn afresh each time. At 3 to 6 it is mostly less than a crown's
            // width, so the crowns merge into a wood.
            for (double xx = cx - span; xx < cx + span; xx += rng.range(3, 6)) {
                const double y = ridgeAt(xx, lift, amp) + rng.range(-1, 6);
                const double s = rng.range(3, 6) * (r == 0 ? 0.8 : 1.0);
                const QColor c = Colours::mix(pickVaried(kLeaves, rng, 0.08), top, r == 0 ? 0.35 : 0.15);
                layer.fill(leafClump({xx, y - s * 0.6}, s, s * 0.9, rng, 1.4), c, Material::Foliage, Relief::dome(10 + r * 3, 7));
            }
        }
    }
}

// Sets houses from left to right with gaps of 1 to 8. Only the left side is tested against x1, so
// the last house may reach past it. Nothing is drawn if x0 is not below x1.
void farVillage(LitLayer& layer, double x0, double x1, double y, Rng& rng)
{
    double x = x0;
    while (x < x1) {
        const double bw = rng.range(9, 16), bh = bw * rng.range(0.5, 0.8);
        const double by = y + rng.spread(3);
        layer.fill(box({x, by - bh, bw, bh}), pickVaried(kWalls, rng), Material::Plaster, Relief::flat(10));
        // Eaves stand out 1.5 on each side and the ridge rises half the house's width: a house 12
        // wide gets a roof 15 wide and 6 high.
        layer.fill(polygon({{x - 1.5, by - bh}, {x + bw * 0.5, by - bh - bw * 0.5}, {x + bw + 1.5, by - bh}}), pickVaried(kRoofs, rng),
                   Material::Brick, Relief::round(12, 2, 10));
        // The windows only add colour to the wall, so they come after its fill.
        layer.paint(box({x + bw * 0.25, by - bh * 0.6, 1.6, 1.8}), QColor(70, 70, 80));
        layer.paint(box({x + bw * 0.65, by - bh * 0.6, 1.6, 1.8}), QColor(70, 70, 80));
        x += bw + rng.range(1, 8);
    }
}

} // namespace zorvik::art::autumn
