#include "Painters.h"

#include "Colours.h"

#include <cmath>

namespace zorvik::art::autumn {

namespace {

struct Twig {
    QPointF tip;
    double width;
};

// A bough and its twigs, thinning at every fork; the tips where leaves gather are collected.
void bough(LitLayer& layer, QPointF from, double angle, double length, double width, int depth, const QColor& bark, Rng& rng,
           std::vector<Twig>& tips)
{
    const QPointF to = from + QPointF(std::cos(angle), std::sin(angle)) * length;
    const QPointF bend = (from + to) * 0.5 + QPointF(rng.spread(length * 0.15), rng.spread(length * 0.1));
    const double end = width * 0.62;
    layer.fill(limb(from, bend, to, width, end), vary(bark, rng, 0.04), Material::Bark, Relief::round(6 + width * 0.3, width * 0.5, 4));
    if (depth == 0 || width < 1.0) {
        tips.push_back({to, end});
        return;
    }
    const int forks = rng.integer(2, 3);
    for (int k = 0; k < forks; ++k) {
        const double a = angle + rng.range(-0.6, 0.6) + (k - (forks - 1) * 0.5) * 0.45;
        bough(layer, to, std::clamp(a, -kPi + 0.2, -0.2), length * rng.range(0.55, 0.75), end * 0.85, depth - 1, bark, rng, tips);
    }
}

// A clump built of its leaves: a dark core (the shade inside the crown, showing in the gaps)
// covered by many single leaves, each tilted to the light on its own, lighter towards the sun and
// darker away from it, with ragged leaves standing out of the edge against the sky.
void clumpLeaves(LitLayer& layer, QPointF c, double r, const QColor& colour, Rng& rng, double lo = 4, double hi = 8)
{
    const int n = int(r * r * 0.14) + 4;
    for (int i = 0; i < n; ++i) {
        const double a = rng.range(0, 2 * kPi), d = std::sqrt(rng.unit()) * 0.96;
        const QPointF q = c + QPointF(std::cos(a) * r * d, std::sin(a) * r * d * 0.82);
        const double lit = -(std::cos(a) + std::sin(a)) * 0.7 * d;   // towards the upper left
        const QColor leaf = Colours::shade(vary(colour, rng, 0.09), 1.04 + 0.22 * lit + rng.spread(0.12));
        const double h = lo + (hi - lo) * std::sqrt(std::max(0.0, 1 - d * d));
        layer.fill(leafShape(q, rng.range(4.2, 6.2), rng.range(0, kPi), 0.5), leaf, Material::Foliage, Relief::flat(h + 0.7));
    }
    for (int i = 0; i < int(r * 0.9); ++i) {
        const double a = rng.range(0, 2 * kPi);
        const QPointF q = c + QPointF(std::cos(a) * r * rng.range(0.95, 1.12), std::sin(a) * r * 0.84 * rng.range(0.95, 1.1));
        const double lit = -(std::cos(a) + std::sin(a)) * 0.5;
        layer.fill(leafShape(q, rng.range(3.4, 5), a + rng.spread(0.6), 0.5), Colours::shade(vary(colour, rng, 0.08), 0.98 + 0.15 * lit),
                   Material::Foliage, Relief::flat(lo + 0.6));
    }
}

} // namespace

void autumnTree(LitLayer& layer, QPointF base, double height, Rng& treeRng, bool apples)
{
    Rng rng = treeRng.fork(17);
    const QColor bark = vary(Colours::pick({QColor(112, 80, 56), QColor(100, 76, 60), QColor(124, 92, 64)}, rng), rng, 0.05);
    // Each tree turns in colours of its own kind: maple reds, beech copper, birch gold, a late
    // green still turning.
    static const std::vector<std::pair<QColor, QColor>> kinds{{QColor(196, 52, 34), QColor(222, 100, 36)}, {QColor(206, 112, 38), QColor(232, 160, 50)},
                                                              {QColor(236, 190, 64), QColor(214, 150, 44)}, {QColor(160, 150, 62), QColor(214, 170, 60)},
                                                              {QColor(176, 70, 40), QColor(230, 150, 48)}};
    const auto& kind = kinds[std::size_t(rng.integer(0, int(kinds.size()) - 1))];
    const QColor main = vary(kind.first, rng, 0.04);
    const QColor second = vary(kind.second, rng, 0.04);
    const QPointF crown = base + QPointF(rng.spread(height * 0.05), -height * rng.range(0.6, 0.66));
    const double rx = height * rng.range(0.36, 0.46), ry = height * rng.range(0.3, 0.36);

    layer.contactShadow(base + QPointF(height * 0.1, 1), height * 0.3, height * 0.06, 0.45);
    // Trunk and boughs first: the foliage is laid over them, so they show only in its gaps.
    const double trunkW = height * 0.075;
    const QPointF fork = base + QPointF(rng.spread(height * 0.04), -height * rng.range(0.38, 0.46));
    layer.fill(limb(base + QPointF(0, 1), (base + fork) * 0.5 + QPointF(rng.spread(height * 0.03), 0), fork, trunkW * 1.25, trunkW * 0.9),
               bark, Material::Bark, Relief::round(9, trunkW * 0.55, 3));
    // Roots flaring into the ground.
    for (double side : {-1.0, 1.0}) {
        layer.fill(limb(base + QPointF(side * trunkW * 0.2, -trunkW * 0.8), base + QPointF(side * trunkW * 0.55, -trunkW * 0.1),
                        base + QPointF(side * trunkW * 1.1, 1), trunkW * 0.55, trunkW * 0.2),
                   bark, Material::Bark, Relief::round(6, trunkW * 0.3, 1));
    }
    std::vector<Twig> tips;
    const int boughs = rng.integer(3, 4);
    for (int k = 0; k < boughs; ++k) {
        const double a = -kPi / 2 + (k - (boughs - 1) * 0.5) * 0.55 + rng.spread(0.2);
        bough(layer, fork, a, height * rng.range(0.2, 0.28), trunkW * 0.7, height > 120 ? 3 : 2, bark, rng, tips);
    }
    // The crown's shaded inside: a few deep clumps, not one mass, so light falls through.
    for (int i = 0; i < 7; ++i) {
        const double a = rng.range(0, 2 * kPi), d = rng.range(0.1, 0.5);
        const QPointF c = crown + QPointF(std::cos(a) * rx * d, std::sin(a) * ry * d + ry * 0.1);
        const double r = std::max(5.0, height * rng.range(0.06, 0.085));
        const QColor col = Colours::shade(Colours::mix(main, second, 0.3), rng.range(0.56, 0.66));
        layer.fill(leafClump(c, r * 0.8, r * 0.65, rng, r * 0.3), Colours::shade(col, 0.7), Material::Foliage, Relief::dome(7, 4));
        clumpLeaves(layer, c, r, col, rng, 4, 7);
    }
    // Back clumps in loose groups round the crown's rim, sky left between the groups.
    const int backCount = 10 + int(height / 6);
    const double gapAngle = rng.range(0, 2 * kPi);
    for (int i = 0; i < backCount; ++i) {
        double a = rng.range(0, 2 * kPi);
        if (std::abs(std::remainder(a - gapAngle, kPi * 0.8)) < 0.22)   // holes through to the sky
            a += 0.5;
        const double d = rng.range(0.45, 0.9);
        const QPointF c = crown + QPointF(std::cos(a) * rx * d, std::sin(a) * ry * d);
        const double r = std::clamp(height * rng.range(0.065, 0.1), 5.0, 15.0);
        const QColor col = Colours::shade(vary(Colours::mix(main, second, rng.unit() * 0.5), rng, 0.06), 0.84);
        layer.fill(leafClump(c, r * 0.78, r * 0.66, rng, r * 0.4), Colours::shade(col, 0.62), Material::Foliage, Relief::dome(8, 6));
        clumpLeaves(layer, c, r, col, rng, 6, 8);
    }
    const bool redCrown = main.red() > 150 && main.green() < 90;
    const std::vector<QColor> applePalette = redCrown ? std::vector<QColor>{QColor(150, 18, 30), QColor(124, 14, 34), QColor(170, 30, 40)}
                                                      : std::vector<QColor>{QColor(196, 36, 32), QColor(176, 28, 36), QColor(212, 70, 36)};
    // Front clumps round the twigs' tips, leaving gaps where the boughs show.
    for (const Twig& t : tips) {
        if (rng.chance(0.12))
            continue;
        const double r = std::clamp(height * rng.range(0.055, 0.085), 4.5, 14.0);
        const QPointF c = t.tip + QPointF(rng.spread(r * 0.5), rng.spread(r * 0.4));
        const QColor col = vary(Colours::mix(main, second, rng.unit() * 0.6), rng, 0.07);
        layer.fill(leafClump(c, r * 0.78, r * 0.62, rng, r * 0.4), Colours::shade(col, 0.6), Material::Foliage, Relief::dome(10.5, 8));
        clumpLeaves(layer, c, r, col, rng, 8, 10.5);
        if (apples) {   // fruit hanging in the leaves, a leaf or two lying over each
            const int n = rng.integer(1, 3);
            for (int k = 0; k < n; ++k) {
                const QPointF q = c + QPointF(rng.spread(r * 0.6), rng.spread(r * 0.5) + r * 0.1);
                const double s = std::clamp(height * 0.02, 2.2, 4.0) * rng.range(0.85, 1.1);
                layer.fill(ellipse(q, s, s * 0.95), pickVaried(applePalette, rng, 0.06), Material::Plain, Relief::dome(11.8, 10));
                layer.paint(ellipse(q + QPointF(-s * 0.35, -s * 0.35), s * 0.28, s * 0.2), QColor(255, 240, 220, 150));
                for (int m = rng.integer(1, 2); m > 0; --m) {
                    const double a = rng.range(-kPi, 0);
                    layer.fill(leafShape(q + QPointF(std::cos(a), std::sin(a)) * s * 0.9, rng.range(4, 5.5), a + rng.spread(0.6), 0.5),
                               Colours::shade(vary(col, rng, 0.08), rng.range(0.95, 1.15)), Material::Foliage, Relief::round(12.6, 0.8, 11.8));
                }
            }
        }
    }
    // A few leaves falling and lying round the foot.
    for (int i = 0; i < int(height / 12); ++i) {
        const QPointF q = crown + QPointF(rng.spread(rx * 1.6), ry * rng.range(0.6, 2.0));
        layer.fill(leafShape(q, rng.range(2.5, 4), rng.range(0, kPi)), vary(main, rng, 0.08), Material::Plain, Relief::round(12, 1, 9));
    }
}

void bush(LitLayer& layer, QPointF base, double size, Rng& rng)
{
    const QColor c = pickVaried({QColor(170, 50, 40), QColor(150, 40, 50), QColor(186, 80, 40), QColor(196, 110, 40)}, rng, 0.05);
    layer.contactShadow(base + QPointF(size * 0.2, 0), size * 0.8, size * 0.2, 0.45);
    const int n = 4 + int(size / 8);
    for (int i = 0; i < n; ++i) {
        const double t = (i + 0.5) / n - 0.5;
        const double r = size * rng.range(0.3, 0.42);
        const QPointF q = base + QPointF(t * size * 1.2, -r * rng.range(0.8, 1.4) - (0.25 - t * t) * size * 0.6);
        const QColor lc = vary(c, rng, 0.07);
        layer.fill(leafClump(q, r * 0.8, r * 0.7, rng, r * 0.3), Colours::shade(lc, 0.65), Material::Foliage, Relief::dome(7, 1));
        clumpLeaves(layer, q, r, lc, rng, 1, 7);
    }
}

} // namespace zorvik::art::autumn
