#pragma once

#include "SampleBuffer.h"

namespace zorvik::soundgen {

// The last stage of every sound: no DC, no rumble, peaks held below full scale by a soft
// knee, and a one-shot sound opened and closed by short fades so it neither starts nor
// ends on a step. Then each kind of sound is given its place in the game's mix, which adds
// the sounds at full scale: the music sits at a casual game's quiet loudness with its peaks
// held well down, and a hit sounds clearly above it, so it is heard over any passage while a
// quick run of hits still leaves room below full scale.
class Mastering {
public:
    static constexpr double Ceiling = 0.93;   // about −0.6 dBFS: nothing reaches full scale
    static constexpr double Knee = 0.72;
    static constexpr double MusicLoudness = -19.0;   // LUFS as heard on both speakers
    static constexpr double MusicPeak = 0.25;        // about −12 dBFS
    static constexpr double HitLoudness = -14.0;     // its loudest 400 ms, LUFS as heard

    // Levelled close to full scale (a sound of its own).
    static void apply(SampleBuffer& buffer);
    // Levelled to MusicLoudness with its peaks held to MusicPeak.
    static void music(SampleBuffer& buffer);
    // Levelled, its sharpest peaks softened, then its loudest 400 ms at HitLoudness.
    static void hit(SampleBuffer& buffer);

    // Holds every sample within ±ceiling by a smooth gain that dips ahead of each peak and
    // recovers over tens of milliseconds (round the seam for a loop), then lifts the whole
    // back to the loudness (RMS) it had, and again, until the peaks stay held.
    static void holdPeaks(SampleBuffer& buffer, double ceiling);
};

} // namespace zorvik::soundgen
