/*
 * Drives the mixer from the caller's clock instead of a device. Each catch-up renders the frames
 * due since the last one, kept or discarded, and sound events are logged in order.
 */
#include "audio/NullAudioSink.h"

#include "audio/Mixer.h"

#include <cmath>

namespace rt {

NullAudioSink::NullAudioSink(SampleCapture capture) : capture_(capture) {}

bool NullAudioSink::start(Mixer& mixer, std::function<void()>)
{
    mixer_ = &mixer;
    return true;
}

void NullAudioSink::catchUp(double nowMs)
{
    if (!mixer_)
        return;
    // The first call only sets the origin, so it renders nothing.
    if (!hasOrigin_) {
        hasOrigin_ = true;
        originMs_ = nowMs;
    }
    // Frames are counted from the origin, so rounding never drifts however often we are called.
    const auto due = static_cast<std::int64_t>(std::floor((nowMs - originMs_) * SoundData::SampleRate / 1000.0));
    // Zero or negative when the clock has not moved a whole frame or has gone back; the count then
    // stays put.
    const std::int64_t frames = due - rendered_;
    if (frames <= 0)
        return;
    if (capture_ == SampleCapture::Keep) {
        const size_t at = samples_.size();
        samples_.resize(at + static_cast<size_t>(frames) * SoundData::Channels);
        mixer_->render(samples_.data() + at, frames);
    } else {
        mixer_->render(nullptr, frames);
    }
    rendered_ = due;
}

void NullAudioSink::record(const SoundEvent& event) { events_.push_back(event); }

}  // namespace rt
