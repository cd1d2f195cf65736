/*
 * Paints the stage of a jungle picture: sky, far trees, ground, water, scattered litter and the
 * shade and leaves that frame it. The sky and the light shafts go straight to a QPainter, the rest
 * onto a lit layer. Larger pieces are put together from smaller ones, so ground lays dirt patches
 * and tufts, and farForest sets trees against a wall of crowns. Most functions draw at once, so
 * call order decides what covers what; litter instead queues its items in a Depth, and they appear
 * when that is painted. The shared generator is advanced as things are drawn, so an added or
 * removed draw changes what follows.
 */
#include "Stage.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace zorvik::art::jungle {

namespace {
constexpr double kPi = 3.14159265358979;
}

// Paints the queued items from the smallest y to the largest, so things standing nearer the front
// cover those behind. The sort is stable, which leaves items of equal y in their queued order. The
// queue is emptied afterwards, so a second call doesn't paint them again; whatever the items refer
// to must live until this runs.
void Depth::paint()
{
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.y < b.y; });
    for (auto& item : items_)
        item.paint();
    items_.clear();
}

void sky(QPainter& p, double w, double h, double horizon)
{
    // The gradient ends at the horizon; below it Qt carries on the last colour, so the whole
    // rectangle is still covered.
    QLinearGradient g(0, 0, 0, horizon);
    g.setColorAt(0, QColor(214, 228, 190));
    g.setColorAt(0.6, QColor(186, 210, 168));
    g.setColorAt(1, QColor(160, 192, 150));
    p.fillRect(QRectF(0, 0, w, h), g);
    // The glow's centre lies just above the top edge, so only its lower part shows, fading to
    // nothing at a radius of 0.7 of the height.
    QRadialGradient sun(QPointF(w * 0.12, -h * 0.05), h * 0.7);
    sun.setColorAt(0, QColor(255, 250, 215, 230));
    sun.setColorAt(0.4, QColor(250, 240, 200, 110));
    sun.setColorAt(1, QColor(250, 240, 200, 0));
    p.fillRect(QRectF(0, 0, w, h), sun);
}

void lightShafts(QPainter& p, Rng& rng, double w, double h, int count)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // Shafts may start left of the picture because they drift right on the way down: at h =
        // 500 and a slope of 0.5 the foot lands 200 further right.
        const double x = rng.range(-w * 0.2, w * 0.75);
        const double width = rng.range(14, 40);
        const double slope = rng.range(0.45, 0.6); // shafts lean down to the right, away from the sun
        // The light fades to nothing at 0.8 of the height, exactly where the shaft's outline ends,
        // so no hard lower edge shows.
        QLinearGradient g(0, 0, 0, h * 0.8);
        g.setColorAt(0, QColor(255, 246, 205, int(rng.range(40, 70))));
        g.setColorAt(1, QColor(255, 246, 205, 0));
        QPainterPath shaft;
        shaft.moveTo(x, 0);
        shaft.lineTo(x + width, 0);
        shaft.lineTo(x + width * 1.8 + h * 0.8 * slope, h * 0.8);
        shaft.lineTo(x + h * 0.8 * slope, h * 0.8);
        shaft.closeSubpath();
        p.setBrush(g);
        p.drawPath(shaft);
    }
    p.restore();
}

