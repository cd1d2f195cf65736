/*
 * Presents the mixer as a readable Qt stream. A read renders float frames into a reused scratch
 * buffer, then copies them or converts them to 16-bit integers.
 */
#include "audio/MixerDevice.h"

#include "audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace rt {

namespace {
int bytesPerSample(QAudioFormat::SampleFormat format)
{
    return format == QAudioFormat::Float ? int(sizeof(float)) : int(sizeof(qint16));
}
}  // namespace

MixerDevice::MixerDevice(Mixer& mixer, QAudioFormat::SampleFormat format) : mixer_(mixer), format_(format) {}

qint64 MixerDevice::bytesAvailable() const
{
    // The mix never runs dry: silence is a stream too. Offer about a second at a time.
    return qint64(SoundData::SampleRate) * SoundData::Channels * bytesPerSample(format_) + QIODevice::bytesAvailable();
}

qint64 MixerDevice::readData(char* data, qint64 maxSize)
{
    const qint64 frameBytes = qint64(SoundData::Channels) * bytesPerSample(format_);
    // Only whole frames are delivered: with 4-byte frames, a request for 4098 bytes yields 1024
    // frames, 4096 bytes.
    const qint64 frames = maxSize / frameBytes;
    if (frames <= 0)
        return 0;
    scratch_.resize(static_cast<size_t>(frames * SoundData::Channels));
    mixer_.render(scratch_.data(), frames);
    if (format_ == QAudioFormat::Float) {
        std::memcpy(data, scratch_.data(), static_cast<size_t>(frames * frameBytes));
    } else {
        for (size_t i = 0; i < scratch_.size(); ++i) {
            // Clamping first keeps the result within -32767 to 32767, so the cast can't overflow;
            // 0.5 becomes 16384.
            const auto value = static_cast<qint16>(std::lround(std::clamp(scratch_[i], -1.0f, 1.0f) * 32767.0f));
            std::memcpy(data + i * sizeof(qint16), &value, sizeof(qint16));
        }
    }
    return frames * frameBytes;
}

}  // namespace rt
