/*
 * Paints a desert sky straight onto a QPainter and runs a queue of paint jobs in depth order.
 * paintSky fills the whole area, so clouds and birds have to be drawn after it. The three painters
 * share nothing but the painter itself, and each takes its Rng by value and draws from its own
 * copy. DepthSort holds callbacks until run() sorts them by y and calls them.
 */
#include "Sky.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace zorvik::art::desert {

void paintSky(QPainter& p, Rng r, QRectF area, const SkyColours& c, QPointF sun, double sunRadius, int streaks)
{
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    g.setColorAt(0, c.zenith);
    g.setColorAt(0.6, c.middle);
    g.setColorAt(1, c.horizon);
    p.fillRect(area, g);
    QRadialGradient glow(sun, sunRadius * 7);
    glow.setColorAt(0, Colours::alpha(c.sun, 0.75));
    glow.setColorAt(0.25, Colours::alpha(c.sun, 0.3));
    glow.setColorAt(1, Colours::alpha(c.sun, 0));
    p.fillRect(area, glow);
    p.setPen(Qt::NoPen);
    p.setBrush(Colours::shade(c.sun, 1.1));
    p.drawEllipse(sun, sunRadius, sunRadius);
    // High cirrus: long soft streaks drawn out by the wind, each made of a few thin wisps.
    for (int k = 0; k < streaks; ++k) {
        const QPointF at(r.range(area.left() - 50, area.right()), r.range(area.top() + area.height() * 0.05, area.top() + area.height() * 0.7));
        const double len = r.range(60, 180);
        const double slant = r.spread(0.08);
        for (int j = 0; j < 6; ++j) {
            const QPointF w = at + QPointF(r.range(0, len * 0.5), r.spread(5));
            // Gradient and ellipse are both a unit circle at the origin, stretched together by the
            // transform below. Scale is set last and so acts first, drawing the wisp out along its
            // own axis before it is tilted. The 57.3 turns radians into degrees: a slant of 0.08
            // is about 4.6 degrees.
            QRadialGradient s(QPointF(0, 0), 1);
            const QColor tint = Colours::mix(QColor(255, 255, 255), c.sun, 0.3);
            s.setColorAt(0, Colours::alpha(tint, r.range(0.15, 0.35)));
            s.setColorAt(1, Colours::alpha(tint, 0));
            p.save();
            p.translate(w);
            p.rotate(slant * 57.3);
            p.scale(len * r.range(0.3, 0.6), r.range(1.5, 4));
            p.setBrush(s);
            p.drawEllipse(QPointF(0, 0), 1, 1);
            p.restore();
        }
    }
}

void paintCumulus(QPainter& p, Rng r, QPointF base, double width, const QColor& lit, const QColor& shade)
{
    // Heaped lobes over a flat, shaded floor, lit from the upper left: a soft rim of light on
    // the upper left lobes, the lower right ones in the cloud's own shade.
    QPainterPath body;
    // With the default odd-even rule, places where two lobes overlap would become holes.
    body.setFillRule(Qt::WindingFill);
    const int n = r.integer(5, 8);
    std::vector<std::pair<QPointF, double>> lobes;
    for (int k = 0; k < n; ++k) {
        const double t = (k + 0.5) / n;
        // The sine swells the middle: for a width of 100, a lobe at t = 0.5 has a radius of 28
        // before the random factor, one at t = 0.1 about 17.
        const double rad = width * (0.12 + 0.16 * std::sin(t * 3.1416)) * r.range(0.8, 1.2);
        const QPointF c(base.x() - width * 0.5 + width * t + r.spread(width * 0.04), base.y() - rad * r.range(0.5, 0.9));
        lobes.emplace_back(c, rad);
        body.addEllipse(c, rad, rad * 0.9);
    }
    for (int k = 0; k < n / 2; ++k) {   // a second tier of lobes on top
        // These are references into the vector, and emplace_back may move its storage, so they are
        // read only before it; up and rr are copies.
        const auto& [c, rad] = lobes[std::size_t(r.integer(1, n - 2))];
        const QPointF up = c + QPointF(r.spread(rad * 0.4), -rad * r.range(0.5, 0.8));
        const double rr = rad * r.range(0.6, 0.85);
        lobes.emplace_back(up, rr);
        body.addEllipse(up, rr, rr * 0.9);
    }
    QPainterPath floor;
    // This is the part that is kept, from the base line upwards; cutting the lobes against it
    // gives the flat underside.
    floor.addRect(QRectF(base.x() - width, base.y() - width, width * 2, width));
    body = body.simplified().intersected(floor);
    const QRectF box = body.boundingRect();
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, lit);
    g.setColorAt(0.6, Colours::mix(lit, shade, 0.4));
    g.setColorAt(1, shade);
    p.save();
    p.setOpacity(0.88);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(body);
    p.setClipPath(body);
    for (const auto& [c, rad] : lobes) {
        QRadialGradient hi(c + QPointF(-rad * 0.35, -rad * 0.4), rad * 0.9);
        hi.setColorAt(0, Colours::alpha(QColor(255, 255, 255), 0.7));
        hi.setColorAt(1, Colours::alpha(QColor(255, 255, 255), 0));
        p.setBrush(hi);
        p.drawEllipse(c + QPointF(-rad * 0.35, -rad * 0.4), rad * 0.9, rad * 0.9);
        QRadialGradient lo(c + QPointF(rad * 0.5, rad * 0.45), rad * 0.8);
        lo.setColorAt(0, Colours::alpha(shade, 0.5));
        lo.setColorAt(1, Colours::alpha(shade, 0));
        p.setBrush(lo);
        p.drawEllipse(c + QPointF(rad * 0.5, rad * 0.45), rad * 0.8, rad * 0.8);
    }
    p.restore();
}

void paintBirds(QPainter& p, Rng r, QRectF area, int count, const QColor& colour)
{
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < count; ++k) {
        const QPointF c(r.range(area.left(), area.right()), r.range(area.top(), area.bottom()));
        const double s = r.range(2, 4.5);
        p.setPen(QPen(colour, 0.7, Qt::SolidLine, Qt::RoundCap));
        // Both wings meet at c, the lowest point: with s = 4 the tips sit 0.8 and 1.2 above it.
        QPainterPath b(c + QPointF(-s, -s * 0.2));
        b.quadTo(c + QPointF(-s * 0.5, -s * 0.6), c);
        b.quadTo(c + QPointF(s * 0.5, -s * 0.6), c + QPointF(s, -s * 0.3));
        p.drawPath(b);
    }
    p.setPen(Qt::NoPen);
}

void DepthSort::run()
{
    // Stable, so items with equal y are painted in the order they were added. A callback must not
    // add to this same queue, as that could reallocate the vector being walked, and whatever it
    // captures by reference must live until here.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.y < b.y; });
    for (auto& item : items_)
        item.paint();
    items_.clear();
}

} // namespace zorvik::art::desert
