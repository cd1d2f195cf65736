/*
 * Paints landscape elements, from skies and ridges to plants, animals and buildings, onto a QImage
 * through one shared QPainter. The constructor scales that painter by density, so the drawing
 * methods work in logical units with y growing downwards, and heights are subtracted from a base
 * point. Later painting covers earlier painting, so a picture is built from back to front, and so
 * are the parts of one object. Shapes vary through draws from rng_, so adding or moving a draw
 * changes what follows it. Pen and brush stay as the last step left them, while clips and
 * transforms are undone with save and restore. The skyline returned by ridge feeds heightAt and
 * snowCaps, and grain edits the raw pixels with the painter closed.
 */
#include "Scenery.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace zorvik::art {

namespace {

// Angles are in radians and run clockwise on screen because y grows downwards: from (0, 0) with r
// 10, an angle of -kPi / 2 gives (0, -10), which is straight up.
QPointF polar(QPointF c, double r, double angle)
{
    return c + QPointF(r * std::cos(angle), r * std::sin(angle));
}

} // namespace

// Derives the logical size from the pixel size, so an image 3000 pixels wide at density 4 is 750
// units wide. The painter is opened on the image here and stays open until suspend or grain ends
// it, so the image has to outlive this object.
Scenery::Scenery(QImage& image, double density, SeededRandom& rng)
    : image_(image), painter_(&image), rng_(rng), width_(image.width() / density), height_(image.height() / density)
{
    painter_.setRenderHint(QPainter::Antialiasing);
    // With this scale in place the methods can use the same coordinates and pen widths at any
    // density; a pen of 0.5 units is 2 pixels wide at density 4.
    painter_.scale(density, density);
}

Scenery::~Scenery() = default;

// Closes the painter so that the image can be used by other code. Nothing can be drawn until
// resume opens it again, and pen, brush, clip and transform are lost.
void Scenery::suspend()
{
    painter_.end();
}

// Opens the painter again after suspend or grain. A fresh begin starts from default state, so the
// antialiasing hint and the scale have to be set once more.
void Scenery::resume()
{
    painter_.begin(&image_);
    painter_.setRenderHint(QPainter::Antialiasing);
    // The density is not stored but recovered from the two sizes: 3000 pixels over 750 units gives
    // 4 again.
    painter_.scale(image_.width() / width_, image_.height() / height_);
}

// Spreads the colours evenly from the top edge to the bottom edge. It needs at least two stops,
// since positions are divided by the count less one; three stops land at 0, 0.5 and 1.
void Scenery::verticalGradient(const QRectF& area, const std::vector<QColor>& stops)
{
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    for (std::size_t i = 0; i < stops.size(); ++i)
        g.setColorAt(double(i) / double(stops.size() - 1), stops[i]);
    painter_.fillRect(area, g);
}

// Draws a soft disc that fades to nothing at its rim. The drop to 60 percent of the alpha at a
// quarter of the radius makes a bright core with a wide, faint halo. Pen and brush are changed, so
// a caller such as streetLamp has to set its own afterwards.
void Scenery::glow(QPointF centre, double radius, const QColor& colour)
{
    QRadialGradient g(centre, radius);
    g.setColorAt(0, colour);
    g.setColorAt(0.25, Colours::alpha(colour, colour.alphaF() * 0.6));
    // The rim keeps the hue and loses only its alpha, so the disc blends into whatever lies behind
    // it without a visible edge.
    g.setColorAt(1, Colours::alpha(colour, 0));
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(g);
    painter_.drawEllipse(centre, radius, radius);
}

// Builds a cloud from overlapping puffs laid out from left to right. The puffs are kept in a list
// because they are painted twice, first as shadows and then as lit bodies.
void Scenery::cloud(QPointF centre, double size, const QColor& light, const QColor& shadow)
{
    painter_.setPen(Qt::NoPen);
    const int puffs = rng_.integer(7, 13);
    std::vector<std::pair<QPointF, double>> parts;
    for (int i = 0; i < puffs; ++i) {
        // t runs from -0.5 to 0.5 across the cloud. It places the puffs and also shrinks them: the
        // factor 1.1 - |t| is 1.1 in the middle and 0.6 at both ends, which gives a domed outline.
        const double t = double(i) / (puffs - 1) - 0.5;
        const double r = size * rng_.range(0.18, 0.34) * (1.1 - std::abs(t));
        // Raising each puff by half its own radius lets large puffs rise higher while the
        // undersides stay near one level.
        parts.push_back({centre + QPointF(t * size * 1.6 + rng_.spread(size * 0.1), -r * 0.5 + rng_.spread(size * 0.06)), r});
    }
    // All shadows go down before the first lit puff. In a single pass the shadow of one puff would
    // darken the lit face of its neighbour.
    for (const auto& [p, r] : parts) {
        painter_.setBrush(shadow);
        painter_.drawEllipse(p + QPointF(0, r * 0.25), r, r * 0.8);
    }
    // The gradient centre sits up and to the left of the puff, so the light seems to come from
    // there.
    for (const auto& [p, r] : parts) {
        QRadialGradient g(p - QPointF(r * 0.3, r * 0.4), r * 1.2);
        g.setColorAt(0, light);
        g.setColorAt(1, Colours::mix(light, shadow, 0.6));
        painter_.setBrush(g);
        painter_.drawEllipse(p, r * 0.95, r * 0.75);
    }
}

// Scatters dots of varied size and opacity over the area. A small share, drawn with chance 0.08,
// is larger, and the largest of these also get a cross of rays.
void Scenery::stars(const QRectF& area, int count, const QColor& colour)
{
    painter_.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF p(rng_.range(area.left(), area.right()), rng_.range(area.top(), area.bottom()));
        const double r = rng_.chance(0.08) ? rng_.range(0.8, 1.4) : rng_.range(0.25, 0.6);
        painter_.setBrush(Colours::alpha(colour, rng_.range(0.4, 1.0)));
        painter_.drawEllipse(p, r, r);
        // The small dots end at a radius of 0.6, so only stars from the larger group can pass this
        // test. The rays reach three radii each way, 3.6 units for a radius of 1.2.
        if (r > 1.0) {
            painter_.setPen(QPen(Colours::alpha(colour, 0.5), 0.3));
            painter_.drawLine(p - QPointF(r * 3, 0), p + QPointF(r * 3, 0));
            painter_.drawLine(p - QPointF(0, r * 3), p + QPointF(0, r * 3));
            // Without this reset the next star in the loop would get an outline from the ray pen.
            painter_.setPen(Qt::NoPen);
        }
    }
}

// Paints a filled mountain or hill outline across the full width and returns its y value for each
// whole x unit, so that the caller can stand objects on it through heightAt or add snow with
// snowCaps. Smaller y means higher ground.
std::vector<double> Scenery::ridge(double baseY, double amplitude, double roughness, const QColor& top,
                                   const QColor& bottom, double bottomY, const std::vector<QColor>& speckles,
                                   int speckleCount)
{
    // Midpoint displacement gives a natural skyline at every scale.
    const int n = 256;
    // The heights are offsets from baseY. There are 257 of them because 256 is a power of two:
    // halving the step then ends at 1 with each index filled exactly once.
    std::vector<double> h(n + 1, 0.0);
    h[0] = rng_.spread(amplitude);
    h[n] = rng_.spread(amplitude);
    double spread = amplitude;
    // Each pass fills the middles between points already set: first 128, then 64 and 192, and so
    // on down to the odd indexes. The displacement shrinks by roughness per pass, so amplitude 40
    // with roughness 0.5 uses 40, 20, 10 and so on. A roughness near 1 gives a jagged line, a
    // small one a smooth line.
    for (int step = n; step > 1; step /= 2) {
        for (int i = step / 2; i < n; i += step)
            h[i] = (h[i - step / 2] + h[i + step / 2]) / 2 + rng_.spread(spread);
        spread *= roughness;
    }
    // Two entries beyond the rounded width let the shape run past the right edge; a width of 750
    // gives 752 entries, for x from 0 to 751.
    std::vector<double> line(std::size_t(std::ceil(width_)) + 2);
    for (std::size_t x = 0; x < line.size(); ++x) {
        const double f = double(x) / width_ * n;
        // The clamp keeps h[i + 1] inside the array. At x 751 of width 750, f is about 256.3, so i
        // becomes 255 and the last segment is simply extended.
        const int i = std::min(int(f), n - 1);
        line[x] = baseY + h[i] + (h[i + 1] - h[i]) * (f - i);
    }
    QPainterPath shape;
    shape.moveTo(-2, bottomY);
    for (std::size_t x = 0; x < line.size(); ++x)
        shape.lineTo(double(x), line[x]);
    shape.lineTo(width_ + 2, bottomY);
    shape.closeSubpath();
    // The gradient starts at the highest peak instead of at baseY, so the top colour falls on the
    // real summit whatever the random heights were.
    double highest = bottomY;
    for (double y : line)
        highest = std::min(highest, y);
    QLinearGradient g(0, highest, 0, bottomY);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(g);
    painter_.drawPath(shape);

    if (speckleCount > 0 && !speckles.empty()) {
        painter_.save();
        // Speckles are ellipses that can reach over the skyline near their centre, so they are
        // clipped to the hill. The save and restore around this block remove the clip again.
        painter_.setClipPath(shape);
        for (int i = 0; i < speckleCount; ++i) {
            const double x = rng_.range(0, width_);
            const double y = rng_.range(heightAt(line, x), bottomY);
            // 0 at the level of the highest peak and 1 at bottomY. It makes speckles up to three
            // times larger towards the bottom, which reads as nearer ground. The lower bound of 1
            // avoids a division by zero on a flat shape.
            const double depth = (y - highest) / std::max(1.0, bottomY - highest);
            const double s = rng_.range(0.4, 1.6) * (0.5 + depth);
            painter_.setBrush(Colours::alpha(Colours::pick(speckles, rng_), rng_.range(0.25, 0.7)));
            painter_.drawEllipse(QPointF(x, y), s * rng_.range(1.0, 2.5), s);
        }
        painter_.restore();
    }
    return line;
}

