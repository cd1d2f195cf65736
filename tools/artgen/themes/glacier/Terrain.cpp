/*
 * Paints glacier scenery into a LitLayer: mountains, sea, ice, rocks, firs and scree.
 * mountainRange and massif work pixel by pixel: they sample a depth function into a padded grid,
 * take slopes from neighbouring samples, shade them against the light and draw the finished image.
 * The others build paths in stage coordinates, y growing downwards, and pass them on with a
 * colour, a material and a relief. icebergLit, boulder and iceBlock are presets over massif.
 * Shapes go from back to front and random draws happen in sequence, so reordering either changes
 * the picture.
 */
#include "Facet.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace zorvik::art::glacier {

// Returns the skyline as one y for each stage column: the topmost covered point, or bottomY where
// the column stays empty. Only colour and material are painted; the shading is baked into the
// image. baseY must differ from topY, since altitude and haze divide by their difference.
std::vector<double> mountainRange(LitLayer& layer, const Light& light, double w, double topY, double baseY,
                                  double bottomY, SeededRandom rng, const RangeStyle& style, int peaks)
{
    struct Peak {
        double x, y, left, right, skew;
    };
    std::vector<Peak> ps;
    for (int i = 0; i < peaks; ++i) {
        // Each summit keeps to its own slot of width w / peaks, so summits run from left to right.
        // With w = 400 and 4 peaks, the second lies between 115 and 185. The shoulder loop below
        // relies on that order.
        const double x = w * (i + rng.range(0.15, 0.85)) / peaks;
        const double y = rng.range(topY, topY + (baseY - topY) * 0.55);
        ps.push_back({x, y, rng.range(0.45, 1.1), rng.range(0.45, 1.1), rng.spread(0.5)});
    }
    // Lower shoulders between the summits.
    for (int i = 0; i + 1 < peaks; ++i) {
        const double x = (ps[std::size_t(i)].x + ps[std::size_t(i) + 1].x) * 0.5 + rng.spread(w * 0.03);
        const double y = rng.range(topY + (baseY - topY) * 0.35, topY + (baseY - topY) * 0.7);
        ps.push_back({x, y, rng.range(0.6, 1.2), rng.range(0.6, 1.2), rng.spread(0.6)});
    }
    const unsigned salt = unsigned(rng.integer(1, 1 << 20));
    const double d = layer.reliefPainter().device()->width() / w;   // image pixels a stage pixel
    const int iw = int(std::lround(w * d));
    const int y0 = int(std::floor(topY * d)) - 2, y1 = int(std::ceil(bottomY * d));
    QImage colour(iw, y1 - y0, QImage::Format_ARGB32_Premultiplied);
    QImage material(iw, y1 - y0, QImage::Format_RGB32);
    colour.fill(Qt::transparent);
    material.fill(LitLayer::materialColour(Material::Plain));
    // The mountain's depth towards the viewer at a stage point: its nearest cone plus gullies.
    // Each peak a cone; where two meet, a rounded valley rather than a seam.
    auto cone = [&](double x, double y) {
        double best = -1e9;
        // Room for 16 cones. A range has 2 * peaks - 1 of them, so 8 peaks fit with 15; anything
        // past the sixteenth is left out of the shape.
        double c[16];
        const std::size_t n = std::min<std::size_t>(ps.size(), 16);
        for (std::size_t i = 0; i < n; ++i) {
            const Peak& p = ps[i];
            const double ridge = p.x + (y - p.y) * p.skew;   // the crest runs down at a slant
            // Depth below the summit minus the sideways distance times that side's slope; positive
            // means inside. At 40 below the summit and 30 from the ridge with a slope of 1, the
            // result is 10.
            c[i] = (y - p.y) - std::abs(x - ridge) * (x < ridge ? p.left : p.right);
            best = std::max(best, c[i]);
        }
        // Smooth maximum: two equal cones raise the result by 5 * ln 2, about 3.5, while one far
        // behind adds almost nothing. Subtracting best keeps the exponents at or below zero, so
        // exp can't overflow.
        double sum = 0;
        for (std::size_t i = 0; i < n; ++i)
            sum += std::exp((c[i] - best) / 5.0);
        return best + 5.0 * std::log(sum);
    };
    // Adds rock detail to the cone depth c. The form 1 - |2n - 1| folds noise n into a crest, 1 at
    // n = 0.5 and 0 at n = 0 or 1. The lower frequency in y stretches the crests down the slope.
    auto depthOf = [&](double x, double y, double c) {
        const double warp = 18 * fbm(x * 0.01, y * 0.01, salt + 3, 2);
        const double gully = 1 - std::abs(2 * noise((x + warp) * 0.09, y * 0.018, salt + 7) - 1);
        const double rib = 1 - std::abs(2 * noise((x - warp) * 0.035, y * 0.01, salt + 11) - 1);
        // Spurs run down from the summits with gullies between, sharp-crested, so each face
        // breaks into lit and shaded ribs rather than one flat plane.
        const double spur = 1 - std::abs(2 * noise((x + 0.45 * (y - topY) * std::sin(x * 0.01)) * 0.05, y * 0.006, salt + 23) - 1);
        return 1.6 * c + 3 * gully + 12 * rib + 10 * spur * spur + 4 * fbm(x * 0.06, y * 0.06, salt + 17, 3);
    };
    // Snow fills the gullies and leaves the ribs bare.
    auto streaks = [&](double x, double y) {
        const double warp = 18 * fbm(x * 0.01, y * 0.01, salt + 3, 2);
        const double gully = 1 - std::abs(2 * noise((x + warp) * 0.09, y * 0.018, salt + 7) - 1);
        const double rib = 1 - std::abs(2 * noise((x - warp) * 0.035, y * 0.01, salt + 11) - 1);
        return 0.35 * (gully - 0.5) - 0.3 * (rib - 0.5);
    };
    const QVector3D L = light.toLight.normalized();
    std::vector<double> outline(std::size_t(w) + 2, bottomY);
    // The cone and the depth at every pixel (and a margin), once: slopes come from neighbours.
    const int rows = y1 - y0;
    const int fw = iw + 2;
    // One sample of margin on each side lets the slope calculation read px - 1 and px + 1 at the
    // border without a bounds test.
    std::vector<float> coneAt(std::size_t(fw) * (rows + 2)), depthAt(coneAt.size());
    for (int py = -1; py <= rows; ++py)
        for (int px = -1; px <= iw; ++px) {
            const double x = (px + 0.5) / d, y = (py + y0 + 0.5) / d;
            const double c = cone(x, y);
            const std::size_t i = std::size_t(py + 1) * fw + std::size_t(px + 1);
            coneAt[i] = float(c);
            // Detail noise is skipped well outside the mountain. If noise and fbm stay within 0 to
            // 1, the jag added later is at most 7 + 2 + 0.6 = 9.6, so a point at -12 can't come
            // inside. Raise the jag and this limit has to follow.
            depthAt[i] = c > -12 ? float(depthOf(x, y, c)) : float(1.6 * c);
        }
    auto field = [&](const std::vector<float>& f, int px, int py) { return double(f[std::size_t(py + 1) * fw + std::size_t(px + 1)]); };
    for (int px = 0; px < iw; ++px) {
        const double x = (px + 0.5) / d;
        // Depends on x alone, so it moves the skyline of a whole column up or down. It shifts only
        // the outline; the slopes come from depthAt, which doesn't contain it.
        const double jag = 14 * (1 - std::abs(2 * fbm(x * 0.025, 0.5, salt + 1, 3) - 1)) - 7 + 4 * (fbm(x * 0.12, 1.5, salt + 4, 2) - 0.5) +
                           1.2 * (noise(x * 0.5, 2, salt + 2) - 0.5);
        for (int py = 0; py < y1 - y0; ++py) {
            const double y = (py + y0 + 0.5) / d;
            const double inside = field(coneAt, px, py) + jag;
            if (inside < 0)
                continue;
            const std::size_t sx = std::size_t(std::clamp(x, 0.0, w));
            // Several image columns share a stage column when d is above 1, and the minimum keeps
            // the highest point among them.
            outline[sx] = std::min(outline[sx], y);
            // The two samples are 2 / d stage pixels apart, hence the factor d / 2: with d = 4, a
            // difference of 1 is a slope of 2. Without it the shading would change with the image
            // size.
            const double gx = (field(depthAt, px + 1, py) - field(depthAt, px - 1, py)) * d / 2;
            const double gy = (field(depthAt, px, py + 1) - field(depthAt, px, py - 1)) * d / 2;
            // The downward slope counts for less than the sideways one. Depth grows steadily down
            // the face, and at full weight that constant tilt would drown the ribs.
            QVector3D n(float(-gx * 1.1), float(-gy * 0.35), 1.0f);
            n.normalize();
            const double lit = std::clamp(double(QVector3D::dotProduct(n, L)), 0.0, 1.0);
            const double alt = std::clamp((baseY - y) / (baseY - topY), 0.0, 1.2);
            const double grain = fbm(x * 0.035, y * 0.05, salt + 13, 3);
            const double speck = fbm(x * 0.12, y * 0.12, salt + 19, 2);
            const double flatness = std::clamp(1.4 - std::hypot(gx, gy) * 0.4, 0.0, 1.0);
            // A higher snowLine brings snow further down. With snowLine 0.6, average grain, no
            // streak and a steep face, snow starts above alt 0.65; on flat ground the extra 0.35
            // lowers that to 0.3.
            const double snowiness = alt + 0.4 * (grain - 0.5) + streaks(x, y) + 0.35 * flatness - (1 - style.snowLine);
            const bool snow = snowiness > 0.25;
            QColor c;
            if (snow) {
                const double t = std::pow(lit, 1.3);
                c = Colours::mix(style.snowShade, style.snowLit, std::clamp((t - 0.18) * 1.35, 0.0, 1.0));
                c = Colours::shade(c, 0.97 + 0.05 * speck);
            } else {
                const double t = std::pow(lit, 1.1);
                c = Colours::mix(style.rockShade, style.rockLit, std::clamp((t - 0.28) * 2.3, 0.0, 1.0));
                c = Colours::shade(c, 0.88 + 0.24 * speck);
            }
            // Low-lying air: the range's foot fades into a blue mist, its summits stand clear.
            const double low = std::clamp((y - topY) / (baseY - topY), 0.0, 1.0);
            // Squared, so the haze stays thin until far down: 9.5% halfway, 38% at baseY and
            // below.
            c = Colours::mix(c, light.haze, 0.38 * low * low);
            const double edge = std::clamp(inside * d * 0.7, 0.0, 1.0);   // antialias the skyline
            // Opacity is full from about 1.4 image pixels of depth. The image is premultiplied, so
            // the colour channels must be scaled by the same alpha, or the skyline would get a
            // bright fringe.
            const int a = int(255 * edge);
            colour.setPixel(px, py, qRgba(c.red() * a / 255, c.green() * a / 255, c.blue() * a / 255, a));
            material.setPixel(px, py, LitLayer::materialColour(snow ? Material::Snow : Material::Stone).rgb());
        }
    }
    layer.colourPainter().save();
    // The image is already in device pixels, so the stage scale has to be off while it is drawn;
    // restore gives it back to later drawing.
    layer.colourPainter().resetTransform();
    layer.colourPainter().drawImage(QPointF(0, y0), colour);
    layer.colourPainter().restore();
    layer.materialPainter().save();
    layer.materialPainter().resetTransform();
    layer.materialPainter().drawImage(QPointF(0, y0), material);
    layer.materialPainter().restore();
    return outline;
}

