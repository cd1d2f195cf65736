/*
 * Paints what stands or lies on the reef floor: rocks, a tall rock tower, starfish, shells,
 * urchins, crabs and clams. Each piece lays a contact shadow, builds its outlines in layer units
 * around a base or centre point, with up as negative y, and mostly fills them from back to front,
 * clipping cracks, ribs and patches to an outline made earlier. Rocks and the tower share one
 * routine for coloured crust, and the tower heaps rocks at its own foot. The tower hands back its
 * outline, and a separate scan finds where a vertical line first meets a shape.
 */
#include "Reef.h"

#include "Colours.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace zorvik::art::reef {

namespace {

constexpr double kPi = std::numbers::pi;

// Angles are in radians, and as y grows downwards a negative angle points up.
QPointF polar(double length, double angle) { return {std::cos(angle) * length, std::sin(angle) * length}; }

} // namespace

namespace {

// Coralline crust and sponge patches on reef rock: raised, with edges, in the reef's colours.
void encrust(LitLayer& layer, SeededRandom& rng, const QPainterPath& on, QPointF base, double width, double height, int count)
{
    // Each picked hue is blended with this grey, which dulls it towards the rock. The generator is
    // taken by reference, so the draws made here move the caller's sequence on.
    const QColor base0(128, 122, 112);
    for (int i = 0; i < count; ++i) {
        const QPointF at = base + QPointF(rng.spread(width * 0.7), -height * rng.range(0.45, 1.0));
        const QColor crust = Colours::mix(base0, Colours::pick({QColor(196, 112, 150), QColor(170, 120, 190), QColor(216, 150, 110), QColor(128, 150, 96)}, rng), 0.55);
        // The patch may reach past the rock, so it is cut to the outline; one that misses the rock
        // altogether comes out empty.
        const QPainterPath patch = blob(at, rng.range(5, 10), rng.range(2.5, 4.5), rng, 8, 0.3).intersected(on);
        layer.fill(patch, vary(crust, rng, 0.04), Material::Coral, Relief::keep());
        // The amount is positive where the cracks and grooves use negative ones, which makes the
        // patch stand up from the rock.
        layer.carve(patch, 0.9);
    }
}

} // namespace

// Boulders are painted one after another, each with its cracks, before the next covers part of it.
// Their outlines are gathered along the way so that the crust can spread over the whole heap at
// the end.
void rock(LitLayer& layer, SeededRandom rng, QPointF base, double width, double height, const QColor& colour)
{
    const QColor c = vary(colour, rng, 0.04);
    layer.contactShadow(base + QPointF(width * 0.12, 1), width * 0.62, std::max(3.0, height * 0.18), 0.6);
    // Two or three boulders leaning together, the back one largest.
    QPainterPath all;
    // A rock 30 wide or less is a single boulder that keeps the full width and stays centred on
    // base.
    const int lumps = width > 30 ? rng.integer(2, 3) : 1;
    for (int k = 0; k < lumps; ++k) {
        const double bw = width * (lumps == 1 ? 1.0 : rng.range(0.5, 0.75)) * (1 - 0.12 * k);
        // Later boulders shrink so that those behind still show: before the jitter their heights
        // are 1, 0.78 and 0.56 of the full height.
        const double bh = height * (1 - 0.22 * k) * rng.range(0.85, 1.05);
        // The offsets are centred on base: three boulders sit at -0.3, 0 and 0.3 of the width, two
        // at -0.15 and 0.15, each with a little jitter.
        const QPointF b = base + QPointF(lumps == 1 ? 0 : (k - (lumps - 1) * 0.5) * width * 0.3 + rng.spread(width * 0.08), 0);
        const QPainterPath body = mound(b, bw, bh, rng, 0.2);
        const QColor shade = Colours::shade(vary(c, rng, 0.03), 1 - 0.05 * k);
        QLinearGradient g(b.x() - bw * 0.4, b.y() - bh, b.x() + bw * 0.3, b.y());
        g.setColorAt(0, Colours::shade(shade, 1.12));
        g.setColorAt(1, Colours::shade(shade, 0.8));
        bandFill(layer, body, g, Material::Stone, Relief::round(std::min(14.0, bh * 0.5), std::min(7.0, std::min(bw, bh) * 0.45)));
        all = all.united(body);
        // Cracks and a flat facet or two.
        for (int i = 0; i < 2; ++i) {
            QPainterPath crack;
            QPointF at = b + QPointF(rng.spread(bw * 0.5), -bh * rng.range(0.3, 0.9));
            crack.moveTo(at);
            for (int j = 0; j < 3; ++j) {
                // Sideways steps go either way while the vertical step leads down the face, so the
                // crack wanders but does not turn back up.
                at += QPointF(rng.spread(bw * 0.2), rng.range(1, bh * 0.25));
                crack.lineTo(at);
            }
            QPainterPathStroker s;
            s.setWidth(0.9);
            // Cut to this boulder alone, since a crack may start or wander outside it. The same
            // shape is carved and painted, which keeps the groove and its dark line together.
            const QPainterPath cut = s.createStroke(crack).intersected(body);
            layer.carve(cut, -1.4);
            layer.paint(cut, Colours::alpha(Colours::shade(c, 0.45), 0.75));
        }
    }
    // The number of patches grows with width: a rock 60 wide gets two, or three on a lucky draw.
    encrust(layer, rng, all, base, width, height, int(width / 30) + (rng.chance(0.5) ? 1 : 0));
}

