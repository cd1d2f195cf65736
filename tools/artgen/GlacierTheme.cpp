/*
 * Paints five polar scenes onto a Scenery, with GlacierTheme::paint choosing the function for the
 * Picture asked for. A scene sets up a Light, builds a LitCanvas from it, paints the sky on the
 * backdrop and then adds layers from the mountains forward. Ground is painted straight away, while
 * things standing on it are queued as closures in a Crowd, which paints them in order of the y of
 * their feet. Those closures refer to the layer and to locals of the scene, so Crowd::paint() has
 * to run before the block that declares them ends. Random choices come from numbered forks of the
 * scenery's generator.
 */
#include "Theme.h"

#include "LitCanvas.h"
#include "themes/glacier/Facet.h"

#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <functional>

namespace zorvik::art {

namespace {

using namespace glacier;

// Things standing on one layer's ground, painted from the back (top) to the front (bottom).
class Crowd {
public:
    // Nothing is painted here; the closure is kept until paint(). Whatever it holds by reference
    // must still exist then, and loop variables or helper locals have to be captured by value. The
    // current item count serves as the order number, so it rises by one with each call.
    void add(double footY, std::function<void()> paint) { items_.push_back({footY, items_.size(), std::move(paint)}); }
    void paint()
    {
        // The order number settles equal y values: std::sort may swap equal elements, which would
        // let two things on the same line trade places in front of each other. With it, the one
        // added later is painted later and lies on top.
        std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.y != b.y ? a.y < b.y : a.order < b.order; });
        for (auto& item : items_)
            item.paint();
        // Emptying the list drops the closures and whatever they captured, and starts the order
        // numbers at 0 again. A second paint() without new items paints nothing.
        items_.clear();
    }

private:
    struct Item {
        // This is a sorting key and nothing more. The closure carries its own drawing position, so
        // code that moves a thing has to change both, or it will overlap its neighbours in the
        // wrong order.
        double y;
        std::size_t order;
        // std::function needs a callable that can be copied, so a closure holding something
        // move-only, such as a std::unique_ptr, will not compile here.
        std::function<void()> paint;
    };
    std::vector<Item> items_;
};

// The light's direction and the sun's strength are not set, so they keep the defaults of Light.
// The camp and the evening bay start from this light and then replace some colours, so a change
// here reaches them too.
Light dayLight()
{
    Light light;
    light.sun = QColor(255, 246, 230);
    light.ambient = QColor(140, 168, 220);
    light.ambientStrength = 0.46;
    light.haze = QColor(206, 224, 242);
    light.shadowDarkness = 0.5;
    return light;
}

Light nightLight()
{
    Light light;
    // A negative y points up, as y grows downwards in the picture. nightHarbour paints its moon at
    // 0.84 of the width to agree with this direction, so the two should be moved together.
    light.toLight = QVector3D(0.5f, -0.6f, 0.62f).normalized();   // the moon, upper right
    light.sun = QColor(200, 220, 255);
    light.sunStrength = 0.7;
    light.ambient = QColor(90, 130, 170);
    light.ambientStrength = 0.5;
    light.haze = QColor(40, 74, 104);
    light.shadowDarkness = 0.55;
    return light;
}

// A snowfield from `top` down: a faint rise and fall of drifts in blue shadow.
void snowfield(LitLayer& layer, double w, double h, double top, SeededRandom rng, const QColor& far, const QColor& near)
{
    QPainterPath ground;
    // The outline starts 3 below `top`, while the drift line strays at most 2 + 0.6 = 2.6 from it,
    // so this corner stays under the snow's surface.
    ground.moveTo(-2, top + 3);
    // Running to w + 10 makes sure a point lands at or beyond the right edge even when w is not a
    // multiple of 10. The wave repeats about every 480 units (2 pi / 0.013), so a picture shows a
    // few wide swells.
    for (double x = 0; x <= w + 10; x += 10)
        ground.lineTo(x, top + std::sin(x * 0.013 + rng.range(0, 0.1)) * 2 + rng.range(-0.6, 0.6));
    ground.lineTo(w + 2, h + 2);
    ground.lineTo(-2, h + 2);
    ground.closeSubpath();
    // The gradient runs from `far` at `top` to `near` at `h`. Callers that want a strip instead of
    // the whole foreground pass a smaller `h`, as the fir wood does.
    bandFill(layer, ground, vgrad(top, h, far, near), Material::Snow, Relief::flat(0));
    (void)rng;
}

// Penguin sizes grow from the back of the colony to the front.
double perspective(double y, double top, double bottom, double farSize, double nearSize)
{
    // The clamp keeps sizes between the two ends even for a y outside the band. Sizes 10 and 38
    // give 10 + 28 * 0.25 = 17 a quarter of the way down. `bottom` must differ from `top`, or this
    // divides by zero.
    return farSize + (nearSize - farSize) * std::clamp((y - top) / (bottom - top), 0.0, 1.0);
}

// Queues up to `count` birds in the crowd, which the caller still has to paint. Each gets a place,
// a size from its depth, and then either a chick or a species with a pose. The layer is held by
// reference until then. `avoid` is empty by default and then blocks nothing.
void colony(Crowd& crowd, LitLayer& layer, SeededRandom rng, QRectF area, int count, double farSize, double nearSize,
            double chickShare, std::vector<QRectF> avoid = {})
{
    // Birds gather in huddles, with a few wandering between them.
    std::vector<QPointF> huddles;
    // At least three huddles, however small the colony: 190 birds give 190 / 14 = 13 centres,
    // while 40 birds would give 2 and are raised to 3.
    for (int k = 0; k < std::max(3, count / 14); ++k)
        huddles.emplace_back(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom()));
    for (int i = 0; i < count; ++i) {
        QPointF at(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom()));
        // The random place from above stands for the birds that wander. About seven in ten are
        // moved to the neighbourhood of a huddle instead.
        if (rng.chance(0.7)) {
            const QPointF c = huddles[std::size_t(rng.integer(0, int(huddles.size()) - 1))];
            // Huddles look wider the nearer they are: the spread is 26 at the top of the area and
            // 66 at its bottom. The max() avoids dividing by zero for an area without height.
            const double spreadX = 26 + 40 * (c.y() - area.top()) / std::max(1.0, area.height());
            // The y is clamped so a huddled bird never leaves the area's depth, which also sets
            // its size. The x is left free, so birds near the sides may stand partly outside the
            // picture.
            at = QPointF(c.x() + rng.spread(spreadX * 2), std::clamp(c.y() + rng.spread(spreadX * 0.7), area.top(), area.bottom()));
        }
        bool blocked = false;
        for (const QRectF& r : avoid)
            blocked = blocked || r.contains(at);
        // A blocked bird is dropped and not placed again, so `count` is an upper limit.
        if (blocked)
            continue;
        const double size = perspective(at.y(), area.top(), area.bottom(), farSize, nearSize) * rng.range(0.92, 1.08);
        // Each bird carries a fork of its own, held by value in the closure. Its details are thus
        // tied to its number in this loop and not to the order in which the crowd later paints it.
        SeededRandom own = rng.fork(std::uint64_t(i) + 100);
        const double roll = rng.unit();
        // The chick share applies to each bird alone, wherever it stands. With 0.22, about one
        // bird in five becomes a chick, drawn at 0.55 of the size its place would give an adult.
        if (roll < chickShare) {
            const bool brown = rng.chance(0.3);
            crowd.add(at.y(), [&layer, at, size, own, brown]() mutable { chick(layer, at, size * 0.55, own, brown); });
            continue;
        }
        const double kind = rng.unit();
        const Species sp = kind < 0.5 ? Species::Emperor : kind < 0.8 ? Species::Adelie : Species::Gentoo;
        // The two smaller species are drawn at 0.72 of an emperor's size: where an emperor is 30
        // high, an Adelie or a Gentoo gets 21.6.
        const double scale = sp == Species::Emperor ? 1.0 : 0.72;
        const double p = rng.unit();
        // The limits are running totals, so a pose's share is the gap to the limit before it: 0.34
        // stand, 0.12 lean, 0.10 raise a flipper, and so on to the last 0.10 on the belly. A draw
        // of 0.5 gives FlipperUp. A new pose has to take its share from another, and the limits
        // must keep rising.
        const PenguinPose pose = p < 0.34   ? PenguinPose::Stand
                                 : p < 0.46 ? PenguinPose::Lean
                                 : p < 0.56 ? PenguinPose::FlipperUp
                                 : p < 0.66 ? PenguinPose::Tucked
                                 : p < 0.78 ? PenguinPose::Preen
                                 : p < 0.9  ? PenguinPose::Waddle
                                            : PenguinPose::Belly;
        const int facing = rng.integer(-1, 1);
        // Everything except the layer is captured by value, since these variables are gone when
        // the crowd paints. The closure is mutable because drawing numbers from `own` changes it.
        crowd.add(at.y(), [&layer, at, size, scale, own, sp, pose, facing]() mutable {
            penguin(layer, at, size * scale, own, sp, pose, facing);
        });
    }
}

// Soft blue hollows and brighter rises over a snowfield, so it is not one flat white.
void shadePools(LitLayer& layer, double w, double top, double bottom, SeededRandom rng)
{
    // The number follows the width, so wide and narrow pictures are mottled equally densely: a
    // width of 900 gives 30 pools.
    for (int i = 0; i < int(w / 30); ++i) {
        const double y = rng.range(top, bottom);
        const double d = (y - top) / (bottom - top);
        // Pools grow from 0.6 to 1.6 times their drawn size between `top` and `bottom`, so they
        // flatten with distance like the ground does. `bottom` must lie below `top`, as the depth
        // is divided by their difference.
        const double rx = rng.range(40, 90) * (0.6 + d), ry = rng.range(6, 14) * (0.6 + d);
        layer.pool(QPointF(rng.range(0, w), y), rx, ry, rng.chance(0.6) ? QColor(120, 150, 210, 40) : QColor(255, 255, 255, 60));
    }
}

// Footprints in pairs along a path, pressed into the snow, `scale` 1 for a penguin's.
void footTrail(LitLayer& layer, const QPainterPath& path, double scale)
{
    // Stride, offset and print size all follow `scale`: 1.6 gives prints 5.12 apart and 2.08 to
    // either side. `scale` must be above zero, or the loop would never move along the path.
    const double len = path.length(), step = 3.2 * scale;
    for (double s = 0; s < len; s += step) {
        // Qt's percent is the curve's own parameter, which does not advance evenly along a bend.
        // Converting from length keeps the prints equally far apart.
        const double t = path.percentAtLength(s);
        const QPointF p = path.pointAtPercent(t);
        // angleAtPercent() gives degrees counted anticlockwise, with 0 pointing right; the sine
        // and cosine below need radians.
        const double ang = path.angleAtPercent(t) * 3.14159265 / 180;
        // This vector is at right angles to the path. A path running to the right has angle 0,
        // which gives (0, 1.3 * scale), straight down in the picture.
        const QPointF side(std::sin(ang) * 1.3 * scale, std::cos(ang) * 1.3 * scale);
        // The first print goes to the minus side, the next to the plus side, and so on, as left
        // and right feet do.
        const QPointF foot = p + ((int(s / step) % 2) ? side : -side);
        const QPainterPath print = ellipse(foot, 0.9 * scale, 0.6 * scale);
        // The same shape is carved and tinted, so the hollow caught by the light and its blue
        // shade coincide.
        layer.carve(print, -0.6);
        layer.paint(print, QColor(110, 140, 196, 90));
    }
}