void sea(LitLayer& layer, double w, double top, double bottom, const QColor& far, const QColor& near)
{
    bandFill(layer, rect(-2, top, w + 4, bottom - top), vgrad(top, bottom, far, near), Material::Water, Relief::flat(0));
}

// Draws the same outline twice, first shifted down as the blue side, then in place as the snowy
// top, so the side shows only along the lower rim. Returns the top outline without the side.
QPainterPath floe(LitLayer& layer, QPointF centre, double rx, double ry, SeededRandom rng)
{
    std::vector<QPointF> pts;
    const int n = rng.integer(9, 14);
    for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * (i + rng.spread(0.3)) / n;
        const double k = rng.range(0.8, 1.1);
        pts.emplace_back(centre.x() + std::cos(a) * rx * k, centre.y() + std::sin(a) * ry * k);
    }
    // Broken edges: straight runs with a few rounded corners.
    QPainterPath top;
    // Starts midway between points 0 and 1. The loop wraps, so its last pass turns point 0 and
    // ends exactly here. With midpoints as joints, a corner can be rounded or sharp without
    // disturbing its neighbours.
    top.moveTo((pts[0] + pts[1]) * 0.5);
    for (std::size_t i = 1; i <= pts.size(); ++i) {
        const QPointF p = pts[i % pts.size()], next = (p + pts[(i + 1) % pts.size()]) * 0.5;
        if (rng.chance(0.5))
            top.quadTo(p, next);
        else {
            top.lineTo(p);
            top.lineTo(next);
        }
    }
    top.closeSubpath();
    // Small floes keep a visible side: ry = 4 would give 1.12 and is raised to 1.5, while ry = 10
    // gives 2.8.
    const double thick = std::max(1.5, ry * 0.28);
    bandFill(layer, top.translated(0, thick), vgrad(centre.y(), centre.y() + ry + thick, QColor(120, 186, 214), QColor(64, 132, 176)),
               Material::Ice, Relief::flat(0.5));
    layer.fill(top, Colours::jitter(QColor(240, 247, 253), rng, 0.02), Material::Snow, Relief::round(thick + 1, std::min(rx, ry) * 0.35, thick));
    return top;
}

