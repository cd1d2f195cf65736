// Each built program is read as a file: the movie container it embeds and the title it
// carries are compared with the episodes' package sources.
#include "ContainerError.h"
#include "EpisodeMovie.h"
#include "EpisodeSchema.h"
#include "MovieContainer.h"

#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace {

constexpr int kEpisodes[] = {2, 4, 5, 6, 7, 8, 9};

QString packagePath(int episode)
{
    return QStringLiteral(ZORVIK_SOURCE_DIR "/content/ep%1/episode.json").arg(episode);
}

QByteArray title(const zorvik::EpisodePackage& p)
{
    return QStringLiteral("Зорвик %1 - %2").arg(p.episode).arg(p.titleWord).toUtf8();
}

QByteArray programBytes(int episode)
{
    QFile file(QStringLiteral(ZORVIK_PROGRAM_DIR "/Zorvik_%1").arg(episode));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Every movie container stored in a program. Resources are stored as they are, each after
// its length (4 bytes, big-endian): a container is a signature with such a length before it
// whose bytes read back whole.
std::vector<MovieContainer> embeddedContainers(const QByteArray& program)
{
    char signature[4];
    qToLittleEndian(MovieContainer::kSignature, signature);
    const QByteArrayView marker(signature, 4);
    std::vector<MovieContainer> found;
    for (qsizetype at = program.indexOf(marker, 4); at >= 0; at = program.indexOf(marker, at + 1)) {
        const qint64 length = qFromBigEndian<quint32>(program.constData() + at - 4);
        if (length < 8 || length > program.size() - at)
            continue;
        try {
            found.push_back(MovieContainer::fromBytes(QByteArrayView(program).sliced(at, length)));
        } catch (const ContainerError&) {
        }
    }
    return found;
}

TEST(ProgramIdentity, EachProgramCarriesItsOwnEpisodeAndNoOther)
{
    std::map<int, zorvik::EpisodePackage> packages;
    for (int episode : kEpisodes)
        packages[episode] = zorvik::EpisodeSchema::loadFile(packagePath(episode));
    std::set<QString> trackingIds, ownPages;
    std::size_t ownPageEpisodes = 0;
    for (int episode : kEpisodes) {
        SCOPED_TRACE("Zorvik_" + std::to_string(episode));
        const QByteArray program = programBytes(episode);
        ASSERT_FALSE(program.isEmpty());

        // The title it shows on its windows, and no other episode's.
        for (const auto& [other, package] : packages)
            EXPECT_EQ(program.contains(title(package)), other == episode) << other;

        // The package it plays is its episode's source, whole.
        const std::vector<MovieContainer> containers = embeddedContainers(program);
        ASSERT_EQ(containers.size(), 1u);
        QString error;
        const auto movie = zorvik::EpisodeMovie::fromBytes(containers[0].movie, &error);
        ASSERT_TRUE(movie) << error.toStdString();
        EXPECT_EQ(movie->bundle().entry(zorvik::EpisodeMovie::packageEntry()),
                  zorvik::EpisodeSchema::inlinedJson(packagePath(episode)));
        EXPECT_EQ(movie->package().episode, episode);
        trackingIds.insert(movie->package().trackingId);
        if (movie->package().options.highScorePage == zorvik::EngineOptions::HighScorePage::Own) {
            ownPages.insert(movie->package().options.ownHighScorePage);
            ++ownPageEpisodes;
        }
    }
    EXPECT_EQ(trackingIds.size(), std::size(kEpisodes));  // each its own
    EXPECT_EQ(ownPages.size(), ownPageEpisodes);
}

}  // namespace