// Looks up the skyline without interpolating: x 12.9 reads entry 12. An x outside the line takes
// the first or last entry, so objects placed slightly off the picture still get a height. The line
// must not be empty.
double Scenery::heightAt(const std::vector<double>& line, double x)
{
    const int i = std::clamp(int(x), 0, int(line.size()) - 1);
    return line[std::size_t(i)];
}

// Covers the upper part of a skyline made by ridge. The outline follows the ridge to the right and
// returns along a wavy lower edge; where both meet, the cap has no thickness and the ground stays
// bare. The line must not be empty.
void Scenery::snowCaps(const std::vector<double>& line, double depth, const QColor& snow)
{
    double highest = 1e9;
    for (double y : line)
        highest = std::min(highest, y);
    QPainterPath cap;
    cap.moveTo(0, line[0]);
    for (std::size_t x = 0; x < line.size(); ++x)
        cap.lineTo(double(x), line[x]);
    // Counting down with x-- > 0 visits index 0 as well and stops before the unsigned index can
    // wrap.
    for (std::size_t x = line.size(); x-- > 0;) {
        const double y = line[x];
        // Two sines of different length make an uneven snow line of at most 6.5 units either way.
        // It depends on x alone and uses no random draw.
        const double wobble = std::sin(double(x) * 0.21) * 2.5 + std::sin(double(x) * 0.057) * 4;
        // Snow ends near a common level below the summit, but is never thicker than 0.6 of depth.
        // With highest 100, depth 30 and no wobble, ground at 110 gets snow down to 128 and ground
        // at 125 down to 130, while ground at 150 keeps 150, so no snow.
        const double lower = std::max(y, std::min(highest + depth + wobble, y + depth * 0.6));
        cap.lineTo(double(x), lower);
    }
    cap.closeSubpath();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(snow);
    painter_.drawPath(cap);
}

