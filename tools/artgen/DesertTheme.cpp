/*
 * Paints the five pictures of the desert theme: three levels, the start page and the about page.
 * paint() picks a scene function, which sets up a Light, wraps the Scenery in a LitCanvas, paints
 * the backdrop and then fills its layers from far to near. On the near layer the ground, pool and
 * rugs are painted at once, while standing objects wait in a DepthSort, keyed by the y of their
 * foot, so overlap follows depth and not the order of the code. run() has to come before finish(),
 * and while the locals its closures refer to still live. Variety comes from random streams forked
 * by number.
 */
#include "Theme.h"

#include "themes/desert/Common.h"
#include "themes/desert/Sky.h"


#include <algorithm>
#include <cmath>

namespace zorvik::art {

namespace {

using namespace desert;

// Shared by the oasis camp and the about page, so a change here moves both. The bazaar, the canyon
// and the start page spell out their own colours.
const QColor kSandLit(232, 196, 140), kSandLee(176, 120, 80), kRock(186, 112, 72), kSandstone(200, 150, 104);

// The ground of a near layer: sand from the horizon down, with soft drifts in light and shade
// and wind ripples that widen towards the front.
void sandGround(LitLayer& l, Rng r, double w, double top, double h, const QColor& farColour, const QColor& nearColour)
{
    // The two sine waves have heights of 4 and 2, so the edge strays at most 6 pixels either side
    // of `top`. Callers count on this: they let the sand overlap the layer behind by that much,
    // and start their scatter 6 pixels below the top.
    QPainterPath ground;
    ground.moveTo(0, top);
    // The outline runs up to 10 pixels past the right edge, so the last step still covers the full
    // width when w is not a multiple of 10. A fresh phase is drawn at each point, which roughens
    // the wave slightly.
    for (double x = 0; x <= w + 10; x += 10)
        ground.lineTo(x, top + 4 * std::sin(x * 0.013 + r.range(0, 0.05)) + 2 * std::sin(x * 0.041));
    ground.lineTo(w, h);
    ground.lineTo(0, h);
    ground.closeSubpath();
    l.fill(ground, farColour, Material::Plaster, Relief::flat(0));
    bands(l, ground, top, h, {farColour, nearColour}, 10);
    // Twelve faint patches, light or dark with equal chance, break up the even sand. Their alpha
    // is 45 or 40 out of 255, so overlapping ones build up gently.
    for (int k = 0; k < 12; ++k) {
        const QPointF c(r.range(0, w), r.range(top + 10, h));
        const bool light = r.chance(0.5);
        l.pool(c, r.range(60, 140), r.range(8, 20), light ? QColor(255, 240, 210, 45) : QColor(150, 90, 50, 40));
    }
    // Ripples shrink with distance: thinner, shallower, closer together and flatter towards
    // the horizon, fading into the far sand.
    const Depth depth{top, h, 0.12, 1.3};
    // There is no step in the loop header, because the row spacing depends on the scale worked out
    // inside. The advance at the end of the body is what makes it finish.
    for (double y = top + 3; y < h + 4;) {
        // Raising the scale to the power 1.5 makes ripples shrink faster with distance than the
        // depth scale itself, while the front value stays put. A depth of 1.3 gives 1.3, 0.65
        // gives about 0.46, and 0.12 gives about 0.04.
        const double s = std::pow(depth.at(y) / 1.3, 1.5) * 1.3;
        // Each row starts up to 80 pixels left of the picture, so that ripples do not line up
        // along the edge. The floor of 0.7 keeps the step at 42 pixels or more, otherwise the far
        // rows would be filled with a huge number of tiny strokes.
        for (double x = r.range(-80, 0); x < w; x += r.range(60, 200) * std::max(0.7, s)) {
            const double len = r.range(30, 120) * std::max(0.3, s);
            // The two control points pull in opposite directions, which bends the stroke into a
            // shallow S. The bend goes with the square of s: about 3.4 pixels at s = 1.3, but only
            // 0.5 at s = 0.5, so far ripples are nearly straight.
            QPainterPath ripple(QPointF(x, y));
            ripple.cubicTo(QPointF(x + len * 0.3, y - 2 * s * s + r.spread(s)), QPointF(x + len * 0.6, y + 2 * s * s + r.spread(s)), QPointF(x + len, y + r.spread(s)));
            // The groove goes into the relief, and a pale line just above it marks the lit crest.
            // Minimum widths of 0.35 and 0.3 keep far strokes from thinning away to nothing;
            // fading is left to the alpha, which goes from about 21 at the far end to 70 at the
            // front.
            l.carve(thin(ripple, std::max(0.35, 0.9 * s)), -0.5 * s);
            l.paint(thin(ripple.translated(0, -0.6 * s), std::max(0.3, 0.5 * s)), QColor(255, 240, 210, int(20 + 50 * std::min(1.0, s))));
        }
        // Rows are 6.4 to 11.8 pixels apart at s = 1.3. Near the horizon the product drops well
        // under a pixel, so the minimum of 2.6 takes over; without it the loop would crawl and
        // pile row upon row.
        y += std::max(2.6, 7 * s * r.range(0.7, 1.3));
    }
}

// A scatter of stones and pebbles, larger towards the front.
void pebbles(LitLayer& l, Rng r, const Depth& depth, QRectF area, int count, const QColor& colour)
{
    // Pebbles go straight onto the layer and not into a DepthSort. Call this before run(), so that
    // they lie under the standing objects.
    for (int k = 0; k < count; ++k) {
        const QPointF p(r.range(area.left(), area.right()), r.range(area.top(), area.bottom()));
        // The depth is taken at the stone's own y, so one range of 2 to 5 serves the whole area.
        // Stones are 0.6 times as high as wide, as seen from a low angle.
        const double s = depth.at(p.y()) * r.range(2, 5);
        l.fill(blob(p, s, s * 0.6, r, 0.2, 6), vary(colour, r, 0.12), Material::Stone, Relief::round(s * 0.5, s * 0.5));
    }
}

// A heap of `count` things round `centre`, each placed at random within the ellipse and painted
// in depth order by `paint(base, index)`.
template <class Paint>
void pile(DepthSort& items, Rng r, QPointF centre, double rx, double ry, int count, Paint paint)
{
    for (int k = 0; k < count; ++k) {
        // The square root spreads the things evenly over the ellipse. With a plain uniform radius
        // half of them would fall within half the radius, which is only a quarter of the area;
        // with the root, a draw of 0.25 already reaches 0.5.
        const double a = r.range(0, 6.2832), d = std::sqrt(r.range(0, 1));
        const QPointF b = centre + QPointF(std::cos(a) * d * rx, std::sin(a) * d * ry);
        // The closure keeps its own copies of `paint` and `b`, since pile() has returned by the
        // time run() calls it. Whatever `paint` itself holds by reference must live until run().
        // The copy is const inside this lambda, so a mutable callable will not compile. The index
        // is the order of placing, not the rank in depth.
        items.add(b.y(), [paint, b, k] { paint(b, k); });
    }
}

// Holds no state: the scenes are static functions and what they need comes from the Scenery, so
// one object can paint the pictures in any order.
class DesertTheme : public Theme {
public:
    void paint(Scenery& s, Picture picture) override
    {
        // There is no default case, so a Picture without an entry here paints nothing. A new
        // picture needs its own scene function and a case.
        switch (picture) {
        case Picture::Level1: oasisCamp(s); break;
        case Picture::Level2: bazaar(s); break;
        case Picture::Level3: canyonRuins(s); break;
        case Picture::StartPage: duneCaravan(s); break;
        case Picture::AboutPage: oasisPool(s); break;
        }
    }

private:
    // Level 1: a caravan's camp by an oasis in the afternoon: palms round a pool, tents of
    // woven hair and canvas, camels, rugs, a fire, pottery and saddles.
    static void oasisCamp(Scenery& s)
    {
        auto& rng = s.rng();
        const double w = s.width(), h = s.height();
        Light light;
        // Only the direction matters, as normalized() brings the vector to length 1. Negative x
        // and y point left and up in the picture's coordinates, towards the corner where the sky
        // below has its bright point.
        light.toLight = QVector3D(-0.6f, -0.5f, 0.62f).normalized();
        light.sun = QColor(255, 236, 200);
        light.ambient = QColor(150, 170, 210);
        light.haze = QColor(236, 214, 190);
        LitCanvas canvas(s, light);
        paintSky(canvas.backdrop(), rng.fork(1), QRectF(0, 0, w, h * 0.5), {QColor(76, 140, 206), QColor(150, 192, 226), QColor(240, 222, 196), QColor(255, 246, 220)},
                 QPointF(w * 0.12, h * 0.1), 14, 11);
        paintBirds(canvas.backdrop(), rng.fork(2), QRectF(w * 0.4, h * 0.06, w * 0.3, h * 0.12), 5, QColor(70, 60, 60));
        paintBirds(canvas.backdrop(), rng.fork(7), QRectF(w * 0.72, h * 0.14, w * 0.18, h * 0.08), 3, QColor(90, 80, 80));
        {
            // Fair-weather clouds heaped up over the far dunes.
            Rng cr = rng.fork(8);
            // Places across the width, one per cloud. Odd clouds sit 0.02 of the height above even
            // ones, and the second is 1.4 times larger, 70 to 126 instead of 50 to 90, so the row
            // does not look regular.
            const double cx[] = {0.3, 0.55, 0.83, 0.97};
            for (int k = 0; k < 4; ++k)
                paintCumulus(canvas.backdrop(), cr.fork(k), QPointF(w * cx[k] + cr.spread(20), h * (0.3 - 0.02 * (k % 2))), cr.range(50, 90) * (k == 1 ? 1.4 : 1.0),
                             QColor(255, 250, 242), QColor(188, 196, 214));
        }
        const double horizon = h * 0.36;
        {
            // Distance is made from two settings together: haze goes from 0.5 here to 0.22 in the
            // middle layer and is not set for the near one, while the relief scale rises from 0.6
            // to 0.8. Change them in step, or a layer will seem to jump forward or back.
            auto& far = canvas.layer({.haze = 0.5, .reliefScale = 0.6});
            Rng r = rng.fork(3);
            mesa(far, r.fork(1), w * 0.55, w * 0.72, horizon + 6, horizon - 42, kRock);
            mesa(far, r.fork(2), w * 0.82, w * 0.9, horizon + 6, horizon - 28, Colours::shade(kRock, 0.95));
            mesa(far, r.fork(3), -w * 0.02, w * 0.16, horizon + 6, horizon - 24, kRock);
            // The dunes go on after the mesas and start at horizon - 6, while the mesas are given
            // horizon + 6 as their foot. The overlap of 12 pixels buries the feet in sand.
            duneBand(far, r.fork(4), w, horizon - 6, horizon + 14, 5, Colours::shade(kSandLit, 0.98), kSandLee, 4, Material::Plain);
        }
        // One scale for the whole foreground: 0.45 at the horizon and 1.25 at the bottom edge.
        // Sizes multiplied by depth.at(y) are therefore written as they would be at scale 1.
        const Depth depth{horizon, h, 0.45, 1.25};
        {
            auto& mid = canvas.layer({.haze = 0.22, .reliefScale = 0.8});
            Rng r = rng.fork(4);
            duneBand(mid, r.fork(1), w, horizon + 6, horizon + 36, 4, kSandLit, kSandLee, 6);
            // A caravan coming in along a far dune.
            double x = w * 0.62;
            // Camels are 17 to 22 pixels apart, drawn anew for each gap, and every one stands 0.8
            // lower than the last, from horizon + 28 to horizon + 31.2, so that the line follows a
            // gentle slope.
            for (int k = 0; k < 5; ++k, x += r.range(17, 22))
                camel(mid, r.fork(10 + k), QPointF(x, horizon + 28 + k * 0.8), 15, false, false);
            for (int k = 0; k < 3; ++k)
                datePalm(mid, r.fork(20 + k), QPointF(w * (0.02 + 0.05 * k) + r.spread(6), horizon + 32), r.range(40, 56), r.spread(0.12));
        }
        auto& near = canvas.layer({.dropShadow = 0.0});
        Rng r = rng.fork(5);
        // The wavering sand edge reaches down to groundTop + 6 at most, which is horizon + 36, the
        // lower line given to the middle dunes. Moving the ground lower would open a gap between
        // the two layers.
        const double groundTop = horizon + 30;
        sandGround(near, r.fork(1), w, groundTop, h, QColor(222, 186, 134), QColor(236, 200, 146));
        DepthSort items;
        // The pool and its grove on the left: palms of every age, reeds, stones on the shore.
        const QPointF poolAt(w * 0.27, h * 0.6);
        const double prx = w * 0.2, pry = h * 0.07;
        // The pool is painted at once, before anything queued, so plants, stones and camels on its
        // shore overlap the water and not the other way round.
        pool(near, r.fork(2), poolAt, prx, pry);
        for (int k = 0; k < 16; ++k) {
            // Sixteen points evenly round the ellipse, each shifted a little. The factors 1.02 and
            // 1.1 and the extra 2 pixels put them just outside the rim, so they hide the line
            // where water meets sand.
            const double a = k * 6.283 / 16 + r.spread(0.15);
            const QPointF b = poolAt + QPointF(std::cos(a) * prx * 1.02, std::sin(a) * pry * 1.1 + 2);
            const int kind = k % 3;
            // Loop variables go in by value, because they are gone when run() calls the closure.
            // `near`, `r` and `depth` can go in by reference, as they belong to the whole
            // function.
            items.add(b.y(), [&near, &r, b, k, kind, &depth] {
                // Fork numbers are laid out in blocks, here 100 to 115 for the shore and 200 to
                // 209 for the palms, so each piece has its own stream. Keep a new group clear of
                // the blocks already used in this scene, or two pieces will share a number.
                Rng o = r.fork(100 + k);
                if (kind == 0)
                    reeds(near, o, b, 16 * depth.at(b.y()));
                else if (kind == 1)
                    boulder(near, o, b, 10 * depth.at(b.y()), QColor(160, 140, 120));
                else
                    flowers(near, o, b, 8 * depth.at(b.y()));
            });
        }
        struct PalmAt {
            double x, y, size, lean;
        };
        // Position as fractions of the picture, then size and lean. The loop below has its count
        // of 10 written out, so a row added here needs that number raised too.
        const PalmAt palms[] = {{0.04, 0.78, 1.15, -0.08}, {0.12, 0.5, 1.0, -0.12}, {0.2, 0.47, 0.8, 0.05},  {0.3, 0.48, 1.05, -0.03},
                                {0.4, 0.5, 0.9, 0.1},     {0.5, 0.46, 0.75, 0.06}, {0.16, 0.83, 0.95, 0.1}, {0.45, 0.73, 0.35, 0.02},
                                {0.02, 0.55, 0.4, 0.0},   {0.36, 0.45, 0.45, 0.0}};
        for (int k = 0; k < 10; ++k) {
            const QPointF b(w * palms[k].x + r.spread(5), h * palms[k].y + r.spread(3));
            // 150 pixels is the height of a palm of size 1 at depth scale 1. A size of 0.8 there
            // gives 108 to 132 pixels after the random tenth either way.
            const double ph = depth.at(b.y()) * 150 * palms[k].size * r.range(0.9, 1.1);
            const double lean = palms[k].lean;
            items.add(b.y(), [&near, &r, b, ph, lean, k] { datePalm(near, r.fork(200 + k), b, ph, lean); });
        }
        // Camels drinking at the pool, couched by the tents, one resting in front.
        items.add(h * 0.64, [&] { camel(near, r.fork(300), QPointF(w * 0.5, h * 0.64), 52, true, false); });
        // The y is written twice, once as the sort key and once as the foot. When moving an object
        // change both, or it will overlap its neighbours wrongly.
        items.add(h * 0.56, [&] { camel(near, r.fork(301), QPointF(w * 0.06, h * 0.56), 34, false, false); });
        items.add(h * 0.575, [&] { camel(near, r.fork(302), QPointF(w * 0.62, h * 0.575), 40, false, true); });
        items.add(h * 0.545, [&] { camel(near, r.fork(304), QPointF(w * 0.93, h * 0.545), 34, true, true); });
        items.add(h * 0.96, [&] { camel(near, r.fork(303), QPointF(w * 0.85, h * 0.96), 78, true, true); });
        // Tents on the right: a long hair tent, canvas tents beside it.
        items.add(h * 0.5, [&] { bedouinTent(near, r.fork(400), QPointF(w * 0.75, h * 0.5), 170, 64); });
        items.add(h * 0.63, [&] { ridgeTent(near, r.fork(401), QPointF(w * 0.92, h * 0.63), 60, 46); });
        items.add(h * 0.47, [&] { ridgeTent(near, r.fork(402), QPointF(w * 0.56, h * 0.47), 40, 30); });
        // Goods unloaded by the tents: pottery, sacks of spice and grain, baskets, crates.
        // (the heaps are laid out below, once their painter is defined)
        items.add(h * 0.62, [&] { crate(near, r.fork(710), QPointF(w * 0.72, h * 0.62), 22, 14); });
        items.add(h * 0.625, [&] { basket(near, r.fork(711), QPointF(w * 0.79, h * 0.625), 24); });
        items.add(h * 0.6, [&] { saddle(near, r.fork(712), QPointF(w * 0.67, h * 0.6), 24); });
        // The camp round a fire: rugs, cushions, tea.
        const QPointF fire(w * 0.6, h * 0.82);
        near.contactShadow(fire, 10, 4, 0.2);
        // The rugs lie flat, so they are painted now. Cushions, teapots and the fire are queued
        // and come out on top of them wherever their y falls.
        rug(near, r.fork(500), fire + QPointF(-86, -10), 80, 28, 8);
        rug(near, r.fork(501), fire + QPointF(80, -4), 72, 26, -6);
        rug(near, r.fork(502), fire + QPointF(-10, 44), 96, 30, 4);
        items.add(fire.y(), [&, fire] { campfire(near, r.fork(510), fire, 24); });
        items.add(fire.y() - 8, [&, fire] { teapot(near, r.fork(511), fire + QPointF(-34, -8), 14); });
        items.add(fire.y() + 2, [&, fire] { teapot(near, r.fork(512), fire + QPointF(36, 4), 12); });
        // Offsets in pixels from the fire, three cushions to each of the three rugs. If a rug
        // moves, its three cushions have to move with it.
        const QPointF cushions[] = {{-110, -16}, {-84, -20}, {-60, -2}, {60, -10}, {92, 0}, {112, -12}, {-50, 46}, {-16, 52}, {24, 48}};
        for (int k = 0; k < 9; ++k) {
            const QPointF c = fire + cushions[k];
            items.add(c.y(), [&near, &r, c, k] { cushion(near, r.fork(520 + k), c, 16); });
        }
        // The jar stands at the same height as the first teapot, 8 above the fire's centre, but
        // its key is 2 larger. That settles their order: the teapot is painted first and the jar
        // may overlap it.
        items.add(fire.y() - 6, [&, fire] { jar(near, r.fork(530), fire + QPointF(-58, -8), 18, 2); });
        items.add(fire.y() + 30, [&, fire] { basket(near, r.fork(531), fire + QPointF(40, 30), 22, 1); });
        // The caravan's loads dumped in heaps under the front palms: in each heap the tall
        // pieces stand behind, smaller ones crowd and overlap before them, every piece its own
        // kind, size and colour; a crate with a basket on it, saddles thrown down beside.
        auto loads = [&](QPointF centre, double rx, double ry, int count, int salt, int only = -1) {
            // Where the pieces lie, their kind and their scale come from this stream while the
            // heap is being laid out. The finer details come later from each piece's own fork.
            Rng hr = r.fork(salt);
            for (int k = 0; k < count; ++k) {
                const double u = hr.range(-1, 1), v = hr.range(-1, 1);
                const QPointF b = centre + QPointF(u * rx, v * ry);
                // Without `only` the draw covers all kinds. Jars and sacks own two numbers each,
                // so they turn up more often than baskets or saddles. With `only` the draw is
                // between that number and the next: 0 gives jars alone and 2 gives sacks alone.
                const int kind = only >= 0 ? only + hr.integer(0, 1) : hr.integer(0, 5);
                // v runs from -1 at the back of the heap to 1 at the front, so the middle factor
                // goes from 0.55 to 1.05. Pieces at the front are larger by this factor as well as
                // by their depth.
                const double scale = depth.at(b.y()) * (0.8 + 0.25 * v) * hr.range(0.85, 1.15);
                items.add(b.y(), [&near, &r, b, kind, scale, salt, k] {
                    // A heap uses the numbers from salt to salt + count. Eleven pieces at salt 900
                    // take 900 to 911, so the next heap starts at 920. Leave room when raising a
                    // count.
                    Rng o = r.fork(salt + 1 + k);
                    switch (kind) {
                    case 0:
                    case 1: jar(near, o, b, o.range(24, 38) * scale); break;
                    case 2:
                    case 3:
                        sack(near, o, b, o.range(24, 34) * scale,
                             Colours::pick({QColor(200, 170, 100), QColor(226, 170, 30), QColor(120, 70, 40), QColor(230, 220, 200), QColor(190, 70, 40),
                                            QColor(130, 140, 60)},
                                           o));
                        break;
                    case 4: basket(near, o, b, o.range(26, 34) * scale); break;
                    default: saddle(near, o, b, o.range(26, 34) * scale); break;
                    }
                });
            }
        };
        loads(QPointF(w * 0.12, h * 0.935), w * 0.075, h * 0.045, 11, 900);
        loads(QPointF(w * 0.37, h * 0.95), w * 0.06, h * 0.04, 8, 920);
        loads(QPointF(w * 0.26, h * 0.985), w * 0.035, h * 0.015, 3, 940);
        // More loads set down about the camp: by the grove, by the well, behind the couched camel.
        loads(QPointF(w * 0.09, h * 0.79), w * 0.04, h * 0.025, 5, 1300);
        loads(QPointF(w * 0.47, h * 0.71), w * 0.035, h * 0.02, 4, 1320);
        loads(QPointF(w * 0.965, h * 0.87), w * 0.025, h * 0.02, 3, 1340);
        loads(QPointF(w * 0.93, h * 0.73), w * 0.03, h * 0.02, 3, 1360);
        items.add(h * 0.86, [&] { rolledCarpet(near, r.fork(951), QPointF(w * 0.22, h * 0.875), 54, false); });
        items.add(h * 0.86, [&] { rolledCarpet(near, r.fork(952), QPointF(w * 0.2, h * 0.855), 44, true); });
        // A final 0 makes this heap all jars, and the final 2 in the next line makes that one all
        // sacks.
        loads(QPointF(w * 0.655, h * 0.675), w * 0.055, h * 0.035, 10, 1100, 0);
        loads(QPointF(w * 0.82, h * 0.7), w * 0.06, h * 0.03, 7, 1200, 2);
        items.add(h * 0.84, [&] { crate(near, r.fork(950), QPointF(w * 0.27, h * 0.84), 30, 20); });
        // The basket stands on the crate: its foot is raised by 20, the height passed to the
        // crate. Its real y would sort it first and the crate would cover it, so the key is the
        // crate's plus a trace. The other stacks in these scenes work the same way.
        items.add(h * 0.8401, [&] { basket(near, r.fork(953), QPointF(w * 0.27 + 2, h * 0.84 - 20), 24, 0); });
        items.add(h * 0.975, [&] { saddle(near, r.fork(800), QPointF(w * 0.47, h * 0.975), 40); });
        // A shade of fronds between the pool and the fire, a well, firewood, a herd of goats.
        items.add(h * 0.76, [&] { shelter(near, r.fork(960), QPointF(w * 0.36, h * 0.76), 84, 44); });
        items.add(h * 0.7, [&] { well(near, r.fork(961), QPointF(w * 0.53, h * 0.7), 30); });
        items.add(h * 0.77, [&] { firewood(near, r.fork(962), QPointF(w * 0.76, h * 0.77), 26); });
        for (int k = 0; k < 6; ++k) {
            // Six goats step to the right in rows of three depths, at 0.66, 0.68 and 0.70 of the
            // height, so the herd overlaps without standing in one line.
            const QPointF b(w * (0.02 + 0.035 * k) + r.spread(5), h * (0.66 + 0.02 * (k % 3)) + r.spread(3));
            const bool left = r.chance(0.5);
            items.add(b.y(), [&near, &r, b, k, left, &depth] { goat(near, r.fork(970 + k), b, 30 * depth.at(b.y()), left); });
        }
        // Water jars by the well, a stack of loads by the canvas tent.
        for (int k = 0; k < 4; ++k) {
            const QPointF b(w * (0.6 + 0.035 * k), h * (0.72 + 0.02 * (k % 2)));
            // The jar's size is drawn from the shared `r` inside the closure, so it is settled
            // during run(), in depth order. Adding or moving another item that also draws from `r`
            // there can change this size; draw outside the closure if a value has to stay put.
            items.add(b.y(), [&near, &r, b, k] { jar(near, r.fork(980 + k), b, r.range(20, 26), 4); });
        }
        items.add(h * 0.78, [&] { crate(near, r.fork(985), QPointF(w * 0.9, h * 0.78), 30, 20); });
        items.add(h * 0.781, [&] { basket(near, r.fork(986), QPointF(w * 0.9 + 2, h * 0.78 - 20), 26, 0); });
        items.add(h * 0.8, [&] { sack(near, r.fork(987), QPointF(w * 0.96, h * 0.8), 30, QColor(200, 90, 40)); });
        items.add(h * 0.79, [&] { saddle(near, r.fork(988), QPointF(w * 0.82, h * 0.79), 30); });
        // Scrub, stones and young palms scattered over the sand.
        for (int k = 0; k < 12; ++k) {
            // Starting 6 pixels below groundTop keeps every foot on the sand, as the edge dips by
            // no more than that. The pebbles below use the same margin.
            const QPointF b(r.range(0, w), r.range(groundTop + 6, h));
            const double sz = depth.at(b.y()) * r.range(10, 16);
            items.add(b.y(), [&near, &r, b, sz, k] {
                if (k % 3 == 0)
                    boulder(near, r.fork(1000 + k), b, sz * 1.3, kSandstone);
                else if (k % 3 == 1)
                    shrub(near, r.fork(1000 + k), b, sz);
                else
                    barrelCactus(near, r.fork(1000 + k), b, sz);
            });
        }
        pebbles(near, r.fork(6), depth, QRectF(0, groundTop + 6, w, h - groundTop - 6), 50, QColor(170, 130, 96));
        // Everything queued is painted here, over the ground, pool, rugs and pebbles. An item
        // added after this call would not be part of this pass.
        items.run();
        canvas.finish();
    }

