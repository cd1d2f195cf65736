/*
 * Draws harbour craft, a pier and buoys onto a LitLayer as stacks of filled, stroked and carved
 * paths. Vessels are built in local coordinates whose origin is the waterline point, with y
 * growing downwards, and a transform then places them. For a vessel the reflection goes down
 * first, then the upper works, then the hull over their lower edges, and last the water along the
 * waterline. Seams and stripes are intersected with the hull path to keep them inside it. Random
 * choices come in sequence from the generator passed in, so adding or moving a draw changes the
 * later choices for the same seed.
 */
#include "Facet.h"

#include <QTransform>

#include <cmath>

namespace zorvik::art::glacier {

// The shape must already be in layer coordinates, and callers draw the object itself afterwards so
// that it covers the join. Whatever part of the shape lies below the waterline mirrors to above it
// and is dropped, because the bands start at the waterline.
void reflection(LitLayer& layer, const QPainterPath& shape, double waterline, const QColor& colour)
{
    // QTransform applies the later call to the points first, so y is negated and then shifted,
    // giving 2 * waterline - y. With the waterline at 100, a point at 80 lands at 120.
    QTransform flip;
    flip.translate(0, 2 * waterline);
    flip.scale(1, -1);
    QPainterPath mirrored = flip.map(shape);
    const QRectF box = mirrored.boundingRect();
    // Broken into ripples.
    QPainterPath bands;
    // Bands 1.1 tall every 1.6 leave gaps of 0.5 where the water shows through. The sine slides a
    // band up to 1.2 sideways while its width stays that of the box, so the ripples nibble at one
    // side or the other. A shape that mirrors wholly above the waterline gets no bands, and
    // nothing of it is left to paint.
    for (double y = waterline; y < box.bottom(); y += 1.6)
        bands.addRect(QRectF(box.left() + std::sin(y * 1.7) * 1.2, y, box.width(), 1.1));
    bandPaint(layer, mirrored.intersected(bands), vgrad(waterline, box.bottom(), colour, Colours::alpha(colour, 0)));
}

// The boat is laid out facing right, with the bow at positive x; passing false for right mirrors
// it through a negative x scale. Sizes follow len, except for small details such as roof thickness
// and window gaps, which are fixed in layer units.
void boat(LitLayer& layer, QPointF wl, double len, const QColor& hull, SeededRandom rng, bool right)
{
    QTransform t;
    t.translate(wl.x(), wl.y());
    t.scale(right ? 1 : -1, 1);
    const double h = len * rng.range(0.2, 0.26);
    // Base value from which relief heights are offset: roof and snow add to it, windows subtract.
    // It grows with the boat up to a cap, so len 50 gives 6 and len 100 gives 10 rather than 12.
    const double crest = std::min(len * 0.12, 10.0);
    const QColor c = Colours::jitter(hull, rng, 0.03);
    QPainterPath body;
    // The sheer, the bow's rake and the stern vary from boat to boat.
    const double bow = rng.range(1.1, 1.5), sag = rng.range(0.75, 0.95), stern = rng.range(0.9, 1.1), rake = rng.range(0.36, 0.46);
    const double transom = rng.chance(0.5) ? -len * 0.5 : -len * 0.46;
    body.moveTo(transom, -h * stern);
    body.quadTo(QPointF(0, -h * sag), QPointF(len * 0.5, -h * bow));
    body.quadTo(QPointF(len * rake, -h * 0.3), QPointF(len * 0.25, h * 0.15));
    body.lineTo(QPointF(-len * 0.42, h * 0.15));
    // The exact comparison works because transom was set from the same expression. At -0.5 the
    // control point sits straight below the transom's top and the stern ends upright; at -0.46 it
    // lies further out, at -0.52, and the stern bulges.
    body.quadTo(QPointF(transom == -len * 0.5 ? -len * 0.5 : -len * 0.52, -h * 0.4), QPointF(transom, -h * stern));
    body.closeSubpath();
    // The clip rectangle ends 0.6 below the waterline. With len 60 and h 14 the bottom is drawn
    // 2.1 deep and loses the lowest 1.5. The rectangle's top at -len clears the tallest bow, which
    // is 1.5 * h or at most 0.39 * len.
    body = body.intersected(rect(-len, -len, 2 * len, len + 0.6));   // the keel is under water
    // The hull alone is mirrored; cabin, mast and gantry leave no reflection.
    reflection(layer, t.map(body), wl.y(), Colours::alpha(Colours::shade(c, 0.7), 0.35));
    // Each boat its own kind: a trawler with the wheelhouse aft and a gantry at the stern, a
    // cutter with the wheelhouse forward and a mast aft, or a low launch with a long cabin.
    const int kind = rng.integer(0, 2);
    const double cw = len * (kind == 2 ? rng.range(0.4, 0.5) : rng.range(0.2, 0.3));
    const double cx = kind == 0 ? -len * rng.range(0.42, 0.3) : kind == 1 ? len * rng.range(0.0, 0.1) : -len * rng.range(0.3, 0.2);
    const double chh = h * (kind == 2 ? rng.range(0.6, 0.8) : rng.range(1.0, 1.4));
    const QColor cabin = Colours::pick({QColor(236, 232, 222), QColor(230, 220, 190), QColor(210, 220, 228), QColor(196, 60, 46), QColor(60, 96, 130)}, rng);
    const QColor roof = Colours::pick({QColor(60, 64, 70), QColor(180, 60, 40), QColor(236, 232, 222)}, rng);
    // The cabin's base is fixed at 0.95 * h above the water, near the sheer, and its height is
    // subtracted because up is negative. Roof, snow, windows, stack and life ring are all placed
    // from this value.
    const double cabTop = -h * 0.95 - chh;
    layer.fill(t.map(rect(cx, cabTop, cw, chh)), cabin, Material::Wood, Relief::round(crest, 1.5));
    layer.fill(t.map(polygon({QPointF(cx - 1, cabTop), QPointF(cx + cw + 1.5, cabTop), QPointF(cx + cw, cabTop - 1.4), QPointF(cx, cabTop - 1.4)})), roof,
               Material::Metal, Relief::round(crest + 0.5, 0.6));
    // The snow starts at the roof's upper edge, is inset by 1 at both ends and has a slightly
    // higher relief, so a rim of roof stays visible around it.
    layer.fill(t.map(polygon({QPointF(cx + 1, cabTop - 1.4), QPointF(cx + cw - 1, cabTop - 1.4), QPointF(cx + cw - 2, cabTop - 2.6), QPointF(cx + 2, cabTop - 2.6)})),
               QColor(248, 251, 255), Material::Snow, Relief::round(crest + 1, 0.8));
    // A cabin 15 wide on a trawler or cutter gives int(15 / 4.5) = 3 windows, with a pitch of (15
    // - 2.4) / 3 = 4.2 and panes 3 wide. The minimum of 1 keeps the pitch from dividing by zero on
    // a tiny boat.
    const int windows = std::max(1, int(cw / (kind == 2 ? 6 : 4.5)));
    for (int i = 0; i < windows; ++i) {
        const double wx = cx + 1.2 + i * (cw - 2.4) / windows;
        // The path goes through the transform but the gradient does not, so its ends are given in
        // layer coordinates with wl.y() added by hand. The other gradients on these vessels follow
        // the same rule with wl.x().
        bandFill(layer, t.map(rect(wx, cabTop + chh * 0.2, (cw - 2.4) / windows - 1.2, chh * 0.35)),
                 vgrad(wl.y() - h - chh, wl.y() - h, QColor(160, 200, 225), QColor(50, 70, 96)), Material::Glass, Relief::flat(crest - 0.5));
    }
    // An exhaust stack on the wheelhouse.
    if (kind != 2) {
        const double sx = cx + cw * 0.25;
        layer.fill(t.map(rect(sx, cabTop - h * 0.55, std::max(1.2, len * 0.025), h * 0.55)), QColor(40, 40, 44), Material::Metal, Relief::round(crest, 0.6));
    }
    // A mast with rigging, and the trawler's gantry at the stern.
    if (kind != 2) {
        // The mast stands at the end away from the wheelhouse: forward on kind 0, aft on kind 1.
        const QPointF foot(kind == 0 ? len * rng.range(0.1, 0.25) : -len * rng.range(0.25, 0.35), -h);
        const double mh = len * rng.range(0.4, 0.6);
        layer.stroke(t.map(line(foot, foot + QPointF(0, -mh))), std::max(0.8, len * 0.015), QColor(200, 190, 170), Material::Wood, crest * 0.6);
        // A boom from 55% of the mast's height, falling outwards: forward by 0.25 * len on kind 0,
        // aft by 0.15 * len on kind 1. With len 60, h 14 and mh 30 it drops from 16.5 to 7.3 above
        // the foot.
        layer.stroke(t.map(line(foot + QPointF(0, -mh * 0.55), foot + QPointF(len * 0.25 * (kind == 0 ? 1 : -0.6), -h * 0.2 - mh * 0.15))), 0.7,
                     QColor(190, 180, 160), Material::Wood, crest * 0.6);
        layer.stroke(t.map(line(foot + QPointF(0, -mh), QPointF(len * 0.48, -h * 1.2))), 0.3, QColor(60, 60, 60), Material::Plain, 1);
        layer.stroke(t.map(line(foot + QPointF(0, -mh), QPointF(-len * 0.48, -h * 1.0))), 0.3, QColor(60, 60, 60), Material::Plain, 1);
    }
    if (kind == 0) {
        QPainterPath gantry;
        // The path is left open, so the stroke gives two legs and a crossbar with no line along
        // the deck.
        gantry.moveTo(-len * 0.47, -h);
        gantry.lineTo(-len * 0.44, -h - len * 0.22);
        gantry.lineTo(-len * 0.38, -h - len * 0.22);
        gantry.lineTo(-len * 0.4, -h);
        layer.stroke(t.map(gantry), 1.0, QColor(210, 150, 50), Material::Metal, crest * 0.7, Qt::FlatCap);
    }
    // The hull, a white sheer stripe and a red boot top at the waterline.
    bandFill(layer, t.map(body), hgrad(-len * 0.5 * (right ? 1 : -1) + wl.x(), len * 0.5 * (right ? 1 : -1) + wl.x(), Colours::shade(c, 1.15), Colours::shade(c, 0.85)),
               Material::Wood, Relief::round(crest, h * 0.5));
    // Plank seams at fixed steps of 2, so a bigger boat shows more planks rather than wider ones.
    // They follow the hull fill because they cut into its relief.
    for (double y = -h * 0.6; y < 0; y += 2.0)
        layer.carve(t.map(rect(-len * 0.5, y, len, 0.3)).intersected(t.map(body)), -0.4);
    // The stripe is a level band from 1.3 * h down to 0.95 * h, not a line following the sheer. A
    // bow rising above 1.3 * h keeps the hull colour at its tip, and where the sheer dips below
    // 0.95 * h there is no stripe.
    if (rng.chance(0.7))
        layer.paint(t.map(rect(-len * 0.6, -h * 1.3, len * 1.2, h * 0.35)).intersected(t.map(body)),
                    Colours::pick({QColor(240, 240, 236), QColor(230, 200, 60), QColor(30, 34, 40)}, rng));
    // The boot top takes one of three colours, not just red. Its band reaches 0.18 * h below the
    // waterline, but the clipped hull ends it at 0.6.
    layer.paint(t.map(rect(-len * 0.6, -h * 0.12, len * 1.2, h * 0.3)).intersected(t.map(body)),
                Colours::pick({QColor(170, 50, 40), QColor(30, 32, 36), QColor(50, 110, 80)}, rng));
    // Buoy fenders and a life ring.
    for (int i = 0; i < 3; ++i)
        layer.fill(t.map(ellipse(QPointF(-len * 0.3 + i * len * 0.22, -h * 0.55), len * 0.025, h * 0.18)), QColor(230, 110, 40),
                   Material::Plain, Relief::round(crest + 1.5, 1, crest));
    layer.fill(t.map(ellipse(QPointF(cx + cw * 0.5, cabTop + chh * 0.78), 1.6, 1.6)), QColor(240, 80, 50), Material::Plain, Relief::round(crest + 1, 0.8));
    // A translucent sliver of water, drawn last, lies over the line where hull and reflection
    // meet.
    layer.fill(t.map(ellipse(QPointF(0, 0.3), len * 0.42, 0.8)), QColor(220, 236, 246, 150), Material::Water, Relief::flat(0.4));
}

// The bow points right, as there is no facing parameter. The generator is used for nothing but
// choosing lit windows, so by day the ship looks the same for any seed. When glows is not null,
// the layer-space bounds of lit windows are appended to it and existing entries are kept.
void icebreaker(LitLayer& layer, QPointF wl, double len, SeededRandom rng, bool lit, std::vector<QRectF>* glows)
{
    const double h = len * 0.13;
    const double crest = 12;
    const QColor red(178, 38, 36), white(238, 238, 234);
    QPainterPath hull;
    hull.moveTo(-len * 0.5, -h);
    hull.lineTo(len * 0.36, -h * 1.15);
    hull.quadTo(QPointF(len * 0.48, -h * 1.2), QPointF(len * 0.52, -h * 1.35));
    hull.quadTo(QPointF(len * 0.44, -h * 0.2), QPointF(len * 0.34, h * 0.1));
    hull.lineTo(QPointF(-len * 0.46, h * 0.1));
    hull.lineTo(QPointF(-len * 0.5, -h));
    hull.closeSubpath();
    hull = hull.intersected(rect(-len, -len, 2 * len, len + 0.6));
    QTransform t;
    t.translate(wl.x(), wl.y());
    reflection(layer, t.map(hull), wl.y(), QColor(120, 30, 30, 70));
    // Superstructure: decks stepping up towards the bridge, each with its own windows.
    const double deck = -h * 1.05;
    // One level of the superstructure: left edge, width and height. It holds no base, because a
    // block stands on the roof of the one before it.
    struct Block {
        double x, w, hh;
    };
    // Listed from the bottom up, since the loop stacks them in this order and picks window shapes
    // by index. The lowest gets round portholes and the other two rectangular panes, tallest in
    // proportion on the top one.
    const std::vector<Block> blocks{{-len * 0.34, len * 0.5, h * 0.7}, {-len * 0.28, len * 0.36, h * 0.6}, {-len * 0.18, len * 0.22, h * 0.55}};
    double y = deck;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const Block& bk = blocks[b];
        const double top = y - bk.hh;
        layer.fill(t.map(rect(bk.x, top, bk.w, bk.hh)), white, Material::Metal, Relief::round(crest - 2 + b, 1.2));
        // Windows: a row of portholes or panes; some lit at night.
        const int n = int(bk.w / 4.2);
        // With len 200 the lowest block is 100 wide: int(100 / 4.2) = 23 windows at a pitch of
        // about 4.24, leaving panes about 2.8 wide. A block too narrow for one window gives n = 0,
        // and the loop with its division is skipped.
        for (int i = 0; i < n; ++i) {
            const double wx = bk.x + 1.6 + i * (bk.w - 2.4) / n;
            // When lit is false the test stops before rng.chance, so no draw is made and every
            // window is dark.
            const bool on = lit && rng.chance(0.55);
            const QRectF pane(wx, top + bk.hh * (b == 2 ? 0.2 : 0.3), (bk.w - 2.4) / n - 1.4, bk.hh * (b == 2 ? 0.42 : 0.32));
            QPainterPath p;
            if (b == 0)
                p.addEllipse(pane.center(), pane.height() * 0.45, pane.height() * 0.45);
            else
                p.addRect(pane);
            // The glass lies one relief unit below its wall, which was filled at crest - 2 + b.
            layer.fill(t.map(p), on ? QColor(255, 214, 130) : QColor(60, 80, 104), on ? Material::Plain : Material::Glass, Relief::flat(crest - 3 + b));
            if (on && glows)
                glows->push_back(t.map(p).boundingRect());
        }
        // A rail along its roof, snow on it.
        layer.fill(t.map(rect(bk.x - 0.5, top - 1.2, bk.w + 1, 1.2)), QColor(248, 251, 255), Material::Snow, Relief::round(crest - 1 + b, 0.6));
        // Posts stand every 3 units, so the last may fall short of the roof's end while the rail
        // above runs the full width. The next block is drawn later and covers the posts and snow
        // where it stands.
        for (double rx = bk.x; rx <= bk.x + bk.w; rx += 3)
            layer.stroke(t.map(line(QPointF(rx, top - 1), QPointF(rx, top - 3.2))), 0.35, QColor(210, 210, 206), Material::Metal, crest);
        layer.stroke(t.map(line(QPointF(bk.x, top - 3.2), QPointF(bk.x + bk.w, top - 3.2))), 0.35, QColor(210, 210, 206), Material::Metal, crest);
        // This roof is the next block's base. After the loop y is the bridge roof, which funnel
        // and mast rely on.
        y = top;
    }
    // Funnel, masts, a crane and a lifeboat.
    // The funnel rises out of a casing on the second deck, behind the bridge.
    const double fx = -len * 0.25, fBase = deck - h * 1.3;
    // fBase is the second block's roof: 1.3 * h is the sum of the first two heights, 0.7 and 0.6,
    // so a change to those must be repeated there.
    layer.fill(t.map(polygon({QPointF(fx - len * 0.015, fBase + 0.5), QPointF(fx + len * 0.085, fBase + 0.5), QPointF(fx + len * 0.075, fBase - h * 0.25),
                              QPointF(fx - len * 0.005, fBase - h * 0.25)})),
               QColor(214, 214, 210), Material::Metal, Relief::round(crest, 1.5));
    // The funnel starts at 0.2 * h above fBase while the casing reaches 0.25 * h, so the two
    // overlap and no gap opens between them. Its top is 0.5 * h above the bridge roof.
    bandFill(layer, t.map(polygon({QPointF(fx, fBase - h * 0.2), QPointF(fx + len * 0.07, fBase - h * 0.2), QPointF(fx + len * 0.065, y - h * 0.5),
                              QPointF(fx + len * 0.01, y - h * 0.5)})),
               hgrad(wl.x() + fx, wl.x() + fx + len * 0.07, QColor(230, 200, 60), QColor(180, 140, 40)), Material::Metal, Relief::round(crest, 2.5));
    layer.paint(t.map(rect(fx, y - h * 0.5, len * 0.07, h * 0.18)), QColor(30, 30, 32));
    const QPointF mastFoot(-len * 0.08, y);
    layer.stroke(t.map(line(mastFoot, mastFoot + QPointF(0, -h * 1.4))), 1.2, QColor(220, 200, 80), Material::Metal, crest);
    layer.stroke(t.map(line(mastFoot + QPointF(-h * 0.3, -h * 1.0), mastFoot + QPointF(h * 0.3, -h * 1.0))), 0.8, QColor(220, 200, 80), Material::Metal, crest);
    layer.fill(t.map(ellipse(mastFoot + QPointF(0, -h * 1.2), 2.4, 1.1)), QColor(230, 230, 230), Material::Metal, Relief::round(crest + 1, 1));
    // The crane stands on the main deck ahead of the lowest block, which ends at 0.16 * len. Post,
    // jib and hoist wire are chained from this one point.
    const QPointF crane(len * 0.22, deck);
    layer.stroke(t.map(line(crane, crane + QPointF(0, -h * 1.1))), 1.6, QColor(230, 190, 50), Material::Metal, crest - 2);
    layer.stroke(t.map(line(crane + QPointF(0, -h * 1.1), crane + QPointF(len * 0.16, -h * 0.55))), 1.1, QColor(230, 190, 50), Material::Metal, crest - 2);
    layer.stroke(t.map(line(crane + QPointF(len * 0.16, -h * 0.55), crane + QPointF(len * 0.16, -h * 0.05))), 0.3, QColor(40, 40, 40), Material::Plain, crest - 2);
    layer.fill(t.map(rect(len * 0.06, deck - h * 0.45, len * 0.1, h * 0.35)), QColor(60, 110, 150), Material::Cloth, Relief::round(crest - 3, 1.5));
    layer.fill(t.map(smoothClosed({QPointF(-len * 0.36, deck - h * 0.85), QPointF(-len * 0.22, deck - h * 0.85), QPointF(-len * 0.2, deck - h * 0.68),
                                   QPointF(-len * 0.37, deck - h * 0.68)})),
               QColor(240, 110, 30), Material::Plain, Relief::round(crest, 1.2));
    // The hull last: red, a white band at the bow for the ice, black below, bow wave.
    bandFill(layer, t.map(hull), hgrad(wl.x() - len * 0.5, wl.x() + len * 0.5, Colours::shade(red, 1.1), Colours::shade(red, 0.82)), Material::Metal,
               Relief::round(crest, h * 0.5));
    // Upright plate seams every 0.06 * len, which is 12 apart for len 200. Being a share of the
    // length, their number stays the same for any size of ship.
    for (double x = -len * 0.45; x < len * 0.4; x += len * 0.06)
        layer.carve(t.map(rect(x, -h * 1.2, 0.4, h * 1.3)).intersected(t.map(hull)), -0.4);
    layer.paint(t.map(rect(-len * 0.6, -h * 0.18, len * 1.2, h * 0.3)).intersected(t.map(hull)), QColor(30, 30, 34));
    layer.paint(t.map(polygon({QPointF(len * 0.22, -h * 1.2), QPointF(len * 0.55, -h * 1.4), QPointF(len * 0.5, -h * 0.4), QPointF(len * 0.3, -h * 0.4)}))
                    .intersected(t.map(hull)),
                QColor(236, 236, 232));
    for (int i = 0; i < 6; ++i)
        layer.paint(t.map(ellipse(QPointF(-len * 0.4 + i * len * 0.07, -h * 0.75), 0.8, 0.8)), QColor(230, 220, 200));
    layer.fill(t.map(smoothClosed({QPointF(len * 0.3, 0.6), QPointF(len * 0.45, -1.5), QPointF(len * 0.55, 0.4), QPointF(len * 0.4, 1.6)})),
               QColor(236, 246, 252), Material::Water, Relief::flat(0.5));
}