// Paints trunk, bark lines and branches first and then covers their upper ends with the crown. All
// sizes follow from height: a tree of 100 has a crown centred 68 above base with a basic radius of
// 36.
void Scenery::deciduousTree(QPointF base, double height, const std::vector<QColor>& leaves, const QColor& bark)
{
    const double trunkW = height * 0.07;
    QPainterPath trunk;
    // The trunk flares at the foot and narrows upwards. For a height of 100, trunkW is 7, so it is
    // 19.6 wide at the ground and 4.2 wide at 65 above it, where the crown hides its flat end.
    trunk.moveTo(base + QPointF(-trunkW * 1.4, 0));
    trunk.cubicTo(base + QPointF(-trunkW * 0.6, -height * 0.2), base + QPointF(-trunkW * 0.5, -height * 0.45),
                  base + QPointF(-trunkW * 0.3, -height * 0.65));
    trunk.lineTo(base + QPointF(trunkW * 0.3, -height * 0.65));
    trunk.cubicTo(base + QPointF(trunkW * 0.5, -height * 0.45), base + QPointF(trunkW * 0.6, -height * 0.2),
                  base + QPointF(trunkW * 1.4, 0));
    trunk.closeSubpath();
    QLinearGradient tg(base - QPointF(trunkW, 0), base + QPointF(trunkW, 0));
    tg.setColorAt(0, Colours::shade(bark, 1.25));
    tg.setColorAt(1, Colours::shade(bark, 0.6));
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(tg);
    painter_.drawPath(trunk);
    painter_.setPen(QPen(Colours::shade(bark, 0.5), 0.4));
    for (int i = 0; i < 6; ++i) {
        const double x = base.x() + rng_.spread(trunkW * 0.6);
        const double y = base.y() - rng_.range(0, height * 0.5);
        painter_.drawLine(QPointF(x, y), QPointF(x + rng_.spread(0.8), y - rng_.range(2, 6)));
    }
    painter_.setPen(QPen(bark, trunkW * 0.45, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        // Branches start in the upper trunk, so their joints lie near or inside the foliage.
        const QPointF from = base + QPointF(0, -height * rng_.range(0.45, 0.65));
        painter_.drawLine(from, from + QPointF(rng_.spread(height * 0.35), -height * rng_.range(0.1, 0.25)));
    }

    // Crown: dark clumps at the back, lit clumps to the upper left, then single leaves.
    const QPointF crown = base + QPointF(0, -height * 0.68);
    const double cr = height * 0.36;
    painter_.setPen(Qt::NoPen);
    // Three layers have 14, 20 and 26 clumps. From back to front the clumps get smaller, lie
    // closer to the middle and get brighter, with base shades 0.65, 0.9 and 1.15; that contrast
    // gives the crown its depth.
    for (int layer = 0; layer < 3; ++layer) {
        const int clumps = 14 + layer * 6;
        for (int i = 0; i < clumps; ++i) {
            const double ang = rng_.range(0, 2 * kPi);
            // The square root spreads clumps evenly over the area of the disc. With the plain
            // random value they would crowd at the centre.
            const double dist = cr * std::sqrt(rng_.unit()) * (1.0 - 0.15 * layer);
            QPointF p = crown + QPointF(std::cos(ang) * dist * 1.15, std::sin(ang) * dist * 0.85);
            if (layer == 2)
                p += QPointF(-cr * 0.15, -cr * 0.15);
            const double r = cr * rng_.range(0.2, 0.36) * (1.0 - 0.2 * layer);
            QColor c = Colours::pick(leaves, rng_);
            c = Colours::shade(c, 0.65 + 0.25 * layer + rng_.range(-0.05, 0.05));
            QRadialGradient g(p - QPointF(r * 0.3, r * 0.3), r * 1.1);
            g.setColorAt(0, Colours::shade(c, 1.12));
            g.setColorAt(1, Colours::shade(c, 0.8));
            painter_.setBrush(g);
            painter_.drawEllipse(p, r, r * 0.85);
        }
    }
    // Single leaves break up the round outlines of the clumps. They may lie 5 percent outside the
    // basic radius, and their number grows with height, 220 for a tree of 100.
    for (int i = 0; i < int(height * 2.2); ++i) {
        const double ang = rng_.range(0, 2 * kPi);
        const double dist = cr * std::sqrt(rng_.unit()) * 1.05;
        const QPointF p = crown + QPointF(std::cos(ang) * dist * 1.15, std::sin(ang) * dist * 0.85);
        QColor c = Colours::shade(Colours::pick(leaves, rng_), rng_.range(0.7, 1.3));
        painter_.setBrush(c);
        painter_.save();
        painter_.translate(p);
        painter_.rotate(rng_.range(0, 360));
        // Leaf size scales with the tree, but the factor stops falling at 0.6, reached at a height
        // of 48, so leaves on small trees remain visible.
        const double s = rng_.range(0.8, 1.8) * std::max(0.6, height / 80);
        painter_.drawEllipse(QPointF(0, 0), s, s * 0.5);
        painter_.restore();
    }
}

// Stacks toothed triangles from the ground up. Each higher tier is narrower, lighter and painted
// over the one below. An invalid QColor for snow, such as a default-constructed one, leaves the
// snow out.
void Scenery::conifer(QPointF base, double height, const std::vector<QColor>& needles, const QColor& bark,
                      const QColor& snow)
{
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(bark);
    painter_.drawRect(QRectF(base.x() - height * 0.03, base.y() - height * 0.2, height * 0.06, height * 0.2));
    const int tiers = 5 + int(height / 40);
    for (int t = 0; t < tiers; ++t) {
        const double f = double(t) / tiers;
        // y0 is the lower edge of the tier and its tip is h above that. A tree of 80 has 7 tiers,
        // and the last tip lies at 0.12 + 0.82 * 6 / 7 + 0.28, about 1.1 times height, so leave a
        // little room above.
        const double y0 = base.y() - height * (0.12 + 0.82 * f);
        const double w = height * 0.34 * (1 - f * 0.85);
        const double h = height * 0.28;
        const QColor c = Colours::shade(Colours::pick(needles, rng_), 0.75 + 0.35 * f);
        QPainterPath tier;
        tier.moveTo(base.x(), y0 - h);
        const int teeth = 5 + int(w / 6);
        // The points run from -w to +w along the lower edge. Odd ones are lifted and even ones
        // lowered, which makes the zigzag of hanging branches.
        for (int i = 0; i <= teeth; ++i) {
            const double x = base.x() + w * (2.0 * i / teeth - 1);
            tier.lineTo(x, y0 + (i % 2 ? -h * 0.08 : h * 0.05) + rng_.spread(h * 0.04));
        }
        tier.closeSubpath();
        QLinearGradient g(base.x() - w, 0, base.x() + w, 0);
        g.setColorAt(0, Colours::shade(c, 1.15));
        g.setColorAt(1, Colours::shade(c, 0.7));
        painter_.setBrush(g);
        painter_.drawPath(tier);
        if (snow.isValid()) {
            painter_.setBrush(snow);
            // The cap starts at the same tip as the tier but is narrower and ends higher, so
            // needles show below the snow. The next tier partly covers it.
            QPainterPath cap;
            cap.moveTo(base.x(), y0 - h);
            cap.lineTo(base.x() - w * 0.7, y0 - h * 0.2);
            cap.quadTo(base.x(), y0 - h * 0.4, base.x() + w * 0.6, y0 - h * 0.25);
            cap.closeSubpath();
            painter_.drawPath(cap);
        }
    }
}

// Draws a leaning trunk from stacked rings, then nine drooping fronds from its top, and last the
// nuts, which cover the point where the fronds meet.
void Scenery::palm(QPointF base, double height, const std::vector<QColor>& fronds, const QColor& bark)
{
    const double lean = rng_.spread(height * 0.3);
    const QPointF top = base + QPointF(lean, -height);
    painter_.setPen(Qt::NoPen);
    const int rings = int(height / 4);
    for (int i = 0; i < rings; ++i) {
        const double t = double(i) / rings;
        // The sideways shift grows with t squared, so the trunk leaves the ground upright and
        // bends more towards the top. Halfway up, it has made a quarter of the lean.
        const QPointF p = base + QPointF(lean * t * t, -height * t);
        const double w = height * 0.045 * (1.2 - 0.5 * t);
        painter_.setBrush(Colours::shade(bark, i % 2 ? 0.85 : 1.05));
        painter_.drawEllipse(p, w, height * 0.03);
    }
    for (int i = 0; i < 9; ++i) {
        // Frond 4 points straight up and the others fan out in steps of 0.42 radians, about 24
        // degrees. The outermost are 1.68 radians from vertical, slightly below horizontal, before
        // the random offset.
        const double ang = -kPi / 2 + (i - 4) * 0.42 + rng_.spread(0.1);
        const double len = height * rng_.range(0.45, 0.6);
        // Lowering the tip and raising the control point turns the straight ray into an arch that
        // hangs at its end.
        const QPointF tip = polar(top, len, ang) + QPointF(0, len * 0.45);
        const QPointF ctrl = polar(top, len * 0.6, ang) - QPointF(0, len * 0.2);
        QPainterPath rib;
        rib.moveTo(top);
        rib.quadTo(ctrl, tip);
        const QColor c = Colours::pick(fronds, rng_);
        painter_.setPen(QPen(Colours::shade(c, 0.7), 0.8));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawPath(rib);
        painter_.setPen(QPen(c, 1.1, Qt::SolidLine, Qt::RoundCap));
        for (int k = 1; k < 18; ++k) {
            const double t = k / 18.0;
            const QPointF p = rib.pointAtPercent(t);
            // Qt gives path angles in degrees and counter-clockwise. They are converted to radians
            // here and negated below, because screen y grows downwards.
            const double a = rib.angleAtPercent(t) * kPi / 180;
            // The sine makes leaflets longest in the middle of the rib and short at both ends. The
            // extra l * 0.3 in y makes them hang on both sides.
            const double l = len * 0.22 * std::sin(t * kPi);
            painter_.drawLine(p, p + QPointF(std::cos(-a + 1.1) * l, std::sin(-a + 1.1) * l + l * 0.3));
            painter_.drawLine(p, p + QPointF(std::cos(-a - 1.1) * l, std::sin(-a - 1.1) * l + l * 0.3));
        }
    }
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(QColor(90, 60, 30));
    for (int i = 0; i < 3; ++i)
        painter_.drawEllipse(top + QPointF(rng_.spread(3), 2 + rng_.range(0, 2)), height * 0.035, height * 0.035);
}

// Heaps clumps in a half disc that stands on base, so the bush has a roughly level foot and a
// round top.
void Scenery::bush(QPointF base, double size, const std::vector<QColor>& leaves)
{
    painter_.setPen(Qt::NoPen);
    for (int i = 0; i < 22; ++i) {
        // Angles from kPi to 2 * kPi have a negative sine, which is the upper half on screen.
        const double ang = rng_.range(kPi, 2 * kPi);
        const double d = size * std::sqrt(rng_.unit());
        const QPointF p = base + QPointF(std::cos(ang) * d, std::sin(ang) * d * 0.7);
        const double r = size * rng_.range(0.22, 0.4);
        // Clumps near the middle can be brighter than those at the edge: at d equal to size the
        // factor is 0.7, at the centre up to 1.2. The size must not be zero.
        const QColor c = Colours::shade(Colours::pick(leaves, rng_), 0.7 + 0.5 * (1 - d / size) * rng_.unit());
        QRadialGradient g(p - QPointF(r * 0.3, r * 0.4), r * 1.2);
        g.setColorAt(0, Colours::shade(c, 1.15));
        g.setColorAt(1, Colours::shade(c, 0.75));
        painter_.setBrush(g);
        painter_.drawEllipse(p, r, r * 0.8);
    }
}

// Draws curved blades that grow longer and thicker towards the bottom of the area, as if nearer to
// the viewer. The area holds the roots, so blades in its first rows reach above it.
void Scenery::grass(const QRectF& area, int blades, const std::vector<QColor>& colours, double bladeLength)
{
    for (int i = 0; i < blades; ++i) {
        // The square root gathers blades at the front: half of them root in the lowest 29 percent
        // or so of the area.
        const double y = area.top() + area.height() * std::sqrt(rng_.unit());
        const double x = rng_.range(area.left(), area.right());
        const double depth = (y - area.top()) / std::max(1.0, area.height());
        // The depth factor runs from 0.5 at the top to 1.5 at the bottom. With a bladeLength of
        // 10, a front blade is at most 10 * 1.3 * 1.5 = 19.5 high.
        const double len = bladeLength * rng_.range(0.5, 1.3) * (0.5 + depth);
        const double bend = rng_.spread(len * 0.6);
        QPainterPath blade;
        blade.moveTo(x, y);
        blade.quadTo(x + bend * 0.3, y - len * 0.6, x + bend, y - len);
        painter_.setPen(QPen(Colours::shade(Colours::pick(colours, rng_), rng_.range(0.75, 1.25)),
                             rng_.range(0.35, 0.9) * (0.6 + depth), Qt::SolidLine, Qt::RoundCap));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawPath(blade);
    }
}

// Places flower heads in the area, larger towards the bottom. The stem hangs three head sizes
// below the head and can leave the area, so keep room under it.
void Scenery::flowers(const QRectF& area, int count, const std::vector<QColor>& petals, const QColor& centre,
                      double size)
{
    for (int i = 0; i < count; ++i) {
        const QPointF p(rng_.range(area.left(), area.right()), rng_.range(area.top(), area.bottom()));
        const double depth = (p.y() - area.top()) / std::max(1.0, area.height());
        const double s = size * rng_.range(0.6, 1.2) * (0.5 + depth);
        painter_.setPen(QPen(QColor(60, 110, 40), s * 0.25));
        painter_.drawLine(p, p + QPointF(rng_.spread(s * 0.5), s * 3));
        painter_.setPen(Qt::NoPen);
        const QColor c = Colours::jitter(Colours::pick(petals, rng_), rng_, 0.05);
        const int n = rng_.integer(5, 8);
        const double rot = rng_.range(0, kPi);
        // Petals are spaced evenly around the head from a random start angle and alternate between
        // two shades so that neighbours stay distinct. The centre is painted afterwards, over
        // their inner ends.
        for (int k = 0; k < n; ++k) {
            const double a = rot + 2 * kPi * k / n;
            painter_.setBrush(Colours::shade(c, k % 2 ? 0.9 : 1.05));
            painter_.drawEllipse(polar(p, s * 0.55, a), s * 0.5, s * 0.5);
        }
        painter_.setBrush(centre);
        painter_.drawEllipse(p, s * 0.35, s * 0.35);
    }
}

// Despite its name, centre is the middle of the foot line: the outline arches over it from left to
// right. Cracks and specks are clipped to the shape.
void Scenery::rock(QPointF centre, double size, const QColor& base)
{
    QPainterPath shape;
    const int n = rng_.integer(7, 11);
    for (int i = 0; i < n; ++i) {
        // The first and last angle are kPi and 2 * kPi, where the sine is zero, so both ends lie
        // on the level of centre and closing the path gives a flat foot.
        const double a = kPi + kPi * i / (n - 1);
        const QPointF p = centre + QPointF(std::cos(a) * size * rng_.range(0.8, 1.15),
                                           std::sin(a) * size * rng_.range(0.55, 0.85));
        i == 0 ? shape.moveTo(p) : shape.lineTo(p);
    }
    shape.closeSubpath();
    QLinearGradient g(centre - QPointF(size * 0.6, size * 0.7), centre + QPointF(size * 0.5, size * 0.1));
    g.setColorAt(0, Colours::shade(base, 1.3));
    g.setColorAt(1, Colours::shade(base, 0.65));
    painter_.setPen(QPen(Colours::shade(base, 0.5), 0.5));
    painter_.setBrush(g);
    painter_.drawPath(shape);
    painter_.save();
    painter_.setClipPath(shape);
    painter_.setPen(QPen(Colours::shade(base, 0.6), 0.35));
    for (int i = 0; i < 4; ++i) {
        QPointF p = centre + QPointF(rng_.spread(size * 0.6), -rng_.range(0, size * 0.6));
        QPainterPath crack;
        crack.moveTo(p);
        for (int k = 0; k < 4; ++k) {
            // The vertical step is not negative, so a crack wanders sideways but does not climb
            // back.
            p += QPointF(rng_.spread(size * 0.2), rng_.range(0, size * 0.15));
            crack.lineTo(p);
        }
        painter_.drawPath(crack);
    }
    painter_.setPen(Qt::NoPen);
    for (int i = 0; i < int(size * 3); ++i) {
        painter_.setBrush(Colours::alpha(Colours::shade(base, rng_.range(0.6, 1.4)), 0.5));
        painter_.drawEllipse(centre + QPointF(rng_.spread(size * 1.4), -rng_.range(0, size * 0.8)), 0.4, 0.4);
    }
    painter_.restore();
}

// Each pebble is a dark ellipse set slightly down and to the right, with a lit one on top. Shadow
// and body are drawn in turn, so a later pebble also shades those it lies on.
void Scenery::pebbles(const QRectF& area, int count, const std::vector<QColor>& colours, double size)
{
    painter_.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF p(rng_.range(area.left(), area.right()), rng_.range(area.top(), area.bottom()));
        const double s = size * rng_.range(0.4, 1.2);
        const QColor c = Colours::pick(colours, rng_);
        painter_.setBrush(Colours::shade(c, 0.6));
        painter_.drawEllipse(p + QPointF(s * 0.2, s * 0.25), s, s * 0.6);
        QRadialGradient g(p - QPointF(s * 0.3, s * 0.3), s * 1.2);
        g.setColorAt(0, Colours::shade(c, 1.2));
        g.setColorAt(1, Colours::shade(c, 0.85));
        painter_.setBrush(g);
        painter_.drawEllipse(p, s, s * 0.6);
    }
}

