#include "ContentPaths.h"
#include "EpisodeMovie.h"
#include "HitGeometry.h"
#include "LabPicture.h"
#include "NumberContrast.h"
#include "NumberGlyph.h"
#include "SceneDifficulty.h"
#include "ScenePlacer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

using zorvik::EpisodeMovie;
using zorvik::HiddenNumber;
using zorvik::place::HitGeometry;
using zorvik::place::LabPicture;
using zorvik::place::NumberContrast;
using zorvik::place::SceneDifficulty;
using zorvik::place::ScenePlacer;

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
                for (std::size_t i = 0; i < quads.size(); ++i)
                    EXPECT_FALSE(HitGeometry::overlaps(quad, quads[i])) << "hit area overlaps hit" << i + 1;
                quads.push_back(quad);
            }
        }
    }
}

TEST(HiddenNumbers, EveryNumberCanBeReadAndKeepsToItsLevelsBandAgainstTheLocalTexture)
{
    for (int episode : content_paths::kEpisodes) {
        const EpisodeMovie movie = loadMovie(episode);
        const auto& package = movie.package();
        const auto& fixed = package.art.suitTints;
        for (const zorvik::Scene& scene : package.scenes) {
            const QImage& picture = measuredScene(episode, scene.level).picture;
            const auto& measured = measuredScene(episode, scene.level).result;
            for (const HiddenNumber& n : scene.numbers) {
                SCOPED_TRACE(QStringLiteral("episode %1 level %2 %3").arg(episode).arg(scene.level).arg(n.name()).toStdString());
                const QPainterPath glyph = zorvik::NumberGlyph::path(n.number, package.numberFace, n.fontSize);
                // Drawn into its crop of the picture, most of the number differs from what lies
                // beneath, so that it can be read once the lens is over it (fixed tints included).
                EXPECT_GE(NumberContrast::visibleShare(picture, EpisodeMovie::kPictureDensity, glyph, n.placement, n.tint, 5), 0.5);
                if (std::count(fixed.begin(), fixed.end(), scene.level))
                    continue;
                // Placed numbers keep to their level's band for the texture they lie in, in a colour
                // common round them (a grey amid bright coral shows by its hue alone).
                const auto& spot = measured.numbers[std::size_t(n.number - 1)].spot;
                const ScenePlacer::Band band = ScenePlacer::band(scene.level, spot.texture);
                EXPECT_GE(spot.contrast, band.low - 0.5) << "texture " << spot.texture;
                EXPECT_LE(spot.contrast, band.high + 0.5) << "texture " << spot.texture;
                EXPECT_GE(measuredScene(episode, scene.level).lab->shareNear(spot.box, zorvik::LabColour::toLab(n.tint), 12), 0.1)
                    << "tint " << n.tint.name().toStdString();
            }
        }
    }
}

TEST(HiddenNumbers, EverySceneHidesItsNumbersAndLevelOneIsTheEasiest)
{
    for (int episode : content_paths::kEpisodes) {
        double medianContrast[3] = {};
        for (int level = 1; level <= 3; ++level) {
            SCOPED_TRACE(QStringLiteral("episode %1 level %2").arg(episode).arg(level).toStdString());
            const SceneDifficulty::Result& r = measuredScene(episode, level).result;
            // The picture alone does not give the numbers' places away: their boxes differ from
            // the ring round them no more than random spots of the same size do, give or take.
            EXPECT_LE(r.markingRatio, SceneDifficulty::kMarkingRatioLimit);
            // On plain ground any shape shows, however well tinted.
            for (const auto& n : r.numbers)
                EXPECT_FALSE(n.spot.texture < SceneDifficulty::kPlainTexture && n.spot.contrast > SceneDifficulty::kPlainContrastLimit)
                    << "hit" << n.number << " stands out from plain ground: contrast " << n.spot.contrast << ", texture "
                    << n.spot.texture;
            medianContrast[level - 1] = r.medianContrast;
        }
        EXPECT_GT(medianContrast[0], medianContrast[2]) << "episode " << episode << ": level 3 is no harder than level 1";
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
