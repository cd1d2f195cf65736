#include "Theme.h"

namespace zorvik::art {

namespace {

// A night city: moon and stars, three depths of skyline with lit windows, neon signs, a street
// with lamps, cars and reflections on the wet road.
class NightCityTheme : public Theme {
public:
    void paint(Scenery& s, Picture picture) override
    {
        auto& rng = s.rng();
        auto& p = s.painter();
        const double w = s.width(), h = s.height();
        s.verticalGradient({0, 0, w, h}, {QColor(10, 12, 40), QColor(35, 30, 80), QColor(90, 50, 100)});
        s.stars({0, 0, w, h * 0.4}, 300, QColor(250, 250, 255));
        const QPointF moon(w * rng.range(0.1, 0.9), h * rng.range(0.08, 0.16));
        s.glow(moon, 70, QColor(220, 230, 255, 120));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(245, 245, 225));
        p.drawEllipse(moon, 18, 18);
        p.setBrush(QColor(215, 215, 195));
        for (int i = 0; i < 7; ++i)
            p.drawEllipse(moon + QPointF(rng.spread(18), rng.spread(18)) * 0.6, rng.range(1.5, 4), rng.range(1.5, 4));
        const double street = h * (picture == Picture::Level3 ? 0.7 : 0.76);
        const std::vector<QColor> bodies[3] = {
            {QColor(40, 40, 80), QColor(50, 45, 90)},
            {QColor(30, 35, 60), QColor(45, 40, 70), QColor(35, 50, 70)},
            {QColor(25, 25, 40), QColor(40, 30, 50), QColor(30, 40, 50)}};
        for (int layer = 0; layer < 3; ++layer) {
            double x = -rng.range(0, 30);
            while (x < w) {
                const double bw = rng.range(30, 75) * (1 + layer * 0.3);
                const double bh = rng.range(h * 0.25, h * 0.55) * (1 - layer * 0.2);
                s.building({x, street - bh - (2 - layer) * 20, bw, bh + (2 - layer) * 20}, Colours::pick(bodies[layer], rng),
                           Colours::pick({QColor(255, 220, 130), QColor(255, 240, 180), QColor(180, 220, 255)}, rng),
                           0.25 + layer * 0.1);
                x += bw + rng.range(-4, 6);
            }
        }
        // Neon signs.
        for (int i = 0; i < 6; ++i) {
            const QColor neon = Colours::pick({QColor(255, 60, 180), QColor(60, 240, 255), QColor(255, 240, 60), QColor(120, 255, 90)}, rng);
            const QRectF sign(rng.range(0, w - 60), street - rng.range(40, 150), rng.range(28, 60), rng.range(10, 16));
            s.glow(sign.center(), sign.width() * 0.8, Colours::alpha(neon, 0.35));
            p.setPen(QPen(neon, 1.4));
            p.setBrush(QColor(20, 10, 30, 200));
            p.drawRoundedRect(sign, 3, 3);
            p.setPen(QPen(Colours::shade(neon, 1.3), 0.8));
            for (double x = sign.left() + 4; x < sign.right() - 4; x += 5)
                p.drawLine(QPointF(x, sign.top() + 3), QPointF(x + 2.5, sign.bottom() - 3));
        }
        // The street, wet and shining.
        s.verticalGradient({0, street, w, h - street}, {QColor(35, 35, 50), QColor(15, 15, 25)});
        p.setPen(QPen(QColor(230, 220, 120), 1.2, Qt::DashLine));
        p.drawLine(QPointF(0, street + (h - street) * 0.5), QPointF(w, street + (h - street) * 0.5));
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 140; ++i) {
            p.setBrush(QColor(255, 220, 150, int(rng.range(20, 70))));
            p.drawRect(QRectF(rng.range(0, w), rng.range(street + 2, h), rng.range(0.6, 1.5), rng.range(3, 12)));
        }
        for (int i = 0; i < 7; ++i)
            s.streetLamp({rng.range(0, w), street + 4}, rng.range(50, 70), QColor(255, 230, 150));
        for (int i = 0; i < 6; ++i)
            s.car({rng.range(-20, w - 40), street + rng.range(12, h - street - 4)}, rng.range(40, 60),
                  Colours::pick({QColor(200, 40, 40), QColor(40, 90, 200), QColor(230, 200, 40), QColor(200, 200, 210)}, rng),
                  QColor(255, 250, 210));
        // Trees in planters and pedestrians' umbrellas for clutter.
        for (int i = 0; i < 5; ++i)
            s.bush({rng.range(0, w), street + 3}, rng.range(10, 18), {QColor(30, 70, 50), QColor(40, 90, 60)});
        s.pebbles({0, street, w, h - street}, 120, {QColor(60, 60, 80), QColor(90, 80, 100)}, 1.5);
    }
};

} // namespace

std::unique_ptr<Theme> makeNightCityTheme() { return std::make_unique<NightCityTheme>(); }

} // namespace zorvik::art
