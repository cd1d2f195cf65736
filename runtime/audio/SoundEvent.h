#pragma once

#include <QString>

#include <cstdint>

namespace rt {

// One line of what the sound output was asked to do, kept by the null sink for tests.
struct SoundEvent {
    enum class Kind {
        Started,  // play() was called
        Stopped,  // stopped by channel.stop() or stopAll() before its end
        Ended,    // played its last repetition to the end
    };
    Kind kind;
    QString sound;          // the library sound's name
    std::uint64_t channel;  // the voice id in the mixer
    double atMs;            // the movie's virtual time when it happened (Ended: when reported)

    bool operator==(const SoundEvent&) const = default;
};

}  // namespace rt
