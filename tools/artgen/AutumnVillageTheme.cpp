/*
 * Paints five autumn scenes, three level pictures and two page backgrounds, as stacks of lit
 * layers. A single entry point sets up one warm sun, builds a canvas with it, lets one scene
 * routine fill that canvas and then finishes it. Every scene starts with the shared sky and hills,
 * then opens its nearer layers in turn and lays the ground before the goods, because shapes drawn
 * later cover earlier ones. The object holds no state: the random choices come from the scenery's
 * generator, forked once per layer. Across positions mostly scale with the stage width, while
 * heights are mostly fixed numbers that assume the stage's height.
 */
#include "Theme.h"

#include "LitCanvas.h"
#include "themes/autumn/Painters.h"

#include <algorithm>
#include <cmath>

namespace zorvik::art {

namespace {

using namespace autumn;

// An autumn village under a warm, low sun from the upper left: a harvest market on the square,
// a farmyard, an orchard at picking time, the lane into the village and the fields outside it.
class AutumnVillageTheme : public Theme {
public:
    // The light is filled in completely before the canvas is built from it, and being declared
    // first it also outlives the canvas. finish() comes after the scene has returned, so nothing
    // may be drawn later than that. The switch has no default, so a new Picture value needs its
    // own case here or it gets a canvas with nothing painted on it.
    void paint(Scenery& s, Picture picture) override
    {
        Light light;
        // Stage y grows downwards, so negative x and y point to the upper left and positive z
        // points out of the picture. The shadows laid by hand under the stalls, the well, the
        // orchard trees and the windfalls are shifted to the right to agree with this. Turning the
        // sun means moving those offsets as well.
        light.toLight = QVector3D(-0.62f, -0.5f, 0.6f).normalized();
        light.sun = QColor(255, 226, 180);
        light.sunStrength = 0.9;
        // The fill light is bluish against the yellow sun, so surfaces turned away from the sun go
        // cool instead of merely darker.
        light.ambient = QColor(150, 160, 204);
        light.ambientStrength = 0.42;
        light.haze = QColor(236, 210, 180);
        light.shadowLength = 1.2;
        LitCanvas canvas(s, light);
        switch (picture) {
        case Picture::Level1: market(canvas, s.rng()); break;
        case Picture::Level2: farmyard(canvas, s.rng()); break;
        case Picture::Level3: orchard(canvas, s.rng()); break;
        case Picture::StartPage: lane(canvas, s.rng()); break;
        case Picture::AboutPage: fields(canvas, s.rng()); break;
        }
        canvas.finish();
    }

private:
    // Takes forks 1 and 2, which is why the scenes number theirs from 3: back is 3, middle is 4
    // and front is 5, even in the two page scenes that have no middle layer. A layer's draws come
    // from its own fork, so an extra random barrel in one layer does not shift the things in
    // another. It must run first in a scene, as it supplies what lies behind the ground.
    static void distance(LitCanvas& c, Rng& rng, double horizon, double ground, bool village)
    {
        const double w = c.width(), h = c.height();
        Rng skyRng = rng.fork(1);
        // The point handed to the sky stays between 0.06 and 0.2 of the width, on the left, the
        // side the scene's light comes from.
        sky(c.backdrop(), w, h, horizon, {w * skyRng.range(0.06, 0.2), horizon * 0.62}, skyRng);
        // Haze falls as the layers come nearer: 0.42 here, about 0.1 in the back layers, and no
        // value set for the middle and front ones.
        auto& far = c.layer({.haze = 0.42, .reliefScale = 0.6});
        Rng hills = rng.fork(2);
        // The hills are given ground + 10 while each scene starts its floor a little above ground,
        // so the two overlap. In the market that is 260 against a floor starting at 246.
        farHills(far, w, horizon, ground + 10, hills);
        // The two x values cannot cross: the first is at most 0.6 of the width and the second at
        // least 0.75. They come from the same stream as the hills, so a change in how many numbers
        // the hills draw also moves the village.
        if (village)
            farVillage(far, w * hills.range(0.5, 0.6), w * hills.range(0.75, 0.9), horizon + 8, hills);
    }

