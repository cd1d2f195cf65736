#pragma once

#include "SampleBuffer.h"

#include <cstdint>

namespace zorvik::soundgen {

// The "found it" chime: a quick rising arpeggio of bells that settles on a shimmering
// high note and dies away within the sound's length.
class ChimeSound {
public:
    static SampleBuffer render(std::uint64_t seed, double lengthSeconds, int sampleRate);
};

} // namespace zorvik::soundgen