void farForest(LitLayer& l, Rng& rng, double w, double line, double height)
{
    // A continuous wall of crowns behind, then single trees standing before it.
    std::vector<QPointF> top;
    top.push_back(QPointF(-10, line + 20));
    for (double x = -10; x <= w + 20; x += rng.range(18, 34))
        top.push_back(QPointF(x, line - height * rng.range(0.45, 0.75)));
    top.push_back(QPointF(w + 20, line + 20));
    // Just the crown points are smoothed. The straight lines below then take the shape down to 30
    // under the line, lower than the feet of the trees set in front, which stand at most 25 under
    // it.
    QPainterPath wall = smoothOpen(std::vector<QPointF>(top.begin() + 1, top.end() - 1));
    wall.lineTo(w + 20, line + 30);
    wall.lineTo(-10, line + 30);
    wall.closeSubpath();
    l.fill(wall, QColor(96, 132, 92), Material::Foliage, Relief::round(8, 20, 2));
    const QColor greens[] = {QColor(92, 136, 86), QColor(104, 140, 84), QColor(84, 126, 92), QColor(112, 146, 90)};
    // The heights overlap on purpose of depth: for a height of 100 the wall reaches 45 to 75,
    // these trees 60 to 105 and the palms 90 to 125, so the skyline steps up unevenly.
    for (double x = rng.range(-20, 10); x < w + 30; x += rng.range(40, 80)) {
        const double ht = height * rng.range(0.6, 1.05);
        canopyTree(l, rng, QPointF(x, line + rng.range(0, 20)), ht, ht * rng.range(0.3, 0.45), greens[rng.integer(0, 3)]);
    }
    for (double x = rng.range(0, 60); x < w; x += rng.range(90, 160)) {
        const double ht = height * rng.range(0.9, 1.25);
        const double lean = rng.spread(ht * 0.15);
        palm(l, rng, QPointF(x, line + rng.range(5, 25)), ht, lean);
    }
}

// Fills the area with flat stripes lying across the line from `from` to `to`, shading from c0 to
// c1. Each stripe is a long quad clipped to the area. If the two points coincide or steps is below
// one there is no direction or stripe to draw, and nothing is painted.
void bands(LitLayer& l, const QPainterPath& area, QPointF from, QPointF to, const QColor& c0, const QColor& c1, int steps)
{
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    if (len < 1e-6 || steps < 1)
        return;
    // Each stripe reaches 4000 to either side of the line, so an area wider than that would be
    // left bare at its edges.
    const QPointF n(-d.y() / len * 4000, d.x() / len * 4000);
    for (int i = 0; i < steps; ++i) {
        // The first and last bands run on past the ends, so the area is covered whole.
        const QPointF a = i == 0 ? from - d * 50.0 : from + d * (double(i) / steps);
        const QPointF b = i == steps - 1 ? to + d * 50.0 : from + d * (double(i + 1) / steps);
        const QPainterPath strip = polygon({a - n, a + n, b + n, b - n}).intersected(area);
        // Dividing by steps - 1 lets the last stripe reach c1 in full: with 10 steps the shares
        // run 0, 1/9 and so on up to 1. A single stripe takes the even mix, which also avoids
        // dividing by zero.
        if (!strip.isEmpty())
            l.paint(strip, mix(c0, c1, steps == 1 ? 0.5 : double(i) / (steps - 1)));
    }
}

void tuft(LitLayer& l, Rng& rng, QPointF base, double size, const QColor& green)
{
    const int n = rng.integer(5, 9);
    const double lean = rng.spread(0.25);
    for (int i = 0; i < n; ++i) {
        // Minus a quarter turn is straight up, as y grows downwards. The index is centred, so five
        // blades count from -2 to 2 and fan out to both sides around one shared lean.
        const double a = -kPi / 2 + lean + (i - (n - 1) * 0.5) * rng.range(0.12, 0.22) + rng.spread(0.12);
        // Outer blades are shorter: of five, the outermost lose a tenth of their length. The blade
        // width below never drops under 1.1, which holds for tufts smaller than 11.
        const double len = size * rng.range(0.55, 1.0) * (1 - 0.25 * std::abs(i - (n - 1) * 0.5) / n);
        l.fill(leaf(base + QPointF((i - (n - 1) * 0.5) * size * 0.06, 0), a, len, std::max(1.1, size * 0.1), rng.spread(len * 0.3)),
            shade(vary(green, rng, 0.04), rng.range(0.9, 1.18)), Material::Plain, Relief::round(2.2, 0.7, 0.4));
    }
    // Dark where the blades crowd together at the root.
    l.pool(base + QPointF(0, -size * 0.08), size * 0.42, size * 0.2, QColor(20, 40, 16, 120));
}