// The core outline comes first because the shading and face details are clipped to it. It then
// grows by the overhangs, and the grown outline is what later steps clip to and what the caller
// receives. The boulders at the foot are not part of it.
QPainterPath pinnacle(LitLayer& layer, SeededRandom rng, QPointF foot, double width, double height, const QColor& colour)
{
    // A tower of reef rock: a tall lumpy core with boulders heaped round its foot, ledges
    // stepping up its sides.
    const QColor c = vary(colour, rng, 0.03);
    layer.contactShadow(foot + QPointF(width * 0.15, 2), width * 0.7, 10, 0.7);
    QPainterPath core;
    {
        const int n = 14;
        std::vector<QPointF> left, right;
        for (int k = 0; k <= n; ++k) {
            // The half width falls evenly to 0.45 of its foot value: for a width of 100, from 50
            // to 22.5 before jitter. Rings 1, 4, 7, 10 and 13 are 18 percent wider, and both sides
            // share the value, so the steps jut out at about the same level. The factor 1 - 0.55 *
            // t is repeated below with v to place lumps, holes, shelves and ledges; the copies
            // must change together.
            const double t = double(k) / n;
            // Narrowing upwards, with steps where ledges jut out.
            const double half = width * 0.5 * (1 - 0.55 * t) * (1 + (k % 3 == 1 ? 0.18 : 0) + rng.spread(0.08));
            const double y = foot.y() - height * t;
            left.push_back(QPointF(foot.x() - half + rng.spread(2), y));
            right.push_back(QPointF(foot.x() + half + rng.spread(2), y + rng.spread(3)));
        }
        // The outline climbs the left side from the foot, crosses the top and comes down the
        // right. Each control point sits near the end of its segment and is pushed 2 units
        // outwards, which gives the sides their bulges.
        core.moveTo(left.front());
        for (std::size_t k = 1; k < left.size(); ++k)
            core.quadTo(left[k - 1] * 0.3 + left[k] * 0.7 + QPointF(-2, 0), left[k]);
        // Only the control point lies 6 percent above the top; the curve itself rises about half
        // as far.
        core.quadTo(QPointF(foot.x(), foot.y() - height * 1.06), right.back());
        // The test runs before the decrement, so k goes from 13 down to 0, and the loop ends
        // before a wrapped unsigned value could be used as an index.
        for (std::size_t k = right.size() - 1; k-- > 0;)
            core.quadTo(right[k + 1] * 0.3 + right[k] * 0.7 + QPointF(2, 0), right[k]);
        core.closeSubpath();
    }
    // Form shading: lit from the surface, darkening down to its foot, the side away from the
    // light in shade.
    QLinearGradient g(0, foot.y() - height, 0, foot.y());
    g.setColorAt(0, Colours::shade(c, 1.22));
    g.setColorAt(0.5, Colours::shade(c, 0.98));
    g.setColorAt(1, Colours::shade(c, 0.62));
    bandFill(layer, core, g, Material::Stone, Relief::round(18, 14), 12);
    // Shade and light are laid over the vertical gradient as separate washes. Each fades to the
    // same colour at zero alpha, so no other tint shows up along the fade.
    QLinearGradient side(foot.x() - width * 0.1, 0, foot.x() + width * 0.5, 0);
    side.setColorAt(0, Colours::alpha(QColor(20, 34, 52), 0));
    side.setColorAt(1, Colours::alpha(QColor(20, 34, 52), 0.42));
    bandPaint(layer, core, side, 8);
    QLinearGradient lit(foot.x() - width * 0.5, 0, foot.x() - width * 0.05, 0);
    lit.setColorAt(0, Colours::alpha(QColor(240, 250, 255), 0.16));
    lit.setColorAt(1, Colours::alpha(QColor(240, 250, 255), 0));
    bandPaint(layer, core, lit, 5);
    // Bulges of older rock on the face, and dark crevices and holes between them.
    for (int k = 0; k < int(height / 40) + 2; ++k) {
        const double v = rng.range(0.15, 0.85);
        const double half = width * 0.5 * (1 - 0.55 * v);
        const QPointF at(foot.x() + rng.spread(half * 0.6), foot.y() - height * v);
        const QPainterPath lump = blob(at, half * rng.range(0.3, 0.5), height * rng.range(0.05, 0.08), rng, 9, 0.25).intersected(core);
        // Lumps follow the light on the core: brighter higher up and on the left. Halfway up, the
        // factor is 1.055 on the left and 0.895 on the right.
        layer.fill(lump, Colours::shade(vary(c, rng, 0.04), 1.22 - 0.45 * (1 - v) + (at.x() < foot.x() ? 0.06 : -0.1)), Material::Stone,
                   Relief::round(22, 6, 16));
    }
    for (int k = 0; k < int(height / 60) + 2; ++k) {
        const double v = rng.range(0.1, 0.8);
        const double half = width * 0.5 * (1 - 0.55 * v);
        const QPointF at(foot.x() + rng.spread(half * 0.5), foot.y() - height * v);
        QPainterPath hole = blob(at, rng.range(6, 12), rng.range(4, 7), rng, 10, 0.2).intersected(core);
        layer.carve(hole, -6);
        layer.paint(hole, Colours::alpha(QColor(16, 24, 32), 0.85));
        QPainterPath crevice;
        // The crevice starts above its hole by 8 to 15 percent of the height and runs down 24 to
        // 48 units in four steps, so on many towers it leads towards or into the hole.
        QPointF p = at + QPointF(rng.spread(width * 0.2), -height * rng.range(0.08, 0.15));
        crevice.moveTo(p);
        for (int j = 0; j < 4; ++j) {
            p += QPointF(rng.spread(4), rng.range(6, 12));
            crevice.lineTo(p);
        }
        QPainterPathStroker cs;
        cs.setWidth(1.5);
        const QPainterPath cut = cs.createStroke(crevice).intersected(core);
        layer.carve(cut, -4);
        layer.paint(cut, Colours::alpha(QColor(20, 28, 36), 0.8));
    }
    // Overhangs: shelves jutting out past the outline, lit on top, dark beneath.
    for (int k = 0; k < 3; ++k) {
        const double v = 0.3 + 0.2 * k + rng.spread(0.05);
        const double half = width * 0.5 * (1 - 0.55 * v);
        // The coin is tossed anew for each shelf, so neighbouring shelves can land on the same
        // side despite the alternating sign.
        const double sideSign = (k % 2 ? 1 : -1) * (rng.chance(0.5) ? 1 : -1);
        const QPointF at(foot.x() + sideSign * half * 0.9, foot.y() - height * v);
        QPainterPath shelf;
        // The inner end reaches 0.6 of the half width back into the tower, which keeps the shelf
        // joined to the core; the tip juts 12 to 20 units out from a point just inside the edge.
        shelf.moveTo(at + QPointF(-sideSign * half * 0.6, -4));
        shelf.quadTo(at + QPointF(sideSign * 6, -9), at + QPointF(sideSign * rng.range(12, 20), -2));
        shelf.quadTo(at + QPointF(sideSign * 8, 4), at + QPointF(-sideSign * half * 0.6, 3));
        shelf.closeSubpath();
        layer.fill(shelf, Colours::shade(c, 1.2 - 0.3 * (1 - v)), Material::Stone, Relief::round(21, 4, 12));
        // Joining the shelf to the core lets the ledges, tints and crusts below run onto it. Holes
        // and lumps were clipped earlier and stay off it.
        core = core.united(shelf);
    }
    // Ledges: short broken steps in from either side, a dark cut under a lit lip.
    for (int k = 1; k < 8; ++k) {
        const double v = k / 8.0;
        const double y = foot.y() - height * v + rng.spread(5);
        const double half = width * 0.5 * (1 - 0.55 * v);
        const double side = (k % 2 ? -1 : 1);
        const double reach = half * rng.range(0.45, 0.8);
        QPainterPath ledge;
        // Starts 6 units beyond the nominal edge so that the cut, once clipped, meets the real
        // outline without a gap at most places.
        QPointF p(foot.x() + side * (half + 6), y);
        ledge.moveTo(p);
        for (int j = 0; j < 4; ++j) {
            // Four steps together cover roughly reach, heading inwards, and the last one also
            // drops by 1 to 4 units so that the ledge does not end on a level line.
            p += QPointF(-side * reach / 4 * rng.range(0.7, 1.3), rng.spread(2.5) + (j == 3 ? rng.range(1, 4) : 0));
            ledge.lineTo(p);
        }
        QPainterPathStroker s;
        s.setWidth(rng.range(2.0, 3.0));
        s.setCapStyle(Qt::RoundCap);
        s.setJoinStyle(Qt::RoundJoin);
        const QPainterPath cut = s.createStroke(ledge).intersected(core);
        layer.carve(cut, -3.5);
        layer.paint(cut, Colours::alpha(Colours::shade(c, 0.3), 0.85));
        QPainterPathStroker ls;
        ls.setWidth(1.4);
        // The lip is the same line moved up 2.2 units. The cut is taken out of it so that the
        // light stroke does not wash over the dark one.
        layer.paint(ls.createStroke(ledge.translated(0, -2.2)).intersected(core).subtracted(cut),
                    Colours::alpha(Colours::shade(c, 1.35), 0.55));
    }
    // Crusts of coralline algae and weed tinting the rock in patches.
    for (int k = 0; k < int(height / 30) + 3; ++k) {
        // These patches only tint: they are painted at low alpha with no carving, so the relief
        // below shows through. A tower 200 high gets nine.
        const QPointF at(foot.x() + rng.spread(width * 0.3), foot.y() - height * rng.range(0.05, 0.95));
        const QColor tint = Colours::pick({QColor(200, 120, 140), QColor(120, 150, 90), QColor(170, 150, 110), QColor(150, 120, 170)}, rng);
        layer.paint(blob(at, rng.range(10, 22), rng.range(6, 12), rng, 9, 0.3).intersected(core), Colours::alpha(tint, 0.28));
    }
    encrust(layer, rng, core, foot, width * 0.7, height, int(height / 25));
    // Boulders at its foot.
    for (int k = 0; k < 3; ++k) {
        const double bw = width * rng.range(0.3, 0.5);
        // Left, middle and right boulders are drawn last, in front of the tower's foot. Each gets
        // a fork with its own key, so they differ from one another, and each starts from the
        // tower's already varied colour.
        rock(layer, rng.fork(std::uint64_t(k + 1)), foot + QPointF((k - 1) * width * 0.42 + rng.spread(6), rng.range(2, 8)), bw,
             bw * rng.range(0.45, 0.65), c);
    }
    return core;
}

