#include "audio/SoundDecoder.h"

#include <sndfile.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

namespace {

// Sound files are written into memory with the sound-file library itself, so each case
// is a real file of its format.
struct GrowingFile {
    QByteArray bytes;
    sf_count_t position = 0;
};

QByteArray encodeTone(int format, int rate, int channels, double seconds, double hz, float amplitude)
{
    SF_VIRTUAL_IO io{
        [](void* u) -> sf_count_t { return static_cast<GrowingFile*>(u)->bytes.size(); },
        [](sf_count_t offset, int whence, void* u) -> sf_count_t {
            auto* f = static_cast<GrowingFile*>(u);
            const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? f->position : f->bytes.size();
            f->position = base + offset;
            return f->position;
        },
        [](void* out, sf_count_t n, void* u) -> sf_count_t {
            auto* f = static_cast<GrowingFile*>(u);
            n = std::max<sf_count_t>(0, std::min<sf_count_t>(n, f->bytes.size() - f->position));
            std::memcpy(out, f->bytes.constData() + f->position, size_t(n));
            f->position += n;
            return n;
        },
        [](const void* in, sf_count_t n, void* u) -> sf_count_t {
            auto* f = static_cast<GrowingFile*>(u);
            if (f->position + n > f->bytes.size())
                f->bytes.resize(qsizetype(f->position + n));
            std::memcpy(f->bytes.data() + f->position, in, size_t(n));
            f->position += n;
            return n;
        },
        [](void* u) -> sf_count_t { return static_cast<GrowingFile*>(u)->position; },
    };
    GrowingFile file;
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* sf = sf_open_virtual(&io, SFM_WRITE, &info, &file);
    if (!sf)
        throw std::runtime_error(sf_strerror(nullptr));
    // Left: the tone; right (if any): the tone at half the amplitude, so a swap shows.
    const auto frames = static_cast<sf_count_t>(seconds * rate);
    std::vector<float> samples(size_t(frames * channels));
    for (sf_count_t i = 0; i < frames; ++i) {
        const float v = amplitude * float(std::sin(2 * std::numbers::pi * hz * double(i) / rate));
        samples[size_t(i * channels)] = v;
        if (channels == 2)
            samples[size_t(i * channels + 1)] = v / 2;
    }
    sf_writef_float(sf, samples.data(), frames);
    sf_close(sf);
    return file.bytes;
}

double rms(const rt::SoundData& sound, int side)
{
    double sum = 0;
    for (std::int64_t f = 0; f < sound.frames(); ++f)
        sum += std::pow(sound.samples[size_t(f * 2 + side)], 2);
    return std::sqrt(sum / double(sound.frames()));
}

int zeroCrossings(const rt::SoundData& sound)
{
    int crossings = 0;
    for (std::int64_t f = 1; f < sound.frames(); ++f)
        crossings += (sound.samples[size_t(f * 2)] >= 0) != (sound.samples[size_t((f - 1) * 2)] >= 0);
    return crossings;
}

TEST(SoundDecoderTest, DecodesFilesIntoTheMixerRateAndLayout)
{
    struct Case { const char* name; int format; int rate; int channels; };
    const Case cases[] = {
        {"WAV 44100 stereo", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2},
        {"WAV 22050 mono", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1},
        {"FLAC 48000 stereo", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 48000, 2},
        {"FLAC 11025 mono", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 11025, 1},
        {"Ogg Vorbis 44100 stereo", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2},
        {"Ogg Vorbis 32000 mono", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 32000, 1},
    };
    const double seconds = 0.5, hz = 441;
    const float amplitude = 0.6f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        auto sound = rt::SoundDecoder::decode(encodeTone(c.format, c.rate, c.channels, seconds, hz, amplitude), &error);
        ASSERT_TRUE(sound) << error.toStdString();
        EXPECT_NEAR(double(sound->frames()), seconds * 44100, 2);
        // The pitch survives the change of rate: 441 Hz crosses zero 441 times in half a second.
        EXPECT_NEAR(zeroCrossings(*sound), 2 * hz * seconds, 3);
        const double tone = amplitude / std::sqrt(2.0);
        EXPECT_NEAR(rms(*sound, 0), tone, 0.03);
        EXPECT_NEAR(rms(*sound, 1), c.channels == 1 ? tone : tone / 2, 0.03);
    }
}

TEST(SoundDecoderTest, RefusesBytesThatAreNoSound)
{
    for (const QByteArray& bytes : {QByteArray(), QByteArray("RIFF\x10\0\0\0WAVEjunk", 16), QByteArray(4096, '\x7f')}) {
        QString error;
        EXPECT_FALSE(rt::SoundDecoder::decode(bytes, &error));
        EXPECT_FALSE(error.isEmpty());
    }
}

}  // namespace
