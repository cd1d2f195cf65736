/*
 * Paints scenes as layers of shapes that are lit after they are drawn. A layer records colour,
 * height, a height offset and a material number in four images of the same size; closing it turns
 * the heights into slopes, shadows and creases and lays the lit result over the picture. The
 * canvas holds either one open layer or one plain painter on the picture, and opening one closes
 * the other, so the order of calls is the stacking order. Finishing lays down the last layer and
 * hands the scenery back.
 */
#include "LitCanvas.h"

#include <QPainterPathStroker>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>

namespace zorvik::art {

namespace {

// Heights are kept in 16 bits: stage pixels from kLowest, 1/256 of a pixel a step.
constexpr double kLowest = -64.0;
// With 16 bits the heights run from -64 to just under 192, and anything beyond is clamped. Height
// 0 is stored as 16384 and height 3 as 17152.
constexpr double kStepsPerPixel = 256.0;

// Smooth value noise over a lattice of hashed corners, in [0, 1].
double hashCorner(int x, int y, std::uint32_t salt)
{
    // The unsigned casts let negative lattice coordinates wrap in a defined way, so the same
    // corner and salt give the same value on every run.
    std::uint32_t h = std::uint32_t(x) * 0x8da6b343u ^ std::uint32_t(y) * 0xd8163841u ^ salt * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return double(h & 0xffffu) / 65535.0;
}

double valueNoise(double x, double y, std::uint32_t salt)
{
    // Floor, not truncation, keeps the cell and its fraction right left of zero: -0.25 lies in
    // cell -1 at 0.75, so the noise has no seam there.
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = int(fx), iy = int(fy);
    double tx = x - fx, ty = y - fy;
    // Easing the fractions makes the slope zero at the lattice lines. Plain linear blending would
    // leave creases there, which the lighting would show.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const double a = hashCorner(ix, iy, salt), b = hashCorner(ix + 1, iy, salt);
    const double c = hashCorner(ix, iy + 1, salt), d = hashCorner(ix + 1, iy + 1, salt);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

double fbm(double x, double y, std::uint32_t salt)
{
    // The weights add up to 1, so the sum stays in [0, 1]. The uneven factors 2.03 and 4.11 keep
    // the three lattices from lining up, and salt + 1 and salt + 2 are used up as well.
    return 0.55 * valueNoise(x, y, salt) + 0.3 * valueNoise(x * 2.03, y * 2.03, salt + 1) +
           0.15 * valueNoise(x * 4.11, y * 4.11, salt + 2);
}

double ridged(double x, double y, std::uint32_t salt)
{
    // Folds the noise at its middle: 0.5 gives 1, while 0 and 1 both give 0. The high values
    // therefore form thin lines, which serve as bark ridges and as cracks.
    return 1.0 - std::abs(2 * valueNoise(x, y, salt) - 1);
}

struct Sheen {
    double gloss = 0;       // strength of the highlight
    double shininess = 8;   // its tightness
};

// The fine relief of a material at a stage point, in stage pixels.
double materialRelief(Material m, double x, double y)
{
    // Unequal factors for x and y stretch the grain. Bark, grass and straw change fast across x
    // and slowly down y, so they run upright; wood and water run level.
    switch (m) {
    case Material::Plain:
    case Material::Metal:
    case Material::Glass:
    case Material::Count: return 0;
    case Material::Bark: return 1.1 * ridged(x * 0.9, y * 0.1, 11) + 0.25 * valueNoise(x * 2, y * 2, 12);
    case Material::Wood: return 0.35 * valueNoise(x * 0.1, y * 1.6, 21) + 0.1 * valueNoise(x * 1.5, y * 3, 22);
    // The subtracted term cuts cracks only where the ridge passes 0.9. A ridge of 0.95 lowers the
    // stone by 0.4 pixels and the crest by 0.8; ice does the same from 0.93.
    case Material::Stone: return 1.5 * fbm(x * 0.3, y * 0.3, 31) + 0.35 * valueNoise(x * 1.6, y * 1.6, 32) -
                                 0.8 * std::max(0.0, ridged(x * 0.12, y * 0.12, 33) - 0.9) * 10;
    case Material::Brick: return 0.5 * valueNoise(x * 1.3, y * 1.3, 41);
    case Material::Plaster: return 0.25 * fbm(x * 0.7, y * 0.7, 51);
    case Material::Sand: return 0.22 * std::sin(y * 1.2 + 6 * fbm(x * 0.04, y * 0.08, 61)) + 0.15 * valueNoise(x * 2.5, y * 2.5, 62);
    case Material::Snow: return 0.9 * fbm(x * 0.12, y * 0.14, 71) + 0.08 * valueNoise(x * 3, y * 3, 72);
    case Material::Ice: return 0.35 * fbm(x * 0.07, y * 0.07, 81) - 0.6 * std::max(0.0, ridged(x * 0.09, y * 0.05, 82) - 0.93) * 10;
    case Material::Water: return 0.7 * valueNoise(x * 0.05, y * 0.8, 91) + 0.25 * valueNoise(x * 0.2, y * 1.8, 92);
    case Material::Foliage: return 0.9 * valueNoise(x * 0.75, y * 0.75, 101) + 0.2 * valueNoise(x * 2, y * 2, 102);
    case Material::Grass: return 0.8 * valueNoise(x * 1.4, y * 0.1, 111) + 0.2 * valueNoise(x * 3, y * 0.4, 112);
    case Material::Cloth: return 0.12 * std::sin(x * 2.3) * std::sin(y * 2.3) + 0.15 * fbm(x * 0.2, y * 0.2, 121);
    case Material::Fur: return 0.45 * valueNoise(x * 1.6, y * 0.45, 131);
    case Material::Coral: return 0.6 * (1 - ridged(x * 0.8, y * 0.8, 141)) + 0.2 * valueNoise(x * 2.2, y * 2.2, 142);
    case Material::Straw: return 0.6 * valueNoise(x * 1.5, y * 0.08, 151) + 0.15 * valueNoise(x * 3, y * 0.3, 152);
    }
    return 0;
}

Sheen materialSheen(Material m)
{
    // A gloss of 0 makes the lighting skip the highlight altogether. A higher shininess gives a
    // smaller, sharper spot.
    switch (m) {
    case Material::Water: return {0.55, 40};
    case Material::Ice: return {0.45, 28};
    case Material::Glass: return {0.85, 70};
    case Material::Metal: return {0.6, 24};
    case Material::Snow: return {0.12, 10};
    case Material::Foliage: return {0.08, 12};
    case Material::Coral: return {0.06, 10};
    case Material::Cloth:
    case Material::Fur:
    case Material::Straw:
    case Material::Sand: return {0.0, 8};
    default: return {0.05, 10};
    }
}

// Two passes of a box blur of radius r (pixels) over a float field.
void boxBlur(std::vector<float>& field, int w, int h, int r)
{
    if (r <= 0)
        return;
    // Rows are blurred from the field into this buffer and columns from the buffer back into the
    // field, so neither direction reads values it has already overwritten.
    std::vector<float> tmp(field.size());
    const float scale = 1.0f / float(2 * r + 1);
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < h; ++y) {
            const float* in = field.data() + std::size_t(y) * w;
            float* out = tmp.data() + std::size_t(y) * w;
            float sum = 0;
            for (int k = -r; k <= r; ++k)
                sum += in[std::clamp(k, 0, w - 1)];
            for (int x = 0; x < w; ++x) {
                out[x] = sum * scale;
                // Sliding the window adds the sample that enters and drops the one that leaves, so
                // the cost doesn't grow with r. With r = 1, moving on from x adds x + 2 and drops
                // x - 1. Indices past an edge repeat the edge sample, matching the sum set up
                // above.
                sum += in[std::min(x + r + 1, w - 1)] - in[std::max(x - r, 0)];
            }
        }
        for (int x = 0; x < w; ++x) {
            float sum = 0;
            for (int k = -r; k <= r; ++k)
                sum += tmp[std::size_t(std::clamp(k, 0, h - 1)) * w + x];
            for (int y = 0; y < h; ++y) {
                field[std::size_t(y) * w + x] = sum * scale;
                sum += tmp[std::size_t(std::min(y + r + 1, h - 1)) * w + x] - tmp[std::size_t(std::max(y - r, 0)) * w + x];
            }
        }
    }
}

void preparePainter(QPainter& p, QImage& image, double density, bool antialias)
{
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing, antialias);
    // Scaling here lets shapes be given in stage pixels while the image has density times as many
    // device pixels each way.
    p.scale(density, density);
    p.setPen(Qt::NoPen);
}

} // namespace

