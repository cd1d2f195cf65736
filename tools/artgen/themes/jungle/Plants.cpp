/*
 * Draws jungle plants onto a lit layer, building each from tapered bands, leaf shapes and closed
 * blobs that carry a colour, a material and a relief. Everything is placed from an anchor point in
 * coordinates where y grows downwards, so an angle of -pi/2 points up and heights are subtracted.
 * The painters keep no state of their own; they work on the caller's layer and draw their
 * variation from the caller's random source. Order matters throughout: ground shadows come first
 * where there are any, then stems and trunks, then the foliage that has to cover their ends. Palm
 * and fern share one frond routine, and a bough hangs its own lianas.
 */
#include "Painters.h"
#include "Stage.h"

#include <QLinearGradient>
#include <QPainterPathStroker>

#include <algorithm>

namespace zorvik::art::jungle {

namespace {

constexpr double kPi = 3.14159265358979;

// Turns an open line into the closed area a pen of that width would cover, so a line can be
// filled, carved or painted like any other shape. The round caps reach half the width beyond both
// ends.
QPainterPath outlineOf(const QPainterPath& line, double width)
{
    QPainterPathStroker s;
    s.setWidth(width);
    s.setCapStyle(Qt::RoundCap);
    return s.createStroke(line);
}

// A feathered frond: a drooping spine with leaflets on both sides, shortest at the tip.
void frond(LitLayer& l, Rng& rng, QPointF from, double angle, double length, double droop, const QColor& green, double leafletShare, double height,
    int leaflets)
{
    // The spine runs straight along the angle while the droop term grows with the square of t, so
    // the frond leaves its root stiffly and bends towards the tip. With angle 0, length 100 and
    // droop 0.8, the halfway point is (50, 20) from the root and the tip (100, 80).
    std::vector<QPointF> spinePts;
    for (int k = 0; k <= 6; ++k) {
        const double t = k / 6.0;
        spinePts.push_back(from + QPointF(std::cos(angle) * length * t, std::sin(angle) * length * t + droop * length * t * t));
    }
    const QPainterPath spine = smoothOpen(spinePts);
    const QColor rib = mix(green, QColor(200, 190, 110), 0.35);
    for (int side = -1; side <= 1; side += 2) {
        for (int k = 1; k <= leaflets; ++k) {
            // Leaflets start a little way out, leaving a bare stalk. With 11 of them t runs from
            // about 0.14 to 0.98.
            const double t = 0.06 + 0.92 * k / leaflets;
            const QPointF at = spine.pointAtPercent(t);
            // Qt measures path angles in degrees, counter-clockwise; negating and converting gives
            // radians that suit cos and sin with y pointing down.
            const double dir = -spine.angleAtPercent(t) * kPi / 180;
            // The sine peaks at t = 0.4 and falls to about 0.11 at t = 0.98. Its argument stays
            // below pi for every t up to 1, so the length cannot turn negative.
            const double len = length * leafletShare * std::sin(kPi * (0.18 + 0.8 * t)) * rng.range(0.85, 1.1);
            double a = dir + side * rng.range(0.75, 1.0);
            // Leaflets hang: pull their direction towards straight down.
            const double down = kPi / 2;
            // The remainder wraps the difference into -pi to pi, so the leaflet turns towards down
            // by the shorter way. A leaflet pointing left (-pi) gets -pi/2 rather than 3pi/2, and
            // a quarter of that tips it 22.5 degrees below the horizontal, just as one pointing
            // right is tipped.
            double diff = std::remainder(down - a, 2 * kPi);
            a += diff * 0.25;
            const QColor c = shade(vary(green, rng, 0.03), (k % 2 ? 1.0 : 0.9) * (side < 0 ? 1.05 : 0.95));
            // Alternate leaflets are given slightly different heights and shades so that
            // neighbours stay distinct where they overlap. The bend changes sign with the side,
            // which mirrors the two rows.
            l.fill(leaf(at, a, len, std::max(1.2, len * 0.2), side * len * 0.12), c, Material::Plain, Relief::flat(height - (k % 2) * 0.4));
        }
    }
    // The rib goes on last and highest, covering the roots of both leaflet rows.
    l.fill(outlineOf(spine, std::max(1.0, length * 0.025)), rib, Material::Plain, Relief::flat(height + 0.6));
}

} // namespace

// Builds the tree from the ground up: shadow, flared foot, trunk, ring scars, then the crown at
// the trunk's top. The trunk's control point sits almost above the base, so the stem rises nearly
// straight and takes most of its lean in the upper part.
void palm(LitLayer& l, Rng& rng, QPointF base, double height, double lean)
{
    const QColor bark = vary(QColor(128, 104, 78), rng, 0.05);
    const QColor green = vary(Colours::pick({QColor(92, 142, 52), QColor(70, 128, 56), QColor(112, 150, 58), QColor(60, 115, 62)}, rng), rng, 0.04);
    const QPointF top = base + QPointF(lean, -height);
    QPainterPath spine;
    // Trunk width follows the height only between about 77 and 231 units; beyond those it stays at
    // 5 or 15. A palm 100 high gets 6.5 at the foot and about 4 at the top.
    spine.moveTo(base);
    spine.quadTo(base + QPointF(lean * 0.05, -height * 0.6), top);
    const double w0 = std::clamp(height * 0.065, 5.0, 15.0), w1 = w0 * 0.62;
    l.contactShadow(base + QPointF(w0 * 0.7, 1), w0 * 1.8, w0 * 0.45, 0.6);
    // A flared foot, then the trunk.
    l.fill(ellipse(base + QPointF(0, -w0 * 0.3), w0 * 0.85, w0 * 0.55), shade(bark, 0.95), Material::Bark, Relief::round(w0 * 0.4, w0 * 0.4));
    l.fill(taperedBand(spine, w0, w1), bark, Material::Bark, Relief::round(w0 * 0.45, w0 * 0.5));
    // Ring scars of old fronds, the bands between them each a little different.
    const int rings = int(height / (w0 * 0.55));
    // Starting at 1 and stopping before the last step keeps scars off the very foot and top. For a
    // height of 100 the spacing of 3.575 gives 27 steps and so 26 scars.
    for (int k = 1; k < rings; ++k) {
        const double t = double(k) / rings;
        const QPointF at = spine.pointAtPercent(t);
        const double dir = -spine.angleAtPercent(t) * kPi / 180;
        // The normal to the trunk carries the ring from edge to edge even where the trunk leans.
        // The half width is interpolated between the same two widths the trunk was built with, so
        // changing one calls for changing the other.
        const QPointF n(-std::sin(dir), std::cos(dir));
        const double w = (w0 + (w1 - w0) * t) * 0.5;
        QPainterPath ring;
        ring.moveTo(at - n * w);
        ring.quadTo(at + QPointF(0, w * 0.35), at + n * w);
        const QPainterPath groove = outlineOf(ring, 1.1);
        // The same outline is carved and then darkened, so the dent and its colour coincide.
        l.carve(groove, -1.0);
        l.paint(groove, Colours::alpha(shade(bark, 0.55), 0.8));
        QPainterPath band = outlineOf(ring, 3.0);
        l.paint(band, Colours::alpha(shade(bark, rng.range(0.85, 1.15)), 0.35));
    }
    // Fronds: the upright ones behind, coconuts, then the drooping ones before them.
    const int n = rng.integer(8, 11);
    // Each frond gets its own slot of the upper half circle and is jittered inside it, which
    // avoids large gaps and bunches. The fan stops 0.15 short of the horizontal on both sides
    // before the final jitter; with ten fronds a slot is about 0.28 radians.
    std::vector<double> angles;
    for (int i = 0; i < n; ++i)
        angles.push_back(-kPi + 0.15 + (kPi - 0.3) * (i + rng.range(0.2, 0.8)) / n + rng.spread(0.08));
    // A couple of fronds hanging below the horizontal.
    angles.push_back(rng.range(0.25, 0.7));
    // The second hanging frond mirrors the range of the first, so one falls to each side.
    angles.push_back(kPi - rng.range(0.25, 0.7));
    // Fronds near the horizontal come out longer and droop more: the length factor goes from 0.75
    // upright to 1.1 level, and the basic droop from 0.25 to 0.8. Leaflets follow the palm's
    // height within 9 to 16, so a height of 150 gives 12.
    auto paintFrond = [&](double a) {
        const double horizontal = std::abs(std::cos(a));
        const double len = height * rng.range(0.36, 0.5) * (0.75 + 0.35 * horizontal);
        frond(l, rng, top, a, len, 0.25 + 0.55 * horizontal + rng.range(0, 0.2), shade(green, rng.range(0.85, 1.12)), 0.3, 5,
            std::clamp(int(height / 12), 9, 16));
    };
    // Upright here means steeper than about 49 degrees above the horizontal. The loop after the
    // coconuts tests the exact opposite, so each frond is painted once; the two thresholds must be
    // changed together.
    for (double a : angles)
        if (std::sin(a) < -0.75)
            paintFrond(a);
    const QColor nut = vary(QColor(110, 92, 40), rng, 0.05);
    const int nuts = rng.integer(2, 5);
    for (int i = 0; i < nuts; ++i) {
        const QPointF c = top + QPointF(rng.spread(w1 * 1.4), w1 * rng.range(0.4, 1.1));
        l.fill(ellipse(c, w1 * 0.55, w1 * 0.5), shade(nut, rng.range(0.85, 1.1)), Material::Plain, Relief::round(4.5, w1 * 0.4, 2.5));
    }
    for (double a : angles)
        if (std::sin(a) >= -0.75)
            paintFrond(a);
}

// Fans the shared fronds straight out of the ground. Flatter fronds droop more, and those below
// about 45 degrees end with their tips lower than the base, which gives the plant its arching
// outline.
void fern(LitLayer& l, Rng& rng, QPointF base, double size)
{
    const QColor green = vary(Colours::pick({QColor(70, 130, 50), QColor(90, 145, 45), QColor(55, 112, 52)}, rng), rng, 0.04);
    l.contactShadow(base + QPointF(size * 0.15, 0), size * 0.8, size * 0.18, 0.5);
    const int n = rng.integer(6, 9);
    for (int i = 0; i < n; ++i) {
        const double a = -kPi + 0.25 + (kPi - 0.5) * (i + rng.range(0.2, 0.8)) / n;
        const double horizontal = std::abs(std::cos(a));
        frond(l, rng, base, a, size * rng.range(0.7, 1.0), 0.3 + 0.6 * horizontal, shade(green, rng.range(0.85, 1.15)), 0.22, 3, 11);
    }
}

void bromeliad(LitLayer& l, Rng& rng, QPointF base, double size)
{
    // One colour scheme: the leaf colour, a tint mixed into each leaf by 10 to 50 percent, and the
    // colour of the central bloom.
    struct Kind {
        QColor leaf, tint, bloom;
    };
    const Kind kinds[] = {{QColor(80, 130, 60), QColor(150, 60, 70), QColor(230, 60, 50)},
        {QColor(100, 140, 60), QColor(170, 120, 50), QColor(245, 170, 40)}, {QColor(70, 120, 70), QColor(140, 60, 110), QColor(220, 70, 150)},
        {QColor(90, 135, 75), QColor(90, 130, 70), QColor(240, 215, 60)}};
    // The range has to match the rows of the table above, so a new scheme needs a new upper bound.
    const Kind& k = kinds[rng.integer(0, 3)];
    l.contactShadow(base + QPointF(size * 0.2, 0), size * 0.7, size * 0.16, 0.55);
    const int n = rng.integer(9, 13);
    // The first pass lays a long, darker rosette; the second puts leaves at 0.7 of that length
    // over it, lighter and one unit higher, so the plant seems to fill towards its centre.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < n; ++i) {
            const double a = -kPi + 0.2 + (kPi - 0.4) * (i + rng.range(0.3, 0.7)) / n;
            const double len = size * rng.range(0.65, 1.0) * (pass == 0 ? 1.0 : 0.7);
            const QColor c = mix(shade(vary(k.leaf, rng, 0.04), pass == 0 ? 0.85 : 1.05), k.tint, rng.range(0.1, 0.5));
            // The bend changes sign at the vertical, so leaves on the left and right curve in
            // mirrored directions.
            const double bend = (a < -kPi / 2 ? -1 : 1) * len * rng.range(0.15, 0.35);
            l.fill(leaf(base, a, len, size * 0.17, bend), c, Material::Plain, Relief::round(3.5 + pass, 1.5, 1));
        }
    // The bloom: a cone of bright bracts.
    const QPointF b = base + QPointF(0, -size * 0.25);
    for (int i = 0; i < 7; ++i) {
        const double a = -kPi / 2 + rng.spread(0.9);
        l.fill(leaf(b + QPointF(rng.spread(size * 0.05), 0), a, size * rng.range(0.2, 0.35), size * 0.1), shade(k.bloom, rng.range(0.85, 1.1)),
            Material::Plain, Relief::round(6, 1.2, 4));
    }
}

