/*
 * A handle onto a channel's playback state: without one, calls do nothing or return false, an
 * empty name or 0, and stop() reaches the owner only while playing.
 */
#include "audio/SoundChannel.h"

#include "audio/SoundMixer.h"

namespace rt {

void SoundChannel::stop()
{
    if (state_ && state_->playing && state_->owner)
        state_->owner->stopChannel(*state_);
}

bool SoundChannel::isPlaying() const { return state_ && state_->playing; }

void SoundChannel::onSoundComplete(std::function<void()> handler)
{
    if (state_)
        state_->onComplete = std::move(handler);
}

QString SoundChannel::soundName() const { return state_ ? state_->sound : QString(); }

std::uint64_t SoundChannel::id() const { return state_ ? state_->id : 0; }

}  // namespace rt