void snowyRock(LitLayer& layer, QPointF base, double width, double height, SeededRandom rng, const QColor& rock)
{
    layer.contactShadow(base + QPointF(width * 0.15, 0), width * 0.65, height * 0.22 + 1.5, 0.45);
    std::vector<QPointF> pts;
    const int n = rng.integer(6, 8);
    pts.emplace_back(base.x() - width / 2, base.y());
    for (int i = 1; i < n; ++i) {
        const double t = double(i) / n;
        const double bulge = std::sin(t * kPi);
        pts.emplace_back(base.x() - width / 2 + width * t + rng.spread(width * 0.05),
                         base.y() - height * bulge * rng.range(0.75, 1.05));
    }
    pts.emplace_back(base.x() + width / 2, base.y());
    const QPainterPath body = polygon(pts);
    const QColor c = Colours::jitter(rock, rng, 0.04);
    bandFill(layer, body, hgrad(base.x() - width / 2, base.x() + width / 2, Colours::shade(c, 1.12), Colours::shade(c, 0.8)), Material::Stone,
               Relief::round(std::min(height * 0.7, 14.0), std::min(width, height) * 0.4));
    // Snow on its top, thicker on the flatter crest.
    QPainterPath cap;
    cap.moveTo(pts[1] + QPointF(-1, 1));
    for (std::size_t i = 1; i + 1 < pts.size(); ++i)
        cap.lineTo(pts[i] + QPointF(0, -0.8));
    // Walks back along the same inner points, each lowered by 12% to 30% of the height, which
    // closes the cap as an uneven band. The two ground points are left out.
    for (std::size_t i = pts.size() - 2; i >= 1; --i) {
        cap.lineTo(pts[i] + QPointF(rng.spread(1), height * rng.range(0.12, 0.3)));
        if (i == 1)
            break;
    }
    cap.closeSubpath();
    // Clipping to the rock joined with a copy raised by 1.2 lets the snow stand slightly above the
    // crest but cuts off what spills past it elsewhere.
    QPainterPath capped = cap.intersected(body.translated(0, -1.2).united(body));
    layer.fill(capped, QColor(248, 251, 255), Material::Snow, Relief::round(std::min(height * 0.7, 14.0) + 1.2, 1.5, std::min(height * 0.5, 10.0)));
}

