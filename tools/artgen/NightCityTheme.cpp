#include "Theme.h"
#include "themes/nightcity/Night.h"

#include <algorithm>
#include <cmath>

namespace zorvik::art {

namespace {

using namespace nightcity;

// The moon, high on the left, is the one key light: dim and blue. Everything warm in the
// picture is lamplight, added as glows once each layer is lit.
Light moonlight()
{
    Light l;
    l.toLight = QVector3D(-0.52f, -0.6f, 0.6f).normalized();
    l.sun = QColor(196, 210, 255);
    l.sunStrength = 0.8;
    l.ambient = QColor(96, 92, 160);
    l.ambientStrength = 0.45;
    l.haze = QColor(74, 64, 122);
    l.shadowLength = 1.0;
    l.shadowDarkness = 0.6;
    l.occlusion = 0.55;
    return l;
}

// House fronts side by side from x0 to x1 standing on `bottom`, their tops between the bounds.
void facadeRow(Brush& b, double x0, double x1, double bottom, double topHigh, double topLow, bool shops)
{
    double x = x0;
    while (x < x1) {
        SeededRandom r = b.rng.fork(std::uint64_t(x * 7 + 1000));
        Brush hb{b.layer, b.glows, r};
        const double w = std::min(r.range(84, 140), x1 - x + 20);
        FacadeStyle st = randomFacade(r);
        st.shopFloor = shops;
        const double top = r.range(topHigh, topLow);
        facade(hb, QRectF(x, top, w, bottom - top), st);
        x += w + r.range(0, 3);
    }
}

class NightCityTheme : public Theme {
public:
    void paint(Scenery& s, Picture picture) override
    {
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
            QPainter& p = canvas.backdrop();
            SeededRandom sky = rng.fork(1);
            nightSky(p, sky, QRectF(0, 0, w, h), QPointF(86, 52), 190);
            farSkyline(p, sky, w, 180, 40, 100, QColor(64, 54, 104), 0.3);
        }
        const double street = 286;
        {
            auto& L = canvas.layer({.haze = 0.1});
            SeededRandom r = rng.fork(2);
            Brush b{L, glows, r};
            facadeRow(b, -6, w + 6, street, 44, 110, true);
        }
        glows.flush(canvas);
        {
            auto& L = canvas.layer({.dropShadow = 0.35, .dropOffset = 5, .dropSoftness = 4});
            SeededRandom r = rng.fork(3);
            Brush b{L, glows, r};
            pavement(b, QRectF(0, street, w, 62), QColor(104, 100, 116));
            cobbles(b, QRectF(0, street + 62, w, h - street - 62), QColor(112, 104, 112));
            // Warm light spilt from the shops on the pavement.
            for (double x = 20; x < w; x += r.range(50, 80))
                L.pool(QPointF(x, street + 8), r.range(24, 40), 7, QColor(255, 200, 130, 60));
            // Passers-by on the pavement behind the stalls.
            for (int i = 0; i < 9; ++i) {
                SeededRandom pr = r.fork(100 + i);
                Brush pb{L, glows, pr};
                person(pb, QPointF(pr.range(10, w - 10), street + pr.range(8, 18)), pr.range(30, 36), pr);
            }
            // The row of stalls.
            const int trades[] = {0, 2, 1, 3, 6, 5, 7, 4};
            double x = 6;
            int k = r.integer(0, 7);
            while (x < w - 60) {
                const double sw = std::min(r.range(100, 135), w - 6 - x);
                SeededRandom sr = r.fork(200 + k);
                Brush sb{L, glows, sr};
                stall(sb, x, x + sw, street + 72, trades[k % 8]);
                x += sw + r.range(10, 18);
                ++k;
            }
            // Lamp posts between stalls.
            for (double lx : {r.range(110, 130), r.range(340, 360), r.range(560, 590)}) {
                SeededRandom lr = r.fork(300 + int(lx));
                Brush lb{L, glows, lr};
                streetLamp(lb, QPointF(lx, street + 76), 96, lr.chance(0.5));
            }
            // The cobbled foreground: crates, baskets, barrels, a cart, a scooter, a cat.
            SeededRandom fr = r.fork(400);
            Brush fb{L, glows, fr};
            double fx = 8;
            while (fx < w - 20) {
                const int what = fr.integer(0, 6);
                const double y = street + fr.range(110, 180);
                if (what == 0) {
                    const double cw = fr.range(20, 28);
                    crate(fb, QPointF(fx + cw * 0.5, y), cw, cw * 0.55, vary(QColor(160, 115, 70), fr));
                    fruitCrate(fb, QPointF(fx + cw * 0.5 + fr.spread(2), y - cw * 0.55), cw * 0.9,
                               pickOf({QColor(240, 140, 40), QColor(200, 40, 40), QColor(240, 210, 60), QColor(130, 180, 60)}, fr));
                    fx += cw + fr.range(8, 20);
                } else if (what == 1) {
                    const double bw = fr.range(16, 22);
                    basket(fb, QPointF(fx + bw * 0.5, y), bw, pickOf({QColor(240, 140, 40), QColor(200, 40, 40), QColor(130, 180, 60), QColor(90, 50, 90)}, fr));
                    fx += bw + fr.range(8, 20);
                } else if (what == 2) {
                    const double bw = fr.range(14, 18);
                    barrel(fb, QPointF(fx + bw * 0.5, y), bw, bw * 1.3, vary(QColor(130, 88, 52), fr));
                    fx += bw + fr.range(8, 20);
                } else if (what == 3) {
                    scooter(fb, QPointF(fx + 24, y), 46, vary(pickOf({QColor(200, 60, 60), QColor(80, 160, 160), QColor(230, 200, 120), QColor(90, 90, 180)}, fr), fr), fr.chance(0.5));
                    fx += 56;
                } else if (what == 4) {
                    bicycle(fb, QPointF(fx + 20, y), 40, vary(pickOf({QColor(40, 90, 160), QColor(160, 40, 50), QColor(40, 40, 44)}, fr), fr));
                    fx += 46;
                } else if (what == 5) {
                    cat(fb, QPointF(fx + 6, y), fr.range(12, 16), pickOf({QColor(60, 56, 60), QColor(200, 140, 80), QColor(230, 230, 225)}, fr), fr.chance(0.5));
                    fx += 18;
                } else {
                    for (int n = 0; n < 3; ++n)
                        pottedPlant(fb, QPointF(fx + 6 + n * 9, y + fr.spread(3)), fr.range(14, 22), pickOf({QColor(170, 80, 50), QColor(200, 190, 170), QColor(70, 90, 130)}, fr));
                    fx += 34;
                }
            }
            // Lanterns strung across the street.
            for (int i = 0; i < 3; ++i) {
                const double y0 = r.range(60, 130), y1 = r.range(60, 130);
                stringLights(b, QPointF(-5, y0 + i * 8), QPointF(w + 5, y1 + i * 8), r.range(14, 30), 12 + i * 3, i != 1);
            }
        }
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
            L.fill(rect(QRectF(360, shore - 2, w - 360, 8)), QColor(80, 78, 92), Material::Stone, Relief::round(3, 1, 0));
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
            const QRectF water(0, shore + 6, w, quayTop - shore);
            harbourWater(b, water);
            // The far shore's lights broken up on the water.
            SeededRandom rr = r.fork(9);
            for (int i = 0; i < 22; ++i)
                reflections(L.colourPainter(), rr, QRectF(0, shore + 7, w, 90), rr.range(0, w), rr.range(1.5, 3.5), Colours::alpha(windowLight(rr), 0.45));
            reflections(L.colourPainter(), rr, QRectF(0, shore + 7, w, 160), 610, 6, QColor(255, 240, 190, 130));
            reflections(L.colourPainter(), rr, QRectF(0, shore + 7, w, 170), 150, 10, QColor(230, 235, 255, 110));
            // The fish hall on its own quay on the left.
            {
                SeededRandom hr = r.fork(10);
                Brush hb{L, glows, hr};
                FacadeStyle st;
                st.kind = 3;
                st.wall = QColor(70, 96, 110);
                st.storey = 36;
                st.shopFloor = false;
                st.litShare = 0.6;
                L.fill(rect(QRectF(0, 318, 236, 10)), QColor(96, 92, 100), Material::Stone, Relief::flat(0));
                quay(hb, QRectF(0, 318, 236, 22), QColor(110, 104, 110));
                facade(hb, QRectF(-4, 150, 170, 168), st);
                // A wide gable roof over the hall.
                L.fill(polygon({QPointF(-8, 152), QPointF(80, 112), QPointF(170, 152)}), QColor(80, 60, 60), Material::Wood, Relief::round(5, 4, 2));
                for (double y = 120; y < 152; y += 3.5)
                    L.carve(rect(QRectF(-8, y, 180, 0.5)).intersected(polygon({QPointF(-8, 152), QPointF(80, 112), QPointF(170, 152)})), -0.6);
                neonSign(hb, QRectF(30, 126, 100, 20), QString::fromUtf8("РЫБА"), QColor(70, 230, 255));
                // The hall's open doors with crates inside, and its market on the quay.
                FacadeStyle annex = randomFacade(hr);
                annex.shopFloor = true;
                annex.roofProps = true;
                facade(hb, QRectF(166, 214, 70, 104), annex);
                for (double x = 10; x < 230; x += hr.range(18, 30)) {
                    const int what = hr.integer(0, 3);
                    const QPointF at(x, 330);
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
            }
            // Boats at their moorings, big and near at the bottom.
            struct Mooring { double x, y, len; int kind; };
            const Mooring moor[] = {{330, 282, 70, 1}, {500, 290, 90, 0}, {280, 330, 84, 0}, {440, 352, 100, 0}, {600, 340, 60, 2}, {250, 378, 60, 2}};
            int i = 0;
            for (const Mooring& m : moor) {
                SeededRandom br = r.fork(20 + i++);
                Brush bb{L, glows, br};
                const QColor hull = vary(pickOf({QColor(60, 90, 150), QColor(170, 60, 50), QColor(225, 222, 210), QColor(50, 110, 90), QColor(200, 150, 50)}, br), br);
                const double x = m.x + br.spread(10);
                L.pool(QPointF(x, m.y + 6), m.len * 0.55, 5, QColor(8, 10, 24, 150));
                reflections(L.colourPainter(), br, QRectF(0, m.y + 2, w, 30), x, m.len * 0.5, Colours::alpha(Colours::shade(hull, 0.6), 0.5));
                boat(bb, QPointF(x, m.y), m.len, hull, m.kind, br.chance(0.5));
                lifebuoy(bb, QPointF(x + br.spread(m.len * 0.2), m.y - m.len * 0.09), 2.5);
            }
            // The near quay: bollards, crates of the catch, nets, a lamp, people, a cat.
            quay(b, QRectF(0, quayTop, w, h - quayTop + 10), QColor(110, 104, 112));
            L.pool(QPointF(300, quayTop + 30), 120, 20, QColor(255, 200, 130, 40));
            SeededRandom qr = r.fork(40);
            Brush qb{L, glows, qr};
            double x = 10;
            while (x < w - 15) {
                const int what = qr.integer(0, 7);
                const double y = quayTop + qr.range(30, 70);
                if (what == 0) {
                    bollard(qb, QPointF(x + 6, quayTop + 14), 10);
                    x += 18;
                } else if (what == 1) {
                    const double cw = qr.range(20, 26);
                    crate(qb, QPointF(x + cw * 0.5, y), cw, cw * 0.5, vary(QColor(150, 110, 70), qr));
                    fishTray(qb, QPointF(x + cw * 0.5, y - cw * 0.5), cw);
                    x += cw + qr.range(6, 14);
                } else if (what == 2) {
                    netPile(qb, QPointF(x + 14, y), 28, vary(pickOf({QColor(60, 110, 90), QColor(150, 60, 50), QColor(70, 80, 140), QColor(190, 150, 60)}, qr), qr));
                    x += 34;
                } else if (what == 3) {
                    barrel(qb, QPointF(x + 8, y), 15, 20, vary(QColor(130, 88, 52), qr));
                    if (qr.chance(0.5))
                        barrel(qb, QPointF(x + 22, y + 3), 15, 20, vary(QColor(120, 80, 50), qr));
                    x += 34;
                } else if (what == 4) {
                    person(qb, QPointF(x + 8, y), qr.range(38, 46), qr);
                    x += 18;
                } else if (what == 5) {
                    anchor(qb, QPointF(x + 10, y - 10), 18);
                    x += 24;
                } else if (what == 6) {
                    cat(qb, QPointF(x + 6, y), 14, pickOf({QColor(60, 56, 60), QColor(200, 140, 80)}, qr), qr.chance(0.5));
                    x += 16;
                } else {
                    basket(qb, QPointF(x + 10, y), 20, QColor(170, 180, 190));
                    x += 26;
                }
            }
            streetLamp(b, QPointF(380, quayTop + 24), 92, false);
            streetLamp(b, QPointF(600, quayTop + 24), 92, true);
            stringLights(b, QPointF(236, 240), QPointF(w + 5, 200), 18, 14, false);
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
            roofSign(b, QPointF(r.range(380, 480), 150), 110, QStringLiteral("HOTEL"), QColor(255, 80, 150));
        }
        glows.flush(canvas);
        {
            auto& L = canvas.layer({.dropShadow = 0.35, .dropOffset = 6, .dropSoftness = 5});
            SeededRandom r = rng.fork(3);
            Brush b{L, glows, r};
            // Three roofs at different heights, the nearest in the middle.
            struct Roof { double x0, x1, top, front; };
            const Roof roofs[] = {{-4, 250, 268, 420}, {420, w + 4, 256, 400}, {200, 470, 318, 446}};
            int i = 0;
            for (const Roof& rf : roofs) {
                SeededRandom fr = r.fork(10 + i);
                Brush fb{L, glows, fr};
                const QColor parapet = vary(pickOf({QColor(128, 70, 60), QColor(110, 96, 100), QColor(140, 100, 80)}, fr), fr);
                L.fill(rect(QRectF(rf.x0, rf.top, rf.x1 - rf.x0, rf.front - rf.top)), vertical(QRectF(rf.x0, rf.top, 1, rf.front - rf.top), QColor(70, 66, 80), QColor(96, 90, 100)),
                       Material::Stone, Relief::flat(0));
                // Tar seams and puddles on the deck.
                for (double y = rf.top + 12; y < rf.front; y += 16)
                    L.carve(rect(QRectF(rf.x0, y, rf.x1 - rf.x0, 0.6)), -0.5);
                for (int k = 0; k < 3; ++k)
                    L.pool(QPointF(fr.range(rf.x0, rf.x1), fr.range(rf.top + 10, rf.front - 10)), fr.range(10, 24), fr.range(2, 4), QColor(120, 120, 170, 70));
                // The rear parapet, then the front one with its bricks.
                L.fill(rect(QRectF(rf.x0, rf.top - 5, rf.x1 - rf.x0, 5)), parapet, Material::Brick, Relief::round(4, 1, 2));
                L.fill(rect(QRectF(rf.x0 - 1, rf.top - 6.5, rf.x1 - rf.x0 + 2, 2)), QColor(150, 146, 150), Material::Stone, Relief::round(5, 0.6, 3.5));
                flatRoof(fb, QRectF(rf.x0, rf.front - 4, rf.x1 - rf.x0, h - rf.front + 10), parapet, i % 3);
                // Windows in the parapet's wall below (the top floor's).
                for (double x = rf.x0 + 14; x < rf.x1 - 20; x += fr.range(34, 44)) {
                    SeededRandom wr = fr.fork(int(x));
                    Brush wb{L, glows, wr};
                    window(wb, QRectF(x, rf.front + 20, 14, 24), wr.chance(0.6), wr.integer(0, 2));
                }
                ++i;
            }
            // What stands on the roofs.
            auto props = [&](const Roof& rf, int seed) {
                SeededRandom pr = r.fork(100 + seed);
                Brush pb{L, glows, pr};
                const double span = rf.x1 - rf.x0;
                // Back row on the rear parapet's line.
                double x = rf.x0 + pr.range(8, 20);
                while (x < rf.x1 - 16) {
                    const int what = pr.integer(0, 4);
                    const double y = rf.top + pr.range(2, 10);
                    if (what == 0) {
                        waterTank(pb, QPointF(x + 14, y), pr.range(40, 54), vary(QColor(124, 86, 58), pr));
                        x += 40;
                    } else if (what == 1) {
                        antenna(pb, QPointF(x + 6, y), pr.range(30, 50));
                        x += 24;
                    } else if (what == 2) {
                        chimney(pb, QPointF(x + 6, y), pr.range(9, 13), pr.range(16, 26), QColor(130, 72, 60));
                        x += 22;
                    } else if (what == 3) {
                        dish(pb, QPointF(x + 8, y), pr.range(12, 16), pr.chance(0.5));
                        x += 22;
                    } else {
                        skylight(pb, QPointF(x + 12, y + 8), pr.range(20, 26), pr.chance(0.6));
                        x += 30;
                    }
                    x += pr.range(4, 14);
                }
                // Front row near the parapet.
                x = rf.x0 + pr.range(6, 16);
                while (x < rf.x1 - 14) {
                    const int what = pr.integer(0, 5);
                    const double y = rf.front - pr.range(6, 16);
                    if (what == 0) {
                        airCon(pb, QPointF(x + 9, y), pr.range(16, 20));
                        x += 22;
                    } else if (what == 1) {
                        roofGarden(pb, QPointF(x + 18, y), 34);
                        x += 38;
                    } else if (what == 2) {
                        chair(pb, QPointF(x + 5, y), 16, vary(QColor(190, 170, 120), pr), pr.chance(0.5));
                        cafeTable(pb, QPointF(x + 18, y + 1), 14, vary(pickOf({QColor(200, 60, 60), QColor(230, 220, 200)}, pr), pr));
                        x += 32;
                    } else if (what == 3) {
                        barrel(pb, QPointF(x + 7, y), 13, 16, vary(QColor(80, 100, 120), pr));
                        x += 18;
                    } else if (what == 4) {
                        cat(pb, QPointF(x + 6, y), 13, pickOf({QColor(60, 56, 60), QColor(200, 140, 80), QColor(230, 230, 225)}, pr), pr.chance(0.5));
                        x += 16;
                    } else {
                        crate(pb, QPointF(x + 9, y), 18, 11, vary(QColor(150, 110, 70), pr));
                        x += 22;
                    }
                    x += pr.range(4, 12);
                }
                // Washing on a line between two poles.
                const double lx0 = rf.x0 + span * pr.range(0.1, 0.3), lx1 = rf.x0 + span * pr.range(0.7, 0.9);
                const double ly = rf.top + (rf.front - rf.top) * 0.55;
                for (double px : {lx0, lx1}) {
                    QPainterPath pole;
                    pole.moveTo(px, ly + 10);
                    pole.lineTo(px, ly - 32);
                    L.contactShadow(QPointF(px + 2, ly + 10), 3, 1, 0.6);
                    L.stroke(pole, 1.2, QColor(90, 80, 70), Material::Wood, 6, Qt::FlatCap, 5);
                }
                laundry(pb, QPointF(lx0, ly - 30), QPointF(lx1, ly - 28), pr.range(3, 7));
                // Pigeons on the front parapet.
                for (int k = 0; k < 3; ++k)
                    pigeon(pb, QPointF(pr.range(rf.x0 + 10, rf.x1 - 10), rf.front - 4.5), pr.range(6, 8), pr.chance(0.5));
            };
            props(roofs[0], 0);
            props(roofs[1], 1);
            props(roofs[2], 2);
            stringLights(b, QPointF(210, 300), QPointF(470, 290), 10, 14, false);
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
            nightSky(p, sky, QRectF(0, 0, w, h), QPointF(560, 50), 200);
            farSkyline(p, sky, w, 200, 40, 110, QColor(64, 54, 104), 0.3);
        }
        const double street = 330;
        {
            auto& L = canvas.layer({.haze = 0.1});
            SeededRandom r = rng.fork(2);
            Brush b{L, glows, r};
            facadeRow(b, -6, w + 6, street, 80, 150, true);
        }
        glows.flush(canvas);
        {
            auto& L = canvas.layer({.dropShadow = 0.35});
            SeededRandom r = rng.fork(3);
            Brush b{L, glows, r};
            pavement(b, QRectF(0, street, w, 40), QColor(104, 100, 116));
            std::vector<std::pair<double, QColor>> lights;
            for (int i = 0; i < 10; ++i)
                lights.push_back({r.range(0, w), Colours::alpha(windowLight(r), 0.8)});
            asphalt(b, QRectF(0, street + 40, w, h - street - 40), lights);
            for (double y : {street + 76.0, street + 80.0})
                L.fill(rect(QRectF(0, y, w, 1.2)), QColor(150, 150, 160), Material::Metal, Relief::flat(0.5));
            QPainterPath wire;
            wire.moveTo(0, 230);
            wire.lineTo(w, 236);
            L.stroke(wire, 0.5, QColor(30, 30, 36), Material::Metal, 20, Qt::FlatCap, 19.5);
            for (int i = 0; i < 6; ++i)
                person(b, QPointF(r.range(10, w - 10), street + r.range(10, 30)), r.range(32, 38), r);
            tram(b, QPointF(330, street + 82), 240, QColor(200, 60, 50));
            car(b, QPointF(90, h - 20), 100, QColor(230, 200, 60), false, 3);
            car(b, QPointF(560, h - 14), 110, QColor(60, 90, 160), true, 0);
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
            neonSign(b, QRectF(240, 200, 170, 34), QString::fromUtf8("КАФЕ"), QColor(255, 200, 80));
        }
        glows.flush(canvas);
        {
            auto& L = canvas.layer({.dropShadow = 0.35});
            SeededRandom r = rng.fork(3);
            Brush b{L, glows, r};
            pavement(b, QRectF(0, street, w, h - street), QColor(110, 100, 110));
            for (int i = 0; i < 5; ++i) {
                const double x = 60 + i * 130 + r.spread(10), y = street + 100 + (i % 2) * 40;
                const QColor cloth = vary(pickOf({QColor(200, 60, 60), QColor(230, 220, 200), QColor(60, 110, 90)}, r), r);
                parasol(b, QPointF(x, y), 80, 90, cloth);
                chair(b, QPointF(x - 22, y + 2), 26, QColor(60, 60, 66), false);
                cafeTable(b, QPointF(x, y + 4), 28, Colours::shade(cloth, 1.1));
                chair(b, QPointF(x + 22, y + 2), 26, QColor(60, 60, 66), true);
            }
            stringLights(b, QPointF(-5, 110), QPointF(w + 5, 120), 30, 22, false);
        }
        glows.flush(canvas);
        canvas.finish();
    }
};

} // namespace

std::unique_ptr<Theme> makeNightCityTheme() { return std::make_unique<NightCityTheme>(); }

} // namespace zorvik::art
