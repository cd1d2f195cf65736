/*
 * Draws the parts of a landscape, from birds, clouds and field patterns to trees, flowers, stones
 * and water, onto a LitLayer. The usual step is to build a Qt path and hand it to the layer with a
 * colour or gradient, a Material and a Relief; extra paint and carving then add shade and grooves.
 * Depth comes from drawing order, so far or low pieces go down first and several functions sort
 * their pieces before drawing. Trees and bushes are built from crown, which is built from
 * leafClump. Functions taking Rng by value draw from their own copy, while those taking it by
 * reference move the caller's generator on.
 */
#include "Nature.h"

#include "LabColour.h"

#include <QPainterPathStroker>

#include <algorithm>

namespace zorvik::art::meadow {

// Size depends on the height in the layer, not on the position within area. At y = 0 a bird keeps
// its full span of 5 to 9, at y = 150 it has half of that, and the factor reaches 0 at y = 300, so
// area has to lie above that line.
void birds(LitLayer& layer, const QRectF& area, int count, Rng rng)
{
    for (int i = 0; i < count; ++i) {
        const QPointF q(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom()));
        const double span = rng.range(5, 9) * (1 - q.y() / 300), flap = rng.range(-0.5, 0.6);
        const bool gull = i % 3 == 0;
        QPainterPath wing;
        // Y grows downwards, so a positive flap lifts both wing tips above the body and a negative
        // one drops them. With span 6 and flap 0.5 the tips sit 3 units above q.
        wing.moveTo(q + QPointF(-span, -span * flap));
        wing.quadTo(q + QPointF(-span * 0.4, -span * 0.5), q);
        wing.quadTo(q + QPointF(span * 0.4, -span * 0.5), q + QPointF(span, -span * flap));
        layer.stroke(wing, std::max(0.8, span * 0.18), gull ? QColor(235, 235, 235) : QColor(50, 50, 58), Material::Plain, 3);
        layer.fill(ellipse(q + QPointF(0, 0.3), span * 0.2, span * 0.12), gull ? QColor(230, 230, 230) : QColor(45, 45, 52), Material::Plain, Relief::round(3.5, 0.5, 3));
    }
}

// Gathers ellipses in three passes (bottom row, towers, billows on the towers), merges them into
// one outline for the colour, then paints a dome per ellipse into the relief. base is the middle
// of the flat underside.
void cloud(LitLayer& layer, QPointF base, double size, Rng rng)
{
    // Heaps of billows on a flat base: a broad row along the bottom, smaller towers above.
    std::vector<Lobe> lobes;
    const double len = size * rng.range(1.6, 2.4);
    // Lobes are spaced closer than their radii, so the row has no gaps. With size 100 and len 200
    // this gives int(7.14) + 2 = 9 lobes.
    const int row = int(len / (size * 0.28)) + 2;
    for (int i = 0; i < row; ++i) {
        const double t = (i + 0.5) / row - 0.5;
        // t runs from just above -0.5 to just below 0.5, so before the random factor the radius
        // goes from about 0.2 of size at the ends to 0.42 in the middle.
        const double r = size * (0.2 + 0.22 * (1 - 2 * std::abs(t))) * rng.range(0.8, 1.2);
        // The centre is raised by 0.6 r but the lobe reaches 0.8 r down, so it hangs 0.2 r below
        // the base until the clipping further on cuts it level.
        lobes.push_back({base + QPointF(t * len, -r * 0.6), r, r * 0.8});
    }
    const int towers = rng.integer(3, 6);
    for (int i = 0; i < towers; ++i) {
        const double t = rng.spread(0.28);
        const double r = size * rng.range(0.18, 0.3) * (1 - std::abs(t));
        lobes.push_back({base + QPointF(t * len, -size * (0.42 + 0.35 * (1 - 2 * std::abs(t))) * rng.range(0.8, 1.1)), r, r * 0.9});
    }
    // A few soft billows on the towers' tops, not all round: the cloud stays one soft mass.
    const std::size_t big = lobes.size();
    // big is fixed before the loop, so the billows added here do not sprout billows of their own.
    // The towers are the last entries up to big, which is why the loop starts at big - towers.
    for (std::size_t i = big - std::size_t(towers); i < big; ++i) {
        // 0.6 to 0.9 of a turn has a negative sine, which is upwards here, so the billows land on
        // the upper side of their tower.
        const double a = rng.range(kTau * 0.6, kTau * 0.9);
        // The reference is read while the new Lobe is being built, before push_back can move the
        // vector's storage. It must not be used after that call.
        const Lobe& l = lobes[i];
        lobes.push_back({l.centre + QPointF(std::cos(a) * l.rx * 0.6, std::sin(a) * l.ry * 0.6), l.rx * 0.55, l.ry * 0.5});
    }
    QPainterPath heap;
    // With the winding rule overlapping ellipses count as one filled mass; the default odd-even
    // rule would leave holes where two overlap.
    heap.setFillRule(Qt::WindingFill);
    for (const Lobe& l : lobes)
        heap.addEllipse(l.centre, l.rx, l.ry);
    // The rectangle's lower edge lies at base.y(), and that cut makes the flat underside.
    const QPainterPath shape = heap.intersected(rect(base.x() - len, base.y() - size * 2, len * 2, size * 2));
    const QRectF box = shape.boundingRect();
    QLinearGradient g(box.topLeft(), QPointF(box.center().x() + box.width() * 0.1, box.bottom()));
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(0.55, QColor(244, 246, 250));
    g.setColorAt(1, QColor(196, 206, 224));
    layer.fill(shape, g, Material::Plain, Relief::flat(1));
    // Each billow a dome of its own (unclipped: beyond the cloud's outline the relief is not seen).
    auto& r = layer.reliefPainter();
    // The pen and brush are changed directly on the layer's relief painter, so its state is saved
    // here and put back after the loop; otherwise later drawing would inherit them.
    r.save();
    // Laid as flat rings from the rim inwards, each a little higher.
    r.setPen(Qt::NoPen);
    for (const Lobe& l : lobes) {
        const double top = std::min(5.0, l.rx * 0.3);
        // The rings go from large to small because a later ellipse covers the earlier ones beneath
        // it. The outermost has at = 0.9375 and rises about 0.2 of top, the innermost has at =
        // 0.0625 and rises almost the full top, which gives a rounded profile in eight steps.
        for (int k = 0; k < 8; ++k) {
            const double rr = 1 - k / 8.0;
            const double at = 1 - (k + 0.5) / 8.0;
            r.setBrush(LitLayer::reliefColour(1 + top * std::pow(std::max(0.0, 1 - at * at), 0.75)));
            r.drawEllipse(l.centre, l.rx * rr, l.ry * rr);
        }
    }
    r.restore();
}

// Interpolates between heights stored one per whole x, starting at 0. With y[10] = 50 and y[11] =
// 54, x = 10.25 gives 51. Positions beyond either end take the end height, so callers may ask a
// little outside the ridge.
double Ridge::at(double x) const
{
    // This test has to come first: on an empty vector size() - 1 wraps round to a huge number and
    // the indexing below would run outside it.
    if (y.empty())
        return 0;
    const double i = std::clamp(x, 0.0, double(y.size() - 1));
    const std::size_t a = std::size_t(i);
    // At the last sample a + 1 would be past the end, so b falls back to a and the result is that
    // sample itself.
    const std::size_t b = std::min(a + 1, y.size() - 1);
    return y[a] + (y[b] - y[a]) * (i - double(a));
}

// Closes the ridge line down to bottom so that it can be filled. The ridge must hold at least one
// sample, because y.back() is read without a test.
QPainterPath Ridge::area(double bottom) const
{
    QPainterPath p;
    p.moveTo(0, bottom);
    for (std::size_t x = 0; x < y.size(); x += 2)
        p.lineTo(double(x), y[x]);
    // The loop takes every second sample and misses the last one when the count is even, so the
    // end point is added by hand to keep the right edge vertical.
    p.lineTo(double(y.size() - 1), y.back());
    p.lineTo(double(y.size() - 1), bottom);
    p.closeSubpath();
    return p;
}

