#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorvik::soundgen {

namespace {

struct Biquad {
    double b0, b1, b2, a1, a2;   // normalised by a0
    double z1 = 0, z2 = 0;
    double run(double x)
    {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two stages of the K-weighting, for any sample rate: a high shelf of about +4 dB above
// 1.5 kHz (the head) and a high-pass below about 40 Hz.
std::vector<double> kWeighted(const std::vector<float>& x, int sampleRate, bool loop)
{
    const double pi = std::numbers::pi;
    // Both from their analogue prototypes through the bilinear transform, which gives the
    // standard's own coefficients at 48 kHz.
    Biquad shelf{}, highPass{};
    {
        const double gainDb = 3.999843853973347, q = 0.7071752369554196, fc = 1681.974450955533;
        const double K = std::tan(pi * fc / sampleRate), vh = std::pow(10.0, gainDb / 20), vb = std::pow(vh, 0.4996667741545416);
        const double a0 = 1 + K / q + K * K;
        shelf.b0 = (vh + vb * K / q + K * K) / a0;
        shelf.b1 = 2 * (K * K - vh) / a0;
        shelf.b2 = (vh - vb * K / q + K * K) / a0;
        shelf.a1 = 2 * (K * K - 1) / a0;
        shelf.a2 = (1 - K / q + K * K) / a0;
    }
    {
        const double q = 0.5003270373238773, fc = 38.13547087602444;
        const double K = std::tan(pi * fc / sampleRate);
        const double a0 = 1 + K / q + K * K;
        highPass.b0 = 1;
        highPass.b1 = -2;
        highPass.b2 = 1;
        highPass.a1 = 2 * (K * K - 1) / a0;
        highPass.a2 = (1 - K / q + K * K) / a0;
    }
    std::vector<double> out(x.size());
    // Round a loop the filters run a lap first, so the start hears the end before it.
    for (int lap = loop ? 0 : 1; lap < 2; ++lap)
        for (std::size_t i = 0; i < x.size(); ++i)
            out[i] = highPass.run(shelf.run(x[i]));
    return out;
}

double toLufs(double meanSquare)
{
    return -0.691 + 10 * std::log10(std::max(meanSquare, 1e-20)) + Loudness::BothSpeakers;
}

// Mean squares of the K-weighted sound over 400 ms windows, 100 ms apart.
std::vector<double> blockPowers(const std::vector<float>& mono, int sampleRate, bool loop)
{
    const std::vector<double> k = kWeighted(mono, sampleRate, loop);
    const std::size_t window = std::size_t(0.4 * sampleRate), hop = std::size_t(0.1 * sampleRate);
    std::vector<double> powers;
    if (k.empty())
        return powers;
    const std::size_t n = k.size();
    const std::size_t last = loop ? n : (n >= window ? n - window + 1 : 1);
    for (std::size_t start = 0; start < last; start += hop) {
        double sum = 0;
        const std::size_t length = loop ? window : std::min(window, n - start);
        for (std::size_t i = 0; i < length; ++i) {
            const double v = k[(start + i) % n];
            sum += v * v;
        }
        powers.push_back(sum / double(window));
    }
    return powers;
}

} // namespace

std::vector<double> Loudness::momentary(const std::vector<float>& mono, int sampleRate, bool loop)
{
    std::vector<double> out;
    for (double p : blockPowers(mono, sampleRate, loop))
        out.push_back(toLufs(p));
    return out;
}

double Loudness::maxMomentary(const std::vector<float>& mono, int sampleRate, bool loop)
{
    const auto m = momentary(mono, sampleRate, loop);
    return m.empty() ? -200.0 : *std::max_element(m.begin(), m.end());
}

double Loudness::integrated(const std::vector<float>& mono, int sampleRate, bool loop)
{
    const auto powers = blockPowers(mono, sampleRate, loop);
    auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (double p : powers)
            if (toLufs(p) > gate) {
                sum += p;
                ++count;
            }
        return count ? sum / count : 0.0;
    };
    const double absolute = gatedMean(-70.0);
    if (absolute <= 0)
        return -200.0;
    return toLufs(gatedMean(toLufs(absolute) - 10.0));
}

} // namespace zorvik::soundgen
