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
    // A stopped voice fades out over StopFadeFrames; an unknown or ended voice is ignored.
    void stop(VoiceId id);
    void stopAll();

    // Produces the next `frames` frames. With out == nullptr the voices only move on (time
    // passes with nobody listening), which costs next to nothing even for long spans.
    void render(float* out, std::int64_t frames);

    // Voices that played to their end since the last call, in the order they ended.
    std::vector<VoiceId> takeEnded();
    int voiceCount() const;

    // The sum is mixed at full scale. The sounds leave the room themselves: the music is
    // stored with its peaks held near -6 dBFS at its full loudness and a hit peaks near
    // -10 dBFS, so five hits four a second over the music's loudest passage stay under the
    // limiter's knee.
    static constexpr float MixGain = 1.0f;
    // Sums above this level are bent smoothly towards full scale instead of clipping.
    static constexpr float LimiterKnee = 0.9f;
    static float limit(float sample);
    // Every start fades in over FadeFrames (5 ms), from the first sample too: a waveform that
    // does not begin at zero would otherwise jump out of silence, which clicks.
    static constexpr std::int64_t FadeFrames = SoundData::SampleRate / 200;
    // A stopped voice fades out over StopFadeFrames (250 ms): a stop ends the note gently
    // instead of cutting it.
    static constexpr std::int64_t StopFadeFrames = SoundData::SampleRate / 4;

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const SoundData> data;
        std::int64_t startFrame;
        std::int64_t position;
        std::int64_t playsLeft;
        std::int64_t fadeIn = 0;    // frames of its fade-in still to play
        std::int64_t fadeOut = -1;  // stopped: frames of its fade-out still to play
    };
    enum class Outcome { Playing, Ended, FadedOut };
    static Outcome advance(Voice& voice, float* out, std::int64_t frames);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::vector<VoiceId> ended_;
    VoiceId nextId_ = 1;
};

}  // namespace rt
