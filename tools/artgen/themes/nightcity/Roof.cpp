#include "Night.h"

#include <algorithm>
#include <cmath>

namespace zorvik::art::nightcity {

void waterTank(Brush& b, QPointF base, double height, const QColor& wood)
{
    auto& L = b.layer;
    const double w = height * b.rng.range(0.55, 0.85);
    const double legs = height * 0.3;
    const QColor metal(60, 58, 66);
    // Legs and cross braces.
    QPainterPath frame;
    for (double x : {-0.4, -0.13, 0.13, 0.4}) {
        frame.moveTo(base.x() + x * w, base.y());
        frame.lineTo(base.x() + x * w, base.y() - legs);
    }
    frame.moveTo(base.x() - 0.4 * w, base.y());
    frame.lineTo(base.x() + 0.4 * w, base.y() - legs);
    frame.moveTo(base.x() + 0.4 * w, base.y());
    frame.lineTo(base.x() - 0.4 * w, base.y() - legs);
    L.contactShadow(base + QPointF(w * 0.2, 0), w * 0.6, 2, 0.5);
    L.stroke(frame, 1.1, metal, Material::Metal, 2.5, Qt::FlatCap, 1.5);
    // The staved barrel and its conical roof.
    const QRectF tub(base.x() - w * 0.5, base.y() - height * 0.82, w, height * 0.82 - legs);
    // Staves of weathered boards, each its own tone, round to the light from the upper left
    // and falling into shade on the right; iron hoops standing proud of them.
    QPainterPath body;
    body.moveTo(tub.left() + w * 0.03, tub.top());
    body.lineTo(tub.right() - w * 0.03, tub.top());
    body.quadTo(tub.right() + w * 0.02, tub.center().y(), tub.right(), tub.bottom());
    body.quadTo(base.x(), tub.bottom() + w * 0.06, tub.left(), tub.bottom());
    body.quadTo(tub.left() - w * 0.02, tub.center().y(), tub.left() + w * 0.03, tub.top());
    L.fill(body, wood, Material::Wood, Relief::round(w * 0.35, w * 0.5, 2));
    const int staves = std::max(6, int(w / 3.2));
    const double sw = w / staves;
    for (int k = 0; k < staves; ++k) {
        const double x = tub.left() + k * sw;
        const double across = (k + 0.5) / staves;   // 0 at the lit edge, 1 in the shade
        const double light = (1.1 - 0.6 * std::pow(across, 1.2) - (across < 0.1 ? 0.1 : 0.0)) * b.rng.range(0.9, 1.08);
        const QPainterPath stave = rect(QRectF(x, tub.top(), sw, tub.height() + w * 0.05)).intersected(body);
        L.paint(stave, Colours::alpha(Colours::shade(wood, light), 0.9));
        if (k > 0)
            L.carve(rect(QRectF(x - 0.2, tub.top(), 0.4, tub.height() + w * 0.05)).intersected(body), -0.5);
        if (b.rng.chance(0.3))   // a darker streak where water has run down the board
            L.paint(rect(QRectF(x + sw * 0.3, tub.top() + tub.height() * b.rng.range(0.2, 0.5), sw * 0.35, tub.height() * 0.5)).intersected(body), QColor(20, 14, 10, 50));
    }
    const int hoops = height > 52 ? 4 : 3;
    for (int k = 1; k <= hoops; ++k) {
        const double hy = tub.top() + tub.height() * (k - 0.35) / hoops;
        QPainterPath hoop;
        hoop.moveTo(tub.left() - 0.3, hy);
        hoop.quadTo(base.x(), hy + w * 0.05, tub.right() + 0.3, hy);
        L.stroke(hoop, 0.9, QColor(70, 66, 72), Material::Metal, w * 0.38, Qt::FlatCap, w * 0.35);
        L.paint(rect(QRectF(tub.left(), hy + 0.5, w, 0.6)).intersected(body), QColor(10, 8, 16, 70));
    }
    // Its roof: a cone, a low dome of tin or a flat lid.
    const int roof = b.rng.integer(0, 2);
    if (roof == 0)
        L.fill(polygon({QPointF(tub.left() - 1, tub.top() + 0.5), QPointF(base.x(), base.y() - height), QPointF(tub.right() + 1, tub.top() + 0.5)}),
               Colours::shade(wood, 0.75), Material::Wood, Relief::round(w * 0.35, w * 0.3, 2));
    else if (roof == 1)
    {
        // A low tin dome sitting on the tub, its rim lapped over the top hoop.
        QPainterPath dome;
        dome.moveTo(tub.left() - 0.8, tub.top() + 1);
        dome.cubicTo(tub.left() + w * 0.1, tub.top() - height * 0.14, tub.right() - w * 0.1, tub.top() - height * 0.14, tub.right() + 0.8, tub.top() + 1);
        dome.closeSubpath();
        L.fill(dome, QColor(112, 116, 126), Material::Metal, Relief::round(w * 0.4, w * 0.25, w * 0.3));
        L.fill(rect(QRectF(tub.left() - 1, tub.top(), w + 2, 1.6)), QColor(84, 86, 96), Material::Metal, Relief::round(w * 0.36, 0.5, w * 0.3));
    }
    else
        L.fill(rect(QRectF(tub.left() - 1, tub.top() - 1.5, w + 2, 2.2)), Colours::shade(wood, 0.7), Material::Wood, Relief::round(w * 0.38, 0.8, w * 0.3));
    if (roof != 2)
        L.fill(rect(QRectF(base.x() - 0.4, base.y() - height - (roof == 0 ? 3 : height * 0.1 - 1), 0.8, 3)), QColor(60, 60, 66), Material::Metal, Relief::flat(w * 0.4));
    if (b.rng.chance(0.4)) {   // a ladder up its side
        QPainterPath ladder;
        const double x = tub.right() - w * 0.18;
        ladder.moveTo(x - 1, base.y());
        ladder.lineTo(x - 1, tub.top());
        ladder.moveTo(x + 1, base.y());
        ladder.lineTo(x + 1, tub.top());
        for (double y = base.y() - 1.5; y > tub.top(); y -= 2) {
            ladder.moveTo(x - 1, y);
            ladder.lineTo(x + 1, y);
        }
        L.stroke(ladder, 0.45, QColor(40, 40, 46), Material::Metal, w * 0.4, Qt::FlatCap, w * 0.35);
    }
}

void antenna(Brush& b, QPointF base, double height)
{
    auto& L = b.layer;
    const QColor metal(70, 72, 82);
    QPainterPath m;
    m.moveTo(base);
    m.lineTo(base.x(), base.y() - height);
    const int bars = b.rng.integer(2, 4);
    for (int k = 0; k < bars; ++k) {
        const double y = base.y() - height * (0.55 + 0.42 * k / bars);
        const double half = height * (0.28 - 0.05 * k) * b.rng.range(0.8, 1.2);
        m.moveTo(base.x() - half, y);
        m.lineTo(base.x() + half, y);
        for (double x = -half; x <= half + 0.01; x += half / 2) {
            m.moveTo(base.x() + x, y);
            m.lineTo(base.x() + x, y + 1.8);
        }
    }
    L.stroke(m, 0.7, metal, Material::Metal, 3, Qt::FlatCap, 2);
    QPainterPath guy;
    guy.moveTo(base.x() - height * 0.3, base.y());
    guy.lineTo(base.x(), base.y() - height * 0.5);
    guy.lineTo(base.x() + height * 0.3, base.y());
    L.stroke(guy, 0.3, QColor(50, 50, 60), Material::Metal, 1.5, Qt::FlatCap, 1);
    if (b.rng.chance(0.5))
        b.glows.halo(QPointF(base.x(), base.y() - height), 4, QColor(255, 60, 50, 200));
}

void dish(Brush& b, QPointF base, double size, bool facingLeft)
{
    auto& L = b.layer;
    const double dir = facingLeft ? -1 : 1;
    L.contactShadow(base + QPointF(size * 0.2, 0), size * 0.4, 1.5, 0.5);
    L.fill(rect(QRectF(base.x() - 0.6, base.y() - size * 0.6, 1.2, size * 0.6)), QColor(70, 70, 80), Material::Metal, Relief::flat(2));
    QTransform t;
    t.translate(base.x(), base.y() - size * 0.75);
    t.rotate(-25 * dir);
    QPainterPath d;
    d.addEllipse(QPointF(0, 0), size * 0.22, size * 0.5);
    L.fill(t.map(d), QColor(200, 200, 205), Material::Metal, Relief::round(4, size * 0.2, 1.5));
    QPainterPath arm;
    arm.moveTo(t.map(QPointF(0, 0)));
    arm.lineTo(t.map(QPointF(size * 0.6 * dir, 0)));
    L.stroke(arm, 0.5, QColor(90, 90, 100), Material::Metal, 4.5, Qt::FlatCap, 3.5);
}

void chimney(Brush& b, QPointF base, double width, double height, const QColor& brick)
{
    auto& L = b.layer;
    const QRectF r(base.x() - width * 0.5, base.y() - height, width, height);
    L.fill(rect(r), vary(brick, b.rng), Material::Brick, Relief::round(4, 1, 2.5));
    for (double y = r.top() + 2.5; y < r.bottom(); y += 2.5)
        L.carve(rect(QRectF(r.left(), y, r.width(), 0.4)), -0.5);
    L.fill(rect(QRectF(r.left() - 0.8, r.top() - 1.4, r.width() + 1.6, 1.6)), QColor(150, 140, 130), Material::Stone, Relief::round(5, 0.5, 3.5));
    for (int k = 0; k < b.rng.integer(1, 2); ++k)
        L.fill(rect(QRectF(r.left() + 1 + k * width * 0.45, r.top() - 4, width * 0.3, 2.8)), QColor(170, 100, 70), Material::Stone,
               Relief::round(4.5, 0.6, 3.5));
}

void airCon(Brush& b, QPointF base, double width)
{
    // Every unit its own: boxy or low, white, beige or grey, fan left or right, some rusty,
    // some with their drain pipe.
    auto& L = b.layer;
    SeededRandom& rng = b.rng;
    const double hf = rng.range(0.5, 0.75);
    const QRectF r(base.x() - width * 0.5, base.y() - width * hf, width, width * hf);
    const QColor body = vary(pickOf({QColor(196, 198, 202), QColor(206, 196, 172), QColor(150, 156, 164), QColor(220, 220, 214)}, rng), rng, 0.04);
    L.contactShadow(base + QPointF(width * 0.15, 0), width * 0.6, 1.6, 0.6);
    L.fill(rect(QRectF(r.left() + 1, r.bottom(), 0.8, 1.5)), QColor(60, 60, 66), Material::Metal, Relief::flat(4));
    L.fill(rect(QRectF(r.right() - 1.8, r.bottom(), 0.8, 1.5)), QColor(60, 60, 66), Material::Metal, Relief::flat(4));
    L.fill(rounded(r, std::min(1.2, width * 0.06)), body, Material::Metal, Relief::round(7, 1, 5));
    const bool fanLeft = rng.chance(0.6);
    const double fr = std::min(r.height(), r.width() * 0.5) * 0.36;
    const QPointF fan(fanLeft ? r.left() + r.width() * 0.36 : r.right() - r.width() * 0.36, r.center().y());
    L.carve(ellipse(fan, fr, fr), -1.5);
    L.paint(ellipse(fan, fr, fr), QColor(60, 62, 70));
    const double turn = rng.range(0, 45);
    for (int k = 0; k < 4; ++k)
        L.paint(rect(QRectF(fan.x() - fr, fan.y() - 0.2, fr * 2, 0.4)) * QTransform().translate(fan.x(), fan.y()).rotate(turn + 45 * k).translate(-fan.x(), -fan.y()),
                QColor(140, 140, 150));
    const double gx = fanLeft ? r.left() + r.width() * 0.72 : r.left() + r.width() * 0.08;
    for (double y = r.top() + 1.2; y < r.bottom() - 1; y += 1.2)
        L.carve(rect(QRectF(gx, y, r.width() * 0.2, 0.4)), -0.4);
    if (rng.chance(0.4))   // rust run down from a corner
        L.paint(rect(QRectF(r.left() + r.width() * rng.range(0.1, 0.8), r.top() + r.height() * 0.5, 1.2, r.height() * 0.5)), QColor(140, 80, 40, 110));
    if (rng.chance(0.5)) {
        QPainterPath pipe;
        pipe.moveTo(fanLeft ? r.right() - 1 : r.left() + 1, r.bottom() - 1);
        pipe.lineTo(fanLeft ? r.right() + 1.5 : r.left() - 1.5, r.bottom() + 3);
        L.stroke(pipe, 0.6, QColor(80, 80, 90), Material::Metal, 4, Qt::RoundCap, 3);
    }
}

void skylight(Brush& b, QPointF base, double width, bool lit)
{
    auto& L = b.layer;
    const double h = width * 0.45;
    const QPainterPath glass = polygon({base + QPointF(-width * 0.5, 0), base + QPointF(-width * 0.3, -h), base + QPointF(width * 0.3, -h), base + QPointF(width * 0.5, 0)});
    L.contactShadow(base + QPointF(width * 0.2, 0), width * 0.6, 2, 0.5);
    const QColor light = lit ? windowLight(b.rng) : QColor(50, 60, 100);
    shadedFill(L, glass, glass.boundingRect(), Colours::shade(light, 1.05), Colours::shade(light, 0.8), lit ? Material::Plain : Material::Glass, Relief::round(h * 0.6, h * 0.5, 1));
    QPainterPath bars;
    for (double t = -0.3; t <= 0.31; t += 0.2) {
        bars.moveTo(base + QPointF(t * width * 1.6, 0));
        bars.lineTo(base + QPointF(t * width, -h));
    }
    L.stroke(bars, 0.7, QColor(60, 62, 70), Material::Metal, h * 0.6 + 0.5, Qt::FlatCap, 1.5);
    if (lit)
        b.glows.shape(glass, 2, Colours::alpha(light, 0.35));
}

void laundry(Brush& b, QPointF from, QPointF to, double sag)
{
    auto& L = b.layer;
    QPainterPath line;
    line.moveTo(from);
    const QPointF mid = (from + to) * 0.5 + QPointF(0, sag * 2);
    line.quadTo(mid, to);
    L.stroke(line, 0.45, QColor(210, 210, 200), Material::Cloth, 9, Qt::FlatCap, 8);
    double t = b.rng.range(0.05, 0.12);
    while (t < 0.92) {
        const QPointF at = line.pointAtPercent(t);
        const int kind = b.rng.integer(0, 3);
        const QColor c = vary(pickOf({QColor(220, 220, 215), QColor(200, 60, 60), QColor(70, 110, 190), QColor(240, 200, 80), QColor(120, 170, 120),
                                      QColor(230, 150, 180), QColor(90, 80, 120)},
                                     b.rng),
                              b.rng);
        double w = 0;
        QPainterPath cloth;
        if (kind == 0) {   // a shirt
            w = b.rng.range(9, 12);
            const double h = w * 0.95;
            cloth = polygon({at + QPointF(-w * 0.3, 0), at + QPointF(-w * 0.5, h * 0.12), at + QPointF(-w * 0.42, h * 0.38), at + QPointF(-w * 0.3, h * 0.3),
                             at + QPointF(-w * 0.3, h), at + QPointF(w * 0.3, h), at + QPointF(w * 0.3, h * 0.3), at + QPointF(w * 0.42, h * 0.38),
                             at + QPointF(w * 0.5, h * 0.12), at + QPointF(w * 0.3, 0)});
        } else if (kind == 1) {   // trousers
            w = b.rng.range(7, 9);
            const double h = w * 1.7;
            cloth = polygon({at + QPointF(-w * 0.5, 0), at + QPointF(w * 0.5, 0), at + QPointF(w * 0.55, h), at + QPointF(w * 0.08, h), at + QPointF(0, h * 0.3),
                             at + QPointF(-w * 0.08, h), at + QPointF(-w * 0.55, h)});
        } else if (kind == 2) {   // a sheet or towel
            w = b.rng.range(10, 18);
            const double h = b.rng.range(10, 16);
            cloth.moveTo(at + QPointF(-w * 0.5, 0));
            cloth.lineTo(at + QPointF(w * 0.5, 0));
            cloth.lineTo(at + QPointF(w * 0.5, h));
            cloth.quadTo(at + QPointF(0, h + 1.5), at + QPointF(-w * 0.5, h));
            cloth.closeSubpath();
        } else {   // socks
            w = 5;
            for (int k = 0; k < 2; ++k) {
                const QPointF s = at + QPointF(-1.2 + k * 2.6, 0);
                cloth.addPolygon(QPolygonF({s, s + QPointF(1.6, 0), s + QPointF(1.6, 4), s + QPointF(2.8, 5), s + QPointF(2.4, 6.2), s + QPointF(0, 5.6), s}));
            }
        }
        shadedFill(L, cloth.simplified(), cloth.boundingRect(), Colours::shade(c, 1.06), Colours::shade(c, 0.9), Material::Cloth, Relief::round(9.5, 1.8, 8));
        if (kind == 2 && b.rng.chance(0.6))
            for (double y = 2; y < 10; y += 3)
                L.paint(rect(QRectF(at.x() - w * 0.5, at.y() + y, w, 1)).intersected(cloth), Colours::alpha(QColor(255, 255, 255), 0.5));
        L.fill(rect(QRectF(at.x() - w * 0.3, at.y() - 0.8, 0.8, 1.6)), QColor(180, 140, 90), Material::Wood, Relief::flat(10));
        L.fill(rect(QRectF(at.x() + w * 0.3 - 0.8, at.y() - 0.8, 0.8, 1.6)), QColor(180, 140, 90), Material::Wood, Relief::flat(10));
        t += (w + b.rng.range(2, 6)) / std::max(1.0, std::hypot(to.x() - from.x(), to.y() - from.y()));
    }
}

void pigeon(Brush& b, QPointF base, double size, bool facingLeft)
{
    auto& L = b.layer;
    const double d = facingLeft ? -1 : 1;
    const QColor grey = vary(QColor(120, 124, 140), b.rng, 0.05);
    L.contactShadow(base + QPointF(size * 0.2, 0), size * 0.5, 1, 0.5);
    QPainterPath body;
    body.addEllipse(base + QPointF(0, -size * 0.4), size * 0.45, size * 0.3);
    body.addEllipse(base + QPointF(d * size * 0.38, -size * 0.75), size * 0.16, size * 0.16);
    body.addPolygon(QPolygonF({base + QPointF(-d * size * 0.35, -size * 0.5), base + QPointF(-d * size * 0.8, -size * 0.35), base + QPointF(-d * size * 0.35, -size * 0.3)}));
    L.fill(body.simplified(), grey, Material::Fur, Relief::dome(5, 2.5));
    L.paint(ellipse(base + QPointF(-d * size * 0.05, -size * 0.42), size * 0.25, size * 0.12), Colours::shade(grey, 0.8));
    L.paint(ellipse(base + QPointF(d * size * 0.28, -size * 0.55), size * 0.12, size * 0.1), QColor(90, 130, 110, 180));
    L.paint(ellipse(base + QPointF(d * size * 0.43, -size * 0.78), size * 0.04, size * 0.04), QColor(230, 120, 40));
    L.fill(polygon({base + QPointF(d * size * 0.5, -size * 0.78), base + QPointF(d * size * 0.64, -size * 0.72), base + QPointF(d * size * 0.5, -size * 0.7)}),
           QColor(200, 160, 140), Material::Plain, Relief::flat(4));
}

void roofSign(Brush& b, QPointF base, double width, const QString& text, const QColor& neon)
{
    auto& L = b.layer;
    const double h = width * 0.24;
    const double legs = h * 0.9;
    // A steel frame standing on the roof, the letters on it.
    QPainterPath frame;
    for (double x = -0.45; x <= 0.46; x += 0.3) {
        frame.moveTo(base.x() + x * width, base.y());
        frame.lineTo(base.x() + x * width, base.y() - legs - h);
    }
    frame.moveTo(base.x() - 0.45 * width, base.y() - legs);
    frame.lineTo(base.x() + 0.45 * width, base.y() - legs);
    for (double x = -0.45; x < 0.4; x += 0.3) {
        frame.moveTo(base.x() + x * width, base.y());
        frame.lineTo(base.x() + (x + 0.3) * width, base.y() - legs);
    }
    L.stroke(frame, 0.9, QColor(60, 60, 70), Material::Metal, 2.5, Qt::FlatCap, 1.5);
    const QRectF letters(base.x() - width * 0.5, base.y() - legs - h, width, h);
    neonSign(b, letters, text, neon, false);
}

void roofGarden(Brush& b, QPointF base, double width)
{
    double x = base.x() - width * 0.5;
    while (x < base.x() + width * 0.5) {
        const double h = b.rng.range(8, 15);
        pottedPlant(b, QPointF(x + h * 0.25, base.y()), h, pickOf({QColor(170, 80, 50), QColor(200, 190, 170), QColor(70, 90, 130), QColor(150, 110, 70)}, b.rng));
        x += h * 0.55 + b.rng.range(1, 4);
    }
}

} // namespace zorvik::art::nightcity