// Adds three sine waves with random phases. Their weights 0.6, 0.3 and 0.1 sum to 1, so the line
// stays within amplitude of baseY. The factors 2.3 and 5.1 are not whole numbers, which keeps the
// shape from repeating at each wavelength. wavelength must not be 0.
Ridge ridge(double width, double baseY, double amplitude, double wavelength, Rng rng)
{
    Ridge r;
    const double p1 = rng.range(0, kTau), p2 = rng.range(0, kTau), p3 = rng.range(0, kTau);
    const double k = kTau / wavelength;
    // Going to int(width) + 1 inclusive gives a sample at or beyond the right edge: a width of 100
    // yields 102 heights, for x = 0 to 101.
    for (int x = 0; x <= int(width) + 1; ++x)
        r.y.push_back(baseY - amplitude * (0.6 * std::sin(x * k + p1) + 0.3 * std::sin(x * k * 2.3 + p2) + 0.1 * std::sin(x * k * 5.1 + p3)));
    return r;
}

// Fills the land between the ridge and bottom with rows of slanted fields. Hedges and trees are
// gathered on the way and drawn after the last field, because a later field would otherwise cover
// those on its border. The ridge must not be empty.
void patchwork(LitLayer& layer, const Ridge& line, double bottom, int rows, const std::vector<QColor>& crops, Rng rng,
               const std::vector<Spot>& fields)
{
    const double w = double(line.y.size() - 1);
    // Row boundaries: thin near the ridge, broad towards us.
    std::vector<double> share{0};
    // The squared term makes rows grow towards the bottom. With 4 rows the boundaries lie at about
    // 0.12, 0.33, 0.62 and 1 of the way down. The vector holds rows + 1 entries, so index k + 1 is
    // valid in the loop below.
    for (int k = 1; k <= rows; ++k) {
        const double t = double(k) / rows;
        share.push_back(t * t * 0.7 + t * 0.3);
    }
    // Boundary 0 is the ridge itself and boundary rows is the straight line at bottom; those
    // between follow the ridge ever more faintly.
    auto rowY = [&](int k, double x, double wob) {
        const double top = line.at(x);
        return top + (bottom - top) * share[std::size_t(k)] + wob;
    };
    struct Hedge {
        QPainterPath path;
        double width;
    };
    std::vector<Hedge> hedges;
    std::vector<QPointF> treeSpots;
    for (int k = 0; k < rows; ++k) {
        const double depth = share[std::size_t(k + 1)];
        // Starting up to 60 units left of the edge keeps the first field borders of the rows from
        // lining up at x = 0.
        double x = -rng.range(0, 60);
        const double tilt = rng.spread(0.5);
        while (x < w) {
            const double fw = rng.range(60, 150) * (0.6 + depth);
            const double x1 = x + fw;
            // s0 and s1 shift the lower corners sideways in proportion to the row's height: a tilt
            // of 0.5 in a row 40 high moves them by 20. The next field starts at x1 with the same
            // tilt, so its s0 equals this s1 and the two share a border without a gap.
            const double s0 = tilt * (rowY(k + 1, x, 0) - rowY(k, x, 0)), s1 = tilt * (rowY(k + 1, x1, 0) - rowY(k, x1, 0));
            QPolygonF field;
            // The upper and lower edges are traced in short steps so that they bend with the
            // ridge. Wide fields are cut into about 12 steps, and the floor of 4 units keeps
            // narrow ones from getting needless points.
            for (double xx = x; xx <= x1 + 0.1; xx += std::max(4.0, fw / 12))
                field << QPointF(xx, rowY(k, xx, 0));
            // The stepping need not land on the corners, so the lower right one is added exactly
            // here and the lower left one after the way back.
            field << QPointF(x1 + s1, rowY(k + 1, x1 + s1, 0));
            for (double xx = x1 + s1; xx >= x + s0 - 0.1; xx -= std::max(4.0, fw / 12))
                field << QPointF(xx, rowY(k + 1, xx, 0));
            field << QPointF(x + s0, rowY(k + 1, x + s0, 0));
            const QPainterPath path = polygon(field);
            // A crop is drawn even when a spot replaces it below, so pinning one field's colour
            // leaves the random choices for the other fields unchanged.
            QColor crop = vary(Colours::pick(crops, rng), rng, 0.05);
            // A spot sets the colour of the field that contains it. If several fall in one field,
            // the last in the list wins.
            for (const Spot& s : fields)
                if (path.contains(s.at))
                    crop = s.colour;
            // Hue 0.17 is about 61 degrees, so reds, oranges and yellows with enough colour count
            // as straw. Greys have a hue of -1 but fail the saturation test.
            const bool straw = crop.hueF() < 0.17 && crop.saturationF() > 0.3;
            const QRectF box = path.boundingRect();
            layer.fill(path, along(box.topLeft(), box.bottomRight(), Colours::shade(crop, 1.04), Colours::shade(crop, 0.95)),
                       straw ? Material::Straw : Material::Grass, Relief::flat(0));
            // Rows of the crop run across the field, the odd one lighter.
            if (rng.chance(0.5)) {
                QPainter& cp = layer.colourPainter();
                cp.save();
                // IntersectClip narrows a clip that is already set instead of replacing it, and
                // the restore below lifts this field's clip again before the next one is drawn.
                cp.setClipPath(path, Qt::IntersectClip);
                // With steps of 0.18 to 0.3 a field gets three to five bands. t is the share of
                // the way from the upper to the lower edge, and s0 * t and s1 * t make the band
                // ends follow the slanted sides.
                for (double t = 0.15; t < 0.95; t += rng.range(0.18, 0.3)) {
                    QPainterPath band;
                    band.moveTo(x + s0 * t, rowY(k, x, 0) + (rowY(k + 1, x, 0) - rowY(k, x, 0)) * t);
                    band.lineTo(x1 + s1 * t, rowY(k, x1, 0) + (rowY(k + 1, x1, 0) - rowY(k, x1, 0)) * t);
                    QPainterPathStroker st;
                    st.setWidth(0.6 + depth);
                    layer.paint(st.createStroke(band), Colours::alpha(Colours::shade(crop, 1.12), 0.5));
                }
                cp.restore();
            }
            if (rng.chance(0.75)) {
                QPainterPath side;
                side.moveTo(x1, rowY(k, x1, 0));
                side.lineTo(x1 + s1, rowY(k + 1, x1 + s1, 0));
                hedges.push_back({side, 1.2 + depth * 3});
            }
            // The y of 0 is a marker for "height not set yet"; the loop at the end of the row
            // fills it in.
            if (rng.chance(0.35))
                treeSpots.push_back(QPointF(x1 + s1 * rng.unit(), 0));
            x = x1;
        }
        // From here to the end of the row this path hides the along() gradient helper used above,
        // so a gradient needed later in this body cannot be made by that name.
        QPainterPath along;
        along.moveTo(-5, rowY(k + 1, -5, 0));
        for (double xx = 0; xx <= w + 5; xx += 6)
            along.lineTo(xx, rowY(k + 1, xx, 0));
        // The lowest boundary coincides with bottom, the edge of the area, and gets no hedge.
        if (k + 1 < rows)
            hedges.push_back({along, 1.4 + depth * 3.5});
        // Spots from earlier rows already have a height and are skipped; those of this row are set
        // just below its lower boundary. Since rows run downwards, the list also ends up ordered
        // from far to near.
        for (QPointF& t : treeSpots)
            if (t.y() == 0)
                t.setY(rowY(k + 1, t.x(), 0) + 0.5);
    }
    const QColor hedge(58, 92, 44);
    for (const Hedge& h : hedges)
        layer.stroke(h.path, h.width, vary(hedge, rng, 0.08), Material::Foliage, 1 + h.width * 0.6);
    for (const QPointF& t : treeSpots) {
        // The radius grows from 2.5 at the ridge to 11.5 at bottom, with 7 halfway. The floor of 1
        // in the divisor avoids dividing by zero where the ridge meets bottom.
        const double r = 2.5 + (t.y() - line.at(t.x())) / std::max(1.0, bottom - line.at(t.x())) * 9;
        layer.contactShadow(t + QPointF(r * 0.8, 0), r * 1.2, r * 0.35, 0.5);
        layer.stroke(polygon({t, t + QPointF(0, -r)}), std::max(0.8, r * 0.18), QColor(80, 62, 45), Material::Bark, 1);
        leafClump(layer, t + QPointF(0, -r * 1.6), r, vary(QColor(70, 112, 48), rng, 0.1), 1, r * 0.6, rng);
    }
}