// The colony's trodden snow: stained patches where the birds stand, wind drifts with blue lee
// sides, and the trails they leave walking and sliding on their bellies.
void snowMarks(LitLayer& layer, double w, double top, double bottom, SeededRandom rng)
{
    // Turns a y into a depth of 0 at `top` and 1 at `bottom`. The clamp matters for the trails
    // below, whose ends may lie outside the band.
    auto depthAt = [&](double y) { return std::clamp((y - top) / (bottom - top), 0.0, 1.0); };
    for (int i = 0; i < 16; ++i) {
        const QPointF c(rng.range(0, w), rng.range(top + 10, bottom - 10));
        const double d = 0.5 + depthAt(c.y());
        const QColor stain = rng.chance(0.6) ? QColor(196, 150, 128, 70) : QColor(170, 160, 120, 60);
        // A wide faint patch comes first and a smaller, stronger one goes inside it, slightly off
        // centre, so the stain fades outwards. The second uses 1.3 times the alpha: 70 of 255
        // becomes about 91.
        layer.paint(blob(c, rng.range(18, 40) * d, rng.range(4, 9) * d, rng, 0.35, 11), stain);
        layer.paint(blob(c + QPointF(rng.spread(10), rng.spread(2)), rng.range(6, 14) * d, rng.range(2, 4) * d, rng, 0.4, 8),
                    Colours::alpha(stain, stain.alphaF() * 1.3));
    }
    for (int i = 0; i < 12; ++i) {
        const QPointF at(rng.range(0, w), rng.range(top + 6, bottom));
        const double d = 0.45 + depthAt(at.y());
        // A low swell of wind-packed snow, its lee in blue shadow.
        const double rx = rng.range(22, 46) * d, ry = rng.range(4, 8) * d;
        // A swell is two overlapping pools, a bright one shifted up and left and a blue one
        // shifted down and right. The offsets are fractions of the swell's size, so the pair keeps
        // its look at every depth.
        layer.pool(at + QPointF(-rx * 0.2, -ry * 0.3), rx * 0.8, ry * 0.55, QColor(255, 255, 255, 90));
        layer.pool(at + QPointF(rx * 0.3, ry * 0.6), rx * 0.75, ry * 0.45, QColor(105, 135, 200, 60));
    }
    QPainterPathStroker groove;
    groove.setCapStyle(Qt::RoundCap);
    for (int i = 0; i < 9; ++i) {
        QPointF a(rng.range(-20, w + 20), rng.range(top + 4, bottom));
        QPointF b = a + QPointF(rng.spread(260), rng.spread(60));
        QPainterPath path;
        path.moveTo(a);
        // The control point is the midpoint pushed aside by a random amount, which bends the trail
        // instead of leaving it straight.
        path.quadTo((a + b) * 0.5 + QPointF(rng.spread(60), rng.spread(30)), b);
        const double d = 0.45 + depthAt((a.y() + b.y()) * 0.5);
        // Of the nine trails, numbers 0, 3 and 6 become slides and the other six become
        // footprints. Both use the depth of the trail's middle for their size.
        if (i % 3 == 0) {
            // A toboggan run: a smooth groove with blue in its bottom.
            groove.setWidth(4.5 * d);
            // createStroke() turns the line into a closed outline of the set width, so one shape
            // can be both carved and filled. The width has to be set before this call.
            const QPainterPath run = groove.createStroke(path);
            layer.carve(run, -1.4 * d);
            layer.paint(run, QColor(120, 150, 205, 70));
        } else {
            footTrail(layer, path, d);
        }
    }
}

// Blocks of broken sea ice heaped along a line.
void rubble(Crowd& crowd, LitLayer& layer, const Light& light, SeededRandom rng, QRectF area, int count)
{
    // Blocks go into the caller's crowd, so they mix with the birds and rocks by depth. The light
    // is captured by reference and must outlive the crowd's painting, as the layer must.
    for (int i = 0; i < count; ++i) {
        const QPointF at(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom()));
        const double size = rng.range(5, 20);
        SeededRandom own = rng.fork(std::uint64_t(i) + 7);
        // Slabs, lumps and a few upended blocks, no two alike.
        const double wide = own.range(0.9, 2.2), tall = own.chance(0.2) ? own.range(0.8, 1.1) : own.range(0.3, 0.65);
        crowd.add(at.y(), [&layer, &light, at, size, wide, tall, own]() mutable { iceBlock(layer, light, at, size * wide, size * tall, own); });
    }
}

void dayClouds(QPainter& p, double w, double horizon, SeededRandom rng)
{
    // Both bands are fractions of `horizon`. The thin streaks cover 0.05 to 0.35 of it and the
    // heaped clouds 0.25 to 1. The colony passes 196 * 0.8 = 156.8, which keeps the clouds' base
    // above its real horizon.
    stratus(p, QRectF(0, horizon * 0.05, w, horizon * 0.3), 26, rng.fork(1), QColor(255, 255, 255, 120));
    cloudBank(p, w, QRectF(0, horizon * 0.25, w, horizon * 0.75), rng.fork(2), 0.42, QColor(255, 255, 255), QColor(176, 194, 222));
}