// Lays a patch of bare earth from the bottom up: rim, inner earth, grit, a paler area, pebbles and
// now and then a root. Later layers cover earlier ones, so the order matters.
void dirtPatch(LitLayer& l, Rng& rng, QPointF c, double rx, double ry, const QColor& earthIn)
{
    const QColor earth = vary(earthIn, rng, 0.03);
    // A worn, darker rim where the moss gives way, the dry earth within.
    l.fill(blob(c, rx * 1.06, ry * 1.12, rng, 0.2, 14), shade(earth, 0.8), Material::Plaster, Relief::flat(0.1));
    const QPainterPath inner = blob(c + QPointF(rng.spread(rx * 0.04), rng.spread(ry * 0.05)), rx * 0.92, ry * 0.84, rng, 0.16, 14);
    l.fill(inner, earth, Material::Plaster, Relief::flat(0.2));
    // Grit: dark and pale specks in the earth.
    for (int i = 0; i < int(rx * ry / 30); ++i) {
        // The square root spreads the specks evenly over the ellipse; a plain radius would crowd
        // them at the centre. The factor 0.9 holds them back from the rim.
        const double a = rng.range(0, 2 * kPi), d = std::sqrt(rng.unit()) * 0.9;
        const QPointF at = c + QPointF(std::cos(a) * rx * d, std::sin(a) * ry * d);
        l.paint(ellipse(at, rng.range(0.4, 0.9), rng.range(0.3, 0.6)), rng.chance(0.5) ? QColor(70, 52, 36, 140) : QColor(210, 190, 150, 140));
    }
    // The paler area is shifted up and left, towards the sun, and clipped to the inner earth so it
    // can't spill over the dark rim.
    l.paint(blob(c + QPointF(-rx * 0.12, -ry * 0.1), rx * 0.55, ry * 0.45, rng, 0.25, 10).intersected(inner),
        Colours::alpha(shade(earth, 1.1), 0.55));
    // Pebbles lying about, each its own size and stone.
    const int pebbles = int(rx / 9) + rng.integer(1, 3);
    for (int i = 0; i < pebbles; ++i) {
        const double a = rng.range(0, 2 * kPi), d = std::sqrt(rng.unit()) * 0.85;
        const QPointF at = c + QPointF(std::cos(a) * rx * d, std::sin(a) * ry * d);
        const double pr = rng.range(1.2, 3.2);
        const QColor stone = vary(Colours::pick({QColor(150, 144, 130), QColor(120, 112, 100), QColor(170, 160, 140), QColor(110, 104, 96)}, rng), rng, 0.05);
        // The shadow comes before its stone and is shifted down and right, away from the sun, so
        // it shows along the far side.
        l.contactShadow(at + QPointF(pr * 0.4, pr * 0.3), pr * 1.3, pr * 0.5, 0.5);
        l.fill(blob(at, pr, pr * rng.range(0.55, 0.8), rng, 0.15, 8), stone, Material::Stone, Relief::round(pr * 0.8, pr * 0.6, 0.2));
    }
    // A root snaking across from the patch's edge.
    if (rng.chance(0.65)) {
        const double a = rng.range(0, 2 * kPi);
        QPointF p = c + QPointF(std::cos(a) * rx * 1.1, std::sin(a) * ry * 1.1);
        std::vector<QPointF> pts{p};
        // Each step covers 0.18 to 0.28 of the way to the centre, so after four the root has gone
        // 0.72 to 1.12 of it, apart from the random wander: it ends near the middle.
        const QPointF step = (c - p) * rng.range(0.18, 0.28);
        for (int k = 0; k < 4; ++k) {
            p += step + QPointF(rng.spread(rx * 0.08), rng.spread(ry * 0.12));
            pts.push_back(p);
        }
        const QColor bark = vary(QColor(112, 88, 62), rng, 0.05);
        const double wd = rng.range(1.6, 2.8);
        l.stroke(smoothOpen(pts), wd, bark, Material::Bark, wd * 0.6, Qt::RoundCap, 0.2);
        // A thinner side root branches off at the second point, so it starts on the main root's
        // curve.
        l.stroke(smoothOpen({pts[1], pts[2] + QPointF(rng.spread(rx * 0.2), ry * 0.3)}), wd * 0.5, shade(bark, 0.95), Material::Bark, wd * 0.4,
            Qt::RoundCap, 0.2);
    }
}