// Scatters small trees over a flat oval, reaching depth above the centre and half of depth below
// it. The count is one per 8 units of halfWidth * depth, so 40 by 10 gives 50 trees.
void farWood(LitLayer& layer, QPointF centre, double halfWidth, double depth, const QColor& colour, Rng rng, const Tone* tone)
{
    const int n = int(halfWidth * depth / 8);
    std::vector<QPointF> tops;
    for (int i = 0; i < n; ++i) {
        const double t = rng.range(-1, 1);
        // edge is the half height of a unit circle at t, so the stand thins out to a point at both
        // sides. At t = 0.6 it is 0.8, and trees stand between 0.8 depth above and 0.4 depth below
        // the centre.
        const double edge = std::sqrt(std::max(0.0, 1 - t * t));
        tops.push_back(centre + QPointF(t * halfWidth, rng.range(-depth * edge, depth * 0.5 * edge)));
    }
    // Higher on the picture means farther away, so those trees are drawn first and nearer ones
    // overlap them.
    std::sort(tops.begin(), tops.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
    for (const QPointF& q : tops) {
        QColor c = vary(colour, rng, 0.07);
        // tone may be null, which keeps the plain colour. The extra random draw happens only with
        // a tone, so the same seed gives different shapes with and without one.
        if (tone)
            c = tone->apply(q, c, rng.spread(5));
        const double r = rng.range(3.5, 6.5);
        if (rng.chance(0.3)) {   // a spruce among the broadleaves
            layer.fill(polygon({q + QPointF(0, -r * 2), q + QPointF(r * 0.8, r * 0.7), q + QPointF(-r * 0.8, r * 0.7)}), c,
                       Material::Foliage, Relief::round(3, r * 0.5, 1));
        } else {
            leafClump(layer, q, r, c, 1, 2.5, rng);
        }
    }
}

// Two mirrored curves from base to tip and back. A quadratic curve reaches half way to its control
// point, so the leaf is length * width across at its broadest: length 10 and width 0.3 give 3
// units. angle is in radians, and negative values point upwards.
QPainterPath leafShape(QPointF base, double length, double angle, double width)
{
    const QPointF dir(std::cos(angle), std::sin(angle)), nrm(-dir.y(), dir.x());
    const QPointF tip = base + dir * length;
    QPainterPath p;
    p.moveTo(base);
    p.quadTo(base + dir * length * 0.45 + nrm * length * width, tip);
    p.quadTo(base + dir * length * 0.45 - nrm * length * width, base);
    p.closeSubpath();
    return p;
}

// Builds one bunch of leaves: a middle lobe ringed by smaller ones, a shadow on the lower right,
// then single leaves on top when the bunch is large enough. variation scales the contrast of
// colour and shadow; at 0 the gradient is one flat colour and the shadow is fully transparent.
void leafClump(LitLayer& layer, QPointF centre, double radius, const QColor& colour, double base, double rise, Rng& rng, double variation)
{
    std::vector<Lobe> lobes;
    const int count = radius < 5 ? 4 : rng.integer(5, 7);
    const double phase = rng.range(0, kTau);
    lobes.push_back({centre, radius * 0.62, radius * 0.56});
    for (int i = 0; i < count; ++i) {
        // The lobes share the circle evenly from a random start and are then nudged, so the ring
        // stays closed but does not look regular.
        const double a = phase + kTau * i / count + rng.spread(0.3);
        const double r = radius * rng.range(0.34, 0.45);
        lobes.push_back({centre + QPointF(std::cos(a), std::sin(a) * 0.9) * radius * rng.range(0.5, 0.62), r, r * 0.85});
    }
    // The gradient's centre lies up and to the left of the bunch, the side the light comes from in
    // the leaf shading below.
    QRadialGradient g(centre + QPointF(-radius * 0.35, -radius * 0.4), radius * 1.4);
    g.setColorAt(0, Colours::shade(colour, 1 + 0.02 * variation));
    g.setColorAt(1, Colours::shade(colour, 1 - 0.2 * variation));
    lumps(layer, lobes, g, Material::Foliage, base, rise * 0.55);
    // The bunch's underside away from the light sinks into the shade inside the tree, so that
    // bunches stand apart with dark between them.
    QPainterPath mass;
    mass.setFillRule(Qt::WindingFill);
    for (const Lobe& l : lobes)
        mass.addEllipse(l.centre, l.rx, l.ry);
    // Taking away a copy shifted up and left leaves a crescent along the lower right edge. Its
    // alpha is 110 at variation 1 and 27 at 0.5. variation has to stay below about 1.5 to keep it
    // within 255.
    layer.paint(mass.subtracted(mass.translated(-radius * 0.22, -radius * 0.3)), QColor(15, 35, 20, int(110 * variation * variation)));
    // Small bunches, such as many of those in farWood, end here with their lobes and shadow and
    // get no single leaves.
    if (radius < 5)
        return;
    // Single leaves over the bunch, pointing outwards; those at the rim make its edge ragged.
    const int leaves = int(radius * 0.65);
    const double len = std::clamp(radius * 0.45, 2.5, 8.0);
    for (int i = 0; i < leaves; ++i) {
        const double a = rng.range(0, kTau);
        // The root spreads leaves evenly over the area instead of crowding them in the middle.
        // Starting from 0.15 keeps them at least 0.39 of the way out, so the centre shows the
        // lobes.
        const double d = std::sqrt(rng.range(0.15, 1.0));
        const QPointF q = centre + QPointF(std::cos(a), std::sin(a) * 0.9) * radius * d * 0.85;
        const double lit = -(std::cos(a) + std::sin(a)) * d * 0.5;   // towards the upper left
        QColor c = Colours::shade(colour, 0.97 + (0.22 * lit + rng.spread(0.14)) * variation);
        if (rng.chance(0.25))
            c = Colours::mix(c, QColor(190, 205, 80), 0.18 * variation);
        // The leaf's height follows a dome: highest near the middle, down to base + 0.8 at d = 1,
        // so the leaves sit on the bunch's curve.
        const double h = base + rise * 0.55 * std::sqrt(std::max(0.0, 1 - d * d)) + 0.8;
        const double l = len * rng.range(0.8, 1.2), ang = a + rng.spread(0.6);
        // At full variation a leaf is a dome, below it a shape with a narrow rounded edge.
        // Comparing with 0.999 instead of 1 tolerates rounding in the value passed in.
        layer.fill(leafShape(q, l, ang, 0.3), c, Material::Plain, variation < 0.999 ? Relief::round(h + 0.8, l * 0.2, h) : Relief::dome(h + 0.8, h));
        layer.paint(leafShape(q, l * 0.8, ang, 0.04), Colours::alpha(Colours::shade(c, 0.7), 0.6));
    }
}

// Covers an oval with overlapping leafClump bunches as if they lay on the front of a ball. rx, ry
// and clumpRadius are used as divisors and must not be 0.
void crown(LitLayer& layer, QPointF centre, double rx, double ry, const QColor& colour, double clumpRadius, double base,
           Rng rng, const Tone* tone)
{
    struct Bunch {
        QPointF at;
        double r, z;
    };
    std::vector<Bunch> bunches;
    // The count follows the oval's area divided by that of a bunch. With rx = ry = 30 and
    // clumpRadius 9 it is int(35.6) + 3 = 38, enough for the bunches to overlap.
    const int n = int(3.2 * rx * ry / (clumpRadius * clumpRadius)) + 3;
    for (int i = 0; i < n; ++i) {
        const double a = rng.range(0, kTau), d = std::sqrt(rng.unit());
        const QPointF q = centre + QPointF(std::cos(a) * d * rx, std::sin(a) * d * ry);
        // z is the height on a unit half ball: 1 in the middle and 0 at the rim. It drives the
        // size, the drawing order, the brightness and the relief height of the bunch.
        const double z = std::sqrt(std::max(0.0, 1 - d * d));
        bunches.push_back({q, clumpRadius * rng.range(0.75, 1.2) * (0.8 + 0.3 * z), z});
    }
    // Rim bunches go down first, so the ones that bulge towards the viewer cover them.
    std::sort(bunches.begin(), bunches.end(), [](const Bunch& a, const Bunch& b) { return a.z < b.z; });
    const double depth = std::min(12.0, std::max(rx, ry) * 0.3);
    for (const Bunch& b : bunches) {
        // Towards the light the leaves are warmer and paler, inside and away from it bluer, darker.
        const double side = ((b.at.x() - centre.x()) / rx + (b.at.y() - centre.y()) / ry) * 0.5;   // -1 lit .. 1 shaded
        QColor c = vary(colour, rng, 0.07);
        // On the slanting diagonal side reaches about 0.71 at the rim, so the lower right gets the
        // dark tint mixed in at about 0.18 and the upper left the warm one at about 0.16.
        c = side < 0 ? Colours::mix(c, QColor(190, 205, 90), -side * 0.22) : Colours::mix(c, QColor(30, 60, 50), side * 0.25);
        c = Colours::shade(c, 0.82 + 0.2 * b.z);
        if (tone)
            c = tone->apply(b.at, c, rng.spread(6));
        leafClump(layer, b.at, b.r, c, base + depth * b.z, std::min(7.0, b.r * 0.5), rng);
    }
}

// Walks up the centre line in 14 steps, collecting a left and a right edge point at each, and
// joins both sides into one outline. The root lobes are laid over its foot afterwards.
void trunk(LitLayer& layer, QPointF foot, QPointF top, double footWidth, double topWidth, const QBrush& bark, Rng rng, double height)
{
    std::vector<QPointF> left, right;
    const int n = 14;
    const double sway = rng.spread(0.6), phase = rng.range(0, kTau);
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        const QPointF c = foot + (top - foot) * t + QPointF(std::sin(t * 2.6 + phase) * sway * footWidth * 0.25, 0);
        // The root of t makes the trunk narrow quickly near the ground and slowly above. From 20
        // at the foot to 12 at the top, it is already 16 wide a quarter of the way up.
        double half = (footWidth + (topWidth - footWidth) * std::sqrt(t)) / 2;
        // The factor is 1.55 at the ground, about 1.13 one step up and 1 from the second step on,
        // so changing the number of steps also changes how the flare looks.
        half *= 1 + 0.55 * std::pow(std::max(0.0, 1 - t / 0.14), 2);   // the flare of the roots
        left.push_back(c + QPointF(-half, 0));
        right.push_back(c + QPointF(half, 0));
    }
    QPainterPath p;
    p.moveTo(left[0]);
    for (std::size_t i = 1; i < left.size(); ++i)
        p.lineTo(left[i]);
    // The index is unsigned, so it is tested before being lowered. This form visits the last
    // element down to 0 without wrapping round.
    for (std::size_t i = right.size(); i-- > 0;)
        p.lineTo(right[i]);
    p.closeSubpath();
    layer.fill(p, bark, Material::Bark, Relief::round(height, footWidth * 0.45, 1));
    // The roots swell out at the foot and sink into the ground.
    std::vector<Lobe> roots;
    for (int k = 0; k < 4; ++k) {
        // The four roots sit at about -0.63, -0.21, 0.21 and 0.63 of the foot's width from its
        // middle, before the random nudge, so the outer ones stick out beyond the plain trunk.
        const double dx = (k - 1.5) * footWidth * 0.42 + rng.spread(2);
        roots.push_back({foot + QPointF(dx, -footWidth * 0.06), footWidth * rng.range(0.22, 0.3), footWidth * rng.range(0.1, 0.16)});
    }
    lumps(layer, roots, bark, Material::Bark, 0.5, height * 0.5);
}

