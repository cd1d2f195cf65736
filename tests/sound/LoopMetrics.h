#pragma once

#include <vector>

// Measurements of a decoded sound, for judging it as a player would hear it looped.
namespace LoopMetrics {

double peak(const std::vector<float>& x);
double mean(const std::vector<float>& x);

// The step from the last sample to the first, and the largest step between neighbours
// within `radius` samples either side of the seam. A click is a seam step well above
// anything around it.
struct SeamStep {
    double seam;
    double largestNearby;
};
SeamStep seamStep(const std::vector<float>& x, int radius);

// Log-spectral distance (dB, RMS over bins) between the window that ends the sound and the
// one that starts it, and the same distance between every pair of neighbouring windows
// inside the sound, sorted. A gap or a jump in timbre at the seam puts the seam's distance
// above what the music itself ever does.
struct SeamSpectrum {
    double seam;
    std::vector<double> inside; // sorted ascending
    double insidePercentile(double p) const;
};
SeamSpectrum seamSpectrum(const std::vector<float>& x, int sampleRate, int window);

// Share of the sound's power in a band of frequencies (Hz), averaged over the whole sound.
double bandShare(const std::vector<float>& x, int sampleRate, double lowHz, double highHz);

} // namespace LoopMetrics
