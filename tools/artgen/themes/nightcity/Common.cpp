/*
 * Supplies the pieces the night street is drawn with: a queue of light effects, path builders,
 * seeded colour choices, a banded gradient fill, and the painted sky and distant skyline. The glow
 * methods draw nothing when called; they store closures, and flush later runs them on the canvas
 * backdrop with additive blending. The sky and skyline paint straight to a QPainter, while
 * nightfall and shadedFill work on a LitLayer. Random choices come from the SeededRandom passed
 * in, so the order of draws shapes the picture: adding or removing one shifts what follows.
 */
#include "Night.h"

#include <QFont>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace zorvik::art::nightcity {

// The closure captures by value because it runs in flush, after the caller's arguments are gone.
// For a colour of alpha 0.4 the stops ask for 0.4 at the centre, 0.18 at 35 % of the radius and 0
// at the rim, so the ellipse ends without a visible edge.
void Glows::halo(QPointF centre, double radius, const QColor& colour)
{
    add([=](QPainter& p) {
        QRadialGradient g(centre, radius);
        g.setColorAt(0, colour);
        g.setColorAt(0.35, Colours::alpha(colour, colour.alphaF() * 0.45));
        g.setColorAt(1, Colours::alpha(colour, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(centre, radius, radius);
    });
}

void Glows::pool(QPointF centre, double rx, double ry, const QColor& colour)
{
    add([=](QPainter& p) {
        p.save();
        p.translate(centre);
        // Squeezing the y axis turns a round gradient into a flat one: rx 20 and ry 5 give a scale
        // of 0.25, so the circle of radius 20 lands 5 high on each side. rx must not be zero. The
        // save and restore keep this transform away from the next queued effect.
        p.scale(1, ry / rx);
        QRadialGradient g(QPointF(0, 0), rx);
        g.setColorAt(0, colour);
        g.setColorAt(0.5, Colours::alpha(colour, colour.alphaF() * 0.4));
        g.setColorAt(1, Colours::alpha(colour, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(0, 0), rx, rx);
        p.restore();
    });
}

void Glows::shape(const QPainterPath& path, double spread, const QColor& colour)
{
    add([=](QPainter& p) {
        p.setBrush(Qt::NoBrush);
        for (int k = 3; k >= 1; --k) {
            QPen pen(Colours::alpha(colour, colour.alphaF() * (0.5 / k)), spread * k / 1.5);
            pen.setJoinStyle(Qt::RoundJoin);
            pen.setCapStyle(Qt::RoundCap);
            p.setPen(pen);
            p.drawPath(path);
        }
        p.setPen(Qt::NoPen);
    });
}

// Plus mode adds light instead of covering what is there, so overlapping glows brighten each
// other. The saved state gives the backdrop painter its old mode back, and clearing the queue
// keeps a second flush from adding the same light twice.
void Glows::flush(LitCanvas& canvas)
{
    QPainter& p = canvas.backdrop();
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    for (auto& paint : paints_)
        paint(p);
    p.restore();
    paints_.clear();
}

// SourceAtop keeps the layer's own coverage, so just the pixels already painted are darkened; call
// it after the shapes it should dim. The 400 units above top get the full colour, then it fades to
// nothing at clear, which has to lie below top. With top 100 and clear 300, y 200 gets half the
// strength.
void nightfall(LitLayer& layer, double width, double top, double clear, const QColor& dark)
{
    QPainter& p = layer.colourPainter();
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    QLinearGradient g(0, top, 0, clear);
    g.setColorAt(0, dark);
    g.setColorAt(1, Colours::alpha(dark, 0));
    p.fillRect(QRectF(-10, top - 400, width + 20, 400), QBrush(dark));
    p.fillRect(QRectF(-10, top, width + 20, clear - top), g);
    p.restore();
}

QPainterPath rect(const QRectF& r)
{
    QPainterPath p;
    p.addRect(r);
    return p;
}

QPainterPath rounded(const QRectF& r, double radius)
{
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    return p;
}

QPainterPath ellipse(QPointF centre, double rx, double ry)
{
    QPainterPath p;
    p.addEllipse(centre, rx, ry);
    return p;
}

// The first point opens the subpath and the last edge is closed for the caller, so the first point
// need not be repeated. An empty list gives an empty path.
QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath p;
    bool first = true;
    for (const QPointF& q : points) {
        if (first)
            p.moveTo(q);
        else
            p.lineTo(q);
        first = false;
    }
    p.closeSubpath();
    return p;
}

// Lays the text out at 40 pixels, measures its outline, then scales it evenly to fit the box and
// centres it. An outline of 100 by 30 in a box of 50 by 20 takes the smaller ratio, 0.5, and comes
// out 50 by 15. Hinting is off so the letter shapes are not bent to the 40 pixel grid before
// scaling.
QPainterPath word(const QString& text, const QRectF& box, bool bold, const QString& family)
{
    QFont font(family);
    font.setPixelSize(40);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath p;
    p.addText(0, 0, font, text);
    const QRectF b = p.boundingRect();
    // Blank text has no extent, and the divisions below need a width and a height above zero.
    if (b.isEmpty())
        return p;
    const double k = std::min(box.width() / b.width(), box.height() / b.height());
    // The calls act on points in reverse: the outline's centre goes to the origin, is scaled
    // there, then moves to the centre of the box.
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(k, k);
    t.translate(-b.center().x(), -b.center().y());
    return t.map(p);
}

QColor vary(const QColor& c, SeededRandom& rng, double amount)
{
    QColor v = Colours::jitter(c, rng, amount);
    return Colours::shade(v, 1 + rng.spread(amount * 1.5));
}

// The palette must hold at least one colour, as the last index is n - 1. Listing a colour twice
// doubles its chance.
QColor pickOf(std::initializer_list<QColor> palette, SeededRandom& rng)
{
    const int n = int(palette.size());
    return *(palette.begin() + rng.integer(0, n - 1));
}

// Fills the whole path once with the middle colour, which also sets material and relief, then
// paints horizontal colour bands on top.
void shadedFill(LitLayer& layer, const QPainterPath& path, const QRectF& box, const QColor& top, const QColor& bottom, Material material,
                const Relief& relief)
{
    layer.fill(path, Colours::mix(top, bottom, 0.5), material, relief);
    const QRectF bounds = path.boundingRect();
    const double y0 = std::max(box.top(), bounds.top()), y1 = std::min(box.bottom(), bounds.bottom());
    // A sliver less than 1.5 high keeps the flat middle colour.
    if (y1 - y0 < 1.5)
        return;
    // Bands about a stage pixel and a half apart, at most a few dozen.
    const int n = std::clamp(int((y1 - y0) / 1.5), 2, 32);
    // A height of 30 gives 20 bands of 1.5; a height of 300 is capped at 32 bands of about 9.4.
    const double step = (y1 - y0) / n;
    for (int k = 0; k < n; ++k) {
        const double y = y0 + k * step;
        // The blend is taken at the band's middle and measured against box, not the path, so a
        // path covering part of the box gets just that part of the gradient. The lower limit of 1
        // keeps a flat box from dividing by zero.
        const double t = std::clamp((y + step * 0.5 - box.top()) / std::max(1.0, box.height()), 0.0, 1.0);
        QPainterPath band;
        // Each band but the last reaches 0.05 into the next to hide seams; the last gets a full
        // unit to cover the rest. Clipping to the path trims the excess.
        band.addRect(QRectF(bounds.left() - 1, y, bounds.width() + 2, step + (k + 1 < n ? 0.05 : 1)));
        layer.paint(path.intersected(band), Colours::mix(top, bottom, t));
    }
}

// Anything drawn outside r takes the nearest end colour, which farSkyline relies on for crowns and
// spires above the box.
QLinearGradient vertical(const QRectF& r, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

QColor windowLight(SeededRandom& rng)
{
    return vary(pickOf({QColor(255, 206, 120), QColor(255, 190, 100), QColor(255, 226, 160), QColor(250, 170, 90),
                        QColor(200, 225, 255), QColor(255, 215, 140)},
                       rng),
                rng, 0.03);
}

QColor neonColour(SeededRandom& rng)
{
    return pickOf({QColor(255, 70, 170), QColor(70, 230, 255), QColor(255, 220, 70), QColor(120, 255, 120), QColor(255, 90, 70),
                   QColor(190, 120, 255)},
                  rng);
}

// Paints back to front: sky, stars, moon, clouds. The horizon must lie below area.top(), since the
// star fade divides by the distance between them.
void nightSky(QPainter& p, SeededRandom& rng, const QRectF& area, QPointF moon, double horizon)
{
    QLinearGradient g(0, area.top(), 0, horizon);
    g.setColorAt(0, QColor(12, 16, 44));
    g.setColorAt(0.55, QColor(30, 34, 82));
    g.setColorAt(0.85, QColor(72, 52, 110));
    g.setColorAt(1, QColor(128, 78, 118));
    p.fillRect(area, g);
    // Stars: few and of different sizes, fading towards the city's glow.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 160; ++i) {
        const QPointF at(rng.range(area.left(), area.right()), rng.range(area.top(), horizon));
        // Brightness falls with depth: a star a quarter of the way down has fade 0.75, and the
        // random factor then puts its alpha between 76 and 191.
        const double fade = 1 - (at.y() - area.top()) / (horizon - area.top());
        const double r = rng.chance(0.08) ? rng.range(0.7, 1.1) : rng.range(0.25, 0.55);
        p.setBrush(QColor(235, 238, 255, int(255 * std::clamp(fade * rng.range(0.4, 1.0), 0.0, 1.0))));
        p.drawEllipse(at, r, r);
        // Ordinary stars stay at 0.55 or less, so only the rare large ones can get a glow.
        if (r > 0.8) {
            QRadialGradient sg(at, r * 4);
            sg.setColorAt(0, QColor(200, 210, 255, 70));
            sg.setColorAt(1, QColor(200, 210, 255, 0));
            p.setBrush(sg);
            p.drawEllipse(at, r * 4, r * 4);
        }
    }
    // The moon: a halo, the disc shaded away from its lit side, maria.
    QRadialGradient halo(moon, 90);
    halo.setColorAt(0, QColor(200, 210, 255, 90));
    halo.setColorAt(0.3, QColor(150, 160, 230, 40));
    halo.setColorAt(1, QColor(120, 120, 200, 0));
    p.setBrush(halo);
    p.drawEllipse(moon, 90, 90);
    const double mr = 17;
    // The gradient's centre sits up and left of the disc, so the lower right limb, about 24 away,
    // lies near the end of its 25.5 radius and turns greyest.
    QRadialGradient disc(moon + QPointF(-5, -5), mr * 1.5);
    disc.setColorAt(0, QColor(255, 252, 235));
    disc.setColorAt(0.7, QColor(236, 232, 210));
    disc.setColorAt(1, QColor(190, 190, 185));
    p.setBrush(disc);
    p.drawEllipse(moon, mr, mr);
    // A rejected spot skips its two size draws. Drawing from a fork keeps that varying count from
    // shifting the clouds, which use rng.
    SeededRandom m = rng.fork(5);
    for (int i = 0; i < 6; ++i) {
        const QPointF c = moon + QPointF(m.spread(mr * 0.9), m.spread(mr * 0.9));
        // Spots centred more than 13 from the moon's middle are dropped, so fewer than six may
        // show.
        if (std::hypot(c.x() - moon.x(), c.y() - moon.y()) > mr - 4)
            continue;
        p.setBrush(QColor(190, 188, 175, 150));
        p.drawEllipse(c, m.range(2, 5), m.range(1.5, 4));
    }
    // Thin clouds drifting across, their undersides warmed by the streets.
    for (int i = 0; i < 5; ++i) {
        const double cy = rng.range(area.top() + 30, horizon - 40);
        const double cx = rng.range(area.left() - 40, area.right());
        const double len = rng.range(120, 260), thick = rng.range(6, 14);
        QPainterPath wisp;
        wisp.moveTo(cx, cy);
        const int n = 10;
        // The upper edge runs left to right and the loop after it returns along the lower edge.
        // The sine is zero at both ends, which tapers the wisp, and the lower bulge is about a
        // third as deep.
        for (int k = 1; k <= n; ++k)
            wisp.lineTo(cx + len * k / n, cy - thick * std::sin(kPi * k / n) * rng.range(0.6, 1.2));
        for (int k = n - 1; k >= 0; --k)
            wisp.lineTo(cx + len * k / n + rng.spread(4), cy + thick * 0.35 * std::sin(kPi * k / n));
        wisp.closeSubpath();
        QLinearGradient cg(0, cy - thick, 0, cy + thick * 0.4);
        cg.setColorAt(0, QColor(70, 74, 130, 70));
        cg.setColorAt(1, QColor(150, 100, 140, 110));
        p.setBrush(cg);
        p.drawPath(wisp);
    }
}

// Sets houses side by side from left to right, each drawn whole before the next, so a later one
// covers its neighbour where they overlap.
void farSkyline(QPainter& p, SeededRandom& rng, double width, double baseY, double low, double high, const QColor& body, double litShare)
{
    // Starting up to 20 left of the edge lets the picture cut into the first house.
    double x = -rng.range(0, 20);
    p.setPen(Qt::NoPen);
    while (x < width) {
        const double bw = rng.range(14, 38), bh = rng.range(low, high);
        const QRectF box(x, baseY - bh, bw, bh + 2);
        const QColor c = vary(body, rng, 0.04);
        QPainterPath shape;
        const int top = rng.integer(0, 5);
        shape.addRect(box);
        if (top == 1)   // a stepped crown
            shape.addRect(QRectF(x + bw * 0.2, box.top() - bh * 0.08, bw * 0.6, bh * 0.08 + 1));
        if (top == 2) {   // a spire
            shape.addRect(QRectF(x + bw * 0.25, box.top() - bh * 0.06, bw * 0.5, bh * 0.06 + 1));
            shape.addPolygon(QPolygonF({QPointF(x + bw * 0.4, box.top() - bh * 0.06), QPointF(x + bw * 0.5, box.top() - bh * 0.25),
                                        QPointF(x + bw * 0.6, box.top() - bh * 0.06)}));
        }
        if (top == 3)   // a dome
            shape.addEllipse(QPointF(x + bw * 0.5, box.top()), bw * 0.35, bw * 0.3);
        if (top == 4)   // a slanted roof
            shape.addPolygon(QPolygonF({box.topLeft(), QPointF(box.right(), box.top() - bw * 0.4), box.topRight()}));
        p.setBrush(vertical(box, Colours::shade(c, 1.08), Colours::shade(c, 0.85)));
        p.drawPath(shape.simplified());
        // Lit windows in rows, a few at a time: whole floors dark, single rooms lit.
        for (double wy = box.top() + 3; wy < baseY - 2; wy += 3.2) {
            if (rng.chance(0.35))
                continue;
            for (double wx = x + 1.6; wx < x + bw - 2; wx += 2.6)
                if (rng.chance(litShare)) {
                    // Mixing 10 to 50 % of the wall colour into the light dulls the windows, which
                    // suits their distance.
                    p.setBrush(Colours::alpha(Colours::mix(windowLight(rng), c, rng.range(0.1, 0.5)), rng.range(0.55, 0.95)));
                    p.drawRect(QRectF(wx, wy, 1.3, 1.7));
                }
        }
        if (top == 0 && rng.chance(0.5)) {   // a mast with a red beacon
            p.setBrush(Colours::shade(c, 0.9));
            p.drawRect(QRectF(x + bw * 0.5 - 0.4, box.top() - 14, 0.8, 14));
            QRadialGradient b(QPointF(x + bw * 0.5, box.top() - 14), 4);
            b.setColorAt(0, QColor(255, 80, 60, 230));
            b.setColorAt(1, QColor(255, 80, 60, 0));
            p.setBrush(b);
            p.drawEllipse(QPointF(x + bw * 0.5, box.top() - 14), 4, 4);
        }
        // The step varies from a 3 unit overlap to a 5 unit gap. Houses are at least 14 wide, so x
        // always moves on and the loop ends.
        x += bw + rng.range(-3, 5);
    }
}

} // namespace zorvik::art::nightcity
