/*
 * Pairs each voice started in the sample mixer with a shared channel state, kept in live_ under
 * the voice's id. An entry stays until its channel is stopped or update() learns that the voice
 * has ended, and each change is recorded with the sink. Starts, stops and updates first bring the
 * sink up to the poster's clock, so they take effect at the current virtual time. A one-shot timer
 * repeats update() while live_ holds anything.
 */
#include "audio/SoundMixer.h"

#include "audio/NullAudioSink.h"

#include <cmath>
#include <utility>

namespace rt {

SoundMixer::SoundMixer(TaskPoster& poster, std::unique_ptr<AudioSink> sink)
    : poster_(poster), self_(std::make_shared<SoundMixer*>(this))
{
    if (sink) {
        // A device that fails later hands over to the null sink on the movie's thread, never
        // from inside the device's own notification.
        std::weak_ptr<SoundMixer*> weak = self_;
        auto onFailure = [weak, &poster] {
            poster.post([weak] {
                if (auto self = weak.lock())
                    (*self)->useNullSink();
            });
        };
        if (sink->start(mixer_, onFailure))
            sink_ = std::move(sink);
    }
    if (!sink_) {
        useNullSink();
    } else {
        // Stays null for a real device, which is what lets useNullSink() replace it later.
        nullSink_ = dynamic_cast<NullAudioSink*>(sink_.get());
        sink_->catchUp(poster_.now());
    }
}

SoundMixer::~SoundMixer()
{
    poster_.clearTimeout(serviceTimer_);
    // Channel handles can outlive the mixer, so their states must not keep a pointer to it.
    for (auto& [id, state] : live_) {
        state->playing = false;
        state->owner = nullptr;
    }
    sink_.reset();  // the device stops pulling before the mixer goes
}

void SoundMixer::useNullSink()
{
    if (nullSink_)
        return;
    auto sink = std::make_unique<NullAudioSink>();
    sink->start(mixer_, {});
    nullSink_ = sink.get();
    sink_ = std::move(sink);
    sink_->catchUp(poster_.now());
}

SoundChannel SoundMixer::play(const QString& name, std::shared_ptr<const SoundData> data, double startMs,
                              int loops)
{
    sink_->catchUp(poster_.now());
    // Rounded to the nearest frame: 500 ms gives frame 22050.
    const auto startFrame = static_cast<std::int64_t>(std::llround(startMs * SoundData::SampleRate / 1000.0));
    auto state = std::make_shared<SoundChannel::State>();
    state->id = mixer_.start(std::move(data), startFrame, loops);
    state->sound = name;
    state->playing = true;
    state->owner = this;
    live_[state->id] = state;
    record(SoundEvent::Kind::Started, *state);
    scheduleService();
    return SoundChannel(state);
}

void SoundMixer::stopChannel(SoundChannel::State& state)
{
    sink_->catchUp(poster_.now());
    mixer_.stop(state.id);
    state.playing = false;
    record(SoundEvent::Kind::Stopped, state);
    live_.erase(state.id);  // may release `state`: nothing touches it after this
}

void SoundMixer::stopAll()
{
    sink_->catchUp(poster_.now());
    mixer_.stopAll();
    // live_ is already empty when the loop starts; the exchanged map keeps the states alive until
    // it ends.
    for (auto& [id, state] : std::exchange(live_, {})) {
        state->playing = false;
        record(SoundEvent::Kind::Stopped, *state);
    }
}

void SoundMixer::scheduleService()
{
    if (serviceTimer_ == 0)
        serviceTimer_ = poster_.setTimeout([this] {
            // Zero means no timer is pending, so update() can set the next one.
            serviceTimer_ = 0;
            update();
        }, ServiceIntervalMs);
}

void SoundMixer::update()
{
    sink_->catchUp(poster_.now());
    for (Mixer::VoiceId id : mixer_.takeEnded()) {
        auto it = live_.find(id);
        if (it == live_.end())
            continue;  // stopped after it ended on the device but before we heard of it
        // This copy keeps the state alive after the erase, which comes before the handler so that
        // a stopAll() made there no longer finds this channel.
        auto state = it->second;
        live_.erase(it);
        state->playing = false;
        record(SoundEvent::Kind::Ended, *state);
        if (state->onComplete)
            state->onComplete();  // may play or stop other sounds
    }
    // Tested after the handlers, so a sound started by one keeps the service running.
    if (!live_.empty())
        scheduleService();
}

void SoundMixer::record(SoundEvent::Kind kind, const SoundChannel::State& state)
{
    sink_->record(SoundEvent{kind, state.sound, state.id, poster_.now()});
}

}  // namespace rt