// Chooses all the leaves first, then paints every stalk before any blade, so no stalk crosses the
// face of a leaf.
void elephantEar(LitLayer& l, Rng& rng, QPointF base, double size)
{
    const QColor green = vary(Colours::pick({QColor(66, 128, 58), QColor(88, 140, 50), QColor(52, 110, 66), QColor(105, 145, 60)}, rng), rng, 0.04);
    l.contactShadow(base + QPointF(size * 0.2, 0), size * 0.8, size * 0.2, 0.55);
    const int n = rng.integer(3, 5);
    // Where a stalk meets its blade, the direction the blade's tip points in, and the blade's
    // length.
    struct LeafAt {
        QPointF attach;
        double angle, length;
    };
    std::vector<LeafAt> leaves;
    for (int i = 0; i < n; ++i) {
        // Runs from -1 at the far left to 1 at the far right; four leaves get -1, -1/3, 1/3 and 1.
        // It sets both the place of a leaf and how far its tip swings outwards from straight down.
        const double side = (i - (n - 1) * 0.5) / std::max(1.0, (n - 1) * 0.5);
        const QPointF attach = base + QPointF(side * size * 0.45 + rng.spread(size * 0.1), -size * rng.range(0.55, 1.0));
        leaves.push_back({attach, kPi / 2 - side * rng.range(0.5, 1.1) + rng.spread(0.2), size * rng.range(0.45, 0.65)});
    }
    // Smaller y is higher up, so the highest leaves are painted first and the lower ones overlap
    // them.
    std::sort(leaves.begin(), leaves.end(), [](const LeafAt& a, const LeafAt& b) { return a.attach.y() < b.attach.y(); });
    for (const LeafAt& lf : leaves) {
        QPainterPath stem;
        stem.moveTo(base);
        stem.quadTo(QPointF(lf.attach.x(), base.y() - size * 0.1), lf.attach);
        l.stroke(stem, std::max(1.2, size * 0.04), shade(green, 0.9), Material::Plain, 2.5);
    }
    for (const LeafAt& lf : leaves) {
        const double L = lf.length, W = L * rng.range(0.65, 0.8);
        const QPointF d(std::cos(lf.angle), std::sin(lf.angle)), nn(-d.y(), d.x());
        // Converts leaf coordinates to the layer: x runs from the attachment towards the tip, y
        // across the blade.
        auto at = [&](double x, double y) { return lf.attach + d * x + nn * y; };
        // The outline is a heart. The points at -0.3 L form two lobes behind the attachment, the
        // point at -0.05 L is the notch between them, and the point at L is the tip.
        const std::vector<QPointF> pts{at(-L * 0.05, 0), at(-L * 0.3, W * 0.4), at(L * 0.25, W * 0.55), at(L, rng.spread(W * 0.08)),
            at(L * 0.25, -W * 0.55), at(-L * 0.3, -W * 0.4)};
        const QPainterPath shape = smoothClosed(pts);
        const QColor c = shade(vary(green, rng, 0.03), rng.range(0.9, 1.1));
        l.fill(shape, c, Material::Plain, Relief::round(5, L * 0.25, 0.5));
        QPainterPath rib;
        rib.moveTo(at(-L * 0.05, 0));
        rib.lineTo(at(L * 0.95, 0));
        const QPainterPath ribOutline = outlineOf(rib, 1.1);
        l.carve(ribOutline, -0.5);
        l.paint(ribOutline, Colours::alpha(mix(c, QColor(220, 230, 160), 0.4), 0.9));
        for (int v = 1; v <= 4; ++v) {
            for (int s = -1; s <= 1; s += 2) {
                const double x = L * (0.05 + 0.2 * v);
                QPainterPath vein;
                vein.moveTo(at(x, 0));
                // Veins sweep towards the tip and shorten as the blade narrows: the factor falls
                // from 0.9 for the first pair to 0.3 for the fourth.
                vein.quadTo(at(x + L * 0.1, s * W * 0.2), at(x + L * 0.18, s * W * 0.42 * (1.1 - 0.2 * v)));
                const QPainterPath vo = outlineOf(vein, 0.7);
                l.carve(vo, -0.35);
                l.paint(vo, Colours::alpha(shade(c, 0.8), 0.7));
            }
        }
    }
}