void bough(LitLayer& layer, QPointF from, QPointF ctrl, QPointF to, double w0, double w1, const QBrush& bark, double height)
{
    const QPainterPath p = limb(from, ctrl, to, w0, w1);
    // Bark's furrows run along the bough: on a leaning one they are cut along its curve.
    const QPointF span = to - from;
    // A bough counts as leaning when it goes sideways by more than 0.45 of its rise: 30 across and
    // 50 up does, 20 across and 50 up does not.
    const bool leaning = std::abs(span.x()) > 0.45 * std::abs(span.y());
    layer.fill(p, bark, leaning ? Material::Plaster : Material::Bark, Relief::round(height, w0 * 0.45, height * 0.4));
    if (leaning) {
        QPainter& cp = layer.colourPainter();
        cp.save();
        cp.setClipPath(p, Qt::IntersectClip);
        // One furrow for about every 5 units of the two end widths added together, but at least
        // three. Widths of 20 and 10 give 6.
        const int furrows = std::max(3, int((w0 + w1) / 5));
        for (int k = 0; k < furrows; ++k) {
            const double s = (k + 0.5) / furrows - 0.5;   // across the bough
            QPainterPath groove;
            const int n = 14;
            for (int i = 0; i <= n; ++i) {
                const double t = double(i) / n, u = 1 - t;
                // q is the point on the quadratic curve at t and dq its direction. Moving q along
                // the normal by a share of the local width makes the groove run parallel to the
                // bough and close up as it tapers.
                const QPointF q = from * (u * u) + ctrl * (2 * u * t) + to * (t * t);
                const QPointF dq = (ctrl - from) * (2 * u) + (to - ctrl) * (2 * t);
                // If ctrl coincides with an end point the direction there has zero length; the
                // floor keeps the division below from failing.
                const double len = std::max(1e-6, std::hypot(dq.x(), dq.y()));
                const QPointF nrm(-dq.y() / len, dq.x() / len);
                const double wd = w0 + (w1 - w0) * t;
                const QPointF g = q + nrm * (s * wd * 0.9 + std::sin(t * 9 + k * 1.7) * 0.8);
                if (i == 0)
                    groove.moveTo(g);
                else
                    groove.lineTo(g);
            }
            QPainterPathStroker st;
            st.setWidth(0.7 + 0.3 * (k % 2));
            const QPainterPath cut = st.createStroke(groove);
            layer.carve(cut, -0.9);
            layer.paint(cut, QColor(30, 20, 15, 70));
        }
        cp.restore();
    }
    // A bough running along the light shades only at its rims: the side away from the sun
    // darkens, the side towards it catches a little light.
    const double d = std::max(1.5, (w0 + w1) * 0.12);
    // The bough minus a copy of itself moved up and left leaves a thin strip on the lower right,
    // which is darkened. The next line does the opposite for the lit rim. d is 3.6 for widths 20
    // and 10, and at least 1.5.
    layer.paint(p.subtracted(p.translated(-d * 0.7, -d * 0.75)), QColor(25, 15, 10, 80));
    layer.paint(p.subtracted(p.translated(d * 0.5, d * 0.55)), QColor(255, 240, 210, 40));
}

