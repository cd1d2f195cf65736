// The generated files, decoded as the game's mixer will decode them.

#include "BuiltSounds.h"
#include "LoopMetrics.h"
#include "SoundFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

using zorvik::soundgen::SoundFile;

namespace {

// Decoded samples are floats in which 1.0 is 0 dBFS. The tests ask for a peak strictly below it,
// so a sound that just touches full scale fails too.
constexpr double FullScale = 1.0;
// A mean of 0.001 is 60 dB below full scale.
constexpr double MaxDcOffset = 1e-3;

SoundFile::Decoded load(int episode, const std::string& name)
{
    return SoundFile::read(builtSound(episode, name));
}

// Serves the failure message alone: half of full scale reads about -6 dB, and a level of zero
// gives minus infinity.
double dbfs(double level) { return 20.0 * std::log10(level); }

struct Tune {
    int episode;
    double seconds; // the length its package asks for, long enough to vary for two minutes
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Tune.
// Without it a failing case would show the parameter as raw bytes.
void PrintTo(const Tune& t, std::ostream* os) { *os << "episode " << t.episode; }

class BackgroundLoop : public ::testing::TestWithParam<Tune> {};

} // namespace

TEST_P(BackgroundLoop, IsAMonoLoopOfTheEpisodesLengthWithoutClippingOrOffset)
{
    const Tune tune = GetParam();
    const auto bg = load(tune.episode, "bgsnd.ogg");
    ASSERT_EQ(bg.channels, 1);
    // Samples divided by rate is the length only because the file has one channel, hence the
    // ASSERT before it.
    const double seconds = double(bg.samples.size()) / bg.sampleRate;
    // The tolerance is relative: a tune of 146 s may be off by 4.38 s either way.
    EXPECT_NEAR(seconds, tune.seconds, 0.03 * tune.seconds);
    EXPECT_LT(LoopMetrics::peak(bg.samples), FullScale) << dbfs(LoopMetrics::peak(bg.samples)) << " dBFS";
    EXPECT_LT(std::abs(LoopMetrics::mean(bg.samples)), MaxDcOffset);
}

TEST_P(BackgroundLoop, JoinsItsEndToItsStartWithoutAClickOrAGap)
{
    const auto bg = load(GetParam().episode, "bgsnd.ogg");
    // A twentieth of the rate is 50 ms on each side of the seam, so the join is judged against the
    // music right around it.
    const auto step = LoopMetrics::seamStep(bg.samples, bg.sampleRate / 20);
    EXPECT_LE(step.seam, step.largestNearby) << "seam step " << step.seam;

    const auto spectrum = LoopMetrics::seamSpectrum(bg.samples, bg.sampleRate, 1024);
    // The seam may change the sound no more than the music's own busiest moments do.
    EXPECT_LE(spectrum.seam, spectrum.insidePercentile(0.99))
        << "seam " << spectrum.seam << " dB; inside median " << spectrum.insidePercentile(0.5);
}

TEST_P(BackgroundLoop, SoundsLikeABandBassMelodyAndPercussion)
{
    const auto bg = load(GetParam().episode, "bgsnd.ogg");
    // The three bands leave gaps, 220 to 250 Hz and 2500 to 5000 Hz, so their shares need not add
    // up to one.
    const double low = LoopMetrics::bandShare(bg.samples, bg.sampleRate, 40, 220);
    const double mid = LoopMetrics::bandShare(bg.samples, bg.sampleRate, 250, 2500);
    const double high = LoopMetrics::bandShare(bg.samples, bg.sampleRate, 5000, 16000);
    EXPECT_GT(low, 0.1) << "bass and kick";
    EXPECT_GT(mid, 0.1) << "melody and chords";
    EXPECT_GT(high, 0.002) << "hats and shakers";
}

// The lambda names each case by its episode, and GoogleTest needs those names to be unique, so an
// episode may be listed only once.
INSTANTIATE_TEST_SUITE_P(Episodes, BackgroundLoop,
                         ::testing::Values(Tune{5, 146.0}, Tune{8, 134.0}, Tune{6, 140.0}, Tune{4, 136.0},
                                           Tune{7, 128.0}, Tune{2, 132.0}, Tune{9, 150.0}),
                         [](const auto& info) { return "Episode" + std::to_string(info.param.episode); });

TEST(OneShotSounds, ClickAndLoaderStartAndEndInSilenceWithoutClipping)
{
    struct Case { const char* file; double seconds; double tolerance; };
    // Only episode 5's files are measured here. ClickAndLoaderAreTheSameInEveryEpisode ties the
    // other episodes to them, so these limits reach those as well.
    for (const Case c : {Case{"clicksnd.ogg", 0.8, 0.05}, Case{"loader.ogg", 47.7, 1.0}}) {
        SCOPED_TRACE(c.file);
        const auto s = load(5, c.file);
        ASSERT_EQ(s.channels, 1);
        EXPECT_NEAR(double(s.samples.size()) / s.sampleRate, c.seconds, c.tolerance);
        EXPECT_LT(LoopMetrics::peak(s.samples), FullScale);
        EXPECT_LT(std::abs(LoopMetrics::mean(s.samples)), MaxDcOffset);
        // A first or last sample away from zero would be heard as a click when the sound starts
        // from silence or stops.
        EXPECT_LT(std::abs(s.samples.front()), 1e-3);
        EXPECT_LT(std::abs(s.samples.back()), 1e-3);
        // It is heard: not a near-silent file (a hit is mastered to peak near -11 dBFS, to
        // leave the music room in the mix).
        EXPECT_GT(LoopMetrics::peak(s.samples), 0.25);
    }
}

TEST(OneShotSounds, ClickIsAQuickChimeThatDiesAway)
{
    const auto click = load(5, "clicksnd.ogg");
    const std::size_t tenth = std::size_t(click.sampleRate / 10);
    // Mean square over a stretch, so the result is a power and a ratio of 100 is 20 dB. The caller
    // keeps from + count within the samples.
    auto energy = [&](std::size_t from, std::size_t count) {
        double e = 0.0;
        for (std::size_t i = from; i < from + count; ++i)
            e += double(click.samples[i]) * click.samples[i];
        return e / double(count);
    };
    const double attack = energy(0, tenth);
    const double tail = energy(click.samples.size() - tenth, tenth);
    EXPECT_GT(attack, 100.0 * tail); // at least 20 dB quieter by its last tenth of a second
    // Bright, like a bell: most of its power above 800 Hz.
    EXPECT_GT(LoopMetrics::bandShare(click.samples, click.sampleRate, 800, 11000), 0.6);
}

TEST(OneShotSounds, ClickAndLoaderAreTheSameInEveryEpisode)
{
    for (const char* file : {"clicksnd.ogg", "loader.ogg"}) {
        // Compared sample for sample with no tolerance, so the files must decode to identical
        // floats.
        const auto reference = load(5, file).samples;
        for (int episode : {2, 4, 6, 7, 8, 9})
            EXPECT_EQ(load(episode, file).samples, reference) << file << " of episode " << episode;
    }
}
