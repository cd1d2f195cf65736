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
    QLinearGradient g(a, b);
    g.setColorAt(0, LitLayer::reliefColour(h0));
    g.setColorAt(1, LitLayer::reliefColour(h1));
    auto& r = layer.reliefPainter();
    r.setPen(Qt::NoPen);
    r.setBrush(g);
    r.drawPath(path);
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
        QRadialGradient g(QPointF(0, 0), 1);
        for (int k = 0; k <= 5; ++k) {
            const double t = k / 5.0;
            g.setColorAt(t, LitLayer::reliefColour(base + rise * std::sqrt(std::max(0.0, 1 - t * t))));
        }
        r.save();
        r.translate(l.centre);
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
