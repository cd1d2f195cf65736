#include "Reef.h"

#include "Colours.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace zorvik::art::reef {

namespace {

constexpr double kPi = std::numbers::pi;

QPointF polar(double length, double angle) { return {std::cos(angle) * length, std::sin(angle) * length}; }

} // namespace

void rock(LitLayer& layer, SeededRandom rng, QPointF base, double width, double height, const QColor& colour)
{
    const QColor c = vary(colour, rng, 0.04);
    layer.contactShadow(base + QPointF(width * 0.12, 1), width * 0.62, std::max(3.0, height * 0.18), 0.6);
    const QPainterPath body = mound(base, width, height, rng, 0.16);
    QLinearGradient g(base.x() - width * 0.4, base.y() - height, base.x() + width * 0.3, base.y());
    g.setColorAt(0, Colours::shade(c, 1.1));
    g.setColorAt(1, Colours::shade(c, 0.82));
    layer.fill(body, g, Material::Stone, Relief::round(std::min(18.0, height * 0.55), std::min(width, height) * 0.55));
    // A few facets and cracks, and patches of pink crust and green film, the way reef rock looks.
    for (int i = 0; i < 3; ++i) {
        QPainterPath crack;
        QPointF at = base + QPointF(rng.spread(width * 0.6), -height * rng.range(0.2, 0.8));
        crack.moveTo(at);
        for (int k = 0; k < 3; ++k) {
            at += QPointF(rng.spread(width * 0.2), rng.range(1, height * 0.25));
            crack.lineTo(at);
        }
        QPainterPathStroker s;
        s.setWidth(0.9);
        const QPainterPath cut = s.createStroke(crack).intersected(body);
        layer.carve(cut, -1.4);
        layer.paint(cut, Colours::alpha(Colours::shade(c, 0.5), 0.7));
    }
    const int patches = int(width / 12) + 1;
    for (int i = 0; i < patches; ++i) {
        const QPointF at = base + QPointF(rng.spread(width * 0.7), -height * rng.range(0.3, 0.95));
        const QColor crust = rng.chance(0.5) ? QColor(205, 120, 150, 150) : QColor(120, 150, 90, 130);
        layer.paint(blob(at, rng.range(3, 8), rng.range(2, 4), rng, 6, 0.3).intersected(body), crust);
    }
}

void starfish(LitLayer& layer, SeededRandom rng, QPointF centre, double size, const QColor& colour)
{
    const QColor c = vary(colour, rng);
    const double turn = rng.range(0, 2 * kPi);
    const double squash = rng.range(0.55, 0.75);   // lying on the floor, seen from the front
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const double a = turn + kPi * i / 5;
        const double r = (i % 2 == 0 ? size * rng.range(0.9, 1.1) : size * 0.38);
        const QPointF p = centre + QPointF(std::cos(a) * r, std::sin(a) * r * squash);
        if (i == 0)
            star.moveTo(p);
        else
            star.lineTo(p);
    }
    star.closeSubpath();
    layer.contactShadow(centre + QPointF(2, 1.5), size * 1.05, size * 0.6, 0.5);
    layer.fill(star, c, Material::Coral, Relief::round(3.5, size * 0.3));
    // A row of pale knobs along each arm.
    for (int i = 0; i < 5; ++i) {
        const double a = turn + 2 * kPi * i / 5;
        for (int k = 1; k <= 3; ++k) {
            const double r = size * (0.15 + 0.22 * k);
            QPainterPath knob;
            knob.addEllipse(centre + QPointF(std::cos(a) * r, std::sin(a) * r * squash), 0.9, 0.8);
            layer.fill(knob, Colours::mix(c, QColor(255, 240, 210), 0.5), Material::Plain, Relief::dome(4.5, 3.2));
        }
    }
}

