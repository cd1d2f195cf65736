#pragma once

#include "audio/SoundEvent.h"

#include <functional>

namespace rt {

class Mixer;

// Where the mixer's samples go: the audio device, or nowhere (the null sink).
class AudioSink {
public:
    virtual ~AudioSink() = default;

    // Begins taking samples from the mixer. Returns false when the output cannot be
    // opened; onFailure is called (on the movie's thread) if it fails later.
    virtual bool start(Mixer& mixer, std::function<void()> onFailure) = 0;

    // Called on the movie's thread before every change to the mixer and at every service
    // tick. A sink without a device lets the mixer's time follow the movie's clock here.
    virtual void catchUp(double nowMs) { (void)nowMs; }

    // Told of every start, stop and end of a sound.
    virtual void record(const SoundEvent& event) { (void)event; }
};

}  // namespace rt
