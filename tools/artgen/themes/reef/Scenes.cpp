/*
 * Paints five reef scenes from the back forwards: water on the backdrop first, then layers that
 * begin with a far one at a haze of about 0.7 and go on with clearer ones. Planting is kept apart
 * from painting: plant() scatters records along rows and sorts them by foot height, and
 * paintItem() later turns a record into a coral, rock or creature from the record's own seed. The
 * lists can therefore be filtered, interleaved with large objects and used again to place fish.
 * Within a layer, whatever is painted later covers what came before. Generators passed by
 * reference advance from call to call, so adding or moving a draw changes the picture after it.
 */
#include "Scenes.h"

#include "Colours.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace zorvik::art::reef {

namespace {

// Deeper places are bluer and darker; the haze is the water's colour at the floor.
Light reefLight(double depth = 0)
{
    Light l;
    // The y part is negative because picture coordinates grow downwards. The three parts have a
    // length of about 1.006, which normalized() brings to 1.
    l.toLight = QVector3D(-0.32f, -0.8f, 0.52f).normalized();   // the sun through the surface, a little to the left
    l.sun = QColor(236, 252, 240);
    l.ambient = QColor(70, 135, 175);
    l.ambientStrength = 0.5;
    // The depth is a share from 0 to 1. At 0.8 the haze moves four fifths of the way to the darker
    // blue and the sun drops from 0.9 to 0.82. A scene passes the same depth here and to water(),
    // so that distant shapes fade into a blue that matches the water behind them.
    l.haze = Colours::mix(QColor(46, 132, 172), QColor(30, 96, 146), depth);
    l.sunStrength = 0.9 - 0.1 * depth;
    l.shadowLength = 0.9;
    l.shadowDarkness = 0.5;
    l.occlusion = 0.55;
    return l;
}

Water reefWater(double depth = 0)
{
    // The order must follow the fields of Water: top, middle, deep. The three blend by the same
    // share, so the gradient keeps its form as it darkens.
    return {Colours::mix(QColor(120, 212, 224), QColor(96, 182, 214), depth), Colours::mix(QColor(44, 146, 188), QColor(32, 112, 168), depth),
            Colours::mix(QColor(30, 104, 150), QColor(20, 70, 122), depth)};
}

// The two ends of the sand's colour range. seabed() gets both, and the wreck scene blends between
// them to match the sand at the keel.
const QColor kNearSand(250, 218, 154);
const QColor kFarSand(206, 204, 170);

// What grows or lies on the floor, and how it is chosen.
enum class Kind { Staghorn, Table, Brain, Fan, Tubes, Barrel, Anemone, Weed, Soft, Rock, Star, Shell, Urchin, Crab, Clam, Count };

// A plan for one object, not yet painted. The size is the common scale of its row; paintItem()
// multiplies it by a factor of the kind, so the same size gives a wide table coral and a tiny
// shell. The seed fixes colour and shape, so painting a record earlier, later or in another layer
// leaves its look alone.
struct Item {
    Kind kind;
    // The foot of the object in picture coordinates. Its y doubles as the depth: a larger y is
    // nearer and is painted later.
    QPointF base;
    double size;
    std::uint64_t seed;
};

QColor colourOf(Kind kind, SeededRandom& rng)
{
    // There is no default label, so a compiler that warns about incomplete switches can point out
    // a kind added without colours. A new kind also needs a case in paintItem() and in
    // footprint().
    switch (kind) {
    case Kind::Staghorn: return Colours::pick({QColor(236, 150, 92), QColor(196, 124, 192), QColor(126, 170, 206), QColor(238, 202, 124), QColor(230, 110, 120)}, rng);
    case Kind::Table: return Colours::pick({QColor(118, 160, 196), QColor(190, 148, 204), QColor(204, 170, 108), QColor(146, 182, 118), QColor(226, 150, 130)}, rng);
    case Kind::Brain: return Colours::pick({QColor(214, 182, 96), QColor(152, 172, 92), QColor(222, 142, 112), QColor(190, 150, 180)}, rng);
    case Kind::Fan: return Colours::pick({QColor(176, 64, 156), QColor(232, 112, 62), QColor(222, 74, 92), QColor(240, 190, 70)}, rng);
    case Kind::Tubes: return Colours::pick({QColor(168, 108, 204), QColor(240, 150, 72), QColor(92, 160, 206), QColor(230, 200, 84), QColor(220, 90, 110)}, rng);
    case Kind::Barrel: return Colours::pick({QColor(172, 92, 80), QColor(192, 132, 92), QColor(150, 100, 130)}, rng);
    case Kind::Anemone: return Colours::pick({QColor(240, 212, 164), QColor(232, 122, 162), QColor(164, 220, 172), QColor(220, 170, 230)}, rng);
    case Kind::Weed: return Colours::pick({QColor(62, 142, 82), QColor(112, 152, 62), QColor(142, 124, 52), QColor(80, 160, 110)}, rng);
    case Kind::Soft: return Colours::pick({QColor(232, 122, 152), QColor(242, 172, 92), QColor(152, 122, 222), QColor(226, 96, 96)}, rng);
    case Kind::Rock: return Colours::pick({QColor(122, 120, 112), QColor(142, 132, 116), QColor(112, 116, 120)}, rng);
    case Kind::Star: return Colours::pick({QColor(232, 92, 52), QColor(242, 162, 42), QColor(182, 62, 112), QColor(82, 112, 212)}, rng);
    case Kind::Shell: return Colours::pick({QColor(242, 222, 202), QColor(236, 182, 152), QColor(222, 202, 172), QColor(240, 200, 210)}, rng);
    case Kind::Urchin: return Colours::pick({QColor(52, 36, 62), QColor(92, 42, 72), QColor(40, 40, 50)}, rng);
    case Kind::Crab: return Colours::pick({QColor(212, 72, 52), QColor(232, 122, 52), QColor(190, 60, 90)}, rng);
    case Kind::Clam: return Colours::pick({QColor(62, 152, 202), QColor(92, 202, 162), QColor(152, 92, 202)}, rng);
    case Kind::Count: break;
    }
    return QColor(200, 200, 200);
}

void paintItem(LitLayer& layer, const Item& item)
{
    // A fresh generator from the item's seed keeps the item independent of its neighbours. The
    // colour is drawn first, and the painter then receives a copy of the generator as the colour
    // left it.
    SeededRandom rng(item.seed);
    const QColor c = colourOf(item.kind, rng);
    // The factors below bring the kinds into proportion with one another. At size 50 a table coral
    // is 65 wide, a brain coral 45, a crab 15 and a starfish 10.
    const double z = item.size;
    switch (item.kind) {
    case Kind::Staghorn: staghorn(layer, rng, item.base, z, Colours::mix(c, colourOf(Kind::Tubes, rng), rng.range(0, 0.35))); return;
    case Kind::Table: tableCoral(layer, rng, item.base, z * 1.3, c); return;
    case Kind::Brain: brainCoral(layer, rng, item.base, z * 0.9, c); return;
    case Kind::Fan: seaFan(layer, rng, item.base, z * 1.1, c); return;
    case Kind::Tubes: tubeSponges(layer, rng, item.base, z * 0.8, c); return;
    case Kind::Barrel: barrelSponge(layer, rng, item.base, z * 0.6, c); return;
    case Kind::Anemone: anemone(layer, rng, item.base, z * 0.45, c); return;
    case Kind::Weed: seaweed(layer, rng, item.base, z * 1.2, c); return;
    case Kind::Soft: softCoral(layer, rng, item.base, z * 0.8, c); return;
    case Kind::Rock: rock(layer, rng, item.base, z * 1.1, z * 0.6, c); return;
    case Kind::Star: starfish(layer, rng, item.base + QPointF(0, -2), z * 0.2, c); return;
    case Kind::Shell: shell(layer, rng, item.base, z * 0.22, c); return;
    case Kind::Urchin: urchin(layer, rng, item.base, z * 0.25, c); return;
    case Kind::Crab: crab(layer, rng, item.base, z * 0.3, c); return;
    case Kind::Clam: clam(layer, rng, item.base, z * 0.45, c); return;
    case Kind::Count: return;
    }
}

// How much room an item takes along the floor, per unit of size.
double footprint(Kind kind)
{
    // These shares set the spacing in plant() and have no effect on the drawn size. Several are
    // smaller than the factor in paintItem(), so neighbours may overlap: a table coral of size 50
    // takes 55 along the floor but is painted 65 wide. They must stay above zero, or planting a
    // row would not advance.
    switch (kind) {
    case Kind::Staghorn: return 0.75;
    case Kind::Table: return 1.1;
    case Kind::Brain: return 0.8;
    case Kind::Fan: return 0.6;
    case Kind::Tubes: return 0.55;
    case Kind::Barrel: return 0.55;
    case Kind::Anemone: return 0.55;
    case Kind::Weed: return 0.25;
    case Kind::Soft: return 0.6;
    case Kind::Rock: return 1.0;
    case Kind::Star: return 0.45;
    case Kind::Shell: return 0.35;
    case Kind::Urchin: return 0.45;
    case Kind::Crab: return 0.55;
    case Kind::Clam: return 0.7;
    case Kind::Count: break;
    }
    return 0.5;
}

// The weight is relative to the others in its list, so a list need not add up to 1.
struct Weighted {
    Kind kind;
    double weight;
};

Kind choose(const std::vector<Weighted>& mix, SeededRandom& rng)
{
    // Picks a kind in proportion to its weight by walking down from a random point in the total.
    // With weights 2, 1.5 and 1 the total is 4.5; a draw of 3 leaves 1 after the first and -0.5
    // after the second, so the second is chosen. The list must not be empty.
    double total = 0;
    for (const auto& w : mix)
        total += w.weight;
    double r = rng.range(0, total);
    for (const auto& w : mix) {
        r -= w.weight;
        if (r <= 0)
            return w.kind;
    }
    // Reached when rounding in the subtractions leaves a tiny positive rest after the last weight.
    return mix.back().kind;
}

// Rows of things across the floor from `top` to `bottom`, bigger towards the front; the items
// are returned for painting back to front (and for setting fish by them).
std::vector<Item> plant(SeededRandom& rng, double x0, double x1, double top, double bottom, int rows, double farSize,
                        double nearSize, const std::vector<Weighted>& mix, const std::function<bool(QPointF)>& keepOut = {},
                        double packing = 0.9)
{
    std::vector<Item> items;
    for (int r = 0; r < rows; ++r) {
        // A single row counts as the nearest: it sits at `bottom` with nearSize, and the other end
        // of both ranges plays no part. It also avoids a division by zero. With three rows and
        // sizes 42 to 58 the rows get 42, 50 and 58.
        const double t = rows == 1 ? 1 : double(r) / (rows - 1);
        const double y = top + (bottom - top) * t;
        const double size = farSize + (nearSize - farSize) * t;
        // A different start for each row keeps the rows from lining up in columns. A row may begin
        // a little outside x0, which is why the scenes plant from -20 to w + 20.
        double x = x0 + rng.range(-size * 0.5, size * 0.3);
        while (x < x1) {
            const Kind k = choose(mix, rng);
            const double z = size * rng.range(0.7, 1.3);
            // x is the left edge of the free space, so the foot goes half a footprint further on.
            // The vertical jitter is scaled to half a row's share of the height, which breaks up
            // the straight lines of the rows.
            const QPointF base(x + z * footprint(k) * 0.5, y + rng.spread((bottom - top) / rows * 0.5));
            // An empty function keeps everything. A refused item draws no seed, so a change to
            // keepOut also changes the items that come after it.
            if (!keepOut || !keepOut(base))
                items.push_back({k, base, z, rng.next()});
            // The step is taken for refused items too, so a clearing stays bare instead of being
            // closed up by the next item. A packing below 1 pushes neighbours into each other: a
            // footprint of 55 at 0.7 advances about 38 before the jitter. The packing must be
            // above zero for the loop to end.
            x += z * footprint(k) * packing * rng.range(0.8, 1.15);
        }
    }
    // The jitter can carry an item of one row past an item of the next, so planting order is not
    // enough for painting. Callers that stop partway through the list by y depend on this sort.
    // Ties keep their planting order.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.base.y() < b.base.y(); });
    return items;
}

void paintAll(LitLayer& layer, const std::vector<Item>& items)
{
    for (const Item& i : items)
        paintItem(layer, i);
}

// Clownfish at home: two or three round the anemones.
void clownfish(LitLayer& layer, SeededRandom& rng, const std::vector<Item>& items)
{
    // Small anemones drop out before the chance is drawn, so they use up no random number. The
    // size compared is the item's common size: one of 50 passes, although paintItem() paints that
    // anemone at 22.5.
    for (const Item& i : items)
        if (i.kind == Kind::Anemone && i.size > 44 && rng.chance(0.45)) {
            const int n = rng.integer(1, 2);
            // The negative y offset lifts the fish above the foot by 0.45 to 0.8 of the item's
            // size. Call this after the items are painted into the layer, or the anemones would
            // cover their fish.
            for (int k = 0; k < n; ++k)
                fish(layer, rng.fork(std::uint64_t(k + 1)), i.base + QPointF(rng.spread(i.size * 0.5), -i.size * rng.range(0.45, 0.8)),
                     rng.range(14, 19), Species::Clown, rng.chance(0.5), rng.spread(15));
        }
}

// Fish about the reef: single fish of many kinds, away from the given places.
void swimmers(LitLayer& layer, SeededRandom& rng, const QRectF& area, int count, double minLength, double maxLength,
              std::vector<QRectF> taken = {})
{
    // Boxes handed in by the caller block places but do not count as fish. The list is a copy, so
    // the caller's own boxes are not added to.
    const std::size_t reserved = taken.size();
    // Ten tries per fish bound the search. In a crowded area the loop ends with fewer fish than
    // asked for.
    for (int tries = 0; tries < count * 10 && int(taken.size() - reserved) < count; ++tries) {
        const double len = rng.range(minLength, maxLength);
        const QPointF c(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom()));
        // The box leaves room round the fish for its tilt and for a gap to the next: a length of
        // 20 reserves 28 by 22.
        const QRectF box(c.x() - len * 0.7, c.y() - len * 0.55, len * 1.4, len * 1.1);
        if (std::any_of(taken.begin(), taken.end(), [&](const QRectF& r) { return r.intersects(box); }))
            continue;
        taken.push_back(box);
        // Casting works because the species count up from 0 with Count as the last. Clownfish
        // belong by their anemones, so a draw of one becomes a tang, which makes tangs twice as
        // likely as the other kinds.
        Species sp = Species(rng.integer(0, int(Species::Count) - 1));
        if (sp == Species::Clown)
            sp = Species::Tang;
        // The larger kinds are stretched after their box was reserved. Their factor of 1.35 stays
        // just under the box width of 1.4 lengths.
        const double scale = sp == Species::Parrot || sp == Species::Grouper ? 1.35 : 1.0;
        fish(layer, rng.fork(std::uint64_t(tries)), c, len * scale, sp, rng.chance(0.5), rng.spread(12));
    }
}