    // Level 2: a bazaar in an old town in the morning: plastered mud-brick houses and a gate,
    // a row of stalls (pottery, lamps, carpets, baskets), sacks of spice and heaps of wares in
    // the street, a camel laden with goods.
    static void bazaar(Scenery& s)
    {
        auto& rng = s.rng();
        const double w = s.width(), h = s.height();
        Light light;
        light.toLight = QVector3D(-0.5f, -0.6f, 0.66f).normalized();
        light.sun = QColor(255, 246, 226);
        light.ambient = QColor(150, 176, 214);
        light.haze = QColor(226, 216, 200);
        LitCanvas canvas(s, light);
        paintSky(canvas.backdrop(), rng.fork(1), QRectF(0, 0, w, h), {QColor(90, 150, 210), QColor(170, 204, 230), QColor(236, 226, 210), QColor(255, 250, 236)},
                 QPointF(w * 0.08, h * 0.05), 12, 5);
        paintCumulus(canvas.backdrop(), rng.fork(9), QPointF(w * 0.32, h * 0.16), 90, QColor(255, 252, 244), QColor(196, 200, 214));
        paintCumulus(canvas.backdrop(), rng.fork(10), QPointF(w * 0.74, h * 0.12), 70, QColor(255, 252, 244), QColor(196, 200, 214));
        paintBirds(canvas.backdrop(), rng.fork(11), QRectF(w * 0.5, h * 0.03, w * 0.15, h * 0.06), 4, QColor(70, 60, 60));
        // Shared by the far town and the street's houses, so both look built of the same mud; only
        // the layers' haze sets them apart.
        const std::vector<QColor> plaster{QColor(214, 176, 128), QColor(200, 150, 106), QColor(226, 196, 156), QColor(190, 140, 100), QColor(222, 186, 150)};
        {
            // The far town: roofs, domes and a minaret in the haze.
            auto& far = canvas.layer({.haze = 0.45, .reliefScale = 0.6});
            Rng r = rng.fork(2);
            QPainterPath lane;
            // The strip runs from 0.36 to 0.54 of the height, past the street line at 0.5, so the
            // ground seen through the gate has no gap at the bottom.
            lane.addRect(QRectF(0, h * 0.36, w, h * 0.18));
            far.fill(lane, QColor(206, 170, 124), Material::Plain, Relief::flat(0));
            // The step and the house width are separate draws from the same range, so houses may
            // overlap or leave a gap, as in a grown town.
            for (double x = -10; x < w; x += r.range(40, 70)) {
                const double bw = r.range(40, 70), bh = r.range(40, 80);
                // The fork number comes from x. It begins at 90 and x moves on by at least 40, so
                // no two houses share one. Each front is 6 pixels taller than needed and sinks
                // into the lane.
                houseFront(far, r.fork(int(x) + 100), QRectF(x, h * 0.36 - bh, bw, bh + 6), Colours::pick(plaster, r), r.chance(0.35));
            }
            const double mx = w * r.range(0.62, 0.7);
            QPainterPath tower;
            // The tower is stacked upwards from 0.36 of the height: shaft 0 to 150, lantern 150 to
            // 166, dome of radius 6 centred at 166. The dome comes last, so its lower half covers
            // the lantern's top. To change the shaft's height, shift the parts above it as well.
            tower.addRect(QRectF(mx - 8, h * 0.36 - 150, 16, 150));
            far.fill(tower, QColor(220, 190, 150), Material::Plaster, Relief::round(8, 4));
            QPainterPath gallery;
            gallery.addRect(QRectF(mx - 12, h * 0.36 - 118, 24, 6));
            far.fill(gallery, QColor(210, 180, 140), Material::Plaster, Relief::round(10, 2));
            QPainterPath lantern;
            lantern.addRect(QRectF(mx - 5, h * 0.36 - 166, 10, 16));
            far.fill(lantern, QColor(226, 200, 160), Material::Plaster, Relief::round(8, 3));
            far.fill(ellipse(QPointF(mx, h * 0.36 - 166), 6, 6), QColor(120, 170, 160), Material::Glass, Relief::round(9, 4));
            // Three slits at 100, 74 and 48 pixels above the foot. carve() sinks them into the
            // relief and paint() then darkens them; one without the other would give a bare dent
            // or a flat spot.
            for (int k = 0; k < 3; ++k) {
                QPainterPath win;
                win.addRoundedRect(QRectF(mx - 2, h * 0.36 - 100 + k * 26, 4, 9), 2, 2);
                far.carve(win, -2);
                far.paint(win, QColor(60, 44, 36));
            }
        }
        const double street = h * 0.5;
        {
            // The street's back: houses, a gate with the far town seen through it.
            auto& mid = canvas.layer({.haze = 0.1, .reliefScale = 0.9, .dropShadow = 0.35, .dropOffset = 5, .dropSoftness = 4});
            Rng r = rng.fork(3);
            const double gateX = w * 0.47;
            double x = -12;
            int k = 0;
            while (x < w) {
                const double bw = r.range(80, 120);
                // Nothing may be built within 40 pixels of the gate's centre, the 80 pixels the
                // archway takes up. A house that would reach in is not drawn, and x jumps to the
                // far side of the gate. There the test can no longer hold, so the loop moves on. k
                // counts only the houses built.
                if (x + bw > gateX - 40 && x < gateX + 40) {
                    x = gateX + 40;
                    continue;
                }
                const double top = r.range(h * 0.08, h * 0.2);
                houseFront(mid, r.fork(10 + k), QRectF(x, top, std::min(bw, x < gateX ? gateX - 40 - x : bw), street - top), Colours::pick(plaster, r), r.chance(0.3));
                x += bw;
                ++k;
            }
            archway(mid, r.fork(50), QPointF(gateX, street), 80, street - h * 0.12, QColor(206, 166, 120));
            // Washing and cloth hung out on a line across the upper floors.
            QPainterPath rope(QPointF(0, h * 0.22));
            rope.quadTo(QPointF(w * 0.2, h * 0.27), QPointF(w * 0.38, h * 0.2));
            mid.stroke(rope, 0.6, QColor(120, 100, 80), Material::Straw, 12);
            for (int c = 0; c < 6; ++c) {
                // t runs from 0.08 to 0.83 in six steps, which keeps the cloths away from both
                // ends of the line.
                const double t = 0.08 + c * 0.15;
                const QPointF at(w * 0.38 * t, h * 0.22 + (h * 0.05) * 4 * t * (1 - t) - 1);
                QPainterPath cloth;
                const double cw = r.range(9, 15), ch = r.range(12, 22);
                cloth.moveTo(at);
                cloth.lineTo(at + QPointF(cw, 0.5));
                cloth.lineTo(at + QPointF(cw + r.spread(1.5), ch));
                cloth.lineTo(at + QPointF(r.spread(1.5), ch + r.spread(2)));
                cloth.closeSubpath();
                mid.fill(cloth, vary(Colours::pick({QColor(170, 40, 40), QColor(40, 80, 150), QColor(230, 200, 120), QColor(240, 236, 224), QColor(40, 120, 100)}, r), r),
                         Material::Cloth, Relief::round(13, 1.5, 11));
            }
        }
        auto& near = canvas.layer({});
        Rng r = rng.fork(4);
        const Depth depth{street, h, 0.7, 1.25};
        // The street starts 4 pixels above the line on which the houses stand, so it covers their
        // lower edge and leaves no seam between the layers.
        streetGround(near, r.fork(1), w, street - 4, h);
        DepthSort items;
        // The stalls against the houses, each with its own wares.
        const int goods[] = {0, 2, 4, 1, 3};
        double sx = 8;
        for (int k = 0; k < 5; ++k) {
            const double sw = r.range(105, 125);
            const QPointF b(sx + sw * 0.5, street + 30 + r.spread(3));
            // A stall less than 50 pixels from the gate's centre would block it. The row then
            // skips 70 pixels and tries again; --k cancels the loop's ++k, so the same wares are
            // placed and none are lost. The 0.47 must match gateX in the layer above.
            if (std::abs(b.x() - w * 0.47) < 50) {
                sx += 70;
                --k;
                continue;
            }
            const double sh = r.range(92, 104);
            const int g = goods[k];
            items.add(b.y(), [&near, &r, b, sw, sh, g, k] { stall(near, r.fork(100 + k), b, sw, sh, g); });
            // Overflow of each stall's wares at its foot, set down anyhow.
            const int spill = r.integer(2, 4);
            for (int j = 0; j < spill; ++j) {
                // Spilled wares lie 6 to 18 pixels in front of the stall's foot, so they always
                // sort after it and are painted over it. The 0.48 keeps them within its width.
                const QPointF f = b + QPointF(r.range(-0.48, 0.48) * sw, 6 + r.range(0, 12));
                items.add(f.y(), [&near, &r, f, g, j, k] {
                    // Each stall has five numbers reserved and drops no more than four things, so
                    // stall 1 starts at 155 and cannot run into stall 2 at 160.
                    Rng o = r.fork(150 + k * 5 + j);
                    if (g == 0 || g == 2)
                        jar(near, o, f, o.range(18, 26));
                    else if (g == 3)
                        sack(near, o, f, 24, Colours::pick({QColor(226, 170, 30), QColor(196, 60, 30), QColor(130, 76, 44), QColor(120, 140, 50)}, o));
                    else if (g == 4)
                        cushion(near, o, f, o.range(14, 18));
                    else
                        basket(near, o, f, 26);
                });
            }
            sx += sw + r.range(8, 18);
        }
        // Sacks of spice in two ranks, open and heaped.
        const QColor spices[] = {QColor(226, 170, 30), QColor(196, 60, 30), QColor(130, 76, 44), QColor(236, 210, 140), QColor(120, 140, 50),
                                 QColor(210, 110, 40), QColor(150, 40, 40), QColor(90, 60, 50), QColor(230, 230, 220), QColor(200, 140, 60)};
        // Spice sellers' sacks crowded in two heaps, big ones at the back, with a scale between.
        pile(items, r.fork(199), QPointF(w * 0.1, h * 0.74), w * 0.075, h * 0.05, 8, [&near, &r, &spices, &depth](QPointF b, int k) {
            // Two streams are at work: fork 199 places the sacks and 200 + k shapes each one. A
            // change in how a sack is drawn therefore leaves the heap's layout alone.
            Rng o = r.fork(200 + k);
            // The index range 0 to 9 fits the ten colours in `spices`. Change both together, or
            // the draw could read past the end of the array.
            sack(near, o, b, o.range(26, 36) * depth.at(b.y()), spices[std::size_t(o.integer(0, 9))]);
        });
        pile(items, r.fork(198), QPointF(w * 0.25, h * 0.76), w * 0.05, h * 0.04, 5, [&near, &r, &spices, &depth](QPointF b, int k) {
            Rng o = r.fork(220 + k);
            sack(near, o, b, o.range(24, 34) * depth.at(b.y()), spices[std::size_t(o.integer(0, 9))]);
        });
        // A potter's heap on a rug: big water jars behind, bowls and jugs in front.
        rug(near, r.fork(300), QPointF(w * 0.73, h * 0.8), 150, 46, 10);
        pile(items, r.fork(319), QPointF(w * 0.72, h * 0.79), w * 0.1, h * 0.06, 14, [&near, &r, h](QPointF b, int k) {
            Rng o = r.fork(320 + k);
            // Taller pieces at the back of the heap, small ones in front.
            const double back = std::clamp((h * 0.85 - b.y()) / (h * 0.12), 0.0, 1.0);
            jar(near, o, b, o.range(18, 26) + back * o.range(10, 22), back > 0.6 && o.chance(0.5) ? (o.chance(0.5) ? 1 : 4) : -1);
        });
        // Rolled carpets leaning by the gate, baskets, a crate of lamps.
        for (int k = 0; k < 4; ++k) {
            // Rolls are only 9 pixels apart, so they overlap like a leaning bundle. Every second
            // one stands 3 pixels further forward and is painted over its neighbours.
            const QPointF b(w * 0.375 + k * 9, street + 40 + (k % 2) * 3);
            items.add(b.y(), [&near, &r, b, k] { rolledCarpet(near, r.fork(400 + k), b, 56 + k * 3, true); });
        }
        const QPointF baskets[] = {{0.35, 0.97}, {0.41, 0.995}, {0.47, 0.95}, {0.52, 0.985}, {0.6, 0.965}, {0.645, 1.0}};
        for (int k = 0; k < 6; ++k) {
            const QPointF b(w * baskets[k].x() + r.spread(6), h * baskets[k].y());
            // The fourth place in the row holds a sack, to break up the line of baskets.
            items.add(b.y(), [&near, &r, b, k] {
                Rng o = r.fork(450 + k);
                if (k == 3)
                    sack(near, o, b, 42, QColor(200, 170, 100));
                else
                    basket(near, o, b, o.range(32, 48));
            });
        }
        items.add(h * 0.66, [&] { crate(near, r.fork(470), QPointF(w * 0.36, h * 0.66), 30, 20); });
        items.add(h * 0.66, [&] {
            // A stand of lamps: two posts and a bar.
            const QPointF foot(w * 0.665, h * 0.655);
            // The posts stand at 0 and 42 and the bar overshoots each by 2 pixels. The shadow is
            // centred near the middle, at 20. The four lamps start at 6 and are 10 apart, so the
            // last, at 36, still hangs inside the second post.
            near.contactShadow(foot + QPointF(20, 0), 26, 4, 0.5);
            for (double dx : {0.0, 42.0})
                near.stroke(line(foot + QPointF(dx, 0), foot + QPointF(dx, -58)), 2.2, QColor(120, 86, 54), Material::Wood, 9, Qt::FlatCap);
            near.stroke(line(foot + QPointF(-2, -57), foot + QPointF(44, -57)), 2, QColor(130, 92, 58), Material::Wood, 12);
            for (int k = 0; k < 4; ++k)
                lantern(near, r.fork(471 + k), foot + QPointF(6 + k * 10, -56), r.range(16, 22));
        });
        // A laden camel being led through the street.
        items.add(h * 0.76, [&] {
            camel(near, r.fork(500), QPointF(w * 0.5, h * 0.76), 70, true, false, true);
        });
        // A tea seller's rug on the right: a brass tray, pots and glasses, cushions, crates.
        {
            const QPointF c(w * 0.88, h * 0.67);
            rug(near, r.fork(700), c, 96, 34, 6);
            // `c` belongs to this block, which ends long before run(), so it is captured by value
            // although the rest goes in by reference. The key of c.y() - 1 puts the tray before
            // the pot and glasses, which use c.y() + 0.5.
            items.add(c.y() - 1, [&, c] {
                near.contactShadow(c + QPointF(4, 2), 22, 6, 0.5);
                near.fill(ellipse(c, 20, 7), QColor(200, 160, 80), Material::Metal, Relief::round(3, 3, 1));
                near.fill(ellipse(c, 16, 5.2), QColor(186, 146, 70), Material::Metal, Relief::flat(2.5));
            });
            items.add(c.y() + 0.5, [&, c] {
                teapot(near, r.fork(701), c + QPointF(-6, 1), 14);
                for (int k = 0; k < 4; ++k) {
                    const QPointF g = c + QPointF(4 + k * 4, -2 + (k % 2) * 3);
                    // A glass is a small trapezium, 3 pixels wide at the foot and 3.8 at the rim.
                    // The alpha of 220 lets a little of the tray show through.
                    near.fill(polygon({g + QPointF(-1.5, 0), g + QPointF(1.5, 0), g + QPointF(1.9, -4), g + QPointF(-1.9, -4)}), QColor(180, 90, 50, 220), Material::Glass,
                              Relief::round(5, 1, 3));
                }
            });
            for (int k = 0; k < 4; ++k) {
                // Even cushions lie 14 in front of the tray and odd ones 12 behind, so the depth
                // sort paints two before the tea things and two after.
                const QPointF b = c + QPointF(-40 + k * 26, k % 2 ? -12 : 14);
                items.add(b.y(), [&near, &r, b, k] { cushion(near, r.fork(710 + k), b, 18); });
            }
            items.add(h * 0.6, [&] { crate(near, r.fork(720), QPointF(w * 0.95, h * 0.6), 28, 18); });
            items.add(h * 0.601, [&] { crate(near, r.fork(721), QPointF(w * 0.95 + 2, h * 0.6 - 18), 24, 14); });
        }
        // A rug of small bowls and cups in the middle of the street.
        {
            const QPointF c(w * 0.47, h * 0.87);
            rug(near, r.fork(730), c, 110, 32, -8);
            for (int k = 0; k < 7; ++k) {
                // Seven bowls go zigzag over the rug, 14 pixels apart and 6 above or below its
                // centre line, taking form 2 in the front row and form 3 in the back one.
                const QPointF b = c + QPointF(-44 + k * 14 + r.spread(2), (k % 2 ? -6 : 6));
                items.add(b.y(), [&near, &r, b, k] { jar(near, r.fork(740 + k), b, r.range(13, 18), k % 2 ? 3 : 2); });
            }
        }
        // A melon seller's barrow left in the square.
        items.add(h * 0.845, [&] { handcart(near, r.fork(780), QPointF(w * 0.385, h * 0.845), 70, false); });
        // A coppersmith's pitch: brass pots, ewers and trays heaped on a mat, crates of stock.
        {
            const QPointF c(w * 0.34, h * 0.72);
            rug(near, r.fork(790), c, 70, 24, 5);
            // These radii are in pixels and smaller than half the rug, 26 by 7 against 35 by 12,
            // so no foot lands beyond its edge.
            pile(items, r.fork(791), c, 26, 7, 7, [&near, &r](QPointF b, int k) {
                Rng o = r.fork(792 + k);
                if (k % 3 == 0)
                    teapot(near, o, b, o.range(11, 16));
                else if (k % 3 == 1)
                    jar(near, o, b, o.range(14, 22), 2);
                else
                    lantern(near, o, b - QPointF(0, o.range(10, 14)), o.range(12, 16));
            });
            // The heap reaches 7 pixels behind its centre. With a key 14 behind, the crate is
            // painted before all of it.
            items.add(c.y() - 14, [&, c] { crate(near, r.fork(799), c + QPointF(-40, -12), 26, 16); });
        }
        // Odd lots between the ranks: a carpet rolled on the ground, baskets, a stack of crates.
        items.add(h * 0.86, [&] { rolledCarpet(near, r.fork(760), QPointF(w * 0.05, h * 0.86), 60, false); });
        items.add(h * 0.87, [&] { basket(near, r.fork(761), QPointF(w * 0.24, h * 0.87), 32, 2); });
        items.add(h * 0.85, [&] { jar(near, r.fork(762), QPointF(w * 0.29, h * 0.85), 30, 0); });
        items.add(h * 0.84, [&] { crate(near, r.fork(763), QPointF(w * 0.9, h * 0.84), 36, 22); });
        // Three things stacked: the second crate rises by 22, the height of the first, and the
        // basket by 40, which is 22 + 18. Keys of 0.84, 0.841 and 0.842 paint them from the bottom
        // up.
        items.add(h * 0.841, [&] { crate(near, r.fork(764), QPointF(w * 0.9 + 3, h * 0.84 - 22), 30, 18); });
        items.add(h * 0.842, [&] { basket(near, r.fork(765), QPointF(w * 0.9 + 5, h * 0.84 - 40), 24, 0); });
        items.add(h * 0.86, [&] { sack(near, r.fork(766), QPointF(w * 0.97, h * 0.86), 30, QColor(150, 40, 40)); });
        // Foreground: the nearest wares, large.
        for (int k = 0; k < 3; ++k) {
            // The middle sack stands further back than the other two. The colour index below gives
            // 1, 4 and 7, three different spices.
            const QPointF b(w * (0.04 + k * 0.085) + r.spread(5), h * (k == 1 ? 0.955 : 0.995));
            items.add(b.y(), [&near, &r, b, k, &spices] { sack(near, r.fork(600 + k), b, 46, spices[(k * 3 + 1) % 10]); });
        }
        items.add(h * 0.995, [&] { jar(near, r.fork(610), QPointF(w * 0.94, h * 0.995), 64, 1); });
        items.add(h * 0.98, [&] { teapot(near, r.fork(611), QPointF(w * 0.86, h * 0.98), 28); });
        items.add(h * 0.99, [&] { crate(near, r.fork(612), QPointF(w * 0.29, h * 0.99), 44, 28); });
        items.run();
        canvas.finish();
    }

