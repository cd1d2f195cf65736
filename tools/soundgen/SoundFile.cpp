/*
 * Encodes a buffer as mono Ogg Vorbis through libsndfile, and decodes sound files back to mono
 * floats. Writing goes to a ".part" file beside the target, which is closed, read back, given a
 * fixed stream serial, rewritten and at last renamed. Until that rename the target path is left
 * alone, and a failure after the temporary file is opened removes it and throws an error naming
 * the target.
 */
#include "SoundFile.h"

#include "OggSerial.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace zorvik::soundgen {

namespace {

std::vector<unsigned char> readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read back the encoded file");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing flushes what is still buffered, so the test comes after it to catch a disk that
    // fills up at the last moment.
    out.close();
    if (!out)
        throw std::runtime_error("cannot rewrite the encoded file");
}

} // namespace

void SoundFile::writeOgg(const std::string& path, const SampleBuffer& buffer, double quality)
{
    const std::string temporary = path + ".part";
    SF_INFO info{};
    info.samplerate = buffer.sampleRate();
    info.channels = 1;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* file = sf_open(temporary.c_str(), SFM_WRITE, &info);
    if (!file)
        throw std::runtime_error(path + ": cannot write: " + sf_strerror(nullptr));
    // Returns the exception instead of throwing it, so that each caller's own throw shows where
    // control ends. The sound file must be closed before this is called.
    auto fail = [&](const std::string& why) {
        std::remove(temporary.c_str());
        return std::runtime_error(path + ": " + why);
    };
    // The quality has to be set before the first samples are written.
    if (sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality) != SF_TRUE) {
        sf_close(file);
        throw fail("the encoder refused quality " + std::to_string(quality));
    }

    // Vorbis codes floats; held inside full scale so the file never asks for more.
    const std::size_t leadIn = buffer.mode() == PlayMode::OneShot ? OneShotLeadIn : 0;
    // The zeros in front stay as silence before a one-shot. A loop gets none, because they would
    // be heard as a gap on every pass.
    std::vector<float> clamped(leadIn + buffer.size(), 0.0f);
    std::transform(buffer.samples().begin(), buffer.samples().end(), clamped.begin() + std::ptrdiff_t(leadIn),
                   [](float v) { return std::clamp(v, -1.0f, 1.0f); });
    // Handed over a few thousand samples at a time: the encoder moves what it holds along
    // after each block, so a whole tune handed over at once costs time in the square of its
    // length.
    constexpr std::size_t kPiece = 4096;
    sf_count_t written = 0;
    // 10000 samples go over as 4096, 4096 and 1808; the counts are summed so that one short write
    // shows up in the total.
    for (std::size_t at = 0; at < clamped.size(); at += kPiece) {
        const std::size_t count = std::min(kPiece, clamped.size() - at);
        written += sf_write_float(file, clamped.data() + at, sf_count_t(count));
    }
    // Closing makes the encoder write out its last pages, so its result counts as part of the
    // writing, and the file is whole only from here on.
    const int closed = sf_close(file);
    if (written != sf_count_t(clamped.size()) || closed != 0)
        throw fail("writing failed");

    // Errors from these helpers do not name the target, so they are caught and sent through fail,
    // which adds the path and clears up.
    try {
        std::vector<unsigned char> bytes = readAll(temporary);
        OggSerial::stamp(bytes, StreamSerial);
        writeAll(temporary, bytes);
    } catch (const std::exception& e) {
        throw fail(e.what());
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
        throw fail("cannot move the finished file into place");
}

SoundFile::Decoded SoundFile::read(const std::string& path)
{
    // libsndfile wants the format field zero when it opens a file for reading, and fills in the
    // rest itself.
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file)
        throw std::runtime_error(path + ": cannot read: " + sf_strerror(nullptr));
    std::vector<float> interleaved(std::size_t(info.frames) * std::size_t(info.channels));
    // This call counts frames, not single samples, so the result compares directly with
    // info.frames whatever the number of channels.
    const sf_count_t got = sf_readf_float(file, interleaved.data(), info.frames);
    sf_close(file);
    if (got != info.frames)
        throw std::runtime_error(path + ": truncated");
    Decoded d;
    d.sampleRate = info.samplerate;
    d.channels = info.channels;
    d.samples.resize(std::size_t(info.frames));
    for (std::size_t i = 0; i < d.samples.size(); ++i) {
        // The mix is the mean of the channels, so it cannot go beyond the loudest one: 0.5 and
        // -0.1 give 0.2.
        double sum = 0.0;
        for (int c = 0; c < info.channels; ++c)
            sum += interleaved[i * std::size_t(info.channels) + std::size_t(c)];
        d.samples[i] = float(sum / info.channels);
    }
    return d;
}

} // namespace zorvik::soundgen