// Cuts a ragged cliff, then adds fissures and a snow crest along the same top points. x0 must not
// be greater than x1, since top.front() needs the point that the first pass adds.
void glacierFront(LitLayer& layer, double x0, double x1, double waterline, double height, SeededRandom rng)
{
    QPainterPath cliff;
    cliff.moveTo(x0, waterline + 0.5);
    std::vector<QPointF> top;
    for (double x = x0; x <= x1; x += rng.range(2, 6))
        top.emplace_back(x, waterline - height * rng.range(0.6, 1.0) - 1.5 * std::sin(x * 0.05));
    for (const QPointF& p : top)
        cliff.lineTo(p);
    cliff.lineTo(x1, waterline + 0.5);
    cliff.closeSubpath();
    bandFill(layer, cliff, vgrad(waterline - height, waterline, QColor(226, 240, 250), QColor(120, 180, 215)), Material::Ice, Relief::flat(1));
    // Seracs and blue fissures down the face.
    for (std::size_t i = 1; i < top.size(); i += 2) {
        const QPointF p = top[i];
        layer.paint(rect(p.x(), p.y() + 1, rng.range(0.4, 1.2), waterline - p.y() - 1), QColor(70, 140, 190, 120));
    }
    QPainterPath crest;
    crest.moveTo(top.front());
    for (const QPointF& p : top)
        crest.lineTo(p + QPointF(0, -0.3));
    for (auto it = top.rbegin(); it != top.rend(); ++it)
        crest.lineTo(*it + QPointF(0, 1.4));
    crest.closeSubpath();
    layer.fill(crest, QColor(250, 252, 255), Material::Snow, Relief::flat(1.3));
}

void drift(LitLayer& layer, QPointF base, double width, double height, SeededRandom rng)
{
    std::vector<QPointF> pts;
    pts.emplace_back(base.x() - width / 2, base.y() + 1);
    const int n = 6;
    for (int i = 1; i < n; ++i) {
        const double t = double(i) / n;
        pts.emplace_back(base.x() - width / 2 + width * t, base.y() - height * std::pow(std::sin(t * kPi), 0.8) * rng.range(0.8, 1.1));
    }
    pts.emplace_back(base.x() + width / 2, base.y() + 1);
    pts.emplace_back(base.x() + width * 0.2, base.y() + height * 0.6);
    pts.emplace_back(base.x() - width * 0.2, base.y() + height * 0.6);
    // Its foot fades into the snow it lies on.
    const QColor snow = Colours::jitter(QColor(244, 248, 254), rng, 0.015);
    // Opaque down to 18% of the height below the base and clear at 60%, the depth of the two
    // lowest points, so no hard lower edge shows. Move those points and the gradient must follow.
    bandFill(layer, smoothClosed(pts), vgrad(base.y() + height * 0.18, base.y() + height * 0.6, snow, Colours::alpha(snow, 0)), Material::Snow, Relief::round(std::min(height * 0.5, 6.0), std::min(width * 0.3, height * 1.6)));
}

void icicles(LitLayer& layer, double x0, double x1, double y, double length, SeededRandom rng)
{
    // Advances by the icicle's width plus a gap, so neighbours don't overlap. The last one may
    // start just before x1 and reach past it.
    for (double x = x0; x < x1;) {
        const double wdt = rng.range(1.2, 3.2);
        const double len = length * rng.range(0.3, 1.0);
        bandFill(layer, polygon({QPointF(x, y - 0.5), QPointF(x + wdt, y - 0.5), QPointF(x + wdt * 0.45, y + len)}),
                   vgrad(y, y + len, QColor(235, 248, 255), QColor(150, 205, 235)), Material::Ice, Relief::round(1.4, wdt * 0.5));
        x += wdt + rng.range(0.2, 2.5);
    }
}

