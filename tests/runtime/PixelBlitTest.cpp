/*
 * Checks the blit functions against references: QPainter drawing the same copy, or a second blit
 * route that must give the same pixels. Small synthetic pictures are made with mixed alpha, a
 * patterned opaque background and a ramp of coverage, and tables of cases run them through
 * offsets, clip areas, opacity and masks. Comparisons with the painter allow a small rounding
 * difference per channel, while comparisons between two blit routes, and of pixels outside the
 * area, are exact. The images being compared start from equal backgrounds, so a difference comes
 * from the drawing alone.
 */
#include "PixelBlit.h"
#include "PixelCompare.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

using namespace rt;

namespace {

// A source of every kind of pixel, one after another along each row: opaque, half and
// nearly transparent colours, and fully transparent ones.
QImage source(QSize size, QImage::Format format)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    // The colours are premultiplied here because setPixel stores the value as given in this
    // format: at alpha 128, green 220 is stored as 110.
    const QRgb kinds[] = {qPremultiply(qRgba(200, 40, 90, 255)), qPremultiply(qRgba(10, 220, 30, 128)),
                          qPremultiply(qRgba(250, 250, 0, 7)), 0u, qPremultiply(qRgba(0, 0, 255, 255)),
                          qPremultiply(qRgba(90, 90, 90, 200))};
    // Each row starts two kinds further on, so a column holds different kinds too: row 1 begins
    // with the nearly transparent yellow, and row 3 begins with the first kind again.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, kinds[(x + 2 * y) % 6]);
    // RGB32 has no alpha, so converting to it is what gives the opaque-source cases their picture.
    return img.convertToFormat(format);
}

QImage target(QSize size, QImage::Format format)
{
    QImage img(size, format);
    // Red follows the column and green the row, so a pixel written to the wrong place shows up.
    // The mask wraps the value: column 7 gives 259 & 255 = 3. The colours are opaque, so the same
    // numbers are valid in a premultiplied format.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb((x * 37) & 255, (y * 53) & 255, 128));
    return img;
}

// 0 at the left of each row rising to 255 at its right, and 0 on the first row.
QImage coverage(QSize size)
{
    QImage img(size, QImage::Format_Alpha8);
    // For a width of 40, column 20 gets 20 * 255 / 39 = 130 and column 39 gets 255. The max keeps
    // an image one pixel wide from dividing by zero.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.scanLine(y)[x] = y == 0 ? 0 : uchar(x * 255 / std::max(1, img.width() - 1));
    return img;
}

// What the painter makes of the same copy: the source masked by the coverage, drawn over
// the target through a clip to the area.
QImage painted(QImage dst, const QRect& area, const QImage& src, QPoint at, int opacity, const QImage* cover,
               QPoint coverAt)
{
    QImage masked = src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (cover) {
        // The mask is built in the source's own coordinates and starts transparent, so source
        // pixels that fall outside the coverage image end up invisible.
        QImage alpha(src.size(), QImage::Format_ARGB32_Premultiplied);
        alpha.fill(Qt::transparent);
        for (int y = 0; y < alpha.height(); ++y)
            for (int x = 0; x < alpha.width(); ++x) {
                // Goes from source pixel to target pixel to coverage pixel. With at = (1, 1) and
                // coverAt = (0, 0), source pixel (0, 0) reads the coverage at (1, 1).
                const QPoint c = QPoint(x, y) + at - coverAt;
                if (cover->rect().contains(c))
                    alpha.setPixel(x, y, qRgba(0, 0, 0, cover->constScanLine(c.y())[c.x()]));
            }
        // DestinationIn keeps what is already in masked, multiplied by the alpha of what is drawn.
        // The painter ends with this block, before masked is itself used as a source.
        QPainter mp(&masked);
        mp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        mp.drawImage(0, 0, alpha);
    }
    // dst came by value and QImage shares its pixels until written to, so drawing here leaves the
    // caller's image as it was.
    QPainter p(&dst);
    p.setClipRect(area);
    p.setOpacity(opacity / 255.0);
    p.drawImage(at, masked);
    return dst;
}

}  // namespace

