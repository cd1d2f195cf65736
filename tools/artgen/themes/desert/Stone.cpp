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
    l.fill(shaft, stone, Material::Stone, Relief::round(std::min(14.0, w * 0.5 + 3), w * 0.5, 2));
    for (int k = -2; k <= 2; ++k) {
        const double x = base.x() + k * w * 0.18;
        const QPainterPath g = thin(line(QPointF(x, top), QPointF(x, base.y() - w * 0.4)), std::max(0.5, w * 0.05)).intersected(shaft);
        l.carve(g, -0.9);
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

void fallenDrum(LitLayer& l, Rng r, QPointF base, double rad, double length)
{
    const QColor stone = vary(QColor(206, 180, 140), r, 0.07);
    l.contactShadow(base + QPointF(length * 0.5, 0.5), length * 0.7, rad * 0.4, 0.65);
    QPainterPath body;
    body.addRect(QRectF(base.x(), base.y() - rad * 2, length, rad * 2));
    l.fill(body, stone, Material::Stone, Relief::round(std::min(12.0, rad + 2), rad));
    for (int k = -2; k <= 2; ++k) {
        const double y = base.y() - rad + k * rad * 0.38;
        l.carve(thin(line(QPointF(base.x(), y), QPointF(base.x() + length, y)), std::max(0.5, rad * 0.1)).intersected(body), -0.8);
    }
    // The broken end faces us, pale and rough.
    l.fill(blob(QPointF(base.x(), base.y() - rad), rad * 0.45, rad, r, 0.06, 10), Colours::shade(stone, 1.1), Material::Stone, Relief::round(std::min(12.0, rad + 2), rad * 0.3));
}

void block(LitLayer& l, Rng r, QPointF base, double w, double h, double d, const QColor& colour)
{
    // A squared block: its front, its lit top and its shaded right side, edges chipped.
    const QColor c = vary(colour, r, 0.06);
    const QPointF a = base + QPointF(-w * 0.5, 0);
    const QPointF back(d * 0.55, -d * 0.45);
    l.contactShadow(base + QPointF(d * 0.5, 0.5), w * 0.7 + d * 0.3, d * 0.3 + 2, 0.65);
    const double z = std::min(12.0, 3 + d * 0.5);
    l.fill(polygon({a + QPointF(w, 0), a + QPointF(w, 0) + back, a + QPointF(w, -h) + back, a + QPointF(w, -h)}), Colours::shade(c, 0.8), Material::Stone,
           Relief::round(z * 0.8, 0.8, z * 0.6));
    l.fill(polygon({a + QPointF(0, -h), a + QPointF(w, -h), a + QPointF(w, -h) + back, a + QPointF(0, -h) + back}), Colours::shade(c, 1.14), Material::Stone,
           Relief::round(z, 0.8, z * 0.8));
    QPainterPath front = polygon({a, a + QPointF(w, 0), a + QPointF(w, -h), a + QPointF(0, -h)});
    l.fill(front, c, Material::Stone, Relief::round(z, 0.8, z * 0.7));
    if (r.chance(0.5)) {   // a carved band or a worn glyph
        QPainterPath g;
        g.addRect(QRectF(a.x() + w * 0.15, a.y() - h * 0.65, w * 0.7, h * 0.12));
        l.carve(g, -1.2);
        for (int k = 0; k < 3; ++k)
            l.carve(ellipse(QPointF(a.x() + w * (0.3 + 0.2 * k), a.y() - h * 0.32), w * 0.05 + 0.4, h * 0.08 + 0.4), -1.0);
    }
    l.carve(blob(a + QPointF(w * r.range(0.1, 0.9), -h), w * 0.1 + 0.5, h * 0.1 + 0.5, r, 0.3, 6), -2);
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
        step.addRect(QRectF(box.left() + w * 0.1 - k * 3, box.bottom() - (3 - k) * 3, w * 0.8 + k * 6, 3));
        l.fill(step, Colours::shade(c, 1.05 - k * 0.05), Material::Stone, Relief::flat(2 + k));
    }
    // Four pilasters with capitals.
    for (int k = 0; k < 4; ++k) {
        const double x = box.left() + w * (0.12 + 0.25 * k);
        QPainterPath p;
        p.addRect(QRectF(x - w * 0.04, box.top() + h * 0.32, w * 0.08, h * 0.68 - 9));
        l.fill(p, c, Material::Stone, Relief::round(4, 2));
        QPainterPath cap;
        cap.addRect(QRectF(x - w * 0.06, box.top() + h * 0.3, w * 0.12, 3));
        l.fill(cap, Colours::shade(c, 1.08), Material::Stone, Relief::flat(5));
    }
    // Entablature and a pediment.
    QPainterPath beam;
    beam.addRect(QRectF(box.left() + w * 0.02, box.top() + h * 0.22, w * 0.96, h * 0.08));
    l.fill(beam, c, Material::Stone, Relief::flat(4.5));
    QPainterPath frieze;
    for (double x = box.left() + w * 0.05; x < box.right() - w * 0.05; x += 5)
        frieze.addRect(QRectF(x, box.top() + h * 0.24, 2, h * 0.04));
    l.carve(frieze, -1);
    l.fill(polygon({QPointF(box.left() + w * 0.02, box.top() + h * 0.22), QPointF(box.center().x(), box.top()), QPointF(box.right() - w * 0.02, box.top() + h * 0.22)}),
           c, Material::Stone, Relief::round(5, 2, 3));
    l.carve(polygon({QPointF(box.left() + w * 0.12, box.top() + h * 0.2), QPointF(box.center().x(), box.top() + h * 0.06), QPointF(box.right() - w * 0.12, box.top() + h * 0.2)}), -1.5);
    // The dark doorway, with a worn lintel.
    QPainterPath door;
    door.addRect(QRectF(box.center().x() - w * 0.09, box.top() + h * 0.5, w * 0.18, h * 0.5 - 9));
    l.carve(door, -6);
    l.paint(door, QColor(40, 26, 22));
    l.carve(blob(QPointF(box.left() + w * r.range(0.2, 0.8), box.top() + h * r.range(0.3, 0.7)), w * 0.08, h * 0.05, r, 0.3, 7), -3);
}

} // namespace zorvik::art::desert