QColor LitLayer::reliefColour(double height)
{
    const double v = std::clamp((height - kLowest) * kStepsPerPixel, 0.0, 65535.0);
    // The alpha is full because the image is premultiplied: a lower alpha would scale the stored
    // height.
    return QColor::fromRgba64(quint16(v), 0, 0, 65535);
}

QColor LitLayer::materialColour(Material material)
{
    return QColor(int(material), 0, 0);
}

LitLayer::LitLayer(int width, int height, double density, const LayerStyle& style)
    : density_(density),
      style_(style),
      colourImage_(width, height, QImage::Format_ARGB32_Premultiplied),
      reliefImage_(width, height, QImage::Format_RGBA64_Premultiplied),
      materialImage_(width, height, QImage::Format_RGB32),
      offsetImage_(width, height, QImage::Format_RGBA64_Premultiplied)
{
    // Every pixel starts at height 0, offset 0, Plain and no coverage, so paint laid where no
    // shape was filled is lit as a flat surface.
    offsetImage_.fill(offsetColour(0));
    colourImage_.fill(Qt::transparent);
    reliefImage_.fill(reliefColour(0));
    materialImage_.fill(materialColour(Material::Plain));
    preparePainter(colour_, colourImage_, density, true);
    preparePainter(relief_, reliefImage_, density, true);
    // No antialiasing here: a blended edge between materials 2 and 6 would yield 4, a different
    // material altogether.
    preparePainter(material_, materialImage_, density, false);
    preparePainter(offset_, offsetImage_, density, true);
}

