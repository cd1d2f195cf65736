#pragma once

#include "SampleBuffer.h"

namespace zorvik::soundgen {

// The last stage of every sound: no DC, no rumble, peaks held below full scale by a soft
// knee, and a one-shot sound opened and closed by short fades so it neither starts nor
// ends on a step.
class Mastering {
public:
    static constexpr double Ceiling = 0.93;   // about −0.6 dBFS: nothing reaches full scale
    static constexpr double Knee = 0.72;

    static void apply(SampleBuffer& buffer);
};

} // namespace zorvik::soundgen
