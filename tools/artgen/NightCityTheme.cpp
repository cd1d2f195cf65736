/*
 * Paints five night pictures, each in a function of its own that the theme's switch picks. A scene
 * opens a LitCanvas under one shared moon, paints the unlit sky, then lays down depth layers from
 * far to near, so order in the code is order in depth. Shapes go through a Brush, which ties
 * together the current layer, the scene's Glows and a random stream. Lamplight gathers in Glows
 * while a layer is painted and is flushed before the next layer begins, so nearer things cover it.
 * Random streams are forked by number, which lets each group of objects draw its own variations.
 */
#include "Theme.h"
#include "themes/nightcity/Night.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zorvik::art {

namespace {

using namespace nightcity;

// The moon, high on the left, is the one key light: dim and blue. Everything warm in the
// picture is lamplight, added as glows once each layer is lit.
Light moonlight()
{
    // The fields set here replace the defaults of Light. Since the five scenes all take their
    // light from this function, a change to one value shifts the mood of the whole theme at once.
    Light l;
    // Screen y runs downwards, so a negative y means light from above, and a negative x means from
    // the left. The moon painted in each sky also stands on the left; if one moves to the other
    // side, the other has to follow, or shading and moon disagree.
    l.toLight = QVector3D(-0.52f, -0.6f, 0.6f).normalized();
    l.sun = QColor(196, 210, 255);
    l.sunStrength = 0.8;
    l.ambient = QColor(96, 92, 160);
    l.ambientStrength = 0.45;
    l.haze = QColor(74, 64, 122);
    l.shadowLength = 1.0;
    // A shadowed surface loses 0.6 of the sun, so of the strength 0.8 set above about 0.32 is left
    // there, beside the ambient light.
    l.shadowDarkness = 0.6;
    l.occlusion = 0.55;
    return l;
}

// House fronts side by side from x0 to x1 standing on `bottom`, their tops between the bounds.
void facadeRow(Brush& b, double x0, double x1, double bottom, double topHigh, double topLow, bool shops)
{
    // x is the left edge of the next front. Callers start it a few pixels outside the picture and
    // end beyond the right edge, so the picture cuts through a house instead of showing where the
    // row stops.
    double x = x0;
    while (x < x1) {
        // The key comes from the front's position, so each house has its own stream. The 1000
        // keeps the value positive for a start left of zero: x = -6 gives 958, while a negative
        // double has no defined conversion to an unsigned integer.
        SeededRandom r = b.rng.fork(std::uint64_t(x * 7 + 1000));
        Brush hb{b.layer, b.glows, r};
        // The last front may stand out past x1, but by no more than 20. With 30 pixels left the
        // width is at most 50. As x is below x1 here, the width is always above 20, so the loop
        // moves on and ends.
        const double w = std::min(r.range(84, 140), x1 - x + 20);
        FacadeStyle st = randomFacade(r);
        st.shopFloor = shops;
        // y grows downwards, so topHigh is the smaller number. In the market, tops between 64 and
        // 112 over a street at 286 give fronts 174 to 222 pixels high.
        const double top = r.range(topHigh, topLow);
        facade(hb, QRectF(x, top, w, bottom - top), st);
        x += w + r.range(0, 3);
    }
}

// Holds no data: the scene functions are static and get what they need from the Scenery, so one
// theme object can paint the pictures in any order.
class NightCityTheme : public Theme {
public:
    void paint(Scenery& s, Picture picture) override
    {
        // There is no default branch, so a compiler that warns about unhandled enumerators can
        // point here when Picture grows. A value without a case would leave the picture unpainted.
        switch (picture) {
        case Picture::Level1: market(s); break;
        case Picture::Level2: harbour(s); break;
        case Picture::Level3: rooftops(s); break;
        case Picture::StartPage: tramStop(s); break;
        case Picture::AboutPage: terrace(s); break;
        }
    }

private:
    // A night market in an old street: shop fronts behind a row of lit stalls, crates and
    // carts on the cobbles in front, lanterns strung across.
    static void market(Scenery& s)
    {
        const double w = s.width(), h = s.height();
        SeededRandom& rng = s.rng();
        LitCanvas canvas(s, moonlight());
        Glows glows;
        {
            // The backdrop's painter is good only until the first layer() call, which is why it
            // lives in a block of its own. The later blocks do the same for their layer
            // references.
            QPainter& p = canvas.backdrop();
            SeededRandom sky = rng.fork(1);
            nightSky(p, sky, QRectF(0, 0, w, h), QPointF(236, 34), 190);
            farSkyline(p, sky, w, 180, 40, 100, QColor(64, 54, 104), 0.3);
        }
        // The line where house fronts meet the cobbles. Stalls, lamps, goods and the path are
        // placed relative to it, so moving it moves the market as a whole.
        const double street = 286;
        {
            auto& L = canvas.layer({.haze = 0.1});
            SeededRandom r = rng.fork(2);
            Brush b{L, glows, r};
            facadeRow(b, -6, w + 6, street, 64, 112, true);
            nightfall(L, w, 40, street - 50, QColor(16, 14, 44, 120));
        }
        // Has to stand between the two layers. Flushed here, the glow of the shop windows lies
        // behind the stalls; after the next layer had begun it would fall over them instead.
        glows.flush(canvas);
        {
            auto& L = canvas.layer({.dropShadow = 0.35, .dropOffset = 5, .dropSoftness = 4});
            SeededRandom r = rng.fork(3);
            Brush b{L, glows, r};
            cobbles(b, QRectF(0, street, w, h - street), QColor(88, 82, 94));
            // The stalls' backs keep the strip of street behind them in shadow.
            for (int band = 0; band < 8; ++band)
                L.paint(rect(QRectF(0, street + band * 9, w, 9)), QColor(8, 6, 20, band < 6 ? 60 + band * 12 : 70 - (band - 5) * 25));
            // Warm light spilt from the shops on the pavement.
            for (double x = 20; x < w; x += r.range(50, 80))
                L.pool(QPointF(x, street + 8), r.range(24, 40), 7, QColor(255, 200, 130, 60));
            // Passers-by on the pavement behind the stalls.
            for (int i = 0; i < 9; ++i) {
                // The fork keys are spaced by group: 100 on for passers-by, 150 for shoppers, 170
                // for walkers, 200 on for stalls, 400 and 460 for the goods. A new group needs
                // numbers of its own to keep its stream apart.
                SeededRandom pr = r.fork(100 + i);
                Brush pb{L, glows, pr};
                person(pb, QPointF(pr.range(10, w - 10), street + pr.range(8, 18)), pr.range(30, 36), pr);
            }
            // The row of stalls, each throwing its warm light on the cobbles before it.
            const int trades[] = {0, 2, 1, 3, 6, 5, 7, 4};
            // The centres are kept because the path, worked out once the row is complete, leads up
            // to one of them.
            std::vector<double> stallCentres;
            double x = 6;
            // Starts at a random place in the list of trades and then steps through it, wrapping
            // at eight, so a trade comes back only after the other seven have had their turn.
            int k = r.integer(0, 7);
            while (x < w - 60) {
                // The last stall is cut to end 6 pixels before the right edge. The loop runs only
                // while x is below w - 60, so even a cut stall is more than 54 wide: at x = w - 70
                // it gets at most 64.
                const double sw = std::min(r.range(100, 135), w - 6 - x);
                SeededRandom sr = r.fork(200 + k);
                Brush sb{L, glows, sr};
                stall(sb, x, x + sw, street + 72, trades[k % 8]);
                stallCentres.push_back(x + sw * 0.5);
                // The light falls 12 pixels nearer than the stall's foot, on the cobbles before
                // it, and its radius follows the stall's width.
                glows.pool(QPointF(x + sw * 0.5, street + 84), sw * 0.55, 16, QColor(140, 92, 40, 130));
                x += sw + r.range(10, 18);
                ++k;
            }
            // A walking path runs from the front edge up between the goods to the stall in the
            // middle, the eye's way into the market.
            double target = w * 0.55;
            // Takes the stall centre nearest to 0.58 of the width. The starting value takes part
            // too and stays if no stall is closer. In a picture 640 wide it is 352, which is 19.2
            // away from the aim of 371.2; a stall at 390 is 18.8 away and wins, one at 395 does
            // not.
            for (double c : stallCentres)
                if (std::abs(c - w * 0.58) < std::abs(target - w * 0.58))
                    target = c;
            // Both functions below divide by the distance between these two, so the picture has to
            // reach below street + 80.
            const double pathTop = street + 80, pathBottom = h;
            // Half the path's width, growing in a straight line from 22 at the stalls to 62 at the
            // front edge, which makes the path seem to run away from the viewer.
            auto pathHalf = [&](double y) { return 22 + 40 * (y - pathTop) / (pathBottom - pathTop); };
            // The centre slides in a straight line from the chosen stall at the top to 0.47 of the
            // width at the bottom. The walkers and both groups of goods ask these two functions,
            // so a change here carries over to them.
            auto pathCentre = [&](double y) { return target + (w * 0.47 - target) * (y - pathTop) / (pathBottom - pathTop); };
            {
                // Feet have worn the stones of the path paler.
                QPainterPath worn;
                // Four corners are enough because centre and half width both change linearly with
                // y. The patch therefore has the same edges as the ones the goods are tested
                // against.
                worn.moveTo(pathCentre(pathTop) - pathHalf(pathTop), pathTop);
                worn.lineTo(pathCentre(pathTop) + pathHalf(pathTop), pathTop);
                worn.lineTo(pathCentre(pathBottom) + pathHalf(pathBottom), pathBottom);
                worn.lineTo(pathCentre(pathBottom) - pathHalf(pathBottom), pathBottom);
                worn.closeSubpath();
                // Alpha 26 of 255 is about a tenth, and paint() keeps the relief, so the stones
                // still show their shape under the lighter colour.
                L.paint(worn, QColor(190, 170, 150, 26));
            }
            // Shoppers at the stalls, and people walking the path.
            for (int i = 0; i < 5; ++i) {
                SeededRandom pr = r.fork(150 + i);
                Brush pb{L, glows, pr};
                double px = pr.range(20, w - 20);
                // Keeps shoppers from blocking the head of the path. Someone within 40 pixels of
                // it moves 80 to the right and so ends 40 to 120 pixels beyond it.
                if (std::abs(px - target) < 40)
                    px += 80;
                person(pb, QPointF(px, street + pr.range(76, 84)), pr.range(40, 46), pr);
            }
            for (int i = 0; i < 3; ++i) {
                SeededRandom pr = r.fork(170 + i);
                Brush pb{L, glows, pr};
                // The three walkers stand at about 380, 410 and 440. Their heights grow with i,
                // 42, 46 and 50 before the jitter, because lower in the picture means nearer, and
                // they are painted far to near so the nearer one overlaps.
                const double py = pathTop + 14 + i * 30 + pr.range(-4, 4);
                person(pb, QPointF(pathCentre(py) + pr.spread(pathHalf(py) * 0.4), py), 42 + i * 4 + pr.range(-2, 2), pr);
            }
            // Lamp posts between stalls, each with its pool of light on the cobbles.
            for (double lx : {r.range(110, 130), r.range(340, 360), r.range(560, 590)}) {
                // The key is taken from the lamp's x. The three ranges lie far apart, so the keys
                // differ.
                SeededRandom lr = r.fork(300 + int(lx));
                Brush lb{L, glows, lr};
                streetLamp(lb, QPointF(lx, street + 76), 96, lr.chance(0.5));
                glows.pool(QPointF(lx, street + 104), 86, 34, QColor(190, 120, 50, 170));
            }
            // Goods set out on the cobbles in clusters either side of the path, each kind of
            // thing once or twice, never twice alike; a bicycle and a scooter parked among them.
            {
                // The goods have their own stream, so changes in how many numbers the piles use
                // need not disturb the lanterns drawn from r afterwards.
                SeededRandom fr = r.fork(400);
                std::vector<int> deck;
                for (int round = 0; round < 4; ++round) {
                    // Ten kinds are shuffled by swapping each place with one at or before it, and
                    // four such rounds are joined to a deck of 40. Shuffling round by round puts
                    // each kind once into every ten cards, so none bunches up.
                    std::vector<int> kinds = {0, 1, 2, 3, 4, 6, 8, 9, 10, 11};
                    for (int i = int(kinds.size()) - 1; i > 0; --i)
                        std::swap(kinds[i], kinds[fr.integer(0, i)]);
                    deck.insert(deck.end(), kinds.begin(), kinds.end());
                }
                // Indexed by kind, so both arrays need 12 places for kinds up to 11. The last
                // position starts at -1000, far enough from any cx here that the 200 pixel rule
                // never holds back the first thing of a kind. The values carry over from row to
                // row, which also keeps equal things from standing close in neighbouring rows.
                int used[12] = {};
                double lastX[12];
                std::fill(std::begin(lastX), std::end(lastX), -1000.0);
                bool bikeDone = false, scooterDone = false;
                // Ordered far to near, since things in a later row are painted over those in an
                // earlier one.
                const double rows[] = {street + 100, street + 126, street + 152};
                for (int row = 0; row < 3; ++row) {
                    double cx = fr.range(-20, 10) + row * 8;
                    while (cx < w - 30) {
                        // A cluster: two to four things close together, overlapping a little.
                        const int n = fr.integer(2, 4);
                        const double cy = rows[row] + fr.range(-7, 7);
                        for (int m = 0; m < n && cx < w - 30; ++m) {
                            const double y = cy + fr.range(-4, 5);
                            // cx is a left edge, so 25 is added to test roughly the middle of a
                            // thing. On a hit the cluster ends and cx jumps to the far side of the
                            // path. The gap of at least 12 added after the cluster then takes it
                            // past the limit: 4 + 25 + 12 = 41 beyond the path's edge against the
                            // 30 tested for the same y.
                            if (std::abs(cx + 25 - pathCentre(y)) < pathHalf(y) + 30) {
                                cx = pathCentre(y) + pathHalf(y) + 4;
                                break;
                            }
                            // The next thing in the deck that is not already standing close by.
                            int kind = -1;
                            // Takes the first card that fits and leaves the ones passed over in
                            // the deck, so a kind refused here can still turn up farther on.
                            for (std::size_t look = 0; look < deck.size(); ++look) {
                                const int c = deck[look];
                                // The deck holds four cards of each kind, so the limits are set
                                // here: one bicycle, one scooter, at most three of the others, and
                                // 200 pixels between a thing and the last one of its kind.
                                if ((c == 10 && bikeDone) || (c == 11 && scooterDone) || (c < 10 && used[c] >= 3) || std::abs(lastX[c] - cx) < 200)
                                    continue;
                                kind = c;
                                deck.erase(deck.begin() + std::ptrdiff_t(look));
                                break;
                            }
                            // Nothing fits, either because similar things stand too near or
                            // because the limits are reached; at most 26 things can be placed,
                            // eight kinds three times plus the two vehicles. The cluster ends, but
                            // cx still moves on below, so the row comes to an end.
                            if (kind < 0)
                                break;
                            ++used[kind];
                            lastX[kind] = cx;
                            SeededRandom gr = fr.fork(500 + row * 40 + m * 7 + int(cx));
                            Brush gb{L, glows, gr};
                            double used_w = 0;
                            if (kind == 10) {
                                bicycle(gb, QPointF(cx + 22, y), gr.range(38, 46), vary(pickOf({QColor(40, 90, 160), QColor(160, 40, 50), QColor(40, 40, 44), QColor(70, 130, 80)}, gr), gr));
                                used_w = 48;
                                bikeDone = true;
                            } else if (kind == 11) {
                                // Too close to the edge for a scooter. The card is spent and cx
                                // stays, but scooterDone stays false, so another scooter card can
                                // still be placed in a later row.
                                if (cx > w - 80)
                                    continue;
                                scooter(gb, QPointF(cx + 28, y), 52, vary(pickOf({QColor(200, 60, 60), QColor(80, 160, 160), QColor(230, 200, 120)}, gr), gr), gr.chance(0.5));
                                used_w = 60;
                                scooterDone = true;
                            } else {
                                // The cat sits to the left of the pile, and moving cx by 14 lets
                                // the pile start beside it instead of on top of it.
                                if (gr.chance(0.18)) {
                                    cat(gb, QPointF(cx + 7, y + 3), gr.range(12, 16), pickOf({QColor(60, 56, 60), QColor(200, 140, 80), QColor(230, 230, 225)}, gr), gr.chance(0.5));
                                    cx += 14;
                                }
                                L.contactShadow(QPointF(cx + 26, y + 1), 30, 4.5, 0.7);
                                used_w = marketPile(gb, QPointF(cx, y), kind);
                            }
                            // The piles report the width they took up. Taking back up to 8 pixels
                            // makes neighbours overlap a little, like things pushed together.
                            cx += used_w - fr.range(0, 8);
                        }
                        cx += fr.range(12, 34);
                    }
                }
                // The front of the picture, nearest to us: bigger heaps either side of the path.
                SeededRandom nr = r.fork(460);
                // Each heap takes the next number, so two neighbours in the front row do not get
                // the same one.
                int nk = nr.integer(0, 4);
                for (double nx = nr.range(-10, 6); nx < w - 40;) {
                    const double y = h - nr.range(4, 9);
                    // The jump lands just on the limit: 6 + 30 is the 36 tested for, and the
                    // comparison is strict, so the same y would pass. As y is drawn again on each
                    // turn, the path's edge may shift slightly and the jump may repeat.
                    if (std::abs(nx + 30 - pathCentre(y)) < pathHalf(y) + 36) {
                        nx = pathCentre(y) + pathHalf(y) + 6;
                        continue;
                    }
                    SeededRandom gr = nr.fork(int(nx) + 7);
                    Brush gb{L, glows, gr};
                    L.contactShadow(QPointF(nx + 36, y + 1), 42, 6, 0.75);
                    nx += nearPile(gb, QPointF(nx, y), nk++, gr.range(1.25, 1.45)) + nr.range(4, 16);
                }
            }
            // Lanterns strung across the street.
            for (int i = 0; i < 3; ++i) {
                // The lanterns come last in the layer so they hang over stalls and people. Both
                // ends lie 5 pixels outside the picture, so a cord never ends in mid-air.
                const double y0 = r.range(60, 130), y1 = r.range(60, 130);
                stringLights(b, QPointF(-5, y0 + i * 8), QPointF(w + 5, y1 + i * 8), r.range(14, 30), 12 + i * 3, i != 1);
            }
        }
        // The last glows go down before finish(), after which the canvas takes no more painting.
        glows.flush(canvas);
        canvas.finish();
    }

