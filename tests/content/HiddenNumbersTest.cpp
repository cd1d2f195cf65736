#include "ContentPaths.h"
#include "EpisodeMovie.h"
#include "HitGeometry.h"
#include "LabPicture.h"
#include "NumberContrast.h"
#include "NumberGlyph.h"
#include "NumberSight.h"
#include "SceneDifficulty.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <cmath>
#include <memory>
#include <numbers>

using zorvik::EpisodeMovie;
using zorvik::HiddenNumber;
using zorvik::place::HitGeometry;
using zorvik::place::LabPicture;
using zorvik::place::NumberContrast;
using zorvik::place::NumberSight;
using zorvik::place::SceneDifficulty;

namespace {

constexpr double kDegree = 180 / std::numbers::pi;

EpisodeMovie loadMovie(int episode)
{
    QFile file(content_paths::movie(episode));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the build made no movie for episode " + std::to_string(episode));
    QString error;
    auto movie = EpisodeMovie::fromBytes(file.readAll(), &error);
    if (!movie)
        throw std::runtime_error(error.toStdString());
    return std::move(*movie);
}

double angleOf(double x, double y) { return std::atan2(y, x) * kDegree; }

// A scene of a built movie, measured once for all the tests that read it.
struct MeasuredScene {
    QImage picture;
    std::unique_ptr<LabPicture> lab;
    SceneDifficulty::Result result;
};

// The tests walk the scenes in order: only the scene last asked for is kept (each holds some
// 60 MB of tables), and the next is measured in its memory, and the allocator keeps what one
// frees for the next, instead of returning it and faulting fresh pages in again, which was
// most of these tests' time (the sanitizers' allocator has no such setting: there the
// tables' recycling does it).
const MeasuredScene& measuredScene(int episode, int level)
{
    static const bool keepFreed = [] {
#if defined(__GLIBC__)
        mallopt(M_MMAP_THRESHOLD, 256 << 20);
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
        return true;
    }();
    (void)keepFreed;
    static std::pair<int, int> kept{0, 0};
    static MeasuredScene m;
    static std::unique_ptr<LabPicture> spent;  // the last scene's tables, for the next to fill
    if (kept != std::pair{episode, level}) {
        spent = std::move(m.lab);
        m = MeasuredScene{};
        kept = {episode, level};
    }
    if (!m.lab) {
        const EpisodeMovie movie = loadMovie(episode);
        const zorvik::Scene& scene = movie.package().scenes[std::size_t(level - 1)];
        m.picture = movie.picture(EpisodeMovie::levelPictureEntry(level)).convertToFormat(QImage::Format_RGB32);
        if (m.picture.isNull())
            throw std::runtime_error("the movie of episode " + std::to_string(episode) + " has no picture for level " +
                                     std::to_string(level));
        m.lab = spent ? std::make_unique<LabPicture>(m.picture, EpisodeMovie::kPictureDensity, std::move(*spent))
                      : std::make_unique<LabPicture>(m.picture, EpisodeMovie::kPictureDensity);
        spent.reset();
        m.result = SceneDifficulty(*m.lab, scene.pictureSize).measure(scene, movie.package().numberFace);
    }
    return m;
}

} // namespace

