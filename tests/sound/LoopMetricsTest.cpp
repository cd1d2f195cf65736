// The loop measurements must see the faults they are there to catch.

#include "BuiltSounds.h"
#include "LoopMetrics.h"
#include "SoundFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// One second of a 440 Hz tone that loops cleanly (a whole number of cycles at 22050 Hz).
std::vector<float> tone()
{
    const int sr = 22050, n = sr;
    std::vector<float> x(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        x[std::size_t(i)] = float(0.5 * std::sin(2.0 * M_PI * 440.0 * i / sr));
    }
    return x;
}

} // namespace

TEST(LoopMetrics, SeamStepSeesAClickAndPassesAWholeCycleLoop)
{
    const auto clean = LoopMetrics::seamStep(tone(), 1102);
    EXPECT_LE(clean.seam, clean.largestNearby);

    // Cut short of a whole cycle: the seam lands mid-waveform.
    const auto whole = tone();
    const std::vector<float> cut(whole.begin(), whole.end() - 12);
    const auto clicky = LoopMetrics::seamStep(cut, 1102);
    EXPECT_GT(clicky.seam, 2.0 * clicky.largestNearby);
}

TEST(LoopMetrics, SeamSpectrumSeesEncoderPaddingAtTheEnd)
{
    // A dense tune (the jungle's): in a sparse one, a rest can change the sound more than
    // padding does.
    const auto file = zorvik::soundgen::SoundFile::read(builtSound(4, "bgsnd.ogg"));
    auto tune = file.samples;
    const int window = 2048;   // about 46 ms, a power of two for the transform
    const auto clean = LoopMetrics::seamSpectrum(tune, file.sampleRate, window);
    EXPECT_LE(clean.seam, clean.insidePercentile(0.99));

    // 50 ms of silence after the music, as a lossy encoder's padding leaves.
    tune.insert(tune.end(), std::size_t(file.sampleRate / 20), 0.0f);
    const auto padded = LoopMetrics::seamSpectrum(tune, file.sampleRate, window);
    EXPECT_GT(padded.seam, padded.insidePercentile(1.0));
}
