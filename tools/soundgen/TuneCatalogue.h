#pragma once

#include "MusicStyle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zorvik::soundgen {

// The sounds of the series: the moods a background tune can have, each episode's tune (the mood,
// seed and length its package's music settings name), the loader tune and the click, all from
// fixed seeds.
class TuneCatalogue {
public:
    static constexpr int SampleRate = 44100;   // the mixer's own rate: nothing is resampled at load
    static constexpr double ClickSeconds = 0.8;
    static constexpr std::uint64_t ClickSeed = 0x5EED0C11;

    static const std::vector<int>& episodes();
    // A mood fitting a theme's pictures: "frost" (ice and snow), "jungle", "meadow",
    // "nightCity", "desert", "reef" or "autumn" (an autumn village); a loop of `seconds`
    // whose notes grow from `seed`. Throws std::invalid_argument for another theme.
    static MusicStyle mood(const std::string& theme, std::uint64_t seed, double seconds);
    // The tune episode's package chooses. Throws std::invalid_argument for an episode the
    // series does not have.
    static MusicStyle background(int episode);
    static MusicStyle loader();
};

} // namespace zorvik::soundgen