// Level 1: an emperor colony on the sea ice below the mountains, seals on floes in the bay.
void penguinColony(Scenery& s)
{
    auto& rng = s.rng();
    const double w = s.width(), h = s.height();
    const Light light = dayLight();
    LitCanvas canvas(s, light);
    // The horizon and the shelf line below are fixed heights, while x positions are mostly
    // fractions of the width. The picture must therefore be clearly taller than the shelf at 292
    // for the colony to have room.
    const double horizon = 196;
    daySky(canvas.backdrop(), w, horizon, rng.fork(1), QColor(96, 150, 214), QColor(214, 230, 244));
    dayClouds(canvas.backdrop(), w, horizon * 0.8, rng.fork(2));
    {
        auto& far = canvas.layer({.haze = 0.38, .reliefScale = 0.5});
        RangeStyle style;
        style.snowLine = 0.62;
        style.rockShade = QColor(60, 74, 112);   // faces turned from the sun take the sky's blue
        style.snowShade = QColor(140, 168, 216);
        // The range's base is put 6 below the horizon, so the sea of the next layer covers its
        // foot and no sky shows between them.
        mountainRange(far, light, w, 62, 190, horizon + 6, rng.fork(3), style, 6);
    }
    const double shelf = 292;
    {
        auto& bay = canvas.layer({.haze = 0.1, .reliefScale = 0.8, .dropShadow = 0.0});
        // The water runs on 20 past the shelf line. The shelf's rim waves about 6 up and down with
        // a little jitter, so there is water behind its lowest dips.
        sea(bay, w, horizon, shelf + 20, QColor(120, 170, 206), QColor(40, 100, 150));
        SeededRandom r = rng.fork(4);
        // The glacier meets the sea in two tongues; between them scree comes down to a stony shore.
        screeShore(bay, -2, w + 2, horizon + 2, 22, r.fork(91));
        // Painted after the scree, the two fronts cover it up to 0.34 of the width and from 0.56
        // to 0.86. The stony shore stays visible in the gaps between and beyond them.
        glacierFront(bay, -2, w * 0.34, horizon + 2, 7, r.fork(90));
        glacierFront(bay, w * 0.56, w * 0.86, horizon + 2, 9, r.fork(92));
        Crowd crowd;
        // Icebergs: a tabular one far out, pointed ones nearer, small growlers between.
        crowd.add(horizon + 8, [&, rr = r.fork(1)]() mutable { icebergLit(bay, light, QPointF(w * 0.72, horizon + 8), 150, 26, rr, true); });
        crowd.add(horizon + 14, [&, rr = r.fork(2)]() mutable { icebergLit(bay, light, QPointF(w * 0.2, horizon + 14), 70, 34, rr); });
        crowd.add(horizon + 30, [&, rr = r.fork(3)]() mutable { icebergLit(bay, light, QPointF(w * 0.46, horizon + 30), 52, 40, rr); });
        for (int i = 0; i < 14; ++i) {
            const QPointF c(r.range(0, w), r.range(horizon + 10, shelf - 8));
            // Depth is 0 at the horizon and 1 at the shelf. A floe at y 244 has depth (244 - 196)
            // / (292 - 196) = 0.5, so its width factor is 1.0; nearer floes are wider.
            const double depth = (c.y() - horizon) / (shelf - horizon);
            const double rx = r.range(12, 26) * (0.5 + depth), ry = rx * r.range(0.22, 0.32);
            SeededRandom own = r.fork(20 + i);
            // Of the five values, 1 brings a seal, 2 a walrus and 3 a row of penguins; 0 and 4
            // leave the floe bare.
            const int rider = r.integer(0, 4);
            crowd.add(c.y(), [&, c, rx, ry, own, rider, depth]() mutable {
                // The floe and its riders share one closure, so nothing else in the crowd can be
                // painted between the ice and the animals on it.
                floe(bay, c, rx, ry, own);
                if (rider == 1)
                    seal(bay, c + QPointF(0, ry * 0.2), rx * 1.1, own.fork(1), own.chance(0.5));
                else if (rider == 2)
                    walrus(bay, c + QPointF(0, ry * 0.3), rx * 1.0, own.fork(2), own.chance(0.5));
                else if (rider == 3) {
                    // The three stand at -0.45, 0 and +0.45 of the half width, each a little lower
                    // than the one before. With rx 20 and ry 5 the offsets are (-9, -0.5), (0, 0)
                    // and (9, 0.5), so they are also painted from back to front.
                    for (int k = 0; k < 3; ++k)
                        penguin(bay, c + QPointF((k - 1) * rx * 0.45, ry * 0.1 * k - ry * 0.1), 8 + depth * 8, own.fork(3 + k),
                                Species::Adelie, PenguinPose::Stand, own.integer(-1, 1));
                }
            });
        }
        crowd.paint();
    }
    {
        auto& iceGround = canvas.layer({.reliefScale = 1});
        SeededRandom r = rng.fork(5);
        // The shelf's edge: a low ice cliff, then the snow of the shelf.
        QPainterPath edge;
        // The rim is stored because two outlines follow it, and fresh random numbers for the
        // second would not match the first.
        std::vector<QPointF> rim;
        for (double x = -4; x < w + 8; x += r.range(14, 30))
            rim.emplace_back(x, shelf + std::sin(x * 0.02) * 6 + r.spread(3));
        // The random steps end somewhere short of w + 8. This last point closes the rest at the
        // same wave height, so the rim reaches past the right edge.
        rim.emplace_back(w + 8, shelf + std::sin((w + 8) * 0.02) * 6);
        edge.moveTo(-4, h + 2);
        for (const QPointF& p : rim)
            edge.lineTo(p + QPointF(0, 10));
        edge.lineTo(w + 8, h + 2);
        edge.closeSubpath();
        bandFill(iceGround, edge, vgrad(shelf, shelf + 14, QColor(150, 200, 226), QColor(90, 150, 196)), Material::Ice, Relief::flat(0));
        QPainterPath top;
        top.moveTo(-4, h + 2);
        for (const QPointF& p : rim)
            top.lineTo(p);
        top.lineTo(w + 8, h + 2);
        top.closeSubpath();
        bandFill(iceGround, top, vgrad(shelf, h, QColor(236, 242, 250), QColor(246, 249, 253)), Material::Snow, Relief::round(3, 2));
        // Shading and trails are painted on the ground layer before anything stands on it, so
        // birds and rocks cover them.
        shadePools(iceGround, w, shelf + 10, h, r.fork(7));
        snowMarks(iceGround, w, shelf + 12, h, r.fork(11));
        // The things on the shelf get a layer of their own, so the drop shadow applies to them and
        // not to the snow below.
        auto& ice = canvas.layer({.dropShadow = 0.42, .dropOffset = 4.5, .dropSoftness = 2.5});
        Crowd crowd;
        rubble(crowd, ice, light, r.fork(8), QRectF(0, shelf + 8, w, 16), 22);
        // Rocks of the shore poke through the snow; the colony gathers round them.
        const std::vector<QPointF> rocks{{w * 0.08, shelf + 40}, {w * 0.52, shelf + 28}, {w * 0.9, shelf + 62}, {w * 0.3, shelf + 120}};
        for (std::size_t i = 0; i < rocks.size(); ++i) {
            const QPointF at = rocks[i] + QPointF(r.spread(10), r.spread(4));
            // Depth on the shelf, 0 at its edge and 1 at the picture's bottom. A boulder halfway
            // down is 60 wide and 26 high.
            const double d = (at.y() - shelf) / (h - shelf);
            SeededRandom own = r.fork(40 + i);
            crowd.add(at.y(), [&, at, d, own]() mutable { boulder(ice, light, at, 40 + 40 * d, 16 + 20 * d, own); });
        }
        // A crèche of chicks in the middle, adults round it.
        colony(crowd, ice, r.fork(6), QRectF(8, shelf + 14, w - 16, h - shelf - 30), 190, 10, 38, 0.22);
        // A second, denser band fills the last 60 units with birds of size 34 to 44, continuing
        // where the first colony ends at 38. Both use the same crowd, so they overlap correctly.
        colony(crowd, ice, r.fork(9), QRectF(-6, h - 60, w + 12, 58), 40, 34, 44, 0.25);
        for (int i = 0; i < 5; ++i) {
            const QPointF at(r.range(20, w - 20), r.range(shelf + 40, h - 20));
            SeededRandom own = r.fork(60 + i);
            // The key is 0.1 less than the real foot, so a bird on the very same line is painted
            // over the pile. The eggs below use 0.2 and come before both.
            crowd.add(at.y() - 0.1, [&, at, own]() mutable { fishPile(ice, at, 10, own); });
        }
        for (int i = 0; i < 4; ++i) {
            const QPointF at(r.range(20, w - 20), r.range(shelf + 30, h - 10));
            crowd.add(at.y() - 0.2, [&, at]() { egg(ice, at, 3.5); });
        }
        // Seals hauled out among the birds, and a flagged survey stake.
        for (int i = 0; i < 3; ++i) {
            // The seals are spread across the width at 0.15, 0.48 and 0.81 of it, each with some
            // jitter, so they do not bunch up as free random places might.
            const QPointF at(w * (0.15 + 0.33 * i) + r.spread(30), shelf + r.range(30, 110));
            const double d = (at.y() - shelf) / (h - shelf);
            // `own` is forked in the capture list, so each seal has its own stream by value; `at`
            // and `d` are copied because they end with the loop pass.
            crowd.add(at.y(), [&, at, d, own = r.fork(80 + i)]() mutable { seal(ice, at, 40 + 30 * d, own, own.chance(0.5)); });
        }
        crowd.add(shelf + 24, [&, own = r.fork(90)]() mutable { flag(ice, QPointF(w * 0.7, shelf + 24), 26, QColor(230, 120, 30), own, true); });
        // Boulders, birds, fish, seals and the flag are painted here in one sorted pass. It has to
        // stay inside this block, since the closures refer to `ice`.
        crowd.paint();
    }
}