void LitLayer::end()
{
    // The painters have to be closed before the images are read. The checks make a second call
    // harmless.
    if (colour_.isActive())
        colour_.end();
    if (relief_.isActive())
        relief_.end();
    if (material_.isActive())
        material_.end();
    if (offset_.isActive())
        offset_.end();
}

void LitLayer::fill(const QPainterPath& path, const QBrush& colour, Material material, const Relief& relief)
{
    colour_.setPen(Qt::NoPen);
    colour_.setBrush(colour);
    colour_.drawPath(path);
    material_.setBrush(materialColour(material));
    material_.drawPath(path);
    relief_.setPen(Qt::NoPen);
    // A new solid shape wipes earlier carving beneath it, so carve after filling. Keep leaves both
    // height and carving alone and changes just colour and material.
    if (relief.profile != Relief::Profile::Keep) {
        offset_.setBrush(offsetColour(0));
        offset_.drawPath(path);
    }
    switch (relief.profile) {
    case Relief::Profile::Keep: return;
    case Relief::Profile::Flat:
        relief_.setBrush(reliefColour(relief.height));
        relief_.drawPath(path);
        return;
    case Relief::Profile::Dome: {
        // Concentric ellipses of flat heights over the shape's box, each smaller and higher,
        // smoothed into a dome when the layer is lit. Flat fills give the same heights on every
        // run, however the toolkit shares a fill out over its threads.
        const QRectF box = path.boundingRect();
        const double span = relief.height - relief.base;
        // About one step for every three device pixels of the longer side, held between 3 and 10.
        const int steps = std::clamp(int(std::max(box.width(), box.height()) * density_ / 3), 3, 10);
        relief_.save();
        // The clip holds the box and the ellipses to the shape. Parts of the shape outside the
        // largest ellipse, such as the corners of a rectangle, stay at the base height.
        relief_.setClipPath(path, Qt::IntersectClip);
        relief_.setBrush(reliefColour(relief.base));
        relief_.drawRect(box);
        for (int k = 1; k <= steps; ++k) {
            const double r = 1.0 - double(k) / (steps + 1);   // radius share of this ring's outline
            const double inner = r - 0.5 / (steps + 1);        // the ring's middle
            relief_.setBrush(reliefColour(relief.base + span * std::sqrt(std::max(0.0, 1 - inner * inner))));
            // Later ellipses cover the middle of earlier ones, so the order must run from large to
            // small. With three steps they span 1, 0.75 and 0.5 of the box at about 0.78, 0.93 and
            // 0.99 of the rise.
            relief_.drawEllipse(box.center(), box.width() * 0.5 * (r + 1.0 / (steps + 1)), box.height() * 0.5 * (r + 1.0 / (steps + 1)));
        }
        relief_.restore();
        relief_.setPen(Qt::NoPen);
        return;
    }
    case Relief::Profile::Round: {
        relief_.setBrush(reliefColour(relief.height));
        relief_.drawPath(path);
        if (relief.bevel <= 0)
            return;
        // The rim: strokes of the outline, widest first, each nearer the edge and lower, so that
        // a point's height follows its distance from the outline along a quarter circle.
        relief_.save();
        // The pen straddles the outline, so half of each stroke falls outside the shape. The clip
        // removes that half, and the pen is twice as wide as the reach inwards.
        relief_.setClipPath(path, Qt::IntersectClip);
        relief_.setBrush(Qt::NoBrush);
        // One stroke for every 1.5 device pixels of bevel, between 2 and 28. A bevel of 6 at
        // density 2 gives 8 strokes: the first reaches 6 pixels in at 0.998 of the rise, the last
        // 0.75 pixels at 0.35.
        const int steps = std::clamp(int(relief.bevel * density_ / 1.5), 2, 28);
        const double span = relief.height - relief.base;
        for (int k = 0; k < steps; ++k) {
            const double outer = relief.bevel * (steps - k) / steps;   // distance the stroke reaches
            const double mid = relief.bevel * (steps - k - 0.5) / steps;
            const double t = mid / relief.bevel;
            const double h = relief.base + span * std::sqrt(std::max(0.0, 1 - (1 - t) * (1 - t)));
            QPen pen(reliefColour(h), outer * 2);
            pen.setJoinStyle(Qt::RoundJoin);
            relief_.setPen(pen);
            relief_.drawPath(path);
        }
        relief_.restore();
        relief_.setPen(Qt::NoPen);
        return;
    }
    }
}