// Sets prints along the straight line from `from` to `to`, 7 to 9 apart, left and right in turn. A
// walk shorter than 1 leaves none, which also keeps the direction from being divided by a zero
// length.
void footprints(LitLayer& l, Rng& rng, QPointF from, QPointF to)
{
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    if (len < 1)
        return;
    const QPointF u = d / len, side(-u.y(), u.x());
    const double angle = std::atan2(u.y(), u.x());
    int k = 0;
    for (double t = 0; t < len; t += rng.range(7, 9), ++k) {
        const QPointF at = from + u * t + side * ((k % 2 ? 2.2 : -2.2) + rng.spread(0.4));
        QPainterPath print;
        // The print is built lying along x, the broad front ahead of the origin and the smaller
        // heel behind it, so turning it by the walking angle points it forwards.
        print.addEllipse(QPointF(1.6, 0), 2.6, 1.35);
        print.addEllipse(QPointF(-2.2, 0), 1.5, 1.2);
        QTransform tr;
        tr.translate(at.x(), at.y());
        tr.rotate(angle * 180 / kPi + rng.spread(8));
        // Qt applies the last call first: the print is squashed across its own length, then
        // turned, then moved to its place. In another order it would be skewed or shifted.
        tr.scale(1, 0.6);
        const QPainterPath p = tr.map(print);
        l.carve(p, -0.8);
        l.paint(p, QColor(62, 44, 28, 150));
        // The print moved down by 0.7, less the print itself, leaves a thin pale crescent along
        // its lower edge, the side that faces the sun.
        l.paint(p.translated(0, 0.7).subtracted(p), QColor(225, 200, 160, 90));
    }
}

void ripples(LitLayer& l, Rng& rng, QPointF c, double rx, int rings)
{
    for (int k = 0; k < rings; ++k) {
        // Rings widen by half of rx each: for rx 20 they are 20, 30 and 40. The height is 0.26 of
        // the width, as for circles seen at a low angle.
        const double r = rx * (1 + 0.5 * k), ry = r * 0.26;
        // The outer rings fade: 150, 115, 80, 45, 10. A sixth ring would go below zero, so `rings`
        // must be five at most.
        const int alpha = 150 - 35 * k;
        QPainterPath arc;
        // Broken rings: a few arcs with gaps.
        for (double a = rng.range(0, 40); a < 360; a += rng.range(50, 90)) {
            const double span = rng.range(30, 60);
            // Moving to the arc's start first begins a new subpath; arcTo alone would draw a line
            // across the gap from the arc before.
            arc.arcMoveTo(QRectF(c.x() - r, c.y() - ry, 2 * r, 2 * ry), a);
            arc.arcTo(QRectF(c.x() - r, c.y() - ry, 2 * r, 2 * ry), a, span);
        }
        QPainterPathStroker st;
        st.setWidth(0.8);
        st.setCapStyle(Qt::RoundCap);
        l.paint(st.createStroke(arc), QColor(225, 242, 236, alpha));
        // A darker copy, slightly lower and half as strong, gives each pale line a shaded
        // underside.
        l.paint(st.createStroke(arc.translated(0, 0.9)), QColor(20, 50, 50, alpha / 2));
    }
}