// Level 2: a research camp on a snow plateau: huts and a radio mast at the back, tents, stacked
// stores, sledges and a dog team across the field, a fir wood at the edge, peaks beyond.
void researchCamp(Scenery& s)
{
    auto& rng = s.rng();
    const double w = s.width(), h = s.height();
    Light light = dayLight();
    // The warmer sun is set before the canvas is built from the light and before the light is
    // passed to the painters below.
    light.sun = QColor(255, 238, 212);
    LitCanvas canvas(s, light);
    const double horizon = 168;
    daySky(canvas.backdrop(), w, horizon, rng.fork(1), QColor(84, 140, 208), QColor(222, 232, 240));
    cloudBank(canvas.backdrop(), w, QRectF(0, 10, w, horizon * 0.7), rng.fork(2), 0.5, QColor(255, 255, 255), QColor(170, 188, 218));
    {
        auto& far = canvas.layer({.haze = 0.32, .reliefScale = 0.5});
        RangeStyle style;
        style.snowLine = 0.62;
        style.rockShade = QColor(62, 74, 110);
        style.snowShade = QColor(140, 168, 216);
        mountainRange(far, light, w, 40, 168, horizon + 10, rng.fork(3), style, 5);
    }
    {
        auto& wood = canvas.layer({.haze = 0.16, .reliefScale = 0.7, .dropShadow = 0.25});
        SeededRandom r = rng.fork(4);
        // This strip ends at horizon + 42, while the camp's snow starts at horizon + 30 and dips
        // at most 2.6 lower. The overlap leaves no gap between the two layers.
        snowfield(wood, w, horizon + 40, horizon - 2, r.fork(1), QColor(226, 236, 248), QColor(236, 243, 251));
        Crowd crowd;
        for (int i = 0; i < 46; ++i) {
            const double x = r.range(-10, w + 10);
            // A wood thickest at the sides, thinning where the camp looks out.
            if (x > w * 0.38 && x < w * 0.62 && r.chance(0.7))
                continue;
            const double y = horizon + r.range(4, 30);
            SeededRandom own = r.fork(10 + i);
            // Trees grow with nearness: the factor is 0.8 + 4 / 60 = 0.87 for the farthest and 0.8
            // + 30 / 60 = 1.3 for the nearest.
            const double size = r.range(22, 46) * (0.8 + (y - horizon) / 60);
            crowd.add(y, [&wood, x, y, size, own]() mutable { fir(wood, QPointF(x, y), size, own, true); });
        }
        crowd.paint();
    }
    {
        auto& campGround = canvas.layer({.reliefScale = 1});
        SeededRandom r = rng.fork(5);
        const double top = horizon + 30;
        snowfield(campGround, w, h, top, r.fork(1), QColor(234, 241, 250), QColor(246, 249, 254));
        shadePools(campGround, w, top + 6, h, r.fork(2));
        // Runner tracks in from the front and round the huts.
        tracks(campGround, curve(QPointF(w * 0.2, h + 4), QPointF(w * 0.5, h - 90), QPointF(w * 0.42, top + 40)), 3);
        tracks(campGround, curve(QPointF(w * 0.95, h - 20), QPointF(w * 0.6, top + 140), QPointF(w * 0.75, top + 50)), 2.4);
        // Trodden paths between the huts, the tents, the apron and the kennels.
        footTrail(campGround, curve(QPointF(w * 0.17, top + 42), QPointF(w * 0.2, top + 70), QPointF(w * 0.3, top + 80)), 1.6);
        footTrail(campGround, curve(QPointF(w * 0.2, top + 100), QPointF(w * 0.32, top + 140), QPointF(w * 0.42, top + 128)), 1.7);
        footTrail(campGround, curve(QPointF(w * 0.45, top + 34), QPointF(w * 0.5, top + 70), QPointF(w * 0.48, top + 96)), 1.5);
        footTrail(campGround, curve(QPointF(w * 0.6, top + 130), QPointF(w * 0.7, top + 170), QPointF(w * 0.82, top + 140)), 1.8);
        footTrail(campGround, curve(QPointF(w * 0.84, top + 46), QPointF(w * 0.8, top + 90), QPointF(w * 0.86, top + 124)), 1.6);
        footTrail(campGround, curve(QPointF(w * 0.05, h + 2), QPointF(w * 0.15, top + 200), QPointF(w * 0.14, top + 176)), 2.2);
        auto& camp = canvas.layer({.dropShadow = 0.42, .dropOffset = 4.5, .dropSoftness = 2.5});
        Crowd crowd;
        // Remembers the foot of each thing queued through `at`, for the filling loop near the end.
        // What is queued after that loop is not seen by it, so fixed props belong before it.
        std::vector<QPointF> taken;
        auto at = [&](double x, double y, auto&& paint) {
            taken.emplace_back(x, y);
            // The closure copies `paint` with the [=], since the lambda passed in is usually a
            // temporary that is gone when the crowd paints. The same x and y serve for sorting and
            // drawing, which keeps the two in step.
            crowd.add(y, [=]() mutable { paint(x, y); });
        };
        // Size factor 0.7 at the back edge of the camp, 1.1 halfway and 1.5 at the picture's
        // bottom. It is not clamped, so a y outside the camp goes on shrinking or growing.
        auto sz = [&](double y) { return 0.7 + 0.8 * (y - top) / (h - top); };   // perspective
        const std::vector<QColor> woods{QColor(170, 124, 76), QColor(150, 110, 70), QColor(128, 124, 92), QColor(186, 150, 96)};
        const std::vector<QColor> drums{QColor(200, 50, 40), QColor(40, 90, 160), QColor(220, 170, 40), QColor(60, 120, 70)};
        const std::vector<QColor> cloths{QColor(196, 180, 140), QColor(120, 130, 90), QColor(170, 150, 110), QColor(90, 110, 140)};
        // This helper and the ones below return before the crowd paints. Their closures may refer
        // to the scene's variables, but must copy whatever belongs to the helper itself, such as
        // sizes and colours.
        auto stack = [&](QPointF p, int n, SeededRandom own) {
            const double k = sz(p.y());
            double x = p.x();
            for (int i = 0; i < n; ++i) {
                const double cw = own.range(13, 20) * k, ch = own.range(9, 14) * k;
                const QColor c = Colours::pick(woods, own);
                const double y = p.y() + own.range(0, 3) * k;
                at(x, y, [&, cw, ch, c, rr = own.fork(i)](double xx, double yy) mutable { crate(camp, QPointF(xx, yy), cw, ch, rr, c); });
                if (own.chance(0.6)) {
                    const double cw2 = cw * own.range(0.6, 0.9), ch2 = ch * own.range(0.7, 1.0);
                    // The upper crate is keyed 0.01 below the lower one, so it is painted right
                    // after it. It is drawn `ch` higher, which sets it on the lower crate's top:
                    // with a 12 high crate, its foot is 12 up.
                    at(x + own.spread(cw * 0.2), y + 0.01, [&, cw2, ch2, ch, c = Colours::pick(woods, own), rr = own.fork(50 + i)](double xx, double yy) mutable {
                        crate(camp, QPointF(xx, yy - ch), cw2, ch2, rr, c);
                    });
                }
                // The next crate starts one crate width plus a gap of 1 to 5 further on, scaled by
                // depth, so a stack runs to the right from `p`.
                x += cw + own.range(1, 5) * k;
            }
        };
        auto drumsAt = [&](QPointF p, int n, SeededRandom own) {
            const double k = sz(p.y());
            for (int i = 0; i < n; ++i) {
                const double bw = own.range(8, 10) * k;
                const bool lying = own.chance(0.2);
                // Drums stand 1.15 widths apart, and each second one is 3 * k nearer. With a width
                // of 9 and k of 1 the offsets are 0, 10.35 and 20.7, apart from the jitter.
                const QPointF q = p + QPointF(i * bw * 1.15 + own.spread(1), (i % 2) * 3 * k);
                const bool buried = own.chance(0.35);
                at(q.x(), q.y(), [&, bw, lying, buried, c = Colours::jitter(Colours::pick(drums, own), own, 0.04), rr = own.fork(i)](double x, double y) mutable {
                    // Barrel and drift are painted in one closure, the drift second and 1.5 lower,
                    // so the snow covers the drum's foot and no other prop gets between them.
                    barrel(camp, QPointF(x, y), bw * rr.range(0.92, 1.08), c, rr, lying);
                    // Drifted snow banked against its foot.
                    if (buried)
                        drift(camp, QPointF(x + rr.spread(2), y + 1.5), bw * rr.range(1.3, 2.0), bw * rr.range(0.35, 0.6), rr.fork(9));
                });
            }
        };
        auto sacks = [&](QPointF p, int n, SeededRandom own) {
            const double k = sz(p.y());
            for (int i = 0; i < n; ++i) {
                // Sacks are set 9 * k apart but drawn at 10 to 14 * k, so they lean together as a
                // heap.
                const QPointF q = p + QPointF(i * 9 * k + own.spread(2), own.range(0, 4) * k);
                at(q.x(), q.y(), [&, k, c = Colours::pick(cloths, own), rr = own.fork(i), lying = own.chance(0.35)](double x, double y) mutable {
                    sack(camp, QPointF(x, y), rr.range(10, 14) * k, c, rr, lying);
                });
            }
        };
        const std::vector<QColor> tents{QColor(236, 110, 30), QColor(238, 196, 40), QColor(60, 140, 90), QColor(200, 50, 46), QColor(60, 110, 190),
                                        QColor(236, 140, 40), QColor(150, 60, 120)};
        auto tent = [&](QPointF p, std::size_t i, bool dome) {
            // `i` chooses the colour, wrapping round the list, and also the number of the tent's
            // fork. Two tents given the same `i` would share their colour and fork number.
            at(p.x(), p.y(), [&, dome, c = Colours::jitter(tents[i % tents.size()], r, 0.03), rr = r.fork(20 + i), k = sz(p.y())](double x, double y) mutable {
                if (dome)
                    domeTent(camp, QPointF(x, y), 44 * k * rr.range(0.85, 1.15), c, rr);
                else
                    ridgeTent(camp, QPointF(x, y), 34 * k * rr.range(0.85, 1.15), c, rr);
            });
        };
        // The back row: huts, the mast, the weather station and stores.
        SeededRandom hr = r.fork(3);
        at(w * 0.17, top + 38, [&, rr = hr.fork(1)](double x, double y) mutable { hut(camp, QPointF(x, y), 74, 36, rr, QColor(176, 52, 40), false); });
        at(w * 0.45, top + 34, [&, rr = hr.fork(2)](double x, double y) mutable { quonset(camp, QPointF(x, y), 104, 44, rr, QColor(176, 180, 176)); });
        at(w * 0.84, top + 42, [&, rr = hr.fork(3)](double x, double y) mutable { hut(camp, QPointF(x, y), 62, 32, rr, QColor(60, 104, 150), false); });
        at(w * 0.63, top + 24, [&, rr = hr.fork(4)](double x, double y) mutable { mast(camp, QPointF(x, y), 92, rr); });
        at(w * 0.71, top + 44, [&, rr = hr.fork(5)](double x, double y) mutable { weatherStation(camp, QPointF(x, y), 26, rr); });
        stack(QPointF(w * 0.01, top + 46), 2, r.fork(30));
        stack(QPointF(w * 0.54, top + 38), 2, r.fork(31));
        drumsAt(QPointF(w * 0.28, top + 44), 4, r.fork(40));
        drumsAt(QPointF(w * 0.93, top + 52), 3, r.fork(41));
        // The middle: tents, the dog team, a snowmobile, sacks and skis.
        tent(QPointF(w * 0.06, top + 74), 0, true);
        tent(QPointF(w * 0.3, top + 68), 1, true);
        tent(QPointF(w * 0.19, top + 96), 2, false);
        tent(QPointF(w * 0.72, top + 74), 3, true);
        tent(QPointF(w * 0.94, top + 84), 4, true);
        // The kennels: a picket line on the right, the team tied along it, their sledge beside.
        at(w * 0.66, top + 150, [&, rr = r.fork(50)](double x, double y) mutable { sledge(camp, QPointF(x, y), 58, rr, true); });
        {
            const QPointF a(w * 0.74, top + 126), b(w * 0.97, top + 134);
            for (const QPointF& post : {a, b})
                at(post.x(), post.y(), [&](double x, double y) {
                    // The shadow goes down before the post is stroked, so the post stands on it.
                    camp.contactShadow(QPointF(x + 1, y), 2.5, 1, 0.5);
                    camp.stroke(line(QPointF(x, y), QPointF(x, y - 9)), 1.6, QColor(120, 90, 60), Material::Wood, 2);
                });
            // Keyed half a unit behind the first post, so the posts and dogs are painted over the
            // rope. The ends `a` and `b` are copied because this inner block closes before the
            // crowd paints.
            at(a.x(), a.y() - 0.5, [&, a, b](double, double) {
                QPainterPath rope;
                rope.moveTo(a + QPointF(0, -7));
                // The rope is tied 7 above the ground at both posts and its control point is at 3.
                // A quadratic curve goes halfway towards its control point, so the rope hangs at 5
                // in the middle, a sag of 2.
                rope.quadTo((a + b) * 0.5 + QPointF(0, -3), b + QPointF(0, -7));
                camp.stroke(rope, 0.7, QColor(150, 120, 80), Material::Cloth, 2.5);
            });
            for (int i = 0; i < 7; ++i) {
                // The half step keeps the dogs clear of the posts: the seven stand at 1/14, 3/14
                // and so on to 13/14 of the line. Alternate dogs stand 6 nearer, so neighbours do
                // not form a stiff row.
                const double t = (i + 0.5) / 7;
                const QPointF p = a + (b - a) * t + QPointF(r.spread(3), 4 + (i % 2) * 6 + r.spread(1.5));
                at(p.x(), p.y(), [&, rr = r.fork(51 + i), k = sz(p.y())](double x, double y) mutable {
                    husky(camp, QPointF(x, y), rr.range(15, 19) * k, rr, rr.chance(0.5));
                });
            }
        }
        at(w * 0.68, top + 104, [&, rr = r.fork(59)](double x, double y) mutable { snowmobile(camp, QPointF(x, y), 46, QColor(40, 110, 200), rr, false); });
        sacks(QPointF(w * 0.12, top + 104), 4, r.fork(60));
        stack(QPointF(w * 0.8, top + 196), 2, r.fork(32));
        at(w * 0.09, top + 122, [&, rr = r.fork(61)](double x, double y) mutable { skis(camp, QPointF(x, y), 30, rr); });
        at(w * 0.6, top + 64, [&, rr = r.fork(62)](double x, double y) mutable { sledge(camp, QPointF(x, y), 40, rr, false); });
        // A workshop corner at the front left: stores under tarps, crates, a sledge being loaded.
        stack(QPointF(w * 0.02, top + 212), 3, r.fork(34));
        sacks(QPointF(w * 0.22, top + 196), 3, r.fork(65));
        at(w * 0.08, top + 256, [&, rr = r.fork(66)](double x, double y) mutable { sledge(camp, QPointF(x, y), 64, rr, true); });
        // A survey team's gear at the front: a loaded sledge hitched to a snowmobile, boxes beside.
        at(w * 0.5, top + 262, [&, rr = r.fork(67)](double x, double y) mutable { sledge(camp, QPointF(x, y), 60, rr, true); });
        at(w * 0.62, top + 256, [&, rr = r.fork(68)](double x, double y) mutable { snowmobile(camp, QPointF(x, y), 54, QColor(200, 40, 40), rr, false); });
        stack(QPointF(w * 0.36, top + 250), 2, r.fork(35));
        // Penguins wandering through the camp in a file.
        for (int i = 0; i < 7; ++i) {
            // Each penguin is 15 to the right of the last and 3 nearer, which makes a slanting
            // file. They face the same way, with 1 as their facing.
            const QPointF p(w * 0.3 + i * 15 + r.spread(3), top + 168 + i * 3 + r.spread(2));
            at(p.x(), p.y(), [&, k = sz(p.y()), rr = r.fork(120 + i)](double x, double y) mutable {
                penguin(camp, QPointF(x, y), rr.range(11, 14) * k, rr, Species::Adelie, rr.chance(0.5) ? PenguinPose::Waddle : PenguinPose::Stand, 1);
            });
        }
        // The front: big tents, a snowmobile, a loaded sledge, stores, a snowman.
        tent(QPointF(w * 0.14, top + 168), 5, true);
        tent(QPointF(w * 0.46, top + 182), 6, false);
        at(w * 0.3, top + 240, [&, rr = r.fork(58)](double x, double y) mutable { snowmobile(camp, QPointF(x, y), 66, QColor(220, 190, 30), rr, true); });
        at(w * 0.86, top + 246, [&, rr = r.fork(56)](double x, double y) mutable { sledge(camp, QPointF(x, y), 70, rr, true); });
        at(w * 0.5, top + 122, [&, rr = r.fork(57)](double x, double y) mutable {
            // A wide, flat shadow is laid first so that the plane is painted on top of it.
            camp.contactShadow(QPointF(x + 10, y + 1), 80, 6, 0.45);
            skiPlane(camp, QPointF(x, y), 176, QColor(214, 60, 36), rr, false);
        });
        // The fuel depot beside the apron: drums in rows, a few lying, some drifted over.
        drumsAt(QPointF(w * 0.68, top + 104), 5, r.fork(44));
        drumsAt(QPointF(w * 0.7, top + 114), 4, r.fork(45));
        stack(QPointF(w * 0.56, top + 206), 2, r.fork(33));
        drumsAt(QPointF(w * 0.69, top + 196), 3, r.fork(42));
        drumsAt(QPointF(w * 0.0, top + 236), 2, r.fork(43));
        sacks(QPointF(w * 0.6, top + 260), 3, r.fork(63));
        sacks(QPointF(w * 0.02, top + 150), 2, r.fork(64));
        at(w * 0.95, top + 178, [&, rr = r.fork(80)](double x, double y) mutable { snowman(camp, QPointF(x, y), 50, rr); });
        at(w * 0.2, top + 226, [&, rr = r.fork(81)](double x, double y) mutable { skis(camp, QPointF(x, y), 42, rr); });
        at(w * 0.74, top + 160, [&, rr = r.fork(82)](double x, double y) mutable { weatherStation(camp, QPointF(x, y), 34, rr); });
        const std::vector<QColor> flags{QColor(230, 50, 40), QColor(240, 140, 30), QColor(40, 100, 200), QColor(240, 210, 40)};
        for (int i = 0; i < 6; ++i) {
            const double t = i / 5.0;
            // Squaring `t` packs the flags closely at the back and spreads them towards the front,
            // as even spacing would look from the camp. They use 0, 4, 16, 36, 64 and 100 percent
            // of the depth, and the last stands at h - 16.
            const QPointF p(w * 0.4 + 60 * t + 20 * std::sin(t * 4), top + 24 + t * t * (h - top - 40));
            at(p.x(), p.y(), [&, k = sz(p.y()), c = flags[std::size_t(i) % flags.size()], rr = r.fork(70 + i)](double x, double y) mutable {
                flag(camp, QPointF(x, y), 32 * k, c, rr, true);
            });
        }
        for (int i = 0; i < 5; ++i) {
            const QPointF p(r.range(w * 0.05, w * 0.95), r.range(top + 130, h - 8));
            at(p.x(), p.y(), [&, k = sz(p.y()), rr = r.fork(90 + i), f = r.integer(-1, 1)](double x, double y) mutable {
                penguin(camp, QPointF(x, y), 13 * k, rr, Species::Adelie, rr.chance(0.3) ? PenguinPose::FlipperUp : PenguinPose::Stand, f);
            });
        }
        for (int i = 0; i < 4; ++i) {
            const QPointF p(r.range(0, w), r.range(top + 70, h));
            at(p.x(), p.y() - 2, [&, k = sz(p.y()), rr = r.fork(100 + i)](double x, double y) mutable { boulder(camp, light, QPointF(x, y), 30 * k, 12 * k, rr); });
        }
        // Small groups wherever the snow is still bare: a depot of stores, drums, a few penguins,
        // dogs resting, a rock.
        SeededRandom fill = r.fork(110);
        // Seventy tries, not seventy groups: a place too close to something already there is given
        // up.
        for (int i = 0; i < 70; ++i) {
            const QPointF p(fill.range(6, w - 6), fill.range(top + 30, h - 4));
            const double k = sz(p.y());
            // A place is refused when some earlier foot is within 46 * k sideways and also within
            // 24 * k in depth. At the back, with k of 0.7, that box reaches about 32 by 17 either
            // way. Groups placed by this loop are added to `taken` through `at`, so later tries
            // keep clear of them as well.
            bool clear = true;
            for (const QPointF& q : taken)
                clear = clear && (std::abs(p.x() - q.x()) > 46 * k || std::abs(p.y() - q.y()) > 24 * k);
            if (!clear)
                continue;
            const int kind = fill.integer(0, 5);
            SeededRandom own = fill.fork(std::uint64_t(i) + 1);
            switch (kind) {
            case 0:
                // The three props each copy `own`, so each starts from the same point of the
                // stream whatever order they are painted in.
                at(p.x(), p.y(), [&, k, own, woods](double x, double y) mutable { crate(camp, QPointF(x, y), own.range(13, 18) * k, own.range(9, 13) * k, own, Colours::pick(woods, own)); });
                at(p.x() + 14 * k, p.y() + 3 * k, [&, k, own, drums](double x, double y) mutable { barrel(camp, QPointF(x, y), 8.5 * k, Colours::pick(drums, own), own.fork(1), false); });
                at(p.x() - 12 * k, p.y() + 4 * k, [&, k, own, cloths](double x, double y) mutable { sack(camp, QPointF(x, y), 11 * k, Colours::pick(cloths, own), own.fork(2), true); });
                break;
            case 1:
                drumsAt(p, 3, own);
                break;
            case 2:
                for (int n = 0; n < 3; ++n)
                    at(p.x() + (n - 1) * 10 * k + own.spread(3), p.y() + own.spread(3) * k, [&, k, rr = own.fork(n), f = own.integer(-1, 1)](double x, double y) mutable {
                        penguin(camp, QPointF(x, y), rr.range(11, 15) * k, rr, rr.chance(0.6) ? Species::Adelie : Species::Gentoo,
                                rr.chance(0.3) ? PenguinPose::FlipperUp : PenguinPose::Stand, f);
                    });
                break;
            case 3:
                for (int n = 0; n < 2; ++n)
                    at(p.x() + n * 20 * k, p.y() + n * 3 * k, [&, k, rr = own.fork(n)](double x, double y) mutable { husky(camp, QPointF(x, y), 19 * k, rr, rr.chance(0.5)); });
                break;
            case 4:
                // Rock and drift share one closure so the snow is always painted right after the
                // rock it leans against.
                at(p.x(), p.y(), [&, k, own](double x, double y) mutable {
                    boulder(camp, light, QPointF(x, y), own.range(26, 40) * k, own.range(10, 16) * k, own);
                    drift(camp, QPointF(x + 14 * k, y + 1), 26 * k, 5 * k, own.fork(1));
                });
                break;
            default:
                sacks(p, 3, own);
                break;
            }
        }
        // Runs after the filling loop so that fixed and random props are sorted together. `camp`,
        // `light` and the helpers' shared lists are still alive here.
        crowd.paint();
    }
    {
        // Big firs at the edges in front, their shadows on the camp.
        auto& front = canvas.layer({.dropShadow = 0.35, .dropOffset = 8, .dropSoftness = 5});
        SeededRandom r = rng.fork(6);
        // The feet of both firs are below the picture's bottom edge, so they frame the scene as
        // trees standing nearer than the camp.
        fir(front, QPointF(-6, h + 4), 190, r.fork(1));
        fir(front, QPointF(w - 12, h + 6), 150, r.fork(2));
        boulder(front, light, QPointF(w * 0.6, h + 3), 70, 22, r.fork(3));
    }
}

