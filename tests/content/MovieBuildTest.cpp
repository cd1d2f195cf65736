/*
 * Checks the movies the build left on disk, in two ways. The first test parses each one and
 * compares the pixel sizes of its level, start and about pictures with a fixed table. The second
 * packs the same package and pictures again in memory, compares the result entry by entry, then
 * repaints one picture and compares its encoded bytes. Both need the content build to have run,
 * since they read its output.
 */
#include "ArtGenerator.h"
#include "ContentPaths.h"
#include "EpisodeMovie.h"
#include "EpisodeSchema.h"
#include "MoviePacker.h"

#include <gtest/gtest.h>

#include <QFile>

using zorvik::EpisodeMovie;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened yields an empty array without failing here, so it is left to
    // the callers' checks on the parsed movie.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(MovieBuild, EachMovieCarriesItsPicturesAtTwiceTheStageDensity)
{
    struct Case { int episode; QSize levels[3]; };
    const Case cases[] = {
        {5, {{650, 500}, {650, 500}, {650, 500}}},
        {8, {{650, 470}, {650, 470}, {650, 470}}},
        {4, {{715, 500}, {667, 500}, {697, 500}}},
        {6, {{650, 474}, {650, 474}, {650, 474}}},
        {7, {{650, 474}, {650, 474}, {650, 474}}},
        {2, {{650, 474}, {650, 474}, {650, 474}}},
        {9, {{650, 474}, {650, 474}, {650, 474}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.episode);
        const QByteArray bytes = readAll(content_paths::movie(c.episode));
        EXPECT_LT(bytes.size(), 6 * 1024 * 1024) << "a movie should stay a few MB (two minutes of music and five pictures)";
        QString error;
        const auto movie = EpisodeMovie::fromBytes(bytes, &error);
        // Ends the whole test, leaving later episodes unchecked, because the lines below
        // dereference the movie.
        ASSERT_TRUE(movie) << error.toStdString();
        // Levels count from 1 and the table from 0; episode 4's level 1, 715 × 500 in the table,
        // must be 1430 × 1000 pixels.
        for (int level = 1; level <= 3; ++level)
            EXPECT_EQ(movie->picture(EpisodeMovie::levelPictureEntry(level)).size(), c.levels[level - 1] * 2);
        EXPECT_EQ(movie->picture(EpisodeMovie::startPictureEntry()).size(), QSize(1300, 1000));
        EXPECT_EQ(movie->picture(EpisodeMovie::aboutPictureEntry()).size(), QSize(1300, 1000));
    }
}

TEST(MovieBuild, PackingAndPaintingAgainGiveTheSameBytes)
{
    for (int episode : content_paths::kEpisodes) {
        SCOPED_TRACE(episode);
        const QByteArray built = readAll(content_paths::movie(episode));
        // Takes the pictures already painted on disk, so a difference in the entries points to
        // packing, not painting.
        const QByteArray again = zorvik::MoviePacker::pack({content_paths::package(episode), content_paths::pictures(episode), {}});
        // The build may add sound files; everything the packer made from the package must match.
        const auto builtMovie = EpisodeMovie::fromBytes(built);
        const auto againMovie = EpisodeMovie::fromBytes(again);
        ASSERT_TRUE(builtMovie && againMovie);
        for (const QString& name : againMovie->bundle().names())
            EXPECT_EQ(builtMovie->bundle().entry(name), againMovie->bundle().entry(name)) << name.toStdString();

        // The painter, run in this process, reproduces the build's picture exactly.
        zorvik::EpisodePackage package = zorvik::EpisodeSchema::loadFile(content_paths::package(episode));
        const QByteArray painted = zorvik::art::ArtGenerator::encode(zorvik::art::ArtGenerator(package).paint(zorvik::art::Picture::Level2));
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing both encoded pictures.
        EXPECT_TRUE(painted == builtMovie->bundle().entry(EpisodeMovie::levelPictureEntry(2))) << "level 2 picture differs";
    }
}