    // Level 3: a canyon in the late afternoon: banded walls, a natural arch far off, a temple
    // cut into the cliff and the ruins of a colonnade on the canyon floor among cacti.
    static void canyonRuins(Scenery& s)
    {
        auto& rng = s.rng();
        const double w = s.width(), h = s.height();
        Light light;
        light.toLight = QVector3D(-0.68f, -0.45f, 0.58f).normalized();
        light.sun = QColor(255, 226, 184);
        light.ambient = QColor(140, 150, 204);
        light.haze = QColor(232, 196, 170);
        light.shadowLength = 1.3;
        LitCanvas canvas(s, light);
        paintSky(canvas.backdrop(), rng.fork(1), QRectF(0, 0, w, h * 0.6), {QColor(70, 110, 180), QColor(200, 170, 170), QColor(250, 200, 150), QColor(255, 230, 180)},
                 QPointF(w * 0.25, h * 0.18), 12, 6);
        paintBirds(canvas.backdrop(), rng.fork(2), QRectF(w * 0.45, h * 0.05, w * 0.2, h * 0.1), 3, QColor(60, 40, 40));
        paintCumulus(canvas.backdrop(), rng.fork(6), QPointF(w * 0.5, h * 0.33), 80, QColor(255, 236, 214), QColor(200, 160, 170));
        const double horizon = h * 0.42;
        // `far` is a colour here; the distant layer is called `back` in this scene.
        const QColor wall(190, 104, 66), far(200, 124, 90);
        {
            auto& back = canvas.layer({.haze = 0.5, .reliefScale = 0.6});
            Rng r = rng.fork(3);
            mesa(back, r.fork(1), w * 0.3, w * 0.42, horizon, horizon - 60, far);
            rockArch(back, r.fork(2), QPointF(w * 0.6, horizon + 2), 120, 96, Colours::shade(far, 1.02));
            mesa(back, r.fork(3), w * 0.72, w * 0.78, horizon, horizon - 40, far);
            duneBand(back, r.fork(4), w, horizon - 6, horizon + 10, 3, QColor(226, 170, 120), QColor(170, 100, 80), 3, Material::Plain);
        }
        // The scale starts at the horizon, but the sand only at 0.6 of the height, so things on it
        // are already larger than the 0.55 given for the far end.
        const Depth depth{horizon, h, 0.55, 1.2};
        {
            // The canyon walls and the ruins set against them.
            auto& mid = canvas.layer({.haze = 0.12, .reliefScale = 0.7, .dropShadow = 0.3, .dropOffset = 6, .dropSoftness = 5});
            Rng r = rng.fork(4);
            QPainterPath floor;
            // The floor ends at 0.62 of the height plus 4. With a height of 600 that is 376, while
            // the near sand's edge lies between 354 and 366, so it always overlaps the floor.
            floor.addRect(QRectF(0, horizon + 4, w, h * 0.62 - horizon));
            mid.fill(floor, QColor(214, 160, 110), Material::Plaster, Relief::flat(0));
            canyonWall(mid, r.fork(1), true, w * 0.24, w, -10, h * 0.62, wall);
            canyonWall(mid, r.fork(2), false, w * 0.8, w, 10, h * 0.6, Colours::shade(wall, 0.96));
            rockFacade(mid, r.fork(3), QRectF(w * 0.86, h * 0.3, 76, 96), wall);
            // Tombs and niches cut into the walls, some with an urn left inside; scrub and small
            // cacti rooted in the cracks.
            const QPointF niches[] = {{0.05, 0.14}, {0.15, 0.2}, {0.08, 0.36}, {0.18, 0.44}, {0.9, 0.12}, {0.96, 0.22}, {0.84, 0.2}, {0.03, 0.52}};
            for (int k = 0; k < 8; ++k) {
                const QPointF b(w * niches[k].x() + r.spread(6), h * niches[k].y() + r.spread(6));
                const double nw = r.range(10, 18), nh = nw * r.range(1.2, 1.7);
                // The outline goes up the left side, round a half circle and down the right. In
                // arcTo() a negative sweep turns clockwise, so from 180 degrees it passes over the
                // top. The height is at least 1.2 times the width, so straight sides remain below
                // the arch: a niche of 10 by 12 has sides of 7.
                QPainterPath niche(b + QPointF(-nw * 0.5, 0));
                niche.lineTo(b + QPointF(-nw * 0.5, -nh + nw * 0.5));
                niche.arcTo(QRectF(b.x() - nw * 0.5, b.y() - nh, nw, nw), 180, -180);
                niche.lineTo(b + QPointF(nw * 0.5, 0));
                niche.closeSubpath();
                mid.carve(niche, -4);
                mid.paint(niche, QColor(60, 34, 26));
                QPainterPath sill;
                sill.addRect(QRectF(b.x() - nw * 0.7, b.y(), nw * 1.4, 2));
                mid.fill(sill, Colours::shade(wall, 1.1), Material::Stone, Relief::round(14, 1, 12));
                // The urn is half as high as the niche and is painted after the dark filling, so
                // it stands out against it.
                if (k % 2 == 0)
                    jar(mid, r.fork(30 + k), b + QPointF(r.spread(2), 0), nh * 0.5);
            }
            for (int k = 0; k < 12; ++k) {
                // Side goes by k % 2 and kind by k % 3, so both sides get the same mixture: two
                // cacti and four shrubs each. The ranges leave the middle of the canyon clear for
                // the arch and the colonnade.
                const bool left = k % 2 == 0;
                const QPointF b(left ? w * r.range(0.02, 0.2) : w * r.range(0.83, 0.98), h * r.range(0.05, 0.55));
                if (k % 3 == 0)
                    barrelCactus(mid, r.fork(70 + k), b, r.range(8, 12));
                else
                    shrub(mid, r.fork(70 + k), b, r.range(8, 13));
            }
            // The colonnade on a stepped platform: some columns whole under their beam, some broken.
            const double py = h * 0.6;
            // Three steps of 5 pixels from the top down: k = 0 covers py - 15 to py - 10, and k =
            // 2 ends at py. Each is 8 pixels wider on either side than the one above and a little
            // darker. The short carved lines are the joints between its stones.
            for (int k = 0; k < 3; ++k) {
                QPainterPath step;
                step.addRect(QRectF(w * 0.3 - k * 8, py - (3 - k) * 5, w * 0.36 + k * 16, 5));
                mid.fill(step, Colours::shade(QColor(210, 180, 140), 1.0 - k * 0.04), Material::Stone, Relief::round(3 + k * 2, 1, 1 + k * 2));
                for (double x = w * 0.3 - k * 8 + r.range(6, 14); x < w * 0.66 + k * 8; x += r.range(10, 18))
                    mid.carve(thin(line(QPointF(x, py - (3 - k) * 5), QPointF(x, py - (2 - k) * 5)), 0.6), -1);
            }
            // The columns stand on the top step, 3 steps of 5 above py. Change this along with the
            // number or height of the steps.
            const double colY = py - 15;
            const double xs[] = {0.32, 0.39, 0.46, 0.53, 0.6, 0.65};
            // Only the unbroken columns at 0.39 and 0.53 have the full 96, the height at which the
            // beams lie; the one at 0.32 stops 4 short. The third and the last two are passed as
            // broken.
            const double heights[] = {92, 96, 50, 96, 70, 30};
            for (int k = 0; k < 6; ++k)
                column(mid, r.fork(10 + k), QPointF(w * xs[k], colY), 14, heights[k], k == 2 || k >= 4);
            const QPointF beamAt(w * 0.32 - 10, colY - 96 - 10);
            block(mid, r.fork(20), QPointF(w * 0.355, colY - 96), 64, 10, 5, QColor(210, 182, 142));
            block(mid, r.fork(21), QPointF(w * 0.53, colY - 96), 24, 10, 5, QColor(206, 178, 138));
            (void)beamAt;
            // Rubble along the platform, scrub and young cacti on the floor behind.
            for (int k = 0; k < 12; ++k) {
                // Rubble stays beside the platform, which spans 0.3 to 0.66 of the width, so it
                // does not cover the steps.
                const QPointF b(k % 2 ? w * r.range(0.22, 0.3) : w * r.range(0.68, 0.78), h * r.range(0.52, 0.59));
                Rng o = r.fork(60 + k);
                if (k % 3 == 0)
                    block(mid, o, b, o.range(10, 16), o.range(6, 9), o.range(5, 8), QColor(210, 182, 142));
                else if (k % 3 == 1)
                    shrub(mid, o, b, o.range(8, 12));
                else
                    barrelCactus(mid, o, b, o.range(9, 13));
            }
            // Talus at the cliffs' feet.
            for (int k = 0; k < 22; ++k) {
                // These boulders go straight onto the middle layer in loop order, so a later one
                // can cover any earlier one, whatever its depth.
                const bool left = k % 2 == 0;
                const QPointF b(left ? r.range(0, w * 0.3) : r.range(w * 0.76, w), h * r.range(0.56, 0.64));
                boulder(mid, r.fork(40 + k), b, r.range(8, 20), vary(wall, r, 0.1));
            }
        }
        auto& near = canvas.layer({});
        Rng r = rng.fork(5);
        const double groundTop = h * 0.6;
        sandGround(near, r.fork(1), w, groundTop, h, QColor(220, 164, 112), QColor(232, 180, 124));
        DepthSort items;
        const QColor stone(212, 182, 140);
        // The toppled colonnade: a column fallen in a line of drums, squared blocks heaped up,
        // a capital on its side.
        for (int k = 0; k < 4; ++k) {
            // Drums 22 to 26 pixels long are set 25 apart, so they nearly touch and read as one
            // fallen shaft. Each lies 2.5 lower than the last.
            const QPointF b(w * 0.33 + k * 25 + r.spread(2), h * 0.7 + k * 2.5);
            items.add(b.y(), [&near, &r, b, k] { fallenDrum(near, r.fork(100 + k), b, 9, 22 + r.range(0, 4)); });
        }
        const QPointF heap(w * 0.6, h * 0.78);
        // Listed from the bottom up: three blocks, then two, then one. Courses rise by about 19
        // pixels, close to the block height of 18. Keep this order, because the painting depends
        // on it.
        const QPointF blocks[] = {{-30, 0}, {6, 2}, {38, -2}, {-12, -20}, {22, -19}, {4, -37}};
        for (int k = 0; k < 6; ++k) {
            const QPointF b = heap + blocks[k];
            // Sorting by their own y would paint the upper blocks first, behind those they rest
            // on. All blocks therefore use the heap's y, plus 0.01 for each place in the list, so
            // the top one comes last.
            items.add(heap.y() + k * 0.01, [&near, &r, b, k, stone] { block(near, r.fork(120 + k), b, 32, 18, 12, stone); });
        }
        items.add(h * 0.84, [&] { block(near, r.fork(130), QPointF(w * 0.43, h * 0.84), 40, 12, 16, Colours::shade(stone, 1.05)); });
        // A second column lies broken across the path, its drums rolled apart.
        for (int k = 0; k < 3; ++k) {
            const QPointF b(w * (0.36 + 0.07 * k) + r.spread(3), h * (0.775 + 0.012 * k));
            items.add(b.y(), [&near, &r, b, k] { fallenDrum(near, r.fork(135 + k), b, 10, 18 + r.range(0, 8)); });
        }
        items.add(h * 0.785, [&] { flowers(near, r.fork(139), QPointF(w * 0.4, h * 0.79), 14); });
        items.add(h * 0.74, [&] { column(near, r.fork(150), QPointF(w * 0.24, h * 0.74), 16, 74, true); });
        items.add(h * 0.8, [&] { column(near, r.fork(151), QPointF(w * 0.76, h * 0.8), 17, 46, true); });
        items.add(h * 0.67, [&] { column(near, r.fork(152), QPointF(w * 0.52, h * 0.67), 13, 28, true); });
        // A dig among the ruins: crates, baskets of finds, urns set out in a row, a lamp.
        for (int k = 0; k < 6; ++k) {
            const double jx[] = {0.335, 0.37, 0.392, 0.43, 0.47, 0.505}, jy[] = {0.915, 0.95, 0.905, 0.935, 0.955, 0.91};
            const QPointF b(w * jx[k] + r.spread(5), h * jy[k] + r.spread(2));
            // The first and fourth urns take form 1; the others pass -1.
            items.add(b.y(), [&near, &r, b, k] { jar(near, r.fork(160 + k), b, r.range(26, 40), k % 3 == 0 ? 1 : -1); });
        }
        items.add(h * 0.86, [&] { crate(near, r.fork(170), QPointF(w * 0.33, h * 0.86), 34, 22); });
        items.add(h * 0.865, [&] { crate(near, r.fork(171), QPointF(w * 0.33 + 4, h * 0.86 - 22), 28, 16); });
        items.add(h * 0.88, [&] { basket(near, r.fork(172), QPointF(w * 0.41, h * 0.88), 34, 3); });
        items.add(h * 0.88, [&] { teapot(near, r.fork(173), QPointF(w * 0.465, h * 0.875), 14); });
        items.add(h * 0.76, [&] { ridgeTent(near, r.fork(174), QPointF(w * 0.15, h * 0.76), 60, 44); });
        items.add(h * 0.79, [&] { rolledCarpet(near, r.fork(175), QPointF(w * 0.05, h * 0.79), 40, false); });
        // Cacti gardens on either side: saguaros, prickly pears, barrels, flowers, scrub.
        const QPointF saguaros[] = {{0.1, 0.7}, {0.86, 0.72}, {0.29, 0.64}, {0.74, 0.63}, {0.95, 0.9}};
        // Heights in pixels that already allow for distance, 64 at 0.63 of the height against 170
        // at 0.9, so they are not multiplied by the depth scale. Entries match `saguaros` by
        // index, as do those of `ps` and `pears` below.
        const double sh[] = {150, 128, 70, 64, 170};
        for (int k = 0; k < 5; ++k) {
            const QPointF b(w * saguaros[k].x(), h * saguaros[k].y());
            const double hh = sh[k];
            items.add(b.y(), [&near, &r, b, hh, k] {
                // The two rear places, at 0.64 and 0.63 of the height, get organ pipes at nine
                // tenths of the listed height.
                if (k == 2 || k == 3)
                    organPipe(near, r.fork(200 + k), b, hh * 0.9);
                else
                    saguaro(near, r.fork(200 + k), b, hh);
            });
        }
        const QPointF pears[] = {{0.06, 0.97}, {0.84, 0.99}, {0.62, 0.7}, {0.27, 0.82}, {0.94, 0.78}, {0.45, 0.68}, {0.17, 0.9}, {0.7, 0.92}};
        const double ps[] = {62, 58, 34, 42, 38, 26, 40, 36};
        for (int k = 0; k < 8; ++k) {
            const QPointF b(w * pears[k].x(), h * pears[k].y());
            const double pz = ps[k];
            items.add(b.y(), [&near, &r, b, pz, k] { pricklyPear(near, r.fork(300 + k), b, pz); });
        }
        // Kinds follow k % 5 and are not drawn at random, so a patch holds a steady mixture: 14
        // pieces give three of each kind, but two agaves. The numbers used run from salt to salt +
        // count - 1, so a patch at 400 may hold 50 before it meets the next one.
        auto scatter = [&](QPointF centre, double rx, double ry, int count, int salt) {
            for (int k = 0; k < count; ++k) {
                const QPointF b = centre + QPointF(r.spread(rx), r.spread(ry));
                const double sz = depth.at(b.y());
                const int kind = k % 5;
                items.add(b.y(), [&near, &r, b, sz, k, kind, salt] {
                    Rng o = r.fork(salt + k);
                    if (kind == 4)
                        agave(near, o, b, o.range(22, 34) * sz);
                    else if (kind == 0)
                        barrelCactus(near, o, b, o.range(16, 24) * sz);
                    else if (kind == 1)
                        flowers(near, o, b, 14 * sz);
                    else if (kind == 2)
                        boulder(near, o, b, o.range(16, 28) * sz, vary(QColor(190, 110, 72), o, 0.12));
                    else
                        shrub(near, o, b, 14 * sz);
                });
            }
        };
        scatter(QPointF(w * 0.12, h * 0.86), w * 0.12, h * 0.1, 14, 400);
        scatter(QPointF(w * 0.88, h * 0.85), w * 0.12, h * 0.1, 14, 450);
        scatter(QPointF(w * 0.5, h * 0.66), w * 0.2, h * 0.03, 8, 500);
        // Rubble spilled from the platform: broken blocks and a capital among agaves.
        pile(items, r.fork(540), QPointF(w * 0.47, h * 0.635), w * 0.12, h * 0.02, 7, [&near, &r, stone](QPointF b, int k) {
            Rng o = r.fork(541 + k);
            // Every third piece is an agave, which makes two among the seven.
            if (k % 3 == 2)
                agave(near, o, b, o.range(14, 20));
            else
                block(near, o, b, o.range(9, 16), o.range(5, 9), o.range(4, 8), stone);
        });
        items.add(h * 0.86, [&] { deadTree(near, r.fork(600), QPointF(w * 0.68, h * 0.86), 96); });
        items.add(h * 0.99, [&] { block(near, r.fork(602), QPointF(w * 0.56, h * 0.99), 56, 24, 18, stone); });
        items.add(h * 1.0, [&] { boulder(near, r.fork(603), QPointF(w * 0.3, h * 1.0), 54, QColor(184, 106, 70)); });
        pebbles(near, r.fork(6), depth, QRectF(0, groundTop + 6, w, h - groundTop - 6), 60, QColor(180, 120, 86));
        items.run();
        canvas.finish();
    }

