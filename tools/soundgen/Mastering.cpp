#include "Mastering.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace zorvik::soundgen {

namespace {

void removeDc(SampleBuffer& buffer)
{
    auto& x = buffer.samples();
    const int sr = buffer.sampleRate();
    // A 20 Hz high-pass. Round a loop it runs two laps so the start continues the end.
    const double a = 1.0 / (1.0 + 2.0 * M_PI * 20.0 / sr);
    const int laps = buffer.mode() == PlayMode::Loop ? 2 : 1;
    double prevIn = buffer.mode() == PlayMode::Loop ? x.back() : 0.0;
    double out = 0.0;
    std::vector<float> filtered(x.size());
    for (int lap = 0; lap < laps; ++lap) {
        for (std::size_t i = 0; i < x.size(); ++i) {
            out = a * (out + x[i] - prevIn);
            prevIn = x[i];
            filtered[i] = float(out);
        }
    }
    x.swap(filtered);
    // Whatever offset is left (the filter's own, rounding) is taken out exactly.
    const double mean = std::accumulate(x.begin(), x.end(), 0.0) / double(x.size());
    for (float& v : x)
        v = float(v - mean);
}

} // namespace

void Mastering::apply(SampleBuffer& buffer)
{
    auto& x = buffer.samples();
    if (x.empty())
        return;
    removeDc(buffer);

    // Level: the loudest 0.02 % of samples may go into the knee; everything else stays linear.
    std::vector<float> magnitudes(x.size());
    std::transform(x.begin(), x.end(), magnitudes.begin(), [](float v) { return std::abs(v); });
    const std::size_t at = std::min(magnitudes.size() - 1, std::size_t(double(magnitudes.size()) * 0.9998));
    std::nth_element(magnitudes.begin(), magnitudes.begin() + std::ptrdiff_t(at), magnitudes.end());
    const double loud = std::max(1e-9, double(magnitudes[at]));
    const double gain = Knee / loud;
    const double room = Ceiling - Knee;
    for (float& v : x) {
        const double y = v * gain;
        const double m = std::abs(y);
        const double shaped = m <= Knee ? m : Knee + room * std::tanh((m - Knee) / room);
        v = float(std::copysign(shaped, y));
    }

    if (buffer.mode() == PlayMode::OneShot) {
        const int sr = buffer.sampleRate();
        const std::size_t fadeIn = std::min(x.size(), std::size_t(0.003 * sr));
        const std::size_t fadeOut = std::min(x.size(), std::size_t(0.04 * sr));
        for (std::size_t i = 0; i < fadeIn; ++i)
            x[i] *= float(double(i) / fadeIn);
        for (std::size_t i = 0; i < fadeOut; ++i)
            x[x.size() - 1 - i] *= float(double(i) / fadeOut);
    }
}

} // namespace zorvik::soundgen
