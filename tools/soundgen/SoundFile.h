#pragma once

#include "SampleBuffer.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zorvik::soundgen {

// Ogg Vorbis out, any format the sound-file library reads in; mono. The Ogg stream records
// the exact sample count, so a loop decodes to as many samples as were written: no encoder
// padding to leave a gap at the seam.
class SoundFile {
public:
    // Vorbis quality, 0 (smallest) to 1 (best). Music at 0.4 sounds clean at our rate and
    // keeps each episode's sounds well under a megabyte; the short chime can afford more.
    static constexpr double MusicQuality = 0.4;
    static constexpr double ChimeQuality = 0.6;

    // Every file carries this stream serial, so the same sound gives the same bytes on
    // every run.
    static constexpr std::uint32_t StreamSerial = 0x5A6F5276;

    // Vorbis spreads its coding noise over the first block, so a sound whose attack comes
    // within a few milliseconds would start a few thousandths off zero: a faint tick each
    // time it is played. A one-shot sound is written after this much silence (about 12 ms
    // at our rate), which moves that noise off the opening sample. A loop gets none: its
    // start continues its end.
    static constexpr std::size_t OneShotLeadIn = 256;

    struct Decoded {
        std::vector<float> samples; // mono; a multichannel file is mixed down
        int sampleRate = 0;
        int channels = 0;
    };

    // Writes through a temporary file and renames it, so a failed run leaves no half file.
    // Throws std::runtime_error naming the path.
    // `quality` is the Vorbis quality (MusicQuality, ChimeQuality).
    static void writeOgg(const std::string& path, const SampleBuffer& buffer, double quality);
    static Decoded read(const std::string& path);
};

} // namespace zorvik::soundgen