    // The start page: a caravan crossing the dunes at sunset, long shadows, a small camp below.
    static void duneCaravan(Scenery& s)
    {
        auto& rng = s.rng();
        const double w = s.width(), h = s.height();
        Light light;
        // The smallest upward and forward parts of the five scenes, together with the longest
        // shadows, give the low evening sun.
        light.toLight = QVector3D(-0.82f, -0.28f, 0.5f).normalized();
        light.sun = QColor(255, 196, 130);
        light.sunStrength = 0.95;
        light.ambient = QColor(130, 120, 190);
        light.haze = QColor(236, 160, 130);
        light.shadowLength = 2.0;
        LitCanvas canvas(s, light);
        paintSky(canvas.backdrop(), rng.fork(1), QRectF(0, 0, w, h * 0.62), {QColor(60, 50, 120), QColor(200, 110, 120), QColor(255, 180, 110), QColor(255, 220, 150)},
                 QPointF(w * 0.2, h * 0.44), 20, 8);
        paintBirds(canvas.backdrop(), rng.fork(2), QRectF(w * 0.55, h * 0.2, w * 0.25, h * 0.12), 5, QColor(60, 30, 40));
        {
            auto& far = canvas.layer({.haze = 0.55, .reliefScale = 0.6});
            Rng r = rng.fork(3);
            mesa(far, r.fork(1), w * 0.7, w * 0.84, h * 0.5, h * 0.42, QColor(180, 100, 80));
            duneBand(far, r.fork(2), w, h * 0.48, h * 0.56, 3, QColor(230, 150, 100), QColor(150, 80, 90), 4, Material::Plain);
        }
        {
            auto& mid = canvas.layer({.haze = 0.2, .reliefScale = 0.9});
            Rng r = rng.fork(4);
            duneBand(mid, r.fork(1), w, h * 0.6, h * 0.7, 2, QColor(236, 168, 108), QColor(150, 80, 80), 8);
            // The caravan on the crest: camels roped in a line, each different.
            double x = w * 0.3;
            for (int k = 0; k < 6; ++k, x += r.range(34, 40)) {
                // The sine lifts and lowers the camels by up to 2 pixels, so the train follows an
                // uneven crest.
                const double y = h * 0.6 + 2 * std::sin(k * 0.8);
                camel(mid, r.fork(10 + k), QPointF(x, y), 30, false, false);
                // The rope is placed from the current camel and covers the space just behind it,
                // from x - 24 to x - 10. The first camel has none before it in the line, hence the
                // test.
                if (k > 0)
                    mid.stroke(curve(QPointF(x - 24, y - 20), QPointF(x - 18, y - 12), QPointF(x - 10, y - 18)), 0.5, QColor(90, 60, 40), Material::Straw, 8);
            }
        }
        auto& near = canvas.layer({});
        Rng r = rng.fork(5);
        duneBand(near, r.fork(1), w, h * 0.78, h * 0.86, 2, QColor(240, 176, 112), QColor(140, 76, 80), 10);
        DepthSort items;
        // The camp's pieces are placed in pixels from this point, so the group moves as one. This
        // scene has no Depth; sizes are set by hand.
        const QPointF camp(w * 0.72, h * 0.9);
        items.add(camp.y() - 6, [&] { bedouinTent(near, r.fork(10), camp + QPointF(40, -8), 130, 52); });
        items.add(camp.y() + 14, [&] { campfire(near, r.fork(11), camp + QPointF(-40, 14), 18); });
        items.add(camp.y() + 20, [&] { camel(near, r.fork(12), camp + QPointF(-110, 20), 56, false, true); });
        for (int k = 0; k < 4; ++k) {
            const QPointF b = camp + QPointF(-10 + k * 12, 30 + (k % 2) * 4);
            items.add(b.y(), [&near, &r, b, k] { jar(near, r.fork(20 + k), b, r.range(18, 26)); });
        }
        for (int k = 0; k < 3; ++k) {
            const QPointF b(w * (0.88 + 0.05 * k), h * (0.86 - 0.01 * k));
            // Height and lean are drawn when the closure runs, so they depend on which queued
            // items have drawn from `r` before it.
            items.add(b.y(), [&near, &r, b, k] { datePalm(near, r.fork(30 + k), b, r.range(110, 150), r.spread(0.1)); });
        }
        items.add(h * 0.97, [&] { saddle(near, r.fork(40), QPointF(w * 0.52, h * 0.97), 34); });
        items.add(h * 0.9, [&] { saguaro(near, r.fork(41), QPointF(w * 0.08, h * 0.9), 110); });
        items.add(h * 0.95, [&] { pricklyPear(near, r.fork(42), QPointF(w * 0.2, h * 0.95), 40); });
        items.add(h * 0.97, [&] { barrelCactus(near, r.fork(43), QPointF(w * 0.3, h * 0.97), 20); });
        for (int k = 0; k < 5; ++k) {
            const QPointF b(w * r.range(0.02, 0.4), h * r.range(0.86, 0.99));
            items.add(b.y(), [&near, &r, b, k] {
                if (k % 2)
                    shrub(near, r.fork(50 + k), b, 16);
                else
                    boulder(near, r.fork(50 + k), b, 22, QColor(190, 120, 90));
            });
        }
        items.run();
        canvas.finish();
    }

