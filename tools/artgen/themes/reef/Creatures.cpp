#include "Reef.h"

#include "Colours.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace zorvik::art::reef {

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
    bandFill(layer, shellM, g, Material::Plain, Relief::round(crest, length * 0.17));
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
    bandFill(layer, mantle, g, Material::Plain, Relief::round(10, size * 0.25));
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
    bandFill(layer, bell, g, Material::Glass, Relief::round(6, size * 0.5));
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

} // namespace zorvik::art::reef