void orchids(LitLayer& l, Rng& rng, QPointF at, double size)
{
    struct Kind {
        QColor petal, lip;
    };
    const Kind kinds[] = {{QColor(245, 235, 245), QColor(200, 60, 140)}, {QColor(220, 90, 190), QColor(250, 220, 90)},
        {QColor(250, 215, 90), QColor(200, 90, 40)}, {QColor(240, 150, 170), QColor(160, 40, 90)}};
    const Kind& k = kinds[rng.integer(0, 3)];
    QPainterPath stem;
    const QPointF end = at + QPointF(size * rng.range(1.2, 2.0) * (rng.chance(0.5) ? 1 : -1), -size * rng.range(0.3, 0.9));
    stem.moveTo(at);
    // The control point stands over the root and above the end, so the spray climbs first and then
    // arches sideways.
    stem.quadTo(QPointF(at.x(), end.y() - size * 0.4), end);
    l.stroke(stem, 0.9, QColor(80, 110, 50), Material::Plain, 3);
    const int flowers = rng.integer(3, 5);
    for (int i = 0; i < flowers; ++i) {
        // Flowers occupy the outer part of the stem and hang a little below it; three of them sit
        // at 0.35, 0.675 and 1.0.
        const QPointF c = stem.pointAtPercent(0.35 + 0.65 * i / std::max(1, flowers - 1)) + QPointF(0, size * 0.2);
        const double r = size * rng.range(0.28, 0.36);
        const double turn = rng.range(0, 1.2);
        for (int p = 0; p < 5; ++p) {
            const double a = turn + p * 2 * kPi / 5;
            l.fill(leaf(c, a, r, r * 0.75), shade(k.petal, rng.range(0.92, 1.05)), Material::Plain, Relief::round(4.5, 0.8, 3.5));
        }
        // The lip follows its five petals and is set higher, covering the point where they meet.
        l.fill(ellipse(c + QPointF(0, r * 0.25), r * 0.38, r * 0.45), k.lip, Material::Plain, Relief::round(5.5, r * 0.3, 4.5));
    }
}