// Walks down the column at x one unit at a time and returns the first height inside the shape, so
// the result is up to a unit below the true edge and a thinner sliver can be missed. A start
// already inside returns fromY; a miss or an empty range returns toY, which a caller cannot tell
// from a plain height.
double surfaceY(const QPainterPath& shape, double x, double fromY, double toY)
{
    for (double y = fromY; y < toY; y += 1)
        if (shape.contains(QPointF(x, y)))
            return y;
    return toY;
}

void starfish(LitLayer& layer, SeededRandom rng, QPointF centre, double size, const QColor& colour)
{
    const QColor c = vary(colour, rng);
    const double turn = rng.range(0, 2 * kPi);
    const double squash = rng.range(0.55, 0.75);   // lying on the floor, seen from the front
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const double a = turn + kPi * i / 5;
        // Even corners are arm tips and odd ones the notches between them, 36 degrees apart. The
        // tips vary in length while the notches stay at 0.38 of size.
        const double r = (i % 2 == 0 ? size * rng.range(0.9, 1.1) : size * 0.38);
        const QPointF p = centre + QPointF(std::cos(a) * r, std::sin(a) * r * squash);
        if (i == 0)
            star.moveTo(p);
        else
            star.lineTo(p);
    }
    star.closeSubpath();
    layer.contactShadow(centre + QPointF(2, 1.5), size * 1.05, size * 0.6, 0.5);
    layer.fill(star, c, Material::Coral, Relief::round(3.5, size * 0.3));
    // A row of pale knobs along each arm.
    for (int i = 0; i < 5; ++i) {
        const double a = turn + 2 * kPi * i / 5;
        for (int k = 1; k <= 3; ++k) {
            // The knobs sit at 0.37, 0.59 and 0.81 of size, inside even the shortest arm at 0.9.
            // They use the same turn and squash as the outline, without which they would slide off
            // the arms.
            const double r = size * (0.15 + 0.22 * k);
            QPainterPath knob;
            knob.addEllipse(centre + QPointF(std::cos(a) * r, std::sin(a) * r * squash), 0.9, 0.8);
            layer.fill(knob, Colours::mix(c, QColor(255, 240, 210), 0.5), Material::Plain, Relief::dome(4.5, 3.2));
        }
    }
}

