#include "Stage.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <algorithm>

namespace zorvik::art::jungle {

namespace {
constexpr double kPi = 3.14159265358979;
}

void Depth::paint()
{
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.y < b.y; });
    for (auto& item : items_)
        item.paint();
    items_.clear();
}

void sky(QPainter& p, double w, double h, double horizon)
{
    QLinearGradient g(0, 0, 0, horizon);
    g.setColorAt(0, QColor(214, 228, 190));
    g.setColorAt(0.6, QColor(186, 210, 168));
    g.setColorAt(1, QColor(160, 192, 150));
    p.fillRect(QRectF(0, 0, w, h), g);
    QRadialGradient sun(QPointF(w * 0.12, -h * 0.05), h * 0.7);
    sun.setColorAt(0, QColor(255, 250, 215, 230));
    sun.setColorAt(0.4, QColor(250, 240, 200, 110));
    sun.setColorAt(1, QColor(250, 240, 200, 0));
    p.fillRect(QRectF(0, 0, w, h), sun);
}

void lightShafts(QPainter& p, Rng& rng, double w, double h, int count)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const double x = rng.range(-w * 0.2, w * 0.75);
        const double width = rng.range(14, 40);
        const double slope = rng.range(0.45, 0.6); // shafts lean down to the right, away from the sun
        QLinearGradient g(0, 0, 0, h * 0.8);
        g.setColorAt(0, QColor(255, 246, 205, int(rng.range(40, 70))));
        g.setColorAt(1, QColor(255, 246, 205, 0));
        QPainterPath shaft;
        shaft.moveTo(x, 0);
        shaft.lineTo(x + width, 0);
        shaft.lineTo(x + width * 1.8 + h * 0.8 * slope, h * 0.8);
        shaft.lineTo(x + h * 0.8 * slope, h * 0.8);
        shaft.closeSubpath();
        p.setBrush(g);
        p.drawPath(shaft);
    }
    p.restore();
}

void farForest(LitLayer& l, Rng& rng, double w, double line, double height)
{
    // A continuous wall of crowns behind, then single trees standing before it.
    std::vector<QPointF> top;
    top.push_back(QPointF(-10, line + 20));
    for (double x = -10; x <= w + 20; x += rng.range(18, 34))
        top.push_back(QPointF(x, line - height * rng.range(0.45, 0.75)));
    top.push_back(QPointF(w + 20, line + 20));
    QPainterPath wall = smoothOpen(std::vector<QPointF>(top.begin() + 1, top.end() - 1));
    wall.lineTo(w + 20, line + 30);
    wall.lineTo(-10, line + 30);
    wall.closeSubpath();
    l.fill(wall, QColor(96, 132, 92), Material::Foliage, Relief::round(8, 20, 2));
    const QColor greens[] = {QColor(92, 136, 86), QColor(104, 140, 84), QColor(84, 126, 92), QColor(112, 146, 90)};
    for (double x = rng.range(-20, 10); x < w + 30; x += rng.range(40, 80)) {
        const double ht = height * rng.range(0.6, 1.05);
        canopyTree(l, rng, QPointF(x, line + rng.range(0, 20)), ht, ht * rng.range(0.3, 0.45), greens[rng.integer(0, 3)]);
    }
    for (double x = rng.range(0, 60); x < w; x += rng.range(90, 160)) {
        const double ht = height * rng.range(0.9, 1.25);
        const double lean = rng.spread(ht * 0.15);
        palm(l, rng, QPointF(x, line + rng.range(5, 25)), ht, lean);
    }
}

void ground(LitLayer& l, Rng& rng, double w, double top, double bottom, const QColor& earth, const QColor& moss, int patches)
{
    std::vector<QPointF> edge;
    for (double x = -10; x <= w + 20; x += 25)
        edge.push_back(QPointF(x, top + rng.spread(4)));
    QPainterPath g = smoothOpen(edge);
    g.lineTo(w + 20, bottom + 10);
    g.lineTo(-10, bottom + 10);
    g.closeSubpath();
    QLinearGradient grad(0, top, 0, bottom);
    grad.setColorAt(0, shade(moss, 0.9));
    grad.setColorAt(1, moss);
    l.fill(g, grad, Material::Grass, Relief::flat(0));
    // Patches of bare earth, each its own shape.
    // Mottled moss: darker, yellower and bluer patches, so no stretch of ground is one even green.
    for (int i = 0; i < 26; ++i) {
        const QPointF c(rng.range(-20, w + 20), rng.range(top + 6, bottom));
        const double t = (c.y() - top) / std::max(1.0, bottom - top);
        const double rx = rng.range(25, 70) * (0.6 + 0.8 * t);
        const QColor tone =
            shade(mix(moss, Colours::pick({QColor(70, 100, 50), QColor(140, 150, 70), QColor(60, 110, 80)}, rng), rng.range(0.2, 0.5)),
                rng.range(0.9, 1.05));
        l.fill(blob(c, rx, rx * rng.range(0.25, 0.4), rng, 0.25, 12), tone, Material::Grass, Relief::flat(0.1));
    }
    // Trodden earth in the middle, each patch its own shape.
    for (int i = 0; i < patches; ++i) {
        const QPointF c(w * (0.12 + 0.76 * rng.unit()), rng.range(top + 15, bottom - 10));
        const double rx = rng.range(60, 130);
        l.fill(blob(c, rx, rx * rng.range(0.18, 0.3), rng, 0.2, 12), shade(vary(earth, rng, 0.03), rng.range(0.92, 1.05)), Material::Plaster,
            Relief::flat(0.2));
    }
}

