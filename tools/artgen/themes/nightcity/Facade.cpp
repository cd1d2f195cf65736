/*
 * Draws one house front at a time onto the brush's layer and queues its light in the brush's
 * glows. A style from randomFacade goes to facade, which lays the wall first, then windows floor
 * by floor, a hanging sign, a drainpipe, the cornice, the shops and the roof. Order matters,
 * because later parts are drawn over earlier ones, and the relief heights grow for parts that
 * stand further out. Except for the wall texture, which uses a fork, these routines draw from the
 * one generator in the brush, so a new random call changes the rest of the house.
 */
#include "Night.h"

#include <algorithm>
#include <cmath>

namespace zorvik::art::nightcity {

namespace {

// The gable in facade uses the same height, so it continues the wall without a step, and shop
// fronts sit 0.6 above it.
constexpr double kWall = 2.0;   // a house front's height over the street's plane

// The first fill sets colour, material and relief for the whole wall; the patterns after it just
// carve grooves and paint tones on top. Kinds 1, 2 and 3 are brick, stone and boards, and any
// other value is plaster. The number of bricks or streaks depends on the wall's size, so their
// draws come from a fork and a resized wall does not change the sequence used for its windows.
void wallTexture(Brush& b, const QRectF& box, const FacadeStyle& style)
{
    auto& L = b.layer;
    const Material mat = style.kind == 1 ? Material::Brick : style.kind == 2 ? Material::Plaster : style.kind == 3 ? Material::Wood : Material::Plaster;
    shadedFill(L, rect(box), box, Colours::shade(style.wall, 1.06), Colours::shade(style.wall, 0.9), mat, Relief::flat(kWall));
    SeededRandom r = b.rng.fork(11);
    if (style.kind == 1) {   // brick courses: pale mortar, every brick its own tone
        const double bh = 3.0, bw = 7.0;
        // Mortar goes over the whole wall first. Each brick then leaves half a unit free at its
        // top and left, and the mortar shows through there.
        L.paint(rect(box), Colours::alpha(Colours::mix(style.wall, QColor(200, 190, 175), 0.45), 0.55));
        int row = 0;
        for (double y = box.top(); y < box.bottom(); y += bh, ++row) {
            L.carve(rect(QRectF(box.left(), y, box.width(), 0.5)), -0.7);
            // Odd rows shift by half a brick. Starting one brick early covers the cut brick at the
            // left: with the wall at 0, even rows begin at -7 and odd rows at -3.5, and the
            // intersection trims what sticks out.
            for (double x = box.left() + (row % 2) * bw * 0.5 - bw; x < box.right(); x += bw) {
                L.carve(rect(QRectF(x, y, 0.5, bh)), -0.7);
                const QColor brick = Colours::shade(style.wall, r.range(0.82, 1.08));
                L.paint(rect(QRectF(x + 0.5, y + 0.5, bw - 0.5, bh - 0.5)).intersected(rect(box)), Colours::alpha(brick, 0.92));
            }
        }
    } else if (style.kind == 2) {   // dressed stone blocks
        const double bh = 7, bw = 15;
        int row = 0;
        for (double y = box.top(); y < box.bottom(); y += bh, ++row) {
            L.carve(rect(QRectF(box.left(), y, box.width(), 0.8)), -0.9);
            // There is no mortar coat under the stone, so the joints are darkened here as well as
            // carved.
            L.paint(rect(QRectF(box.left(), y, box.width(), 0.8)).intersected(rect(box)), Colours::alpha(Colours::shade(style.wall, 0.6), 0.6));
            for (double x = box.left() + (row % 2) * bw * 0.5 - bw; x < box.right(); x += bw) {
                L.carve(rect(QRectF(x, y, 0.8, bh)), -0.9);
                L.paint(rect(QRectF(x, y, 0.8, bh)).intersected(rect(box)), Colours::alpha(Colours::shade(style.wall, 0.6), 0.6));
                L.paint(rect(QRectF(x + 0.8, y + 0.8, bw - 0.8, bh - 0.8)).intersected(rect(box)), Colours::alpha(Colours::shade(style.wall, r.range(0.9, 1.08)), 0.9));
                // Each block's lit upper edge.
                L.paint(rect(QRectF(x + 0.8, y + 0.8, bw - 0.8, 0.7)).intersected(rect(box)), QColor(255, 245, 235, 30));
            }
        }
    } else if (style.kind == 3) {   // boards
        for (double x = box.left(); x < box.right(); x += 5.5)
            L.carve(rect(QRectF(x, box.top(), 0.6, box.height())), -0.6);
    } else {   // plaster: smooth, a band at each floor, soft grime running down from the ledges
        for (double y = box.top() + 34; y < box.bottom() - 10; y += 34)
            L.carve(rect(QRectF(box.left(), y, box.width(), 0.5)), -0.4);
        // One streak for each full 14 units of width and one more: a wall 60 wide gets 5.
        for (int i = 0; i < int(box.width() / 14) + 1; ++i) {
            const double x = r.range(box.left(), box.right());
            // Snaps the streak to just under a ledge. A draw of 2.6 becomes 2, so y is 70 below
            // the top, 2 under the band carved at 68.
            const double y = box.top() + std::floor(r.range(0, box.height() / 34)) * 34 + 2;
            const double len = r.range(8, 20), wd = r.range(2, 6);
            // Four stacked slices with alpha 34, 26, 18 and 10 make the streak fade as it runs
            // down.
            for (int k = 0; k < 4; ++k)
                L.paint(rect(QRectF(x, y + k * len / 4, wd, len / 4)).intersected(rect(box)), QColor(20, 18, 30, int(34 - k * 8)));
        }
    }
}

// Draws one half of a pair, hanging from the side of the pane that left selects. The open value is
// the share of the width the cloth covers at the top: 0.3 on a pane 10 wide covers 3 there, and
// the curve gathers it to about 1 at the bottom.
void curtain(Brush& b, const QRectF& pane, const QColor& cloth, bool left, double open)
{
    const double w = pane.width() * open;
    QPainterPath c;
    if (left) {
        c.moveTo(pane.topLeft());
        c.lineTo(pane.left() + w, pane.top());
        c.cubicTo(pane.left() + w * 0.6, pane.top() + pane.height() * 0.5, pane.left() + w * 0.2, pane.top() + pane.height() * 0.6,
                  pane.left() + w * 0.35, pane.bottom());
        c.lineTo(pane.bottomLeft());
    } else {
        c.moveTo(pane.topRight());
        c.lineTo(pane.right() - w, pane.top());
        c.cubicTo(pane.right() - w * 0.6, pane.top() + pane.height() * 0.5, pane.right() - w * 0.2, pane.top() + pane.height() * 0.6,
                  pane.right() - w * 0.35, pane.bottom());
        c.lineTo(pane.bottomRight());
    }
    c.closeSubpath();
    shadedFill(b.layer, c, pane, Colours::shade(cloth, 1.1), cloth, Material::Cloth, Relief::round(1.6, 1.2, 0.6));
    // Folds.
    for (int k = 1; k < 3; ++k) {
        // Folds start at roughly 31 % and 63 % of the cloth's width and lean back towards the
        // side, following the gathered edge. The stroker turns each line into a thin area that can
        // be carved, with the opposite sign to the grooves in the wall.
        const double fx = left ? pane.left() + w * k / 3.2 : pane.right() - w * k / 3.2;
        QPainterPath fold;
        fold.moveTo(fx, pane.top());
        fold.lineTo(fx + (left ? -w * 0.12 : w * 0.12), pane.top() + pane.height() * 0.55);
        QPainterPathStroker st;
        st.setWidth(0.5);
        b.layer.carve(st.createStroke(fold), 0.9);
    }
}

// What stands in a lit room, seen through the glass as a dark shape.
void silhouette(Brush& b, const QRectF& pane, int what)
{
    const QColor dark(40, 30, 46);
    auto& L = b.layer;
    // Shapes are measured from the pane's size and bottom edge, so they scale with the window, and
    // the random shift keeps them from standing dead centre. A value of what outside 0 to 4 draws
    // nothing.
    const double cx = pane.center().x() + b.rng.spread(pane.width() * 0.15);
    if (what == 0) {   // someone at the window
        const double s = pane.height() * 0.3;
        QPainterPath body;
        body.addEllipse(QPointF(cx, pane.bottom() - s * 1.55), s * 0.34, s * 0.4);
        body.addRoundedRect(QRectF(cx - s * 0.62, pane.bottom() - s * 1.1, s * 1.24, s * 1.2), s * 0.4, s * 0.4);
        L.fill(body.simplified(), Colours::alpha(dark, 0.82), Material::Plain, Relief::flat(0.6));
    } else if (what == 1) {   // a plant on the sill inside
        const double s = pane.width() * 0.35;
        L.fill(rect(QRectF(cx - s * 0.35, pane.bottom() - s * 0.6, s * 0.7, s * 0.6)), QColor(150, 70, 50), Material::Plain, Relief::round(1, 0.5, 0.6));
        for (int k = 0; k < 5; ++k) {
            // Leaves fan out around straight up, which is minus a quarter turn because y grows
            // downwards. The middle leaf stands upright and the outer two lean about 52 degrees to
            // each side.
            const double a = -kPi / 2 + (k - 2) * 0.45;
            L.fill(ellipse(QPointF(cx + std::cos(a) * s * 0.5, pane.bottom() - s * 0.7 + std::sin(a) * s * 0.5), s * 0.22, s * 0.32),
                   QColor(50, 95, 55), Material::Foliage, Relief::dome(1.2, 0.6));
        }
    } else if (what == 2) {   // a lamp with its shade
        const double s = pane.height() * 0.25;
        L.fill(polygon({QPointF(cx - s * 0.5, pane.bottom() - s * 1.6), QPointF(cx + s * 0.5, pane.bottom() - s * 1.6),
                        QPointF(cx + s * 0.75, pane.bottom() - s * 0.9), QPointF(cx - s * 0.75, pane.bottom() - s * 0.9)}),
               QColor(255, 236, 190), Material::Cloth, Relief::flat(0.8));
        L.fill(rect(QRectF(cx - 0.4, pane.bottom() - s * 0.9, 0.8, s * 0.9)), dark, Material::Plain, Relief::flat(0.6));
        // The lamp alone among these shapes adds light of its own, on top of the window's glow.
        b.glows.halo(QPointF(cx, pane.bottom() - s * 1.2), s * 2.2, QColor(255, 200, 120, 70));
    } else if (what == 3) {   // a cat on the sill
        const double s = pane.width() * 0.22;
        QPainterPath c;
        c.addEllipse(QPointF(cx, pane.bottom() - s * 0.55), s * 0.7, s * 0.55);
        c.addEllipse(QPointF(cx + s * 0.55, pane.bottom() - s * 1.2), s * 0.38, s * 0.34);
        c.addPolygon(QPolygonF({QPointF(cx + s * 0.3, pane.bottom() - s * 1.4), QPointF(cx + s * 0.38, pane.bottom() - s * 1.8),
                                QPointF(cx + s * 0.55, pane.bottom() - s * 1.45)}));
        c.addPolygon(QPolygonF({QPointF(cx + s * 0.62, pane.bottom() - s * 1.45), QPointF(cx + s * 0.82, pane.bottom() - s * 1.8),
                                QPointF(cx + s * 0.88, pane.bottom() - s * 1.3)}));
        L.fill(c.simplified(), dark, Material::Fur, Relief::flat(0.7));
    } else if (what == 4) {   // shelves of books
        for (int row = 0; row < 2; ++row) {
            const double y = pane.top() + pane.height() * (0.35 + row * 0.33);
            L.fill(rect(QRectF(pane.left(), y, pane.width(), 0.8)), QColor(90, 60, 40), Material::Wood, Relief::flat(0.7));
            // Books are 1 wide and the step is at least 1.1, so a gap stays between them. The
            // shelves sit 35 % and 68 % down the pane and books reach at most 26 % of its height,
            // so the lower row stays clear of the shelf above.
            for (double x = pane.left() + 0.5; x < pane.right() - 1; x += b.rng.range(1.1, 1.8)) {
                const double bh = pane.height() * b.rng.range(0.16, 0.26);
                L.fill(rect(QRectF(x, y - bh, 1.0, bh)), vary(pickOf({QColor(150, 50, 50), QColor(50, 80, 140), QColor(60, 110, 70), QColor(190, 160, 90)}, b.rng), b.rng, 0.08),
                       Material::Plain, Relief::flat(0.7));
            }
        }
    }
}

} // namespace

// Works from the back outwards: frame, pane, what is in the room, cloth, glazing bars, then the
// parts standing off the wall. Kind 1 is arched, 2 has shutters, 3 has a balcony, and others are
// plain. The rectangle is the outer edge of the frame and must be more than 2 wide and high, as
// the pane is 2 smaller each way. Sill, shutters and railing reach beyond it.
void window(Brush& b, const QRectF& r, bool lit, int kind)
{
    auto& L = b.layer;
    QPainterPath opening;
    if (kind == 1) {   // arched
        opening.moveTo(r.left(), r.bottom());
        opening.lineTo(r.left(), r.top() + r.width() * 0.5);
        // A half circle from the left side over the top to the right. A window 10 wide spends its
        // upper 5 on the arch, so the height should be at least half the width.
        opening.arcTo(QRectF(r.left(), r.top(), r.width(), r.width()), 180, -180);
        opening.lineTo(r.right(), r.bottom());
        opening.closeSubpath();
    } else {
        opening.addRect(r);
    }
    // The frame and the pane, set back into the wall.
    const QColor frame = kind == 2 ? QColor(225, 220, 205) : pickOf({QColor(230, 225, 210), QColor(110, 70, 45), QColor(60, 80, 70)}, b.rng);
    L.fill(opening, frame, Material::Wood, Relief::flat(0.2));
    QPainterPath pane;
    {
        QTransform t;
        // Scaling about the centre leaves a frame 1 wide at each side, top and bottom, and works
        // for the arch as well as the plain rectangle.
        t.translate(r.center().x(), r.center().y());
        t.scale((r.width() - 2.0) / r.width(), (r.height() - 2.0) / r.height());
        t.translate(-r.center().x(), -r.center().y());
        pane = t.map(opening);
    }
    const QRectF pr = pane.boundingRect();
    if (lit) {
        const QColor light = windowLight(b.rng);
        shadedFill(L, pane, pr, Colours::shade(light, 1.12), Colours::shade(light, 0.76), Material::Plain, Relief::flat(0.4));
        // This comes before the cloth, so curtains and blinds hang in front of the figure.
        if (b.rng.chance(0.45))
            silhouette(b, pr, b.rng.integer(0, 4));
        // Three lit windows in four get curtains. Half of the rest get a blind, leaving about one
        // in eight bare.
        if (b.rng.chance(0.75)) {
            const QColor cloth = Colours::mix(vary(pickOf({QColor(200, 60, 60), QColor(230, 200, 120), QColor(90, 140, 200), QColor(230, 230, 220), QColor(120, 170, 90), QColor(200, 120, 170)}, b.rng), b.rng),
                                              light, 0.35);
            const double open = b.rng.range(0.22, 0.42);
            curtain(b, pr, cloth, true, open);
            // The second half differs a little from the first. At most the two cover 0.42 + 0.504
            // = 0.924 of the top, so some of the room always shows between them.
            curtain(b, pr, cloth, false, open * b.rng.range(0.8, 1.2));
        } else if (b.rng.chance(0.5)) {   // a blind half down
            const double down = pr.height() * b.rng.range(0.25, 0.6);
            const QColor blind = Colours::mix(QColor(235, 225, 200), light, 0.4);
            L.fill(rect(QRectF(pr.left(), pr.top(), pr.width(), down)), blind, Material::Cloth, Relief::flat(0.7));
            for (double y = pr.top() + 1.2; y < pr.top() + down; y += 1.4)
                L.carve(rect(QRectF(pr.left(), y, pr.width(), 0.35)), -0.3);
        }
        // One glow hugs the pane's outline and the other spreads wide and faint. Both take the
        // room's own light colour, as the curtains and blind do in part, so the window reads as
        // one source.
        b.glows.shape(pane, 1.6, Colours::alpha(light, 0.28));
        b.glows.halo(pr.center(), std::max(pr.width(), pr.height()) * 1.1, Colours::alpha(light, 0.16));
    } else {
        shadedFill(L, pane, pr, QColor(50, 60, 100), QColor(30, 36, 70), Material::Glass, Relief::flat(0.4));
        // The moon in the glass: a slanted streak.
        QPainterPath streak = polygon({QPointF(pr.left() + pr.width() * 0.15, pr.bottom()), QPointF(pr.left() + pr.width() * 0.45, pr.bottom()),
                                       QPointF(pr.right(), pr.top() + pr.height() * 0.3), QPointF(pr.right(), pr.top() + pr.height() * 0.05)});
        L.paint(streak.intersected(pane), QColor(140, 160, 220, 50));
    }
    // Glazing bars.
    const QColor bar = frame;
    // Balcony windows 10 or less in width go without bars. Clipping to the pane ends the upright
    // bar at the curve of an arched window.
    if (kind != 3 || r.width() > 10) {
        L.fill(rect(QRectF(pr.center().x() - 0.45, pr.top(), 0.9, pr.height())).intersected(pane), bar, Material::Wood, Relief::flat(1.0));
        L.fill(rect(QRectF(pr.left(), pr.top() + pr.height() * 0.38, pr.width(), 0.9)).intersected(pane), bar, Material::Wood, Relief::flat(1.0));
    }
    // Shutters.
    if (kind == 2) {
        const QColor sh = vary(pickOf({QColor(60, 110, 90), QColor(70, 90, 140), QColor(150, 70, 50), QColor(110, 100, 70)}, b.rng), b.rng);
        for (int side = 0; side < 2; ++side) {
            // Each shutter is 0.45 of the window's width. For a window from 0 to 12 the left one
            // spans -5.76 to -0.36 and the right one 12.3 to 17.7, both clear of the frame.
            const QRectF s(side == 0 ? r.left() - r.width() * 0.48 : r.right() + 0.3, r.top(), r.width() * 0.45, r.height());
            L.fill(rect(s), sh, Material::Wood, Relief::round(2.6, 0.6, 2.2));
            for (double y = s.top() + 1.5; y < s.bottom() - 1; y += 1.6)
                L.carve(rect(QRectF(s.left() + 0.6, y, s.width() - 1.2, 0.45)), -0.5);
        }
    }
    // Lintel and sill throw small shadows down the wall.
    const QColor stone(196, 186, 168);
    L.fill(rect(QRectF(r.left() - 1.6, r.bottom(), r.width() + 3.2, 1.8)), stone, Material::Stone, Relief::round(4.2, 0.7, 2.6));
    // The arch has no straight block over its round top.
    if (kind != 1)
        L.fill(rect(QRectF(r.left() - 1, r.top() - 1.8, r.width() + 2, 1.8)), Colours::shade(stone, 0.95), Material::Stone, Relief::round(3.4, 0.6, 2.4));
    // Balcony railing before a tall window.
    if (kind == 3) {
        // The railing covers the lower 32 % of the window and extends 3 past each side. It is
        // drawn after the glass and much higher in relief, so it stands in front.
        const QRectF rail(r.left() - 3, r.bottom() - r.height() * 0.32, r.width() + 6, r.height() * 0.32);
        L.fill(rect(QRectF(rail.left() - 1, rail.bottom(), rail.width() + 2, 2)), stone, Material::Stone, Relief::round(6, 0.8, 3.5));
        QPainterPath rails;
        rails.moveTo(rail.topLeft());
        rails.lineTo(rail.topRight());
        // The small tolerance keeps the last bar at the right end when repeated steps of 2.2 add
        // up to slightly more than the width.
        for (double x = rail.left(); x <= rail.right() + 0.01; x += 2.2) {
            rails.moveTo(x, rail.top());
            rails.lineTo(x, rail.bottom());
        }
        L.stroke(rails, 0.7, QColor(40, 40, 48), Material::Metal, 6.5, Qt::FlatCap, 5.5);
        // The two pots stand 3 in from either end of the railing.
        if (b.rng.chance(0.6))
            for (int k = 0; k < 2; ++k)
                pottedPlant(b, QPointF(rail.left() + 3 + k * (rail.width() - 6), rail.bottom()), rail.height() * 1.1,
                            pickOf({QColor(170, 80, 50), QColor(190, 150, 110), QColor(90, 90, 120)}, b.rng));
    } else if (b.rng.chance(0.16)) {   // a box of flowers on the sill
        const QRectF box(r.left() - 0.5, r.bottom() - 3.6, r.width() + 1, 3.6);
        L.fill(rect(box), QColor(120, 75, 45), Material::Wood, Relief::round(5, 0.8, 3.5));
        // Green is listed twice among the five colours, so about two tufts in five are leaves.
        for (double x = box.left() + 1; x < box.right() - 0.5; x += b.rng.range(1.6, 2.4))
            L.fill(ellipse(QPointF(x, box.top() - b.rng.range(0, 1.5)), 1.3, 1.3),
                   vary(pickOf({QColor(230, 70, 90), QColor(250, 210, 80), QColor(240, 240, 240), QColor(60, 120, 60), QColor(60, 120, 60)}, b.rng), b.rng),
                   Material::Foliage, Relief::dome(6, 4.5));
    }
}

// With board set, the sign gets a shadow, a metal panel, brackets and a tube border with its own
// glow. Without it, just the letters and their light are drawn, straight on whatever lies behind.
void neonSign(Brush& b, const QRectF& r, const QString& text, const QColor& neon, bool board)
{
    auto& L = b.layer;
    if (board) {
        L.contactShadow(r.center() + QPointF(1.5, 2), r.width() * 0.55, r.height() * 0.6, 0.35);
        L.fill(rounded(r, 2), QColor(34, 30, 44), Material::Metal, Relief::round(3, 0.8, 2.4));
        // Brackets holding it off the wall.
        L.fill(rect(QRectF(r.left() + 3, r.top() - 2, 1, 2)), QColor(60, 60, 66), Material::Metal, Relief::flat(2.5));
        L.fill(rect(QRectF(r.right() - 4, r.top() - 2, 1, 2)), QColor(60, 60, 66), Material::Metal, Relief::flat(2.5));
    }
    // Margins on all sides come from the height, so a wide sign is not squeezed: 60 by 10 leaves
    // 55.6 by 6.4 for the letters, which word then fits without distortion.
    const QRectF inner = r.adjusted(r.height() * 0.22, r.height() * 0.18, -r.height() * 0.22, -r.height() * 0.18);
    const QPainterPath letters = word(text, inner);
    // More than half white makes the tube look hot, while the glows queued below carry the full
    // neon colour.
    L.fill(letters, Colours::mix(neon, QColor(255, 255, 255), 0.55), Material::Glass, Relief::round(3.8, 0.4, 3.2));
    QPainterPath border;
    border.addRoundedRect(r.adjusted(1.2, 1.2, -1.2, -1.2), 1.5, 1.5);
    QPainterPathStroker st;
    st.setWidth(0.7);
    const QPainterPath tube = st.createStroke(border);
    if (board)
        L.fill(tube, Colours::mix(neon, QColor(255, 255, 255), 0.3), Material::Glass, Relief::flat(3.4));
    // A sign 10 high would give 1.4 and is raised to 1.6; one 40 high would give 5.6 and is cut to
    // 4.5. Small signs still glow and big ones do not blur.
    const double spread = std::clamp(std::min(r.width(), r.height()) * 0.14, 1.6, 4.5);
    b.glows.shape(letters, spread, Colours::alpha(neon, 0.55));
    if (board)
        b.glows.shape(border, spread * 0.8, Colours::alpha(neon, 0.35));
    b.glows.halo(r.center(), std::max(r.width(), r.height()) * 0.9, Colours::alpha(neon, 0.2));
}

// Stacks the letters one to a cell, so the sign's height follows from the text: four letters with
// a cell of 10 make a panel 10 wide and 44 high. The anchor is the point on the wall at the top;
// the panel starts 3 to its right, and the arms bridge that gap.
void bladeSign(Brush& b, QPointF anchor, double cell, const QString& text, const QColor& neon)
{
    auto& L = b.layer;
    const int n = int(text.size());
    const QRectF r(anchor.x() + 3, anchor.y(), cell, cell * n + cell * 0.4);
    // An iron arm holds it out from the wall.
    for (double y : {r.top() + 2, r.bottom() - 2})
        L.fill(rect(QRectF(anchor.x(), y - 0.6, 3.5, 1.2)), QColor(40, 40, 46), Material::Metal, Relief::flat(4));
    L.contactShadow(r.center() + QPointF(2.5, 3), r.width() * 0.7, r.height() * 0.55, 0.4);
    L.fill(rounded(r, 1.5), QColor(34, 30, 44), Material::Metal, Relief::round(5, 1, 3.5));
    QPainterPath letters;
    for (int k = 0; k < n; ++k)
        letters.addPath(word(text.mid(k, 1), QRectF(r.left() + cell * 0.18, r.top() + cell * 0.2 + k * cell + cell * 0.1, cell * 0.64, cell * 0.8)));
    L.fill(letters, Colours::mix(neon, QColor(255, 255, 255), 0.55), Material::Glass, Relief::round(6, 0.4, 5.2));
    QPainterPath border;
    border.addRoundedRect(r.adjusted(1, 1, -1, -1), 1, 1);
    QPainterPathStroker st;
    st.setWidth(0.6);
    L.fill(st.createStroke(border), Colours::mix(neon, QColor(255, 255, 255), 0.3), Material::Glass, Relief::flat(5.4));
    b.glows.shape(letters, 1.8, Colours::alpha(neon, 0.55));
    b.glows.shape(border, 1.3, Colours::alpha(neon, 0.35));
    b.glows.halo(r.center(), r.height() * 0.7, Colours::alpha(neon, 0.18));
}

void paintedSign(Brush& b, const QRectF& r, const QString& text, const QColor& board, const QColor& ink)
{
    auto& L = b.layer;
    shadedFill(L, rect(r), r, Colours::shade(board, 1.1), Colours::shade(board, 0.9), Material::Wood, Relief::round(3.5, 0.8, 2.6));
    // Taking the smaller rectangle from the larger leaves a ring 0.8 wide as the painted border.
    // The board must be more than 3.2 wide and high for the ring to stay open.
    L.fill(rect(r.adjusted(0.8, 0.8, -0.8, -0.8)).subtracted(rect(r.adjusted(1.6, 1.6, -1.6, -1.6))), Colours::shade(ink, 0.9), Material::Plain,
           Relief::flat(3.6));
    const QPainterPath letters = word(text, r.adjusted(r.height() * 0.35, r.height() * 0.22, -r.height() * 0.35, -r.height() * 0.22));
    L.fill(letters, ink, Material::Plain, Relief::round(4, 0.3, 3.6));
    // A little lamp over the board lights it.
    b.glows.halo(QPointF(r.center().x(), r.top()), r.width() * 0.6, QColor(255, 210, 140, 40));
}

// Builds from the back forwards: frame, sign, display window with goods, glass, door, and last the
// awning over the top of the display. The same trade number picks the name and goes to anyGoods,
// so reordering the names changes which sign belongs to which number. It must not be negative,
// because the remainder would then index before the array.
void shopFront(Brush& b, const QRectF& r, int trade)
{
    auto& L = b.layer;
    static const char* const names[] = {"ХЛЕБ", "АПТЕКА", "HATS", "ФРУКТЫ", "PIZZA", "ИГРУШКИ", "КАФЕ", "ЦВЕТЫ", "BAR", "КНИГИ"};
    // The names include Cyrillic, so the source has to be stored and compiled as UTF-8 for this
    // conversion to read them properly.
    const QString name = QString::fromUtf8(names[trade % 10]);
    const QColor frameColour = vary(pickOf({QColor(40, 70, 60), QColor(110, 40, 40), QColor(40, 50, 90), QColor(70, 50, 35), QColor(30, 30, 36)}, b.rng), b.rng);
    L.fill(rect(r), frameColour, Material::Wood, Relief::flat(kWall + 0.6));
    // Sign band.
    const QRectF band(r.left() + 1, r.top() + 1, r.width() - 2, std::min(10.0, r.height() * 0.22));
    if (b.rng.chance(0.5))
        neonSign(b, band.adjusted(r.width() * 0.1, 0, -r.width() * 0.1, 0), name, neonColour(b.rng), true);
    else
        paintedSign(b, band, name, Colours::shade(frameColour, 1.3), pickOf({QColor(240, 220, 160), QColor(250, 250, 240), QColor(230, 190, 90)}, b.rng));
    // Display window and door.
    const double doorW = std::clamp(r.width() * 0.22, 9.0, 14.0);
    const bool doorLeft = b.rng.chance(0.5);
    const double top = band.bottom() + 6;
    // Door and display share the width with three gaps of 3. A front 60 wide gets a door of 13.2
    // and a display of 37.8, and 3 + 13.2 + 3 + 37.8 + 3 makes 60 again. The door reaches the
    // ground, while the display stops 5 above it.
    const QRectF door(doorLeft ? r.left() + 3 : r.right() - 3 - doorW, top, doorW, r.bottom() - top);
    const QRectF display(doorLeft ? door.right() + 3 : r.left() + 3, top + 1, r.width() - doorW - 9, r.bottom() - top - 6);
    const QColor light = windowLight(b.rng);
    shadedFill(L, rect(display), display, Colours::shade(light, 1.1), Colours::shade(light, 0.7), Material::Plain, Relief::flat(0.5));
    // Shelves with goods.
    const int shelves = display.height() > 20 ? 2 : 1;
    for (int k = 0; k < shelves; ++k) {
        // Shelves divide the height evenly, the last one raised by 1.5 so its board stays inside
        // the window. A display 30 high has them at 15 and 28.5.
        const double y = display.top() + display.height() * (k + 1) / shelves - (k == shelves - 1 ? 1.5 : 0);
        L.fill(rect(QRectF(display.left(), y, display.width(), 1.2)), QColor(120, 85, 55), Material::Wood, Relief::round(2, 0.5, 1));
        double x = display.left() + 1;
        while (x < display.right() - 3) {
            // The width is drawn before it is tested, and the first item that does not fit ends
            // the shelf. Each item moves x on by at least 3.8, so the loop always finishes.
            const double gw = b.rng.range(3.5, 7.5);
            if (x + gw > display.right() - 0.5)
                break;
            anyGoods(b, QPointF(x + gw * 0.5, y), gw, trade);
            x += gw + b.rng.range(0.3, 1.5);
        }
    }
    // Glass over the goods: a faint sheen, a frame, the shop's name in gold on it sometimes.
    L.paint(polygon({display.topLeft(), QPointF(display.left() + display.width() * 0.25, display.top()),
                     QPointF(display.left() + display.width() * 0.05, display.bottom()), display.bottomLeft()}),
            QColor(255, 255, 255, 30));
    QPainterPathStroker st;
    st.setWidth(1.4);
    L.fill(st.createStroke(rect(display)), Colours::shade(frameColour, 1.2), Material::Wood, Relief::flat(3.2));
    b.glows.shape(rect(display), 2.5, Colours::alpha(light, 0.3));
    // Centred 4 below the foot of the front, so the shop's light spills out in front of it.
    b.glows.halo(QPointF(display.center().x(), r.bottom() + 4), display.width() * 0.7, Colours::alpha(light, 0.22));
    // The door: panels below, a lit pane above, a handle.
    L.fill(rect(door), Colours::shade(frameColour, 0.8), Material::Wood, Relief::round(2.8, 0.6, 2.2));
    // The pane takes the upper 55 % of the door. The groove carved below starts at 62 %, leaving a
    // solid rail between the two.
    const QRectF dpane = door.adjusted(1.5, 1.5, -1.5, -door.height() * 0.45);
    L.fill(rect(dpane), Colours::shade(light, 0.85), Material::Plain, Relief::flat(1.5));
    L.carve(rect(door.adjusted(1.8, door.height() * 0.62, -1.8, -1.8)), -0.6);
    // The handle goes on the edge nearest the display, whichever side the door is on.
    L.fill(ellipse(QPointF(doorLeft ? door.right() - 2 : door.left() + 2, door.center().y() + 1), 0.6, 0.6), QColor(220, 190, 90), Material::Metal,
           Relief::dome(3.5, 2.8));
    b.glows.shape(rect(dpane), 1.5, Colours::alpha(light, 0.25));
    // The awning over the display, striped, its edge scalloped.
    if (b.rng.chance(0.8)) {
        const QColor a = vary(pickOf({QColor(190, 50, 60), QColor(40, 120, 90), QColor(60, 70, 150), QColor(210, 140, 40), QColor(120, 50, 110)}, b.rng), b.rng);
        const QRectF aw(display.left() - 2, band.bottom() + 0.5, display.width() + 4, 6.5);
        QPainterPath shape;
        shape.moveTo(aw.topLeft());
        shape.lineTo(aw.topRight());
        shape.lineTo(aw.right() + 1.5, aw.bottom() - 1.5);
        // About one scallop for every 5 units, and never fewer than three. An awning 41.8 wide
        // gets 8, each 5.6 wide once the flared lower edge is counted.
        const int sc = std::max(3, int(aw.width() / 5));
        // Runs from right to left because the outline has just reached the lower right corner. For
        // k equal to sc that corner is already in place, so no curve is added. Each control point
        // lies 3 below the ends, which makes the curve hang 1.5.
        for (int k = sc; k >= 0; --k) {
            const double x = aw.left() - 1.5 + (aw.width() + 3) * k / sc;
            if (k < sc)
                shape.quadTo(x + (aw.width() + 3) / sc * 0.5, aw.bottom() + 1.5, x, aw.bottom() - 1.5);
        }
        shape.closeSubpath();
        L.contactShadow(QPointF(aw.center().x() + 2, aw.bottom() + 3), aw.width() * 0.5, 3, 0.4);
        shadedFill(L, shape, aw, Colours::shade(a, 1.15), Colours::shade(a, 0.85), Material::Cloth, Relief::round(6, 3, 3.5));
        const double stripe = (aw.width() + 3) / sc;
        // One pale stripe for each scallop, centred on it and half as wide, then clipped to the
        // awning's outline.
        for (int k = 0; k < sc; k += 1)
            L.paint(shape.intersected(rect(QRectF(aw.left() - 1.5 + k * stripe + stripe * 0.25, aw.top(), stripe * 0.5, aw.height() + 3))),
                    QColor(245, 240, 225, 190));
    }
}

// Picks the wall, roof, storey height and share of lit windows. It does not choose shopFloor or
// roofProps, which keep their initial values until the caller sets them.
FacadeStyle randomFacade(SeededRandom& rng)
{
    FacadeStyle s;
    s.kind = rng.integer(0, 3);
    // Six in ten wooden houses become plaster, so with even draws about 10 % end up as wood and 40
    // % as plaster.
    if (s.kind == 3 && rng.chance(0.6))
        s.kind = 0;
    switch (s.kind) {
    case 1: s.wall = vary(pickOf({QColor(128, 66, 58), QColor(110, 60, 64), QColor(140, 86, 66), QColor(96, 70, 70)}, rng), rng); break;
    case 2: s.wall = vary(pickOf({QColor(128, 124, 132), QColor(140, 128, 112), QColor(110, 112, 124)}, rng), rng); break;
    case 3: s.wall = vary(pickOf({QColor(70, 96, 110), QColor(118, 90, 70), QColor(90, 100, 80)}, rng), rng); break;
    default:
        s.wall = vary(pickOf({QColor(150, 128, 150), QColor(108, 130, 150), QColor(160, 140, 112), QColor(120, 150, 132), QColor(170, 118, 110),
                              QColor(134, 120, 164)},
                             rng),
                      rng);
    }
    // Darkens whichever wall colour was chosen, so the palettes above are brighter than what ends
    // up on the house.
    s.wall = Colours::shade(s.wall, 0.86);
    // The second draw happens only when the first fails: 45 % get a plain roof line, 33 % a
    // mansard and 22 % a gable.
    s.roof = rng.chance(0.45) ? 0 : rng.chance(0.6) ? 1 : 2;
    s.storey = rng.range(32, 40);
    s.litShare = rng.range(0.4, 0.7);
    return s;
}

// The box is the wall alone. Roof, dormers and rooftop props rise above its top, so leave room
// there: a mansard adds 0.8 of a storey, a gable 0.36 of the width.
void facade(Brush& b, const QRectF& box, const FacadeStyle& style)
{
    auto& L = b.layer;
    SeededRandom& rng = b.rng;
    wallTexture(b, box, style);
    // The shop floor is taller than the others but kept within limits: a storey of 36 gives 46.8,
    // and one of 40 would give 52 and is cut to 50.
    const double shopH = style.shopFloor ? std::clamp(style.storey * 1.3, 40.0, 50.0) : 0;
    const double upperBottom = box.bottom() - shopH;
    // Windows, the same kind across a house, each room its own.
    const int kind = rng.integer(0, 3);
    const double spacing = rng.range(24, 32);
    // Leaves a margin of 3 at each side and fits whole columns, at least one. A wall 90 wide with
    // spacing 28 gets 3 columns, and step then spreads them over the full 84.
    const int cols = std::max(1, int((box.width() - 6) / spacing));
    const double step = (box.width() - 6) / cols;
    const double ww = std::min(step * rng.range(0.42, 0.52), 18.0);
    const double wh = style.storey * rng.range(0.5, 0.6);
    int floor = 0;
    bool airCons = rng.chance(0.6);
    // Floors are counted upwards from the shop, and what is too low for another storey stays blank
    // under the cornice. With the top at 0, a first floor line at 103.2 and storeys of 36, there
    // are two floors and 31.2 of bare wall.
    for (double fy = upperBottom; fy - style.storey > box.top() + 6; fy -= style.storey, ++floor) {
        // A string course of stone between floors.
        if (style.kind != 3)
            L.fill(rect(QRectF(box.left(), fy - 1.2, box.width(), 1.6)), Colours::shade(style.wall, 1.2), Material::Stone, Relief::round(3.2, 0.6, 2.4));
        for (int c = 0; c < cols; ++c) {
            const double cx = box.left() + 3 + step * (c + 0.5);
            // The window's bottom sits a fifth of a storey above the floor line and its height is
            // at most 0.6 of one, so its frame ends at least a fifth below the next line.
            const QRectF r(cx - ww * 0.5, fy - style.storey * 0.2 - wh, ww, wh);
            // Balconies start on the second row; the lowest one gets plain windows instead.
            const int k = kind == 3 && floor != 0 ? 3 : kind == 3 ? 0 : kind;
            window(b, r, rng.chance(style.litShare), k);
            // Balcony windows get no cooling unit, as the slab and railing take up the space below
            // them.
            if (airCons && k != 3 && rng.chance(0.18))
                airCon(b, QPointF(cx + rng.spread(3), fy - style.storey * 0.2 + 6.5), rng.range(8, 11));
        }
    }
    // A sign hung out from the corner.
    if (style.shopFloor && rng.chance(0.4) && upperBottom - box.top() > 90) {
        static const char* const blades[] = {"HOTEL", "БАР", "КИНО", "ОТЕЛЬ", "CAFE", "DISCO", "ЧАЙ"};
        const QString text = QString::fromUtf8(blades[rng.integer(0, 6)]);
        const double cell = rng.range(9, 11);
        const bool left = rng.chance(0.5);
        // bladeSign puts its panel 3 to the right of the anchor, so on the right hand side the
        // panel ends 2 inside the wall's edge.
        bladeSign(b, QPointF(left ? box.left() + 1 : box.right() - cell - 5, upperBottom - 12 - cell * text.size() - rng.range(0, 20)), cell, text, neonColour(rng));
    }
    // A drainpipe down one side.
    if (rng.chance(0.7)) {
        // The pipe runs the full height of the wall; the shop fronts are filled after it, over its
        // lower end.
        const double x = rng.chance(0.5) ? box.left() + 2 : box.right() - 2;
        QPainterPath pipe;
        pipe.moveTo(x, box.top() + 2);
        pipe.lineTo(x, box.bottom());
        L.stroke(pipe, 1.4, QColor(80, 84, 92), Material::Metal, 3.5, Qt::FlatCap, 2.5);
        for (double y = box.top() + 10; y < box.bottom(); y += 24)
            L.fill(rect(QRectF(x - 1.3, y, 2.6, 0.9)), QColor(60, 60, 68), Material::Metal, Relief::flat(3.8));
    }
    // Cornice.
    const QRectF cornice(box.left() - 1.5, box.top() - 1, box.width() + 3, 3.5);
    L.fill(rect(cornice), Colours::shade(style.wall, 1.15), Material::Stone, Relief::round(5, 1.2, 3));
    L.fill(rect(QRectF(box.left() - 0.5, cornice.bottom(), box.width() + 1, 1.4)), Colours::shade(style.wall, 0.95), Material::Stone,
           Relief::round(3.5, 0.5, 2.5));
    if (style.shopFloor) {
        const QRectF shop(box.left() + 1, upperBottom, box.width() - 2, shopH);
        // A ground floor wider than 70 holds two shops with a gap of 2 between them. At 88 wide
        // and an even split each is 43.
        if (shop.width() > 70) {
            const double split = shop.width() * rng.range(0.45, 0.55);
            shopFront(b, QRectF(shop.left(), shop.top(), split - 1, shop.height()), rng.integer(0, 9));
            shopFront(b, QRectF(shop.left() + split + 1, shop.top(), shop.width() - split - 1, shop.height()), rng.integer(0, 9));
        } else {
            shopFront(b, shop, rng.integer(0, 9));
        }
    }
    // Follows the height on which rooftop props stand, so a mansard lifts them with it.
    double roofLine = cornice.top();
    if (style.roof == 1) {   // a mansard of slate with dormers
        // The slopes lean in by 0.3 of the roof's height on each side: for a storey of 36 the roof
        // is 28.8 high and 8.6 narrower at each end.
        const double mh = style.storey * 0.8;
        const QColor slate = vary(pickOf({QColor(70, 76, 100), QColor(92, 82, 96), QColor(84, 120, 112), QColor(66, 66, 76)}, rng), rng, 0.04);
        const QPainterPath m = polygon({QPointF(box.left(), cornice.top()), QPointF(box.left() + mh * 0.3, cornice.top() - mh),
                                        QPointF(box.right() - mh * 0.3, cornice.top() - mh), QPointF(box.right(), cornice.top())});
        shadedFill(L, m, m.boundingRect(), Colours::shade(slate, 1.15), Colours::shade(slate, 0.9), Material::Stone, Relief::round(3, 2, 1));
        // Rows of slate are carved upwards from the cornice and clipped to the sloping outline.
        for (double y = cornice.top() - 2.6; y > cornice.top() - mh; y -= 2.6)
            L.carve(rect(QRectF(box.left(), y, box.width(), 0.45)).intersected(m), -0.5);
        L.fill(rect(QRectF(box.left() + mh * 0.3 - 1, cornice.top() - mh - 1.5, box.width() - mh * 0.6 + 2, 1.8)), QColor(60, 60, 70), Material::Metal,
               Relief::round(4, 0.6, 3));
        // One dormer for every 34 of width, at least one, each centred in an equal share. A roof
        // 100 wide gets two, at 25 and 75, both at the full width of 14.
        const int n = std::max(1, int(box.width() / 34));
        for (int k = 0; k < n; ++k) {
            const double cx = box.left() + box.width() * (k + 0.5) / n;
            const double dw = std::min(14.0, box.width() / n * 0.45), dh = mh * 0.72;
            const QRectF d(cx - dw * 0.5, cornice.top() - dh - 1, dw, dh);
            L.fill(rect(d), Colours::shade(style.wall, 1.1), Material::Plaster, Relief::round(6, 0.8, 4.5));
            L.fill(polygon({QPointF(d.left() - 1.5, d.top() + 1), QPointF(cx, d.top() - dw * 0.45), QPointF(d.right() + 1.5, d.top() + 1)}), Colours::shade(slate, 1.1),
                   Material::Stone, Relief::round(7, 1, 5));
            // Dormers always take the plain window, whatever kind the floors below have, but share
            // the same chance of being lit.
            window(b, d.adjusted(2, 2.5, -2, -2), rng.chance(style.litShare), 0);
        }
        roofLine = cornice.top() - mh;
    } else if (style.roof == 2) {   // a gable facing the street
        const double gh = box.width() * 0.36;
        const QPainterPath g = polygon({QPointF(box.left(), cornice.top() + 1), QPointF(box.center().x(), cornice.top() - gh), QPointF(box.right(), cornice.top() + 1)});
        // Starts 1 below the cornice's top so that no gap opens between the two. Brick walls keep
        // the brick material here; the rest count as plaster.
        shadedFill(L, g, g.boundingRect(), Colours::shade(style.wall, 1.08), style.wall, style.kind == 1 ? Material::Brick : Material::Plaster, Relief::flat(kWall));
        QPainterPath edge;
        edge.moveTo(box.left() - 2, cornice.top() + 1);
        edge.lineTo(box.center().x(), cornice.top() - gh - 1);
        edge.lineTo(box.right() + 2, cornice.top() + 1);
        L.stroke(edge, 2.4, Colours::shade(style.wall, 1.2), Material::Stone, 5, Qt::FlatCap, 3);
        // A round attic window, lit more often than not.
        const QPointF c(box.center().x(), cornice.top() - gh * 0.38);
        const double rr = std::min(7.0, gh * 0.16);
        const bool lit = rng.chance(0.6);
        L.fill(ellipse(c, rr + 1.2, rr + 1.2), QColor(200, 190, 172), Material::Stone, Relief::round(4, 0.8, 2.5));
        const QColor light = lit ? windowLight(rng) : QColor(36, 42, 76);
        L.fill(ellipse(c, rr, rr), light, lit ? Material::Plain : Material::Glass, Relief::flat(0.5));
        L.fill(rect(QRectF(c.x() - 0.4, c.y() - rr, 0.8, rr * 2)), QColor(200, 190, 172), Material::Wood, Relief::flat(1));
        L.fill(rect(QRectF(c.x() - rr, c.y() - 0.4, rr * 2, 0.8)), QColor(200, 190, 172), Material::Wood, Relief::flat(1));
        if (lit)
            b.glows.halo(c, rr * 2.4, Colours::alpha(light, 0.3));
        roofLine = cornice.top() - gh * 0.5;
        // At 72 % of the width the slope is still 0.56 of the gable's height up. The anchor at
        // 0.45 therefore lies inside the gable and the chimney does not float over the slope.
        if (style.roofProps)
            chimney(b, QPointF(box.left() + box.width() * 0.72, cornice.top() - gh * 0.45), 7, 10, QColor(120, 70, 60));
        // A gabled house ends here, with a chimney as its one possible prop, because the props
        // below are set along a level roof line.
        return;
    }
    // The roof line: a tank, an antenna, chimneys.
    if (style.roofProps) {
        const double y = roofLine;
        const int what = rng.integer(0, 4);
        if (what == 0)
            waterTank(b, QPointF(box.left() + box.width() * rng.range(0.25, 0.75), y), rng.range(22, 30), QColor(120, 84, 58));
        else if (what == 1)
            antenna(b, QPointF(box.left() + box.width() * rng.range(0.2, 0.8), y), rng.range(20, 34));
        else if (what == 2)
            for (int k = 0; k < rng.integer(1, 2); ++k)
                chimney(b, QPointF(box.left() + box.width() * rng.range(0.15, 0.85), y), rng.range(6, 9), rng.range(8, 14), QColor(120, 70, 60));
        else if (what == 3)
            dish(b, QPointF(box.left() + box.width() * rng.range(0.2, 0.8), y), rng.range(8, 12), rng.chance(0.5));
    }
}

} // namespace zorvik::art::nightcity