// Stacks tiers from the bottom up, each with its snow, so a tier overlaps the top of the one
// below. A far tree gets no contact shadow, a bluer green and a fixed relief height.
void fir(LitLayer& layer, QPointF base, double height, SeededRandom rng, bool far)
{
    const double width = height * rng.range(0.38, 0.52);
    const double lean = rng.spread(height * 0.02);
    if (!far)
        layer.contactShadow(base + QPointF(width * 0.25, 0), width * 0.6, width * 0.14 + 1, 0.45);
    layer.stroke(line(base, base + QPointF(lean, -height * 0.3)), std::max(1.2, height * 0.05), QColor(92, 66, 48),
                 Material::Bark, 2);
    const QColor needles = Colours::jitter(far ? QColor(46, 84, 82) : QColor(34, 76, 62), rng, 0.03);
    // About one tier for 9 stage pixels of height, held between 3 and 8: a height of 40 gives 4,
    // 20 is raised to 3 and 100 is cut to 8.
    const int tiers = std::clamp(int(height / 9), 3, 8);
    const double crest = far ? 5 : std::min(12.0, height * 0.14);
    for (int t = 0; t < tiers; ++t) {
        const double u = double(t) / tiers;   // 0 bottom … 1 top
        // u stops short of 1, as t ends at tiers - 1. With 4 tiers the bases lie at 12%, 32%, 52%
        // and 72% of the height.
        const double ty = base.y() - height * (0.12 + 0.8 * u);
        const double tw = width * (1 - u * 0.85) * rng.range(0.85, 1.05) * 0.5;
        const double th = height * 0.26 * (1 - u * 0.35);
        const QPointF apex(base.x() + lean * (1 + u), ty - th);
        const double droop = th * 0.18;
        QPainterPath tier;
        tier.moveTo(apex);
        tier.quadTo(apex + QPointF(-tw * 0.4, th * 0.6), QPointF(apex.x() - tw, ty + droop));
        // A ragged lower edge of branch tips.
        const int tips = 3 + int(tw / 4);
        // A branch tip takes two points: a notch one step back, then the tip itself. The steady
        // part of the sag is largest at f = 0.5 and gone at f = 1, where the point reaches the
        // right corner and the closing curve takes over.
        for (int k = 1; k <= tips; ++k) {
            const double f = double(k) / tips;
            const double x = apex.x() - tw + 2 * tw * f;
            tier.lineTo(QPointF(x - tw / tips, ty - droop * 0.2 + rng.range(0, th * 0.12)));
            tier.lineTo(QPointF(x, ty + droop * (1 - std::abs(2 * f - 1)) * 0.5 + rng.range(0, droop)));
        }
        tier.quadTo(apex + QPointF(tw * 0.4, th * 0.6), apex);
        tier.closeSubpath();
        bandFill(layer, tier, hgrad(apex.x() - tw, apex.x() + tw, Colours::shade(needles, 1.15), Colours::shade(needles, 0.75)),
                   Material::Foliage, Relief::round(crest * (0.6 + 0.4 * u), tw * 0.6, crest * 0.2));
        // Snow along the tier's upper slope, heavier on some trees than others.
        const double load = rng.range(0.25, 0.6);
        QPainterPath snow;
        snow.moveTo(apex + QPointF(0, -0.6));
        // The snow stops at 92% of the half width on the left and 85% on the right, so green shows
        // at the tips. load moves only the lower edge, which makes the snow thicker but not wider.
        snow.quadTo(apex + QPointF(-tw * 0.42, th * 0.55), QPointF(apex.x() - tw * 0.92, ty - th * 0.05));
        snow.quadTo(apex + QPointF(-tw * 0.3, th * (0.55 + load * 0.4)), apex + QPointF(tw * 0.1, th * (0.25 + load * 0.5)));
        snow.quadTo(apex + QPointF(tw * 0.45, th * (0.5 + load * 0.3)), QPointF(apex.x() + tw * 0.85, ty - th * 0.02));
        snow.quadTo(apex + QPointF(tw * 0.42, th * 0.5), apex + QPointF(0, -0.6));
        layer.fill(snow, QColor(246, 250, 255), Material::Snow, Relief::round(crest * (0.6 + 0.4 * u) + 1.5, 1.5, crest * 0.5));
    }
}

} // namespace zorvik::art::glacier