// Paints the water behind everything; returns the seed of its light shafts.
std::uint64_t water(LitCanvas& canvas, SeededRandom& rng, double surface, double depth = 0)
{
    paintWater(canvas.backdrop(), canvas.width(), canvas.height(), reefWater(depth), rng, surface);
    // Keeping the seed, not the generator, lets a scene repeat the same shafts later at another
    // strength. It is drawn after paintWater(), so a change in how much that function draws moves
    // the shafts and everything planted afterwards.
    const std::uint64_t shafts = rng.next();
    lightShafts(canvas.backdrop(), canvas.width(), canvas.height(), SeededRandom(shafts), 1);
    return shafts;
}

} // namespace

void coralGarden(Scenery& s)
{
    LitCanvas canvas(s, reefLight());
    auto& rng = s.rng();
    const double w = s.width(), h = s.height();
    const std::uint64_t shafts = water(canvas, rng, 0.12);
    const double bed = h * 0.5;

    // Far: the reef fading into the blue, a shoal far off.
    {
        // Strong haze and flattened relief push this layer into the distance. The shoals use small
        // fish, 9 to 11 long, for the same reason.
        auto& far = canvas.layer({.haze = 0.68, .reliefScale = 0.6});
        farReef(far, w, bed - 2, 46, rng, QColor(110, 140, 150));
        SeededRandom f = rng.fork(1);
        shoal(far, f.fork(1), QPointF(w * 0.72, h * 0.22), 90, 30, 40, 9, Species::Damsel, true);
        shoal(far, f.fork(2), QPointF(w * 0.2, h * 0.3), 70, 22, 24, 11, Species::Wrasse, false);
        shoal(far, f.fork(3), QPointF(w * 0.12, h * 0.1), 80, 24, 30, 9, Species::Damsel, false);
        // A far row of real corals, small and blue with distance.
        paintAll(far, plant(f, -20, w + 20, bed - 4, bed + 4, 1, 26, 30,
                            {{Kind::Staghorn, 2}, {Kind::Table, 2}, {Kind::Fan, 1.5}, {Kind::Brain, 1}, {Kind::Soft, 1}}, {}, 0.9));
    }
    // Middle: the sand and a back row of tall corals.
    std::vector<Item> back, crown;
    QPainterPath bommie;
    {
        // Old reef rock and the back row share this layer; what grows on the rock is collected in
        // `crown` and painted into the nearer, clearer layer.
        auto& mid = canvas.layer({.haze = 0.24, .reliefScale = 0.85});
        QPainterPath floor;
        SeededRandom sr = rng.fork(2);
        seabed(mid, w, h, bed + 6, 5, sr, kNearSand, kFarSand, &floor);
        caustics(mid, floor, sr, 0.9);
        // Three rows at about bed + 12, + 31 and + 50. They are painted in three stages below,
        // because the two rock heads have to come between them.
        back = plant(sr, -20, w + 20, bed + 12, bed + 50, 3, 42, 58,
                     {{Kind::Staghorn, 3}, {Kind::Table, 2}, {Kind::Fan, 2}, {Kind::Brain, 1.5}, {Kind::Rock, 1.2}, {Kind::Soft, 1.2}, {Kind::Weed, 1},
                      {Kind::Tubes, 1}},
                     {}, 0.7);
        // Two coral heads of old reef rock rising from the garden, a big one near the middle
        // and a smaller one to the left, their crowns grown over with the largest corals.
        const QPointF foot(w * sr.range(0.52, 0.6), bed + 48);
        // The smaller head stands 8 higher in the picture than the big one, so it is further back
        // and must be painted first.
        const QPointF foot2(w * sr.range(0.14, 0.2), bed + 40);
        std::size_t k = 0;
        // The index k runs on through the three loops, so an item is dealt with once. The first
        // stage paints what stands behind the small head, and the rock then covers the parts it
        // hides.
        for (; k < back.size() && back[k].base.y() < foot2.y() - 6; ++k)
            paintItem(mid, back[k]);
        // Paints one rock head at once and adds its growth to `crown` for later. `big` scales the
        // spacing and the size of the growth together, so a larger head gets larger corals and not
        // simply more of them. The lambda draws from sr, so the order of its two calls matters.
        const auto head = [&](QPointF at, double width, double tall, std::uint64_t salt, double big) {
            const QPainterPath rockHead = pinnacle(mid, sr.fork(salt), at, width, tall, QColor(136, 128, 114));
            const QRectF box = rockHead.boundingRect();
            for (double x = box.left() + 8; x < box.right() - 8; x += sr.range(12, 18) * big) {
                const double y = surfaceY(rockHead, x, box.top() - 2, box.bottom());
                // Skips the skirts of the rock, where the surface is less than 24 above the foot
                // and the garden takes over.
                if (y < at.y() - 24) {
                    const Kind kinds[] = {Kind::Staghorn, Kind::Fan, Kind::Soft, Kind::Table, Kind::Anemone, Kind::Brain, Kind::Table, Kind::Barrel};
                    // Corals are largest over the middle of the head. At a width of 250 the centre
                    // gives 1 and a size factor of 1.2; 125 to the side gives about 0.17 and a
                    // factor of about 0.87.
                    const double middle = 1 - std::abs(x - at.x()) / (width * 0.6);
                    crown.push_back({kinds[sr.integer(0, 7)], QPointF(x, y + 3), sr.range(28, 40) * big * (0.8 + 0.4 * middle), sr.next()});
                }
            }
            // Colonies grown over its face, thickest towards the crown.
            for (int tries = 0, placed = 0; tries < 60 && placed < int(width / 22); ++tries) {
                // Random spots on the face, at most 60 tries, until one per 22 of width is placed:
                // 5 on the head of 130 and 11 on the one of 250.
                const QPointF p(sr.range(box.left() + 12, box.right() - 12), sr.range(box.top() + 16, at.y() - 14));
                // Testing a point on both sides and slightly higher keeps a colony from hanging
                // over the edge of the rock.
                if (!rockHead.contains(p) || !rockHead.contains(p + QPointF(-10, -6)) || !rockHead.contains(p + QPointF(10, -6)))
                    continue;
                // The chance to stay is 1.2 minus the share of the height below the top. The top
                // fifth keeps every spot, halfway down 0.7 of them stay, and at the foot 0.2.
                if (sr.unit() > 1.2 - (p.y() - box.top()) / tall)
                    continue;
                const Kind kinds[] = {Kind::Brain, Kind::Table, Kind::Soft, Kind::Fan, Kind::Anemone, Kind::Brain, Kind::Staghorn, Kind::Tubes};
                crown.push_back({kinds[sr.integer(0, 7)], p, sr.range(26, 38) * big, sr.next()});
                ++placed;
            }
            return rockHead;
        };
        // From here on, items whose foot would lie on painted rock are left out, since they would
        // appear stuck to its face. The point tested is 4 above the foot, so an item right at the
        // rock's lower edge is judged by what is behind it.
        const QPainterPath small = head(foot2, 130, 64, 6, 1.0);
        for (; k < back.size() && back[k].base.y() < foot.y() - 6; ++k)
            if (!small.contains(back[k].base + QPointF(0, -4)))
                paintItem(mid, back[k]);
        // The union lets the last stage test against both heads at once.
        bommie = head(foot, 250, 118, 5, 1.3).united(small);
        for (; k < back.size(); ++k)
            if (!bommie.contains(back[k].base + QPointF(0, -4)))
                paintItem(mid, back[k]);
    }
    // Near: a dense garden down to the front edge.
    std::vector<Item> front;
    {
        auto& near = canvas.layer({.haze = 0.05, .dropShadow = 0.35, .dropOffset = 5});
        SeededRandom nr = rng.fork(3);
        // Thinning has a generator of its own, so its draws do not come out of the stream that
        // chooses kinds, sizes and positions.
        SeededRandom thin = rng.fork(8);
        // The two heads added their growth one after the other, crowns before faces, so the list
        // needs sorting as a whole. It is painted before the front rows, which may then overlap
        // the rock's foot.
        std::stable_sort(crown.begin(), crown.end(), [](const Item& a, const Item& b) { return a.base.y() < b.base.y(); });
        paintAll(near, crown);
        front = plant(nr, -20, w + 20, bed + 62, h + 6, 5, 46, 74,
                      {{Kind::Brain, 2}, {Kind::Tubes, 2}, {Kind::Barrel, 1.2}, {Kind::Anemone, 2}, {Kind::Staghorn, 1.6}, {Kind::Soft, 1.3},
                       {Kind::Fan, 1}, {Kind::Rock, 1.3}, {Kind::Star, 1.3}, {Kind::Shell, 1.3}, {Kind::Urchin, 1.1}, {Kind::Crab, 0.7},
                       {Kind::Clam, 0.8}, {Kind::Weed, 0.8}, {Kind::Table, 0.6}},
                      [&](QPointF p) {
                          // The garden thins out towards the sides and leaves a sandy clearing in front.
                          const double edge = std::min(p.x(), w - p.x()) / (w * 0.16);
                          // The clearing is an ellipse with half axes 70 and 26. Apart from it and
                          // the sides, the last 26 above the lower edge lose three items in ten.
                          const double dx = (p.x() - w * 0.32) / 70, dy = (p.y() - h * 0.86) / 26;
                          return (edge < 1 && thin.unit() > edge * 0.8 + 0.1) || (p.y() > h - 26 && thin.unit() < 0.3) || dx * dx + dy * dy < 1;
                      },
                      0.62);
        // Small things lying in the clearing.
        for (int i = 0; i < 5; ++i) {
            // Five fixed kinds in a row, spaced 26 apart from -52 to +52 before jitter, so they
            // lie within the 70 of the clearing. They are added after planting because keepOut
            // would refuse them there.
            const Kind kinds[] = {Kind::Shell, Kind::Star, Kind::Urchin, Kind::Shell, Kind::Crab};
            front.push_back({kinds[i], QPointF(w * 0.32 + (i - 2) * 26 + nr.spread(6), h * 0.86 + nr.spread(12)), nr.range(22, 30), nr.next()});
        }
        // The additions sit at the end of the list and would otherwise be painted over nearer
        // corals.
        std::stable_sort(front.begin(), front.end(), [](const Item& a, const Item& b) { return a.base.y() < b.base.y(); });
        paintAll(near, front);
        clownfish(near, nr, front);
        // Seahorses hanging in the water by the weed.
        int horses = 0;
        // The list runs from back to front, so the limit of three is used up by the furthest weeds
        // and fans beyond bed + 80. Painting after the whole garden keeps the seahorses in front
        // of it.
        for (const Item& i : front)
            if ((i.kind == Kind::Weed || i.kind == Kind::Fan) && i.base.y() > bed + 80 && horses < 3) {
                seahorse(near, nr.fork(900 + std::uint64_t(horses)), i.base + QPointF(i.size * 0.35, -i.size * 0.7), nr.range(24, 32),
                         Colours::pick({QColor(240, 170, 60), QColor(230, 110, 90), QColor(220, 200, 90)}, nr), nr.chance(0.5));
                ++horses;
            }
    }
    // Fish about the garden and in the open water, a turtle, drifting jellies.
    {
        auto& swim = canvas.layer({.haze = 0.08});
        SeededRandom fr = rng.fork(4);
        shoal(swim, fr.fork(1), QPointF(w * 0.6, h * 0.13), 110, 30, 26, 15, Species::Damsel, false);
        shoal(swim, fr.fork(2), QPointF(w * 0.11, h * 0.36), 60, 20, 10, 17, Species::Butterfly, true);
        turtle(swim, fr.fork(3), QPointF(w * 0.32, h * 0.22), 90, false, -8);
        // The rectangle keeps single fish off the turtle: 120 by 110, centred on the point where
        // it was painted. The shoals are not reserved, so single fish may mix with them.
        swimmers(swim, fr, QRectF(20, h * 0.14, w - 40, h * 0.46), 16, 18, 32, {QRectF(w * 0.32 - 60, h * 0.22 - 55, 120, 110)});
        jellyfish(swim, fr.fork(5), QPointF(w * 0.9, h * 0.16), 12, QColor(240, 180, 220));
        for (int i = 0; i < 5; ++i)
            bubbles(swim, fr.fork(10 + std::uint64_t(i)), QPointF(fr.range(0, w), h * fr.range(0.6, 0.95)), h * 0.3, 8);
        shoal(swim, fr.fork(20), QPointF(w * 0.86, h * 0.34), 50, 26, 9, 16, Species::Tang, true);
        // Gulfweed adrift in the open water.
        const double drift[4][3] = {{0.08, 0.2, 40}, {0.5, 0.1, 34}, {0.9, 0.08, 30}, {0.46, 0.42, 26}};
        for (const auto& d : drift)
            driftWeed(swim, fr.fork(30 + std::uint64_t(d[0] * 100)), QPointF(w * d[0], h * d[1]), d[2]);
    }
    // The shafts carry on, faintly, over all that stands in the water.
    lightShafts(canvas.backdrop(), w, h, SeededRandom(shafts), 0.35);
}