// One coin toss chooses between two unrelated shapes, a scallop or a conch, which share only the
// colour and the shadow.
void shell(LitLayer& layer, SeededRandom rng, QPointF base, double size, const QColor& colour)
{
    const QColor c = vary(colour, rng, 0.05);
    layer.contactShadow(base + QPointF(2, 0.5), size * 0.8, size * 0.22, 0.5);
    if (rng.chance(0.5)) {
        // A scallop: a fan of ribs on a hinge.
        QPainterPath fan;
        const QPointF hinge = base + QPointF(0, -size * 0.05);
        fan.moveTo(hinge);
        // Qt measures arc angles counter-clockwise from three o'clock, so 160 with a sweep of -140
        // passes over the top and ends at 20. arcTo first draws a line from the hinge to the start
        // of the arc, and closing the path makes the other straight side.
        fan.arcTo(QRectF(hinge.x() - size * 0.6, hinge.y() - size * 0.75, size * 1.2, size * 1.2), 160, -140);
        fan.closeSubpath();
        layer.fill(fan, c, Material::Plain, Relief::round(3.5, size * 0.3));
        for (int k = 0; k < 7; ++k) {
            // Ribs fan from 171 degrees to 9 in steps of 27, the middle one straight up. The clip
            // to the fan trims whatever falls beyond its sides.
            const double a = kPi * (0.95 - 0.9 * k / 6.0);
            QPainterPath rib;
            rib.moveTo(hinge);
            rib.lineTo(hinge + QPointF(std::cos(a) * size * 0.7, -std::sin(a) * size * 0.7));
            QPainterPathStroker s;
            s.setWidth(0.5);
            const QPainterPath g = s.createStroke(rib).intersected(fan);
            layer.carve(g, -0.8);
            layer.paint(g, Colours::alpha(Colours::shade(c, 0.7), 0.8));
        }
        QPainterPath ear;
        // Drawn after the ribs so that it covers the point where they meet.
        ear.addRect(QRectF(hinge.x() - size * 0.18, hinge.y() - size * 0.1, size * 0.36, size * 0.12));
        layer.fill(ear, Colours::shade(c, 0.9), Material::Plain, Relief::round(2, 0.6));
    } else {
        // A conch: a spiral cone with a flared lip.
        const bool left = rng.chance(0.5);
        // Each x offset of the conch is multiplied by this sign, so one set of curves serves both
        // directions, with the tip on one side and the lip on the other.
        const double d = left ? -1 : 1;
        QPainterPath cone;
        cone.moveTo(base + QPointF(-d * size * 0.75, -size * 0.2));
        cone.quadTo(base + QPointF(-d * size * 0.1, -size * 0.75), base + QPointF(d * size * 0.55, -size * 0.45));
        cone.quadTo(base + QPointF(d * size * 0.7, -size * 0.05), base + QPointF(d * size * 0.2, 0));
        cone.quadTo(base + QPointF(-d * size * 0.3, -size * 0.02), base + QPointF(-d * size * 0.75, -size * 0.2));
        QLinearGradient g(base + QPointF(0, -size * 0.7), base);
        g.setColorAt(0, Colours::shade(c, 1.1));
        g.setColorAt(1, Colours::shade(c, 0.8));
        bandFill(layer, cone, g, Material::Plain, Relief::round(5, size * 0.35));
        for (int k = 1; k <= 3; ++k) {
            QPainterPath whorl;
            // The whorl lines start at 0.5, 0.25 and 0 of size on the tip's side of base, each a
            // little higher than the last, and the clip cuts them to the cone.
            const double x = -d * size * (0.75 - 0.25 * k);
            whorl.moveTo(base + QPointF(x, -size * 0.12 - k * 0.1 * size));
            whorl.quadTo(base + QPointF(x + d * size * 0.1, -size * 0.45), base + QPointF(x + d * size * 0.05, -size * 0.6));
            QPainterPathStroker s;
            s.setWidth(0.6);
            const QPainterPath line = s.createStroke(whorl).intersected(cone);
            layer.carve(line, -1);
            layer.paint(line, Colours::alpha(Colours::shade(c, 0.6), 0.8));
        }
        QPainterPath lip = blob(base + QPointF(d * size * 0.3, -size * 0.25), size * 0.22, size * 0.18, rng, 6, 0.1);
        layer.fill(lip, QColor(245, 175, 160), Material::Glass, Relief::round(4, size * 0.1, 2));
    }
}

