/*
 * Draws the street traffic of the night scene: cars, a scooter, a bicycle and a tram, each built
 * up as overlapping fills on the brush's layer, with lamp light added to its glows. The base point
 * is the ground under the middle of the vehicle, and y grows downwards, so heights are subtracted
 * from it. Sizes are mostly shares of the length, so a vehicle scales as a whole. Cars and
 * scooters are laid out facing right and mirrored at the moment of drawing, while the bicycle and
 * the tram have one fixed direction. What is filled later covers what came before, so the order of
 * the calls is part of the picture.
 */
#include "Night.h"

#include <algorithm>
#include <cmath>

namespace zorvik::art::nightcity {

namespace {

// Three discs on one centre, each smaller one covering the middle of the last, so they must be
// filled from large to small. Callers place the centre one radius above the ground, which makes
// the tyre just touch it.
void wheel(Brush& b, QPointF centre, double r)
{
    auto& L = b.layer;
    L.fill(ellipse(centre, r, r), QColor(26, 26, 30), Material::Plain, Relief::round(r * 0.7, r * 0.4, 1));
    L.fill(ellipse(centre, r * 0.55, r * 0.55), QColor(170, 172, 180), Material::Metal, Relief::round(r * 0.8, r * 0.2, r * 0.5));
    L.fill(ellipse(centre, r * 0.18, r * 0.18), QColor(90, 90, 96), Material::Metal, Relief::dome(r, r * 0.7));
}

// Maps a shape drawn facing right to the facing wanted.
QTransform facing(QPointF base, bool left)
{
    QTransform t;
    if (left) {
        // Qt applies the call written last to a point first: shift the base to zero, flip x, shift
        // back. The result is x' = 2 * base.x - x, so with the base at 100 a point at 130 lands on
        // 70. Swapping the two translates would throw the shape far off its place.
        t.translate(base.x(), 0);
        t.scale(-1, 1);
        t.translate(-base.x(), 0);
    }
    return t;
}

} // namespace

// The kind picks the body: 2 is a van with its own outline, 1 has a higher roof and a tail that
// rises further back, and 3 adds a lit sign and checks to the ordinary body. Other values give the
// ordinary body alone. Every x below is measured from x0, the rear end, as if the car faced right;
// t then turns it round, so a new part must go through t as well.
void car(Brush& b, QPointF base, double length, const QColor& body, bool facingLeft, int kind)
{
    auto& L = b.layer;
    const double l = length, x0 = base.x() - l * 0.5, y = base.y();
    const double r = l * 0.09;
    // For a length of 100 the wheel radius is 9, the belly lies 5.4 above the ground and the sill
    // 17.1.
    const double belly = y - r * 0.6, sill = y - r * 1.9;
    const QTransform t = facing(base, facingLeft);
    QPainterPath shell;
    QPainterPath glass;
    if (kind == 2) {   // a van
        shell = polygon({QPointF(x0, belly), QPointF(x0, sill - l * 0.22), QPointF(x0 + l * 0.04, y - l * 0.46), QPointF(x0 + l * 0.7, y - l * 0.46),
                         QPointF(x0 + l * 0.82, y - l * 0.3), QPointF(x0 + l * 0.99, sill - l * 0.02), QPointF(x0 + l, belly)});
        glass = polygon({QPointF(x0 + l * 0.72, y - l * 0.42), QPointF(x0 + l * 0.8, y - l * 0.3), QPointF(x0 + l * 0.62, y - l * 0.3), QPointF(x0 + l * 0.62, y - l * 0.42)});
        // The side strip ends at 0.56 of the length and the cab glass begins at 0.62, so the body
        // shows between them as a pillar.
        glass.addRect(QRectF(x0 + l * 0.06, y - l * 0.42, l * 0.5, l * 0.12));
    } else {
        const double roof = y - l * (kind == 1 ? 0.4 : 0.36);
        shell.moveTo(x0 + l * 0.02, belly);
        shell.lineTo(x0, sill);
        shell.quadTo(x0 + l * 0.01, sill - l * 0.08, x0 + l * 0.1, sill - l * 0.09);
        shell.lineTo(x0 + l * (kind == 1 ? 0.14 : 0.22), sill - l * 0.1);
        shell.quadTo(x0 + l * 0.3, roof, x0 + l * 0.42, roof);
        shell.lineTo(x0 + l * 0.6, roof);
        shell.quadTo(x0 + l * 0.66, roof, x0 + l * 0.74, sill - l * 0.1);
        shell.quadTo(x0 + l * 0.97, sill - l * 0.07, x0 + l, sill);
        shell.lineTo(x0 + l * 0.99, belly);
        shell.closeSubpath();
        // The glass stays inside the roof line: at length 100 with the 0.36 roof it runs from 33.5
        // down to 27.1 above the ground.
        const double g0 = roof + l * 0.025, g1 = sill - l * 0.1;
        glass = polygon({QPointF(x0 + l * (kind == 1 ? 0.2 : 0.28), g1), QPointF(x0 + l * 0.38, g0), QPointF(x0 + l * 0.48, g0), QPointF(x0 + l * 0.48, g1)});
        // The two panes leave a gap from 0.48 to 0.5 of the length, and the door seam at 0.49
        // continues it downwards.
        glass.addPolygon(QPolygonF({QPointF(x0 + l * 0.5, g1), QPointF(x0 + l * 0.5, g0), QPointF(x0 + l * 0.6, g0), QPointF(x0 + l * 0.7, g1)}));
    }
    // The shadow is not mirrored: its small shift to the right stays the same whichever way the
    // car faces, so the light of the street stays consistent.
    L.contactShadow(QPointF(base.x() + 3, y), l * 0.58, r * 0.9, 0.75);
    // The unmirrored bounding box still fits after the flip, because the shell reaches from x0 to
    // x0 + l, centred on the base.
    shadedFill(L, t.map(shell), shell.boundingRect(), Colours::shade(body, 1.12), Colours::shade(body, 0.78), Material::Metal, Relief::round(l * 0.16, l * 0.12, 1.5));
    L.fill(t.map(glass), QColor(40, 46, 72), Material::Glass, Relief::round(l * 0.14, 0.8, l * 0.1));
    // A door seam, a handle, the bumpers, the lights.
    QPainterPath seam;
    seam.addRect(QRectF(x0 + l * 0.49, sill - l * 0.08, 0.4, l * 0.16));
    L.carve(t.map(seam), -0.6);
    L.fill(t.map(rect(QRectF(x0 + l * 0.54, sill - l * 0.06, l * 0.05, 0.8))), QColor(200, 200, 205), Material::Metal, Relief::flat(l * 0.17));
    L.fill(t.map(rect(QRectF(x0 - 0.5, belly - l * 0.06, l * 0.08, l * 0.05))), QColor(60, 60, 66), Material::Metal, Relief::flat(l * 0.16));
    L.fill(t.map(rect(QRectF(x0 + l * 0.93, belly - l * 0.06, l * 0.08, l * 0.05))), QColor(60, 60, 66), Material::Metal, Relief::flat(l * 0.16));
    // Only the lamp centres are mapped. The ellipses are symmetrical, and the halos need the final
    // positions because they are added without the transform.
    const QPointF head = t.map(QPointF(x0 + l * 0.975, sill - l * 0.035)), tail = t.map(QPointF(x0 + l * 0.01, sill - l * 0.04));
    L.fill(ellipse(head, l * 0.025, l * 0.02), QColor(255, 250, 220), Material::Plain, Relief::flat(l * 0.17));
    L.fill(ellipse(tail, l * 0.018, l * 0.022), QColor(255, 60, 50), Material::Plain, Relief::flat(l * 0.17));
    b.glows.halo(head, l * 0.18, QColor(255, 240, 200, 110));
    b.glows.halo(tail, l * 0.1, QColor(255, 50, 40, 110));
    if (kind == 3) {   // a taxi's roof light
        // The sign's lower edge is at 0.36 of the length above the ground, exactly the roof height
        // of this kind, so changing the roof means moving the sign.
        const QRectF sign(x0 + l * 0.43, y - l * 0.41, l * 0.12, l * 0.05);
        L.fill(t.map(rect(sign)), QColor(255, 240, 150), Material::Plain, Relief::flat(l * 0.16));
        b.glows.halo(t.map(sign.center()), l * 0.12, QColor(255, 230, 120, 120));
        QPainterPath checks;
        // The checks have a fixed size, so a longer taxi gets more of them, not larger ones: at
        // length 60 the band is 48 long and holds about 20.
        for (double cx = x0 + l * 0.1; cx < x0 + l * 0.9; cx += 2.4)
            checks.addRect(QRectF(cx, sill + l * 0.02, 1.2, 1.2));
        L.paint(t.map(checks), QColor(30, 30, 30, 200));
    }
    // Wheels go on last, over the body. At length 100 they reach 18 above the ground while the
    // belly hangs at 5.4, so filled earlier they would be mostly hidden.
    wheel(b, t.map(QPointF(x0 + l * 0.2, y - r)), r);
    wheel(b, t.map(QPointF(x0 + l * 0.8, y - r)), r);
}

// Uses the same right-facing layout and mirroring as the car, but here the wheels are filled
// before the shell, which then covers their upper halves like mudguards.
void scooter(Brush& b, QPointF base, double length, const QColor& body, bool facingLeft)
{
    auto& L = b.layer;
    const double l = length, x0 = base.x() - l * 0.5, y = base.y();
    const QTransform t = facing(base, facingLeft);
    const double r = l * 0.13;
    L.contactShadow(QPointF(base.x() + 2, y), l * 0.55, r * 0.6, 0.7);
    QPainterPath shell;
    shell.moveTo(x0 + l * 0.05, y - r * 1.2);
    shell.quadTo(x0 + l * 0.05, y - l * 0.42, x0 + l * 0.3, y - l * 0.42);
    shell.lineTo(x0 + l * 0.5, y - l * 0.4);
    // The outline drops to 1.6 wheel radii here for the footwell, then climbs to the front shield;
    // the handlebar starts from the top of that shield.
    shell.lineTo(x0 + l * 0.52, y - r * 1.6);
    shell.lineTo(x0 + l * 0.7, y - r * 1.6);
    shell.lineTo(x0 + l * 0.78, y - l * 0.55);
    shell.lineTo(x0 + l * 0.86, y - l * 0.55);
    shell.quadTo(x0 + l * 0.95, y - r * 1.4, x0 + l * 0.9, y - r * 1.1);
    shell.lineTo(x0 + l * 0.1, y - r * 1.0);
    shell.closeSubpath();
    wheel(b, t.map(QPointF(x0 + l * 0.18, y - r)), r);
    wheel(b, t.map(QPointF(x0 + l * 0.84, y - r)), r);
    shadedFill(L, t.map(shell), shell.boundingRect(), Colours::shade(body, 1.15), Colours::shade(body, 0.8), Material::Metal, Relief::round(l * 0.14, l * 0.08, 1.5));
    L.fill(t.map(rounded(QRectF(x0 + l * 0.15, y - l * 0.5, l * 0.32, l * 0.09), l * 0.04)), QColor(40, 32, 30), Material::Cloth, Relief::round(l * 0.17, l * 0.04, l * 0.1));
    QPainterPath bar;
    bar.moveTo(x0 + l * 0.8, y - l * 0.55);
    bar.lineTo(x0 + l * 0.76, y - l * 0.72);
    bar.lineTo(x0 + l * 0.66, y - l * 0.74);
    L.stroke(t.map(bar), l * 0.03, QColor(50, 50, 56), Material::Metal, l * 0.16, Qt::RoundCap, l * 0.12);
    const QPointF lamp = t.map(QPointF(x0 + l * 0.86, y - l * 0.6));
    L.fill(ellipse(lamp, l * 0.035, l * 0.035), QColor(255, 250, 220), Material::Plain, Relief::flat(l * 0.18));
    b.glows.halo(lamp, l * 0.2, QColor(255, 240, 200, 100));
}

// The front is on the right, with no mirroring. The wheel centres are 0.6 of the length apart and
// each radius is 0.22, which leaves a gap of 0.16 between the tyres.
void bicycle(Brush& b, QPointF base, double length, const QColor& frame)
{
    auto& L = b.layer;
    const double l = length, r = l * 0.22;
    const QPointF w1(base.x() - l * 0.3, base.y() - r), w2(base.x() + l * 0.3, base.y() - r);
    L.contactShadow(base + QPointF(2, 0), l * 0.5, 1.5, 0.6);
    for (const QPointF& c : {w1, w2}) {
        QPainterPath tyre;
        tyre.addEllipse(c, r, r);
        L.stroke(tyre, 1.0, QColor(25, 25, 28), Material::Plain, 2.5, Qt::FlatCap, 1.5);
        QPainterPath spokes;
        for (int k = 0; k < 6; ++k) {
            // Each line is a full diameter, so six of them at 30 degree steps cover the half turn
            // and show as twelve spokes.
            const double a = k * kPi / 6;
            spokes.moveTo(c + QPointF(std::cos(a) * r, std::sin(a) * r));
            spokes.lineTo(c - QPointF(std::cos(a) * r, std::sin(a) * r));
        }
        L.stroke(spokes, 0.2, QColor(170, 170, 175), Material::Metal, 2, Qt::FlatCap, 1.5);
    }
    const QPointF pedal(base.x() - l * 0.02, base.y() - r), seat(base.x() - l * 0.1, base.y() - r * 2.3), head(base.x() + l * 0.22, base.y() - r * 2.4);
    QPainterPath f;
    // One path holds the whole frame: a closed rear triangle, then the front part from pedal to
    // head to seat, the fork and the handlebar. Each moveTo lifts the pen, so no stray line joins
    // them.
    f.moveTo(w1);
    f.lineTo(pedal);
    f.lineTo(seat);
    f.lineTo(w1);
    f.moveTo(pedal);
    f.lineTo(head);
    f.lineTo(seat);
    f.moveTo(head);
    f.lineTo(w2);
    f.moveTo(head);
    f.lineTo(head + QPointF(-l * 0.06, -r * 0.4));
    L.stroke(f, 0.9, frame, Material::Metal, 3, Qt::RoundCap, 2.5);
    L.fill(ellipse(seat + QPointF(0, -0.8), l * 0.06, l * 0.025), QColor(40, 30, 25), Material::Cloth, Relief::flat(3.5));
    if (b.rng.chance(0.5))   // a basket on the front
        L.fill(rect(QRectF(head.x() - 1, head.y() - 3, l * 0.16, 3.5)), QColor(170, 130, 70), Material::Straw, Relief::round(4, 0.8, 3));
}

// Faces left, with the headlamp at x0 and the tail lamp at the other end. The body height follows
// the length, but floor height and wheel size are fixed, so the tram stays on the rails at any
// length. wireY is an absolute y on the layer, not a height above the base.
void tram(Brush& b, QPointF base, double length, const QColor& body, double wireY)
{
    auto& L = b.layer;
    const double l = length, h = l * 0.3, x0 = base.x() - l * 0.5, y = base.y();
    const double floor = y - 6;
    L.contactShadow(QPointF(base.x() + 4, y), l * 0.55, 4, 0.75);
    const QRectF shell(x0, floor - h, l, h);
    // The pantograph up to the wire.
    {
        // The feet stand at the top edge of the roof box, which is filled further down. Both arms
        // bend in to px halfway up, so the pantograph stretches to whatever height the wire has.
        const double top = shell.top() - 3, px = x0 + l * 0.55;
        QPainterPath p;
        p.moveTo(px - 8, top);
        p.lineTo(px, (top + wireY) * 0.5);
        p.lineTo(px - 8, wireY + 1);
        p.moveTo(px + 8, top);
        p.lineTo(px, (top + wireY) * 0.5);
        p.lineTo(px + 8, wireY + 1);
        p.moveTo(px - 10, wireY + 1);
        p.lineTo(px + 10, wireY + 1);
        L.stroke(p, 0.7, QColor(40, 40, 46), Material::Metal, 10, Qt::FlatCap, 9);
        b.glows.halo(QPointF(px, wireY + 1), 5, QColor(170, 200, 255, 160));
    }
    shadedFill(L, rounded(shell, h * 0.15), shell, Colours::shade(body, 1.1), Colours::shade(body, 0.8), Material::Metal, Relief::round(10, h * 0.25, 2));
    L.fill(rect(QRectF(x0 + 1, shell.bottom() - h * 0.3, l - 2, h * 0.08)), QColor(235, 225, 190), Material::Metal, Relief::keep());
    L.fill(rounded(QRectF(x0 + l * 0.1, shell.top() - 3, l * 0.8, 4), 1.5), Colours::shade(body, 0.85), Material::Metal, Relief::round(8, 1.5, 3));
    // Windows with passengers, lit from inside; two pairs of doors.
    const int n = 7;
    // Four units stay free at each end: a length of 148 gives bays of 20 and panes 18.8 wide.
    const double ww = (l - 8) / n;
    // The tint is drawn once, so all the windows share one lamp colour.
    const QColor light = vary(QColor(255, 220, 150), b.rng, 0.03);
    for (int k = 0; k < n; ++k) {
        const QRectF win(x0 + 4 + k * ww + 0.6, shell.top() + h * 0.14, ww - 1.2, h * 0.4);
        const bool door = k == 1 || k == 5;
        // Door panes run down almost to the bottom of the body and cover the pale stripe, which
        // therefore has to be filled earlier.
        const QRectF pane = door ? QRectF(win.left(), win.top(), win.width(), shell.bottom() - win.top() - 1) : win;
        shadedFill(L, rounded(pane, 1), pane, Colours::shade(light, 1.1), Colours::shade(light, 0.8), Material::Plain, Relief::flat(6));
        for (int s = 0; s < 2; ++s) {
            // The door test comes first, so door panes use up no random numbers; reordering the
            // two would change every later passenger.
            if (door || !b.rng.chance(0.65))
                continue;
            // The first passenger keeps to the left part of the pane and the second to the right,
            // so their heads stay apart.
            const double px = pane.left() + pane.width() * (s == 0 ? b.rng.range(0.2, 0.4) : b.rng.range(0.6, 0.8));
            const double hh = pane.height() * b.rng.range(0.13, 0.17);
            QPainterPath p;
            p.addEllipse(QPointF(px, pane.bottom() - pane.height() * 0.55), hh, hh * 1.1);
            p.addRoundedRect(QRectF(px - hh * 1.8, pane.bottom() - pane.height() * 0.38, hh * 3.6, pane.height() * 0.4), 1.5, 1.5);
            L.fill(p.simplified(), Colours::mix(pickOf({QColor(50, 40, 50), QColor(90, 50, 50), QColor(40, 50, 80)}, b.rng), light, 0.15), Material::Plain, Relief::flat(6.2));
            if (b.rng.chance(0.3))   // a hat
                L.fill(rect(QRectF(px - hh * 1.3, pane.bottom() - pane.height() * 0.55 - hh * 1.1, hh * 2.6, hh * 0.5)), QColor(40, 36, 40), Material::Cloth, Relief::flat(6.3));
        }
        if (door)
            L.fill(rect(QRectF(pane.center().x() - 0.3, pane.top(), 0.6, pane.height())), Colours::shade(body, 0.7), Material::Metal, Relief::flat(7));
        b.glows.shape(rect(pane), 2, Colours::alpha(light, 0.3));
    }
    // Its number over the front window, the headlamp, the tail lamp.
    const QRectF board(x0 + 4, shell.top() + 1.2, ww * 0.9, h * 0.11);
    L.fill(rect(board), QColor(250, 230, 150), Material::Plain, Relief::flat(7));
    L.fill(word(QStringLiteral("7 ВОКЗАЛ"), board.adjusted(0.5, 0.4, -0.5, -0.4)), QColor(30, 30, 30), Material::Plain, Relief::flat(7.2));
    b.glows.halo(board.center(), board.width() * 0.7, QColor(255, 230, 150, 70));
    L.fill(ellipse(QPointF(x0 + 1.5, shell.bottom() - h * 0.18), 1.6, 1.6), QColor(255, 250, 220), Material::Plain, Relief::flat(8));
    b.glows.halo(QPointF(x0 + 1.5, shell.bottom() - h * 0.18), 16, QColor(255, 240, 200, 130));
    L.fill(ellipse(QPointF(x0 + l - 1.5, shell.bottom() - h * 0.18), 1.2, 1.4), QColor(255, 60, 50), Material::Plain, Relief::flat(8));
    b.glows.halo(QPointF(x0 + l - 1.5, shell.bottom() - h * 0.18), 8, QColor(255, 50, 40, 120));
    // Bogies with their wheels on the rails.
    for (double wx : {0.2, 0.8}) {
        L.fill(rounded(QRectF(x0 + l * wx - l * 0.1, floor - 1, l * 0.2, 4), 1), QColor(36, 36, 42), Material::Metal, Relief::round(6, 1, 2));
        // The wheel radius equals the height of its centre above the ground; change both 3.4
        // values together.
        wheel(b, QPointF(x0 + l * (wx - 0.055), y - 3.4), 3.4);
        wheel(b, QPointF(x0 + l * (wx + 0.055), y - 3.4), 3.4);
    }
    // Filled last, this strip hides the tops of the wheels and bogies where they meet the body.
    L.fill(rect(QRectF(x0 + 2, floor - 0.5, l - 4, 1.6)), Colours::shade(body, 0.6), Material::Metal, Relief::flat(4));
}

} // namespace zorvik::art::nightcity