void shipwreck(Scenery& s)
{
    const double depth = 0.8;   // the wreck lies in deeper water
    LitCanvas canvas(s, reefLight(depth));
    auto& rng = s.rng();
    const double w = s.width(), h = s.height();
    const std::uint64_t shafts = water(canvas, rng, 0.1, depth);
    const double bed = h * 0.56;
    // Filled in the near layer and read again in the last one, so it has to outlive the block that
    // paints the hull.
    QPainterPath hullBody;
    {
        auto& far = canvas.layer({.haze = 0.7, .reliefScale = 0.6});
        farReef(far, w, bed - 2, 38, rng, QColor(110, 140, 150));
        mast(far, rng.fork(9), QPointF(w * 0.86, bed), 120, -68);
    }
    {
        auto& mid = canvas.layer({.haze = 0.16, .reliefScale = 0.85});
        QPainterPath floor;
        SeededRandom sr = rng.fork(2);
        seabed(mid, w, h, bed + 4, 4, sr, kNearSand, kFarSand, &floor);
        caustics(mid, floor, sr, 0.9);
        auto back = plant(sr, -20, w + 20, bed + 10, bed + 30, 2, 34, 44,
                          {{Kind::Staghorn, 2}, {Kind::Fan, 2}, {Kind::Rock, 2}, {Kind::Brain, 1}, {Kind::Weed, 1.5}, {Kind::Soft, 1}});
        paintAll(mid, back);
    }
    {
        auto& near = canvas.layer({.haze = 0.06, .dropShadow = 0.4, .dropOffset = 6});
        SeededRandom nr = rng.fork(3);
        const double left = w * 0.06, right = w * 0.74, keel = h * 0.8;
        // Painted before the hull, so that the planks cover the mast's foot.
        mast(near, nr.fork(1), QPointF(w * 0.42, keel - 96), 150, -112);
        // Works out the sand's colour where the hull rests, for the painter to use against the
        // planks. With the bed at 0.56 and the keel at 0.8 of the height, the blend is 0.24 /
        // 0.44, about 55 percent of the way from far to near sand, followed by a tenth of haze.
        const QColor sand = Colours::mix(Colours::mix(kFarSand, kNearSand, (keel - bed) / (h - bed)), reefLight(depth).haze, 0.1);
        const QPainterPath body = hull(near, nr.fork(2), left, right, keel, 100, 0.06, sand);
        // Life on the wreck: corals and sponges along the deck and the hull.
        for (int i = 0; i < 10; ++i) {
            // Ten places from 8 to 92 percent of the hull's length, with a little jitter, so that
            // the ends stay free.
            const double x = left + (right - left) * (0.08 + 0.84 * i / 9.0) + nr.spread(6);
            // Searches downwards in steps of 1 for the first solid point of the hull. It starts
            // 140 above the keel because the hull is 100 tall and its deck is tilted. Where there
            // is no hull at this x, the search stops at the keel and the item is placed there.
            double y = keel - 140;
            while (y < keel && !body.contains(QPointF(x, y + 1)))
                y += 1;
            // Cycling by i % 5 gives two of each of the five kinds, spread along the ship. The
            // items are painted at once, from left to right.
            Item it{Kind(std::array<Kind, 5>{Kind::Tubes, Kind::Fan, Kind::Brain, Kind::Soft, Kind::Anemone}[std::size_t(i % 5)]), QPointF(x, y - 6),
                    nr.range(26, 36), nr.next()};
            paintItem(near, it);
        }
        hullBody = body;
        // Cargo spilled on the sand before the wreck.
        auto floorItems = plant(nr, -20, w + 20, keel + 16, h + 6, 4, 42, 64,
                                {{Kind::Rock, 1.2}, {Kind::Star, 1.2}, {Kind::Shell, 1.2}, {Kind::Urchin, 1}, {Kind::Brain, 1}, {Kind::Tubes, 1},
                                 {Kind::Anemone, 1}, {Kind::Crab, 0.8}, {Kind::Weed, 0.7}, {Kind::Clam, 0.6}},
                                [&](QPointF p) { return (p.x() > w * 0.74 && p.y() < keel + 70) || (p.x() < 80 && p.y() > keel + 10) ||
                                                       (p.x() > w * 0.13 && p.x() < w * 0.31 && p.y() > keel + 8 && p.y() < keel + 44); }, 0.66);
        std::size_t next = 0;
        // Paints the floor items further back than y and remembers where it stopped, so that cargo
        // can be slipped in between. It relies on the sorted list and on calls with a rising y; a
        // smaller y paints nothing.
        const auto floorUpTo = [&](double y) {
            while (next < floorItems.size() && floorItems[next].base.y() < y)
                paintItem(near, floorItems[next++]);
        };
        // Behind the cargo, the reef goes on to the right of the wreck.
        paintAll(near, plant(nr, right - 10, w + 20, bed + 40, keel + 4, 2, 36, 44,
                             {{Kind::Staghorn, 1.5}, {Kind::Rock, 1.2}, {Kind::Tubes, 1}, {Kind::Fan, 1}, {Kind::Soft, 1}, {Kind::Brain, 1}}, {}, 0.7));
        floorUpTo(keel + 30);
        chest(near, nr.fork(5), QPointF(w * 0.84, keel + 22), 58, true);
        amphora(near, nr.fork(6), QPointF(w * 0.76, keel + 14), 46, -8);
        amphora(near, nr.fork(7), QPointF(w * 0.94, keel + 30), 40, 14);
        barrel(near, nr.fork(8), QPointF(w * 0.7, keel + 40), 34, true);
        floorUpTo(keel + 36);
        cannon(near, nr.fork(11), QPointF(w * 0.22, keel + 34), 60, true);
        floorUpTo(keel + 55);
        anchor(near, nr.fork(9), QPointF(w * 0.07, keel + 80), 84, 16);
        amphora(near, nr.fork(10), QPointF(w * 0.32, keel + 60), 36, 78);
        floorUpTo(h + 10);
        clownfish(near, nr, floorItems);
    }
    {
        auto& swim = canvas.layer({.haze = 0.08});
        SeededRandom fr = rng.fork(4);
        shoal(swim, fr.fork(1), QPointF(w * 0.3, h * 0.22), 120, 40, 30, 14, Species::Tang, true);
        shoal(swim, fr.fork(2), QPointF(w * 0.8, h * 0.46), 70, 30, 14, 12, Species::Wrasse, false);
        swimmers(swim, fr, QRectF(20, h * 0.12, w - 40, h * 0.4), 10, 18, 32);
        diver(swim, fr.fork(3), QPointF(w * 0.74, h * 0.24), 120, true);
        // Things adrift over the wreck: gulfweed, jellies, a drifting plank.
        const double drift[3][3] = {{0.55, 0.12, 36}, {0.08, 0.42, 30}, {0.95, 0.55, 28}};
        for (const auto& d : drift)
            driftWeed(swim, fr.fork(40 + std::uint64_t(d[0] * 100)), QPointF(w * d[0], h * d[1]), d[2]);
        jellyfish(swim, fr.fork(50), QPointF(w * 0.06, h * 0.12), 11, QColor(230, 190, 240));
        jellyfish(swim, fr.fork(51), QPointF(w * 0.47, h * 0.36), 8, QColor(250, 210, 190));
        shoal(swim, fr.fork(52), QPointF(w * 0.58, h * 0.5), 46, 16, 8, 13, Species::Butterfly, false);
        // Growth on the hull's side, standing out from the planks.
        const QRectF hb = hullBody.boundingRect();
        // Fourteen tries, not fourteen growths: a spot stays empty if it, or a point 10 to either
        // side, falls outside the hull. This is needed because the bounding box is larger than the
        // curved outline.
        for (int i = 0; i < 14; ++i) {
            const QPointF at(fr.range(hb.left() + 20, hb.right() - 40), fr.range(hb.top() + 30, hb.bottom() - 4));
            if (!hullBody.contains(at) || !hullBody.contains(at + QPointF(-10, 0)) || !hullBody.contains(at + QPointF(10, 0)))
                continue;
            // Only what clings: starfish and crusts of brain coral on the planks.
            const Kind kind = fr.chance(0.55) ? Kind::Star : Kind::Brain;
            // The sizes look alike but are scaled by kind: starfish come out 4.4 to 6 and brain
            // corals about 14 to 20.
            paintItem(swim, {kind, at, kind == Kind::Star ? fr.range(22, 30) : fr.range(16, 22), fr.next()});
        }
        fish(swim, fr.fork(6), QPointF(w * 0.5, h * 0.62), 40, Species::Grouper, true, 4);
    }
    // The shafts carry on, faintly, over all that stands in the water.
    lightShafts(canvas.backdrop(), w, h, SeededRandom(shafts), 0.35);
}

