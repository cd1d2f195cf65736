#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace rt {

class SoundMixer;

// The handle play() returns. Copies share one channel; a default channel plays nothing.
class SoundChannel {
public:
    SoundChannel() = default;

    // Silences the channel at once. Stopping twice, or after the end, does nothing.
    void stop();
    // True from play() until stop(), stopAll() or the reported end of the last repetition.
    bool isPlaying() const;
    // Runs on the movie's thread when the sound has played to its end (never after a stop).
    void onSoundComplete(std::function<void()> handler);

    QString soundName() const;
    std::uint64_t id() const;

private:
    friend class SoundMixer;
    struct State {
        std::uint64_t id = 0;
        QString sound;
        bool playing = false;
        SoundMixer* owner = nullptr;
        std::function<void()> onComplete;
    };
    explicit SoundChannel(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::shared_ptr<State> state_;
};

}  // namespace rt
