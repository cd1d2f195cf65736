/*
 * Builds boulders, columns, drums, blocks and a rock-cut front as shapes on a LitLayer. Large
 * parts are laid with l.fill, which takes colour, material and relief; l.paint and l.carve then
 * work detail into them, mostly cut to the part's outline so that it does not spill over. Later
 * parts go over earlier ones, so their order matters. The public painters take their Rng by value,
 * but chipped, crack and weather take it by reference, so an extra draw in a helper shifts the
 * random details that follow.
 */
#include "Common.h"

#include <algorithm>
#include <cmath>

// Boulders and the worked stone of ruins.
namespace zorvik::art::desert {

void boulder(LitLayer& l, Rng r, QPointF base, double size, const QColor& colour)
{
    const double w = size * r.range(0.5, 0.7), h = size * r.range(0.35, 0.55);
    l.contactShadow(base + QPointF(w * 0.4, 0.5), w * 1.4, h * 0.35, 0.65);
    std::vector<QPointF> pts;
    const int n = r.integer(6, 9);
    for (int k = 0; k < n; ++k) {
        // The angle runs from pi to two pi, which with y growing downwards is the upper half: left
        // foot, over the top, right foot. With n = 6 the points are 36 degrees apart; dividing by
        // n - 1 puts the last one at the right foot.
        const double a = 3.14159 + 3.14159 * k / (n - 1);
        pts.emplace_back(base.x() + std::cos(a) * w * r.range(0.85, 1.1), base.y() - h * 0.05 + std::sin(a) * h * r.range(0.8, 1.15));
    }
    pts.emplace_back(base.x() + w * 0.9, base.y() + 0.5);
    pts.emplace_back(base.x() - w * 0.9, base.y() + 0.5);
    // Rock is faceted: straight edges softened a little.
    QPainterPath rock = polygon(pts);
    const QColor c = vary(colour, r, 0.1, 0.015);
    l.fill(rock, c, Material::Stone, Relief::round(std::min(14.0, h * 0.9), w * 0.55));
    // A lighter top where the sun bleaches it, a crack or two.
    QPainterPath capRect;
    // The band reaches from 0.7 h to 1.3 h above the base, and the outline rises to 1.2 h at most,
    // so the whole crest is caught.
    capRect.addRect(QRectF(base.x() - w * 1.2, base.y() - h * 1.3, w * 2.4, h * 0.6));
    l.paint(rock.intersected(capRect), Colours::alpha(Colours::shade(c, 1.12), 0.6));
    for (int k = 0; k < r.integer(0, 2); ++k) {
        const QPointF a = base + QPointF(r.spread(w * 0.8), -h * r.range(0.5, 0.9));
        QPainterPath crack(a);
        crack.lineTo(a + QPointF(r.spread(w * 0.3), h * 0.3));
        crack.lineTo(a + QPointF(r.spread(w * 0.4), h * 0.6));
        l.carve(thin(crack, 0.7).intersected(rock), -1.5);
        l.paint(thin(crack, 0.5).intersected(rock), Colours::alpha(Colours::shade(c, 0.5), 0.7));
    }
}

// The height h includes plinth and capital, so an unbroken column needs h above 0.85 w for its
// shaft to have any length. For w = 20 and h = 100 the plinth takes the lowest 7, the shaft the 83
// above it and the capital the top 10.4, overlapping the shaft by 0.4 so that no gap shows.
void column(LitLayer& l, Rng r, QPointF base, double w, double h, bool broken)
{
    const QColor stone = vary(QColor(214, 188, 148), r, 0.06);
    l.contactShadow(base + QPointF(w * 0.6, 0.5), w * 1.2, w * 0.3, 0.6);
    // Plinth.
    QPainterPath plinth;
    plinth.addRect(QRectF(base.x() - w * 0.75, base.y() - w * 0.35, w * 1.5, w * 0.35));
    l.fill(plinth, Colours::shade(stone, 0.95), Material::Stone, Relief::round(8, 1.5, 4));
    // The shaft, fluted, its top snapped off or crowned.
    const double top = base.y() - h;
    QPainterPath shaft;
    if (broken) {
        // The outline climbs the left side, crosses the break through uneven points at fifths of
        // the width, and comes down the right side to the plinth's top.
        std::vector<QPointF> pts{QPointF(base.x() - w * 0.5, base.y() - w * 0.35)};
        pts.emplace_back(base.x() - w * 0.5, top + r.range(0, h * 0.12));
        for (int k = 1; k < 5; ++k)
            pts.emplace_back(base.x() - w * 0.5 + w * k / 5, top + r.range(-h * 0.06, h * 0.12));
        pts.emplace_back(base.x() + w * 0.5, top + r.range(0, h * 0.15));
        pts.emplace_back(base.x() + w * 0.5, base.y() - w * 0.35);
        shaft = polygon(pts);
    } else {
        shaft.addRect(QRectF(base.x() - w * 0.45, top + w * 0.5, w * 0.9, h - w * 0.85));
    }
    l.fill(shaft, stone, Material::Plaster, Relief::round(std::min(14.0, w * 0.5 + 3), w * 0.5, 2));
    // Round in the sun: lit on the left, turning into shade on the right, in flat strips.
    {
        const std::vector<QColor> across{Colours::shade(stone, 1.02), Colours::shade(stone, 1.1), Colours::shade(stone, 1.04), Colours::shade(stone, 0.9),
                                         Colours::shade(stone, 0.74)};
        const int n = 10;
        for (int k = 0; k < n; ++k) {
            QPainterPath strip;
            // Each strip runs from x to the right edge and the next covers all but its first tenth
            // of w, so no seams open between them. Dividing by n - 1 lets the last strip reach the
            // darkest colour.
            const double x = base.x() - w * 0.5 + w * k / n;
            strip.addRect(QRectF(x, top - h * 0.2, base.x() + w - x, h * 1.4));
            l.paint(shaft.intersected(strip), along(across, double(k) / (n - 1)));
        }
    }
    for (int k = -3; k <= 3; ++k) {
        // Flutes crowd towards the shaft's sides.
        const double x = base.x() + std::sin(k * 0.42) * w * 0.47;
        const QPainterPath g = thin(line(QPointF(x, top), QPointF(x, base.y() - w * 0.4)), std::max(0.5, w * 0.05 * std::cos(k * 0.42))).intersected(shaft);
        l.carve(g, -0.9);
        l.paint(g, Colours::alpha(Colours::shade(stone, 0.6), 0.45));
    }
    {
        // Weathering: a few cracks and spalls on the shaft.
        Rng wr = r.fork(1);
        // These cracks draw from wr, so a change in how many draws they make leaves the spacing of
        // the drum joints below as it was.
        for (int k = 0; k < 2; ++k) {
            QPointF p(base.x() + wr.spread(w * 0.35), base.y() - h * wr.range(0.2, 0.8));
            QPainterPath crack(p);
            for (int j = 0; j < 3; ++j) {
                p += QPointF(wr.spread(w * 0.25), wr.range(2, 5));
                crack.lineTo(p);
            }
            const QPainterPath g = thin(crack, 0.5).intersected(shaft);
            l.carve(g, -1.2);
            l.paint(g, Colours::alpha(Colours::shade(stone, 0.5), 0.7));
        }
    }
    // Drum joints.
    for (double y = base.y() - w * 0.35 - w * 1.1; y > top + w * 0.6; y -= w * r.range(1.0, 1.3))
        l.carve(thin(line(QPointF(base.x() - w, y), QPointF(base.x() + w, y)), 0.6).intersected(shaft), -0.8);
    if (!broken) {
        QPainterPath cap;
        cap.addRect(QRectF(base.x() - w * 0.8, top, w * 1.6, w * 0.3));
        cap.addRect(QRectF(base.x() - w * 0.6, top + w * 0.3, w * 1.2, w * 0.22));
        l.fill(cap.simplified(), Colours::shade(stone, 1.04), Material::Stone, Relief::round(std::min(15.0, w * 0.5 + 4), 1.5, 6));
    }
}

namespace {

// A polygon with its corners knocked off: each corner loses a chip of its own size.
QPainterPath chipped(const std::vector<QPointF>& corners, Rng& r, double chip)
{
    std::vector<QPointF> pts;
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n before taking one off keeps the unsigned index from wrapping at i = 0: with
        // four corners, (0 + 4 - 1) % 4 gives 3.
        const QPointF prev = corners[(i + n - 1) % n], c = corners[i], next = corners[(i + 1) % n];
        auto toward = [&](QPointF to, double d) {
            const QPointF v = to - c;
            const double len = std::hypot(v.x(), v.y());
            // A cut takes at most 0.3 of the distance to its target, so cuts from both ends of an
            // edge cannot meet: on an edge 10 long, d = 5 is held to 3. The length test avoids a
            // division by zero when two corners coincide.
            return len < 1e-6 ? c : c + v * (std::min(d, len * 0.3) / len);
        };
        if (r.chance(0.6)) {
            const double d = chip * r.range(0.5, 1.5);
            pts.push_back(toward(prev, d));
            // The middle point goes only 0.35 d inwards. On a square corner cut equally by d, a
            // straight cut would lie about 0.71 d in, so the chip keeps a blunt bulge instead of
            // one clean slant.
            pts.push_back(toward((prev + next) * 0.5, d * 0.35));
            pts.push_back(toward(next, d * r.range(0.6, 1.2)));
        } else {
            pts.push_back(c);
        }
    }
    return polygon(pts);
}

// A hair crack wandering across a face.
QPainterPath crack(QPointF from, double angle, double length, Rng& r)
{
    QPainterPath p(from);
    QPointF at = from;
    for (int k = 0; k < 4; ++k) {
        // The turns add up from step to step, so the crack wanders off its first heading.
        angle += r.spread(0.6);
        at += QPointF(std::cos(angle), std::sin(angle)) * (length / 4);
        p.lineTo(at);
    }
    return p;
}

// Weathering on a stone face: hair cracks, a few pits, a darker stain creeping up from the foot.
void weather(LitLayer& l, Rng& r, const QPainterPath& face, const QColor& c)
{
    // Marks are placed within the bounding box and then cut to the face, so on a slanted or
    // chipped face some are trimmed or vanish.
    const QRectF box = face.boundingRect();
    const double size = std::min(box.width(), box.height());
    for (int k = 0; k < r.integer(1, 2); ++k) {
        const QPointF from(r.range(box.left(), box.right()), r.chance(0.5) ? box.top() : r.range(box.top(), box.bottom()));
        // Straight down is about 1.57 with y growing downwards, and angles of 0.8 to 2.3 lie to
        // either side of it, so cracks set out towards the foot.
        const QPainterPath g = thin(crack(from, r.range(0.8, 2.3), size * r.range(0.4, 0.9), r), std::max(0.5, size * 0.04)).intersected(face);
        l.carve(g, -1.4);
        l.paint(g, Colours::alpha(Colours::shade(c, 0.5), 0.8));
    }
    // One pit for each full 60 units of area, at most eight: a 20 by 15 box gets 5, and a box
    // below 60 gets none.
    for (int k = 0; k < int(box.width() * box.height() / 60) && k < 8; ++k) {
        const QPointF p(r.range(box.left(), box.right()), r.range(box.top(), box.bottom()));
        const QPainterPath pit = ellipse(p, r.range(0.4, 1.0), r.range(0.3, 0.7)).intersected(face);
        l.carve(pit, -0.8);
        l.paint(pit, Colours::alpha(Colours::shade(c, 0.6), 0.7));
    }
    QPainterPath foot;
    foot.addRect(QRectF(box.left() - 1, box.bottom() - box.height() * r.range(0.2, 0.35), box.width() + 2, box.height()));
    l.paint(foot.intersected(face), Colours::alpha(QColor(110, 80, 60), 0.18));
}

} // namespace