    // The old harbour: a fish hall and its quay on the left, boats at their moorings, the far
    // shore's lights across the water, a lighthouse on the mole.
    static void harbour(Scenery& s)
    {
        const double w = s.width(), h = s.height();
        SeededRandom& rng = s.rng();
        LitCanvas canvas(s, moonlight());
        Glows glows;
        // The waterline of the far shore. Together with quayTop it bounds the water, and the two
        // also give each boat its depth.
        const double shore = 226;
        {
            QPainter& p = canvas.backdrop();
            SeededRandom sky = rng.fork(1);
            nightSky(p, sky, QRectF(0, 0, w, h), QPointF(150, 48), shore);
            farSkyline(p, sky, w, shore, 20, 70, QColor(70, 58, 110), 0.4);
        }
        {
            // The mole far out, its lighthouse, cranes of the port beyond.
            auto& L = canvas.layer({.haze = 0.3, .reliefScale = 0.8});
            SeededRandom r = rng.fork(2);
            Brush b{L, glows, r};
            hillTown(b, 300, w + 10, shore + 2, QPointF(w - 150, 118));
            nightfall(L, w, shore + 10, shore + 11, QColor(20, 18, 54, 95));
            L.fill(rect(QRectF(360, shore - 2, w - 360, 8)), QColor(80, 78, 92), Material::Stone, Relief::round(3, 1, 0));
            // The x of 610 is used again in the next layer for the lighthouse's reflection; move
            // both together.
            lighthouse(b, QPointF(610, shore), 70);
            crane(b, QPointF(420, shore), 60, QColor(170, 90, 60), true);
            crane(b, QPointF(500, shore), 48, QColor(160, 150, 70), false);
            for (double x = 440; x < 590; x += r.range(40, 55)) {
                SeededRandom br = r.fork(int(x));
                Brush bb{L, glows, br};
                boat(bb, QPointF(x, shore + 9), br.range(24, 32), vary(pickOf({QColor(60, 90, 140), QColor(150, 60, 50), QColor(220, 220, 210)}, br), br), br.integer(0, 1), br.chance(0.5));
            }
        }
        glows.flush(canvas);
        const double quayTop = 396;
        {
            auto& L = canvas.layer({.dropShadow = 0.3, .dropOffset = 5, .dropSoftness = 4});
            SeededRandom r = rng.fork(3);
            Brush b{L, glows, r};
            // Runs from 232 to 402, which is 6 pixels below the quay's edge at 396. The near quay
            // is painted over that overlap, so no gap can open between water and stone.
            const QRectF water(0, shore + 6, w, quayTop - shore);
            harbourWater(b, water);
            // The far shore's lights broken up on the water.
            SeededRandom rr = r.fork(9);
            // The reflections go straight to the colour painter, so they tint the water and leave
            // its relief and material alone.
            for (int i = 0; i < 22; ++i)
                reflections(L.colourPainter(), rr, QRectF(0, shore + 7, w, 90), rr.range(0, w), rr.range(1.5, 3.5), Colours::alpha(windowLight(rr), 0.45));
            // A reflection has to hang under what it mirrors: 610 is the lighthouse in the layer
            // behind, and 150 on the next line is the moon's x in the sky.
            reflections(L.colourPainter(), rr, QRectF(0, shore + 7, w, 160), 610, 6, QColor(255, 240, 190, 130));
            reflections(L.colourPainter(), rr, QRectF(0, shore + 7, w, 170), 150, 10, QColor(230, 235, 255, 110));
            // The fish hall on its own quay on the left.
            {
                SeededRandom hr = r.fork(10);
                Brush hb{L, glows, hr};
                L.fill(rect(QRectF(0, 318, 236, 10)), QColor(96, 92, 100), Material::Stone, Relief::flat(0));
                quay(hb, QRectF(0, 318, 236, 34), QColor(110, 104, 110));
                // The wall's foot is wet and green where the tide washes it; the wall lies
                // dark and broken in the water below.
                L.paint(rect(QRectF(0, 344, 236, 8)), QColor(20, 40, 34, 170));
                L.paint(rect(QRectF(0, 348, 236, 4)), QColor(8, 16, 14, 150));
                // The strips are 0.8 high at steps of 1.6, so as much water shows as wall, and
                // random ends break up the outline. Alpha fades from 110 at y = 353 to 23 at the
                // last strip, 367.4. Running the loop beyond about 371 would make it negative.
                for (double y = 353; y < 368; y += 1.6)
                    L.paint(rect(QRectF(hr.range(-4, 4), y, 236 + hr.range(-12, 4), 0.8)), QColor(40, 36, 52, int(110 - (y - 353) * 6)));
                // The hall's foot, 150 + 168 = 318, is the top of its quay. The annex ends on the
                // same line and at the quay's right edge, 236, so these rectangles have to change
                // together.
                fishHall(hb, QRectF(-4, 150, 170, 168));
                // A wide gable roof over the hall.
                L.fill(polygon({QPointF(-8, 152), QPointF(80, 112), QPointF(170, 152)}), QColor(80, 60, 60), Material::Wood, Relief::round(5, 4, 2));
                // Board joints are cut as full-width lines and clipped to the gable. The triangle
                // repeats the one filled above; if the roof changes shape, both need the new
                // corners.
                for (double y = 120; y < 152; y += 3.5)
                    L.carve(rect(QRectF(-8, y, 180, 0.5)).intersected(polygon({QPointF(-8, 152), QPointF(80, 112), QPointF(170, 152)})), -0.6);
                neonSign(hb, QRectF(30, 126, 100, 20), QString::fromUtf8("РЫБА"), QColor(70, 230, 255));
                // The hall's open doors with crates inside, and its market on the quay.
                FacadeStyle annex = randomFacade(hr);
                // The random style gives colours and windows, and the two flags are then set by
                // hand so that the annex always has a shop and things on its roof.
                annex.shopFloor = true;
                annex.roofProps = true;
                facade(hb, QRectF(166, 214, 70, 104), annex);
                for (double x = 10; x < 230; x += hr.range(18, 30)) {
                    const int what = hr.integer(0, 3);
                    const QPointF at(x, hr.range(326, 340));
                    if (what == 0)
                        barrel(hb, at, 12, 15, vary(QColor(130, 88, 52), hr));
                    else if (what == 1)
                        crate(hb, at, 16, 10, vary(QColor(150, 110, 70), hr));
                    else if (what == 2)
                        netPile(hb, at, 20, vary(pickOf({QColor(60, 110, 90), QColor(150, 60, 50), QColor(70, 80, 140)}, hr), hr));
                    else
                        bollard(hb, at, 9);
                }
                streetLamp(hb, QPointF(200, 332), 70, true);
                // Flags strung from the hall's eave down to the annex.
                {
                    QPainterPath line;
                    const QPointF from(168, 153), to(236, 214), via(214, 198);
                    line.moveTo(from);
                    line.quadTo(via, to);
                    L.stroke(line, 0.4, QColor(40, 40, 46), Material::Plain, 6, Qt::FlatCap, 5);
                    // Hangs eight flags at ninths of the cord and leaves both ends free. The point
                    // follows the same quadratic curve as quadTo above, so flags stay on the cord
                    // if the three points move. For k = 3 the weights are 4/9, 4/9 and 1/9, which
                    // gives about (196, 179.8).
                    for (int k = 1; k < 9; ++k) {
                        const double t = k / 9.0;
                        const QPointF p = from * (1 - t) * (1 - t) + via * 2 * t * (1 - t) + to * t * t;
                        L.fill(polygon({p + QPointF(-2.6, 0), p + QPointF(2.6, 0.6), p + QPointF(0, 6)}),
                               pickOf({QColor(220, 60, 50), QColor(240, 200, 60), QColor(60, 120, 200), QColor(240, 240, 230), QColor(60, 160, 90)}, hr),
                               Material::Cloth, Relief::round(6, 0.8, 5));
                    }
                }
            }
            nightfall(L, w, 140, 330, QColor(16, 14, 44, 100));
            // Boats at their moorings, small out towards the far shore and big near the quay;
            // each lies on its own broken reflection with a ripple along its waterline.
            struct Mooring { double x, y, len; int kind; };
            // Boats are painted in list order, and the place in the list also picks each one's
            // random stream. Inserting a boat in the middle therefore changes the look of those
            // after it; adding at the end does not.
            const Mooring moor[] = {{300, 262, 36, 1}, {385, 268, 30, 2}, {560, 262, 40, 0}, {470, 284, 46, 1}, {270, 300, 54, 0}, {610, 300, 40, 2},
                                    {380, 330, 74, 0}, {560, 346, 86, 0}, {340, 302, 32, 2}, {505, 368, 40, 2}, {90, 386, 56, 2}, {200, 388, 66, 1}, {600, 386, 60, 2}};
            pontoon(b, -6, 250, 370);
            {
                L.fill(polygon({QPointF(70, 352), QPointF(84, 352), QPointF(90, 368), QPointF(76, 368)}), QColor(110, 84, 58), Material::Wood, Relief::flat(2.5));
                for (double y = 355; y < 368; y += 3)
                    L.carve(rect(QRectF(70, y, 22, 0.5)), -0.5);
            }
            {
                SeededRandom br = r.fork(60);
                Brush bb{L, glows, br};
                buoy(bb, QPointF(420, 304), 5, QColor(200, 50, 50));
                buoy(bb, QPointF(520, 316), 6, QColor(50, 160, 90));
                buoy(bb, QPointF(330, 262), 3.5, QColor(230, 180, 50));
                buoy(bb, QPointF(470, 372), 7, QColor(230, 180, 50));
                // Crates and a barrel adrift, a mooring float's line.
                floatingCrate(bb, QPointF(300, 356), 9, QColor(150, 110, 70));
                floatingCrate(bb, QPointF(312, 360), 7, QColor(70, 120, 170));
                floatingCrate(bb, QPointF(650 * 0.72, 284), 5, QColor(170, 120, 70));
                // A row of small floats that bows by 2 pixels. 3.1 is almost pi, so the sine is
                // near zero at both ends and the line starts and finishes at about y = 376, rising
                // to 374 in the middle.
                for (double fx = 262; fx < 470; fx += 9) {
                    const double t = (fx - 262) / 208;
                    L.fill(ellipse(QPointF(fx, 376 + std::sin(t * 3.1) * -2), 2.2, 1.3), pickOf({QColor(230, 230, 220), QColor(220, 90, 60)}, br), Material::Plain, Relief::dome(1.5, 0.4));
                }
            }
            int i = 0;
            for (const Mooring& m : moor) {
                // Thirteen boats use the keys 20 to 32. Key 40 is taken by the heaps on the quay,
                // so the list has room for twenty.
                SeededRandom br = r.fork(20 + i);
                Brush bb{L, glows, br};
                const QColor hull = vary(pickOf({QColor(60, 90, 150), QColor(170, 60, 50), QColor(225, 222, 210), QColor(50, 110, 90), QColor(200, 150, 50)}, br), br);
                const double x = m.x + br.spread(6);
                // 0 at the far shore and 1 at the near quay. A boat at y = 300 has 74 / 170, about
                // 0.44, and may carry a gull; one at 284 has 0.34 and gets none, as a bird there
                // would look too large.
                const double depth = (m.y - shore) / (quayTop - shore);
                // The order builds the boat up from the water: a dark pool, the hull's broken
                // reflection, the boat over both, and last the ripple, which covers the line where
                // hull and water meet.
                L.pool(QPointF(x, m.y + m.len * 0.08), m.len * 0.6, m.len * 0.08, QColor(8, 10, 24, 150));
                reflections(L.colourPainter(), br, QRectF(0, m.y + 2, w, m.len * 0.45), x, m.len * 0.42, Colours::alpha(Colours::shade(hull, 0.7), 0.55));
                boat(bb, QPointF(x, m.y), m.len, hull, m.kind, br.chance(0.5), i);
                waterlineRipple(bb, QPointF(x, m.y + m.len * 0.03), m.len * 0.95);
                if (m.len > 50)
                    lifebuoy(bb, QPointF(x + br.spread(m.len * 0.2), m.y - m.len * 0.09), 2.5);
                if (depth > 0.4 && br.chance(0.7))
                    gull(bb, QPointF(x + br.spread(m.len * 0.3), m.y - m.len * 0.2), 6, 0.3, br.chance(0.5));
                ++i;
            }
            // Gulls over the water, smaller the farther out they fly.
            {
                SeededRandom gr = r.fork(61);
                Brush gb{L, glows, gr};
                for (int k = 0; k < 16; ++k) {
                    const double y = gr.range(50, 250);
                    // Before the jitter the span is 6 at y = 60 and 16 at y = 250, so birds low
                    // over the near water are the largest.
                    const double span = 6 + 10 * (y - 60) / 190 + gr.range(-1, 2);
                    gull(gb, QPointF(gr.range(k < 5 ? 20 : 180, k < 5 ? 300 : w - 20), k < 5 ? gr.range(30, 100) : y), span, gr.range(0.4, 1.4), gr.chance(0.5));
                }
            }
            // The near quay: coping at the water, flags that run out towards the far shore, and
            // the fishermen's things in heaps: nets over barrels, rope round the bollards, pots
            // stacked on fish boxes; a fish stall at each end.
            quayDeck(b, QRectF(0, quayTop, w, h - quayTop + 4), QColor(112, 106, 114), w * 0.45);
            // These two pools belong to the street lamps painted at the end of the layer, at the
            // same x and 2 pixels higher. A lamp that moves has to take its pool along.
            glows.pool(QPointF(124, quayTop + 42), 70, 20, QColor(150, 100, 50, 120));
            glows.pool(QPointF(w - 130, quayTop + 42), 70, 20, QColor(150, 100, 50, 120));
            for (double bx : {30.0, 170.0, 300.0, 430.0, 560.0}) {
                SeededRandom br = r.fork(int(bx) + 900);
                Brush bb{L, glows, br};
                // The rope ring below uses the same shifted x as the bollard, so it stays round
                // its post.
                const double x = bx + br.spread(8);
                bollard(bb, QPointF(x, quayTop + 8), 9);
                QPainterPath wrap;
                wrap.addEllipse(QPointF(x, quayTop + 4.5), 4, 1.5);
                L.stroke(wrap, 1.0, QColor(200, 170, 120), Material::Straw, 8, Qt::RoundCap, 6);
            }
            // Lines from the near boats' bows to the bollards, sagging.
            for (const auto& [from, to] : {std::pair{QPointF(66, 380), QPointF(30, quayTop + 3)}, std::pair{QPointF(172, 380), QPointF(170, quayTop + 3)},
                                           std::pair{QPointF(575, 379), QPointF(560, quayTop + 3)}}) {
                QPainterPath line;
                line.moveTo(from);
                // The control point lies 6 below the middle of the line, and a quadratic curve
                // goes half the way to it, so the rope sags by 3 pixels.
                line.quadTo((from + to) * 0.5 + QPointF(0, 6), to);
                L.stroke(line, 0.8, QColor(200, 170, 120), Material::Straw, 3, Qt::RoundCap, 2);
            }
            {
                SeededRandom sr = r.fork(41);
                Brush sb{L, glows, sr};
                stall(sb, 8, 112, h - 2, 6);
                stall(sb, w - 118, w - 10, h - 2, 0);
            }
            {
                SeededRandom qr = r.fork(40);
                [[maybe_unused]] Brush qb{L, glows, qr};
                // Heaps, each two or three things together; the middle kept open towards the
                // steps down to the water.
                struct Heap { double x, y; int first, second; };
                std::vector<Heap> heaps;
                // A running number picks what lies in each heap and grows by a random step, so
                // neighbours differ. Its remainder by 9 gives the first pile and (combo * 5 + 3) %
                // 8 the second. For combo 8 that is 8 and 43 % 8 = 3, and the 3 is turned into 2.
                int combo = qr.integer(0, 8);
                for (int row = 0; row < 3; ++row)
                    for (int col = 0; col < 5; ++col) {
                        // Every other row is shifted by 36 so the heaps do not line up in columns.
                        // Places beyond w - 170 are dropped to leave room for the stall at the
                        // right end.
                        const double x = 116 + col * 84 + (row % 2) * 36 + qr.spread(18);
                        if (x > w - 170)
                            continue;
                        combo += qr.integer(1, 3);
                        const int second = (combo * 5 + 3) % 8;
                        // Barrels only as the first of a heap, so they do not crowd the quay.
                        heaps.push_back({x, quayTop + 24 + row * 24 + qr.spread(5), combo % 9, second == 3 ? 2 : second});
                    }
                bool catDone = false;
                int hk = 0;
                // The heaps were listed row by row from the water's edge forwards, so painting
                // them in that order lets the nearer ones overlap the farther.
                for (const Heap& hp : heaps) {
                    // The key is counted up before a heap can be skipped, so a skipped heap does
                    // not change the look of those after it.
                    SeededRandom pr = qr.fork(hk++);
                    // Two piles of the same kind 5 side by side are left out. It can happen, for
                    // example, with combo 50: 50 % 9 is 5 and 253 % 8 is 5.
                    if (hp.first == 5 && hp.second == 5)
                        continue;
                    Brush pb{L, glows, pr};
                    const QPointF at(hp.x + pr.spread(6), hp.y + pr.spread(3));
                    L.contactShadow(at + QPointF(30, 2), 38, 5, 0.75);
                    double used;
                    // Kind 8 is put together here and not by harbourPile(): two barrels side by
                    // side with the net 17 pixels above their feet, hence the fixed width of 40.
                    if (hp.first == 8) {   // nets heaped on barrels
                        barrel(pb, at + QPointF(9, 0), 16, 20, vary(QColor(130, 88, 52), pr));
                        barrel(pb, at + QPointF(26, 2), 15, 19, vary(QColor(118, 80, 50), pr));
                        netPile(pb, at + QPointF(18, -17), 34, vary(pickOf({QColor(60, 110, 90), QColor(150, 60, 50), QColor(70, 80, 140), QColor(190, 150, 60)}, pr), pr));
                        used = 40;
                    } else {
                        used = harbourPile(pb, at, hp.first);
                    }
                    // The second pile starts 2 to 8 pixels inside the first and stands a little
                    // lower, so it reads as lying in front of it. The total width then places the
                    // cat.
                    used += harbourPile(pb, at + QPointF(used - pr.range(2, 8), pr.range(2, 6)), hp.second);
                    // catDone keeps it to one cat on the whole quay.
                    if (!catDone && pr.chance(0.4)) {
                        cat(pb, at + QPointF(used + 4, 4), 13, pickOf({QColor(60, 56, 60), QColor(200, 140, 80), QColor(150, 150, 150)}, pr), pr.chance(0.5));
                        catDone = true;
                    }
                }
            }
            streetLamp(b, QPointF(124, quayTop + 40), 100, false);
            streetLamp(b, QPointF(w - 130, quayTop + 40), 100, true);
        }
        glows.flush(canvas);
        canvas.finish();
    }

