/*
 * Paints sky backdrops straight onto a QPainter: day and night gradients, thin cloud streaks,
 * stars, a moon, an aurora and a lit cloud bank. Most of it is gradient brushes on simple shapes,
 * with the night gradient adding its own stars. The cloud bank instead computes pixels from
 * layered noise into an image and draws that over the scene. Later calls cover or brighten earlier
 * ones, so the base sky has to come first.
 */
#include "Glacier.h"

#include <QLinearGradient>
#include <QImage>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zorvik::art::glacier {

// The fill runs 2 units past the horizon so that no seam opens where the ground begins.
void daySky(QPainter& p, double w, double horizon, SeededRandom rng, const QColor& top, const QColor& low)
{
    QLinearGradient g(0, 0, 0, horizon);
    g.setColorAt(0, top);
    g.setColorAt(0.65, Colours::mix(top, low, 0.6));
    g.setColorAt(1, low);
    p.fillRect(QRectF(0, 0, w, horizon + 2), g);
    // The sun's glow high on the left, where the light comes from.
    QRadialGradient sun(QPointF(w * rng.range(0.05, 0.2), horizon * 0.05), horizon * 1.1);
    sun.setColorAt(0, QColor(255, 250, 232, 150));
    sun.setColorAt(0.3, QColor(255, 248, 235, 50));
    sun.setColorAt(1, QColor(255, 248, 235, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawRect(QRectF(0, 0, w, horizon + 2));
}

void stratus(QPainter& p, QRectF band, int count, SeededRandom rng, const QColor& colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF c(rng.range(band.left(), band.right()), rng.range(band.top(), band.bottom()));
        const double len = rng.range(40, 140), thick = rng.range(1.5, 5);
        // One unit-radius gradient serves every streak: the painter's scale stretches circle and
        // gradient together into a soft ellipse. Scaling comes last in the calls and so acts
        // first, keeping the tilt free of shear. The inner save and restore stop these transforms
        // from piling up.
        QRadialGradient g(QPointF(0, 0), 1);
        g.setColorAt(0, Colours::alpha(colour, colour.alphaF() * rng.range(0.4, 1)));
        g.setColorAt(1, Colours::alpha(colour, 0));
        p.save();
        p.translate(c);
        p.rotate(rng.spread(3));
        p.scale(len, thick);
        p.setBrush(g);
        p.drawEllipse(QPointF(0, 0), 1, 1);
        p.restore();
    }
    p.restore();
}

void nightSky(QPainter& p, double w, double horizon, SeededRandom rng)
{
    QLinearGradient g(0, 0, 0, horizon);
    g.setColorAt(0, QColor(6, 12, 34));
    g.setColorAt(0.6, QColor(14, 34, 66));
    g.setColorAt(1, QColor(34, 70, 96));
    p.fillRect(QRectF(0, 0, w, horizon + 2), g);
    // The count follows the sky's area, so density stays even: 1100 by 400 gives 2000 stars. They
    // stop at 0.9 of the horizon's height.
    stars(p, QRectF(0, 0, w, horizon * 0.9), int(w * horizon / 220), rng.fork(1));
}

void stars(QPainter& p, QRectF area, int count, SeededRandom rng)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF c(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom()));
        // Stars dim towards the horizon, from 1 at the top through 0.7 halfway to 0.4 at the
        // bottom.
        const double fade = 1 - (c.y() - area.top()) / area.height() * 0.6;
        const double r = rng.chance(0.06) ? rng.range(0.7, 1.1) : rng.range(0.25, 0.55);
        p.setBrush(QColor(235, 240, 255, int(255 * fade * rng.range(0.4, 1))));
        p.drawEllipse(c, r, r);
        // Small stars reach at most 0.55, so just the larger of the rare big ones get a glow.
        if (r > 0.8) {
            QRadialGradient glow(c, r * 4);
            glow.setColorAt(0, QColor(200, 220, 255, 90));
            glow.setColorAt(1, QColor(200, 220, 255, 0));
            p.setBrush(glow);
            p.drawEllipse(c, r * 4, r * 4);
        }
    }
    p.restore();
}

