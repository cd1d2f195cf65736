#include "SoundFile.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace zorvik::soundgen {

void SoundFile::writeFlac(const std::string& path, const SampleBuffer& buffer)
{
    const std::string temporary = path + ".part";
    SF_INFO info{};
    info.samplerate = buffer.sampleRate();
    info.channels = 1;
    info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(temporary.c_str(), SFM_WRITE, &info);
    if (!file)
        throw std::runtime_error(path + ": cannot write: " + sf_strerror(nullptr));

    // Rounded to 16 bits here rather than by the library, so the result never depends on
    // its float conversion settings.
    std::vector<short> pcm(buffer.size());
    std::transform(buffer.samples().begin(), buffer.samples().end(), pcm.begin(), [](float v) {
        return short(std::lround(std::clamp(double(v), -1.0, 32767.0 / 32768.0) * 32768.0));
    });
    const sf_count_t written = sf_write_short(file, pcm.data(), sf_count_t(pcm.size()));
    const int closed = sf_close(file);
    if (written != sf_count_t(pcm.size()) || closed != 0) {
        std::remove(temporary.c_str());
        throw std::runtime_error(path + ": writing failed");
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw std::runtime_error(path + ": cannot move the finished file into place");
    }
}

SoundFile::Decoded SoundFile::read(const std::string& path)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file)
        throw std::runtime_error(path + ": cannot read: " + sf_strerror(nullptr));
    std::vector<float> interleaved(std::size_t(info.frames) * std::size_t(info.channels));
    const sf_count_t got = sf_readf_float(file, interleaved.data(), info.frames);
    sf_close(file);
    if (got != info.frames)
        throw std::runtime_error(path + ": truncated");
    Decoded d;
    d.sampleRate = info.samplerate;
    d.channels = info.channels;
    d.samples.resize(std::size_t(info.frames));
    for (std::size_t i = 0; i < d.samples.size(); ++i) {
        double sum = 0.0;
        for (int c = 0; c < info.channels; ++c)
            sum += interleaved[i * std::size_t(info.channels) + std::size_t(c)];
        d.samples[i] = float(sum / info.channels);
    }
    return d;
}

} // namespace zorvik::soundgen
