#include "Theme.h"

namespace zorvik::art {

namespace {

// A desert: a hot sky, mesas and pyramids far away, rolling dunes with wind ripples, cacti,
// camels, pots and an oasis with palms (level 3).
class DesertTheme : public Theme {
public:
    void paint(Scenery& s, Picture picture) override
    {
        auto& rng = s.rng();
        auto& p = s.painter();
        const double w = s.width(), h = s.height();
        const bool dusk = picture == Picture::Level2 || picture == Picture::AboutPage;
        if (dusk)
            s.verticalGradient({0, 0, w, h * 0.6}, {QColor(80, 60, 140), QColor(230, 110, 90), QColor(255, 200, 120)});
        else
            s.verticalGradient({0, 0, w, h * 0.6}, {QColor(70, 150, 220), QColor(170, 210, 235), QColor(250, 235, 200)});
        s.glow({w * rng.range(0.15, 0.85), h * (dusk ? 0.4 : 0.12)}, 110, QColor(255, 240, 170, 230));
        s.cloud({rng.range(0, w), h * 0.12}, 60, QColor(255, 245, 235), QColor(220, 190, 180));
        const std::vector<QColor> rockSpeck{QColor(150, 80, 50), QColor(200, 120, 70), QColor(120, 60, 40)};
        const auto mesa = s.ridge(h * 0.4, 30, 0.35, QColor(190, 110, 70), QColor(160, 90, 60), h, rockSpeck, 800);
        (void)mesa;
        if (picture != Picture::Level3) {
            for (int i = 0; i < 3; ++i) {
                const double x = rng.range(w * 0.1, w * 0.9), base = h * 0.5, size = rng.range(40, 90);
                QPainterPath left, right;
                left.moveTo(x - size, base);
                left.lineTo(x, base - size * 0.8);
                left.lineTo(x + size * 0.2, base);
                right.moveTo(x + size * 0.2, base);
                right.lineTo(x, base - size * 0.8);
                right.lineTo(x + size, base);
                p.setPen(QPen(QColor(170, 130, 80), 0.4));
                p.setBrush(QColor(235, 200, 140));
                p.drawPath(left);
                p.setBrush(QColor(190, 150, 100));
                p.drawPath(right);
                p.setPen(QPen(QColor(170, 130, 80, 150), 0.35));
                for (double y = base - 3; y > base - size * 0.8; y -= 3) {
                    const double half = (y - (base - size * 0.8)) / (size * 0.8) * size;
                    p.drawLine(QPointF(x - half, y), QPointF(x + half, y));
                }
            }
        }
        s.dunes(h * 0.52, 4, QColor(245, 210, 140), QColor(190, 130, 70));
        if (picture == Picture::Level3 || picture == Picture::StartPage) {
            const double ox = w * rng.range(0.3, 0.6);
            s.pond({ox - 80, h * 0.66, 160, 36}, QColor(40, 130, 150), QColor(140, 210, 200));
            for (int i = 0; i < 5; ++i)
                s.palm({ox + rng.range(-110, 110), h * rng.range(0.68, 0.76)}, rng.range(80, 140),
                       {QColor(70, 140, 50), QColor(100, 160, 60), QColor(60, 110, 40)}, QColor(150, 110, 70));
        }
        for (int i = 0; i < 8; ++i)
            s.cactus({rng.range(0, w), h * rng.range(0.65, 0.98)}, rng.range(30, 80), QColor(80, 140, 70));
        // Camels: a caravan on a dune crest.
        p.setPen(Qt::NoPen);
        const double cy = h * rng.range(0.55, 0.62);
        double cx = rng.range(0, w * 0.5);
        for (int i = 0; i < 4; ++i, cx += rng.range(22, 32)) {
            const QColor camel(150, 100, 60);
            p.setBrush(camel);
            p.drawEllipse(QPointF(cx, cy), 9, 5);
            p.drawEllipse(QPointF(cx - 2, cy - 5), 4, 4);
            p.drawRect(QRectF(cx + 7, cy - 9, 2.5, 8));
            p.drawEllipse(QPointF(cx + 10, cy - 10), 3, 2);
            for (double lx : {-6.0, -3.0, 3.0, 6.0})
                p.drawRect(QRectF(cx + lx, cy + 3, 1.5, 9));
        }
        // Pots, skulls of rock and pebbles for the near ground.
        for (int i = 0; i < 5; ++i) {
            const QPointF at(rng.range(0, w), h * rng.range(0.8, 0.97));
            QRadialGradient g(at - QPointF(3, 3), 12);
            g.setColorAt(0, QColor(220, 130, 80));
            g.setColorAt(1, QColor(140, 70, 40));
            p.setPen(QPen(QColor(100, 50, 30), 0.5));
            p.setBrush(g);
            p.drawEllipse(at, 8, 10);
            p.drawRect(QRectF(at.x() - 3, at.y() - 14, 6, 5));
            p.setPen(QPen(QColor(250, 220, 160), 0.8));
            p.drawLine(at + QPointF(-7, -2), at + QPointF(7, -2));
        }
        for (int i = 0; i < 8; ++i)
            s.rock({rng.range(0, w), h * rng.range(0.7, 0.99)}, rng.range(6, 18), QColor(170, 110, 70));
        s.pebbles({0, h * 0.7, w, h * 0.3}, 400, {QColor(200, 160, 110), QColor(160, 120, 80), QColor(230, 200, 150)}, 1.4);
        s.grass({0, h * 0.8, w, h * 0.2}, 400, {QColor(170, 150, 80), QColor(140, 130, 60)}, 8);
    }
};

} // namespace

std::unique_ptr<Theme> makeDesertTheme() { return std::make_unique<DesertTheme>(); }

} // namespace zorvik::art
