/*
 * Paints the animals of the ice, with an egg and a heap of fish, as stacked shapes on a LitLayer.
 * Most are laid out around a point on the ground, facing right with up as negative y, and a
 * transform then moves them into place and mirrors them if needed. Measures are mostly fractions
 * of the animal's height or length, so one drawing serves many sizes. Fills give a part its
 * material and relief, while paints add flat marks on top, so parts must come from back to front.
 * Gradients are given in layer coordinates, not in the animal's own.
 */
#include "Facet.h"

#include <QPainterPathStroker>
#include <QTransform>

#include <cmath>

namespace zorvik::art::glacier {

namespace {

QPainterPath mapped(const QTransform& t, const QPainterPath& p) { return t.map(p); }

} // namespace

// Draws one bird standing on foot, h high. A negative facing turns it left, a positive one right,
// and zero shows it from the front, which changes the head, belly, face and flippers. The belly
// pose is a separate short drawing that returns early; the other poses share the upright bird and
// alter only its lean, head, feet, beak, eye or flipper.
void penguin(LitLayer& layer, QPointF foot, double h, SeededRandom rng, Species species, PenguinPose pose, int facing)
{
    const double dir = facing < 0 ? -1 : 1;
    const bool front = facing == 0;
    // Qt applies the last call first: points are turned about the foot, then mirrored, then moved.
    // Because the turn comes before the mirror, a positive lean tips the bird forward whichever
    // way it faces.
    QTransform t;
    t.translate(foot.x(), foot.y());
    t.scale(front ? 1 : dir, 1);
    // Poses without a lean of their own keep this slight tilt. It is drawn for the others too, so
    // the generator advances by this draw in every pose.
    double lean = rng.spread(5);
    if (pose == PenguinPose::Lean)
        lean = rng.range(10, 18);
    // The lying shape is already built level, so a tilt would lift one end off the snow.
    if (pose == PenguinPose::Belly)
        lean = 0;
    if (pose == PenguinPose::Waddle)
        lean = rng.chance(0.5) ? rng.range(7, 12) : -rng.range(7, 12);
    t.rotate(lean);
    const bool emperor = species == Species::Emperor;
    const QColor back = Colours::jitter(emperor ? QColor(44, 50, 64) : QColor(26, 28, 38), rng, 0.02);
    const QColor white = Colours::jitter(QColor(244, 244, 240), rng, 0.01);
    // The relief height grows with the bird and stops at 8: a bird 20 high gets 4.4, and from
    // about 36 upwards they all get 8. Beak and flippers are set relative to this value, so they
    // stay in front of the body at any size.
    const double crest = std::min(h * 0.22, 8.0);
    layer.contactShadow(foot + QPointF(h * 0.12, 0), h * (pose == PenguinPose::Belly ? 0.55 : 0.32), h * 0.07 + 0.8, 0.55);

    if (pose == PenguinPose::Belly) {
        // Lying on its belly, head raised, flippers out: sliding over the snow.
        QPainterPath body = ellipse(QPointF(0, -h * 0.16), h * 0.45, h * 0.17);
        // The raised head is merged into the body before filling, so that the relief rounds one
        // outline with no seam at the neck.
        body = body.united(ellipse(QPointF(h * 0.42, -h * 0.3), h * 0.12, h * 0.11));
        layer.fill(mapped(t, body), back, Material::Fur, Relief::round(crest * 0.7, h * 0.15));
        layer.paint(mapped(t, ellipse(QPointF(-h * 0.02, -h * 0.07), h * 0.4, h * 0.08)), white);
        layer.fill(mapped(t, polygon({QPointF(h * 0.52, -h * 0.32), QPointF(h * 0.66, -h * 0.28), QPointF(h * 0.52, -h * 0.26)})),
                   species == Species::Gentoo ? QColor(230, 90, 40) : QColor(30, 30, 34), Material::Plain, Relief::round(crest * 0.6, 1));
        layer.stroke(mapped(t, curve(QPointF(h * 0.05, -h * 0.18), QPointF(-h * 0.05, -h * 0.05), QPointF(-h * 0.2, h * 0.0))),
                     h * 0.07, back, Material::Plain, crest * 0.5);
        // Nothing below applies to a lying bird, so it has no face marks, eyes or upright
        // flippers.
        return;
    }

    const bool tucked = pose == PenguinPose::Tucked;
    const bool preen = pose == PenguinPose::Preen;
    // Half the body's width, about a quarter of the height; belly and flipper positions are
    // derived from it as well.
    const double bw = h * (emperor ? 0.25 : 0.27);
    const QPointF bodyC(0, -h * 0.42);
    // Preening, the head bows and turns to the flank.
    const QPointF headC = preen ? QPointF(front ? h * 0.08 : h * 0.12, -h * 0.74) : QPointF(front ? 0 : h * 0.05, tucked ? -h * 0.8 : -h * 0.86);
    const double hr = h * (emperor ? 0.12 : 0.14);
    // Feet.
    const QColor feet = species == Species::Emperor ? QColor(40, 38, 40) : QColor(236, 140, 120);
    const bool waddle = pose == PenguinPose::Waddle;
    // While waddling, only the foot with the positive offset is moved, 0.06 h forward and 0.04 h
    // up, as if in mid-step. The feet come before the body, so it overlaps their upper edge.
    for (double fx : {-0.1, 0.08})
        layer.fill(mapped(t, ellipse(QPointF(h * fx + (front ? 0 : h * 0.05) + (waddle && fx > 0 ? h * 0.06 : 0),
                                             -h * 0.015 - (waddle && fx > 0 ? h * 0.04 : 0)), h * 0.07, h * 0.03)), feet, Material::Plain,
                   Relief::round(1, 0.8));
    // The far flipper, then body and head as one silhouette.
    QPainterPath body = smoothClosed({QPointF(0, -h * 0.02), QPointF(bw * 1.05, -h * 0.12), QPointF(bw * 1.02, -h * 0.45),
                                      QPointF(bw * 0.6, -h * 0.72), headC + QPointF(hr * 0.6, 0), headC + QPointF(0, -hr * 1.05),
                                      headC + QPointF(-hr * 0.95, -hr * 0.1), QPointF(-bw * 0.7, -h * 0.68),
                                      QPointF(-bw * 1.05, -h * 0.4), QPointF(-bw * 0.95, -h * 0.1)});
    // The outline's neck and crown points are taken from headC, so the neck follows when the head
    // is tucked or bowed. The added ellipse rounds out the skull within the same silhouette.
    body = body.united(ellipse(headC, hr * 1.08, hr));
    layer.fill(mapped(t, body), back, Material::Fur, Relief::round(crest, bw * 0.9));
    // The white front: turned to the side the bird faces.
    QPainterPath belly;
    // The front view is symmetrical; in the side view the white moves towards positive x, the side
    // the bird faces before mirroring.
    if (front)
        belly = smoothClosed({QPointF(0, -h * 0.03), QPointF(bw * 0.8, -h * 0.15), QPointF(bw * 0.72, -h * 0.5),
                              QPointF(bw * 0.3, -h * 0.72), QPointF(0, -h * 0.76), QPointF(-bw * 0.3, -h * 0.72),
                              QPointF(-bw * 0.72, -h * 0.5), QPointF(-bw * 0.8, -h * 0.15)});
    else
        belly = smoothClosed({QPointF(bw * 0.1, -h * 0.03), QPointF(bw * 0.98, -h * 0.16), QPointF(bw * 0.96, -h * 0.45),
                              QPointF(bw * 0.62, -h * 0.72), QPointF(bw * 0.2, -h * 0.7), QPointF(-bw * 0.15, -h * 0.45),
                              QPointF(-bw * 0.3, -h * 0.15)});
    // Painted, not filled, so the white takes on the roundness already given to the body.
    layer.paint(mapped(t, belly), white);
    // The yellow breast is limited to the part of the belly above 0.58 h. The limiting rectangle
    // goes through the same transform and so tilts with the bird, while the gradient has to be
    // given from foot.y().
    if (emperor)
        bandPaint(layer, mapped(t, belly).intersected(mapped(t, rect(-h, -h, 2 * h, h * 0.42))),
                  vgrad(foot.y() - h * 0.75, foot.y() - h * 0.5, QColor(250, 222, 150), white));
    // Face marks of each kind.
    if (emperor) {
        layer.paint(mapped(t, ellipse(headC + QPointF(front ? 0 : -hr * 0.2, hr * 0.95), hr * (front ? 0.9 : 0.55), hr * 0.45)),
                    QColor(246, 176, 60));
        if (front) {
            layer.paint(mapped(t, ellipse(headC + QPointF(-hr * 0.85, hr * 0.5), hr * 0.3, hr * 0.5)), QColor(250, 190, 70));
            layer.paint(mapped(t, ellipse(headC + QPointF(hr * 0.85, hr * 0.5), hr * 0.3, hr * 0.5)), QColor(250, 190, 70));
        }
    } else if (species == Species::Gentoo) {
        layer.paint(mapped(t, ellipse(headC + QPointF(front ? 0 : -hr * 0.1, -hr * 0.45), hr * (front ? 0.75 : 0.45), hr * 0.18)), white);
    } else {
        // This branch paints its own eyes, a white ring with a dark pupil, two from the front and
        // one from the side. The general eye step further down leaves out Adelie for that reason.
        for (double ex : front ? std::vector<double>{-0.4, 0.4} : std::vector<double>{0.35}) {
            layer.paint(mapped(t, ellipse(headC + QPointF(hr * ex, -hr * 0.15), hr * 0.22, hr * 0.22)), white);
            layer.paint(mapped(t, ellipse(headC + QPointF(hr * ex, -hr * 0.15), hr * 0.09, hr * 0.09)), QColor(20, 20, 26));
        }
    }
    // The beak: a wedge with a dark gape line; preening, it points down into the chest.
    const QColor beak = species == Species::Gentoo ? QColor(236, 96, 40) : QColor(36, 34, 38);
    // Preening is tested before the front view, so a preening bird gets the downward beak from
    // either angle. Only the side view uses reach, which gives the emperor the longer beak.
    QPainterPath bill;
    const double reach = hr * (emperor ? 2.1 : 1.75);
    if (preen)
        bill = polygon({headC + QPointF(hr * 0.2, hr * 0.5), headC + QPointF(hr * 0.75, hr * 0.15), headC + QPointF(hr * 0.35, hr * 1.6)});
    else if (front)
        bill = polygon({headC + QPointF(-hr * 0.28, hr * 0.15), headC + QPointF(hr * 0.28, hr * 0.15), headC + QPointF(0, hr * 0.95)});
    else
        bill = smoothClosed({headC + QPointF(hr * 0.6, -hr * 0.35), headC + QPointF(hr * 1.2, -hr * 0.18), headC + QPointF(reach, hr * 0.12),
                             headC + QPointF(hr * 1.2, hr * 0.3), headC + QPointF(hr * 0.6, hr * 0.38)});
    // Set half a unit above the body's height, so that the beak stands out from the face.
    layer.fill(mapped(t, bill), beak, Material::Plain, Relief::round(crest + 0.5, 0.8, crest * 0.6));
    if (emperor && front && !preen)
        layer.paint(mapped(t, polygon({headC + QPointF(-hr * 0.14, hr * 0.35), headC + QPointF(hr * 0.14, hr * 0.35), headC + QPointF(0, hr * 0.85)})),
                    QColor(238, 120, 70));
    // Eyes: a dark bead with a glint, under the brow.
    if (species != Species::Adelie && h > 9) {
        const double er = std::max(0.6, hr * 0.21);
        const std::vector<double> eyes = front ? std::vector<double>{-0.42, 0.42} : std::vector<double>{preen ? 0.1 : 0.3};
        for (double ex : eyes) {
            const QPointF e = headC + QPointF(hr * ex, -hr * (preen ? 0.0 : 0.2));
            // Ring, bead and glint lie one over the other, from largest to smallest, so their
            // order can't change. The ring keeps a dark eye readable on a dark head.
            layer.paint(mapped(t, ellipse(e, er * 1.6, er * 1.45)), species == Species::Gentoo ? white : QColor(96, 100, 116));
            layer.paint(mapped(t, ellipse(e, er, er)), QColor(12, 12, 16));
            layer.paint(mapped(t, ellipse(e + QPointF(-er * 0.35, -er * 0.35), er * 0.35, er * 0.35)), QColor(240, 240, 240));
        }
    }
    if (emperor && !front && !preen)
        layer.paint(mapped(t, polygon({headC + QPointF(hr * 0.8, hr * 0.1), headC + QPointF(hr * 1.6, hr * 0.17),
                                       headC + QPointF(hr * 0.8, hr * 0.25)})),
                    QColor(238, 120, 70));
    // The near flipper: hanging, or held out.
    const bool up = pose == PenguinPose::FlipperUp;
    // The side is -1 or 1 and mirrors every x offset. A raised flipper ends 0.36 h out and
    // slightly above its root, a hanging one 0.34 h below it. The second curve returns to a point
    // 0.1 h under the root, which gives the flipper its width at the shoulder.
    auto flipper = [&](double side) {
        const QPointF root(side * bw * (front ? 0.9 : 0.1), -h * 0.62);
        const QPointF tip = up ? root + QPointF(side * h * 0.36, -h * 0.06) : root + QPointF(side * h * 0.06, h * 0.34);
        QPainterPath f;
        f.moveTo(root);
        f.quadTo((root + tip) * 0.5 + QPointF(side * h * 0.05, -h * 0.05), tip);
        f.quadTo((root + tip) * 0.5 + QPointF(-side * h * 0.04, h * 0.06), root + QPointF(0, h * 0.1));
        f.closeSubpath();
        layer.fill(mapped(t, f), Colours::shade(back, 1.1), Material::Fur, Relief::round(crest + 1.5, h * 0.04, crest * 0.75));
    };
    // From the front both flippers show, rooted near the body's edges; from the side only one is
    // drawn, rooted close to the middle.
    if (front) {
        flipper(-1);
        flipper(1);
    } else {
        flipper(-1);
    }
}

// Which way the chick looks is drawn at random, as there is no parameter for it. The brown kind
// differs in its fluff colour and goes without the dark cap and white mask.
void chick(LitLayer& layer, QPointF foot, double h, SeededRandom rng, bool brown)
{
    layer.contactShadow(foot + QPointF(h * 0.1, 0), h * 0.35, h * 0.08 + 0.6, 0.5);
    const QColor fluff = Colours::jitter(brown ? QColor(128, 96, 72) : QColor(168, 170, 176), rng, 0.03);
    const double dir = rng.chance(0.5) ? 1 : -1;
    QTransform t;
    t.translate(foot.x(), foot.y());
    t.scale(dir, 1);
    // The same cap of 8 as for the grown birds, but a steeper share of the height, so a small
    // chick still looks plump.
    const double crest = std::min(h * 0.35, 8.0);
    // The slightly uneven blob makes the body fluffy; the head is a plain ellipse joined to it
    // before the fill.
    QPainterPath body = blob(QPointF(0, -h * 0.36), h * 0.33, h * 0.36, rng, 0.06, 10);
    body = body.united(ellipse(QPointF(h * 0.06, -h * 0.8), h * 0.2, h * 0.19));
    layer.fill(t.map(body), fluff, Material::Fur, Relief::round(crest, h * 0.25));
    if (!brown) {
        // A black cap and a white mask, like its parents.
        layer.paint(t.map(ellipse(QPointF(h * 0.06, -h * 0.88), h * 0.2, h * 0.12)), QColor(30, 30, 36));
        layer.paint(t.map(ellipse(QPointF(h * 0.12, -h * 0.78), h * 0.1, h * 0.08)), QColor(245, 245, 245));
    }
    // The eye lies within the white mask and has to come after it, or the mask would cover it.
    layer.paint(t.map(ellipse(QPointF(h * 0.14, -h * 0.82), h * 0.03, h * 0.03)), QColor(15, 15, 20));
    layer.fill(t.map(polygon({QPointF(h * 0.22, -h * 0.8), QPointF(h * 0.34, -h * 0.76), QPointF(h * 0.22, -h * 0.73)})),
               QColor(40, 36, 36), Material::Plain, Relief::round(crest, 0.5, crest * 0.7));
}

// The given point is where the egg rests. Its centre is 0.55 of the size above that and its half
// height 0.58, so the egg sinks a trace into the snow instead of floating.
void egg(LitLayer& layer, QPointF at, double size)
{
    layer.contactShadow(at + QPointF(0.5, 0.2), size * 0.8, size * 0.3, 0.4);
    layer.fill(ellipse(at + QPointF(0, -size * 0.55), size * 0.45, size * 0.58), QColor(238, 230, 214), Material::Plain,
               Relief::round(size * 0.5, size * 0.4));
}

// The belly point is the spot on the ground under the middle of the body. The seal is built with
// its head towards positive x and mirrored when right is false.
void seal(LitLayer& layer, QPointF belly, double len, SeededRandom rng, bool right)
{
    QTransform t;
    t.translate(belly.x(), belly.y());
    t.scale(right ? 1 : -1, 1);
    const QColor fur = Colours::jitter(QColor(92, 96, 106), rng, 0.04);
    const double th = len * 0.24;
    layer.contactShadow(belly + QPointF(len * 0.05, 0), len * 0.55, th * 0.35 + 1, 0.5);
    const bool headUp = rng.chance(0.6);
    // Only this point differs between a raised and a resting head. For a seal 50 long, th is 12
    // and the head sits 16.2 or 6.6 above the ground. Neck, eye and nose are placed from it and
    // follow along.
    const QPointF head(len * 0.44, headUp ? -th * 1.35 : -th * 0.55);
    QPainterPath body;
    // The outline starts at the tail, runs along the back to the head, round the snout, and
    // returns by the chest and belly.
    body.moveTo(-len * 0.5, -th * 0.15);
    body.cubicTo(QPointF(-len * 0.3, -th * 0.9), QPointF(len * 0.15, -th * 1.3), head + QPointF(-th * 0.2, -th * 0.45));
    body.quadTo(head + QPointF(th * 0.45, -th * 0.45), head + QPointF(th * 0.55, th * 0.05));
    body.quadTo(head + QPointF(th * 0.2, th * 0.55), QPointF(len * 0.3, -th * 0.1));
    body.quadTo(QPointF(0, th * 0.05), QPointF(-len * 0.42, 0));
    body.closeSubpath();
    // Hind flippers, then the body.
    layer.fill(t.map(polygon({QPointF(-len * 0.42, -th * 0.2), QPointF(-len * 0.62, -th * 0.55), QPointF(-len * 0.58, th * 0.05)})),
               Colours::shade(fur, 0.85), Material::Plain, Relief::round(2, 1));
    // Sleek skin, paler underneath.
    bandFill(layer, t.map(body), vgrad(belly.y() - th * 1.4, belly.y(), fur, Colours::shade(fur, 1.25)), Material::Fur,
               Relief::round(std::min(th * 0.9, 10.0), th * 0.6));
    // A wet sheen along the back.
    {
        // The open curve is turned into an area by the stroker, since only a path's area can be
        // painted here. Cutting it to the body keeps the highlight off the background, and its
        // partial alpha lets the fur show through.
        QPainterPath sheen;
        sheen.moveTo(-len * 0.3, -th * 0.62);
        sheen.cubicTo(QPointF(-len * 0.1, -th * 1.0), QPointF(len * 0.15, -th * 1.12), head + QPointF(-th * 0.3, -th * 0.3));
        QPainterPathStroker st;
        st.setWidth(th * 0.16);
        st.setCapStyle(Qt::RoundCap);
        layer.paint(t.map(st.createStroke(sheen)).intersected(t.map(body)), QColor(200, 210, 225, 120));
    }
    // Spots, eye, nose, the front flipper.
    for (int i = 0; i < int(len / 4); ++i)
        layer.paint(t.map(ellipse(QPointF(rng.range(-len * 0.4, len * 0.3), -th * rng.range(0.3, 0.8)), rng.range(0.5, 1.3), rng.range(0.4, 0.9))),
                    Colours::alpha(Colours::shade(fur, 0.6), 0.7));
    layer.paint(t.map(ellipse(head + QPointF(th * 0.15, -th * 0.15), th * 0.1, th * 0.1)), QColor(12, 12, 16));
    layer.paint(t.map(ellipse(head + QPointF(th * 0.52, th * 0.0), th * 0.07, th * 0.06)), QColor(20, 18, 20));
    // Comes after the spots so that none lie on the flipper, and is set one unit above the body's
    // relief to read as nearer.
    layer.fill(t.map(ellipse(QPointF(len * 0.18, -th * 0.2), th * 0.35, th * 0.14)), Colours::shade(fur, 0.9), Material::Plain,
               Relief::round(std::min(th * 0.9, 10.0) + 1, 1, 4));
}

// Built like the seal but heavier, with a thickness of 0.38 of the length. The generator is used
// only for the hide's tint, so two walruses of the same size and direction have the same shape.
void walrus(LitLayer& layer, QPointF belly, double len, SeededRandom rng, bool right)
{
    QTransform t;
    t.translate(belly.x(), belly.y());
    t.scale(right ? 1 : -1, 1);
    const QColor hide = Colours::jitter(QColor(160, 112, 88), rng, 0.04);
    const double th = len * 0.38;
    layer.contactShadow(belly + QPointF(len * 0.08, 0), len * 0.6, th * 0.25 + 1, 0.55);
    const QPointF head(len * 0.36, -th * 0.95);
    QPainterPath body = smoothClosed({QPointF(-len * 0.5, -th * 0.1), QPointF(-len * 0.4, -th * 0.7), QPointF(-len * 0.05, -th * 1.0),
                                      head + QPointF(-th * 0.2, -th * 0.35), head + QPointF(th * 0.3, -th * 0.2),
                                      head + QPointF(th * 0.38, th * 0.25), QPointF(len * 0.35, -th * 0.1), QPointF(0, th * 0.05)});
    bandFill(layer, t.map(body), vgrad(belly.y() - th, belly.y(), Colours::shade(hide, 1.1), Colours::shade(hide, 0.82)), Material::Fur,
               Relief::round(std::min(th * 0.6, 13.0), th * 0.5));
    // Skin folds.
    for (int i = 0; i < 3; ++i) {
        // Three folds, at -0.2, -0.06 and 0.08 of the length, lie on the trunk behind the head.
        // Each curve is widened to 0.8 before it is cut in. Its bow of 2 is a fixed amount that
        // does not grow with the animal.
        const double x = -len * 0.2 + i * len * 0.14;
        QPainterPathStroker st;
        st.setWidth(0.8);
        layer.carve(t.map(st.createStroke(curve(QPointF(x, -th * 0.9), QPointF(x - 2, -th * 0.5), QPointF(x, -th * 0.1)))), -0.8);
    }
    // Whisker pad, tusks, eye, front flipper.
    const QPointF muzzle = head + QPointF(th * 0.32, th * 0.12);
    // The pad is raised above the body by 1.5, and the tusks that follow by 2, so they stand in
    // front of it.
    layer.fill(t.map(ellipse(muzzle, th * 0.2, th * 0.15)), Colours::shade(hide, 1.2), Material::Plain,
               Relief::round(std::min(th * 0.6, 13.0) + 1.5, 1.5, 8));
    // The tusks start inside the pad, so no gap shows, and end 0.6 th below its centre. With a
    // length of 50 that leaves their tips about 4.4 above the ground.
    for (double dx : {-0.07, 0.07})
        layer.fill(t.map(polygon({muzzle + QPointF(th * (dx - 0.03), th * 0.1), muzzle + QPointF(th * (dx + 0.04), th * 0.1),
                                  muzzle + QPointF(th * (dx + 0.02), th * 0.6)})),
                   QColor(246, 238, 218), Material::Plain, Relief::round(std::min(th * 0.6, 13.0) + 2, 0.7, 8));
    layer.paint(t.map(ellipse(head + QPointF(th * 0.05, -th * 0.12), th * 0.05, th * 0.05)), QColor(20, 14, 12));
    layer.fill(t.map(ellipse(QPointF(len * 0.2, -th * 0.05), th * 0.3, th * 0.1)), Colours::shade(hide, 0.8), Material::Plain,
               Relief::round(3, 1.5));
}

void fishPile(LitLayer& layer, QPointF at, double size, SeededRandom rng)
{
    // Each later fish is given 0.4 more height than the one before, from 1.5 up to 3.1, so the
    // heap builds up in drawing order.
    for (int i = 0; i < 5; ++i) {
        const QPointF c = at + QPointF(rng.spread(size * 0.5), -rng.range(0, size * 0.3));
        const double l = size * rng.range(0.4, 0.6), a = rng.spread(40);
        // Each fish is turned about its own centre, so the tilt does not move it out of the heap.
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(a);
        QPainterPath f = smoothClosed({QPointF(-l * 0.5, 0), QPointF(0, -l * 0.18), QPointF(l * 0.5, 0), QPointF(0, l * 0.16)});
        // The tail's tip lies a little inside the body's end, so the union forms one closed
        // silhouette.
        f = f.united(polygon({QPointF(-l * 0.45, 0), QPointF(-l * 0.7, -l * 0.16), QPointF(-l * 0.7, l * 0.16)}));
        // The gradient is tied to the fish's centre in the layer and doesn't turn with the fish,
        // so the darker tone stays uppermost at any tilt.
        bandFill(layer, t.map(f), vgrad(c.y() - l * 0.2, c.y() + l * 0.2, QColor(150, 170, 190), QColor(225, 232, 238)), Material::Metal,
                   Relief::round(1.5 + i * 0.4, l * 0.12, i * 0.4));
    }
}

// Draws a dog either curled up, in four cases out of ten, or standing with its tail over its back.
// Both share the coat, the pale tone and the relief height chosen at the start; the curled drawing
// returns before the standing one begins.
void husky(LitLayer& layer, QPointF foot, double len, SeededRandom rng, bool right)
{
    QTransform t;
    t.translate(foot.x(), foot.y());
    t.scale(right ? 1 : -1, 1);
    const QColor coat = Colours::jitter(Colours::pick({QColor(118, 118, 124), QColor(56, 56, 62), QColor(150, 102, 66), QColor(200, 182, 150)}, rng), rng, 0.03);
    const QColor pale(238, 236, 232);
    const double h = len * 0.62;   // height at the withers
    const double crest = std::min(len * 0.3, 7.0);
    if (rng.chance(0.4)) {
        // Lying curled on the snow: a low round back, the head on the forepaws, the tail round the nose.
        layer.contactShadow(foot + QPointF(len * 0.1, 0), len * 0.5, len * 0.12 + 0.8, 0.55);
        // The curled dog is measured against this lower height, a little over half of the standing
        // h.
        const double lh = len * 0.34;
        layer.fill(t.map(blob(QPointF(-len * 0.05, -lh * 0.5), len * 0.36, lh * 0.52, rng, 0.05, 9)), coat, Material::Fur, Relief::round(crest, lh * 0.45));
        layer.paint(t.map(ellipse(QPointF(len * 0.0, -lh * 0.16), len * 0.28, lh * 0.16)), pale);
        layer.fill(t.map(ellipse(QPointF(-len * 0.22, -lh * 0.38), len * 0.14, lh * 0.34)), Colours::shade(coat, 1.06), Material::Fur,
                   Relief::round(crest + 0.8, len * 0.08, crest * 0.6));
        layer.stroke(t.map(line(QPointF(len * 0.18, -lh * 0.12), QPointF(len * 0.44, -lh * 0.1))), len * 0.08, pale, Material::Fur, crest * 0.5);
        // The head is drawn after the pale forepaws, so that it rests on them, and its muzzle,
        // ears and nose are all placed from this point.
        const QPointF head(len * 0.36, -lh * 0.5);
        layer.fill(t.map(blob(head, len * 0.14, lh * 0.32, rng, 0.03, 8)), coat, Material::Fur, Relief::round(crest + 1, len * 0.08, crest * 0.5));
        layer.fill(t.map(smoothClosed({head + QPointF(len * 0.05, -lh * 0.02), head + QPointF(len * 0.22, lh * 0.1), head + QPointF(len * 0.21, lh * 0.26),
                                       head + QPointF(len * 0.05, lh * 0.28)})),
                   Colours::mix(coat, pale, 0.55), Material::Fur, Relief::round(crest + 1.5, 1, crest));
        for (double ex : {-0.09, 0.01})
            layer.fill(t.map(polygon({head + QPointF(len * ex, -lh * 0.2), head + QPointF(len * (ex + 0.08), -lh * 0.22), head + QPointF(len * (ex + 0.02), -lh * 0.55)})),
                       coat, Material::Fur, Relief::round(crest + 2, 1, crest));
        layer.paint(t.map(ellipse(head + QPointF(len * 0.2, lh * 0.13), len * 0.025, len * 0.022)), QColor(20, 18, 18));
        QPainterPath tail;
        tail.moveTo(-len * 0.38, -lh * 0.3);
        tail.cubicTo(QPointF(-len * 0.5, -lh * 0.05), QPointF(-len * 0.1, lh * 0.02), QPointF(len * 0.2, -lh * 0.04));
        // The tail comes last, so that it wraps over the haunch and belly instead of vanishing
        // behind them.
        layer.stroke(t.map(tail), len * 0.11, coat, Material::Fur, crest * 0.7);
        return;
    }
    layer.contactShadow(foot + QPointF(len * 0.1, 0), len * 0.55, len * 0.1 + 0.8, 0.5);
    // Far legs, then body, near legs, each leg a little bent.
    auto leg = [&](double x, double lean, const QColor& c, double height) {
        // A leg starts at 0.62 h, above most of the belly line, so its top end merges with the
        // body. The lean pushes the middle of the leg sideways, and the paw keeps 0.4 of that
        // shift, which gives the bend.
        QPainterPath p;
        p.moveTo(len * x, -h * 0.62);
        p.quadTo(QPointF(len * (x + lean), -h * 0.3), QPointF(len * (x + lean * 0.4), -0.7));
        layer.stroke(t.map(p), len * 0.095, c, Material::Fur, height);
    };
    // The far legs are darker, at half the relief height, and drawn before the body, which then
    // covers their tops.
    leg(-0.24, -0.05, Colours::shade(coat, 0.8), crest * 0.5);
    leg(0.3, 0.03, Colours::shade(coat, 0.8), crest * 0.5);
    // A deep chest, a tucked belly, the back sloping to the tail.
    QPainterPath body = smoothClosed({QPointF(-len * 0.42, -h * 0.92), QPointF(0, -h * 0.98), QPointF(len * 0.3, -h * 1.04),
                                      QPointF(len * 0.44, -h * 0.8), QPointF(len * 0.36, -h * 0.46), QPointF(len * 0.1, -h * 0.5),
                                      QPointF(-len * 0.22, -h * 0.56), QPointF(-len * 0.44, -h * 0.62)});
    layer.fill(t.map(body), coat, Material::Fur, Relief::round(crest, h * 0.3));
    layer.paint(t.map(smoothClosed({QPointF(len * 0.12, -h * 0.56), QPointF(len * 0.36, -h * 0.5), QPointF(len * 0.44, -h * 0.78),
                                    QPointF(len * 0.3, -h * 0.72), QPointF(len * 0.14, -h * 0.64)})),
                pale);
    // The near haunch, then the near legs.
    layer.fill(t.map(ellipse(QPointF(-len * 0.3, -h * 0.72), len * 0.13, h * 0.24)), Colours::shade(coat, 1.05), Material::Fur,
               Relief::round(crest + 0.6, len * 0.08, crest * 0.7));
    const QColor stocking = Colours::mix(coat, pale, 0.45);
    // The near legs come after the body and haunch and stand 0.5 above the body's height. Above
    // them the tail is set at 1, the skull at 1.5, and muzzle and ears at 2, so the parts step
    // towards the viewer.
    leg(-0.34, -0.06, stocking, crest + 0.5);
    leg(0.22, 0.04, stocking, crest + 0.5);
    // A tail curled over the back.
    QPainterPath tail;
    // The tail starts inside the rump, so its round end doesn't show as a separate knob.
    tail.moveTo(-len * 0.4, -h * 0.9);
    tail.cubicTo(QPointF(-len * 0.64, -h * 1.2), QPointF(-len * 0.5, -h * 1.5), QPointF(-len * 0.26, -h * 1.22));
    layer.stroke(t.map(tail), len * 0.13, coat, Material::Fur, crest + 1);
    // A thinner, pale streak lies along the curl and is set higher than the tail itself, so that
    // it stays visible on it.
    layer.stroke(t.map(curve(QPointF(-len * 0.5, -h * 1.34), QPointF(-len * 0.4, -h * 1.45), QPointF(-len * 0.28, -h * 1.24))), len * 0.05, pale,
                 Material::Fur, crest + 1.6);
    // The head held forward at the level of the back: skull, muzzle, pricked ears, a pale mask.
    const QPointF head(len * 0.5, -h * 1.12);
    layer.fill(t.map(blob(head, len * 0.16, h * 0.22, rng, 0.03, 8)), coat, Material::Fur, Relief::round(crest + 1.5, len * 0.1, crest * 0.5));
    layer.fill(t.map(smoothClosed({head + QPointF(len * 0.06, -h * 0.02), head + QPointF(len * 0.26, h * 0.04), head + QPointF(len * 0.27, h * 0.14),
                                   head + QPointF(len * 0.08, h * 0.2)})),
               Colours::mix(coat, pale, 0.55), Material::Fur, Relief::round(crest + 2, 1, crest));
    // The mask is flat paint over the skull and comes before the ears and eye, which would
    // otherwise risk being tinted by it.
    layer.paint(t.map(ellipse(head + QPointF(-len * 0.02, h * 0.02), len * 0.07, h * 0.1)), pale);
    for (double ex : {-0.11, 0.0})
        layer.fill(t.map(polygon({head + QPointF(len * ex, -h * 0.14), head + QPointF(len * (ex + 0.09), -h * 0.16),
                                  head + QPointF(len * (ex + 0.03), -h * 0.42)})),
                   coat, Material::Fur, Relief::round(crest + 2, 1, crest));
    // The nose sits at the very tip of the muzzle, so it has to move with the muzzle's outline if
    // that is changed.
    layer.paint(t.map(ellipse(head + QPointF(len * 0.245, h * 0.07), len * 0.03, len * 0.025)), QColor(20, 18, 18));
    layer.paint(t.map(ellipse(head + QPointF(len * 0.09, -h * 0.05), len * 0.022, len * 0.02)), QColor(40, 70, 110));
}

} // namespace zorvik::art::glacier
