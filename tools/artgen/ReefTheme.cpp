/*
 * Paints an underwater scene by laying far things down first so that nearer ones cover them. Light
 * and drifting creatures come first, then two hazy ridges, the sand, the crowded reef and the
 * fish, with bubbles over the lot. The outline returned for the sand is kept so that ripple marks
 * can follow its slopes. The dense shoals, pale and far or bright and near, go through one static
 * helper that shares the scenery's painter and random source, so the order of calls affects both
 * the layering and the later random choices.
 */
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
        // Each ray is a four-sided shape that leans right and widens with depth. Its lower right
        // corner is at least 80 from x and its lower left at most 70, so the sides don't cross.
        // The low alpha of 26 lets overlapping rays add up to brighter bands.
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
        // Caustic light near the surface and far shoals fading into the blue, for depth.
        s.ripples({0, 0, w, h * 0.3}, 900, {QColor(230, 255, 255, 70), QColor(200, 250, 255, 50)}, 10, 4);
        for (int sh = 0; sh < 10; ++sh)
            school(s, {rng.range(0, w), rng.range(h * 0.08, h * 0.55)}, rng.range(40, 90), rng.range(18, 30), 40, 1.6, 3,
                   Colours::alpha(QColor(40, 110, 150), 0.55), rng.chance(0.5));
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 1500; ++i) {
            p.setBrush(QColor(220, 255, 255, int(rng.range(40, 140))));
            const double r = rng.range(0.2, 0.7);
            p.drawEllipse(QPointF(rng.range(0, w), rng.range(0, h)), r, r);
        }
        // Jellyfish drifting in the open water.
        for (int i = 0; i < 6; ++i) {
            const QPointF c(rng.range(20, w - 20), rng.range(h * 0.1, h * 0.5));
            const double r = rng.range(7, 14);
            const QColor bell = Colours::pick({QColor(255, 180, 220, 150), QColor(200, 170, 255, 150), QColor(255, 220, 170, 150)}, rng);
            p.setPen(QPen(Colours::alpha(bell, 0.5), 0.5));
            p.setBrush(Qt::NoBrush);
            // The tentacles go down before the bell, whose flat edge lies at c.y, where they
            // start. Six of them, 0.32 r apart, spread evenly from -0.8 r to 0.8 r.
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
            // The head, at -22, points left. Head and flippers are drawn before the shell so that
            // it covers their inner ends; they have no outline because the jellyfish loop leaves
            // Qt::NoPen set.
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
        // This ridge's outline is kept because the ripple marks below look up the height of the
        // sand at their own x.
        const auto sand = s.ridge(h * 0.78, 14, 0.5, QColor(230, 210, 160), QColor(200, 170, 120), h,
                                  {QColor(180, 150, 100), QColor(250, 235, 200), QColor(210, 180, 140)}, 3000);
        p.setPen(QPen(QColor(170, 140, 100, 120), 0.5));
        for (int i = 0; i < 150; ++i) {
            const double x = rng.range(0, w), y = Scenery::heightAt(sand, x) + rng.range(4, h * 0.2);
            QPainterPath r;
            r.moveTo(x, y);
            // The control point is 1.5 above the ends, but a quadratic curve rises only half as
            // far, so the mark is a shallow arch 0.75 high.
            r.quadTo(x + 5, y - 1.5, x + 10, y);
            p.drawPath(r);
        }
        // A crowded reef: sponges, anemones, small coral heads and shells, smaller further back.
        {
            const std::vector<QColor> reefColours{QColor(240, 120, 110), QColor(250, 170, 90), QColor(220, 100, 170), QColor(160, 120, 220),
                                                  QColor(250, 215, 100), QColor(90, 180, 170), QColor(200, 80, 60)};
            for (int i = 0; i < 700; ++i) {
                // One number stands for nearness, 0 far and 1 near, and drives position, size,
                // brightness and haze together. At 0 an item sits at 0.6 h, is 1.5 in size and
                // gets a haze weight of 0.7; at 0.25 the weight is 0.315, and from about 0.45 on
                // it is zero. At 1 the size is between 5.1 and 9.3.
                const double depth = rng.unit();
                const QPointF c(rng.range(-10, w + 10), h * (0.6 + 0.4 * depth));
                const double size = 1.5 + 6 * depth * rng.range(0.6, 1.3);
                // Further back the water's blue veils the colours.
                const QColor col = Colours::mix(Colours::shade(Colours::pick(reefColours, rng), 0.75 + 0.35 * depth), QColor(40, 115, 155),
                                                0.7 * std::max(0.0, 1 - depth * 2.2));
                const int kind = rng.integer(0, 3);
                p.setPen(Qt::NoPen);
                if (kind == 0) {   // a sponge tube
                    p.setBrush(col);
                    p.drawRoundedRect(QRectF(c.x() - size * 0.4, c.y() - size * 1.8, size * 0.8, size * 1.8), size * 0.3, size * 0.3);
                    p.setBrush(Colours::shade(col, 0.5));
                    p.drawEllipse(QPointF(c.x(), c.y() - size * 1.75), size * 0.3, size * 0.12);
                } else if (kind == 1) {   // an anemone
                    // The floor of 0.3 keeps far anemones visible: a size of 1.5 would otherwise
                    // give a pen only 0.18 wide.
                    p.setPen(QPen(col, std::max(0.3, size * 0.12), Qt::SolidLine, Qt::RoundCap));
                    for (int k = 0; k < 9; ++k) {
                        // Angles are negative because y grows downwards, so the nine arms point
                        // up. They run from 18 to 162 degrees in steps of 18, and k = 4 stands
                        // upright.
                        const double a = -3.1416 * (0.1 + 0.8 * k / 8.0);
                        p.drawLine(c, c + QPointF(std::cos(a) * size, std::sin(a) * size * 1.2));
                    }
                    p.setPen(Qt::NoPen);
                } else if (kind == 2) {   // a coral head
                    p.setBrush(Colours::shade(col, 0.7));
                    p.drawEllipse(c, size, size * 0.7);
                    p.setBrush(col);
                    p.drawEllipse(c - QPointF(size * 0.2, size * 0.2), size * 0.7, size * 0.45);
                    p.setBrush(Colours::shade(col, 1.25));
                    for (int k = 0; k < 5; ++k)
                        p.drawEllipse(c + QPointF(rng.spread(size), -rng.range(0, size * 0.6)), size * 0.12, size * 0.12);
                } else {   // a shell
                    p.setBrush(Colours::shade(QColor(245, 225, 200), rng.range(0.8, 1.1)));
                    p.drawPie(QRectF(c.x() - size * 0.6, c.y() - size * 0.6, size * 1.2, size * 1.2), 0, 180 * 16);
                    p.setPen(QPen(QColor(190, 140, 110), 0.3));
                    for (int k = 1; k < 5; ++k) {
                        // Four ribs at 36, 72, 108 and 144 degrees; leaving out k = 0 and k = 5
                        // avoids lines along the flat edge. Their length of 0.6 size is the radius
                        // of the half disc, so they end on its rim.
                        const double a = 3.1416 * k / 5;
                        p.drawLine(c, c + QPointF(std::cos(a) * size * 0.6, -std::sin(a) * size * 0.6));
                    }
                    p.setPen(Qt::NoPen);
                }
            }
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
            // Seventeen ribs fan out from the base. The middle one rises 70, and each step
            // sideways takes off 3, so the outermost end 40 across and 46 up, which rounds the
            // top.
            for (int k = -8; k <= 8; ++k)
                p.drawLine(base, base + QPointF(k * 5, -70 + std::abs(k) * 3));
            // The cross lines are arcs around the same base, with radii from 9 to 63. Starting at
            // 25 degrees and spanning 130, they end at 155 and so lie evenly about the vertical.
            for (int r = 1; r < 8; ++r)
                p.drawArc(QRectF(base.x() - r * 9, base.y() - r * 9, r * 18, r * 18), 25 * 16, 130 * 16);
        }
        // Shoals of small fish turning together.
        for (int sh = 0; sh < 9; ++sh)
            school(s, {rng.range(0, w), rng.range(h * 0.12, h * 0.7)}, rng.range(50, 110), rng.range(20, 40), 70, 2.5, 5,
                   Colours::pick({QColor(250, 200, 60), QColor(120, 190, 255), QColor(250, 120, 80), QColor(200, 220, 230)}, rng),
                   rng.chance(0.5));
        // The third shoal of Level2 also uses up random draws, so the fish, starfish and pebbles
        // after it come out differently too.
        const int shoals = picture == Picture::Level2 ? 3 : 2;
        for (int sh = 0; sh < shoals; ++sh) {
            const QPointF c(rng.range(60, w - 60), rng.range(h * 0.15, h * 0.6));
            // Direction and colour are drawn once per shoal, outside the inner loop, so its nine
            // fish match. The single fish further down draw their own.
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
        s.pebbleField({0, h * 0.8, w, h * 0.2}, 600, {QColor(240, 230, 210), QColor(200, 180, 150), QColor(250, 200, 190), QColor(170, 150, 130)}, 0.6, 3.5);
        s.pebbles({0, h * 0.82, w, h * 0.18}, 250, {QColor(240, 230, 210), QColor(200, 180, 150), QColor(250, 200, 190)}, 1.6);
        // Bubbles come last so that they float in front of the whole scene.
        s.bubbles({0, 0, w, h}, 260);
    }

private:
    // A shoal: many small fish facing one way inside an oval, each a body and a tail.
    static void school(Scenery& s, QPointF centre, double rx, double ry, int count, double minSize, double maxSize,
                       const QColor& colour, bool left)
    {
        auto& rng = s.rng();
        auto& p = s.painter();
        p.setPen(Qt::NoPen);
        const double dir = left ? -1 : 1;
        for (int i = 0; i < count; ++i) {
            // The square root spreads the fish evenly over the area. A draw of 0.25 gives d = 0.5,
            // so a quarter of the fish fall within half the radius, which holds a quarter of the
            // oval; without it half of them would crowd there.
            const double a = rng.range(0, 6.2832), d = std::sqrt(rng.unit());
            const QPointF c = centre + QPointF(std::cos(a) * rx * d, std::sin(a) * ry * d);
            const double size = rng.range(minSize, maxSize);
            const QColor body = Colours::shade(colour, rng.range(0.85, 1.15));
            p.setBrush(body);
            p.drawEllipse(c, size, size * 0.38);
            // The tail lies behind the body, opposite to dir. For size 4 facing left its tip is at
            // x + 3.2, inside the body's end at x + 4, so no gap shows, and its two corners are at
            // x + 6.
            const QPointF tail[3] = {c + QPointF(-dir * size * 0.8, 0), c + QPointF(-dir * size * 1.5, -size * 0.4),
                                     c + QPointF(-dir * size * 1.5, size * 0.4)};
            p.drawPolygon(tail, 3);
            p.setBrush(Colours::shade(body, 1.3));
            p.drawEllipse(c + QPointF(0, -size * 0.12), size * 0.7, size * 0.12);
        }
    }
};

} // namespace

// The caller owns the new theme and sees it only through the Theme interface, as the class is
// local to this source file.
std::unique_ptr<Theme> makeReefTheme() { return std::make_unique<ReefTheme>(); }

} // namespace zorvik::art
