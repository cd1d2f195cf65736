#include "Theme.h"

namespace zorvik::art {

namespace {

// An autumn village: a warm hazy sky, hills, half-timbered houses along a lane, trees in red
// and gold, fallen leaves everywhere, pumpkins, hay bales and fences.
class AutumnVillageTheme : public Theme {
public:
    void paint(Scenery& s, Picture picture) override
    {
        auto& rng = s.rng();
        auto& p = s.painter();
        const double w = s.width(), h = s.height();
        s.verticalGradient({0, 0, w, h * 0.6}, {QColor(120, 160, 210), QColor(230, 200, 170), QColor(250, 215, 160)});
        s.glow({w * rng.range(0.2, 0.8), h * 0.2}, 100, QColor(255, 230, 170, 200));
        for (int i = 0; i < 5; ++i)
            s.cloud({rng.range(0, w), rng.range(h * 0.05, h * 0.22)}, rng.range(40, 80), QColor(255, 240, 225), QColor(210, 170, 160));
        for (int i = 0; i < 9; ++i)
            s.bird({rng.range(0, w), rng.range(h * 0.05, h * 0.3)}, rng.range(3, 5), QColor(60, 40, 40));
        const std::vector<QColor> field{QColor(170, 140, 60), QColor(200, 160, 80), QColor(140, 110, 50)};
        s.ridge(h * 0.38, 28, 0.55, QColor(150, 140, 110), QColor(160, 130, 90), h, field, 400);
        const auto hill = s.ridge(h * 0.5, 20, 0.5, QColor(180, 150, 70), QColor(150, 120, 60), h, field, 1500);
        const std::vector<QColor> autumn{QColor(220, 90, 30), QColor(240, 160, 40), QColor(200, 50, 30), QColor(250, 200, 60), QColor(160, 80, 30)};
        const QColor bark(80, 55, 40);
        for (int i = 0; i < 12; ++i) {
            const double x = rng.range(0, w);
            s.deciduousTree({x, Scenery::heightAt(hill, x) + 5}, rng.range(25, 45), autumn, bark);
        }
        // A church on the hill for the village's skyline.
        const double cx = w * rng.range(0.2, 0.8), cy = Scenery::heightAt(hill, cx) + 6;
        s.house({cx, cy - 45, 34, 45}, QColor(230, 220, 200), QColor(90, 70, 70), QColor(120, 150, 190));
        p.setPen(QPen(QColor(90, 70, 70), 0.6));
        p.setBrush(QColor(230, 220, 200));
        p.drawRect(QRectF(cx + 36, cy - 80, 16, 80));
        QPainterPath spire;
        spire.moveTo(cx + 34, cy - 80);
        spire.lineTo(cx + 44, cy - 115);
        spire.lineTo(cx + 54, cy - 80);
        p.setBrush(QColor(90, 70, 70));
        p.drawPath(spire);
        // The lane of houses.
        const double lane = h * (picture == Picture::Level2 ? 0.68 : 0.64);
        double x = rng.range(-30, 10);
        const std::vector<QColor> walls{QColor(240, 225, 190), QColor(230, 200, 160), QColor(200, 120, 90), QColor(245, 240, 225)};
        const std::vector<QColor> roofs{QColor(150, 60, 40), QColor(110, 70, 60), QColor(170, 90, 50)};
        while (x < w) {
            const double hw = rng.range(55, 95), hh = rng.range(40, 65);
            s.house({x, lane - hh, hw, hh}, Colours::pick(walls, rng), Colours::pick(roofs, rng), QColor(150, 180, 210),
                    rng.chance(0.3));
            // Half-timbering.
            p.setPen(QPen(QColor(90, 60, 40), 1.2));
            p.drawLine(QPointF(x, lane - hh * 0.5), QPointF(x + hw, lane - hh * 0.5));
            p.drawLine(QPointF(x + hw * 0.1, lane - hh), QPointF(x + hw * 0.1, lane));
            p.drawLine(QPointF(x + hw * 0.9, lane - hh), QPointF(x + hw * 0.9, lane));
            x += hw + rng.range(30, 70);
        }
        // The lane itself, cobbled.
        s.verticalGradient({0, lane, w, h - lane}, {QColor(150, 120, 80), QColor(120, 95, 65)});
        p.setPen(QPen(QColor(90, 70, 50), 0.4));
        for (int i = 0; i < 900; ++i) {
            const QPointF c(rng.range(0, w), rng.range(lane, h));
            p.setBrush(Colours::jitter(QColor(160, 130, 95), rng, 0.08));
            p.drawEllipse(c, rng.range(2, 4), rng.range(1.2, 2.2));
        }
        for (int i = 0; i < 5; ++i)
            s.deciduousTree({rng.range(0, w), h * rng.range(0.75, 0.98)}, rng.range(110, 180), autumn, bark);
        s.fence(lane + 14, rng.range(0, w * 0.3), rng.range(w * 0.5, w * 0.8), QColor(160, 120, 80));
        for (int i = 0; i < 7; ++i)
            s.pumpkin({rng.range(0, w), h * rng.range(0.75, 0.97)}, rng.range(7, 13));
        for (int i = 0; i < 3; ++i)
            s.hayBale({rng.range(0, w), h * rng.range(0.72, 0.9)}, rng.range(12, 20));
        s.leaves({0, lane, w, h - lane}, 1600, autumn, 2.6);
        s.leaves({0, 0, w, h}, 120, autumn, 2.2);
    }
};

} // namespace

std::unique_ptr<Theme> makeAutumnVillageTheme() { return std::make_unique<AutumnVillageTheme>(); }

} // namespace zorvik::art
