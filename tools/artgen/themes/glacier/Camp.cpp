/*
 * Draws the props of a snowy camp, from tents and crates to a hut, vehicles and a small plane,
 * each built from simple shapes on a LitLayer. A prop stands on a base point at ground level and
 * takes its proportions from one or two sizes; y grows downwards, so heights are subtracted. The
 * solid props lay their contact shadow first and then work roughly from back to front, because
 * later shapes hide the loose ends of earlier ones. Fills carry a relief height beside their
 * colour, and details such as planks, seams and openings are then carved or painted on top. Lit
 * hut windows and lanterns can also append their pane rectangles to a caller's list, which
 * glowLights later paints with a QPainter as the final step of light.
 */
#include "Facet.h"

#include <QRadialGradient>
#include <QTransform>

#include <cmath>

namespace zorvik::art::glacier {

namespace {

// Turns a line or outline into the area a round-capped pen of this width would cover. The callers
// need an area because they clip it with intersected or hand it to carve and paint as a shape.
QPainterPath thin(const QPainterPath& p, double width)
{
    QPainterPathStroker st;
    st.setWidth(width);
    st.setCapStyle(Qt::RoundCap);
    return st.createStroke(p);
}

} // namespace

// Sizes follow from width: at 40 the tent is between 19.2 and 24 high. Guy lines go down before
// the dome and the seams, door and snow after it, so the dome hides the upper ends of the lines
// while the details stay visible.
void domeTent(LitLayer& layer, QPointF base, double width, const QColor& colour, SeededRandom rng)
{
    const double h = width * rng.range(0.48, 0.6);
    // The relief grows with the tent but stops at 13. A width of 40 gives 11.2; from about 46.5
    // upwards the cap holds, so a large tent doesn't tower over its neighbours in the relief.
    const double crest = std::min(width * 0.28, 13.0);
    layer.contactShadow(base + QPointF(width * 0.15, 0), width * 0.7, width * 0.12 + 1, 0.5);
    // Guy lines to pegs in the snow.
    for (double side : {-1.0, 1.0}) {
        // This point lies inside the outline, which at mid-curve is already about 0.36 of the
        // width out and 0.78 h up. The dome is filled afterwards and covers the inner end, so the
        // line seems to come from the cloth.
        const QPointF from = base + QPointF(side * width * 0.32, -h * 0.62);
        // The pegs land 0.7 to 0.85 of the width from the centre, past the dome's edge at 0.5. For
        // a width of 40 that is 28 to 34 against 20.
        const QPointF peg = base + QPointF(side * width * rng.range(0.7, 0.85), rng.range(-1, 2));
        layer.stroke(line(from, peg), 0.45, QColor(230, 225, 200), Material::Plain, 1.5);
        layer.fill(rect(peg.x() - 0.5, peg.y() - 2, 1, 2), QColor(120, 120, 128), Material::Metal, Relief::flat(1.5));
    }
    QPainterPath dome;
    // Two mirrored cubics meet at the top. The control points next to the top share its height,
    // which makes the tangent level there and avoids a peak; those next to the ground sit straight
    // above the feet, so the walls start upright.
    dome.moveTo(base.x() - width / 2, base.y());
    dome.cubicTo(QPointF(base.x() - width * 0.5, base.y() - h * 0.75), QPointF(base.x() - width * 0.28, base.y() - h),
                 QPointF(base.x(), base.y() - h));
    dome.cubicTo(QPointF(base.x() + width * 0.28, base.y() - h), QPointF(base.x() + width * 0.5, base.y() - h * 0.75),
                 QPointF(base.x() + width / 2, base.y()));
    dome.closeSubpath();
    layer.fill(dome, colour, Material::Cloth, Relief::round(crest, width * 0.4));
    // Poles crossing over the dome, as seams.
    for (double k : {-0.3, 0.0, 0.3}) {
        // The poles share both feet and differ only in the middle point, which k moves sideways:
        // by -12, 0 and 12 for a width of 40. That point lies above the dome, so the strokes are
        // clipped to the dome before use.
        QPainterPath pole = curve(QPointF(base.x() - width * 0.5, base.y()), QPointF(base.x() + width * k, base.y() - h * 1.35),
                                  QPointF(base.x() + width * 0.5, base.y()));
        // The groove is a little wider than the painted line, which leaves a rim of shaded cloth
        // beside the seam. Negative amounts are used for joints and openings throughout, while the
        // bands of the barrel use a positive one.
        layer.carve(thin(pole, 0.9).intersected(dome), -1.0);
        layer.paint(thin(pole, 0.7).intersected(dome), Colours::alpha(Colours::shade(colour, 0.7), 0.6));
    }
    // A fly sheet patch in a second colour, the door and its zip.
    layer.paint(QPainterPath(dome).intersected(rect(base.x() - width, base.y() - h * 0.2, width * 2, h * 0.2)),
                Colours::shade(colour, 0.78));
    // This is half the door's width, since the path runs from dx - dw to dx + dw. A tent 40 wide
    // gets a door between 14.4 and 20.8 wide.
    const double dw = width * rng.range(0.18, 0.26);
    const double dx = base.x() + rng.spread(width * 0.12);
    QPainterPath door;
    door.moveTo(dx - dw, base.y());
    // The control points are at 0.75 h and the two halves meet at 0.72 h, so the top of the door
    // dips very slightly in the middle instead of forming a smooth arch.
    door.quadTo(QPointF(dx - dw, base.y() - h * 0.75), QPointF(dx, base.y() - h * 0.72));
    door.quadTo(QPointF(dx + dw, base.y() - h * 0.75), QPointF(dx + dw, base.y()));
    door.closeSubpath();
    // Drawn once and kept, because colour and relief must agree: an open door is dark and sunk by
    // 3, a closed one is only a darker shade of the cloth and stays level with it.
    const bool open = rng.chance(0.5);
    layer.paint(door, open ? QColor(40, 34, 30) : Colours::shade(colour, 0.85));
    if (open)
        layer.carve(door, -3);
    layer.paint(thin(door, 0.5), QColor(40, 36, 34, 160));
    // Snow banked round its foot.
    drift(layer, base + QPointF(-width * 0.38, 1), width * 0.35, h * 0.12, rng.fork(3));
}

// Builds the tent as an oblique view: a front triangle, and a copy of its right edge shifted by
// back to form the roof slope. The front is drawn after the slope so that their shared edge
// belongs to the front.
void ridgeTent(LitLayer& layer, QPointF base, double width, const QColor& colour, SeededRandom rng)
{
    const double h = width * rng.range(0.5, 0.62);
    const double depth = width * rng.range(0.45, 0.7);
    layer.contactShadow(base + QPointF(width * 0.3, 0), width * 0.9, width * 0.12 + 1, 0.5);
    const QPointF l = base - QPointF(width / 2, 0), r = base + QPointF(width / 2, 0), apex = base - QPointF(0, h);
    // Depth is shown by moving right and a little up. With a depth of 20 the offset is (20, -5.6),
    // and every far corner is its near corner plus this same offset, which keeps the edges
    // parallel.
    const QPointF back(depth, -depth * 0.28);
    // The roof slope running back to the right, turned away from the sun.
    const QPainterPath side = polygon({apex, apex + back, r + back, r});
    // The two points with their heights set the lean of the face: 11 at the middle of the ridge
    // and 2 at the middle of the foot. The front below runs only from 12 to 10, so it is lit
    // almost as an upright wall.
    tilted(layer, side, Colours::shade(colour, 0.9), Material::Cloth, apex + back * 0.5, 11, r + back * 0.5, 2);
    const QPainterPath front = polygon({l, apex, r});
    tilted(layer, front, colour, Material::Cloth, apex, 12, base, 10);
    const double dw = width * 0.2;
    // A triangle whose tip stays a quarter of h below the apex, so a strip of cloth remains above
    // the opening. At a width of 40 its foot reaches 8 to each side of the centre.
    const QPainterPath door = polygon({base + QPointF(-dw, 0), apex + QPointF(0, h * 0.25), base + QPointF(dw, 0)});
    layer.paint(door, QColor(44, 36, 30));
    layer.carve(door, -3);
    layer.paint(thin(line(apex, apex + back), 1.0), Colours::shade(colour, 0.7));
    // Only three corners get a guy line; the fourth, l + back, falls behind the front triangle.
    // The side of base.x decides the direction, so the left corner pulls left and the two right
    // ones pull right.
    for (const QPointF& p : {l, r, r + back}) {
        layer.stroke(line(p + QPointF(0, -1), p + QPointF(p.x() < base.x() ? -4 : 4, 1)), 0.4, QColor(230, 225, 200), Material::Plain, 1);
    }
    drift(layer, r + back * 0.4 + QPointF(2, 1), depth * 0.7, h * 0.1, rng.fork(5));
}

// Shows three faces, the right side, the lid and the front, joined by the common offset back. The
// front is filled after the other two, then gets its joints, its posts and perhaps a mark.
void crate(LitLayer& layer, QPointF base, double w, double h, SeededRandom rng, const QColor& wood)
{
    const double dep = w * rng.range(0.3, 0.45);
    // For a width of 20 and a dep of 8 this is (5.6, -4). The side face and the lid both use it,
    // which is what makes their far corners meet.
    const QPointF back(dep * 0.7, -dep * 0.5);
    const QColor c = Colours::jitter(wood, rng, 0.04);
    layer.contactShadow(base + QPointF(w * 0.3, 0), w * 0.75, dep * 0.4 + 1, 0.55);
    const double x0 = base.x() - w / 2, y0 = base.y() - h;
    // A crate 16 high gets a relief of 9.6, and from 20 upwards the cap of 12 applies. The parts
    // on the crate are set relative to this value, so they follow when it changes.
    const double top = std::min(h * 0.6, 12.0);
    // The side starts at the height of the front edge and drops by 2.5 towards the back, which
    // turns it slightly away from the viewer in the lighting.
    tilted(layer, polygon({QPointF(x0 + w, y0), QPointF(x0 + w, base.y()), QPointF(x0 + w, base.y()) + back, QPointF(x0 + w, y0) + back}),
           Colours::shade(c, 0.92), Material::Wood, QPointF(x0 + w, y0), top, QPointF(x0 + w, y0) + back, top - 2.5);
    layer.fill(polygon({QPointF(x0, y0), QPointF(x0, y0) + back, QPointF(x0 + w, y0) + back, QPointF(x0 + w, y0)}),
               Colours::shade(c, 1.08), Material::Wood, Relief::flat(top));
    const QPainterPath face = rect(x0, y0, w, h);
    layer.fill(face, c, Material::Wood, Relief::flat(top));
    // Planks and a cross brace, a stencilled mark on some.
    const int planks = std::max(2, int(h / 4));
    // Starting at 1 and stopping before planks carves only the joints between planks, not the
    // outer edges. A height of 16 gives 4 planks and joints at 4, 8 and 12; a height of 6 is
    // raised to the minimum of 2 planks and gets one joint at 3.
    for (int i = 1; i < planks; ++i)
        layer.carve(rect(x0, y0 + h * i / planks - 0.25, w, 0.5), -0.8);
    // fx selects the left or the right corner post. Multiplying by w - 1.6, the width less one
    // post, keeps the right one flush with the edge instead of hanging over it.
    for (double fx : {0.0, 1.0})
        layer.fill(rect(x0 + fx * (w - 1.6), y0, 1.6, h), Colours::shade(c, 0.9), Material::Wood, Relief::flat(top + 0.6));
    // The brace and the mark exclude each other. A crate without a brace gets the mark only if it
    // is wider than 9, so a small one can also stay plain.
    if (rng.chance(0.5))
        layer.stroke(line(QPointF(x0 + 1.5, base.y() - 1.5), QPointF(x0 + w - 1.5, y0 + 1.5)), std::max(1.0, w * 0.08), Colours::shade(c, 0.92),
                     Material::Wood, top + 0.5);
    else if (w > 9) {
        const QColor ink = rng.chance(0.5) ? QColor(160, 40, 30, 170) : QColor(30, 40, 70, 170);
        layer.paint(rect(x0 + w * 0.3, y0 + h * 0.38, w * 0.4, h * 0.1), ink);
        layer.paint(rect(x0 + w * 0.3, y0 + h * 0.56, w * 0.28, h * 0.08), ink);
    }
    // Snow on the lid.
    layer.fill(polygon({QPointF(x0 + 0.5, y0 + 0.3), QPointF(x0, y0) + back * 0.85 + QPointF(1, 0), QPointF(x0 + w, y0) + back * 0.85,
                        QPointF(x0 + w * 0.7, y0 + 0.8)}),
               QColor(248, 251, 255), Material::Snow, Relief::round(top + 1.2, 0.8, top));
}

// An upright barrel and a lying one take separate branches because the shading, the bands and the
// visible end all follow the barrel's long axis. Only the colour, the shadow and the relief cap
// are shared.
void barrel(LitLayer& layer, QPointF base, double w, const QColor& paint, SeededRandom rng, bool lying)
{
    const QColor c = Colours::jitter(paint, rng, 0.04);
    // Here w is the barrel's diameter and not always its drawn width. With w at 20, an upright
    // barrel is 20 wide and 27 high, while a lying one is 27 long and 14.4 high, a little flatter
    // than its diameter.
    const double h = lying ? w * 0.72 : w * 1.35;
    const double len = lying ? w * 1.35 : w;
    layer.contactShadow(base + QPointF(len * 0.2, 0), len * 0.7, w * 0.18 + 1, 0.55);
    const double crest = std::min(w * 0.5, 10.0);
    if (!lying) {
        const QRectF box(base.x() - w / 2, base.y() - h, w, h);
        QPainterPath body;
        body.addRoundedRect(box, w * 0.12, w * 0.12);
        // The shade runs from left to right, across the upright axis, so the flat shape reads as a
        // cylinder. The lying barrel needs the same shade from top to bottom.
        bandFill(layer, body, hgrad(box.left(), box.right(), Colours::shade(c, 1.15), Colours::shade(c, 0.75)), Material::Metal,
                   Relief::round(crest, w * 0.5));
        for (double f : {0.22, 0.78})
            layer.carve(rect(box.left(), box.top() + h * f - 0.4, w, 0.8), 0.7);
        // The lid's centre is 0.12 w below the top and its half height is 0.14 w, so it rises just
        // past the body and hides the rounded corners' straight edge between them. The snow that
        // follows is smaller and leaves a rim of the lid in view.
        layer.fill(ellipse(QPointF(base.x(), box.top() + w * 0.12), w * 0.48, w * 0.14), Colours::shade(c, 0.9), Material::Metal,
                   Relief::flat(crest));
        layer.fill(ellipse(QPointF(base.x(), box.top() + w * 0.1), w * 0.4, w * 0.1), QColor(248, 251, 255), Material::Snow,
                   Relief::round(crest + 1, 1, crest));
    } else {
        const QRectF box(base.x() - len / 2, base.y() - h, len, h);
        QPainterPath body;
        body.addRoundedRect(box, w * 0.1, w * 0.1);
        bandFill(layer, body, vgrad(box.top(), box.bottom(), Colours::shade(c, 1.15), Colours::shade(c, 0.75)), Material::Metal,
                   Relief::round(crest * 0.8, h * 0.5));
        for (double f : {0.22, 0.78})
            layer.carve(rect(box.left() + len * f - 0.4, box.top(), 0.8, h), 0.7);
        // The visible end is an upright ellipse at the left, from 0.03 w outside the body to 0.23
        // w inside it. That keeps it clear of the first band, which sits at about 0.3 w.
        layer.fill(ellipse(QPointF(box.left() + w * 0.1, base.y() - h / 2), w * 0.13, h * 0.48), Colours::shade(c, 0.85), Material::Metal,
                   Relief::round(crest * 0.8, 1));
    }
}

// Draws from the ground up: runners, posts, deck and then, if asked, the load. The vertical parts
// are multiples of h, which itself is 0.16 of the length, so a length of 60 gives an h of 9.6.
void sledge(LitLayer& layer, QPointF base, double len, SeededRandom rng, bool loaded)
{
    const QColor wood = Colours::jitter(QColor(150, 104, 64), rng, 0.04);
    const double h = len * 0.16;
    layer.contactShadow(base + QPointF(len * 0.1, 0), len * 0.6, len * 0.08 + 1, 0.5);
    // Two runners, the far one a little higher, curled up at the front.
    for (double off : {-len * 0.1, 0.0}) {
        QPainterPath runner;
        // off is negative for the far runner and zero for the near one. At a length of 60 it is
        // -6, which lifts the far runner by 2.4 and, through the translation below, moves it 1.8
        // to the right. It comes first in the list so the near one is drawn over it.
        runner.moveTo(base + QPointF(-len * 0.5, off * 0.4));
        runner.lineTo(base + QPointF(len * 0.38, off * 0.4));
        runner.quadTo(base + QPointF(len * 0.52, off * 0.4), base + QPointF(len * 0.5, -h * 0.9 + off * 0.4));
        layer.stroke(runner.translated(off * -0.3, 0), std::max(0.9, len * 0.025), Colours::shade(wood, 0.8), Material::Wood, 2);
    }
    for (int i = 0; i < 4; ++i) {
        // The posts stand at -0.42, -0.16, 0.10 and 0.36 of the length. They end at 0.8 h, exactly
        // where the lower edge of the deck begins.
        const double x = base.x() - len * 0.42 + i * len * 0.26;
        layer.stroke(line(QPointF(x, base.y()), QPointF(x - 1, base.y() - h * 0.8)), 0.9, Colours::shade(wood, 0.85), Material::Wood, 3);
    }
    layer.fill(polygon({base + QPointF(-len * 0.52, -h * 0.8), base + QPointF(len * 0.42, -h * 0.8), base + QPointF(len * 0.36, -h * 1.2),
                        base + QPointF(-len * 0.46, -h * 1.2)}),
               wood, Material::Wood, Relief::round(4, 1));
    if (loaded) {
        // A load lashed under a tarp: lumps of what is packed beneath, a crate's end out at the back,
        // a rolled mat on top.
        const QColor tarp = Colours::pick({QColor(60, 90, 140), QColor(170, 60, 44), QColor(96, 112, 70), QColor(200, 150, 60)}, rng);
        // The load's lower edge is at 1.15 h, just under the top of the deck at 1.2 h. The small
        // overlap prevents a gap between them.
        const double x0 = base.x() - len * 0.44, x1 = base.x() + len * 0.34, y0 = base.y() - h * 1.15, top = base.y() - h * 2.9;
        // Drawn before the tarp so that the tarp covers most of it. It begins 0.04 of the length
        // behind the load, and that end is what sticks out.
        layer.fill(rect(x0 - len * 0.04, y0 - h * 1.2, len * 0.12, h * 1.2), Colours::shade(wood, 1.1), Material::Wood, Relief::flat(6));
        // The list holds a lower corner, then lumps + 1 points along the top, then the other lower
        // corner. Four lumps therefore make seven points.
        std::vector<QPointF> pts{QPointF(x0, y0)};
        const int lumps = rng.integer(3, 5);
        for (int i = 0; i <= lumps; ++i) {
            const double t = double(i) / lumps;
            // The term with 0.45 lowers the tarp towards its ends: by about 0.4 h at the back and
            // 0.5 h at the front, and by nearly nothing just behind the middle. With the random
            // sag of up to 0.45 h a point can come down to about 1.95 h, still well above the
            // lower edge.
            pts.emplace_back(x0 + (x1 - x0) * t + rng.spread(1.5), top + h * (std::abs(t - 0.45) * 0.9 + rng.range(0, 0.45)));
        }
        pts.emplace_back(x1 + len * 0.02, y0);
        QPainterPath load;
        load.moveTo(pts[0]);
        // Each top point serves as a control point, and each curve ends halfway to the next one.
        // Neighbouring curves thus share a tangent and the tarp has no corners, though it doesn't
        // touch the points themselves. The limit keeps pts[i + 1] valid; the last corner is
        // reached by the straight line after the loop.
        for (std::size_t i = 1; i + 1 < pts.size(); ++i)
            load.quadTo(pts[i], (pts[i] + pts[i + 1]) * 0.5);
        load.lineTo(pts.back());
        load.closeSubpath();
        bandFill(layer, load, vgrad(top, y0, Colours::shade(tarp, 1.1), Colours::shade(tarp, 0.82)), Material::Cloth, Relief::round(8, h * 0.9, 3));
        // Folds where the lashings pull.
        for (double f : {-0.22, 0.05, 0.28}) {
            const double x = base.x() + len * f;
            layer.stroke(line(QPointF(x - 1, top - 1), QPointF(x + 1, y0 + 0.5)), 0.8, QColor(200, 184, 140), Material::Straw, 9.5);
        }
        layer.stroke(line(QPointF(x0 + 1, y0 - h * 0.7), QPointF(x1 - 1, y0 - h * 0.6)), 0.7, QColor(200, 184, 140), Material::Straw, 9);
        if (rng.chance(0.6)) {
            const QColor mat = Colours::pick({QColor(60, 150, 200), QColor(230, 200, 60), QColor(200, 80, 120)}, rng);
            // The mat is 0.26 of the length long, so even at the largest offset it ends at 0.31,
            // before the load's front end at 0.34.
            const double mx = base.x() + len * rng.range(-0.2, 0.05);
            QPainterPath roll;
            roll.addRoundedRect(QRectF(mx, top - h * 0.75, len * 0.26, h * 0.7), h * 0.35, h * 0.35);
            layer.fill(roll, mat, Material::Cloth, Relief::round(11, h * 0.35, 8));
            layer.carve(rect(mx + len * 0.2, top - h * 0.75, 0.5, h * 0.7).intersected(roll), -0.8);
        }
    }
}

// The pole is drawn first, then the cloth from the pole outwards, then the knob that hides the
// joint at the top. The contact shadow has a fixed size because the pole's foot hardly changes
// with h.
void flag(LitLayer& layer, QPointF base, double h, const QColor& cloth, SeededRandom rng, bool right)
{
    // Every sideways offset of the cloth is multiplied by this sign, so one outline serves both
    // directions.
    const double dir = right ? 1 : -1;
    layer.contactShadow(base, 2.5, 1, 0.5);
    layer.stroke(line(base, base + QPointF(0, -h)), std::max(0.9, h * 0.025), QColor(190, 192, 196), Material::Metal, 2);
    const double fw = h * rng.range(0.3, 0.42), fh = h * rng.range(0.18, 0.24);
    const QPointF top = base + QPointF(0, -h + 0.5);
    QPainterPath f;
    f.moveTo(top);
    f.cubicTo(top + QPointF(dir * fw * 0.35, -fh * 0.2), top + QPointF(dir * fw * 0.65, fh * 0.2), top + QPointF(dir * fw, -fh * 0.05));
    f.lineTo(top + QPointF(dir * fw, fh * 0.95));
    // The lower edge is the upper one moved down by fh and walked backwards: 1.2, 0.8 and 0.95
    // here are the -0.2, 0.2 and -0.05 from above plus 1, in matching places. Changing the wave on
    // one edge means changing the other too, or the cloth varies in width.
    f.cubicTo(top + QPointF(dir * fw * 0.65, fh * 1.2), top + QPointF(dir * fw * 0.35, fh * 0.8), top + QPointF(0, fh));
    f.closeSubpath();
    layer.fill(f, cloth, Material::Cloth, Relief::round(2.5, fh * 0.3, 1.5));
    layer.fill(ellipse(top + QPointF(0, -0.8), 1.1, 1.1), QColor(220, 200, 120), Material::Metal, Relief::round(3, 1));
}

// Assembles side wall, front, gable, roof, door, window and stovepipe, each with a relief measured
// from top. glows may be null; it is used only to report a lit window.
void hut(LitLayer& layer, QPointF base, double w, double h, SeededRandom rng, const QColor& wall, bool lit, std::vector<QRectF>* glows)
{
    const QColor c = Colours::jitter(wall, rng, 0.03);
    const double x0 = base.x() - w / 2, y0 = base.y() - h;
    const double dep = w * 0.45;
    // With a width of 40, dep is 18 and this offset is (11.7, -6.3). Side wall, roof and stovepipe
    // all use it, so they agree on where the back of the hut is.
    const QPointF back(dep * 0.65, -dep * 0.35);
    layer.contactShadow(base + QPointF(w * 0.3, 0), w * 0.8, h * 0.15 + 1, 0.55);
    const double top = std::min(w * 0.3, 14.0);
    // The side wall in shade, the front wall facing us with planks.
    tilted(layer, polygon({QPointF(x0 + w, y0), QPointF(x0 + w, base.y()), QPointF(x0 + w, base.y()) + back, QPointF(x0 + w, y0) + back}),
           Colours::shade(c, 0.9), Material::Wood, QPointF(x0 + w, y0), top, QPointF(x0 + w, y0) + back, top - 4);
    layer.fill(rect(x0, y0, w, h), c, Material::Wood, Relief::flat(top));
    // Joints start one plank below the eaves and are 2.2 apart whatever the size, so a taller wall
    // gets more planks and not wider ones.
    for (double y = y0 + 2.2; y < base.y(); y += 2.2)
        layer.carve(rect(x0, y - 0.2, w, 0.4), -0.6);
    // A gable roof: the front gable, then the slope towards the sun under heavy snow.
    const double rise = h * 0.5;
    const QPointF ridgeA(base.x(), y0 - rise);
    layer.fill(polygon({QPointF(x0 - 1.5, y0 + 0.5), ridgeA, QPointF(x0 + w + 1.5, y0 + 0.5)}), Colours::shade(c, 0.95), Material::Wood,
               Relief::flat(top));
    const QPainterPath roof = polygon({ridgeA, ridgeA + back, QPointF(x0 + w + 2, y0 + 1) + back, QPointF(x0 + w + 2, y0 + 1)});
    // The slope falls from top + 5 at the middle of the ridge to top at the middle of the eave.
    // The stovepipe further down is given top + 6 so that it stands above the ridge.
    tilted(layer, roof, QColor(240, 246, 252), Material::Snow, ridgeA + back * 0.5, top + 5, QPointF(x0 + w + 2, y0) + back * 0.5, top);
    QPainterPath front;
    // The rim of snow along the gable goes up to 1.8 above the ridge and comes back 1.8 below it.
    // It is therefore 3.6 thick at the ridge and thins to a point at each eave.
    front.moveTo(QPointF(x0 - 2.5, y0 + 1.5));
    front.lineTo(ridgeA + QPointF(0, -1.8));
    front.lineTo(QPointF(x0 + w + 2.5, y0 + 1.5));
    front.lineTo(ridgeA + QPointF(0, 1.8));
    front.closeSubpath();
    layer.fill(front, QColor(250, 252, 255), Material::Snow, Relief::round(top + 3, 1.5, top));
    icicles(layer, x0 + w + 0.5, x0 + w + dep * 0.6, y0 + 1.5, h * 0.18, rng.fork(2));
    // Door and a window with a frame; lit from inside at night.
    const double dw = w * 0.22, dh = h * 0.72;
    // The door starts at 0.12 to 0.25 of the width and is 0.22 wide, so it ends at 0.47 at the
    // latest. The window starts at 0.6; at a width of 40 that is 18.8 against 24.
    const double dx = x0 + w * rng.range(0.12, 0.25);
    // The frame is filled as a larger rectangle and the leaf is laid into it, set 1 lower in the
    // relief. The window uses the same method, so frame before filling is the order to keep in
    // both.
    layer.fill(rect(dx - 0.8, base.y() - dh - 0.8, dw + 1.6, dh + 0.8), Colours::shade(c, 0.7), Material::Wood, Relief::flat(top + 0.6));
    layer.fill(rect(dx, base.y() - dh, dw, dh), Colours::shade(c, 0.82), Material::Wood, Relief::flat(top - 0.4));
    layer.fill(ellipse(QPointF(dx + dw * 0.8, base.y() - dh * 0.5), 0.5, 0.5), QColor(200, 180, 90), Material::Metal, Relief::flat(top));
    const double ww = w * 0.26, wh = h * 0.32, wx = x0 + w * 0.6, wy = y0 + h * 0.22;
    layer.fill(rect(wx - 1, wy - 1, ww + 2, wh + 2), QColor(236, 232, 222), Material::Wood, Relief::flat(top + 0.8));
    bandFill(layer, rect(wx, wy, ww, wh), lit ? vgrad(wy, wy + wh, QColor(255, 214, 120), QColor(240, 160, 70)) : vgrad(wy, wy + wh, QColor(150, 190, 220), QColor(60, 84, 110)),
               lit ? Material::Plain : Material::Glass, Relief::flat(top - 0.5));
    // Records the pane without its frame, in the same coordinates it was drawn in. A dark window
    // adds nothing, and a null list merely skips the record; the warm gradient is drawn in either
    // case.
    if (lit && glows)
        glows->push_back(QRectF(wx, wy, ww, wh));
    // The glazing bars cross the pane and so have to come after it. Their relief lies between the
    // sunken glass and the raised frame.
    layer.fill(rect(wx + ww / 2 - 0.4, wy, 0.8, wh), QColor(236, 232, 222), Material::Wood, Relief::flat(top + 0.4));
    layer.fill(rect(wx, wy + wh / 2 - 0.4, ww, 0.8), QColor(236, 232, 222), Material::Wood, Relief::flat(top + 0.4));
    layer.fill(rect(wx - 1.5, wy + wh + 0.5, ww + 3, 1.4), QColor(250, 252, 255), Material::Snow, Relief::round(top + 1.5, 0.7, top));
    // A stovepipe.
    const QPointF pipe = ridgeA + back * 0.6 + QPointF(w * 0.18, rise * 0.25);
    layer.fill(rect(pipe.x() - 1.2, pipe.y() - h * 0.28, 2.4, h * 0.28), QColor(70, 70, 76), Material::Metal, Relief::round(top + 6, 1.2, top + 4));
}

// Two legs lean together and crossed braces fill the space between them, followed by the dish and
// the anemometer. The braces compute their own ends, so the taper is written down twice and must
// match.
void mast(LitLayer& layer, QPointF base, double h, SeededRandom rng)
{
    layer.contactShadow(base + QPointF(2, 0), h * 0.12, 2, 0.5);
    const double spread = h * 0.08;
    const QColor red(200, 50, 40), white(236, 236, 236);
    // Each leg starts at spread from the centre and ends at a fifth of it. At a height of 50 that
    // is 4 at the foot and 0.8 at the top.
    for (double s : {-1.0, 1.0})
        layer.stroke(line(base + QPointF(s * spread, 0), base + QPointF(s * spread * 0.2, -h)), 0.9, QColor(200, 200, 204), Material::Metal, 3);
    // Sections are 5 high and only whole ones are drawn: a mast of 42 has 8 sections up to 40, and
    // the last 2 stay without a brace.
    for (int i = 0; i < int(h / 5); ++i) {
        const double y0 = base.y() - i * 5, y1 = y0 - 5;
        // Repeats the taper of the legs for the lower and upper end of a section, so the braces
        // end on the legs. With a height of 50, the section at i = 5 starts 25 up, where the half
        // width is 4 * 0.6 = 2.4.
        const double w0 = spread * (1 - 0.8 * (i * 5) / h), w1 = spread * (1 - 0.8 * ((i + 1) * 5) / h);
        layer.stroke(line(QPointF(base.x() - w0, y0), QPointF(base.x() + w1, y1)), 0.45, i % 2 ? red : white, Material::Metal, 2.5);
        layer.stroke(line(QPointF(base.x() + w0, y0), QPointF(base.x() - w1, y1)), 0.45, i % 2 ? red : white, Material::Metal, 2.5);
    }
    // A dish and a small anemometer.
    const QPointF dish = base + QPointF(-spread * 0.4, -h * 0.62);
    // The left leg is about half of spread from the centre at this height. Moving the dish another
    // 3 to the left puts it on the outside of the mast.
    layer.fill(ellipse(dish + QPointF(-3, 0), 2.2, 4.0), QColor(230, 232, 236), Material::Metal, Relief::round(6, 2));
    const QPointF top = base + QPointF(0, -h);
    layer.stroke(line(top, top + QPointF(0, -4)), 0.6, QColor(90, 90, 96), Material::Metal, 3);
    // The three angles are about a third of a turn apart. The cups swing 3 sideways but only 0.8
    // up and down, which shows their circle almost from the side.
    for (double a : {0.0, 2.1, 4.2})
        layer.fill(ellipse(top + QPointF(std::cos(a + rng.range(0, 1)) * 3, -4 + std::sin(a) * 0.8), 1.1, 0.9), QColor(220, 60, 50),
                   Material::Plain, Relief::round(4, 0.6));
}

void snowmobile(LitLayer& layer, QPointF base, double len, const QColor& paint, SeededRandom rng, bool right)
{
    // The vehicle is described in its own coordinates, with the origin at base and x pointing
    // forwards. QTransform applies the last call first, so points are mirrored around the origin
    // and only then moved to base: with base.x at 100 and facing left, a local x of 10 lands at
    // 90. The shadow isn't mapped and falls to the right in both directions.
    QTransform t;
    t.translate(base.x(), base.y());
    t.scale(right ? 1 : -1, 1);
    const QColor c = Colours::jitter(paint, rng, 0.03);
    const double h = len * 0.42;
    layer.contactShadow(base + QPointF(len * 0.1, 0), len * 0.6, len * 0.09 + 1, 0.55);
    // The track at the back, the ski at the front.
    QPainterPath track;
    track.addRoundedRect(QRectF(-len * 0.5, -h * 0.32, len * 0.55, h * 0.32), h * 0.15, h * 0.15);
    layer.fill(t.map(track), QColor(40, 40, 44), Material::Plain, Relief::round(4, 1.5));
    // The six grooves run from -0.48 to -0.03 of the length, inside the track's -0.5 to 0.05, so
    // they need no clipping.
    for (int i = 0; i < 6; ++i)
        layer.carve(t.map(rect(-len * 0.48 + i * len * 0.09, -h * 0.32, 0.7, h * 0.32)), -0.6);
    QPainterPath ski;
    ski.moveTo(len * 0.1, -0.4);
    ski.lineTo(len * 0.45, -0.4);
    ski.quadTo(QPointF(len * 0.55, -0.6), QPointF(len * 0.53, -h * 0.18));
    layer.stroke(t.map(ski), 1.1, QColor(50, 50, 56), Material::Metal, 2);
    // The strut's upper end reaches into the body, which is filled later and hides it.
    layer.stroke(t.map(line(QPointF(len * 0.3, -0.8), QPointF(len * 0.24, -h * 0.4))), 1.0, QColor(60, 60, 64), Material::Metal, 3);
    QPainterPath body = smoothClosed({QPointF(-len * 0.48, -h * 0.3), QPointF(-len * 0.45, -h * 0.55), QPointF(0, -h * 0.58),
                                      QPointF(len * 0.3, -h * 0.72), QPointF(len * 0.52, -h * 0.42), QPointF(len * 0.4, -h * 0.28),
                                      QPointF(0, -h * 0.26)});
    // The relief rises from part to part: 8 for the body, 9 for the seat and 10 for the
    // windscreen. Each is drawn after the one it sits on.
    layer.fill(t.map(body), c, Material::Metal, Relief::round(8, h * 0.2));
    layer.paint(t.map(rect(-len * 0.4, -h * 0.42, len * 0.7, h * 0.05)), QColor(245, 245, 245, 220));
    layer.fill(t.map(smoothClosed({QPointF(-len * 0.4, -h * 0.58), QPointF(-len * 0.05, -h * 0.64), QPointF(-len * 0.02, -h * 0.74),
                                   QPointF(-len * 0.38, -h * 0.72)})),
               QColor(34, 34, 40), Material::Cloth, Relief::round(9, 1.5, 7));
    layer.fill(t.map(polygon({QPointF(len * 0.16, -h * 0.7), QPointF(len * 0.08, -h * 1.02), QPointF(len * 0.2, -h * 1.0), QPointF(len * 0.3, -h * 0.72)})),
               QColor(150, 200, 230, 200), Material::Glass, Relief::round(10, 1, 8));
    layer.fill(t.map(ellipse(QPointF(len * 0.47, -h * 0.5), len * 0.04, h * 0.06)), QColor(255, 250, 220), Material::Glass, Relief::round(9, 0.6, 8));
}

void skis(LitLayer& layer, QPointF base, double h, SeededRandom rng)
{
    const QColor a = Colours::pick({QColor(220, 50, 40), QColor(40, 110, 190), QColor(240, 200, 40), QColor(40, 150, 110)}, rng);
    layer.contactShadow(base + QPointF(1, 0), h * 0.2, 1.5, 0.5);
    // The ski's foot is on one side and its tip on the other, so the pair crosses. At a height of
    // 30 the feet are 1.5 from the centre and the upper ends 2.4 away on the opposite side.
    for (double s : {-1.0, 1.0}) {
        QPainterPath ski;
        ski.moveTo(base + QPointF(s * h * 0.05, 0));
        ski.lineTo(base + QPointF(-s * h * 0.08, -h * 0.92));
        ski.quadTo(base + QPointF(-s * h * 0.1, -h * 1.02), base + QPointF(-s * h * 0.04, -h));
        layer.stroke(ski, std::max(1.2, h * 0.06), a, Material::Plain, 3);
    }
    // The poles lean the same way but don't meet: from 0.25 h out at the ground to 0.13 h at the
    // grip. The basket is shifted 0.02 h inwards to sit on the leaning pole.
    for (double s : {-1.0, 1.0}) {
        const QPointF foot = base + QPointF(s * h * 0.25, 0.3);
        layer.stroke(line(foot, foot + QPointF(-s * h * 0.12, -h * 0.8)), 0.6, QColor(180, 180, 186), Material::Metal, 3.5);
        layer.fill(ellipse(foot + QPointF(-s * h * 0.02, -h * 0.12), h * 0.06, h * 0.015), QColor(40, 40, 44), Material::Plain, Relief::flat(2));
    }
}

void snowman(LitLayer& layer, QPointF base, double h, SeededRandom rng)
{
    layer.contactShadow(base + QPointF(h * 0.1, 0), h * 0.35, h * 0.08 + 1, 0.5);
    // The balls are placed so that each sinks a little into the one below. For a height of 50
    // their centres are 11, 28.4 and 39.6 above the ground, and the hat ends at about 51, slightly
    // over the nominal height.
    const double r1 = h * 0.22, r2 = h * 0.16, r3 = h * 0.12;
    const QColor snow(246, 250, 255);
    layer.fill(blob(base + QPointF(0, -r1), r1, r1 * 0.95, rng, 0.04), snow, Material::Snow, Relief::round(std::min(r1, 10.0), r1 * 0.8));
    // Each part adds a little to the lower ball's relief: 1 here, 1.5 for the head, 2 for the hat,
    // 2.5 for the scarf and 3 for the nose. The nose therefore stands out furthest.
    layer.fill(blob(base + QPointF(0, -2 * r1 - r2 * 0.8), r2, r2, rng, 0.04), snow, Material::Snow, Relief::round(std::min(r1, 10.0) + 1, r2 * 0.8));
    const QPointF head = base + QPointF(0, -2 * r1 - 1.6 * r2 - r3 * 0.8);
    layer.fill(ellipse(head, r3, r3), snow, Material::Snow, Relief::round(std::min(r1, 10.0) + 1.5, r3 * 0.8));
    const QColor scarf = Colours::pick({QColor(200, 40, 40), QColor(40, 120, 200), QColor(60, 150, 80)}, rng);
    layer.fill(ellipse(head + QPointF(0, r3 * 0.95), r3 * 1.05, r3 * 0.28), scarf, Material::Cloth, Relief::round(std::min(r1, 10.0) + 2.5, 1));
    layer.fill(polygon({head + QPointF(0, -0.4), head + QPointF(r3 * 1.2, r3 * 0.1), head + QPointF(0, r3 * 0.3)}), QColor(240, 120, 30),
               Material::Plain, Relief::round(std::min(r1, 10.0) + 3, 0.6));
    layer.fill(rect(head.x() - r3 * 0.8, head.y() - r3 * 1.9, r3 * 1.6, r3 * 1.1), QColor(30, 30, 34), Material::Cloth, Relief::round(std::min(r1, 10.0) + 2, 1));
    layer.fill(rect(head.x() - r3 * 1.15, head.y() - r3 * 0.9, r3 * 2.3, r3 * 0.25), QColor(30, 30, 34), Material::Cloth, Relief::flat(std::min(r1, 10.0) + 2));
    for (double ex : {-0.35, 0.35})
        layer.paint(ellipse(head + QPointF(r3 * ex, -r3 * 0.25), 0.6, 0.6), QColor(20, 20, 20));
    // The arms begin at 0.9 of the middle ball's radius, inside its edge, so they stay joined to
    // it even though its outline is slightly irregular.
    for (double s : {-1.0, 1.0})
        layer.stroke(curve(base + QPointF(s * r2 * 0.9, -2 * r1 - r2), base + QPointF(s * r2 * 1.8, -2 * r1 - r2 * 1.6),
                           base + QPointF(s * r2 * 2.4, -2 * r1 - r2 * 2.2)),
                     0.8, QColor(96, 70, 50), Material::Bark, 4);
}

// The dome is drawn whole, then scored into blocks, and the tunnel is laid over it last so that no
// block joint runs across the entrance.
void igloo(LitLayer& layer, QPointF base, double r, SeededRandom rng)
{
    layer.contactShadow(base + QPointF(r * 0.3, 0), r * 1.3, r * 0.2 + 1, 0.5);
    const double crest = std::min(r * 0.55, 16.0);
    // An ellipse centred on the ground is cut by a rectangle ending at base.y. The upper half
    // remains, with a flat foot.
    const QPainterPath dome = QPainterPath(ellipse(base, r, r * 0.85)).intersected(rect(base.x() - r - 1, base.y() - r, 2 * r + 2, r));
    layer.fill(dome, QColor(238, 245, 252), Material::Snow, Relief::round(crest, r * 0.7));
    // Block courses: rows narrowing towards the top, each block joint carved.
    const int rows = 5;
    for (int i = 1; i <= rows; ++i) {
        // Dividing by rows + 0.6 keeps the last course below the top and leaves a cap. With r at
        // 30 the courses are about 4.6 apart and the fifth is at 22.8 of 25.5.
        const double y = base.y() - r * 0.85 * i / (rows + 0.6);
        layer.carve(rect(base.x() - r, y - 0.3, 2 * r, 0.6).intersected(dome), -0.9);
        // Solves the ellipse for its half width at this height. The max keeps the square root
        // valid if rounding pushes the difference below zero.
        const double half = r * std::sqrt(std::max(0.0, 1 - std::pow((base.y() - y) / (r * 0.85), 2)));
        // Blocks stay about 0.32 r wide, so their number falls as the courses narrow: with r at
        // 30, the first course gets 6 and the fifth gets 2, which is also the minimum.
        const int blocks = std::max(2, int(half * 2 / (r * 0.32)));
        const double prevY = base.y() - r * 0.85 * (i - 1) / (rows + 0.6);
        for (int k = 0; k <= blocks; ++k) {
            // Odd courses are shifted by half a block so that joints don't line up from row to
            // row. The shift carries the last joint past the edge, where the clipping to the dome
            // removes it.
            const double x = base.x() - half + (k + (i % 2) * 0.5) * 2 * half / blocks;
            layer.carve(rect(x - 0.3, y, 0.6, prevY - y).intersected(dome), -0.9);
        }
    }
    // The entrance tunnel, turned a little towards us.
    const double tw = r * 0.45;
    // The tunnel reaches 0.45 r to each side, so at these offsets it stays between -0.8 r and 0.65
    // r, within the foot of the dome.
    const QPointF tc = base + QPointF(r * rng.range(-0.35, 0.2), 0);
    QPainterPath tunnel;
    tunnel.moveTo(tc + QPointF(-tw, 0));
    // A cubic with both control points at one height rises to three quarters of it. The tunnel is
    // thus about 0.41 r high, and the opening below, built the same way from 0.38 r, about 0.29 r.
    tunnel.cubicTo(tc + QPointF(-tw, -r * 0.55), tc + QPointF(tw, -r * 0.55), tc + QPointF(tw, 0));
    tunnel.closeSubpath();
    layer.fill(tunnel, QColor(244, 249, 255), Material::Snow, Relief::round(crest + 3, tw * 0.5, 2));
    QPainterPath hole;
    hole.moveTo(tc + QPointF(-tw * 0.55, 0));
    hole.cubicTo(tc + QPointF(-tw * 0.55, -r * 0.38), tc + QPointF(tw * 0.55, -r * 0.38), tc + QPointF(tw * 0.55, 0));
    hole.closeSubpath();
    layer.paint(hole, QColor(40, 56, 80));
    layer.carve(hole, -4);
}

// Only the post follows h; the arm and the lamp have fixed sizes. The light on the surroundings is
// pooled before the lamp is drawn, so it doesn't tint the lamp.
void lantern(LitLayer& layer, QPointF base, double h, bool lit, std::vector<QRectF>* glows)
{
    layer.contactShadow(base, 2, 1, 0.5);
    layer.stroke(line(base, base + QPointF(0, -h)), 1.0, QColor(50, 46, 44), Material::Metal, 2);
    layer.stroke(line(base + QPointF(0, -h), base + QPointF(3, -h)), 0.7, QColor(50, 46, 44), Material::Metal, 2);
    // The lamp hangs 3.2 below the arm. Its cap peaks 3.6 above this point and so overlaps the
    // arm, which makes it look attached.
    const QPointF lamp = base + QPointF(3, -h + 3.2);
    if (lit)
        layer.pool(lamp, 10, 10, QColor(255, 200, 110, 70));
    // This is the same rectangle as the glass filled next. The two must change together, or the
    // later glow will miss the pane.
    if (lit && glows)
        glows->push_back(QRectF(lamp.x() - 1.6, lamp.y() - 2.2, 3.2, 4.2));
    layer.fill(rect(lamp.x() - 1.6, lamp.y() - 2.2, 3.2, 4.2), lit ? QColor(255, 226, 150) : QColor(170, 200, 220), lit ? Material::Plain : Material::Glass,
               Relief::round(3, 1));
    layer.fill(polygon({lamp + QPointF(-2.2, -2.2), lamp + QPointF(0, -3.6), lamp + QPointF(2.2, -2.2)}), QColor(40, 38, 38), Material::Metal,
               Relief::round(3.5, 0.8));
}

} // namespace zorvik::art::glacier

