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
    double depth;        // body height per length
    double tail;         // tail spread per body height
    bool roundTail;
    double dorsal;       // fin height per body height
    double sweep;        // how far the dorsal and anal fins trail back
    QColor body, belly, fin, mark;
};

Build buildOf(Species s, SeededRandom& rng, int variant)
{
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
    return !second ? Build{0.5, 0.9, false, 0.28, 0.1, QColor(60, 110, 235), QColor(90, 140, 240), QColor(250, 215, 50), QColor(250, 215, 50)}
                           : Build{0.5, 0.9, false, 0.28, 0.1, QColor(245, 245, 240), QColor(250, 250, 250), QColor(30, 30, 35), QColor(25, 25, 30)};
}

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

void fish(LitLayer& layer, SeededRandom rng, QPointF centre, double length, Species species, bool facingLeft, double tilt,
          int variant)
{
    Build b = buildOf(species, rng, variant);
    b.body = vary(b.body, rng, 0.04);
    const double h = b.depth * rng.range(0.93, 1.07);
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(tilt);
    t.scale(facingLeft ? -length : length, length);
    const auto map = [&](const QPainterPath& p) { return t.map(p); };
    const double crest = std::clamp(length * h * 0.22, 1.5, 7.0);
    const QPainterPath body = map(bodyPath(h));

    // Fins behind the body: tail, dorsal, anal.
    QPainterPath tail;
    const double ts = h * b.tail;
    if (b.roundTail) {
        tail.moveTo(-0.33, -0.08 * h);
        tail.cubicTo(-0.5, -ts * 0.7, -0.62, -ts * 0.3, -0.6, 0);
        tail.cubicTo(-0.62, ts * 0.3, -0.5, ts * 0.7, -0.33, 0.08 * h);
    } else {
        tail.moveTo(-0.33, -0.06 * h);
        tail.quadTo(-0.48, -ts * 0.3, -0.6, -ts * 0.62);
        tail.quadTo(-0.52, 0, -0.6, ts * 0.62);
        tail.quadTo(-0.48, ts * 0.3, -0.33, 0.06 * h);
    }
    tail.closeSubpath();
    QPainterPath dorsal;
    dorsal.moveTo(0.2, -0.4 * h);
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
        s.setWidth(std::max(0.5, length * 0.025));
        for (const QPainterPath* f : {&tail, &dorsal, &anal})
            layer.paint(s.createStroke(map(*f)).subtracted(body), QColor(25, 20, 20));
    }

    // The body, lighter on the belly.
    const QPointF top = t.map(QPointF(0, -0.5 * h)), bottom = t.map(QPointF(0, 0.5 * h));
    QLinearGradient g(top, bottom);
    g.setColorAt(0, Colours::shade(b.body, 0.92));
    g.setColorAt(0.55, b.body);
    g.setColorAt(1, b.belly);
    layer.fill(body, g, Material::Plain, Relief::round(crest, length * h * 0.32));

    // Markings.
    const auto band = [&](double x, double width, double bow) {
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
    layer.carve(gillCut, -0.6);
    layer.paint(gillCut, Colours::alpha(Colours::shade(b.body, 0.6), 0.6));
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

void shoal(LitLayer& layer, SeededRandom rng, QPointF centre, double rx, double ry, int count, double length, Species species,
           bool facingLeft)
{
    // Fish keep a little apart: drawn from a jittered grid over the oval, back (small) to front.
    const double turn = rng.spread(8);
    const int variant = rng.integer(0, 1);   // a shoal keeps to one colouring
    std::vector<QPointF> spots;
    for (int tries = 0; tries < count * 12 && int(spots.size()) < count; ++tries) {
        const double a = rng.range(0, 2 * kPi), d = std::sqrt(rng.unit());
        const QPointF p = centre + QPointF(std::cos(a) * rx * d, std::sin(a) * ry * d);
        bool clear = true;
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

void turtle(LitLayer& layer, SeededRandom rng, QPointF centre, double length, bool facingLeft, double tilt)
{
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(tilt);
    t.scale(facingLeft ? -length : length, length);
    const QColor skin = vary(QColor(128, 140, 98), rng, 0.04);
    const QColor shellBase = vary(QColor(140, 104, 58), rng, 0.04);
    const double crest = std::min(12.0, length * 0.16);
    // Flippers: the far ones darker, behind the shell.
    const auto flipper = [&](QPointF root, QPointF tip, double width, bool far) {
        // A broad paddle: wide at the root, swept back to a rounded point.
        const QPointF along = tip - root;
        const QPointF side(-along.y(), along.x());
        const double l = std::hypot(along.x(), along.y());
        const QPointF n = side / l;
        QPainterPath f;
        f.moveTo(root + n * width * 0.5);
        f.cubicTo(root + along * 0.35 + n * width * 0.9, root + along * 0.8 + n * width * 0.45, tip);
        f.cubicTo(root + along * 0.75 - n * width * 0.05, root + along * 0.3 - n * width * 0.3, root - n * width * 0.5);
        f.closeSubpath();
        const QPainterPath m = t.map(f);
        layer.fill(m, far ? Colours::shade(skin, 0.75) : skin, Material::Plain, Relief::round(far ? crest * 0.5 : crest * 0.7, length * 0.04));
        // Scales on the skin.
        for (int k = 0; k < 7; ++k) {
            QPainterPath sc;
            const QPointF at = root + along * (0.15 + 0.11 * k) + n * width * rng.spread(0.25);
            sc.addEllipse(t.map(at), length * 0.022, length * 0.016);
            layer.paint(sc.intersected(m), Colours::shade(skin, 1.3));
        }
    };
    flipper(QPointF(0.16, -0.16), QPointF(-0.16, -0.44), 0.15, true);
    flipper(QPointF(-0.26, -0.1), QPointF(-0.46, -0.26), 0.12, true);
    // The head and neck.
    QPainterPath head;
    head.moveTo(0.3, -0.1);
    head.cubicTo(0.42, -0.16, 0.56, -0.14, 0.6, -0.04);
    head.cubicTo(0.62, 0.04, 0.5, 0.1, 0.3, 0.08);
    head.closeSubpath();
    const QPainterPath headM = t.map(head);
    layer.fill(headM, skin, Material::Plain, Relief::round(crest * 0.7, length * 0.06));
    // Scales on the head: darker patches with pale seams between them.
    for (int k = 0; k < 6; ++k) {
        QPainterPath plate;
        plate.addEllipse(t.map(QPointF(0.36 + k * 0.035, -0.07 + (k % 2) * 0.08)), length * 0.026, length * 0.018);
        layer.paint(plate.intersected(headM), Colours::alpha(Colours::shade(skin, 0.78), 0.8));
    }
    QPainterPath eye;
    eye.addEllipse(t.map(QPointF(0.53, -0.06)), length * 0.022, length * 0.022);
    layer.fill(eye, QColor(20, 18, 15), Material::Glass, Relief::round(crest * 0.75, 0.5, crest * 0.6));
    // The shell: an oval dome with plates.
    QPainterPath shell;
    shell.addEllipse(QPointF(-0.02, 0), 0.34, 0.24);
    const QPainterPath shellM = t.map(shell);
    QRadialGradient g(t.map(QPointF(-0.08, -0.1)), length * 0.4);
    g.setColorAt(0, Colours::shade(shellBase, 1.15));
    g.setColorAt(1, Colours::shade(shellBase, 0.75));
    layer.fill(shellM, g, Material::Plain, Relief::round(crest, length * 0.17));
    // Scutes: a row of five plates along the spine, the ribs' plates on either side, each plate
    // its own shade, the seams cut in.
    std::vector<QPointF> spine;
    for (int k = 0; k <= 5; ++k)
        spine.push_back(QPointF(0.3 - k * 0.13 + (k == 0 ? -0.02 : 0), -0.02 + rng.spread(0.01)));
    QPainterPath seams;
    for (int k = 0; k < 5; ++k) {
        const QPointF a = spine[std::size_t(k)], b = spine[std::size_t(k + 1)];
        QPolygonF hex;
        hex << a << QPointF(a.x() - 0.03, a.y() - 0.07) << QPointF(b.x() + 0.03, b.y() - 0.07) << b << QPointF(b.x() + 0.03, b.y() + 0.07)
            << QPointF(a.x() - 0.03, a.y() + 0.07) << a;
        QPainterPath plate;
        plate.addPolygon(hex);
        plate.closeSubpath();
        layer.paint(t.map(plate).intersected(shellM), Colours::alpha(vary(Colours::mix(shellBase, QColor(196, 150, 80), rng.range(0.1, 0.6)), rng, 0.05), 0.85));
        seams.addPolygon(hex);
        // Rib plates: seams from the spine plates' corners out to the rim.
        if (k > 0) {
            seams.moveTo(a.x() - 0.03 + 0.03, a.y() - 0.07);
            seams.lineTo(a.x() + 0.01, -0.26);
            seams.moveTo(a.x() - 0.03 + 0.03, a.y() + 0.07);
            seams.lineTo(a.x() + 0.01, 0.26);
        }
    }
    for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 4; ++k) {
            QPainterPath costal;
            costal.addEllipse(QPointF(0.18 - k * 0.13, side * 0.15), 0.06, 0.06);
            layer.paint(t.map(costal).intersected(shellM), Colours::alpha(vary(Colours::mix(shellBase, QColor(90, 64, 34), rng.range(0, 0.5)), rng, 0.04), 0.5));
        }
    QPainterPathStroker rim;
    rim.setWidth(std::max(0.8, length * 0.012));
    const QPainterPath edge = rim.createStroke(t.map(seams)).intersected(shellM);
    layer.carve(edge, -1.3);
    layer.paint(edge, Colours::alpha(QColor(56, 38, 20), 0.8));
    QPainterPath marginal;
    marginal.addEllipse(QPointF(-0.02, 0), 0.3, 0.2);
    const QPainterPath inner = rim.createStroke(t.map(marginal)).intersected(shellM);
    layer.carve(inner, -1);
    layer.paint(inner, Colours::alpha(QColor(56, 38, 20), 0.6));
    flipper(QPointF(0.14, 0.14), QPointF(-0.22, 0.56), 0.19, false);
    flipper(QPointF(-0.25, 0.12), QPointF(-0.46, 0.3), 0.12, false);
}

void jellyfish(LitLayer& layer, SeededRandom rng, QPointF centre, double size, const QColor& colour)
{
    const QColor c = vary(colour, rng, 0.04);
    // Trailing threads and frilly mouth arms.
    for (int k = 0; k < 7; ++k) {
        QPainterPath thread;
        const QPointF from = centre + QPointF(-size * 0.8 + k * size * 0.27, size * 0.05);
        thread.moveTo(from);
        thread.cubicTo(from + QPointF(rng.spread(4), size), from + QPointF(rng.spread(5), size * 1.8),
                       from + QPointF(rng.spread(6), size * rng.range(2.2, 3.2)));
        QPainterPathStroker s;
        s.setWidth(0.55);
        layer.fill(s.createStroke(thread), Colours::alpha(c, 0.55), Material::Glass, Relief::flat(1));
    }
    for (int k = 0; k < 3; ++k) {
        QPainterPath arm;
        const QPointF from = centre + QPointF((k - 1) * size * 0.25, 0);
        arm.moveTo(from);
        arm.cubicTo(from + QPointF(size * 0.3, size * 0.6), from + QPointF(-size * 0.3, size * 1.0), from + QPointF(rng.spread(3), size * 1.5));
        layer.stroke(arm, size * 0.16, Colours::alpha(Colours::shade(c, 1.15), 0.65), Material::Glass, 2);
    }
    QPainterPath bell;
    bell.moveTo(centre + QPointF(-size, 0.1 * size));
    bell.cubicTo(centre + QPointF(-size, -size * 1.1), centre + QPointF(size, -size * 1.1), centre + QPointF(size, 0.1 * size));
    for (int k = 0; k < 8; ++k) {
        const double x = size - (k + 1) * size * 0.25;
        bell.quadTo(centre + QPointF(x + size * 0.125, size * 0.28), centre + QPointF(x, size * 0.1));
    }
    bell.closeSubpath();
    QRadialGradient g(centre + QPointF(-size * 0.3, -size * 0.5), size * 1.2);
    g.setColorAt(0, Colours::alpha(Colours::shade(c, 1.3), 0.8));
    g.setColorAt(1, Colours::alpha(c, 0.55));
    layer.fill(bell, g, Material::Glass, Relief::round(6, size * 0.5));
    QPainterPath gonads;
    for (int k = 0; k < 4; ++k)
        gonads.addEllipse(centre + QPointF((k - 1.5) * size * 0.32, -size * 0.3), size * 0.12, size * 0.15);
    layer.paint(gonads, Colours::alpha(Colours::shade(c, 0.75), 0.5));
}

void bubbles(LitLayer& layer, SeededRandom rng, QPointF from, double rise, int count)
{
    double y = from.y();
    double x = from.x();
    for (int i = 0; i < count && y > from.y() - rise; ++i) {
        const double r = rng.range(0.8, 2.4) * (1 + (from.y() - y) / rise * 0.6);
        QPainterPath b;
        b.addEllipse(QPointF(x, y), r, r);
        layer.fill(b, QColor(215, 245, 255, 110), Material::Glass, Relief::round(std::min(3.0, r), r * 0.8));
        QPainterPath glint;
        glint.addEllipse(QPointF(x - r * 0.35, y - r * 0.35), r * 0.25, r * 0.25);
        layer.paint(glint, QColor(255, 255, 255, 200));
        y -= r * 2 + rng.range(2, 9);
        x += rng.spread(4);
    }
}

void diver(LitLayer& layer, SeededRandom rng, QPointF centre, double length, bool facingLeft)
{
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(rng.spread(6) - 6);
    t.scale(facingLeft ? -length : length, length);
    const QColor suit = vary(QColor(34, 44, 62), rng, 0.03);
    const QColor trim = Colours::pick({QColor(240, 200, 40), QColor(230, 90, 50), QColor(60, 170, 220)}, rng);
    const QColor skin = vary(QColor(226, 176, 140), rng, 0.04);
    const double crest = std::min(12.0, length * 0.07);
    const auto tube = [&](QPointF a, QPointF c, QPointF b, double w0, double w1, const QColor& col, double hgt) {
        const QPainterPath m = t.map(taper(a, c, b, w0, w1));
        layer.fill(m, col, Material::Cloth, Relief::round(hgt, length * (w0 + w1) * 0.22));
        return m;
    };
    const auto fin = [&](QPointF ankle, double angle, const QColor& col, double hgt) {
        QTransform f;
        f.translate(ankle.x(), ankle.y());
        f.rotate(angle);
        QPainterPath blade;
        blade.moveTo(0, -0.02);
        blade.lineTo(-0.22, -0.045);
        blade.quadTo(-0.25, 0, -0.22, 0.035);
        blade.lineTo(0, 0.025);
        blade.closeSubpath();
        layer.fill(t.map(f.map(blade)), col, Material::Plain, Relief::round(hgt, length * 0.012));
        QPainterPath rib;
        rib.moveTo(-0.02, 0);
        rib.lineTo(-0.2, -0.005);
        QPainterPathStroker s;
        s.setWidth(length * 0.008);
        layer.paint(s.createStroke(t.map(f.map(rib))), Colours::alpha(Colours::shade(col, 0.7), 0.7));
    };
    // Far leg, kicking up, and its fin; the far arm.
    tube(QPointF(-0.1, 0.0), QPointF(-0.2, 0.03), QPointF(-0.28, 0.0), 0.085, 0.065, Colours::shade(suit, 0.8), crest * 0.6);
    tube(QPointF(-0.28, 0.0), QPointF(-0.34, -0.04), QPointF(-0.4, -0.08), 0.065, 0.045, Colours::shade(suit, 0.8), crest * 0.6);
    fin(QPointF(-0.4, -0.08), -18, Colours::shade(trim, 0.7), crest * 0.4);
    tube(QPointF(0.2, 0.02), QPointF(0.27, 0.08), QPointF(0.36, 0.07), 0.05, 0.04, Colours::shade(suit, 0.8), crest * 0.6);
    // The tank on the back, its valve and the hose to the mouth.
    QPainterPath tank;
    tank.addRoundedRect(QRectF(-0.1, -0.135, 0.32, 0.085), 0.042, 0.042);
    layer.fill(t.map(tank), Colours::shade(trim, 1.05), Material::Metal, Relief::round(crest * 1.1, length * 0.035));
    QPainterPath valve;
    valve.addRoundedRect(QRectF(0.21, -0.12, 0.03, 0.05), 0.01, 0.01);
    layer.fill(t.map(valve), QColor(170, 170, 175), Material::Metal, Relief::round(crest * 1.1, length * 0.008));
    // Torso and near leg, bent at the knee.
    const QPainterPath torso = tube(QPointF(0.24, -0.01), QPointF(0.05, -0.025), QPointF(-0.12, -0.005), 0.13, 0.1, suit, crest);
    const QPainterPath thigh = tube(QPointF(-0.1, -0.01), QPointF(-0.2, -0.02), QPointF(-0.28, -0.03), 0.085, 0.07, suit, crest * 0.9);
    const QPainterPath shin = tube(QPointF(-0.28, -0.03), QPointF(-0.35, 0.0), QPointF(-0.42, 0.03), 0.07, 0.05, suit, crest * 0.9);
    fin(QPointF(-0.42, 0.03), 12, trim, crest * 0.5);
    // A stripe down the suit and the jacket's strap.
    QPainterPath stripe;
    stripe.moveTo(0.24, -0.055);
    stripe.lineTo(-0.12, -0.05);
    stripe.lineTo(-0.28, -0.06);
    stripe.lineTo(-0.42, 0.0);
    QPainterPathStroker s;
    s.setWidth(length * 0.011);
    layer.paint(s.createStroke(t.map(stripe)).intersected(torso.united(thigh).united(shin)), trim);
    QPainterPath strap;
    strap.moveTo(0.12, -0.07);
    strap.lineTo(0.1, 0.06);
    QPainterPathStroker ss;
    ss.setWidth(length * 0.022);
    const QPainterPath band = ss.createStroke(t.map(strap)).intersected(torso);
    layer.fill(band, QColor(30, 30, 34), Material::Cloth, Relief::keep());
    layer.carve(band, 0.6);
    // The head in its hood, the face behind a wide mask, the regulator and its hose.
    QPainterPath head;
    head.addEllipse(QPointF(0.31, -0.045), 0.062, 0.056);
    layer.fill(t.map(head), Colours::shade(suit, 0.95), Material::Cloth, Relief::round(crest, length * 0.04));
    QPainterPath face;
    face.addEllipse(QPointF(0.345, -0.03), 0.03, 0.035);
    layer.fill(t.map(face).intersected(t.map(head)), skin, Material::Plain, Relief::round(crest + 0.3, length * 0.01, crest - 1));
    QPainterPath mask;
    mask.addRoundedRect(QRectF(0.33, -0.085, 0.055, 0.04), 0.012, 0.012);
    layer.fill(t.map(mask), QColor(60, 60, 66), Material::Plain, Relief::round(crest + 1, length * 0.006, crest));
    QPainterPath lens;
    lens.addRoundedRect(QRectF(0.336, -0.08, 0.044, 0.03), 0.009, 0.009);
    layer.fill(t.map(lens), QColor(150, 215, 235), Material::Glass, Relief::round(crest + 1.5, length * 0.004, crest + 1));
    QPainterPath hose;
    hose.moveTo(0.36, 0.0);
    hose.cubicTo(0.34, 0.06, 0.26, 0.04, 0.23, -0.09);
    layer.stroke(t.map(hose), length * 0.012, QColor(36, 36, 40), Material::Plain, crest + 1.5);
    QPainterPath regulator;
    regulator.addEllipse(QPointF(0.37, -0.005), 0.018, 0.014);
    layer.fill(t.map(regulator), QColor(40, 40, 44), Material::Plain, Relief::round(crest + 1.5, length * 0.005, crest + 0.5));
    // The near arm reaching forward with a torch, its beam glowing ahead.
    tube(QPointF(0.22, 0.02), QPointF(0.32, 0.06), QPointF(0.44, 0.05), 0.05, 0.035, suit, crest * 0.9);
    QPainterPath torch;
    torch.addRoundedRect(QRectF(0.43, 0.03, 0.07, 0.03), 0.008, 0.008);
    layer.fill(t.map(torch), QColor(230, 200, 50), Material::Metal, Relief::round(crest, length * 0.008));
    QPainterPath glove;
    glove.addEllipse(QPointF(0.45, 0.05), 0.022, 0.02);
    layer.fill(t.map(glove), Colours::shade(suit, 0.7), Material::Plain, Relief::round(crest * 1.05, length * 0.01));
    QPainterPath beam;
    beam.moveTo(0.5, 0.035);
    beam.lineTo(0.72, -0.01);
    beam.lineTo(0.74, 0.11);
    beam.lineTo(0.5, 0.055);
    beam.closeSubpath();
    QLinearGradient glow(t.map(QPointF(0.5, 0.045)), t.map(QPointF(0.74, 0.05)));
    glow.setColorAt(0, QColor(255, 250, 210, 130));
    glow.setColorAt(1, QColor(255, 250, 210, 0));
    layer.paint(t.map(beam), glow);
    bubbles(layer, rng.fork(3), t.map(QPointF(0.36, -0.06)), length * 1.2, 9);
}

} // namespace zorvik::art::reef

namespace zorvik::art::reef {

void octopus(LitLayer& layer, SeededRandom rng, QPointF base, double size, const QColor& colour)
{
    // An octopus sprawled on the floor: eight curling arms with pale suckers, a bulbous mantle.
    const QColor c = vary(colour, rng);
    layer.contactShadow(base + QPointF(4, 0), size * 1.3, size * 0.25, 0.6);
    const QPointF head = base + QPointF(0, -size * 0.55);
    for (int k = 0; k < 8; ++k) {
        const double t = k / 7.0 * 2 - 1;   // left to right
        const QPointF root = head + QPointF(t * size * 0.3, size * 0.3);
        const double reach = size * rng.range(0.8, 1.3);
        const QPointF tip = root + QPointF(t * reach, size * 0.5 - std::abs(t) * size * 0.35 + rng.spread(4));
        const QPointF ctrl = root + QPointF(t * reach * 0.4, size * 0.45);
        const QColor armColour = Colours::shade(c, k % 2 ? 0.9 : 1.0);
        limb(layer, root, ctrl, tip, size * 0.2, size * 0.05, armColour, Material::Plain, 5);
        // The curled end.
        const double curl = t < 0 ? -1 : 1;
        QPainterPath hook;
        hook.moveTo(tip);
        hook.quadTo(tip + QPointF(curl * size * 0.15, -size * 0.02), tip + QPointF(curl * size * 0.1, -size * 0.14));
        layer.stroke(hook, size * 0.05, armColour, Material::Plain, 4.5);
        for (int j = 1; j < 5; ++j) {
            const double u = j / 5.0;
            const QPointF at = root * (1 - u) * (1 - u) + ctrl * 2 * u * (1 - u) + tip * u * u + QPointF(0, size * 0.06 * (1 - u));
            QPainterPath sucker;
            sucker.addEllipse(at, size * 0.04 * (1.2 - u), size * 0.03 * (1.2 - u));
            layer.fill(sucker, Colours::mix(c, QColor(255, 230, 220), 0.6), Material::Plain, Relief::dome(6, 4.5));
        }
    }
    QPainterPath mantle;
    mantle.moveTo(head + QPointF(-size * 0.38, size * 0.3));
    mantle.cubicTo(head + QPointF(-size * 0.55, -size * 0.35), head + QPointF(size * 0.1, -size * 0.75), head + QPointF(size * 0.4, -size * 0.2));
    mantle.cubicTo(head + QPointF(size * 0.5, size * 0.1), head + QPointF(size * 0.4, size * 0.32), head + QPointF(-size * 0.38, size * 0.3));
    QRadialGradient g(head + QPointF(-size * 0.1, -size * 0.3), size * 0.7);
    g.setColorAt(0, Colours::shade(c, 1.15));
    g.setColorAt(1, Colours::shade(c, 0.8));
    layer.fill(mantle, g, Material::Plain, Relief::round(10, size * 0.25));
    for (int k = 0; k < 10; ++k) {
        QPainterPath spot;
        spot.addEllipse(head + QPointF(rng.spread(size * 0.6), -rng.range(-0.1, 0.5) * size), size * 0.04, size * 0.03);
        layer.paint(spot.intersected(mantle), Colours::alpha(Colours::shade(c, 0.7), 0.8));
    }
    for (int side = -1; side <= 1; side += 2) {
        const QPointF at = head + QPointF(side * size * 0.16, size * 0.12);
        QPainterPath eye;
        eye.addEllipse(at, size * 0.07, size * 0.06);
        layer.fill(eye, QColor(240, 220, 150), Material::Plain, Relief::round(11, size * 0.03, 9));
        QPainterPath pupil;
        pupil.addRect(QRectF(at.x() - size * 0.05, at.y() - size * 0.012, size * 0.1, size * 0.024));
        layer.fill(pupil, QColor(15, 15, 15), Material::Glass, Relief::round(11.5, 0.4, 11));
    }
}

void seahorse(LitLayer& layer, SeededRandom rng, QPointF at, double height, const QColor& colour, bool facingLeft)
{
    // Upright, its tail curled round nothing but the water, snout forward.
    const QColor c = vary(colour, rng);
    QTransform t;
    t.translate(at.x(), at.y());
    t.scale(facingLeft ? -height : height, height);
    QPainterPath body;
    body.moveTo(0.05, -0.42);
    body.cubicTo(0.22, -0.36, 0.24, -0.12, 0.14, 0.05);
    body.cubicTo(0.08, 0.18, 0.06, 0.28, 0.02, 0.32);
    body.lineTo(-0.05, 0.3);
    body.cubicTo(-0.02, 0.18, -0.08, 0.06, -0.08, -0.06);
    body.cubicTo(-0.08, -0.22, -0.06, -0.34, 0.05, -0.42);
    body.closeSubpath();
    QPainterPath tail;
    tail.moveTo(-0.01, 0.3);
    tail.cubicTo(0.0, 0.45, -0.16, 0.5, -0.16, 0.4);
    tail.cubicTo(-0.16, 0.33, -0.08, 0.34, -0.09, 0.39);
    QPainterPath snout;
    snout.moveTo(0.08, -0.38);
    snout.lineTo(0.28, -0.33);
    QPainterPath crown;
    crown.moveTo(-0.02, -0.44);
    crown.lineTo(0.01, -0.52);
    crown.lineTo(0.07, -0.44);
    crown.closeSubpath();
    layer.stroke(t.map(tail), height * 0.05, c, Material::Plain, 3);
    layer.stroke(t.map(snout), height * 0.05, c, Material::Plain, 3.5, Qt::FlatCap);
    layer.fill(t.map(crown), Colours::shade(c, 0.9), Material::Plain, Relief::round(3, height * 0.02));
    const QPainterPath m = t.map(body);
    layer.fill(m, c, Material::Plain, Relief::round(5, height * 0.06));
    // Ridged rings down the body and a small dorsal fin.
    for (int k = 0; k < 9; ++k) {
        QPainterPath ring;
        const double y = -0.25 + k * 0.06;
        ring.moveTo(-0.12, y);
        ring.lineTo(0.25, y + 0.03);
        QPainterPathStroker s;
        s.setWidth(std::max(0.5, height * 0.012));
        const QPainterPath g = s.createStroke(t.map(ring)).intersected(m);
        layer.carve(g, -0.7);
        layer.paint(g, Colours::alpha(Colours::shade(c, 0.65), 0.7));
    }
    QPainterPath fin;
    fin.moveTo(-0.07, -0.05);
    fin.lineTo(-0.16, 0.0);
    fin.lineTo(-0.07, 0.1);
    fin.closeSubpath();
    layer.fill(t.map(fin), Colours::alpha(Colours::shade(c, 1.2), 0.8), Material::Plain, Relief::round(2, 0.5));
    QPainterPath eye;
    eye.addEllipse(t.map(QPointF(0.07, -0.36)), height * 0.025, height * 0.025);
    layer.fill(eye, QColor(20, 20, 20), Material::Glass, Relief::round(6, 0.4, 5));
}

} // namespace zorvik::art::reef