// The walls rectangle covers the wall alone; the roof rises above it by 0.55 to 0.8 of its height
// and sticks out by a tenth of its width on each side. Chimney, windows and door are painted later
// because they lie in front. When lit is true, a fixed warm yellow replaces the window colour.
void Scenery::house(const QRectF& walls, const QColor& wall, const QColor& roof, const QColor& window, bool lit)
{
    painter_.setPen(QPen(Colours::shade(wall, 0.55), 0.6));
    painter_.setBrush(wall);
    painter_.drawRect(walls);
    // Planks or bricks, so the wall has texture under the lens.
    painter_.setPen(QPen(Colours::shade(wall, 0.8), 0.3));
    for (double y = walls.top() + 2.5; y < walls.bottom(); y += 2.5)
        painter_.drawLine(QPointF(walls.left(), y), QPointF(walls.right(), y));
    const double overhang = walls.width() * 0.1;
    const double roofH = walls.height() * rng_.range(0.55, 0.8);
    QPainterPath r;
    r.moveTo(walls.left() - overhang, walls.top());
    r.lineTo(walls.center().x(), walls.top() - roofH);
    r.lineTo(walls.right() + overhang, walls.top());
    r.closeSubpath();
    painter_.setPen(QPen(Colours::shade(roof, 0.5), 0.6));
    painter_.setBrush(roof);
    painter_.drawPath(r);
    painter_.save();
    // The tile rows are drawn as lines across the full roof width, so the clip is what cuts them
    // to the triangle.
    painter_.setClipPath(r);
    painter_.setPen(QPen(Colours::shade(roof, 0.7), 0.45));
    for (double y = walls.top() - roofH; y < walls.top(); y += 2.2) {
        painter_.drawLine(QPointF(walls.left() - overhang, y), QPointF(walls.right() + overhang, y));
        for (double x = walls.left() - overhang + (int(y) % 2) * 1.5; x < walls.right() + overhang; x += 3)
            painter_.drawLine(QPointF(x, y), QPointF(x, y + 2.2));
    }
    painter_.restore();
    // Chimney.
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(Colours::shade(wall, 0.7));
    painter_.drawRect(QRectF(walls.left() + walls.width() * 0.68, walls.top() - roofH * 0.75, walls.width() * 0.08, roofH * 0.4));
    // Windows and a door.
    const double w = walls.width() * 0.16, h = walls.height() * 0.28;
    const QColor glass = lit ? QColor(255, 214, 120) : window;
    // The two offsets mirror each other: with walls 100 wide, the windows span 20 to 36 and 64 to
    // 80, and the door stands between them from 42.8 to 57.2.
    for (double fx : {0.2, 0.64}) {
        const QRectF win(walls.left() + walls.width() * fx, walls.top() + walls.height() * 0.2, w, h);
        painter_.setPen(QPen(QColor(245, 240, 225), 0.7));
        painter_.setBrush(glass);
        painter_.drawRect(win);
        painter_.drawLine(QPointF(win.center().x(), win.top()), QPointF(win.center().x(), win.bottom()));
        painter_.drawLine(QPointF(win.left(), win.center().y()), QPointF(win.right(), win.center().y()));
    }
    painter_.setPen(QPen(Colours::shade(wall, 0.4), 0.5));
    painter_.setBrush(Colours::shade(roof, 0.8));
    painter_.drawRect(QRectF(walls.center().x() - w * 0.45, walls.bottom() - walls.height() * 0.45, w * 0.9, walls.height() * 0.45));
}

// y is the ground line. Pointed posts of about 16 units stand every 9 units, and the two rails are
// painted last, across their front.
void Scenery::fence(double y, double x0, double x1, const QColor& wood)
{
    painter_.setPen(QPen(Colours::shade(wood, 0.55), 0.4));
    painter_.setBrush(wood);
    // A post starts at each step below x1 and is 3.2 wide, so the last can pass x1. From 0 to 30
    // there are posts at 0, 9, 18 and 27, the last ending at 30.2; the rails run from -2 to 32 and
    // cover that.
    for (double x = x0; x < x1; x += 9) {
        QPainterPath post;
        const double top = y - 16 + rng_.spread(1.2);
        post.moveTo(x, y);
        post.lineTo(x, top + 2);
        post.lineTo(x + 1.6, top);
        post.lineTo(x + 3.2, top + 2);
        post.lineTo(x + 3.2, y);
        post.closeSubpath();
        painter_.drawPath(post);
    }
    painter_.drawRect(QRectF(x0 - 2, y - 12, x1 - x0 + 4, 2));
    painter_.drawRect(QRectF(x0 - 2, y - 6, x1 - x0 + 4, 2));
}