void LitLayer::stroke(const QPainterPath& path, double width, const QBrush& colour, Material material, double height,
                      Qt::PenCapStyle cap, double base)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // Merging overlaps matters because the rim follows every line of the outline: where a path
    // crosses itself, inner lines would otherwise be cut as grooves.
    const QPainterPath outline = stroker.createStroke(path).simplified();
    // A bevel of half the width lets the two rims meet at the centre line, so the stroke becomes a
    // rounded ridge with no flat top.
    fill(outline, colour, material, Relief::round(height, width * 0.5, base));
}

void LitLayer::paint(const QPainterPath& path, const QBrush& colour)
{
    colour_.setPen(Qt::NoPen);
    colour_.setBrush(colour);
    // Height and material stay as they were, so markings painted on a shape take on its relief and
    // shine.
    colour_.drawPath(path);
}

void LitLayer::carve(const QPainterPath& path, double delta)
{
    offset_.setPen(Qt::NoPen);
    offset_.setBrush(offsetColour(delta));
    // The offset is opaque and replaces what was there: carving -2 and then -1 over the same spot
    // leaves -1. It is added to the height only when the layer is lit, so the shape's profile
    // survives.
    offset_.drawPath(path);
}

QColor LitLayer::offsetColour(double delta)
{
    // The middle value 32768 stands for no change, which leaves room for about 128 pixels either
    // way. A delta of -2 is stored as 32256.
    const double v = std::clamp(32768.0 + delta * kStepsPerPixel, 0.0, 65535.0);
    return QColor::fromRgba64(quint16(v), 0, 0, 65535);
}

