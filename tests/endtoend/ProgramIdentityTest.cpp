// Each built program is read as a file: the movie container it embeds and the title it
// carries are compared with the catalogue of the seven episodes, written out here by hand.
#include "ContainerError.h"
#include "EpisodeMovie.h"
#include "MovieContainer.h"

#include <QFile>
#include <QRegularExpression>
#include <QtEndian>
#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using zorvik::EngineOptions;
using zorvik::EpisodePackage;
constexpr auto Own = EngineOptions::HighScorePage::Own;
constexpr auto General = EngineOptions::HighScorePage::General;
constexpr auto Earlier = EpisodePackage::Engine::Earlier;
constexpr auto Later = EpisodePackage::Engine::Later;

struct Entry {
    int episode;
    const char* titleWord;
    int introSpaces;
    int gameId;
    EpisodePackage::Engine engine;
    bool walkThrough, handCursor, clockUnselectable;
    int autoPauseMs;
    double bannerSeconds, slideSeconds;
    bool publisherAccess;
    EngineOptions::HighScorePage highScore;
    int level3Seconds;
};

const Entry catalogue[] = {
    {2, "Гляцерон", 3, 933, Earlier, true, true, false, 5000, 1, 1, false, Own, 300},
    {4, "Дербунт", 11, 833, Earlier, false, false, false, 1500, 1, 1, true, General, 300},
    {5, "Калюрм", 15, 885, Earlier, true, false, true, 1500, 1, 1, true, General, 300},
    {6, "Ирвалд", 17, 1027, Later, true, true, false, 5000, 1, 1, false, Own, 120},
    {7, "Мотлизув", 10, 897, Earlier, true, true, true, 1500, 1, 1, true, General, 300},
    {8, "Снелвар", 10, 866, Earlier, false, false, true, 1500, 2, 1.3, true, General, 300},
    {9, "Рулмеки", 10, 915, Earlier, true, true, false, 1500, 1, 1, false, Own, 300},
};

QByteArray title(const Entry& e)
{
    return QStringLiteral("Зорвик %1 - %2").arg(e.episode).arg(QString::fromUtf8(e.titleWord)).toUtf8();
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
    std::set<QString> trackingIds;
    std::set<QString> ownPages;
    for (const Entry& e : catalogue) {
        SCOPED_TRACE("Zorvik_" + std::to_string(e.episode));
        const QByteArray program = programBytes(e.episode);
        ASSERT_FALSE(program.isEmpty());

        // The title it shows on its windows, and no other episode's.
        for (const Entry& other : catalogue)
            EXPECT_EQ(program.contains(title(other)), other.episode == e.episode) << other.episode;

        const std::vector<MovieContainer> containers = embeddedContainers(program);
        ASSERT_EQ(containers.size(), 1u);
        QString error;
        const auto movie = zorvik::EpisodeMovie::fromBytes(containers[0].movie, &error);
        ASSERT_TRUE(movie) << error.toStdString();
        const EpisodePackage& p = movie->package();
        EXPECT_EQ(p.episode, e.episode);
        EXPECT_EQ(p.titleWord.toUtf8(), QByteArray(e.titleWord));
        EXPECT_EQ(p.introSpaces, e.introSpaces);
        EXPECT_EQ(p.gameId, e.gameId);
        EXPECT_EQ(p.engine, e.engine);
        const EngineOptions& o = p.options;
        EXPECT_EQ(o.walkThrough, e.walkThrough);
        EXPECT_EQ(o.walkThroughHandCursor, e.handCursor);
        EXPECT_EQ(o.clockUnselectable, e.clockUnselectable);
        EXPECT_EQ(o.autoPauseDelayMs, e.autoPauseMs);
        EXPECT_EQ(o.bannerTweenSeconds, e.bannerSeconds);
        EXPECT_EQ(o.nextLevelSlideSeconds, e.slideSeconds);
        EXPECT_EQ(o.publisherDomainAccess, e.publisherAccess);
        EXPECT_EQ(o.highScorePage, e.highScore);
        EXPECT_EQ(o.levelSeconds[0], 300);
        EXPECT_EQ(o.levelSeconds[1], 300);
        EXPECT_EQ(o.levelSeconds[2], e.level3Seconds);
        EXPECT_EQ(o.ownHighScorePage.isEmpty(), e.highScore == General);
        if (e.highScore == Own)
            ownPages.insert(o.ownHighScorePage);

        static const QRegularExpression hex8(QStringLiteral("^[0-9a-f]{8}$"));
        EXPECT_TRUE(hex8.match(p.trackingId).hasMatch()) << p.trackingId.toStdString();
        trackingIds.insert(p.trackingId);
    }
    EXPECT_EQ(trackingIds.size(), std::size(catalogue));  // each its own
    EXPECT_EQ(ownPages.size(), 3u);
}

}  // namespace