void moon(QPainter& p, QPointF c, double r)
{
    p.save();
    p.setPen(Qt::NoPen);
    QRadialGradient halo(c, r * 6);
    halo.setColorAt(0, QColor(220, 235, 255, 90));
    halo.setColorAt(1, QColor(220, 235, 255, 0));
    p.setBrush(halo);
    p.drawEllipse(c, r * 6, r * 6);
    // The gradient is centred up and to the left, which shades the lower right edge and makes the
    // disc look round.
    QRadialGradient disc(c + QPointF(-r * 0.3, -r * 0.3), r * 1.3);
    disc.setColorAt(0, QColor(255, 253, 240));
    disc.setColorAt(1, QColor(214, 220, 226));
    p.setBrush(disc);
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(170, 178, 190, 90));
    p.drawEllipse(c + QPointF(r * 0.25, -r * 0.2), r * 0.22, r * 0.18);
    p.drawEllipse(c + QPointF(-r * 0.3, r * 0.3), r * 0.3, r * 0.22);
    p.restore();
}

// The curtain is built from narrow upright strips whose foot follows two summed sine waves. Each
// strip has its own height and brightness, and additive blending makes them light up the sky
// behind.
void aurora(QPainter& p, double w, double baseY, double amplitude, double curtain, SeededRandom rng, const QColor& core,
            const QColor& fringe)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    const double f1 = rng.range(0.006, 0.011), f2 = rng.range(0.018, 0.03), ph = rng.range(0, 6);
    const unsigned salt = unsigned(rng.integer(1, 1 << 20));
    // Strips are 0.9 wide but 0.75 apart, so neighbours overlap and no dark gaps appear between
    // them.
    for (double x = -4; x < w + 4; x += 0.75) {
        const double y = baseY + std::sin(x * f1 + ph) * amplitude + std::sin(x * f2 + ph * 2) * amplitude * 0.35;
        // Rays: brightness varies quickly along x, the curtain's folds slowly.
        const double ray = 0.35 + 0.65 * std::pow(noise(x * 0.25, 0, salt), 2.0);
        // The factors inside noise set the scale: 0.25 varies over about 4 units, 0.012 over about
        // 83. Different rows and salts keep rays, folds and heights from moving together.
        const double fold = 0.3 + 0.7 * noise(x * 0.012, 3, salt + 5);
        const double len = curtain * (0.6 + 0.7 * noise(x * 0.03, 7, salt + 9));
        const double a = ray * fold;
        // The gradient spans exactly the strip's height. It is brightest near the foot, at 0.93,
        // and falls to zero at both ends, so the strips have no hard edges.
        QLinearGradient g(0, y - len, 0, y + 6);
        g.setColorAt(0, Colours::alpha(fringe, 0));
        g.setColorAt(0.35, Colours::alpha(fringe, 0.18 * a));
        g.setColorAt(0.8, Colours::alpha(core, 0.55 * a));
        g.setColorAt(0.93, Colours::alpha(Colours::shade(core, 1.4), 0.7 * a));
        g.setColorAt(1, Colours::alpha(core, 0));
        p.setBrush(g);
        p.drawRect(QRectF(x, y - len, 0.9, len + 6));
    }
    p.restore();
}

} // namespace zorvik::art::glacier

