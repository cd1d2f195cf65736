#pragma once

#include "SampleBuffer.h"

#include <string>
#include <vector>

namespace zorvik::soundgen {

// The finished sounds of the series, and the files an episode's movie takes.
class SoundLibrary {
public:
    static SampleBuffer click();
    static SampleBuffer background(int episode);
    static SampleBuffer loaderTune();

    // Writes clicksnd.flac, bgsnd.flac and loader.flac into `directory` (which must exist)
    // and returns their paths in that order.
    static std::vector<std::string> writeEpisode(int episode, const std::string& directory);
};

} // namespace zorvik::soundgen