void fallenDrum(LitLayer& l, Rng r, QPointF base, double rad, double length)
{
    // A column drum on its side: the fluted shaft seen along its length, shading round from a
    // lit top to a dark underside, and its broken end turned to us, pale and rough.
    const QColor stone = vary(QColor(206, 180, 140), r, 0.07);
    l.contactShadow(base + QPointF(length * 0.5, 0.5), length * 0.7, rad * 0.4, 0.7);
    // The round ends are seen at a slant, so they become ellipses with a half width of 0.42 rad
    // and a half height of rad. The body runs from base.x to the right, and the same ellipse
    // rounds its far end.
    const double capR = rad * 0.42;
    QPainterPath body;
    body.addRect(QRectF(base.x(), base.y() - rad * 2, length, rad * 2));
    body = body.united(ellipse(QPointF(base.x() + length, base.y() - rad), capR, rad));
    const double z = std::min(12.0, rad + 2);
    l.fill(body, stone, Material::Stone, Relief::round(z, 1.2, z * 0.55));
    bands(l, body, base.y() - rad * 2, base.y(),
          {Colours::shade(stone, 1.12), Colours::shade(stone, 1.06), stone, Colours::shade(stone, 0.86), Colours::shade(stone, 0.66)}, 10);
    for (int k = -3; k <= 3; ++k) {
        const double y = base.y() - rad + std::sin(k * 0.42) * rad * 0.98;
        // Each flute runs past the body's straight part by a cosine share of capR, which follows
        // the curve of the far end: the middle one by all of capR, the outermost by about 0.31 of
        // it.
        const QPainterPath flute = thin(line(QPointF(base.x(), y), QPointF(base.x() + length + capR * std::cos(k * 0.42), y)), std::max(0.5, rad * 0.08)).intersected(body);
        l.carve(flute, -0.9);
        l.paint(flute, Colours::alpha(Colours::shade(stone, 0.62), 0.55));
    }
    // This has to come before the end disc is filled, or the shaft's cracks would run across the
    // broken face, which gets its own weathering afterwards.
    weather(l, r, body, stone);
    // The broken end: a pale, chipped disc with the dowel hole in its middle.
    std::vector<QPointF> rim;
    for (int k = 0; k < 14; ++k) {
        const double a = k * 6.2832 / 14;
        // One factor serves both axes and is at most 1, so the rim is nicked inwards and stays
        // within the ellipse.
        const double e = r.range(0.86, 1.0);
        rim.emplace_back(base.x() + std::cos(a) * capR * e, base.y() - rad + std::sin(a) * rad * e);
    }
    const QPainterPath end = polygon(rim);
    l.fill(end, Colours::shade(stone, 1.14), Material::Stone, Relief::flat(z * 0.8));
    l.paint(thin(end, std::max(0.6, rad * 0.07)), Colours::alpha(Colours::shade(stone, 0.6), 0.6));
    const QPainterPath hole = ellipse(QPointF(base.x(), base.y() - rad), capR * 0.22, rad * 0.18);
    l.carve(hole, -1.5);
    l.paint(hole, Colours::shade(stone, 0.55));
    weather(l, r, end, stone);
}