void rockyPinnacles(Scenery& s)
{
    const double depth = 0.4;
    LitCanvas canvas(s, reefLight(depth));
    auto& rng = s.rng();
    const double w = s.width(), h = s.height();
    const std::uint64_t shafts = water(canvas, rng, 0.1, depth);
    const double bed = h * 0.62;
    // What grows on each tower, painted over the rock in a layer of its own.
    std::vector<std::pair<QPainterPath, std::vector<Item>>> towerLife;
    // Declared outside the blocks because the mid layer and the growth layer both draw from it.
    // Changes to the towers' draws therefore also alter the shelves painted later.
    SeededRandom sr = rng.fork(2);
    {
        auto& far = canvas.layer({.haze = 0.7, .reliefScale = 0.6});
        SeededRandom fr = rng.fork(1);
        for (int i = 0; i < 4; ++i)
            far.fill(mound(QPointF(w * (0.1 + 0.28 * i) + fr.spread(30), bed + 6), fr.range(90, 150), fr.range(90, 170), fr, 0.12),
                     QColor(100, 120, 130), Material::Stone, Relief::round(10, 24));
        farReef(far, w, bed, 30, fr, QColor(110, 140, 150));
    }
    {
        auto& mid = canvas.layer({.haze = 0.26, .reliefScale = 0.9});
        QPainterPath floor;
        seabed(mid, w, h, bed + 4, 4, sr, kNearSand, kFarSand, &floor);
        caustics(mid, floor, sr, 0.8);
        // A back row of low corals and rocks along the foot of the towers.
        SeededRandom br(shafts ^ 0x5eed7ULL);
        paintAll(mid, plant(br, -20, w + 20, bed + 10, bed + 40, 2, 28, 36,
                            {{Kind::Brain, 1.5}, {Kind::Rock, 1.5}, {Kind::Staghorn, 1}, {Kind::Fan, 1}, {Kind::Soft, 1}, {Kind::Tubes, 1},
                             {Kind::Weed, 1}, {Kind::Anemone, 0.8}},
                            {}, 0.85));
        // Rock towers, life on every ledge and on their crowns.
        const double towers[3][3] = {{0.14, 130, 250}, {0.56, 100, 170}, {0.9, 120, 215}};
        for (const auto& t : towers) {
            towerLife.emplace_back();
            const QPointF foot(w * t[0] + sr.spread(10), bed + 50);
            const QPainterPath core = pinnacle(mid, sr.fork(std::uint64_t(t[0] * 100)), foot, t[1], t[2], QColor(132, 124, 112));
            const QRectF box = core.boundingRect();
            std::vector<Item> life;
            for (double x = box.left() + 6; x < box.right() - 4; x += sr.range(12, 20)) {
                // Finds the top of the rock at this x. Spots less than 30 above the foot are
                // skipped, which leaves the base to the corals on the floor.
                const double y = surfaceY(core, x, box.top() - 2, box.bottom());
                if (y > foot.y() - 30)
                    continue;
                const Kind kinds[] = {Kind::Tubes, Kind::Star, Kind::Urchin, Kind::Anemone, Kind::Fan, Kind::Soft, Kind::Staghorn, Kind::Brain, Kind::Crab, Kind::Weed};
                const Kind kind = kinds[sr.integer(0, 9)];
                life.push_back({kind, QPointF(x, y + 3), sr.range(24, 36) * (kind == Kind::Star ? 0.8 : 1), sr.next()});
            }
            // Life clinging to the face in a few patches where it has taken hold, each thing on
            // a little shelf of its own.
            const int clingers = int(t[2] / 11);
            std::vector<QPointF> patches;
            for (int k = 0; k < 3; ++k)
                patches.push_back(QPointF(foot.x() + sr.spread(t[1] * 0.25), foot.y() - t[2] * (0.22 + 0.25 * k) + sr.spread(12)));
            // The limit applies to the whole list, ledge growth included, so a tower with many
            // ledges gets fewer things on its face. For the tallest tower that is 28 in all,
            // within 88 tries. The patches take turns, whether or not a try succeeds.
            for (int k = 0; k < clingers * 4 && int(life.size()) < clingers + 6; ++k) {
                const QPointF& patch = patches[std::size_t(k % 3)];
                const QPointF at = patch + QPointF(sr.spread(t[1] * 0.3), sr.spread(22));
                // Checking 8 to both sides keeps growth off the outline, where half of it would
                // hang in the water.
                if (!core.contains(at) || !core.contains(at + QPointF(-8, 0)) || !core.contains(at + QPointF(8, 0)))
                    continue;
                const Kind kinds[] = {Kind::Tubes, Kind::Star, Kind::Urchin, Kind::Anemone, Kind::Fan, Kind::Soft, Kind::Shell, Kind::Brain, Kind::Barrel, Kind::Staghorn};
                const Kind kind = kinds[sr.integer(0, 9)];
                const double z = sr.range(20, 30);
                bool crowded = false;
                for (const Item& o : life)
                    crowded = crowded || (std::abs(o.base.x() - at.x()) < (z + o.size) * 0.32 && std::abs(o.base.y() - at.y()) < (z + o.size) * 0.3);
                if (crowded)
                    continue;
                life.push_back({kind, at, z, sr.next()});
            }
            // Ledge and face growth were added separately. Sorting lets lower things overlap the
            // ones above them.
            std::stable_sort(life.begin(), life.end(), [](const Item& a, const Item& b) { return a.base.y() < b.base.y(); });
            towerLife.back() = {core, life};
        }
    }
    {
        auto& cling = canvas.layer({.haze = 0.2, .dropShadow = 0.35, .dropOffset = 3, .dropSoftness = 2});
        for (const auto& [core, life] : towerLife) {
            const QRectF box = core.boundingRect();
            for (const Item& i : life) {
                // The shelf it grows on.
                if (i.base.y() > box.top() + 24)
                    cling.fill(mound(i.base + QPointF(0, 3), i.size * 0.8, 4, sr, 0.1), QColor(124, 116, 104), Material::Stone, Relief::round(3, 2));
                paintItem(cling, i);
            }
        }
    }
    {
        auto& near = canvas.layer({.haze = 0.05, .dropShadow = 0.35, .dropOffset = 5});
        SeededRandom nr = rng.fork(3);
        auto items = plant(nr, -20, w + 20, bed + 56, h + 6, 4, 42, 68,
                           {{Kind::Rock, 1.5}, {Kind::Urchin, 1.4}, {Kind::Star, 1.4}, {Kind::Shell, 1.3}, {Kind::Crab, 1}, {Kind::Brain, 1.2},
                            {Kind::Clam, 1}, {Kind::Anemone, 1.2}, {Kind::Tubes, 1}, {Kind::Weed, 0.8}, {Kind::Staghorn, 0.8}, {Kind::Soft, 0.8}},
                           {}, 0.66);
        // The octopus gets a fixed place, and the floor items are arranged round it in the loop.
        const QPointF den(w * 0.36, bed + 104);
        bool sprawled = false;
        for (const Item& i : items) {
            // Slips the octopus in before the first item that stands nearer, so that it covers
            // what is behind and is covered by what is in front. The flag makes this happen once.
            // It depends on the sorted list and on at least one item lying beyond the den.
            if (!sprawled && i.base.y() > den.y()) {
                octopus(near, nr.fork(77), den, 40, QColor(200, 98, 72));
                sprawled = true;
            }
            // Leaves a hollow round the den, from 28 behind it to 48 in front. Sideways it depends
            // on the item: one of size 50 must be more than 65 away.
            if (std::abs(i.base.x() - den.x()) > 40 + i.size * 0.5 || i.base.y() < den.y() - 28 || i.base.y() > den.y() + 48)
                paintItem(near, i);
        }
        clownfish(near, nr, items);
    }
    {
        auto& swim = canvas.layer({.haze = 0.08});
        SeededRandom fr = rng.fork(4);
        // A spotted eagle ray glides between the towers.
        eagleRay(swim, fr.fork(1), QPointF(w * 0.4, h * 0.3), 150, true, -8);
        // Room for the eagle ray painted just before: 180 wide for a span of 150, reaching 80 up
        // and 50 down from its centre.
        const std::vector<QRectF> turtleBox{QRectF(w * 0.4 - 90, h * 0.3 - 80, 180, 130)};
        shoal(swim, fr.fork(2), QPointF(w * 0.76, h * 0.2), 90, 36, 22, 14, Species::Butterfly, true);
        shoal(swim, fr.fork(3), QPointF(w * 0.3, h * 0.56), 80, 20, 12, 16, Species::Angel, false);
        swimmers(swim, fr, QRectF(20, h * 0.1, w - 40, h * 0.5), 12, 18, 30, turtleBox);
        jellyfish(swim, fr.fork(5), QPointF(w * 0.08, h * 0.14), 14, QColor(200, 170, 255));
        jellyfish(swim, fr.fork(6), QPointF(w * 0.62, h * 0.1), 9, QColor(255, 200, 180));
        driftWeed(swim, fr.fork(60), QPointF(w * 0.24, h * 0.08), 34);
        driftWeed(swim, fr.fork(61), QPointF(w * 0.7, h * 0.42), 28);
    }
    // The shafts carry on, faintly, over all that stands in the water.
    lightShafts(canvas.backdrop(), w, h, SeededRandom(shafts), 0.35);
}

