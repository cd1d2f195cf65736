#include "Scenes.h"

#include "Animals.h"
#include "Farm.h"
#include "LabColour.h"
#include "Nature.h"
#include "Stems.h"

#include <algorithm>
#include <map>

namespace zorvik::art::meadow {

namespace {

// The things of this picture that can carry a number, where they lie and the colour each would
// have by itself.
enum Carrier {
    SunlitLeaves = 1, Birdhouse, RapeField, SkyGap, TrunkBark, Roof, Hedge, FarWood, BeechBough, DarkBush, Meadow, OakLimb,
    Molehill, PaleLeaves, Pond, Docks, MainBough, ShedInside, UpperTrunk, FarHill
};

struct Place {
    QPointF at;
    QColor colour;
    double shift;      // ΔE from a fixed number's tint towards the thing's own colour
    double lift = 0;   // lightness the thing's own shading takes away (or adds) on average
    double haze = 0;   // the haze of its layer, which the colour is painted to come through
};

std::map<int, Place> places(const Scene* fixed)
{
    std::map<int, Place> p{
        {SunlitLeaves, {{43, 47}, QColor(150, 200, 40), 6, 6}},   {Birdhouse, {{467, 125}, QColor(190, 140, 80), 11}},
        {RapeField, {{450, 223}, QColor(225, 185, 40), 12, 0, 0.22}},   {SkyGap, {{356, 20}, QColor(60, 140, 230), 11}},
        {TrunkBark, {{601, 142}, QColor(110, 85, 65), 11}},    {Roof, {{421, 313}, QColor(180, 85, 45), 10}},
        {Hedge, {{14, 275}, QColor(60, 90, 40), 10}},          {FarWood, {{109, 238}, QColor(80, 110, 95), 11, 0, 0.22}},
        {BeechBough, {{123, 82}, QColor(110, 115, 110), 11}},  {DarkBush, {{498, 455}, QColor(50, 85, 40), 11}},
        {Meadow, {{220, 368}, QColor(120, 165, 65), 11}},      {OakLimb, {{292, 98}, QColor(100, 70, 50), 11}},
        {Molehill, {{257, 432}, QColor(95, 70, 55), 11, -6}},      {PaleLeaves, {{221, 98}, QColor(160, 175, 80), 11, 5}},
        {Pond, {{490, 293}, QColor(140, 195, 225), 11}},       {Docks, {{39, 437}, QColor(100, 145, 40), 11, -10}},
        {MainBough, {{512, 70}, QColor(90, 72, 62), 11}},      {ShedInside, {{516, 351}, QColor(60, 50, 42), 11}},
        {UpperTrunk, {{628, 12}, QColor(135, 90, 45), 11}},    {FarHill, {{220, 236}, QColor(160, 185, 140), 11, 0, 0.22}},
    };
    if (!fixed)
        return p;
    for (const HiddenNumber& n : fixed->numbers) {
        auto it = p.find(n.number);
        if (it == p.end())
            continue;
        Place& place = it->second;
        place.at = n.placement.map(QPointF(0, 0));
        // Straight from the tint towards the colour the thing would have: near enough that the
        // number is hard to see, never so near that it is gone.
        const auto a = LabColour::toLab(n.tint), b = LabColour::toLab(place.colour);
        const double d = LabColour::deltaE(a, b);
        if (d < 4) {
            place.colour = LabColour::shiftLightness(n.tint, a[0] < 50 ? place.shift : -place.shift);
        } else {
            LabColour::Lab c;
            for (int i = 0; i < 3; ++i)
                c[i] = a[i] + (b[i] - a[i]) * place.shift / d;
            place.colour = LabColour::fromLab(c);
        }
        if (place.lift != 0)
            place.colour = LabColour::shiftLightness(place.colour, place.lift);
        if (place.haze > 0) {
            // What, seen through the haze, gives the colour wanted.
            const QColor hz(200, 218, 232);
            auto back = [&](double v, double k) { return std::clamp((v - k * place.haze) / (1 - place.haze), 0.0, 1.0); };
            place.colour = QColor::fromRgbF(float(back(place.colour.redF(), hz.redF())), float(back(place.colour.greenF(), hz.greenF())),
                                            float(back(place.colour.blueF(), hz.blueF())));
        }
    }
    return p;
}

} // namespace

void paintWoodEdge(Scenery& s, const Scene* fixed)
{
    const auto p = places(fixed);
    auto at = [&](int c) { return p.at(c).at; };
    auto colour = [&](int c) { return p.at(c).colour; };
    const double w = s.width(), h = s.height();
    Rng root = s.rng().fork(51);
    auto part = [&](std::uint64_t salt) { return Rng(root).fork(salt); };

    Light light;
    light.haze = QColor(200, 218, 232);   // as the far carriers expect
    LitCanvas canvas(s, light);

    // The sky: deep overhead, paling to the horizon.
    {
        QPainter& b = canvas.backdrop();
        const QColor zenith = colour(SkyGap);
        QLinearGradient g(0, 0, 0, 230);
        g.setColorAt(0, Colours::shade(zenith, 0.96));
        g.setColorAt(0.12, zenith);
        g.setColorAt(0.55, Colours::mix(zenith, QColor(190, 222, 245), 0.6));
        g.setColorAt(1, QColor(226, 238, 246));
        b.fillRect(QRectF(0, 0, w, h), g);
    }

    // Far: clouds low over the hills, the hills with their fields, a wood, a field in flower.
    {
        auto& far = canvas.layer({.haze = 0.22, .reliefScale = 0.6});
        Rng rng = part(1);
        for (int i = 0; i < 7; ++i)
            cloud(far, QPointF(rng.range(-20, w + 20), rng.range(168, 196)), rng.range(14, 26), rng.fork(std::uint64_t(i)));
        Ridge back = ridge(w, 208, 6, 260, part(2));
        // The rounded hill with the field in flower on its face.
        for (std::size_t x = 0; x < back.y.size(); ++x) {
            const double dx = (double(x) - at(RapeField).x() - 5) / 170;
            back.y[x] = std::min(back.y[x], at(RapeField).y() - 50 + 30 * dx * dx);
        }
        far.fill(back.area(h), vertical(190, 270, QColor(150, 180, 120), QColor(120, 160, 90)), Material::Grass, Relief::flat(0));
        std::vector<Spot> fields{{at(RapeField), colour(RapeField), 0, 0}, {at(FarHill), colour(FarHill), 0, 0}};
        patchwork(far, back, 268, 3, {QColor(150, 185, 105), QColor(190, 195, 120), QColor(130, 170, 95), QColor(205, 190, 120)}, part(3), fields);
        // The field in flower is drawn over the patchwork as one piece that follows the hill.
        {
            const QPointF rc = at(RapeField);
            QPainterPath field;
            // A field on the hill's face: its upper edge along a hedge across the slope.
            std::vector<QPointF> pts{rc + QPointF(-62, -22), rc + QPointF(-20, -30), rc + QPointF(30, -32), rc + QPointF(66, -28),
                                     rc + QPointF(70, 30), rc + QPointF(20, 36), rc + QPointF(-40, 33), rc + QPointF(-68, 24)};
            field = smoothClosed(pts);
            const QColor rape = colour(RapeField);
            far.fill(field, vertical(rc.y() - 40, rc.y() + 36, Colours::shade(rape, 1.03), Colours::shade(rape, 0.97)), Material::Foliage,
                     Relief::round(1.5, 3, 0));
            // Drill rows following the hill's curve.
            Rng rows = part(4);
            for (double t = -30; t < 40; t += 6) {
                QPainterPath row;
                row.moveTo(rc + QPointF(-80, t + 10));
                row.quadTo(rc + QPointF(0, t - 10 - t * 0.2), rc + QPointF(80, t + 12));
                QPainterPathStroker st;
                st.setWidth(1.0 + (t + 30) / 45);
                const QPainterPath furrow = st.createStroke(row).intersected(field);
                far.carve(furrow, -0.8);
                far.paint(furrow, Colours::alpha(Colours::mix(rape, QColor(120, 150, 40), rows.range(0.25, 0.35)), 0.7));
            }
            // Hedgerows round it, a few trees standing in them.
            QPainterPath hedge;
            hedge.moveTo(pts[7]);
            hedge.quadTo(pts[0] + QPointF(-4, 0), (pts[0] + pts[1]) / 2);
            hedge.quadTo(pts[1], (pts[1] + pts[2]) / 2);
            hedge.quadTo(pts[2], (pts[2] + pts[3]) / 2);
            hedge.quadTo(pts[3] + QPointF(4, 0), pts[4]);
            far.stroke(hedge, 2.6, QColor(62, 96, 48), Material::Foliage, 2);
            Rng tr = part(8);
            for (double t : {0.08, 0.3, 0.62, 0.9}) {
                const QPointF q = hedge.pointAtPercent(t);
                leafClump(far, q + QPointF(0, -5), tr.range(4.5, 6.5), vary(QColor(70, 108, 52), tr, 0.08), 1, 3, tr);
            }
        }
        // A line of trees along the hedge at the foot of the field in flower.
        farWood(far, at(RapeField) + QPointF(-4, 40), 62, 5, QColor(70, 105, 60), part(7));
        Tone woodTone;
        woodTone.add({at(FarWood), colour(FarWood), 34, 48});
        farWood(far, at(FarWood) + QPointF(-4, 6), 72, 30, Colours::mix(colour(FarWood), QColor(60, 95, 70), 0.3), part(5), &woodTone);
        farWood(far, QPointF(560, 236), 60, 12, QColor(70, 105, 70), part(6));
    }

    // The meadow, from the hedgerow at its far edge down to our feet, and the farm on it.
    const double meadowTop = 262;
    const QPointF pc = at(Pond) + QPointF(12, -1);
    Rng pr = part(12);
    {
        auto& mid = canvas.layer({.haze = 0.06});
        QPainterPath ground;
        ground.moveTo(0, meadowTop - 4);
        for (double x = 0; x <= w; x += 10)
            ground.lineTo(x, meadowTop - 3 + 3 * std::sin(x * 0.02));
        ground.lineTo(w, h);
        ground.lineTo(0, h);
        ground.closeSubpath();
        mid.fill(ground, vertical(meadowTop, h, QColor(140, 178, 80), QColor(98, 150, 50)), Material::Grass, Relief::flat(0));
        // Swaths of long and short grass across the meadow, wider towards us, so the ground
        // recedes; each swath a little lighter at its far edge where the blades catch the sun.
        {
            Rng sw = part(63);
            double y = meadowTop + 4;
            for (int k = 0; y < h; ++k) {
                const double depth = 6 + (y - meadowTop) * 0.16;
                QPainterPath band;
                band.moveTo(-10, y);
                for (double x = -10; x <= w + 10; x += 20)
                    band.lineTo(x, y + 3 * std::sin(x * 0.013 + k) + 2 * std::sin(x * 0.041 + k * 2));
                for (double x = w + 10; x >= -10; x -= 20)
                    band.lineTo(x, y + depth + 3 * std::sin(x * 0.013 + k + 0.7) + 2 * std::sin(x * 0.037 + k));
                band.closeSubpath();
                mid.paint(band, k % 2 ? QColor(40, 80, 20, int(sw.range(22, 34))) : QColor(200, 220, 120, int(sw.range(16, 26))));
                y += depth;
            }
        }
        patches(mid, QRectF(0, meadowTop + 10, w, h - meadowTop), {QColor(170, 190, 80, 70), QColor(60, 110, 30, 60), QColor(150, 175, 60, 60)}, 26, 60,
                part(11));
        // The meadow round the middle of the picture keeps its own green.
        mid.pool(at(Meadow), 40, 28, Colours::alpha(colour(Meadow), 0.9));
        mid.pool(at(Meadow), 26, 20, colour(Meadow));
        // The cart track from the farm gate down past the middle oak.
        track(mid, {QPointF(430, 372), QPointF(420, 400), QPointF(432, 430), QPointF(460, 470), QPointF(470, 510)}, 14, 44, QColor(180, 160, 120), part(28));
        // The pond behind the farmhouse.
        {
            const QPainterPath water = blob(pc, 84, 31, pr, 0.05, 14);
            pond(mid, water, Colours::shade(colour(Pond), 1.02), Colours::shade(colour(Pond), 0.96), QColor(120, 110, 80), part(13));
            // Rings spreading where a fish rose, and the far bank's trees mirrored at the back.
            const QPointF rise = at(Pond) + QPointF(2, 2);
            for (int k = 0; k < 6; ++k) {
                const double rx = 5 + k * 5.5, ry = rx * 0.32;
                const QPainterPath ring = ellipse(rise, rx, ry).subtracted(ellipse(rise + QPointF(0, 0.3), rx - 1.1, ry - 0.5));
                mid.paint(ring.intersected(water), k % 2 ? Colours::alpha(Colours::shade(colour(Pond), 0.86), 0.7) : Colours::alpha(Colours::shade(colour(Pond), 1.1), 0.8));
            }
            for (int k = 0; k < 14; ++k) {
                const double x = pc.x() - 76 + k * 11 + pr.spread(3);
                mid.paint(ellipse(QPointF(x, pc.y() - 26 + pr.spread(1)), pr.range(4, 8), pr.range(1, 2)).intersected(water), QColor(60, 100, 70, 70));
            }
        }
    }
    {
        auto& mid = canvas.layer(standing(0.04));
        Rng rng = part(10);
        // A hedgerow at the meadow's far edge, dark and deep at the left.
        Tone hedgeTone;
        hedgeTone.add({at(Hedge), colour(Hedge), 24, 38});
        for (int i = 0; i < 12; ++i) {
            const double x = i * 58 + rng.spread(10);
            if ((x > 400 && x < 600) || (x > 70 && x < 150) || (x > 180 && x < 260))
                continue;   // the farm opens onto the meadow; the wood and the fields beyond show between
            const double r = x < 60 ? 30 : rng.range(14, 22);
            bush(mid, QPointF(x, meadowTop + 4 + (x < 60 ? 30 : 0)), r * 1.6, x < 60 ? 30 : r, QColor(65, 105, 45), rng.fork(std::uint64_t(i)), &hedgeTone);
        }
        for (int i = 0; i < 6; ++i)
            reeds(mid, pc + QPointF(60 + i * 5 + pr.spread(3), 26 - i * 2.5), pr.range(14, 22), pr.fork(std::uint64_t(i)));
        duck(mid, pc + QPointF(-30, 20), 9, true, true, true, part(14));
        duck(mid, pc + QPointF(-48, 24), 8, false, false, true, part(15));
        // A grey-olive boulder half sunk in the meadow's grass, lichen on it.
        {
            const QColor rock = LabColour::shiftLightness(colour(Meadow), 3);
            Rng st = part(60);
            const QPointF foot = at(Meadow) + QPointF(1, 15);
            mid.contactShadow(foot + QPointF(6, 0), 22, 4, 0.6);
            mid.fill(flatBlob(foot + QPointF(0, -13), 21, 15, st, 0.12, 0.85), Colours::mix(rock, QColor(130, 135, 120), 0.45), Material::Stone, Relief::round(9, 9, 1));
            for (int k = 0; k < 6; ++k)
                mid.paint(blob(foot + QPointF(st.spread(14), -13 + st.spread(9)), st.range(2, 4), st.range(1.5, 3), st, 0.3), Colours::alpha(QColor(150, 160, 90), 0.6));
            for (int k = 0; k < 5; ++k)
                tuft(mid, foot + QPointF(-18 + k * 9 + st.spread(2), 1), st.range(5, 8), QColor(95, 145, 50), st, 6);
        }
        tree(mid, QPointF(352, 266), 46, 18, QColor(72, 112, 52), QColor(95, 75, 55), part(61));
        // Haystacks in the field behind the fence.
        haystack(mid, QPointF(340, 300), 36, 30, QColor(215, 180, 95), part(16));
        haystack(mid, QPointF(298, 292), 26, 22, QColor(205, 170, 90), part(17));
        // The farmhouse and the woodshed.
        Building house;
        house.corner = at(Roof) + QPointF(-50, 60);
        house.front = 84;
        house.side = 30;
        house.wall = 30;
        house.roofRise = 42;
        house.wallColour = QColor(236, 224, 196);
        house.roofColour = colour(Roof);
        house.windows = 3;
        house.chimney = false;
        building(mid, house, part(18));
        woodShed(mid, QRectF(at(ShedInside).x() - 27, at(ShedInside).y() - 26, 56, 50), QColor(125, 95, 70), colour(ShedInside), part(19));
        beehive(mid, QPointF(200, 300), 12, QColor(240, 236, 220), part(20));
        beehive(mid, QPointF(222, 303), 12, QColor(225, 215, 160), part(21));
        beehive(mid, QPointF(244, 306), 11, QColor(170, 200, 220), part(22));
        // The fence round the meadow, from the hives to the farm.
        {
            std::vector<QPointF> posts;
            for (double x = 150; x <= 372; x += 18)
                posts.push_back(QPointF(x, 312 + (x - 150) * 0.16));
            fence(mid, posts, 15, QColor(150, 120, 90), part(23));
        }
        // Sheep grazing.
        Rng sr = part(24);
        const QPointF flock[] = {{120, 320}, {168, 340}, {90, 300}, {300, 345}, {150, 300}};
        for (std::size_t i = 0; i < std::size(flock); ++i)
            sheep(mid, flock[i], sr.range(22, 28) * (0.7 + (flock[i].y() - 290) / 200), sr.chance(0.5), sr.fork(i), sr.chance(0.5));
        // Hens scratching by the house.
        Rng hr = part(25);
        for (int i = 0; i < 4; ++i)
            hen(mid, QPointF(470 + i * 14 + hr.spread(4), 392 + hr.spread(6)), hr.range(9, 12), hr.chance(0.5),
                Colours::pick({QColor(170, 90, 40), QColor(240, 235, 225), QColor(60, 50, 45)}, hr), hr.fork(std::uint64_t(i)));
        cart(mid, QPointF(572, 392), 44, QColor(140, 100, 60), 1, false, part(26));
        // Tussocks and tufts over the middle meadow, smaller with distance, keeping off the farm.
        {
            Rng tr = part(62);
            for (int i = 0; i < 22; ++i) {
                const QPointF q(tr.range(0, w), tr.range(290, 390));
                bool clear = q.x() > 360 ? q.y() > 380 : true;
                for (int c : {Meadow, Hedge, Molehill})
                    clear = clear && QLineF(q, at(c)).length() > 40;
                if (clear)
                    tussock(mid, q, 5 + (q.y() - 290) / 100 * 7, tr.fork(std::uint64_t(i)));
            }
        }
        // Patches of wild flowers across the meadow, each of one kind.
        Rng fr = part(27);
        const Flower kinds[] = {Flower::Daisy, Flower::Buttercup, Flower::Clover, Flower::Poppy, Flower::Cornflower};
        const QPointF patchesAt[] = {{60, 330}, {250, 330}, {150, 380}, {390, 395}, {30, 385}, {230, 405}};
        for (std::size_t i = 0; i < std::size(patchesAt); ++i) {
            const Flower kind = kinds[(i + std::size_t(fr.integer(0, 4))) % 5];
            const double scale = 0.6 + (patchesAt[i].y() - 280) / 200;
            for (int k = 0; k < 4; ++k)
                flowerClump(mid, patchesAt[i] + QPointF(fr.spread(22 * scale), fr.spread(5 * scale)), fr.range(9, 12) * scale, kind, fr.fork(i * 10 + std::size_t(k)));
        }
    }

    // Near: the old trees at the wood's edge, their canopy overhead, and the foreground.
    {
        auto& near = canvas.layer({});
        // Ground shade under the trees.
        near.pool(QPointF(90, 440), 110, 26, QColor(20, 40, 10, 90));
        near.pool(QPointF(350, 425), 90, 18, QColor(20, 40, 10, 80));
        near.pool(QPointF(620, 450), 80, 22, QColor(20, 40, 10, 90));
        // The canopy overhead: bunches of leaves, a gap where the sky shows through.
        Tone canopyTone;
        canopyTone.add({at(SunlitLeaves), colour(SunlitLeaves), 32, 50});
        canopyTone.add({at(PaleLeaves), colour(PaleLeaves), 32, 48});
        // The sun falls on the canopy's crown in more places than those: pools of bright leaves
        // along its top, from the light's side.
        canopyTone.add({QPointF(150, 12), QColor(150, 195, 60), 16, 40});
        canopyTone.add({QPointF(290, 6), QColor(160, 190, 70), 14, 36});
        canopyTone.add({QPointF(455, 14), QColor(140, 185, 55), 14, 36});
        canopyTone.add({QPointF(570, 40), QColor(130, 170, 55), 12, 32});
        canopyTone.add({QPointF(20, 130), QColor(140, 185, 50), 12, 30});
        const QPointF gap = at(SkyGap);
        struct Bunch {
            QPointF at;
            double r, z;
        };
        std::vector<Bunch> bunches;
        Rng cr = part(34);
        for (int i = 0; i < 400; ++i) {
            const double x = cr.range(-20, w + 20);
            const double bottom = 150 + 30 * std::sin(x * 0.021 + 1) + 14 * std::sin(x * 0.057);
            const double y = cr.range(-20, bottom);
            const QPointF q(x, y);
            if (QLineF(q, gap).length() < 44)
                continue;
            const double z = std::clamp(1 - y / std::max(60.0, bottom) * 0.6 + cr.spread(0.3), 0.0, 1.0);
            bunches.push_back({q, cr.range(11, 19) * (0.8 + 0.4 * (1 - y / 200)), z});
        }
        // The nearest bunches hang lower.
        for (int i = 0; i < 40; ++i) {
            const double x = cr.range(0, w);
            if (x > 560)
                continue;
            bunches.push_back({QPointF(x, 155 + 30 * std::sin(x * 0.021 + 1) + cr.range(0, 30)), cr.range(8, 13), cr.range(0.3, 0.7)});
        }
        // The sunlit bunches close ranks: no sky shows through them.
        for (int c : {SunlitLeaves, PaleLeaves})
            for (int k = 0; k < 7; ++k) {
                const double ang = kTau * k / 7;
                bunches.push_back({at(c) + QPointF(std::cos(ang), std::sin(ang)) * (k ? 20.0 : 0.0), cr.range(14, 18), 0.55});
            }
        std::sort(bunches.begin(), bunches.end(), [](const Bunch& a, const Bunch& b) { return a.z < b.z; });
        const std::vector<QColor> greens{QColor(80, 140, 45), QColor(100, 155, 50), QColor(65, 120, 42), QColor(120, 165, 55), QColor(90, 130, 60)};
        auto paintBunch = [&](const Bunch& b) {
            QColor c = vary(Colours::pick(greens, cr), cr, 0.06);
            // Sunlit at the top left of the canopy, deep shade low and to the right.
            const double shade = std::clamp(b.at.y() / 180 * 0.35 + b.at.x() / w * 0.15, 0.0, 0.5);
            c = Colours::mix(Colours::shade(c, 1.06 - shade), QColor(35, 60, 48), shade * 0.5);
            c = canopyTone.apply(b.at, c, cr.spread(5));
            const double calm = canopyTone.weight(b.at);
            // Round in the colours round a carrier, where the leaves must stay quiet.
            const bool quiet = QLineF(b.at, at(SunlitLeaves)).length() < 80 || QLineF(b.at, at(PaleLeaves)).length() < 80;
            leafClump(near, b.at, b.r, c, 4 + 10 * b.z, std::min(6.0, b.r * 0.45) * (1 - 0.6 * calm), cr, std::min(quiet ? 0.99 : 1.0, 1 - 0.9 * calm));
        };
        for (const Bunch& b : bunches)
            if (b.z < 0.62)
                paintBunch(b);
        // The trunks stand in front of the far leaves.
        // The beech: smooth grey bark, forking into two stems.
        const QColor beech(130, 135, 128);
        stem(near, QPointF(68, 440), QPointF(62, 175), 42, 36, {{0, beech}, {1, Colours::shade(beech, 0.95)}},
             {{QPointF(58, 205), QPointF(30, 120), QPointF(-10, 40), 30, 10, Colours::shade(beech, 0.97), 1.6},
              {QPointF(66, 215), QPointF(115, 98), QPointF(186, -34), 40, 12, colour(BeechBough), 2.4},
              {QPointF(36, 126), QPointF(44, 90), QPointF(30, 52), 12, 4, Colours::shade(beech, 0.95), 1.4}},
             9, part(31));
        // The oak in the middle, its great limb leaning back over the meadow.
        const QColor oak(110, 82, 60);
        stem(near, QPointF(312, 420), QPointF(306, 170), 56, 52, {{0, oak}, {0.6, Colours::mix(oak, colour(OakLimb), 0.5)}, {1, colour(OakLimb)}},
             {{QPointF(304, 262), QPointF(328, 130), QPointF(222, -36), 50, 16, colour(OakLimb), 2.6},
              {QPointF(318, 190), QPointF(350, 136), QPointF(384, 96), 28, 6, Colours::shade(oak, 0.9), 1.5},
              {QPointF(282, 64), QPointF(318, 26), QPointF(400, 6), 11, 2.2, colour(OakLimb), 1.2}},
             10, part(32));
        // The big oak on the right, lit higher up where the sun reaches it; its main bough reaches
        // out over the farm and a thin one carries the birdhouse.
        stem(near, QPointF(604, 446), QPointF(630, -20), 62, 54,
             {{0, Colours::shade(colour(TrunkBark), 0.95)}, {(446 - at(TrunkBark).y()) / 466, colour(TrunkBark)},
              {(446 - at(UpperTrunk).y()) / 466, colour(UpperTrunk)}, {1, colour(UpperTrunk)}},
             {{QPointF(612, 178), QPointF(545, 95), QPointF(420, -12), 62, 14, colour(MainBough), 2.4},
              {QPointF(548, 104), QPointF(560, 50), QPointF(584, -16), 20, 6, colour(MainBough), 1.4},
              {QPointF(596, 204), QPointF(530, 152), QPointF(432, 156), 20, 5, Colours::shade(colour(TrunkBark), 1.05), 1.4}},
             11, part(33));
        birdhouse(near, at(Birdhouse) + QPointF(0, -8), 58, colour(Birdhouse), QColor(90, 100, 80), part(35));
        // Leaves at the tip of the twig reaching out over the gap in the canopy.
        for (QPointF q : {QPointF(402, 4), QPointF(392, -2), QPointF(410, 12)})
            leafClump(near, q, cr.range(6, 8), QColor(95, 150, 50), 9, 3, cr, 1);
        // Sprays of leaves hide where the boughs leave the trunks.
        for (QPointF fork : {QPointF(62, 196), QPointF(48, 182), QPointF(306, 190), QPointF(324, 176), QPointF(604, 196), QPointF(586, 180)})
            paintBunch({fork + QPointF(cr.spread(3), cr.spread(3)), cr.range(13, 17), 0.9});
        // The nearest leaves, in front of the boughs but clear of them where they show.
        for (const Bunch& b : bunches) {
            if (b.z < 0.62)
                continue;
            bool clear = true;
            for (int c : {BeechBough, OakLimb, MainBough, Birdhouse, UpperTrunk, TrunkBark})
                clear = clear && QLineF(b.at, at(c)).length() > b.r + 30;
            if (clear)
                paintBunch(b);
        }
        // The sunlit bunches at the top left close over the gap below them.
        for (QPointF d : {QPointF(-9, 14), QPointF(6, 18)})
            paintBunch({at(SunlitLeaves) + d, 12, 0.9});

        // The foreground: a molehill run, docks, a dark bush, clumps of flowers, a basket.
        molehill(near, at(Molehill) + QPointF(0, 26), 40, colour(Molehill), part(40));
        molehill(near, at(Molehill) + QPointF(-62, 6), 14, Colours::shade(colour(Molehill), 1.25), part(41));
        molehill(near, at(Molehill) + QPointF(48, -10), 11, Colours::shade(colour(Molehill), 1.3), part(42));
        dock(near, at(Docks) + QPointF(0, 18), 50, colour(Docks), part(43));
        bush(near, at(DarkBush) + QPointF(0, 42), 62, 42, colour(DarkBush), part(44));
        basket(near, QPointF(380, 470), 34, QColor(200, 40, 35), part(45));
        fallenLog(near, QPointF(150, 484), 92, 11, part(47));
        mushrooms(near, QPointF(214, 482), 9, part(48));
        mushrooms(near, QPointF(96, 470), 7, part(49));
        // A signpost where the track leaves the farm.
        {
            const QPointF post(392, 446);
            near.contactShadow(post + QPointF(4, 0), 8, 2, 0.6);
            near.fill(rect(post.x() - 1.6, post.y() - 46, 3.2, 46), along(post - QPointF(1.6, 0), post + QPointF(1.6, 0), QColor(150, 115, 80), QColor(95, 70, 50)),
                      Material::Wood, Relief::round(6, 1.6, 3));
            near.fill(polygon({post + QPointF(-2, -44), post + QPointF(24, -44), post + QPointF(30, -40), post + QPointF(24, -36), post + QPointF(-2, -36)}),
                      QColor(225, 215, 190), Material::Wood, Relief::round(8, 0.8, 7));
            near.fill(polygon({post + QPointF(2, -32), post + QPointF(-22, -32), post + QPointF(-28, -28), post + QPointF(-22, -24), post + QPointF(2, -24)}),
                      QColor(215, 205, 180), Material::Wood, Relief::round(8, 0.8, 7));
            for (double y : {-40.0, -28.0})
                near.paint(rect(post.x() + (y < -30 ? 3 : -20), post.y() + y - 0.5, 18, 1), QColor(90, 70, 55, 170));
        }
        rabbit(near, QPointF(112, 372), 16, false, part(50));
        rabbit(near, QPointF(352, 384), 13, true, part(51));
        Rng fr = part(46);
        const Flower kinds[] = {Flower::Poppy, Flower::Daisy, Flower::Cornflower, Flower::Foxglove, Flower::Buttercup, Flower::Clover};
        const QPointF clumps[] = {{150, 440}, {120, 408}, {440, 440}, {560, 490}, {330, 494}, {430, 498}, {640, 490}, {5, 492}, {200, 455}};
        for (std::size_t i = 0; i < std::size(clumps); ++i) {
            const Flower kind = kinds[(i * 7 + std::size_t(fr.integer(0, 5))) % 6];
            for (int k = 0; k < 3; ++k)
                flowerClump(near, clumps[i] + QPointF(fr.spread(14), fr.spread(4)), fr.range(15, 21), kind, fr.fork(i * 10 + std::size_t(k)));
        }
        // Nothing grows up the trunks: grass stands in front of a trunk only below its foot.
        auto offTrunks = [](QPointF q) {
            const double trunks[][3] = {{68, 36, 446}, {312, 40, 426}, {604, 46, 452}};   // x, half width at the foot, foot
            for (const auto& t : trunks)
                if (std::abs(q.x() - t[0]) < t[1] && q.y() < t[2])
                    return false;
            return true;
        };
        // Tussocks of long grass over the meadow, bigger towards us.
        for (int i = 0; i < 26; ++i) {
            const QPointF q(fr.range(0, w), fr.range(330, h + 4));
            bool clear = true;
            for (int c : {Molehill, Docks, DarkBush, Meadow, ShedInside, Roof})
                clear = clear && QLineF(q, at(c)).length() > 46;
            if (clear && offTrunks(q))
                tussock(near, q, 8 + (q.y() - 330) / 170 * 14 * fr.range(0.7, 1.2), fr.fork(std::uint64_t(200 + i)));
        }
        for (int i = 0; i < 40; ++i) {
            const QPointF q(fr.range(0, w), fr.range(400, h + 4));
            bool clear = true;
            for (int c : {Molehill, Docks, DarkBush})
                clear = clear && QLineF(q, at(c)).length() > 40;
            if (clear && offTrunks(q))
                tuft(near, q, fr.range(6, 12), QColor(95, 150, 50), fr, 8);
        }
    }
    canvas.finish();
}

} // namespace zorvik::art::meadow
