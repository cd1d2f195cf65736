#pragma once

#include "audio/AudioSink.h"
#include "audio/Mixer.h"
#include "audio/SoundChannel.h"

#include "net/TaskPoster.h"

#include <map>
#include <memory>

namespace rt {

class NullAudioSink;

// The movie's sound service: starts and stops channels, stops them all, and reports each
// channel's end on the movie's thread. When the output cannot be opened, or fails while
// playing, it carries on with a null sink: the game plays on in silence.
class SoundMixer {
public:
    // How often, in virtual ms, ended channels are collected (and, without a device, how
    // often the mixer's time catches up with the movie's clock).
    static constexpr double ServiceIntervalMs = 20;

    // sink null: a null sink from the start. The poster must outlive the mixer.
    explicit SoundMixer(TaskPoster& poster, std::unique_ptr<AudioSink> sink = nullptr);
    ~SoundMixer();
    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

    SoundChannel play(const QString& name, std::shared_ptr<const SoundData> data, double startMs, int loops);
    void stopAll();

    // Brings the mixer up to the movie's clock now and reports channels that have ended
    // (this also runs by itself every ServiceIntervalMs while anything plays). A test calls
    // it before reading the null sink's samples, which otherwise stop at the last sound.
    void update();

    int playingCount() const { return static_cast<int>(live_.size()); }
    AudioSink& sink() { return *sink_; }
    // The null sink in use (from the start or after a device failure), or null while a
    // device plays.
    NullAudioSink* nullSink() { return nullSink_; }

private:
    friend class SoundChannel;
    void stopChannel(SoundChannel::State& state);
    void useNullSink();
    void scheduleService();
    void record(SoundEvent::Kind kind, const SoundChannel::State& state);

    TaskPoster& poster_;
    Mixer mixer_;
    std::unique_ptr<AudioSink> sink_;
    NullAudioSink* nullSink_ = nullptr;
    std::map<Mixer::VoiceId, std::shared_ptr<SoundChannel::State>> live_;
    TaskPoster::TimerId serviceTimer_ = 0;
    // Lets a posted fall-back notice that the mixer is gone.
    std::shared_ptr<SoundMixer*> self_;
};

}  // namespace rt