// Covers the ground between `top` and `bottom`, working from broad to fine: moss, shading,
// mottling, bare earth, grass. The grass comes last because it has to know where the earth lies.
void ground(LitLayer& l, Rng& rng, double w, double top, double bottom, const QColor& earth, const QColor& moss, int patches)
{
    std::vector<QPointF> edge;
    for (double x = -10; x <= w + 20; x += 25)
        edge.push_back(QPointF(x, top + rng.spread(4)));
    QPainterPath g = smoothOpen(edge);
    g.lineTo(w + 20, bottom + 10);
    g.lineTo(-10, bottom + 10);
    g.closeSubpath();
    l.fill(g, moss, Material::Plaster, Relief::flat(0));
    // Cooler and darker towards the back, where the canopy closes over the ground.
    bands(l, g, QPointF(0, top), QPointF(0, bottom), mix(shade(moss, 0.78), QColor(110, 140, 130), 0.3), shade(moss, 1.04), 9);
    // Mottled moss: darker, yellower and bluer patches, so no stretch of ground is one even green.
    for (int i = 0; i < 26; ++i) {
        const QPointF c(rng.range(-20, w + 20), rng.range(top + 6, bottom));
        // t is 0 at the back and 1 at the front and scales sizes for distance. The lower bound on
        // the divisor covers ground with no height.
        const double t = (c.y() - top) / std::max(1.0, bottom - top);
        const double rx = rng.range(25, 70) * (0.6 + 0.8 * t);
        const QColor tone =
            shade(mix(moss, Colours::pick({QColor(70, 100, 50), QColor(140, 150, 70), QColor(60, 110, 80)}, rng), rng.range(0.2, 0.5)),
                rng.range(0.9, 1.05));
        l.paint(blob(c, rx, rx * rng.range(0.25, 0.4), rng, 0.25, 12), Colours::alpha(tone, 0.8));
    }
    // Trodden earth in the middle, each patch its own shape.
    std::vector<QRectF> bare;
    for (int i = 0; i < patches; ++i) {
        const QPointF c(w * (0.12 + 0.76 * rng.unit()), rng.range(top + 15, bottom - 10));
        const double t = (c.y() - top) / std::max(1.0, bottom - top);
        const double rx = rng.range(50, 110) * (0.7 + 0.5 * t);
        const double ry = rx * rng.range(0.18, 0.28);
        dirtPatch(l, rng, c, rx, ry, shade(earth, rng.range(0.92, 1.05)));
        // The box kept free of grass is smaller than the patch, 0.8 of its half width and 0.7 of
        // its half height, so tufts still grow over the rim.
        bare.push_back(QRectF(c.x() - rx * 0.8, c.y() - ry * 0.7, rx * 1.6, ry * 1.4));
    }
    // Tufts of grass, small and cool far back, large and warm in front; none in the middle of the bare earth.
    const int count = int(w * (bottom - top) / 480);
    const QColor greens[] = {QColor(88, 138, 52), QColor(108, 150, 58), QColor(76, 124, 60), QColor(120, 148, 64)};
    std::vector<std::pair<QPointF, double>> tufts;
    for (int i = 0; i < count; ++i) {
        // The exponent below one shifts tufts a little towards the front: 0.5 becomes about 0.57.
        const double t = std::pow(rng.unit(), 0.8);
        const QPointF at(rng.range(-10, w + 10), top + 4 + t * (bottom - top - 4));
        bool onEarth = false;
        for (const QRectF& b : bare)
            onEarth = onEarth || b.contains(at);
        if (onEarth)
            continue;
        tufts.push_back({at, t});
    }
    // Sorted back to front, so a nearer tuft overlaps the one behind it.
    std::stable_sort(tufts.begin(), tufts.end(), [](const auto& a, const auto& b) { return a.first.y() < b.first.y(); });
    for (const auto& [at, t] : tufts) {
        const QColor green = mix(mix(greens[rng.integer(0, 3)], QColor(100, 130, 120), 0.35 * (1 - t)), moss, 0.15);
        // Sizes run from 5 to 8 at the back up to 14 to 17 at the front.
        tuft(l, rng, at, rng.range(5, 8) + 9 * t, shade(green, 0.88 + 0.16 * t));
    }
}

