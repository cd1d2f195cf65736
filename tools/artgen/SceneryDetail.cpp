/*
 * Builds dense scenery with QPainter by scattering many small shapes whose place, size and shade
 * come from random draws. leafyTree combines the other pieces: pool lays the ground shadow, bough
 * draws trunk and branches, and foliageMass covers them with clumps made by leaf. The field
 * methods draw a depth from 0 at the top of the area to 1 at the bottom and scale their pieces by
 * it. All the drawing shares one painter, so a pen or brush set in one method carries over unless
 * it is cleared or restored. The random source is shared too, so adding, removing or reordering a
 * draw shifts the random choices that follow.
 */
#include "Scenery.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace zorvik::art {

namespace {

// An empty tone means the base colour is used as it is; calling an empty std::function would
// throw. A tone may also return an invalid colour, which foliageMass takes as a request to leave
// that place bare.
QColor toned(const Scenery::Tone& tone, QPointF at, const QColor& base) { return tone ? tone(at, base) : base; }

} // namespace

// Draws with whatever pen is current, so the caller must set Qt::NoPen first or each leaf gets an
// outline. The brush is left changed.
void Scenery::leaf(QPointF at, double length, double angle, const QColor& colour)
{
    const double c = std::cos(angle), s = std::sin(angle);
    const double w = length * 0.38;
    // Turns leaf coordinates, u along the leaf and v across it, by the angle and moves them to the
    // leaf's centre. A leaf of length 10 has its tips at u = -5 and 5 and is 7.6 wide at its
    // broadest, nearer the first tip.
    auto pt = [&](double u, double v) { return at + QPointF(u * c - v * s, u * s + v * c); };
    const QPointF shape[6] = {pt(-length * 0.5, 0), pt(-length * 0.2, -w), pt(length * 0.25, -w * 0.8), pt(length * 0.5, 0),
                              pt(length * 0.25, w * 0.8), pt(-length * 0.2, w)};
    painter_.setBrush(colour);
    painter_.drawPolygon(shape, 6);
}

