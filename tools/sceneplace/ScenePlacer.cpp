#include "ScenePlacer.h"

#include "HitGeometry.h"
#include "LabColour.h"
#include "NumberContrast.h"
#include "NumberGlyph.h"
#include "SeededRandom.h"

#include <QFont>
#include <QPainterPath>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace zorvik::place {

namespace {

constexpr double kDegree = std::numbers::pi / 180;

// The ranges the game's scenes keep to.
constexpr double kMinX = 12.35, kMaxX = 638.1, kMinY = 11.6, kMaxY = 460.65;
// The game page's logo stands over the top right corner of the scene and takes presses there:
// a number under it could be neither seen nor clicked through the lens.
const QRectF kLogoArea(540, 0, 120, 60);
constexpr double kStageWidth = 650;

bool turnsIntoAnother(int number)
{
    // Upside down, a 6 reads as a 9 (and 16 as 91…): these stay within a quarter turn.
    return number == 6 || number == 9 || number == 16 || number == 19;
}

QTransform makeMatrix(double x, double y, double angle, double scaleX, double scaleY, double skew)
{
    const double a = scaleX * std::cos(angle), b = scaleX * std::sin(angle);
    const double c = -scaleY * std::sin(angle + skew), d = scaleY * std::cos(angle + skew);
    return QTransform(a, b, c, d, x, y);
}

// The bonus code's lettering area in a picture, kept free of numbers.
QRectF codeArea(const EpisodePackage& package, int level)
{
    const auto place = level == 2 ? BonusCode::Place::Level2 : BonusCode::Place::Level3;
    const BonusCode* code = level >= 2 ? package.codeFor(place) : nullptr;
    if (!code)
        return QRectF();
    QTransform t;
    t.translate(code->at.x(), code->at.y());
    t.rotate(code->rotation);
    return t.mapRect(QRectF(-50, -8, 100, 16));
}

} // namespace

ScenePlacer::ScenePlacer(const EpisodePackage& package, int level, const QImage& picture, double density)
    : package_(package), level_(level), picture_(picture), density_(density) {}

double ScenePlacer::numberFontSize(int episode)
{
    return episode == 4 ? 19 : 22;
}

QRectF ScenePlacer::clickArea(int level)
{
    return level == 1 ? QRectF(QPointF(-0.55, 0.5), QPointF(649.45, 537.5)) : QRectF(QPointF(-0.5, -0.5), QPointF(650.5, 500.5));
}

std::vector<VanishFrame> ScenePlacer::vanishFrames(int episode, int number, double finalScale)
{
    if (episode == 8 && number == 19)
        return {{1.333, 0.67}, {1.667, 0.33}, {2.0, 0}};
    if (episode == 4)   // grows at full opacity, then the text turns transparent
        return {{1.4965, 1}, {1.993, 1}, {2.4895, 1}, {2.9859, 0}};
    std::vector<VanishFrame> frames;
    const double alphas[4] = {0.75, 0.5, 0.25, 0};
    for (int k = 1; k <= 4; ++k)
        frames.push_back({1 + (finalScale - 1) * k / 4.0, alphas[k - 1]});
    return frames;
}

