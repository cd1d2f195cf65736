#pragma once

#include "audio/AudioSink.h"

#include <cstdint>
#include <vector>

namespace rt {

// The sink of tests, and of a program without a working audio device: time passes in the
// mixer as the movie's clock advances, nothing is heard. It remembers what played and,
// when asked to, every sample mixed.
class NullAudioSink : public AudioSink {
public:
    enum class SampleCapture { Discard, Keep };

    explicit NullAudioSink(SampleCapture capture = SampleCapture::Discard);

    bool start(Mixer& mixer, std::function<void()> onFailure) override;
    void catchUp(double nowMs) override;
    void record(const SoundEvent& event) override;

    const std::vector<SoundEvent>& events() const { return events_; }
    // Interleaved stereo at the mixer's rate, from the sink's first catch-up on
    // (empty unless SampleCapture::Keep).
    const std::vector<float>& samples() const { return samples_; }
    std::int64_t framesRendered() const { return rendered_; }

private:
    SampleCapture capture_;
    Mixer* mixer_ = nullptr;
    bool hasOrigin_ = false;
    double originMs_ = 0;
    std::int64_t rendered_ = 0;
    std::vector<SoundEvent> events_;
    std::vector<float> samples_;
};

}  // namespace rt