// Works from back to front: ground shadow, trunk, three boughs, then the crown, whose leaves hide
// the bough ends. At height 100 the trunk is 9 wide and ends 72 above the foot. Trunk and crown
// get forked generators, so a change in how many numbers the trunk draws does not alter the crown.
void tree(LitLayer& layer, QPointF foot, double height, double crownRadius, const QColor& leaves, const QColor& bark, Rng rng,
          const Tone* tone)
{
    const double tw = std::max(2.0, height * 0.09);
    layer.contactShadow(foot + QPointF(crownRadius * 0.5, 1), crownRadius * 1.1, std::max(2.0, crownRadius * 0.22), 0.55);
    const QPointF top = foot + QPointF(rng.spread(tw), -height * 0.72);
    trunk(layer, foot, top, tw, tw * 0.6, along(foot - QPointF(tw, 0), foot + QPointF(tw, 0), Colours::shade(bark, 1.1), Colours::shade(bark, 0.8)),
          rng.fork(1), std::min(6.0, tw));
    for (int k = 0; k < 3; ++k) {
        // Gives -1, 0 and 1 for the left, middle and right bough.
        const double side = k == 1 ? 0 : (k == 0 ? -1 : 1);
        const QPointF from = foot + (top - foot) * rng.range(0.75, 0.95);
        const QPointF to = top + QPointF(side * crownRadius * 0.6, -crownRadius * rng.range(0.1, 0.5));
        bough(layer, from, (from + to) / 2 + QPointF(0, -4), to, tw * 0.6, tw * 0.25, bark, std::min(5.0, tw));
    }
    const double rx = crownRadius, ry = crownRadius * rng.range(0.8, 0.95);
    // The crown's centre is raised by 0.45 ry, so its lower part hangs down over the top of the
    // trunk. A crownRadius of 40 gives bunches of radius 12.
    crown(layer, top + QPointF(0, -ry * 0.45), rx, ry, leaves, std::clamp(crownRadius * 0.3, 3.5, 17.0), std::min(6.0, tw), rng.fork(2),
          tone);
}

// A crown without a trunk. Its centre is 0.85 ry above the foot, so the leaves reach slightly
// below the foot line and leave no gap to the ground.
void bush(LitLayer& layer, QPointF foot, double rx, double ry, const QColor& colour, Rng rng, const Tone* tone)
{
    layer.contactShadow(foot + QPointF(rx * 0.25, 0), rx * 1.2, std::max(2.0, ry * 0.3), 0.6);
    crown(layer, foot + QPointF(0, -ry * 0.85), rx, ry, colour, std::clamp(std::min(rx, ry) * 0.4, 3.0, 11.0), 1, rng, tone);
}

namespace {

// Builds one ring of petals as a single path around c. squash below 1 flattens the whole ring as
// if seen at a slant, and width is half a petal's breadth as a share of r.
void petalRing(LitLayer& layer, QPointF c, double r, int petals, const QColor& colour, double width, double h, Rng& rng, double squash)
{
    const double phase = rng.range(0, kTau);
    QPainterPath ring;
    ring.setFillRule(Qt::WindingFill);
    for (int i = 0; i < petals; ++i) {
        const double a = phase + kTau * i / petals;
        QTransform t;
        // Qt applies the step added last first: a petal is turned about the origin, then the
        // turned ring is flattened, then moved to c. In another order the petals would be squashed
        // along their own length instead.
        t.translate(c.x(), c.y());
        t.scale(1, squash);
        // Turns radians into the degrees that rotate expects; a quarter turn becomes 90.
        t.rotate(a * 180 / kTau * 2);
        QPainterPath petal;
        petal.addEllipse(QPointF(r * 0.55, 0), r * 0.5, r * width);
        ring.addPath(t.map(petal));
    }
    layer.fill(ring, colour, Material::Plain, Relief::round(h, r * 0.25, h * 0.5));
}

} // namespace

// Draws the leaves first, then all the stems, then the heads, so that no stem runs across a
// flower. The heads are kept in a list in between because they have to be sorted.
void flowerClump(LitLayer& layer, QPointF foot, double size, Flower kind, Rng rng)
{
    const QColor leaf = vary(QColor(62, 110, 38), rng, 0.08);
    layer.contactShadow(foot + QPointF(size * 0.25, 0), size * 0.75, size * 0.18, 0.45);
    // Leaves.
    const int blades = int(size * 0.6) + 4;
    for (int i = 0; i < blades; ++i) {
        // Minus a quarter turn points straight up, since y grows downwards; the spread tilts the
        // blade to either side.
        const double a = -kTau / 4 + rng.spread(1.0);
        const double len = size * rng.range(0.35, 0.7);
        const QPointF b = foot + QPointF(rng.spread(size * 0.35), 0);
        const QPointF tip = b + QPointF(std::cos(a), std::sin(a)) * len;
        layer.fill(limb(b, (b + tip) / 2 + QPointF(rng.spread(2), 0), tip, std::max(1.2, size * 0.07), 0.3),
                   Colours::shade(leaf, rng.range(0.85, 1.15)), Material::Grass, Relief::round(2, 1, 0.5));
    }
    // Foxgloves and sunflowers get a few tall stems whatever the size. For the others the count
    // grows with size: 20 gives roughly 7 to 14 heads.
    const int heads = kind == Flower::Foxglove ? rng.integer(2, 4) : kind == Flower::Sunflower ? rng.integer(2, 4) : int(size * rng.range(0.28, 0.62)) + 2;   // some clumps sparse, some crowded
    struct Head {
        QPointF at;
        double r;
    };
    std::vector<Head> hs;
    for (int i = 0; i < heads; ++i) {
        const double up = size * rng.range(0.55, 1.05) * (kind == Flower::Foxglove ? 1.6 : kind == Flower::Sunflower ? 2.2 : 1);
        const QPointF b = foot + QPointF(rng.spread(size * 0.3), 0);
        const QPointF h = b + QPointF(rng.spread(size * 0.5), -up);
        QPainterPath stem;
        stem.moveTo(b);
        // The control point lies straight above the stem's foot, so the stem leaves the ground
        // upright and bends towards the head higher up.
        stem.quadTo(QPointF(b.x(), (b.y() + h.y()) / 2), h);
        layer.stroke(stem, kind == Flower::Sunflower ? 2.2 : 0.9, Colours::shade(leaf, 1.1), Material::Plain, 1.5);
        // Now and then a head still in bud or going over: smaller.
        const double r = size * rng.range(0.11, 0.16) * (kind == Flower::Sunflower ? 1.8 : 1) * (rng.chance(0.2) ? 0.6 : 1.0);
        hs.push_back({h, r});
    }
    // Higher heads are drawn first, so the lower ones, which stand nearer, overlap them.
    std::sort(hs.begin(), hs.end(), [](const Head& a, const Head& b) { return a.at.y() < b.at.y(); });
    for (const Head& h : hs) {
        // Keeps heads of small clumps large enough to show petals.
        const double r = std::max(1.6, h.r);
        switch (kind) {
        case Flower::Daisy:
            petalRing(layer, h.at, r, 11, vary(QColor(250, 250, 246), rng, 0.02), 0.22, 3, rng, 0.8);
            layer.fill(ellipse(h.at, r * 0.32, r * 0.28), QColor(245, 190, 40), Material::Coral, Relief::round(3.6, r * 0.3, 3));
            break;
        case Flower::Poppy: {
            const QColor red = vary(QColor(222, 42, 30), rng, 0.05);
            petalRing(layer, h.at, r * 1.1, 4, red, 0.5, 3, rng, 0.85);
            layer.fill(ellipse(h.at, r * 0.3, r * 0.28), QColor(40, 30, 35), Material::Plain, Relief::round(3.5, r * 0.2, 3));
            break;
        }
        case Flower::Cornflower:
            petalRing(layer, h.at, r, 9, vary(QColor(70, 110, 225), rng, 0.05), 0.26, 3, rng, 0.9);
            layer.fill(ellipse(h.at, r * 0.25, r * 0.25), QColor(60, 50, 120), Material::Plain, Relief::round(3.3, r * 0.2, 3));
            break;
        case Flower::Buttercup:
            petalRing(layer, h.at, r * 0.9, 5, vary(QColor(250, 212, 30), rng, 0.04), 0.48, 2.5, rng, 0.85);
            break;
        case Flower::Clover: {
            QPainterPath head;
            head.setFillRule(Qt::WindingFill);
            for (int k = 0; k < 7; ++k)
                head.addEllipse(h.at + QPointF(rng.spread(r * 0.5), rng.spread(r * 0.5)), r * 0.45, r * 0.45);
            layer.fill(head, vary(QColor(215, 120, 170), rng, 0.05), Material::Coral, Relief::round(3, r * 0.4, 1.5));
            break;
        }
        case Flower::Foxglove: {
            // A spike of bells, smaller towards the top.
            for (int k = 0; k < 7; ++k) {
                const double t = k / 7.0;
                // The bells run from 0.35 of size below the head's point at k = 0 to about 0.08
                // above it at k = 6, alternating right and left wobble-free; later, higher bells
                // overlap the lower ones.
                const QPointF q = h.at + QPointF((k % 2 ? 1 : -1) * r * 0.5, size * 0.5 * (1 - t) - size * 0.15);
                const double br = r * (1.1 - 0.6 * t);
                layer.fill(ellipse(q, br * 0.7, br), Colours::shade(QColor(196, 92, 170), 1 - 0.1 * t), Material::Plain,
                           Relief::round(3, br * 0.5, 1.5));
                layer.paint(ellipse(q + QPointF(0, br * 0.45), br * 0.35, br * 0.3), QColor(120, 40, 100));
            }
            break;
        }
        case Flower::Sunflower:
            petalRing(layer, h.at, r, 16, vary(QColor(250, 196, 30), rng, 0.04), 0.2, 3.5, rng, 0.85);
            layer.fill(ellipse(h.at, r * 0.45, r * 0.4), QColor(95, 55, 25), Material::Coral, Relief::round(4.2, r * 0.3, 3.5));
            break;
        }
    }
}