TEST(HitGeometry, OverlapFollowsTheShapesNotTheirBoxes)
{
    //  square A: (0,0)-(10,10)        diamond D: centred at (17,17), half-diagonal 6
    //  D's box reaches (11,11) and so overlaps A's box, but D's nearest edge (x + y = 28) stays
    //  5.66 px from A's corner (10,10).
    const QPolygonF a = HitGeometry::quad(QTransform(), QSizeF(10, 10)).translated(5, 5);
    QTransform turn;
    turn.translate(17, 17);
    turn.rotate(45);
    const QPolygonF diamond = HitGeometry::quad(turn, QSizeF(6 * std::sqrt(2.0), 6 * std::sqrt(2.0)));
    struct Case { const char* what; QPolygonF other; double gap; bool overlap; };
    const Case cases[] = {
        {"far apart", a.translated(30, 0), 0, false},
        {"sharing part of their area", a.translated(5, 5), 0, true},
        {"one inside the other", HitGeometry::quad(QTransform::fromTranslate(5, 5), QSizeF(2, 2)), 0, true},
        {"diamond off the corner", diamond, 0, false},
        {"diamond off the corner, within a 6 px gap", diamond, 6, true},
        {"diamond off the corner, outside a 5 px gap", diamond, 5, false},
        {"two apart, outside the gap", a.translated(14, 0), 3, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HitGeometry::overlaps(a, c.other, c.gap), c.overlap) << c.what;
}

TEST(HiddenNumbers, EveryNumberLiesWithinTheRangesAboveTheBarAndClearOfTheOthers)
{
    for (int episode : content_paths::kEpisodes) {
        const EpisodeMovie movie = loadMovie(episode);
        for (const zorvik::Scene& scene : movie.package().scenes) {
            // Generated scenes keep above 460; the tabled scene of episode 5 reaches 462.25, still
            // clear of the bar, which starts at 469.3 in every episode.
            const auto& fixed = movie.package().art.suitTints;
            const double limit = std::count(fixed.begin(), fixed.end(), scene.level) ? 469.3 : 460.0;
            const double bottom = std::min(limit, double(scene.pictureSize.height()));
            std::vector<QPolygonF> quads;
            for (const HiddenNumber& n : scene.numbers) {
                SCOPED_TRACE(QStringLiteral("episode %1 level %2 %3").arg(episode).arg(scene.level).arg(n.name()).toStdString());
                const QTransform& m = n.placement;
                EXPECT_GE(m.dx(), 12.35);
                EXPECT_LE(m.dx(), 638.1);
                EXPECT_GE(m.dy(), 11.6);
                EXPECT_LE(m.dy(), 460.65);
                const double rotation = angleOf(m.m11(), m.m12());
                EXPECT_GE(rotation, -162.01);
                EXPECT_LE(rotation, 158.01);
                const double sx = std::hypot(m.m11(), m.m12()), sy = std::hypot(m.m21(), m.m22());
                EXPECT_GE(std::min(sx, sy), 0.26);
                EXPECT_LE(std::max(sx, sy), 2.75);
                double skew = std::abs(angleOf(m.m21(), m.m22()) - rotation - 90);
                skew = std::min(skew, 360 - skew);
                EXPECT_LE(skew, 46.01);

                const QPolygonF quad = HitGeometry::quad(n);
                const QRectF box = quad.boundingRect();
                EXPECT_GE(box.left(), 0);
                EXPECT_GE(box.top(), 0);
                EXPECT_LE(box.right(), 650);
                EXPECT_LE(box.bottom(), bottom) << "under the bottom bar";
                // The logo takes presses over its corner: a placed number there could not be
                // clicked through the lens (the tabled scene keeps its 19 where the table has it).
                if (!std::count(fixed.begin(), fixed.end(), scene.level))
                    EXPECT_FALSE(box.intersects(SceneDifficulty::logoArea())) << "under the logo";
                for (std::size_t i = 0; i < quads.size(); ++i)
                    EXPECT_FALSE(HitGeometry::overlaps(quad, quads[i])) << "hit area overlaps hit" << i + 1;
                quads.push_back(quad);
            }
        }
    }
}

// The tabled scene of episode 5 keeps its placements and tints whatever its picture becomes:
// on the picture painted now its 7 no longer reads through the lens (a dark olive 7 in a bush of
// its own colour). It alone is let off the legibility floor.
struct Exemption {
    int episode, level, number;
};
constexpr Exemption kUnreadableInTheTable[] = {{5, 1, 7}};

bool exempt(int episode, int level, int number)
{
    return std::any_of(std::begin(kUnreadableInTheTable), std::end(kUnreadableInTheTable),
                       [&](const Exemption& e) { return e.episode == episode && e.level == level && e.number == number; });
}

TEST(HiddenNumbers, EverySceneIsHardButFairAndHarderByLevel)
{
    // Every scene, each as a row: its numbers' sizes at the stage, that each reads through the
    // lens, that the picture alone gives none away, that none stands out from plain ground,
    // that no band or group of objects holds more than three; then, per episode, level 1 shows
    // a few numbers at a first look (as the tabled scene does), and level 3 is plainly harder.
    struct Row {
        int episode, level;
    };
    std::vector<Row> scenes;
    for (int episode : content_paths::kEpisodes)
        for (int level = 1; level <= 3; ++level)
            scenes.push_back({episode, level});
    ASSERT_EQ(scenes.size(), 21u);

    struct Levels {
        double medianLegibility[3] = {};
        int atAGlance[3] = {}, inScan[3] = {};
        bool levelOneTabled = false;
    };
    std::map<int, Levels> episodes;
    for (const Row& row : scenes) {
        const std::string where = "episode " + std::to_string(row.episode) + " level " + std::to_string(row.level);
        SCOPED_TRACE(where);
        const MeasuredScene& measured = measuredScene(row.episode, row.level);
        const SceneDifficulty::Result& r = measured.result;
        ASSERT_EQ(r.numbers.size(), 20u);
        const std::vector<int> fixed = loadMovie(row.episode).package().art.suitTints;
        const bool tabled = std::count(fixed.begin(), fixed.end(), row.level) > 0;
        int strays = 0;
        for (const auto& n : r.numbers) {
            SCOPED_TRACE("hit" + std::to_string(n.number));
            const auto& v = n.sight;
            EXPECT_GE(v.size, SceneDifficulty::kHardSmallest);
            EXPECT_LE(v.size, SceneDifficulty::kHardLargest);
            strays += v.size < SceneDifficulty::kSmallest || v.size > SceneDifficulty::kLargest ? 1 : 0;
            if (!exempt(row.episode, row.level, n.number)) {
                EXPECT_GE(v.legibility(), SceneDifficulty::kLegibilityFloor)
                    << "outline " << v.outline << " against texture edges " << v.edges;
                EXPECT_GE(v.outline, SceneDifficulty::kOutlineFloor);
            }
            // The tabled scene's fixed tints stand as they are (their picture decides how many
            // show at a glance); a placed number never stands out from plain ground.
            if (!tabled)
                EXPECT_FALSE(n.spot.texture < SceneDifficulty::kPlainTexture && n.spot.contrast > SceneDifficulty::kPlainContrastLimit)
                    << "stands out from plain ground: contrast " << n.spot.contrast << ", texture " << n.spot.texture;
        }
        EXPECT_LE(strays, SceneDifficulty::kSizeStrays) << "numbers outside " << SceneDifficulty::kSmallest << " … "
                                                        << SceneDifficulty::kLargest << " px";
        // The picture alone does not give the numbers' places away: their boxes differ from
        // the ring round them no more than random spots of the same size do, give or take.
        EXPECT_LE(r.markingRatio, SceneDifficulty::kMarkingRatioLimit);
        EXPECT_LE(r.largestGroup, SceneDifficulty::kGroupLimit);
        Levels& e = episodes[row.episode];
        e.medianLegibility[row.level - 1] = r.medianLegibility;
        e.atAGlance[row.level - 1] = r.atAGlance;
        e.inScan[row.level - 1] = r.inScan;
        e.levelOneTabled = e.levelOneTabled || (row.level == 1 && tabled);
    }
    for (const auto& [episode, e] : episodes) {
        SCOPED_TRACE("episode " + std::to_string(episode));
        // A tabled level 1 shows what its picture lets its fixed tints show.
        if (!e.levelOneTabled) {
            EXPECT_GE(e.atAGlance[0], 3) << "level 1 shows too few numbers at a first look";
            EXPECT_LE(e.atAGlance[0], 5) << "level 1 shows too many numbers at a first look";
        }
        EXPECT_LT(e.atAGlance[2], e.atAGlance[0]);
        EXPECT_LT(e.inScan[2], e.inScan[0]);
        EXPECT_LT(e.medianLegibility[2] * 1.1, e.medianLegibility[0]) << "level 3 is no plainly harder than level 1";
    }
}

TEST(HiddenNumbers, EveryNumberDiffersFromMostOfWhatLiesBeneathIt)
{
    // Drawn into its crop of the picture, most of the number differs from what lies beneath,
    // so that its strokes are whole once the lens is over it (fixed tints included).
    for (int episode : content_paths::kEpisodes) {
        const EpisodeMovie movie = loadMovie(episode);
        const auto& package = movie.package();
        for (const zorvik::Scene& scene : package.scenes) {
            const QImage& picture = measuredScene(episode, scene.level).picture;
            for (const HiddenNumber& n : scene.numbers) {
                SCOPED_TRACE(QStringLiteral("episode %1 level %2 %3").arg(episode).arg(scene.level).arg(n.name()).toStdString());
                const QPainterPath glyph = zorvik::NumberGlyph::path(n.number, package.numberFace, n.fontSize);
                EXPECT_GE(NumberContrast::visibleShare(picture, EpisodeMovie::kPictureDensity, glyph, n.placement, n.tint, 5), 0.5);
            }
        }
    }
}

TEST(SceneDifficulty, SeesAPatchUnderANumberAndANumberOnPlainGround)
{
    // A 650 × 474 scene at twice the density:
    //
    //   x 0 … 325: plain sky            x 325 … 650: leaves (a fine checker of two greens)
    //     hit1 at (160, 200)              hit2 at (480, 120), tinted like the leaves' mean
    //                                     hit3 at (480, 340), on a flat disc of another green,
    //                                     tinted close to the disc
    constexpr double k = EpisodeMovie::kPictureDensity;
    const QColor sky(127, 176, 224), dark(58, 107, 42), light(93, 143, 60), patch(140, 170, 60);
    QImage picture(int(650 * k), int(474 * k), QImage::Format_RGB32);
    picture.fill(sky);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = int(325 * k); x < picture.width(); ++x)
            picture.setPixelColor(x, y, ((x / 4) + (y / 4)) % 2 ? dark : light);
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(patch);
        p.drawEllipse(QPointF(480 * k, 340 * k), 16 * k, 16 * k);
    }
    const zorvik::NumberFace face{QStringLiteral("DejaVu Sans"), true};
    const auto darkLab = zorvik::LabColour::toLab(dark), lightLab = zorvik::LabColour::toLab(light);
    const zorvik::LabColour::Lab leaves{(darkLab[0] + lightLab[0]) / 2, (darkLab[1] + lightLab[1]) / 2,
                                        (darkLab[2] + lightLab[2]) / 2};
    zorvik::Scene scene;
    scene.level = 1;
    scene.pictureSize = QSize(650, 474);
    auto number = [](int n, QPointF at, QColor tint) {
        HiddenNumber h;
        h.number = n;
        h.placement = QTransform::fromTranslate(at.x(), at.y());
        h.tint = tint;
        return h;
    };
    scene.numbers = {number(1, {160, 200}, zorvik::LabColour::shiftLightness(sky, -12)),
                     number(2, {480, 120}, zorvik::LabColour::fromLab(leaves)),
                     number(3, {480, 340}, zorvik::LabColour::shiftLightness(patch, -4))};

    const LabPicture lab(picture, k);
    const SceneDifficulty::Result r = SceneDifficulty(lab, scene.pictureSize).measure(scene, face);
    ASSERT_EQ(r.numbers.size(), 3u);
    const auto& onSky = r.numbers[0];
    const auto& inLeaves = r.numbers[1];
    const auto& onPatch = r.numbers[2];
    EXPECT_NEAR(onSky.spot.contrast, 12, 0.5);
    EXPECT_LT(onSky.spot.texture, SceneDifficulty::kPlainTexture);
    EXPECT_GT(inLeaves.spot.texture, SceneDifficulty::kPlainTexture);
    // The disc is plain ground too, but its number keeps close to it.
    EXPECT_EQ(r.onPlainGround, 2);
    EXPECT_EQ(r.standingOut, 1);
    // Tinted like the leaves' mean, a number among them is barely there; on the sky it shows.
    EXPECT_LT(inLeaves.spot.contrast, 3);
    EXPECT_GT(onSky.spot.visibility(), 5 * inLeaves.spot.visibility());
    // The patch marks its number's spot; the checker marks nothing in particular.
    EXPECT_GT(onPatch.spot.marking, 3 * onPatch.typicalMarking);
    EXPECT_LT(inLeaves.spot.marking, 1.5 * inLeaves.typicalMarking);
    EXPECT_GT(r.markingRatio, SceneDifficulty::kMarkingRatioLimit);
}

