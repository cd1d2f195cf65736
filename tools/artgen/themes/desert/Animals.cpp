/*
 * Draws a camel or a goat on a lit layer from outlines given as fractions of the size S, with the
 * origin on the ground and y negative upwards. One transform moves the shapes to the base point
 * and mirrors them for an animal facing left, so the coordinates are all written for one facing
 * right. Parts are laid from far to near: shadow, far legs, body, neck and head, near legs, then
 * the camel's load or cloth. The random stream is taken by value and feeds colour and pose alike,
 * so an extra draw early on changes the looks that come after it.
 */
#include "Common.h"


#include <cmath>

// Camels of the caravan, standing or couched, each with its own coat and saddle cloth.
namespace zorvik::art::desert {

// One outline serves both postures: the body, neck and load hang from -LH, so couching the camel
// just lowers LH from 0.55 to 0.12 and swaps the four jointed legs for folded ones. A laden camel
// gets bundles and no saddle cloth; an unladen one may get a cloth.
void camel(LitLayer& l, Rng r, QPointF base, double S, bool facingLeft, bool sitting, bool laden)
{
    const QColor coat = vary(Colours::pick({QColor(158, 110, 64), QColor(132, 90, 56), QColor(180, 134, 86), QColor(112, 80, 54), QColor(196, 160, 110)}, r), r, 0.05, 0.008);
    // The far legs use this darker coat, which sets them behind the near pair.
    const QColor far = Colours::shade(coat, 0.78);
    QTransform t;
    t.translate(base.x(), base.y());
    t.scale(facingLeft ? -1 : 1, 1);
    // P takes fractions and multiplies by S itself, while map expects a path already in multiples
    // of S. Passing scaled points to P would apply S twice.
    auto P = [&](double x, double y) { return t.map(QPointF(x * S, y * S)); };
    auto map = [&](const QPainterPath& p) { return t.map(p); };
    const double LH = sitting ? 0.12 : 0.55;   // height of the belly above the ground
    // Crest height that the other parts are set against: far and folded legs use about half of it,
    // the pack and the cloth add to it. For S = 100 it is 17.
    const double z = 5 + S * 0.12;             // the body's crest
    l.contactShadow(P(0.05, 0.01), S * 0.6, S * 0.12, sitting ? 0.7 : 0.55);

    // A walking stride: each leg swings its own way, so the four never stand in a row.
    const double stride = sitting ? 0 : r.range(0.5, 1.0) * (r.chance(0.25) ? 0.3 : 1.0);
    // Builds one leg from hip to pad, with x as the hip's place along the body and swing as its
    // share of the stride. The joint moves by 0.05 or 0.07 of the swing and the fetlock by 0.15,
    // so the foot travels furthest. At full stride a hind leg at -0.16 with swing 0.6 puts its
    // fetlock at -0.16 + 0.09 - 0.01 = -0.08.
    auto leg = [&](double x, bool hind, double swing, const QColor& c) {
        // A front leg: forearm, the knee half way down, the cannon, a fetlock and a broad pad.
        // A hind leg: a thick thigh into the body, the hock pointing back, then the cannon.
        swing *= stride;
        const QPointF top(x * S, (-LH + 0.06) * S);
        const QPointF joint = hind ? QPointF((x - 0.06 + swing * 0.05) * S, -LH * 0.42 * S) : QPointF((x + swing * 0.07) * S, -LH * 0.46 * S);
        const QPointF fetlock((x + swing * 0.15 + (hind ? -0.01 : 0.01)) * S, -0.045 * S);
        // The fetlock sits 0.045 S above the ground and the foot is the same amount lower, so the
        // foot lands at y = 0 whatever the swing.
        const QPointF foot = fetlock + QPointF(0.035 * S, 0.045 * S);
        // Control points a third and two thirds of the way along the straight line from a to b
        // keep the limb straight, so taper gives a plain wedge from w0 to w1.
        auto seg = [&](QPointF a, QPointF b, double w0, double w1) {
            l.fill(map(taper(a, a + (b - a) * 0.33, a + (b - a) * 0.66, b, w0, w1, 8)), c, Material::Fur, Relief::round(z * 0.6, S * 0.025));
        };
        // The leg's top lies just under the belly line, so this muscle has to reach up into the
        // body. Without it the limb would seem to start below the trunk.
        if (hind)
            l.fill(map(ellipse(top + QPointF(0, -0.02 * S), S * 0.11, S * 0.14)), c, Material::Fur, Relief::round(z * 0.62, S * 0.06));
        else   // the forearm's heavy muscle under the chest
            l.fill(map(ellipse(top + QPointF(0.01 * S, -0.01 * S), S * 0.075, S * 0.11)), c, Material::Fur, Relief::round(z * 0.62, S * 0.05));
        seg(top, joint, S * (hind ? 0.13 : 0.1), S * 0.055);
        // The cannon and pastern in one sinewy stroke from the joint down to the pad.
        QPainterPath lower(joint);
        lower.lineTo(fetlock);
        lower.lineTo(foot);
        l.stroke(map(lower), S * 0.045, c, Material::Fur, z * 0.6, Qt::RoundCap, z * 0.3);
        l.paint(map(ellipse(joint, S * 0.03, S * 0.035)), Colours::alpha(Colours::shade(c, 1.12), 0.6));
        // The pad is centred just above the ground line and dips slightly under it, which settles
        // the foot into the contact shadow.
        l.fill(map(ellipse(foot + QPointF(0.01 * S, -0.008 * S), S * 0.055, S * 0.022)), Colours::shade(c, 0.7), Material::Plain, Relief::round(z * 0.4, S * 0.02));
    };
    // The far pair must come before the body, which then hides the tops of these legs. The swings
    // run against those of the near pair, 0.6 against -0.5 behind and -0.5 against 0.7 in front,
    // so the feet of a pair separate.
    if (!sitting) {
        leg(-0.16, true, 0.6, far);
        leg(0.38, false, -0.5, far);
    }
    // The tail.
    l.stroke(map(curve(QPointF(-0.46 * S, (-LH - 0.2) * S), QPointF(-0.52 * S, (-LH - 0.05) * S), QPointF(-0.5 * S, (-LH + 0.08) * S))), S * 0.035,
             Colours::shade(coat, 0.7), Material::Fur, z * 0.7);
    l.fill(map(ellipse(QPointF(-0.5 * S, (-LH + 0.1) * S), S * 0.025, S * 0.05)), Colours::shade(coat, 0.5), Material::Fur, Relief::round(z * 0.7, S * 0.02));
    // Body and hump.
    const double hump = r.range(0.5, 0.6);
    // smoothClosed uses these points as controls and passes through the midpoints between them, so
    // the outline stays inside the hump's control point. With hump at 0.55 the crest reaches only
    // about 0.5 S above -LH.
    QPainterPath body = smoothClosed({QPointF(-0.5 * S, (-LH - 0.12) * S), QPointF(-0.42 * S, (-LH - 0.32) * S), QPointF(-0.06 * S, (-LH - hump) * S),
                                      QPointF(0.3 * S, (-LH - 0.36) * S), QPointF(0.5 * S, (-LH - 0.2) * S), QPointF(0.36 * S, (-LH + 0.04) * S),
                                      QPointF(-0.3 * S, (-LH + 0.04) * S)});
    if (sitting) {
        // Folded legs tucked under the body.
        l.fill(map(taper(QPointF(0.3 * S, -0.08 * S), QPointF(0.45 * S, -0.1 * S), QPointF(0.55 * S, -0.06 * S), QPointF(0.56 * S, -0.02 * S), S * 0.12, S * 0.08, 10)),
               far, Material::Fur, Relief::round(z * 0.5, S * 0.04));
        l.fill(map(ellipse(QPointF(0.56 * S, -0.03 * S), S * 0.06, S * 0.035)), Colours::shade(far, 0.8), Material::Fur, Relief::round(z * 0.5, S * 0.02));
    }
    l.fill(map(body), coat, Material::Fur, Relief::round(z, S * 0.18));
    // Shades the body from light on the crest to dark at the belly. It has to follow the fill,
    // since it changes the colour and leaves the fur's relief as it is. The mirror touches x
    // alone, so the y values from P hold for either facing.
    bands(l, map(body), P(0, -LH - hump).y(), P(0, -LH + 0.05).y(), {Colours::shade(coat, 1.1), Colours::shade(coat, 1.03), coat, Colours::shade(coat, 0.72)}, 8);
    // Shaggier hair on the hump and the upper arm.
    l.paint(map(ellipse(QPointF(-0.06 * S, (-LH - hump + 0.08) * S), 0.16 * S, 0.07 * S)), Colours::alpha(Colours::shade(coat, 0.82), 0.55));
    // A shallow crease cut into the relief marks the shoulder, and must come after the body fill
    // that it cuts into.
    l.carve(map(thin(curve(QPointF(0.32 * S, (-LH - 0.05) * S), QPointF(0.28 * S, (-LH - 0.2) * S), QPointF(0.18 * S, (-LH - 0.3) * S)), S * 0.02)), -0.8);
    // The neck curves down and forward, then up to the head.
    const double headUp = sitting ? r.range(0.55, 0.7) : r.range(0.5, 0.75);
    // Head, eye, mouth, ear and halter are placed relative to this point, so they follow the neck
    // when headUp changes. For a standing camel it lies 1.05 to 1.3 S above the ground.
    const QPointF neckTop(0.74 * S, (-LH - headUp) * S);
    // The neck starts inside the body outline and is filled after it, so its broad root covers the
    // body's front edge.
    l.fill(map(taper(QPointF(0.36 * S, (-LH - 0.22) * S), QPointF(0.62 * S, (-LH - 0.1) * S), QPointF(0.72 * S, (-LH - headUp * 0.5) * S), neckTop,
                     S * 0.2, S * 0.1, 14)),
           coat, Material::Fur, Relief::round(z * 0.9, S * 0.06));
    // Longer, darker hair under the throat and along the neck's front.
    {
        QPainterPath fringe;
        // Seven tufts at t = 0.15 to 0.75 leave the neck's root and the part next to the head
        // bare.
        for (int k = 0; k < 7; ++k) {
            const double t = 0.15 + k * 0.1;
            const double u = 1 - t;
            // The same cubic as the neck, worked out by hand with the same four control points, so
            // a change to the neck's curve has to be made here too. At t = 0.15 the weights are
            // about 0.614, 0.325, 0.057 and 0.003, close to the root.
            const QPointF a = QPointF(0.36 * S, (-LH - 0.22) * S) * (u * u * u) + QPointF(0.62 * S, (-LH - 0.1) * S) * (3 * u * u * t) +
                              QPointF(0.72 * S, (-LH - headUp * 0.5) * S) * (3 * u * t * t) + neckTop * (t * t * t);
            fringe.moveTo(a + QPointF(0.02 * S, 0.03 * S));
            fringe.lineTo(a + QPointF(0.0, 0.09 * S));
        }
        // The floor of 0.6 takes over when S is below 24 and keeps the hair from fading out on a
        // small, distant camel. The halter and the pack ropes have the same floor.
        l.paint(map(thin(fringe, std::max(0.6, S * 0.025))), Colours::alpha(Colours::shade(coat, 0.68), 0.8));
    }
    QPainterPath head = smoothClosed({neckTop + QPointF(-0.06 * S, -0.06 * S), neckTop + QPointF(0.06 * S, -0.085 * S), neckTop + QPointF(0.2 * S, -0.03 * S),
                                      neckTop + QPointF(0.27 * S, 0.02 * S), neckTop + QPointF(0.25 * S, 0.07 * S), neckTop + QPointF(0.12 * S, 0.07 * S),
                                      neckTop + QPointF(0.02 * S, 0.08 * S), neckTop + QPointF(-0.07 * S, 0.04 * S)});
    l.fill(map(head), Colours::shade(coat, 1.04), Material::Fur, Relief::round(z, S * 0.05));
    l.fill(map(ellipse(neckTop + QPointF(-0.03 * S, -0.07 * S), S * 0.022, S * 0.035)), Colours::shade(coat, 0.8), Material::Fur, bump(z + 0.5));
    // The constant 0.3 keeps the eye visible at small sizes: at S = 20 the radii are 0.62 and 0.54
    // instead of 0.32 and 0.24.
    l.paint(map(ellipse(neckTop + QPointF(0.05 * S, -0.035 * S), S * 0.016 + 0.3, S * 0.012 + 0.3)), QColor(30, 20, 16));
    l.paint(map(thin(curve(neckTop + QPointF(0.02 * S, -0.05 * S), neckTop + QPointF(0.05 * S, -0.065 * S), neckTop + QPointF(0.08 * S, -0.05 * S)), 0.5)),
            Colours::shade(coat, 0.6));
    l.paint(map(ellipse(neckTop + QPointF(0.235 * S, 0.0), S * 0.012 + 0.25, S * 0.008 + 0.25)), QColor(50, 34, 26));
    l.paint(map(thin(curve(neckTop + QPointF(0.17 * S, 0.05 * S), neckTop + QPointF(0.22 * S, 0.06 * S), neckTop + QPointF(0.26 * S, 0.045 * S)), 0.6)),
            QColor(60, 40, 30));
    // A halter of rope.
    l.paint(map(thin(line(neckTop + QPointF(0.0, -0.05 * S), neckTop + QPointF(0.02 * S, 0.06 * S)), std::max(0.6, S * 0.018))),
            Colours::pick({QColor(180, 40, 40), QColor(230, 190, 90), QColor(40, 60, 130)}, r));
    // The near legs wait until the body and neck are done, so that their thigh and forearm lie
    // over the flank.
    if (!sitting) {
        leg(-0.3, true, -0.5, coat);
        leg(0.26, false, 0.7, coat);
    } else {
        // The near legs folded: a haunch at the back, a knee jutting forward at the front.
        l.fill(map(ellipse(QPointF(-0.28 * S, -0.12 * S), S * 0.17, S * 0.11)), Colours::shade(coat, 0.95), Material::Fur, Relief::round(z + 0.5, S * 0.08));
        l.fill(map(taper(QPointF(0.22 * S, -0.14 * S), QPointF(0.36 * S, -0.1 * S), QPointF(0.46 * S, -0.05 * S), QPointF(0.5 * S, -0.02 * S), S * 0.11, S * 0.08, 10)),
               coat, Material::Fur, Relief::round(z * 0.7, S * 0.04));
        l.fill(map(ellipse(QPointF(0.5 * S, -0.025 * S), S * 0.065, S * 0.035)), Colours::shade(coat, 0.75), Material::Fur, Relief::round(z * 0.6, S * 0.02));
    }
    if (laden) {
        // Bundles hung either side of the hump, a rolled rug across, all roped on.
        const QColor pack = vary(Colours::pick({QColor(170, 140, 100), QColor(150, 110, 80), QColor(190, 170, 130)}, r), r, 0.06);
        QPainterPath bundle = smoothClosed({QPointF(-0.34 * S, (-LH - 0.5) * S), QPointF(0.1 * S, (-LH - 0.55) * S), QPointF(0.2 * S, (-LH - 0.3) * S),
                                            QPointF(0.1 * S, (-LH - 0.06) * S), QPointF(-0.3 * S, (-LH - 0.08) * S), QPointF(-0.4 * S, (-LH - 0.3) * S)});
        // The pack stands 3 above the body's crest, and the rug, at z + 5, above the pack.
        l.fill(map(bundle), pack, Material::Cloth, Relief::round(z + 3, S * 0.1, z));
        QPainterPath stripes;
        // The stripes run from -0.5 S to 0.5 S, wider than the bundle, and are then cut to its
        // outline so they end exactly at its edge.
        for (int k = 0; k < 3; ++k)
            stripes.addRect(QRectF(-0.5 * S, (-LH - 0.42 + k * 0.12) * S, S, 0.035 * S));
        l.paint(map(stripes.intersected(bundle)), Colours::pick({QColor(150, 40, 36), QColor(40, 60, 110), QColor(220, 180, 90)}, r));
        for (int k = 0; k < 2; ++k)
            l.paint(map(thin(line(QPointF((-0.2 + k * 0.25) * S, (-LH - 0.55) * S), QPointF((-0.18 + k * 0.25) * S, (-LH - 0.08) * S)), std::max(0.6, S * 0.015))),
                    QColor(90, 70, 50));
        // Flat caps give the roll square ends, and the ellipse that follows closes the front one.
        // Its vertical radius of 0.05 S is half the stroke's width of 0.1 S.
        l.stroke(map(line(QPointF(-0.38 * S, (-LH - 0.6) * S), QPointF(0.22 * S, (-LH - 0.62) * S))), S * 0.1,
                 Colours::pick({QColor(150, 32, 40), QColor(34, 56, 110), QColor(170, 80, 40)}, r), Material::Cloth, z + 5, Qt::FlatCap);
        l.fill(map(ellipse(QPointF(0.22 * S, (-LH - 0.62) * S), S * 0.02, S * 0.05)), QColor(60, 30, 30), Material::Cloth, Relief::flat(z + 5));
    } else if (r.chance(0.8)) {
        // A saddle cloth over the hump, with a fringe of tassels: every camel its own.
        const QColor cloth = Colours::pick({QColor(170, 34, 40), QColor(30, 60, 120), QColor(200, 120, 30), QColor(110, 30, 70), QColor(30, 100, 90)}, r);
        const QColor trim = Colours::pick({QColor(236, 204, 120), QColor(240, 232, 210), QColor(30, 30, 40)}, r);
        // The top point follows hump with 0.03 added, so the cloth clears the crest however tall
        // the hump was drawn. At hump 0.55 the smoothed cloth peaks near 0.53 and the body near
        // 0.5.
        QPainterPath blanket = smoothClosed({QPointF(-0.3 * S, (-LH - 0.38) * S), QPointF(-0.06 * S, (-LH - hump - 0.03) * S), QPointF(0.2 * S, (-LH - 0.4) * S),
                                             QPointF(0.22 * S, (-LH - 0.08) * S), QPointF(-0.05 * S, (-LH - 0.04) * S), QPointF(-0.3 * S, (-LH - 0.1) * S)});
        l.fill(map(blanket), cloth, Material::Cloth, Relief::round(z + 1.2, S * 0.08, z));
        QPainterPath border;
        border.addRect(QRectF(-0.4 * S, (-LH - 0.16) * S, 0.7 * S, 0.05 * S));
        l.paint(map(border.intersected(blanket)), trim);
        QPainterPath diamonds;
        // Centres are 0.12 S apart and each diamond is 0.07 S wide, which leaves a gap of 0.05 S.
        // The blanket's outline clips whatever passes its edge.
        for (int k = 0; k < 4; ++k) {
            const QPointF c((-0.2 + k * 0.12) * S, (-LH - 0.27) * S);
            diamonds.addPolygon(QPolygonF({c + QPointF(-0.035 * S, 0), c + QPointF(0, -0.04 * S), c + QPointF(0.035 * S, 0), c + QPointF(0, 0.04 * S)}));
        }
        l.paint(map(diamonds.intersected(blanket)), trim);
        QPainterPath tassels;
        // sin(k) makes the hem uneven without using the random stream, so the tassels hang in the
        // same pattern on every cloth.
        for (int k = 0; k < 6; ++k)
            tassels.addEllipse(QPointF((-0.26 + k * 0.09) * S, (-LH - 0.07 + 0.02 * std::sin(k)) * S), S * 0.018 + 0.3, S * 0.03 + 0.4);
        l.fill(map(tassels), trim, Material::Cloth, bump(z + 1));
    }
}

// Simpler than the camel: a single standing pose with straight legs, and heights measured straight
// from the ground, since there is no second posture to allow for.
void goat(LitLayer& l, Rng r, QPointF base, double S, bool facingLeft)
{
    const QColor coat = vary(Colours::pick({QColor(60, 50, 46), QColor(150, 110, 74), QColor(226, 218, 200), QColor(110, 80, 60)}, r), r, 0.05, 0.01);
    // Drawn early although used much later, so the choice comes right after the coat's draws.
    const bool patched = r.chance(0.5);
    QTransform t;
    t.translate(base.x(), base.y());
    t.scale(facingLeft ? -1 : 1, 1);
    auto map = [&](const QPainterPath& p) { return t.map(p); };
    const double z = 3 + S * 0.12;
    l.contactShadow(t.map(QPointF(0.05 * S, 0)), S * 0.5, S * 0.1, 0.55);
    // Starts at -0.4 S, above the belly edge at -0.34 S, so the near legs overlap the body and the
    // far ones disappear behind it.
    auto leg = [&](double x, const QColor& c) {
        l.fill(map(taper(QPointF(x * S, -0.4 * S), QPointF(x * S, -0.25 * S), QPointF((x + 0.01) * S, -0.12 * S), QPointF(x * S, 0), S * 0.07, S * 0.04, 6)), c,
               Material::Fur, Relief::round(z * 0.6, S * 0.02));
        l.fill(map(ellipse(QPointF(x * S, -0.01 * S), S * 0.035, S * 0.02)), QColor(40, 30, 26), Material::Plain, Relief::flat(z * 0.4));
    };
    leg(-0.22, Colours::shade(coat, 0.75));
    leg(0.2, Colours::shade(coat, 0.75));
    const QPainterPath body = smoothClosed({QPointF(-0.36 * S, -0.45 * S), QPointF(-0.3 * S, -0.62 * S), QPointF(0.2 * S, -0.62 * S), QPointF(0.36 * S, -0.5 * S),
                                            QPointF(0.3 * S, -0.34 * S), QPointF(-0.3 * S, -0.34 * S)});
    l.fill(map(body), coat, Material::Fur, Relief::round(z, S * 0.12));
    // The patch takes the tone opposite to the coat, so it shows on any of them. Before the nudge,
    // the coat (226, 218, 200) has lightness 213 and gets a dark patch, while (150, 110, 74) has
    // 112 and gets a pale one. Clipping to the body keeps the blob from spilling over the back.
    if (patched)
        l.paint(map(blob(QPointF(-0.1 * S, -0.5 * S), S * 0.14, S * 0.08, r, 0.3, 7)).intersected(map(body)),
                coat.lightness() > 128 ? QColor(70, 56, 50) : QColor(230, 224, 210));
    l.stroke(map(line(QPointF(-0.35 * S, -0.58 * S), QPointF(-0.42 * S, -0.68 * S))), S * 0.05, coat, Material::Fur, z);
    // Neck and head, ears, horns swept back, a beard.
    l.fill(map(taper(QPointF(0.26 * S, -0.55 * S), QPointF(0.32 * S, -0.66 * S), QPointF(0.36 * S, -0.74 * S), QPointF(0.4 * S, -0.8 * S), S * 0.16, S * 0.1, 6)), coat,
           Material::Fur, Relief::round(z, S * 0.05));
    const QPainterPath head = smoothClosed({QPointF(0.34 * S, -0.88 * S), QPointF(0.46 * S, -0.86 * S), QPointF(0.56 * S, -0.72 * S), QPointF(0.5 * S, -0.68 * S),
                                            QPointF(0.36 * S, -0.74 * S)});
    l.fill(map(head), Colours::shade(coat, 1.05), Material::Fur, Relief::round(z + 0.5, S * 0.05));
    l.stroke(map(curve(QPointF(0.38 * S, -0.88 * S), QPointF(0.32 * S, -1.02 * S), QPointF(0.22 * S, -0.98 * S))), S * 0.04, QColor(120, 110, 96), Material::Plain, z + 1);
    l.fill(map(ellipse(QPointF(0.33 * S, -0.8 * S), S * 0.07, S * 0.025)), Colours::shade(coat, 0.85), Material::Fur, bump(z + 1, z));
    l.paint(map(ellipse(QPointF(0.44 * S, -0.81 * S), S * 0.015 + 0.25, S * 0.015 + 0.25)), QColor(20, 16, 12));
    l.stroke(map(line(QPointF(0.5 * S, -0.7 * S), QPointF(0.49 * S, -0.62 * S))), S * 0.03, Colours::shade(coat, 0.7), Material::Fur, z);
    // The near legs are set 0.06 S behind and 0.04 S ahead of the far ones, so all four remain
    // visible.
    leg(-0.28, coat);
    leg(0.24, coat);
}

} // namespace zorvik::art::desert