namespace zorvik::art::nightcity {

void roofDeck(Brush& b, const QRectF& r, const QColor& parapet)
{
    // Tarred felt seen from a little above: the strips run away from us, their seams meeting
    // far beyond the rear parapet; the cross laps crowd together with distance. Near felt is
    // darker, far felt takes the sky's haze.
    auto& L = b.layer;
    shadedFill(L, rect(r), r, QColor(84, 82, 104), QColor(50, 48, 62), Material::Plaster, Relief::flat(0));
    SeededRandom rng = b.rng.fork(41);
    const QPointF vp(r.center().x() + r.width() * 0.1, r.top() - r.height() * 2.6);
    const double strip = 34;
    for (double x = r.left() - r.width(); x < r.right() + r.width(); x += strip) {
        const double u = (x - vp.x()) / (r.bottom() - vp.y());
        const QPointF far(vp.x() + u * (r.top() - vp.y()), r.top()), near(x, r.bottom());
        if (std::max(far.x(), near.x()) < r.left() - 2 || std::min(far.x(), near.x()) > r.right() + 2)
            continue;
        // The seam: a groove and a bead of tar along it.
        const QPainterPath seam = polygon({far + QPointF(-0.25, 0), far + QPointF(0.25, 0), near + QPointF(0.6, 0), near + QPointF(-0.6, 0)});
        L.carve(seam, -0.5);
        L.paint(seam, QColor(20, 20, 28, 170));
        // Each strip its own tone.
        const double u1 = (x + strip - vp.x()) / (r.bottom() - vp.y());
        const QPointF far1(vp.x() + u1 * (r.top() - vp.y()), r.top()), near1(x + strip, r.bottom());
        L.paint(polygon({far, far1, near1, near}), Colours::alpha(rng.chance(0.5) ? QColor(0, 0, 10) : QColor(160, 160, 200), rng.range(0.03, 0.09)));
    }
    for (double y = r.top() + 3, k = 3; y < r.bottom() - 1.5; k *= 1.28, y += k) {
        L.carve(rect(QRectF(r.left(), y, r.width(), 0.35 + k * 0.04)), -0.35);
        L.paint(rect(QRectF(r.left(), y, r.width(), 0.35 + k * 0.04)), QColor(20, 20, 28, 90));
    }
    // Patches of new felt, puddles that keep the sky.
    for (int k = 0; k < int(r.width() / 80) + 1; ++k) {
        const double y = rng.range(r.top() + 6, r.bottom() - 6), t = (y - r.top()) / r.height();
        const double pw = rng.range(10, 22) * (0.6 + t), ph = rng.range(3, 6) * (0.6 + t);
        const double x = rng.range(r.left(), r.right());
        L.fill(polygon({QPointF(x, y), QPointF(x + pw, y + rng.spread(0.6)), QPointF(x + pw + 1, y + ph), QPointF(x - 1, y + ph)}),
               QColor(58, 56, 70), Material::Plaster, Relief::flat(0.3));
        L.fill(ellipse(QPointF(rng.range(r.left(), r.right()), rng.range(r.top() + 6, r.bottom() - 4)), rng.range(8, 18) * (0.6 + t), rng.range(1.2, 2.5) * (0.6 + t)),
               QColor(70, 76, 120), Material::Water, Relief::flat(0.05));
    }
    // The rear parapet's low wall and coping.
    L.fill(rect(QRectF(r.left(), r.top() - 5, r.width(), 5)), Colours::shade(parapet, 0.9), Material::Brick, Relief::round(4, 1, 2));
    L.fill(rect(QRectF(r.left() - 1, r.top() - 6.5, r.width() + 2, 2)), QColor(150, 146, 150), Material::Stone, Relief::round(5, 0.6, 3.5));
}

void stairHut(Brush& b, QPointF base, double width, const QColor& wall)
{
    auto& L = b.layer;
    const double h = width * 0.85;
    const QRectF box(base.x() - width * 0.5, base.y() - h, width, h);
    L.contactShadow(base + QPointF(width * 0.25, 0), width * 0.65, 4, 0.7);
    shadedFill(L, rect(box), box, Colours::shade(wall, 1.05), Colours::shade(wall, 0.85), Material::Plaster, Relief::round(10, 2, 3));
    L.fill(polygon({QPointF(box.left() - 2, box.top() + 1), QPointF(box.right() + 3, box.top() - 4), QPointF(box.right() + 3, box.top() + 1.5), QPointF(box.left() - 2, box.top() + 3.5)}),
           QColor(70, 66, 74), Material::Metal, Relief::round(12, 1, 9));
    // The open door and the lit stairs inside.
    const QRectF door(box.left() + width * 0.18, box.bottom() - h * 0.72, width * 0.34, h * 0.72);
    const QColor light = windowLight(b.rng);
    shadedFill(L, rect(door), door, Colours::shade(light, 1.1), Colours::shade(light, 0.8), Material::Plain, Relief::flat(1));
    for (int k = 1; k < 4; ++k)
        L.fill(rect(QRectF(door.left(), door.bottom() - k * door.height() * 0.16, door.width(), 0.8)), Colours::shade(light, 0.6), Material::Plain, Relief::flat(1.2));
    L.fill(polygon({door.topRight(), door.topRight() + QPointF(door.width() * 0.6, 2), door.bottomRight() + QPointF(door.width() * 0.6, 1), door.bottomRight()}),
           QColor(90, 60, 45), Material::Wood, Relief::round(8, 0.8, 4));
    b.glows.shape(rect(door), 2, Colours::alpha(light, 0.4));
    b.glows.halo(QPointF(door.center().x(), base.y() + 2), width * 0.7, Colours::alpha(light, 0.25));
    // A lamp over the door and a little window.
    L.fill(ellipse(QPointF(door.center().x(), door.top() - 2.5), 1.5, 1.2), QColor(255, 240, 200), Material::Plain, Relief::flat(11));
    b.glows.halo(QPointF(door.center().x(), door.top() - 2.5), 10, QColor(255, 220, 160, 120));
    window(b, QRectF(box.right() - width * 0.3, box.top() + h * 0.25, width * 0.18, h * 0.26), b.rng.chance(0.5), 0);
}

void fireEscape(Brush& b, double x, double width, double top, double bottom, double storey)
{
    auto& L = b.layer;
    const QColor iron(36, 34, 42);
    int k = 0;
    const QColor shadow(6, 6, 20, 110);
    const QPointF off(4, 5);
    for (double y = top; y < bottom; y += storey) {
        // The iron's shadow on the wall, to the lower right of it.
        L.paint(rect(QRectF(x, y - 7, width, 8.4)).translated(off), QColor(6, 6, 20, 60));
        L.paint(rect(QRectF(x, y, width, 1.6)).translated(off), shadow);
        // The stair's shadow, thrown the same way as the landing's.
        if (y + storey < bottom) {
            const bool right = int(std::lround((y - top) / storey)) % 2 == 0;
            QPainterPath stair;
            stair.moveTo(right ? x + width * 0.15 : x + width * 0.85, y + 1.4);
            stair.lineTo(right ? x + width * 0.85 : x + width * 0.15, y + storey);
            QPainterPathStroker st;
            st.setWidth(3.2);
            L.paint(st.createStroke(stair).translated(off), QColor(6, 6, 20, 70));
        }
    }
    for (double y = top; y < bottom; y += storey, ++k) {
        // A landing with its railing.
        L.fill(rect(QRectF(x, y, width, 1.4)), iron, Material::Metal, Relief::flat(9));
        QPainterPath rail;
        rail.moveTo(x, y - 7);
        rail.lineTo(x + width, y - 7);
        for (double rx = x; rx <= x + width + 0.01; rx += 2.5) {
            rail.moveTo(rx, y - 7);
            rail.lineTo(rx, y);
        }
        L.stroke(rail, 0.5, iron, Material::Metal, 9, Qt::FlatCap, 8);
        // The stair down to the next landing.
        if (y + storey < bottom) {
            const bool right = k % 2 == 0;
            QPainterPath stair;
            const QPointF a(right ? x + width * 0.15 : x + width * 0.85, y + 1.4), c(right ? x + width * 0.85 : x + width * 0.15, y + storey);
            stair.moveTo(a);
            stair.lineTo(c);
            stair.moveTo(a + QPointF(0, -3));
            stair.lineTo(c + QPointF(0, -3));
            const int steps = 8;
            for (int s = 1; s < steps; ++s) {
                const QPointF m = a + (c - a) * (double(s) / steps);
                stair.moveTo(m);
                stair.lineTo(m + QPointF(0, -3));
            }
            L.stroke(stair, 0.6, iron, Material::Metal, 8, Qt::FlatCap, 7);
        }
    }
}

} // namespace zorvik::art::nightcity