TEST(NumberSight, ReadsOutlinesAgainstTheTextureAndSeesWhatShowsAtAGlance)
{
    // A 650 × 474 scene at twice the density, in four grounds:
    //
    //   x 0 … 160: plain sky      x 160 … 325: a fine checker of two greens (leaf litter)
    //   x 325 … 490: two flat browns, dark above y 240, light below (an edge)
    //   x 490 … 650: the checker again
    constexpr double k = EpisodeMovie::kPictureDensity;
    const QColor sky(127, 176, 224), dark(58, 107, 42), light(93, 143, 60), top(90, 60, 40), below(150, 110, 80);
    QImage picture(int(650 * k), int(474 * k), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const double sx = x / k, sy = y / k;
            const bool checker = (sx >= 160 && sx < 325) || sx >= 490;
            picture.setPixelColor(x, y, checker ? (((x / 3) + (y / 3)) % 2 ? dark : light) : sx < 160 ? sky : sy < 240 ? top : below);
        }
    const LabPicture lab(picture, k);
    const zorvik::NumberFace face{QStringLiteral("DejaVu Sans"), true};
    const QPainterPath eight = zorvik::NumberGlyph::path(8, face, 22);
    using zorvik::LabColour;
    const auto darkLab = LabColour::toLab(dark), lightLab = LabColour::toLab(light);
    const LabColour::Lab leaves{(darkLab[0] + lightLab[0]) / 2, (darkLab[1] + lightLab[1]) / 2, (darkLab[2] + lightLab[2]) / 2};
    const auto topLab = LabColour::toLab(top), belowLab = LabColour::toLab(below);
    const LabColour::Lab between{(topLab[0] + belowLab[0]) / 2, (topLab[1] + belowLab[1]) / 2, (topLab[2] + belowLab[2]) / 2};

    auto sight = [&](QPointF at, const LabColour::Lab& tint) {
        return NumberSight::measure(lab, eight, QTransform::fromTranslate(at.x(), at.y()), tint);
    };
    const NumberSight onSky = sight({80, 200}, LabColour::toLab(LabColour::shiftLightness(sky, -12)));
    const NumberSight likeTheLeaves = sight({240, 200}, leaves);
    const NumberSight paleInLeaves = sight({240, 200}, LabColour::toLab(LabColour::shiftLightness(light, 30)));
    const NumberSight acrossTheEdge = sight({400, 240}, between);

    // On the sky the outline is the tint's whole difference, and it shows over the whole screen.
    EXPECT_NEAR(onSky.outline, 12, 1);
    EXPECT_GT(onSky.legibility(), 4);
    EXPECT_GE(onSky.glance(), SceneDifficulty::kGlanceShows);
    // In the leaves' own colour the number is lost even magnified; far paler, it reads.
    EXPECT_LT(likeTheLeaves.legibility(), SceneDifficulty::kLegibilityFloor);
    EXPECT_GT(paleInLeaves.legibility(), 1.5);
    // Laid across the edge in a colour between its sides, its outline shows on both.
    const double half = LabColour::deltaE(topLab, belowLab) / 2;
    EXPECT_GT(acrossTheEdge.outline, 0.7 * half);
    EXPECT_LT(LabColour::deltaE(acrossTheEdge.ring, between), 0.3 * half);
    // Sky and leaves hold no shapes at a number's scale; the edge does. The leaves are grain.
    EXPECT_LT(onSky.structure, 1);
    EXPECT_LT(likeTheLeaves.structure, 2);
    EXPECT_GT(acrossTheEdge.structure, 8);
    EXPECT_GT(likeTheLeaves.noise(), 3);

    // The size is the drawn number's larger extent at the stage, however it is turned.
    const double upright = NumberSight::sizeOf(eight, QTransform());
    EXPECT_NEAR(NumberSight::sizeOf(eight, QTransform().scale(2, 2)), 2 * upright, 0.01);
    EXPECT_NEAR(NumberSight::sizeOf(eight, QTransform().rotate(90)), upright, 0.01);
    EXPECT_NEAR(onSky.size, upright, 0.01);
}