// Paints water inside `area`, with the far bank at `top`. The base colours go down first, then
// reflections, current and glints; each shape is cut to the area, so the loops may run past its
// edges.
void water(LitLayer& l, Rng& rng, const QPainterPath& area, double top, double bottom)
{
    const QRectF box = area.boundingRect();
    l.fill(area, QColor(70, 120, 115), Material::Water, Relief::flat(-0.5));
    bands(l, area, QPointF(0, top), QPointF(0, bottom), QColor(112, 156, 138), QColor(44, 94, 94), 10);
    // The far bank mirrored darkly just below it: a dark band with a wavering lower edge, then a fainter one.
    const double depth = bottom - top;
    for (int pass = 0; pass < 2; ++pass) {
        // The reach follows the depth but is capped, so deep water doesn't get an outsized
        // reflection: a depth of 50 gives 8 and 17, a depth of 200 gives 14 and 30.
        const double reach = std::min(depth * (pass == 0 ? 0.16 : 0.34), pass == 0 ? 14.0 : 30.0);
        std::vector<QPointF> lower;
        for (double x = box.left() - 10; x <= box.right() + 20; x += rng.range(8, 16))
            lower.push_back(QPointF(x, top + reach * rng.range(0.75, 1.1)));
        QPainterPath band = smoothOpen(lower);
        band.lineTo(box.right() + 20, top - 2);
        band.lineTo(box.left() - 10, top - 2);
        band.closeSubpath();
        l.paint(band.intersected(area), pass == 0 ? QColor(26, 58, 36, 150) : QColor(30, 66, 44, 70));
    }
    // Upright streaks of the mirrored trunks, broken by the current.
    for (int i = 0; i < 24; ++i) {
        const double x = box.left() + box.width() * rng.unit();
        const double y = top + rng.range(0, depth * 0.25);
        l.paint(rect(QRectF(x, y, rng.range(1.5, 3.5), rng.range(3, 9))).intersected(area), QColor(70, 60, 40, 70));
    }
    // The current's long, faint lines, bending round whatever stands in it.
    for (int i = 0; i < 10; ++i) {
        const double y = top + depth * rng.range(0.3, 0.95);
        std::vector<QPointF> pts;
        const double x0 = box.left() + box.width() * rng.range(-0.1, 0.8), len = box.width() * rng.range(0.15, 0.35);
        // Adding i shifts the wave for each line, so neighbouring lines don't bend in step.
        for (int k = 0; k <= 6; ++k)
            pts.push_back(QPointF(x0 + len * k / 6.0, y + std::sin(k * 1.3 + i) * 1.2));
        QPainterPathStroker st;
        // Lines grow thicker towards the front: 0.9 halfway down.
        st.setWidth(0.6 + 0.6 * (y - top) / std::max(1.0, depth));
        st.setCapStyle(Qt::RoundCap);
        l.paint(st.createStroke(smoothOpen(pts)).intersected(area), QColor(200, 228, 220, 55));
    }
    // The sky's glints, long far away and short near.
    for (int i = 0; i < 60; ++i) {
        const double y = rng.range(top, bottom);
        const double t = (y - top) / std::max(1.0, depth);
        const double x = box.left() + box.width() * rng.unit();
        // At the front a glint is half as long as at the back, while its thickness grows from 0.7
        // to 1.3.
        const double len = rng.range(8, 30) * (1 - 0.5 * t);
        QPainterPath glint = rect(QRectF(x, y, len, 0.7 + 0.6 * t)).intersected(area);
        l.paint(glint, QColor(225, 240, 225, int(rng.range(60, 130))));
        if (rng.chance(0.5))
            l.paint(rect(QRectF(x + len * 0.2, y + 1.2 + t, len * 0.7, 0.6 + 0.5 * t)).intersected(area), QColor(20, 50, 50, 70));
    }
}

