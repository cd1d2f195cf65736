// Fixing the stream serial must leave a file every Ogg reader accepts, and must refuse
// bytes it cannot rewrite safely.

#include "BuiltSounds.h"
#include "OggSerial.h"
#include "SoundFile.h"

#include <sndfile.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

using zorvik::soundgen::OggSerial;
using zorvik::soundgen::SoundFile;

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<unsigned char>;

// Read once, before any test runs, so the tests below work from the same built file.
const std::string BuiltClick = builtSound(5, "clicksnd.ogg");

// A file that cannot be opened gives an empty vector, not an exception, because a failed stream
// starts at its end. Callers check the size first, so a missing build file isn't taken for a fault
// in the stamping.
Bytes readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of its statement, so the bytes are on disk before the
// path is returned. An older file of the same name is overwritten, and removing it is left to the
// caller.
fs::path writeScratch(const std::string& name, const Bytes& bytes)
{
    const fs::path path = fs::temp_directory_path() / ("zorvik_oggserial_" + name + ".ogg");
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
}

// Asks libsndfile and not OggSerial, so the stamp is judged by an independent reader. The serial
// comes back signed, which is why one test casts it before comparing.
std::int32_t serialOf(const std::string& path)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    // With no handle to ask, a null argument makes libsndfile describe the failed open.
    if (!file)
        throw std::runtime_error(path + ": " + sf_strerror(nullptr));
    std::int32_t serial = 0;
    sf_command(file, SFC_GET_OGG_STREAM_SERIALNO, &serial, sizeof serial);
    sf_close(file);
    return serial;
}

} // namespace

TEST(OggSerial, TheBuildsFilesCarryTheFixedSerial)
{
    EXPECT_EQ(std::uint32_t(serialOf(BuiltClick)), SoundFile::StreamSerial);
}

TEST(OggSerial, RestampedFileDecodesToTheSameSamples)
{
    // Readers drop a page whose checksum or serial is wrong, so any page left inconsistent
    // would lose samples here.
    Bytes bytes = readBytes(BuiltClick);
    ASSERT_FALSE(bytes.empty());
    OggSerial::stamp(bytes, 0x01020304u);
    const fs::path restamped = writeScratch("restamped", bytes);
    EXPECT_EQ(serialOf(restamped.string()), 0x01020304);
    const auto original = SoundFile::read(BuiltClick);
    const auto decoded = SoundFile::read(restamped.string());
    EXPECT_EQ(decoded.sampleRate, original.sampleRate);
    EXPECT_EQ(decoded.samples, original.samples);
    fs::remove(restamped);
}

TEST(OggSerial, ChecksumMatchesTheOggPolynomial)
{
    // The standard check value of this CRC-32 variant (MPEG-2 polynomial, zero start,
    // no final inversion) over "123456789".
    const std::string text = "123456789";
    EXPECT_EQ(OggSerial::checksum(reinterpret_cast<const unsigned char*>(text.data()), text.size()), 0x89A1897Fu);
}

TEST(OggSerial, RefusesBytesThatAreNotOneWholeOggStream)
{
    const Bytes file = readBytes(BuiltClick);
    // Keeps the 20-byte cut below inside the file and well short of its end.
    ASSERT_GT(file.size(), 200u);
    Bytes otherStream = file;
    // The second copy needs a serial of its own, so that the joined bytes hold two distinct
    // streams, each well formed by itself.
    OggSerial::stamp(otherStream, 0x0BADF00Du);
    Bytes twoStreams = file;
    twoStreams.insert(twoStreams.end(), otherStream.begin(), otherStream.end());

    struct Case { const char* name; Bytes bytes; };
    const Case cases[] = {
        {"empty", {}},
        {"not Ogg", Bytes(4096, 0x7f)},
        {"header cut short", Bytes(file.begin(), file.begin() + 20)},
        {"last page cut short", Bytes(file.begin(), file.end() - 1)},
        {"junk after the last page", [&] { Bytes b = file; b.push_back(0); return b; }()},
        {"two streams", twoStreams},
    };
    for (const Case& c : cases) {
        // The cases are const and stamp works on the buffer it is given, so each gets a copy.
        Bytes bytes = c.bytes;
        EXPECT_THROW(OggSerial::stamp(bytes, SoundFile::StreamSerial), std::runtime_error) << c.name;
    }
}