void leafyBush(LitLayer& l, Rng& rng, QPointF base, double size, const QColor& green)
{
    l.contactShadow(base + QPointF(size * 0.2, 0), size * 0.9, size * 0.2, 0.5);
    const int n = int(size * 0.9) + 8;
    // Leaves are laid from the inside out. As t grows they start farther from the root, turn
    // lighter, rise in relief and keep closer to the vertical, so the dark early leaves read as
    // the bush's depth.
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / n;
        const double a = -kPi / 2 + rng.spread(2.2) * (1 - 0.4 * t);
        const double len = size * rng.range(0.3, 0.5);
        const QPointF from = base + QPointF(rng.spread(size * 0.3), -size * 0.15 * rng.unit());
        const QColor c = shade(vary(green, rng, 0.04), 0.8 + 0.35 * t);
        l.fill(leaf(from + polar(QPointF(), size * 0.35 * t, a), a, len, len * rng.range(0.35, 0.5), rng.spread(len * 0.2)), c, Material::Plain,
            Relief::round(3 + 2 * t, 1.5, 0.4 + 0.5 * t));
    }
}

void canopyTree(LitLayer& l, Rng& rng, QPointF base, double height, double crown, const QColor& leaves)
{
    const QColor bark = vary(QColor(120, 108, 88), rng, 0.05);
    // The trunk stops 0.3 of the crown below the full height, and the crown's centre is put the
    // same distance above that, so the centre lies exactly at the given height over the base.
    const QPointF top = base + QPointF(rng.spread(height * 0.06), -height + crown * 0.3);
    QPainterPath trunk;
    trunk.moveTo(base);
    trunk.quadTo(base + QPointF(rng.spread(height * 0.05), -height * 0.5), top);
    const double w = std::max(4.0, crown * 0.12);
    l.fill(taperedBand(trunk, w, w * 0.55), bark, Material::Bark, Relief::round(w * 0.4, w * 0.5));
    // Boughs spreading into the crown, their tips hidden by the leaves.
    const QPointF centre = top + QPointF(0, -crown * 0.3);
    struct Lobe {
        QPointF c;
        double r;
    };
    std::vector<Lobe> lobes;
    const int n = rng.integer(9, 13);
    for (int i = 0; i < n; ++i) {
        const double a = rng.range(0, 2 * kPi);
        // The square root spreads the clumps evenly over the crown's area; a plain random radius
        // would crowd them in the middle.
        const double d = std::sqrt(rng.unit());
        lobes.push_back({centre + QPointF(std::cos(a) * crown * 0.75 * d, std::sin(a) * crown * 0.38 * d), crown * rng.range(0.26, 0.38)});
    }
    // Boughs go only to clumps that are not well above the centre, and they are painted before any
    // leaves so the clumps cover their ends.
    for (const Lobe& lobe : lobes)
        if (lobe.c.y() > centre.y() - crown * 0.1) {
            QPainterPath br;
            br.moveTo(top);
            br.quadTo((top + lobe.c) / 2 + QPointF(0, crown * 0.08), lobe.c);
            l.stroke(br, w * 0.35, bark, Material::Bark, w * 0.3);
        }
    // Lower clumps first, in shade; the sunlit top last.
    std::sort(lobes.begin(), lobes.end(), [](const Lobe& a, const Lobe& b) { return a.c.y() > b.c.y(); });
    for (const Lobe& lobe : lobes) {
        const double r = lobe.r;
        std::vector<QPointF> pts;
        const int k = 22;
        for (int j = 0; j < k; ++j) {
            const double t = 2 * kPi * j / k;
            // Every second point is pulled in to 0.88 of the radius, which gives the smooth
            // outline 11 bumps. The vertical 0.8 flattens the clump.
            const double rr = r * (j % 2 ? 0.88 : 1.0) * (1 + rng.spread(0.08));
            pts.push_back(lobe.c + QPointF(std::cos(t) * rr, std::sin(t) * rr * 0.8));
        }
        // Positive for clumps above the centre. Clump centres stray at most 0.38 of the crown up
        // or down, so the value stays within 0.95 either way and the tone between about 0.85 and
        // 1.04.
        const double up = std::clamp((centre.y() - lobe.c.y()) / (crown * 0.4), -1.0, 1.0);
        const QColor tone = shade(vary(leaves, rng, 0.035), 0.94 + 0.1 * up);
        const QPainterPath shape = smoothClosed(pts);
        l.fill(shape, tone, Material::Foliage, Relief::round(8, r * 0.3, 1.5));
        bands(l, shape, lobe.c + QPointF(-r * 0.4, -r * 0.7), lobe.c + QPointF(r * 0.3, r * 0.8), shade(tone, 1.12), shade(tone, 0.8), 4);
    }
}