void LitLayer::contactShadow(QPointF centre, double rx, double ry, double strength)
{
    pool(centre, rx, ry, QColor(20, 18, 30, int(std::clamp(strength, 0.0, 1.0) * 255)));
}

void LitLayer::pool(QPointF centre, double rx, double ry, const QColor& colour)
{
    // The gradient is defined on a unit circle and stretched by the painter, so unequal radii give
    // an elliptical fade. It touches colour and coverage but not height.
    QRadialGradient g(QPointF(0, 0), 1);
    g.setColorAt(0, colour);
    QColor mid = colour;
    mid.setAlphaF(colour.alphaF() * 0.5f);
    g.setColorAt(0.55, mid);
    QColor clear = colour;
    // The rim keeps the same colour at zero alpha, so the fade changes only in strength and not in
    // hue.
    clear.setAlpha(0);
    g.setColorAt(1, clear);
    colour_.save();
    colour_.translate(centre);
    // The lower limit keeps a zero radius from collapsing the painter's transform.
    colour_.scale(std::max(rx, 1e-3), std::max(ry, 1e-3));
    colour_.setPen(Qt::NoPen);
    colour_.setBrush(g);
    colour_.drawEllipse(QPointF(0, 0), 1, 1);
    colour_.restore();
}

LitCanvas::LitCanvas(Scenery& scenery, const Light& light)
    : scenery_(scenery),
      image_(scenery.image()),
      light_(light),
      density_(scenery.density()),
      width_(scenery.width()),
      height_(scenery.height())
{
    // Paired with resume() in finish(), which the destructor also calls, so the scenery is resumed
    // even if the caller leaves early.
    scenery_.suspend();
}

LitCanvas::~LitCanvas()
{
    finish();
}

QPainter& LitCanvas::backdrop()
{
    if (current_) {
        // The open layer is laid down first, so backdrop strokes made now land on top of it.
        // References to that layer are no longer valid afterwards.
        composite(*current_);
        current_.reset();
    }
    if (!backdrop_) {
        backdrop_ = std::make_unique<QPainter>();
        preparePainter(*backdrop_, image_, density_, true);
    }
    return *backdrop_;
}

void LitCanvas::endBackdrop()
{
    if (backdrop_) {
        backdrop_->end();
        backdrop_.reset();
    }
}

LitLayer& LitCanvas::layer(const LayerStyle& style)
{
    endBackdrop();
    if (current_)
        composite(*current_);
    // The returned layer lives until the next call of layer(), backdrop() or finish(); don't keep
    // the reference beyond that.
    current_.reset(new LitLayer(image_.width(), image_.height(), density_, style));
    return *current_;
}

void LitCanvas::finish()
{
    if (finished_)
        return;
    // Set before the work so that the destructor's call after an explicit finish() does nothing,
    // and resume() runs once.
    finished_ = true;
    endBackdrop();
    if (current_) {
        composite(*current_);
        current_.reset();
    }
    scenery_.resume();
}