void block(LitLayer& l, Rng r, QPointF base, double w, double h, double d, const QColor& colour)
{
    // A squared block: its front, its lit top and its shaded right side, each face flat with a
    // sharp arris, the corners knocked off, hair cracks and weathering from the foot.
    const QColor c = vary(colour, r, 0.06);
    const QPointF a = base + QPointF(-w * 0.5, 0);
    // The shift from the front face to the rear edges, right and up: d = 20 gives 11 right and 9
    // up.
    const QPointF back(d * 0.55, -d * 0.45);
    l.contactShadow(base + QPointF(d * 0.5, 0.5), w * 0.7 + d * 0.3, d * 0.3 + 2, 0.7);
    // The relief grows with depth up to 12, reached at d = 18. The side gets 0.75 of it, the top
    // 0.9 and the front all of it; the front is filled last, so it overlaps the others along their
    // shared edges.
    const double z = std::min(12.0, 3 + d * 0.5);
    const double chip = std::max(1.0, std::min(w, h) * 0.1);
    const QPainterPath side = chipped({a + QPointF(w, 0), a + QPointF(w, 0) + back, a + QPointF(w, -h) + back, a + QPointF(w, -h)}, r, chip);
    l.fill(side, Colours::shade(c, 0.74), Material::Plaster, Relief::flat(z * 0.75));
    const QPainterPath top = chipped({a + QPointF(0, -h), a + QPointF(w, -h), a + QPointF(w, -h) + back, a + QPointF(0, -h) + back}, r, chip);
    l.fill(top, Colours::shade(c, 1.16), Material::Plaster, Relief::flat(z * 0.9));
    const QPainterPath front = chipped({a, a + QPointF(w, 0), a + QPointF(w, -h), a + QPointF(0, -h)}, r, chip);
    l.fill(front, c, Material::Plaster, Relief::round(z, 0.6, z * 0.85));
    // The arrises: a bright line where the top meets the front, a dark one down the shaded side.
    l.paint(thin(line(a + QPointF(chip, -h), a + QPointF(w - chip, -h)), 0.7), Colours::alpha(Colours::shade(c, 1.3), 0.8));
    l.paint(thin(line(a + QPointF(w, -chip), a + QPointF(w, -h + chip)), 0.7), Colours::alpha(Colours::shade(c, 0.5), 0.7));
    if (r.chance(0.4)) {   // a carved moulding or a worn relief
        QPainterPath g;
        g.addRect(QRectF(a.x() + w * 0.12, a.y() - h * 0.72, w * 0.76, h * 0.1));
        l.carve(g, -1.2);
        for (int k = 0; k < 3; ++k)
            l.carve(ellipse(QPointF(a.x() + w * (0.3 + 0.2 * k), a.y() - h * 0.34), w * 0.05 + 0.4, h * 0.08 + 0.4), -1.0);
    }
    weather(l, r, front, c);
    weather(l, r, top, c);
    // A bigger spall broken out of one edge.
    if (r.chance(0.6)) {
        const QPointF at = a + QPointF(r.chance(0.5) ? w * r.range(0.2, 0.8) : w, r.chance(0.5) ? -h : -h * r.range(0.3, 0.7));
        // Cut to the front and top together, so the break can wrap over their shared edge but
        // leaves the side face alone.
        const QPainterPath spall = blob(at, chip * 1.6, chip * 1.1, r, 0.35, 6).intersected(front.united(top));
        l.carve(spall, -2.2);
        l.paint(spall, Colours::shade(c, 0.88));
    }
}

} // namespace zorvik::art::desert