void Scenery::foliageMass(QPointF centre, double rx, double ry, const std::vector<QColor>& palette, double leafSize,
                          const Tone& tone, double density, const std::function<double(QPointF)>& hold, double leafJitter)
{
    // Without a hold function the result is 0, which gives full light and shade; other values are
    // clamped so the softening below stays in range.
    auto held = [&](QPointF at) { return hold ? std::clamp(hold(at), 0.0, 1.0) : 0.0; };
    painter_.setPen(Qt::NoPen);
    // Deep shade inside the crown gives it body.
    const int lobes = 4 + int(rx * ry / 400);
    for (int i = 0; i < lobes; ++i) {
        const double a = rng_.range(0, 2 * kPi);
        // The square root spreads points evenly over a disc; a plain random radius would crowd
        // them at the centre. The factor 0.4 keeps these dark lobes inside, so the leaves drawn
        // later can hide them.
        const double d = std::sqrt(rng_.unit()) * 0.4;
        const QPointF p = centre + QPointF(std::cos(a) * rx * d, std::sin(a) * ry * d);
        const double r = std::min(rx, ry) * rng_.range(0.25, 0.4);
        const QColor c = toned(tone, p, Colours::pick(palette, rng_));
        if (!c.isValid())
            continue;
        // Lobes are at half brightness where nothing is held and rise to 0.95 where hold is 1, so
        // the tone's colour stays readable.
        painter_.setBrush(Colours::shade(c, 0.5 + 0.45 * held(p)));
        painter_.drawEllipse(p, r * 1.1, r * 0.9);
    }
    // Then clumps of leaves, each lit on its upper left with its own shadow beneath, and lit
    // as a whole by where it sits in the crown: the upper left in sun, the lower right in shade.
    const double clumpR = leafSize * 3.0;
    // The count follows crown area over clump area. With rx and ry of 30, leafSize 2 and density
    // 1, clumpR is 6 and 1.5 * 900 / 36 gives 37 clumps. A tiny crown still gets one. leafSize
    // must be above zero, as it ends up in the divisor.
    const int clumps = std::max(1, int(density * 1.5 * rx * ry / (clumpR * clumpR)));
    for (int i = 0; i < clumps; ++i) {
        const double a = rng_.range(0, 2 * kPi);
        const double d = std::sqrt(rng_.unit());
        const double ux = std::cos(a) * d, uy = std::sin(a) * d;
        const QPointF c = centre + QPointF(ux * (rx - clumpR * 0.5), uy * (ry - clumpR * 0.5));
        const double soften = 1 - 0.75 * held(c);
        // With y pointing down, a negative ux and uy means upper left, which gains up to 0.24.
        // Later clumps lie on top and are made slightly brighter, from -0.06 towards +0.06.
        // Halfway through the loop, a clump at the upper left rim gets 1.24 before the random
        // part, or 1.06 where hold is 1, because soften is then 0.25.
        const double light = 1 + soften * (0.24 * (-ux * 0.6 - uy * 0.8) + 0.12 * double(i) / clumps - 0.06 + rng_.spread(0.1));
        const QColor toneColour = toned(tone, c, Colours::pick(palette, rng_));
        if (!toneColour.isValid())
            continue;
        const QColor own = Colours::shade(toneColour, std::clamp(light, 0.4, 1.3));
        const double r = clumpR * rng_.range(0.75, 1.25);
        // The shadow goes down before the clump's own leaves, so it darkens only what lies behind
        // them.
        painter_.setBrush(Colours::alpha(Colours::shade(own, 0.55), 0.6 * soften));
        painter_.drawEllipse(c + QPointF(r * 0.15, r * 0.45), r * 0.8, r * 0.5);
        // Depends on the ratio of clump to leaf, not on leaf size itself: a clump of three leaf
        // sizes holds 63 leaves, and the random radius moves that between about 35 and 98.
        const int leaves = int(7.0 * (r / leafSize) * (r / leafSize));
        for (int k = 0; k < leaves; ++k) {
            const double la = rng_.range(0, 2 * kPi);
            const double ld = std::sqrt(rng_.unit());
            const double dx = std::cos(la) * ld, dy = std::sin(la) * ld;
            const double l = 1 + soften * (0.3 * (-dx * 0.6 - dy * 0.8) + rng_.spread(leafJitter));
            leaf(c + QPointF(dx * r, dy * r * 0.85), leafSize * rng_.range(0.75, 1.25), rng_.range(0, 2 * kPi), Colours::shade(own, l));
        }
    }
}

void Scenery::grassField(const QRectF& area, double density, const std::vector<QColor>& palette, double farLength,
                         double nearLength, const Tone& tone)
{
    // One blade for every six square pixels at density 1, so an area of 120 by 50 gets 1000.
    const int count = int(density * area.width() * area.height() / 6);
    painter_.setBrush(Qt::NoBrush);
    for (int i = 0; i < count; ++i) {
        const double depth = rng_.unit();
        const double y = area.top() + area.height() * depth;
        // Blades may root up to four pixels outside either side, so the edges of the area do not
        // look thinned.
        const double x = rng_.range(area.left() - 4, area.right() + 4);
        const double len = (farLength + (nearLength - farLength) * depth) * rng_.range(0.6, 1.3);
        const double bend = rng_.spread(len * 0.5);
        QColor c = Colours::shade(Colours::pick(palette, rng_), rng_.range(0.7, 1.25));
        // The tone sees the already varied colour and is asked at the blade's middle, so a blade
        // crossing a light edge takes one colour throughout.
        c = toned(tone, QPointF(x, y - len * 0.5), c);
        painter_.setPen(QPen(c, (0.35 + 0.9 * depth) * rng_.range(0.7, 1.3), Qt::SolidLine, Qt::RoundCap));
        const QPointF pts[3] = {QPointF(x, y), QPointF(x + bend * 0.3, y - len * 0.55), QPointF(x + bend, y - len)};
        painter_.drawPolyline(pts, 3);
    }
    painter_.setPen(Qt::NoPen);
}