// Level 3: a harbour at night under the northern lights: an icebreaker and fishing boats by a
// snowy quay, walruses on the floes, lamps and lit windows.
void nightHarbour(Scenery& s)
{
    auto& rng = s.rng();
    const double w = s.width(), h = s.height();
    const Light light = nightLight();
    LitCanvas canvas(s, light);
    // Collects the rectangles of lit windows and lamps from the ship, the huts and the lanterns.
    // They are added when the crowds paint, so the list is empty until then. It is declared
    // outside the layers' blocks because both crowds fill it and the glow is painted at the very
    // end.
    std::vector<QRectF> glows;
    const double horizon = 206;
    auto& sky = canvas.backdrop();
    nightSky(sky, w, horizon, rng.fork(1));
    moon(sky, QPointF(w * 0.84, 40), 13);   // where the night's light comes from
    aurora(sky, w, 96, 26, 90, rng.fork(2), QColor(90, 255, 170), QColor(180, 90, 220));
    aurora(sky, w, 130, 18, 60, rng.fork(3), QColor(60, 220, 150), QColor(80, 160, 255));
    {
        auto& far = canvas.layer({.haze = 0.3, .reliefScale = 0.5});
        RangeStyle style;
        style.rockLit = QColor(70, 86, 110);
        style.rockShade = QColor(26, 36, 58);
        style.snowLit = QColor(176, 204, 226);
        style.snowShade = QColor(70, 96, 132);
        style.snowLine = 0.7;
        mountainRange(far, light, w, 92, 200, horizon + 6, rng.fork(4), style, 5);
    }
    const double quay = 330;
    {
        auto& bay = canvas.layer({.haze = 0.3, .reliefScale = 0.8});
        SeededRandom r = rng.fork(5);
        sea(bay, w, horizon, h, QColor(40, 80, 100), QColor(14, 36, 60));
        // The aurora's glow on the water.
        for (int i = 0; i < 60; ++i) {
            const double y = r.range(horizon + 2, quay);
            bay.pool(QPointF(r.range(0, w), y), r.range(10, 40), r.range(0.6, 1.4), QColor(90, 240, 170, 50));
        }
        // The moon's glitter path: broken dashes that widen towards us.
        {
            SeededRandom g = r.fork(90);
            for (double y = horizon + 2; y < quay + 20; y += g.range(1.2, 2.4)) {
                // The path widens with nearness: 2 below the horizon the spread is 5.44 with 2
                // dashes, and 100 below it is 27 with 2 + 4 = 6 dashes.
                const double spread = 5 + (y - horizon) * 0.22;
                const int n = 2 + int(spread / 6);
                for (int k = 0; k < n; ++k) {
                    const double off = g.spread(spread);
                    // Dashes shorten and fade away from the middle. At a distance equal to
                    // `spread` the length is down to 0.4 of its value and the alpha from 200 to
                    // 60. The centre, 0.84 of the width, is the moon's own x.
                    const double len = g.range(1.5, 6) * (1 - 0.6 * std::abs(off) / spread);
                    const int a = int(200 * (1 - 0.7 * std::abs(off) / spread));
                    bay.paint(ellipse(QPointF(w * 0.84 + off + std::sin(y * 0.7) * 1.5, y), len, 0.45), QColor(250, 250, 255, a));
                }
            }
        }
        Crowd crowd;
        crowd.add(horizon + 12, [&, rr = r.fork(1)]() mutable { icebergLit(bay, light, QPointF(w * 0.1, horizon + 12), 80, 30, rr, true); });
        crowd.add(horizon + 70, [&, rr = r.fork(2)]() mutable {
            // Marks where the ship's own lights begin in the shared list, so the reflections below
            // leave out lights that were there before.
            const std::size_t first = glows.size();
            icebreaker(bay, QPointF(w * 0.6, horizon + 70), 240, rr, true, &glows);
            // Its lit windows shine down into the water in wavering streaks.
            SeededRandom g = rr.fork(5);
            const double wl = horizon + 71;
            for (std::size_t i = first; i < glows.size(); ++i) {
                const QRectF pane = glows[i];
                // A reflection is nearly as long as its window is high above the waterline: 10
                // above gives 9, and 40 above would give 36 but is cut to 26. For a window at or
                // below the waterline the loop does not run, so the division by `reach` is not
                // met.
                const double reach = std::min(26.0, (wl - pane.center().y()) * 0.9);
                for (double y = wl + 1 + g.range(0, 1.5); y < wl + reach; y += g.range(1.3, 2.2)) {
                    // The streak fades evenly, from full at the waterline to nothing at its end;
                    // halfway down the alpha is 110.
                    const double fade = 1 - (y - wl) / reach;
                    bay.paint(ellipse(QPointF(pane.center().x() + g.spread(1.5), y), pane.width() * g.range(0.5, 1.1), 0.4),
                              QColor(255, 210, 120, int(220 * fade)));
                }
            }
        });
        const std::vector<QColor> hulls{QColor(40, 90, 150), QColor(46, 120, 90), QColor(200, 180, 60), QColor(150, 50, 40)};
        // Boats and hull colours are matched by position, so a boat added here needs a colour in
        // `hulls` as well.
        const std::vector<QPointF> boats{{w * 0.16, horizon + 56}, {w * 0.36, horizon + 40}, {w * 0.9, horizon + 104}, {w * 0.3, quay - 6}};
        for (std::size_t i = 0; i < boats.size(); ++i) {
            const QPointF p = boats[i];
            // Nearer boats are longer: 40 below the horizon gives a length of 70, and 104 below
            // gives 102.
            const double len = 50 + (p.y() - horizon) * 0.5;
            crowd.add(p.y(), [&, p, len, c = hulls[i], rr = r.fork(10 + i), right = i % 2 == 0, underWay = i == 1]() mutable {
                if (underWay) {
                    // Heading out: a wake spreads from its stern.
                    const double dir = right ? 1 : -1;
                    // The stern lies opposite to the heading. The boat under way is number 1,
                    // which faces left, so with its length of 70 the wake starts 33.6 to the right
                    // and trails off that way. It is painted before the hull, which covers its
                    // start.
                    const QPointF stern = p + QPointF(-dir * len * 0.48, 0.5);
                    for (double side : {-1.0, 1.0}) {
                        QPainterPath v;
                        v.moveTo(stern);
                        v.quadTo(stern + QPointF(-dir * len * 0.5, side * len * 0.04), stern + QPointF(-dir * len * 1.1, side * len * 0.12));
                        bay.stroke(v, 0.8, QColor(170, 200, 220, 140), Material::Water, 0.3);
                    }
                    bay.stroke(line(stern, stern + QPointF(-dir * len * 0.7, 0)), 1.6, QColor(150, 185, 210, 100), Material::Water, 0.3);
                }
                boat(bay, p, len, c, rr, right);
            });
        }
        for (int i = 0; i < 12; ++i) {
            const QPointF c(r.range(0, w), r.range(horizon + 20, quay - 10));
            // Keeps floes out of the stretch of water around the icebreaker, so the twelve is an
            // upper limit.
            if (c.x() > w * 0.38 && c.x() < w * 0.85 && c.y() > horizon + 30 && c.y() < horizon + 80)
                continue;
            const double depth = (c.y() - horizon) / (quay - horizon);
            const double rx = r.range(14, 26) * (0.6 + depth), ry = rx * r.range(0.22, 0.3);
            crowd.add(c.y(), [&, c, rx, ry, rr = r.fork(30 + i), kind = r.integer(0, 2)]() mutable {
                floe(bay, c, rx, ry, rr);
                if (kind == 0)
                    walrus(bay, c + QPointF(0, ry * 0.2), rx * 1.1, rr.fork(1), rr.chance(0.5));
                else if (kind == 1)
                    seal(bay, c + QPointF(0, ry * 0.2), rx, rr.fork(2), rr.chance(0.5));
            });
        }
        for (int i = 0; i < 3; ++i) {
            const QPointF p(r.range(w * 0.1, w * 0.9), r.range(horizon + 90, quay - 4));
            crowd.add(p.y(), [&, p, c = i % 2 ? QColor(220, 50, 40) : QColor(240, 180, 40)]() { buoy(bay, p, 6, c); });
        }
        // A wake spreading behind the rowing boat.
        auto wake = [&](QPointF stern, double dir, double size) {
            for (double side : {-1.0, 1.0}) {
                QPainterPath v;
                v.moveTo(stern);
                v.quadTo(stern + QPointF(-dir * size * 0.6, side * size * 0.05), stern + QPointF(-dir * size * 1.4, side * size * 0.16));
                bay.stroke(v, 0.8, QColor(170, 200, 220, 150), Material::Water, 0.3);
            }
            bay.stroke(line(stern, stern + QPointF(-dir * size * 0.9, 0)), 1.4, QColor(150, 185, 210, 110), Material::Water, 0.3);
        };
        crowd.add(horizon + 96, [&, rr = r.fork(70)]() mutable {
            wake(QPointF(w * 0.47 - 15, horizon + 96), 1, 40);
            dinghy(bay, QPointF(w * 0.47, horizon + 96), 34, QColor(220, 200, 60), rr, true);
        });
        crowd.add(horizon + 30, [&, rr = r.fork(71)]() mutable { boat(bay, QPointF(w * 0.93, horizon + 30), 44, QColor(170, 60, 50), rr, false); });
        crowd.paint();
    }
    {
        auto& shoreGround = canvas.layer({.haze = 0.18});
        SeededRandom r = rng.fork(6);
        // The shore: a snowy bank curving round to a stone quay wall on the right, a pier beyond.
        std::vector<QPointF> edge;
        for (double x = -4; x < w * 0.56; x += r.range(10, 22))
            edge.emplace_back(x, quay + 18 + 6 * std::sin(x * 0.02) + r.spread(2.5));
        const QPointF corner(w * 0.58, quay + 24);
        QPainterPath land;
        land.moveTo(-4, h + 2);
        for (const QPointF& p : edge)
            land.lineTo(p);
        // The bank's wavy edge stops at 0.56 of the width and is joined to the corner of the quay.
        // From there the land's side slopes 18 outwards down to the bottom, the same line as the
        // wall's left side.
        land.lineTo(corner);
        land.lineTo(corner + QPointF(18, h - corner.y() + 2));
        land.closeSubpath();
        // The quay wall's face, turned to the light's far side, stones in courses.
        const QPainterPath face = polygon({corner, corner + QPointF(7, -1), corner + QPointF(26, h - corner.y() + 2), corner + QPointF(18, h - corner.y() + 2)});
        tilted(shoreGround, face, QColor(80, 85, 98), Material::Stone, corner, 4, corner + QPointF(7, 0), 1);
        bandPaint(shoreGround, face, vgrad(corner.y(), h, QColor(92, 98, 112), QColor(60, 64, 78)));
        // The joints between the courses are 7 apart. Each is cut as a strip 40 wide and then
        // limited to the wall's shape, so it follows the slope and does not run over the snow or
        // water.
        for (double y = corner.y() + 6; y < h; y += 7)
            shoreGround.carve(rect(corner.x(), y, 40, 0.8).intersected(face), -1);
        bandFill(shoreGround, land, vgrad(quay, h, QColor(118, 146, 184), QColor(150, 176, 210)), Material::Snow, Relief::round(3, 3));
        // Stones and ice along the water's edge.
        for (std::size_t i = 0; i < edge.size(); ++i) {
            // One stone or lump of ice goes to each point of the edge, a little right of it and
            // below, so the row breaks up the hard line between snow and water.
            const QPointF p = edge[i] + QPointF(r.range(2, 8), r.range(1, 4));
            if (r.chance(0.6))
                snowyRock(shoreGround, p, r.range(12, 22), r.range(5, 9), r.fork(200 + i), QColor(70, 74, 86));
            else
                shoreGround.fill(blob(p, r.range(5, 9), r.range(2, 3), r, 0.2, 7), QColor(150, 190, 220), Material::Ice, Relief::round(3, 1.5));
        }
        pier(shoreGround, w * 0.6, w + 4, quay + 36, 22, quay + 74, r.fork(1));
        // Warm light from windows and lamps on the snow.
        for (const QPointF& p : {QPointF(w * 0.12, quay + 66), QPointF(w * 0.31, quay + 62), QPointF(w * 0.04, quay + 100), QPointF(w * 0.21, quay + 130),
                                 QPointF(w * 0.38, quay + 100), QPointF(w * 0.55, quay + 130)})
        {
            // The places in the list repeat those of the huts and the four lanterns, and so do the
            // light spills at the end of this function. When a lamp moves, all three must follow.
            // A wide faint pool and a small bright one on top make the light fall off.
            shoreGround.pool(p, 46, 14, QColor(255, 190, 110, 60));
            shoreGround.pool(p, 24, 7, QColor(255, 210, 140, 80));
        }
        // Wind swells on the quay's snow, their lee sides in blue.
        {
            SeededRandom g = r.fork(310);
            for (int i = 0; i < 14; ++i) {
                const QPointF c(g.range(0, w * 0.56), g.range(quay + 40, h - 4));
                const double rx = g.range(20, 44), ry = g.range(4, 8);
                shoreGround.pool(c + QPointF(-rx * 0.2, -ry * 0.3), rx * 0.8, ry * 0.55, QColor(190, 215, 240, 60));
                shoreGround.pool(c + QPointF(rx * 0.3, ry * 0.6), rx * 0.75, ry * 0.45, QColor(30, 50, 100, 60));
            }
        }
        // Trodden paths between the huts, the lamps and the pier.
        footTrail(shoreGround, curve(QPointF(w * 0.1, quay + 66), QPointF(w * 0.2, quay + 110), QPointF(w * 0.36, quay + 150)), 1.6);
        footTrail(shoreGround, curve(QPointF(w * 0.3, quay + 62), QPointF(w * 0.42, quay + 80), QPointF(w * 0.56, quay + 70)), 1.4);
        footTrail(shoreGround, curve(QPointF(w * 0.02, h), QPointF(w * 0.1, quay + 120), QPointF(w * 0.1, quay + 68)), 1.8);
        tracks(shoreGround, curve(QPointF(w * 0.5, h + 2), QPointF(w * 0.45, quay + 110), QPointF(w * 0.55, quay + 74)), 2.4);
        // Ice hanging from the pier's deck and rime along the quay's edge.
        icicles(shoreGround, w * 0.61, w + 2, quay + 58, 7, r.fork(300));
        // A thin lip of ice covers the top edge of the wall, where the snow and the stone meet.
        shoreGround.fill(polygon({corner + QPointF(-1, -1.5), corner + QPointF(8, -2.5), corner + QPointF(9, 1), corner + QPointF(0, 2)}), QColor(200, 226, 244),
                         Material::Ice, Relief::round(4.5, 1));
        auto& shore = canvas.layer({.haze = 0.22, .dropShadow = 0.42, .dropOffset = 4.5, .dropSoftness = 2.5});
        Crowd crowd;
        // Like the camp's helper, this copies `paint` and uses one position for both sorting and
        // drawing. It keeps no list of places, so the random stores below can overlap other
        // things.
        auto at = [&](double x, double y, auto&& paint) { crowd.add(y, [=]() mutable { paint(x, y); }); };
        at(w * 0.1, quay + 62, [&, rr = r.fork(2)](double x, double y) mutable { hut(shore, QPointF(x, y), 66, 36, rr, QColor(150, 50, 40), true, &glows); });
        at(w * 0.3, quay + 58, [&, rr = r.fork(3)](double x, double y) mutable { hut(shore, QPointF(x, y), 56, 32, rr, QColor(60, 100, 130), true, &glows); });
        // This hut is dark: it is not handed the glow list, so it adds no light at the end.
        at(w * 0.48, quay + 66, [&, rr = r.fork(4)](double x, double y) mutable { hut(shore, QPointF(x, y), 50, 30, rr, QColor(200, 160, 70), false); });
        // The x places are 0.04, 0.21, 0.38 and 0.55 of the width, and every second lantern stands
        // 30 nearer. The light pools and spills use the same numbers.
        for (int i = 0; i < 4; ++i)
            at(w * (0.04 + i * 0.17), quay + 100 + (i % 2) * 30, [&](double x, double y) { lantern(shore, QPointF(x, y), 34, true, &glows); });
        at(w * 0.75, quay + 56, [&](double x, double y) { lantern(shore, QPointF(x, y), 26, true, &glows); });
        const std::vector<QColor> woods{QColor(150, 110, 70), QColor(120, 96, 70), QColor(170, 130, 80)};
        const std::vector<QColor> drums{QColor(190, 50, 40), QColor(40, 90, 150), QColor(200, 160, 40)};
        for (int i = 0; i < 26; ++i) {
            // The right limit of 0.56 of the width is where the bank's edge ends, so the stores
            // stay on the land and off the wall and water.
            const QPointF p(r.range(8, w * 0.56), r.range(quay + 76, h - 6));
            const int kind = r.integer(0, 3);
            // Size grows with nearness to the viewer: 100 below the quay line gives 0.8 + 0.5 =
            // 1.3.
            const double k = 0.8 + (p.y() - quay) / 200;
            SeededRandom own = r.fork(10 + i);
            at(p.x(), p.y(), [&, kind, k, own, woods, drums](double x, double y) mutable {
                if (kind == 0) {
                    crate(shore, QPointF(x, y), own.range(14, 24) * k, own.range(9, 16) * k, own, Colours::jitter(Colours::pick(woods, own), own, 0.05));
                    // Snow drifted against the crate's windward side.
                    drift(shore, QPointF(x - 8 * k, y + 1.5), 16 * k, 6 * k, own.fork(7));
                } else if (kind == 1)
                    barrel(shore, QPointF(x, y), own.range(9, 12) * k, Colours::jitter(Colours::pick(drums, own), own, 0.05), own, own.chance(0.3));
                else if (kind == 2) {
                    const double bw = own.range(15, 22) * k, bh = own.range(7, 10) * k;
                    crate(shore, QPointF(x, y), bw, bh, own, Colours::jitter(QColor(96, 120, 150), own, 0.06));
                    // The fish are drawn at the crate's top, `bh` above its foot, and at 0.65 of
                    // its width so that the crate's rim still shows round them.
                    fishPile(shore, QPointF(x, y - bh), bw * 0.65, own.fork(3));
                } else if (own.chance(0.5))
                    sledge(shore, QPointF(x, y), 40 * k, own, true);
                else {
                    // Sacks of salt and a drum by the fish sheds.
                    sack(shore, QPointF(x, y), 12 * k, QColor(196, 180, 140), own, true);
                    barrel(shore, QPointF(x + 12 * k, y + 2), 10 * k, Colours::pick(drums, own), own.fork(2), false);
                }
            });
        }
        // Boats tied up in front of the pier, a rowing boat by the quay wall.
        at(w * 0.84, quay + 104, [&, rr = r.fork(60)](double x, double y) mutable {
            boat(shore, QPointF(x, y), 96, QColor(46, 96, 120), rr, false);
            // Mooring lines from bow and stern up to the pier's edge.
            for (double end : {-1.0, 1.0}) {
                // The lines leave the hull 42 to either side, just inside its ends at 48, and run
                // outwards to 56 at the pier's front edge.
                const QPointF from(x + end * 42, y - 22), to(x + end * 56, quay + 57);
                QPainterPath rope;
                rope.moveTo(from);
                // The control point is 6 below the midpoint, so the rope sags by half of that, 3,
                // in the middle.
                rope.quadTo((from + to) * 0.5 + QPointF(0, 6), to);
                shore.stroke(rope, 0.6, QColor(190, 170, 130), Material::Cloth, 6);
            }
        });
        at(w * 0.7, quay + 128, [&, rr = r.fork(61)](double x, double y) mutable {
            dinghy(shore, QPointF(x, y), 36, QColor(200, 70, 40), rr, true);
            QPainterPath rope;
            rope.moveTo(x + 16, y - 6);
            rope.quadTo(QPointF(x + 24, y - 10), QPointF(x + 30, quay + 58));
            shore.stroke(rope, 0.5, QColor(190, 170, 130), Material::Cloth, 4);
        });
        at(w * 0.95, quay + 136, [&, rr = r.fork(62)](double x, double y) mutable { dinghy(shore, QPointF(x, y), 30, QColor(60, 130, 90), rr, false); });
        at(w * 0.72, quay + 90, [&](double x, double y) { buoy(shore, QPointF(x, y), 5, QColor(230, 60, 40)); });
        for (int i = 0; i < 6; ++i) {
            // The band from quay + 42 to quay + 56 lies within the pier's deck, whose front edge
            // is at quay + 58, where the icicles hang and the ropes end.
            const QPointF p(r.range(w * 0.64, w * 0.98), quay + 42 + r.range(0, 14));
            SeededRandom own = r.fork(40 + i);
            at(p.x(), p.y(), [&, own, woods, drums, kind = r.integer(0, 2)](double x, double y) mutable {
                if (kind == 0)
                    crate(shore, QPointF(x, y), 16, 11, own, Colours::pick(woods, own));
                else if (kind == 1)
                    barrel(shore, QPointF(x, y), 9, Colours::pick(drums, own), own, false);
                else
                    penguin(shore, QPointF(x, y), 20, own, Species::Gentoo, PenguinPose::Stand, own.integer(-1, 1));
            });
        }
        crowd.paint();
    }
    // This has to come after both crowds have painted, since the huts, lanterns and ship fill the
    // list while they are being drawn.
    glowLights(canvas.backdrop(), glows, QColor(255, 208, 120));
    // Lamp and window light thrown on the snow, added over the night's blue.
    {
        QPainter& p = canvas.backdrop();
        // The additive mode and the missing pen are set between save() and restore(), so later
        // painting on the backdrop is not affected.
        p.save();
        // Plus adds the light's colour to what is there instead of covering it, so the blue snow
        // brightens and the marks on it stay visible.
        p.setCompositionMode(QPainter::CompositionMode_Plus);
        p.setPen(Qt::NoPen);
        auto spill = [&](QPointF c, double rx, double ry, double strength) {
            // The gradient is made for a circle of radius 1 round the origin. The scaling below
            // stretches it with the ellipse, which a round gradient in picture units would not
            // follow.
            QRadialGradient g(QPointF(0, 0), 1);
            // A strength of 1 gives alpha 110 in the middle and 45 halfway out, falling to 0 at
            // the rim so that no edge is seen. A strength of 0.8 gives 88 and 36. Values above
            // about 2.3 would leave the range QColor accepts.
            g.setColorAt(0, QColor(255, 190, 110, int(110 * strength)));
            g.setColorAt(0.5, QColor(255, 170, 90, int(45 * strength)));
            g.setColorAt(1, QColor(255, 160, 80, 0));
            p.save();
            p.translate(c);
            p.scale(rx, ry);
            p.setBrush(g);
            p.drawEllipse(QPointF(0, 0), 1, 1);
            p.restore();
        };
        // The spill lies 8 below the hut's foot line, on the snow in front of the lit windows. The
        // second hut uses the same distance.
        spill(QPointF(w * 0.1 + 4, quay + 70), 44, 14, 1);
        spill(QPointF(w * 0.3 + 4, quay + 66), 38, 12, 1);
        // These four repeat the lanterns' positions exactly, so the brightest spot is at each
        // lantern's foot.
        for (int i = 0; i < 4; ++i)
            spill(QPointF(w * (0.04 + i * 0.17), quay + 100 + (i % 2) * 30), 34, 11, 0.9);
        spill(QPointF(w * 0.75, quay + 52), 30, 8, 0.8);
        p.restore();
    }
}