namespace zorvik::art::desert {

void rockFacade(LitLayer& l, Rng r, QRectF box, const QColor& colour)
{
    // Cut back into the cliff: a recess, then the front's parts standing out of it.
    const QColor c = Colours::shade(colour, 1.05);
    QPainterPath recess;
    recess.addRect(box);
    l.carve(recess, -4);
    l.paint(recess, Colours::alpha(Colours::shade(colour, 0.8), 0.8));
    const double w = box.width(), h = box.height();
    // Steps.
    for (int k = 0; k < 3; ++k) {
        QPainterPath step;
        // Steps are counted from the top: each lower one is 6 wider and its relief 1 higher.
        // Together they take the lowest 9 of the box, the same 9 that is taken off the pilasters
        // and the doorway, so those end on the top step. The doorway needs h above 18 to have any
        // height.
        step.addRect(QRectF(box.left() + w * 0.1 - k * 3, box.bottom() - (3 - k) * 3, w * 0.8 + k * 6, 3));
        l.fill(step, Colours::shade(c, 1.05 - k * 0.05), Material::Plaster, Relief::flat(2 + k));
    }
    // Four pilasters with capitals.
    for (int k = 0; k < 4; ++k) {
        const double x = box.left() + w * (0.12 + 0.25 * k);
        QPainterPath p;
        p.addRect(QRectF(x - w * 0.04, box.top() + h * 0.32, w * 0.08, h * 0.68 - 9));
        l.fill(p, c, Material::Plaster, Relief::round(4, 2));
        QPainterPath cap;
        cap.addRect(QRectF(x - w * 0.06, box.top() + h * 0.3, w * 0.12, 3));
        l.fill(cap, Colours::shade(c, 1.08), Material::Plaster, Relief::flat(5));
    }
    // Entablature and a pediment.
    QPainterPath beam;
    beam.addRect(QRectF(box.left() + w * 0.02, box.top() + h * 0.22, w * 0.96, h * 0.08));
    l.fill(beam, c, Material::Plaster, Relief::flat(4.5));
    QPainterPath frieze;
    for (double x = box.left() + w * 0.05; x < box.right() - w * 0.05; x += 5)
        frieze.addRect(QRectF(x, box.top() + h * 0.24, 2, h * 0.04));
    l.carve(frieze, -1);
    l.fill(polygon({QPointF(box.left() + w * 0.02, box.top() + h * 0.22), QPointF(box.center().x(), box.top()), QPointF(box.right() - w * 0.02, box.top() + h * 0.22)}),
           c, Material::Plaster, Relief::round(5, 2, 3));
    l.carve(polygon({QPointF(box.left() + w * 0.12, box.top() + h * 0.2), QPointF(box.center().x(), box.top() + h * 0.06), QPointF(box.right() - w * 0.12, box.top() + h * 0.2)}), -1.5);
    // The dark doorway, with a worn lintel.
    QPainterPath door;
    door.addRect(QRectF(box.center().x() - w * 0.09, box.top() + h * 0.5, w * 0.18, h * 0.5 - 9));
    l.carve(door, -6);
    l.paint(door, QColor(40, 26, 22));
    // Carved last and without paint, so this hollow cuts across whichever part it lands on.
    l.carve(blob(QPointF(box.left() + w * r.range(0.2, 0.8), box.top() + h * r.range(0.3, 0.7)), w * 0.08, h * 0.05, r, 0.3, 7), -3);
}

} // namespace zorvik::art::desert
