// The generator itself: the same bytes every run, and loud failures.

#include "SoundFile.h"
#include "SoundLibrary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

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
    const fs::path dir = scratch("twice");
    SoundFile::writeFlac((dir / "a.flac").string(), SoundLibrary::background(7));
    SoundFile::writeFlac((dir / "b.flac").string(), SoundLibrary::background(7));
    EXPECT_EQ(bytes(dir / "a.flac"), bytes(dir / "b.flac"));
    // And the build's own file, made by another process, is the same again.
    EXPECT_EQ(bytes(dir / "a.flac"), bytes(fs::path(ZORVIK_SOUND_DIR) / "ep7" / "bgsnd.flac"));
    fs::remove_all(dir);
}

TEST(Soundgen, EachEpisodeHasATuneOfItsOwn)
{
    const auto reference = SoundLibrary::background(7).samples();
    for (int episode : {2, 4, 6}) {
        const auto other = SoundLibrary::background(episode).samples();
        const std::size_t n = std::min(other.size(), reference.size());
        double dot = 0.0, a = 0.0, b = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            dot += double(reference[i]) * other[i];
            a += double(reference[i]) * reference[i];
            b += double(other[i]) * other[i];
        }
        EXPECT_LT(std::abs(dot) / std::sqrt(a * b), 0.2) << "episode " << episode << " sounds like episode 7";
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
        SoundFile::writeFlac("/nonexistent-folder/x.flac", SoundLibrary::click());
        ADD_FAILURE() << "wrote into a folder that does not exist";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent-folder/x.flac"), std::string::npos) << e.what();
    }
}