// Takes the generator by reference, so tufts drawn in a row from one generator differ. The bend
// lies straight above the blade's foot, so blades rise upright before they lean out.
void tuft(LitLayer& layer, QPointF foot, double height, const QColor& colour, Rng& rng, int blades)
{
    for (int i = 0; i < blades; ++i) {
        const double a = -kTau / 4 + rng.spread(0.9);
        const double len = height * rng.range(0.55, 1.0);
        const QPointF b = foot + QPointF(rng.spread(height * 0.25), 0);
        const QPointF tip = b + QPointF(std::cos(a), std::sin(a)) * len;
        layer.fill(limb(b, b + QPointF(0, -len * 0.5), tip, std::max(0.8, height * 0.1), 0.2), Colours::shade(colour, rng.range(0.8, 1.2)),
                   Material::Grass, Relief::round(1.5, 0.6, 0.3));
    }
}

void tussock(LitLayer& layer, QPointF foot, double height, Rng rng)
{
    layer.contactShadow(foot + QPointF(height * 0.2, 0), height * 0.6, height * 0.15, 0.5);
    const QColor greens[] = {QColor(80, 130, 45), QColor(110, 155, 55), QColor(135, 170, 70), QColor(95, 140, 40), QColor(160, 175, 90)};
    const int blades = int(height * 0.9) + 6;
    for (int i = 0; i < blades; ++i) {
        const double a = -kTau / 4 + rng.spread(1.3);
        // The more a blade leans, the shorter it is: one radian off upright takes away 30 percent,
        // which gives the tussock its rounded outline.
        const double len = height * rng.range(0.5, 1.0) * (1 - 0.3 * std::abs(a + kTau / 4));
        const QPointF b = foot + QPointF(rng.spread(height * 0.2), 0);
        const QPointF tip = b + QPointF(std::cos(a) * len, std::sin(a) * len);
        // Each blade arches over: its bend is pushed outwards and down.
        const QPointF bend = b + (tip - b) * 0.55 + QPointF((tip.x() - b.x()) * 0.25, -len * 0.15);
        const QColor c = Colours::shade(greens[rng.integer(0, 4)], rng.range(0.85, 1.1));
        // The relief rises by 0.02 per blade, so blades drawn later also stand slightly higher
        // than those they cross.
        layer.fill(limb(b, bend, tip, std::max(1.0, height * 0.07), 0.25), c, Material::Grass, Relief::round(2 + i * 0.02, 0.7, 0.4));
    }
}

// Nine narrow blades close to upright, then the stems with their brown heads on top. No contact
// shadow is laid here, unlike in tussock.
void reeds(LitLayer& layer, QPointF foot, double height, Rng rng)
{
    const QColor green(88, 122, 52);
    for (int i = 0; i < 9; ++i) {
        const double a = -kTau / 4 + rng.spread(0.35);
        const QPointF b = foot + QPointF(rng.spread(height * 0.15), 0);
        const QPointF tip = b + QPointF(std::cos(a), std::sin(a)) * height * rng.range(0.6, 1.0);
        layer.fill(limb(b, (b + tip) / 2 + QPointF(rng.spread(3), 0), tip, std::max(1.0, height * 0.05), 0.2),
                   Colours::shade(vary(green, rng, 0.08), rng.range(0.8, 1.15)), Material::Grass, Relief::round(2.5, 0.8, 0.5));
    }
    for (int i = 0; i < rng.integer(1, 3); ++i) {
        const QPointF b = foot + QPointF(rng.spread(height * 0.12), 0);
        const QPointF top = b + QPointF(rng.spread(height * 0.1), -height * rng.range(0.85, 1.15));
        layer.stroke(polygon({b, top}), std::max(0.7, height * 0.025), Colours::shade(green, 0.9), Material::Plain, 2);
        const QPointF head = b + (top - b) * 0.8;
        layer.fill(limb(head, (head + top) / 2, b + (top - b) * 0.62, height * 0.07, height * 0.065), QColor(110, 70, 40), Material::Fur,
                   Relief::round(3.5, height * 0.03, 2));
    }
}

void dock(LitLayer& layer, QPointF foot, double size, const QColor& colour, Rng rng)
{
    layer.contactShadow(foot + QPointF(size * 0.2, 0), size * 0.8, size * 0.2, 0.5);
    const int n = rng.integer(7, 9);
    for (int i = 0; i < n; ++i) {
        // The leaves fan out evenly about the upright: with n = 9 they reach 1.44 radians to each
        // side, with n = 7 1.08, before the random nudge.
        const double a = -kTau / 4 + (i - (n - 1) / 2.0) * 0.36 + rng.spread(0.15);
        const double len = size * rng.range(0.7, 1.0);
        const QPointF tip = foot + QPointF(std::cos(a) * len, std::sin(a) * len * 0.8);
        const QPointF mid = (foot + tip) / 2;
        // The tip's height was reduced by 0.8 but len was not, so for an upright leaf dir and nrm
        // are 0.8 long. Upright leaves therefore come out a little narrower than those lying
        // sideways.
        const QPointF dir = (tip - foot) / len, nrm(-dir.y(), dir.x());
        const double wid = size * rng.range(0.16, 0.22);
        QPainterPath leaf;
        leaf.moveTo(foot);
        leaf.cubicTo(mid + nrm * wid * 1.3 - dir * len * 0.15, mid + nrm * wid + dir * len * 0.25, tip);
        leaf.cubicTo(mid - nrm * wid + dir * len * 0.25, mid - nrm * wid * 1.3 - dir * len * 0.15, foot);
        const QColor c = Colours::shade(vary(colour, rng, 0.06), 0.9 + 0.2 * (1 - std::abs(std::cos(a))));
        // Neighbouring leaves alternate between heights 3 and 4, so a step shows in the relief
        // where they overlap.
        layer.fill(leaf, c, Material::Plain, Relief::round(3 + i % 2, wid * 0.8, 0.5));
        layer.carve(polygon({foot, tip, tip + nrm * 0.5, foot + nrm * 0.7}), -0.7);   // the midrib
        layer.paint(polygon({foot, tip, tip + nrm * 0.4, foot + nrm * 0.6}), Colours::alpha(Colours::shade(c, 1.3), 0.7));
    }
}