    // The about page: the oasis pool close to, palms leaning over it, pottery at the water.
    static void oasisPool(Scenery& s)
    {
        auto& rng = s.rng();
        const double w = s.width(), h = s.height();
        Light light;
        light.toLight = QVector3D(-0.55f, -0.6f, 0.6f).normalized();
        // Only the direction and the haze are set here; sunlight and ambient colour stay at the
        // defaults of Light.
        light.haze = QColor(236, 220, 200);
        LitCanvas canvas(s, light);
        paintSky(canvas.backdrop(), rng.fork(1), QRectF(0, 0, w, h * 0.5), {QColor(80, 146, 210), QColor(160, 200, 230), QColor(244, 228, 200), QColor(255, 248, 226)},
                 QPointF(w * 0.85, h * 0.1), 12, 5);
        paintCumulus(canvas.backdrop(), rng.fork(4), QPointF(w * 0.3, h * 0.36), 90, QColor(255, 250, 242), QColor(190, 198, 216));
        paintCumulus(canvas.backdrop(), rng.fork(5), QPointF(w * 0.62, h * 0.33), 60, QColor(255, 250, 242), QColor(190, 198, 216));
        const double horizon = h * 0.4;
        {
            auto& far = canvas.layer({.haze = 0.5, .reliefScale = 0.6});
            Rng r = rng.fork(2);
            mesa(far, r.fork(1), w * 0.1, w * 0.3, horizon + 4, horizon - 36, kRock);
            duneBand(far, r.fork(2), w, horizon - 4, horizon + 26, 4, kSandLit, kSandLee, 5, Material::Plain);
        }
        auto& near = canvas.layer({});
        Rng r = rng.fork(3);
        const Depth depth{horizon, h, 0.5, 1.2};
        // Sand starting at horizon + 20 dips to horizon + 26 at most, the lower line given to the
        // far dunes, so the two always meet.
        sandGround(near, r.fork(1), w, horizon + 20, h, QColor(222, 188, 138), QColor(234, 200, 148));
        const QPointF poolAt(w * 0.5, h * 0.72);
        pool(near, r.fork(2), poolAt, w * 0.3, h * 0.1);
        DepthSort items;
        for (int k = 0; k < 20; ++k) {
            const double a = k * 6.283 / 20 + r.spread(0.12);
            // The ring is slightly larger than the pool, 0.31 against 0.3 of the width and 0.11
            // against 0.1 of the height, so reeds and stones stand on the shore and mask the rim.
            const QPointF b = poolAt + QPointF(std::cos(a) * w * 0.31, std::sin(a) * h * 0.11 + 2);
            items.add(b.y(), [&near, &r, b, k, &depth] {
                Rng o = r.fork(100 + k);
                if (k % 3 == 0)
                    reeds(near, o, b, 20 * depth.at(b.y()));
                else if (k % 3 == 1)
                    boulder(near, o, b, 14 * depth.at(b.y()), QColor(160, 140, 120));
                else
                    flowers(near, o, b, 10 * depth.at(b.y()));
            });
        }
        const QPointF palms[] = {{0.1, 0.9}, {0.22, 0.62}, {0.78, 0.6}, {0.92, 0.88}, {0.62, 0.56}};
        for (int k = 0; k < 5; ++k) {
            const QPointF b(w * palms[k].x(), h * palms[k].y());
            const double ph = depth.at(b.y()) * r.range(170, 210);
            // The sign changes at the middle of the picture, so palms on either side bend inwards
            // over the water. The lean comes to between 0.06 and 0.144.
            const double lean = (palms[k].x() < 0.5 ? 0.12 : -0.12) * r.range(0.5, 1.2);
            items.add(b.y(), [&near, &r, b, ph, lean, k] { datePalm(near, r.fork(200 + k), b, ph, lean); });
        }
        items.add(h * 0.56, [&] { bedouinTent(near, r.fork(300), QPointF(w * 0.4, h * 0.56), 110, 42); });
        items.add(h * 0.58, [&] { camel(near, r.fork(301), QPointF(w * 0.68, h * 0.585), 36, true, true); });
        for (int k = 0; k < 4; ++k) {
            const double jx[] = {0.29, 0.325, 0.345, 0.39}, jy[] = {0.87, 0.9, 0.865, 0.885};
            const QPointF b(w * jx[k] + r.spread(4), h * jy[k]);
            items.add(b.y(), [&near, &r, b, k] { jar(near, r.fork(400 + k), b, r.range(22, 36)); });
        }
        // A rug at the water with cushions and tea; goats drinking on the far shore.
        rug(near, r.fork(410), QPointF(w * 0.66, h * 0.9), 110, 34, -6);
        for (int k = 0; k < 3; ++k) {
            const QPointF b(w * (0.6 + 0.06 * k), h * (0.88 + 0.02 * (k % 2)));
            items.add(b.y(), [&near, &r, b, k] { cushion(near, r.fork(420 + k), b, 20); });
        }
        items.add(h * 0.93, [&] { teapot(near, r.fork(430), QPointF(w * 0.74, h * 0.93), 16); });
        for (int k = 0; k < 3; ++k) {
            // The pool's far rim is at 0.62 of the height in the middle; the goats stand between
            // 0.61 and 0.63, right at the water's edge.
            const QPointF b(w * (0.36 + 0.05 * k), h * (0.61 + 0.01 * k));
            items.add(b.y(), [&near, &r, b, k, &depth] { goat(near, r.fork(440 + k), b, 30 * depth.at(b.y()), k % 2 == 0); });
        }
        items.run();
        canvas.finish();
    }
};

} // namespace

// The class is local to this source file, so this function is the way to get one. The caller owns
// the result and destroys it through a Theme pointer, which needs a virtual destructor in Theme.
std::unique_ptr<Theme> makeDesertTheme() { return std::make_unique<DesertTheme>(); }

} // namespace zorvik::art
