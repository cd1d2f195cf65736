#pragma once

#include "PageLayout.h"
#include "SoundCues.h"

#include <memory>

namespace rt {
class ClipDefinition;
class Library;
}

namespace zorvik {

class EpisodeMovie;
class TextMaker;

namespace fonts {
class FontTable;
}

// An episode's movie made ready to play: every symbol registered in a library under its
// linkage name (`bg1` … `bg3`, `correctHit`, `whitmsg`, `cLoader`, `loadCircle`, `LoadingBox`
// and the page clips), the root timeline, and the sounds.
//
//     auto symbols = EpisodeSymbols::build(movie, fonts::FontTable::builtIn());
//     symbols.root->setScript(RootTimeline::StartPage, ...);   // the engine's frame scripts
//     player.load(symbols.library, "root");
//
// The library keeps what its symbols need; the movie and the font table may go once built.
struct EpisodeSymbols {
    std::shared_ptr<rt::Library> library;
    std::shared_ptr<rt::ClipDefinition> root;  // also registered as the clip symbol "root"
    std::shared_ptr<SoundCues> sounds;         // "bgsnd", "clicksnd", "loaderTune" when the movie has them
    PageLayout layout;

    // Needs a QGuiApplication (text is measured and outlined).
    static EpisodeSymbols build(const EpisodeMovie& movie, const fonts::FontTable& fonts);
};

} // namespace zorvik
