#include "ArtGenerator.h"

#include "LabColour.h"

#include <QBuffer>
#include <QFont>
#include <QImageWriter>

#include <algorithm>
#include <cmath>

namespace zorvik::art {

namespace {

QColor meanColour(const QImage& image, const QRect& area)
{
    const QRect r = area.intersected(image.rect());
    if (r.isEmpty())
        return QColor(128, 128, 128);
    double red = 0, green = 0, blue = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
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
    return QString();
}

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
    const int index = int(picture);
    const QSize stageSize = index < 3 ? package_.art.levelSizes[std::size_t(index)] : QSize(650, 500);
    QImage image(stageSize * int(kDensity), QImage::Format_RGB32);
    image.fill(Qt::white);
    SeededRandom rng(package_.art.seed * 1000003ULL + std::uint64_t(index) * 7919ULL);
    {
        Scenery scenery(image, kDensity, rng);
        Theme::create(package_.art.theme)->paint(scenery, picture);
        if (index < 3) {
            const int level = index + 1;
            if (std::find(package_.art.suitTints.begin(), package_.art.suitTints.end(), level) != package_.art.suitTints.end())
                paintTintBeds(scenery, package_.scenes[std::size_t(index)]);
        }
        if (picture == Picture::AboutPage)
            scenery.veil(QColor(255, 255, 255, 40));
        scenery.grain(7, package_.art.seed + std::uint64_t(index));
    }
    if (picture == Picture::Level2 || picture == Picture::Level3) {
        const auto place = picture == Picture::Level2 ? BonusCode::Place::Level2 : BonusCode::Place::Level3;
        if (const BonusCode* code = package_.codeFor(place))
            paintCode(image, *code);
    }
    return image;
}

void ArtGenerator::paintTintBeds(Scenery& scenery, const Scene& scene) const
{
    // Where a scene's tints are fixed, the picture gives each number a bed of nearly its colour,
    // kBedDifference ΔE lighter or darker: leaves in the canopy, stones, flowers and puddles on
    // the ground, a glimpse of sky through the leaves.
    const double canopy = scene.pictureSize.height() * 0.42;
    auto styleFor = [canopy](const QColor& tint, double y) {
        const float hue = tint.hsvHueF(), sat = tint.hsvSaturationF(), val = tint.valueF();
        const bool high = y < canopy;
        if (hue > 0.48f && hue < 0.72f && sat > 0.25f)
            return high ? Scenery::Bed::Sky : Scenery::Bed::Water;
        if (sat < 0.3f || val < 0.3f)
            return high ? Scenery::Bed::Leafy : Scenery::Bed::Stone;
        if (hue < 0.16f || hue > 0.9f)
            return high ? Scenery::Bed::Leafy : Scenery::Bed::Petals;
        return Scenery::Bed::Leafy;
    };
    // Decoys first: the same kinds of patches all over the picture, most with no number, so a
    // patch by itself gives nothing away.
    auto& rng = scenery.rng();
    std::vector<QPointF> spots;
    for (const HiddenNumber& n : scene.numbers)
        spots.push_back(n.placement.map(QPointF(0, 0)));
    for (int i = 0, placed = 0; i < 400 && placed < 32; ++i) {
        const QPointF at(rng.range(10, scene.pictureSize.width() - 10), rng.range(10, scene.pictureSize.height() - 10));
        bool clear = true;
        for (const QPointF& s : spots)
            clear = clear && QLineF(at, s).length() > 34;
        if (!clear)
            continue;
        const HiddenNumber& model = scene.numbers[std::size_t(rng.integer(0, int(scene.numbers.size()) - 1))];
        const QColor colour = Colours::jitter(LabColour::shiftLightness(model.tint, rng.spread(8)), rng, 0.03);
        const double radius = rng.range(9, 18);
        scenery.bed(at, radius, colour, styleFor(colour, at.y()));
        if (at.y() < canopy)
            fringe(scenery, at, radius);
        spots.push_back(at);
        ++placed;
    }
    for (const HiddenNumber& n : scene.numbers) {
        const QPointF at = n.placement.map(QPointF(0, 0));
        const QRectF box = n.placement.mapRect(QRectF(QPointF(-n.hitArea.width() / 2, -n.hitArea.height() / 2), n.hitArea));
        const double radius = std::max(box.width(), box.height()) / 2 + 5;
        const double lightness = LabColour::toLab(n.tint)[0];
        bool clipped = false;
        QColor bed = LabColour::shiftLightness(n.tint, lightness < 50 ? kBedDifference : -kBedDifference, &clipped);
        if (clipped)
            bed = LabColour::shiftLightness(n.tint, lightness < 50 ? -kBedDifference : kBedDifference);
        scenery.bed(at, radius, bed, styleFor(n.tint, at.y()));
        if (at.y() < canopy)
            fringe(scenery, at, radius);
    }
}

void ArtGenerator::fringe(Scenery& scenery, QPointF centre, double radius)
{
    // Leaves of the surrounding crowns overlap a patch's edge, so it sits inside the foliage.
    auto& rng = scenery.rng();
    auto& p = scenery.painter();
    p.setPen(Qt::NoPen);
    const int count = int(radius * 1.6);
    for (int i = 0; i < count; ++i) {
        const double a = rng.range(0, 6.2832);
        const QPointF at = centre + QPointF(std::cos(a), std::sin(a)) * radius * rng.range(0.95, 1.35);
        p.setBrush(QColor::fromHsvF(float(rng.range(0.22, 0.3)), float(rng.range(0.5, 0.75)), float(rng.range(0.4, 0.75))));
        p.save();
        p.translate(at);
        p.rotate(rng.range(0, 360));
        p.drawEllipse(QPointF(0, 0), rng.range(2.5, 4.5), rng.range(1.2, 2.0));
        p.restore();
    }
}

QColor ArtGenerator::letteringColour(const QImage& picture, const QRectF& stageArea)
{
    const QRect device(QPoint(int(stageArea.left() * kDensity), int(stageArea.top() * kDensity)),
                       QSize(int(stageArea.width() * kDensity), int(stageArea.height() * kDensity)));
    const QColor mean = meanColour(picture, device);
    return mean.lightnessF() > 0.5f ? Colours::shade(mean, 0.72) : Colours::shade(mean, 1.3);
}

void ArtGenerator::paintCode(QImage& image, const BonusCode& code) const
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(13);   // capitals about 10 px high at stage scale
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath text;
    text.addText(0, 0, font, code.code);
    text.translate(-text.boundingRect().center());
    QTransform place;
    place.translate(code.at.x(), code.at.y());
    place.rotate(code.rotation);
    const QColor colour = letteringColour(image, place.mapRect(text.boundingRect()));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kDensity, kDensity);
    p.setTransform(place, true);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(text);
}

} // namespace zorvik::art
