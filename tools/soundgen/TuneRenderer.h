#pragma once

#include "MusicStyle.h"
#include "SampleBuffer.h"
#include "Score.h"

namespace zorvik::soundgen {

// Plays a score on the style's instruments into a buffer of exactly the tune's length,
// through the room and the mastering stage.
class TuneRenderer {
public:
    static SampleBuffer render(const MusicStyle& style, const Score& score, int sampleRate);
};

} // namespace zorvik::soundgen
