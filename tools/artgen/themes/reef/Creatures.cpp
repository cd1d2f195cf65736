/*
 * Paints sea animals, drifting weed and bubbles into a LitLayer, building each figure from
 * QPainterPath outlines laid down back to front. The turtle, seahorse and eagle ray are drawn in
 * unit coordinates and mapped through a local QTransform, while the others work directly in layer
 * coordinates. Markings are mostly clipped with intersected() to the part they lie on, so that
 * outline has to be built first. The functions share no state beyond the layer they are given.
 * Variation comes from the generator in code order, so adding or removing a draw changes the
 * random choices after it.
 */
#include "Reef.h"

#include "Colours.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace zorvik::art::reef {

// Works from the far side to the near side: far flippers, head, plastron, shell with its plates
// and seams, growths, then near flippers. Later parts hide the joins of earlier ones, so moving a
// block changes what covers what.
void turtle(LitLayer& layer, SeededRandom rng, QPointF centre, double length, bool facingLeft, double tilt)
{
    // Seen from the side and a little above: the domed carapace, the pale plastron along its
    // belly, the head reaching forward, the near front flipper in the middle of its stroke and
    // the far one showing above the shell. Unit coordinates: one is the turtle's length, x forward.
    QTransform t;
    // Qt applies these calls to a point in reverse: scale, then rotate, then translate. The
    // mirroring therefore comes before the tilt, so a positive tilt lowers the head of a turtle
    // facing right and raises it for one facing left.
    t.translate(centre.x(), centre.y());
    t.rotate(tilt);
    t.scale(facingLeft ? -length : length, length);
    // One draw settles the kind for the whole animal: it picks the skin and shell colours here,
    // and later the plate tint and whether the plates get streaks.
    const bool hawksbill = rng.chance(0.5);
    const QColor skin = vary(hawksbill ? QColor(128, 118, 78) : QColor(112, 134, 84), rng, 0.05);
    const QColor shellBase = vary(hawksbill ? QColor(150, 100, 50) : QColor(112, 104, 62), rng, 0.05);
    const QColor belly = vary(QColor(222, 204, 150), rng, 0.04);
    // The reference height for the whole turtle; the other parts pass fractions or small offsets
    // of it to Relief. It grows with size up to a cap: length 60 gives 8.4, but length 200 gives
    // 12 rather than 28.
    const double crest = std::min(12.0, length * 0.14);
    // Shared by both front flippers so that they beat together. At 1 the near tip lies at y 0.50
    // and the far tip at -0.47; at -1 they draw in to 0.34 and -0.37.
    const double stroke = rng.range(-1, 1);   // where the flippers are in their beat
    // Spreads count marks between two unit points and clips them to m, which must already be
    // mapped. The lambda captures rng by reference, so each mark advances the same sequence as the
    // rest of the turtle.
    const auto scaleMarks = [&](const QPainterPath& m, QPointF from, QPointF to, double across, int count) {
        for (int k = 0; k < count; ++k) {
            // The half step keeps marks off both ends: with count 6 they fall at 1/12, 3/12 and so
            // on up to 11/12 of the way.
            const double f = (k + 0.5) / count;
            QPainterPath sc;
            // The centre is mapped but the radii are given in pixels, so the ellipse stays level
            // on screen even when the turtle is tilted.
            sc.addEllipse(t.map(from + (to - from) * f + QPointF(0, rng.spread(across))), length * 0.02, length * 0.014);
            layer.paint(sc.intersected(m), Colours::alpha(Colours::shade(skin, rng.chance(0.5) ? 1.28 : 0.78), 0.8));
        }
    };
    // Builds one flipper from root to tip in unit coordinates, fills it, then adds its pale edge
    // and scales. The sweep bulges only the side that the normal n points to, which makes the
    // blade asymmetrical.
    const auto paddle = [&](QPointF root, QPointF tip, double width, double sweep, const QColor& c, double h) {
        const QPointF along = tip - root;
        const double l = std::hypot(along.x(), along.y());
        // A unit normal, so width means the same for long and short flippers. Root and tip must
        // differ, because their distance is the divisor.
        const QPointF n(-along.y() / l, along.x() / l);
        QPainterPath f;
        f.moveTo(root + n * width * 0.5);
        f.cubicTo(root + along * 0.3 + n * width * (0.8 + sweep), root + along * 0.8 + n * width * 0.5, tip);
        f.cubicTo(root + along * 0.8 - n * width * 0.1, root + along * 0.35 - n * width * 0.35, root - n * width * 0.5);
        f.closeSubpath();
        const QPainterPath m = t.map(f);
        layer.fill(m, c, Material::Plain, Relief::round(h, length * 0.035));
        // The leading edge paler, a claw near the bend, scales along it.
        QPainterPath edge;
        // Follows the same curve as the outline but starts at 0.45 of the width instead of 0.5, so
        // the highlight runs just inside the edge. Change both curves together.
        edge.moveTo(root + n * width * 0.45);
        edge.cubicTo(root + along * 0.3 + n * width * (0.7 + sweep), root + along * 0.8 + n * width * 0.45, tip);
        QPainterPathStroker st;
        st.setWidth(length * 0.018);
        // The path is mapped before it is stroked, which keeps the pen width in pixels. Stroking
        // first would scale the width by length a second time. The clip removes the half of the
        // pen that spills outside the flipper.
        layer.paint(st.createStroke(t.map(edge)).intersected(m), Colours::alpha(Colours::shade(c, 1.3), 0.7));
        scaleMarks(m, root + along * 0.15, root + along * 0.85, width * 0.12, 6);
    };
    // The far flippers first, darker and hazier behind the shell.
    const QColor farSkin = Colours::shade(skin, 0.7);
    // Both far flippers use heights below half the crest, under the head's 0.7 and the shell's
    // full crest.
    paddle(QPointF(0.12, -0.1), QPointF(-0.08 + stroke * 0.05, -0.42 - stroke * 0.05), 0.13, 0.1, farSkin, crest * 0.45);
    paddle(QPointF(-0.3, 0.0), QPointF(-0.46, -0.08), 0.08, 0, farSkin, crest * 0.4);
    // The neck and head: a blunt head with a hooked beak, reaching forward and a little down.
    const double nod = rng.range(-0.03, 0.04);
    // The nod is added only to the points towards the snout. The neck points at x 0.2 stay fixed,
    // and since the shell reaches forward to 0.26 it covers the joint whatever the nod.
    QPainterPath head;
    head.moveTo(0.2, -0.06);
    head.cubicTo(0.3, -0.1, 0.38, -0.1 + nod, 0.45, -0.08 + nod);
    head.cubicTo(0.52, -0.07 + nod, 0.55, -0.03 + nod, 0.54, 0.0 + nod);
    head.cubicTo(0.53, 0.03 + nod, 0.48, 0.05 + nod, 0.42, 0.04 + nod);
    head.cubicTo(0.34, 0.04, 0.28, 0.07, 0.2, 0.08);
    head.closeSubpath();
    const QPainterPath headM = t.map(head);
    layer.fill(headM, skin, Material::Plain, Relief::round(crest * 0.7, length * 0.05));
    // Head scales: large plates on the crown, each its own shade, pale seams between.
    for (int k = 0; k < 7; ++k) {
        QPainterPath plate;
        // The odd plates sit 0.025 lower, giving two staggered rows from x 0.33 to 0.498. They
        // take only 0.6 of the nod because the crown lies between the fixed neck and the moving
        // snout.
        plate.addEllipse(t.map(QPointF(0.33 + k * 0.028, -0.06 + nod * 0.6 + (k % 2) * 0.025)), length * 0.018, length * 0.013);
        layer.paint(plate.intersected(headM), Colours::alpha(Colours::shade(skin, rng.range(0.7, 0.85)), 0.85));
    }
    QPainterPath jaw;
    jaw.moveTo(t.map(QPointF(0.54, 0.005 + nod)));
    jaw.quadTo(t.map(QPointF(0.48, 0.02 + nod)), t.map(QPointF(0.43, 0.025 + nod)));
    // The floor of 0.7 pixels keeps the mouth line visible on turtles shorter than about 88
    // pixels, where length * 0.008 would fall below it.
    layer.stroke(jaw, std::max(0.7, length * 0.008), QColor(40, 34, 24), Material::Plain, crest * 0.6);
    QPainterPath eye;
    eye.addEllipse(t.map(QPointF(0.47, -0.035 + nod)), length * 0.022, length * 0.018);
    layer.fill(eye, QColor(230, 214, 170), Material::Plain, Relief::round(crest * 0.72, 0.6, crest * 0.68));
    QPainterPath pupil;
    // The pupil sits slightly forward of the eye's centre. The offset is in unit coordinates, so
    // it turns round with the animal when it faces left.
    pupil.addEllipse(t.map(QPointF(0.474, -0.035 + nod)), length * 0.013, length * 0.013);
    layer.fill(pupil, QColor(18, 16, 12), Material::Glass, Relief::round(crest * 0.76, 0.5, crest * 0.7));
    // The carapace: high at the front third, sloping to a point at the tail; the plastron's pale
    // rim shows along the belly.
    QPainterPath shell;
    // This outline also serves as the clip for plates, streaks and seams, so reshaping it means
    // checking the ridge table and rimY below against it.
    shell.moveTo(0.26, 0.04);
    shell.cubicTo(0.26, -0.12, 0.12, -0.22, -0.04, -0.22);
    shell.cubicTo(-0.22, -0.22, -0.36, -0.1, -0.42, 0.05);
    shell.cubicTo(-0.3, 0.1, -0.1, 0.13, 0.08, 0.12);
    shell.cubicTo(0.18, 0.11, 0.25, 0.09, 0.26, 0.04);
    shell.closeSubpath();
    const QPainterPath shellM = t.map(shell);
    QPainterPath plastron;
    plastron.moveTo(0.24, 0.05);
    plastron.cubicTo(0.2, 0.16, -0.1, 0.19, -0.36, 0.08);
    plastron.cubicTo(-0.2, 0.12, 0.05, 0.13, 0.24, 0.05);
    plastron.closeSubpath();
    // Filled before the shell, which then covers its upper part and leaves a pale strip below the
    // rim.
    layer.fill(t.map(plastron), belly, Material::Plain, Relief::round(crest * 0.6, length * 0.03));
    // The gradient is given in mapped coordinates because it fills a mapped path. Its centre sits
    // high on the dome, so the shell darkens towards the rim and tail.
    QRadialGradient g(t.map(QPointF(-0.02, -0.16)), length * 0.34);
    g.setColorAt(0, Colours::shade(shellBase, 1.2));
    g.setColorAt(1, Colours::shade(shellBase, 0.72));
    bandFill(layer, shellM, g, Material::Plain, Relief::round(crest, length * 0.12), 6);
    // Scutes: a row of vertebral plates along the ridge over large costal plates reaching down
    // to the rim, each its own shade, hawksbills streaked amber; the seams cut in.
    QPainterPath seams;
    // Six points from front to tail bound five columns of plates, each column using a point and
    // the next. The point at y -0.225 lies just above the shell's top of -0.22; the clip to shellM
    // trims the excess.
    const double ridge[6][2] = {{0.24, -0.06}, {0.12, -0.19}, {-0.03, -0.225}, {-0.18, -0.2}, {-0.31, -0.12}, {-0.41, 0.02}};
    // A shallow parabola for the lower ends of the plates, with y pointing down. It is lowest on
    // screen at x -0.08, where y is 0.085, and rises to about 0.049 at x 0.24.
    const auto rimY = [](double x) { return 0.085 - (x + 0.08) * (x + 0.08) * 0.35; };
    for (int k = 0; k < 5; ++k) {
        const double xa = ridge[k][0], xb = ridge[k + 1][0];
        const QPointF a(xa, ridge[k][1]), b(xb, ridge[k + 1][1]);
        // These points split a column 40% of the way from ridge to rim. For xa 0.12 the ridge is
        // at -0.19 and the rim at 0.071, so ma lies at about -0.086. As xa is greater than xb, the
        // 0.01 shifts narrow the column from both sides.
        const QPointF ma(xa - 0.01, ridge[k][1] + (rimY(xa) - ridge[k][1]) * 0.4), mb(xb + 0.01, ridge[k + 1][1] + (rimY(xb) - ridge[k + 1][1]) * 0.4);
        // The shift doubles to 0.02 at the rim, so the gap between neighbouring costal plates
        // widens downwards, from 0.02 to 0.04.
        const QPointF ra(xa - 0.02, rimY(xa)), rb(xb + 0.02, rimY(xb));
        for (int row = 0; row < 2; ++row) {
            // Both rows list the upper edge first and the lower edge next, then repeat the first
            // point to close the outline. The streak code below relies on that order.
            QPolygonF poly;
            if (row == 0)
                poly << a << b << mb << ma << a;
            else
                poly << ma << mb << rb << ra << ma;
            QPainterPath plate;
            plate.addPolygon(poly);
            plate.closeSubpath();
            const QColor pc = vary(Colours::mix(shellBase, hawksbill ? QColor(214, 156, 74) : QColor(160, 150, 96), rng.range(0.05, 0.5)), rng, 0.05);
            layer.paint(t.map(plate).intersected(shellM), Colours::alpha(Colours::shade(pc, row == 0 ? 1.06 : 0.94), 0.8));
            // These draws happen only for a hawksbill, so the two kinds use different random
            // values from the first plate's streak onwards.
            if (hawksbill) {
                QPainterPath streak;
                // Points 0 and 1 are the plate's upper edge and 2 and 3 its lower one, so the
                // streak runs from midpoint to midpoint with a little sideways jitter.
                const QPointF o = (poly[0] + poly[1]) * 0.5 + QPointF(rng.spread(0.02), 0.01);
                streak.moveTo(t.map(o));
                streak.lineTo(t.map((poly[2] + poly[3]) * 0.5 + QPointF(rng.spread(0.03), -0.01)));
                QPainterPathStroker st;
                st.setWidth(length * 0.012);
                layer.paint(st.createStroke(streak).intersected(shellM), Colours::alpha(QColor(70, 40, 20), 0.3));
            }
            // Outlines are only collected here and stroked after the loop, so a later plate cannot
            // paint over the seam of an earlier one.
            seams.addPolygon(poly);
        }
    }
    QPainterPath rimLine;
    rimLine.moveTo(0.25, rimY(0.25));
    // Samples the rim every 0.05 from x 0.2 to about -0.4, close enough for straight segments to
    // pass for a curve.
    for (double x = 0.2; x > -0.44; x -= 0.05)
        rimLine.lineTo(x, rimY(x));
    seams.addPath(rimLine);
    QPainterPathStroker rim;
    rim.setWidth(std::max(0.8, length * 0.011));
    const QPainterPath edge = rim.createStroke(t.map(seams)).intersected(shellM);
    // Carving and painting use the same clipped shape, so the dark line lies exactly in its
    // groove.
    layer.carve(edge, -1.2);
    layer.paint(edge, Colours::alpha(QColor(50, 34, 18), 0.8));
    // Barnacles or a little growth on old shells.
    for (int k = 0, n = int(rng.range(0, 4)); k < n; ++k) {
        QPainterPath b;
        b.addEllipse(t.map(QPointF(rng.range(-0.3, 0.05), rng.range(-0.15, -0.05))), length * 0.014, length * 0.012);
        layer.fill(b, QColor(220, 214, 196), Material::Stone, Relief::round(crest + 1, 0.8, crest));
    }
    // The near flippers: the rear one small at the tail, the front one a long paddle down and back.
    paddle(QPointF(-0.3, 0.08), QPointF(-0.46, 0.2), 0.09, 0, skin, crest * 0.85);
    // Drawn last and slightly higher than the crest, so that the front flipper passes over the
    // shell.
    paddle(QPointF(0.14, 0.06), QPointF(-0.12 - stroke * 0.06, 0.42 + stroke * 0.08), 0.15, 0.15, skin, crest * 1.05);
}

