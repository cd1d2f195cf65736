/*
 * Builds a tree's trunk and boughs as closed outlines, joins them, and fills the union once so
 * that the bark has no seams. Colour then goes over that fill in short bands, followed by furrows,
 * knots, older bark, roots and a dark rim, each laid on what came before, so the order of the
 * steps matters. Each outline is also the clip for its own bands and furrows. One random generator
 * runs through all the steps, so an added or removed draw changes those after it.
 */
#include "Stems.h"

#include <algorithm>

namespace zorvik::art::meadow {

namespace {

// A point on the quadratic curve: a at t = 0, b at t = 1, pulled towards c between. Equal steps of
// t are not equal distances along the curve.
QPointF bezier(QPointF a, QPointF c, QPointF b, double t)
{
    const double u = 1 - t;
    return a * (u * u) + c * (2 * u * t) + b * (t * t);
}

// The curve's derivative turned a quarter turn and scaled to unit length. The floor under the
// length prevents a division by zero where c coincides with an end; the result there is a zero
// vector.
QPointF normalAt(QPointF a, QPointF c, QPointF b, double t)
{
    const QPointF d = (c - a) * (2 * (1 - t)) + (b - c) * (2 * t);
    const double len = std::max(1e-6, std::hypot(d.x(), d.y()));
    return QPointF(-d.y() / len, d.x() / len);
}

// A hold above 1 delays the taper: from 40 to 12, the width halfway is 26 with hold 1 but about 34
// with 2.2.
double widthAt(const Branch& b, double t) { return b.w0 + (b.w1 - b.w0) * std::pow(t, b.hold); }

// Needs at least one stop, in rising order. Outside the stops the end colours hold. With stops at
// 0, 0.6 and 1, t = 0.3 mixes the first two half and half.
QColor colourAt(const std::vector<std::pair<double, QColor>>& stops, double t)
{
    if (t <= stops.front().first)
        return stops.front().second;
    for (std::size_t i = 1; i < stops.size(); ++i)
        if (t <= stops[i].first) {
            const double k = (t - stops[i - 1].first) / std::max(1e-6, stops[i].first - stops[i - 1].first);
            return Colours::mix(stops[i - 1].second, stops[i].second, k);
        }
    return stops.back().second;
}

// Grooves along a curve across its width, cut into the relief and darkened.
void furrows(LitLayer& layer, const QPainterPath& clip, const std::function<QPointF(double, double)>& at, int count, Rng& rng)
{
    QPainter& cp = layer.colourPainter();
    cp.save();
    cp.setClipPath(clip, Qt::IntersectClip);
    for (int k = 0; k < count; ++k) {
        // Spaces the grooves evenly across a width running from -0.5 to 0.5, then jitters them:
        // five grooves centre on -0.4, -0.2, 0, 0.2 and 0.4 before the jitter.
        const double s = (k + 0.5 + rng.spread(0.3)) / count - 0.5;
        const double t0 = rng.range(0, 0.25), t1 = rng.range(0.7, 1.0);
        const double wob = rng.range(0.6, 1.6), ph = rng.range(0, kTau), f = rng.range(7, 13);
        QPainterPath g;
        const int n = 24;
        for (int i = 0; i <= n; ++i) {
            const double t = t0 + (t1 - t0) * i / n;
            const QPointF q = at(t, s + std::sin(t * f + ph) * wob * 0.02);
            if (i == 0)
                g.moveTo(q);
            else
                g.lineTo(q);
        }
        QPainterPathStroker st;
        // Grooves thin towards the edges, where the round surface turns away: at s = 0.4 a groove
        // has 0.6 of its drawn width.
        st.setWidth(rng.range(0.8, 1.8) * (1 - std::abs(s)));
        const QPainterPath cut = st.createStroke(g).intersected(clip);
        layer.carve(cut, -1.2);
        layer.paint(cut, QColor(25, 15, 10, int(70 + 50 * rng.unit())));
    }
    cp.restore();
}

} // namespace

QPainterPath taperedLimb(QPointF from, QPointF ctrl, QPointF to, double w0, double w1, double hold)
{
    const Branch b{from, ctrl, to, w0, w1, {}, hold};
    std::vector<QPointF> left, right;
    const int n = 28;
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        const QPointF q = bezier(from, ctrl, to, t), nrm = normalAt(from, ctrl, to, t);
        const double w = widthAt(b, t) / 2 * (1 + 0.04 * std::sin(t * 23));
        left.push_back(q + nrm * w);
        right.push_back(q - nrm * w);
    }
    QPainterPath p;
    p.moveTo(left[0]);
    for (std::size_t i = 1; i < left.size(); ++i)
        p.lineTo(left[i]);
    // The tip's direction comes from the last twentieth of the curve. The control point lies 0.8
    // of w1 beyond the end, so the rounded tip reaches 0.4 of w1 past it.
    const QPointF dir = to - bezier(from, ctrl, to, 0.95);
    const double len = std::max(1e-6, std::hypot(dir.x(), dir.y()));
    p.quadTo(to + dir / len * (w1 * 0.8), right.back());
    // Starts at the last point but one, since the tip's curve already ended on the last.
    for (std::size_t i = right.size() - 1; i-- > 0;)
        p.lineTo(right[i]);
    p.closeSubpath();
    return p;
}