TEST(PixelBlit, CopiesLikeThePainterWithinAreaOpacityAndCoverage)
{
    const QImage cover = coverage({40, 30});
    const struct {
        const char* what;
        QImage::Format targetFormat, sourceFormat;
        QSize sourceSize;
        QPoint at;
        QRect area;
        int opacity;
        bool covered;
    } cases[] = {
        {"plain copy, rows of odd length", QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32_Premultiplied,
         {13, 5}, {3, 4}, {0, 0, 40, 30}, 255, false},
        {"onto an opaque target", QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied, {17, 9}, {5, 2},
         {0, 0, 40, 30}, 255, false},
        {"opaque source, cut by the area", QImage::Format_RGB32, QImage::Format_RGB32, {30, 20}, {4, 4},
         {10, 6, 11, 7}, 255, false},
        {"half faded", QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32_Premultiplied, {21, 11}, {1, 1},
         {0, 0, 40, 30}, 128, false},
        {"through a coverage ramp", QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32_Premultiplied,
         {38, 28}, {1, 1}, {0, 0, 40, 30}, 255, true},
        {"faded and covered, opaque source", QImage::Format_RGB32, QImage::Format_RGB32, {38, 28}, {1, 1},
         {2, 2, 30, 20}, 77, true},
        {"partly off the target's corner", QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32_Premultiplied,
         {20, 20}, {-6, 25}, {-10, -10, 100, 100}, 255, false},
    };
    // Both sides get a freshly made target of the same pattern. In the corner case the source lies
    // at (-6, 25), so only its columns 6 to 19 and rows 0 to 4 land on the 40 by 30 target, and
    // the area itself reaches past the target.
    for (const auto& c : cases) {
        const QImage src = source(c.sourceSize, c.sourceFormat);
        QImage mine = target({40, 30}, c.targetFormat);
        // The coverage refers to the mask by pointer and gives the target position of its top left
        // pixel; the mask has to outlive the call.
        const blit::Coverage coverAt{&cover, {0, 0}};
        blit::blend(mine, c.area, src, c.at, c.opacity, c.covered ? &coverAt : nullptr);
        const QImage theirs =
            painted(target({40, 30}, c.targetFormat), c.area, src, c.at, c.opacity, c.covered ? &cover : nullptr, {0, 0});
        // Two steps of 255 are allowed per channel, since the two sides may round their products
        // differently.
        EXPECT_LE(largestDifference(mine, theirs), 2) << c.what;
        if (c.targetFormat == QImage::Format_RGB32) {
            for (int y = 0; y < mine.height(); ++y)
                for (int x = 0; x < mine.width(); ++x)
                    ASSERT_EQ(qAlpha(mine.pixel(x, y)), 255) << c.what << " at " << x << "," << y;
        }
    }
}

TEST(PixelBlit, NothingOutsideTheAreaOrTheCoverageChanges)
{
    const QImage src = source({30, 30}, QImage::Format_ARGB32_Premultiplied);
    QImage cover(10, 10, QImage::Format_Alpha8);
    cover.fill(255);
    const blit::Coverage placed{&cover, {12, 12}};
    const QImage before = target({40, 40}, QImage::Format_ARGB32_Premultiplied);
    QImage after = before;
    // Three limits meet here: the area ends before x = 20, the source covers 5 to 34 both ways,
    // and the coverage covers 12 to 21 both ways.
    blit::blend(after, QRect(0, 0, 20, 40), src, {5, 5}, 255, &placed);
    // The rectangle runs to 79 on a target of 40 by 40, so the fill has to be cut to 30 to 39.
    blit::fill(after, QRect(30, 30, 50, 50), qRgb(1, 2, 3));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            // The intersection of those limits: x is stopped by the area at 20, y by the end of
            // the coverage at 12 + 10 = 22.
            const bool blended = x >= 12 && x < 20 && y >= 12 && y < 22;
            const bool filled = x >= 30 && y >= 30;
            if (filled) {
                EXPECT_EQ(after.pixel(x, y), qRgb(1, 2, 3)) << x << "," << y;
            } else if (!blended) {
                EXPECT_EQ(after.pixel(x, y), before.pixel(x, y)) << x << "," << y;
            }
        }
    EXPECT_NE(after, before);
}

