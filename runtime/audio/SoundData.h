#pragma once

#include <cstdint>
#include <vector>

namespace rt {

// A sound decoded once into the mixer's format: interleaved stereo float at the
// mixer's rate. Shared read-only between the library sound and the voices playing it.
struct SoundData {
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;

    std::vector<float> samples;

    std::int64_t frames() const { return static_cast<std::int64_t>(samples.size()) / Channels; }
    double lengthMs() const { return frames() * 1000.0 / SampleRate; }
};

}  // namespace rt