// Fills an ellipse that is deep in the middle and light at the sides, then clips ripples and lily
// pads to it. The area should be more than 20 wide and 10 high, because the pads keep 10 and 5
// units from its edges.
void Scenery::pond(const QRectF& area, const QColor& deep, const QColor& light)
{
    // The gradient is round and measured by the width. In a pond of 100 by 40, the left and right
    // ends reach the light colour, but the near and far banks are only 40 percent of the way
    // there.
    QRadialGradient g(area.center(), area.width() / 2);
    g.setColorAt(0, deep);
    g.setColorAt(1, light);
    painter_.setPen(QPen(Colours::shade(deep, 0.6), 1.2));
    painter_.setBrush(g);
    painter_.drawEllipse(area);
    painter_.save();
    QPainterPath clip;
    clip.addEllipse(area);
    painter_.setClipPath(clip);
    painter_.setPen(QPen(Colours::alpha(QColor(255, 255, 255), 0.55), 0.5));
    painter_.setBrush(Qt::NoBrush);
    for (int i = 0; i < 22; ++i) {
        const QPointF p(rng_.range(area.left(), area.right()), rng_.range(area.top(), area.bottom()));
        const double w = rng_.range(4, 16);
        // Qt takes arc angles in sixteenths of a degree, so this is the upper half of a flat
        // ellipse, a small wave crest.
        painter_.drawArc(QRectF(p.x() - w, p.y() - w * 0.2, 2 * w, w * 0.4), 0, 180 * 16);
    }
    // Lily pads.
    painter_.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        const QPointF p(rng_.range(area.left() + 10, area.right() - 10), rng_.range(area.top() + 5, area.bottom() - 5));
        const double r = rng_.range(3, 6);
        painter_.setBrush(QColor(70, 130, 50));
        // The pie covers 320 degrees from 30 degrees on, which leaves the 40 degree notch of a
        // lily pad open.
        painter_.drawPie(QRectF(p.x() - r, p.y() - r * 0.6, 2 * r, 1.2 * r), 30 * 16, 320 * 16);
        if (rng_.chance(0.4)) {
            painter_.setBrush(QColor(250, 200, 220));
            painter_.drawEllipse(p, r * 0.35, r * 0.3);
        }
    }
    painter_.restore();
}

// Scatters leaves at random angles, as on the ground or in the air. Each is drawn around its own
// origin, from -s to s along x, and moved into place by the transform.
void Scenery::leaves(const QRectF& area, int count, const std::vector<QColor>& colours, double size)
{
    painter_.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF p(rng_.range(area.left(), area.right()), rng_.range(area.top(), area.bottom()));
        const QColor c = Colours::shade(Colours::pick(colours, rng_), rng_.range(0.75, 1.2));
        const double s = size * rng_.range(0.6, 1.3);
        painter_.save();
        painter_.translate(p);
        painter_.rotate(rng_.range(0, 360));
        QPainterPath leaf;
        leaf.moveTo(-s, 0);
        leaf.quadTo(0, -s * 0.6, s, 0);
        leaf.quadTo(0, s * 0.6, -s, 0);
        painter_.setBrush(c);
        painter_.drawPath(leaf);
        painter_.setPen(QPen(Colours::shade(c, 0.65), s * 0.08));
        painter_.drawLine(QPointF(-s, 0), QPointF(s, 0));
        painter_.setPen(Qt::NoPen);
        painter_.restore();
    }
}

// Draws one leaf that starts at base and grows along the direction of angle, given in degrees and
// clockwise on screen; 0 points right and -90 straight up.
void Scenery::bigLeaf(QPointF base, double length, double angle, const QColor& colour)
{
    painter_.save();
    painter_.translate(base);
    painter_.rotate(angle);
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.cubicTo(length * 0.3, -length * 0.35, length * 0.8, -length * 0.25, length, 0);
    leaf.cubicTo(length * 0.8, length * 0.25, length * 0.3, length * 0.35, 0, 0);
    // The gradient is defined in the rotated system, so the light side turns with the leaf and is
    // not fixed to the top of the picture.
    QLinearGradient g(0, -length * 0.3, 0, length * 0.3);
    g.setColorAt(0, Colours::shade(colour, 1.2));
    g.setColorAt(1, Colours::shade(colour, 0.7));
    painter_.setPen(QPen(Colours::shade(colour, 0.55), 0.5));
    painter_.setBrush(g);
    painter_.drawPath(leaf);
    painter_.setPen(QPen(Colours::shade(colour, 1.35), length * 0.02));
    painter_.drawLine(QPointF(0, 0), QPointF(length * 0.95, 0));
    painter_.setPen(QPen(Colours::shade(colour, 0.75), length * 0.012));
    for (int k = 1; k < 8; ++k) {
        const double x = length * k / 9.0;
        // The sine shortens the side veins towards the base and the tip, following the outline of
        // the leaf.
        const double w = length * 0.28 * std::sin(kPi * x / length);
        painter_.drawLine(QPointF(x, 0), QPointF(x + w * 0.5, -w));
        painter_.drawLine(QPointF(x, 0), QPointF(x + w * 0.5, w));
    }
    painter_.restore();
}

// Hangs a stem down from its upper end, in six curved pieces of a sixth of the length each. The
// sideways offsets add up, so the lower end can drift away from the start.
void Scenery::vine(QPointF from, double length, const QColor& stem, const QColor& leaf)
{
    QPainterPath path;
    path.moveTo(from);
    QPointF p = from;
    for (int i = 0; i < 6; ++i) {
        const QPointF next = p + QPointF(rng_.spread(length * 0.12), length / 6);
        path.quadTo(p + QPointF(rng_.spread(length * 0.15), length / 12), next);
        p = next;
    }
    painter_.setPen(QPen(stem, 0.9));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(path);
    painter_.setPen(Qt::NoPen);
    // The 23 leaves are spread along the finished path, leaving both ends free. Their size is
    // fixed, so a longer vine has wider gaps and not larger leaves.
    for (int i = 1; i < 24; ++i) {
        const QPointF q = path.pointAtPercent(i / 24.0);
        painter_.setBrush(Colours::shade(leaf, rng_.range(0.75, 1.2)));
        painter_.save();
        painter_.translate(q);
        // Turning by 35 or 145 degrees puts leaves in turn on the right and left of the stem. With
        // the centre at 2.2 and a half length of 2.4, each one just overlaps the stem.
        painter_.rotate(i % 2 ? 35 : 145);
        painter_.drawEllipse(QPointF(2.2, 0), 2.4, 1.1);
        painter_.restore();
    }
}

// The wings reach 1.1 times size to each side. The body is painted last to cover the seam between
// them; no random draw is used.
void Scenery::butterfly(QPointF centre, double size, const QColor& wing)
{
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(wing);
    painter_.drawEllipse(centre + QPointF(-size * 0.55, -size * 0.3), size * 0.55, size * 0.45);
    painter_.drawEllipse(centre + QPointF(size * 0.55, -size * 0.3), size * 0.55, size * 0.45);
    painter_.setBrush(Colours::shade(wing, 0.8));
    painter_.drawEllipse(centre + QPointF(-size * 0.4, size * 0.3), size * 0.35, size * 0.3);
    painter_.drawEllipse(centre + QPointF(size * 0.4, size * 0.3), size * 0.35, size * 0.3);
    painter_.setBrush(QColor(40, 30, 30));
    painter_.drawEllipse(centre, size * 0.1, size * 0.5);
}

// A distant bird is a single stroke of two arcs that meet at centre, with the wing tips at size to
// either side. The brush is off because a filled path would close the shape.
void Scenery::bird(QPointF centre, double size, const QColor& colour)
{
    QPainterPath p;
    p.moveTo(centre + QPointF(-size, -size * 0.2));
    p.quadTo(centre + QPointF(-size * 0.5, -size * 0.6), centre);
    p.quadTo(centre + QPointF(size * 0.5, -size * 0.6), centre + QPointF(size, -size * 0.2));
    painter_.setPen(QPen(colour, size * 0.18, Qt::SolidLine, Qt::RoundCap));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(p);
}

// The fish is modelled facing left around the origin, with the eye at negative x and the tail at
// positive x. Facing right is the same drawing mirrored, so changes to the shape apply to both.
// The tail makes it longer behind centre, 1.4 times size against 1.0 in front.
void Scenery::fish(QPointF centre, double size, const QColor& body, const QColor& stripe, bool facingLeft)
{
    painter_.save();
    painter_.translate(centre);
    if (!facingLeft)
        painter_.scale(-1, 1);
    QPainterPath tail;
    tail.moveTo(size * 0.8, 0);
    tail.lineTo(size * 1.4, -size * 0.45);
    tail.lineTo(size * 1.25, 0);
    tail.lineTo(size * 1.4, size * 0.45);
    tail.closeSubpath();
    painter_.setPen(QPen(Colours::shade(body, 0.6), 0.4));
    painter_.setBrush(Colours::shade(body, 0.85));
    painter_.drawPath(tail);
    QLinearGradient g(0, -size * 0.5, 0, size * 0.5);
    g.setColorAt(0, Colours::shade(body, 1.2));
    g.setColorAt(1, Colours::shade(body, 0.75));
    painter_.setBrush(g);
    painter_.drawEllipse(QPointF(0, 0), size, size * 0.45);
    // This inner save limits the clip to the stripes. The outer one, which also holds the move and
    // the mirroring, has to last until the eye is drawn.
    painter_.save();
    QPainterPath clip;
    clip.addEllipse(QPointF(0, 0), size, size * 0.45);
    painter_.setClipPath(clip);
    painter_.setPen(QPen(stripe, size * 0.16));
    for (double x : {-0.2, 0.25})
        painter_.drawLine(QPointF(x * size, -size), QPointF(x * size + size * 0.1, size));
    painter_.restore();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(Qt::white);
    painter_.drawEllipse(QPointF(-size * 0.6, -size * 0.08), size * 0.13, size * 0.13);
    painter_.setBrush(Qt::black);
    painter_.drawEllipse(QPointF(-size * 0.63, -size * 0.08), size * 0.07, size * 0.07);
    painter_.restore();
}