TEST(PixelBlit, ScaledCopiesFilterLikeThePaintersSmoothDrawing)
{
    // A picture of sharp stripes and translucent pixels, magnified about twice from a place
    // between pixels, cut by an area, faded, or through a coverage ramp.
    QImage src = source({23, 17}, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < src.height(); ++y)
        src.setPixel(5, y, qRgb(255, 255, 255));
    const QImage opaque = src.convertToFormat(QImage::Format_RGB32);
    const QImage cover = coverage({60, 50});
    const struct {
        const char* what;
        const QImage* picture;
        QPointF origin;
        double sx, sy;
        QRect area;
        int opacity;
        bool covered;
    } cases[] = {
        {"twice, between pixels", &src, {3.3, -4.7}, 2.015, 2.015, {0, 0, 60, 50}, 255, false},
        {"stretched across, cut by the area", &opaque, {-7.6, 2.25}, 3.0, 1.5, {10, 5, 33, 31}, 255, false},
        {"faded and through coverage", &src, {0.5, 0.5}, 2.0, 2.5, {0, 0, 60, 50}, 140, true},
    };
    for (const auto& c : cases) {
        const QImage background = target({60, 50}, QImage::Format_ARGB32_Premultiplied);
        QImage mine = background;
        const blit::Coverage coverAt{&cover, {0, 0}};
        blit::blendScaled(mine, c.area, *c.picture, c.origin, c.sx, c.sy, c.opacity, c.covered ? &coverAt : nullptr);

        // The painter's: the picture drawn smooth into a layer, then masked and laid over.
        QImage layer(background.size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so the layer must be cleared before anything is
        // blended onto it.
        layer.fill(Qt::transparent);
        {
            QPainter p(&layer);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            // Picture position (px, py) lands at origin + (px * sx, py * sy). In the first case
            // the white column 5 spans x from 3.3 + 5 * 2.015 = 13.375 to 15.39, so its edges fall
            // between pixels.
            p.setTransform(QTransform(c.sx, 0, 0, c.sy, c.origin.x(), c.origin.y()));
            p.drawImage(0, 0, *c.picture);
        }
        // The layer is already in target coordinates, hence the offset (0, 0); area, opacity and
        // coverage are applied only now, after scaling.
        const QImage theirs = painted(background, c.area, layer, {0, 0}, c.opacity, c.covered ? &cover : nullptr, {0, 0});
        // The picture's own edges are drawn by whole pixels here, blended by the painter.
        const QRect inside = QRectF(c.origin, QSizeF(c.picture->width() * c.sx, c.picture->height() * c.sy))
                                 .toAlignedRect()
                                 .adjusted(1, 1, -1, -1);
        // In the last case the picture spans 0.5 to 46.5 across, which aligns outward to columns 0
        // to 46 and shrinks to 1 to 45.
        int most = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) {
                // A picture with a negative origin, or one larger than the target, has inside
                // pixels that are off the image, and those cannot be read.
                if (!QRect(0, 0, 60, 50).contains(x, y))
                    continue;
                const QRgb u = mine.pixel(x, y), v = theirs.pixel(x, y);
                most = std::max({most, std::abs(qRed(u) - qRed(v)), std::abs(qGreen(u) - qGreen(v)),
                                 std::abs(qBlue(u) - qBlue(v))});
            }
        EXPECT_LE(most, 3) << c.what;
        // Pixels outside the area must match exactly. Only the second case has such pixels, as its
        // area is columns 10 to 42 and rows 5 to 35.
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 60; ++x) {
                if (!c.area.contains(x, y)) {
                    ASSERT_EQ(mine.pixel(x, y), background.pixel(x, y))
                        << c.what << " outside the area at " << x << "," << y;
                }
            }
    }
}

