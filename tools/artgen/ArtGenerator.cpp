#include "ArtGenerator.h"

#include <QFont>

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
    // Where a scene's tints are fixed, the picture gives each number a bed of nearly its colour:
    // a bush for greens, a stone for browns and greys, a flower clump for warm colours, a puddle
    // for blues. The number stays readable by a slight difference in lightness.
    auto& rng = scenery.rng();
    for (const HiddenNumber& n : scene.numbers) {
        const QPointF at = n.placement.map(QPointF(0, 0));
        const QRectF box = n.placement.mapRect(QRectF(QPointF(-n.hitArea.width() / 2, -n.hitArea.height() / 2), n.hitArea));
        const double size = std::max(box.width(), box.height()) * 0.75 + 4;
        const QColor t = n.tint;
        const float hue = t.hsvHueF(), sat = t.hsvSaturationF(), val = t.valueF();
        const QColor bed = val < 0.35f ? Colours::shade(t, 1.35) : Colours::shade(t, 0.78);
        if (sat < 0.3f || val < 0.3f) {
            scenery.rock(at + QPointF(0, size * 0.45), size, bed);
        } else if (hue > 0.45f && hue < 0.7f) {
            scenery.pond({at.x() - size, at.y() - size * 0.55, size * 2, size * 1.1}, Colours::shade(bed, 0.95), bed);
        } else if (hue > 0.16f && hue <= 0.45f) {
            scenery.bush(at + QPointF(0, size * 0.6), size * 1.05,
                         {bed, Colours::shade(bed, 1.08), Colours::shade(bed, 0.92)});
        } else {
            scenery.flowers({at.x() - size * 0.9, at.y() - size * 0.6, size * 1.8, size * 1.2}, int(size * 1.2),
                            {bed, Colours::shade(bed, 1.1), Colours::shade(bed, 0.9)}, Colours::shade(bed, 0.6), size * 0.14);
        }
        (void)rng;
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