void Scenery::pebbleField(const QRectF& area, int count, const std::vector<QColor>& palette, double farSize,
                          double nearSize, const Tone& tone)
{
    painter_.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const double depth = rng_.unit();
        const QPointF p(rng_.range(area.left(), area.right()), area.top() + area.height() * depth);
        // This is half the stone's width. With farSize 2 and nearSize 10, depth 0.5 gives 6 before
        // the random factor, so about 12 across.
        const double s = (farSize + (nearSize - farSize) * depth) * rng_.range(0.5, 1.3);
        const QColor c = toned(tone, p, Colours::shade(Colours::pick(palette, rng_), rng_.range(0.85, 1.15)));
        // Shadow, body and highlight must be painted in this order, each partly covering the one
        // before.
        painter_.setBrush(Colours::alpha(QColor(0, 0, 0), 0.3));
        painter_.drawEllipse(p + QPointF(s * 0.25, s * 0.3), s, s * 0.55);
        painter_.setBrush(Colours::shade(c, 0.8));
        painter_.drawEllipse(p, s, s * 0.6);
        painter_.setBrush(Colours::shade(c, 1.12));
        painter_.drawEllipse(p - QPointF(s * 0.2, s * 0.18), s * 0.65, s * 0.35);
    }
}

void Scenery::cloudField(const QRectF& area, int count, const QColor& light, const QColor& shadow, double farSize,
                         double nearSize)
{
    painter_.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const double depth = rng_.unit();   // 0 at the top (near), 1 at the horizon (far)
        const QPointF c(rng_.range(area.left() - 20, area.right() + 20), area.top() + area.height() * depth);
        // Sizes run the other way from the ground fields: depth 0 takes nearSize, since clouds
        // overhead are closer than those at the horizon.
        const double size = (nearSize + (farSize - nearSize) * depth) * rng_.range(0.5, 1.5);
        const int puffs = rng_.integer(3, 10);
        std::vector<std::pair<QPointF, double>> parts;
        for (int k = 0; k < puffs; ++k) {
            // Runs from -0.5 to 0.5 across the cloud and needs at least two puffs to avoid
            // dividing by zero. The middle puffs get a factor near 1.1 and the end ones 0.6, so
            // the cloud tapers.
            const double t = double(k) / (puffs - 1) - 0.5;
            const double r = size * rng_.range(0.25, 0.45) * (1.1 - std::abs(t));
            parts.push_back({c + QPointF(t * size * (1.6 + 0.25 * puffs), -r * 0.4 + rng_.spread(size * 0.12)), r});
        }
        const QColor sh = Colours::mix(shadow, light, depth * 0.4);
        // All the shaded undersides are painted before any lit top; in a single pass a puff's
        // shadow would cover its neighbour's light.
        for (const auto& [p, r] : parts) {
            painter_.setBrush(sh);
            painter_.drawEllipse(p + QPointF(0, r * 0.2), r, r * 0.55);
        }
        for (const auto& [p, r] : parts) {
            painter_.setBrush(Colours::mix(light, sh, 0.25));
            painter_.drawEllipse(p - QPointF(0, r * 0.08), r * 0.92, r * 0.5);
            painter_.setBrush(light);
            painter_.drawEllipse(p - QPointF(r * 0.15, r * 0.22), r * 0.6, r * 0.32);
        }
    }
}

void Scenery::ripples(const QRectF& area, int count, const std::vector<QColor>& palette, double farLength, double nearLength)
{
    painter_.setBrush(Qt::NoBrush);
    for (int i = 0; i < count; ++i) {
        const double depth = rng_.unit();
        const QPointF p(rng_.range(area.left(), area.right()), area.top() + area.height() * depth);
        const double len = (farLength + (nearLength - farLength) * depth) * rng_.range(0.5, 1.4);
        painter_.setPen(QPen(Colours::pick(palette, rng_), (0.3 + 0.9 * depth) * rng_.range(0.6, 1.2), Qt::SolidLine, Qt::RoundCap));
        // The stroke starts at p and runs right, so it can pass the area's right edge; no clip is
        // set here.
        painter_.drawLine(p, p + QPointF(len, rng_.spread(0.3)));
    }
    painter_.setPen(Qt::NoPen);
}

