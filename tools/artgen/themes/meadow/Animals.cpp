#include "Animals.h"

#include <QPainterPathStroker>

namespace zorvik::art::meadow {

namespace {

QPointF flip(QPointF base, QPointF offset, bool faceLeft) { return base + QPointF(faceLeft ? -offset.x() : offset.x(), offset.y()); }

void leg(LitLayer& layer, QPointF top, QPointF foot, double width, const QColor& colour, double height)
{
    QPainterPath p;
    p.moveTo(top);
    p.lineTo(foot);
    layer.stroke(p, width, colour, Material::Plain, height, Qt::RoundCap, height * 0.5);
}

} // namespace

void sheep(LitLayer& layer, QPointF foot, double length, bool faceLeft, Rng rng, bool grazing)
{
    const double bh = length * 0.42;
    layer.contactShadow(foot + QPointF(length * 0.15, 0), length * 0.65, length * 0.12, 0.6);
    const QColor face = rng.chance(0.6) ? QColor(45, 40, 40) : QColor(235, 225, 210);
    const QColor legs = face.lightness() < 100 ? QColor(40, 36, 36) : QColor(80, 70, 64);
    const QPointF body = foot + QPointF(0, -length * 0.23 - bh * 0.5);
    // Far legs, body, near legs.
    for (double dx : {-0.28, 0.24})
        leg(layer, flip(body, {dx * length + length * 0.04, bh * 0.2}, faceLeft), flip(foot, {dx * length + length * 0.05, 0}, faceLeft),
            length * 0.07, Colours::shade(legs, 0.8), 2);
    QPainterPath wool;
    wool.setFillRule(Qt::WindingFill);
    wool.addEllipse(body, length * 0.42, bh * 0.5);
    for (int i = 0; i < 11; ++i) {
        const double a = kTau * i / 11 + rng.spread(0.2);
        const double r = length * rng.range(0.1, 0.14);
        wool.addEllipse(body + QPointF(std::cos(a) * length * 0.36, std::sin(a) * bh * 0.38), r, r * 0.9);
    }
    const QColor fleece = vary(QColor(236, 230, 214), rng, 0.04);
    const QRectF box = wool.boundingRect();
    layer.fill(wool, along(box.topLeft(), box.bottomRight(), Colours::shade(fleece, 1.04), Colours::shade(fleece, 0.86)), Material::Fur,
               Relief::round(std::min(9.0, length * 0.22), length * 0.18, 2));
    for (double dx : {-0.22, 0.3})
        leg(layer, flip(body, {dx * length, bh * 0.3}, faceLeft), flip(foot, {dx * length, 0}, faceLeft), length * 0.075, legs, 3);
    // The head, low to the grass when grazing.
    const QPointF neck = flip(body, {-length * 0.38, -bh * 0.15}, faceLeft);
    const QPointF head = flip(body, {-length * 0.55, grazing ? bh * 0.55 : -bh * 0.35}, faceLeft);
    QPainterPath h;
    h.moveTo(neck);
    h.lineTo(head);
    QPainterPathStroker st;
    st.setWidth(length * 0.16);
    st.setCapStyle(Qt::RoundCap);
    layer.fill(st.createStroke(h), face, Material::Plain, Relief::round(std::min(8.0, length * 0.18), length * 0.07, 2));
    layer.fill(ellipse(flip(head, {-length * 0.03, 0}, faceLeft), length * 0.1, length * 0.08), face, Material::Plain, Relief::round(std::min(9.0, length * 0.2), length * 0.06, 3));
    layer.fill(ellipse(flip(head, {length * 0.07, -length * 0.06}, faceLeft), length * 0.07, length * 0.03), Colours::shade(face, 0.85), Material::Plain,
               Relief::round(std::min(9.0, length * 0.2) + 0.5, length * 0.02, 5));
    layer.fill(ellipse(flip(head, {-length * 0.04, -length * 0.03}, faceLeft), 0.6, 0.6), QColor(15, 12, 10), Material::Glass, Relief::keep());
    // A woolly topknot.
    layer.fill(ellipse(flip(head, {length * 0.04, -length * 0.07}, faceLeft), length * 0.06, length * 0.045), fleece, Material::Fur,
               Relief::round(std::min(10.0, length * 0.22), length * 0.03, 6));
}

void cow(LitLayer& layer, QPointF foot, double length, bool faceLeft, Rng rng)
{
    const double bh = length * 0.4;
    layer.contactShadow(foot + QPointF(length * 0.12, 0), length * 0.65, length * 0.1, 0.6);
    const bool brown = rng.chance(0.4);
    const QColor hide = brown ? QColor(150, 90, 50) : QColor(240, 236, 228);
    const QColor patch = brown ? QColor(245, 240, 230) : QColor(35, 32, 32);
    const QPointF body = foot + QPointF(0, -length * 0.3 - bh * 0.5);
    const QColor legC = Colours::shade(hide, 0.85);
    for (double dx : {-0.3, 0.28})
        leg(layer, flip(body, {dx * length + length * 0.05, bh * 0.2}, faceLeft), flip(foot, {dx * length + length * 0.06, 0}, faceLeft), length * 0.07,
            Colours::shade(legC, 0.8), 2);
    QPainterPath torso;
    torso.addRoundedRect(QRectF(body.x() - length * 0.42, body.y() - bh * 0.5, length * 0.84, bh), bh * 0.45, bh * 0.45);
    const QRectF box = torso.boundingRect();
    layer.fill(torso, along(box.topLeft(), box.bottomRight(), Colours::shade(hide, 1.05), Colours::shade(hide, 0.85)), Material::Fur,
               Relief::round(std::min(10.0, length * 0.18), bh * 0.45, 2));
    for (int i = 0; i < 3; ++i)
        layer.paint(blob(body + QPointF(rng.spread(length * 0.3), rng.spread(bh * 0.25)), length * rng.range(0.1, 0.16), bh * rng.range(0.2, 0.3), rng, 0.3).intersected(torso),
                    patch);
    // Udder, tail.
    layer.fill(ellipse(flip(body, {length * 0.2, bh * 0.5}, faceLeft), length * 0.06, length * 0.045), QColor(230, 170, 160), Material::Plain,
               Relief::round(4, 1, 2));
    QPainterPath tail;
    tail.moveTo(flip(body, {length * 0.42, -bh * 0.35}, faceLeft));
    tail.quadTo(flip(body, {length * 0.5, 0}, faceLeft), flip(body, {length * 0.47, bh * 0.55}, faceLeft));
    layer.stroke(tail, 0.9, Colours::shade(hide, 0.8), Material::Plain, 6);
    for (double dx : {-0.28, 0.3})
        leg(layer, flip(body, {dx * length, bh * 0.3}, faceLeft), flip(foot, {dx * length, 0}, faceLeft), length * 0.08, legC, 3);
    for (double dx : {-0.28, 0.3})
        layer.fill(ellipse(flip(foot, {dx * length, -0.6}, faceLeft), length * 0.045, 0.9), QColor(40, 35, 30), Material::Plain, Relief::round(3, 0.4, 2));
    // Head and horns.
    const QPointF head = flip(body, {-length * 0.52, -bh * 0.1}, faceLeft);
    QPainterPath hd;
    hd.moveTo(flip(head, {length * 0.06, -length * 0.08}, faceLeft));
    hd.lineTo(flip(head, {-length * 0.06, -length * 0.06}, faceLeft));
    hd.lineTo(flip(head, {-length * 0.08, length * 0.1}, faceLeft));
    hd.lineTo(flip(head, {length * 0.04, length * 0.1}, faceLeft));
    hd.closeSubpath();
    layer.fill(hd, hide, Material::Fur, Relief::round(std::min(11.0, length * 0.2), length * 0.05, 3));
    layer.fill(ellipse(flip(head, {-length * 0.02, length * 0.1}, faceLeft), length * 0.065, length * 0.04), QColor(220, 160, 150), Material::Plain,
               Relief::round(std::min(12.0, length * 0.2), length * 0.02, 6));
    layer.paint(blob(head, length * 0.05, length * 0.05, rng, 0.3), patch);
    for (int s = -1; s <= 1; s += 2) {
        const QPointF base = flip(head, {s * length * 0.05, -length * 0.08}, faceLeft);
        layer.stroke(polygon({base, base + QPointF(s * length * 0.04, -length * 0.05)}), 0.9, QColor(225, 215, 190), Material::Plain,
                     std::min(12.0, length * 0.2));
        layer.fill(ellipse(base + QPointF(s * length * 0.05, length * 0.01), length * 0.03, length * 0.015), Colours::shade(hide, 0.9), Material::Fur,
                   Relief::round(std::min(11.0, length * 0.2), 0.5, 4));
    }
}

void pig(LitLayer& layer, QPointF foot, double length, bool faceLeft, Rng rng)
{
    const double bh = length * 0.42;
    layer.contactShadow(foot + QPointF(length * 0.12, 0), length * 0.6, length * 0.1, 0.6);
    const QColor skin = vary(QColor(235, 170, 160), rng, 0.04);
    const QPointF body = foot + QPointF(0, -length * 0.16 - bh * 0.5);
    for (double dx : {-0.26, 0.24})
        leg(layer, flip(body, {dx * length + length * 0.04, bh * 0.2}, faceLeft), flip(foot, {dx * length + length * 0.05, 0}, faceLeft), length * 0.08,
            Colours::shade(skin, 0.75), 2);
    QPainterPath torso;
    torso.addEllipse(body, length * 0.45, bh * 0.5);
    layer.fill(torso, along(body - QPointF(length * 0.4, bh * 0.5), body + QPointF(length * 0.4, bh * 0.5), Colours::shade(skin, 1.06), Colours::shade(skin, 0.8)),
               Material::Plain, Relief::round(std::min(10.0, length * 0.2), bh * 0.45, 2));
    if (rng.chance(0.5))
        layer.paint(blob(body + QPointF(rng.spread(length * 0.2), -bh * 0.1), length * 0.12, bh * 0.22, rng, 0.3).intersected(torso), QColor(70, 55, 55, 200));
    for (double dx : {-0.24, 0.28})
        leg(layer, flip(body, {dx * length, bh * 0.3}, faceLeft), flip(foot, {dx * length, 0}, faceLeft), length * 0.085, Colours::shade(skin, 0.9), 3);
    QPainterPath tail;
    tail.moveTo(flip(body, {length * 0.44, -bh * 0.1}, faceLeft));
    tail.cubicTo(flip(body, {length * 0.55, -bh * 0.4}, faceLeft), flip(body, {length * 0.6, 0}, faceLeft), flip(body, {length * 0.52, -bh * 0.15}, faceLeft));
    layer.stroke(tail, 0.9, Colours::shade(skin, 0.9), Material::Plain, 6);
    const QPointF head = flip(body, {-length * 0.45, -bh * 0.05}, faceLeft);
    layer.fill(ellipse(head, length * 0.16, length * 0.15), Colours::shade(skin, 1.02), Material::Plain, Relief::round(std::min(11.0, length * 0.22), length * 0.08, 3));
    layer.fill(ellipse(flip(head, {-length * 0.13, length * 0.02}, faceLeft), length * 0.05, length * 0.06), Colours::shade(skin, 0.92), Material::Plain,
               Relief::round(std::min(12.0, length * 0.24), length * 0.02, 8));
    for (double dy : {-0.02, 0.03})
        layer.paint(ellipse(flip(head, {-length * 0.15, length * dy + length * 0.01}, faceLeft), 0.5, 0.7), QColor(120, 60, 60));
    layer.fill(polygon({flip(head, {-length * 0.02, -length * 0.12}, faceLeft), flip(head, {length * 0.1, -length * 0.2}, faceLeft),
                        flip(head, {length * 0.08, -length * 0.06}, faceLeft)}),
               Colours::shade(skin, 0.9), Material::Plain, Relief::round(std::min(12.0, length * 0.24), 0.6, 6));
    layer.fill(ellipse(flip(head, {-length * 0.05, -length * 0.05}, faceLeft), 0.6, 0.6), QColor(15, 12, 10), Material::Glass, Relief::keep());
}

void rabbit(LitLayer& layer, QPointF foot, double length, bool faceLeft, Rng rng)
{
    layer.contactShadow(foot + QPointF(length * 0.1, 0), length * 0.5, length * 0.1, 0.55);
    const QColor fur = vary(QColor(150, 120, 90), rng, 0.05);
    const QPointF body = foot + QPointF(0, -length * 0.3);
    layer.fill(ellipse(body, length * 0.36, length * 0.3), along(body - QPointF(length * 0.3, length * 0.3), body + QPointF(length * 0.3, length * 0.3),
               Colours::shade(fur, 1.08), Colours::shade(fur, 0.8)), Material::Fur, Relief::round(std::min(7.0, length * 0.3), length * 0.2, 1));
    layer.fill(ellipse(flip(body, {length * 0.35, -length * 0.02}, faceLeft), length * 0.09, length * 0.09), QColor(245, 242, 235), Material::Fur,
               Relief::round(std::min(7.5, length * 0.3), length * 0.05, 4));
    const QPointF head = flip(body, {-length * 0.32, -length * 0.22}, faceLeft);
    layer.fill(ellipse(head, length * 0.17, length * 0.15), fur, Material::Fur, Relief::round(std::min(8.0, length * 0.32), length * 0.08, 3));
    for (double k : {-0.05, 0.06}) {
        const QPointF e = flip(head, {length * (0.05 + k), -length * 0.1}, faceLeft);
        layer.fill(limb(e, e + QPointF(0, -length * 0.2), flip(e, {length * 0.12, -length * 0.38}, faceLeft), length * 0.09, length * 0.05),
                   Colours::shade(fur, 0.95), Material::Fur, Relief::round(std::min(8.5, length * 0.32), length * 0.03, 4));
    }
    layer.fill(ellipse(flip(head, {-length * 0.06, -length * 0.02}, faceLeft), 0.7, 0.7), QColor(15, 12, 10), Material::Glass, Relief::keep());
}

void hen(LitLayer& layer, QPointF foot, double height, bool faceLeft, const QColor& plumage, Rng rng)
{
    layer.contactShadow(foot + QPointF(height * 0.2, 0), height * 0.55, height * 0.12, 0.55);
    const QPointF body = foot + QPointF(0, -height * 0.45);
    for (double dx : {-0.08, 0.1})
        leg(layer, flip(body, {dx * height, height * 0.15}, faceLeft), flip(foot, {dx * height, 0}, faceLeft), std::max(0.6, height * 0.05),
            QColor(220, 170, 50), 2);
    const QColor c = vary(plumage, rng, 0.05);
    QPainterPath b;
    b.moveTo(flip(body, {-height * 0.25, -height * 0.3}, faceLeft));
    b.cubicTo(flip(body, {-height * 0.1, -height * 0.15}, faceLeft), flip(body, {height * 0.25, -height * 0.2}, faceLeft),
              flip(body, {height * 0.4, -height * 0.42}, faceLeft));
    b.cubicTo(flip(body, {height * 0.45, 0}, faceLeft), flip(body, {height * 0.2, height * 0.25}, faceLeft), flip(body, {-height * 0.05, height * 0.2}, faceLeft));
    b.cubicTo(flip(body, {-height * 0.3, height * 0.15}, faceLeft), flip(body, {-height * 0.4, -height * 0.2}, faceLeft),
              flip(body, {-height * 0.25, -height * 0.3}, faceLeft));
    const QRectF box = b.boundingRect();
    layer.fill(b, along(box.topLeft(), box.bottomRight(), Colours::shade(c, 1.1), Colours::shade(c, 0.8)), Material::Fur,
               Relief::round(std::min(7.0, height * 0.3), height * 0.2, 1));
    // The wing.
    layer.fill(ellipse(flip(body, {height * 0.05, 0}, faceLeft), height * 0.18, height * 0.1), Colours::shade(c, 0.85), Material::Fur,
               Relief::round(std::min(7.5, height * 0.3 + 0.5), height * 0.06, 5));
    const QPointF head = flip(body, {-height * 0.28, -height * 0.36}, faceLeft);
    layer.fill(ellipse(head, height * 0.12, height * 0.12), c, Material::Fur, Relief::round(std::min(8.0, height * 0.32), height * 0.06, 3));
    layer.fill(ellipse(flip(head, {0, -height * 0.12}, faceLeft), height * 0.08, height * 0.05), QColor(215, 40, 35), Material::Plain,
               Relief::round(std::min(8.5, height * 0.32), 0.4, 5));
    layer.fill(ellipse(flip(head, {-height * 0.04, height * 0.12}, faceLeft), height * 0.035, height * 0.05), QColor(215, 40, 35), Material::Plain,
               Relief::round(std::min(8.5, height * 0.32), 0.3, 5));
    layer.fill(polygon({flip(head, {-height * 0.1, -height * 0.02}, faceLeft), flip(head, {-height * 0.2, height * 0.02}, faceLeft),
                        flip(head, {-height * 0.1, height * 0.05}, faceLeft)}),
               QColor(230, 180, 50), Material::Plain, Relief::round(std::min(8.5, height * 0.32), 0.3, 5));
    layer.fill(ellipse(flip(head, {-height * 0.03, -height * 0.02}, faceLeft), 0.5, 0.5), QColor(10, 10, 10), Material::Glass, Relief::keep());
}

void duck(LitLayer& layer, QPointF foot, double length, bool faceLeft, bool mallard, bool swimming, Rng rng)
{
    const QPointF base = foot + QPointF(0, swimming ? 0 : -length * 0.25);
    if (swimming) {
        layer.pool(foot + QPointF(length * 0.1, length * 0.06), length * 0.6, length * 0.1, QColor(20, 40, 60, 80));
        QPainterPath wake;
        wake.moveTo(flip(foot, {length * 0.45, 0.3}, faceLeft));
        wake.quadTo(flip(foot, {length * 0.9, 1.5}, faceLeft), flip(foot, {length * 1.3, 2.5}, faceLeft));
        QPainterPathStroker st;
        st.setWidth(0.6);
        layer.paint(st.createStroke(wake), QColor(255, 255, 255, 110));
    } else {
        layer.contactShadow(foot + QPointF(length * 0.15, 0), length * 0.5, length * 0.1, 0.55);
        for (double dx : {-0.05, 0.1})
            leg(layer, flip(base, {dx * length, length * 0.1}, faceLeft), flip(foot, {dx * length, 0}, faceLeft), std::max(0.6, length * 0.05),
                QColor(235, 140, 40), 2);
    }
    const QColor body = mallard ? QColor(150, 120, 95) : QColor(245, 243, 236);
    QPainterPath b;
    b.moveTo(flip(base, {-length * 0.35, -length * 0.12}, faceLeft));
    b.cubicTo(flip(base, {-length * 0.2, -length * 0.28}, faceLeft), flip(base, {length * 0.35, -length * 0.25}, faceLeft),
              flip(base, {length * 0.5, -length * 0.3}, faceLeft));
    b.cubicTo(flip(base, {length * 0.45, 0}, faceLeft), flip(base, {length * 0.3, swimming ? 0 : length * 0.12}, faceLeft),
              flip(base, {0, swimming ? 0 : length * 0.12}, faceLeft));
    b.cubicTo(flip(base, {-length * 0.3, swimming ? 0 : length * 0.1}, faceLeft), flip(base, {-length * 0.42, 0}, faceLeft),
              flip(base, {-length * 0.35, -length * 0.12}, faceLeft));
    const QRectF box = b.boundingRect();
    layer.fill(b, along(box.topLeft(), box.bottomRight(), Colours::shade(body, 1.06), Colours::shade(body, 0.8)), Material::Fur,
               Relief::round(std::min(6.0, length * 0.25), length * 0.15, 1));
    layer.fill(ellipse(flip(base, {length * 0.08, -length * 0.1}, faceLeft), length * 0.2, length * 0.08),
               mallard ? QColor(120, 95, 80) : Colours::shade(body, 0.9), Material::Fur, Relief::round(std::min(6.5, length * 0.25 + 0.5), length * 0.04, 4));
    const QPointF head = flip(base, {-length * 0.3, -length * 0.38}, faceLeft);
    QPainterPath neck;
    neck.moveTo(flip(base, {-length * 0.22, -length * 0.12}, faceLeft));
    neck.lineTo(head);
    QPainterPathStroker st;
    st.setWidth(length * 0.14);
    st.setCapStyle(Qt::RoundCap);
    const QColor headC = mallard ? QColor(30, 100, 60) : body;
    layer.fill(st.createStroke(neck), headC, Material::Plain, Relief::round(std::min(7.0, length * 0.27), length * 0.05, 2));
    layer.fill(ellipse(head, length * 0.11, length * 0.095), headC, mallard ? Material::Glass : Material::Fur,
               Relief::round(std::min(7.5, length * 0.28), length * 0.05, 3));
    if (mallard)
        layer.fill(rect(0, 0, 0, 0).united(st.createStroke(neck).intersected(ellipse(flip(base, {-length * 0.24, -length * 0.15}, faceLeft), length * 0.1, length * 0.025))),
                   QColor(245, 245, 240), Material::Plain, Relief::keep());
    layer.fill(polygon({flip(head, {-length * 0.08, -length * 0.01}, faceLeft), flip(head, {-length * 0.24, length * 0.03}, faceLeft),
                        flip(head, {-length * 0.08, length * 0.05}, faceLeft)}),
               mallard ? QColor(220, 190, 60) : QColor(240, 150, 40), Material::Plain, Relief::round(std::min(7.5, length * 0.28), 0.4, 4));
    layer.fill(ellipse(flip(head, {-length * 0.03, -length * 0.02}, faceLeft), 0.55, 0.55), QColor(10, 10, 10), Material::Glass, Relief::keep());
    (void)rng;
}

} // namespace zorvik::art::meadow