void shell(LitLayer& layer, SeededRandom rng, QPointF base, double size, const QColor& colour)
{
    const QColor c = vary(colour, rng, 0.05);
    layer.contactShadow(base + QPointF(2, 0.5), size * 0.8, size * 0.22, 0.5);
    if (rng.chance(0.5)) {
        // A scallop: a fan of ribs on a hinge.
        QPainterPath fan;
        const QPointF hinge = base + QPointF(0, -size * 0.05);
        fan.moveTo(hinge);
        fan.arcTo(QRectF(hinge.x() - size * 0.6, hinge.y() - size * 0.75, size * 1.2, size * 1.2), 160, -140);
        fan.closeSubpath();
        layer.fill(fan, c, Material::Plain, Relief::round(3.5, size * 0.3));
        for (int k = 0; k < 7; ++k) {
            const double a = kPi * (0.95 - 0.9 * k / 6.0);
            QPainterPath rib;
            rib.moveTo(hinge);
            rib.lineTo(hinge + QPointF(std::cos(a) * size * 0.7, -std::sin(a) * size * 0.7));
            QPainterPathStroker s;
            s.setWidth(0.5);
            const QPainterPath g = s.createStroke(rib).intersected(fan);
            layer.carve(g, -0.8);
            layer.paint(g, Colours::alpha(Colours::shade(c, 0.7), 0.8));
        }
        QPainterPath ear;
        ear.addRect(QRectF(hinge.x() - size * 0.18, hinge.y() - size * 0.1, size * 0.36, size * 0.12));
        layer.fill(ear, Colours::shade(c, 0.9), Material::Plain, Relief::round(2, 0.6));
    } else {
        // A conch: a spiral cone with a flared lip.
        const bool left = rng.chance(0.5);
        const double d = left ? -1 : 1;
        QPainterPath cone;
        cone.moveTo(base + QPointF(-d * size * 0.75, -size * 0.2));
        cone.quadTo(base + QPointF(-d * size * 0.1, -size * 0.75), base + QPointF(d * size * 0.55, -size * 0.45));
        cone.quadTo(base + QPointF(d * size * 0.7, -size * 0.05), base + QPointF(d * size * 0.2, 0));
        cone.quadTo(base + QPointF(-d * size * 0.3, -size * 0.02), base + QPointF(-d * size * 0.75, -size * 0.2));
        QLinearGradient g(base + QPointF(0, -size * 0.7), base);
        g.setColorAt(0, Colours::shade(c, 1.1));
        g.setColorAt(1, Colours::shade(c, 0.8));
        layer.fill(cone, g, Material::Plain, Relief::round(5, size * 0.35));
        for (int k = 1; k <= 3; ++k) {
            QPainterPath whorl;
            const double x = -d * size * (0.75 - 0.25 * k);
            whorl.moveTo(base + QPointF(x, -size * 0.12 - k * 0.1 * size));
            whorl.quadTo(base + QPointF(x + d * size * 0.1, -size * 0.45), base + QPointF(x + d * size * 0.05, -size * 0.6));
            QPainterPathStroker s;
            s.setWidth(0.6);
            const QPainterPath line = s.createStroke(whorl).intersected(cone);
            layer.carve(line, -1);
            layer.paint(line, Colours::alpha(Colours::shade(c, 0.6), 0.8));
        }
        QPainterPath lip = blob(base + QPointF(d * size * 0.3, -size * 0.25), size * 0.22, size * 0.18, rng, 6, 0.1);
        layer.fill(lip, QColor(245, 175, 160), Material::Glass, Relief::round(4, size * 0.1, 2));
    }
}

void urchin(LitLayer& layer, SeededRandom rng, QPointF base, double size, const QColor& colour)
{
    const QColor c = vary(colour, rng, 0.04);
    const QPointF centre = base + QPointF(0, -size * 0.35);
    layer.contactShadow(base + QPointF(2, 0), size * 0.9, size * 0.25, 0.6);
    // Spines radiating in every direction but into the ground, the back ones first.
    const int n = int(size * 2.2) + 14;
    for (int i = 0; i < n; ++i) {
        const double a = -kPi * rng.range(-0.05, 1.05);
        const double len = size * rng.range(0.7, 1.05);
        QPainterPath spine;
        spine.moveTo(centre);
        spine.lineTo(centre + polar(len, a));
        layer.stroke(spine, rng.range(0.6, 0.9), Colours::shade(c, rng.range(0.8, 1.3)), Material::Plain, 4, Qt::RoundCap, 1);
    }
    QPainterPath body;
    body.addEllipse(centre, size * 0.42, size * 0.34);
    layer.fill(body, Colours::shade(c, 0.7), Material::Coral, Relief::round(6, size * 0.3, 2));
}

