#pragma once

#include "audio/SoundData.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace rt {

// Decodes a sound file held in memory (FLAC, Ogg Vorbis, WAV and the other formats the
// sound-file library reads) and converts it to the mixer's rate and channel layout.
class SoundDecoder {
public:
    // Returns null when the bytes are not a sound the library can read; error says why.
    static std::shared_ptr<const SoundData> decode(const QByteArray& bytes, QString* error = nullptr);

    // Converts interleaved float frames of any rate and channel count to the mixer's format.
    // Mono goes to both sides; of more than two channels the first two are kept.
    static std::vector<float> toMixerFormat(const std::vector<float>& interleaved, int channels,
                                            int sampleRate);
};

}  // namespace rt
