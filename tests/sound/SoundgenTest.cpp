// The generator itself: the same bytes every run, and loud failures.

#include "BuiltSounds.h"
#include "Composer.h"
#include "Mastering.h"
#include "SoundFile.h"
#include "SoundLibrary.h"
#include "TuneCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

using zorvik::soundgen::SoundFile;
using zorvik::soundgen::SoundLibrary;

namespace fs = std::filesystem;

namespace {

std::string bytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path scratch(const std::string& name)
{
    const fs::path dir = fs::temp_directory_path() / ("zorvik_soundgen_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

} // namespace

TEST(Soundgen, WritesTheSameBytesEveryRun)
{
    // The build's file was made by another run of the generator, in another process, at
    // another time: a stream serial drawn from the clock would differ here.
    const fs::path dir = scratch("again");
    SoundFile::writeOgg((dir / "bgsnd.ogg").string(), SoundLibrary::background(7), SoundFile::MusicQuality);
    const std::string built = bytes(builtSound(7, "bgsnd.ogg"));
    ASSERT_FALSE(built.empty());
    EXPECT_EQ(bytes(dir / "bgsnd.ogg"), built);
    fs::remove_all(dir);
}

TEST(Soundgen, EachEpisodeHasATuneOfItsOwn)
{
    auto tune = [](int episode) {
        return SoundFile::read(builtSound(episode, "bgsnd.ogg")).samples;
    };
    const auto reference = tune(4);
    for (int episode : {2, 5, 6, 7, 8, 9}) {
        const auto other = tune(episode);
        const std::size_t n = std::min(other.size(), reference.size());
        double dot = 0.0, a = 0.0, b = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            dot += double(reference[i]) * other[i];
            a += double(reference[i]) * reference[i];
            b += double(other[i]) * other[i];
        }
        EXPECT_LT(std::abs(dot) / std::sqrt(a * b), 0.2) << "episode " << episode << " sounds like episode 4";
    }
}

TEST(Soundgen, RefusesAnEpisodeTheSeriesDoesNotHaveAndWritesNothing)
{
    EXPECT_THROW(SoundLibrary::background(3), std::invalid_argument);

    const fs::path dir = scratch("refuse");
    struct Case { std::string args; int exitCode; };
    for (const Case& c : {Case{"episode 3 " + dir.string(), 1}, Case{"episode x " + dir.string(), 1},
                          Case{"bgsnd 5", 2}, Case{"", 2}}) {
        const std::string command = std::string(ZORVIK_SOUNDGEN) + " " + c.args + " 2>/dev/null";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << c.args;
        EXPECT_EQ(WEXITSTATUS(status), c.exitCode) << c.args;
    }
    EXPECT_TRUE(fs::is_empty(dir));
    fs::remove_all(dir);
}

TEST(Soundgen, ReportsAnUnwritablePath)
{
    try {
        SoundFile::writeOgg("/nonexistent-folder/x.ogg", SoundLibrary::click(), SoundFile::ChimeQuality);
        ADD_FAILURE() << "wrote into a folder that does not exist";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent-folder/x.ogg"), std::string::npos) << e.what();
    }
}

// The music's peaks are held down at its loudness, smoothly, and round a loop's seam as
// anywhere else: a quiet tone with loud drum-like bursts, one of them across the seam.
TEST(Soundgen, HoldingPeaksKeepsTheLoudnessAndLeavesNoStepAtTheSeam)
{
    using zorvik::soundgen::Mastering;
    using zorvik::soundgen::PlayMode;
    using zorvik::soundgen::SampleBuffer;
    const int rate = 22050;
    SampleBuffer loop(std::size_t(rate), rate, PlayMode::Loop);
    for (long long i = 0; i < rate; ++i)
        loop.add(i, float(0.3 * std::sin(2 * M_PI * 210.0 * double(i) / rate)));  // whole cycles
    for (long long start : {2000LL, 9000LL, 16000LL, rate - 300LL}) {
        for (long long i = 0; i < 600; ++i)
            loop.add(start + i, float(0.6 * std::exp(-double(i) / 150) * std::sin(2 * M_PI * 90.0 * double(i) / rate)));
    }
    auto rms = [](const std::vector<float>& x) {
        double sum = 0;
        for (float v : x)
            sum += double(v) * v;
        return std::sqrt(sum / double(x.size()));
    };
    const std::vector<float> before = loop.samples();
    Mastering::holdPeaks(loop, 0.5);
    const std::vector<float>& after = loop.samples();

    double peak = 0, largestStep = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
        peak = std::max(peak, double(std::abs(after[i])));
        if (i > 0)
            largestStep = std::max(largestStep, double(std::abs(after[i] - after[i - 1])));
    }
    EXPECT_LE(peak, 0.5 + 1e-6);
    EXPECT_GT(peak, 0.45) << "held further down than asked";
    EXPECT_NEAR(20 * std::log10(rms(after) / rms(before)), 0.0, 0.3) << "dB of loudness changed";
    // Joining the end to the start steps no more than any two neighbours inside do.
    EXPECT_LE(std::abs(after.front() - after.back()), largestStep);
    // The gain moves smoothly: no sample's gain differs from its neighbour's by much.
    for (std::size_t i = 1; i < after.size(); ++i) {
        if (std::abs(before[i]) > 0.05 && std::abs(before[i - 1]) > 0.05) {
            const double g1 = after[i] / before[i], g0 = after[i - 1] / before[i - 1];
            ASSERT_NEAR(g1, g0, 0.02) << "at " << i;
        }
    }
}

// A tune plays for two minutes before it comes round again, and no passage of four bars in
// it comes back unchanged: tunes return varied, in another arrangement.
TEST(Soundgen, EveryTuneVariesForTwoMinutesBeforeItRepeats)
{
    using namespace zorvik::soundgen;
    for (int episode : TuneCatalogue::episodes()) {
        SCOPED_TRACE("episode " + std::to_string(episode));
        const MusicStyle style = TuneCatalogue::background(episode);
        const Score score = Composer::compose(style);
        EXPECT_GE(score.lengthSeconds, 120.0);
        // Each bar as what is played in it, on the sixteenth-note grid, whatever the timing's
        // and the touch's small human variations.
        const double sixteenth = score.barSeconds / 16;
        std::vector<std::vector<std::tuple<int, int, int>>> bars(std::size_t(score.bars));
        auto barOf = [&](double t) { return std::clamp(int(std::floor((t + sixteenth / 2) / score.barSeconds)), 0, score.bars - 1); };
        for (const NoteEvent& n : score.notes) {
            const int bar = barOf(n.time);
            bars[std::size_t(bar)].emplace_back(int(n.part), int(std::lround((n.time - bar * score.barSeconds) / sixteenth)), n.midi);
        }
        for (const DrumEvent& d : score.drums) {
            const int bar = barOf(d.time);
            bars[std::size_t(bar)].emplace_back(100 + int(d.drum), int(std::lround((d.time - bar * score.barSeconds) / sixteenth)), 0);
        }
        for (auto& b : bars)
            std::sort(b.begin(), b.end());
        std::set<std::vector<std::vector<std::tuple<int, int, int>>>> passages;
        for (int first = 0; first < score.bars; ++first) {
            std::vector<std::vector<std::tuple<int, int, int>>> passage;
            for (int k = 0; k < 4; ++k)
                passage.push_back(bars[std::size_t((first + k) % score.bars)]);
            EXPECT_TRUE(passages.insert(passage).second) << "bars " << first << " to " << first + 3 << " come back unchanged";
        }
    }
}