void openWater(Scenery& s)
{
    LitCanvas canvas(s, reefLight());
    auto& rng = s.rng();
    const double w = s.width(), h = s.height();
    const std::uint64_t shafts = water(canvas, rng, 0.14);
    const double bed = h * 0.7;
    {
        auto& far = canvas.layer({.haze = 0.7, .reliefScale = 0.6});
        farReef(far, w, bed - 2, 40, rng, QColor(110, 140, 150));
        shoal(far, rng.fork(1), QPointF(w * 0.7, h * 0.45), 110, 40, 50, 10, Species::Damsel, true);
    }
    {
        auto& mid = canvas.layer({.haze = 0.22});
        QPainterPath floor;
        SeededRandom sr = rng.fork(2);
        seabed(mid, w, h, bed + 6, 5, sr, kNearSand, kFarSand, &floor);
        caustics(mid, floor, sr, 0.9);
        // Four rows carry the garden from the back of the sand to the lower edge, so this one
        // layer serves as both middle and foreground.
        auto items = plant(sr, -20, w + 20, bed + 18, h + 6, 4, 44, 70,
                           {{Kind::Staghorn, 2}, {Kind::Brain, 2}, {Kind::Tubes, 1.5}, {Kind::Anemone, 1.5}, {Kind::Fan, 1.2}, {Kind::Rock, 1},
                            {Kind::Star, 1}, {Kind::Shell, 1}, {Kind::Soft, 1}});
        paintAll(mid, items);
        clownfish(mid, sr, items);
        SeededRandom fr = rng.fork(4);
        turtle(mid, fr.fork(1), QPointF(w * 0.66, h * 0.52), 120, true, -6);
        // The turtle keeps a box of 160 by 150 to itself. The fish share the corals' layer and are
        // painted after them, so where they meet the fish are in front.
        swimmers(mid, fr, QRectF(20, h * 0.4, w - 40, h * 0.25), 6, 20, 30, {QRectF(w * 0.66 - 80, h * 0.52 - 75, 160, 150)});
    }
    // The shafts carry on, faintly, over all that stands in the water.
    lightShafts(canvas.backdrop(), w, h, SeededRandom(shafts), 0.35);
}

