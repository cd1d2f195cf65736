#include "Common.h"


#include <algorithm>
#include <cmath>

// Mesas, dunes and the oasis pool.
namespace zorvik::art::desert {

void mesa(LitLayer& l, Rng r, double x0, double x1, double baseY, double topY, const QColor& colour)
{
    // Talus slopes up to sheer cliffs and a flat cap rock; bands of strata across the cliff.
    const double w = x1 - x0;
    std::vector<QPointF> pts{QPointF(x0 - w * 0.25, baseY), QPointF(x0, baseY - (baseY - topY) * 0.35)};
    pts.emplace_back(x0 + w * 0.05, topY + r.range(0, 4));
    for (int k = 1; k < 8; ++k)
        pts.emplace_back(x0 + w * 0.05 + w * 0.9 * k / 8, topY + r.range(-1.5, 1.5));
    pts.emplace_back(x1 - w * 0.05, topY + r.range(0, 4));
    pts.emplace_back(x1, baseY - (baseY - topY) * 0.4);
    pts.emplace_back(x1 + w * 0.3, baseY);
    const QPainterPath body = polygon(pts);
    l.fill(body, colour, Material::Stone, Relief::round(16, std::min(40.0, w * 0.18)));
    bands(l, body, topY, baseY, {Colours::shade(colour, 1.08), Colours::shade(colour, 0.9)}, 8);
    const double cliff = baseY - topY;
    for (int k = 0; k < 6; ++k) {
        const double y = topY + cliff * (0.08 + 0.1 * k + r.range(0, 0.03));
        QPainterPath band;
        band.addRect(QRectF(x0 - w, y, w * 3, cliff * r.range(0.02, 0.05)));
        l.paint(band.intersected(body), Colours::alpha(k % 2 ? Colours::shade(colour, 0.8) : Colours::shade(colour, 1.12), 0.7));
    }
    // Gullies down the cliff face.
    for (int k = 0; k < int(w / 14); ++k) {
        const double x = r.range(x0 + 4, x1 - 4);
        l.carve(thin(line(QPointF(x, topY + 3), QPointF(x + r.spread(3), topY + cliff * r.range(0.3, 0.6))), r.range(0.8, 1.8)).intersected(body), -2.5);
    }
}

void duneBand(LitLayer& l, Rng r, double width, double topY, double bottomY, int count, const QColor& lit, const QColor& lee, double relief,
              Material material)
{
    for (int k = 0; k < count; ++k) {
        const double t = count == 1 ? 0 : double(k) / (count - 1);
        const double baseY = topY + (bottomY - topY) * t;
        // A ridge line across the whole width: a few dunes, each rising gently on its windward
        // (left) side to a sharp crest and falling steeply to the right.
        struct Bump {
            double c, span, peak;
        };
        std::vector<Bump> bumps;
        for (double x = r.range(-60, 20); x < width + 80; x += r.range(70, 260))
            bumps.push_back({x, r.range(60, 190), (bottomY - topY) * r.range(0.15, 0.7) + r.range(2, 9)});
        auto ridge = [&](double x) {
            double up = 0;
            for (const Bump& b : bumps) {
                const double u = (x - b.c) / b.span;
                double g = 0;
                if (u > -1 && u <= 0)
                    g = std::pow(1 - u * u, 1.2);
                else if (u > 0 && u < 0.35)
                    g = 1 - std::pow(u / 0.35, 0.8);
                up = std::max(up, b.peak * g);
            }
            return baseY - up;
        };
        QPainterPath dune(QPointF(-10, bottomY + 600));
        for (double x = -10; x <= width + 10; x += 3)
            dune.lineTo(x, ridge(x));
        dune.lineTo(width + 10, bottomY + 600);
        dune.closeSubpath();
        l.fill(dune, lit, material, Relief::round(relief, 24, relief * 0.8));
        bands(l, dune, baseY - (bottomY - topY) * 0.6, baseY + 20, {Colours::shade(lit, 1.06), Colours::shade(lit, 0.93)}, 8);
        // Each lee side in soft shade below and to the right of its crest.
        for (const Bump& b : bumps) {
            const QPointF crest(b.c, ridge(b.c));
            l.pool(crest + QPointF(b.span * 0.2, b.peak * 0.55), b.span * 0.28, b.peak * 0.75, Colours::alpha(lee, 0.55));
            l.pool(crest + QPointF(b.span * 0.12, b.peak * 0.25), b.span * 0.12, b.peak * 0.35, Colours::alpha(lee, 0.35));
        }
    }
}

void pool(LitLayer& l, Rng r, QPointF c, double rx, double ry)
{
    // A muddy, wet margin, then the water: deep in the middle, light at the shallows, with
    // the sky's glints drawn out along it.
    l.pool(c, rx * 1.18, ry * 1.35, QColor(110, 88, 58, 150));
    l.pool(c, rx * 1.06, ry * 1.18, QColor(110, 88, 58, 110));
    const QPainterPath water = blob(c, rx, ry, r, 0.05, 12);
    l.fill(water, QColor(120, 170, 150), Material::Water, Relief::flat(-0.6));
    rings(l, water, c, rx, ry, {QColor(40, 110, 120), QColor(50, 125, 130), QColor(60, 140, 140), QColor(120, 170, 150)}, 22);
    for (int k = 0; k < int(rx / 5); ++k) {
        const QPointF p = c + QPointF(r.spread(rx * 0.9), r.spread(ry * 0.8));
        QPainterPath glint;
        glint.addEllipse(p, r.range(2, rx * 0.12), r.range(0.25, 0.5));
        l.paint(glint.intersected(water), QColor(220, 240, 240, 150));
    }
}

} // namespace zorvik::art::desert

