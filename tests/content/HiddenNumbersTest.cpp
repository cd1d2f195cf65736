#include "ContentPaths.h"
#include "EpisodeMovie.h"
#include "HitGeometry.h"
#include "NumberContrast.h"
#include "NumberGlyph.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <cmath>
#include <numbers>

using zorvik::EpisodeMovie;
using zorvik::HiddenNumber;
using zorvik::place::HitGeometry;
using zorvik::place::NumberContrast;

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

TEST(HiddenNumbers, EveryNumberShowsThroughItsPictureWithinTheContrastBand)
{
    for (int episode : content_paths::kEpisodes) {
        const EpisodeMovie movie = loadMovie(episode);
        const auto& package = movie.package();
        for (const zorvik::Scene& scene : package.scenes) {
            const QImage picture = movie.picture(EpisodeMovie::levelPictureEntry(scene.level)).convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(picture.isNull());
            for (const HiddenNumber& n : scene.numbers) {
                SCOPED_TRACE(QStringLiteral("episode %1 level %2 %3").arg(episode).arg(scene.level).arg(n.name()).toStdString());
                const QPainterPath glyph = zorvik::NumberGlyph::path(n.number, package.numberFace, n.fontSize);
                // Drawn into its crop of the picture, most of the number differs from what lies beneath,
                // and its tint keeps to the band against its surroundings (fixed tints included: their
                // picture is painted to suit them).
                EXPECT_GE(NumberContrast::visibleShare(picture, EpisodeMovie::kPictureDensity, glyph, n.placement, n.tint, 5), 0.5);
                const auto around = NumberContrast::sample(picture, EpisodeMovie::kPictureDensity, glyph, n.hitArea, n.placement);
                const double d = NumberContrast::deltaE(n.tint, around.surroundMean);
                EXPECT_GE(d, NumberContrast::kBandLow - 0.5);
                EXPECT_LE(d, NumberContrast::kBandHigh + 0.5);
            }
        }
    }
}

TEST(HiddenNumbers, VanishingFramesFollowEachEpisodesScheme)
{
    for (int episode : content_paths::kEpisodes) {
        const EpisodeMovie movie = loadMovie(episode);
        for (const zorvik::Scene& scene : movie.package().scenes) {
            for (const HiddenNumber& n : scene.numbers) {
                SCOPED_TRACE(QStringLiteral("episode %1 level %2 %3").arg(episode).arg(scene.level).arg(n.name()).toStdString());
                std::vector<double> scales, alphas;
                for (const auto& f : n.frames) {
                    scales.push_back(f.scale);
                    alphas.push_back(f.alpha);
                }
                if (episode == 8 && n.number == 19) {
                    EXPECT_EQ(scales, (std::vector<double>{1.333, 1.667, 2.0}));
                    EXPECT_EQ(alphas, (std::vector<double>{0.67, 0.33, 0}));
                    continue;
                }
                ASSERT_EQ(n.frames.size(), 4u);
                if (episode == 4) {
                    EXPECT_EQ(scales, (std::vector<double>{1.4965, 1.993, 2.4895, 2.9859}));
                    EXPECT_EQ(alphas, (std::vector<double>{1, 1, 1, 0}));
                    continue;
                }
                EXPECT_EQ(alphas, (std::vector<double>{0.75, 0.5, 0.25, 0}));
                const double last = scales.back();
                if (episode == 8) {
                    EXPECT_GE(last, 0.8);
                    EXPECT_LE(last, 4.48);
                } else {
                    EXPECT_DOUBLE_EQ(last, n.number == 1 ? 3.528 : n.number == 2 ? 3.0 : 2.5);
                }
                for (int k = 0; k < 4; ++k)   // linear from 1 at frame 1
                    EXPECT_NEAR(scales[std::size_t(k)], 1 + (last - 1) * (k + 1) / 4.0, 1e-3);
            }
        }
    }
}

TEST(HiddenNumbers, NumberFacesAreSizedPerEpisode)
{
    for (int episode : content_paths::kEpisodes) {
        const EpisodeMovie movie = loadMovie(episode);
        for (const zorvik::Scene& scene : movie.package().scenes)
            for (const HiddenNumber& n : scene.numbers) {
                if (episode == 8) {
                    EXPECT_GE(n.fontSize, 24);
                    EXPECT_LE(n.fontSize, 38);
                } else {
                    EXPECT_EQ(n.fontSize, episode == 4 ? 19 : 22) << "episode " << episode;
                }
            }
    }
}
