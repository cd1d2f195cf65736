#pragma once

#include <memory>

namespace rt {
class ClipDefinition;
}

namespace zorvik {

struct SymbolKit;

// The root timeline: six frames, the unlabelled preloader frame, then "startpage", "gamepage",
// "levelUpPage" (empty), "aboutGame" and "gameover". Each page's clips are placed on its own
// frame only, so entering a frame makes them afresh. The frames carry no scripts: the engine
// sets them on the definition (ClipDefinition::setScript) before the movie starts.
class RootTimeline {
public:
    enum Frame { Preloader = 1, StartPage, GamePage, LevelUpPage, AboutGame, GameOver };

    // The definition reaches its symbols once registered in the kit's library (EpisodeSymbols
    // registers it as "root").
    static std::shared_ptr<rt::ClipDefinition> build(SymbolKit& kit);
};

} // namespace zorvik