void crab(LitLayer& layer, SeededRandom rng, QPointF base, double size, const QColor& colour)
{
    const QColor c = vary(colour, rng);
    const QPointF centre = base + QPointF(0, -size * 0.38);
    layer.contactShadow(base + QPointF(2, 0), size * 1.0, size * 0.2, 0.55);
    // Legs: three a side, bent at the knee.
    for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 3; ++k) {
            const QPointF hip = centre + QPointF(side * size * 0.35, size * (0.05 + 0.05 * k));
            const QPointF knee = hip + QPointF(side * size * (0.3 + 0.05 * k), -size * 0.1);
            const QPointF foot = knee + QPointF(side * size * (0.12 + 0.08 * k), size * 0.45);
            QPainterPath leg;
            leg.moveTo(hip);
            leg.lineTo(knee);
            leg.lineTo(foot);
            layer.stroke(leg, std::max(1.0, size * 0.08), Colours::shade(c, 0.85), Material::Plain, 2.5);
        }
    // Claws held up.
    for (int side = -1; side <= 1; side += 2) {
        const QPointF arm = centre + QPointF(side * size * 0.35, -size * 0.05);
        const QPointF elbow = arm + QPointF(side * size * 0.35, -size * 0.3);
        QPainterPath a;
        a.moveTo(arm);
        a.lineTo(elbow);
        layer.stroke(a, std::max(1.2, size * 0.1), Colours::shade(c, 0.9), Material::Plain, 3);
        const QPainterPath claw = blob(elbow + QPointF(side * size * 0.05, -size * 0.12), size * 0.18, size * 0.13, rng, 6, 0.05);
        layer.fill(claw, c, Material::Plain, Relief::round(4, size * 0.1));
        QPainterPath nip;
        nip.moveTo(elbow + QPointF(side * size * 0.08, -size * 0.22));
        nip.lineTo(elbow + QPointF(side * size * 0.22, -size * 0.34));
        layer.stroke(nip, std::max(0.8, size * 0.06), c, Material::Plain, 3.5);
    }
    const QPainterPath shellPath = blob(centre, size * 0.45, size * 0.27, rng, 8, 0.04);
    QLinearGradient g(0, centre.y() - size * 0.3, 0, centre.y() + size * 0.3);
    g.setColorAt(0, Colours::shade(c, 1.1));
    g.setColorAt(1, Colours::shade(c, 0.75));
    layer.fill(shellPath, g, Material::Plain, Relief::round(5, size * 0.2));
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath stalk;
        stalk.moveTo(centre + QPointF(side * size * 0.1, -size * 0.2));
        stalk.lineTo(centre + QPointF(side * size * 0.13, -size * 0.36));
        layer.stroke(stalk, 0.7, c, Material::Plain, 5.5);
        QPainterPath eye;
        eye.addEllipse(centre + QPointF(side * size * 0.13, -size * 0.38), 0.9, 0.9);
        layer.fill(eye, QColor(20, 20, 25), Material::Glass, Relief::dome(6.5, 5));
    }
}

void clam(LitLayer& layer, SeededRandom rng, QPointF base, double size, const QColor& colour)
{
    // A giant clam: wavy grey shells open on a bright mantle.
    const QColor mantle = vary(colour, rng);
    layer.contactShadow(base + QPointF(3, 0), size * 0.7, size * 0.16, 0.6);
    QPainterPath lower;
    lower.moveTo(base + QPointF(-size * 0.6, -size * 0.25));
    for (int k = 0; k <= 6; ++k) {
        const double x = -size * 0.6 + size * 1.2 * k / 6;
        lower.quadTo(base + QPointF(x - size * 0.1, -size * (0.28 + 0.06 * (k % 2))), base + QPointF(x, -size * 0.25));
    }
    lower.quadTo(base + QPointF(size * 0.55, 0), base);
    lower.quadTo(base + QPointF(-size * 0.55, 0), base + QPointF(-size * 0.6, -size * 0.25));
    const QColor shellColour = vary(QColor(196, 190, 170), rng, 0.04);
    QPainterPath inner;
    inner.addEllipse(base + QPointF(0, -size * 0.3), size * 0.5, size * 0.12);
    layer.fill(inner, mantle, Material::Plain, Relief::round(3, size * 0.1, 1));
    // Bright spots on the mantle.
    for (int k = 0; k < 8; ++k) {
        QPainterPath dot;
        dot.addEllipse(base + QPointF(rng.spread(size * 0.8), -size * 0.3 + rng.spread(size * 0.1)), 0.8, 0.6);
        layer.paint(dot, Colours::shade(mantle, 1.5));
    }
    layer.fill(lower, shellColour, Material::Stone, Relief::round(6, size * 0.2));
    for (int k = 0; k < 5; ++k) {
        QPainterPath rib;
        const double x = -size * 0.48 + size * 0.24 * k;
        rib.moveTo(base + QPointF(x, -size * 0.24));
        rib.quadTo(base + QPointF(x * 0.6, -size * 0.1), base + QPointF(x * 0.2, 0));
        QPainterPathStroker s;
        s.setWidth(0.8);
        layer.carve(s.createStroke(rib).intersected(lower), -1.5);
    }
}

} // namespace zorvik::art::reef
