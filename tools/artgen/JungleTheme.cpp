/*
 * Paints a jungle from the hazy distance to the forest floor, each layer covering part of the one
 * before. Distant leaves are pale and nearer ones stronger in colour, which together with growing
 * sizes gives the depth. Picture adds a waterfall, a ruin or neither between the middle trees and
 * the palms, so that palms, vines and undergrowth can hang over them. The landmark blocks each
 * choose one x and build all their parts around it.
 */
#include "Theme.h"

namespace zorvik::art {

namespace {

// A jungle: layered green depths with shafts of light, palms, hanging vines, giant leaves,
// tropical flowers, parrots, a waterfall (level 2) and old temple stones (level 3).
class JungleTheme : public Theme {
public:
    void paint(Scenery& s, Picture picture) override
    {
        auto& rng = s.rng();
        const double w = s.width(), h = s.height();
        s.verticalGradient({0, 0, w, h}, {QColor(150, 200, 140), QColor(60, 120, 70), QColor(20, 60, 30)});
        for (int i = 0; i < 5; ++i) {
            auto& p = s.painter();
            const double x = rng.range(0, w);
            QPainterPath ray;
            // The shaft is 30 wide at the top and 70 at the bottom, where it runs from x + 40 to x
            // + 110, so it widens and slants to the right. With an alpha of 28 it only tints what
            // is behind it, and crossing shafts grow brighter.
            ray.moveTo(x, 0);
            ray.lineTo(x + 30, 0);
            ray.lineTo(x + 110, h);
            ray.lineTo(x + 40, h);
            ray.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 250, 200, 28));
            p.drawPath(ray);
        }
        // Depth: far canopy in blue-green haze, then the middle layer, each of single leaves.
        for (int i = 0; i < 40; ++i)
            s.foliageMass({rng.range(-20, w + 20), rng.range(-20, h * 0.5)}, rng.range(40, 80), rng.range(30, 60),
                          {QColor(100, 165, 115), QColor(120, 180, 120), QColor(85, 150, 105)}, 2.8, {}, 0.7,
                          [](QPointF) { return 0.6; });
        // Centres may lie 20 outside either side, so the foliage runs past the edges and does not
        // thin out there.
        for (int i = 0; i < 24; ++i)
            s.foliageMass({rng.range(-20, w + 20), rng.range(h * 0.2, h * 0.75)}, rng.range(35, 70), rng.range(25, 50),
                          {QColor(60, 120, 70), QColor(80, 140, 70), QColor(50, 105, 60)}, 3.2, {}, 0.8);
        s.grassField({0, h * 0.48, w, h * 0.24}, 0.8, {QColor(60, 130, 60), QColor(80, 150, 60), QColor(50, 110, 55)}, 1.5, 5);
        // The dark set serves the trees behind the landmarks, the bright one the palms, vines and
        // big leaves in front.
        const std::vector<QColor> deep{QColor(40, 90, 50), QColor(50, 110, 60), QColor(30, 80, 45)};
        const std::vector<QColor> bright{QColor(70, 150, 60), QColor(100, 170, 60), QColor(50, 130, 55), QColor(130, 190, 70)};
        for (int i = 0; i < 12; ++i)
            s.leafyTree({rng.range(0, w), h * rng.range(0.45, 0.6)}, rng.range(120, 200), deep, QColor(70, 60, 45));
        // The start page shows the waterfall as well as Level2.
        if (picture == Picture::Level2 || picture == Picture::StartPage) {
            auto& p = s.painter();
            // Cliff, rocks, water, pond and spray are all placed from this x.
            const double x = w * rng.range(0.3, 0.6);
            // A cliff of mossy rock with the fall pouring down its face.
            {
                QPolygonF cliff;
                for (int k = 0; k <= 10; ++k)
                    cliff << QPointF(x - 70 + k * 20, h * 0.16 + rng.spread(14) + std::abs(k - 5) * 6);
                // The eleven points above form a ragged top from x - 70 to x + 130, about 30
                // higher in the middle than at its ends. These two corners widen the foot to x -
                // 90 and x + 150.
                cliff << QPointF(x + 150, h * 0.7) << QPointF(x - 90, h * 0.7);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(72, 78, 64));
                p.drawPolygon(cliff);
                // The stones are scattered over a rectangle, and the clip trims them to the cliff.
                // The restore is needed so that the rocks and the water are not trimmed too.
                p.save();
                QPainterPath clip;
                clip.addPolygon(cliff);
                p.setClipPath(clip);
                s.pebbleField({x - 90, h * 0.14, 240, h * 0.56}, 260, {QColor(95, 100, 85), QColor(80, 85, 70), QColor(70, 100, 60)}, 3, 8);
                p.restore();
            }
            for (int i = 0; i < 14; ++i)
                s.rock({x + 30 + rng.spread(110), h * rng.range(0.3, 0.68)}, rng.range(8, 20), Colours::shade(QColor(90, 95, 80), rng.range(0.8, 1.1)));
            QPainterPath fall;
            fall.moveTo(x + 4, h * 0.18);
            // Down the left side, then up the right one in the next loop. Running both downwards
            // would make the outline cross itself.
            for (double y = h * 0.18; y <= h * 0.68; y += 6)
                fall.lineTo(x + 2 * std::sin(y * 0.2) - (y - h * 0.18) * 0.06, y);
            // Each side moves out by 0.06 for every unit of height. For h = 600 the fall is 300
            // high and gains 18 on both sides, from about 58 wide at the top to about 94 at the
            // foot. The two sines differ in length, so the edges do not mirror each other.
            for (double y = h * 0.68; y >= h * 0.18; y -= 6)
                fall.lineTo(x + 58 + 2 * std::sin(y * 0.17) + (y - h * 0.18) * 0.06, y);
            fall.closeSubpath();
            QLinearGradient g(x, 0, x + 60, 0);
            g.setColorAt(0, QColor(170, 215, 235));
            g.setColorAt(0.5, QColor(240, 252, 255));
            g.setColorAt(1, QColor(150, 200, 225));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawPath(fall);
            p.save();
            // Streaks start anywhere in a box wider than the fall, and the clip cuts them at its
            // wavy edges. They can therefore fill it right to the border.
            p.setClipPath(fall);
            for (int i = 0; i < 700; ++i) {
                const double xx = rng.range(x - 20, x + 80), yy = rng.range(h * 0.18, h * 0.7);
                p.setPen(QPen(rng.chance(0.6) ? QColor(255, 255, 255, 170) : QColor(110, 170, 205, 120), rng.range(0.4, 1.2)));
                p.drawLine(QPointF(xx, yy), QPointF(xx, yy + rng.range(4, 16)));
            }
            p.restore();
            p.setPen(Qt::NoPen);
            // The pond starts at 0.64 h, above the end of the fall at 0.68 h, and is painted later
            // so that it hides the cut-off foot. The glows for the spray follow on top.
            s.pond({x - 60, h * 0.64, 180, 40}, QColor(40, 120, 130), QColor(170, 225, 230));
            for (int i = 0; i < 14; ++i)
                s.glow({x + 30 + rng.spread(40), h * 0.68 + rng.spread(6)}, rng.range(8, 18), QColor(255, 255, 255, 140));
        }
        if (picture == Picture::Level3 || picture == Picture::AboutPage) {
            auto& p = s.painter();
            const double x0 = w * rng.range(0.15, 0.5);
            // Rows are built upwards with 5, 5, 4, 4, 3 and 3 stones, as row / 2 rounds down.
            for (int row = 0; row < 6; ++row)
                for (int col = 0; col < 5 - row / 2; ++col) {
                    // Stones of 32 by 20 on a pitch of 34 by 22 leave joints of 2. Odd rows shift
                    // by 17, half a stone, as in a real wall, and row * 8 makes the ruin lean to
                    // the right.
                    const QRectF stone(x0 + col * 34 + (row % 2) * 17 + row * 8, h * 0.62 - row * 22, 32, 20);
                    p.setPen(QPen(QColor(60, 60, 50), 0.6));
                    p.setBrush(Colours::jitter(QColor(140, 135, 110), rng, 0.06));
                    p.drawRect(stone);
                    p.setPen(QPen(QColor(70, 120, 50), 0.8));
                    // A strand of moss from the upper to the lower edge. Both ends stay within the
                    // 32 of the stone's width.
                    p.drawLine(stone.topLeft() + QPointF(rng.range(0, 20), 0), stone.bottomLeft() + QPointF(rng.range(0, 30), 0));
                }
        }
        for (int i = 0; i < 7; ++i)
            s.palm({rng.range(0, w), h * rng.range(0.65, 0.85)}, rng.range(120, 220), bright, QColor(120, 95, 60));
        for (int i = 0; i < 18; ++i)
            s.vine({rng.range(0, w), 0}, rng.range(h * 0.25, h * 0.6), QColor(60, 90, 40), Colours::pick(bright, rng));
        // Mossy stones half hidden in the undergrowth.
        s.pebbleField({0, h * 0.66, w, h * 0.34}, 160, {QColor(110, 120, 90), QColor(90, 110, 70), QColor(130, 125, 100)}, 1.5, 6);
        // Ferns and undergrowth over the forest floor.
        s.grassField({0, h * 0.7, w, h * 0.3}, 0.8, {QColor(40, 110, 40), QColor(70, 140, 50), QColor(30, 90, 35), QColor(110, 150, 50)}, 3, 18);
        for (int i = 0; i < 30; ++i) {
            const QPointF c(rng.range(0, w), h * rng.range(0.6, 1.0));
            // 0 at 0.6 h and 1 at the bottom edge, so clumps grow towards the viewer. At 0.8 h it
            // is 0.5, which gives the sizes 29 and 16 and a fifth argument of 4.
            const double depth = (c.y() / h - 0.6) / 0.4;
            s.foliageMass(c, 14 + 30 * depth, 8 + 16 * depth, {QColor(50, 120, 50), QColor(90, 150, 60), QColor(40, 95, 45)}, 2.5 + 3 * depth, {}, 0.9);
        }
        s.grass({0, h * 0.7, w, h * 0.3}, 2500, {QColor(40, 110, 40), QColor(70, 140, 50), QColor(30, 90, 35)}, 14);
        for (int i = 0; i < 26; ++i)
            s.bigLeaf({rng.range(-20, w + 20), h * rng.range(0.72, 1.05)}, rng.range(40, 95), rng.range(-160, -20),
                      Colours::pick(bright, rng));
        s.flowers({0, h * 0.55, w, h * 0.45}, 110, {QColor(240, 60, 70), QColor(250, 150, 30), QColor(240, 90, 180), QColor(250, 230, 80)},
                  QColor(255, 240, 120), 4);
        for (int i = 0; i < 5; ++i) {
            // The margin of 20 keeps a whole parrot inside the picture from side to side.
            const QPointF at(rng.range(20, w - 20), rng.range(h * 0.15, h * 0.6));
            auto& p = s.painter();
            p.setPen(Qt::NoPen);
            // Picked once and kept, because the tail is a darker shade of the same colour.
            const QColor body = Colours::pick({QColor(220, 40, 40), QColor(40, 120, 220), QColor(250, 190, 30)}, rng);
            p.setBrush(body);
            p.drawEllipse(at, 4, 7);
            p.setBrush(Colours::shade(body, 0.7));
            p.drawRect(QRectF(at.x() - 1.5, at.y() + 5, 3, 9));
            p.setBrush(QColor(250, 230, 90));
            p.drawEllipse(at + QPointF(-3, -4), 1.6, 1.0);
            p.setBrush(Qt::white);
            p.drawEllipse(at + QPointF(1, -4), 1.3, 1.3);
        }
        // Leaf litter.
        s.leaves({0, h * 0.85, w, h * 0.15}, 500, {QColor(60, 120, 40), QColor(120, 100, 40), QColor(90, 140, 50)}, 2.5);
        // Last of all, so that no leaf covers a butterfly.
        for (int i = 0; i < 5; ++i)
            s.butterfly({rng.range(0, w), rng.range(h * 0.3, h * 0.9)}, rng.range(3, 5), QColor(60, 150, 255));
    }
};

} // namespace

std::unique_ptr<Theme> makeJungleTheme() { return std::make_unique<JungleTheme>(); }

} // namespace zorvik::art
