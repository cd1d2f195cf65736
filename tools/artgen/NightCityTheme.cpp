/*
 * Paints a city at night in one pass, from the sky down to the people on the pavement, so that
 * what is drawn later covers what is already there. One horizontal line, street, ties the scene
 * together: towers, signs and shop fronts are measured up from it, the road and its traffic down
 * from it. Sizes, places and colours are drawn from the scenery's random source along the way, so
 * adding, removing or moving a draw changes what follows it.
 */
#include "Theme.h"

namespace zorvik::art {

namespace {

// A night city: moon and stars, three depths of skyline with lit windows, neon signs, a street
// with lamps, cars and reflections on the wet road.
class NightCityTheme : public Theme {
public:
    void paint(Scenery& s, Picture picture) override
    {
        // Both are references into the scenery, so a pen or brush stays in force until the next
        // change. That is why blocks below set Qt::NoPen again before filling shapes.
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
        // Level3 gets a deeper road: y grows downwards, so with h = 1000 the street line sits at
        // 700 rather than 760. What stands on the ground is placed from this value.
        const double street = h * (picture == Picture::Level3 ? 0.7 : 0.76);
        // Night clouds, lit from below by the city, and a far skyline of towers in the haze.
        s.cloudField({0, h * 0.04, w, h * 0.36}, 60, QColor(95, 75, 125, 200), QColor(35, 28, 65, 200), 6, 24);
        {
            double x = -10;
            while (x < w) {
                const double bw = rng.range(10, 26), bh = rng.range(h * 0.3, h * 0.62);
                const QRectF box(x, street - bh, bw, bh);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(55, 45, 95));
                p.drawRect(box);
                for (double wy = box.top() + 2; wy < box.bottom(); wy += 2.6)
                    for (double wx = box.left() + 1.2; wx < box.right() - 1; wx += 2.2)
                        if (rng.chance(0.3)) {
                            p.setBrush(Colours::pick({QColor(255, 220, 140, 170), QColor(190, 220, 255, 150)}, rng));
                            p.drawRect(QRectF(wx, wy, 0.9, 1.2));
                        }
                if (rng.chance(0.3)) {
                    p.setPen(QPen(QColor(80, 70, 110), 0.6));
                    p.drawLine(QPointF(box.center().x(), box.top()), QPointF(box.center().x(), box.top() - rng.range(6, 18)));
                    p.setPen(Qt::NoPen);
                }
                // The narrowest tower is 10 wide and the largest overlap is 2, so x still moves on
                // by at least 8 and the loop ends.
                x += bw + rng.range(-2, 4);
            }
        }
        const std::vector<QColor> bodies[3] = {
            {QColor(40, 40, 80), QColor(50, 45, 90)},
            {QColor(30, 35, 60), QColor(45, 40, 70), QColor(35, 50, 70)},
            {QColor(25, 25, 40), QColor(40, 30, 50), QColor(30, 40, 50)}};
        // Layer 0 is the farthest and is drawn first. Nearer layers get wider (factors 1, 1.3,
        // 1.6) and lower (1, 0.8, 0.6), so the back rows can show above the front ones.
        for (int layer = 0; layer < 3; ++layer) {
            double x = -rng.range(0, 30);
            while (x < w) {
                const double bw = rng.range(30, 75) * (1 + layer * 0.3);
                const double bh = rng.range(h * 0.25, h * 0.55) * (1 - layer * 0.2);
                // The extra (2 - layer) * 20 raises the top and is added to the height as well, so
                // the foot stays on the street line. For layer 0 and bh = 300 the top is at street
                // - 340 and the height is 340.
                s.building({x, street - bh - (2 - layer) * 20, bw, bh + (2 - layer) * 20}, Colours::pick(bodies[layer], rng),
                           Colours::pick({QColor(255, 220, 130), QColor(255, 240, 180), QColor(180, 220, 255)}, rng),
                           0.25 + layer * 0.1);
                x += bw + rng.range(-4, 6);
            }
        }
        // Neon signs.
        for (int i = 0; i < 6; ++i) {
            const QColor neon = Colours::pick({QColor(255, 60, 180), QColor(60, 240, 255), QColor(255, 240, 60), QColor(120, 255, 90)}, rng);
            // The limit of w - 60 matches the widest sign and keeps signs inside the picture. The
            // lowest can end at street - 24, so the shop fronts drawn later, 26 high, hide at most
            // its bottom 2 units.
            const QRectF sign(rng.range(0, w - 60), street - rng.range(40, 150), rng.range(28, 60), rng.range(10, 16));
            s.glow(sign.center(), sign.width() * 0.8, Colours::alpha(neon, 0.35));
            p.setPen(QPen(neon, 1.4));
            p.setBrush(QColor(20, 10, 30, 200));
            p.drawRoundedRect(sign, 3, 3);
            p.setPen(QPen(Colours::shade(neon, 1.3), 0.8));
            for (double x = sign.left() + 4; x < sign.right() - 4; x += 5)
                p.drawLine(QPointF(x, sign.top() + 3), QPointF(x + 2.5, sign.bottom() - 3));
        }
        // Shop fronts along the street: awnings, lit windows and goods behind the glass.
        {
            double x = -5;
            while (x < w) {
                const double fw = rng.range(36, 70);
                const QRectF front(x, street - 26, fw, 26);
                const QColor glass = Colours::pick({QColor(255, 210, 130), QColor(180, 230, 255), QColor(255, 170, 200), QColor(210, 255, 180)}, rng);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(30, 25, 40));
                p.drawRect(front);
                const QRectF window = front.adjusted(3, 8, -3, -2);
                p.setBrush(Colours::shade(glass, 0.72));
                p.drawRect(window);
                s.pool(QPointF(window.center().x(), window.top() + 2), window.width() * 0.5, window.height() * 0.6, Colours::alpha(glass, 0.5));
                // The count follows the width: 14 items for a front 36 wide, 28 for one of 70. An
                // item may reach 2 below the glass, which is just the margin left under the
                // window.
                for (int k = 0; k < int(fw / 2.5); ++k) {
                    p.setBrush(Colours::shade(Colours::pick({QColor(200, 60, 60), QColor(60, 60, 90), QColor(230, 200, 80), QColor(90, 150, 200), QColor(240, 240, 240)}, rng), 0.85));
                    const double gx = rng.range(window.left(), window.right() - 3), gy = rng.range(window.top() + 2, window.bottom() - 2);
                    p.drawRect(QRectF(gx, gy, rng.range(1.2, 3.5), rng.range(1.5, 4)));
                }
                p.setBrush(QColor(30, 25, 40));
                for (double mx = window.left() + 9; mx < window.right() - 2; mx += 10)
                    p.drawRect(QRectF(mx, window.top(), 0.8, window.height()));
                const QColor awning = Colours::pick({QColor(170, 40, 60), QColor(40, 110, 90), QColor(60, 60, 140), QColor(190, 110, 30)}, rng);
                // Stripes are 4 apart but 4.1 wide, and the small overlap closes the seams. The
                // count is rounded down, so a front 70 wide gets 17 stripes and a little bare wall
                // at its right end.
                for (int k = 0; k < int(fw / 4); ++k) {
                    p.setBrush(k % 2 ? awning : Colours::shade(awning, 1.5));
                    p.drawRect(QRectF(front.left() + k * 4, front.top(), 4.1, 6));
                }
                x += fw + rng.range(2, 8);
            }
        }
        // The street, wet and shining.
        s.verticalGradient({0, street, w, h - street}, {QColor(35, 35, 50), QColor(15, 15, 25)});
        s.bricks({0, street, w, 12}, QColor(70, 65, 80), 6, 3, QColor(40, 38, 50));
        s.ripples({0, street + 12, w, h - street - 12}, 2600, {QColor(255, 210, 130, 90), QColor(150, 200, 255, 80), QColor(255, 120, 200, 70),
                                                             QColor(10, 10, 20, 160), QColor(70, 70, 90, 120)}, 3, 14);
        p.setPen(QPen(QColor(230, 220, 120), 1.2, Qt::DashLine));
        p.drawLine(QPointF(0, street + (h - street) * 0.5), QPointF(w, street + (h - street) * 0.5));
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 140; ++i) {
            p.setBrush(QColor(255, 220, 150, int(rng.range(20, 70))));
            p.drawRect(QRectF(rng.range(0, w), rng.range(street + 2, h), rng.range(0.6, 1.5), rng.range(3, 12)));
        }
        for (int i = 0; i < 7; ++i)
            s.streetLamp({rng.range(0, w), street + 4}, rng.range(50, 70), QColor(255, 230, 150));
        // Cars start 12 below the street line, where the paving ends, and stop 4 short of the
        // bottom edge.
        for (int i = 0; i < 6; ++i)
            s.car({rng.range(-20, w - 40), street + rng.range(12, h - street - 4)}, rng.range(40, 60),
                  Colours::pick({QColor(200, 40, 40), QColor(40, 90, 200), QColor(230, 200, 40), QColor(200, 200, 210)}, rng),
                  QColor(255, 250, 210));
        // Trees in planters and pedestrians' umbrellas for clutter.
        for (int i = 0; i < 5; ++i)
            s.bush({rng.range(0, w), street + 3}, rng.range(10, 18), {QColor(30, 70, 50), QColor(40, 90, 60)});
        s.pebbles({0, street, w, h - street}, 120, {QColor(60, 60, 80), QColor(90, 80, 100)}, 1.5);
        // People out for the evening, under umbrellas on the pavement.
        for (int i = 0; i < 34; ++i) {
            // y is where the feet touch the ground, and 4 to 12 keeps it on the paving. The figure
            // is built upwards from there in multiples of size, so it scales as a whole.
            const double x = rng.range(0, w), y = street + rng.range(4, 12);
            const double size = rng.range(5, 7);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 90));
            p.drawEllipse(QPointF(x + 2, y + 0.5), size * 0.6, size * 0.15);
            p.setBrush(Colours::pick({QColor(40, 40, 60), QColor(90, 40, 50), QColor(60, 70, 90), QColor(110, 90, 60)}, rng));
            p.drawRoundedRect(QRectF(x - size * 0.25, y - size * 1.6, size * 0.5, size * 1.6), 1, 1);
            p.setBrush(QColor(220, 180, 150));
            p.drawEllipse(QPointF(x, y - size * 1.8), size * 0.18, size * 0.2);
            if (rng.chance(0.6)) {
                p.setBrush(Colours::pick({QColor(200, 40, 60), QColor(40, 40, 50), QColor(60, 120, 200), QColor(230, 200, 40)}, rng));
                // Qt counts these angles in sixteenths of a degree, anticlockwise from three
                // o'clock, so this fills the upper half of the ellipse. With size 5 the canopy
                // spans y - 13 to y - 10, and its flat edge meets the top of the head.
                p.drawPie(QRectF(x - size * 0.8, y - size * 2.6, size * 1.6, size * 1.2), 0, 180 * 16);
            }
        }
    }
};

} // namespace

// The class sits in an unnamed namespace, so other source files obtain it through this function,
// and the caller owns the result.
std::unique_ptr<Theme> makeNightCityTheme() { return std::make_unique<NightCityTheme>(); }

} // namespace zorvik::art