namespace zorvik::art::nightcity {

void vent(Brush& b, QPointF base, double size)
{
    auto& L = b.layer;
    const QColor metal = vary(QColor(150, 152, 160), b.rng, 0.04);
    L.contactShadow(base + QPointF(size * 0.3, 0), size * 0.6, 1.8, 0.6);
    const QRectF pipe(base.x() - size * 0.22, base.y() - size, size * 0.44, size);
    L.fill(rect(pipe), metal, Material::Metal, Relief::round(size * 0.25, size * 0.22, 1));
    // A turning cowl or a mushroom cap.
    if (b.rng.chance(0.5)) {
        const QPointF c(base.x(), base.y() - size * 1.25);
        L.fill(ellipse(c, size * 0.42, size * 0.36), Colours::shade(metal, 0.95), Material::Metal, Relief::dome(size * 0.45, size * 0.2));
        for (double k = -0.3; k <= 0.31; k += 0.15)
            L.carve(rect(QRectF(c.x() + k * size - 0.2, c.y() - size * 0.3, 0.4, size * 0.6)).intersected(ellipse(c, size * 0.42, size * 0.36)), -0.5);
    } else {
        L.fill(ellipse(QPointF(base.x(), base.y() - size * 1.05), size * 0.5, size * 0.16), Colours::shade(metal, 0.9), Material::Metal,
               Relief::round(size * 0.4, size * 0.12, size * 0.25));
    }
}

} // namespace zorvik::art::nightcity