    // Over the rooftops: tanks, aerials and washing on the roofs in front, the towers of the
    // centre behind with a hotel's sign, the moon above.
    static void rooftops(Scenery& s)
    {
        const double w = s.width(), h = s.height();
        SeededRandom& rng = s.rng();
        LitCanvas canvas(s, moonlight());
        Glows glows;
        {
            QPainter& p = canvas.backdrop();
            SeededRandom sky = rng.fork(1);
            nightSky(p, sky, QRectF(0, 0, w, h), QPointF(70, 44), 250);
            farSkyline(p, sky, w, 250, 70, 160, QColor(60, 52, 102), 0.35);
        }
        {
            // The block across the way: tall fronts, their roofs against the sky.
            auto& L = canvas.layer({.haze = 0.22});
            SeededRandom r = rng.fork(2);
            Brush b{L, glows, r};
            facadeRow(b, -6, w + 6, 330, 130, 210, false);
            nightfall(L, w, 150, 340, QColor(16, 14, 44, 90));
            roofSign(b, QPointF(r.range(380, 480), 150), 110, QStringLiteral("HOTEL"), QColor(255, 80, 150));
        }
        glows.flush(canvas);
        {
            auto& L = canvas.layer({.dropShadow = 0.35, .dropOffset = 6, .dropSoftness = 5});
            SeededRandom r = rng.fork(3);
            // The roof behind ours: its front with rooms lit, its deck with chimneys and aerials.
            {
                SeededRandom mr = r.fork(10);
                Brush mb{L, glows, mr};
                // Several houses side by side under one roof line.
                double fx = -6;
                QColor wall;
                // Houses are set edge to edge up to x = 468, just short of the block that starts
                // at 470. The last one is cut to fit, however narrow the rest is, so the row ends
                // there.
                while (fx < 468) {
                    SeededRandom fr = mr.fork(int(fx) + 500);
                    Brush fb{L, glows, fr};
                    FacadeStyle st = randomFacade(fr);
                    // These settings override the random style so that the houses share one flat
                    // roof line and storey height and nothing sticks up through the deck painted
                    // over them.
                    st.shopFloor = false;
                    st.roofProps = false;
                    st.roof = 0;
                    st.storey = 34;
                    const double fw = std::min(fr.range(120, 180), 468 - fx);
                    facade(fb, QRectF(fx, 296, fw, 186), st);
                    // After the loop this holds the colour of the last house, which the roof's
                    // edge takes up. The loop always runs at least once, so the colour is set.
                    wall = st.wall;
                    fx += fw;
                }
                roofDeck(mb, QRectF(-6, 292, 496, 20), Colours::shade(wall, 0.9));
                int next = mr.integer(0, 3);
                for (double x = 10; x < 480; x += mr.range(50, 90)) {
                    // A step of 1 or 2 is never a multiple of 4, so the same kind of thing does
                    // not stand on the roof twice in a row.
                    next += mr.integer(1, 2);
                    const int what = next % 4;
                    if (what == 0)
                        chimney(mb, QPointF(x, 304), mr.range(9, 12), mr.range(16, 24), QColor(130, 72, 60));
                    else if (what == 1)
                        antenna(mb, QPointF(x, 302), mr.range(34, 50));
                    else if (what == 2)
                        dish(mb, QPointF(x, 306), mr.range(12, 15), mr.chance(0.5));
                    else
                        waterTank(mb, QPointF(x, 306), mr.range(40, 48), vary(QColor(124, 86, 58), mr));
                }
                billboard(mb, QRectF(mr.range(150, 190), 240, 120, 38), 306);
                // A low railing along that roof's edge, pots and a bench behind it.
                for (double px = mr.range(20, 40); px < 460; px += mr.range(46, 80)) {
                    if (mr.chance(0.5))
                        pottedPlant(mb, QPointF(px, 310), mr.range(9, 12), pickOf({QColor(170, 80, 50), QColor(200, 190, 170)}, mr));
                    else
                        jar(mb, QPointF(px, 310), mr.range(5, 7), pickOf({QColor(200, 60, 50), QColor(60, 120, 200), QColor(230, 200, 60)}, mr));
                }
                // The top bar and the uprights are gathered in one path and stroked once, so they
                // share one colour, width and relief. Pots and jars are painted before it and so
                // stand behind the rail.
                QPainterPath rail;
                rail.moveTo(-6, 303);
                rail.lineTo(468, 303);
                for (double bx = -4; bx < 468; bx += 3.4) {
                    rail.moveTo(bx, 303);
                    rail.lineTo(bx, 311.5);
                }
                L.stroke(rail, 0.45, QColor(40, 38, 48), Material::Metal, 7, Qt::FlatCap, 6);
                // Pipes and cables run along that roof, mushroom vents stand up through it and
                // pigeons sit on the rail.
                {
                    QPainterPath pipe;
                    pipe.moveTo(-6, 298.5);
                    double px = -6;
                    // The pipe may run on past the roof's end at 468; the block on the right,
                    // painted later in this layer, covers the rest. Bends start only before 460.
                    while (px < 470) {
                        const double run = mr.range(40, 90);
                        pipe.lineTo(px + run, 298.5);
                        px += run;
                        if (mr.chance(0.35) && px < 460) {   // a bend up over a step in the roof
                            pipe.lineTo(px + 2, 295.5);
                            pipe.lineTo(px + 8, 295.5);
                            pipe.lineTo(px + 10, 298.5);
                            px += 10;
                        }
                    }
                    L.stroke(pipe, 1.3, QColor(120, 118, 126), Material::Metal, 5, Qt::FlatCap, 4);
                    for (double cx = mr.range(10, 30); cx < 460; cx += mr.range(60, 110)) {
                        QPainterPath cable;
                        cable.moveTo(cx, 300);
                        cable.quadTo(cx + 20, 307, cx + mr.range(40, 60), 300.5);
                        L.stroke(cable, 0.5, QColor(30, 30, 36), Material::Plain, 5.5, Qt::RoundCap, 5);
                    }
                    for (double vx = mr.range(30, 50); vx < 460; vx += mr.range(45, 80))
                        vent(mb, QPointF(vx, 301), mr.range(5, 8));
                    for (int k = 0; k < 5; ++k)
                        pigeon(mb, QPointF(mr.range(10, 460), 303), mr.range(5, 6.5), mr.chance(0.5));
                }
            }
            // The block on the right: two houses against each other, an iron fire escape down
            // the lower one.
            {
                SeededRandom hr = r.fork(11);
                Brush hb{L, glows, hr};
                tenement(hb, QRectF(470, 200, 186, 290), 40);
                // Comes to 312, from the house's top of 200 and its storey height of 40. Both
                // repeat the values given to tenement() above, so the landings stay level with the
                // storeys only if they change together.
                const double top = 200 + 40 * 1.6 + 48;
                fireEscape(hb, 500, 56, top, 474, 40);
                // Life on the fire escape: plants on the landings, a cat, washing on a line.
                for (double y = top; y < 474; y += 40) {
                    if (hr.chance(0.5))
                        pottedPlant(hb, QPointF(hr.range(506, 548), y), hr.range(10, 14), pickOf({QColor(170, 80, 50), QColor(200, 190, 170)}, hr));
                    else if (hr.chance(0.4))
                        cat(hb, QPointF(hr.range(506, 548), y), 11, pickOf({QColor(60, 56, 60), QColor(200, 140, 80)}, hr), hr.chance(0.5));
                    else
                        laundry(hb, QPointF(502, y - 14), QPointF(554, y - 15), 2.5);
                }
                nightfall(L, w, 200, 440, QColor(16, 14, 44, 90));
                roofSign(hb, QPointF(560, 196), 84, QString::fromUtf8("КИНО"), QColor(90, 230, 255));
            }
        }
        glows.flush(canvas);
        {
            auto& L = canvas.layer({.dropShadow = 0.35, .dropOffset = 6, .dropSoftness = 5});
            SeededRandom r = rng.fork(4);
            // Our roof: its deck, and on it everything a roof collects.
            const QRectF deck(-6, 370, 500, 72);
            // One stream serves nearly everything on this roof in sequence, so an extra draw in
            // the middle changes what is placed after it. The deck spans y 370 to 442 and ends at
            // x = 494, and the things on it are placed from its edges.
            SeededRandom pr = r.fork(12);
            Brush pb{L, glows, pr};
            // Used again at the bottom of this block for the front wall, so that the roof's edge
            // and the house below it are one building.
            const QColor parapet(132, 74, 62);
            roofDeck(pb, deck, parapet);
            // Back row along the rear parapet.
            waterTank(pb, QPointF(pr.range(40, 60), deck.top() + 6), 66, vary(QColor(124, 86, 58), pr));
            chimney(pb, QPointF(pr.range(100, 112), deck.top() + 4), 12, 26, QColor(130, 72, 60));
            antenna(pb, QPointF(pr.range(126, 136), deck.top() + 3), 62);
            // Remembered because the light from the hut's door is laid on the deck at the same x
            // much later.
            const double stairX = pr.range(196, 214);
            stairHut(pb, QPointF(stairX, deck.top() + 20), 44, QColor(150, 136, 126));
            skylight(pb, QPointF(pr.range(272, 286), deck.top() + 16), 30, true);
            dish(pb, QPointF(pr.range(318, 326), deck.top() + 8), 18, true);
            pigeon(pb, QPointF(330, deck.top() - 6.5), 7, false);
            chimney(pb, QPointF(pr.range(350, 362), deck.top() + 4), 10, 20, QColor(140, 80, 64));
            waterTank(pb, QPointF(pr.range(420, 440), deck.top() + 8), 56, vary(QColor(110, 80, 60), pr));
            // The middle of the deck: a telescope, a grill, a deck chair, a bicycle, each on its
            // own patch of felt; things left about stand clear of them behind.
            const double midX[] = {pr.range(64, 84), pr.range(176, 186), pr.range(252, 266), pr.range(392, 404)};
            // The four middle positions are drawn before anything is placed, because the scattered
            // things below have to keep clear of all of them.
            telescope(pb, QPointF(midX[0], deck.top() + 42), 30);
            {
                SeededRandom mr = pr.fork(77);
                Brush mb{L, glows, mr};
                // Things scattered at different depths on the felt, drawn far to near so the
                // nearer overlap the farther.
                struct Item { double x, y; int kind; int seed; };
                std::vector<Item> items;
                double mx = mr.range(20, 40);
                while (mx < deck.right() - 20) {
                    // mx is a left edge and things reach up to 32 pixels to the right of it, so
                    // the forbidden strip is wider on the left. Around a centre of 180 it runs
                    // from 146 to 204. A blocked position moves on by 10 until it is free.
                    bool clear = true;
                    for (double c : midX)
                        if (mx > c - 34 && mx < c + 24)
                            clear = false;
                    if (!clear) {
                        mx += 10;
                        continue;
                    }
                    const int kind = mr.integer(0, 4);
                    // The seed is fixed when the item is listed, before sorting, so the drawing
                    // order has no influence on how it looks.
                    items.push_back({mx, deck.top() + mr.range(20, 36), kind, int(items.size()) + 900});
                    static const double widths[] = {18, 32, 14, 26, 24};
                    // The table needs one width for each of the five kinds. The smallest step is
                    // 14 - 4 = 10, so the loop always moves on, and neighbours overlap by 4 pixels
                    // at most.
                    mx += widths[kind] + mr.range(-4, 18);
                }
                // A smaller y is farther away and is painted first. The stable sort keeps items at
                // equal depth in their order from left to right, so the picture comes out the same
                // with any standard library.
                std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& c) { return a.y < c.y; });
                for (const Item& it : items) {
                    SeededRandom ir = mr.fork(it.seed);
                    Brush ib{L, glows, ir};
                    const double y = it.y;
                    L.contactShadow(QPointF(it.x + 14, y + 1), 16, 2.6, 0.55);
                    switch (it.kind) {
                    case 0: pottedPlant(ib, QPointF(it.x + 8, y), ir.range(18, 26), pickOf({QColor(150, 110, 70), QColor(170, 80, 50), QColor(90, 96, 110)}, ir)); break;
                    case 1: bench(ib, QPointF(it.x + 14, y), ir.range(24, 30)); break;
                    case 2: bin(ib, QPointF(it.x + 6, y), ir.range(12, 15)); break;
                    case 3:
                        for (int k = 0; k < ir.integer(2, 4); ++k)
                            pigeon(ib, QPointF(it.x + 4 + k * 7, y + ir.spread(3)), ir.range(6, 8), ir.chance(0.5));
                        break;
                    default:
                        for (int k = 0; k < ir.integer(1, 3); ++k)
                            jar(ib, QPointF(it.x + 4 + k * 8, y + ir.spread(2)), ir.range(7, 9), pickOf({QColor(200, 60, 50), QColor(60, 120, 200), QColor(230, 200, 60), QColor(230, 230, 230)}, ir));
                        break;
                    }
                }
                // Between the middle things, nearer: planters, crates, a coiled hose, a watering can.
                for (int k = 0; k < 3; ++k) {
                    // Halfway between two neighbouring middle things. It reads midX[k + 1], so the
                    // three turns need all four positions.
                    const double gx = (midX[k] + midX[k + 1]) * 0.5 + mr.spread(6);
                    const double gy = deck.top() + mr.range(48, 52);
                    switch ((k + mr.integer(0, 2)) % 3) {
                    case 0: roofGarden(mb, QPointF(gx, gy), mr.range(26, 34)); break;
                    case 1:
                        crate(mb, QPointF(gx, gy), 18, 11, vary(QColor(150, 110, 70), mr));
                        // Set 11 pixels higher, the height of the crate beneath, so it rests on
                        // top of it.
                        fruitCrate(mb, QPointF(gx, gy - 11), 16, pickOf({QColor(200, 60, 40), QColor(240, 160, 40), QColor(120, 170, 60)}, mr));
                        break;
                    default: {
                        // Three rings round one centre, shrinking from 7 to 3.8 across, stroked as
                        // one path to look like a coil.
                        QPainterPath hose;
                        for (int t = 0; t < 3; ++t)
                            hose.addEllipse(QPointF(gx, gy - 2.5), 7 - t * 1.6, 2.6 - t * 0.5);
                        L.contactShadow(QPointF(gx + 2, gy), 8, 2, 0.6);
                        L.stroke(hose, 1.1, vary(QColor(60, 150, 80), mr), Material::Plain, 2, Qt::RoundCap, 1);
                        jar(mb, QPointF(gx + 11, gy), 7, QColor(200, 200, 190));
                        break;
                    }
                    }
                }
            }
            // The grill, the deck chair and the bicycle stand at 46 to 48 below the deck's rear
            // edge, nearer than the scattered things at 20 to 36, and so are painted after them.
            grill(pb, QPointF(midX[1], deck.top() + 46), 16);
            deckChair(pb, QPointF(midX[2], deck.top() + 46), 30, vary(pickOf({QColor(60, 120, 170), QColor(200, 70, 60), QColor(230, 200, 90)}, pr), pr));
            bicycle(pb, QPointF(midX[3], deck.top() + 48), 40, vary(QColor(40, 120, 100), pr));
            for (double vx : {pr.range(226, 236), pr.range(326, 336), pr.range(466, 480)})
                vent(pb, QPointF(vx, deck.top() + pr.range(34, 40)), pr.range(8, 11));
            // Washing strung between two poles across the deck.
            for (double px : {150.0, 330.0}) {
                QPainterPath pole;
                pole.moveTo(px, deck.top() + 44);
                pole.lineTo(px, deck.top() - 8);
                L.contactShadow(QPointF(px + 2, deck.top() + 44), 3, 1, 0.6);
                L.stroke(pole, 1.4, QColor(96, 84, 72), Material::Wood, 8, Qt::FlatCap, 7);
            }
            // The line runs between the two poles just painted, at 150 and 330, and is tied 2 and
            // 4 pixels below their tops. Washing comes after the poles so that it hangs in front.
            laundry(pb, QPointF(150, deck.top() - 6), QPointF(330, deck.top() - 4), 5);
            // Front row: a table under lights, air conditioners, crates, plants, a cat.
            double x = 4;
            int kind = pr.integer(0, 5);
            while (x < deck.right() - 20) {
                const double y = deck.bottom() - pr.range(4, 10);
                // A step of 1 to 4 is never a multiple of 6, so neighbours in the front row are
                // always of different kinds.
                kind += pr.integer(1, 4);
                switch (kind % 6) {
                case 0: {
                    const double aw = pr.range(16, 26);
                    airCon(pb, QPointF(x + aw * 0.5, y), aw);
                    x += aw + 3;
                    break;
                }
                case 1: roofGarden(pb, QPointF(x + 24, y), 46); x += 50; break;
                case 2: {
                    // A table for two or one, each set its own.
                    const QColor frame = vary(pickOf({QColor(190, 170, 120), QColor(60, 60, 66), QColor(200, 80, 60), QColor(80, 130, 110)}, pr), pr);
                    // The table's size sets the spacing. With ts = 20 and two chairs the second
                    // one stands at x + 38 and the group takes 44 pixels; with a single chair it
                    // takes 32.
                    const double ts = pr.range(15, 22), cs = pr.range(18, 22);
                    const bool two = pr.chance(0.6);
                    chair(pb, QPointF(x + 6, y), cs, frame, false);
                    // Sits half a chair's height above the deck. Chair, guest and table are
                    // painted in that order, so the table covers the guest's lap.
                    if (pr.chance(0.4))
                        seatedPerson(pb, QPointF(x + 6, y - cs * 0.5), cs * 1.3, false, pr);
                    cafeTable(pb, QPointF(x + 8 + ts * 0.7, y + 1), ts, vary(pickOf({QColor(200, 60, 60), QColor(230, 220, 200), QColor(60, 110, 90), QColor(220, 180, 80)}, pr), pr));
                    if (two)
                        chair(pb, QPointF(x + 10 + ts * 1.4, y), cs, frame, true);
                    x += 14 + ts * (two ? 1.5 : 0.9);
                    break;
                }
                case 3: barrel(pb, QPointF(x + 8, y), 15, 19, vary(QColor(80, 100, 120), pr)); x += 20; break;
                case 4:
                    crate(pb, QPointF(x + 11, y), 20, 12, vary(QColor(150, 110, 70), pr));
                    // Stacked at 12 pixels up, the height of the lower crate.
                    crate(pb, QPointF(x + 11, y - 12), 17, 10, vary(QColor(160, 118, 74), pr));
                    x += 26;
                    break;
                default: cat(pb, QPointF(x + 7, y), 15, pickOf({QColor(60, 56, 60), QColor(200, 140, 80), QColor(230, 230, 225)}, pr), pr.chance(0.5)); x += 20; break;
                }
                x += pr.range(3, 9);
            }
            // An iron railing along the front parapet.
            {
                // Spans the deck's width from -6 to 494 and is painted after the front row, so
                // those things stand behind the bars. Its relief of 8 to 9 also lifts it towards
                // the viewer.
                QPainterPath rail;
                const double ry = deck.bottom() - 1.5;
                rail.moveTo(-6, ry - 13);
                rail.lineTo(494, ry - 13);
                for (double bx = -4; bx < 494; bx += 4.2) {
                    rail.moveTo(bx, ry - 13);
                    rail.lineTo(bx, ry);
                }
                for (double px = 20; px < 494; px += 60) {
                    rail.moveTo(px, ry - 13);
                    rail.lineTo(px, ry);
                }
                L.stroke(rail, 0.55, QColor(40, 38, 48), Material::Metal, 9, Qt::FlatCap, 8);
            }
            stringLights(pb, QPointF(150, deck.top() - 20), QPointF(470, 300), 12, 14, false);
            // The string of bulbs and the stair hut's open door light patches of the deck;
            // between them the felt stays in the moon's blue.
            for (double gx = 170; gx < 470; gx += pr.range(60, 80))
                glows.pool(QPointF(gx, deck.top() + pr.range(36, 48)), pr.range(36, 48), 11, QColor(130, 92, 46, 110));
            // Falls 8 pixels in front of the hut's foot, which stands at deck.top() + 20.
            glows.pool(QPointF(stairX, deck.top() + 28), 30, 9, QColor(160, 110, 50, 130));
            // The front parapet, the top floor's windows under it.
            FacadeStyle front;
            // Set by hand and not at random, so that the wall below matches the parapet and
            // carries neither shop nor roof things.
            front.kind = 1;
            front.wall = parapet;
            front.storey = 40;
            front.shopFloor = false;
            front.roofProps = false;
            front.litShare = 0.6;
            facade(pb, QRectF(-6, deck.bottom() + 10, 500, 60), front);
            L.fill(rect(QRectF(-6, deck.bottom(), 500, 10)), Colours::shade(parapet, 1.02), Material::Brick, Relief::round(6, 1, 3));
            // Slightly wider than the wall and one pixel higher in relief, so the coping juts out
            // and catches the light along its edge.
            L.fill(rect(QRectF(-7, deck.bottom() - 1.5, 502, 2.5)), QColor(156, 150, 150), Material::Stone, Relief::round(7, 0.7, 5));
            for (int k = 0; k < 4; ++k)
                pigeon(pb, QPointF(pr.range(10, 480), deck.bottom() - 1.5), pr.range(7, 9), pr.chance(0.5));
            for (double wx = 20; wx < 480; wx += pr.range(44, 60)) {
                SeededRandom wr = pr.fork(int(wx));
                Brush wb{L, glows, wr};
                window(wb, QRectF(wx, deck.bottom() + 18, 15, 26), wr.chance(0.6), wr.integer(0, 2));
            }
        }
        glows.flush(canvas);
        canvas.finish();
    }

    // The start page: a tram passing the corner café, lamps lit.
    static void tramStop(Scenery& s)
    {
        const double w = s.width(), h = s.height();
        SeededRandom& rng = s.rng();
        LitCanvas canvas(s, moonlight());
        Glows glows;
        {
            QPainter& p = canvas.backdrop();
            SeededRandom sky = rng.fork(1);
            nightSky(p, sky, QRectF(0, 0, w, h), QPointF(120, 46), 200);
            farSkyline(p, sky, w, 200, 40, 110, QColor(64, 54, 104), 0.3);
        }
        const double street = 330;
        {
            auto& L = canvas.layer({.haze = 0.1});
            SeededRandom r = rng.fork(2);
            Brush b{L, glows, r};
            facadeRow(b, -6, w + 6, street, 80, 150, true);
            nightfall(L, w, 60, street - 50, QColor(16, 14, 44, 120));
        }
        glows.flush(canvas);
        {
            auto& L = canvas.layer({.dropShadow = 0.35});
            SeededRandom r = rng.fork(3);
            Brush b{L, glows, r};
            pavement(b, QRectF(0, street, w, 40), QColor(104, 100, 116));
            // The road takes the whole list of positions and colours at once, so it is filled
            // before the asphalt is painted.
            std::vector<std::pair<double, QColor>> lights;
            for (int i = 0; i < 10; ++i)
                lights.push_back({r.range(0, w), Colours::alpha(windowLight(r), 0.8)});
            asphalt(b, QRectF(0, street + 40, w, h - street - 40), lights);
            // Two rails at 406 and 410. The tram below stands at street + 82 = 412 and is painted
            // after them, so it covers the stretch it stands on.
            for (double y : {street + 76.0, street + 80.0})
                L.fill(rect(QRectF(0, y, w, 1.2)), QColor(150, 150, 160), Material::Metal, Relief::flat(0.5));
            QPainterPath wire;
            wire.moveTo(0, 312);
            // The ends are at 312 and the control point at 318, so the wire hangs at 315 in the
            // middle. The same 315 is passed to tram() as its last argument; keep the two in step.
            wire.quadTo(w * 0.5, 318, w, 312);
            L.stroke(wire, 0.5, QColor(30, 30, 36), Material::Metal, 20, Qt::FlatCap, 19.5);
            // People are painted before the tram, which then passes in front of them. They draw
            // from the scene's own r, so changing their number also moves the hydrant, bench and
            // bin placed later.
            for (int i = 0; i < 6; ++i)
                person(b, QPointF(r.range(10, w - 10), street + r.range(10, 30)), r.range(32, 38), r);
            tram(b, QPointF(330, street + 82), 240, QColor(200, 60, 50), 315);
            // The cars stand lowest in the picture, hence nearest, and are painted over the tram
            // and the road.
            car(b, QPointF(90, h - 20), 100, QColor(230, 200, 60), false, 3);
            car(b, QPointF(560, h - 14), 110, QColor(60, 90, 160), true, 0);
            // The things on the pavement stand behind the tram but are painted after it, so their
            // positions keep away from it: below 200 on the left and from 470 on the right.
            hydrant(b, QPointF(r.range(150, 200), street + 34), 12);
            bench(b, QPointF(r.range(470, 520), street + 30), 34);
            bin(b, QPointF(r.range(560, 590), street + 33), 15);
            streetLamp(b, QPointF(40, street + 36), 110, false);
            streetLamp(b, QPointF(610, street + 36), 110, true);
        }
        glows.flush(canvas);
        canvas.finish();
    }

    // The about page: the terrace of a café under strings of lights.
    static void terrace(Scenery& s)
    {
        const double w = s.width(), h = s.height();
        SeededRandom& rng = s.rng();
        LitCanvas canvas(s, moonlight());
        Glows glows;
        {
            QPainter& p = canvas.backdrop();
            SeededRandom sky = rng.fork(1);
            nightSky(p, sky, QRectF(0, 0, w, h), QPointF(100, 40), 160);
        }
        const double street = 300;
        {
            auto& L = canvas.layer({.haze = 0.06});
            SeededRandom r = rng.fork(2);
            Brush b{L, glows, r};
            facadeRow(b, -6, w + 6, street, 30, 70, true);
            // Belongs to the house layer and is painted after the fronts, so it hangs on them and
            // the terrace can cover its lower parts.
            neonSign(b, QRectF(240, 118, 170, 34), QString::fromUtf8("КАФЕ"), QColor(255, 200, 80));
        }
        glows.flush(canvas);
        {
            auto& L = canvas.layer({.dropShadow = 0.35});
            SeededRandom r = rng.fork(3);
            Brush b{L, glows, r};
            cobbles(b, QRectF(0, street, w, 34), QColor(104, 96, 106));
            // The terrace: a deck of boards, planters along its edge, tables in two rows.
            const QRectF deck(0, street + 34, w, h - street - 34);
            boardDeck(b, deck, QColor(128, 94, 66));
            // Laid on the bare boards before any furniture, so the warm tint stays on the floor
            // and does not wash over tables and guests.
            L.pool(QPointF(w * 0.5, deck.top() + 60), w * 0.5, 60, QColor(255, 190, 120, 50));
            roofGarden(b, QPointF(80, deck.top() + 4), 150);
            roofGarden(b, QPointF(w - 80, deck.top() + 4), 150);
            for (int row = 0; row < 2; ++row) {
                // Each table gets an equal share of the width and stands in its middle. At 640
                // wide the back row is at 64, 192 and so on, the front row at 80, 240, 400 and
                // 560, so the rows are staggered. The front row is larger because it is nearer.
                const int n = row == 0 ? 5 : 4;
                for (int i = 0; i < n; ++i) {
                    // The keys are 50 to 54 for the back row and 60 to 63 for the front; a row of
                    // more than ten tables would run into the next row's keys.
                    SeededRandom tr = r.fork(50 + row * 10 + i);
                    Brush tb{L, glows, tr};
                    const double size = row == 0 ? 24 : 32;
                    const double x = w * (i + 0.5) / n + tr.spread(8), y = row == 0 ? street + 92 : street + 168;
                    const QColor cloth = vary(pickOf({QColor(200, 60, 60), QColor(230, 220, 200), QColor(60, 110, 90), QColor(220, 180, 80)}, tr), tr);
                    if (tr.chance(0.5))
                        parasol(tb, QPointF(x, y), size * 2.6, size * 3, cloth);
                    // The parasol, painted just before, ends up behind the chairs, and the table,
                    // painted last and 4 pixels lower, stands in front of the guests. The two
                    // seats are filled independently, so a table can also stay empty.
                    chair(tb, QPointF(x - size * 0.85, y + 2), size, QColor(60, 60, 66), false);
                    chair(tb, QPointF(x + size * 0.85, y + 2), size, QColor(60, 60, 66), true);
                    if (tr.chance(0.75))
                        seatedPerson(tb, QPointF(x - size * 0.85, y + 2 - size * 0.5), size * 1.3, false, tr);
                    if (tr.chance(0.55))
                        seatedPerson(tb, QPointF(x + size * 0.85, y + 2 - size * 0.5), size * 1.3, true, tr);
                    cafeTable(tb, QPointF(x, y + 4), size, Colours::shade(cloth, 1.1));
                }
            }
            // Along the front: planters, a menu board, a waiter.
            for (double px = 10; px < w; px += r.range(70, 110))
                roofGarden(b, QPointF(px, h - 4), r.range(30, 44));
            paintedSign(b, QRectF(22, h - 92, 30, 22), QString::fromUtf8("МЕНЮ"), QColor(40, 46, 40), QColor(240, 240, 230));
            {
                // The legs start at the lower edge of the board, h - 92 + 22 = h - 70, just inside
                // its corners, and spread by 6 pixels on each side. They have to move with the
                // sign.
                QPainterPath legs;
                legs.moveTo(24, h - 70);
                legs.lineTo(18, h - 44);
                legs.moveTo(50, h - 70);
                legs.lineTo(56, h - 44);
                L.stroke(legs, 1.4, QColor(110, 80, 56), Material::Wood, 4, Qt::FlatCap, 3);
            }
            // Stands at y = 430, between the rows at 392 and 468, yet is painted after both. At
            // 640 wide the range of 300 to 360 falls into the gap between the front tables at 240
            // and 400.
            person(b, QPointF(r.range(300, 360), street + 130), 46, r);
            stringLights(b, QPointF(-5, 170), QPointF(w + 5, 180), 30, 22, false);
        }
        glows.flush(canvas);
        canvas.finish();
    }
};

} // namespace

// The class is hidden in the unnamed namespace, so this function is the only way for other code to
// get the theme. The caller owns the result.
std::unique_ptr<Theme> makeNightCityTheme() { return std::make_unique<NightCityTheme>(); }

} // namespace zorvik::art
