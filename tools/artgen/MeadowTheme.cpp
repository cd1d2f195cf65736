#include "Theme.h"

namespace zorvik::art {

namespace {

// A summer meadow: blue sky, rolling green hills, a farm, trees, a pond and flowers everywhere.
class MeadowTheme : public Theme {
public:
    void paint(Scenery& s, Picture picture) override
    {
        auto& rng = s.rng();
        const double w = s.width(), h = s.height();
        const int variant = int(picture);
        s.verticalGradient({0, 0, w, h * 0.6}, {QColor(60, 150, 240), QColor(140, 200, 250), QColor(215, 238, 250)});
        s.glow({w * rng.range(0.6, 0.9), h * 0.1}, 90, QColor(255, 250, 210, 220));
        for (int i = 0; i < 6; ++i)
            s.cloud({rng.range(0, w), rng.range(h * 0.05, h * 0.25)}, rng.range(40, 90), QColor(255, 255, 255),
                    QColor(185, 205, 225));
        const std::vector<QColor> hillSpeck{QColor(90, 140, 60), QColor(150, 190, 80), QColor(70, 110, 50)};
        s.ridge(h * 0.38, 25, 0.55, QColor(120, 160, 130), QColor(140, 180, 120), h, hillSpeck, 300);
        const auto mid = s.ridge(h * 0.48, 22, 0.5, QColor(130, 185, 70), QColor(100, 160, 50), h, hillSpeck, 1500);
        const std::vector<QColor> leaves{QColor(70, 140, 40), QColor(110, 170, 50), QColor(50, 110, 35), QColor(140, 190, 70)};
        const QColor bark(100, 70, 40);
        // Distant tree line and a farm on the hill.
        for (int i = 0; i < 14; ++i) {
            const double x = rng.range(0, w);
            s.deciduousTree({x, Scenery::heightAt(mid, x) + 4}, rng.range(22, 38), leaves, bark);
        }
        if (variant != 1) {
            const double hx = rng.range(w * 0.35, w * 0.65);
            const double by = Scenery::heightAt(mid, hx) + 10;
            s.house({hx, by - 40, 70, 40}, QColor(200, 60, 50), QColor(120, 70, 50), QColor(150, 200, 230));
            s.house({hx + 85, by - 26, 40, 26}, QColor(240, 225, 190), QColor(160, 60, 40), QColor(150, 200, 230));
        }
        const auto front = s.ridge(h * 0.64, 14, 0.6, QColor(120, 180, 60), QColor(80, 140, 40), h, hillSpeck, 2500);
        if (variant == 1 || variant == 4)
            s.pond({w * rng.range(0.45, 0.6), h * 0.66, w * 0.3, h * 0.12}, QColor(40, 120, 180), QColor(140, 210, 240));
        s.fence(h * 0.7, rng.range(-20, w * 0.2), rng.range(w * 0.4, w * 0.6), QColor(190, 150, 100));
        for (int i = 0; i < 4 + variant % 3; ++i) {
            const double x = rng.range(0, w);
            s.deciduousTree({x, h * rng.range(0.66, 0.8)}, rng.range(90, 170), leaves, bark);
        }
        s.grass({0, h * 0.62, w, h * 0.38}, 4200, {QColor(90, 160, 40), QColor(130, 190, 60), QColor(60, 120, 30), QColor(160, 200, 80)}, 12);
        for (int i = 0; i < 5; ++i)
            s.rock({rng.range(0, w), rng.range(h * 0.75, h * 0.97)}, rng.range(8, 20), QColor(140, 135, 125));
        for (int i = 0; i < 5; ++i)
            s.bush({rng.range(0, w), rng.range(h * 0.72, h * 0.98)}, rng.range(14, 30), leaves);
        // Sunflowers along one side.
        for (int i = 0; i < 7; ++i) {
            const double x = (variant % 2 ? w * 0.75 : w * 0.05) + rng.range(0, w * 0.2);
            s.flowers({x, h * rng.range(0.62, 0.72), 1, 1}, 1, {QColor(250, 200, 40)}, QColor(110, 60, 20), 6);
        }
        s.flowers({0, h * 0.64, w, h * 0.36}, 340, {QColor(250, 250, 250), QColor(240, 80, 90), QColor(250, 210, 60),
                                                    QColor(180, 120, 230), QColor(90, 140, 240)}, QColor(250, 220, 80), 2.2);
        for (int i = 0; i < 6; ++i)
            s.butterfly({rng.range(0, w), rng.range(h * 0.4, h * 0.9)}, rng.range(3, 5),
                        Colours::pick({QColor(250, 160, 40), QColor(240, 240, 120), QColor(120, 170, 250)}, rng));
        for (int i = 0; i < 5; ++i)
            s.bird({rng.range(0, w), rng.range(h * 0.05, h * 0.3)}, rng.range(3, 6), QColor(50, 50, 60));
        (void)front;
    }
};

} // namespace

std::unique_ptr<Theme> makeMeadowTheme() { return std::make_unique<MeadowTheme>(); }

} // namespace zorvik::art
