#pragma once

namespace zorvik {

struct SymbolKit;

// The game-over page: `gPage` with its panels, headings, thumbnail holders, form, buttons,
// logo, wait panel and message box, and the black frame whose hole is the stage. One of its
// texts carries the episode's third bonus code.
class GameOverPageSymbols {
public:
    static void define(SymbolKit& kit);
};

} // namespace zorvik