void LitCanvas::composite(LitLayer& layer)
{
    layer.end();
    const int w = image_.width(), h = image_.height();
    const std::size_t n = std::size_t(w) * h;
    const double d = density_;
    const LayerStyle& style = layer.style_;

    // Coverage, height (stage pixels, with each material's fine relief) and material.
    std::vector<float> alpha(n), height(n);
    std::vector<std::uint8_t> material(n);
    float highest = 0;
    for (int y = 0; y < h; ++y) {
        const auto* c = reinterpret_cast<const QRgb*>(layer.colourImage_.constScanLine(y));
        const auto* r = reinterpret_cast<const QRgba64*>(layer.reliefImage_.constScanLine(y));
        const auto* m = reinterpret_cast<const QRgb*>(layer.materialImage_.constScanLine(y));
        const auto* o = reinterpret_cast<const QRgba64*>(layer.offsetImage_.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const std::size_t i = std::size_t(y) * w + x;
            alpha[i] = float(qAlpha(c[x])) / 255.0f;
            const auto mat = Material(std::min(qRed(m[x]), int(Material::Count) - 1));
            material[i] = std::uint8_t(mat);
            // Undoes both encodings and adds them: a stored 17152 with an offset of 32256 gives 3
            // - 2 = 1 pixel.
            double hh = r[x].red() / kStepsPerPixel + kLowest + (o[x].red() - 32768.0) / kStepsPerPixel;
            // Dividing by the density samples the grain in stage pixels, so its size on the stage
            // is the same at any density.
            if (alpha[i] > 0 && mat != Material::Plain)
                hh += materialRelief(mat, x / d, y / d);
            height[i] = float(hh * style.reliefScale);
            if (alpha[i] > 0)
                highest = std::max(highest, height[i]);
        }
    }
    // Smooth the rim's steps away before taking slopes.
    std::vector<float> smooth = height;
    boxBlur(smooth, w, h, std::max(1, int(d)));
    // Occlusion: a point lower than its surroundings (a crease, the foot of a wall) gets less sky.
    std::vector<float> around = smooth;
    // A wide blur, about four stage pixels in radius, gives the mean height nearby for the crease
    // test further down.
    boxBlur(around, w, h, std::max(1, int(4 * d)));

    // Shadows within the layer: march from each point towards the light over the height field.
    const QVector3D L = light_.toLight.normalized();
    // With the light straight overhead there is no direction to march in: both steps stay 0, the
    // layer casts no shadows on itself and its drop shadow isn't shifted.
    const double planar = std::hypot(L.x(), L.y());
    const double stepX = planar > 1e-6 ? L.x() / planar : 0, stepY = planar > 1e-6 ? L.y() / planar : 0;
    // shadowLength is the length of shadow for each pixel of height. At length 2 and density 2 the
    // ray climbs 0.25 per device pixel, so a post 5 high shades 20 device pixels, or 10 stage
    // pixels.
    const double risePerDevicePixel = 1.0 / (light_.shadowLength * d);   // stage px of height per device px
    std::vector<float> shadow(n, 0.0f);
    if (planar > 1e-6 && light_.shadowLength > 0) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::size_t i = std::size_t(y) * w + x;
                if (alpha[i] <= 0)
                    continue;
                const float h0 = smooth[i];
                // Beyond this distance the ray has climbed to the highest covered point, so the
                // march can stop.
                const double reach = (highest - h0) / risePerDevicePixel;
                // Holds the depth of shadow here: 0 is open and 1 is full shade.
                float lit = 0;
                for (double t = 1.5; t < reach; t += 1.5) {
                    const int sx = int(x + stepX * t + 0.5), sy = int(y + stepY * t + 0.5);
                    if (sx < 0 || sy < 0 || sx >= w || sy >= h)
                        break;
                    const float over = smooth[std::size_t(sy) * w + sx] - float(h0 + t * risePerDevicePixel);
                    if (over > 0) {
                        // A blocker 0.75 above the ray gives half shade and one 1.5 above gives
                        // full, which softens the shadow's edge.
                        lit = std::max(lit, std::min(1.0f, over / 1.5f));
                        if (lit >= 1)
                            break;
                    }
                }
                shadow[i] = lit;
            }
        boxBlur(shadow, w, h, 1);
    }

    // The light a flat, unshadowed surface gets: colours as painted keep their values there.
    const double flat = L.z();
    const QColor& sun = light_.sun;
    const QColor& sky = light_.ambient;
    const std::array<double, 3> sunC{sun.redF() * light_.sunStrength, sun.greenF() * light_.sunStrength, sun.blueF() * light_.sunStrength};
    const std::array<double, 3> skyC{sky.redF() * light_.ambientStrength, sky.greenF() * light_.ambientStrength,
                                     sky.blueF() * light_.ambientStrength};
    std::array<double, 3> norm{};
    for (int c = 0; c < 3; ++c)
        norm[c] = skyC[c] + sunC[c] * flat;
    // The viewer looks straight down on the picture, so the highlight peaks where the surface
    // faces midway between the light and (0, 0, 1).
    const QVector3D half = (L + QVector3D(0, 0, 1)).normalized();
    const std::array<double, 3> hazeC{light_.haze.redF(), light_.haze.greenF(), light_.haze.blueF()};
    const double haze = std::clamp(style.haze, 0.0, 1.0);

    // The shadow the whole layer throws on the picture behind it.
    if (style.dropShadow > 0) {
        std::vector<float> drop(n, 0.0f);
        // The shift points away from the light. With steps of -0.6 and -0.8, an offset of 10 and
        // density 2, the shadow falls 12 pixels right and 16 down.
        const int ox = int(std::lround(-stepX * style.dropOffset * d)), oy = int(std::lround(-stepY * style.dropOffset * d));
        for (int y = 0; y < h; ++y) {
            const int sy = y - oy;
            if (sy < 0 || sy >= h)
                continue;
            for (int x = 0; x < w; ++x) {
                const int sx = x - ox;
                if (sx >= 0 && sx < w)
                    drop[std::size_t(y) * w + x] = alpha[std::size_t(sy) * w + sx];
            }
        }
        boxBlur(drop, w, h, std::max(1, int(style.dropSoftness * d * 0.6)));
        const double k = std::clamp(style.dropShadow, 0.0, 1.0) * light_.shadowDarkness;
        for (int y = 0; y < h; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
            for (int x = 0; x < w; ++x) {
                const float s = drop[std::size_t(y) * w + x];
                // A shadow this faint would alter a channel by about half a level at most.
                if (s <= 0.002f)
                    continue;
                const QRgb p = line[x];
                const double keep = 1 - k * s;
                // Shadowed ground keeps the sky's light: a little bluer as it darkens.
                auto ch = [&](int v, int c) {
                    // Only the sun's share is taken away. With keep at 0.6 and the sky giving 0.3
                    // of the light, the factor is 0.6 + 0.4 * 0.3 = 0.72, so 200 becomes 144.
                    const double toned = v * (keep + (1 - keep) * skyC[std::size_t(c)] / norm[std::size_t(c)]);
                    return std::clamp(int(toned + 0.5), 0, 255);
                };
                line[x] = qRgb(ch(qRed(p), 0), ch(qGreen(p), 1), ch(qBlue(p), 2));
            }
        }
    }

    // Light every covered point and lay it over the picture.
    const double occlusion = light_.occlusion;
    for (int y = 0; y < h; ++y) {
        // The picture's pixels are read and written as QRgb, so it has to be a 32-bit image. This
        // pass runs after the drop shadow so that the layer covers its own shadow.
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        const auto* colours = reinterpret_cast<const QRgb*>(layer.colourImage_.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const std::size_t i = std::size_t(y) * w + x;
            const float a = alpha[i];
            if (a <= 0)
                continue;
            // At the picture's border one neighbour is the point itself; the distance is then 1
            // and the slope is one-sided.
            const int xl = std::max(x - 1, 0), xr = std::min(x + 1, w - 1);
            const int yu = std::max(y - 1, 0), yd = std::min(y + 1, h - 1);
            // Slopes per stage pixel.
            // Slopes per stage pixel. Where the two sides differ sharply (the foot of an object
            // standing on the ground) the gentler side holds, so the ground beside an object stays
            // flat instead of rising into it as a bright rim.
            auto slope = [&](float before, float centre, float after, int apart) {
                const double back = centre - before, ahead = after - centre;
                // At density 1, heights 0, 0, 3 differ by 0 behind and 3 ahead, so the slope is 0
                // instead of the average 1.5.
                if (apart == 2 && std::abs(back - ahead) > 0.6 / d)
                    return (std::abs(back) < std::abs(ahead) ? back : ahead) * d;
                return (after - before) * d / double(apart);
            };
            const double dx = slope(smooth[std::size_t(y) * w + xl], smooth[i], smooth[std::size_t(y) * w + xr], xr - xl);
            const double dy = slope(smooth[std::size_t(yu) * w + x], smooth[i], smooth[std::size_t(yd) * w + x], yd - yu);
            // The normal leans away from rising ground: a surface that climbs to the right faces
            // left and catches light from there.
            QVector3D N(float(-dx), float(-dy), 1.0f);
            N.normalize();
            const double diffuse = std::max(0.0f, QVector3D::dotProduct(N, L));
            const double lit = 1 - shadow[i] * light_.shadowDarkness;
            // Only points below their surroundings darken: 2 pixels lower gives 0.36 before the
            // occlusion strength, and the effect tops out at about 5.6 pixels.
            const double crease = std::clamp((around[i] - smooth[i]) * 0.18, 0.0, 1.0) * occlusion;
            const double skyLight = (1 - crease) * (0.75 + 0.25 * N.z());
            const auto mat = Material(material[i]);
            const Sheen sheen = materialSheen(mat);
            double highlight = 0;
            if (sheen.gloss > 0) {
                highlight = sheen.gloss * std::pow(std::max(0.0f, QVector3D::dotProduct(N, half)), sheen.shininess) * lit;
                // About one pixel in 250 sparkles. The hash uses the device pixel and a fixed
                // salt, so the same pixels sparkle on every run.
                if (mat == Material::Snow && hashCorner(x, y, 7) > 0.996)
                    highlight += 0.5 * lit * diffuse;
            }
            const QRgb src = colours[x];
            // Unpremultiply the painted colour.
            const double inv = 1.0 / (a * 255.0);
            const std::array<double, 3> albedo{qRed(src) * inv, qGreen(src) * inv, qBlue(src) * inv};
            const QRgb under = line[x];
            const std::array<int, 3> below{qRed(under), qGreen(under), qBlue(under)};
            std::array<int, 3> out{};
            for (int c = 0; c < 3; ++c) {
                const std::size_t k = std::size_t(c);
                // Shadow removes sunlight alone, while a crease dims the sky fully and the sun by
                // half, so shaded places keep some colour.
                const double light = (skyC[k] * skyLight + sunC[k] * diffuse * lit * (1 - 0.5 * crease)) / norm[k];
                // The highlight has the sun's colour and is added to the paint instead of
                // multiplied by it, so dark water can still glint.
                double v = albedo[k] * light + highlight * sun.redF() * (c == 0 ? 1 : c == 1 ? sun.greenF() / sun.redF() : sun.blueF() / sun.redF());
                // Haze comes after the lighting so that it veils shadows and highlights alike; at
                // 1 the layer is a plain silhouette in the haze colour.
                v = v + (hazeC[k] - v) * haze;
                // Mixes by coverage, which keeps edges smooth: a value of 0.5 at half coverage
                // over 200 gives 63.75 + 100, rounded to 164. Light above 1 is cut off at 255.
                out[k] = std::clamp(int((v * a * 255.0) + below[k] * (1 - a) + 0.5), 0, 255);
            }
            line[x] = qRgb(out[0], out[1], out[2]);
        }
    }
}

} // namespace zorvik::art
