#pragma once

#include "SampleBuffer.h"

#include <string>
#include <vector>

namespace zorvik::soundgen {

// FLAC in and out, 16-bit mono. Lossless, so a loop decodes to exactly the samples that
// were written: no encoder padding to leave a gap at the seam.
class SoundFile {
public:
    struct Decoded {
        std::vector<float> samples; // mono; a multichannel file is mixed down
        int sampleRate = 0;
        int channels = 0;
    };

    // Writes through a temporary file and renames it, so a failed run leaves no half file.
    // Throws std::runtime_error naming the path.
    static void writeFlac(const std::string& path, const SampleBuffer& buffer);
    static Decoded read(const std::string& path);
};

} // namespace zorvik::soundgen