namespace zorvik::art::glacier {

void cloudBank(QPainter& p, double w, QRectF band, SeededRandom rng, double cover, const QColor& lit, const QColor& shade)
{
    // Device pixels per scene unit, assuming that w spans the whole device width. The image is
    // made at device resolution so it can be drawn without scaling.
    const double d = p.device()->width() / w;
    const int x0 = 0, iw = p.device()->width();
    const int y0 = int(band.top() * d), y1 = int(band.bottom() * d);
    QImage img(iw, y1 - y0, QImage::Format_ARGB32_Premultiplied);
    // Pixels with almost no cloud are skipped below, so the image must start out transparent.
    img.fill(Qt::transparent);
    const unsigned salt = unsigned(rng.integer(1, 1 << 20));
    auto density = [&](double x, double y) {
        const double t = (y - band.top()) / band.height();   // 0 top … 1 horizon
        // Clouds flatten and shrink towards the horizon.
        const double sx = 0.008 + 0.01 * t, sy = 0.03 + 0.05 * t;
        const double warp = 2 * fbm(x * 0.004, y * 0.01, salt + 9, 2);
        const double v = fbm(x * sx + warp, y * sy, salt, 5);
        const double vertical = std::sin(std::clamp(t, 0.0, 1.0) * kPi);   // thin at the band's edges
        // Noise below 1 - cover leaves clear sky. With cover 0.5, a value of 0.6 gives (0.6 - 0.5)
        // * 3.2 = 0.32 before the edge fade.
        return std::clamp((v - (1 - cover)) * 3.2, 0.0, 1.0) * vertical;
    };
    // The density on a grid a stage pixel apart, sampled between its points for every image pixel.
    const int gw = int(std::ceil(w)) + 8, gh = int(std::ceil(band.height())) + 8;
    // One density value costs seven noise evaluations, so it is computed per scene unit instead of
    // per pixel. The margin of 4 units leaves room for the offset light sample, which looks 3 left
    // and 3.5 up.
    std::vector<float> grid(std::size_t(gw) * gh);
    for (int gy = 0; gy < gh; ++gy)
        for (int gx = 0; gx < gw; ++gx)
            grid[std::size_t(gy) * gw + gx] = float(density(gx - 4.0, band.top() + gy - 4.0));
    auto sample = [&](double x, double y) {
        // Stopping at gw - 1.001 keeps the right-hand neighbour in range: for gw 108 the largest
        // ix is 106, and 107 is read beside it. Rows work the same way.
        const double fx = std::clamp(x + 4.0, 0.0, gw - 1.001), fy = std::clamp(y - band.top() + 4.0, 0.0, gh - 1.001);
        const int ix = int(fx), iy = int(fy);
        const double tx = fx - ix, ty = fy - iy;
        const float* row = grid.data() + std::size_t(iy) * gw + ix;
        return (row[0] * (1 - tx) + row[1] * tx) * (1 - ty) + (row[gw] * (1 - tx) + row[gw + 1] * tx) * ty;
    };
    for (int py = 0; py < y1 - y0; ++py) {
        const double y = (py + y0 + 0.5) / d;
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(py));
        for (int px = x0; px < iw; ++px) {
            const double x = (px + 0.5) / d;
            const double v = sample(x, y);
            if (v <= 0.001)
                continue;
            // Lit where the cloud thins towards the sun (upper left), grey where it thickens away.
            const double towards = sample(x - 3, y - 3.5);
            // With v 0.5, a thinner 0.2 towards the sun gives 0.6 + 0.42 - 0.125 = 0.895, nearly
            // the lit colour; a thicker 0.8 gives 0.055, nearly the shade.
            const double light = std::clamp(0.6 + (v - towards) * 1.4 - v * 0.25, 0.0, 1.0);
            const QColor c = Colours::mix(shade, lit, light);
            const double a = std::min(1.0, v * 1.6) * lit.alphaF();
            // The image format is premultiplied, so the colour channels must be scaled by the
            // alpha before they are stored.
            line[px] = qRgba(int(c.red() * a), int(c.green() * a), int(c.blue() * a), int(255 * a));
        }
    }
    p.save();
    // The image is already in device pixels, so the scene transform is dropped for this draw and
    // brought back by restore.
    p.resetTransform();
    p.drawImage(QPointF(0, y0), img);
    p.restore();
}

} // namespace zorvik::art::glacier