TEST(SceneDifficulty, CountsTheNumbersOfOneBandOrGroup)
{
    // Four numbers across one band of like ground, a fifth on other ground close to the
    // band's last, one far off: each of the band is of a group of four, the last of five (the
    // band and its close neighbour), the neighbour of two, the one far off alone.
    auto at = [](double x, double y, double l) {
        SceneDifficulty::Number n;
        n.at = QPointF(x, y);
        n.ground = {l, 0, 0};
        return n;
    };
    std::vector<SceneDifficulty::Number> numbers = {at(50, 100, 50),  at(200, 110, 52), at(350, 95, 49), at(500, 120, 51),
                                                    at(520, 170, 80), at(300, 400, 20)};
    EXPECT_EQ(SceneDifficulty::groupNumbers(numbers), 5);
    const int groups[] = {4, 4, 4, 5, 2, 1};
    for (std::size_t i = 0; i < numbers.size(); ++i)
        EXPECT_EQ(numbers[i].group, groups[i]) << "number " << i + 1;
}

TEST(HiddenNumbers, VanishingFramesGrowEvenlyAndFadeOut)
{
    // Whatever the scheme of an episode, a number grows or shrinks evenly from its size on the
    // page to its last frame's, never comes back into view, and is gone in the last frame.
    for (int episode : content_paths::kEpisodes) {
        const EpisodeMovie movie = loadMovie(episode);
        for (const zorvik::Scene& scene : movie.package().scenes) {
            for (const HiddenNumber& n : scene.numbers) {
                SCOPED_TRACE(QStringLiteral("episode %1 level %2 %3").arg(episode).arg(scene.level).arg(n.name()).toStdString());
                const std::size_t count = n.frames.size();
                const double last = n.frames.back().scale;
                for (std::size_t k = 0; k < count; ++k) {
                    EXPECT_NEAR(n.frames[k].scale, 1 + (last - 1) * double(k + 1) / double(count), 1e-3) << "frame " << k + 2;
                    if (k > 0) {
                        EXPECT_LE(n.frames[k].alpha, n.frames[k - 1].alpha) << "frame " << k + 2;
                    }
                }
                EXPECT_EQ(n.frames.back().alpha, 0);
            }
        }
    }
}