namespace zorvik::art::nightcity {

void telescope(Brush& b, QPointF base, double height)
{
    auto& L = b.layer;
    const QColor metal(60, 62, 72);
    L.contactShadow(base + QPointF(4, 0), height * 0.4, 2, 0.6);
    const QPointF head(base.x(), base.y() - height * 0.6);
    QPainterPath legs;
    for (double dx : {-0.35, 0.05, 0.35}) {
        legs.moveTo(head);
        legs.lineTo(base.x() + dx * height, base.y() + (dx == 0.05 ? -1.5 : 0));
    }
    L.stroke(legs, 0.9, metal, Material::Metal, 4, Qt::FlatCap, 2);
    // The tube points up at the moon.
    QTransform t;
    t.translate(head.x(), head.y());
    t.rotate(-38);
    const QPainterPath tube = t.map(rounded(QRectF(-height * 0.45, -height * 0.07, height * 0.8, height * 0.14), 1));
    L.fill(tube, QColor(220, 218, 210), Material::Metal, Relief::round(8, height * 0.07, 5));
    L.fill(t.map(rect(QRectF(-height * 0.5, -height * 0.09, height * 0.12, height * 0.18))), QColor(40, 40, 46), Material::Metal, Relief::round(8.5, 0.8, 6));
    L.fill(t.map(rect(QRectF(height * 0.1, -height * 0.08, height * 0.06, height * 0.16))), QColor(170, 140, 60), Material::Metal, Relief::flat(8.6));
    L.fill(ellipse(head, 1.6, 1.6), metal, Material::Metal, Relief::dome(9, 7));
}

void deckChair(Brush& b, QPointF base, double width, const QColor& cloth)
{
    auto& L = b.layer;
    const QColor wood = vary(QColor(170, 130, 80), b.rng);
    L.contactShadow(base + QPointF(width * 0.2, 0), width * 0.6, 2.5, 0.6);
    QPainterPath frame;
    frame.moveTo(base.x() - width * 0.45, base.y());
    frame.lineTo(base.x() + width * 0.2, base.y() - width * 0.7);
    frame.moveTo(base.x() + width * 0.45, base.y());
    frame.lineTo(base.x() - width * 0.2, base.y() - width * 0.35);
    L.stroke(frame, 1.2, wood, Material::Wood, 4, Qt::FlatCap, 3);
    QPainterPath seat;
    seat.moveTo(base.x() + width * 0.17, base.y() - width * 0.68);
    seat.quadTo(base.x() - width * 0.05, base.y() - width * 0.2, base.x() - width * 0.42, base.y() - width * 0.2);
    seat.lineTo(base.x() - width * 0.38, base.y() - width * 0.1);
    seat.quadTo(base.x() + width * 0.05, base.y() - width * 0.12, base.x() + width * 0.27, base.y() - width * 0.62);
    seat.closeSubpath();
    L.fill(seat, cloth, Material::Cloth, Relief::round(6, 1.5, 4));
    for (double k = 0.3; k < 0.8; k += 0.25)
        L.paint(rect(QRectF(base.x() - width, base.y() - width * k - 1, width * 2, 2)).intersected(seat), QColor(245, 240, 230, 200));
}

void grill(Brush& b, QPointF base, double width)
{
    auto& L = b.layer;
    L.contactShadow(base + QPointF(width * 0.2, 0), width * 0.6, 2, 0.6);
    QPainterPath legs;
    legs.moveTo(base.x() - width * 0.35, base.y());
    legs.lineTo(base.x(), base.y() - width * 0.8);
    legs.lineTo(base.x() + width * 0.35, base.y());
    L.stroke(legs, 0.8, QColor(40, 40, 44), Material::Metal, 3, Qt::FlatCap, 2);
    QPainterPath bowl;
    bowl.moveTo(base.x() - width * 0.5, base.y() - width * 0.95);
    bowl.quadTo(base.x(), base.y() - width * 0.35, base.x() + width * 0.5, base.y() - width * 0.95);
    bowl.closeSubpath();
    L.fill(bowl, QColor(40, 40, 46), Material::Metal, Relief::round(6, width * 0.2, 3));
    // Embers glowing under the grate.
    L.fill(rect(QRectF(base.x() - width * 0.48, base.y() - width * 1.0, width * 0.96, 1.2)), QColor(255, 120, 40), Material::Plain, Relief::flat(6));
    b.glows.halo(QPointF(base.x(), base.y() - width), width * 0.9, QColor(255, 110, 40, 120));
    QPainterPath grate;
    for (double x = -0.45; x <= 0.46; x += 0.15) {
        grate.moveTo(base.x() + x * width, base.y() - width * 1.0);
        grate.lineTo(base.x() + x * width, base.y() - width * 1.06);
    }
    L.stroke(grate, 0.4, QColor(120, 120, 126), Material::Metal, 7, Qt::FlatCap, 6.5);
}

} // namespace zorvik::art::nightcity

