#pragma once

#include <cstddef>
#include <vector>

namespace zorvik::soundgen {

enum class PlayMode {
    Loop,    // the end joins the start: what rings past the end sounds at the start
    OneShot, // played once: what rings past the end is cut
};

// Mono samples at a fixed rate. In Loop mode every write wraps round, so a tune rendered
// into it is exactly what a player hears when it loops the file: no seam to hide.
class SampleBuffer {
public:
    SampleBuffer(std::size_t frames, int sampleRate, PlayMode mode)
        : samples_(frames, 0.0f), sampleRate_(sampleRate), mode_(mode) {}

    void add(long long index, float value)
    {
        const long long n = static_cast<long long>(samples_.size());
        if (mode_ == PlayMode::Loop) {
            index %= n;
            if (index < 0)
                index += n;
        } else if (index < 0 || index >= n) {
            return;
        }
        samples_[std::size_t(index)] += value;
    }

    int sampleRate() const { return sampleRate_; }
    PlayMode mode() const { return mode_; }
    std::size_t size() const { return samples_.size(); }
    std::vector<float>& samples() { return samples_; }
    const std::vector<float>& samples() const { return samples_; }

private:
    std::vector<float> samples_;
    int sampleRate_;
    PlayMode mode_;
};

} // namespace zorvik::soundgen