// Lays the arms first so that the mantle can cover their roots, then puts spots and eyes on the
// mantle. Everything is measured in multiples of size from the head, which is lifted 0.55 of size
// above base.
void octopus(LitLayer& layer, SeededRandom rng, QPointF base, double size, const QColor& colour)
{
    // An octopus sprawled on the floor: eight curling arms with pale suckers, a bulbous mantle.
    const QColor c = vary(colour, rng);
    layer.contactShadow(base + QPointF(4, 0), size * 1.3, size * 0.25, 0.6);
    const QPointF head = base + QPointF(0, -size * 0.55);
    for (int k = 0; k < 8; ++k) {
        // Runs from -1 to 1 in eight even steps and never reaches 0, since the middle arms get
        // -1/7 and 1/7. Each arm therefore has a definite side for its curl.
        const double t = k / 7.0 * 2 - 1;   // left to right
        const QPointF root = head + QPointF(t * size * 0.3, size * 0.3);
        const double reach = size * rng.range(0.8, 1.3);
        // Outer arms end higher than inner ones: before the jitter the tip lies 0.15 of size below
        // the root when |t| is 1, and 0.45 below it when |t| is 1/7. This spreads the tips over
        // the floor rather than along one line.
        const QPointF tip = root + QPointF(t * reach, size * 0.5 - std::abs(t) * size * 0.35 + rng.spread(4));
        const QPointF ctrl = root + QPointF(t * reach * 0.4, size * 0.45);
        // Alternating the shade keeps neighbouring arms distinct where they overlap.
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
            // A quadratic Bézier through the same root, ctrl and tip that limb receives, so the
            // suckers follow the arm's bend. The downward shift shrinks towards the tip, as the
            // arm does.
            const QPointF at = root * (1 - u) * (1 - u) + ctrl * 2 * u * (1 - u) + tip * u * u + QPointF(0, size * 0.06 * (1 - u));
            QPainterPath sucker;
            // The radius factor falls from 1.0 at u 0.2 to 0.4 at u 0.8, in step with the
            // narrowing arm.
            sucker.addEllipse(at, size * 0.04 * (1.2 - u), size * 0.03 * (1.2 - u));
            layer.fill(sucker, Colours::mix(c, QColor(255, 230, 220), 0.6), Material::Plain, Relief::dome(6, 4.5));
        }
    }
    QPainterPath mantle;
    // The two curves return to this starting point, so the outline is closed without closeSubpath.
    // Moving this point means moving the end of the second curve too.
    mantle.moveTo(head + QPointF(-size * 0.38, size * 0.3));
    mantle.cubicTo(head + QPointF(-size * 0.55, -size * 0.35), head + QPointF(size * 0.1, -size * 0.75), head + QPointF(size * 0.4, -size * 0.2));
    mantle.cubicTo(head + QPointF(size * 0.5, size * 0.1), head + QPointF(size * 0.4, size * 0.32), head + QPointF(-size * 0.38, size * 0.3));
    QRadialGradient g(head + QPointF(-size * 0.1, -size * 0.3), size * 0.7);
    g.setColorAt(0, Colours::shade(c, 1.15));
    g.setColorAt(1, Colours::shade(c, 0.8));
    bandFill(layer, mantle, g, Material::Plain, Relief::round(10, size * 0.25));
    for (int k = 0; k < 10; ++k) {
        QPainterPath spot;
        // Spots are scattered over a box around the head, not over the mantle's shape; the clip
        // cuts those that cross its edge and drops those beyond it.
        spot.addEllipse(head + QPointF(rng.spread(size * 0.6), -rng.range(-0.1, 0.5) * size), size * 0.04, size * 0.03);
        layer.paint(spot.intersected(mantle), Colours::alpha(Colours::shade(c, 0.7), 0.8));
    }
    for (int side = -1; side <= 1; side += 2) {
        const QPointF at = head + QPointF(side * size * 0.16, size * 0.12);
        QPainterPath eye;
        eye.addEllipse(at, size * 0.07, size * 0.06);
        // Heights step up from the mantle's 10 through the eye's 11 to the pupil's 11.5, matching
        // the order in which they are stacked.
        layer.fill(eye, QColor(240, 220, 150), Material::Plain, Relief::round(11, size * 0.03, 9));
        QPainterPath pupil;
        pupil.addRect(QRectF(at.x() - size * 0.05, at.y() - size * 0.012, size * 0.1, size * 0.024));
        layer.fill(pupil, QColor(15, 15, 15), Material::Glass, Relief::round(11.5, 0.4, 11));
    }
}