void Scenery::bricks(const QRectF& area, const QColor& colour, double brickWidth, double brickHeight, const QColor& mortar)
{
    painter_.save();
    // Bricks at the ends of rows overhang the area and are cut here. The save and restore around
    // it give the caller back its own clip, pen and brush.
    painter_.setClipRect(area);
    painter_.fillRect(area, mortar);
    painter_.setPen(Qt::NoPen);
    int row = 0;
    for (double y = area.top(); y < area.bottom(); y += brickHeight, ++row) {
        // Odd rows start half a brick to the left for a staggered bond. Both brick sizes must be
        // above zero, or these loops would not advance.
        for (double x = area.left() - (row % 2) * brickWidth * 0.5; x < area.right(); x += brickWidth) {
            painter_.setBrush(Colours::jitter(Colours::shade(colour, rng_.range(0.82, 1.12)), rng_, 0.03));
            // Each brick is inset by 0.35 on every side, leaving joints 0.7 wide where the mortar
            // fill shows.
            painter_.drawRect(QRectF(x + 0.35, y + 0.35, brickWidth - 0.7, brickHeight - 0.7));
        }
    }
    painter_.restore();
}

void Scenery::roofTiles(const QPolygonF& roof, const QColor& colour, double tileWidth, double tileHeight)
{
    QPainterPath outline;
    outline.addPolygon(roof);
    outline.closeSubpath();
    const QRectF box = roof.boundingRect();
    painter_.save();
    painter_.setClipPath(outline);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(Colours::shade(colour, 0.55));
    painter_.drawPath(outline);
    int row = 0;
    // Rows advance by 0.8 of a tile, so with a height of 10 they start at 0, 8, 16, and each
    // covers the last fifth of the row above.
    for (double y = box.top(); y < box.bottom() + tileHeight; y += tileHeight * 0.8, ++row) {
        // Brightens from 0.92 at the ridge to 1.08 at the eaves; the lower limit of 1 avoids
        // dividing by zero for a flat outline.
        const double rowShade = 0.92 + 0.16 * (y - box.top()) / std::max(1.0, box.height());
        for (double x = box.left() - (row % 2) * tileWidth * 0.5; x < box.right() + tileWidth; x += tileWidth) {
            const QColor c = Colours::shade(colour, rowShade * rng_.range(0.86, 1.1));
            painter_.setBrush(c);
            painter_.drawRoundedRect(QRectF(x + 0.25, y, tileWidth - 0.5, tileHeight), tileWidth * 0.4, tileHeight * 0.35);
            painter_.setBrush(Colours::shade(c, 0.72));
            painter_.drawRect(QRectF(x + 0.25, y + tileHeight * 0.82, tileWidth - 0.5, tileHeight * 0.18));
        }
    }
    // The clip is dropped before the outline is stroked, otherwise the inner half of the line
    // alone would show.
    painter_.restore();
    painter_.setPen(QPen(Colours::shade(colour, 0.45), 0.6));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(outline);
    painter_.setPen(Qt::NoPen);
}

void Scenery::leafyTree(QPointF base, double height, const std::vector<QColor>& leaves, const QColor& bark, const Tone& tone)
{
    // Up is negative y. A tree of height 100 forks about 50 above its base, and its crown centres
    // near 68 with a radius of 34.
    const QPointF fork = base + QPointF(rng_.spread(height * 0.04), -height * 0.5);
    pool(base + QPointF(height * 0.12, 0), height * 0.3, height * 0.05, QColor(0, 20, 0, 90));
    bough(base, fork, height * 0.1, height * 0.07, bark);
    for (int i = 0; i < 3; ++i)
        bough(fork, fork + QPointF(rng_.spread(height * 0.3), -height * rng_.range(0.15, 0.3)), height * 0.05, height * 0.015, bark);
    const QPointF crown = base + QPointF(0, -height * 0.68);
    const double r = height * 0.34;
    // The limits take hold below a height of 48 and above 135; beyond that, a taller tree gets
    // more leaves instead of larger ones.
    const double leafSize = std::clamp(height / 30, 1.6, 4.5);
    for (int i = 0; i < 4; ++i) {
        const QPointF c = crown + QPointF(rng_.spread(r * 0.5), rng_.spread(r * 0.35));
        foliageMass(c, r * rng_.range(0.55, 0.8), r * rng_.range(0.5, 0.7), leaves, leafSize, tone, 1.0);
    }
}

