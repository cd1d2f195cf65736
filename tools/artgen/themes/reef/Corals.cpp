/*
 * Draws the growths of a reef: branching, table and brain corals, a sea fan, sponges, an anemone,
 * seaweed and a soft coral. The public functions follow one pattern: vary the given colour, lay a
 * contact shadow, fill the body, then add details on top. Grooves are usually clipped to the
 * outline of the body, so a body path has to exist before its details. The base point is the foot
 * on the ground, with y growing downwards. Each public function takes the generator by value, so
 * its draws leave the caller's untouched, while adding or moving a draw inside changes everything
 * drawn after it in that growth.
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

// Because y points down, a negative angle goes up: polar(10, -pi/2) is (0, -10).
QPointF polar(double length, double angle) { return {std::cos(angle) * length, std::sin(angle) * length}; }

// One branch and its forks; angles in radians from the x axis (-pi/2 is straight up).
void branchOut(LitLayer& layer, SeededRandom& rng, QPointF from, double angle, double length, double width, int depth,
               const QColor& colour, const QColor& tip)
{
    const QPointF to = from + polar(length, angle);
    // The control point is pushed out at right angles to the branch by a random part of its
    // length, which gives it a gentle bow to one side.
    const QPointF control = (from + to) * 0.5 + polar(length * rng.spread(0.25), angle + kPi / 2);
    // The branch thins to 0.72 of its width but not below 1.6. The forks start with this end
    // width, so the joints show no step: 5 becomes 3.6, then about 2.6.
    const double end = std::max(1.6, width * 0.72);
    // Fewer levels left means a paler colour: depth 3 mixes in none of the tip colour, depth 0
    // three quarters. A depth above 3 would make the share negative, so callers stay at 3 or less.
    const QColor c = Colours::mix(colour, tip, 0.25 * (3 - depth));
    limb(layer, from, control, to, width, end, c, Material::Coral, std::min(7.0, 1.5 + width * 0.6));
    // Recursion ends when the levels run out or the branch is shorter than 5. The limb is already
    // drawn by then, so even the shortest one gets its cap.
    if (depth <= 0 || length < 5) {
        // A pale growing tip.
        QPainterPath cap;
        cap.addEllipse(to, end * 0.55, end * 0.55);
        layer.paint(cap, tip);
        return;
    }
    const int forks = rng.chance(0.35) ? 3 : 2;
    for (int k = 0; k < forks; ++k) {
        // The forks sit evenly about the parent's direction: two give factors -0.5 and 0.5, three
        // give -1, 0 and 1. The factor is multiplied by an angle drawn anew for each fork, so the
        // sides do not match exactly.
        const double turn = (k - (forks - 1) * 0.5) * rng.range(0.45, 0.75) + rng.spread(0.15);
        // Branches curve back towards the light as they grow.
        const double a = angle + turn + (-kPi / 2 - angle) * 0.25;
        // The angle passed on has closed a quarter of the gap to straight up: a level parent with
        // no turn gives -pi/8. Depth falls by one and length shrinks at each call, so the
        // recursion must end. The generator is shared by reference, which is why sibling branches
        // differ.
        branchOut(layer, rng, to, a, length * rng.range(0.62, 0.82), end, depth - 1, colour, tip);
    }
}

} // namespace

// Picks a growth form, then sends a fan of stems through branchOut, which does all the drawing of
// the branches.
void staghorn(LitLayer& layer, SeededRandom rng, QPointF base, double height, const QColor& colour)
{
    const QColor c = vary(colour, rng);
    const QColor tip = Colours::shade(Colours::mix(c, QColor(255, 240, 220), 0.45), 1.05);
    layer.contactShadow(base + QPointF(3, 1), height * 0.45, height * 0.1, 0.45);
    // Three growth forms: an upright fan of antlers, a low wide thicket, a few tall thin horns.
    const int form = rng.integer(0, 2);
    // The form drawn above steers stem count, angle between stems, length, thickness and depth
    // together, so a new form needs a value in each of these choices.
    const int stems = form == 0 ? rng.integer(2, 4) : form == 1 ? rng.integer(5, 7) : rng.integer(1, 2);
    const double splay = form == 0 ? rng.range(0.35, 0.6) : form == 1 ? rng.range(0.3, 0.4) : rng.range(0.2, 0.35);
    const double reach = form == 0 ? rng.range(0.3, 0.4) : form == 1 ? rng.range(0.2, 0.26) : rng.range(0.42, 0.5);
    const double thick = form == 2 ? rng.range(0.07, 0.09) : rng.range(0.1, 0.13);
    for (int i = 0; i < stems; ++i) {
        // Stems are spread evenly around straight up before the jitter: three stems with a splay
        // of 0.4 lean by -0.4, 0 and 0.4 radians.
        const double a = -kPi / 2 + (i - (stems - 1) * 0.5) * splay + rng.spread(0.15);
        branchOut(layer, rng, base + QPointF(rng.spread(height * (form == 1 ? 0.2 : 0.08)), 0), a, height * reach * rng.range(0.9, 1.1),
                  std::max(3.0, height * thick), form == 2 ? 2 : rng.integer(2, 3), c, tip);
    }
}

// Sets one or two oval plates on a short stem. The stem is drawn first so that the plates cover
// its upper end, and the second tier is drawn over the first.
void tableCoral(LitLayer& layer, SeededRandom rng, QPointF base, double width, const QColor& colour)
{
    const QColor c = vary(colour, rng);
    const double stem = width * rng.range(0.2, 0.32);
    const double plateY = base.y() - stem;
    layer.contactShadow(base + QPointF(4, 1), width * 0.5, width * 0.08, 0.5);
    limb(layer, base + QPointF(0, 1), base + QPointF(rng.spread(3), -stem * 0.5), QPointF(base.x(), plateY), width * 0.16,
         width * 0.1, Colours::shade(c, 0.75), Material::Coral, 5);
    // Plates seen from a little above: a broad oval top with a lumpy rim over its shaded
    // underside; a smaller tier may sit on the first.
    const int tiers = rng.chance(0.45) ? 2 : 1;
    for (int t = 0; t < tiers; ++t) {
        // The second tier is about 0.65 of the first one's width, sits 0.14 of the full width
        // higher and slides a little to the right.
        const double w = width * (1 - 0.35 * t) * rng.range(0.9, 1.05);
        // The small vertical radius flattens the plate into an oval, as seen from slightly above;
        // rings, ridges and polyps below use the same w and ry to lie on the same surface.
        const double ry = w * rng.range(0.15, 0.19);
        const QPointF centre(base.x() + rng.spread(width * 0.08) + t * w * 0.1, plateY - ry * 0.3 - t * width * 0.14);
        const QPainterPath plate = blob(centre, w * 0.5, ry, rng, 18, 0.12);
        // Cutting the plate out of the lower blob leaves only the part that shows beneath the rim,
        // so the plate must be built first.
        QPainterPath under = blob(centre + QPointF(0, ry * 0.45), w * 0.48, ry * 0.8, rng, 12, 0.06).subtracted(plate);
        layer.fill(under, Colours::shade(c, 0.55), Material::Coral, Relief::round(3, 2));
        // The centre of the gradient is moved up and to the left, so the plate is brightest there.
        QRadialGradient g(centre + QPointF(-w * 0.15, -ry * 0.4), w * 0.55);
        g.setColorAt(0, Colours::shade(c, 1.18));
        g.setColorAt(1, Colours::shade(c, 0.9));
        bandFill(layer, plate, g, Material::Coral, Relief::round(6, std::min(8.0, ry * 0.7), 2));
        // Growth rings and radial ridges of the plate.
        QPainterPath rings;
        for (int k = 1; k <= 3; ++k)
            rings.addEllipse(centre, w * 0.5 * k / 4.0, ry * k / 4.0);
        for (int k = 0; k < 16; ++k) {
            // Sixteen ridges, one every 22.5 degrees before jitter, start near the innermost ring
            // and run to the rim.
            const double a = kPi * 2 * k / 16 + rng.spread(0.1);
            rings.moveTo(centre + QPointF(std::cos(a) * w * 0.12, std::sin(a) * ry * 0.25));
            rings.lineTo(centre + QPointF(std::cos(a) * w * 0.5, std::sin(a) * ry));
        }
        QPainterPathStroker s;
        s.setWidth(0.7);
        // The plate's edge is lumpy and the ridges are not, so they are clipped to it. The same
        // path is carved and painted, which keeps the dark colour exactly in the groove.
        const QPainterPath grooves = s.createStroke(rings).intersected(plate);
        layer.carve(grooves, -0.9);
        layer.paint(grooves, Colours::alpha(Colours::shade(c, 0.78), 0.45));
        // Polyps: tiny raised knobs over the top, pale.
        for (int k = 0; k < int(w * 0.6); ++k) {
            // The square root spreads the polyps evenly over the oval; a plain random radius would
            // crowd them in the middle. The factor 0.92 draws them in from the rim.
            const double a = rng.range(0, 2 * kPi), r = std::sqrt(rng.unit()) * 0.92;
            const QPointF at = centre + QPointF(std::cos(a) * w * 0.5 * r, std::sin(a) * ry * r);
            QPainterPath polyp;
            polyp.addEllipse(at, 0.8, 0.55);
            layer.fill(polyp, Colours::shade(c, rng.range(1.05, 1.25)), Material::Plain, Relief::dome(7.2, 6));
        }
        // Pale growing rim.
        QPainterPathStroker rim;
        rim.setWidth(1.6);
        // The stroke straddles the edge, so after clipping only its inner half, 0.8 wide, remains.
        layer.paint(rim.createStroke(plate).intersected(plate), Colours::alpha(Colours::mix(c, QColor(255, 245, 230), 0.5), 0.8));
    }
}

// Fills a mound and then cuts wandering grooves into it. The walks may start or stray outside the
// mound, since the clipping below removes whatever lies beyond it.
void brainCoral(LitLayer& layer, SeededRandom rng, QPointF base, double width, const QColor& colour)
{
    const QColor c = vary(colour, rng);
    const double height = width * rng.range(0.45, 0.62);
    layer.contactShadow(base + QPointF(width * 0.1, 0), width * 0.62, width * 0.14, 0.6);
    const QPainterPath dome = mound(base, width, height, rng, 0.07);
    QRadialGradient g(base + QPointF(-width * 0.15, -height * 0.7), width * 0.8);
    g.setColorAt(0, Colours::shade(c, 1.12));
    g.setColorAt(1, Colours::shade(c, 0.85));
    bandFill(layer, dome, g, Material::Coral, Relief::round(std::min(14.0, height * 0.6), std::min(9.0, width * 0.36)));
    // Meandering valleys: long random walks that turn smoothly, cut in and painted darker.
    QPainterPath valleys;
    // The number of walks grows with the width to keep the pattern about as dense: a width of 50
    // gives 24. The added 4 keeps small corals from looking bare.
    const int walks = int(width / 2.5) + 4;
    for (int i = 0; i < walks; ++i) {
        QPointF at = base + QPointF(rng.spread(width * 0.8), -rng.range(0.05, 0.95) * height);
        double a = rng.range(0, 2 * kPi);
        valleys.moveTo(at);
        const int steps = rng.integer(6, 14);
        for (int k = 0; k < steps; ++k) {
            // The turn is added to the last heading instead of replacing it, so a valley winds on
            // smoothly.
            a += rng.spread(1.3);
            const QPointF next = at + polar(2.6, a);
            // The control point lies half a radian off the heading, which bows each short step to
            // the same side.
            valleys.quadTo(at + polar(1.6, a - 0.5), next);
            at = next;
        }
    }
    QPainterPathStroker s;
    // Grooves are at least 0.9 wide; above a width of about 41 they grow with the coral.
    s.setWidth(std::max(0.9, width * 0.022));
    s.setCapStyle(Qt::RoundCap);
    const QPainterPath grooves = s.createStroke(valleys).intersected(dome);
    layer.carve(grooves, -1.4);
    layer.paint(grooves, Colours::alpha(Colours::shade(c, 0.6), 0.75));
}

// First computes every rib as a list of nine points, then joins the lists into ribs and ties
// neighbours together with threads. The single lean value bends trunk, forks and tips alike, so
// the fan tilts as a whole.
void seaFan(LitLayer& layer, SeededRandom rng, QPointF base, double height, const QColor& colour)
{
    const QColor c = vary(colour, rng);
    layer.contactShadow(base + QPointF(2, 1), height * 0.18, height * 0.05, 0.5);
    const double lean = rng.spread(0.25);
    const double spreadW = height * rng.range(0.45, 0.65);
    // Main ribs from a short trunk, forking into a flat net.
    QPainterPath ribs;
    const QPointF top = base + QPointF(lean * height * 0.3, -height * 0.2);
    limb(layer, base, base + QPointF(0, -height * 0.1), top, 3.2, 2.4, Colours::shade(c, 0.8), Material::Coral, 2.5);
    // A few main ribs fork part way up into the branches that carry the net; each line runs
    // from the trunk through its rib's fork to its own tip, bending a little on the way.
    const int primaries = rng.integer(3, 4);
    std::vector<std::vector<QPointF>> lines;
    for (int i = 0; i < primaries; ++i) {
        // Places the ribs evenly between -1 and 1: three of them stand at about -0.67, 0 and 0.67.
        const double pt = (i + 0.5) / primaries * 2 - 1;
        const double forkAt = rng.range(0.3, 0.45);
        // The fork lies a share forkAt of the way out; the same share is used below to decide
        // which points of a line belong to the common rib.
        const QPointF fork = top + QPointF(pt * spreadW * forkAt + lean * height * 0.2, -height * (0.8 - 0.1 * pt * pt) * forkAt);
        const int children = rng.integer(2, 3);
        for (int k = 0; k < children; ++k) {
            // Each rib's branches divide that rib's own slot. With three ribs of two branches the
            // middle pair stands at about -0.17 and 0.17, so lines are stored from left to right,
            // which the threads rely on.
            const double t = pt + ((k + 0.5) / children - 0.5) * 2.0 / primaries;
            // Tips form an arch: about full height in the middle, where t is 0, and nearer 0.72 of
            // it towards the sides.
            const QPointF end = base + QPointF(t * spreadW + lean * height * 0.6, -height * (0.72 + 0.28 * (1 - t * t)) + rng.spread(4));
            const QPointF bend = (fork + end) * 0.5 + QPointF(rng.spread(4), rng.spread(3));
            std::vector<QPointF> line;
            for (int j = 0; j <= 8; ++j) {
                const double u = j / 8.0;
                // Up to the fork the points lie on a straight rib shared by its branches. forkAt
                // is at least 0.3, so dividing by it is fine.
                if (u <= forkAt)
                    line.push_back(top + (fork - top) * (u / forkAt));
                else {
                    // Rescales the rest of the way to 0..1 for a quadratic curve that begins
                    // exactly at the fork and ends at the tip, so no gap opens where the two
                    // pieces meet.
                    const double v = (u - forkAt) / (1 - forkAt);
                    line.push_back(fork * (1 - v) * (1 - v) + bend * 2 * v * (1 - v) + end * v * v);
                }
            }
            lines.push_back(line);
        }
    }
    for (const auto& line : lines) {
        ribs.moveTo(line.front());
        for (std::size_t k = 1; k < line.size(); ++k)
            ribs.lineTo(line[k]);
    }
    // Cross threads between neighbouring ribs.
    QPainterPath net;
    // Writing i + 1 on the left avoids subtracting from an unsigned size, which would wrap round
    // for an empty list.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        for (std::size_t k = 4; k < lines[i].size(); ++k) {
            // Threads start at point 4, halfway along and beyond the latest fork at 0.45, so none
            // hang on the shared ribs. Some climb one point on the way across; the clamp holds the
            // last point, 8, in range, and works for the neighbour because every line has nine
            // points.
            const QPointF a = lines[i][k], b = lines[i + 1][std::min(lines[i].size() - 1, k + (rng.chance(0.5) ? 0 : 1))];
            net.moveTo(a);
            net.quadTo((a + b) * 0.5 + QPointF(0, rng.spread(2)), b);
        }
    QPainterPathStroker thick, thin;
    thick.setWidth(std::max(1.5, height * 0.035));
    thick.setCapStyle(Qt::RoundCap);
    thin.setWidth(std::max(0.8, height * 0.018));
    // Ribs go down before the net, so the paler threads lie over them.
    layer.fill(thick.createStroke(ribs), c, Material::Coral, Relief::round(2.5, 0.75));
    layer.fill(thin.createStroke(net), Colours::shade(c, 1.1), Material::Coral, Relief::round(2, 0.4));
}

// Draws a row of tubes from left to right, each with its lip and hole, so a tube that overlaps its
// left neighbour also covers that one's mouth.
void tubeSponges(LitLayer& layer, SeededRandom rng, QPointF base, double height, const QColor& colour)
{
    const QColor c = vary(colour, rng);
    const int n = rng.integer(2, 5);
    layer.contactShadow(base + QPointF(3, 0), height * 0.5, height * 0.1, 0.55);
    // Side by side, the tallest in the middle.
    for (int i = 0; i < n; ++i) {
        // The position runs from -0.5 to 0.5; a single tube is handled apart because n - 1 would
        // then divide by zero. Three tubes give -0.5, 0 and 0.5, and height factors of 0.65, 1 and
        // 0.65 before the random part.
        const double t = n == 1 ? 0 : double(i) / (n - 1) - 0.5;
        const double h = height * (1 - std::abs(t) * 0.7) * rng.range(0.7, 1.0);
        const double w = height * rng.range(0.2, 0.28);
        const QPointF foot = base + QPointF(t * height * 0.55, rng.range(0, 2));
        // The lean follows the position, so outer tubes tilt outwards and the group opens like a
        // bunch.
        const double lean = t * 0.5 + rng.spread(0.15);
        const QPointF mouth = foot + QPointF(lean * h * 0.5, -h);
        const QColor tc = vary(c, rng, 0.04);
        limb(layer, foot, (foot + mouth) * 0.5 + QPointF(rng.spread(2), 0), mouth, w * 0.85, w, tc, Material::Coral,
             std::min(9.0, w * 0.5));
        // The open mouth, dark inside with a lit lip.
        QPainterPath lip;
        lip.addEllipse(mouth, w * 0.55, w * 0.24);
        // The relief repeats the cap used for the tube, raised by 0.5 here and lowered by 2 for
        // the hole; change the three together.
        layer.fill(lip, Colours::shade(tc, 1.15), Material::Coral, Relief::round(std::min(9.0, w * 0.5) + 0.5, 1));
        QPainterPath hole;
        hole.addEllipse(mouth + QPointF(0, 0.3), w * 0.38, w * 0.14);
        layer.fill(hole, Colours::shade(tc, 0.35), Material::Plain, Relief::flat(std::min(9.0, w * 0.5) - 2));
    }
}

void barrelSponge(LitLayer& layer, SeededRandom rng, QPointF base, double height, const QColor& colour)
{
    // A barrel sponge: a lumpy vase flaring to a ragged rim, ridged up its sides.
    const QColor c = vary(colour, rng);
    const double w = height * rng.range(0.8, 1.05);
    const double lean = rng.spread(0.12) * height;
    layer.contactShadow(base + QPointF(4, 0), w * 0.7, height * 0.12, 0.6);
    const QPointF mouth = base + QPointF(lean, -height);
    // Both are half widths, measured from the middle line to one side, unlike w.
    const double rimW = w * rng.range(0.5, 0.6), foot = w * rng.range(0.28, 0.36);
    QPainterPath vase;
    vase.moveTo(base + QPointF(-foot, 0));
    // The outline goes up the left side, across the rim from left to right and down the right
    // side, each side bulging by its own random amount.
    vase.cubicTo(base + QPointF(-w * rng.range(0.5, 0.6), -height * 0.3), mouth + QPointF(-rimW * 1.05, height * 0.35), mouth + QPointF(-rimW, 0));
    // The ragged rim, seen a little from above.
    const int lobes = 7;
    for (int k = 1; k <= lobes; ++k) {
        const double x = -rimW + 2 * rimW * k / lobes;
        // Each lobe ends at x and has its control point in the middle of its span, lifted upwards.
        // With seven lobes the last one ends at x = rimW, where the right side takes over.
        vase.quadTo(mouth + QPointF(x - rimW / lobes, -height * rng.range(0.04, 0.1)), mouth + QPointF(x, rng.spread(height * 0.03)));
    }
    vase.cubicTo(mouth + QPointF(rimW * 1.05, height * 0.35), base + QPointF(w * rng.range(0.5, 0.6), -height * 0.3), base + QPointF(foot, 0));
    vase.closeSubpath();
    // Both ends have the same y, so the shade changes only from left to right.
    QLinearGradient g(base.x() - w * 0.5, 0, base.x() + w * 0.5, 0);
    g.setColorAt(0, Colours::shade(c, 1.08));
    g.setColorAt(1, Colours::shade(c, 0.8));
    bandFill(layer, vase, g, Material::Coral, Relief::round(12, std::min(10.0, w * 0.4)));
    // Ridges winding up the sides.
    for (int k = -3; k <= 3; ++k) {
        QPainterPath rib;
        const QPointF from = base + QPointF(k * foot * 0.28, 0);
        // The outermost ribs reach 3 * 0.28 = 0.84 of the half width at foot and rim, so they
        // start and end inside the outline. Any bulge past it is clipped below.
        const QPointF to = mouth + QPointF(k * rimW * 0.28, height * 0.06);
        rib.moveTo(from);
        rib.cubicTo(from + QPointF(k * w * 0.1 + rng.spread(3), -height * 0.35), to + QPointF(k * w * 0.04 + rng.spread(3), height * 0.3), to);
        QPainterPathStroker s;
        s.setWidth(rng.range(0.9, 1.5));
        const QPainterPath groove = s.createStroke(rib).intersected(vase);
        layer.carve(groove, -1.2);
        layer.paint(groove, Colours::alpha(Colours::shade(c, 0.6), 0.6));
    }
    // Comes last, because the dark opening has to cover the upper ends of the middle ribs.
    const QPainterPath hole = blob(mouth + QPointF(0, height * 0.02), rimW * 0.78, height * 0.08, rng, 8, 0.12);
    layer.fill(hole, Colours::shade(c, 0.32), Material::Plain, Relief::flat(7));
}

// A column narrowed at the waist carries two rows of tentacles. The front row is drawn second and
// is shorter, paler and set slightly lower, so the back row shows above it.
void anemone(LitLayer& layer, SeededRandom rng, QPointF base, double size, const QColor& colour)
{
    const QColor c = vary(colour, rng);
    const QColor tip = Colours::mix(c, QColor(255, 250, 235), 0.55);
    layer.contactShadow(base + QPointF(3, 0), size * 0.7, size * 0.15, 0.55);
    // The column.
    QPainterPath column;
    column.moveTo(base + QPointF(-size * 0.3, 0));
    column.quadTo(base + QPointF(-size * 0.22, -size * 0.3), base + QPointF(-size * 0.35, -size * 0.45));
    column.lineTo(base + QPointF(size * 0.35, -size * 0.45));
    column.quadTo(base + QPointF(size * 0.22, -size * 0.3), base + QPointF(size * 0.3, 0));
    column.closeSubpath();
    layer.fill(column, Colours::shade(c, 0.7), Material::Coral, Relief::round(6, size * 0.2));
    // Tentacles: a back row, then a front row, each swaying the same way with the current.
    const double sway = rng.spread(0.4);
    const QPointF disc = base + QPointF(0, -size * 0.45);
    for (int row = 0; row < 2; ++row) {
        // Larger anemones get more tentacles: size 20 gives 20 in each row. The added 6 also keeps
        // n - 1 below from becoming zero for small sizes.
        const int n = int(size * 0.7) + 6;
        for (int i = 0; i < n; ++i) {
            const double t = double(i) / (n - 1) * 2 - 1;
            const double a = -kPi / 2 + t * (row == 0 ? 1.25 : 1.0) + rng.spread(0.12);
            const double len = size * rng.range(0.55, 0.85) * (row == 0 ? 1.0 : 0.8);
            const QPointF from = disc + QPointF(t * size * 0.32, row * 1.5);
            const QPointF to = from + polar(len, a) + QPointF(sway * len, 0);
            // The control point takes only a fifth of the sway that the tip gets, so a tentacle
            // leaves the disc almost straight and bends further out.
            const QPointF ctrl = from + polar(len * 0.55, a) + QPointF(sway * len * 0.2, 0);
            const double w = std::max(1.3, size * 0.09);
            limb(layer, from, ctrl, to, w, w * 0.8, Colours::mix(c, tip, rng.range(0, 0.3) + row * 0.15), Material::Plain,
                 4 + row * 2);
            QPainterPath knob;
            knob.addEllipse(to, w * 0.45, w * 0.45);
            layer.paint(knob, tip);
        }
    }
}

// Each blade is computed as a spine of nine points, widened into left and right edges and closed
// into one ribbon. The spine is used again for the midrib, so the two always agree.
void seaweed(LitLayer& layer, SeededRandom rng, QPointF base, double height, const QColor& colour)
{
    const QColor c = vary(colour, rng);
    layer.contactShadow(base + QPointF(2, 0), height * 0.12, height * 0.04, 0.45);
    const int blades = rng.integer(2, 4);
    for (int b = 0; b < blades; ++b) {
        const double h = height * rng.range(0.6, 1.0);
        const double sway = rng.spread(0.35) * h;
        QPointF at = base + QPointF(rng.spread(3), 0);
        // A ribbon with a wavy edge, built from short segments.
        const int steps = 8;
        std::vector<QPointF> spine;
        for (int k = 0; k <= steps; ++k) {
            const double t = double(k) / steps;
            // Squaring t keeps the sway small near the root: halfway up only a quarter of it is
            // reached. The blade number shifts the ripple, so neighbouring blades do not wave in
            // step.
            spine.push_back(at + QPointF(sway * t * t + std::sin(t * 5 + b) * h * 0.05, -h * t));
        }
        const double wide = std::max(2.5, h * rng.range(0.07, 0.1));
        QPainterPath ribbon;
        std::vector<QPointF> left, right;
        for (int k = 0; k <= steps; ++k) {
            const double t = double(k) / steps;
            // Half the width at this height: fullest around the middle, narrower at the tip. With
            // wide = 4 it is about 1.6 at the root, 1.9 halfway and 0.9 at the end; the added 0.4
            // stops it closing to nothing.
            const double half = wide * (0.5 + 0.6 * std::sin(t * kPi * 0.9 + 0.2)) * (1 - t * 0.6) * 0.5 + 0.4;
            // Subtracted from both edges, so it moves the ribbon sideways without changing its
            // width.
            const double wob = std::sin(t * 11 + b * 2) * half * 0.25;
            left.push_back(spine[std::size_t(k)] + QPointF(-half - wob, 0));
            right.push_back(spine[std::size_t(k)] + QPointF(half - wob, 0));
        }
        ribbon.moveTo(left.front());
        for (std::size_t k = 1; k < left.size(); ++k)
            ribbon.quadTo(left[k - 1] * 0.5 + left[k] * 0.5, left[k]);
        // Walks back down the right edge so that the outline does not cross itself. The test runs
        // before the decrement takes effect in the body, so the unsigned index visits 8 down to 0
        // and then stops.
        for (std::size_t k = right.size(); k-- > 0;)
            ribbon.lineTo(right[k]);
        ribbon.closeSubpath();
        layer.fill(ribbon, vary(c, rng, 0.05), Material::Plain, Relief::round(3, wide * 0.35));
        // The midrib.
        QPainterPath rib;
        rib.moveTo(spine.front());
        for (std::size_t k = 1; k < spine.size(); ++k)
            rib.lineTo(spine[k]);
        QPainterPathStroker s;
        s.setWidth(0.6);
        layer.paint(s.createStroke(rib), Colours::alpha(Colours::shade(c, 1.35), 0.7));
    }
}

// Trunk first, then each bough followed by its own lobe, which hides the end of that bough. Later
// boughs may cross earlier lobes, and this overlap makes the growth look bushy.
void softCoral(LitLayer& layer, SeededRandom rng, QPointF base, double height, const QColor& colour)
{
    // A bushy soft coral: a thick trunk with lobes of polyps clustered on short boughs.
    const QColor c = vary(colour, rng);
    layer.contactShadow(base + QPointF(3, 0), height * 0.4, height * 0.08, 0.5);
    limb(layer, base, base + QPointF(rng.spread(4), -height * 0.25), base + QPointF(rng.spread(5), -height * 0.5),
         height * 0.22, height * 0.14, Colours::mix(c, QColor(240, 230, 220), 0.4), Material::Coral, 6);
    const int lobes = rng.integer(5, 8);
    for (int i = 0; i < lobes; ++i) {
        const double a = -kPi / 2 + rng.spread(2.0);
        const double r = height * rng.range(0.25, 0.5);
        // Boughs leave the middle line between 0.3 and 0.5 of the height, the upper part of a
        // trunk that itself ends at 0.5, so they appear to grow out of it.
        const QPointF from = base + QPointF(0, -height * rng.range(0.3, 0.5));
        const QPointF to = from + polar(r, a);
        limb(layer, from, (from + to) * 0.5, to, height * 0.07, height * 0.05, Colours::mix(c, QColor(240, 230, 220), 0.3),
             Material::Coral, 4);
        const QPainterPath lobe = blob(to, height * rng.range(0.12, 0.18), height * rng.range(0.1, 0.15), rng, 7, 0.18);
        layer.fill(lobe, vary(c, rng, 0.04), Material::Foliage, Relief::round(7, height * 0.08, 3));
    }
}

} // namespace zorvik::art::reef
