#include "ScenePlacer.h"

#include "HitGeometry.h"
#include "LabColour.h"
#include "LabPicture.h"
#include "NumberContrast.h"
#include "NumberGlyph.h"
#include "NumberSpot.h"
#include "SceneDifficulty.h"
#include "SeededRandom.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace zorvik::place {

namespace {

using Lab = LabColour::Lab;

constexpr double kDegree = std::numbers::pi / 180;

// The ranges the game's scenes keep to.
constexpr double kMinX = 12.35, kMaxX = 638.1, kMinY = 11.6, kMaxY = 460.65;

// The picture is cut into a grid of this many cells, one number a cell, so that the numbers
// spread over all of it.
constexpr int kColumns = 5, kRows = 4;

// A candidate may go this far (a share of a cell) past its cell's edges.
constexpr double kCellSlack = 0.15;

// A tint is a colour common round the number: at least this share of its box lies within
// kCommonWithin ΔE of it.
constexpr double kCommonShare = 0.12, kCommonWithin = 12;

// Attempts a number makes in its own cell, then anywhere; the best of them is kept.
constexpr int kCellAttempts = 1500, kAnyAttempts = 2500, kEnoughFound = 40;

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

// A turn, scales and skew within the ranges the game's scenes use.
struct Shape {
    double angle = 0, scaleX = 1, scaleY = 1, skew = 0;
};

Shape randomShape(art::SeededRandom& rng, int number)
{
    Shape s;
    if (!rng.chance(0.41)) {
        const double limit = turnsIntoAnother(number) ? 90 : 160;
        s.angle = rng.chance(0.6) ? 15 * std::round(rng.range(-limit, limit) / 15) : rng.range(-limit, limit);
        s.angle = std::clamp(s.angle, -162.0, 158.0);
    }
    s.scaleX = std::exp(rng.spread(0.35)) * 1.05;
    if (rng.chance(0.08))
        s.scaleX = rng.range(0.5, 0.65);
    if (rng.chance(0.08))
        s.scaleX = rng.range(1.8, 2.4);
    s.scaleX = std::clamp(s.scaleX, 0.5, 2.5);
    s.scaleY = rng.chance(0.45) ? std::clamp(s.scaleX * rng.range(0.7, 1.45), 0.5, 2.6) : s.scaleX;
    s.skew = rng.chance(0.2) ? rng.range(-40, 40) : 0;
    return s;
}

// A colour of the picture in `box` that differs from `beneath` by about `target`: the colours
// of the leaves, stones or windows round the number, never a colour the picture lacks. Each
// candidate is the mean of a few pixels, so that grain does not choose it. Falls back to the
// colour beneath made lighter or darker where the box holds nothing near the target (plain
// ground).
Lab tintFrom(const LabPicture& picture, const QRect& box, const Lab& beneath, double target, art::SeededRandom& rng)
{
    Lab best = beneath;
    double bestMiss = 1e9;
    const int step = std::max(2, std::min(box.width(), box.height()) / 8);
    for (int y = box.top() + 1; y < box.bottom(); y += step)
        for (int x = box.left() + 1; x < box.right(); x += step) {
            const Lab c = picture.mean(QRect(x - 1, y - 1, 3, 3));
            const double miss = std::abs(LabColour::deltaE(c, beneath) - target);
            if (miss < bestMiss) {
                bestMiss = miss;
                best = c;
            }
        }
    if (bestMiss <= 1.5)
        return best;
    // No colour of the spot at that distance: the colour beneath, lighter or darker.
    const double sign = beneath[0] > 60 ? -1 : beneath[0] < 35 ? 1 : (rng.chance(0.5) ? 1 : -1);
    for (double dir : {sign, -sign}) {
        bool clipped = false;
        const QColor c = LabColour::shiftLightness(LabColour::fromLab(beneath), dir * target, &clipped);
        if (!clipped)
            return LabColour::toLab(c);
    }
    return best;
}

} // namespace

