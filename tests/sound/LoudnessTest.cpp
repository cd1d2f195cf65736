// The loudness meter the sounds are levelled by reads what a broadcast meter reads.

#include "Loudness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using zorvik::soundgen::Loudness;

namespace {

std::vector<float> sine(double hz, double dbfs, double seconds, int rate)
{
    std::vector<float> x(std::size_t(seconds * rate));
    const double amplitude = std::pow(10.0, dbfs / 20);
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = float(amplitude * std::sin(2 * std::numbers::pi * hz * double(i) / rate));
    return x;
}

} // namespace

TEST(Loudness, ReadsTheReferenceTonesAndGatesSilenceOut)
{
    struct Case { double hz, dbfs; int rate; double lufs; double tolerance; };
    const Case cases[] = {
        // A 1 kHz sine on both speakers reads its level; the head's shelf lifts 4 kHz by about
        // 3.3 dB more and the low cut takes 20 Hz down by about 13.
        {997, 0, 48000, 0.0, 0.1}, {997, -20, 44100, -20.0, 0.1}, {997, -20, 22050, -20.0, 0.15},
        {4000, -20, 44100, -16.7, 0.3}, {20, -20, 44100, -33.0, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hz);
        SCOPED_TRACE(c.rate);
        const auto tone = sine(c.hz, c.dbfs, 5, c.rate);
        EXPECT_NEAR(Loudness::integrated(tone, c.rate), c.lufs, c.tolerance);
        EXPECT_NEAR(Loudness::maxMomentary(tone, c.rate), c.lufs, c.tolerance + 0.1);
    }

    // Silence after a tone does not lower the loudness, nor does a passage far quieter (only
    // the windows across the change count, a little).
    auto tone = sine(997, -20, 3, 44100);
    tone.resize(tone.size() * 3, 0.0f);
    EXPECT_NEAR(Loudness::integrated(tone, 44100), -20.0, 0.3);
    auto withQuiet = sine(997, -20, 3, 44100);
    const auto quiet = sine(997, -45, 3, 44100);
    withQuiet.insert(withQuiet.end(), quiet.begin(), quiet.end());
    EXPECT_NEAR(Loudness::integrated(withQuiet, 44100), -20.0, 0.3);
    EXPECT_LT(Loudness::integrated(std::vector<float>(44100, 0.0f), 44100), -100.0);
}
