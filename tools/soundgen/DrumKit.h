#pragma once

#include "Rng.h"
#include "SampleBuffer.h"

namespace zorvik::soundgen {

enum class Drum { Kick, Snare, Clap, ClosedHat, OpenHat, Shaker, Crash, LowTom, HighTom, WoodBlock };

// Synthesised percussion: swept sines for the drums, filtered noise for hats, shakers and
// cymbals. Each hit draws its noise from its own seed, so a pattern sounds alive yet the
// same on every run.
class DrumKit {
public:
    void hit(SampleBuffer& dry, SampleBuffer* send, double sendLevel, double time, Drum drum,
             double velocity, std::uint64_t seed) const;
};

} // namespace zorvik::soundgen
