#include "audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rt {

Mixer::VoiceId Mixer::start(std::shared_ptr<const SoundData> data, std::int64_t startFrame, std::int64_t plays)
{
    std::lock_guard lock(mutex_);
    const VoiceId id = nextId_++;
    startFrame = std::max<std::int64_t>(startFrame, 0);
    voices_.push_back(Voice{id, std::move(data), startFrame, startFrame, std::max<std::int64_t>(plays, 1)});
    return id;
}

void Mixer::stop(VoiceId id)
{
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void Mixer::stopAll()
{
    std::lock_guard lock(mutex_);
    voices_.clear();
}

void Mixer::render(float* out, std::int64_t frames)
{
    std::lock_guard lock(mutex_);
    if (out)
        std::fill(out, out + frames * SoundData::Channels, 0.0f);
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (advance(*it, out, frames)) {
            ended_.push_back(it->id);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
    if (out)
        std::transform(out, out + frames * SoundData::Channels, out, limit);
}

// Moves one voice on by `frames`, adding its samples to out when there is one.
// Returns true when the voice has played its last repetition.
bool Mixer::advance(Voice& v, float* out, std::int64_t frames)
{
    const std::int64_t end = v.data->frames();
    const std::int64_t loopLength = end - v.startFrame;
    if (loopLength <= 0)
        return true;  // started at or past its end: nothing to play
    std::int64_t done = 0;
    while (done < frames) {
        const std::int64_t n = std::min(end - v.position, frames - done);
        if (out) {
            const float* from = v.data->samples.data() + v.position * SoundData::Channels;
            float* to = out + done * SoundData::Channels;
            for (std::int64_t i = 0; i < n * SoundData::Channels; ++i)
                to[i] += from[i];
        }
        v.position += n;
        done += n;
        if (v.position < end)
            continue;
        if (--v.playsLeft == 0)
            return true;
        v.position = v.startFrame;
        if (!out) {
            // Skip whole repetitions at once; the last one is left to the loop to finish.
            const std::int64_t whole = std::min((frames - done) / loopLength, v.playsLeft - 1);
            v.playsLeft -= whole;
            done += whole * loopLength;
        }
    }
    return false;
}

std::vector<Mixer::VoiceId> Mixer::takeEnded()
{
    std::lock_guard lock(mutex_);
    return std::exchange(ended_, {});
}

int Mixer::voiceCount() const
{
    std::lock_guard lock(mutex_);
    return static_cast<int>(voices_.size());
}

float Mixer::limit(float sample)
{
    const float magnitude = std::fabs(sample);
    if (magnitude <= LimiterKnee)
        return sample;
    // Continues the straight line at the knee and approaches full scale without reaching it.
    const float room = 1.0f - LimiterKnee;
    const float bent = LimiterKnee + room * std::tanh((magnitude - LimiterKnee) / room);
    return std::copysign(bent, sample);
}

}  // namespace rt
