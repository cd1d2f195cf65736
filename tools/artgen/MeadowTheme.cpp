#include "Theme.h"

#include "LabColour.h"

#include <cmath>
#include <map>

namespace zorvik::art {

namespace {

double smooth(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// A place in the picture where the scenery takes on a colour of its own: a pool of sunlight in
// the leaves, a patch of lush grass, the shade under a bush.
struct Spot {
    QPointF at;
    QColor colour;
    double inner;   // full colour within this radius
    double outer;   // back to the scenery's own colour at this radius
};

// Mixes a piece's colour towards the spots around it, keeping the piece's own variation.
QColor towards(const std::vector<Spot>& spots, QPointF at, const QColor& base, SeededRandom& rng, bool keepColour = false)
{
    for (const Spot& s : spots) {
        const double d = QLineF(at, s.at).length();
        if (d >= s.outer)
            continue;
        const double w = 1 - smooth(s.inner, s.outer, d + rng.spread(s.outer * 0.25));
        // Lighter and darker pieces; in the leaves each keeps the spot's hue and strength of colour.
        const QColor own = keepColour ? LabColour::shiftLightness(s.colour, rng.spread(11)) : Colours::shade(s.colour, 1 + rng.spread(0.32));
        return Colours::mix(base, own, w);
    }
    return base;
}

// Deep furrows, ridges and flecks of lichen over a stretch of bark from `from` to `to`.
void barkGrain(Scenery& s, QPointF from, QPointF to, double startWidth, double endWidth, const QColor& bark)
{
    auto& rng = s.rng();
    auto& p = s.painter();
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    if (len < 1)
        return;
    const QPointF along = d / len, across(-along.y(), along.x());
    const double width = (startWidth + endWidth) / 2;
    const int count = int(len * width / 5);
    auto half = [&](double t) { return (startWidth + (endWidth - startWidth) * t) * 0.42; };
    for (int i = 0; i < count; ++i) {
        const double t = rng.unit();
        const double l = std::min(rng.range(3, 10), len * (1 - t));
        const double off = std::clamp(rng.spread(half(t)), -half(t), half(t));
        const QPointF q = from + d * t + across * off;
        const bool ridge = rng.chance(0.45);
        p.setPen(QPen(Colours::shade(bark, ridge ? rng.range(1.2, 1.45) : rng.range(0.45, 0.7)), rng.range(0.5, 1.3), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(q, q + along * l + across * rng.spread(0.8));
    }
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count / 10; ++i) {
        const double t = rng.unit();
        const QPointF q = from + d * t + across * std::clamp(rng.spread(half(t)), -half(t), half(t));
        p.setBrush(Colours::pick({QColor(150, 160, 120, 150), QColor(110, 130, 80, 150), QColor(60, 50, 40, 150)}, rng));
        p.drawEllipse(q, rng.range(0.6, 1.8), rng.range(0.5, 1.4));
    }
}

// How strongly the spots hold at a place (1 inside a spot, falling to 0 at its edge).
double holdOf(const std::vector<Spot>& spots, QPointF at)
{
    double best = 0;
    for (const Spot& s : spots)
        best = std::max(best, 1 - smooth(s.inner, s.outer, QLineF(at, s.at).length()));
    return best;
}

const std::vector<QColor> kLeaves{QColor(70, 140, 40), QColor(110, 170, 50), QColor(50, 110, 35), QColor(140, 190, 70)};
const std::vector<QColor> kGrass{QColor(90, 160, 40), QColor(130, 190, 60), QColor(60, 120, 30), QColor(160, 200, 80)};
const std::vector<QColor> kPetals{QColor(250, 250, 250), QColor(240, 80, 90), QColor(250, 210, 60), QColor(180, 120, 230),
                                  QColor(90, 140, 240)};

// A summer meadow. Level 1 looks out from the edge of a wood: old trees frame a farm, a pond and
// a sunny meadow. The other pictures show the open valley with hills, fields, farm and flowers.
class MeadowTheme : public Theme {
public:
    void paint(Scenery& s, Picture picture) override
    {
        if (picture == Picture::Level1)
            paintWoodEdge(s);
        else
            paintValley(s, picture);
    }

private:
    // The level-1 composition. Each element sits where the picture needs it; where the level's
    // numbers are fixed data, the element that lies under a number takes a colour near its tint
    // (the canopy's light pools, the bark, the roof, the pond, the field on the hill).
    enum Role {
        SunlitLeaves = 1, Nest, RapeField, SkyGap, TrunkBark, Roof, Hedge, DarkWood, BeechBough, DarkBush, MeadowGrass,
        Limb, Molehill, BacklitLeaves, Pond, LushGrass, MainBough, ShedDoorway, UpperTrunk, HazyHill
    };
    struct Feature {
        QPointF at;
        QColor colour;
    };

    std::map<int, Feature> layout() const
    {
        // The composition's own places and colours…
        std::map<int, Feature> f{
            {SunlitLeaves, {{43, 47}, QColor(140, 200, 20)}},  {Nest, {{467, 125}, QColor(150, 110, 60)}},
            {RapeField, {{450, 223}, QColor(230, 190, 60)}},   {SkyGap, {{356, 20}, QColor(60, 140, 225)}},
            {TrunkBark, {{601, 142}, QColor(110, 80, 60)}},    {Roof, {{421, 313}, QColor(170, 80, 40)}},
            {Hedge, {{14, 275}, QColor(55, 85, 35)}},          {DarkWood, {{109, 238}, QColor(70, 100, 80)}},
            {BeechBough, {{123, 82}, QColor(100, 108, 102)}},   {DarkBush, {{498, 455}, QColor(45, 80, 35)}},
            {MeadowGrass, {{220, 368}, QColor(110, 160, 60)}}, {Limb, {{292, 98}, QColor(100, 70, 50)}},
            {Molehill, {{257, 432}, QColor(95, 70, 55)}},      {BacklitLeaves, {{221, 98}, QColor(150, 165, 70)}},
            {Pond, {{490, 293}, QColor(150, 200, 225)}},       {LushGrass, {{39, 437}, QColor(100, 150, 40)}},
            {MainBough, {{512, 70}, QColor(80, 66, 60)}},      {ShedDoorway, {{516, 351}, QColor(50, 45, 40)}},
            {UpperTrunk, {{628, 12}, QColor(130, 75, 25)}},    {HazyHill, {{220, 236}, QColor(150, 175, 130)}},
        };
        // …or, where the level's numbers are fixed, their places, and each element's colour moved
        // to kShift ΔE from the number's tint, straight towards the colour it would have anyway:
        // close enough that the number is hard to see, never invisible.
        if (fixedScene) {
            for (const HiddenNumber& n : fixedScene->numbers) {
                auto it = f.find(n.number);
                if (it == f.end())
                    continue;
                // Elements whose own shading darkens or brightens them on average start a little
                // nearer or further, so that what the eye averages lands where it should.
                const double shift = kShiftFor.count(n.number) ? kShiftFor.at(n.number) : kShift;
                it->second = {n.placement.map(QPointF(0, 0)), near(n.tint, it->second.colour, shift)};
            }
        }
        return f;
    }
    static constexpr double kShift = 14.0;
    inline static const std::map<int, double> kShiftFor{
        {Roof, 10},          {RapeField, 18},   {Nest, 12},       {Limb, 5},         {SunlitLeaves, 4}, {BacklitLeaves, 10},
        {Hedge, 5},          {MainBough, 11},   {BeechBough, 12}, {UpperTrunk, 3},  {Molehill, 11},     {SkyGap, 3},
        {TrunkBark, 10},     {ShedDoorway, 9},  {MeadowGrass, 19}, {HazyHill, 9}};

    static QColor near(const QColor& tint, const QColor& natural, double shift)
    {
        const auto a = LabColour::toLab(tint), b = LabColour::toLab(natural);
        const double d = LabColour::deltaE(a, b);
        if (d < 4)
            return LabColour::shiftLightness(tint, a[0] < 50 ? shift : -shift);
        LabColour::Lab c;
        for (int i = 0; i < 3; ++i)
            c[i] = a[i] + (b[i] - a[i]) * shift / d;
        return LabColour::fromLab(c);
    }

    void paintWoodEdge(Scenery& s)
    {
        auto& rng = s.rng();
        auto& p = s.painter();
        const double w = s.width(), h = s.height();
        const auto f = layout();
        auto at = [&](int role) { return f.at(role).at; };
        // Each part of the picture draws from its own stream, so that reworking one part leaves
        // the others as they are.
        const SeededRandom start = rng;
        auto part = [&](std::uint64_t salt) {
            rng = start;
            rng = rng.fork(salt);
        };
        auto colour = [&](int role) { return f.at(role).colour; };

        part(1);
        // Sky: deep blue overhead, pale at the horizon, small clouds low down.
        const QColor zenith = colour(SkyGap);
        s.verticalGradient({0, 0, w, h * 0.5}, {zenith, Colours::mix(zenith, QColor(200, 230, 250), 0.55), QColor(225, 240, 250)});
        s.cloudField({0, h * 0.3, w, h * 0.12}, 14, QColor(255, 255, 255), QColor(195, 212, 230), 5, 12);

        part(2);
        // Far hills in the haze, a patchwork of fields, a dark wood and a field in flower.
        const QColor haze = colour(HazyHill);
        const auto far = s.ridge(at(HazyHill).y() - 26, 8, 0.55, Colours::shade(haze, 1.04), Colours::shade(haze, 0.97), h,
                                 {Colours::shade(haze, 0.9), Colours::shade(haze, 1.08)}, 900);
        {
            QPainterPath hills;
            hills.moveTo(0, h);
            for (std::size_t x = 0; x < far.size(); ++x)
                hills.lineTo(double(x), far[x]);
            hills.lineTo(w, h);
            hills.closeSubpath();
            p.save();
            p.setClipPath(hills);
            for (int i = 0; i < 26; ++i) {
                const double x0 = rng.range(-40, w), y0 = at(HazyHill).y() + rng.range(-30, 20);
                QPolygonF field({QPointF(x0, y0), QPointF(x0 + rng.range(40, 90), y0 - rng.range(0, 5)),
                                 QPointF(x0 + rng.range(50, 100), y0 + rng.range(8, 14)), QPointF(x0 - rng.range(0, 14), y0 + rng.range(7, 13))});
                p.setPen(QPen(Colours::shade(haze, 0.85), 0.7));
                const QColor crop = Colours::shade(Colours::jitter(haze, rng, 0.025), rng.range(0.95, 1.05));
                p.setBrush(crop);
                p.drawPolygon(field);
                // Furrows and rows of crops across the field.
                p.setPen(QPen(Colours::shade(crop, rng.chance(0.5) ? 0.78 : 1.2), 0.5));
                for (double t = 0.08; t < 1; t += 0.08)
                    p.drawLine(field[0] + (field[3] - field[0]) * t, field[1] + (field[2] - field[1]) * t);
            }
            // Hedgerows and lone trees dot the far fields.
            p.setPen(Qt::NoPen);
            for (int i = 0; i < 7000; ++i) {
                const QPointF q(rng.range(0, w), at(HazyHill).y() + rng.range(-34, 30));
                p.setBrush(Colours::shade(haze, rng.chance(0.5) ? rng.range(0.62, 0.82) : rng.range(1.12, 1.28)));
                p.drawEllipse(q, rng.range(0.5, 1.3), rng.range(0.4, 1.0));
            }
            // The field in flower: rows of bright yellow running over the hill.
            const QPointF rc = at(RapeField);
            // Wheat and stubble fields round the field in flower, each its own shape and shade.
            for (int i = 0; i < 7; ++i) {
                const QPointF c = rc + QPointF((i - 3) * 38 + rng.spread(8), (i % 2 ? -22 : 22) + rng.spread(6));
                QPolygonF field({c + QPointF(-rng.range(24, 36), -rng.range(10, 16)), c + QPointF(rng.range(24, 36), -rng.range(10, 16)),
                                 c + QPointF(rng.range(26, 38), rng.range(10, 16)), c + QPointF(-rng.range(26, 38), rng.range(10, 16))});
                const QColor crop = Colours::mix(haze, Colours::pick({colour(RapeField), QColor(200, 170, 90), QColor(180, 160, 100)}, rng),
                                                 rng.range(0.25, 0.5));
                p.setPen(QPen(Colours::shade(haze, 0.8), 0.7));
                p.setBrush(crop);
                p.drawPolygon(field);
                p.setPen(QPen(Colours::shade(crop, rng.chance(0.5) ? 0.8 : 1.18), 0.5));
                for (double t = 0.08; t < 1; t += 0.08)
                    p.drawLine(field[0] + (field[3] - field[0]) * t, field[1] + (field[2] - field[1]) * t);
            }
            p.setPen(Qt::NoPen);
            QPolygonF rape({rc + QPointF(-90, -22), rc + QPointF(70, -26), rc + QPointF(95, 24), rc + QPointF(-80, 28)});
            p.setPen(QPen(Colours::shade(colour(RapeField), 0.8), 0.8));
            p.setBrush(colour(RapeField));
            p.drawPolygon(rape);
            p.save();
            QPainterPath rapeClip;
            rapeClip.addPolygon(rape);
            p.setClipPath(rapeClip);
            p.setPen(QPen(Colours::shade(colour(RapeField), 0.9), 0.5));
            for (double t = -30; t < 30; t += 2.2)
                p.drawLine(rc + QPointF(-100, t + 4), rc + QPointF(100, t - 4));
            for (int i = 0; i < 4500; ++i) {
                const QPointF q = rc + QPointF(rng.range(-95, 95), rng.range(-28, 28));
                p.setPen(Qt::NoPen);
                p.setBrush(Colours::shade(colour(RapeField), rng.chance(0.5) ? rng.range(0.6, 0.85) : rng.range(1.08, 1.25)));
                p.drawEllipse(q, rng.range(0.6, 1.6), rng.range(0.4, 1.0));
            }
            p.restore();
            // The dark wood: crowded spruce tops on the far hillside.
            const QPointF wc = at(DarkWood);
            p.setPen(Qt::NoPen);
            for (int i = 0; i < 420; ++i) {
                const double x = wc.x() + rng.spread(60), y = wc.y() + rng.spread(14) + 4;
                const double t = rng.range(5, 11);
                p.setBrush(Colours::shade(colour(DarkWood), rng.chance(0.5) ? rng.range(0.6, 0.85) : rng.range(1.1, 1.35)));
                const QPointF tree[3] = {QPointF(x, y - t), QPointF(x - t * 0.3, y), QPointF(x + t * 0.3, y)};
                p.drawPolygon(tree, 3);
            }
            p.restore();
        }

        part(3);
        // The near meadow, from the hedgerows down to the long grass at our feet.
        const double meadowTop = at(HazyHill).y() + 24;
        std::vector<Spot> ground{
            {at(MeadowGrass), colour(MeadowGrass), 22, 55},
            {at(LushGrass), colour(LushGrass), 24, 60},
            {at(DarkBush), colour(DarkBush), 20, 40},
        };
        // Lush and dry patches all over the meadow, as a meadow has.
        for (int i = 0; i < 14; ++i) {
            const QPointF q(rng.range(0, w), rng.range(meadowTop + 20, h));
            bool clear = true;
            for (const Spot& g : ground)
                clear = clear && QLineF(q, g.at).length() > 80;
            if (clear)
                ground.push_back({q, Colours::pick({QColor(95, 140, 45), QColor(140, 165, 70), QColor(70, 115, 40), QColor(115, 150, 35)}, rng),
                                  rng.range(15, 30), rng.range(45, 70)});
        }
        s.verticalGradient({0, meadowTop, w, h - meadowTop}, {QColor(130, 170, 70), QColor(100, 150, 50), QColor(70, 120, 35)});
        auto groundTone = [&](QPointF q, const QColor& c) { return towards(ground, q, c, rng); };
        // Shade of the wood falls across the front of the meadow.
        for (int i = 0; i < 6; ++i)
            s.pool({rng.range(0, w), rng.range(h * 0.78, h)}, rng.range(60, 120), rng.range(14, 26), QColor(10, 40, 0, 70));
        s.grassField({0, meadowTop, w, h - meadowTop + 4}, 1.0, kGrass, 2.5, 22, groundTone);

        part(4);
        // A hedgerow along the far edge of the meadow, in the shade of the trees.
        for (int i = 0; i < 10; ++i) {
            const QPointF c(i * 70.0 + rng.spread(10), meadowTop + rng.range(-2, 6));
            std::vector<Spot> hedge{{at(Hedge), colour(Hedge), 24, 55}};
            s.foliageMass(c, rng.range(26, 38), rng.range(9, 13), kLeaves, 2.4,
                          [&](QPointF q, const QColor& b) { return towards(hedge, q, Colours::shade(b, 0.9), rng); });
        }

        {
            std::vector<Spot> hedge{{at(Hedge), colour(Hedge), 26, 50}};
            s.foliageMass(at(Hedge) + QPointF(4, -2), 44, 22, kLeaves, 3.0,
                          [&](QPointF q, const QColor& b) { return towards(hedge, q, Colours::shade(b, 0.8), rng); }, 1.0,
                          [&](QPointF q) { return 0.4 * holdOf(hedge, q); });
        }

        part(5);
        // The farm: a pond in the hollow, the farmhouse with its tiled roof, a woodshed.
        {
            const QPointF pc = at(Pond);
            const QRectF water(pc.x() - 88, pc.y() - 32, 180, 66);
            p.setPen(QPen(QColor(90, 110, 60), 1.4));
            p.setBrush(colour(Pond));
            p.drawEllipse(water);
            p.save();
            QPainterPath clip;
            clip.addEllipse(water);
            p.setClipPath(clip);
            // The far bank's reflection along the top, sky in the middle, ripples throughout.
            s.pool(QPointF(pc.x(), water.top()), 110, 9, Colours::alpha(QColor(70, 110, 60), 0.7));
            s.ripples(water, 2600, {Colours::shade(colour(Pond), 1.25), Colours::shade(colour(Pond), 0.78), QColor(255, 255, 255, 170),
                                    Colours::shade(colour(Pond), 0.88)}, 4, 9);
            p.restore();
            // Reeds at the water's edge.
            for (int i = 0; i < 120; ++i) {
                const double a = rng.range(0, 2 * kPi);
                const QPointF q = pc + QPointF(std::cos(a) * 90, std::sin(a) * 33 + 2);
                if (std::sin(a) < -0.2)
                    continue;
                p.setPen(QPen(Colours::pick({QColor(80, 120, 40), QColor(120, 150, 60), QColor(60, 90, 30)}, rng), 0.6));
                p.drawLine(q, q + QPointF(rng.spread(2), -rng.range(4, 10)));
            }
        }
        {
            const QPointF rc = at(Roof);
            const QRectF walls(rc.x() - 38, rc.y() + 17, 76, 34);
            s.bricks(walls, QColor(225, 210, 180), 5, 2.6, QColor(190, 175, 150));
            // Timber frame and windows.
            p.setPen(QPen(QColor(90, 60, 40), 1.2));
            for (double x = walls.left(); x <= walls.right() + 0.1; x += walls.width() / 4)
                p.drawLine(QPointF(x, walls.top()), QPointF(x, walls.bottom()));
            p.setPen(QPen(QColor(245, 240, 230), 0.8));
            p.setBrush(QColor(80, 110, 130));
            for (double fx : {0.12, 0.62})
                p.drawRect(QRectF(walls.left() + walls.width() * fx, walls.top() + 8, 10, 12));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(110, 70, 45));
            p.drawRect(QRectF(walls.left() + walls.width() * 0.4, walls.top() + 12, 10, 22));
            const QPolygonF roof({rc + QPointF(-46, 18), rc + QPointF(-24, -20), rc + QPointF(24, -20), rc + QPointF(46, 18)});
            s.roofTiles(roof, colour(Roof), 4.2, 3.4);
            // Weathered tiles: moss, lichen and dark gaps.
            p.save();
            QPainterPath roofClip;
            roofClip.addPolygon(roof);
            p.setClipPath(roofClip);
            p.setPen(Qt::NoPen);
            for (int i = 0; i < 260; ++i) {
                p.setBrush(Colours::shade(colour(Roof), rng.chance(0.5) ? rng.range(0.55, 0.75) : rng.range(1.2, 1.4)));
                p.drawEllipse(rc + QPointF(rng.range(-46, 46), rng.range(-20, 18)), rng.range(0.5, 1.4), rng.range(0.4, 1.0));
            }
            p.restore();
            p.setBrush(QColor(150, 90, 70));
            p.drawRect(QRectF(rc.x() + 12, rc.y() - 30, 7, 14));
        }
        {
            const QPointF dc = at(ShedDoorway);
            const QRectF open(dc.x() - 34, dc.y() - 24, 68, 46);
            // Weathered planks round a wide opening; inside, in the dark, a stack of logs.
            const QRectF walls = open.adjusted(-7, -5, 7, 0);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(90, 70, 55));
            p.drawRect(walls);
            for (double x = walls.left(); x < walls.right(); x += 3.2) {
                p.setBrush(Colours::shade(QColor(90, 70, 55), rng.range(0.75, 1.2)));
                p.drawRect(QRectF(x, walls.top(), 2.8, walls.height()));
            }
            p.setBrush(colour(ShedDoorway));
            p.drawRect(open);
            for (int row = 0; row < 5; ++row)
                for (int i = 0; i < 11; ++i) {
                    const QPointF c(open.left() + 4 + i * 6 + (row % 2) * 3 + rng.spread(1.2), open.bottom() - 3.5 - row * 5.2 + rng.spread(0.8));
                    const double r = rng.range(2.2, 3.3);
                    p.setBrush(Colours::shade(colour(ShedDoorway), rng.range(0.7, 0.9)));
                    p.drawEllipse(c, r, r * 0.88);
                    p.setBrush(Colours::shade(colour(ShedDoorway), rng.range(1.1, 1.4)));
                    p.drawEllipse(c + QPointF(rng.spread(0.4), rng.spread(0.4)), r * 0.7, r * 0.6);
                    p.setBrush(Colours::shade(colour(ShedDoorway), 0.75));
                    p.drawEllipse(c, 0.5, 0.5);
                }
            const QPolygonF roof({open.topLeft() + QPointF(-12, 0), open.topLeft() + QPointF(-4, -14),
                                  open.topRight() + QPointF(4, -10), open.topRight() + QPointF(12, 0)});
            s.roofTiles(roof, QColor(110, 85, 65), 3.5, 3);
        }
        part(6);
        // Molehills in the near meadow.
        // A mole's run: a row of heaps, the nearest the largest, and a few more across the meadow.
        const QPointF run[] = {{-44, 12}, {40, -8}, {6, 34}, {-20, -28}};
        for (int i = 0; i < 7; ++i) {
            const QPointF c = i == 0 ? at(Molehill) : i <= 4 ? at(Molehill) + run[i - 1] + QPointF(rng.spread(4), rng.spread(3))
                                                            : QPointF(rng.range(60, w - 60), rng.range(h * 0.78, h * 0.95));
            const double r = i == 0 ? 24 : i <= 4 ? rng.range(12, 17) : rng.range(9, 14);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(20, 40, 10, 70));
            p.drawEllipse(c + QPointF(r * 0.3, r * 0.45), r * 1.2, r * 0.4);
            p.setBrush(Colours::shade(colour(Molehill), 0.9));
            p.drawEllipse(c + QPointF(0, r * 0.1), r * 1.15, r * 0.7);
            // Crumbs of earth, lighter on top where the sun dries them; grass creeping back at the foot.
            for (int k = 0; k < int(r * 14); ++k) {
                const double a = rng.range(0, 2 * kPi), d = std::sqrt(rng.unit());
                const QPointF q = c + QPointF(std::cos(a) * d * r * 1.05, std::sin(a) * d * r * 0.65 + r * 0.1);
                const double up = (c.y() - q.y()) / r;
                p.setBrush(Colours::shade(colour(Molehill), rng.range(0.8, 1.1) + 0.12 * up));
                p.drawEllipse(q, rng.range(0.6, 1.7), rng.range(0.5, 1.1));
            }
            s.grassField({c.x() - r * 1.2, c.y() + r * 0.6, r * 2.4, r * 0.3}, 0.8, kGrass, 3 + r * 0.2, 4 + r * 0.3);
        }
        part(7);
        // A dark bush in the foreground shade.
        {
            std::vector<Spot> bush{{at(DarkBush), colour(DarkBush), 26, 60}};
            s.foliageMass(at(DarkBush) + QPointF(0, 4), 58, 30, kLeaves, 4.5,
                          [&](QPointF q, const QColor& b) { return towards(bush, q, Colours::shade(b, 0.7), rng); }, 1.0,
                          [&](QPointF q) { return 0.15 * holdOf(bush, q); });
        }

        part(8);
        // The old trees at the edge of the wood: trunks, then the canopy, then the boughs in front.
        const QColor bark(95, 70, 50);
        const QPointF left(55, 430), middle(322, 412);
        s.pool(left + QPointF(40, 0), 90, 14, QColor(0, 20, 0, 90));
        s.pool(middle + QPointF(40, 0), 90, 14, QColor(0, 20, 0, 90));
        s.pool(QPointF(610, 420), 90, 14, QColor(0, 20, 0, 90));
        const QColor beech = Colours::mix(colour(BeechBough), QColor(120, 125, 118), 0.4);
        s.bough(left, QPointF(66, 40), 44, 24, beech, 6);
        s.bough(middle, QPointF(310, 150), 52, 36, bark, -5);
        barkGrain(s, left, QPointF(66, 40), 44, 24, beech);
        barkGrain(s, middle, QPointF(310, 150), 52, 36, bark);
        part(9);
        // The canopy: crowns of the three trees with light pools and shade in them, and a gap
        // where the sky shows through.
        std::vector<Spot> canopy{
            {at(SunlitLeaves), colour(SunlitLeaves), 30, 60},
            {at(BeechBough), QColor(50, 75, 45), 22, 50},
            {at(BacklitLeaves), colour(BacklitLeaves), 28, 52},
            // Deep shade round the big limbs, dry and yellowing leaves round the old nest.
            {at(Limb), Colours::mix(colour(Limb), QColor(40, 60, 30), 0.5), 20, 50},
            {at(MainBough), Colours::mix(colour(MainBough), QColor(40, 60, 30), 0.5), 24, 56},
            {at(Nest), Colours::mix(colour(Nest), QColor(110, 120, 50), 0.5), 30, 58},
        };
        // More light and shade where the sun falls through.
        for (int i = 0; i < 40; ++i) {
            const QPointF q(rng.range(0, w), rng.range(0, h * 0.36));
            bool clear = true;
            for (const auto& [role, feature] : f)
                clear = clear && QLineF(q, feature.at).length() > 62;
            for (const Spot& c : canopy)
                clear = clear && QLineF(q, c.at).length() > 50;
            if (clear)
                canopy.push_back({q, Colours::pick({QColor(150, 185, 60), QColor(40, 70, 35), QColor(150, 150, 80), QColor(55, 85, 50),
                                                    QColor(120, 170, 50)}, rng), rng.range(10, 22), rng.range(34, 50)});
        }
        const QPointF gap = at(SkyGap);
        auto canopyTone = [&](QPointF q, const QColor& c) {
            if (QLineF(q, gap).length() < 36 + 6 * std::sin(std::atan2(q.y() - gap.y(), q.x() - gap.x()) * 5))
                return QColor();
            return towards(canopy, q, c, rng, true);
        };
        for (int i = 0; i < 110; ++i) {
            const QPointF c(rng.range(-20, w + 20), rng.range(-10, h * 0.34));
            s.foliageMass(c, rng.range(40, 70), rng.range(28, 44), kLeaves, 4.2, canopyTone, 1.3,
                          [&](QPointF q) { return 0.7 * holdOf(canopy, q); }, 0.18);
        }
        // The big tree on the right: lit higher up where the sun reaches its trunk.
        const QPointF trunkMid = at(TrunkBark), trunkTop = at(UpperTrunk);
        s.bough(QPointF(trunkMid.x() - 6, 425), trunkMid + QPointF(0, 40), 64, 48, colour(TrunkBark));
        s.bough(trunkMid + QPointF(0, 44), trunkMid + QPointF(4, -30), 48, 46, colour(TrunkBark));
        s.bough(trunkMid + QPointF(4, -26), trunkTop + QPointF(0, 30), 46, 42, Colours::mix(colour(TrunkBark), colour(UpperTrunk), 0.5));
        s.bough(trunkTop + QPointF(0, 34), trunkTop + QPointF(4, -24), 42, 40, colour(UpperTrunk));
        barkGrain(s, QPointF(trunkMid.x() - 6, 425), trunkMid + QPointF(0, 40), 64, 48, colour(TrunkBark));
        barkGrain(s, trunkMid + QPointF(0, 44), trunkMid + QPointF(4, -30), 48, 46, colour(TrunkBark));
        barkGrain(s, trunkMid + QPointF(4, -26), trunkTop + QPointF(0, 30), 46, 42, Colours::mix(colour(TrunkBark), colour(UpperTrunk), 0.5));
        barkGrain(s, trunkTop + QPointF(0, 34), trunkTop + QPointF(4, -24), 42, 40, colour(UpperTrunk));

        part(10);
        // Boughs across the canopy; the nest sits on the lower one.
        s.bough(trunkMid + QPointF(-10, 10), QPointF(at(Nest).x() - 40, at(Nest).y() + 16), 16, 7, Colours::shade(colour(MainBough), 1.3), 8);
        s.bough(trunkMid + QPointF(-8, -2), at(MainBough) + QPointF(-70, -70), 50, 18, colour(MainBough), 14);
        s.bough(QPointF(314, 186), at(Limb) + QPointF(-30, -90), 34, 22, colour(Limb), 12);
        barkGrain(s, trunkMid + QPointF(-8, -2), at(MainBough) + QPointF(-70, -70), 50, 18, colour(MainBough));
        barkGrain(s, QPointF(314, 186), at(Limb) + QPointF(-30, -90), 34, 22, colour(Limb));
        // The beech's grey bough, reaching up and out from its trunk.
        {
            const QPointF from(64, 184), to = at(BeechBough) + QPointF(58, -90);
            s.bough(from, to, 28, 10, colour(BeechBough), -6);
            barkGrain(s, from, to, 28, 10, colour(BeechBough));
        }
        // The boughs' far ends disappear into the leaves.
        for (const QPointF end : {at(MainBough) + QPointF(-70, -70), at(Limb) + QPointF(-30, -90), at(BeechBough) + QPointF(58, -90)})
            s.foliageMass(end + QPointF(0, 4), 46, 36, kLeaves, 4.2, canopyTone, 1.6, {}, 0.18);
        {
            const QPointF nc = at(Nest);
            // A big nest of twigs: a shadowed cup, then twigs woven round it and poking out.
            p.setPen(Qt::NoPen);
            p.setBrush(Colours::shade(colour(Nest), 0.9));
            p.drawEllipse(nc + QPointF(0, 2), 32, 18);
            for (int i = 0; i < 650; ++i) {
                const double a = rng.range(0, 2 * kPi), d = std::sqrt(rng.unit());
                const QPointF q = nc + QPointF(std::cos(a) * d * 34, std::sin(a) * d * 20 + 2);
                const double ang = rng.spread(0.9) + (rng.chance(0.5) ? 0 : kPi);
                p.setPen(QPen(Colours::shade(colour(Nest), rng.range(0.65, 1.35)), rng.range(0.5, 1.3), Qt::SolidLine, Qt::RoundCap));
                p.drawLine(q, q + QPointF(std::cos(ang), std::sin(ang) * 0.6) * rng.range(4, 11));
            }
            p.setPen(Qt::NoPen);
        }
        part(11);
        // Sprigs of leaves on the boughs and round the sky gap.
        std::vector<Spot> keepClear;
        for (int role : {MainBough, Limb, Nest, UpperTrunk, TrunkBark, BeechBough})
            keepClear.push_back({at(role), QColor(), 28, 28});
        for (int i = 0; i < 700; ++i) {
            const QPointF q(rng.range(0, w), rng.range(0, h * 0.3));
            bool clear = true;
            for (const Spot& k : keepClear)
                clear = clear && QLineF(q, k.at).length() > k.outer;
            if (!clear)
                continue;
            const QColor c = canopyTone(q, Colours::shade(Colours::pick(kLeaves, rng), rng.range(0.75, 1.25)));
            if (c.isValid())
                s.leaf(q, rng.range(3.5, 6), rng.range(0, 2 * kPi), c);
        }

        // Glints of sun and dark gaps between the leaves of the lit and shaded parts of the crowns.
        p.setPen(Qt::NoPen);
        for (int role : {SunlitLeaves, BacklitLeaves}) {
            for (int i = 0; i < 900; ++i) {
                const double a = rng.range(0, 2 * kPi), d = 52 * std::sqrt(rng.unit());
                if (rng.unit() > 1 - smooth(20, 52, d))
                    continue;
                const QPointF q = at(role) + QPointF(std::cos(a) * d, std::sin(a) * d * 0.8);
                p.setBrush(LabColour::shiftLightness(colour(role), rng.chance(0.5) ? rng.range(12, 22) : -rng.range(12, 22)));
                p.drawEllipse(q, rng.range(0.5, 1.2), rng.range(0.4, 0.9));
            }
        }
        // Twigs reach across the gap in the leaves, dark against the sky.
        for (int k = 0; k < 2; ++k) {
            const double a = rng.range(0, 2 * kPi);
            const QPointF from = gap + QPointF(std::cos(a), std::sin(a)) * 44;
            const QPointF to = gap + QPointF(std::cos(a + kPi + rng.spread(0.8)), std::sin(a + kPi + rng.spread(0.8))) * rng.range(10, 40);
            QPainterPath twig;
            twig.moveTo(from);
            twig.quadTo((from + to) / 2 + QPointF(rng.spread(10), rng.spread(10)), to);
            p.setPen(QPen(QColor(70, 55, 40), rng.range(0.6, 1.1), Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(twig);
            p.setPen(Qt::NoPen);
            for (int i = 1; i < 8; ++i) {
                const QPointF q = twig.pointAtPercent(i / 8.0);
                s.leaf(q + QPointF(rng.spread(3), rng.spread(3)), rng.range(3, 4.5), rng.range(0, 2 * kPi),
                       Colours::shade(Colours::pick(kLeaves, rng), rng.range(0.55, 0.85)));
            }
        }
        part(12);
        // Flowers, butterflies and birds.
        s.flowers({0, h * 0.8, w, h * 0.2}, 120, kPetals, QColor(250, 220, 80), 2.0);
        for (int i = 0; i < 4; ++i)
            s.butterfly({rng.range(0, w), rng.range(h * 0.55, h * 0.9)}, rng.range(3, 4.5),
                        Colours::pick({QColor(250, 160, 40), QColor(240, 240, 120), QColor(120, 170, 250)}, rng));
    }

    void paintValley(Scenery& s, Picture picture)
    {
        auto& rng = s.rng();
        auto& p = s.painter();
        const double w = s.width(), h = s.height();
        const int variant = int(picture);
        s.verticalGradient({0, 0, w, h * 0.6}, {QColor(60, 150, 240), QColor(140, 200, 250), QColor(215, 238, 250)});
        s.glow({w * rng.range(0.6, 0.9), h * 0.1}, 90, QColor(255, 250, 210, 220));
        s.cloudField({0, h * 0.03, w, h * 0.3}, 70, QColor(255, 255, 255), QColor(180, 200, 225), 6, 26);
        for (int i = 0; i < 4; ++i)
            s.cloud({rng.range(0, w), rng.range(h * 0.04, h * 0.2)}, rng.range(40, 90), QColor(255, 255, 255), QColor(185, 205, 225));
        if (variant != 0) {
            // A hot-air balloon drifting over the valley.
            const QPointF b(rng.range(w * 0.1, w * 0.9), rng.range(h * 0.1, h * 0.22));
            const QColor stripes[] = {QColor(230, 60, 50), QColor(250, 200, 50), QColor(60, 130, 220)};
            p.setPen(Qt::NoPen);
            QPainterPath envelope;
            envelope.addEllipse(QRectF(b.x() - 20, b.y() - 26, 40, 44));
            p.save();
            p.setClipPath(envelope);
            for (int k = 0; k < 6; ++k) {
                p.setBrush(stripes[k % 3]);
                p.drawRect(QRectF(b.x() - 20 + k * 40.0 / 6, b.y() - 26, 40.0 / 6 + 0.5, 44));
            }
            p.restore();
            p.setPen(QPen(QColor(90, 60, 40), 0.5));
            p.drawLine(b + QPointF(-10, 15), b + QPointF(-4, 26));
            p.drawLine(b + QPointF(10, 15), b + QPointF(4, 26));
            p.setBrush(QColor(150, 100, 50));
            p.drawRect(QRectF(b.x() - 5, b.y() + 26, 10, 7));
        }
        const std::vector<QColor> hillSpeck{QColor(90, 140, 60), QColor(150, 190, 80), QColor(70, 110, 50)};
        const auto far = s.ridge(h * 0.38, 25, 0.55, QColor(120, 160, 130), QColor(140, 180, 120), h, hillSpeck, 1200);
        // Patchwork fields, hedgerows and copses on the far hills.
        {
            QPainterPath hills;
            hills.moveTo(0, h);
            for (std::size_t x = 0; x < far.size(); ++x)
                hills.lineTo(double(x), far[x]);
            hills.lineTo(w, h);
            hills.closeSubpath();
            p.save();
            p.setClipPath(hills);
            const QColor crops[] = {QColor(150, 185, 90), QColor(200, 200, 110), QColor(120, 165, 85), QColor(175, 190, 100), QColor(215, 195, 90)};
            for (int i = 0; i < 40; ++i) {
                const double x0 = rng.range(-40, w), y0 = h * rng.range(0.3, 0.52);
                QPolygonF field({QPointF(x0, y0), QPointF(x0 + rng.range(40, 100), y0 - rng.range(0, 8)),
                                 QPointF(x0 + rng.range(50, 120), y0 + rng.range(12, 24)), QPointF(x0 - rng.range(0, 20), y0 + rng.range(10, 22))});
                p.setPen(QPen(QColor(70, 110, 50), 1.1));
                const QColor crop = crops[rng.integer(0, 4)];
                p.setBrush(crop);
                p.drawPolygon(field);
                p.setPen(QPen(Colours::shade(crop, 0.85), 0.4));
                for (double t = 0.1; t < 1; t += 0.1)
                    p.drawLine(field[0] + (field[3] - field[0]) * t, field[1] + (field[2] - field[1]) * t);
            }
            p.setPen(Qt::NoPen);
            for (int i = 0; i < 500; ++i) {
                const QPointF q(rng.range(0, w), h * rng.range(0.3, 0.55));
                p.setBrush(Colours::shade(QColor(60, 100, 45), rng.range(0.8, 1.2)));
                p.drawEllipse(q, rng.range(1.2, 2.6), rng.range(1.0, 2.0));
            }
            p.restore();
        }
        const auto mid = s.ridge(h * 0.5, 22, 0.5, QColor(130, 185, 70), QColor(100, 160, 50), h, hillSpeck, 2500);
        s.grassField({0, h * 0.42, w, h * 0.2}, 0.5, kGrass, 1.5, 4, {});
        // Sheep grazing on the hillside.
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 14; ++i) {
            const double x = rng.range(0, w);
            const double y = Scenery::heightAt(mid, x) + rng.range(8, 40);
            p.setBrush(QColor(60, 90, 30, 90));
            p.drawEllipse(QPointF(x + 2, y + 3.5), 6, 1.5);
            p.setBrush(QColor(245, 245, 238));
            p.drawEllipse(QPointF(x, y), 5, 3.4);
            p.setBrush(QColor(225, 225, 215));
            p.drawEllipse(QPointF(x + 1, y + 1), 3.5, 2);
            p.setBrush(QColor(50, 45, 45));
            p.drawEllipse(QPointF(x + (i % 2 ? 5 : -5), y - 1), 1.8, 1.5);
            p.drawRect(QRectF(x - 3, y + 2.5, 0.8, 2.5));
            p.drawRect(QRectF(x + 2, y + 2.5, 0.8, 2.5));
        }
        const QColor bark(100, 70, 40);
        for (int i = 0; i < 26; ++i) {
            const double x = rng.range(0, w);
            s.leafyTree({x, Scenery::heightAt(mid, x) + 4}, rng.range(22, 38), kLeaves, bark);
        }
        if (variant != 1) {
            // The farm: a brick farmhouse, a barn and a tiled shed.
            const double hx = rng.range(w * 0.3, w * 0.6);
            const double by = Scenery::heightAt(mid, hx) + 14;
            farmhouse(s, QRectF(hx, by - 40, 76, 40), QColor(200, 90, 60), QColor(170, 70, 40));
            farmhouse(s, QRectF(hx + 92, by - 30, 50, 30), QColor(235, 220, 185), QColor(120, 80, 60));
            farmhouse(s, QRectF(hx - 60, by - 22, 40, 22), QColor(160, 120, 80), QColor(150, 60, 40));
        }
        const auto front = s.ridge(h * 0.64, 14, 0.6, QColor(120, 180, 60), QColor(80, 140, 40), h, hillSpeck, 2500);
        (void)front;
        s.fence(h * 0.7, rng.range(-20, w * 0.2), rng.range(w * 0.4, w * 0.6), QColor(190, 150, 100));
        // Dapples of sun and shade on the meadow.
        for (int i = 0; i < 12; ++i)
            s.pool({rng.range(0, w), rng.range(h * 0.66, h)}, rng.range(40, 110), rng.range(10, 24),
                   rng.chance(0.5) ? QColor(10, 50, 0, 60) : QColor(255, 250, 180, 45));
        s.grassField({0, h * 0.62, w, h * 0.38}, 0.9, kGrass, 4, 20, {});
        if (variant == 1 || variant == 4) {
            const QRectF water(w * rng.range(0.45, 0.6), h * 0.66, w * 0.3, h * 0.12);
            s.pond(water, QColor(40, 120, 180), QColor(140, 210, 240));
            p.save();
            QPainterPath clip;
            clip.addEllipse(water);
            p.setClipPath(clip);
            s.ripples(water, 260, {QColor(200, 235, 250), QColor(30, 90, 140), QColor(90, 160, 200)}, 3, 8);
            p.restore();
        }
        for (int i = 0; i < 6 + variant % 3; ++i) {
            const double x = rng.range(0, w);
            s.leafyTree({x, h * rng.range(0.68, 0.82)}, rng.range(90, 170), kLeaves, bark);
        }
        s.pebbleField({0, h * 0.7, w, h * 0.3}, 160, {QColor(150, 145, 135), QColor(120, 115, 105), QColor(175, 165, 150)}, 1.2, 4.5);
        for (int i = 0; i < 8; ++i)
            s.rock({rng.range(0, w), rng.range(h * 0.75, h * 0.97)}, rng.range(8, 20), QColor(140, 135, 125));
        for (int i = 0; i < 12; ++i) {
            const QPointF c(rng.range(0, w), rng.range(h * 0.62, h * 0.98));
            const double r = rng.range(14, 34) * (0.5 + (c.y() / h - 0.6));
            s.foliageMass(c, r * 1.5, r, kLeaves, std::max(2.0, r / 6));
        }
        // Sunflowers along one side.
        for (int i = 0; i < 9; ++i) {
            const double x = (variant % 2 ? w * 0.75 : w * 0.05) + rng.range(0, w * 0.2);
            s.flowers({x, h * rng.range(0.62, 0.74), 1, 1}, 1, {QColor(250, 200, 40)}, QColor(110, 60, 20), 6);
        }
        s.flowers({0, h * 0.64, w, h * 0.36}, 520, kPetals, QColor(250, 220, 80), 2.2);
        for (int i = 0; i < 6; ++i)
            s.butterfly({rng.range(0, w), rng.range(h * 0.4, h * 0.9)}, rng.range(3, 5),
                        Colours::pick({QColor(250, 160, 40), QColor(240, 240, 120), QColor(120, 170, 250)}, rng));
        for (int i = 0; i < 7; ++i)
            s.bird({rng.range(0, w), rng.range(h * 0.05, h * 0.3)}, rng.range(3, 6), QColor(50, 50, 60));
    }

    static void farmhouse(Scenery& s, const QRectF& walls, const QColor& wall, const QColor& roof)
    {
        auto& p = s.painter();
        s.bricks(walls, wall, 4, 2.2, Colours::shade(wall, 0.75));
        const double rh = walls.height() * 0.7;
        const QPolygonF outline({QPointF(walls.left() - 5, walls.top()), QPointF(walls.left() + walls.width() * 0.2, walls.top() - rh),
                                 QPointF(walls.right() - walls.width() * 0.2, walls.top() - rh), QPointF(walls.right() + 5, walls.top())});
        s.roofTiles(outline, roof, 3.6, 3);
        p.setPen(QPen(QColor(245, 240, 225), 0.6));
        p.setBrush(QColor(90, 130, 160));
        for (double fx = 0.1; fx < 0.85; fx += 0.3)
            p.drawRect(QRectF(walls.left() + walls.width() * fx, walls.top() + walls.height() * 0.22, 7, 8));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawRect(QRectF(walls.right() - walls.width() * 0.25, walls.top(), walls.width() * 0.25, walls.height()));
    }
};

} // namespace

std::unique_ptr<Theme> makeMeadowTheme() { return std::make_unique<MeadowTheme>(); }

} // namespace zorvik::art
