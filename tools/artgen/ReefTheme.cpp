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
        // Jellyfish drifting in the open water.
        for (int i = 0; i < 6; ++i) {
            const QPointF c(rng.range(20, w - 20), rng.range(h * 0.1, h * 0.5));
            const double r = rng.range(7, 14);
            const QColor bell = Colours::pick({QColor(255, 180, 220, 150), QColor(200, 170, 255, 150), QColor(255, 220, 170, 150)}, rng);
            p.setPen(QPen(Colours::alpha(bell, 0.5), 0.5));
            p.setBrush(Qt::NoBrush);
            for (int k = 0; k < 6; ++k) {
                QPainterPath t;
                const QPointF from = c + QPointF(-r * 0.8 + k * r * 0.32, 0);
                t.moveTo(from);
                t.cubicTo(from + QPointF(3, r), from + QPointF(-3, r * 1.8), from + QPointF(rng.spread(3), r * 2.6));
                p.drawPath(t);
            }
            p.setPen(Qt::NoPen);
            p.setBrush(bell);
            p.drawPie(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0, 180 * 16);
            p.setBrush(QColor(255, 255, 255, 90));
            p.drawEllipse(c + QPointF(-r * 0.3, -r * 0.5), r * 0.25, r * 0.15);
        }
        // A turtle gliding past.
        {
            const QPointF t(rng.range(80, w - 80), rng.range(h * 0.2, h * 0.45));
            p.setBrush(QColor(120, 150, 90));
            p.drawEllipse(t + QPointF(-22, 0), 6, 5);
            p.drawEllipse(t + QPointF(-10, -10), 10, 4);
            p.drawEllipse(t + QPointF(-10, 10), 10, 4);
            p.drawEllipse(t + QPointF(12, -8), 6, 3);
            p.drawEllipse(t + QPointF(12, 8), 6, 3);
            QRadialGradient shell(t - QPointF(4, 4), 20);
            shell.setColorAt(0, QColor(170, 140, 70));
            shell.setColorAt(1, QColor(90, 70, 30));
            p.setBrush(shell);
            p.drawEllipse(t, 16, 12);
            p.setPen(QPen(QColor(70, 50, 20), 0.6));
            p.setBrush(Qt::NoBrush);
            for (int k = -1; k <= 1; ++k)
                p.drawEllipse(t + QPointF(k * 8, 0), 4, 5);
            p.setPen(Qt::NoPen);
        }
        // Distant reef silhouette and the sand.
        s.ridge(h * 0.5, 35, 0.6, QColor(60, 140, 170), QColor(40, 110, 150), h, {QColor(80, 160, 180), QColor(40, 100, 140)}, 900);
        s.ridge(h * 0.58, 30, 0.6, QColor(40, 110, 150), QColor(30, 90, 130), h, {QColor(60, 140, 170), QColor(30, 80, 120)}, 900);
        for (int i = 0; i < 12; ++i)
            s.coral({rng.range(0, w), h * rng.range(0.6, 0.7)}, rng.range(25, 45), QColor(70, 130, 160));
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
        for (int i = 0; i < 18; ++i)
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