// Spines start at the centre and the body is painted over them, so their roots are hidden and only
// the outer part shows: the body reaches 0.42 of size sideways and the shortest spine 0.7.
void urchin(LitLayer& layer, SeededRandom rng, QPointF base, double size, const QColor& colour)
{
    const QColor c = vary(colour, rng, 0.04);
    const QPointF centre = base + QPointF(0, -size * 0.35);
    layer.contactShadow(base + QPointF(2, 0), size * 0.9, size * 0.25, 0.6);
    // Spines radiating in every direction but into the ground, the back ones first.
    const int n = int(size * 2.2) + 14;
    for (int i = 0; i < n; ++i) {
        // The range covers the upper half and 9 degrees below level on either side. The lowest
        // tips drop about 0.16 of size below a centre that is 0.35 up, so they stay clear of the
        // ground.
        const double a = -kPi * rng.range(-0.05, 1.05);
        const double len = size * rng.range(0.7, 1.05);
        QPainterPath spine;
        spine.moveTo(centre);
        spine.lineTo(centre + polar(len, a));
        layer.stroke(spine, rng.range(0.6, 0.9), Colours::shade(c, rng.range(0.8, 1.3)), Material::Plain, 4, Qt::RoundCap, 1);
    }
    QPainterPath body;
    body.addEllipse(centre, size * 0.42, size * 0.34);
    layer.fill(body, Colours::shade(c, 0.7), Material::Coral, Relief::round(6, size * 0.3, 2));
}