namespace zorvik::art::glacier {

void weatherStation(LitLayer& layer, QPointF base, double h, SeededRandom rng)
{
    (void)rng;
    const double w = h * 0.42;
    layer.contactShadow(base + QPointF(w * 0.4, 0), w * 0.9, w * 0.2 + 1, 0.5);
    // The legs end at 0.55 h, which is exactly the lower edge of the box, since that starts at h
    // and is 0.45 h deep. They lean inwards by a tenth of their distance.
    for (double lx : {-0.45, -0.25, 0.25, 0.45})
        layer.stroke(line(base + QPointF(w * lx, 0), base + QPointF(w * lx * 0.9, -h * 0.55)), 0.8, QColor(226, 226, 222), Material::Wood, 3);
    // A louvred white box on legs.
    const QRectF box(base.x() - w / 2, base.y() - h, w, h * 0.45);
    tilted(layer, polygon({box.topRight(), box.bottomRight(), box.bottomRight() + QPointF(w * 0.3, -w * 0.2), box.topRight() + QPointF(w * 0.3, -w * 0.2)}),
           QColor(214, 216, 216), Material::Wood, box.topRight(), 8, box.topRight() + QPointF(w * 0.3, 0), 5);
    layer.fill(rect(box.x(), box.y(), box.width(), box.height()), QColor(244, 244, 240), Material::Wood, Relief::flat(8));
    // The slats are 1.3 apart and stop 0.5 before the lower edge. The inset of 0.8 on both sides
    // leaves a plain frame around them.
    for (double y = box.top() + 1.2; y < box.bottom() - 0.5; y += 1.3)
        layer.carve(rect(box.left() + 0.8, y, box.width() - 1.6, 0.4), -0.5);
    layer.fill(polygon({box.topLeft() + QPointF(-1, 0), box.topRight() + QPointF(1, 0), box.topRight() + QPointF(w * 0.3 + 1, -w * 0.2),
                        box.topLeft() + QPointF(w * 0.3 - 1, -w * 0.2 - 1.5)}),
               QColor(248, 251, 255), Material::Snow, Relief::round(9.5, 0.8, 8.5));
    // A wind vane on a pole beside it.
    const QPointF pole = base + QPointF(w * 0.8, 0);
    // The pole stands 0.8 w from the centre, level with the far edge of the box's side face, so it
    // doesn't cross the front.
    layer.stroke(line(pole, pole + QPointF(0, -h * 1.3)), 0.7, QColor(170, 172, 176), Material::Metal, 3);
    layer.fill(polygon({pole + QPointF(-4, -h * 1.3), pole + QPointF(3, -h * 1.33), pole + QPointF(3, -h * 1.27)}), QColor(200, 60, 40),
               Material::Metal, Relief::round(4, 0.5));
}

void sack(LitLayer& layer, QPointF base, double h, const QColor& cloth, SeededRandom rng, bool lying)
{
    const QColor c = Colours::jitter(cloth, rng, 0.04);
    layer.contactShadow(base + QPointF(h * 0.2, 0), h * (lying ? 0.9 : 0.55), h * 0.15 + 0.8, 0.5);
    // A lying sack is a flat irregular blob. An upright one follows seven points that narrow to
    // 0.15 h each side at the neck and end in a tuft at 1.05 h, and the tie drawn below at 0.8 h
    // belongs to that neck.
    QPainterPath body = lying ? blob(base + QPointF(0, -h * 0.32), h * 0.7, h * 0.33, rng, 0.06, 9)
                              : smoothClosed({base + QPointF(-h * 0.35, 0), base + QPointF(-h * 0.4, -h * 0.55), base + QPointF(-h * 0.15, -h * 0.85),
                                              base + QPointF(0, -h * 1.05), base + QPointF(h * 0.15, -h * 0.85), base + QPointF(h * 0.42, -h * 0.5),
                                              base + QPointF(h * 0.35, 0)});
    layer.fill(body, c, Material::Cloth, Relief::round(std::min(h * 0.4, 8.0), h * 0.3));
    if (!lying)
        layer.stroke(line(base + QPointF(-h * 0.15, -h * 0.8), base + QPointF(h * 0.15, -h * 0.8)), 0.7, QColor(200, 180, 130), Material::Straw,
                     std::min(h * 0.4, 8.0) + 0.6);
    else
        layer.paint(rect(base.x() - h * 0.2, base.y() - h * 0.5, h * 0.4, h * 0.12), Colours::alpha(Colours::shade(c, 0.6), 0.6));
}

void netPile(LitLayer& layer, QPointF base, double w, SeededRandom rng)
{
    layer.contactShadow(base + QPointF(w * 0.15, 0), w * 0.6, w * 0.12 + 1, 0.5);
    const QColor net = Colours::pick({QColor(70, 110, 90), QColor(150, 84, 60), QColor(96, 100, 80)}, rng);
    // The blob reaches slightly below base.y, because its centre is 0.18 w up and its half height
    // 0.2 w. The rectangle cuts that part away and gives the heap a flat foot.
    const QPainterPath heap = blob(base + QPointF(0, -w * 0.18), w * 0.5, w * 0.2, rng, 0.12, 9).intersected(rect(base.x() - w, base.y() - w, 2 * w, w));
    layer.fill(heap, net, Material::Cloth, Relief::round(std::min(w * 0.25, 7.0), w * 0.15));
    for (double x = base.x() - w * 0.5; x < base.x() + w * 0.5; x += 1.8) {
        // Each mesh line is a full strip clipped to the heap, carved and painted with the same
        // shape so that groove and dark line coincide.
        layer.carve(rect(x, base.y() - w, 0.5, w).intersected(heap), -0.9);
        layer.paint(rect(x, base.y() - w, 0.5, w).intersected(heap), Colours::alpha(Colours::shade(net, 0.5), 0.5));
    }
    for (double y = base.y() - w * 0.4; y < base.y(); y += 1.8) {
        layer.carve(rect(base.x() - w, y, 2 * w, 0.5).intersected(heap), -0.9);
        layer.paint(rect(base.x() - w, y, 2 * w, 0.5).intersected(heap), Colours::alpha(Colours::shade(net, 0.5), 0.5));
    }
    // Cork floats along its edge.
    for (int i = 0; i < 5; ++i)
        layer.fill(ellipse(base + QPointF(rng.spread(w * 0.35), -rng.range(0.5, w * 0.3)), 1.3, 0.9), QColor(230, 190, 80), Material::Plain,
                   Relief::round(std::min(w * 0.25, 7.0) + 1, 0.6));
}

// Tracks of runners or skis: two grooves side by side along a path.
void tracks(LitLayer& layer, const QPainterPath& path, double gauge)
{
    QPainterPathStroker st;
    st.setWidth(0.9);
    st.setCapStyle(Qt::RoundCap);
    // The path is shifted up and down by half the gauge, so a gauge of 6 gives offsets of -3 and
    // 3. The shift is only vertical: the grooves are a full gauge apart where the path runs across
    // the picture and draw closer as it steepens.
    for (double off : {-gauge / 2, gauge / 2}) {
        const QPainterPath groove = st.createStroke(path.translated(0, off));
        layer.carve(groove, -0.9);
        layer.paint(groove, QColor(150, 175, 215, 60));
    }
}

} // namespace zorvik::art::glacier

