#include "ScenePlacer.h"

#include "HitGeometry.h"
#include "LabColour.h"
#include "LabPicture.h"
#include "NumberContrast.h"
#include "NumberSight.h"
#include "NumberGlyph.h"
#include "NumberSpot.h"
#include "SceneDifficulty.h"
#include "SeededRandom.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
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

// Rounds of placing a scene before the placer gives up on it.
constexpr int kRounds = 6;

struct NoRoom {};

// Numbers of one band or group are counted with this margin on its reaches.
constexpr double kGroupMargin = 0.08;

// A candidate may go this far (a share of a cell) past its cell's edges.
constexpr double kCellSlack = 0.15;

// Attempts a number makes in its own cell, then anywhere; the best of them is kept.
constexpr int kCellAttempts = 1500, kAnyAttempts = 2500, kEnoughFound = 12;

bool turnsIntoAnother(int number)
{
    // Upside down, a 6 reads as a 9 (and 16 as 91…); turned far, a 7 reads as "<", "V" or "L"
    // and a 1 as a dash: these stay nearer upright.
    return number == 6 || number == 9 || number == 16 || number == 19 || number == 7 || number == 17 ||
           number == 1 || number == 11;
}

// How far a number may be turned: a fair first level keeps its numbers within an eighth of a
// turn, a harder level turns them further; never so far that a player reads another figure.
double turnLimit(int level, int number)
{
    const double limits[3] = {45, 75, 110};
    const double limit = limits[std::clamp(level, 1, 3) - 1];
    return turnsIntoAnother(number) ? std::min(limit, 40.0) : limit;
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

Shape randomShape(art::SeededRandom& rng, int number, int level)
{
    Shape s;
    if (!rng.chance(0.41)) {
        const double limit = turnLimit(level, number);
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

// Scales the shape so that the drawn number's larger extent is `size` stage pixels.
QTransform sized(const QTransform& m, const QPainterPath& glyph, double size)
{
    const double f = size / std::max(1.0, NumberSight::sizeOf(glyph, m));
    return QTransform(m.m11() * f, m.m12() * f, m.m21() * f, m.m22() * f, m.dx(), m.dy());
}

bool scalesInRange(const QTransform& m)
{
    const double sx = std::hypot(m.m11(), m.m12()), sy = std::hypot(m.m21(), m.m22());
    return std::min(sx, sy) >= 0.27 && std::max(sx, sy) <= 2.7;
}

// A tint for a number whose ring is `sight`'s: a colour on the way from the ring's colour to
// a colour of the picture close by (the object it lies on or against, a leaf, a stone), as
// far along as makes its outline `legibility` times the texture's edges. Empty when no colour
// of the spot leads there inside sRGB.
std::optional<Lab> tintFor(const LabPicture& picture, const QRect& box, const NumberSight& sight, double legibility,
                           bool lighterOrDarker, art::SeededRandom& rng)
{
    const double want = legibility * std::max(sight.edges, NumberSight::kEdgeFloor);
    const Lab ring = sight.ring;
    // Colours of the spot and round it, each the mean of a few pixels so that grain does not
    // choose one.
    std::vector<Lab> colours;
    const QRect area = box.adjusted(-box.width() / 2, -box.height() / 2, box.width() / 2, box.height() / 2)
                           .intersected(QRect(0, 0, picture.width(), picture.height()));
    const int step = std::max(3, std::min(area.width(), area.height()) / 7);
    for (int y = area.top() + 2; y < area.bottom() - 1; y += step)
        for (int x = area.left() + 2; x < area.right() - 1; x += step)
            colours.push_back(picture.mean(QRect(x - 2, y - 2, 5, 5)));
    // Lighter and darker, for numbers that may show at a glance and for spots of one colour.
    for (double dl : {-1.0, 1.0})
        colours.push_back(Lab{std::clamp(ring[0] + dl * 40, 2.0, 98.0), ring[1], ring[2]});
    std::vector<std::pair<double, Lab>> ranked;
    for (const Lab& c : colours) {
        const double span = LabColour::deltaE(c, ring);
        if (span < 3)
            continue;
        const bool byLightness = std::abs(c[0] - ring[0]) > 0.7 * span;
        if (lighterOrDarker && !byLightness)
            continue;
        // Tints short of the colour they lead to keep its hue; prefer colours about as far
        // from the ring as the tint must be.
        const double miss = std::abs(span - want * 1.3);
        ranked.push_back({miss + rng.range(0, 4), c});
    }
    std::sort(ranked.begin(), ranked.end(), [](const auto& p, const auto& q) { return p.first < q.first; });
    for (std::size_t i = 0; i < std::min<std::size_t>(ranked.size(), 4); ++i) {
        const Lab& c = ranked[i].second;
        auto along = [&](double t) { return Lab{ring[0] + t * (c[0] - ring[0]), ring[1] + t * (c[1] - ring[1]), ring[2] + t * (c[2] - ring[2])}; };
        // The outline grows with the distance along the way; find where it meets the aim.
        double lo = 0, hi = std::max(1.0, 2.5 * want / std::max(1.0, LabColour::deltaE(c, ring)));
        if (sight.outlineFor(along(hi), true) < want)
            continue;
        for (int k = 0; k < 24; ++k) {
            const double mid = (lo + hi) / 2;
            (sight.outlineFor(along(mid), true) < want ? lo : hi) = mid;
        }
        bool clipped = false;
        const QColor rgb = LabColour::fromLab(along(hi), &clipped);
        if (clipped)
            continue;
        return LabColour::toLab(rgb);
    }
    return std::nullopt;
}

} // namespace

ScenePlacer::Aim ScenePlacer::aim(int level)
{
    // Level 1 as the tabled scene of episode 5 plays: numbers of 15 to 30 px, most plain
    // through the lens, four seen at a first look. Levels 2 and 3: smaller, fainter, fewer.
    switch (level) {
    case 1: return {15, 30, 1.0, 1.75, 4, 3.7, 6.0, 2.4};
    case 2: return {14, 28, 0.98, 1.5, 2, 3.6, 5.5, 2.2};
    default: return {13, 26, 0.95, 1.28, 1, 3.5, 5.0, 2.0};
    }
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
    // A scene whose last numbers find no room (every band full, say) is placed again from
    // another shuffle of its cells, the same ones on every run.
    for (int round = 0;; ++round) {
        try {
            return placeOnce(round, report);
        } catch (const NoRoom&) {
            if (round + 1 == kRounds)
                throw std::runtime_error(QStringLiteral("episode %1 level %2: no hiding place for all twenty numbers")
                                             .arg(package_.episode).arg(level_).toStdString());
        }
    }
}

Scene ScenePlacer::placeOnce(int round, Report* report)
{
    const int episode = package_.episode;
    art::SeededRandom rng(package_.art.seed * 7789ULL + std::uint64_t(level_) * 104729ULL + std::uint64_t(round) * 15485863ULL);
    const Aim goal = aim(level_);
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
    std::vector<SceneDifficulty::Number> placed;   // for the bands and groups
    double markingSum = 0, typicalSum = 0;

    // One cell a number, in a shuffled order.
    std::vector<int> cells(kColumns * kRows);
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = int(i);
    for (std::size_t i = cells.size() - 1; i > 0; --i)
        std::swap(cells[i], cells[std::size_t(rng.integer(0, int(i)))]);
    const double cellW = play.width() / kColumns, cellH = play.height() / kRows;
    // The numbers left to be seen at a first look.
    std::vector<int> order(20);
    for (int i = 0; i < 20; ++i)
        order[std::size_t(i)] = i + 1;
    for (std::size_t i = order.size() - 1; i > 0; --i)
        std::swap(order[i], order[std::size_t(rng.integer(0, int(i)))]);
    int glancesLeft = goal.atAGlance, glanceOwed = 0;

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
        // A number chosen to show that finds no place to do so hands the part on to the next.
        const bool chosen = std::find(order.begin(), order.begin() + goal.atAGlance, number) != order.begin() + goal.atAGlance;
        const bool wantGlance = glancesLeft > 0 && (chosen || glanceOwed > 0);

        const int cell = cells[std::size_t(number - 1)];
        const QRectF home = QRectF(play.left() + (cell % kColumns) * cellW, play.top() + (cell / kColumns) * cellH, cellW, cellH)
                                .adjusted(-kCellSlack * cellW, -kCellSlack * cellH, kCellSlack * cellW, kCellSlack * cellH);
        double bestScore = -1e9;
        bool shows = false;
        SceneDifficulty::Number bestMeasure;
        int found = 0;
        for (int pass = 0; pass < 4 && found == 0; ++pass) {
            // A number meant to show at a glance that finds no place to do so hides as the rest;
            // one that finds no place at all takes slighter shapes and a looser aim, step by step.
            if (pass == 0 && !wantGlance)
                continue;
            const bool glance = pass == 0;
            const int loose = std::max(0, pass - 1);
            const double shapes = loose == 0 ? 1.0 : loose == 1 ? 0.7 : 0.4;
            const double grain = loose == 0 ? 1.0 : loose == 1 ? 1.25 : 1.6;
            const double slack = loose == 0 ? 0.1 : loose == 1 ? 0.3 : 0.5;
            const int attempts = kCellAttempts + kAnyAttempts * (loose == 2 ? 2 : 1);
            for (int attempt = 0; attempt < attempts && found < kEnoughFound; ++attempt) {
                // Its own cell first; a number that finds no hiding place there may go anywhere.
                if (attempt == kCellAttempts && found > 0)
                    break;
                const QRectF region = attempt < kCellAttempts ? home : play;
                const Shape shape = randomShape(rng, number, level_);
                const double x = rng.range(std::max(kMinX, region.left()), std::min({kMaxX, right - 8, region.right()}));
                const double y = rng.range(std::max(kMinY, region.top()), std::min({kMaxY, bottom - 6, region.bottom()}));
                const double size = rng.range(goal.smallest, goal.largest);
                const QTransform m =
                    sized(makeMatrix(x, y, shape.angle * kDegree, shape.scaleX, shape.scaleY, shape.skew * kDegree), glyph, size);
                if (!scalesInRange(m))
                    continue;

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

                // In shapes of its own scale, neither on plain ground nor in uniform grain, at a
                // spot the picture alone does not single out.
                const QRect pixels = NumberSpot::boxOf(picture, glyph, m);
                const double texture = picture.detail(pixels);
                if (texture < (loose == 2 ? 0.4 : 1.0) * kMinTexture)
                    continue;
                const bool plain = texture < SceneDifficulty::kPlainTexture + 0.3;
                const double structure = NumberSight::structureOf(picture, pixels);
                if (structure < shapes * kMinStructure || texture > grain * kMostNoise * (structure + 1))
                    continue;
                const double marking = NumberSpot::markingOf(picture, pixels);
                const double typical = difficulty.typicalMarking(pixels.size());
                if (marking > 1.6 * typical || markingSum + marking > 1.2 * (typicalSum + typical) + 2 * typical)
                    continue;

                // At most three numbers in one band or group of objects.
                SceneDifficulty::Number here;
                here.number = number;
                here.at = QRectF(pixels).center() / density_;
                here.ground = SceneDifficulty::groundOf(picture, here.at);
                // (Counted with a margin, so that a number near a limit of its band or colour
                // keeps within it whatever rounding the scene file makes.)
                int crowd = 0;
                for (const auto& other : placed)
                    if (SceneDifficulty::alike(here, other, kGroupMargin)) {
                        ++crowd;
                        if (other.group + 1 > SceneDifficulty::kGroupLimit)
                            crowd = SceneDifficulty::kGroupLimit;
                    }
                if (crowd + 1 > SceneDifficulty::kGroupLimit)
                    continue;

                // The tint: read through the lens within the level's band, and seen at a glance
                // only where meant to.
                const NumberSight ring = NumberSight::measure(picture, glyph, m, {50, 0, 0}, false);
                if (ring.strokePixels < 20 || ring.pieces.empty())
                    continue;
                const double legibility = glance ? rng.range(std::max(goal.mostLegible, 1.8), 3.0)
                                                 : rng.range(goal.leastLegible + 0.03, goal.mostLegible - 0.03);
                const std::optional<Lab> tint = tintFor(picture, pixels, ring, legibility, glance, rng);
                if (!tint)
                    continue;
                const NumberSight sight = NumberSight::measure(picture, glyph, m, *tint);
                // On plain ground (along the edge of a flat object, say) the tint keeps close to
                // what lies under its strokes.
                if (plain && NumberSpot::measure(picture, glyph, m, *tint).contrast > SceneDifficulty::kPlainContrastLimit - 0.5)
                    continue;
                if (sight.outline < kLeastOutline || sight.outline > kMostOutline)
                    continue;
                // On an edge the ring alone may read more plainly than the aim.
                if (sight.legibility() < std::max(SceneDifficulty::kLegibilityFloor + 0.04, legibility - 0.1) ||
                    sight.legibility() > legibility + slack)
                    continue;
                if (glance ? (sight.glance() < goal.glanceLeast || sight.glance() > goal.glanceMost)
                           : sight.glance() >= goal.glanceHidden)
                    continue;
                // Most of the number must differ from what lies beneath it, or it could not be read.
                const QColor colour = LabColour::fromLab(*tint);
                if (NumberContrast::visibleShare(picture_, density_, glyph, m, colour, 5) < 0.6)
                    continue;

                // Prefer shapes to grain, spots less marked than most, and room between numbers.
                double nearest = 200;
                for (const QPolygonF& other : taken)
                    nearest = std::min(nearest, QLineF(quad.boundingRect().center(), other.boundingRect().center()).length());
                // Emptier bands first, so that the last numbers still find room.
                const double score = std::min(structure, 14.0) * 0.5 + 4 * (1 - marking / std::max(typical, 0.1)) - 1.5 * crowd +
                                     std::min(nearest, 90.0) * 0.08 + rng.range(0, 3);
                ++found;
                if (score > bestScore) {
                    bestScore = score;
                    n.placement = m;
                    n.tint = colour;
                    shows = glance;
                    bestMeasure = here;
                    bestMeasure.spot.marking = marking;
                    bestMeasure.typicalMarking = typical;
                }
            }
        }
        if (found == 0)
            throw NoRoom{};
        glancesLeft -= shows ? 1 : 0;
        glanceOwed += chosen && !shows ? 1 : !chosen && shows ? -1 : 0;
        markingSum += bestMeasure.spot.marking;
        typicalSum += bestMeasure.typicalMarking;
        placed.push_back(bestMeasure);
        SceneDifficulty::groupNumbers(placed, kGroupMargin);
        taken.push_back(HitGeometry::quad(n.placement, n.hitArea));
        scene.numbers.push_back(n);
    }

    if (report) {
        const SceneDifficulty::Result r = difficulty.measure(scene, package_.numberFace);
        *report = Report{};
        for (const auto& m : r.numbers) {
            report->minLegibility = std::min(report->minLegibility, m.sight.legibility());
            report->maxLegibility = std::max(report->maxLegibility, m.sight.legibility());
        }
        report->minSize = r.minSize;
        report->maxSize = r.maxSize;
        report->atAGlance = r.atAGlance;
        report->largestGroup = r.largestGroup;
        report->markingRatio = r.markingRatio;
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