// Legs and claw arms go first, as they begin inside the shell's outline and the shell then hides
// the joints. The eye stalks follow the shell, since they stand in front of it.
void crab(LitLayer& layer, SeededRandom rng, QPointF base, double size, const QColor& colour)
{
    const QColor c = vary(colour, rng);
    const QPointF centre = base + QPointF(0, -size * 0.38);
    layer.contactShadow(base + QPointF(2, 0), size * 1.0, size * 0.2, 0.55);
    // Legs: three a side, bent at the knee.
    for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 3; ++k) {
            const QPointF hip = centre + QPointF(side * size * 0.35, size * (0.05 + 0.05 * k));
            const QPointF knee = hip + QPointF(side * size * (0.3 + 0.05 * k), -size * 0.1);
            // Later legs start lower and reach further out, so the feet fan out, landing at 0.02,
            // 0.07 and 0.12 of size below base.
            const QPointF foot = knee + QPointF(side * size * (0.12 + 0.08 * k), size * 0.45);
            QPainterPath leg;
            leg.moveTo(hip);
            leg.lineTo(knee);
            leg.lineTo(foot);
            layer.stroke(leg, std::max(1.0, size * 0.08), Colours::shade(c, 0.85), Material::Plain, 2.5);
        }
    // Claws held up.
    for (int side = -1; side <= 1; side += 2) {
        const QPointF arm = centre + QPointF(side * size * 0.35, -size * 0.05);
        const QPointF elbow = arm + QPointF(side * size * 0.35, -size * 0.3);
        QPainterPath a;
        a.moveTo(arm);
        a.lineTo(elbow);
        layer.stroke(a, std::max(1.2, size * 0.1), Colours::shade(c, 0.9), Material::Plain, 3);
        const QPainterPath claw = blob(elbow + QPointF(side * size * 0.05, -size * 0.12), size * 0.18, size * 0.13, rng, 6, 0.05);
        layer.fill(claw, c, Material::Plain, Relief::round(4, size * 0.1));
        QPainterPath nip;
        nip.moveTo(elbow + QPointF(side * size * 0.08, -size * 0.22));
        nip.lineTo(elbow + QPointF(side * size * 0.22, -size * 0.34));
        layer.stroke(nip, std::max(0.8, size * 0.06), c, Material::Plain, 3.5);
    }
    const QPainterPath shellPath = blob(centre, size * 0.45, size * 0.27, rng, 8, 0.04);
    QLinearGradient g(0, centre.y() - size * 0.3, 0, centre.y() + size * 0.3);
    g.setColorAt(0, Colours::shade(c, 1.1));
    g.setColorAt(1, Colours::shade(c, 0.75));
    bandFill(layer, shellPath, g, Material::Plain, Relief::round(5, size * 0.2));
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath stalk;
        stalk.moveTo(centre + QPointF(side * size * 0.1, -size * 0.2));
        stalk.lineTo(centre + QPointF(side * size * 0.13, -size * 0.36));
        layer.stroke(stalk, 0.7, c, Material::Plain, 5.5);
        QPainterPath eye;
        eye.addEllipse(centre + QPointF(side * size * 0.13, -size * 0.38), 0.9, 0.9);
        layer.fill(eye, QColor(20, 20, 25), Material::Glass, Relief::dome(6.5, 5));
    }
}