void Scenery::coral(QPointF base, double height, const QColor& colour)
{
    // Branching: each branch splits in two until the twigs are thin.
    struct Branch { QPointF from; double angle; double length; double width; };
    // An explicit stack replaces recursion. The width falls by 0.72 per split from 0.08 to about
    // 0.0155 of height, so five levels split and the sixth ends: 32 tips and 63 branches for any
    // positive height.
    std::vector<Branch> todo{{base, -kPi / 2, height * 0.35, height * 0.08}};
    while (!todo.empty()) {
        // The branch is copied because pop_back ends the life of the element, and the pushes below
        // may move the storage.
        const Branch b = todo.back();
        todo.pop_back();
        const QPointF to = polar(b.from, b.length, b.angle);
        // Set anew for each branch, since a finished tip turns the pen off. The shade rises from
        // 0.8 at the foot to about 1.12 in the thinnest twigs.
        painter_.setPen(QPen(Colours::shade(colour, 0.8 + 0.4 * (1 - b.width / (height * 0.08))), b.width,
                             Qt::SolidLine, Qt::RoundCap));
        painter_.drawLine(b.from, to);
        if (b.width > height * 0.02) {
            todo.push_back({to, b.angle - rng_.range(0.25, 0.6), b.length * rng_.range(0.65, 0.85), b.width * 0.72});
            todo.push_back({to, b.angle + rng_.range(0.25, 0.6), b.length * rng_.range(0.65, 0.85), b.width * 0.72});
        } else {
            // A twig that no longer splits ends in a bright knob a little wider than the twig
            // itself.
            painter_.setPen(Qt::NoPen);
            painter_.setBrush(Colours::shade(colour, 1.35));
            painter_.drawEllipse(to, b.width * 0.8, b.width * 0.8);
        }
    }
}

// Draws a half dome standing on the level of centre, 0.8 of radius high, and fills it with random
// squiggles as grooves.
void Scenery::brainCoral(QPointF centre, double radius, const QColor& colour)
{
    QRadialGradient g(centre - QPointF(radius * 0.3, radius * 0.4), radius * 1.3);
    g.setColorAt(0, Colours::shade(colour, 1.25));
    g.setColorAt(1, Colours::shade(colour, 0.7));
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(g);
    painter_.drawPie(QRectF(centre.x() - radius, centre.y() - radius * 0.8, radius * 2, radius * 1.6), 0, 180 * 16);
    painter_.save();
    QPainterPath clip;
    clip.addEllipse(QRectF(centre.x() - radius, centre.y() - radius * 0.8, radius * 2, radius * 1.6));
    painter_.setClipPath(clip);
    // The ellipse alone would let grooves run below the flat foot. IntersectClip keeps its clip
    // and cuts away the lower half; the default would replace it.
    painter_.setClipRect(QRectF(centre.x() - radius, centre.y() - radius, radius * 2, radius), Qt::IntersectClip);
    painter_.setPen(QPen(Colours::shade(colour, 0.6), 0.6));
    painter_.setBrush(Qt::NoBrush);
    for (int i = 0; i < int(radius); ++i) {
        QPainterPath squiggle;
        QPointF p = centre + QPointF(rng_.spread(radius * 1.5), -rng_.range(0, radius * 0.8));
        squiggle.moveTo(p);
        for (int k = 0; k < 5; ++k) {
            p += QPointF(rng_.spread(3), rng_.spread(3));
            squiggle.lineTo(p);
        }
        painter_.drawPath(squiggle);
    }
    painter_.restore();
}

// Traces one wavy edge from the foot to the tip and comes back along a second edge, which makes a
// closed ribbon when filled.
void Scenery::seaweed(QPointF base, double height, const QColor& colour)
{
    const double phase = rng_.range(0, 2 * kPi);
    QPainterPath path;
    path.moveTo(base);
    for (int i = 1; i <= 20; ++i) {
        const double t = i / 20.0;
        // The sway is multiplied by t, so the foot stays fixed at base and the tip swings
        // furthest, up to 0.08 of height.
        path.lineTo(base + QPointF(std::sin(phase + t * 7) * height * 0.08 * t, -height * t));
    }
    for (int i = 20; i >= 0; --i) {
        const double t = i / 20.0;
        // The same sine is used on the way down, so both edges bend together. Only the added width
        // changes: for a height of 100 it is 4 at the foot and 0.8 at the tip.
        path.lineTo(base + QPointF(std::sin(phase + t * 7) * height * 0.08 * t + height * 0.04 * (1 - t * 0.8), -height * t));
    }
    painter_.setPen(QPen(Colours::shade(colour, 0.6), 0.4));
    painter_.setBrush(colour);
    painter_.drawPath(path);
}

// The fill is nearly transparent and the rim much stronger, so what lies behind a bubble remains
// visible and its outline carries the shape.
void Scenery::bubbles(const QRectF& area, int count)
{
    painter_.setBrush(Colours::alpha(QColor(255, 255, 255), 0.12));
    for (int i = 0; i < count; ++i) {
        const QPointF p(rng_.range(area.left(), area.right()), rng_.range(area.top(), area.bottom()));
        const double r = rng_.range(0.6, 3);
        painter_.setPen(QPen(Colours::alpha(QColor(230, 250, 255), 0.7), 0.35));
        painter_.drawEllipse(p, r, r);
    }
}

// Ten corners, 36 degrees apart, alternate between size and 0.4 of size and form five arms, turned
// by a random angle.
void Scenery::starfish(QPointF centre, double size, const QColor& colour)
{
    QPainterPath star;
    const double rot = rng_.range(0, 2 * kPi);
    for (int i = 0; i < 10; ++i) {
        const QPointF p = polar(centre, i % 2 ? size * 0.4 : size, rot + kPi * i / 5);
        i == 0 ? star.moveTo(p) : star.lineTo(p);
    }
    star.closeSubpath();
    painter_.setPen(QPen(Colours::shade(colour, 0.6), 0.4));
    painter_.setBrush(colour);
    painter_.drawPath(star);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(Colours::shade(colour, 1.4));
    for (int i = 0; i < 12; ++i)
        painter_.drawEllipse(polar(centre, rng_.range(0, size * 0.7), rng_.range(0, 2 * kPi)), 0.35, 0.35);
}

// Builds the plant from rounded columns: an upright and a crosspiece for each arm, and the trunk
// last, so that it hides the joints. Spines and a possible flower on top follow.
void Scenery::cactus(QPointF base, double height, const QColor& colour)
{
    const double w = height * 0.16;
    auto arm = [&](const QRectF& r) {
        QLinearGradient g(r.left(), 0, r.right(), 0);
        g.setColorAt(0, Colours::shade(colour, 1.2));
        g.setColorAt(1, Colours::shade(colour, 0.65));
        painter_.setPen(QPen(Colours::shade(colour, 0.5), 0.4));
        painter_.setBrush(g);
        painter_.drawRoundedRect(r, r.width() / 2, r.width() / 2);
        painter_.setPen(QPen(Colours::shade(colour, 0.7), 0.3));
        painter_.drawLine(QPointF(r.center().x(), r.top() + 2), QPointF(r.center().x(), r.bottom() - 1));
    };
    // The arms get separate random heights, so the plant is not symmetrical.
    const double armY1 = base.y() - height * rng_.range(0.35, 0.5);
    const double armY2 = base.y() - height * rng_.range(0.45, 0.65);
    arm(QRectF(base.x() - w * 1.8, armY1 - height * 0.3, w * 0.75, height * 0.32));
    // With a height of 100, w is 16, and this crosspiece reaches from 28.8 to 4.8 left of base.
    // The trunk starts at 8, so the inner end is hidden behind it; the right arm mirrors this.
    arm(QRectF(base.x() - w * 1.8, armY1 - w * 0.35, w * 1.5, w * 0.7));
    arm(QRectF(base.x() + w * 1.05, armY2 - height * 0.25, w * 0.75, height * 0.27));
    arm(QRectF(base.x() + w * 0.3, armY2 - w * 0.35, w * 1.5, w * 0.7));
    arm(QRectF(base.x() - w / 2, base.y() - height, w, height));
    painter_.setPen(QPen(QColor(250, 240, 200), 0.25));
    for (int i = 0; i < int(height); ++i) {
        const QPointF p(base.x() + rng_.spread(w * 0.4), base.y() - rng_.range(0, height));
        painter_.drawLine(p, p + QPointF(rng_.spread(1.5), -0.8));
    }
    if (rng_.chance(0.6)) {
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(QColor(240, 90, 140));
        painter_.drawEllipse(QPointF(base.x(), base.y() - height), w * 0.35, w * 0.25);
    }
}