// Coordinates are in layer space with no transform. waterY has to lie below deckY + depth for the
// piles to show under the deck. Spacings are drawn as the loops advance, so a longer pier also
// shifts the snow and bollards.
void pier(LitLayer& layer, double x0, double x1, double deckY, double depth, double waterY, SeededRandom rng)
{
    const QColor wood(128, 92, 62);
    // Piles first, into the water, with reflections.
    for (double x = x0 + 3; x < x1; x += rng.range(14, 20)) {
        // The pile starts 3 above the deck's back edge and ends at the water. With deckY 100 and
        // waterY 130 it spans 97 to 130 and mirrors to 130 to 163. The deck, filled later, hides
        // its middle.
        const QPainterPath pile = rect(x - 1.6, deckY - 3, 3.2, waterY - deckY + 3);
        reflection(layer, pile, waterY, QColor(40, 30, 24, 90));
        bandFill(layer, pile, hgrad(x - 1.6, x + 1.6, Colours::shade(wood, 1.05), Colours::shade(wood, 0.65)), Material::Bark, Relief::round(6, 1.6));
        layer.fill(ellipse(QPointF(x, deckY - 3), 1.8, 0.8), QColor(248, 251, 255), Material::Snow, Relief::round(7, 0.8));
        layer.fill(rect(x - 1.9, waterY - 2.5, 3.8, 2.5), QColor(200, 225, 235), Material::Ice, Relief::round(6.5, 1));
    }
    // The deck seen from above at a slant: boards across it.
    const QPainterPath deck = rect(x0, deckY, x1 - x0, depth);
    bandFill(layer, deck, vgrad(deckY, deckY + depth, Colours::shade(wood, 1.15), Colours::shade(wood, 0.9)), Material::Wood, Relief::flat(4));
    // Grooves 2.6 to 3 apart make boards of slightly uneven width.
    for (double x = x0; x < x1; x += 2.6 + rng.range(0, 0.4))
        layer.carve(rect(x, deckY, 0.45, depth), -0.6);
    // The deck's front edge, a darker strip below the top surface and one relief unit lower.
    layer.fill(rect(x0, deckY + depth, x1 - x0, 2.2), Colours::shade(wood, 0.6), Material::Wood, Relief::flat(3));
    // Snow swept to the deck's back edge, in lumps.
    for (double x = x0; x < x1; x += rng.range(8, 16))
        layer.fill(blob(QPointF(x + 4, deckY + 0.8), rng.range(4, 8), rng.range(0.8, 1.6), rng, 0.2, 7), QColor(246, 250, 255), Material::Snow,
                   Relief::round(5, 1, 4));
    // Bollards along the front.
    for (double x = x0 + 10; x < x1 - 5; x += rng.range(30, 45)) {
        // The shadow goes first so that the bollard's base covers its inner part.
        layer.contactShadow(QPointF(x + 1, deckY + depth - 1.5), 3, 1.2, 0.5);
        layer.fill(rect(x - 1.4, deckY + depth - 5, 2.8, 4), QColor(40, 40, 44), Material::Metal, Relief::round(8, 1.4, 4));
        layer.fill(ellipse(QPointF(x, deckY + depth - 5), 2, 0.9), QColor(60, 60, 64), Material::Metal, Relief::round(9, 1, 8));
    }
}

