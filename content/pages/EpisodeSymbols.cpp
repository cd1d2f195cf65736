/*
 * Assembles the symbol library, sounds and layout for one episode. build() reads the layout and
 * the sounds from the movie, then hands a shared kit to each symbol group, which registers its
 * clips in the library. The root timeline is built last and registered like the other symbols.
 */
#include "EpisodeSymbols.h"

#include "EpisodeMovie.h"
#include "GameOverPageSymbols.h"
#include "GamePageSymbols.h"
#include "LoadingBoxSymbol.h"
#include "MarkerSymbols.h"
#include "RootTimeline.h"
#include "SceneSymbols.h"
#include "SymbolKit.h"
#include "TextMaker.h"
#include "TitlePageSymbols.h"

#include <FontTable.h>

namespace zorvik {

namespace {

// The movie's sound files are "sounds/<name>.<format>"; the loader tune is "loader".
void collectSounds(const EpisodeMovie& movie, SoundCues& cues)
{
    for (const QString& entry : movie.bundle().names()) {
        if (!entry.startsWith(QLatin1String("sounds/")))
            continue;
        // "sounds/bgsnd.mp3" loses its 7-character folder and everything from the first dot,
        // leaving "bgsnd". Other names than the three below are ignored.
        const QString base = entry.mid(7).section(QLatin1Char('.'), 0, 0);
        if (base == QLatin1String("bgsnd") || base == QLatin1String("clicksnd"))
            cues.setBytes(base.toStdString(), movie.bundle().entry(entry));
        else if (base == QLatin1String("loader"))
            cues.setBytes("loaderTune", movie.bundle().entry(entry));
    }
}

} // namespace

EpisodeSymbols EpisodeSymbols::build(const EpisodeMovie& movie, const fonts::FontTable& fonts)
{
    EpisodeSymbols out;
    out.library = std::make_shared<rt::Library>();
    out.sounds = std::make_shared<SoundCues>();
    out.layout = PageLayout::forPackage(movie.package(), EpisodeMovie::packageEntry());
    collectSounds(movie, *out.sounds);

    auto text = std::make_shared<const TextMaker>(fonts);
    SymbolKit kit{*out.library, movie, out.layout, text, out.sounds};
    SceneSymbols::define(kit);
    MarkerSymbols::define(kit);
    GamePageSymbols::define(kit);
    TitlePageSymbols::define(kit);
    GameOverPageSymbols::define(kit);
    LoadingBoxSymbol::define(kit);
    out.root = RootTimeline::build(kit);
    // The library and out.root share one definition, so scripts set on out.root also apply to the
    // clip the player loads.
    out.library->defineClip("root", out.root);
    return out;
}

} // namespace zorvik