void fallenLog(LitLayer& layer, QPointF foot, double length, double radius, Rng rng)
{
    layer.contactShadow(foot + QPointF(length * 0.15, 0), length * 0.6, radius * 0.45, 0.6);
    // a is the centre of the left, sawn end and b that of the right one. b is lower by the same
    // 0.1 radius by which the log is thinner there, so both ends rest on the foot line.
    const QPointF a = foot + QPointF(-length * 0.5, -radius), b = foot + QPointF(length * 0.5, -radius * 0.9);
    const QColor bark = vary(QColor(105, 82, 60), rng, 0.05);
    // The relief height is capped at 9 for thick logs. The sawn end, fungi and moss below use the
    // same cap as their starting level, so a change here has to be made there too.
    layer.fill(limb(a, (a + b) / 2 + QPointF(0, -radius * 0.15), b, radius * 2, radius * 1.8),
               vertical(a.y() - radius, a.y() + radius, Colours::shade(bark, 1.1), Colours::shade(bark, 0.75)), Material::Bark,
               Relief::round(std::min(9.0, radius), radius * 0.9, 1));
    // The sawn end: pale wood and its rings.
    const QColor wood(200, 165, 115);
    layer.fill(ellipse(a, radius * 0.45, radius), bark, Material::Bark, Relief::round(std::min(9.0, radius) + 0.5, radius * 0.2, 2));
    // Smaller than the bark ellipse beneath it, so a rim of bark stays visible round the pale
    // wood.
    layer.fill(ellipse(a + QPointF(-radius * 0.05, 0), radius * 0.36, radius * 0.85), wood, Material::Wood, Relief::round(std::min(9.0, radius) + 1, radius * 0.1, std::min(9.0, radius)));
    // Four rings, at 0.25, 0.45, 0.65 and 0.85 of the wood's size. Each is an ellipse minus one
    // 0.35 smaller, which leaves a thin line to carve.
    for (double k = 0.25; k < 0.9; k += 0.2)
        layer.carve(ellipse(a + QPointF(-radius * 0.05, 0), radius * 0.36 * k, radius * 0.85 * k).subtracted(ellipse(a + QPointF(-radius * 0.05, 0), radius * 0.36 * k - 0.35, radius * 0.85 * k - 0.35)), -0.5);
    // Shelf fungi and moss along its side.
    for (int i = 0; i < 4; ++i) {
        const QPointF q = a + (b - a) * rng.range(0.3, 0.9) + QPointF(0, rng.range(-radius * 0.2, radius * 0.5));
        const double r = radius * rng.range(0.25, 0.4);
        QPainterPath shelf;
        shelf.moveTo(q + QPointF(-r, 0));
        shelf.quadTo(q + QPointF(0, -r * 0.9), q + QPointF(r, 0));
        shelf.quadTo(q + QPointF(0, r * 0.3), q + QPointF(-r, 0));
        layer.fill(shelf, vary(QColor(205, 160, 90), rng, 0.06), Material::Plain, Relief::round(std::min(9.0, radius) + 2.5, r * 0.3, std::min(9.0, radius)));
        // The shelf minus a copy moved upwards leaves its lower edge, which is darkened as the
        // underside.
        layer.paint(shelf.subtracted(shelf.translated(0, -r * 0.25)), QColor(120, 80, 40, 120));
    }
    for (int i = 0; i < 5; ++i) {
        const QPointF q = a + (b - a) * rng.range(0.1, 0.95) + QPointF(0, -radius * rng.range(0.6, 0.9));
        layer.fill(blob(q, radius * rng.range(0.3, 0.5), radius * 0.2, rng, 0.2, 8), vary(QColor(105, 140, 50), rng, 0.06), Material::Foliage,
                   Relief::round(std::min(9.0, radius) + 1, 1, std::min(9.0, radius)));
    }
    // The grass comes last so that it stands in front of the log and hides the line where it meets
    // the ground.
    for (int i = 0; i < 6; ++i)
        tuft(layer, foot + QPointF(rng.range(-length * 0.5, length * 0.5), 0.5), rng.range(4, 8), QColor(95, 150, 50), rng, 6);
}

void mushrooms(LitLayer& layer, QPointF foot, double size, Rng rng)
{
    const int n = rng.integer(2, 4);
    for (int i = 0; i < n; ++i) {
        // Centres the group on foot: with three mushrooms of size 20 they stand at -12, 0 and 12
        // before the small random shift.
        const QPointF f = foot + QPointF((i - (n - 1) / 2.0) * size * 0.6 + rng.spread(1), rng.spread(1));
        const double s = size * rng.range(0.55, 1.0);
        layer.contactShadow(f + QPointF(s * 0.2, 0), s * 0.5, s * 0.12, 0.5);
        layer.fill(rect(f.x() - s * 0.1, f.y() - s * 0.7, s * 0.2, s * 0.7), QColor(240, 235, 220), Material::Plain, Relief::round(3, s * 0.1, 1));
        QPainterPath cap;
        cap.moveTo(f + QPointF(-s * 0.45, -s * 0.62));
        // The curve peaks half way to its control point, at about 0.98 s above the foot. The cap
        // starts at 0.62 s, below the stem's top at 0.7 s, so it covers the joint.
        cap.quadTo(f + QPointF(0, -s * 1.35), f + QPointF(s * 0.45, -s * 0.62));
        cap.closeSubpath();
        // Odd ones are red and get pale spots, even ones are brown and plain, so a group of two or
        // more shows both kinds.
        const QColor c = i % 2 ? QColor(200, 40, 30) : QColor(185, 120, 70);
        layer.fill(cap, c, Material::Plain, Relief::round(4.5, s * 0.25, 2.5));
        if (i % 2)
            for (int k = 0; k < 4; ++k)
                layer.paint(ellipse(f + QPointF(rng.spread(s * 0.25), -s * rng.range(0.75, 0.95)), s * 0.06, s * 0.05), QColor(250, 248, 240));
    }
}

void molehill(LitLayer& layer, QPointF foot, double radius, const QColor& earth, Rng rng)
{
    layer.contactShadow(foot + QPointF(radius * 0.3, radius * 0.05), radius * 1.3, radius * 0.35, 0.5);
    const QPainterPath mound = flatBlob(foot + QPointF(0, -radius * 0.4), radius * 0.95, radius * 0.7, rng, 0.08, 0.55);
    layer.fill(mound, earth, Material::Stone, Relief::round(std::min(14.0, radius * 0.45), radius * 0.8));
    // With a radius of 20 this makes 70 crumbs; their number grows with the radius and so does
    // their size.
    const int crumbs = int(radius * 3.5);
    for (int i = 0; i < crumbs; ++i) {
        const double a = rng.range(0, kTau), d = std::sqrt(rng.unit());
        const QPointF q = foot + QPointF(std::cos(a) * d * radius * 0.85, -radius * 0.42 + std::sin(a) * d * radius * 0.55);
        const double r = rng.range(1.0, 2.6) * (0.6 + radius / 30);
        // up is 1 in the middle of the mound and 0 at its rim. With a mound height of 9, a crumb
        // at d = 0.75 starts at 4.5, so the crumbs follow the slope.
        const double up = 1 - d;
        layer.fill(blob(q, r, r * 0.8, rng, 0.25, 6), Colours::shade(earth, rng.range(0.85, 1.2) + 0.1 * (foot.y() - q.y()) / radius),
                   Material::Plain, Relief::round(std::min(14.0, radius * 0.45) * std::sqrt(up) + 1, r * 0.7, std::min(14.0, radius * 0.45) * std::sqrt(up)));
    }
}

