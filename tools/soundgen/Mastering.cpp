#include "Mastering.h"

#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace zorvik::soundgen {

namespace {

// A hit's sharpest peaks are brought this far down before it is scaled to its loudness, so it
// keeps more of its loudness at the lower peak.
constexpr double HitSoftening = 0.55;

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

double rms(const std::vector<float>& x)
{
    double sum = 0.0;
    for (float v : x)
        sum += double(v) * v;
    return std::sqrt(sum / double(x.size()));
}

double peak(const std::vector<float>& x)
{
    double most = 0.0;
    for (float v : x)
        most = std::max(most, double(std::abs(v)));
    return most;
}

// One pass of the limiter: the gain each sample needs to stay within the ceiling, taken as
// the least over a few milliseconds either side and averaged over as many (so it dips
// smoothly ahead of a peak and never above what any sample needs), then let back up slowly.
void limit(SampleBuffer& buffer, double ceiling)
{
    auto& x = buffer.samples();
    const long long n = static_cast<long long>(x.size());
    const bool loop = buffer.mode() == PlayMode::Loop;
    const long long w = std::max(1LL, std::llround(0.0025 * buffer.sampleRate()));
    auto at = [&](long long i) -> long long {
        if (loop)
            return ((i % n) + n) % n;
        return std::clamp(i, 0LL, n - 1);
    };

    // The least gain needed within w of each sample (most samples need none).
    std::vector<double> least(x.size(), 1.0);
    for (long long i = 0; i < n; ++i) {
        const double m = std::abs(x[std::size_t(i)]);
        if (m <= ceiling)
            continue;
        const double g = ceiling / m;
        for (long long j = i - w; j <= i + w; ++j) {
            if (!loop && (j < 0 || j >= n))
                continue;
            double& l = least[std::size_t(at(j))];
            l = std::min(l, g);
        }
    }
    // Averaged over the same width: each average is of values no greater than the gain
    // its own sample needs.
    std::vector<double> smooth(x.size());
    double sum = 0.0;
    for (long long j = -w; j <= w; ++j)
        sum += least[std::size_t(at(j))];
    for (long long i = 0; i < n; ++i) {
        smooth[std::size_t(i)] = sum / double(2 * w + 1);
        sum += least[std::size_t(at(i + w + 1))] - least[std::size_t(at(i - w))];
    }
    // The gain comes back up over about 50 ms; round a loop it runs two laps so its start
    // continues its end.
    const double release = 1.0 - std::exp(-1.0 / (0.05 * buffer.sampleRate()));
    double gain = 1.0;
    for (int lap = 0; lap < (loop ? 2 : 1); ++lap) {
        for (long long i = 0; i < n; ++i) {
            gain = std::min(smooth[std::size_t(i)], gain + (1.0 - gain) * release);
            if (lap == (loop ? 1 : 0))
                x[std::size_t(i)] = float(x[std::size_t(i)] * gain);
        }
    }
}

} // namespace

void Mastering::holdPeaks(SampleBuffer& buffer, double ceiling)
{
    auto& x = buffer.samples();
    if (x.empty())
        return;
    const double loudness = rms(x);
    for (int round = 0; round < 4; ++round) {
        limit(buffer, ceiling);
        const double lift = loudness / std::max(1e-12, rms(x));
        for (float& v : x)
            v = float(v * lift);
    }
    limit(buffer, ceiling);
}

namespace {

void scaleBy(SampleBuffer& buffer, double gain)
{
    for (float& v : buffer.samples())
        v = float(v * gain);
}

double decibels(double lu) { return std::pow(10.0, lu / 20.0); }

} // namespace

namespace {

// One second-order filter section (the audio cookbook's forms), run over a buffer; round a
// loop it runs a lap first, so the start continues the end.
struct Section {
    double b0, b1, b2, a1, a2;

    static Section highPass(double hz, double q, int rate)
    {
        const double w = 2 * M_PI * hz / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
        return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
    }
    static Section shelf(double hz, double gainDb, bool high, int rate)
    {
        const double A = std::pow(10.0, gainDb / 40), w = 2 * M_PI * hz / rate, c = std::cos(w);
        const double alpha = std::sin(w) / 2 * std::sqrt(2.0);   // slope 1
        const double k = 2 * std::sqrt(A) * alpha, s = high ? 1 : -1;
        const double a0 = (A + 1) - s * (A - 1) * c + k;
        return {A * ((A + 1) + s * (A - 1) * c + k) / a0, -2 * s * A * ((A - 1) + s * (A + 1) * c) / a0,
                A * ((A + 1) + s * (A - 1) * c - k) / a0, 2 * s * ((A - 1) - s * (A + 1) * c) / a0,
                ((A + 1) - s * (A - 1) * c - k) / a0};
    }

    void run(SampleBuffer& buffer) const
    {
        auto& x = buffer.samples();
        std::vector<float> out(x.size());
        double z1 = 0, z2 = 0;
        for (int lap = buffer.mode() == PlayMode::Loop ? 0 : 1; lap < 2; ++lap)
            for (std::size_t i = 0; i < x.size(); ++i) {
                const double y = b0 * x[i] + z1;
                z1 = b1 * x[i] - a1 * y + z2;
                z2 = b2 * x[i] - a2 * y;
                out[i] = float(y);
            }
        x.swap(out);
    }
};

} // namespace

void Mastering::music(SampleBuffer& buffer)
{
    // The tone of small speakers in mind: nothing below about 40 Hz, less weight in the low
    // end, a little air on top.
    const int rate = buffer.sampleRate();
    Section::highPass(40, 0.7, rate).run(buffer);
    Section::shelf(200, -3, false, rate).run(buffer);
    Section::shelf(7000, 3, true, rate).run(buffer);
    apply(buffer);
    if (buffer.samples().empty())
        return;
    const bool loop = buffer.mode() == PlayMode::Loop;
    // Brought to its loudness, its few highest peaks held, then set to the loudness exactly.
    for (int round = 0; round < 2; ++round) {
        scaleBy(buffer, decibels(MusicLoudness - Loudness::integrated(buffer.samples(), buffer.sampleRate(), loop)));
        holdPeaks(buffer, MusicPeak);
    }
}

void Mastering::hit(SampleBuffer& buffer)
{
    apply(buffer);
    auto& x = buffer.samples();
    if (x.empty())
        return;
    limit(buffer, HitSoftening * peak(x));
    scaleBy(buffer, decibels(HitLoudness - Loudness::maxMomentary(x, buffer.sampleRate())));
}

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