    // The village square on market day: a row of half-timbered houses and the church behind,
    // stalls of the harvest across the square, a well, and the goods piled in front.
    static void market(LitCanvas& c, Rng& rng)
    {
        const double w = c.width(), h = c.height();
        distance(c, rng, 168, 250, false);
        auto& back = c.layer({.haze = 0.08, .dropShadow = 0.25});
        Rng r = rng.fork(3);
        flagstones(back, {0, 246, w, h - 246}, QColor(170, 156, 136), r);
        // Puddles from last night's rain, the sky in them.
        for (int i = 0; i < 3; ++i)
            puddle(back, {r.range(w * 0.3, w * 0.7), r.range(380, 450)}, r.range(16, 26), r.range(3.5, 5.5), r);
        for (int i = 0; i < 4; ++i)
            autumnTree(back, {w * (0.1 + 0.27 * i) + r.spread(20), 246}, r.range(140, 170), r);
        // Drawn before the row of houses, because the loop below needs the tower's place to keep
        // its gap.
        const double churchX = w * r.range(0.55, 0.75);
        churchTower(back, {churchX, 244}, 34, 128, r);
        // Starting left of the edge lets the picture's border cut the first house, so the row
        // seems to run on beyond it.
        double x = -r.range(5, 25);
        while (x < w) {
            const double hw = r.range(78, 112);
            // The kept gap is 22 to either side of the tower's centre. With churchX 400 it spans
            // 378 to 422: a house 100 wide at x 300 would reach 400, so it is dropped and x
            // becomes max(310, 422) = 422, where the next house passes the test. The x + 10 makes
            // x grow on every pass through here, so the loop cannot stall.
            if (x < churchX + 22 && x + hw > churchX - 22) {   // leave the church tower clear
                x = std::max(x + 10, churchX + 22);
                continue;
            }
            halfTimberedHouse(back, {x + hw / 2, 250}, hw, r.range(52, 70), r);
            x += hw + r.range(2, 12);
        }
        // The houses stand on a raised kerb of dressed stone, its front in shade and a line of
        // shadow where it meets the square.
        back.paint(box({0, 254, w, 3}), QColor(50, 40, 34, 90));
        // The slab runs from 248 to 254.5. It hides the feet of the houses at 250 and overlaps the
        // shadow line, which starts at 254, by half a unit, so no bright seam shows between them.
        // It has to be filled after that shadow and before the shade on its front.
        back.fill(box({0, 248, w, 6.5}), QColor(176, 166, 150), Material::Stone, Relief::round(2.2, 1.2));
        back.paint(box({0, 251.5, w, 3}), QColor(70, 60, 54, 70));
        // Joints are cut at uneven steps of 14 to 22. A bare line encloses no area, so the stroker
        // first turns it into an outline 0.7 wide that can be carved.
        for (double kx = r.range(0, 12); kx < w; kx += r.range(14, 22)) {
            QPainterPathStroker joint;
            joint.setWidth(0.7);
            QPainterPath line;
            line.moveTo(kx, 248.5);
            line.lineTo(kx + r.spread(0.6), 254.5);
            back.carve(joint.createStroke(line), -0.8);
        }
        // What stands along the house fronts: barrels, pots of late flowers, pumpkins, leaves.
        // Set out in small groups by the doors, with gaps between.
        for (double px = r.range(0, 20); px < w; px += r.chance(0.35) ? r.range(40, 70) : r.range(12, 22)) {
            // About a third of the steps in this loop are gaps of 40 to 70 and the others only 12
            // to 22, which is what gathers the goods into groups.
            const int kind = r.integer(0, 4);
            const QPointF b(px, 256 + r.range(0, 4));
            if (kind == 0)
                barrel(back, b, r.range(14, 17), r);
            else if (kind == 1)
                pumpkin(back, b, r.range(10, 14), r);
            else if (kind == 2)
                leafDrift(back, b, r.range(10, 16), r.range(3, 4), r);
            else if (kind == 3)
                sack(back, b, r.range(12, 15), r);
            else
                bush(back, b, r.range(12, 16), r);
        }
        geese(back, {w * r.range(0.5, 0.6), r.range(24, 36)}, 9, 7, r);
        // Goods and gear on the open flags between the stalls.
        bench(back, {w * 0.3, 290}, 34, r);
        for (double px : {w * 0.56, w * 0.6})
            sack(back, {px + r.spread(3), 284 + r.spread(2)}, r.range(13, 16), r);
        leafDrift(back, {w * 0.5, 300}, 18, 4, r);
        bucket(back, {w * 0.34, 300}, 11, r);
        basket(back, {w * 0.27, 302}, 15, r);
        // Drawn once and kept, so that the stall and its contact shadow stay together. The shadow
        // goes down first, as it would otherwise darken the stall itself.
        const double backStallX = w * r.range(0.68, 0.74);
        back.contactShadow({backStallX + 6, 301}, 66, 4, 0.6);
        marketStall(back, {backStallX, 300}, 112, r.integer(0, 3), r);

        // Nearer layers cast stronger shadows: 0.25 at the back, 0.35 here and 0.4 in front, with
        // the offset and softness growing from this layer to the front one.
        auto& mid = c.layer({.dropShadow = 0.35, .dropOffset = 5, .dropSoftness = 3});
        Rng m = rng.fork(4);
        fallenLeaves(mid, {0, 300, w, 170}, 90, 5, m);
        // The anchor of a whole group: the barrel, sacks, bale, pumpkins and the row of pots below
        // are placed by offsets from it, so they move with the well and keep their spacing.
        const double wellX = w * m.range(0.4, 0.46);
        // The well stands on a ring of worn flags.
        mid.contactShadow({wellX + 6, 319}, 34, 5, 0.55);
        mid.fill(ellipse({wellX, 318}, 30, 4.5), QColor(150, 138, 124), Material::Stone, Relief::round(1.2, 2));
        well(mid, {wellX, 318}, 44, m);
        barrel(mid, {wellX + 32, 320}, 20, m);
        sack(mid, {wellX - 30, 322}, 18, m);
        sack(mid, {wellX - 40, 326}, 16, m);
        roundBale(mid, {wellX + 74, 338}, 23, m, false);
        pumpkin(mid, {wellX + 60, 346}, 16, m);
        pumpkin(mid, {wellX + 96, 348}, 18, m);
        barrel(mid, {wellX + 112, 340}, 20, m);
        // The two big stalls take neighbouring numbers, so they never share the same one. The
        // second can be one above the highest number drawn, and marketStall has to accept that.
        const int first = m.integer(0, 3);
        // These two points repeat the positions of the stalls drawn after the loop and must change
        // with them. The sill is 184 wide and the stalls 164 to 180, so it shows 2 to 10 past each
        // end. The numbers are written as 98.0 and 372.0 because both pairs must have the same
        // type for the braced list to compile.
        for (const auto& [sx, sy] : {std::pair{98.0, 372.0}, std::pair{w - 100, 378.0}}) {
            mid.contactShadow({sx + 10, sy + 1}, 100, 7, 0.6);
            mid.fill(box({sx - 92, sy - 1.5, 184, 3}), QColor(120, 100, 80), Material::Wood, Relief::round(1.5, 0.8));   // the stall's sill on the flags
        }
        marketStall(mid, {98, 372}, m.range(168, 180), first, m);
        marketStall(mid, {w - 100, 378}, m.range(164, 176), first + 1, m);
        // A stack of crates and a sack by the left stall's corner.
        appleCrate(mid, {216, 322}, 26, m);
        appleCrate(mid, {240, 324}, 24, m);
        // The lower two crates come first and this one last, midway between them (216 and 240 give
        // 228) and higher up, so it covers their top edges. The other stacks are built in the same
        // order.
        appleCrate(mid, {228, 310}, 24, m);
        sack(mid, {256, 328}, 18, m);
        const double cartX = w * 0.5 + m.spread(10);
        mid.contactShadow({cartX + 10, 405}, 70, 6, 0.55);
        hayCart(mid, {cartX, 404}, 104, m, 2);
        // Pots of late flowers, a basket and a sack by the well, each of its own kind.
        for (double px = wellX - 62; px < wellX + 50; px += m.range(20, 30)) {
            // Starting 62 left of the well and stepping 20 to 30 until 50 right of it gives four
            // to six things in the row.
            const QPointF b(px, 346 + m.spread(4));
            const int kind = m.integer(0, 5);
            // The first three values all mean a flower pot, so pots outnumber any other single
            // kind on average.
            if (kind <= 2)
                flowerPot(mid, b, m.range(15, 23), m);
            else if (kind == 3)
                basket(mid, b, m.range(16, 20), m);
            else if (kind == 4)
                sack(mid, b, m.range(15, 19), m);
            else
                pumpkin(mid, b, m.range(11, 16), m);
        }
        appleCrate(mid, {220, 414}, 30, m);
        appleCrate(mid, {252, 416}, 28, m);
        appleCrate(mid, {236, 398}, 28, m);
        sack(mid, {196, 418}, 21, m);
        barrel(mid, {w * 0.64, 412}, 26, m);
        pumpkin(mid, {w * 0.68, 418}, 18, m);
        basket(mid, {w * 0.61, 420}, 22, m);
        // Keeping x from 200 to w - 200 holds the hens between the two big stalls, which reach at
        // most to 188 on the left and w - 188 on the right.
        for (int i = 0; i < 3; ++i)
            chicken(mid, {m.range(200, w - 200), m.range(418, 430)}, m.range(14, 17), m.chance(0.5), m);
        // A second row of goods on the cobbles before the left stall and by the cart.
        for (int i = 0; i < 4; ++i)
            flowerPot(mid, {22 + i * 30 + m.spread(5), 428 + m.spread(4)}, m.range(19, 27), m);
        leafDrift(mid, {150, 436}, 26, 6, m);
        sack(mid, {w * 0.74, 434}, 21, m);
        appleCrate(mid, {w * 0.79, 436}, 30, m);
        basket(mid, {w * 0.86, 430}, 24, m);
        for (int i = 0; i < 4; ++i)
            pumpkin(mid, {w * (0.46 + 0.04 * i) + m.spread(3), 434 + m.spread(3)}, m.range(14, 19), m);

        auto& front = c.layer({.dropShadow = 0.4, .dropOffset = 6, .dropSoftness = 4});
        Rng f = rng.fork(5);
        leafDrift(front, {f.range(w * 0.3, w * 0.4), 470}, 56, 12, f);
        leafDrift(front, {w - 30, 472}, 50, 10, f);
        pumpkinPile(front, {f.range(64, 80), 466}, 130, f);
        pumpkin(front, {22, 470}, 34, f);
        flowerPot(front, {150, 470}, 34, f);
        flowerPot(front, {182, 466}, 30, f);
        appleCrate(front, {w * 0.34, 458}, 44, f);
        appleCrate(front, {w * 0.34 + 45, 462}, 42, f);
        // The base crates are centred 45 apart and are 44 and 42 wide, leaving about 2 between
        // them. The offset of 22 puts this crate over that joint.
        appleCrate(front, {w * 0.34 + 22, 424}, 40, f);
        basket(front, {w * 0.56, 466}, 38, f);
        sack(front, {w * 0.64, 470}, 31, f);
        sack(front, {w * 0.7, 466}, 28, f);
        barrel(front, {w * 0.78, 448}, 40, f);
        roundBale(front, {w * 0.9, 470}, 36, f, true);
        strawClump(front, {w * 0.84, 472}, 14, f);
        basket(front, {w * 0.77, 472}, 32, f);
        pumpkin(front, {w * 0.5, 474}, 26, f);
        pumpkin(front, {w * 0.97, 474}, 28, f);
    }

