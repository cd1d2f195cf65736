#pragma once

namespace zorvik {

struct SymbolKit;

// The level scenes `bg1` … `bg3` and their sixty number clips.
//
// A scene, bottom to top: `stage_mc` (a transparent rectangle that takes the misses), the
// picture (at twice the stage density, taking no clicks) and `hit1` … `hit20`, each placed
// with its matrix, painted in its tint and softened by its filter. A number clip holds a
// transparent hit area and the number's outline in an inner clip; frame 1 stops, frames 2 …
// last grow and fade the number, and the last frame stops and hides the clip.
class SceneSymbols {
public:
    static void define(SymbolKit& kit);
};

} // namespace zorvik
