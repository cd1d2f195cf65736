/*
 * Measures how well a sound loops by comparing its seam, where the last sample meets the first,
 * with what happens elsewhere in the sound. seamStep does this on the raw samples, while
 * seamSpectrum compares the spectra of neighbouring windows. Spectra come from powerSpectrum,
 * which applies a Hann window and runs the in-place FFT, so window lengths must be powers of two.
 * Apart from peak, the sample functions expect a sound long enough for what they read.
 */
#include "LoopMetrics.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numeric>

namespace LoopMetrics {

namespace {

// In-place radix-2 FFT; the size must be a power of two.
void fft(std::vector<std::complex<double>>& a)
{
    const std::size_t n = a.size();
    // Puts the input in bit-reversed order, which the in-place passes below rely on. j counts with
    // the carry running down from the top bit: for n = 8 it goes 0, 4, 2, 6, 1, 5, 3, 7.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        // Swapping only when i < j exchanges each pair once; without the test the second visit
        // would undo the first.
        if (i < j)
            std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2.0 * M_PI / double(len);
        const std::complex<double> w(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> wk(1.0, 0.0);
            for (std::size_t k = 0; k < len / 2; ++k) {
                const auto u = a[i + k];
                const auto v = a[i + k + len / 2] * wk;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                wk *= w;
            }
        }
    }
}

// Power spectrum of `window` samples starting at `start`, read round the loop.
std::vector<double> powerSpectrum(const std::vector<float>& x, long long start, int window)
{
    std::vector<std::complex<double>> a(static_cast<std::size_t>(window));
    const long long n = static_cast<long long>(x.size());
    for (int i = 0; i < window; ++i) {
        // The remainder keeps the sign of a negative start, hence the correction: with n = 44100,
        // index -1024 becomes 43076.
        long long k = (start + i) % n;
        if (k < 0)
            k += n;
        const double hann = 0.5 - 0.5 * std::cos(2.0 * M_PI * i / (window - 1));
        a[std::size_t(i)] = x[std::size_t(k)] * hann;
    }
    fft(a);
    // The input is real, so the upper half of the spectrum mirrors the lower and is dropped.
    std::vector<double> power(std::size_t(window / 2));
    for (std::size_t i = 0; i < power.size(); ++i)
        power[i] = std::norm(a[i]);
    return power;
}

// Compared over the band that carries the music's notes and body (60 Hz to 6 kHz, where
// 1024 samples resolve them); cymbal hiss above would swamp the measure with its own
// coming and going. Bins are floored at −80 dB of a full-scale sine, so silence compares
// as very quiet rather than −∞.
double logSpectralDistance(const std::vector<double>& a, const std::vector<double>& b, int sampleRate)
{
    // The spectra hold half a window, so twice their size is the FFT length. At 44100 Hz and 1024
    // samples a bin is about 43 Hz wide and the loop covers bins 1 to 138.
    const double binHz = double(sampleRate) / (2.0 * double(a.size()));
    const auto first = std::size_t(60.0 / binHz);
    const auto last = std::min(a.size(), std::size_t(6000.0 / binHz));
    const double floor = 1e-8 * double(a.size()) * double(a.size());
    double sum = 0.0;
    for (std::size_t i = first; i < last; ++i) {
        const double d = 10.0 * std::log10((a[i] + floor) / (b[i] + floor));
        sum += d * d;
    }
    // Needs last above first; a window too short or a rate too low to put a bin in the band would
    // divide by zero.
    return std::sqrt(sum / double(last - first));
}

} // namespace

double peak(const std::vector<float>& x)
{
    double p = 0.0;
    for (float v : x)
        p = std::max(p, double(std::abs(v)));
    return p;
}

double mean(const std::vector<float>& x)
{
    // The 0.0 makes the sum run in double; an empty sound would give 0 / 0.
    return std::accumulate(x.begin(), x.end(), 0.0) / double(x.size());
}

SeamStep seamStep(const std::vector<float>& x, int radius)
{
    const std::size_t n = x.size();
    SeamStep s{std::abs(double(x.front()) - double(x.back())), 0.0};
    // A radius of 3 gives two steps on each side and leaves out the seam step itself. The sound
    // must have at least radius samples.
    for (int i = 0; i + 1 < radius; ++i) {
        s.largestNearby = std::max(s.largestNearby, std::abs(double(x[std::size_t(i + 1)]) - x[std::size_t(i)]));
        s.largestNearby = std::max(s.largestNearby, std::abs(double(x[n - 1 - std::size_t(i)]) - x[n - 2 - std::size_t(i)]));
    }
    return s;
}

SeamSpectrum seamSpectrum(const std::vector<float>& x, int sampleRate, int window)
{
    SeamSpectrum result{};
    // The window at -window wraps round to the end of the sound, so this pair adjoins across the
    // seam just as the pairs below adjoin inside.
    result.seam = logSpectralDistance(powerSpectrum(x, -window, window), powerSpectrum(x, 0, window), sampleRate);
    const long long windows = static_cast<long long>(x.size()) / window;
    std::vector<double> previous = powerSpectrum(x, 0, window);
    for (long long k = 1; k < windows; ++k) {
        std::vector<double> current = powerSpectrum(x, k * window, window);
        result.inside.push_back(logSpectralDistance(previous, current, sampleRate));
        previous.swap(current);
    }
    // insidePercentile picks by position and depends on this order.
    std::sort(result.inside.begin(), result.inside.end());
    return result;
}

double SeamSpectrum::insidePercentile(double p) const
{
    if (inside.empty())
        return 0.0;
    // p is a fraction from 0 to 1, and the position is rounded down: with 10 distances, 0.95 * 9 =
    // 8.55 picks index 8, the second largest.
    const auto at = std::size_t(std::clamp(p, 0.0, 1.0) * double(inside.size() - 1));
    return inside[at];
}

double bandShare(const std::vector<float>& x, int sampleRate, double lowHz, double highHz)
{
    const int window = 4096;
    std::vector<double> total(window / 2, 0.0);
    // Only whole windows count, so a tail is ignored and a sound under 4096 samples yields a share
    // of 0.
    for (std::size_t start = 0; start + window <= x.size(); start += window) {
        const std::vector<double> p = powerSpectrum(x, static_cast<long long>(start), window);
        for (std::size_t i = 0; i < p.size(); ++i)
            total[i] += p[i];
    }
    double all = 0.0, band = 0.0;
    // Bin 0, the constant offset, is left out of both sums.
    for (std::size_t i = 1; i < total.size(); ++i) {
        const double hz = double(i) * sampleRate / window;
        all += total[i];
        // The upper limit is exclusive, so adjoining bands never count a bin twice.
        if (hz >= lowHz && hz < highHz)
            band += total[i];
    }
    return all > 0.0 ? band / all : 0.0;
}

} // namespace LoopMetrics