// The start page: an evening bay of great tabular bergs, a floe of penguins in front.
void eveningBay(Scenery& s)
{
    auto& rng = s.rng();
    const double w = s.width(), h = s.height();
    Light light = dayLight();
    // Only colours differ from the day light; strengths and shadow darkness stay as dayLight()
    // sets them.
    light.sun = QColor(255, 214, 176);
    light.ambient = QColor(150, 150, 210);
    light.haze = QColor(236, 206, 214);
    LitCanvas canvas(s, light);
    const double horizon = 300;
    daySky(canvas.backdrop(), w, horizon, rng.fork(1), QColor(80, 110, 180), QColor(250, 200, 180));
    {
        // The low sun behind the range on the left, its glow over the sky.
        auto& p = canvas.backdrop();
        // The glow is centred 40 above the horizon and reaches 260 out; past that its last,
        // transparent colour continues. It is painted before the clouds and mountains, which then
        // stand in front of it.
        QRadialGradient g(QPointF(w * 0.16, horizon - 40), 260);
        g.setColorAt(0, QColor(255, 236, 190, 230));
        g.setColorAt(0.15, QColor(255, 200, 150, 150));
        g.setColorAt(1, QColor(255, 180, 150, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRect(QRectF(0, 0, w, horizon + 2));
    }
    cloudBank(canvas.backdrop(), w, QRectF(0, 120, w, 170), rng.fork(2), 0.45, QColor(255, 220, 200), QColor(170, 140, 180));
    {
        auto& far = canvas.layer({.haze = 0.45, .reliefScale = 0.5});
        RangeStyle style;
        style.snowLit = QColor(255, 236, 226);
        style.snowShade = QColor(170, 160, 210);
        style.rockLit = QColor(150, 120, 130);
        style.rockShade = QColor(80, 74, 110);
        mountainRange(far, light, w, 200, 296, horizon + 6, rng.fork(3), style, 7);
    }
    {
        auto& bay = canvas.layer({.haze = 0.1, .reliefScale = 0.8});
        SeededRandom r = rng.fork(4);
        sea(bay, w, horizon, h, QColor(180, 160, 190), QColor(50, 80, 130));
        // The sun's path on the water: short warm glints, wider nearer.
        for (int i = 0; i < 160; ++i) {
            const double y = r.range(horizon + 2, h - 10);
            const double d = (y - horizon) / (h - horizon);
            // The glints are centred on 0.16 of the width, the x of the sun's glow. Their spread
            // grows from 20 at the horizon towards 110 at the bottom.
            const double x = w * 0.16 + r.spread(20 + 90 * d);
            // Near glints are larger but fainter. At the horizon the alpha is 60 to 140, and close
            // to the bottom it falls to about 0.4 of that, so the path is strongest under the sun.
            bay.pool(QPointF(x, y), r.range(3, 10) * (0.5 + d), 0.7 + d * 0.6, QColor(255, 214, 170, int(r.range(60, 140) * (1 - d * 0.6))));
        }
        Crowd crowd;
        crowd.add(horizon + 10, [&, rr = r.fork(1)]() mutable { icebergLit(bay, light, QPointF(w * 0.22, horizon + 10), 160, 34, rr, true); });
        crowd.add(horizon + 22, [&, rr = r.fork(2)]() mutable { icebergLit(bay, light, QPointF(w * 0.78, horizon + 22), 110, 54, rr); });
        for (int i = 0; i < 7; ++i) {
            // The floes stop at h - 70, which leaves the water in front free for the large floe.
            const QPointF c(r.range(0, w), r.range(horizon + 30, h - 70));
            const double d = (c.y() - horizon) / (h - horizon);
            crowd.add(c.y(), [&, c, d, i, rr = r.fork(10 + i)]() mutable {
                const double rx = 20 + 30 * d;
                floe(bay, c, rx, rx * 0.25, rr);
                // The number decides the rider: 1 and 4 carry a seal, 2 and 5 a pair of penguins,
                // and 0, 3 and 6 stay bare. The two penguins face apart, -1 and 1.
                if (i % 3 == 1)
                    seal(bay, c + QPointF(0, rx * 0.05), rx * 0.9, rr.fork(1), i % 2 == 0);
                else if (i % 3 == 2)
                    for (int k = 0; k < 2; ++k)
                        penguin(bay, c + QPointF((k - 0.5) * rx * 0.6, 0), 12 + 14 * d, rr.fork(2 + k), Species::Adelie, PenguinPose::Stand, k ? 1 : -1);
            });
        }
        // The bay's crowd is painted before the front floe, so none of its bergs or floes can
        // cover the floe or its birds.
        crowd.paint();
        SeededRandom f = r.fork(30);
        floe(bay, QPointF(w * 0.5, h - 30), 170, 30, f);
        Crowd birds;
        for (int i = 0; i < 9; ++i) {
            // The floe reaches 170 to either side and the birds are held within 140, so none
            // stands off its end however far the spread throws it.
            const QPointF p(w * 0.5 + std::clamp(f.spread(200), -140.0, 140.0), h - 34 + f.spread(10));
            // Numbers 0, 3 and 6 are emperors at size 40, the other six Adelies at 30. Species and
            // facing are chosen here, before sorting, so they belong to the bird and not to its
            // place in the painting order.
            birds.add(p.y(), [&, p, rr = f.fork(i + 1), sp = i % 3 == 0 ? Species::Emperor : Species::Adelie, fc = f.integer(-1, 1)]() mutable {
                penguin(bay, p, sp == Species::Emperor ? 40 : 30, rr, sp, PenguinPose::Stand, fc);
            });
        }
        birds.paint();
    }
}

// The about page: the edge of a snowy fir wood with an igloo, a sledge and a snowman.
void woodEdge(Scenery& s)
{
    auto& rng = s.rng();
    const double w = s.width(), h = s.height();
    const Light light = dayLight();
    LitCanvas canvas(s, light);
    const double horizon = 220;
    daySky(canvas.backdrop(), w, horizon, rng.fork(1), QColor(110, 160, 220), QColor(226, 236, 246));
    cloudBank(canvas.backdrop(), w, QRectF(0, 20, w, 160), rng.fork(2), 0.48, QColor(255, 255, 255), QColor(180, 196, 224));
    {
        auto& far = canvas.layer({.haze = 0.4, .reliefScale = 0.5});
        mountainRange(far, light, w, 110, 214, horizon + 6, rng.fork(3), RangeStyle{}, 4);
    }
    {
        auto& ground = canvas.layer({.haze = 0.05});
        SeededRandom r = rng.fork(4);
        snowfield(ground, w, h, horizon - 2, r.fork(1), QColor(230, 238, 250), QColor(246, 249, 254));
        shadePools(ground, w, horizon + 10, h, r.fork(2));
        tracks(ground, curve(QPointF(w * 0.1, h + 4), QPointF(w * 0.45, h * 0.75), QPointF(w * 0.55, horizon + 30)), 3);
        // Snow and tracks stay on the ground layer; what stands on them goes here, where the drop
        // shadow is switched on.
        auto& wood = canvas.layer({.dropShadow = 0.42, .dropOffset = 4.5, .dropSoftness = 2.5});
        Crowd crowd;
        for (int i = 0; i < 34; ++i) {
            const double x = r.range(-10, w + 10);
            const double y = horizon + r.range(2, 44);
            // The firs' size factor runs from 0.825 at the back of the wood to 1.35 at its front
            // edge, 44 below the horizon.
            crowd.add(y, [&, x, y, size = r.range(40, 80) * (0.8 + (y - horizon) / 80), rr = r.fork(10 + i)]() mutable { fir(wood, QPointF(x, y), size, rr); });
        }
        crowd.add(h * 0.66, [&, rr = r.fork(2)]() mutable { igloo(wood, QPointF(w * 0.27, h * 0.66), 46, rr); });
        crowd.add(h * 0.6, [&, rr = r.fork(20)]() mutable { igloo(wood, QPointF(w * 0.1, h * 0.6), 30, rr); });
        crowd.add(h * 0.8, [&, rr = r.fork(3)]() mutable { snowman(wood, QPointF(w * 0.72, h * 0.8), 56, rr); });
        // The sledge has the same key as the first two dogs that are even numbered. They are added
        // after it, so the crowd paints them over it where they meet.
        crowd.add(h * 0.9, [&, rr = r.fork(4)]() mutable { sledge(wood, QPointF(w * 0.46, h * 0.9), 80, rr, true); });
        for (int i = 0; i < 4; ++i)
            crowd.add(h * 0.9 + (i % 2) * 8, [&, i, rr = r.fork(5 + i)]() mutable {
                // The team stands two by two: 0 and 1 at 52 ahead of the sledge, 2 and 3 at 80,
                // with the odd ones 8 nearer. The key above uses the same 8, so each pair overlaps
                // correctly.
                husky(wood, QPointF(w * 0.46 + 52 + (i / 2) * 28, h * 0.9 + (i % 2) * 8), 24, rr, true);
            });
        for (int i = 0; i < 7; ++i) {
            const QPointF p(w * 0.86 + r.spread(50), h * 0.68 + r.spread(30));
            // Numbers 0, 3 and 6 are large emperors and the other four are smaller Adelies,
            // gathered round one spot at the right.
            crowd.add(p.y(), [&, p, rr = r.fork(30 + i), f = r.integer(-1, 1), big = i % 3 == 0]() mutable {
                penguin(wood, p, big ? 34 : 26, rr, big ? Species::Emperor : Species::Adelie, rr.chance(0.25) ? PenguinPose::FlipperUp : PenguinPose::Stand, f);
            });
        }
        crowd.add(h * 0.74, [&, rr = r.fork(40)]() mutable { crate(wood, QPointF(w * 0.5, h * 0.74), 20, 14, rr, QColor(170, 124, 76)); });
        crowd.add(h * 0.745, [&, rr = r.fork(41)]() mutable { barrel(wood, QPointF(w * 0.56, h * 0.745), 10, QColor(200, 50, 40), rr); });
        crowd.add(h * 0.72, [&, rr = r.fork(42)]() mutable { ridgeTent(wood, QPointF(w * 0.42, h * 0.62), 40, QColor(236, 120, 30), rr); });
        crowd.add(h * 0.97, [&, rr = r.fork(43)]() mutable { boulder(wood, light, QPointF(w * 0.12, h * 0.97), 60, 20, rr); });
        // Its foot is below the picture's edge and its key is the largest here, so this fir is
        // painted last, in front of the whole scene.
        crowd.add(h + 6, [&, rr = r.fork(44)]() mutable { fir(wood, QPointF(w - 20, h + 6), 160, rr); });
        crowd.paint();
    }
}

} // namespace

// The theme keeps no state of its own; what a scene needs comes from the Scenery passed in,
// including its size and random generator.
class GlacierTheme : public Theme {
public:
    void paint(Scenery& s, Picture picture) override
    {
        // There is no default case, so a Picture value missing here would leave the scenery
        // unpainted. A new picture needs its own case.
        switch (picture) {
        case Picture::Level1: penguinColony(s); break;
        case Picture::Level2: researchCamp(s); break;
        case Picture::Level3: nightHarbour(s); break;
        case Picture::StartPage: eveningBay(s); break;
        case Picture::AboutPage: woodEdge(s); break;
        }
    }
};

// The caller owns the theme and sees it through the Theme interface, so the scene functions can
// stay private to this source file.
std::unique_ptr<Theme> makeGlacierTheme() { return std::make_unique<GlacierTheme>(); }

} // namespace zorvik::art