void Scenery::pool(QPointF centre, double rx, double ry, const QColor& colour)
{
    // The gradient is defined on a unit circle and stretched by the painter's scale, which gives
    // an elliptical falloff. Translation must come before scaling, or the centre would be
    // multiplied by rx and ry.
    QRadialGradient g(QPointF(0, 0), 1);
    g.setColorAt(0, colour);
    g.setColorAt(0.5, Colours::alpha(colour, colour.alphaF() * 0.7));
    g.setColorAt(1, Colours::alpha(colour, 0));
    painter_.save();
    painter_.translate(centre);
    painter_.scale(rx, ry);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(g);
    painter_.drawEllipse(QPointF(0, 0), 1, 1);
    painter_.restore();
}

void Scenery::bough(QPointF from, QPointF to, double startWidth, double endWidth, const QColor& bark, double bend)
{
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    // Also protects the division by len below when both ends coincide.
    if (len < 1)
        return;
    const QPointF n(-d.y() / len, d.x() / len);   // normal; with y down and a bough going right this points down
    // This is the control point of a quadratic curve, so the bough's middle moves by only half of
    // bend: 20 shifts it by 10. A positive bend makes a bough going right sag.
    const QPointF mid = (from + to) / 2 + n * bend;
    auto at = [&](double t) { return from * (1 - t) * (1 - t) + mid * 2 * t * (1 - t) + to * t * t; };
    const int steps = std::max(8, int(len / 4));
    QPolygonF upper, lower;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double w = (startWidth + (endWidth - startWidth) * t) / 2;
        upper << at(t) - n * w;
        lower << at(t) + n * w;
    }
    QPolygonF shape = upper;
    // The lower edge is added backwards so the outline runs round the bough without crossing
    // itself.
    for (int i = int(lower.size()) - 1; i >= 0; --i)
        shape << lower[i];
    // The side facing up takes the light.
    const bool upIsMinus = n.y() > 0;
    // Position 0 lies on the +n side and 1 on the -n side. For a bough going right, n points down,
    // so the light end must be position 1; for one going left the two swap.
    QLinearGradient g(at(0.5) + n * startWidth * 0.5, at(0.5) - n * startWidth * 0.5);
    g.setColorAt(upIsMinus ? 0 : 1, Colours::shade(bark, 0.72));
    g.setColorAt(0.5, bark);
    g.setColorAt(upIsMinus ? 1 : 0, Colours::shade(bark, 1.22));
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(g);
    painter_.drawPolygon(shape);
    // Furrows of the bark along the bough.
    for (int k = 0; k < int(len * startWidth / 14); ++k) {
        const double t = rng_.unit();
        const double w = (startWidth + (endWidth - startWidth) * t) / 2;
        const QPointF p = at(t) + n * rng_.range(-w * 0.85, w * 0.85);
        // Takes the local direction from two nearby points on the curve, held within its ends, so
        // furrows follow the bend.
        const QPointF dir = (at(std::min(1.0, t + 0.02)) - at(std::max(0.0, t - 0.02)));
        const double dl = std::max(0.01, std::hypot(dir.x(), dir.y()));
        const double l = rng_.range(2, 7);
        painter_.setPen(QPen(Colours::shade(bark, rng_.chance(0.7) ? 0.7 : 1.2), rng_.range(0.3, 0.7)));
        painter_.drawLine(p, p + dir / dl * l);
    }
    painter_.setPen(Qt::NoPen);
}

} // namespace zorvik::art