namespace zorvik::art::nightcity {

void billboard(Brush& b, const QRectF& board, double baseY)
{
    auto& L = b.layer;
    const QColor steel(56, 56, 66);
    // The frame's legs and braces down to the roof.
    QPainterPath frame;
    for (double t : {0.12, 0.5, 0.88}) {
        const double x = board.left() + board.width() * t;
        frame.moveTo(x, baseY);
        frame.lineTo(x, board.bottom());
    }
    for (double t : {0.12, 0.5}) {
        const double x0 = board.left() + board.width() * t, x1 = x0 + board.width() * 0.38;
        frame.moveTo(x0, baseY);
        frame.lineTo(x1, board.bottom());
        frame.moveTo(x1, baseY);
        frame.lineTo(x0, board.bottom());
    }
    L.stroke(frame, 1.1, steel, Material::Metal, 3, Qt::FlatCap, 2);
    // The board: a warm ground, a steaming cup and the word.
    L.contactShadow(board.center() + QPointF(4, 6), board.width() * 0.55, board.height() * 0.6, 0.35);
    shadedFill(L, rect(board), board, QColor(236, 200, 120), QColor(210, 150, 80), Material::Plain, Relief::round(6, 1, 4.5));
    L.fill(rect(board).subtracted(rect(board.adjusted(1.6, 1.6, -1.6, -1.6))), QColor(150, 60, 40), Material::Wood, Relief::flat(6.2));
    const double h = board.height();
    const QPointF cup(board.left() + h * 0.75, board.top() + h * 0.62);
    L.fill(ellipse(cup + QPointF(0, h * 0.22), h * 0.42, h * 0.08), QColor(240, 240, 235), Material::Plain, Relief::flat(6.4));
    QPainterPath body;
    body.moveTo(cup + QPointF(-h * 0.3, -h * 0.2));
    body.lineTo(cup + QPointF(h * 0.3, -h * 0.2));
    body.quadTo(cup + QPointF(h * 0.28, h * 0.2), cup + QPointF(0, h * 0.2));
    body.quadTo(cup + QPointF(-h * 0.28, h * 0.2), cup + QPointF(-h * 0.3, -h * 0.2));
    L.fill(body, QColor(200, 50, 50), Material::Plain, Relief::flat(6.5));
    L.paint(ellipse(cup + QPointF(0, -h * 0.03), h * 0.1, h * 0.08), QColor(250, 240, 220));
    QPainterPath handle;
    handle.addEllipse(cup + QPointF(h * 0.34, -h * 0.06), h * 0.08, h * 0.08);
    L.stroke(handle, h * 0.05, QColor(200, 50, 50), Material::Plain, 6.5, Qt::FlatCap, 6.4);
    QPainterPath steam;
    for (int k = -1; k <= 1; ++k) {
        const QPointF s0 = cup + QPointF(k * h * 0.12, -h * 0.26);
        steam.moveTo(s0);
        steam.cubicTo(s0 + QPointF(h * 0.08, -h * 0.08), s0 + QPointF(-h * 0.08, -h * 0.14), s0 + QPointF(0, -h * 0.24));
    }
    L.stroke(steam, h * 0.04, QColor(250, 250, 245), Material::Plain, 6.5, Qt::RoundCap, 6.4);
    L.fill(word(QString::fromUtf8("ЧАЙ"), QRectF(board.left() + h * 1.35, board.top() + h * 0.18, board.width() - h * 1.6, h * 0.64)), QColor(120, 40, 30), Material::Plain,
           Relief::flat(6.6));
    // Lamps on arms over the top edge light it.
    for (double t : {0.25, 0.75}) {
        const QPointF at(board.left() + board.width() * t, board.top() - 1);
        QPainterPath arm;
        arm.moveTo(at + QPointF(0, 2));
        arm.lineTo(at + QPointF(0, -5));
        arm.lineTo(at + QPointF(4, -7));
        L.stroke(arm, 0.7, steel, Material::Metal, 8, Qt::FlatCap, 7);
        L.fill(ellipse(at + QPointF(4.5, -6.5), 1.8, 1), QColor(255, 245, 210), Material::Plain, Relief::flat(8.5));
        b.glows.add([at, h](QPainter& p) {
            QLinearGradient g(at + QPointF(4.5, -6), at + QPointF(4.5, h));
            g.setColorAt(0, QColor(255, 230, 170, 70));
            g.setColorAt(1, QColor(255, 230, 170, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawPolygon(QPolygonF({at + QPointF(3, -6), at + QPointF(6, -6), at + QPointF(4.5 + h * 0.6, h), at + QPointF(4.5 - h * 0.6, h)}));
        });
        b.glows.halo(at + QPointF(4.5, -6.5), 6, QColor(255, 240, 200, 150));
    }
}

} // namespace zorvik::art::nightcity