// The layers go back shell, mantle with its spots, then front shell, whose lip hides the mantle's
// lower edge and leaves a bright strip in the gap. Both shells use the same fold count and width,
// so their flutes line up.
void clam(LitLayer& layer, SeededRandom rng, QPointF base, double size, const QColor& colour)
{
    // A giant clam seen from the front: two fluted shells gaping on a bright, spotted mantle.
    const QColor mantle = vary(colour, rng);
    const QColor shellColour = vary(QColor(200, 194, 174), rng, 0.04);
    const double w = size * 1.2, h = size * 0.55;
    layer.contactShadow(base + QPointF(3, 0), w * 0.6, size * 0.14, 0.6);
    const int folds = 5;
    // The zigzag lip of a shell at height y (relative to the base), folds pointing up or down.
    const auto lip = [&](QPainterPath& path, double y, double depth) {
        // Appends to a path that must already be at the left end, and finishes at the right end at
        // height y. A positive depth lifts the folds and a negative one drops them, by half of
        // depth, as the curve only goes halfway to its control point.
        for (int k = 1; k <= folds; ++k) {
            const double x0 = -w * 0.5 + w * (k - 1) / folds, x1 = -w * 0.5 + w * k / folds;
            path.quadTo(base + QPointF((x0 + x1) * 0.5, y - depth), base + QPointF(x1, y));
        }
    };
    // The back shell, its fluted lip standing above the mantle.
    QPainterPath back;
    back.moveTo(base + QPointF(-w * 0.5, -h * 0.45));
    lip(back, -h * 0.85, h * 0.25);
    back.lineTo(base + QPointF(w * 0.5, -h * 0.45));
    back.closeSubpath();
    layer.fill(back, Colours::shade(shellColour, 0.9), Material::Stone, Relief::round(5, 2.5));
    QPainterPath inner;
    inner.addEllipse(base + QPointF(0, -h * 0.55), w * 0.46, h * 0.22);
    layer.fill(inner, mantle, Material::Plain, Relief::round(5, h * 0.15, 2));
    for (int k = 0; k < 12; ++k) {
        QPainterPath dot;
        dot.addEllipse(base + QPointF(rng.spread(w * 0.75), -h * 0.55 + rng.spread(h * 0.2)), 0.9, 0.7);
        layer.paint(dot.intersected(inner), Colours::shade(mantle, 1.5));
    }
    // The front shell with its ribs running down to the hinge.
    QPainterPath front;
    // This start has the same height as the lip that follows, so the first fold is level like the
    // rest; on the back shell the path starts lower and the first fold climbs to the lip.
    front.moveTo(base + QPointF(-w * 0.5, -h * 0.45));
    lip(front, -h * 0.45, -h * 0.18);
    front.quadTo(base + QPointF(w * 0.45, 0), base);
    front.quadTo(base + QPointF(-w * 0.45, 0), base + QPointF(-w * 0.5, -h * 0.45));
    QLinearGradient g(base + QPointF(0, -h * 0.5), base);
    g.setColorAt(0, Colours::shade(shellColour, 1.1));
    g.setColorAt(1, Colours::shade(shellColour, 0.8));
    bandFill(layer, front, g, Material::Stone, Relief::round(7, std::min(5.0, h * 0.3)));
    for (int k = 1; k < folds; ++k) {
        QPainterPath rib;
        // Ribs start where two folds meet, so there are four for five folds, and they close in to
        // 0.15 of their spacing at the hinge.
        const double x = -w * 0.5 + w * k / folds;
        rib.moveTo(base + QPointF(x, -h * 0.45));
        rib.quadTo(base + QPointF(x * 0.6, -h * 0.15), base + QPointF(x * 0.15, 0));
        QPainterPathStroker s;
        s.setWidth(0.9);
        const QPainterPath cut = s.createStroke(rib).intersected(front);
        layer.carve(cut, -1.5);
        layer.paint(cut, Colours::alpha(Colours::shade(shellColour, 0.6), 0.6));
    }
}

} // namespace zorvik::art::reef
