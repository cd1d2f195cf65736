#include "audio/SoundDecoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace rt {

namespace {

// The sound-file library reads through these callbacks from a byte array instead of a file.
struct MemoryFile {
    const QByteArray& bytes;
    sf_count_t position = 0;
};

sf_count_t memoryLength(void* user) { return static_cast<MemoryFile*>(user)->bytes.size(); }

sf_count_t memorySeek(sf_count_t offset, int whence, void* user)
{
    auto* file = static_cast<MemoryFile*>(user);
    sf_count_t base = 0;
    switch (whence) {
    case SEEK_SET: base = 0; break;
    case SEEK_CUR: base = file->position; break;
    case SEEK_END: base = file->bytes.size(); break;
    default: return -1;
    }
    const sf_count_t target = base + offset;
    if (target < 0 || target > file->bytes.size())
        return -1;
    file->position = target;
    return file->position;
}

sf_count_t memoryRead(void* out, sf_count_t count, void* user)
{
    auto* file = static_cast<MemoryFile*>(user);
    const sf_count_t n = std::clamp<sf_count_t>(file->bytes.size() - file->position, 0, count);
    std::memcpy(out, file->bytes.constData() + file->position, static_cast<size_t>(n));
    file->position += n;
    return n;
}

sf_count_t memoryWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t memoryTell(void* user) { return static_cast<MemoryFile*>(user)->position; }

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

}  // namespace

std::shared_ptr<const SoundData> SoundDecoder::decode(const QByteArray& bytes, QString* error)
{
    SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
    MemoryFile file{bytes};
    SF_INFO info{};
    SNDFILE* sf = sf_open_virtual(&io, SFM_READ, &info, &file);
    if (!sf) {
        setError(error, QString::fromUtf8(sf_strerror(nullptr)));
        return nullptr;
    }
    if (info.channels < 1 || info.samplerate < 1 || info.frames < 0) {
        sf_close(sf);
        setError(error, QStringLiteral("sound has no channels or no rate"));
        return nullptr;
    }
    // A file's frame count is only a promise: read in blocks until the data really ends.
    std::vector<float> interleaved;
    std::vector<float> block(static_cast<size_t>(4096) * static_cast<size_t>(info.channels));
    for (;;) {
        const sf_count_t got = sf_readf_float(sf, block.data(), 4096);
        if (got <= 0)
            break;
        interleaved.insert(interleaved.end(), block.begin(),
                           block.begin() + static_cast<std::ptrdiff_t>(got * info.channels));
    }
    sf_close(sf);

    auto data = std::make_shared<SoundData>();
    data->samples = toMixerFormat(interleaved, info.channels, info.samplerate);
    return data;
}

std::vector<float> SoundDecoder::toMixerFormat(const std::vector<float>& in, int channels, int sampleRate)
{
    const std::int64_t inFrames = static_cast<std::int64_t>(in.size()) / channels;
    auto sample = [&](std::int64_t frame, int side) {
        const int channel = channels == 1 ? 0 : side;
        return in[static_cast<size_t>(frame * channels + channel)];
    };

    std::vector<float> out;
    if (inFrames == 0)
        return out;
    if (sampleRate == SoundData::SampleRate) {
        out.resize(static_cast<size_t>(inFrames) * SoundData::Channels);
        for (std::int64_t f = 0; f < inFrames; ++f)
            for (int side = 0; side < SoundData::Channels; ++side)
                out[static_cast<size_t>(f * SoundData::Channels + side)] = sample(f, side);
        return out;
    }

    // Linear interpolation between neighbouring frames: enough for short game sounds.
    const double step = static_cast<double>(sampleRate) / SoundData::SampleRate;
    const auto outFrames = static_cast<std::int64_t>(std::llround(inFrames / step));
    out.resize(static_cast<size_t>(outFrames) * SoundData::Channels);
    for (std::int64_t f = 0; f < outFrames; ++f) {
        const double at = f * step;
        const auto left = std::min<std::int64_t>(static_cast<std::int64_t>(at), inFrames - 1);
        const auto right = std::min<std::int64_t>(left + 1, inFrames - 1);
        const auto t = static_cast<float>(at - static_cast<double>(left));
        for (int side = 0; side < SoundData::Channels; ++side)
            out[static_cast<size_t>(f * SoundData::Channels + side)] =
                sample(left, side) * (1.0f - t) + sample(right, side) * t;
    }
    return out;
}

}  // namespace rt
