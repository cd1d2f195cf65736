#include "Theme.h"

#include <cmath>

namespace zorvik::art {

namespace {

// A glacier: icy peaks with snow caps, a frozen bay with icebergs, snowy firs, penguins and an
// igloo camp; the third level and the about page under an aurora.
class GlacierTheme : public Theme {
public:
    void paint(Scenery& s, Picture picture) override
    {
        auto& rng = s.rng();
        const double w = s.width(), h = s.height();
        const bool night = picture == Picture::Level3 || picture == Picture::AboutPage;
        if (night) {
            s.verticalGradient({0, 0, w, h * 0.6}, {QColor(8, 20, 50), QColor(20, 60, 100), QColor(60, 120, 150)});
            s.stars({0, 0, w, h * 0.4}, 420, QColor(240, 245, 255));
            auto& p = s.painter();
            p.setPen(Qt::NoPen);
            for (int band = 0; band < 3; ++band) {
                const double base = h * (0.12 + band * 0.06);
                for (double x = 0; x < w; x += 1.5) {
                    const double y = base + std::sin(x * 0.011 + band) * 25 + std::sin(x * 0.031 + band * 2) * 8;
                    QLinearGradient g(x, y - 50, x, y + 10);
                    g.setColorAt(0, QColor(80, 255, 170, 0));
                    g.setColorAt(0.7, QColor(90, 255, 170, 60 - band * 12));
                    g.setColorAt(1, QColor(120, 200, 255, 0));
                    p.setBrush(g);
                    p.drawRect(QRectF(x, y - 50, 1.6, 60));
                }
            }
        } else {
            s.verticalGradient({0, 0, w, h * 0.6}, {QColor(110, 170, 230), QColor(180, 215, 240), QColor(235, 245, 252)});
            s.glow({w * rng.range(0.1, 0.9), h * 0.12}, 80, QColor(255, 255, 240, 200));
            for (int i = 0; i < 4; ++i)
                s.cloud({rng.range(0, w), rng.range(h * 0.05, h * 0.2)}, rng.range(40, 80), QColor(250, 252, 255), QColor(190, 210, 230));
        }
        const std::vector<QColor> iceSpeck{QColor(150, 180, 210), QColor(200, 220, 240), QColor(110, 140, 180)};
        const auto far = s.ridge(h * 0.32, 60, 0.6, QColor(150, 175, 210), QColor(120, 150, 190), h, iceSpeck, 600);
        s.snowCaps(far, 30, QColor(245, 250, 255, 230));
        const auto near = s.ridge(h * 0.42, 45, 0.62, QColor(120, 150, 190), QColor(90, 120, 165), h, iceSpeck, 1200);
        s.snowCaps(near, 22, QColor(240, 248, 255));
        // Crevasses on the glacier tongue.
        auto& p = s.painter();
        p.setPen(QPen(QColor(70, 110, 160, 160), 0.6));
        for (int i = 0; i < 50; ++i) {
            const double x = rng.range(0, w);
            const double y = Scenery::heightAt(near, x) + rng.range(10, 60);
            p.drawLine(QPointF(x, y), QPointF(x + rng.spread(8), y + rng.range(3, 12)));
        }
        // The frozen bay.
        const double shore = h * 0.58;
        s.verticalGradient({0, shore, w, h * 0.14}, {QColor(40, 90, 140), QColor(70, 140, 190)});
        p.setPen(QPen(QColor(200, 230, 250, 120), 0.5));
        for (int i = 0; i < 120; ++i) {
            const double x = rng.range(0, w), y = rng.range(shore, shore + h * 0.14);
            p.drawLine(QPointF(x, y), QPointF(x + rng.range(3, 14), y));
        }
        for (int i = 0; i < 6; ++i)
            s.iceberg({rng.range(0, w), shore + rng.range(h * 0.03, h * 0.12)}, rng.range(30, 80), rng.range(15, 45),
                      QColor(250, 253, 255), QColor(130, 180, 220));
        // Snowfield in front.
        const auto field = s.ridge(h * 0.73, 12, 0.5, QColor(235, 243, 252), QColor(200, 220, 240), h,
                                   {QColor(180, 205, 235), QColor(255, 255, 255), QColor(160, 190, 225)}, 2500);
        (void)field;
        const std::vector<QColor> needles{QColor(30, 80, 70), QColor(40, 100, 80), QColor(25, 65, 60)};
        for (int i = 0; i < 9; ++i)
            s.conifer({rng.range(0, w), h * rng.range(0.72, 0.95)}, rng.range(60, 130), needles, QColor(80, 60, 40),
                      QColor(245, 250, 255));
        if (picture != Picture::Level2)
            s.igloo({w * rng.range(0.55, 0.8), h * 0.86}, rng.range(28, 40));
        for (int i = 0; i < 7; ++i)
            s.penguin({rng.range(0, w), h * rng.range(0.78, 0.98)}, rng.range(12, 22));
        s.pebbles({0, h * 0.8, w, h * 0.2}, 80, {QColor(120, 130, 150), QColor(90, 100, 120)}, 2.5);
        // Snowflakes at every scale.
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 900; ++i) {
            const double r = rng.range(0.3, 1.4);
            p.setBrush(QColor(255, 255, 255, int(rng.range(120, 240))));
            p.drawEllipse(QPointF(rng.range(0, w), rng.range(0, h)), r, r);
        }
    }
};

} // namespace

std::unique_ptr<Theme> makeGlacierTheme() { return std::make_unique<GlacierTheme>(); }

} // namespace zorvik::art
