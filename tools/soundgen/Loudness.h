#pragma once

#include <vector>

namespace zorvik::soundgen {

// Loudness as a listener hears it (ITU-R BS.1770: K-weighted, gated), of a mono sound played
// on both speakers of a stereo pair, which is how the game plays every sound: 3 LU louder
// than the same samples on one speaker.
class Loudness {
public:
    // The loudness over the whole sound, in LUFS (gated: silence does not count).
    // `loop` measures a loop round its seam, as it is heard over and over.
    static double integrated(const std::vector<float>& mono, int sampleRate, bool loop = false);
    // The loudness of every 400 ms window, 100 ms apart, in LUFS.
    static std::vector<double> momentary(const std::vector<float>& mono, int sampleRate, bool loop = false);
    // The loudest 400 ms.
    static double maxMomentary(const std::vector<float>& mono, int sampleRate, bool loop = false);

    // A 0 dBFS sine of 1 kHz on one speaker reads −3.01 LUFS; on both, as here, 0.
    static constexpr double BothSpeakers = 3.0103;
};

} // namespace zorvik::soundgen