// Paints wavy sand layers from far to near, each filled down to the bottom edge so that it covers
// the lower part of the one before. Nearer layers have higher waves, darker feet and more ripples.
void Scenery::dunes(double topY, int layers, const QColor& light, const QColor& dark)
{
    for (int l = 0; l < layers; ++l) {
        // Runs from 0 for the farthest layer to 1 for the nearest; a single layer gets 0 without a
        // division by zero. With topY 200, a picture height of 600 and three layers, the base
        // lines are at 200, 370 and 540.
        const double t = double(l) / std::max(1, layers - 1);
        const double y = topY + (height_ - topY) * t * 0.85;
        const double amp = 12 + 20 * t;
        const double phase = rng_.range(0, 10);
        const double freq = rng_.range(0.006, 0.014);
        QPainterPath d;
        d.moveTo(-2, height_ + 2);
        std::vector<QPointF> crest;
        for (double x = -2; x <= width_ + 2; x += 2) {
            // The weights 0.7 and 0.3 add up to 1, so the crest stays within amp of y. The second
            // wave is 2.3 times as fast, which keeps the crests from looking regular.
            const double yy = y - amp * (std::sin(x * freq + phase) * 0.7 + std::sin(x * freq * 2.3 + phase * 1.7) * 0.3);
            d.lineTo(x, yy);
            crest.push_back({x, yy});
        }
        d.lineTo(width_ + 2, height_ + 2);
        d.closeSubpath();
        QLinearGradient g(0, y - amp, 0, y + amp * 3);
        g.setColorAt(0, Colours::shade(light, 1.05 - 0.1 * t));
        g.setColorAt(1, Colours::mix(light, dark, 0.35 + 0.3 * t));
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(g);
        painter_.drawPath(d);
        // Wind ripples along the slope.
        painter_.save();
        // Ripples are scattered from one amp above the base line to four below it, and the clip
        // removes those that would float over the crest.
        painter_.setClipPath(d);
        painter_.setPen(QPen(Colours::alpha(Colours::shade(dark, 0.9), 0.35), 0.45));
        painter_.setBrush(Qt::NoBrush);
        for (int i = 0; i < 60 + 40 * l; ++i) {
            const double x = rng_.range(0, width_);
            const double yy = y + rng_.range(-amp, amp * 4);
            const double len = rng_.range(6, 22);
            QPainterPath r;
            r.moveTo(x, yy);
            r.quadTo(x + len / 2, yy - 1.5, x + len, yy + rng_.spread(1));
            painter_.drawPath(r);
        }
        painter_.restore();
    }
}

// Fills a box with side shading and a grid of windows. litShare is the chance that a window is
// lit: 0 suits daytime, and values near 1 light most of them.
void Scenery::building(const QRectF& box, const QColor& body, const QColor& litWindow, double litShare)
{
    QLinearGradient g(box.topLeft(), box.topRight());
    g.setColorAt(0, Colours::shade(body, 1.2));
    g.setColorAt(1, Colours::shade(body, 0.8));
    painter_.setPen(QPen(Colours::shade(body, 0.6), 0.5));
    painter_.setBrush(g);
    painter_.drawRect(box);
    // Window size and gaps are drawn once per building, so its grid is even while neighbouring
    // buildings differ.
    const double ww = rng_.range(2.2, 3.6), wh = rng_.range(2.8, 4.5);
    const double gx = ww * rng_.range(0.6, 1.0), gy = wh * rng_.range(0.5, 0.9);
    painter_.setPen(Qt::NoPen);
    // Both loops test the far edge of the window, so one that would not fit completely is left out
    // and no window is cut off by the wall.
    for (double y = box.top() + 4; y + wh < box.bottom() - 2; y += wh + gy) {
        for (double x = box.left() + 2.5; x + ww < box.right() - 2; x += ww + gx) {
            if (rng_.chance(litShare)) {
                painter_.setBrush(Colours::jitter(litWindow, rng_, 0.08));
            } else {
                painter_.setBrush(Colours::shade(body, 0.55));
            }
            painter_.drawRect(QRectF(x, y, ww, wh));
        }
    }
    if (rng_.chance(0.5)) {
        painter_.setPen(QPen(Colours::shade(body, 0.5), 0.6));
        const QPointF top(box.center().x() + rng_.spread(box.width() * 0.3), box.top());
        painter_.drawLine(top, top - QPointF(0, rng_.range(6, 20)));
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(QColor(255, 60, 60));
        painter_.drawEllipse(top - QPointF(0, 20), 0.9, 0.9);
    }
}

// The post stands on base and its arm points right, because subtracting a negative x adds it. For
// a height of 50 the lamp hangs 9 to the right. The glow is painted first so that post and lamp
// stay sharp in front of it.
void Scenery::streetLamp(QPointF base, double height, const QColor& light)
{
    glow(base - QPointF(-height * 0.18, height), height * 0.45, Colours::alpha(light, 0.45));
    painter_.setPen(QPen(QColor(40, 45, 55), height * 0.04));
    painter_.drawLine(base, base - QPointF(0, height));
    painter_.drawLine(base - QPointF(0, height), base - QPointF(-height * 0.18, height));
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(light);
    painter_.drawEllipse(base - QPointF(-height * 0.18, height * 0.97), height * 0.05, height * 0.035);
}

// base is the left end on the ground, and the car faces right: the headlight colour glows at
// base.x + length and a red tail light at base.x. The glows come last, over the body.
void Scenery::car(QPointF base, double length, const QColor& body, const QColor& lights)
{
    // The heights are multiples of this value. For a length of 40 it is 11.2, so the roof is about
    // 15.1 above base.
    const double h = length * 0.28;
    QPainterPath shape;
    shape.moveTo(base.x(), base.y() - h * 0.3);
    shape.lineTo(base.x() + length * 0.05, base.y() - h * 0.75);
    shape.lineTo(base.x() + length * 0.28, base.y() - h * 0.8);
    shape.lineTo(base.x() + length * 0.38, base.y() - h * 1.35);
    shape.lineTo(base.x() + length * 0.7, base.y() - h * 1.35);
    shape.lineTo(base.x() + length * 0.82, base.y() - h * 0.8);
    shape.lineTo(base.x() + length, base.y() - h * 0.65);
    shape.lineTo(base.x() + length, base.y() - h * 0.2);
    shape.lineTo(base.x(), base.y() - h * 0.2);
    shape.closeSubpath();
    QLinearGradient g(0, base.y() - h * 1.35, 0, base.y());
    g.setColorAt(0, Colours::shade(body, 1.3));
    g.setColorAt(1, Colours::shade(body, 0.6));
    painter_.setPen(QPen(Colours::shade(body, 0.4), 0.4));
    painter_.setBrush(g);
    painter_.drawPath(shape);
    painter_.setBrush(QColor(120, 160, 190, 200));
    painter_.drawRect(QRectF(base.x() + length * 0.41, base.y() - h * 1.25, length * 0.12, h * 0.4));
    painter_.drawRect(QRectF(base.x() + length * 0.55, base.y() - h * 1.25, length * 0.12, h * 0.4));
    painter_.setBrush(QColor(25, 25, 30));
    for (double fx : {0.2, 0.78})
        painter_.drawEllipse(QPointF(base.x() + length * fx, base.y() - h * 0.15), h * 0.3, h * 0.3);
    glow(QPointF(base.x() + length, base.y() - h * 0.5), h * 0.9, Colours::alpha(lights, 0.6));
    glow(QPointF(base.x(), base.y() - h * 0.45), h * 0.5, Colours::alpha(QColor(255, 40, 40), 0.6));
}