    // The farmyard: the barn and the farmhouse, a hay cart, the scarecrow in the pumpkin patch,
    // hens about the yard and ducks on the pond.
    static void farmyard(LitCanvas& c, Rng& rng)
    {
        const double w = c.width(), h = c.height();
        distance(c, rng, 186, 262, true);
        auto& back = c.layer({.haze = 0.08, .dropShadow = 0.25});
        Rng r = rng.fork(3);
        yard(back, {0, 256, w, h - 256}, r);
        for (int i = 0; i < 3; ++i)
            autumnTree(back, {w * (0.05 + 0.45 * i) + r.spread(20), 262}, r.range(120, 160), r);
        // The barn and the house each get one drawn position, and the log pile, fences, trough,
        // milk cans and ruts are measured from them. A new offset should be checked at both ends
        // of the two ranges.
        const double barnX = w * r.range(0.25, 0.3);
        barn(back, {barnX, 272}, 176, 90, r);
        logPile(back, {barnX + 122, 280}, 60, 30, r);
        const double houseX = w * r.range(0.76, 0.8);
        halfTimberedHouse(back, {houseX, 272}, 136, 72, r);
        // The barn is 176 wide, so stopping at barnX - 90 leaves the fence 2 short of its wall. On
        // the other side the log pile covers barnX + 92 to barnX + 152, and the fence takes up
        // again at 156.
        fence(back, -5, barnX - 90, 282, 16, r);
        // The yard fence runs on in pieces, a gate's gap and a fallen section between.
        fence(back, barnX + 156, barnX + 190, 284, 16, r);
        // Leaves a gap of 24 after the short piece that ends at barnX + 190, and stops 4 short of
        // the house, which is 136 wide. With the barn at 0.3 and the house at 0.76 of the width,
        // the start stays left of the end only while 0.46 w is more than 286, that is for a width
        // above about 622.
        fence(back, barnX + 214, houseX - 72, 284, 16, r);
        henHouse(back, {w * 0.56, 306}, 50, r);
        geese(back, {w * r.range(0.4, 0.5), r.range(40, 60)}, 9, 9, r);
        for (int i = 0; i < 2; ++i)
            chicken(back, {w * (0.5 + 0.12 * i), 310 + r.range(0, 4)}, r.range(11, 13), r.chance(0.5), r);
        for (int i = 0; i < 3; ++i)
            milkCan(back, {houseX - 80 + i * 9 + r.spread(1), 290}, r.range(15, 18), r);
        for (int i = 0; i < 4; ++i)
            leafDrift(back, {r.range(0, w), 286 + r.range(0, 6)}, r.range(12, 20), r.range(3, 5), r);
        bench(back, {houseX + 40, 290}, 30, r);
        // A trough by the barn and a chopping block with split wood.
        back.contactShadow({barnX + 112, 297}, 26, 3, 0.5);
        back.fill(box({barnX + 90, 284, 44, 11}), QColor(120, 92, 66), Material::Wood, Relief::round(6, 1.2, 4));
        // The water is inset by 2 at each end and starts 1 above the wood, so the trough frames
        // it. It must be filled after the trough.
        back.fill(box({barnX + 92, 283, 40, 3}), QColor(96, 116, 126), Material::Water, Relief::flat(6.5));
        back.fill(ellipse({barnX + 150, 292}, 8, 3), QColor(170, 136, 96), Material::Wood, Relief::round(6, 1.5, 4));
        back.fill(box({barnX + 142, 292, 16, 7}), QColor(110, 84, 60), Material::Bark, Relief::round(5, 2, 2));
        for (int i = 0; i < 5; ++i)
            back.fill(rounded({barnX + 160 + i * 5 + r.spread(1), 294 + r.spread(1.5), 7, 3.2}, 1), QColor(200, 160, 110), Material::Wood,
                      Relief::round(3, 1, 1));
        pumpkin(back, {houseX + 30, 292}, 13, r);
        pumpkin(back, {houseX + 48, 293}, 11, r);

        // Wheel ruts from the barn doors out across the yard, puddles standing in them.
        for (double off : {-7.0, 7.0}) {
            // The ruts spread as they come nearer: they start 14 apart at barnX - 7 and barnX + 7
            // and end 56 apart at barnX - 38 and barnX + 18. The end at h + 4 lies below the
            // picture, so the rounded course is cut by its edge.
            QPainterPath rut;
            rut.moveTo(barnX + off, 276);
            rut.cubicTo(barnX + off * 1.5 + 10, 330, barnX + off * 2.5 - 40, 400, barnX + off * 4 - 10, h + 4);
            QPainterPathStroker st;
            // Three strokes of one path build the groove: a wide soft one, a narrower darker one,
            // and a thin pale one shifted right and slightly up, for the side that faces the sun.
            // Each width is set before its createStroke call because the stroker uses the width it
            // has at that moment.
            st.setWidth(5);
            back.paint(st.createStroke(rut), QColor(110, 84, 58, 80));
            st.setWidth(2.4);
            back.paint(st.createStroke(rut), QColor(96, 72, 50, 90));
            st.setWidth(1.2);
            back.paint(st.createStroke(rut.translated(1.6, -0.6)), QColor(186, 156, 112, 70));
        }
        puddle(back, {barnX + 4, 318}, 12, 3, r);
        puddle(back, {barnX - 22, 430}, 18, 4, r);
        puddle(back, {w * 0.7, 452}, 16, 3.5, r);
        for (int i = 0; i < 16; ++i) {
            const double y = r.range(296, 470);
            // Clumps grow towards the viewer: size 6 at y 296, and 12 to 17 at y 470, where the
            // fraction reaches 1 and the random factor runs from 0.6 to 1.1. The y is kept in a
            // variable so that place and size agree.
            strawClump(back, {r.range(0, w), y}, 6 + 10 * (y - 296) / 174 * r.range(0.6, 1.1), r);
        }
        for (int i = 0; i < 10; ++i)
            fallenLeaves(back, {r.range(0, w), r.range(300, 460), 30, 8}, 6, 4, r);

        auto& mid = c.layer({.dropShadow = 0.35, .dropOffset = 5, .dropSoftness = 3});
        Rng m = rng.fork(4);
        trough(mid, {w * 0.04, 372}, 40, m);
        gardenTool(mid, {w * 0.3, 330}, {w * 0.3 - 28, 318}, 0, m);
        gardenTool(mid, {w * 0.9, 352}, {w * 0.9 + 30, 346}, 2, m);
        trough(mid, {w * 0.44, 426}, 36, m);
        // Odds and ends about the open yard: pails, a chopping block, loose straw, a few more hens.
        bucket(mid, {w * 0.47, 372}, 15, m);
        bucket(mid, {w * 0.08, 378}, 13, m);
        strawClump(mid, {w * 0.5, 394}, 18, m);
        strawClump(mid, {w * 0.66, 372}, 16, m);
        strawClump(mid, {w * 0.93, 394}, 18, m);
        sack(mid, {w * 0.82, 396}, 20, m);
        bucket(mid, {w * 0.86, 398}, 14, m);
        pumpkin(mid, {w * 0.56, 372}, 14, m);
        for (const QPointF& p : {QPointF(w * 0.3, 430), QPointF(w * 0.42, 446), QPointF(w * 0.8, 430), QPointF(w * 0.96, 428)})
            chicken(mid, p + QPointF(m.spread(8), m.spread(4)), m.range(15, 19), m.chance(0.5), m);
        strawClump(mid, {w * 0.36, 452}, 20, m);
        bucket(mid, {w * 0.24, 446}, 17, m);
        // Sacks of feed by the pond, a few windfall pumpkins past the patch, a pail by the trough.
        for (int i = 0; i < 3; ++i)
            sack(mid, {w * 0.38 + i * 13 + m.spread(2), 394 + m.spread(2)}, m.range(17, 21), m);
        strawClump(mid, {w * 0.44, 400}, 14, m);
        pumpkin(mid, {w * 0.94, 336}, 16, m);
        pumpkin(mid, {w * 0.97, 342}, 13, m);
        bucket(mid, {w * 0.1, 378}, 12, m);
        strawClump(mid, {w * 0.06, 412}, 16, m);
        chicken(mid, {w * 0.12, 412}, 16, false, m);
        const QPointF pondAt(w * m.range(0.5, 0.56), 404);
        pond(mid, pondAt, 62, 15, m);
        for (int i = 0; i < 3; ++i) {
            // The three birds sit around -34, 0 and 34 from the pond's centre, well within its
            // half width of 62. The pond has to be painted before them.
            const QPointF at = pondAt + QPointF((i - 1) * 34 + m.spread(8), m.spread(5));
            const double size = m.range(13, 16);
            // The bird mirrored in the still water below it, and the rings it spreads.
            mid.paint(ellipse(at + QPointF(0, size * 0.22), size * 0.42, size * 0.16), QColor(236, 236, 230, 80));
            // Subtracting the smaller ellipse leaves only a ring. For a bird of size 15 the outer
            // one is 9.3 by 2.4 and the inner 8.25 by 1.8. The bird is drawn last, so it covers
            // the part of the ring behind its body.
            mid.paint(ellipse(at + QPointF(0, size * 0.12), size * 0.62, size * 0.16).subtracted(ellipse(at + QPointF(0, size * 0.12), size * 0.55, size * 0.12)),
                      QColor(220, 230, 240, 70));
            duck(mid, at, size, m.chance(0.5), true, m);
        }
        hayHeap(mid, {w * 0.2, 392}, 56, m);
        for (int i = 0; i < 3; ++i)
            sack(mid, {w * 0.48 + i * 14 + m.spread(2), 336 + m.spread(2)}, m.range(18, 22), m);
        roundBale(mid, {w * 0.06, 336}, 44, m, false);
        roundBale(mid, {w * 0.15, 344}, 46, m, true);
        hayCart(mid, {w * m.range(0.34, 0.38), 372}, 160, m);
        // The pumpkin patch round the scarecrow.
        const double sx = w * m.range(0.74, 0.8);
        // The vines come before the pumpkins so that the fruit lies on top of them.
        for (int i = 0; i < 18; ++i) {
            const QPointF b(sx + m.spread(120), 318 + m.range(0, 56));
            QPainterPath vine;
            vine.moveTo(b);
            vine.quadTo(b + QPointF(m.spread(14), m.range(-4, 4)), b + QPointF(m.spread(26), m.range(-3, 3)));
            mid.stroke(vine, 1.2, QColor(110, 120, 60), Material::Grass, 2);
        }
        std::vector<QPointF> spots;
        for (int i = 0; i < 16; ++i)
            spots.emplace_back(sx + m.spread(130), 318 + m.range(0, 58));
        // Smaller y is further away, so sorting by y paints the patch from far to near and nearer
        // pumpkins overlap those behind.
        std::sort(spots.begin(), spots.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
        bool scarecrowDone = false;
        for (const QPointF& p : spots) {
            // The scarecrow slips into the sorted order just before the first pumpkin beyond 346.
            // With spots at 320, 340, 350 and 370 it is drawn after the second, so the last two
            // lie in front of its foot. The flag keeps it to one.
            if (!scarecrowDone && p.y() > 346) {
                scarecrow(mid, {sx, 348}, 100, m);
                scarecrowDone = true;
            }
            pumpkin(mid, p, m.range(16, 28), m);
        }
        // Reached when no spot lies beyond 346, in which case the whole patch is behind the
        // scarecrow.
        if (!scarecrowDone)
            scarecrow(mid, {sx, 348}, 100, m);
        for (int i = 0; i < 7; ++i)
            chicken(mid, {m.range(w * 0.05, w * 0.45), m.range(384, 412)}, m.range(15, 19), m.chance(0.5), m);
        logPile(mid, {w * 0.88, 424}, 64, 32, m);
        duck(mid, {w * 0.68, 410}, 20, false, false, m);
        duck(mid, {w * 0.72, 414}, 21, true, false, m);
        sack(mid, {w * 0.6, 340}, 24, m);
        sack(mid, {w * 0.64, 344}, 22, m);

        auto& front = c.layer({.dropShadow = 0.4, .dropOffset = 6, .dropSoftness = 4});
        Rng f = rng.fork(5);
        // A raked pile of leaves, the rake left leaning in it.
        leafDrift(front, {w * 0.04, 468}, 34, 12, f);
        gardenTool(front, {w * 0.08, 470}, {w * 0.02, 408}, 1, f);
        roundBale(front, {w * 0.17, 470}, 56, f, true);
        roundBale(front, {w * 0.29, 466}, 48, f, true);
        wheelbarrow(front, {w * 0.45, 468}, 72, f);
        for (int i = 0; i < 3; ++i)
            chicken(front, {w * (0.57 + 0.07 * i) + f.spread(6), 446 + f.range(0, 20)}, f.range(20, 24), f.chance(0.5), f);
        basket(front, {w * 0.78, 468}, 36, f);
        sack(front, {w * 0.7, 472}, 40, f);
        pumpkin(front, {w * 0.87, 472}, 36, f);
        pumpkin(front, {w * 0.96, 462}, 28, f);
        leafDrift(front, {w * 0.62, 474}, 44, 9, f);
    }

    // The orchard at picking time: old apple trees, a ladder in one, baskets and crates under
    // them, bee skeps by the wall.
    static void orchard(LitCanvas& c, Rng& rng)
    {
        const double w = c.width(), h = c.height();
        distance(c, rng, 176, 252, true);
        auto& back = c.layer({.haze = 0.1, .dropShadow = 0.2});
        Rng r = rng.fork(3);
        meadow(back, {0, 246, w, h - 246}, r);
        path(back, {{w * 0.4, 278}, {w * 0.36, 320}, {w * 0.42, 380}, {w * 0.34, 430}, {w * 0.3, 480}}, 24, 110, r);
        // Each tree keeps to its own seventh of the width, between 0.2 and 0.8 of it. Neighbours
        // are therefore 0.4 to 1.6 sevenths apart, or 40 to 160 for a width of 700: uneven, but
        // never on the same spot.
        for (int i = 0; i < 7; ++i)
            autumnTree(back, {w * (i + r.range(0.2, 0.8)) / 7, 254}, r.range(76, 96), r, true);
        halfTimberedHouse(back, {w * r.range(0.1, 0.16), 266}, 110, 60, r);
        // Running from -5 to w + 5 puts both ends of the wall outside the picture.
        stoneWall(back, -5, w + 5, 276, 12, r);
        for (int i = 0; i < 4; ++i)
            leafDrift(back, {r.range(0, w), 282}, r.range(12, 20), r.range(3, 5), r);
        for (int k = 0; k < 3; ++k)
            skep(back, {w * 0.63 + k * 22, 294}, r.range(18, 22), r);
        bush(back, {w * 0.6, 292}, 22, r);
        bush(back, {w * 0.74, 294}, 20, r);
        geese(back, {w * r.range(0.22, 0.3), r.range(36, 50)}, 8, 7, r);
        // The youngest of the three big trees stands further off, in the back row's haze.
        const QPointF youngTree(w * r.range(0.88, 0.91), 340);
        back.pool(youngTree + QPointF(12, 2), 50, 9, QColor(60, 70, 30, 90));
        leafDrift(back, youngTree + QPointF(8, 4), 30, 6, r);
        autumnTree(back, youngTree, r.range(150, 162), r, true);

        auto& mid = c.layer({.dropShadow = 0.35, .dropOffset = 6, .dropSoftness = 4});
        Rng m = rng.fork(4);
        // The first two places carry trees in this layer. The third only sets baskets and crates
        // near the young tree, which the back layer draws at 0.88 to 0.91 of the width from
        // another stream, so the two ranges have to be kept close by hand.
        const double tx[3] = {w * m.range(0.14, 0.18), w * m.range(0.6, 0.63), w * m.range(0.86, 0.9)};
        // The cart waits at the head of the path, where the harvest goes.
        mid.contactShadow({w * 0.39, 324}, 80, 6, 0.55);
        hayCart(mid, {w * 0.38, 322}, 124, m, 1);
        gardenTool(mid, {w * 0.49, 328}, {w * 0.54, 314}, 1, m);
        // A stack of full crates waiting to be carted, baskets along the trees' row.
        const double sx = w * 0.76;
        for (int k = 0; k < 3; ++k)
            appleCrate(mid, {sx + (k - 1) * 31, 344}, 30, m);
        // Two crates on three: the lower ones are centred at -31, 0 and 31 from sx, these at -15.5
        // and 15.5, over the joints and 16 higher.
        for (int k = 0; k < 2; ++k)
            appleCrate(mid, {sx + (k - 0.5) * 31, 344 - 16}, 29, m);
        for (int k = 0; k < 3; ++k)
            basket(mid, {w * (0.32 + 0.05 * k) + m.spread(4), 352 + m.spread(3)}, m.range(20, 24), m);
        sack(mid, {w * 0.44, 356}, 24, m);
        // Two old trees of different ages nearer the path.
        const double th[2] = {m.range(230, 250), m.range(196, 212)};
        const double ty[2] = {380, 372};
        // Shade, leaves and tree are laid in that order, and the first two scale with the tree's
        // height. At 240 the shade is about 77 by 14 and the leaf drift 48 by 9.
        for (int k = 0; k < 2; ++k) {
            const QPointF base(tx[k], ty[k] + m.range(-4, 4));
            mid.pool(base + QPointF(12, 2), th[k] * 0.32, th[k] * 0.06, QColor(60, 70, 30, 90));   // the crown's shade on the grass
            leafDrift(mid, base + QPointF(8, 4), th[k] * 0.2, 9 * th[k] / 240, m);
            autumnTree(mid, base, th[k], m, true);
        }
        // Both ladders are drawn after the trees so that they lean against them from the front.
        // The foot stands further from the trunk than the top, 44 against 18 here and 40 against
        // 16 on the other tree.
        ladder(mid, {tx[1] + 44, 380}, {tx[1] + 18, 226}, 12, m);
        ladder(mid, {tx[0] - 40, 378}, {tx[0] - 16, 236}, 11, m);
        // Windfalls in the grass, tufts of it and a kite over the orchard.
        kite(mid, {w * m.range(0.62, 0.7), 70}, 14, m);
        for (int i = 0; i < 40; ++i) {
            const QPointF q(m.range(0, w), m.range(380, 410));
            const double rr = m.range(2.6, 3.4);
            // The shadow falls to the lower right and the glint sits at the upper left, as the sun
            // asks. For a radius of 3 the shadow moves by 1.2 and 2.1, and the glint by about 1
            // each way.
            mid.contactShadow(q + QPointF(rr * 0.4, rr * 0.7), rr * 1.3, rr * 0.5, 0.55);
            mid.fill(ellipse(q, rr, rr * 0.9), pickVaried(kApples, m, 0.06), Material::Plain, Relief::dome(3, 1));
            mid.paint(ellipse(q + QPointF(-rr * 0.35, -rr * 0.35), rr * 0.3, rr * 0.22), QColor(255, 240, 220, 150));
        }
        for (int k = 0; k < 3; ++k) {
            const double y = 386 + m.range(0, 8);
            basket(mid, {tx[k] + m.range(34, 46), y}, m.range(24, 30), m);
            // Kept because the crate that may stand on top is sized from it: with cw 30 it is 28.5
            // wide and 16.5 higher.
            const double cw = m.range(30, 36);
            appleCrate(mid, {tx[k] - m.range(40, 52), y + 2}, cw, m);
            if (m.chance(0.6))
                appleCrate(mid, {tx[k] - m.range(40, 52) + m.spread(3), y + 2 - cw * 0.55}, cw * 0.95, m);
        }
        bench(mid, {w * 0.68, 392}, 44, m);
        // A picnic in the shade of the first tree, a spade and a pail left in the grass.
        picnic(mid, {w * 0.3, 358}, 70, m);
        gardenTool(mid, {w * 0.04, 352}, {w * 0.11, 340}, 2, m);
        bucket(mid, {w * 0.9, 352}, 15, m);
        strawClump(mid, {w * 0.96, 350}, 14, m);
        basket(mid, {w * 0.84, 356}, 20, m);
        for (int k = 0; k < 3; ++k)
            flowerPot(mid, {w * 0.3 + k * 22, 404 + m.spread(2)}, m.range(18, 22), m);
        sack(mid, {w * 0.72, 410}, 26, m);
        basket(mid, {w * 0.77, 412}, 24, m);
        duck(mid, {w * 0.6, 412}, 20, true, false, m);
        duck(mid, {w * 0.64, 416}, 19, true, false, m);
        basket(mid, {w * 0.67, 374}, 22, m);

        auto& front = c.layer({.dropShadow = 0.4, .dropOffset = 6, .dropSoftness = 4});
        Rng f = rng.fork(5);
        double x = f.range(4, 14);
        for (int k = 0; k < 3; ++k) {
            appleCrate(front, {x + 22, 468}, 44, f);
            x += 45;
        }
        // After the loop x has moved on by 135, so these offsets count back from there. From a
        // start of 10 the lower crates stand at 32, 77 and 122, and the upper two at 77 and 121,
        // right above the second and third.
        appleCrate(front, {x - 68, 442}, 42, f);
        appleCrate(front, {x - 24, 444}, 42, f);
        wheelbarrow(front, {w * 0.47, 468}, 76, f);
        duck(front, {w * 0.36, 462}, 26, false, false, f);
        barrel(front, {w * 0.64, 470}, 44, f);
        basket(front, {w * 0.73, 472}, 40, f);
        basket(front, {w * 0.81, 462}, 32, f);
        sack(front, {w * 0.9, 472}, 42, f);
        pumpkin(front, {w * 0.98, 474}, 30, f);
        leafDrift(front, {w * 0.57, 476}, 50, 9, f);
    }

    // The start page: the lane into the village between cottages, the church beyond, the
    // harvest stacked by the gates.
    static void lane(LitCanvas& c, Rng& rng)
    {
        const double w = c.width(), h = c.height();
        distance(c, rng, 196, 280, true);
        auto& back = c.layer({.haze = 0.1, .dropShadow = 0.25});
        Rng r = rng.fork(3);
        meadow(back, {0, 274, w, h - 274}, r);
        path(back, {{w * 0.52, 286}, {w * 0.5, 330}, {w * 0.53, 390}, {w * 0.5, 450}, {w * 0.46, 510}}, 40, 190, r);
        for (int i = 0; i < 3; ++i)
            autumnTree(back, {w * (0.12 + 0.36 * i) + r.spread(10), 282}, r.range(110, 140), r);
        // The tower and the houses go down in order of their foot, 286, 292, 294, 316 and 320, so
        // nearer buildings overlap further ones. A new building belongs at its place in that
        // order.
        churchTower(back, {w * 0.56, 286}, 30, 118, r);
        halfTimberedHouse(back, {w * 0.36, 292}, 96, 60, r);
        halfTimberedHouse(back, {w * 0.72, 294}, 100, 62, r);
        halfTimberedHouse(back, {w * 0.14, 316}, 150, 82, r);
        halfTimberedHouse(back, {w * 0.9, 320}, 140, 84, r);
        for (int i = 0; i < 4; ++i)
            flowerPot(back, {w * (0.3 + 0.04 * i), 326 + r.spread(2)}, r.range(16, 20), r);
        barrel(back, {w * 0.68, 330}, 20, r);
        sack(back, {w * 0.72, 332}, 18, r);
        // The two fences leave the stretch from 0.4 to 0.62 of the width open, where the path
        // passes at about half the width.
        fence(back, 0, w * 0.4, 350, 16, r);
        fence(back, w * 0.62, w, 354, 16, r);

        auto& front = c.layer({.dropShadow = 0.4, .dropOffset = 6, .dropSoftness = 4});
        Rng f = rng.fork(5);
        // First in the front layer, so the bales and the pumpkins drawn after it can overlap its
        // trunk.
        autumnTree(front, {w * 0.05, 480}, 280, f);
        roundBale(front, {w * 0.24, 430}, 50, f, true);
        roundBale(front, {w * 0.33, 440}, 46, f, true);
        pumpkinPile(front, {w * 0.27, 490}, 170, f);
        appleCrate(front, {w * 0.44, 488}, 40, f);
        appleCrate(front, {w * 0.44, 466}, 38, f);
        hayCart(front, {w * 0.78, 440}, 120, f, 2);
        sack(front, {w * 0.64, 492}, 34, f);
        pumpkin(front, {w * 0.72, 494}, 28, f);
        basket(front, {w * 0.84, 494}, 32, f);
        pumpkin(front, {w * 0.94, 496}, 34, f);
        leafDrift(front, {w * 0.56, 500}, 44, 9, f);
    }

    // The about page: stubble fields outside the village, bales waiting to be carted in, the
    // scarecrow in the last of the pumpkins.
    static void fields(LitCanvas& c, Rng& rng)
    {
        const double w = c.width(), h = c.height();
        distance(c, rng, 210, 300, true);
        auto& back = c.layer({.haze = 0.1, .dropShadow = 0.25});
        Rng r = rng.fork(3);
        meadow(back, {0, 290, w, h - 290}, r);
        for (int i = 0; i < 4; ++i)
            autumnTree(back, {w * (0.08 + 0.2 * i), 296}, r.range(90, 120), r);
        barn(back, {w * 0.78, 304}, 120, 62, r);
        logPile(back, {w * 0.62, 312}, 40, 20, r);
        fence(back, -5, w + 5, 334, 15, r);
        geese(back, {w * r.range(0.3, 0.4), r.range(60, 80)}, 9, 9, r);
        // The crows sit on the fence drawn above, and their height repeats its numbers: 334 - 15 *
        // 0.72 - 1 = 322.2. If the fence moves or changes height, this has to follow.
        for (int i = 0; i < 3; ++i)
            crow(back, {w * r.range(0.05, 0.5), 334 - 15 * 0.72 - 1}, r.range(9, 11), r.chance(0.5), r);
        auto& front = c.layer({.dropShadow = 0.4, .dropOffset = 6, .dropSoftness = 4});
        Rng f = rng.fork(5);
        // Bales step down by 10 as they go right, from 372 to 402, so each is drawn in front of
        // the one before. The y uses 10.0 because a non-constant int would be a narrowing
        // conversion inside the braces.
        for (int i = 0; i < 4; ++i)
            roundBale(front, {w * (0.08 + 0.13 * i) + f.spread(8), 372.0 + 10.0 * i}, f.range(40, 50), f, i % 2 == 0);
        scarecrow(front, {w * 0.72, 420}, 96, f);
        // Placed from the scarecrow's foot and height: 420 - 96 * 0.68 - 1 is about 353.7, and 30
        // to the right of its pole. Moving or resizing the scarecrow means changing this line too.
        crow(front, {w * 0.72 + 30, 420 - 96 * 0.68 - 1}, 11, false, f);
        for (int i = 0; i < 9; ++i)
            pumpkin(front, {w * 0.72 + f.spread(90), f.range(400, 440)}, f.range(16, 24), f);
        hayCart(front, {w * 0.36, 470}, 130, f);
        roundBale(front, {w * 0.9, 492}, 60, f, true);
        basket(front, {w * 0.08, 488}, 34, f);
        pumpkin(front, {w * 0.16, 494}, 30, f);
    }
};

} // namespace

// The class is local to this source file, so this function is the way for other code to get the
// theme. The caller owns the result.
std::unique_ptr<Theme> makeAutumnVillageTheme() { return std::make_unique<AutumnVillageTheme>(); }

} // namespace zorvik::art