namespace zorvik::art::glacier {

namespace {

// An invalid cap colour means no snow is laid. The water flag chooses ghost and reflection over a
// contact shadow, and sets how strongly the foot is tinted.
struct MassifStyle {
    QColor lit, shade, deep, wet, cap;
    Material material;
    bool water;   // stands in water: a wet foot and a ghost below
};

// Shared builder for bergs, boulders and ice blocks, with base at the middle of the foot. inside
// gives the shape and depth its surface; the pixel loop shades them into a picture. Then come the
// ghost or shadow, the silhouette for relief and material, the picture on top and, in water, the
// reflection.
void massif(LitLayer& layer, const Light& light, QPointF base, double width, double height, SeededRandom rng, bool tabular,
            const MassifStyle& style)
{
    const double x0 = base.x() - width / 2, x1 = base.x() + width / 2, wl = base.y();
    const unsigned salt = unsigned(rng.integer(1, 1 << 20));
    struct Peak {
        double x, y, left, right;
    };
    std::vector<Peak> peaks;
    const int n = tabular ? 0 : rng.integer(1, 3);
    for (int i = 0; i < n; ++i) {
        // Each peak takes a random place in the middle fifth of the width, then shifts by steps of
        // 22%: three peaks move by -22%, 0 and +22%, which keeps them between 18% and 82%.
        const double px = x0 + width * rng.range(0.4, 0.6) + (i - (n - 1) * 0.5) * width * 0.22;
        const double py = wl - height * (i == 0 ? 1.0 : rng.range(0.6, 0.85));
        // Slopes steep enough that the berg meets the water inside its width.
        peaks.push_back({px, py, rng.range(1.0, 1.25), rng.range(1.0, 1.25)});
    }
    const double plateau = wl - height;
    // How far inside the berg a point lies (stage px), for its outline and its faces.
    auto inside = [&](double x, double y) {
        if (tabular) {
            const double top = plateau + 1.5 * (fbm(x * 0.05, 0.5, salt, 2) - 0.5) + 1.2 * std::abs(std::sin(x * 0.09));
            const double side = std::min(x - x0, x1 - x) * 2.6;
            return std::min(y - top, side);
        }
        double best = -1e9, sum = 0;
        // Four slots are enough for the 1 to 3 peaks drawn above; raise that count and this array
        // must grow.
        double c[4];
        for (std::size_t i = 0; i < peaks.size(); ++i) {
            const Peak& p = peaks[i];
            // Gentle near the crest, steep towards the water: a massive, rounded block.
            const double half = std::max(2.0, (x < p.x ? p.x - x0 : x1 - p.x) - 1);
            const double t = std::abs(x - p.x) / half * (x < p.x ? p.left : p.right);
            // At t = 1 the drop is 0.3 + 0.7, the whole height, so the outline meets the water
            // there; at t = 0.5 it is only 32.5%. The side factors start at 1, so that meeting
            // point falls within the width.
            c[i] = (y - p.y) - (wl - p.y) * (0.3 * t + 0.7 * t * t);
            best = std::max(best, c[i]);
        }
        for (std::size_t i = 0; i < peaks.size(); ++i)
            sum += std::exp((c[i] - best) / 3.0);
        const double jag = 2.2 * (fbm(x * 0.09, 1.5, salt + 1, 2) - 0.5);
        return best + 3.0 * std::log(sum) + jag;
    };
    auto depth = [&](double x, double y, double in) {
        const double grooves = 1 - std::abs(2 * noise(x * (tabular ? 0.12 : 0.12), y * 0.04, salt + 4) - 1);
        return (tabular ? 0.25 : 1.3) * in + (tabular ? 1.2 : 2.2) * grooves + 1.5 * fbm(x * 0.1, y * 0.1, salt + 5, 2);
    };
    const double d = layer.reliefPainter().transform().m11();   // image px a stage px
    const int ix0 = int(std::floor(x0 * d)) - 1, ix1 = int(std::ceil(x1 * d)) + 1;
    const int iy0 = int(std::floor((wl - height * 1.1 - 3) * d)), iy1 = int(std::ceil(wl * d)) + 1;
    const int iw = ix1 - ix0, ih = iy1 - iy0;
    // Leaves before anything is painted, so a shape this small gets no shadow or reflection
    // either.
    if (iw <= 2 || ih <= 2)
        return;
    std::vector<float> in(std::size_t(iw + 2) * (ih + 2)), dep(in.size());
    for (int py = -1; py <= ih; ++py)
        for (int px = -1; px <= iw; ++px) {
            const double x = (ix0 + px + 0.5) / d, y = (iy0 + py + 0.5) / d;
            const std::size_t i = std::size_t(py + 1) * (iw + 2) + std::size_t(px + 1);
            in[i] = float(inside(x, y));
            dep[i] = float(depth(x, y, in[i]));
        }
    auto at = [&](const std::vector<float>& f, int px, int py) { return double(f[std::size_t(py + 1) * (iw + 2) + std::size_t(px + 1)]); };
    QImage colour(iw, ih, QImage::Format_ARGB32_Premultiplied);
    colour.fill(Qt::transparent);
    const QVector3D L = light.toLight.normalized();
    const QColor lit = style.lit, shade = style.shade, deep = style.deep, wet = style.wet;
    QPainterPath silhouette;
    for (int py = 0; py < ih; ++py) {
        auto* line = reinterpret_cast<QRgb*>(colour.scanLine(py));
        const double y = (iy0 + py + 0.5) / d;
        for (int px = 0; px < iw; ++px) {
            const double v = at(in, px, py);
            if (v <= 0 || y > wl)
                continue;
            const double x = (ix0 + px + 0.5) / d;
            double gx = (at(dep, px + 1, py) - at(dep, px - 1, py)) * d / 2;
            double gy = (at(dep, px, py + 1) - at(dep, px, py - 1)) * d / 2;
            const bool top = tabular && v < 2.4 && at(in, px, py) <= (y - plateau + 3);
            if (top) {   // the snowy top of a tabular berg faces the sky
                gx = 0;
                gy = 2.2;
            }
            QVector3D nrm(float(-gx * 0.9), float(-gy * 0.45), 1.0f);
            nrm.normalize();
            const double l = std::clamp(double(QVector3D::dotProduct(nrm, L)), 0.0, 1.0);
            QColor c = Colours::mix(shade, lit, std::clamp((l - 0.25) * 1.9, 0.0, 1.0));
            // Only noise between 0.41 and 0.59 opens a crevasse, which keeps them narrow: full
            // strength at 0.5, about 0.2 at 0.55.
            const double crevasse = std::pow(std::max(0.0, 1 - std::abs(2 * noise(x * 0.2, y * 0.05, salt + 8) - 1) - 0.82) / 0.18, 2);
            c = Colours::mix(c, deep, crevasse * 0.5 * std::clamp(v / 4, 0.0, 1.0));
            if (style.cap.isValid()) {   // snow lies where the surface turns up to the sky
                // y grows downwards, so -nrm.y() is large where the surface faces up; the noise
                // breaks the snow's edge.
                const double up = -nrm.y() + 0.25 * (fbm(x * 0.3, y * 0.3, salt + 9, 2) - 0.5) - 0.1 * (wl - y) / height;
                if (up > 0.4)
                    c = Colours::mix(Colours::shade(style.cap, 0.82), style.cap, std::clamp((l - 0.2) * 2.0, 0.0, 1.0));
            }
            c = Colours::mix(c, wet, std::clamp(1 - (wl - y) / 2.0, 0.0, 1.0) * (style.water ? 0.7 : 0.35));
            const double a = std::clamp(v * d * 0.7, 0.0, 1.0) * std::clamp((wl - y) * d + 0.5, 0.0, 1.0);
            line[px] = qRgba(int(c.red() * a), int(c.green() * a), int(c.blue() * a), int(255 * a));
        }
    }
    // Outline for the relief and material: columns of the covered span.
    std::vector<QPointF> rim;
    rim.emplace_back(x0, wl);
    // Scans each column downwards in quarter pixels and stops at the first point inside. A column
    // without one stays at the waterline.
    for (double x = x0; x <= x1; x += 0.5) {
        double yTop = wl;
        for (double y = wl - height * 1.1 - 3; y < wl; y += 0.25)
            if (inside(x, y) > 0) {
                yTop = y;
                break;
            }
        rim.emplace_back(x, yTop);
    }
    rim.emplace_back(x1, wl);
    silhouette = polygon(rim);
    if (style.water) {   // under the water: a pale green-blue ghost of the berg
        layer.fill(blob(QPointF(base.x() + width * 0.05, wl + height * 0.12 + 1.5), width * 0.5, height * 0.14 + 1.5, rng, 0.25, 8),
                   QColor(80, 170, 180, 70), Material::Water, Relief::flat(0.1));
    } else {
        layer.contactShadow(QPointF(base.x() + width * 0.12, wl), width * 0.62, height * 0.2 + 1.5, 0.5);
    }
    // A low dome of relief under the picture, so the rock casts its shadow and the layer's light shades it a little.
    layer.fill(silhouette, style.shade, style.material,
               style.water ? Relief::flat(1) : Relief::round(std::min(height * 0.6, 12.0), std::min(width, height) * 0.35, 0.5));
    layer.colourPainter().save();
    layer.colourPainter().resetTransform();
    layer.colourPainter().setClipping(false);
    layer.colourPainter().drawImage(QPointF(ix0, iy0), colour);
    layer.colourPainter().restore();
    if (style.water) {
        // Its darker reflection, broken by the ripples, then the wash at the waterline.
        for (double y = wl + 1.2; y < wl + height * 0.55 + 2; y += 1.6) {
            const double t = (y - wl) / (height * 0.55 + 2);
            const double half = width * 0.46 * (1 - 0.35 * t) * rng.range(0.85, 1.0);
            const double sway = std::sin(y * 1.3) * 1.2;
            layer.paint(rect(base.x() - half + sway, y, 2 * half, 0.9), QColor(16, 56, 96, int(120 * (1 - t))));
        }
        layer.fill(ellipse(QPointF(base.x(), wl + 0.6), width * 0.5, 1.1), QColor(225, 240, 250, 170), Material::Water, Relief::flat(0.3));
    }
}

} // namespace

// The empty QColor is the cap, which turns the snow step off.
void icebergLit(LitLayer& layer, const Light& light, QPointF base, double width, double height, SeededRandom rng, bool tabular)
{
    massif(layer, light, base, width, height, rng, tabular,
           {QColor(250, 253, 255), QColor(128, 186, 222), QColor(60, 130, 190), QColor(70, 150, 180), QColor(), Material::Ice, true});
}

// The rock tones derive from one jittered colour, with blue mixed into the shaded side. The drifts
// come after massif so that they cover its foot, and they use separate forks so that their shapes
// differ.
void boulder(LitLayer& layer, const Light& light, QPointF base, double width, double height, SeededRandom rng, const QColor& rock)
{
    const QColor c = Colours::jitter(rock, rng, 0.04);
    massif(layer, light, base, width, height, rng, false,
           {Colours::shade(c, 1.35), Colours::mix(Colours::shade(c, 0.55), QColor(60, 80, 130), 0.3), Colours::shade(c, 0.45),
            Colours::shade(c, 0.7), QColor(248, 251, 255), Material::Stone, false});
    // Its foot buried in drifted snow.
    drift(layer, base + QPointF(-width * 0.2, 1), width * 0.55, height * 0.22, rng.fork(1));
    drift(layer, base + QPointF(width * 0.25, 1.5), width * 0.45, height * 0.16, rng.fork(2));
}

void iceBlock(LitLayer& layer, const Light& light, QPointF base, double width, double height, SeededRandom rng)
{
    massif(layer, light, base, width, height, rng, false,
           {QColor(236, 248, 255), QColor(110, 176, 218), QColor(60, 130, 190), QColor(150, 190, 220), QColor(248, 251, 255), Material::Ice, false});
}

} // namespace zorvik::art::glacier