// Five ribs are painted from left to right, each overlapping the one before, and their outlines
// become the grooves. The stalk goes on top of them.
void Scenery::pumpkin(QPointF centre, double size)
{
    painter_.setPen(QPen(QColor(150, 70, 10), 0.4));
    for (int i = -2; i <= 2; ++i) {
        QRadialGradient g(centre + QPointF(i * size * 0.25 - size * 0.1, -size * 0.2), size * 0.7);
        g.setColorAt(0, QColor(255, 170, 60));
        g.setColorAt(1, QColor(200, 90, 15));
        painter_.setBrush(g);
        // Ribs get narrower away from the middle, with half widths of 0.45, 0.40 and 0.35 of size,
        // so the whole looks round. It reaches 0.79 of size to each side.
        painter_.drawEllipse(centre + QPointF(i * size * 0.22, 0), size * (0.45 - std::abs(i) * 0.05), size * 0.5);
    }
    painter_.setPen(QPen(QColor(80, 90, 30), size * 0.12, Qt::SolidLine, Qt::RoundCap));
    painter_.drawLine(centre - QPointF(0, size * 0.45), centre - QPointF(-size * 0.1, size * 0.7));
}

// Draws a rounded block twice size wide and 1.2 times size high around centre, then short random
// strokes as straw; their number follows size, 40 for a size of 10.
void Scenery::hayBale(QPointF centre, double size)
{
    painter_.setPen(QPen(QColor(150, 115, 40), 0.5));
    painter_.setBrush(QColor(220, 180, 80));
    painter_.drawRoundedRect(QRectF(centre.x() - size, centre.y() - size * 0.6, size * 2, size * 1.2), size * 0.3, size * 0.3);
    painter_.setPen(QPen(QColor(180, 140, 50), 0.3));
    for (int i = 0; i < int(size * 4); ++i) {
        const QPointF p = centre + QPointF(rng_.spread(size * 1.7), rng_.spread(size * 1.0));
        painter_.drawLine(p, p + QPointF(rng_.spread(3), rng_.spread(1.5)));
    }
}

// Raises a jagged outline over a flat waterline with base in its middle. The light falls from the
// left, and cracks are clipped to the ice.
void Scenery::iceberg(QPointF base, double width, double height, const QColor& light, const QColor& shadow)
{
    QPainterPath berg;
    berg.moveTo(base.x() - width / 2, base.y());
    const int n = rng_.integer(5, 8);
    for (int i = 1; i < n; ++i) {
        // The inner peaks are evenly spaced with a small random shift. They reach 0.45 to 1.0 of
        // height, so height is the upper limit and need not be met.
        const double x = base.x() - width / 2 + width * i / n;
        berg.lineTo(x + rng_.spread(width * 0.05), base.y() - height * rng_.range(0.45, 1.0));
    }
    berg.lineTo(base.x() + width / 2, base.y());
    berg.closeSubpath();
    QLinearGradient g(base.x() - width / 2, 0, base.x() + width / 2, 0);
    g.setColorAt(0, light);
    g.setColorAt(0.55, Colours::mix(light, shadow, 0.4));
    g.setColorAt(1, shadow);
    painter_.setPen(QPen(Colours::shade(shadow, 0.85), 0.5));
    painter_.setBrush(g);
    painter_.drawPath(berg);
    painter_.save();
    painter_.setClipPath(berg);
    painter_.setPen(QPen(Colours::alpha(Colours::shade(shadow, 0.9), 0.6), 0.45));
    for (int i = 0; i < int(width / 4); ++i) {
        const QPointF p(rng_.range(base.x() - width / 2, base.x() + width / 2), base.y() - rng_.range(0, height));
        painter_.drawLine(p, p + QPointF(rng_.spread(4), rng_.range(2, 7)));
    }
    painter_.restore();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(Colours::alpha(shadow, 0.35));
    // A faint flat ellipse, slightly wider than the ice, darkens the water at its foot and ties it
    // to the surface.
    painter_.drawEllipse(QPointF(base.x(), base.y() + 1.5), width * 0.55, 2.5);
}

// base is the point between the feet. The parts overlap, so their order matters: dark body, white
// belly, then beak, feet and eye. Beak and eye lie right of the middle, which makes the bird look
// to the right.
void Scenery::penguin(QPointF base, double height)
{
    const double w = height * 0.4;
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(QColor(25, 30, 40));
    painter_.drawEllipse(QRectF(base.x() - w / 2, base.y() - height, w, height));
    painter_.setBrush(QColor(245, 245, 240));
    painter_.drawEllipse(QRectF(base.x() - w * 0.32, base.y() - height * 0.75, w * 0.64, height * 0.72));
    painter_.setBrush(QColor(250, 160, 30));
    painter_.drawEllipse(QPointF(base.x() + w * 0.12, base.y() - height * 0.8), w * 0.15, w * 0.07);
    painter_.drawEllipse(QPointF(base.x() - w * 0.2, base.y()), w * 0.18, w * 0.07);
    painter_.drawEllipse(QPointF(base.x() + w * 0.2, base.y()), w * 0.18, w * 0.07);
    painter_.setBrush(Qt::white);
    painter_.drawEllipse(QPointF(base.x() + w * 0.05, base.y() - height * 0.88), w * 0.08, w * 0.08);
}

// Draws a half dome on the ground line around base, lit from the upper left, with block joints
// clipped to it and a dark arched entrance on the right.
void Scenery::igloo(QPointF base, double radius)
{
    QRectF dome(base.x() - radius, base.y() - radius, radius * 2, radius * 2);
    QRadialGradient g(base - QPointF(radius * 0.4, radius * 0.6), radius * 1.5);
    g.setColorAt(0, QColor(252, 254, 255));
    g.setColorAt(1, QColor(170, 200, 225));
    painter_.setPen(QPen(QColor(140, 170, 200), 0.5));
    painter_.setBrush(g);
    painter_.drawPie(dome, 0, 180 * 16);
    painter_.save();
    QPainterPath clip;
    clip.addEllipse(dome);
    painter_.setClipPath(clip);
    // As in brainCoral, the rectangle is intersected with the round clip so that joints stop at
    // the ground.
    painter_.setClipRect(QRectF(dome.left(), dome.top(), dome.width(), radius), Qt::IntersectClip);
    painter_.setPen(QPen(QColor(150, 180, 210), 0.45));
    int row = 0;
    for (double y = base.y() - 3; y > base.y() - radius; y -= 3.2, ++row) {
        painter_.drawLine(QPointF(dome.left(), y), QPointF(dome.right(), y));
        // Odd rows start half a block further right, so the 5 unit blocks are staggered like
        // masonry.
        for (double x = dome.left() + (row % 2) * 2.5; x < dome.right(); x += 5)
            painter_.drawLine(QPointF(x, y), QPointF(x, y + 3.2));
    }
    painter_.restore();
    painter_.setBrush(QColor(40, 60, 90));
    // The rectangle is centred on the ground line and only its upper half is filled, so the
    // entrance stands on the ground, from 0.2 to 0.8 of radius to the right.
    painter_.drawPie(QRectF(base.x() + radius * 0.2, base.y() - radius * 0.5, radius * 0.6, radius), 0, 180 * 16);
}

// Brightens or darkens each pixel by a small pseudo-random step. It affects what has been painted
// so far, so it belongs at the end of a picture. It works in real pixels, not logical units, so
// the grain is finer in the picture at a higher density. The painter has to be closed while the
// pixels are changed directly.
void Scenery::grain(double amount, std::uint64_t seed)
{
    // A hash per pixel: cheap, deterministic, and fine enough to read as texture under the lens.
    painter_.end();
    for (int y = 0; y < image_.height(); ++y) {
        // Reads the row as QRgb values, so the image must use a 32-bit format.
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = 0; x < image_.width(); ++x) {
            // The hash depends on position and seed alone and takes nothing from rng_, so the same
            // seed repeats the pattern, and grain does not shift later random draws.
            std::uint64_t h = (std::uint64_t(x) * 0x9E3779B1u) ^ (std::uint64_t(y) * 0x85EBCA77u) ^ seed;
            h ^= h >> 15;
            h *= 0x2C1B3C6Du;
            h ^= h >> 12;
            // The low byte becomes a step from -amount to just under +amount: with amount 10, a
            // byte of 200 gives 72 * 10 / 128 = 5. The fraction of amount is cut off, so values
            // below 1 change nothing.
            const int n = (int(h & 0xff) - 128) * int(amount) / 128;
            const QRgb p = line[x];
            // All three channels get the same step, so brightness varies but no coloured noise
            // appears. The clamp stops bright and dark pixels from wrapping round, and qRgb makes
            // the pixel fully opaque.
            line[x] = qRgb(std::clamp(qRed(p) + n, 0, 255), std::clamp(qGreen(p) + n, 0, 255),
                           std::clamp(qBlue(p) + n, 0, 255));
        }
    }
    // Leaves the painter ready for further drawing, with the default pen and brush.
    resume();
}

// Lays one colour over the whole picture. It is meant for translucent colours, which tint what has
// been painted so far, as haze or night would; an opaque one hides it.
void Scenery::veil(const QColor& colour)
{
    painter_.fillRect(QRectF(0, 0, width_, height_), colour);
}

} // namespace zorvik::art
