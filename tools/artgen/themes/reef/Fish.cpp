/*
 * Paints single reef fish and whole shoals of them onto a lit layer. A species picks a set of
 * proportions and colours; shared curves, drawn in a space where the fish is one unit long with
 * its nose at x = 0.5, are stretched by them and then mapped to the layer. Painting runs from back
 * to front: fins, body, markings, then pectoral fin, gill and eye, so later parts cover the roots
 * and edges of earlier ones. A shoal chooses spots, a common heading and a colouring, and leaves
 * the drawing to the single-fish routine.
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

// How a kind of fish is built and coloured, in body lengths.
struct Build {
    // The ratios build on each other: depth scales the length, then tail and dorsal scale the
    // height that results. With depth 0.5 and tail 0.9, a fish 100 long has a nominal height of 50
    // and a tail factor of 45.
    double depth;        // body height per length
    double tail;         // tail spread per body height
    bool roundTail;
    double dorsal;       // fin height per body height
    // At 0 the fin's rear tip stays at x = -0.3; larger values move it back and, multiplied by
    // dorsal, also further from the body.
    double sweep;        // how far the dorsal and anal fins trail back
    // mark is the accent colour: stripes on a clownfish, spots on a grouper, the whole tail on a
    // tang.
    QColor body, belly, fin, mark;
};

// A variant of 0 or more fixes the colouring by parity, so 0 and 2 give the first and 1 the
// second; a negative one leaves it to chance. Only the angelfish and the damsel have a second
// colouring.
Build buildOf(Species s, SeededRandom& rng, int variant)
{
    // With a negative variant the draw is made whether or not the species has a second colouring,
    // so the random values that follow line up across species. A variant of 0 or more takes no
    // draw.
    const bool second = variant < 0 ? rng.chance(0.5) : variant % 2 == 1;
    switch (s) {
    case Species::Clown: return {0.46, 0.75, true, 0.3, 0.05, QColor(248, 118, 28), QColor(250, 150, 60), QColor(240, 110, 30), QColor(252, 252, 248)};
    case Species::Angel:
        return !second ? Build{0.95, 0.5, false, 0.55, 0.45, QColor(48, 62, 150), QColor(70, 90, 170), QColor(250, 200, 60), QColor(250, 215, 70)}
                               : Build{0.95, 0.5, false, 0.55, 0.45, QColor(232, 226, 210), QColor(240, 235, 220), QColor(200, 190, 170), QColor(30, 30, 34)};
    case Species::Tang: return {0.6, 0.9, false, 0.18, 0.05, QColor(40, 92, 215), QColor(60, 120, 225), QColor(30, 60, 170), QColor(250, 215, 40)};
    case Species::Butterfly: return {0.78, 0.6, true, 0.3, 0.15, QColor(250, 212, 52), QColor(252, 232, 140), QColor(245, 190, 40), QColor(25, 25, 30)};
    case Species::Parrot: return {0.42, 0.85, false, 0.16, 0.05, QColor(52, 178, 150), QColor(120, 210, 190), QColor(230, 110, 160), QColor(240, 120, 170)};
    case Species::Grouper: return {0.38, 0.7, true, 0.22, 0.0, QColor(168, 82, 58), QColor(200, 130, 100), QColor(150, 70, 50), QColor(240, 215, 190)};
    case Species::Wrasse: return {0.27, 0.9, false, 0.2, 0.0, QColor(70, 190, 120), QColor(170, 230, 150), QColor(220, 80, 170), QColor(215, 70, 170)};
    case Species::Damsel:
    case Species::Count: break;
    }
    // Reached by the damsel and by Count, so Count too yields a complete build.
    return !second ? Build{0.5, 0.9, false, 0.28, 0.1, QColor(60, 110, 235), QColor(90, 140, 240), QColor(250, 215, 50), QColor(250, 215, 50)}
                           : Build{0.5, 0.9, false, 0.28, 0.1, QColor(245, 245, 240), QColor(250, 250, 250), QColor(30, 30, 35), QColor(25, 25, 30)};
}

// Outline of a fish facing +x with y growing downwards, ending in a blunt stump at x = -0.36 where
// the tail joins. The control points lie beyond the curve: those at -0.55 and -0.6 of h bring the
// back to only about 0.44 of h above the midline.
QPainterPath bodyPath(double h)
{
    QPainterPath p;
    p.moveTo(0.5, 0.02 * h);
    p.cubicTo(0.46, -0.55 * h, -0.12, -0.6 * h, -0.36, -0.1 * h);
    p.lineTo(-0.36, 0.1 * h);
    p.cubicTo(-0.12, 0.55 * h, 0.42, 0.5 * h, 0.5, 0.02 * h);
    p.closeSubpath();
    return p;
}

} // namespace

// Shapes are built in body lengths and go through map, while stroke widths, relief and the eye's
// radius are worked out from length in layer units, mostly with lower limits so that small fish
// keep their detail. Random draws run in the order build, body colour, height, fin colour, then a
// grouper's spots; an extra draw changes those after it.
void fish(LitLayer& layer, SeededRandom rng, QPointF centre, double length, Species species, bool facingLeft, double tilt,
          int variant)
{
    Build b = buildOf(species, rng, variant);
    b.body = vary(b.body, rng, 0.04);
    const double h = b.depth * rng.range(0.93, 1.07);
    // QTransform applies the last call first, so a point is scaled and mirrored, then tilted, then
    // moved to centre. As mirroring comes before the turn, a positive tilt dips the nose of a fish
    // facing right and lifts that of one facing left.
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(tilt);
    t.scale(facingLeft ? -length : length, length);
    const auto map = [&](const QPainterPath& p) { return t.map(p); };
    // The other parts take their relief from this value. A fish 40 long with h at 0.5 gets 4.4;
    // one 100 long would get 11 and is held at 7.
    const double crest = std::clamp(length * h * 0.22, 1.5, 7.0);
    const QPainterPath body = map(bodyPath(h));

    // Fins behind the body: tail, dorsal, anal.
    QPainterPath tail;
    // Both tail shapes start at x = -0.33, inside the stump that ends at -0.36, so the body drawn
    // later hides the joint.
    const double ts = h * b.tail;
    if (b.roundTail) {
        tail.moveTo(-0.33, -0.08 * h);
        tail.cubicTo(-0.5, -ts * 0.7, -0.62, -ts * 0.3, -0.6, 0);
        tail.cubicTo(-0.62, ts * 0.3, -0.5, ts * 0.7, -0.33, 0.08 * h);
    } else {
        tail.moveTo(-0.33, -0.06 * h);
        tail.quadTo(-0.48, -ts * 0.3, -0.6, -ts * 0.62);
        // The control point at -0.52 pulls the rear edge in to x = -0.56 at the midline while the
        // tips stay at -0.6, which makes the fork.
        tail.quadTo(-0.52, 0, -0.6, ts * 0.62);
        tail.quadTo(-0.48, ts * 0.3, -0.33, 0.06 * h);
    }
    tail.closeSubpath();
    QPainterPath dorsal;
    dorsal.moveTo(0.2, -0.4 * h);
    // Sweep and dorsal act together on the rear tip: for an angelfish (0.45 and 0.55) it lies at x
    // = -0.48, 0.646 of h above the midline; for a grouper, with no sweep, at -0.3 and 0.25 of h.
    dorsal.cubicTo(0.05, -(0.5 + b.dorsal) * h, -0.2 - b.sweep * 0.3, -(0.45 + b.dorsal) * h, -0.3 - b.sweep * 0.4,
                   -(0.25 + b.dorsal * b.sweep * 1.6) * h);
    dorsal.lineTo(-0.3, -0.12 * h);
    dorsal.closeSubpath();
    QPainterPath anal;
    anal.moveTo(0.05, 0.42 * h);
    anal.cubicTo(-0.05, (0.5 + b.dorsal * 0.7) * h, -0.2 - b.sweep * 0.3, (0.45 + b.dorsal * 0.7) * h, -0.28 - b.sweep * 0.4,
                 (0.22 + b.dorsal * b.sweep * 1.4) * h);
    anal.lineTo(-0.3, 0.12 * h);
    anal.closeSubpath();
    const QColor fin = vary(b.fin, rng, 0.04);
    layer.fill(map(tail), species == Species::Tang ? b.mark : fin, Material::Plain, Relief::round(crest * 0.4, length * 0.03));
    layer.fill(map(dorsal), fin, Material::Plain, Relief::round(crest * 0.35, length * 0.02));
    layer.fill(map(anal), fin, Material::Plain, Relief::round(crest * 0.35, length * 0.02));
    if (species == Species::Clown) {
        // Black rims on the clownfish's fins.
        QPainterPathStroker s;
        // The fins are mapped before they are stroked, so this width is in layer units and is not
        // scaled again.
        s.setWidth(std::max(0.5, length * 0.025));
        for (const QPainterPath* f : {&tail, &dorsal, &anal})
            layer.paint(s.createStroke(map(*f)).subtracted(body), QColor(25, 20, 20));
    }

    // The body, lighter on the belly.
    const QPointF top = t.map(QPointF(0, -0.5 * h)), bottom = t.map(QPointF(0, 0.5 * h));
    // Both ends are mapped points, so the shading tilts with the fish instead of staying upright
    // on the layer.
    QLinearGradient g(top, bottom);
    g.setColorAt(0, Colours::shade(b.body, 0.92));
    g.setColorAt(0.55, b.body);
    g.setColorAt(1, b.belly);
    bandFill(layer, body, g, Material::Plain, Relief::round(crest, length * h * 0.32), 5);

    // Markings.
    const auto band = [&](double x, double width, double bow) {
        // The stripe runs from -h to h, past the outline, and the body trims its ends. bow moves
        // the control points, so at the midline the stripe shifts by half of it, towards the nose
        // when positive: 0.06 moves the clownfish's middle stripe by 0.03.
        QPainterPath p;
        p.moveTo(x - width * 0.5, -h);
        p.quadTo(x - width * 0.5 + bow, 0, x - width * 0.5, h);
        p.lineTo(x + width * 0.5, h);
        p.quadTo(x + width * 0.5 + bow, 0, x + width * 0.5, -h);
        p.closeSubpath();
        return map(p).intersected(body);
    };
    switch (species) {
    case Species::Clown: {
        QPainterPathStroker s;
        s.setWidth(std::max(0.5, length * 0.03));
        for (const double x : {0.28, 0.0, -0.28}) {
            const QPainterPath w = band(x, x == 0 ? 0.14 : 0.1, x == 0 ? 0.06 : 0.03);
            // The dark line straddles the stripe's edge and the pale fill then covers its inner
            // half, so a fish 100 long shows 1.5 of the 3 units. Painting in the other order would
            // eat into the stripe.
            layer.paint(s.createStroke(w).intersected(body), QColor(25, 20, 20));
            layer.paint(w, b.mark);
        }
        break;
    }
    case Species::Angel:
        for (int k = 0; k < 4; ++k)
            layer.paint(band(0.3 - k * 0.17, 0.05, 0.04), Colours::alpha(b.mark, 0.95));
        break;
    case Species::Tang: {
        QPainterPath mark;
        mark.moveTo(0.25, -0.2 * h);
        mark.cubicTo(0.05, -0.42 * h, -0.2, -0.1 * h, -0.34, -0.02 * h);
        mark.cubicTo(-0.15, 0.05 * h, 0.0, -0.05 * h, 0.25, -0.2 * h);
        layer.paint(map(mark).intersected(body), QColor(15, 20, 45));
        break;
    }
    case Species::Butterfly: {
        // This bar shares its x with the eye, which is drawn later and so lies on top of it.
        layer.paint(band(0.33, 0.08, 0.0), b.mark);
        QPainterPath spot;
        spot.addEllipse(QPointF(-0.2, -0.18 * h), 0.07, 0.07);
        layer.paint(map(spot), b.mark);
        layer.paint(map(dorsal).subtracted(body), Colours::alpha(QColor(30, 30, 30), 0.5));
        break;
    }
    case Species::Parrot: {
        // Large scales, each edged darker, and a pink face mask.
        QPainterPath scales;
        for (int r = -2; r <= 2; ++r)
            for (int k = 0; k < 6; ++k) {
                // Odd rows shift by half the 0.09 spacing so that the scales interlock. For r = -1
                // the remainder is -1, which still counts as true.
                const QPointF c(0.18 - k * 0.09 + (r % 2 ? 0.045 : 0), r * 0.16 * h);
                scales.moveTo(c + QPointF(0, -0.05));
                scales.quadTo(c + QPointF(-0.055, 0), c + QPointF(0, 0.05));
            }
        QPainterPathStroker s;
        s.setWidth(std::max(0.5, length * 0.016));
        layer.paint(s.createStroke(map(scales)).intersected(body), Colours::alpha(Colours::shade(b.body, 0.6), 0.8));
        QPainterPath mask;
        mask.moveTo(0.5, 0.0);
        mask.quadTo(0.4, -0.25 * h, 0.3, -0.3 * h);
        mask.quadTo(0.36, 0.0, 0.32, 0.3 * h);
        mask.quadTo(0.42, 0.2 * h, 0.5, 0.0);
        layer.paint(map(mask).intersected(body), Colours::alpha(b.mark, 0.85));
        break;
    }
    case Species::Grouper:
        for (int k = 0; k < 14; ++k) {
            QPainterPath spot;
            spot.addEllipse(QPointF(rng.range(-0.3, 0.35), rng.spread(0.5) * h), 0.025, 0.025);
            layer.paint(map(spot).intersected(body), b.mark);
        }
        break;
    case Species::Wrasse: {
        QPainterPath line;
        line.moveTo(0.45, -0.05 * h);
        line.cubicTo(0.2, -0.2 * h, -0.1, 0.1 * h, -0.36, 0);
        QPainterPathStroker s;
        // The stripe takes 0.18 of the fish's height, about 2.9 for one 60 long with h at 0.27.
        s.setWidth(std::max(0.6, length * h * 0.18));
        layer.paint(s.createStroke(map(line)).intersected(body), Colours::alpha(b.mark, 0.9));
        break;
    }
    case Species::Damsel:
    case Species::Count:
        layer.paint(band(-0.3, 0.12, 0).intersected(map(tail).united(body)), Colours::alpha(b.fin, 0.8));
        break;
    }

    // A pectoral fin, the gill line, the eye.
    QPainterPath pectoral;
    pectoral.moveTo(0.18, 0.05 * h);
    pectoral.quadTo(0.05, -0.05 * h, -0.02, 0.12 * h);
    pectoral.quadTo(0.05, 0.22 * h, 0.18, 0.05 * h);
    layer.fill(map(pectoral), Colours::alpha(Colours::shade(fin, 1.15), 0.85), Material::Plain,
               Relief::round(crest + 0.8, length * 0.02, crest * 0.8));
    QPainterPath gill;
    gill.moveTo(0.28, -0.28 * h);
    gill.quadTo(0.2, 0, 0.27, 0.28 * h);
    QPainterPathStroker gs;
    gs.setWidth(std::max(0.4, length * 0.015));
    const QPainterPath gillCut = gs.createStroke(map(gill)).intersected(body);
    // Groove and dark line use the same clipped shape, so relief and colour stay aligned.
    layer.carve(gillCut, -0.6);
    layer.paint(gillCut, Colours::alpha(Colours::shade(b.body, 0.6), 0.6));
    // The radius stops shrinking at 0.9, which takes effect below a length of about 17.
    const double eyeR = std::max(0.9, length * 0.052);
    const QPointF eyeAt = t.map(QPointF(0.33, -0.1 * h));
    QPainterPath eye;
    eye.addEllipse(eyeAt, eyeR, eyeR);
    layer.fill(eye, species == Species::Damsel ? QColor(240, 240, 235) : QColor(245, 235, 200), Material::Plain,
               Relief::round(crest + 0.6, eyeR * 0.5, crest));
    QPainterPath pupil;
    pupil.addEllipse(eyeAt, eyeR * 0.6, eyeR * 0.6);
    layer.fill(pupil, QColor(12, 12, 18), Material::Glass, Relief::round(crest + 1, eyeR * 0.4, crest + 0.5));
}

// Spots are found by trial: a random point in the oval is kept if it is clear of those already
// kept. Tries stop at twelve per wanted fish, so a crowded oval ends up with fewer than count, and
// a count of 0 draws nothing. Fish are painted in the order their spots were found.
void shoal(LitLayer& layer, SeededRandom rng, QPointF centre, double rx, double ry, int count, double length, Species species,
           bool facingLeft)
{
    // Fish keep a little apart: drawn from a jittered grid over the oval, back (small) to front.
    const double turn = rng.spread(8);
    const int variant = rng.integer(0, 1);   // a shoal keeps to one colouring
    std::vector<QPointF> spots;
    for (int tries = 0; tries < count * 12 && int(spots.size()) < count; ++tries) {
        // The square root spreads the points evenly over the oval; using the raw value as d would
        // crowd them at the middle. A draw of 0.25 gives d = 0.5, and that inner half of the
        // radius holds a quarter of the area.
        const double a = rng.range(0, 2 * kPi), d = std::sqrt(rng.unit());
        const QPointF p = centre + QPointF(std::cos(a) * rx * d, std::sin(a) * ry * d);
        bool clear = true;
        // Two spots clash only when close on both axes: at length 40, nearer than 36 across and 22
        // up or down. The nominal length is used, before each fish's own scaling of 0.8 to 1.15.
        for (const QPointF& q : spots)
            if (std::abs(q.x() - p.x()) < length * 0.9 && std::abs(q.y() - p.y()) < length * 0.55) {
                clear = false;
                break;
            }
        if (clear)
            spots.push_back(p);
    }
    for (const QPointF& p : spots)
        fish(layer, rng.fork(std::uint64_t(p.x() * 31 + p.y())), p, length * rng.range(0.8, 1.15), species, facingLeft,
             turn + rng.spread(10), variant);
}

} // namespace zorvik::art::reef