// Heights along the trunk are shares, 0 at the foot and 1 at the top, for both its shape and its
// colour stops. The colours must not be empty; the branches may be.
void stem(LitLayer& layer, QPointF foot, QPointF top, double footWidth, double topWidth,
          const std::vector<std::pair<double, QColor>>& colours, const std::vector<Branch>& branches, double height, Rng rng)
{
    // The trunk's outline, swaying a little, its roots flaring at the foot.
    const int n = 20;
    const double sway = rng.spread(0.5), phase = rng.range(0, kTau);
    auto centreAt = [&](double t) { return foot + (top - foot) * t + QPointF(std::sin(t * 2.6 + phase) * sway * footWidth * 0.2, 0); };
    auto halfAt = [&](double t) {
        // The square root takes most of the taper low down. The flare adds half again at the very
        // foot and is gone by 0.13 of the height, so a foot width of 42 starts 63 wide.
        double half = (footWidth + (topWidth - footWidth) * std::sqrt(t)) / 2;
        return half * (1 + 0.5 * std::pow(std::max(0.0, 1 - t / 0.13), 2));
    };
    std::vector<QPointF> left, right;
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        left.push_back(centreAt(t) + QPointF(-halfAt(t) * (1 + 0.03 * std::sin(t * 17 + phase)), 0));
        right.push_back(centreAt(t) + QPointF(halfAt(t) * (1 + 0.03 * std::cos(t * 13 + phase)), 0));
    }
    QPainterPath trunkPath;
    trunkPath.moveTo(left[0]);
    for (std::size_t i = 1; i < left.size(); ++i)
        trunkPath.lineTo(left[i]);
    for (std::size_t i = right.size(); i-- > 0;)
        trunkPath.lineTo(right[i]);
    trunkPath.closeSubpath();

    std::vector<QPainterPath> limbs;
    QPainterPath all = trunkPath;
    for (const Branch& b : branches) {
        limbs.push_back(taperedLimb(b.from, b.ctrl, b.to, b.w0, b.w1, b.hold));
        all = all.united(limbs.back());
    }
    layer.fill(all, colours.front().second, Material::Bark, Relief::round(height, footWidth * 0.4, 1));

    // The colours in narrow bands: up the trunk, then out along each bough from the trunk's colour.
    const int bands = 36;
    for (int i = 0; i < bands; ++i) {
        const double t0 = double(i) / bands, t1 = double(i + 1) / bands;
        // Each band reaches 0.6 past both ends so that neighbours overlap and the base fill
        // doesn't show as hairlines between them.
        QPainterPath band = polygon({centreAt(t0) + QPointF(-footWidth * 2, 0.6), centreAt(t0) + QPointF(footWidth * 2, 0.6),
                                     centreAt(t1) + QPointF(footWidth * 2, -0.6), centreAt(t1) + QPointF(-footWidth * 2, -0.6)});
        layer.paint(band.intersected(trunkPath), colourAt(colours, (t0 + t1) / 2));
    }
    for (std::size_t k = 0; k < branches.size(); ++k) {
        const Branch& b = branches[k];
        // Where the bough leaves the trunk it has the trunk's colour there.
        const double tb = std::clamp((foot.y() - b.from.y()) / std::max(1.0, foot.y() - top.y()), 0.0, 1.0);
        const QColor start = colourAt(colours, tb);
        for (int i = 0; i < bands; ++i) {
            const double t0 = double(i) / bands, t1 = double(i + 1) / bands;
            const QPointF a0 = bezier(b.from, b.ctrl, b.to, t0), a1 = bezier(b.from, b.ctrl, b.to, t1 + 0.01);
            const QPointF n0 = normalAt(b.from, b.ctrl, b.to, t0) * (b.w0 * 1.2), n1 = normalAt(b.from, b.ctrl, b.to, t1) * (b.w0 * 1.2);
            const QPainterPath band = polygon({a0 + n0, a1 + n1, a1 - n1, a0 - n0}).intersected(limbs[k]);
            // The bough turns smoothly from the trunk's colour to its own over the first 0.28 of
            // the curve, half and half at 0.14.
            const double k2 = std::clamp((t0 + t1) / 2 / 0.28, 0.0, 1.0);
            QPainterPath own = band;
            // While the colour is still turning, the part over the trunk is left out so the
            // trunk's own bands stay. Further out, a bough crossing the trunk paints over it.
            if (k2 < 1)
                own = band.subtracted(trunkPath);
            layer.paint(own, Colours::mix(start, b.colour, k2 * k2 * (3 - 2 * k2)));
        }
    }

    // Furrows up the trunk and along the boughs.
    furrows(layer, trunkPath, [&](double t, double s) { return centreAt(1 - t * 1.02) + QPointF(s * 2 * halfAt(1 - t), 0); },
            std::max(5, int(footWidth / 4.5)), rng);
    for (std::size_t k = 0; k < branches.size(); ++k) {
        const Branch& b = branches[k];
        furrows(layer, limbs[k],
                [&](double t, double s) { return bezier(b.from, b.ctrl, b.to, t) + normalAt(b.from, b.ctrl, b.to, t) * (s * widthAt(b, t)); },
                std::max(3, int(b.w0 / 5)), rng);
    }
    // Knots and the scars of lost boughs, and darker bands where the bark is older.
    for (int i = 0; i < 3 + int(branches.size()); ++i) {
        QPointF q;
        double w;
        // The first three knots sit on the trunk, then one on each bough.
        if (i < 3) {
            const double t = rng.range(0.2, 0.85);
            q = centreAt(t) + QPointF(rng.spread(0.5) * halfAt(t), 0);
            w = halfAt(t);
        } else {
            const Branch& b = branches[std::size_t(i - 3)];
            const double t = rng.range(0.3, 0.6);
            q = bezier(b.from, b.ctrl, b.to, t) + normalAt(b.from, b.ctrl, b.to, t) * (rng.spread(0.25) * widthAt(b, t));
            w = widthAt(b, t) / 2;
        }
        const double r = std::clamp(w * rng.range(0.18, 0.28), 2.0, 7.0);
        const QPainterPath ring = ellipse(q, r, r * 1.3);
        // The raised ring goes first, so the hole can be sunk into its middle.
        layer.carve(ring, 1.0);
        layer.paint(ring, QColor(40, 26, 18, 110));
        const QPainterPath hole = ellipse(q + QPointF(0.4, 0.4), r * 0.5, r * 0.7);
        layer.carve(hole, -1.5);
        layer.paint(hole, QColor(20, 12, 8, 170));
    }
    for (int i = 0; i < 4; ++i) {
        const double t = rng.range(0.15, 0.9);
        const QPointF c = centreAt(t);
        layer.paint(polygon({c + QPointF(-footWidth, -2), c + QPointF(footWidth, -5), c + QPointF(footWidth, 1), c + QPointF(-footWidth, 4)}).intersected(trunkPath),
                    QColor(30, 20, 12, 35));
    }
    // The roots swell out at the foot and sink into the ground.
    std::vector<Lobe> roots;
    for (int k = 0; k < 4; ++k) {
        // Spreads the four roots evenly about the foot, at -0.63, -0.21, 0.21 and 0.63 of its
        // width before the jitter.
        const double dx = (k - 1.5) * footWidth * 0.42 + rng.spread(2);
        roots.push_back({foot + QPointF(dx, -footWidth * 0.06), footWidth * rng.range(0.22, 0.3), footWidth * rng.range(0.1, 0.16)});
    }
    lumps(layer, roots, colours.front().second, Material::Bark, 0.5, height * 0.5);
    // The side away from the sun darkens at the rim.
    const double d = std::max(2.0, footWidth * 0.1);
    // Taking away a copy shifted up and left leaves a thin rim on the right and lower edges.
    layer.paint(all.subtracted(all.translated(-d * 0.7, -d * 0.5)), QColor(25, 15, 10, 70));
}

} // namespace zorvik::art::meadow