void stone(LitLayer& layer, QPointF foot, double radius, const QColor& colour, Rng& rng)
{
    layer.contactShadow(foot + QPointF(radius * 0.35, 0), radius * 1.3, radius * 0.35, 0.55);
    const QPainterPath s = flatBlob(foot + QPointF(0, -radius * 0.45), radius, radius * 0.7, rng, 0.15, 0.6);
    const QRectF box = s.boundingRect();
    layer.fill(s, along(box.topLeft(), box.bottomRight(), Colours::shade(colour, 1.1), Colours::shade(colour, 0.85)), Material::Stone,
               Relief::round(radius * 0.6, radius * 0.7));
}

void pond(LitLayer& layer, const QPainterPath& shape, const QColor& far, const QColor& near, const QColor& bank, Rng rng)
{
    const QRectF box = shape.boundingRect();
    // A muddy, grassy rim, a little higher than the water.
    QPainterPathStroker st;
    // The stroke straddles the outline, so half its width lies outside the water. A pond 50 high
    // gets a 4 unit stroke and shows 2 units of bank. The rim is filled first and the water then
    // covers its inner part.
    st.setWidth(std::max(2.5, box.height() * 0.08));
    const QPainterPath rim = st.createStroke(shape).united(shape);
    layer.fill(rim, bank, Material::Sand, Relief::round(0.8, 1.5, 0));
    layer.fill(shape, vertical(box.top(), box.bottom(), far, near), Material::Water, Relief::flat(-0.6));
    // The far bank's shade lies along the top; glints of the sky along the middle.
    QLinearGradient g(0, box.top(), 0, box.top() + box.height() * 0.3);
    g.setColorAt(0, QColor(50, 80, 45, 170));
    // Only the alpha changes between the two stops, so the shade fades out without a change of
    // tint, and it stays transparent below 30 percent of the height.
    g.setColorAt(1, QColor(50, 80, 45, 0));
    layer.paint(shape, g);
    // This is the number of tries, not of glints: points of the bounding box that fall outside the
    // pond are dropped, so an irregular pond gets fewer.
    for (int i = 0; i < int(box.width() / 8); ++i) {
        const QPointF q(rng.range(box.left(), box.right()), rng.range(box.top() + box.height() * 0.3, box.bottom()));
        if (!shape.contains(q))
            continue;
        const double len = rng.range(3, 10) * (0.5 + (q.y() - box.top()) / box.height());
        layer.paint(ellipse(q, len, 0.5 + (q.y() - box.top()) / box.height() * 0.6), QColor(255, 255, 255, 90));
    }
}

void lilyPad(LitLayer& layer, QPointF centre, double radius, Rng& rng, bool flower)
{
    // In degrees, as arcTo expects, unlike the radians used for angles elsewhere here.
    const double a = rng.range(0, 360);
    QPainterPath pad;
    pad.moveTo(centre);
    // The arc covers 324 degrees and starts 18 past a, so a notch of 36 degrees stays open around
    // a, running in to the centre where the path began.
    pad.arcTo(QRectF(centre.x() - radius, centre.y() - radius * 0.45, radius * 2, radius * 0.9), a + 18, 324);
    pad.closeSubpath();
    layer.fill(pad, vary(QColor(70, 125, 50), rng, 0.07), Material::Plain, Relief::round(1.2, radius * 0.2, 0.2));
    if (flower) {
        const QPointF c = centre + QPointF(rng.spread(radius * 0.3), -radius * 0.2);
        // The second ring is smaller, paler and one unit higher than the first, so it reads as the
        // inner petals.
        for (int ring = 0; ring < 2; ++ring)
            petalRing(layer, c, radius * (0.55 - ring * 0.18), 8, ring ? QColor(250, 235, 240) : QColor(240, 190, 215), 0.3, 2.5 + ring, rng, 0.6);
        layer.fill(ellipse(c, radius * 0.1, radius * 0.07), QColor(245, 200, 60), Material::Plain, Relief::round(4, 0.5, 3.5));
    }
}

void patches(LitLayer& layer, const QRectF& area, const std::vector<QColor>& colours, int count, double size, Rng rng)
{
    for (int i = 0; i < count; ++i) {
        const QPointF q(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom()));
        // 0 at the top of the area and 1 at its bottom, so patches grow from 0.4 to 1.4 of size
        // towards the viewer. The floor of 1 guards against an area without height.
        const double depth = (q.y() - area.top()) / std::max(1.0, area.height());
        const double r = size * (0.4 + depth) * rng.range(0.6, 1.3);
        QColor c = Colours::pick(colours, rng);
        layer.pool(q, r, r * 0.3, c);
    }
}

// centre runs from the far end to the near end, with y growing. Fewer than two points draw
// nothing. If the list ran the other way, the share t would clamp to 0 and the track would keep
// farWidth throughout.
void track(LitLayer& layer, const std::vector<QPointF>& centre, double farWidth, double nearWidth, const QColor& earth, Rng rng)
{
    if (centre.size() < 2)
        return;
    const double y0 = centre.front().y(), y1 = centre.back().y();
    std::vector<QPointF> left, right;
    for (std::size_t i = 0; i < centre.size(); ++i) {
        // The width follows the height in the picture, not the distance along the track. From y
        // 100 to 300 and widths 10 to 50, a point at y = 150 has t = 0.25 and a width of 20.
        const double t = std::clamp((centre[i].y() - y0) / std::max(1.0, y1 - y0), 0.0, 1.0);
        const double wd = (farWidth + (nearWidth - farWidth) * t) / 2;
        left.push_back(centre[i] - QPointF(wd, 0));
        right.push_back(centre[i] + QPointF(wd, 0));
    }
    QPainterPath p;
    p.moveTo(left[0]);
    // Each curve ends midway between two points and uses the earlier point as its control, which
    // rounds the corners. The last half segment is then closed with a straight line.
    for (std::size_t i = 1; i < left.size(); ++i)
        p.quadTo(left[i - 1], (left[i - 1] + left[i]) / 2);
    p.lineTo(left.back());
    p.lineTo(right.back());
    // Starts from the last but one point because the path already stands on the last, and mirrors
    // the left side on the way back.
    for (std::size_t i = right.size() - 1; i-- > 0;)
        p.quadTo(right[i + 1], (right[i + 1] + right[i]) / 2);
    p.lineTo(right[0]);
    p.closeSubpath();
    layer.fill(p, vertical(y0, y1, Colours::shade(earth, 1.05), earth), Material::Plaster, Relief::flat(-0.3));
    // Two wheel ruts and the grass strip between them.
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath rut;
        for (std::size_t i = 0; i < centre.size(); ++i) {
            const double t = std::clamp((centre[i].y() - y0) / std::max(1.0, y1 - y0), 0.0, 1.0);
            // Each rut lies 0.22 of the local width from the middle, so the pair draws together in
            // the distance along with the track.
            const QPointF q = centre[i] + QPointF(side * (farWidth + (nearWidth - farWidth) * t) * 0.22, 0);
            if (i == 0)
                rut.moveTo(q);
            else
                rut.lineTo(q);
        }
        QPainterPathStroker st;
        st.setWidth(std::max(1.0, nearWidth * 0.08));
        const QPainterPath r = st.createStroke(rut);
        layer.carve(r, -0.6);
        layer.paint(r, Colours::alpha(Colours::shade(earth, 0.8), 0.6));
    }
    for (int i = 0; i < int(centre.size()) * 3; ++i) {
        const std::size_t k = std::size_t(rng.integer(0, int(centre.size()) - 1));
        const double t = std::clamp((centre[k].y() - y0) / std::max(1.0, y1 - y0), 0.0, 1.0);
        // stone takes its generator by reference, so a named one is needed. Forking by i gives
        // each stone its own shape, and its draws do not advance the generator that places the
        // stones.
        Rng local = rng.fork(std::uint64_t(i));
        stone(layer, centre[k] + QPointF(rng.spread((farWidth + (nearWidth - farWidth) * t) * 0.4), rng.spread(4)),
              0.6 + t * 2.2 * rng.range(0.5, 1.2), QColor(150, 140, 125), local);
    }
}

} // namespace zorvik::art::meadow
