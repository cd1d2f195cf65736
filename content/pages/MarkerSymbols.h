#pragma once

namespace zorvik {

struct SymbolKit;

// The small clips the engine creates by class: the found-number marker `correctHit` (with its
// field `hitbox`), the miss message `whitmsg`, and the circle progress clip `cLoader` whose
// eighteen `loadCircle` dots hand a light round the ring by themselves.
class MarkerSymbols {
public:
    static void define(SymbolKit& kit);
};

} // namespace zorvik
