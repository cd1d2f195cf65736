#pragma once

#include "SampleBuffer.h"

namespace zorvik::soundgen {

// The last stage of every sound: no DC, no rumble, peaks held below full scale by a soft
// knee, and a one-shot sound opened and closed by short fades so it neither starts nor
// ends on a step. Then each kind of sound is given its place in the game's mix, which adds
// the sounds at full scale: the music keeps its loudness with its peaks held well down, and
// a hit peaks lower still, so a quick run of hits over the music's loudest passage stays
// clear of the mixer's limiter.
class Mastering {
public:
    static constexpr double Ceiling = 0.93;   // about −0.6 dBFS: nothing reaches full scale
    static constexpr double Knee = 0.72;
    static constexpr double MusicPeak = 0.44; // about −7.1 dBFS
    static constexpr double HitPeak = 0.28;   // about −11 dBFS

    // Levelled close to full scale (a sound of its own).
    static void apply(SampleBuffer& buffer);
    // Levelled, then its peaks held to MusicPeak at the same loudness.
    static void music(SampleBuffer& buffer);
    // Levelled, its sharpest peaks softened, then peaking at HitPeak.
    static void hit(SampleBuffer& buffer);

    // Holds every sample within ±ceiling by a smooth gain that dips ahead of each peak and
    // recovers over tens of milliseconds (round the seam for a loop), then lifts the whole
    // back to the loudness (RMS) it had, and again, until the peaks stay held.
    static void holdPeaks(SampleBuffer& buffer, double ceiling);
};

} // namespace zorvik::soundgen