void reefEdge(Scenery& s)
{
    LitCanvas canvas(s, reefLight());
    auto& rng = s.rng();
    const double w = s.width(), h = s.height();
    // The returned shaft seed is not kept, because this scene makes no second pass of light over
    // the finished picture.
    water(canvas, rng, 0.12);
    const double bed = h * 0.66;
    {
        auto& far = canvas.layer({.haze = 0.7, .reliefScale = 0.6});
        farReef(far, w, bed - 2, 40, rng, QColor(110, 140, 150));
    }
    {
        auto& mid = canvas.layer({.haze = 0.2});
        QPainterPath floor;
        SeededRandom sr = rng.fork(2);
        seabed(mid, w, h, bed + 6, 5, sr, kNearSand, kFarSand, &floor);
        caustics(mid, floor, sr, 0.9);
        auto items = plant(sr, -20, w + 20, bed + 16, h + 6, 4, 40, 66,
                           {{Kind::Table, 1.5}, {Kind::Fan, 1.2}, {Kind::Barrel, 1.2}, {Kind::Staghorn, 1.5}, {Kind::Rock, 1.2}, {Kind::Weed, 0.8},
                            {Kind::Star, 1}, {Kind::Urchin, 1}, {Kind::Crab, 0.8}, {Kind::Brain, 1}, {Kind::Soft, 1}, {Kind::Tubes, 1}},
                           {}, 0.7);
        // The corals go in before the shoal and the jellyfish, which share their layer and must
        // stay in front.
        paintAll(mid, items);
        SeededRandom fr = rng.fork(4);
        shoal(mid, fr.fork(1), QPointF(w * 0.3, h * 0.4), 120, 40, 24, 16, Species::Tang, false);
        jellyfish(mid, fr.fork(2), QPointF(w * 0.8, h * 0.25), 14, QColor(240, 180, 220));
        jellyfish(mid, fr.fork(3), QPointF(w * 0.9, h * 0.42), 9, QColor(200, 170, 255));
    }
}

} // namespace zorvik::art::reef