void giantTree(LitLayer& l, Rng& rng, QPointF base, double width)
{
    const QColor bark = vary(QColor(128, 104, 80), rng, 0.04);
    QPainterPath trunk;
    trunk.moveTo(base + QPointF(0, -width * 0.5));
    // The trunk ends at y = -10, past a picture top at y = 0, so its cut end does not show. It
    // starts half a width above the base, where the buttresses carry it to the ground.
    trunk.quadTo(base + QPointF(rng.spread(width * 0.3), -base.y() * 0.5), QPointF(base.x() + rng.spread(width * 0.4), -10));
    l.contactShadow(base + QPointF(width * 0.5, 2), width * 1.6, width * 0.3, 0.65);
    // Buttress fins behind and beside the trunk.
    const int fins = rng.integer(4, 5);
    for (int i = 0; i < fins; ++i) {
        // The outermost fins get -1 and 1. There have to be at least two fins, or the divisor
        // would be zero.
        const double side = (i - (fins - 1) * 0.5) / ((fins - 1) * 0.5);
        const QPointF foot = base + QPointF(side * width * rng.range(1.0, 1.5), rng.range(-4, 6) + std::abs(side) * -3);
        const QPointF up = base + QPointF(side * width * 0.2, -width * rng.range(1.2, 2.0));
        QPainterPath fin;
        fin.moveTo(up);
        fin.quadTo(QPointF(base.x() + side * width * 0.45, base.y() - width * 0.5), foot);
        fin.lineTo(foot + QPointF(-side * width * 0.25, 1));
        fin.quadTo(QPointF(base.x() + side * width * 0.15, base.y() - width * 0.3), up + QPointF(-side * width * 0.15, width * 0.2));
        fin.closeSubpath();
        l.fill(fin, shade(bark, rng.range(0.85, 1.02)), Material::Bark, Relief::round(7, width * 0.12, 1));
    }
    // Painted after the fins so that it covers their upper ends.
    l.fill(taperedBand(trunk, width, width * 0.8), bark, Material::Bark, Relief::round(11, width * 0.5, 2));
    // Darker furrows running up the trunk.
    for (int i = 0; i < 7; ++i) {
        const double off = rng.spread(width * 0.7);
        QPainterPath furrow;
        furrow.moveTo(trunk.pointAtPercent(0) + QPointF(off, 0));
        furrow.quadTo(trunk.pointAtPercent(0.5) + QPointF(off * 0.85 + rng.spread(4), 0), trunk.pointAtPercent(1) + QPointF(off * 0.8, 0));
        QPainterPathStroker st;
        st.setWidth(rng.range(1.5, 3.5));
        // Clipping to a slightly narrower trunk keeps furrows that stray sideways from being
        // carved or painted beyond the bark.
        const QPainterPath f = st.createStroke(furrow).intersected(taperedBand(trunk, width * 0.95, width * 0.75));
        l.carve(f, -1.5);
        l.paint(f, Colours::alpha(shade(bark, 0.7), 0.6));
    }
    // Moss streaks down the shaded side.
    for (int i = 0; i < 14; ++i) {
        const double t = rng.range(0.05, 0.95);
        const QPointF at = trunk.pointAtPercent(t) + QPointF(width * rng.range(-0.1, 0.4), 0);
        l.fill(blob(at, width * rng.range(0.04, 0.1), width * rng.range(0.05, 0.14), rng, 0.35, 9),
            Colours::alpha(vary(QColor(95, 130, 55), rng, 0.06), 0.8), Material::Foliage, Relief::keep());
    }
    // A strangler fig's roots and a climbing vine up the trunk.
    for (int i = 0; i < 2; ++i) {
        const double off = rng.spread(width * 0.35);
        std::vector<QPointF> pts;
        for (int k = 0; k <= 8; ++k)
            pts.push_back(trunk.pointAtPercent(k / 8.0) + QPointF(off + std::sin(k * 1.3 + i) * width * 0.18, 0));
        l.stroke(smoothOpen(pts), rng.range(3, 5), shade(bark, 1.12), Material::Bark, 13, Qt::RoundCap, 11);
    }
    {
        std::vector<QPointF> pts;
        // The vine swings by up to 0.4 of the width, which equals half the trunk's width at its
        // narrow top, so its centre line stays on the trunk all the way up.
        for (int k = 0; k <= 16; ++k)
            pts.push_back(trunk.pointAtPercent(k / 16.0) + QPointF(std::sin(k * 0.9) * width * 0.4, 0));
        const QPainterPath vine = smoothOpen(pts);
        l.stroke(vine, 1.6, QColor(90, 100, 50), Material::Plain, 13);
        for (int k = 0; k < 22; ++k) {
            const QPointF at = vine.pointAtPercent(rng.range(0.02, 0.98));
            const double a = rng.range(0, 6.28);
            l.fill(leaf(at, a, rng.range(6, 10), rng.range(4, 6)), vary(QColor(80, 140, 55), rng, 0.06), Material::Plain, Relief::round(14, 1.5, 13));
        }
    }
}

