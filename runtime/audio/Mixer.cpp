/*
 * Keeps a list of voices behind one mutex and adds them into a buffer as rendering asks for
 * frames. Starting or stopping only edits a voice's counters; its position, repetitions and fades
 * move on in the render pass, which also drops finished voices. Ids of voices that ran out gather
 * in a second list until the owner collects them, so no callback runs under the lock.
 */
#include "audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rt {

Mixer::VoiceId Mixer::start(std::shared_ptr<const SoundData> data, std::int64_t startFrame, std::int64_t plays)
{
    std::lock_guard lock(mutex_);
    const VoiceId id = nextId_++;
    // A negative start becomes 0 and fewer than one play becomes 1. A start past the end is
    // accepted here and ends at the next render.
    startFrame = std::max<std::int64_t>(startFrame, 0);
    Voice voice{id, std::move(data), startFrame, startFrame, std::max<std::int64_t>(plays, 1)};
    voice.fadeIn = FadeFrames;
    voices_.push_back(std::move(voice));
    return id;
}

void Mixer::stop(VoiceId id)
{
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        // Only a voice not yet stopped is touched, so a second stop can't restart the fade.
        if (v.id == id && v.fadeOut < 0)
            v.fadeOut = StopFadeFrames;
    }
}

void Mixer::stopAll()
{
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.fadeOut < 0)
            v.fadeOut = StopFadeFrames;
    }
}

void Mixer::render(float* out, std::int64_t frames)
{
    std::lock_guard lock(mutex_);
    if (out)
        std::fill(out, out + frames * SoundData::Channels, 0.0f);
    for (auto it = voices_.begin(); it != voices_.end();) {
        const Outcome outcome = advance(*it, out, frames);
        if (outcome == Outcome::Playing) {
            ++it;
            continue;
        }
        // A voice that faded out is dropped without a report, but one that reaches its last end
        // during the fade still counts as ended.
        if (outcome == Outcome::Ended)
            ended_.push_back(it->id);
        it = voices_.erase(it);
    }
    if (out)
        std::transform(out, out + frames * SoundData::Channels, out,
                       [](float sample) { return limit(sample * MixGain); });
}

// Moves one voice on by `frames`, adding its samples to out when there is one: whole
// repetitions, a fade-in at its start, and a fade-out once stopped.
Mixer::Outcome Mixer::advance(Voice& v, float* out, std::int64_t frames)
{
    const std::int64_t end = v.data->frames();
    const std::int64_t loopLength = end - v.startFrame;
    // Without this check a zero-length loop would spin once per play, and a negative one would
    // step backwards.
    if (loopLength <= 0)
        return Outcome::Ended;  // started at or past its end: nothing to play
    const bool stopped = v.fadeOut >= 0;
    if (stopped)
        frames = std::min(frames, v.fadeOut);  // a stopped voice sounds only while it fades
    std::int64_t done = 0;
    while (done < frames) {
        const std::int64_t n = std::min(end - v.position, frames - done);
        if (out) {
            const float* from = v.data->samples.data() + v.position * SoundData::Channels;
            float* to = out + done * SoundData::Channels;
            if (v.fadeIn == 0 && !stopped) {
                for (std::int64_t i = 0; i < n * SoundData::Channels; ++i)
                    to[i] += from[i];
            } else {
                for (std::int64_t f = 0; f < n; ++f) {
                    float gain = 1.0f;
                    // With 220 fade frames the gain climbs from 1/221 to 220/221. If 100 were
                    // played in an earlier call, this one resumes at 101/221.
                    if (f < v.fadeIn)
                        gain = float(FadeFrames - v.fadeIn + f + 1) / float(FadeFrames + 1);
                    // fadeOut is lowered only after the loop, so the frames already done are
                    // subtracted here.
                    if (stopped)
                        gain *= float(v.fadeOut - done - f) / float(StopFadeFrames + 1);
                    for (int c = 0; c < SoundData::Channels; ++c)
                        to[f * SoundData::Channels + c] += from[f * SoundData::Channels + c] * gain;
                }
            }
        }
        v.fadeIn = std::max<std::int64_t>(0, v.fadeIn - n);
        v.position += n;
        done += n;
        if (v.position < end)
            continue;
        if (--v.playsLeft == 0)
            return Outcome::Ended;
        v.position = v.startFrame;
        // For example, a 10-frame loop with 100 plays moved on by 95 frames: the first pass leaves
        // 85 frames and 99 plays, 8 repetitions are skipped, and the loop finishes the last 5
        // frames with 91 plays left.
        if (!out && !stopped) {
            // Skip whole repetitions at once; the last one is left to the loop to finish.
            const std::int64_t whole = std::min((frames - done) / loopLength, v.playsLeft - 1);
            v.playsLeft -= whole;
            done += whole * loopLength;
            v.fadeIn = std::max<std::int64_t>(0, v.fadeIn - whole * loopLength);
        }
    }
    if (stopped) {
        v.fadeOut -= done;
        if (v.fadeOut <= 0)
            return Outcome::FadedOut;
    }
    return Outcome::Playing;
}

std::vector<Mixer::VoiceId> Mixer::takeEnded()
{
    std::lock_guard lock(mutex_);
    return std::exchange(ended_, {});
}

int Mixer::voiceCount() const
{
    std::lock_guard lock(mutex_);
    // Voices still fading out are counted too.
    return static_cast<int>(voices_.size());
}

float Mixer::limit(float sample)
{
    const float magnitude = std::fabs(sample);
    if (magnitude <= LimiterKnee)
        return sample;
    // Continues the straight line at the knee and approaches full scale without reaching it.
    const float room = 1.0f - LimiterKnee;
    // A sum of 1.0 gives 0.9 + 0.1 * tanh(1), about 0.976.
    const float bent = LimiterKnee + room * std::tanh((magnitude - LimiterKnee) / room);
    return std::copysign(bent, sample);
}

}  // namespace rt