namespace zorvik::art::glacier {

// The arch is drawn three times with the same control points: as the roof's edge, as each rib and
// as the end wall. They fit together only while those numbers stay equal.
void quonset(LitLayer& layer, QPointF base, double w, double h, SeededRandom rng, const QColor& metal)
{
    const QColor c = Colours::jitter(metal, rng, 0.03);
    const double len = w * rng.range(0.9, 1.3);
    // For a len of 40 this is (24, -12). It is the direction in which the arch is swept, so ribs,
    // far edge and snow are all offsets along it.
    const QPointF back(len * 0.6, -len * 0.3);
    const double crest = std::min(h * 0.6, 14.0);
    layer.contactShadow(base + QPointF(w * 0.3 + back.x() * 0.5, back.y() * 0.3), w * 0.6 + len * 0.3, h * 0.2 + 2, 0.55);
    // The curved roof running back, ribbed; then the end wall facing us with its door.
    QPainterPath roof;
    roof.moveTo(base + QPointF(-w / 2, 0));
    // Control points at 1.3 h bring the top of the arch to three quarters of that, 0.975 h, so the
    // roof ends up close to the requested height.
    roof.cubicTo(base + QPointF(-w / 2, -h * 1.3), base + QPointF(w / 2, -h * 1.3), base + QPointF(w / 2, 0));
    roof.lineTo(base + QPointF(w / 2, 0) + back);
    roof.cubicTo(base + QPointF(w / 2, -h * 1.3) + back, base + QPointF(-w / 2, -h * 1.3) + back, base + QPointF(-w / 2, 0) + back);
    roof.closeSubpath();
    bandFill(layer, roof, vgrad(base.y() - h + back.y(), base.y(), Colours::shade(c, 1.1), Colours::shade(c, 0.8)), Material::Metal,
               Relief::round(crest, w * 0.35));
    // Ribs follow at every tenth of the depth. Adding 0.1 in binary leaves the tenth value just
    // under 1, so a rib is also drawn at the far end.
    for (double t = 0.1; t < 1; t += 0.1) {
        const QPointF o = back * t;
        QPainterPath rib;
        rib.moveTo(base + QPointF(-w / 2, 0) + o);
        rib.cubicTo(base + QPointF(-w / 2, -h * 1.3) + o, base + QPointF(w / 2, -h * 1.3) + o, base + QPointF(w / 2, 0) + o);
        QPainterPathStroker st;
        st.setWidth(0.6);
        layer.carve(st.createStroke(rib).intersected(roof), -0.7);
    }
    // Snow along the crown.
    QPainterPath snow;
    // The arch is only about 0.8 h high at 0.3 w from the middle, so the near left corner at 0.9 h
    // lies outside the roof. The intersection when filling trims the snow to the curve.
    snow.moveTo(base + QPointF(-w * 0.3, -h * 0.9));
    snow.cubicTo(base + QPointF(-w * 0.1, -h * 1.0), base + QPointF(w * 0.1, -h * 1.0), base + QPointF(w * 0.3, -h * 0.9));
    snow.lineTo(base + QPointF(w * 0.3, -h * 0.9) + back);
    snow.lineTo(base + QPointF(-w * 0.3, -h * 0.9) + back);
    snow.closeSubpath();
    layer.fill(snow.intersected(roof), QColor(248, 251, 255), Material::Snow, Relief::keep());
    QPainterPath end;
    end.moveTo(base + QPointF(-w / 2, 0));
    end.cubicTo(base + QPointF(-w / 2, -h * 1.3), base + QPointF(w / 2, -h * 1.3), base + QPointF(w / 2, 0));
    end.closeSubpath();
    // Filled after the roof and the snow, so the wall closes the front cleanly over both.
    layer.fill(end, Colours::shade(c, 1.05), Material::Metal, Relief::flat(crest));
    for (double x = -w * 0.45; x < w * 0.5; x += 2.2)
        layer.carve(rect(base.x() + x, base.y() - h, 0.4, h).intersected(end), -0.5);
    const double dw = w * 0.28, dh = h * 0.65;
    layer.fill(rect(base.x() - dw / 2, base.y() - dh, dw, dh), QColor(120, 60, 40), Material::Wood, Relief::flat(crest - 0.5));
    layer.fill(ellipse(QPointF(base.x() + dw * 0.3, base.y() - dh * 0.5), 0.6, 0.6), QColor(220, 200, 120), Material::Metal, Relief::flat(crest));
    for (double side : {-1.0, 1.0}) {
        // The windows are centred 0.3 w from the middle and are 0.14 w wide. At a width of 40 they
        // begin 9.2 out, clear of the door's edge at 5.6.
        const QRectF win(base.x() + side * w * 0.3 - w * 0.07, base.y() - h * 0.7, w * 0.14, h * 0.22);
        layer.fill(rect(win.x() - 0.7, win.y() - 0.7, win.width() + 1.4, win.height() + 1.4), QColor(230, 230, 226), Material::Wood, Relief::flat(crest + 0.4));
        bandFill(layer, rect(win.x(), win.y(), win.width(), win.height()), vgrad(win.top(), win.bottom(), QColor(170, 200, 226), QColor(60, 84, 110)), Material::Glass,
                   Relief::flat(crest - 0.3));
    }
    drift(layer, base + QPointF(-w * 0.4, 1), w * 0.4, h * 0.15, rng.fork(4));
}

} // namespace zorvik::art::glacier

