#include "Theme.h"

#include "themes/desert/Common.h"
#include "themes/desert/Sky.h"

#include <QLinearGradient>

#include <cmath>

namespace zorvik::art {

namespace {

using namespace desert;

const QColor kSandLit(232, 196, 140), kSandLee(176, 120, 80), kRock(186, 112, 72), kSandstone(200, 150, 104);

// The ground of a near layer: sand from the horizon down, with soft drifts in light and shade
// and wind ripples that widen towards the front.
void sandGround(LitLayer& l, Rng r, double w, double top, double h, const QColor& farColour, const QColor& nearColour)
{
    QPainterPath ground;
    ground.moveTo(0, top);
    for (double x = 0; x <= w + 10; x += 10)
        ground.lineTo(x, top + 4 * std::sin(x * 0.013 + r.range(0, 0.05)) + 2 * std::sin(x * 0.041));
    ground.lineTo(w, h);
    ground.lineTo(0, h);
    ground.closeSubpath();
    QLinearGradient g(QPointF(0, top), QPointF(0, h));
    g.setColorAt(0, farColour);
    g.setColorAt(1, nearColour);
    l.fill(ground, g, Material::Plaster, Relief::flat(0));
    for (int k = 0; k < 12; ++k) {
        const QPointF c(r.range(0, w), r.range(top + 10, h));
        const bool light = r.chance(0.5);
        l.pool(c, r.range(60, 140), r.range(8, 20), light ? QColor(255, 240, 210, 45) : QColor(150, 90, 50, 40));
    }
    const Depth depth{top, h, 0.35, 1.3};
    for (double y = top + 4; y < h + 4; y += 7 * depth.at(y) * r.range(0.7, 1.3)) {
        for (double x = r.range(-80, 0); x < w; x += r.range(60, 200)) {
            const double len = r.range(30, 120) * depth.at(y), s = depth.at(y);
            QPainterPath ripple(QPointF(x, y));
            ripple.cubicTo(QPointF(x + len * 0.3, y - 2 * s + r.spread(2)), QPointF(x + len * 0.6, y + 2 * s + r.spread(2)), QPointF(x + len, y + r.spread(2)));
            l.carve(thin(ripple, 0.9 * s), -0.5 * s);
            l.paint(thin(ripple.translated(0, -0.6 * s), 0.5 * s), QColor(255, 240, 210, 70));
        }
    }
}

// A scatter of stones and pebbles, larger towards the front.
void pebbles(LitLayer& l, Rng r, const Depth& depth, QRectF area, int count, const QColor& colour)
{
    for (int k = 0; k < count; ++k) {
        const QPointF p(r.range(area.left(), area.right()), r.range(area.top(), area.bottom()));
        const double s = depth.at(p.y()) * r.range(2, 5);
        l.fill(blob(p, s, s * 0.6, r, 0.2, 6), vary(colour, r, 0.12), Material::Stone, Relief::round(s * 0.5, s * 0.5));
    }
}

class DesertTheme : public Theme {
public:
    void paint(Scenery& s, Picture picture) override
    {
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
        light.toLight = QVector3D(-0.6f, -0.5f, 0.62f).normalized();
        light.sun = QColor(255, 236, 200);
        light.ambient = QColor(150, 170, 210);
        light.haze = QColor(236, 214, 190);
        LitCanvas canvas(s, light);
        paintSky(canvas.backdrop(), rng.fork(1), QRectF(0, 0, w, h * 0.5), {QColor(76, 140, 206), QColor(150, 192, 226), QColor(240, 222, 196), QColor(255, 246, 220)},
                 QPointF(w * 0.12, h * 0.1), 14, 7);
        paintBirds(canvas.backdrop(), rng.fork(2), QRectF(w * 0.4, h * 0.06, w * 0.3, h * 0.12), 5, QColor(70, 60, 60));
        const double horizon = h * 0.36;
        {
            auto& far = canvas.layer({.haze = 0.5, .reliefScale = 0.6});
            Rng r = rng.fork(3);
            mesa(far, r.fork(1), w * 0.55, w * 0.72, horizon + 6, horizon - 42, kRock);
            mesa(far, r.fork(2), w * 0.82, w * 0.9, horizon + 6, horizon - 28, Colours::shade(kRock, 0.95));
            mesa(far, r.fork(3), -w * 0.02, w * 0.16, horizon + 6, horizon - 24, kRock);
            duneBand(far, r.fork(4), w, horizon - 6, horizon + 14, 5, Colours::shade(kSandLit, 0.98), kSandLee, 4);
        }
        const Depth depth{horizon, h, 0.45, 1.25};
        {
            auto& mid = canvas.layer({.haze = 0.22, .reliefScale = 0.8});
            Rng r = rng.fork(4);
            duneBand(mid, r.fork(1), w, horizon + 6, horizon + 36, 4, kSandLit, kSandLee, 6);
            // A caravan coming in along a far dune.
            double x = w * 0.62;
            for (int k = 0; k < 5; ++k, x += r.range(17, 22))
                camel(mid, r.fork(10 + k), QPointF(x, horizon + 28 + k * 0.8), 15, false, false);
            for (int k = 0; k < 3; ++k)
                datePalm(mid, r.fork(20 + k), QPointF(w * (0.02 + 0.05 * k) + r.spread(6), horizon + 32), r.range(40, 56), r.spread(0.12));
        }
        auto& near = canvas.layer({.dropShadow = 0.0});
        Rng r = rng.fork(5);
        const double groundTop = horizon + 30;
        sandGround(near, r.fork(1), w, groundTop, h, QColor(222, 186, 134), QColor(236, 200, 146));
        DepthSort items;
        // The pool and its grove on the left: palms of every age, reeds, stones on the shore.
        const QPointF poolAt(w * 0.27, h * 0.6);
        const double prx = w * 0.2, pry = h * 0.07;
        pool(near, r.fork(2), poolAt, prx, pry);
        for (int k = 0; k < 16; ++k) {
            const double a = k * 6.283 / 16 + r.spread(0.15);
            const QPointF b = poolAt + QPointF(std::cos(a) * prx * 1.02, std::sin(a) * pry * 1.1 + 2);
            const int kind = k % 3;
            items.add(b.y(), [&near, &r, b, k, kind, &depth] {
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
        const PalmAt palms[] = {{0.04, 0.78, 1.15, -0.08}, {0.12, 0.5, 1.0, -0.12}, {0.2, 0.47, 0.8, 0.05},  {0.3, 0.48, 1.05, -0.03},
                                {0.4, 0.5, 0.9, 0.1},     {0.5, 0.46, 0.75, 0.06}, {0.16, 0.83, 0.95, 0.1}, {0.45, 0.73, 0.35, 0.02},
                                {0.02, 0.55, 0.4, 0.0},   {0.36, 0.45, 0.45, 0.0}};
        for (int k = 0; k < 10; ++k) {
            const QPointF b(w * palms[k].x + r.spread(5), h * palms[k].y + r.spread(3));
            const double ph = depth.at(b.y()) * 150 * palms[k].size * r.range(0.9, 1.1);
            const double lean = palms[k].lean;
            items.add(b.y(), [&near, &r, b, ph, lean, k] { datePalm(near, r.fork(200 + k), b, ph, lean); });
        }
        // Camels drinking at the pool, couched by the tents, one resting in front.
        items.add(h * 0.64, [&] { camel(near, r.fork(300), QPointF(w * 0.5, h * 0.64), 52, true, false); });
        items.add(h * 0.56, [&] { camel(near, r.fork(301), QPointF(w * 0.06, h * 0.56), 34, false, false); });
        items.add(h * 0.575, [&] { camel(near, r.fork(302), QPointF(w * 0.62, h * 0.575), 40, false, true); });
        items.add(h * 0.545, [&] { camel(near, r.fork(304), QPointF(w * 0.93, h * 0.545), 34, true, true); });
        items.add(h * 0.96, [&] { camel(near, r.fork(303), QPointF(w * 0.85, h * 0.96), 78, true, true); });
        // Tents on the right: a long hair tent, canvas tents beside it.
        items.add(h * 0.5, [&] { bedouinTent(near, r.fork(400), QPointF(w * 0.75, h * 0.5), 170, 64); });
        items.add(h * 0.63, [&] { ridgeTent(near, r.fork(401), QPointF(w * 0.92, h * 0.63), 60, 46); });
        items.add(h * 0.47, [&] { ridgeTent(near, r.fork(402), QPointF(w * 0.56, h * 0.47), 40, 30); });
        // Goods unloaded by the tents: pottery, sacks of spice and grain, baskets, crates.
        const QColor spices[] = {QColor(220, 160, 30), QColor(190, 60, 30), QColor(120, 70, 40), QColor(230, 200, 120), QColor(110, 130, 50),
                                 QColor(200, 100, 40), QColor(90, 60, 50)};
        for (int k = 0; k < 8; ++k) {
            const QPointF b(w * 0.6 + k * 12 + r.spread(3), h * 0.66 + r.spread(3) + (k % 2) * 7);
            items.add(b.y(), [&near, &r, b, k] { jar(near, r.fork(600 + k), b, r.range(20, 30)); });
        }
        for (int k = 0; k < 6; ++k) {
            const QPointF b(w * 0.76 + k * 14 + r.spread(3), h * 0.7 + (k % 2) * 6);
            items.add(b.y(), [&near, &r, b, k, &spices] { sack(near, r.fork(700 + k), b, 26, spices[k]); });
        }
        items.add(h * 0.62, [&] { crate(near, r.fork(710), QPointF(w * 0.72, h * 0.62), 22, 14); });
        items.add(h * 0.625, [&] { basket(near, r.fork(711), QPointF(w * 0.79, h * 0.625), 24); });
        items.add(h * 0.6, [&] { saddle(near, r.fork(712), QPointF(w * 0.67, h * 0.6), 24); });
        // The camp round a fire: rugs, cushions, tea.
        const QPointF fire(w * 0.6, h * 0.82);
        near.contactShadow(fire, 10, 4, 0.2);
        rug(near, r.fork(500), fire + QPointF(-86, -10), 80, 28, 8);
        rug(near, r.fork(501), fire + QPointF(80, -4), 72, 26, -6);
        rug(near, r.fork(502), fire + QPointF(-10, 44), 96, 30, 4);
        items.add(fire.y(), [&, fire] { campfire(near, r.fork(510), fire, 24); });
        items.add(fire.y() - 8, [&, fire] { teapot(near, r.fork(511), fire + QPointF(-34, -8), 14); });
        items.add(fire.y() + 2, [&, fire] { teapot(near, r.fork(512), fire + QPointF(36, 4), 12); });
        const QPointF cushions[] = {{-110, -16}, {-84, -20}, {-60, -2}, {60, -10}, {92, 0}, {112, -12}, {-50, 46}, {-16, 52}, {24, 48}};
        for (int k = 0; k < 9; ++k) {
            const QPointF c = fire + cushions[k];
            items.add(c.y(), [&near, &r, c, k] { cushion(near, r.fork(520 + k), c, 16); });
        }
        items.add(fire.y() - 6, [&, fire] { jar(near, r.fork(530), fire + QPointF(-58, -8), 18, 2); });
        items.add(fire.y() + 30, [&, fire] { basket(near, r.fork(531), fire + QPointF(40, 30), 22, 1); });
        // The caravan's loads under the front palms: pottery, baskets, saddles, carpets.
        const double frontXs[] = {0.03, 0.1, 0.17, 0.24, 0.31, 0.38};
        for (int k = 0; k < 6; ++k) {
            const QPointF b(w * frontXs[k] + r.spread(4), h * 0.93 + r.spread(5));
            items.add(b.y(), [&near, &r, b, k] {
                if (k % 3 == 1)
                    basket(near, r.fork(900 + k), b, 40);
                else if (k % 3 == 2)
                    sack(near, r.fork(900 + k), b, 38, QColor(200, 170, 100));
                else
                    jar(near, r.fork(900 + k), b, r.range(36, 46));
            });
        }
        for (int k = 0; k < 2; ++k) {
            const QPointF b(w * (0.44 + 0.08 * k), h * 0.97 + r.spread(3));
            items.add(b.y(), [&near, &r, b, k] { saddle(near, r.fork(800 + k), b, 40); });
        }
        items.add(h * 0.85, [&] { rolledCarpet(near, r.fork(951), QPointF(w * 0.24, h * 0.85), 54, false); });
        items.add(h * 0.84, [&] { rolledCarpet(near, r.fork(952), QPointF(w * 0.34, h * 0.84), 44, true); });
        items.add(h * 0.86, [&] { crate(near, r.fork(950), QPointF(w * 0.08, h * 0.86), 34, 22); });
        // Scrub, stones and young palms scattered over the sand.
        for (int k = 0; k < 12; ++k) {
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
        items.run();
        canvas.finish();
    }

    static void bazaar(Scenery& s) { oasisCamp(s); }
    static void canyonRuins(Scenery& s) { oasisCamp(s); }
    static void duneCaravan(Scenery& s) { oasisCamp(s); }
    static void oasisPool(Scenery& s) { oasisCamp(s); }
};

} // namespace

std::unique_ptr<Theme> makeDesertTheme() { return std::make_unique<DesertTheme>(); }

} // namespace zorvik::art