namespace zorvik::art::desert {

namespace {

void strata(LitLayer& l, Rng& r, const QPainterPath& body, double top, double bottom, const QColor& colour)
{
    // Beds of sandstone laid one on another: each its own thickness and tint, the soft ones
    // weathered back under the hard ones (which then throw a shadow line), the hard ones split
    // by upright joints that do not run on from bed to bed.
    const QRectF box = body.boundingRect();
    const std::vector<QColor> tints{Colours::shade(colour, 1.1), Colours::mix(colour, QColor(230, 190, 150), 0.25), Colours::shade(colour, 0.9),
                                    Colours::mix(colour, QColor(150, 70, 50), 0.2), colour};
    const double tilt = r.spread(0.03);
    double y = top + r.range(2, 8);
    while (y < bottom) {
        const double t = r.range(5, 20);
        const bool soft = r.chance(0.4);
        // Beds swell and thin along the face.
        const double ph = r.range(0, 6.28), ph2 = r.range(0, 6.28), amp = r.range(0.5, 2.5);
        auto edge = [&](double x, double p) { return amp * std::sin(x * 0.021 + p) + 0.8 * std::sin(x * 0.067 + p * 1.7); };
        QPainterPath bed(QPointF(box.left() - 5, y));
        for (double x = box.left(); x <= box.right() + 12; x += 8)
            bed.lineTo(x, y + tilt * (x - box.left()) + edge(x, ph));
        for (double x = box.right() + 12; x >= box.left() - 12; x -= 8)
            bed.lineTo(x, y + t + tilt * (x - box.left()) + edge(x, ph2));
        bed.closeSubpath();
        const QPainterPath clipped = bed.intersected(body);
        l.paint(clipped, Colours::alpha(vary(tints[std::size_t(r.integer(0, int(tints.size()) - 1))], r, 0.04, 0.01), 0.85));
        if (soft) {
            l.carve(clipped, -2.5);
            // The shadowed notch under the hard bed above.
            QPainterPath notch;
            notch.addRect(QRectF(box.left() - 5, y, box.width() + 10, std::min(2.5, t * 0.3)));
            l.paint(notch.intersected(body), Colours::alpha(Colours::shade(colour, 0.55), 0.5));
        } else {
            // Its lit upper edge and, in the thicker beds, a few joints.
            QPainterPath lip;
            lip.addRect(QRectF(box.left() - 5, y, box.width() + 10, 1.0));
            l.paint(lip.intersected(body), Colours::alpha(Colours::shade(colour, 1.25), 0.5));
            for (double x = box.left() + r.range(0, 80); t > 9 && x < box.right(); x += r.range(50, 160)) {
                const QPainterPath joint = thin(line(QPointF(x, y + 1), QPointF(x + r.spread(2), y + t - 0.5)), r.range(0.6, 1.2)).intersected(body);
                l.carve(joint, -1.8);
                l.paint(joint, Colours::alpha(Colours::shade(colour, 0.5), 0.6));
            }
        }
        y += t;
    }
    // Desert varnish: dark streaks running down from the rim.
    for (int k = 0; k < int(box.width() / 40); ++k) {
        const double x = r.range(box.left(), box.right());
        const double len = (bottom - top) * r.range(0.1, 0.35);
        const QPainterPath streak = ellipse(QPointF(x, std::max(top, box.top()) + len * r.range(0.3, 1.5)), r.range(2, 6), len).intersected(body);
        l.paint(streak, QColor(90, 50, 40, 30));
        l.paint(streak.intersected(ellipse(streak.boundingRect().center(), 1.5, len * 0.7)), QColor(90, 50, 40, 30));
    }
}

} // namespace

void rockArch(LitLayer& l, Rng r, QPointF base, double w, double h, const QColor& colour)
{
    std::vector<QPointF> outer{base + QPointF(-w * 0.5, 0), base + QPointF(-w * 0.46, -h * 0.6), base + QPointF(-w * 0.38, -h * 0.95),
                               base + QPointF(0, -h * 1.02), base + QPointF(w * 0.38, -h * 0.92), base + QPointF(w * 0.47, -h * 0.55),
                               base + QPointF(w * 0.5, 0)};
    for (auto& p : outer)
        p += QPointF(r.spread(w * 0.03), r.spread(h * 0.03));
    QPainterPath body(outer.front());
    for (std::size_t k = 1; k < outer.size(); ++k)
        body.lineTo(outer[k]);
    body.closeSubpath();
    QPainterPath hole(base + QPointF(-w * 0.28, 1));
    hole.cubicTo(base + QPointF(-w * 0.3, -h * 0.6), base + QPointF(-w * 0.1, -h * 0.72), base + QPointF(0, -h * 0.72));
    hole.cubicTo(base + QPointF(w * 0.15, -h * 0.72), base + QPointF(w * 0.3, -h * 0.55), base + QPointF(w * 0.3, 1));
    hole.closeSubpath();
    const QPainterPath arch = body.subtracted(hole);
    l.fill(arch, colour, Material::Sand, Relief::round(14, w * 0.1));
    strata(l, r, arch, base.y() - h, base.y(), colour);
}

void canyonWall(LitLayer& l, Rng r, bool leftSide, double edgeX, double width, double topY, double footY, const QColor& colour)
{
    // The face steps back in ledges as it rises; talus at its foot.
    std::vector<QPointF> pts;
    const double outer = leftSide ? -20 : width + 20;
    const double dir = leftSide ? -1 : 1;   // towards the picture's side
    pts.emplace_back(outer, footY + 30);
    pts.emplace_back(edgeX - dir * 30, footY + 30);
    pts.emplace_back(edgeX + dir * 10, footY);
    // The face climbs in uneven steps: sheer runs, small overhangs, a buttress now and then.
    double x = edgeX;
    for (double y = footY; y > topY;) {
        const double run = r.range(10, 46);
        const int kind = r.integer(0, 3);
        if (kind == 0) {   // a ledge: the face steps back
            pts.emplace_back(x + r.spread(2), y - run);
            x += dir * r.range(6, 18);
            pts.emplace_back(x, y - run - r.range(2, 5));
        } else if (kind == 1) {   // an overhang: the face juts out over a recess
            pts.emplace_back(x + dir * r.range(3, 7), y - run * 0.6);
            pts.emplace_back(x - dir * r.range(3, 8), y - run);
        } else {   // a rough sheer run
            pts.emplace_back(x + r.spread(4), y - run * 0.5);
            pts.emplace_back(x + r.spread(3), y - run);
        }
        y -= run + 4;
    }
    pts.emplace_back(x, topY - 30);
    pts.emplace_back(outer, topY - 30);
    const QPainterPath body = polygon(pts);
    l.fill(body, colour, Material::Sand, Relief::round(18, 10, 6));
    bands(l, body, topY, footY, {Colours::shade(colour, 1.08), Colours::shade(colour, 0.86)}, 10);
    strata(l, r, body, topY - 30, footY + 30, colour);
    // The face turned to the canyon's middle: in shade on the left wall, catching the sun on the
    // right one.
    {
        QPainterPath edge(pts[2]);
        for (std::size_t k = 3; k + 2 < pts.size(); ++k)
            edge.lineTo(pts[k]);
        l.paint(thin(edge, 18).intersected(body), leftSide ? QColor(70, 40, 50, 70) : QColor(255, 230, 190, 50));
    }
    for (int k = 0; k < 10; ++k) {
        const double gx = leftSide ? r.range(0, edgeX - 10) : r.range(edgeX + 10, width);
        const double gy = r.range(topY, footY - 20);
        l.carve(thin(line(QPointF(gx, gy), QPointF(gx + r.spread(4), gy + r.range(20, 60))), r.range(1, 2.5)).intersected(body), -3);
    }
}

} // namespace zorvik::art::desert