namespace zorvik::art::glacier {

// The plane is built facing right in local coordinates and mapped by t, which mirrors it when it
// faces left. The order is skis and struts, fin, body, windows, wing and engine, then the snow on
// the wing.
void skiPlane(LitLayer& layer, QPointF base, double len, const QColor& paint, SeededRandom rng, bool right)
{
    QTransform t;
    t.translate(base.x(), base.y());
    t.scale(right ? 1 : -1, 1);
    const QColor c = Colours::jitter(paint, rng, 0.03);
    const double h = len * 0.34;
    const double crest = std::min(len * 0.12, 12.0);
    layer.contactShadow(base + QPointF(len * 0.1, 0), len * 0.6, len * 0.08 + 1, 0.5);
    // Skis and struts to them.
    for (double x : {len * 0.18, -len * 0.36}) {
        // The sign of x tells the two skis apart: the front one is 0.22 of the length long and the
        // tail one 0.1. The same test further down chooses how high the struts reach.
        const double sl = x > 0 ? len * 0.22 : len * 0.1;
        QPainterPath ski;
        ski.moveTo(x - sl * 0.5, -0.6);
        ski.lineTo(x + sl * 0.4, -0.6);
        ski.quadTo(QPointF(x + sl * 0.55, -0.8), QPointF(x + sl * 0.55, -2.2));
        layer.stroke(t.map(ski), 1.2, QColor(60, 60, 66), Material::Metal, 2);
        // A V of struts from the ski up into the belly.
        for (double lean : {-0.03, 0.03})
            layer.stroke(t.map(line(QPointF(x, -1), QPointF(x + len * lean, x > 0 ? -h * 0.3 : -h * 0.36))), 1.3, QColor(70, 70, 76), Material::Metal, 3);
    }
    // The body sits low over its skis.
    t.translate(0, h * 0.13);
    // The fuselage tapering to the tail, the fin and tailplane.
    QPainterPath body = smoothClosed({QPointF(len * 0.38, -h * 0.45), QPointF(len * 0.32, -h * 0.82), QPointF(len * 0.1, -h * 0.9),
                                      QPointF(-len * 0.3, -h * 0.72), QPointF(-len * 0.5, -h * 0.62), QPointF(-len * 0.48, -h * 0.5),
                                      QPointF(-len * 0.2, -h * 0.4), QPointF(len * 0.2, -h * 0.32)});
    // From here on t includes the drop of 0.13 h, while the skis were mapped without it. The belly
    // point at 0.32 h therefore comes to 0.19 h, and the front struts, which reach 0.3 h, end
    // hidden inside the body. The fin comes before the body for the same reason: its root gets
    // covered.
    layer.fill(t.map(polygon({QPointF(-len * 0.36, -h * 0.7), QPointF(-len * 0.46, -h * 1.25), QPointF(-len * 0.52, -h * 1.25), QPointF(-len * 0.5, -h * 0.6)})),
               c, Material::Metal, Relief::round(crest * 0.7, 1.5));
    // The shape is mapped but the gradient is given directly in layer coordinates. That works
    // because t never flips or scales y, so a vertical gradient suits both directions.
    bandFill(layer, t.map(body), vgrad(base.y() - h, base.y() - h * 0.3, Colours::shade(c, 1.12), Colours::shade(c, 0.8)), Material::Metal,
               Relief::round(crest, h * 0.25));
    // The stripe is a plain rectangle, so it is clipped to the body; both shapes are mapped first
    // because the intersection needs them in the same coordinates.
    layer.paint(t.map(rect(-len * 0.5, -h * 0.62, len * 0.9, h * 0.07)).intersected(t.map(body)), QColor(245, 245, 240));
    layer.fill(t.map(ellipse(QPointF(-len * 0.44, -h * 0.62), len * 0.1, h * 0.05)), Colours::shade(c, 0.85), Material::Metal, Relief::round(crest + 1, 1, crest));
    // Cabin windows, a door.
    bandFill(layer, t.map(polygon({QPointF(len * 0.28, -h * 0.8), QPointF(len * 0.2, -h * 0.86), QPointF(len * 0.14, -h * 0.86), QPointF(len * 0.14, -h * 0.66),
                              QPointF(len * 0.3, -h * 0.66)})),
               vgrad(base.y() - h, base.y() - h * 0.6, QColor(180, 210, 235), QColor(50, 70, 96)), Material::Glass, Relief::flat(crest - 0.5));
    // The windows start at 0.06, -0.03 and -0.12 of the length and are 0.06 wide, leaving gaps of
    // 0.03. At a length of 60 the door seam below lies at -3, in the gap between the second window
    // and the third.
    for (int i = 0; i < 3; ++i)
        layer.fill(t.map(rect(len * (0.06 - i * 0.09), -h * 0.82, len * 0.06, h * 0.14)), QColor(60, 84, 110), Material::Glass, Relief::flat(crest - 0.5));
    layer.carve(t.map(rect(-len * 0.05, -h * 0.84, 0.5, h * 0.42)), -0.6);
    // The high wing seen nearly edge-on, with its struts; the engine and propeller.
    layer.stroke(t.map(line(QPointF(len * 0.1, -h * 0.42), QPointF(-len * 0.08, -h * 0.96))), 1.4, Colours::shade(c, 0.7), Material::Metal, crest + 1);
    layer.fill(t.map(smoothClosed({QPointF(len * 0.25, -h * 0.86), QPointF(len * 0.2, -h * 0.99), QPointF(-len * 0.2, -h * 0.97), QPointF(-len * 0.23, -h * 0.86)})),
               Colours::shade(c, 1.05), Material::Metal, Relief::round(crest + 2, 1.5, crest));
    layer.fill(t.map(smoothClosed({QPointF(len * 0.36, -h * 0.8), QPointF(len * 0.45, -h * 0.7), QPointF(len * 0.45, -h * 0.5), QPointF(len * 0.36, -h * 0.42)})),
               QColor(70, 70, 76), Material::Metal, Relief::round(crest, 2));
    // The half-transparent disc stands for the turning propeller and the line after it for a
    // blade. Both share the same x, just ahead of the engine, and the spinner then covers their
    // middle.
    layer.fill(t.map(ellipse(QPointF(len * 0.47, -h * 0.6), len * 0.02, h * 0.48)), QColor(150, 150, 156, 110), Material::Plain, Relief::flat(crest + 1));
    layer.stroke(t.map(line(QPointF(len * 0.47, -h * 0.95), QPointF(len * 0.47, -h * 0.25))), 0.9, QColor(40, 40, 44), Material::Metal, crest + 1.5);
    // The spinner: a cone pointing ahead, seen from the side.
    layer.fill(t.map(smoothClosed({QPointF(len * 0.45, -h * 0.68), QPointF(len * 0.5, -h * 0.63), QPointF(len * 0.52, -h * 0.6),
                                   QPointF(len * 0.5, -h * 0.57), QPointF(len * 0.45, -h * 0.52)})),
               QColor(220, 60, 40), Material::Metal, Relief::round(crest, 1.5));
    // Snow on the wing.
    layer.fill(t.map(smoothClosed({QPointF(len * 0.2, -h * 1.0), QPointF(0, -h * 1.04), QPointF(-len * 0.2, -h * 1.0), QPointF(0, -h * 0.97)})),
               QColor(248, 251, 255), Material::Snow, Relief::round(crest + 3, 0.8, crest + 2));
}

} // namespace zorvik::art::glacier