// Only the colour draws on the generator, so the pose is fixed apart from scale and mirroring. The
// tail, snout and crown go down before the body, which covers the places where they join it.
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
    // The flat cap ends the snout squarely instead of adding a rounded tip beyond x 0.28.
    layer.stroke(t.map(snout), height * 0.05, c, Material::Plain, 3.5, Qt::FlatCap);
    layer.fill(t.map(crown), Colours::shade(c, 0.9), Material::Plain, Relief::round(3, height * 0.02));
    const QPainterPath m = t.map(body);
    layer.fill(m, c, Material::Plain, Relief::round(5, height * 0.06));
    // Ridged rings down the body and a small dorsal fin.
    for (int k = 0; k < 9; ++k) {
        QPainterPath ring;
        const double y = -0.25 + k * 0.06;
        // Each ring is drawn wider than the body and slopes down towards the front; the clip to m
        // then fits it to the outline, so no width has to be worked out per ring.
        ring.moveTo(-0.12, y);
        ring.lineTo(0.25, y + 0.03);
        QPainterPathStroker s;
        // Below a height of about 42 pixels the floor of 0.5 takes over and keeps the rings from
        // thinning away.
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

// Goes from threads through mouth arms to bell, so the bell overlaps the upper ends of what hangs
// from it. The colours are partly transparent, which makes this order matter for the blended
// result as well.
void jellyfish(LitLayer& layer, SeededRandom rng, QPointF centre, double size, const QColor& colour)
{
    const QColor c = vary(colour, rng, 0.04);
    // Trailing threads and frilly mouth arms.
    for (int k = 0; k < 7; ++k) {
        QPainterPath thread;
        // Threads start at 0.05 of size below the centre, above the bell's rim at 0.1, so the bell
        // overlaps their ends.
        const QPointF from = centre + QPointF(-size * 0.8 + k * size * 0.27, size * 0.05);
        thread.moveTo(from);
        // The sideways wobble is in pixels while the length follows size, so small jellyfish sway
        // more in proportion than large ones.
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
        // The control points pull to opposite sides, which gives each arm its S-shape.
        arm.cubicTo(from + QPointF(size * 0.3, size * 0.6), from + QPointF(-size * 0.3, size * 1.0), from + QPointF(rng.spread(3), size * 1.5));
        layer.stroke(arm, size * 0.16, Colours::alpha(Colours::shade(c, 1.15), 0.65), Material::Glass, 2);
    }
    QPainterPath bell;
    bell.moveTo(centre + QPointF(-size, 0.1 * size));
    bell.cubicTo(centre + QPointF(-size, -size * 1.1), centre + QPointF(size, -size * 1.1), centre + QPointF(size, 0.1 * size));
    // Scallops the rim from right to left. Eight steps of 0.25 cover the full width of 2 * size,
    // so the last one ends at the starting point; changing the count means changing the step. Each
    // lobe hangs to 0.19 of size, halfway between the rim at 0.1 and the control point at 0.28.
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

// Stacks bubbles upwards from the given point until count is reached or the column has climbed by
// rise. A count or rise of zero draws nothing, and the loop test also keeps the division by rise
// from running with zero.
void bubbles(LitLayer& layer, SeededRandom rng, QPointF from, double rise, int count)
{
    double y = from.y();
    double x = from.x();
    for (int i = 0; i < count && y > from.y() - rise; ++i) {
        // Bubbles grow as they climb, by up to 60% near the top. Halfway up the factor is 1.3, so
        // the radius falls between 1.04 and 3.12.
        const double r = rng.range(0.8, 2.4) * (1 + (from.y() - y) / rise * 0.6);
        QPainterPath b;
        b.addEllipse(QPointF(x, y), r, r);
        layer.fill(b, QColor(215, 245, 255, 110), Material::Glass, Relief::round(std::min(3.0, r), r * 0.8));
        QPainterPath glint;
        // The glint's farthest point is about 0.75 of the radius from the centre, so it stays
        // inside the bubble without clipping.
        glint.addEllipse(QPointF(x - r * 0.35, y - r * 0.35), r * 0.25, r * 0.25);
        layer.paint(glint, QColor(255, 255, 255, 200));
        // The step depends on this bubble's diameter, so larger bubbles leave more room. The
        // sideways shift adds to the last one, making the column wander rather than jitter about a
        // line.
        y -= r * 2 + rng.range(2, 9);
        x += rng.spread(4);
    }
}

void driftWeed(LitLayer& layer, SeededRandom rng, QPointF centre, double size)
{
    const QColor stem = vary(QColor(150, 122, 52), rng, 0.06);
    const QColor leaf = vary(QColor(176, 150, 60), rng, 0.07);
    const double turn = rng.range(0, 2 * std::numbers::pi);
    const int arms = rng.integer(5, 7);
    for (int a = 0; a < arms; ++a) {
        // The arms fan out to one side of the knot and curl, not a star.
        const double ang = turn + (a - (arms - 1) * 0.5) * 0.5 + rng.spread(0.3);
        const double len = size * rng.range(0.3, 0.65);
        const QPointF tip = centre + QPointF(std::cos(ang), std::sin(ang) * 0.8) * len;
        // Moves the midpoint sideways by a share of the arm's length, alternating sides so that
        // neighbouring arms curl opposite ways.
        const QPointF bend = (centre + tip) * 0.5 + QPointF(-std::sin(ang), std::cos(ang)) * len * rng.range(0.15, 0.35) * (a % 2 ? 1 : -1);
        QPainterPath s;
        s.moveTo(centre);
        s.quadTo(bend, tip);
        layer.stroke(s, std::max(0.9, size * 0.035), stem, Material::Plain, 3);
        // Leaves along the arm, each turned its own way, and round bladders between them.
        for (int k = 1; k <= 6; ++k) {
            // Dividing by 6.5 puts the last leaf at about 0.92 of the arm, short of its tip. The
            // point below uses the same quadratic curve as the stroked stem, so leaves stay
            // attached.
            const double u = k / 6.5;
            const QPointF at = centre * (1 - u) * (1 - u) + bend * 2 * u * (1 - u) + tip * u * u;
            const double la = ang + (k % 2 ? 1 : -1) * rng.range(0.6, 1.2);
            const double ll = size * rng.range(0.13, 0.2);
            QPainterPath l;
            const QPointF end = at + QPointF(std::cos(la), std::sin(la)) * ll;
            // The control points sit a quarter of the leaf's length to each side, but a quadratic
            // curve reaches only half as far, so the leaf is a quarter as wide as it is long.
            const QPointF n(-std::sin(la) * ll * 0.25, std::cos(la) * ll * 0.25);
            l.moveTo(at);
            l.quadTo((at + end) * 0.5 + n, end);
            l.quadTo((at + end) * 0.5 - n, at);
            layer.fill(l, Colours::shade(leaf, rng.range(0.85, 1.1)), Material::Plain, Relief::round(3, ll * 0.2));
            if (rng.chance(0.6)) {
                QPainterPath b;
                const double r = size * rng.range(0.025, 0.04);
                b.addEllipse(at + QPointF(rng.spread(2), rng.spread(2)), r, r);
                layer.fill(b, Colours::shade(stem, 1.25), Material::Glass, Relief::round(4, r * 0.6, 2));
            }
        }
    }
}

// The body goes on after both wings to hide the line at y 0 where they meet, and the tail goes on
// first so that its root is covered too.
void eagleRay(LitLayer& layer, SeededRandom rng, QPointF centre, double span, bool facingLeft, double tilt)
{
    // Unit coordinates: one is the wingspan, x forward; the far (upper) wing is seen broad, the
    // near one foreshortened below the body.
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(tilt);
    t.scale(facingLeft ? -span : span, span);
    const QColor back = vary(QColor(52, 62, 78), rng, 0.05);
    const QColor belly = vary(QColor(226, 230, 232), rng, 0.03);
    const double crest = std::min(9.0, span * 0.06);
    // Shared by the tail and both wings. A positive value stretches both wingtips away from the
    // body: at 0.06 the far tip moves from y -0.5 to -0.56 and the near one from 0.225 to 0.252.
    const double beat = rng.range(-0.06, 0.06);   // the wings' place in their slow flap
    // The tail first, a long thin whip trailing behind.
    QPainterPath tail;
    tail.moveTo(-0.16, 0.0);
    tail.cubicTo(-0.4, 0.02, -0.6, -0.05 + beat, -0.95, 0.02);
    layer.stroke(t.map(tail), std::max(1.0, span * 0.012), Colours::shade(back, 0.8), Material::Plain, crest * 0.4);
    // A side of 1 places the wing above the body and -1 below it; reach scales only its y extent,
    // which is how the near wing is foreshortened. The outline, pale edge and spots must use the
    // same two factors to stay together.
    const auto wing = [&](double side, double reach, const QColor& top, const QColor& edge, double h) {
        QPainterPath p;
        p.moveTo(0.2, -0.02 * side);
        p.cubicTo(0.16, (-0.2 - beat) * side * reach, 0.02, (-0.42 - beat) * side * reach, -0.1, (-0.5 - beat) * side * reach);
        p.cubicTo(-0.1, (-0.32) * side * reach, -0.14, -0.12 * side * reach, -0.2, 0.0);
        p.lineTo(0.2, 0.0);
        p.closeSubpath();
        const QPainterPath m = t.map(p);
        layer.fill(m, top, Material::Plain, Relief::round(h, span * 0.06));
        // The pale underside showing along the leading edge.
        QPainterPath lead;
        lead.moveTo(0.19, -0.03 * side);
        lead.cubicTo(0.15, (-0.2 - beat) * side * reach, 0.02, (-0.42 - beat) * side * reach, -0.1, (-0.5 - beat) * side * reach);
        QPainterPathStroker st;
        st.setWidth(span * 0.014);
        layer.paint(st.createStroke(t.map(lead)).intersected(m), Colours::alpha(edge, 0.7));
        // White spots and rings over the back.
        for (int k = 0; k < 26; ++k) {
            // Spots fill a rectangle that is larger than the tapering wing, and the clip removes
            // the excess. Reach squeezes their spacing but not their radii.
            const QPointF at(rng.range(-0.14, 0.16), rng.range(0.02, 0.42) * -side * reach);
            QPainterPath spot;
            const double r = span * rng.range(0.008, 0.016);
            spot.addEllipse(t.map(at), r, r * 0.8);
            layer.paint(spot.intersected(m), Colours::alpha(QColor(236, 240, 244), 0.85));
        }
        return m;
    };
    wing(-1, 0.45, Colours::shade(back, 0.8), belly, crest * 0.6);   // the near wing, below and foreshortened
    wing(1, 1.0, back, belly, crest);
    // The body down the middle and the rounded, duck-billed head.
    QPainterPath body;
    body.moveTo(0.3, 0.0);
    body.cubicTo(0.3, -0.05, 0.2, -0.07, 0.1, -0.06);
    body.cubicTo(-0.05, -0.05, -0.15, -0.02, -0.2, 0.0);
    body.cubicTo(-0.15, 0.03, -0.05, 0.04, 0.1, 0.04);
    body.cubicTo(0.2, 0.04, 0.3, 0.03, 0.3, 0.0);
    body.closeSubpath();
    const QPainterPath bodyM = t.map(body);
    // Raised above both wings, whose heights are crest and 0.6 of crest, so that the body stands
    // out as a ridge between them.
    layer.fill(bodyM, Colours::shade(back, 1.08), Material::Plain, Relief::round(crest * 1.2, span * 0.03));
    QPainterPath snout;
    snout.addEllipse(QPointF(0.31, 0.005), 0.05, 0.03);
    layer.fill(t.map(snout), Colours::shade(back, 1.0), Material::Plain, Relief::round(crest * 1.1, span * 0.02));
    QPainterPath eye;
    eye.addEllipse(t.map(QPointF(0.25, -0.035)), span * 0.01, span * 0.01);
    layer.fill(eye, QColor(20, 20, 24), Material::Glass, Relief::round(crest * 1.3, 0.5, crest * 1.2));
    for (int k = 0; k < 8; ++k) {
        QPainterPath spot;
        spot.addEllipse(t.map(QPointF(rng.range(-0.12, 0.22), rng.range(-0.04, 0.02))), span * 0.009, span * 0.008);
        layer.paint(spot.intersected(bodyM), Colours::alpha(QColor(236, 240, 244), 0.85));
    }
}

} // namespace zorvik::art::reef
