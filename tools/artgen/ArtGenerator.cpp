/*
 * Paints an episode's level pictures and pages from its package and encodes them as JPEG. The
 * theme draws the scene through a Scenery, with randomness seeded from the package's seed and the
 * picture's index. A bonus code, if the second or third level has one, goes on last, because its
 * colour is worked out from the finished ground beneath it. Painting and encoding are separate
 * steps, joined only by the QImage the caller passes on.
 */
#include "ArtGenerator.h"

#include "LabColour.h"

#include <QBuffer>
#include <QFont>
#include <QImageWriter>

#include <algorithm>
#include <cmath>

namespace zorvik::art {

namespace {

// Averages each channel over the part of the area that lies inside the image, cutting fractions
// off. An area wholly outside gives mid grey instead of a division by zero.
QColor meanColour(const QImage& image, const QRect& area)
{
    const QRect r = area.intersected(image.rect());
    if (r.isEmpty())
        return QColor(128, 128, 128);
    double red = 0, green = 0, blue = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        // Reading the line as QRgb needs a 32-bit image, which the Format_RGB32 chosen in paint
        // provides.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            red += qRed(line[x]);
            green += qGreen(line[x]);
            blue += qBlue(line[x]);
        }
    }
    const double n = double(r.width()) * r.height();
    return QColor(int(red / n), int(green / n), int(blue / n));
}

} // namespace

ArtGenerator::ArtGenerator(const EpisodePackage& package) : package_(package) {}

QString ArtGenerator::fileName(Picture picture)
{
    switch (picture) {
    case Picture::Level1: return QStringLiteral("level1.jpg");
    case Picture::Level2: return QStringLiteral("level2.jpg");
    case Picture::Level3: return QStringLiteral("level3.jpg");
    case Picture::StartPage: return QStringLiteral("start.jpg");
    case Picture::AboutPage: return QStringLiteral("about.jpg");
    }
    // Reached only by a value that no case names; the caller then gets an empty name.
    return QString();
}

// Returns the JPEG bytes, or an empty array if the writer fails, so callers must check for
// emptiness.
QByteArray ArtGenerator::encode(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kJpegQuality);
    writer.setOptimizedWrite(true);
    if (!writer.write(image))
        return QByteArray();
    return bytes;
}

QImage ArtGenerator::paint(Picture picture) const
{
    // The enumerator's value doubles as an index: the levels must stay 0 to 2, in the order of
    // levelSizes and scenes. Anything above is a page of 650 by 500.
    const int index = int(picture);
    const QSize stageSize = index < 3 ? package_.art.levelSizes[std::size_t(index)] : QSize(650, 500);
    QImage image(stageSize * int(kDensity), QImage::Format_RGB32);
    image.fill(Qt::white);
    // The index term gives each picture its own seed: with a package seed of 2, index 0 yields
    // 2000006 and index 1 yields 2007925.
    SeededRandom rng(package_.art.seed * 1000003ULL + std::uint64_t(index) * 7919ULL);
    {
        // The block ends the scenery's life before paintCode opens its own QPainter on the same
        // image, as Qt allows one active painter per device.
        Scenery scenery(image, kDensity, rng);
        auto theme = Theme::create(package_.art.theme);
        if (index < 3) {
            const int level = index + 1;
            // suitTints holds level numbers counted from 1 while scenes counts from 0, so level 2
            // takes scenes[1]. The theme gets a pointer into the package, not a scene of its own.
            if (std::find(package_.art.suitTints.begin(), package_.art.suitTints.end(), level) != package_.art.suitTints.end())
                theme->fixedScene = &package_.scenes[std::size_t(index)];
        }
        theme->paint(scenery, picture);
        if (picture == Picture::AboutPage)
            scenery.veil(QColor(255, 255, 255, 40));
        scenery.grain(3, package_.art.seed + std::uint64_t(index));
    }
    if (picture == Picture::Level2 || picture == Picture::Level3) {
        const auto place = picture == Picture::Level2 ? BonusCode::Place::Level2 : BonusCode::Place::Level3;
        if (const BonusCode* code = package_.codeFor(place))
            paintCode(image, *code);
    }
    return image;
}

// The rectangle stops two pixels short of the right and bottom edges, so x + 2 and y + 2 stay
// inside the picture. An area under 3 pixels either way counts as plain and gives 0.
double ArtGenerator::edgeContrast(const QImage& picture, const QRect& device)
{
    // The mean ΔE between neighbouring pixels two apart, across and down: what the eye takes
    // as the ground's own texture at the lettering's scale.
    const QRect r = device.intersected(picture.rect().adjusted(0, 0, -2, -2));
    if (r.width() < 3 || r.height() < 3)
        return 0;
    double sum = 0;
    int count = 0;
    for (int y = r.top(); y <= r.bottom(); y += 2)
        for (int x = r.left(); x <= r.right(); x += 2) {
            const auto lab = LabColour::toLab(picture.pixelColor(x, y));
            sum += LabColour::deltaE(lab, LabColour::toLab(picture.pixelColor(x + 2, y)));
            sum += LabColour::deltaE(lab, LabColour::toLab(picture.pixelColor(x, y + 2)));
            count += 2;
        }
    return count ? sum / count : 0;
}

// Takes the area in stage units and scales it to the picture's pixels. An edge contrast of 4
// leaves kCodeContrast as it is; 10 adds 3 and 2 takes off 1, before the clamp.
QColor ArtGenerator::letteringColour(const QImage& picture, const QRectF& stageArea)
{
    const QRect device(QPoint(int(stageArea.left() * kDensity), int(stageArea.top() * kDensity)),
                       QSize(int(stageArea.width() * kDensity), int(stageArea.height() * kDensity)));
    const QColor mean = meanColour(picture, device);
    // As far from the picture as a well hidden number: readable to an eye that looks there,
    // not seen at a glance. On plain ground a little difference shows, on busy ground more is
    // needed. Lighter on dark ground, darker on light ground, so it never clips.
    const double contrast = std::clamp(kCodeContrast + 0.5 * (edgeContrast(picture, device) - 4), kCodeContrastLeast,
                                       kCodeContrastMost);
    const double lightness = LabColour::toLab(mean)[0];
    bool clipped = false;
    QColor colour = LabColour::shiftLightness(mean, contrast * (lightness < 50 ? 1 : -1), &clipped);
    // If the shift ran out of range, the colour goes the other way by the same amount, keeping its
    // distance from the ground.
    if (clipped)
        colour = LabColour::shiftLightness(mean, contrast * (lightness < 50 ? -1 : 1));
    return colour;
}

void ArtGenerator::paintCode(QImage& image, const BonusCode& code) const
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);   // capitals about 10 px high at stage scale
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath text;
    text.addText(0, 0, font, code.code);
    // Centres the text on the origin, so that it turns about its own middle and that middle lands
    // on code.at.
    text.translate(-text.boundingRect().center());
    QTransform place;
    place.translate(code.at.x(), code.at.y());
    place.rotate(code.rotation);
    // Chosen before anything is drawn, so the lettering does not enter its own ground's mean. The
    // mapped rectangle is the upright box round the turned text.
    const QColor colour = letteringColour(image, place.mapRect(text.boundingRect()));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kDensity, kDensity);
    // Combining with true keeps the density scale: points are turned, moved to code.at in stage
    // units, then scaled to pixels.
    p.setTransform(place, true);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(text);
}

} // namespace zorvik::art