ScenePlacer::Band ScenePlacer::band(int level, double texture)
{
    // Visibility (contrast over texture plus the grain floor, NumberSpot::visibility) from
    // about 0.75 to 1.05 in level 1 down to 0.55 to 0.85 in level 3, never so little that
    // the number cannot be read through the lens nor so much that it shows at a glance.
    const double ease = level == 1 ? 0.2 : level == 2 ? 0.1 : 0.0;
    const double ground = texture + NumberSpot::kTextureFloor;
    return {std::max(6.0, (0.55 + ease) * ground), std::min(18.0, (0.85 + ease) * ground)};
}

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
    const QRectF play = SceneDifficulty::playArea(scene.pictureSize);
    const double bottom = play.bottom(), right = play.right();
    const QRectF code = codeArea(package_, level_).adjusted(-6, -6, 6, 6);
    const LabPicture picture(picture_, density_);
    const SceneDifficulty difficulty(picture, scene.pictureSize);
    std::vector<QPolygonF> taken;

    // One cell a number, in a shuffled order.
    std::vector<int> cells(kColumns * kRows);
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = int(i);
    for (std::size_t i = cells.size() - 1; i > 0; --i)
        std::swap(cells[i], cells[std::size_t(rng.integer(0, int(i)))]);
    const double cellW = play.width() / kColumns, cellH = play.height() / kRows;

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

        const int cell = cells[std::size_t(number - 1)];
        const QRectF home = QRectF(play.left() + (cell % kColumns) * cellW, play.top() + (cell / kColumns) * cellH, cellW, cellH)
                                .adjusted(-kCellSlack * cellW, -kCellSlack * cellH, kCellSlack * cellW, kCellSlack * cellH);
        double bestScore = -1e9;
        int found = 0;
        for (int attempt = 0; attempt < kCellAttempts + kAnyAttempts && found < kEnoughFound; ++attempt) {
            // Its own cell first; a number that finds no hiding place there may go anywhere.
            if (attempt == kCellAttempts && found > 0)
                break;
            const QRectF region = attempt < kCellAttempts ? home : play;
            const Shape shape = randomShape(rng, number);
            const double x = rng.range(std::max(kMinX, region.left()), std::min({kMaxX, right - 8, region.right()}));
            const double y = rng.range(std::max(kMinY, region.top()), std::min({kMaxY, bottom - 6, region.bottom()}));
            const QTransform m = makeMatrix(x, y, shape.angle * kDegree, shape.scaleX, shape.scaleY, shape.skew * kDegree);

            const QPolygonF quad = HitGeometry::quad(m, n.hitArea);
            const QRectF box = quad.boundingRect().united(m.mapRect(glyph.boundingRect()));
            if (box.left() < 1 || box.top() < 1 || box.right() > right - 1 || box.bottom() > bottom)
                continue;
            if ((!code.isEmpty() && code.intersects(box)) || box.intersects(SceneDifficulty::logoArea()))
                continue;
            bool clear = true;
            for (const QPolygonF& other : taken)
                clear = clear && !HitGeometry::overlaps(quad, other, 3);
            if (!clear)
                continue;

            // Busy ground only, at a spot the picture alone does not single out.
            const QRect pixels = NumberSpot::boxOf(picture, glyph, m);
            const double texture = picture.detail(pixels);
            if (texture < kMinTexture)
                continue;
            const double marking = NumberSpot::markingOf(picture, pixels);
            const double typical = difficulty.typicalMarking(pixels.size());
            if (marking > 1.2 * typical)
                continue;

            // The tint: a colour of the picture there, at a contrast inside the band.
            Band b = band(level_, texture);
            b.high = std::min(b.high, ceiling_);
            if (b.high - b.low < 1)
                continue;
            const NumberSpot plain = NumberSpot::measure(picture, glyph, m, {0, 0, 0});
            if (plain.strokePixels < 20)
                continue;
            const QColor colour = LabColour::fromLab(
                tintFrom(picture, pixels, plain.beneath, rng.range(b.low + 0.5, b.high - 0.5), rng));
            const NumberSpot spot = NumberSpot::measure(picture, glyph, m, LabColour::toLab(colour));
            if (spot.contrast < b.low || spot.contrast > b.high)
                continue;
            // No part of it may glare where it straddles lighter or darker ground.
            if (spot.worstPart > b.high + 6)
                continue;
            // Its colour belongs to the spot: a grey amid bright coral would show by its hue
            // however close it lies to the spot's mean.
            if (picture.shareNear(pixels, LabColour::toLab(colour), kCommonWithin) < kCommonShare)
                continue;
            // Most of the number must differ from what lies beneath it, or it could not be read.
            if (NumberContrast::visibleShare(picture_, density_, glyph, m, colour, 5) < 0.6)
                continue;

            // Prefer busier ground, spots less marked than most, and room between numbers.
            double nearest = 200;
            for (const QPolygonF& other : taken)
                nearest = std::min(nearest, QLineF(quad.boundingRect().center(), other.boundingRect().center()).length());
            const double score = std::min(texture, 16.0) + 4 * (1 - marking / std::max(typical, 0.1)) +
                                 std::min(nearest, 80.0) * 0.08 + rng.range(0, 3);
            ++found;
            if (score > bestScore) {
                bestScore = score;
                n.placement = m;
                n.tint = colour;
            }
        }
        if (found == 0)
            throw std::runtime_error(QStringLiteral("episode %1 level %2: no hiding place for number %3")
                                         .arg(episode).arg(level_).arg(number).toStdString());
        taken.push_back(HitGeometry::quad(n.placement, n.hitArea));
        scene.numbers.push_back(n);
    }

    if (report) {
        *report = Report{};
        for (const auto& m : difficulty.measure(scene, package_.numberFace).numbers) {
            report->minContrast = std::min(report->minContrast, m.spot.contrast);
            report->maxContrast = std::max(report->maxContrast, m.spot.contrast);
            report->minTexture = std::min(report->minTexture, m.spot.texture);
        }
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
