#pragma once

namespace zorvik {

struct SymbolKit;

// `LoadingBox`, shown by the preloader: a full-stage backdrop, the character animation
// `lion_mc` (270 frames: frame 1 starts the loader tune, frame 270 stops every sound and the
// clip) and the progress ring `loadBar_mc` (161 frames, stopped; the engine picks the frame).
class LoadingBoxSymbol {
public:
    static void define(SymbolKit& kit);
};

} // namespace zorvik
