/*
 * Paints a glacier scene from back to front: sky, two mountain ranges, a frozen bay, a snowfield
 * with firs and camp, and falling snow over it all. Later steps cover earlier ones, so moving one
 * changes what hides what. The skylines returned for the two ranges are kept, because snow caps,
 * gullies, ledges and crevasses are placed along them. Picture chooses night or day and whether
 * the igloo appears; at night the mountain colours are darkened to suit the sky.
 */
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
                // The three bands start at 0.12, 0.18 and 0.24 h, and each is fainter than the one
                // above it, with a peak alpha of 60, 48 and 36.
                const double base = h * (0.12 + band * 0.06);
                for (double x = 0; x < w; x += 1.5) {
                    // Two sines of different length add up to a swing of at most 33 either way.
                    // The band number shifts their phase, so the curtains do not run parallel.
                    const double y = base + std::sin(x * 0.011 + band) * 25 + std::sin(x * 0.031 + band * 2) * 8;
                    // Each column needs its own gradient because the glow follows y. It is
                    // brightest at 0.7 of the 60 high strip, which is y - 8, and fades to nothing
                    // at both ends, so no hard edge shows.
                    QLinearGradient g(x, y - 50, x, y + 10);
                    g.setColorAt(0, QColor(80, 255, 170, 0));
                    g.setColorAt(0.7, QColor(90, 255, 170, 60 - band * 12));
                    g.setColorAt(1, QColor(120, 200, 255, 0));
                    p.setBrush(g);
                    // The columns are 1.6 wide but 1.5 apart; the small overlap closes the seams.
                    p.drawRect(QRectF(x, y - 50, 1.6, 60));
                }
            }
        } else {
            s.verticalGradient({0, 0, w, h * 0.6}, {QColor(110, 170, 230), QColor(180, 215, 240), QColor(235, 245, 252)});
            s.glow({w * rng.range(0.1, 0.9), h * 0.12}, 80, QColor(255, 255, 240, 200));
            // High streaks of ice cloud, then small cumulus lower down.
            auto& p = s.painter();
            // Keeps outlines off the streaks, which are so thin that a pen line would swamp them.
            p.setPen(Qt::NoPen);
            for (int i = 0; i < 70; ++i) {
                p.setBrush(QColor(255, 255, 255, int(rng.range(30, 90))));
                p.drawEllipse(QPointF(rng.range(0, w), rng.range(h * 0.02, h * 0.25)), rng.range(15, 60), rng.range(0.8, 2.5));
            }
            s.cloudField({0, h * 0.03, w, h * 0.28}, 50, QColor(252, 253, 255), QColor(190, 205, 228), 5, 20);
            for (int i = 0; i < 3; ++i)
                s.cloud({rng.range(0, w), rng.range(h * 0.05, h * 0.2)}, rng.range(40, 80), QColor(250, 252, 255), QColor(190, 210, 230));
        }
        const std::vector<QColor> iceSpeck{QColor(150, 180, 210), QColor(200, 220, 240), QColor(110, 140, 180)};
        // A factor for Colours::shade: 1.0 leaves a colour as it is, 0.62 takes it down to 62
        // percent of its brightness. It goes to the rock colours, while the snow caps keep theirs.
        const double dim = night ? 0.62 : 1.0;
        // The far range has to come before the near one, whose skyline is set lower, at 0.42 h
        // against 0.32 h, so that its peaks stay visible behind.
        const auto far = s.ridge(h * 0.32, 60, 0.6, Colours::shade(QColor(150, 175, 210), dim), Colours::shade(QColor(120, 150, 190), dim), h, iceSpeck, 4000);
        s.snowCaps(far, 30, QColor(245, 250, 255, 230));
        const auto near = s.ridge(h * 0.42, 45, 0.62, Colours::shade(QColor(120, 150, 190), dim), Colours::shade(QColor(90, 120, 165), dim), h, iceSpeck, 7000);
        s.snowCaps(near, 22, QColor(240, 248, 255));
        // Rock faces and shadowed gullies on the slopes.
        auto& p = s.painter();
        p.setPen(Qt::NoPen);
        for (const auto* line : {&far, &near}) {
            for (int i = 0; i < 300; ++i) {
                const double x = rng.range(0, w);
                // Starting at least 2 below the skyline at this x keeps the marks on the rock and
                // off the sky.
                const double y = Scenery::heightAt(*line, x) + rng.range(2, 70);
                const double len = rng.range(6, 26);
                const double lean = rng.spread(len * 0.5);
                QPainterPath gully;
                gully.moveTo(x, y);
                // At half its length the control point has taken up only 0.3 of the lean, so the
                // gully starts steep and bends away towards its foot.
                gully.quadTo(x + lean * 0.3, y + len * 0.5, x + lean, y + len);
                // About four in five are dark gullies, the others pale streaks of snow.
                const bool shadow = rng.chance(0.8);
                p.setPen(QPen(shadow ? QColor(70, 85, 120, int(rng.range(40, 90))) : QColor(240, 248, 255, int(rng.range(60, 120))),
                              rng.range(0.5, 1.8), Qt::SolidLine, Qt::RoundCap));
                // An open curve would still be filled if a brush were set.
                p.setBrush(Qt::NoBrush);
                p.drawPath(gully);
            }
        }
        p.setPen(Qt::NoPen);
        // Rock buttresses and snowfields on the near range.
        for (const auto* line : {&far, &near}) {
            for (int i = 0; i < 150; ++i) {
                const double x = rng.range(0, w);
                const double y = Scenery::heightAt(*line, x) + rng.range(4, 80);
                const double len = rng.range(6, 24);
                const double slope = rng.spread(0.25);
                QPolygonF ledge;
                // Five points give four short pieces. With len 20 and slope 0.25 the ledge drops 5
                // from end to end, and the small spread at each point roughens it.
                for (int k = 0; k <= 4; ++k)
                    ledge << QPointF(x + len * k / 4, y + len * k / 4 * slope + rng.spread(0.7));
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(Colours::alpha(Colours::shade(QColor(70, 80, 110), dim), 0.6), rng.range(0.5, 1.1), Qt::SolidLine, Qt::RoundCap));
                p.drawPolyline(ledge);
                p.setPen(QPen(Colours::alpha(QColor(245, 250, 255), 0.8 * dim), rng.range(0.4, 0.9), Qt::SolidLine, Qt::RoundCap));
                // The same points again, 1.1 higher, so the snow lies along the top of the ledge
                // and follows each of its bends.
                p.drawPolyline(ledge.translated(0, -1.1));
            }
        }
        p.setPen(Qt::NoPen);
        // Crevasses on the glacier tongue.
        p.setPen(QPen(QColor(70, 110, 160, 160), 0.6));
        for (int i = 0; i < 50; ++i) {
            const double x = rng.range(0, w);
            // Uses only the near skyline, so the cracks start 10 to 60 below the front range's
            // edge.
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
        s.ripples({0, shore, w, h * 0.14}, 1400, {QColor(150, 200, 235, 170), QColor(25, 60, 100, 160), QColor(90, 150, 200, 170)}, 2, 9);
        // Drifting floes, small far out and larger by the shore.
        s.pebbleField({0, shore + 2, w, h * 0.13}, 260, {QColor(235, 245, 252), QColor(200, 225, 245), QColor(170, 205, 235)}, 0.8, 6,
                      [](QPointF, const QColor& c) { return c; });
        // 0.03 to 0.12 h below the shore keeps the place of each berg within the 0.14 h of water.
        for (int i = 0; i < 8; ++i)
            s.iceberg({rng.range(0, w), shore + rng.range(h * 0.03, h * 0.12)}, rng.range(30, 80), rng.range(15, 45),
                      QColor(250, 253, 255), QColor(130, 180, 220));
        // Snowfield in front.
        const auto field = s.ridge(h * 0.73, 12, 0.5, QColor(235, 243, 252), QColor(200, 220, 240), h,
                                   {QColor(180, 205, 235), QColor(255, 255, 255), QColor(160, 190, 225)}, 2500);
        (void)field;
        // Wind-carved snow: drifts in blue shadow, crusted ridges, lumps of ice, stones through the snow.
        for (int i = 0; i < 20; ++i)
            s.pool({rng.range(0, w), h * rng.range(0.76, 1.0)}, rng.range(40, 100), rng.range(8, 18), QColor(110, 140, 200, 70));
        // Starts at the same 0.73 h as the snowfield, so the ripples lie on snow and not on the
        // bay.
        s.ripples({0, h * 0.73, w, h * 0.27}, 3600, {QColor(255, 255, 255, 220), QColor(150, 175, 215, 170), QColor(190, 210, 240, 200)}, 3, 18);
        s.pebbleField({0, h * 0.74, w, h * 0.26}, 700, {QColor(245, 250, 255), QColor(205, 222, 245), QColor(180, 200, 230)}, 1, 7);
        // A second, sparser pass in dark tones: 120 stones on top of 700 lumps of ice.
        s.pebbleField({0, h * 0.74, w, h * 0.26}, 120, {QColor(110, 115, 130), QColor(85, 90, 105), QColor(140, 140, 150)}, 0.8, 4.5);
        // A far line of snowy firs along the shore.
        {
            // Small firs of 10 to 22 go in before the large ones of 60 to 130, so the near trees
            // stand in front of the far line.
            const std::vector<QColor> farNeedles{QColor(60, 95, 100), QColor(70, 110, 110)};
            for (int i = 0; i < 60; ++i)
                s.conifer({rng.range(0, w), h * rng.range(0.735, 0.76)}, rng.range(10, 22), farNeedles, QColor(80, 70, 60),
                          QColor(240, 248, 255));
        }
        const std::vector<QColor> needles{QColor(30, 80, 70), QColor(40, 100, 80), QColor(25, 65, 60)};
        for (int i = 0; i < 14; ++i)
            s.conifer({rng.range(0, w), h * rng.range(0.72, 0.95)}, rng.range(60, 130), needles, QColor(80, 60, 40),
                      QColor(245, 250, 255));
        if (picture != Picture::Level2)
            s.igloo({w * rng.range(0.55, 0.8), h * 0.86}, rng.range(28, 40));
        // Snow mounds, a sled and a fishing hole.
        for (int i = 0; i < 14; ++i) {
            const QPointF c(rng.range(0, w), h * rng.range(0.74, 0.98));
            const double r = rng.range(8, 22);
            // The light comes from the upper left, and a radius of 1.6 r carries the shading to
            // the far side of the mound.
            QRadialGradient g(c - QPointF(r * 0.4, r * 0.5), r * 1.6);
            g.setColorAt(0, QColor(255, 255, 255));
            g.setColorAt(1, QColor(190, 210, 235));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            // Qt counts angles in sixteenths of a degree, so this is the upper half of the ellipse
            // with its flat side on the snow. For r = 10 the mound is 20 wide and 6 high.
            p.drawPie(QRectF(c.x() - r, c.y() - r * 0.6, 2 * r, 1.2 * r), 0, 180 * 16);
        }
        {
            // Sled, hole and rod are all placed from this point and move together. The margin of
            // 80 on the right leaves room for the sled, which reaches 44 to that side.
            const QPointF sled(rng.range(40, w - 80), h * rng.range(0.82, 0.92));
            p.setPen(QPen(QColor(120, 70, 40), 1.2));
            p.drawLine(sled, sled + QPointF(40, 0));
            // Runs from the lowest point through the right side to the top, which bends the front
            // of the runner upwards.
            p.drawArc(QRectF(sled.x() + 36, sled.y() - 6, 8, 6), -90 * 16, 180 * 16);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(170, 40, 40));
            p.drawRect(QRectF(sled.x() + 4, sled.y() - 9, 30, 7));
            p.setBrush(QColor(60, 110, 170));
            p.drawEllipse(sled + QPointF(-60, 4), 12, 4);
            p.setPen(QPen(QColor(90, 70, 50), 0.8));
            p.drawLine(sled + QPointF(-52, 4), sled + QPointF(-40, -14));
            p.setPen(QPen(QColor(220, 220, 220), 0.3));
            // From the tip of the rod back down to a point inside the hole, which spans -72 to
            // -48.
            p.drawLine(sled + QPointF(-40, -14), sled + QPointF(-56, 4));
        }
        for (int i = 0; i < 16; ++i)
            s.penguin({rng.range(0, w), h * rng.range(0.78, 0.98)}, rng.range(12, 22));
        s.pebbles({0, h * 0.8, w, h * 0.2}, 80, {QColor(120, 130, 150), QColor(90, 100, 120)}, 2.5);
        // Snowflakes at every scale.
        p.setPen(Qt::NoPen);
        // Comes last, over the whole height, because the snow falls in front of everything else.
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
