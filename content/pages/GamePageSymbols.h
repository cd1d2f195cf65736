#pragma once

namespace zorvik {

struct SymbolKit;

// The game page's furniture, each piece a symbol the root timeline places on "gamepage":
// the two scene containers, the lens disc and the lens, the status bar with the pause and
// sound buttons, the clock, the walkthrough key, the row anchor, the banners, the tip panel,
// the logo and the pause veil (episode 6 adds its number row and two more banners).
class GamePageSymbols {
public:
    static void define(SymbolKit& kit);
};

} // namespace zorvik