Scene ScenePlacer::place(Report* report)
{
    const int episode = package_.episode;
    art::SeededRandom rng(package_.art.seed * 7789ULL + std::uint64_t(level_) * 104729ULL);
    Scene scene;
    scene.level = level_;
    scene.pictureSize = package_.art.levelSizes[std::size_t(level_ - 1)];
    scene.clickArea = clickArea(level_);
    const double bottom = std::min(kBarTop, double(scene.pictureSize.height()));
    const double right = std::min(kStageWidth, double(scene.pictureSize.width()));
    const QRectF code = codeArea(package_, level_).adjusted(-6, -6, 6, 6);
    std::vector<QPolygonF> taken;

    for (int number = 1; number <= 20; ++number) {
        HiddenNumber n;
        n.number = number;
        n.fontSize = episode == 8 ? std::round(rng.range(24, 38)) : numberFontSize(episode);
        const QPainterPath glyph = NumberGlyph::path(number, package_.numberFace, n.fontSize);
        n.hitArea = NumberGlyph::hitAreaFor(glyph);
        const double finalScale = episode == 8 ? rng.range(0.8, 4.48)
                                  : (number == 1 && episode != 4 && episode != 8) ? 3.528
                                  : (number == 2 && episode != 4 && episode != 8) ? 3.0
                                                                                  : 2.5;
        n.frames = vanishFrames(episode, number, finalScale);

        double bestScore = -1e9;
        bool found = false;
        for (int attempt = 0; attempt < 3000 && !(found && attempt > 300); ++attempt) {
            double angle = 0;
            if (!rng.chance(0.41)) {
                const double limit = turnsIntoAnother(number) ? 90 : 160;
                angle = rng.chance(0.6) ? 15 * std::round(rng.range(-limit, limit) / 15) : rng.range(-limit, limit);
                angle = std::clamp(angle, -162.0, 158.0);
            }
            double sx = std::exp(rng.spread(0.35)) * 1.05;
            if (rng.chance(0.08)) sx = rng.range(0.5, 0.65);
            if (rng.chance(0.08)) sx = rng.range(1.8, 2.4);
            sx = std::clamp(sx, 0.5, 2.5);
            double sy = rng.chance(0.45) ? std::clamp(sx * rng.range(0.7, 1.45), 0.5, 2.6) : sx;
            const double skew = rng.chance(0.2) ? rng.range(-40, 40) : 0;
            const double x = rng.range(kMinX, std::min(kMaxX, right - 8));
            const double y = rng.range(kMinY, std::min(kMaxY, bottom - 6));
            const QTransform m = makeMatrix(x, y, angle * kDegree, sx, sy, skew * kDegree);

            const QPolygonF quad = HitGeometry::quad(m, n.hitArea);
            const QRectF box = quad.boundingRect().united(m.mapRect(glyph.boundingRect()));
            if (box.left() < 1 || box.top() < 1 || box.right() > right - 1 || box.bottom() > bottom)
                continue;
            if (!code.isEmpty() && code.intersects(box))
                continue;
            if (box.intersects(kLogoArea))
                continue;
            bool clear = true;
            for (const QPolygonF& other : taken)
                clear = clear && !HitGeometry::overlaps(quad, other, 3);
            if (!clear)
                continue;

            const NumberContrast::Sample s = NumberContrast::sample(picture_, density_, glyph, n.hitArea, m);
            if (s.ringPixels < 20 || s.surroundSpread > 14)
                continue;   // straddles hard edges: parts of the number would vanish, others glare

            // Tint: the surroundings' colour, lighter or darker by a difference inside the band.
            const double target = rng.range(NumberContrast::kBandLow + 1, NumberContrast::kBandHigh - 1);
            const double lightness = LabColour::toLab(s.surroundMean)[0];
            const double sign = lightness > 60 ? -1 : lightness < 35 ? 1 : (rng.chance(0.5) ? 1 : -1);
            QColor tint;
            bool ok = false;
            for (double dir : {sign, -sign}) {
                bool clipped = false;
                tint = LabColour::shiftLightness(s.surroundMean, dir * target, &clipped);
                const double d = NumberContrast::deltaE(tint, s.surroundMean);
                if (!clipped && d >= NumberContrast::kBandLow && d <= NumberContrast::kBandHigh) {
                    ok = true;
                    break;
                }
            }
            if (!ok)
                continue;
            // Most of the number must differ from what lies beneath it, or it could not be read.
            if (NumberContrast::visibleShare(picture_, density_, glyph, m, tint, 5) < 0.6)
                continue;

            // Prefer busy spots, away from the other numbers.
            double nearest = 200;
            for (const QPolygonF& other : taken)
                nearest = std::min(nearest, QLineF(quad.boundingRect().center(), other.boundingRect().center()).length());
            const double score = std::min(s.surroundSpread, 10.0) * 1.5 + std::min(nearest, 90.0) * 0.25 + rng.range(0, 4);
            if (score > bestScore) {
                bestScore = score;
                n.placement = m;
                n.tint = tint;
                found = true;
            }
        }
        if (!found)
            throw std::runtime_error(QStringLiteral("episode %1 level %2: no room for number %3")
                                         .arg(episode).arg(level_).arg(number).toStdString());
        taken.push_back(HitGeometry::quad(n.placement, n.hitArea));
        if (report) {
            const NumberContrast::Sample s = NumberContrast::sample(picture_, density_, glyph, n.hitArea, n.placement);
            const double d = NumberContrast::deltaE(n.tint, s.surroundMean);
            report->minDeltaE = std::min(report->minDeltaE, d);
            report->maxDeltaE = std::max(report->maxDeltaE, d);
        }
        scene.numbers.push_back(n);
    }

    if (episode == 6 && level_ == 3) {
        // Three numbers here are softened into the picture rather than only tinted.
        NumberFilter& glow = scene.numbers[3].filter;
        glow.kind = NumberFilter::Kind::Glow;
        glow.blur = 2;
        glow.strength = 1;
        const QPointF at = scene.numbers[3].placement.map(QPointF(0, 0));
        glow.color = picture_.pixelColor(int(at.x() * density_), int(at.y() * density_)).lighter(130);
        scene.numbers[10].filter = {NumberFilter::Kind::Blur, 3, 1, QColor()};
        scene.numbers[17].filter = {NumberFilter::Kind::Blur, 3.5, 1, QColor()};
    }
    return scene;
}

} // namespace zorvik::place
