#pragma once

#include "SampleBuffer.h"

namespace zorvik::soundgen {

// A small room: parallel feedback combs into series all-passes. On a looping buffer it
// runs twice round the loop and keeps the second lap, so the tail of the end rings on
// into the start exactly as it does when the tune loops.
class Reverb {
public:
    explicit Reverb(double roomSize = 0.8, double damping = 0.35) : roomSize_(roomSize), damping_(damping) {}

    // Returns the wet signal of `send`, same length and mode.
    SampleBuffer process(const SampleBuffer& send) const;

private:
    double roomSize_;
    double damping_;
};

} // namespace zorvik::soundgen
