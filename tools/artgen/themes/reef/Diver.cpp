/*
 * Paints a swimming diver with a lit torch and a trail of bubbles into a LitLayer. The figure is
 * laid out in unit coordinates along x, with the head forward, and one transform leans, mirrors
 * and places it. Far limbs go down first, then tank, torso, near leg, head gear and near arm, so
 * the order of blocks decides what hides what. Two local lambdas build the limbs and fins, and the
 * near-side outlines are kept to clip the suit's stripe and strap.
 */
#include "Reef.h"

#include "Colours.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace zorvik::art::reef {

void diver(LitLayer& layer, SeededRandom rng, QPointF centre, double length, bool facingLeft)
{
    QTransform t;
    t.translate(centre.x(), centre.y());
    // The lean is centred on -6 degrees and applied after the mirroring done by the scale below,
    // since Qt runs these calls in reverse order on a point.
    t.rotate(rng.spread(6) - 6);
    t.scale(facingLeft ? -length : length, length);
    const QColor suit = vary(QColor(34, 44, 62), rng, 0.03);
    const QColor trim = Colours::pick({QColor(240, 200, 40), QColor(230, 90, 50), QColor(60, 170, 220)}, rng);
    const QColor skin = vary(QColor(226, 176, 140), rng, 0.04);
    const double crest = std::min(12.0, length * 0.07);
    // Fills a tapered limb from a to b, with c as the bend between them, and returns the mapped
    // outline for later clipping. The rounding follows the limb's mean width: 0.13 and 0.1 give
    // about 0.05 of length.
    const auto tube = [&](QPointF a, QPointF c, QPointF b, double w0, double w1, const QColor& col, double hgt) {
        const QPainterPath m = t.map(taper(a, c, b, w0, w1));
        layer.fill(m, col, Material::Cloth, Relief::round(hgt, length * (w0 + w1) * 0.22));
        return m;
    };
    // The blade is drawn from the ankle towards negative x, placed by f in unit coordinates and
    // only then mapped by t. The angle is therefore mirrored along with the diver.
    const auto fin = [&](QPointF ankle, double angle, double flex, const QColor& col, double hgt) {
        QTransform f;
        f.translate(ankle.x(), ankle.y());
        f.rotate(angle);
        QPainterPath blade;
        // The blade flexes: its tip trails behind the stroke.
        blade.moveTo(0, -0.02);
        // The flex counts once at the middle and 2.2 times at the end, so the blade bends
        // progressively. Its sign opposes the leg's motion: positive for the rising far leg,
        // negative for the near one driving down.
        blade.quadTo(-0.12, -0.035 + flex, -0.23, -0.04 + flex * 2.2);
        blade.quadTo(-0.26, flex * 2.2, -0.23, 0.04 + flex * 2.2);
        blade.quadTo(-0.12, 0.03 + flex, 0, 0.025);
        blade.closeSubpath();
        layer.fill(t.map(f.map(blade)), col, Material::Plain, Relief::round(hgt, length * 0.012));
        QPainterPath rib;
        rib.moveTo(-0.02, 0);
        rib.quadTo(-0.1, flex, -0.2, flex * 2);
        QPainterPathStroker s;
        s.setWidth(length * 0.008);
        layer.paint(s.createStroke(t.map(f.map(rib))), Colours::alpha(Colours::shade(col, 0.7), 0.7));
    };
    // Far leg, kicking up, and its fin; the far arm.
    // A flutter kick: the far leg sweeps up nearly straight while the near one, bent at the knee,
    // drives down; each fin trails its stroke.
    const double kick = rng.range(0.8, 1.2);
    tube(QPointF(-0.1, -0.01), QPointF(-0.19, -0.03 * kick), QPointF(-0.27, -0.05 * kick), 0.085, 0.065, Colours::shade(suit, 0.8), crest * 0.6);
    tube(QPointF(-0.27, -0.05 * kick), QPointF(-0.34, -0.07 * kick), QPointF(-0.41, -0.09 * kick), 0.065, 0.045, Colours::shade(suit, 0.8), crest * 0.6);
    fin(QPointF(-0.41, -0.09 * kick), 6, 0.012, Colours::shade(trim, 0.7), crest * 0.4);
    tube(QPointF(0.2, 0.02), QPointF(0.27, 0.08), QPointF(0.36, 0.07), 0.05, 0.04, Colours::shade(suit, 0.8), crest * 0.6);
    // The tank on the back, its valve and the hose to the mouth.
    QPainterPath tank;
    tank.addRoundedRect(QRectF(-0.1, -0.135, 0.32, 0.085), 0.042, 0.042);
    // Filled before the torso, so the torso overlaps the tank's lower side and it appears strapped
    // to the back.
    layer.fill(t.map(tank), Colours::shade(trim, 1.05), Material::Metal, Relief::round(crest * 1.1, length * 0.035));
    QPainterPath valve;
    valve.addRoundedRect(QRectF(0.21, -0.12, 0.03, 0.05), 0.01, 0.01);
    layer.fill(t.map(valve), QColor(170, 170, 175), Material::Metal, Relief::round(crest * 1.1, length * 0.008));
    // Torso and near leg, bent at the knee.
    const QPainterPath torso = tube(QPointF(0.24, -0.01), QPointF(0.05, -0.025), QPointF(-0.12, -0.005), 0.13, 0.1, suit, crest);
    const QPainterPath thigh = tube(QPointF(-0.1, 0.0), QPointF(-0.18, 0.03 * kick), QPointF(-0.25, 0.06 * kick), 0.085, 0.07, suit, crest * 0.9);
    const QPainterPath shin = tube(QPointF(-0.25, 0.06 * kick), QPointF(-0.3, 0.1 * kick), QPointF(-0.36, 0.13 * kick), 0.07, 0.05, suit, crest * 0.9);
    fin(QPointF(-0.36, 0.13 * kick), -14, -0.018, trim, crest * 0.5);
    // A stripe down the suit and the jacket's strap.
    QPainterPath stripe;
    stripe.moveTo(0.24, -0.055);
    stripe.lineTo(-0.12, -0.05);
    stripe.lineTo(-0.25, 0.035 * kick);
    stripe.lineTo(-0.36, 0.105 * kick);
    QPainterPathStroker s;
    s.setWidth(length * 0.011);
    // The stripe runs across three separate parts, so it is clipped to their union and must come
    // after them. Its leg points also use kick, which keeps it on the leg in any pose.
    layer.paint(s.createStroke(t.map(stripe)).intersected(torso.united(thigh).united(shin)), trim);
    QPainterPath strap;
    strap.moveTo(0.12, -0.07);
    strap.lineTo(0.1, 0.06);
    QPainterPathStroker ss;
    ss.setWidth(length * 0.022);
    const QPainterPath band = ss.createStroke(t.map(strap)).intersected(torso);
    // The strap brings no rounded profile of its own; the carve that follows works on the same
    // band.
    layer.fill(band, QColor(30, 30, 34), Material::Cloth, Relief::keep());
    layer.carve(band, 0.6);
    // The head in its hood, the face behind a wide mask, the regulator and its hose.
    QPainterPath head;
    head.addEllipse(QPointF(0.31, -0.045), 0.062, 0.056);
    layer.fill(t.map(head), Colours::shade(suit, 0.95), Material::Cloth, Relief::round(crest, length * 0.04));
    QPainterPath face;
    face.addEllipse(QPointF(0.345, -0.03), 0.03, 0.035);
    // The face reaches slightly further forward than the hood, so the clip keeps skin from showing
    // outside it. From here the heights climb from face to mask to lens, matching their stacking.
    layer.fill(t.map(face).intersected(t.map(head)), skin, Material::Plain, Relief::round(crest + 0.3, length * 0.01, crest - 1));
    QPainterPath mask;
    mask.addRoundedRect(QRectF(0.33, -0.085, 0.055, 0.04), 0.012, 0.012);
    layer.fill(t.map(mask), QColor(60, 60, 66), Material::Plain, Relief::round(crest + 1, length * 0.006, crest));
    QPainterPath lens;
    lens.addRoundedRect(QRectF(0.336, -0.08, 0.044, 0.03), 0.009, 0.009);
    layer.fill(t.map(lens), QColor(150, 215, 235), Material::Glass, Relief::round(crest + 1.5, length * 0.004, crest + 1));
    QPainterPath hose;
    hose.moveTo(0.36, 0.0);
    // Ends inside the valve's rectangle, so moving the valve means moving this point. The
    // regulator is filled afterwards and covers the hose's other end.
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
    // Painted after the torch so that the hand appears to close round it.
    layer.fill(t.map(glove), Colours::shade(suit, 0.7), Material::Plain, Relief::round(crest * 1.05, length * 0.01));
    QPainterPath beam;
    beam.moveTo(0.5, 0.035);
    beam.lineTo(0.72, -0.01);
    beam.lineTo(0.74, 0.11);
    beam.lineTo(0.5, 0.055);
    beam.closeSubpath();
    // The gradient's ends are mapped like the beam itself, so the fade follows its lean and
    // direction. Alpha falls from 130 at the torch to 0 at the far end, which leaves no visible
    // edge there.
    QLinearGradient glow(t.map(QPointF(0.5, 0.045)), t.map(QPointF(0.74, 0.05)));
    glow.setColorAt(0, QColor(255, 250, 210, 130));
    glow.setColorAt(1, QColor(255, 250, 210, 0));
    bandPaint(layer, t.map(beam), glow, 8);
    // Only the starting point goes through the transform; bubbles climbs along the layer's own y
    // axis, so the column rises straight up however the diver leans. It ends after 16 bubbles or
    // 1.7 lengths, whichever comes first.
    bubbles(layer, rng.fork(3), t.map(QPointF(0.36, -0.06)), length * 1.7, 16);
}

} // namespace zorvik::art::reef
