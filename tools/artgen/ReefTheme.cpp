#include "Theme.h"

#include <cmath>

namespace zorvik::art {

namespace {

// A coral reef: sunlit water with rays, a sandy floor with ripples, branching and brain corals,
// sea fans, swaying weed, shoals of striped fish, starfish, shells and bubbles.
class ReefTheme : public Theme {
public:
    void paint(Scenery& s, Picture picture) override
    {
        auto& rng = s.rng();
        auto& p = s.painter();
        const double w = s.width(), h = s.height();
        s.verticalGradient({0, 0, w, h}, {QColor(90, 210, 230), QColor(30, 140, 190), QColor(15, 70, 130)});
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 8; ++i) {
            const double x = rng.range(-50, w);
            QPainterPath ray;
            ray.moveTo(x, 0);
            ray.lineTo(x + rng.range(15, 40), 0);
            ray.lineTo(x + rng.range(80, 160), h);
            ray.lineTo(x + rng.range(40, 70), h);
            ray.closeSubpath();
            p.setBrush(QColor(230, 255, 255, 26));
            p.drawPath(ray);
        }
        // The shimmering surface.
        p.setPen(QPen(QColor(220, 255, 255, 120), 0.6));
        for (int i = 0; i < 80; ++i) {
            const double x = rng.range(0, w), y = rng.range(0, h * 0.08);
            p.drawLine(QPointF(x, y), QPointF(x + rng.range(5, 20), y + rng.spread(1)));
        }
        // Distant reef silhouette and the sand.
        s.ridge(h * 0.55, 30, 0.6, QColor(40, 110, 150), QColor(30, 90, 130), h, {QColor(60, 140, 170), QColor(30, 80, 120)}, 500);
        const auto sand = s.ridge(h * 0.78, 14, 0.5, QColor(230, 210, 160), QColor(200, 170, 120), h,
                                  {QColor(180, 150, 100), QColor(250, 235, 200), QColor(210, 180, 140)}, 3000);
        p.setPen(QPen(QColor(170, 140, 100, 120), 0.5));
        for (int i = 0; i < 150; ++i) {
            const double x = rng.range(0, w), y = Scenery::heightAt(sand, x) + rng.range(4, h * 0.2);
            QPainterPath r;
            r.moveTo(x, y);
            r.quadTo(x + 5, y - 1.5, x + 10, y);
            p.drawPath(r);
        }
        const std::vector<QColor> corals{QColor(250, 110, 110), QColor(250, 160, 80), QColor(230, 90, 170), QColor(170, 110, 230), QColor(250, 210, 90)};
        for (int i = 0; i < 9; ++i)
            s.brainCoral({rng.range(0, w), h * rng.range(0.74, 0.92)}, rng.range(16, 34), Colours::pick(corals, rng));
        for (int i = 0; i < 16; ++i)
            s.coral({rng.range(0, w), h * rng.range(0.72, 0.99)}, rng.range(40, 110), Colours::pick(corals, rng));
        for (int i = 0; i < 22; ++i)
            s.seaweed({rng.range(0, w), h * rng.range(0.75, 1.0)}, rng.range(40, 120),
                      Colours::pick({QColor(60, 150, 70), QColor(100, 170, 60), QColor(40, 120, 80)}, rng));
        // Sea fans: a lattice on a stalk.
        for (int i = 0; i < 4; ++i) {
            const QPointF base(rng.range(0, w), h * rng.range(0.78, 0.9));
            const QColor fan = Colours::pick({QColor(160, 60, 170), QColor(230, 120, 60)}, rng);
            p.setPen(QPen(fan, 0.6));
            for (int k = -8; k <= 8; ++k)
                p.drawLine(base, base + QPointF(k * 5, -70 + std::abs(k) * 3));
            for (int r = 1; r < 8; ++r)
                p.drawArc(QRectF(base.x() - r * 9, base.y() - r * 9, r * 18, r * 18), 25 * 16, 130 * 16);
        }
        const int shoals = picture == Picture::Level2 ? 3 : 2;
        for (int sh = 0; sh < shoals; ++sh) {
            const QPointF c(rng.range(60, w - 60), rng.range(h * 0.15, h * 0.6));
            const bool left = rng.chance(0.5);
            const QColor body = Colours::pick({QColor(250, 150, 30), QColor(250, 230, 60), QColor(80, 160, 250)}, rng);
            for (int i = 0; i < 9; ++i)
                s.fish(c + QPointF(rng.spread(70), rng.spread(35)), rng.range(6, 10), body, QColor(255, 255, 255), left);
        }
        for (int i = 0; i < 10; ++i)
            s.fish({rng.range(0, w), rng.range(h * 0.1, h * 0.75)}, rng.range(8, 18),
                   Colours::pick({QColor(250, 90, 60), QColor(90, 220, 200), QColor(240, 200, 40), QColor(150, 90, 230)}, rng),
                   QColor(30, 30, 40), rng.chance(0.5));
        for (int i = 0; i < 6; ++i)
            s.starfish({rng.range(0, w), h * rng.range(0.82, 0.98)}, rng.range(6, 11),
                       Colours::pick({QColor(240, 100, 60), QColor(250, 180, 60), QColor(200, 60, 120)}, rng));
        s.pebbles({0, h * 0.82, w, h * 0.18}, 250, {QColor(240, 230, 210), QColor(200, 180, 150), QColor(250, 200, 190)}, 1.6);
        s.bubbles({0, 0, w, h}, 260);
    }
};

} // namespace

std::unique_ptr<Theme> makeReefTheme() { return std::make_unique<ReefTheme>(); }

} // namespace zorvik::art
