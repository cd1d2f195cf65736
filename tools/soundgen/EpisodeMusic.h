#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zorvik::soundgen {

// The `music` settings of every episode's package (content/epN/episode.json): the mood, the
// seed its notes grow from and the loop's length. The build reads them from the packages when
// it configures (tools/soundgen/CMakeLists.txt), so the package is the one place that chooses
// an episode's tune.
struct EpisodeMusic {
    int episode = 0;
    std::string theme;
    std::uint64_t seed = 0;
    double seconds = 0;

    static const std::vector<EpisodeMusic>& all();
};

} // namespace zorvik::soundgen