TEST(PixelBlit, AResampledTileIsTheScaledCopyOnNothing)
{
    // Tiles inside the picture, across its edges and beyond them, at the lens's scales and others.
    const QImage src = source({37, 29}, QImage::Format_ARGB32_Premultiplied);
    const QImage opaque = source({37, 29}, QImage::Format_RGB32);
    const struct {
        const char* what;
        const QImage* picture;
        QPointF origin;
        double sx, sy;
    } cases[] = {
        {"twice, inside", &src, {-20.0, -16.0}, 2.0, 2.0},
        {"twice, between pixels, across the top left", &src, {3.3, -4.7}, 2.015, 2.015},
        {"across the bottom right", &opaque, {-50.6, -41.25}, 2.2, 1.7},
        {"shrunk", &src, {-3.0, 2.5}, 0.6, 0.45},
        {"wholly outside", &src, {-200.0, 0.0}, 2.0, 2.0},
    };
    for (const auto& c : cases) {
        // At full opacity, without coverage and over transparent pixels, blending yields the
        // scaled picture itself, which is what resample has to write.
        QImage expected(32, 24, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        blit::blendScaled(expected, expected.rect(), *c.picture, c.origin, c.sx, c.sy, 255);
        QImage tile(32, 24, QImage::Format_ARGB32_Premultiplied);
        tile.fill(qRgba(9, 8, 7, 200));  // fresh memory holds anything
        // resample must overwrite the whole tile, clearing what the picture does not reach. In the
        // bottom right case the picture ends at x = -50.6 + 37 * 2.2 = 30.8 and y = 8.05, so most
        // of the 32 by 24 tile must become transparent.
        blit::resample(tile, *c.picture, c.origin, c.sx, c.sy);
        for (int y = 0; y < tile.height(); ++y)
            for (int x = 0; x < tile.width(); ++x)
                ASSERT_EQ(tile.pixel(x, y), expected.pixel(x, y)) << c.what << " at " << x << "," << y;
    }
}

TEST(PixelBlit, ASparseLayerDrawnFromItsInkRunsIsTheLayerDrawnWhole)
{
    // A ring of soft dots on nothing, as the found animation's layers are: runs start and end
    // at the picture's edges and between them, and gaps short and long lie along the rows.
    QImage ring(150, 120, QImage::Format_ARGB32_Premultiplied);
    ring.fill(Qt::transparent);
    {
        QPainter p(&ring);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 14; ++k) {
            const double a = k * 2 * M_PI / 14;
            // The dot for k = 0 is centred at (143, 60) and reaches x = 152, past the last column
            // 149, so its runs stop at the picture's edge.
            QRadialGradient glow(QPointF(75 + 68 * std::cos(a), 60 + 52 * std::sin(a)), 9);
            glow.setColorAt(0, QColor(255, 240, 120, 255));
            glow.setColorAt(1, QColor(255, 200, 0, 0));
            p.setBrush(glow);
            p.drawEllipse(glow.center(), 9, 9);
        }
        p.fillRect(QRect(0, 0, 3, 120), QColor(20, 90, 200, 160));  // ink on the left edge
    }
    const blit::InkRuns ink = blit::inkRuns(ring);
    // An empty result stands for a picture not worth runs, as the last check shows; with it the
    // comparisons below would not exercise runs at all.
    ASSERT_FALSE(ink.empty());
    const QImage cover = coverage({200, 170});
    const struct {
        const char* what;
        QRect area;
        int opacity;
        bool covered;
    } cases[] = {
        {"whole", {0, 0, 200, 170}, 255, false},
        {"cut through runs on every side", {37, 21, 101, 77}, 255, false},
        {"faded", {0, 0, 200, 170}, 140, false},
        {"through a coverage, faded, cut", {11, 5, 150, 140}, 200, true},
    };
    // With this offset the cut area, columns 37 to 137 and rows 21 to 97, takes ring columns 14 to
    // 114 and rows 2 to 78.
    const QPoint at(23, 19);
    for (const auto& c : cases) {
        QImage whole = target({200, 170}, QImage::Format_ARGB32_Premultiplied);
        QImage runs = whole.copy();
        const blit::Coverage coverAt{&cover, QPoint(0, 0)};
        blit::blend(whole, c.area, ring, at, c.opacity, c.covered ? &coverAt : nullptr);
        // The same call plus the runs, which describe this ring's pixels and so hold only while
        // ring is unchanged.
        blit::blend(runs, c.area, ring, at, c.opacity, c.covered ? &coverAt : nullptr, &ink);
        ASSERT_EQ(runs, whole) << c.what;
    }
    // Ink over much of a picture is not worth runs.
    EXPECT_TRUE(blit::inkRuns(source({40, 30}, QImage::Format_ARGB32_Premultiplied)).empty());
}
