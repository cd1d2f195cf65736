#pragma once

namespace zorvik {

struct SymbolKit;

// The start page (background, titles, `start_btn`, `dummyFocus`) and the about page
// (background, rules panel and text, `ply_btn`) in each episode's look.
class TitlePageSymbols {
public:
    static void define(SymbolKit& kit);
};

} // namespace zorvik
