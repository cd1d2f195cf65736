#pragma once

#include "audio/SoundData.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace rt {

// Sums the playing voices into one stereo float stream. The movie thread starts and stops
// voices; the audio device's thread pulls samples. Both meet only here, behind one lock.
class Mixer {
public:
    using VoiceId = std::uint64_t;  // ids start at 1

    // plays: how many times the sound is played from startFrame to its end (at least 1).
    VoiceId start(std::shared_ptr<const SoundData> data, std::int64_t startFrame, std::int64_t plays);
    void stop(VoiceId id);  // an unknown or ended voice is ignored
    void stopAll();

    // Produces the next `frames` frames. With out == nullptr the voices only move on (time
    // passes with nobody listening), which costs next to nothing even for long spans.
    void render(float* out, std::int64_t frames);

    // Voices that played to their end since the last call, in the order they ended.
    std::vector<VoiceId> takeEnded();
    int voiceCount() const;

    // Sums above this level are bent smoothly towards full scale instead of clipping.
    static constexpr float LimiterKnee = 0.8f;
    static float limit(float sample);

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const SoundData> data;
        std::int64_t startFrame;
        std::int64_t position;
        std::int64_t playsLeft;
    };
    static bool advance(Voice& voice, float* out, std::int64_t frames);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::vector<VoiceId> ended_;
    VoiceId nextId_ = 1;
};

}  // namespace rt