namespace zorvik::art::glacier {

// Expects the panes in the painter's current coordinates. Each pane gets a nearly opaque core and
// then a soft halo; an empty list changes nothing on the picture.
void glowLights(QPainter& p, const std::vector<QRectF>& panes, const QColor& colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (const QRectF& r : panes) {
        // Must be set for every pane, because the previous one leaves the painter in Plus mode and
        // the core would then be added to the picture instead of covering it.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setBrush(Colours::alpha(colour, 0.85));
        // The inset of 0.3 on each side keeps the core off the surrounding frame.
        p.drawRect(r.adjusted(0.3, 0.3, -0.3, -0.3));
        // Plus adds the halo to what is there, so it can brighten the surroundings but not darken
        // them, and the halos of neighbouring panes build up where they overlap.
        p.setCompositionMode(QPainter::CompositionMode_Plus);
        // The longer side sets the reach, with 2.5 added so that a small pane still has a visible
        // halo. A lantern pane of 3.2 by 4.2 gives 4.2 * 1.2 + 2.5 = 7.54.
        const double radius = std::max(r.width(), r.height()) * 1.2 + 2.5;
        QRadialGradient g(r.center(), radius);
        g.setColorAt(0, Colours::alpha(colour, 0.16));
        // The fade ends at zero alpha exactly on the edge of the ellipse drawn below, so the halo
        // has no visible rim.
        g.setColorAt(1, Colours::alpha(colour, 0));
        p.setBrush(g);
        p.drawEllipse(r.center(), radius, radius);
    }
    // Gives the caller back its pen, brush and composition mode, all of which were changed above.
    p.restore();
}

} // namespace zorvik::art::glacier
