/*
 * Lays colour and relief for sloped planes and lobed masses, and blends scenery towards set
 * colours at given places. Both fills colour the shape through the layer first and then paint
 * heights over its flat relief, so that order matters. A Tone gathers spots; `apply` asks `weight`
 * for the strongest one at a point and mixes in its colour by that share.
 */
#include "Common.h"

#include "LabColour.h"

#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace zorvik::art::meadow {

void slopeFill(LitLayer& layer, const QPainterPath& path, const QBrush& colour, Material material, QPointF a, double h0,
               QPointF b, double h1)
{
    layer.fill(path, colour, material, Relief::flat(h0));
    // The rise is laid as narrow bands of even height across the direction a → b (the relief
    // the compositor smooths anyway); a gradient brush on the relief gave results that varied
    // from run to run in the last bit.
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    // Points this close give no usable direction to divide by, so the shape stays flat at h0.
    if (len < 0.5)
        return;
    const QPointF u = d / len, n(-u.y(), u.x());
    const QRectF box = path.boundingRect();
    const double reach = std::hypot(box.width(), box.height()) + len;
    // Gives about 40 bands: a length of 100 has steps of 2.5, while below 20 the step stays at 0.5
    // and the bands get fewer.
    const double step = std::max(0.5, len / 40);
    auto& r = layer.reliefPainter();
    r.save();
    r.setClipPath(path, Qt::IntersectClip);
    r.setPen(Qt::NoPen);
    // Before a the height stays h0 (as filled), beyond b it stays h1.
    auto band = [&](double s0, double s1, double h) {
        const QPointF p0 = a + u * s0, p1 = a + u * s1;
        r.setBrush(LitLayer::reliefColour(h));
        r.drawPolygon(QPolygonF({p0 - n * reach, p1 - n * reach, p1 + n * reach, p0 + n * reach}));
    };
    // Each band takes the height at its middle and runs a twentieth of a step into the next, which
    // hides the seams.
    for (double s = 0; s < len; s += step)
        band(s, std::min(len, s + step) + step * 0.05, h0 + (h1 - h0) * std::clamp((s + step / 2) / len, 0.0, 1.0));
    band(len, len + reach, h1);
    r.restore();
}

void lumps(LitLayer& layer, const std::vector<Lobe>& lobes, const QBrush& colour, Material material, double base, double rise)
{
    QPainterPath all;
    all.setFillRule(Qt::WindingFill);
    for (const Lobe& l : lobes)
        all.addEllipse(l.centre, l.rx, l.ry);
    layer.fill(all, colour, material, Relief::flat(base));
    auto& r = layer.reliefPainter();
    r.setPen(Qt::NoPen);
    for (const Lobe& l : lobes) {
        // A unit dome, stretched to each lobe below: at 0.6 of the radius the height is base + 0.8
        // * rise.
        QRadialGradient g(QPointF(0, 0), 1);
        for (int k = 0; k <= 5; ++k) {
            const double t = k / 5.0;
            g.setColorAt(t, LitLayer::reliefColour(base + rise * std::sqrt(std::max(0.0, 1 - t * t))));
        }
        r.save();
        r.translate(l.centre);
        // The floor keeps a lobe of zero radius from making the transform singular.
        r.scale(std::max(0.01, l.rx), std::max(0.01, l.ry));
        r.setBrush(g);
        r.drawEllipse(QPointF(0, 0), 1, 1);
        r.restore();
    }
}

namespace {
double smoothStep(double e0, double e1, double x)
{
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}
} // namespace

double Tone::weight(QPointF at, const Spot** which) const
{
    double best = 0;
    for (const Spot& s : spots_) {
        const double w = 1 - smoothStep(s.inner, s.outer, QLineF(at, s.at).length());
        // Spots do not add up; on a tie the earlier one stays, and `which` is left untouched when
        // none reaches. With inner 10 and outer 30, a distance of 15 weighs about 0.84.
        if (w > best) {
            best = w;
            if (which)
                *which = &s;
        }
    }
    return best;
}

QColor Tone::apply(QPointF at, const QColor& base, double variation) const
{
    const Spot* s = nullptr;
    const double w = weight(at, &s);
    if (!s || w <= 0)
        return base;
    const QColor own = variation == 0 ? s->colour : LabColour::shiftLightness(s->colour, variation);
    return Colours::mix(base, own, w);
}

} // namespace zorvik::art::meadow