void buoy(LitLayer& layer, QPointF wl, double size, const QColor& paint)
{
    // The float is cut at 0.1 * size below the waterline. For size 10 at y 100 the ellipse would
    // reach 107 but stops at 101.
    const QPainterPath b = QPainterPath(ellipse(wl, size * 0.5, size * 0.7)).intersected(rect(wl.x() - size, wl.y() - size, size * 2, size * 1.1));
    reflection(layer, b, wl.y(), Colours::alpha(paint, 0.3));
    layer.fill(b, paint, Material::Plain, Relief::round(std::min(size * 0.4, 6.0), size * 0.4));
    layer.paint(rect(wl.x() - size, wl.y() - size * 0.45, size * 2, size * 0.18).intersected(b), QColor(240, 240, 240));
    // The staff starts just inside the float, whose top is at 0.7 * size, so no gap shows between
    // them.
    layer.stroke(line(wl + QPointF(0, -size * 0.65), wl + QPointF(0, -size * 1.2)), 0.6, QColor(60, 60, 60), Material::Metal, 3);
}

} // namespace zorvik::art::glacier

namespace zorvik::art::glacier {

// Built like boat, with mirroring by a negative x scale, but open: the far inside is painted first
// and the near side of the hull then covers its lower part.
void dinghy(LitLayer& layer, QPointF wl, double len, const QColor& hull, SeededRandom rng, bool right)
{
    QTransform t;
    t.translate(wl.x(), wl.y());
    t.scale(right ? 1 : -1, 1);
    const double h = len * 0.22;
    const QColor c = Colours::jitter(hull, rng, 0.04);
    QPainterPath body;
    body.moveTo(-len * 0.5, -h * 0.9);
    body.quadTo(QPointF(0, -h * 0.6), QPointF(len * 0.5, -h * 1.2));
    body.quadTo(QPointF(len * 0.4, 0), QPointF(len * 0.2, 0.5));
    // The bottom is drawn just 0.5 below the waterline, so this hull needs no clipping against the
    // water.
    body.lineTo(QPointF(-len * 0.42, 0.5));
    body.closeSubpath();
    reflection(layer, t.map(body), wl.y(), Colours::alpha(Colours::shade(c, 0.7), 0.3));
    // The inside of the boat seen over the far gunwale, thwarts across it, an oar shipped.
    layer.fill(t.map(smoothClosed({QPointF(-len * 0.46, -h * 0.9), QPointF(0, -h * 1.25), QPointF(len * 0.46, -h * 1.2), QPointF(0, -h * 0.7)})),
               QColor(150, 112, 74), Material::Wood, Relief::flat(2));
    for (double f : {-0.2, 0.15})
        layer.fill(t.map(rect(len * f, -h * 1.1, len * 0.05, h * 0.4)), QColor(170, 130, 86), Material::Wood, Relief::flat(3));
    layer.stroke(t.map(line(QPointF(-len * 0.4, -h * 1.3), QPointF(len * 0.35, -h * 0.9))), 0.8, QColor(200, 170, 120), Material::Wood, 4);
    // These gradient ends do not swap with the facing, so the lighter end is on the left whichever
    // way the dinghy points.
    bandFill(layer, t.map(body), hgrad(wl.x() - len / 2, wl.x() + len / 2, Colours::shade(c, 1.1), Colours::shade(c, 0.85)), Material::Wood,
               Relief::round(std::min(len * 0.1, 6.0), h * 0.4));
    for (double y = -h * 0.6; y < 0; y += 1.6)
        layer.carve(t.map(rect(-len * 0.5, y, len, 0.3)).intersected(t.map(body)), -0.4);
    // The band covers 1.3 * h down to 1.0 * h, and the sheer rises above 1.0 * h only near the
    // bow, so the paint shows forward of about 0.3 * len.
    layer.paint(t.map(rect(-len * 0.6, -h * 1.3, len * 1.2, h * 0.3)).intersected(t.map(body)), QColor(240, 236, 226));
    layer.fill(t.map(ellipse(QPointF(0, 0.3), len * 0.4, 0.7)), QColor(220, 236, 246, 140), Material::Water, Relief::flat(0.4));
}

} // namespace zorvik::art::glacier