// Scatters small things over the area. Their places and kinds are drawn now, but the painting is
// queued by y, so they can be sorted in among whatever else is put in the same Depth.
void litter(LitLayer& l, Rng& rng, const QRectF& area, int count, Depth& depth)
{
    for (int i = 0; i < count; ++i) {
        const QPointF at(area.left() + area.width() * rng.unit(), area.top() + area.height() * rng.unit());
        const double t = (at.y() - area.top()) / std::max(1.0, area.height());
        const double s = 0.7 + 0.6 * t;
        // The item paints later, in sorted order, so it carries its own generator; drawing from
        // the shared one then would make its look depend on what was painted before it.
        Rng r = rng.fork(std::uint64_t(i) + 101);
        const int kind = rng.integer(0, 9);
        // The generator is copied in, and mutable lets the item advance it. The layer is held by
        // reference, so it must outlive the queue's painting.
        depth.add(at.y(), [&l, r, at, s, kind]() mutable {
            if (kind < 3) {
                mossyRock(l, r, at, r.range(4, 9) * s, r.range(2.5, 5) * s);
            } else if (kind < 6) {
                // A fallen leaf, yellowed or brown.
                const QColor c =
                    vary(Colours::pick({QColor(170, 140, 60), QColor(140, 100, 50), QColor(120, 140, 60), QColor(180, 110, 50)}, r), r, 0.04);
                const double len = r.range(6, 11) * s;
                const double a = r.range(0, 2 * kPi);
                l.fill(leaf(at, a, len, len * 0.45, r.spread(len * 0.2)), c, Material::Plain, Relief::round(1.2, 1, 0.3));
                QPainterPath rib;
                rib.moveTo(at);
                rib.lineTo(polar(at, len * 0.9, a));
                QPainterPathStroker st;
                st.setWidth(0.5);
                l.paint(st.createStroke(rib), Colours::alpha(shade(c, 0.7), 0.7));
            } else if (kind < 9) {
                grassTuft(l, r, at, r.range(7, 12) * s, Colours::pick({QColor(90, 140, 55), QColor(110, 150, 60), QColor(80, 125, 60)}, r));
            } else {
                // A fallen fruit or nut.
                const QColor c = Colours::pick({QColor(210, 120, 40), QColor(120, 90, 40), QColor(200, 60, 50)}, r);
                l.contactShadow(at + QPointF(1.5, 1), 4 * s, 1.5 * s, 0.6);
                // Raised by 2 * s with a half height of 2.2 * s, the fruit rests with its
                // underside just below the point it lies on.
                l.fill(ellipse(at + QPointF(0, -2 * s), 2.6 * s, 2.2 * s), c, Material::Plain, Relief::round(3 * s, 2 * s, 0.5));
            }
        });
    }
}

// Darkens the lower corners most, the bottom edge less and the upper left corner least. The
// centres all lie outside the picture, so just the outer part of each pool reaches in.
void canopyShade(LitLayer& l, double w, double h)
{
    const QColor shadeColour(16, 36, 24, 110);
    l.pool(QPointF(-w * 0.05, h * 1.05), w * 0.4, h * 0.45, shadeColour);
    l.pool(QPointF(w * 1.05, h * 1.05), w * 0.4, h * 0.45, shadeColour);
    l.pool(QPointF(w * 0.5, h * 1.12), w * 0.6, h * 0.22, QColor(16, 36, 24, 80));
    l.pool(QPointF(-w * 0.05, -h * 0.05), w * 0.25, h * 0.3, QColor(16, 36, 24, 60));
}