// Hangs a stem between two points and scatters leaves along it, mostly pointing downwards. The
// curve dips by only half of the sag at its middle, since the sag moves the control point: 15
// gives a dip of 7.5.
void liana(LitLayer& l, Rng& rng, QPointF from, QPointF to, double sag)
{
    QPainterPath p;
    p.moveTo(from);
    p.quadTo((from + to) / 2 + QPointF(rng.spread(sag * 0.3), sag), to);
    const QColor stem = vary(QColor(110, 100, 60), rng, 0.05);
    l.stroke(p, rng.range(1.8, 3.0), stem, Material::Bark, 4);
    const QColor green = vary(QColor(80, 140, 55), rng, 0.05);
    const int leaves = rng.integer(4, 9);
    for (int i = 0; i < leaves; ++i) {
        const QPointF at = p.pointAtPercent(rng.range(0.1, 1.0));
        const double a = kPi / 2 + rng.spread(1.6);
        const double len = rng.range(6, 11);
        l.fill(leaf(at, a, len, len * 0.5, rng.spread(2)), shade(green, rng.range(0.85, 1.15)), Material::Plain, Relief::round(5, 1.5, 3.5));
    }
}

void bough(LitLayer& l, Rng& rng, QPointF from, QPointF to, double width)
{
    const QColor bark = vary(QColor(120, 100, 75), rng, 0.04);
    QPainterPath p;
    p.moveTo(from);
    // The control point drops by 12 percent of the horizontal reach, so a bough 200 across hangs
    // 12 lower at its middle than a straight one. Taking the absolute value makes this hold from
    // either side of the picture.
    p.quadTo((from + to) / 2 + QPointF(0, std::abs(to.x() - from.x()) * 0.12), to);
    l.fill(taperedBand(p, width, width * 0.45), bark, Material::Bark, Relief::round(8, width * 0.5, 1));
    // Moss along its top.
    for (int i = 0; i < 5; ++i) {
        const QPointF at = p.pointAtPercent(rng.range(0.05, 0.9)) - QPointF(0, width * 0.3);
        l.fill(blob(at, width * rng.range(0.6, 1.1), width * 0.22, rng, 0.2, 9), Colours::alpha(vary(QColor(110, 140, 60), rng, 0.05), 0.9),
            Material::Foliage, Relief::keep());
    }
    const int vines = rng.integer(2, 4);
    for (int i = 0; i < vines; ++i) {
        const QPointF at = p.pointAtPercent(rng.range(0.15, 0.95));
        // Each liana starts on the bough's centre line and is painted after it, so it hangs in
        // front.
        liana(l, rng, at, at + QPointF(rng.spread(20), rng.range(50, 150)), rng.range(5, 15));
    }
}

