#include "PlayableEpisode.h"

#include "EpisodeSymbols.h"
#include "FontTable.h"
#include "Library.h"
#include "audio/SoundDecoder.h"

#include <stdexcept>

namespace zorvik {

namespace {

const fonts::FontTable& fontTable()
{
    static const fonts::FontTable fonts = [] {
        auto table = fonts::FontTable::builtIn();
        table.registerExtraFonts();
        return table;
    }();
    return fonts;
}

}  // namespace

std::shared_ptr<const PlayableEpisode> PlayableEpisode::fromBytes(const QByteArray& movieBytes)
{
    QString error;
    std::optional<EpisodeMovie> movie = EpisodeMovie::fromBytes(movieBytes, &error);
    if (!movie)
        throw std::runtime_error("The embedded movie cannot be read: " + error.toStdString());
    return fromMovie(*movie, double(movieBytes.size()));
}

std::shared_ptr<const PlayableEpisode> PlayableEpisode::fromMovie(const EpisodeMovie& movie, double bytes)
{
    EpisodeSymbols symbols = EpisodeSymbols::build(movie, fontTable());
    // The library sounds are decoded once; every play makes a new channel on the mixer.
    for (const char* name : {"bgsnd", "clicksnd"}) {
        if (!symbols.sounds || !symbols.sounds->has(name))
            continue;
        // A sound that cannot be decoded stays silent; the game plays on.
        if (std::shared_ptr<const rt::SoundData> data = rt::SoundDecoder::decode(symbols.sounds->bytes(name)))
            symbols.library->defineSound(name, std::move(data));
    }
    auto episode = std::make_shared<PlayableEpisode>();
    episode->package = movie.package();
    episode->library = symbols.library;
    episode->root = symbols.root;
    episode->bytes = bytes;
    return episode;
}

}  // namespace zorvik
