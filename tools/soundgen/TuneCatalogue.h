#pragma once

#include "MusicStyle.h"

#include <vector>

namespace zorvik::soundgen {

// The sounds of the series: each episode's background tune (its own key and mood, a length
// near the episode's original), the loader tune and the click, all from fixed seeds.
class TuneCatalogue {
public:
    static constexpr int SampleRate = 22050;
    static constexpr double ClickSeconds = 0.8;
    static constexpr std::uint64_t ClickSeed = 0x5EED0C11;

    static const std::vector<int>& episodes();
    // Throws std::invalid_argument for an episode the series does not have.
    static MusicStyle background(int episode);
    static MusicStyle loader();
};

} // namespace zorvik::soundgen