void water(LitLayer& l, Rng& rng, const QPainterPath& area, double top, double bottom)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, QColor(120, 160, 140));
    g.setColorAt(0.5, QColor(70, 120, 115));
    g.setColorAt(1, QColor(45, 95, 95));
    l.fill(area, g, Material::Water, Relief::flat(-0.5));
    // The far bank's forest mirrored darkly just below it, fading out towards us.
    QLinearGradient mirror(0, top, 0, top + (bottom - top) * 0.45);
    mirror.setColorAt(0, QColor(40, 80, 50, 150));
    mirror.setColorAt(1, QColor(40, 80, 50, 0));
    l.paint(area.intersected(rect(QRectF(area.boundingRect().left(), top, area.boundingRect().width(), (bottom - top) * 0.45))), mirror);
    // The sky's glints, long far away and short near.
    for (int i = 0; i < 50; ++i) {
        const double y = rng.range(top, bottom);
        const double t = (y - top) / std::max(1.0, bottom - top);
        const double x = area.boundingRect().left() + area.boundingRect().width() * rng.unit();
        const double len = rng.range(8, 30) * (1 - 0.5 * t);
        QPainterPath glint = rect(QRectF(x, y, len, 0.7 + 0.6 * t)).intersected(area);
        l.paint(glint, QColor(225, 240, 225, int(rng.range(60, 130))));
    }
}

void litter(LitLayer& l, Rng& rng, const QRectF& area, int count, Depth& depth)
{
    for (int i = 0; i < count; ++i) {
        const QPointF at(area.left() + area.width() * rng.unit(), area.top() + area.height() * rng.unit());
        const double t = (at.y() - area.top()) / std::max(1.0, area.height());
        const double s = 0.7 + 0.6 * t;
        Rng r = rng.fork(std::uint64_t(i) + 101);
        const int kind = rng.integer(0, 9);
        depth.add(at.y(), [&l, r, at, s, kind]() mutable {
            if (kind < 3) {
                mossyRock(l, r, at, r.range(4, 9) * s, r.range(2.5, 5) * s);
            } else if (kind < 6) {
                // A fallen leaf, yellowed or brown.
                const QColor c =
                    vary(Colours::pick({QColor(170, 140, 60), QColor(140, 100, 50), QColor(120, 140, 60), QColor(180, 110, 50)}, r), r, 0.04);
                const double len = r.range(6, 11) * s;
                const double a = r.range(0, 2 * kPi);
                l.fill(leaf(at, a, len, len * 0.45, r.spread(len * 0.2)), c, Material::Plain, Relief::round(1.2, 1, 0.3));
                QPainterPath rib;
                rib.moveTo(at);
                rib.lineTo(polar(at, len * 0.9, a));
                QPainterPathStroker st;
                st.setWidth(0.5);
                l.paint(st.createStroke(rib), Colours::alpha(shade(c, 0.7), 0.7));
            } else if (kind < 9) {
                grassTuft(l, r, at, r.range(7, 12) * s, Colours::pick({QColor(90, 140, 55), QColor(110, 150, 60), QColor(80, 125, 60)}, r));
            } else {
                // A fallen fruit or nut.
                const QColor c = Colours::pick({QColor(210, 120, 40), QColor(120, 90, 40), QColor(200, 60, 50)}, r);
                l.contactShadow(at + QPointF(1.5, 1), 4 * s, 1.5 * s, 0.6);
                l.fill(ellipse(at + QPointF(0, -2 * s), 2.6 * s, 2.2 * s), c, Material::Plain, Relief::round(3 * s, 2 * s, 0.5));
            }
        });
    }
}

void canopyShade(LitLayer& l, double w, double h)
{
    const QColor shadeColour(16, 36, 24, 110);
    l.pool(QPointF(-w * 0.05, h * 1.05), w * 0.4, h * 0.45, shadeColour);
    l.pool(QPointF(w * 1.05, h * 1.05), w * 0.4, h * 0.45, shadeColour);
    l.pool(QPointF(w * 0.5, h * 1.12), w * 0.6, h * 0.22, QColor(16, 36, 24, 80));
    l.pool(QPointF(-w * 0.05, -h * 0.05), w * 0.25, h * 0.3, QColor(16, 36, 24, 60));
}

void undergrowth(LitLayer& l, Rng& rng, QPointF base, double size)
{
    switch (rng.integer(0, 5)) {
    case 5: heliconia(l, rng, base, size * 1.1); break;
    case 0: fern(l, rng, base, size); break;
    case 1: bromeliad(l, rng, base, size * 0.7); break;
    case 2: elephantEar(l, rng, base, size * 0.9); break;
    case 3: leafyBush(l, rng, base, size * 0.7, Colours::pick({QColor(70, 130, 55), QColor(95, 145, 55), QColor(60, 115, 70)}, rng)); break;
    default: {
        fern(l, rng, base, size * 0.8);
        Rng r = rng.fork(7);
        orchids(l, r, base + QPointF(rng.spread(size * 0.3), -size * 0.4), size * 0.35);
        break;
    }
    }
}

} // namespace zorvik::art::jungle