void grassTuft(LitLayer& l, Rng& rng, QPointF base, double size, const QColor& green)
{
    const int n = rng.integer(7, 12);
    for (int i = 0; i < n; ++i) {
        const double a = -kPi / 2 + rng.spread(1.3);
        const double len = size * rng.range(0.6, 1.0);
        // The lower limit keeps blades visible on tufts smaller than about 13.
        l.fill(leaf(base + QPointF(rng.spread(size * 0.2), 0), a, len, std::max(1.2, size * 0.09), rng.spread(len * 0.3)),
            shade(vary(green, rng, 0.04), rng.range(0.85, 1.15)), Material::Plain, Relief::round(2.5, 0.8, 0.5));
    }
}

} // namespace zorvik::art::jungle

namespace zorvik::art::jungle {

void heliconia(LitLayer& l, Rng& rng, QPointF base, double size)
{
    const QColor green = vary(QColor(70, 128, 56), rng, 0.04);
    l.contactShadow(base + QPointF(size * 0.2, 0), size * 0.6, size * 0.14, 0.55);
    // Paddle leaves on long stalks, upright and a little spread.
    const int n = rng.integer(3, 5);
    for (int i = 0; i < n; ++i) {
        // Stalks fan evenly about the vertical in steps of 0.35 radians before jitter; five of
        // them span -0.7 to 0.7.
        const double a = -kPi / 2 + (i - (n - 1) * 0.5) * 0.35 + rng.spread(0.1);
        const double stalk = size * rng.range(0.45, 0.7);
        const QPointF top = polar(base, stalk, a);
        QPainterPath st;
        st.moveTo(base);
        st.lineTo(top);
        l.fill(outlineOf(st, 1.4), shade(green, 0.9), Material::Plain, Relief::flat(2.5));
        const double len = size * rng.range(0.45, 0.6);
        const QPainterPath blade = leaf(top, a + rng.spread(0.15), len, len * 0.32, rng.spread(len * 0.1));
        const QColor c = shade(vary(green, rng, 0.03), rng.range(0.9, 1.1));
        l.fill(blade, c, Material::Plain, Relief::round(4, len * 0.12, 0.5));
        QPainterPath rib;
        rib.moveTo(top);
        rib.lineTo(polar(top, len * 0.95, a));
        l.paint(outlineOf(rib, 0.8), Colours::alpha(mix(c, QColor(230, 230, 160), 0.4), 0.8));
    }
    // The flower: a stem bowing over, boat-shaped bracts alternating along it.
    const QColor bract = Colours::pick({QColor(225, 50, 40), QColor(240, 120, 40), QColor(220, 40, 80)}, rng);
    const QPointF from = base + QPointF(rng.spread(size * 0.1), -size * 0.55);
    const int bracts = rng.integer(4, 6);
    QPainterPath stem;
    stem.moveTo(base);
    stem.quadTo(base + QPointF(0, -size * 0.4), from);
    l.fill(outlineOf(stem, 1.3), QColor(90, 120, 50), Material::Plain, Relief::flat(4.5));
    // Bracts step down from the top of the stem, switching sides each time and shrinking as they
    // go. At size 100 they sit 7.5 apart and measure 20, 18, 16 and so on.
    for (int k = 0; k < bracts; ++k) {
        const int side = k % 2 ? 1 : -1;
        const QPointF at = from + QPointF(side * size * 0.02, size * 0.075 * k);
        const double len = size * (0.2 - 0.02 * k);
        // Both angles point outwards and 0.5 radians above the horizontal, one to the right and
        // one to the left.
        const QPainterPath b = leaf(at, side > 0 ? -0.5 : kPi + 0.5, len, len * 0.42, -len * 0.15);
        l.fill(b, shade(bract, 1 - 0.04 * k), Material::Plain, Relief::round(5.5, len * 0.15, 4));
        // A half-length leaf from the same root colours the inner part yellow and leaves the outer
        // part in the bract's own colour.
        l.paint(leaf(at, side > 0 ? -0.5 : kPi + 0.5, len * 0.5, len * 0.25), QColor(250, 220, 80));
    }
}

void dappledLight(LitLayer& l, Rng& rng, const QRectF& area, int count)
{
    // About six pools in ten are shade, and the sun pools are smaller. Low alpha lets overlapping
    // pools build up gradually. Only the centres are confined to the area, so pools can reach past
    // its edges, and a count of zero paints nothing.
    for (int i = 0; i < count; ++i) {
        const QPointF c(area.left() + area.width() * rng.unit(), area.top() + area.height() * rng.unit());
        const double rx = rng.range(30, 80);
        if (rng.chance(0.6))
            l.pool(c, rx, rx * 0.3, QColor(28, 34, 32, int(rng.range(40, 70))));
        else
            l.pool(c, rx * 0.7, rx * 0.2, QColor(255, 240, 180, int(rng.range(30, 55))));
    }
}

} // namespace zorvik::art::jungle
