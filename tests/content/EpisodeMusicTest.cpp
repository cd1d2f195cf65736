// Each episode's tune: the one its package's music settings name, in a mood that fits its pictures.

#include "ContentPaths.h"
#include "EpisodeMovie.h"
#include "EpisodeSchema.h"

#include "Composer.h"
#include "SoundFile.h"
#include "TuneCatalogue.h"
#include "TuneRenderer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <map>

using zorvik::EpisodeMovie;
using namespace zorvik::soundgen;

// A failed ASSERT ends the whole loop, so later episodes go unchecked; a failed EXPECT lets them
// run.
TEST(EpisodeMusic, EachEpisodePlaysTheTuneItsPackageNamesInAMoodThatFitsItsPictures)
{
    // The mood that suits each art theme.
    const std::map<QString, QString> moodFor{{"glacier", "frost"}, {"jungle", "jungle"},       {"meadow", "meadow"},
                                             {"nightCity", "nightCity"}, {"desert", "desert"}, {"reef", "reef"},
                                             {"autumnVillage", "autumn"}};
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    for (int episode : content_paths::kEpisodes) {
        SCOPED_TRACE("episode " + std::to_string(episode));
        // Scenes are skipped because only the art theme and the music settings are used here.
        const zorvik::EpisodePackage package =
            zorvik::EpisodeSchema::loadFile(content_paths::package(episode), zorvik::EpisodeSchema::Scenes::Skip);
        // at() below throws for a theme the map lacks, so a new art theme needs its row above
        // first.
        ASSERT_TRUE(moodFor.count(package.art.theme)) << package.art.theme.toStdString();
        EXPECT_EQ(package.music.theme, moodFor.at(package.art.theme));

        // The movie's loop is exactly the tune rendered from the package's theme, seed and length.
        QFile file(content_paths::movie(episode));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const auto movie = EpisodeMovie::fromBytes(file.readAll());
        ASSERT_TRUE(movie);
        const QByteArray built = movie->bundle().entry(QStringLiteral("sounds/bgsnd.ogg"));
        ASSERT_FALSE(built.isEmpty());
        // The package's seed and length feed the style, so the comparison below holds only while
        // composing and rendering give the same result each time for one style.
        const MusicStyle style =
            TuneCatalogue::mood(package.music.theme.toStdString(), package.music.seed, package.music.seconds);
        const std::string path = scratch.filePath(QStringLiteral("bgsnd%1.ogg").arg(episode)).toStdString();
        // Encoded bytes are compared, not samples: a different sample rate, quality or encoder
        // output fails the test even if the tune sounds the same.
        SoundFile::writeOgg(path, TuneRenderer::render(style, Composer::compose(style), TuneCatalogue::SampleRate),
                            SoundFile::MusicQuality);
        QFile rendered(QString::fromStdString(path));
        ASSERT_TRUE(rendered.open(QIODevice::ReadOnly));
        EXPECT_TRUE(rendered.readAll() == built) << "the movie's loop is not the tune its package names";
    }
}