// The canopy's edge hanging into the top of the picture: clusters of leaves and short vines,
// deep at the corners, thin between `clearFrom` and `clearTo` (shares of the width).
void canopyFringe(LitLayer& l, Rng& rng, double w, double clearFrom, double clearTo)
{
    const QColor greens[] = {QColor(64, 118, 52), QColor(82, 134, 54), QColor(56, 106, 62), QColor(96, 140, 60)};
    for (double x = -10; x < w + 10; x += rng.range(18, 30)) {
        const double u = x / w;
        // Depth is 1 at the sides and 0 in the clear stretch. With clearFrom 0.3 and clearTo 0.7,
        // u = 0.15 and u = 0.85 both give 0.5. The 0.05 floors prevent division by zero when a
        // limit sits at the picture's edge, and the clamp takes in clusters that start outside it.
        const double depthT = std::clamp(std::max(1 - u / std::max(0.05, clearFrom), (u - clearTo) / std::max(0.05, 1 - clearTo)), 0.0, 1.0);
        // Over the clear stretch about six clusters in ten are skipped; the rest keep the edge
        // from looking cut off.
        if (depthT <= 0.05 && rng.chance(0.6))
            continue;
        const QPointF at(x, rng.range(-6, 4));
        const QColor green = vary(greens[rng.integer(0, 3)], rng, 0.04);
        const int n = rng.integer(5, 9);
        const double reach = 14 + 40 * depthT;
        for (int k = 0; k < n; ++k) {
            const QPointF from = at + QPointF(rng.spread(12), rng.range(0, reach * 0.6));
            // A quarter turn points straight down here, so the leaves hang, each swung a little to
            // one side.
            const double a = kPi / 2 + rng.spread(1.1);
            const double len = rng.range(10, 20) * (0.8 + 0.5 * depthT);
            l.fill(leaf(from, a, len, len * 0.38, rng.spread(len * 0.2)), shade(green, rng.range(0.8, 1.15)), Material::Plain, Relief::round(9, 2, 7));
            QPainterPath rib;
            rib.moveTo(from);
            rib.lineTo(polar(from, len * 0.85, a));
            QPainterPathStroker st;
            st.setWidth(0.5);
            l.paint(st.createStroke(rib), Colours::alpha(shade(green, 0.7), 0.7));
        }
        if (rng.chance(0.35)) {
            Rng r = rng.fork(std::uint64_t(x * 10) + 5);
            // The vine starts among the leaves and ends below them: 42 to 126 past their reach at
            // full depth, 12 to 36 in the clear stretch.
            liana(l, r, at + QPointF(0, reach * 0.4), at + QPointF(r.spread(10), reach + r.range(30, 90) * (0.4 + depthT)), 6);
        }
    }
}

// Puts one plant, picked at random, at the base point. The factors on size set how large each kind
// stands beside the others for the same request.
void undergrowth(LitLayer& l, Rng& rng, QPointF base, double size)
{
    switch (rng.integer(0, 5)) {
    case 5: heliconia(l, rng, base, size * 1.1); break;
    case 0: fern(l, rng, base, size); break;
    case 1: bromeliad(l, rng, base, size * 0.7); break;
    case 2: elephantEar(l, rng, base, size * 0.9); break;
    case 3: leafyBush(l, rng, base, size * 0.7, Colours::pick({QColor(70, 130, 55), QColor(95, 145, 55), QColor(60, 115, 70)}, rng)); break;
    // Reached by the value 4 alone: a smaller fern with orchids set above its base. For size 50
    // they sit 20 higher and are given a size of 17.5.
    default: {
        fern(l, rng, base, size * 0.8);
        Rng r = rng.fork(7);
        orchids(l, r, base + QPointF(rng.spread(size * 0.3), -size * 0.4), size * 0.35);
        break;
    }
    }
}

} // namespace zorvik::art::jungle