namespace zorvik::art::glacier {

void screeShore(LitLayer& layer, double x0, double x1, double waterline, double reach, SeededRandom rng)
{
    // Fans of talus spill from the gullies and lie on each other; older ones are greyer.
    for (double x = x0 + rng.range(0, 30); x < x1; x += rng.range(26, 58)) {
        // A generator for each fan keeps the draws inside one fan from shifting the places of the
        // fans after it.
        SeededRandom own = rng.fork(std::uint64_t(x * 7 + 3));
        const double bw = own.range(36, 80), ht = reach * own.range(0.45, 1.0);
        const double apex = x + own.spread(bw * 0.15);
        std::vector<QPointF> pts;
        pts.emplace_back(x - bw / 2, waterline + 1);
        for (int k = 1; k < 6; ++k) {
            const double t = k / 6.0;
            // The power 1.6 makes the slope hollow: halfway to the apex it has risen only a third
            // of the height.
            pts.emplace_back(x - bw / 2 + (apex - x + bw / 2) * t, waterline - ht * std::pow(t, 1.6) + own.spread(1.0));
        }
        pts.emplace_back(apex, waterline - ht);
        for (int k = 5; k > 0; --k) {
            const double t = k / 6.0;
            pts.emplace_back(x + bw / 2 - (x + bw / 2 - apex) * t, waterline - ht * std::pow(t, 1.6) + own.spread(1.0));
        }
        pts.emplace_back(x + bw / 2, waterline + 1);
        const QPainterPath fan = smoothClosed(pts);
        const QColor rock = Colours::shade(QColor(128, 126, 130), own.range(0.85, 1.1));
        bandFill(layer, fan, vgrad(waterline - ht, waterline, Colours::shade(rock, 1.08), Colours::shade(rock, 0.8)), Material::Stone,
                 Relief::round(std::min(ht * 0.3, 6.0), bw * 0.3));
        // Old snow lying in the fan's upper hollows.
        for (int k = 0; k < 3; ++k) {
            const QPointF c(apex + own.spread(bw * 0.2), waterline - ht * own.range(0.5, 0.85));
            layer.paint(fan.intersected(blob(c, own.range(3, 7), own.range(1.2, 2.6), own, 0.3, 7)), QColor(236, 242, 250));
        }
        // Loose blocks, the largest rolled to the foot.
        for (int k = 0; k < int(bw / 5); ++k) {
            // The square root crowds blocks towards the foot, t = 1: a draw of 0.25 gives 0.5. The
            // same t widens their spread and raises their size from 0.6 to at most 2.8.
            const double t = std::sqrt(own.unit());
            const QPointF c(x + own.spread(bw * 0.45 * t), waterline - ht * (1 - t) * 0.8 - 0.5);
            const double r = 0.6 + 2.2 * t * own.range(0.5, 1.0);
            layer.fill(blob(c, r * 1.2, r * 0.8, own, 0.25, 6), Colours::shade(rock, own.range(0.7, 1.15)),
                       Material::Stone, Relief::round(std::min(ht * 0.3, 6.0) + r * 0.6, r * 0.6, std::min(ht * 0.3, 6.0) * 0.6));
        }
    }
    // The shoreline: dark wet boulders at the water's edge with a line of wet stone.
    layer.fill(rect(x0, waterline - 0.6, x1 - x0, 1.4), QColor(58, 64, 74), Material::Stone, Relief::flat(0.5));
    for (double x = x0; x < x1; x += rng.range(4, 14)) {
        const double r = rng.range(1.5, 4.5);
        layer.fill(blob(QPointF(x, waterline - r * 0.2), r * 1.3, r * 0.55, rng, 0.2, 6), Colours::jitter(QColor(66, 68, 78), rng, 0.06), Material::Stone,
                   Relief::round(r * 0.5, r * 0.4));
        layer.paint(rect(x - r, waterline + 0.6, r * 2, 0.8), QColor(30, 50, 70, 90));
    }
}

} // namespace zorvik::art::glacier
