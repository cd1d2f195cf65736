/*
 * Turns an episode's package source into a playable episode in memory. The JSON and some plain
 * pictures are written into a movie bundle, the bundle is read back through the program's own
 * reader, and the result is made playable and given its two sounds. Two maps keyed by episode
 * number hold the stages, one for parsed movies and one for finished episodes, and release empties
 * both.
 */
#include "PackageMovie.h"

#include "TestMovie.h"

#include "EpisodeMovie.h"
#include "EpisodeSchema.h"
#include "MovieBundleWriter.h"

#include "Library.h"
#include "audio/SoundData.h"

#include <QBuffer>
#include <QImage>
#include <map>
#include <stdexcept>

namespace game::testing {

namespace {

QByteArray greyJpeg(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 50);
    return bytes;
}

std::map<int, zorvik::EpisodeMovie> movies;

// The reference stays good while other episodes are added, since a std::map does not move its
// elements; release ends it.
const zorvik::EpisodeMovie& movieOf(int episode)
{
    if (auto it = movies.find(episode); it != movies.end())
        return it->second;
    const QString dir = QStringLiteral(ZORVIK_SOURCE_DIR "/content/ep%1").arg(episode);
    const zorvik::EpisodePackage package = zorvik::EpisodeSchema::loadFile(dir + "/episode.json");
    zorvik::MovieBundleWriter writer;
    writer.add(zorvik::EpisodeMovie::packageEntry(), zorvik::EpisodeSchema::inlinedJson(dir + "/episode.json"));
    // Levels count from 1 and levelSizes from 0. Each picture is twice its listed size both ways,
    // so 650 by 500 becomes 1300 by 1000.
    for (int level = 1; level <= 3; ++level)
        writer.add(zorvik::EpisodeMovie::levelPictureEntry(level), greyJpeg(package.art.levelSizes[level - 1] * 2));
    writer.add(zorvik::EpisodeMovie::startPictureEntry(), greyJpeg({1300, 1000}));
    writer.add(zorvik::EpisodeMovie::aboutPictureEntry(), greyJpeg({1300, 1000}));
    QString error;
    auto movie = zorvik::EpisodeMovie::fromBytes(writer.toBytes(), &error);
    // The throw comes before anything is stored, so a later call for this episode tries again.
    if (!movie)
        throw std::runtime_error("episode " + std::to_string(episode) + ": " + error.toStdString());
    return movies.emplace(episode, std::move(*movie)).first->second;
}

std::map<int, std::shared_ptr<const zorvik::PlayableEpisode>> built;

std::shared_ptr<const rt::SoundData> tone(double ms)
{
    auto data = std::make_shared<rt::SoundData>();
    const auto frames = static_cast<std::size_t>(ms * rt::SoundData::SampleRate / 1000);
    data->samples.assign(frames * rt::SoundData::Channels, 0.1f);
    return data;
}

}  // namespace

std::shared_ptr<const zorvik::PlayableEpisode> PackageMovie::build(int episode)
{
    // Building an episode's symbols takes a while (text is laid out and outlined): each
    // episode's is built once and shared.
    auto it = built.find(episode);
    if (it == built.end()) {
        auto playable = zorvik::PlayableEpisode::fromMovie(movieOf(episode), 0);
        // The sounds go in before the episode is stored, because from then on it is shared as
        // const.
        playable->library->defineSound("bgsnd", tone(TestMovie::bgsndMs));
        playable->library->defineSound("clicksnd", tone(TestMovie::clicksndMs));
        it = built.emplace(episode, std::move(playable)).first;
    }
    return it->second;
}

void PackageMovie::release()
{
    // An episode that a caller still holds lives on through its shared pointer; the next build
    // makes a new one.
    built.clear();
    movies.clear();
}

}  // namespace game::testing
