/*
 * Draws four small animals into a LitLayer from ellipses, leaf shapes and short paths. Sizes and
 * offsets are multiples of s, so one number scales a whole animal, while most relief heights are
 * fixed. Parts are laid from back to front, mostly with rising relief, so a later part covers the
 * joint of an earlier one. The generator is passed by reference, so each animal drawn moves the
 * random sequence on for the next.
 */
#include "Painters.h"

namespace zorvik::art::jungle {

namespace {
constexpr double kPi = 3.14159265358979;
}

void parrot(LitLayer& l, Rng& rng, QPointF feet, double s, bool facingLeft)
{
    struct Kind {
        QColor body, wing, tail;
    };
    const Kind kinds[] = {{QColor(215, 45, 40), QColor(40, 90, 200), QColor(200, 40, 40)},
        {QColor(40, 120, 200), QColor(240, 200, 40), QColor(40, 100, 190)}, {QColor(70, 160, 60), QColor(230, 70, 40), QColor(60, 140, 60)}};
    // The upper limit is the last index of kinds; add a kind and it has to be raised, here and in
    // the frog and butterfly as well.
    const Kind& k = kinds[rng.integer(0, 2)];
    const double dir = facingLeft ? -1 : 1;
    // Maps the bird's own units to the stage: x is forward, whichever way it faces, and negative y
    // is up from the feet. With s = 20 and facing left, (0.1, -0.5) lands 2 left of the feet and
    // 10 above them.
    auto at = [&](double x, double y) { return feet + QPointF(dir * x * s, y * s); };
    // Tail first, hanging below the perch.
    for (int i = 0; i < 3; ++i)
        l.fill(leaf(at(-0.1, -0.2), kPi / 2 + dir * (0.25 - i * 0.12), s * (0.9 - i * 0.12), s * 0.13),
            shade(i == 1 ? k.wing : k.tail, 0.95 + 0.05 * i), Material::Plain, Relief::round(5, 1, 3));
    l.fill(ellipse(at(0, -0.45), s * 0.2, s * 0.32), k.body, Material::Plain, Relief::round(7, s * 0.18, 2));
    // An angle of kPi / 2 points straight down. Adding dir * 0.45 swings the wing backwards for
    // either facing; without dir, a bird facing left would have its wing swept to the front.
    l.fill(leaf(at(0.05, -0.68), kPi / 2 + dir * 0.45, s * 0.62, s * 0.26), k.wing, Material::Plain, Relief::round(8, s * 0.1, 6));
    l.fill(leaf(at(0.02, -0.6), kPi / 2 + dir * 0.35, s * 0.4, s * 0.2), shade(k.body, 1.05), Material::Plain, Relief::round(8.5, s * 0.08, 7));
    const QPointF head = at(0.08, -0.8);
    l.fill(ellipse(head, s * 0.16, s * 0.15), k.body, Material::Plain, Relief::round(8, s * 0.12, 3));
    l.fill(ellipse(at(0.13, -0.8), s * 0.08, s * 0.07), QColor(245, 240, 230), Material::Plain, Relief::round(9, 1, 8));
    l.fill(ellipse(at(0.13, -0.81), s * 0.025, s * 0.025), QColor(20, 20, 20), Material::Glass, Relief::flat(9.5));
    QPainterPath beak;
    beak.moveTo(at(0.18, -0.86));
    beak.quadTo(at(0.34, -0.86), at(0.3, -0.7));
    beak.quadTo(at(0.24, -0.76), at(0.18, -0.74));
    beak.closeSubpath();
    l.fill(beak, QColor(235, 220, 190), Material::Plain, Relief::round(9, 1, 7));
    for (int i = -1; i <= 1; i += 2)
        l.stroke(
            [&] {
                QPainterPath p;
                p.moveTo(at(i * 0.06, -0.15));
                p.lineTo(at(i * 0.08, 0));
                return p;
            }(),
            s * 0.05, QColor(80, 80, 80), Material::Plain, 6);
}

// Uses the same mirrored coordinates as the parrot. The plumage colours are fixed, and the
// generator only varies the beak.
void toucan(LitLayer& l, Rng& rng, QPointF feet, double s, bool facingLeft)
{
    const double dir = facingLeft ? -1 : 1;
    auto at = [&](double x, double y) { return feet + QPointF(dir * x * s, y * s); };
    l.fill(leaf(at(-0.05, -0.25), kPi / 2 + dir * 0.3, s * 0.55, s * 0.18), QColor(25, 25, 30), Material::Plain, Relief::round(5, 1, 3));
    l.fill(ellipse(at(0, -0.5), s * 0.2, s * 0.33), QColor(28, 28, 32), Material::Plain, Relief::round(7, s * 0.18, 2));
    l.fill(ellipse(at(0.08, -0.68), s * 0.12, s * 0.14), QColor(250, 225, 80), Material::Plain, Relief::round(8, 1.5, 6));
    l.fill(ellipse(at(0.05, -0.36), s * 0.06, s * 0.05), QColor(220, 50, 40), Material::Plain, Relief::flat(8));
    l.fill(ellipse(at(0.08, -0.84), s * 0.055, s * 0.05), QColor(80, 170, 230), Material::Plain, Relief::round(9, 1, 8));
    l.fill(ellipse(at(0.08, -0.84), s * 0.02, s * 0.02), QColor(15, 15, 15), Material::Glass, Relief::flat(9.5));
    QPainterPath beak;
    beak.moveTo(at(0.14, -0.92));
    beak.quadTo(at(0.45, -0.98), at(0.62, -0.82));
    beak.quadTo(at(0.4, -0.74), at(0.14, -0.76));
    beak.closeSubpath();
    l.fill(beak, vary(QColor(245, 140, 40), rng, 0.05), Material::Plain, Relief::round(9, s * 0.05, 7));
    // The dark tip and the green patch are painted after the beak, since they lie on it.
    l.paint(ellipse(at(0.58, -0.83), s * 0.06, s * 0.05), QColor(30, 25, 25));
    l.paint(ellipse(at(0.2, -0.86), s * 0.05, s * 0.05), QColor(120, 170, 60));
}

// Seen from the front, so there is no facing: the loops over i = -1 and 1 place limbs and eyes
// symmetrically about base, which lies on the ground. The legs come before the body, which hides
// their inner ends.
void frog(LitLayer& l, Rng& rng, QPointF base, double s)
{
    struct Kind {
        QColor skin, belly, spot;
    };
    const Kind kinds[] = {{QColor(70, 170, 60), QColor(230, 220, 120), QColor(40, 110, 40)},
        {QColor(40, 110, 210), QColor(30, 60, 140), QColor(20, 20, 30)}, {QColor(230, 110, 30), QColor(250, 180, 60), QColor(30, 30, 30)}};
    const Kind& k = kinds[rng.integer(0, 2)];
    l.contactShadow(base + QPointF(s * 0.2, 0), s * 0.6, s * 0.15, 0.6);
    for (int i = -1; i <= 1; i += 2) {
        l.fill(
            ellipse(base + QPointF(i * s * 0.38, -s * 0.18), s * 0.22, s * 0.14), shade(k.skin, 0.9), Material::Plain, Relief::round(4, s * 0.1, 1));
        l.fill(ellipse(base + QPointF(i * s * 0.5, -s * 0.02), s * 0.14, s * 0.05), shade(k.skin, 0.85), Material::Plain, Relief::round(3, 1, 1));
    }
    l.fill(ellipse(base + QPointF(0, -s * 0.3), s * 0.34, s * 0.25), k.skin, Material::Plain, Relief::round(6, s * 0.2, 1));
    l.fill(ellipse(base + QPointF(0, -s * 0.16), s * 0.2, s * 0.1), k.belly, Material::Plain, Relief::keep());
    // Spots land 30% to 45% of s above the base, on the upper half of the body and clear of the
    // belly patch.
    for (int i = 0; i < 3; ++i)
        l.paint(ellipse(base + QPointF(rng.spread(s * 0.3), -s * rng.range(0.3, 0.45)), s * 0.05, s * 0.04), k.spot);
    for (int i = -1; i <= 1; i += 2) {
        const QPointF eye = base + QPointF(i * s * 0.18, -s * 0.52);
        l.fill(ellipse(eye, s * 0.09, s * 0.09), k.skin, Material::Plain, Relief::round(8, s * 0.06, 5));
        l.fill(ellipse(eye + QPointF(0, -s * 0.01), s * 0.05, s * 0.05), QColor(20, 20, 10), Material::Glass, Relief::round(8.5, 1, 8));
    }
}

void butterfly(LitLayer& l, Rng& rng, QPointF c, double s)
{
    const QColor kinds[] = {QColor(50, 130, 240), QColor(240, 140, 40), QColor(240, 220, 70), QColor(220, 60, 120)};
    const QColor wing = kinds[rng.integer(0, 3)];
    const double tilt = rng.spread(0.4);
    for (int i = -1; i <= 1; i += 2) {
        // Angles grow clockwise on screen, as y points down. Subtracting i * 0.5 raises the upper
        // wing on both sides: -0.5 on the right, kPi + 0.5 on the left. The same tilt on both
        // sides turns the pair of wings as one.
        const double a = (i < 0 ? kPi : 0) + tilt;
        l.fill(leaf(c, a - i * 0.5, s, s * 0.85), wing, Material::Plain, Relief::round(6, 1, 4));
        l.fill(leaf(c, a + i * 0.6, s * 0.7, s * 0.6), shade(wing, 0.8), Material::Plain, Relief::round(6, 1, 4));
        // Repeats the upper wing's angle at 65% of its length, so the spot stays on the wing if
        // both are changed together.
        l.paint(ellipse(c + QPointF(std::cos(a - i * 0.5) * s * 0.65, std::sin(a - i * 0.5) * s * 0.65), s * 0.12, s * 0.12), QColor(30, 25, 30));
    }
    // Drawn last, to cover the point where the four wings meet.
    l.fill(ellipse(c, s * 0.1, s * 0.45), QColor(40, 30, 30), Material::Plain, Relief::round(7, 1, 5));
}

} // namespace zorvik::art::jungle
