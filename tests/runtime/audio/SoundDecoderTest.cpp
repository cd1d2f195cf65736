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

// The amplitude of one frequency in the left channel, over a whole number of its periods.
double amplitudeAt(const std::vector<float>& stereo, double hz, std::int64_t from, std::int64_t frames)
{
    double re = 0, im = 0;
    for (std::int64_t f = 0; f < frames; ++f) {
        const double phase = 2 * std::numbers::pi * hz * double(f) / 44100;
        re += stereo[size_t((from + f) * 2)] * std::cos(phase);
        im += stereo[size_t((from + f) * 2)] * std::sin(phase);
    }
    return 2 * std::hypot(re, im) / double(frames);
}

// A rate raised to the mixer's leaves no mirror image of the sound above the old Nyquist
// frequency, and one lowered keeps nothing the new rate cannot hold; what lies well inside
// the band passes unchanged.
TEST(SoundDecoderTest, ChangesOfRateAreBandLimited)
{
    const struct {
        int rate;
        double hz;       // a tone of the input
        double ghostHz;  // where its image or alias would land at 44.1 kHz
    } cases[] = {
        {22050, 5000, 22050 - 5000},  // the game's own sounds: images mirror round 11025 Hz
        {22050, 9000, 22050 - 9000},
        {11025, 3000, 11025 - 3000},
        {48000, 8000, 0},  // its image lies above what the mixer holds
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, a tone of " << c.hz);
        std::vector<float> mono(size_t(2 * c.rate));
        for (size_t i = 0; i < mono.size(); ++i)
            mono[i] = 0.5f * float(std::sin(2 * std::numbers::pi * c.hz * double(i) / c.rate));
        const std::vector<float> out = rt::SoundDecoder::toMixerFormat(mono, 1, c.rate);
        ASSERT_EQ(out.size(), size_t(2 * 44100 * 2));
        // The middle second, away from the edges.
        const double tone = amplitudeAt(out, c.hz, 22050, 44100);
        EXPECT_NEAR(20 * std::log10(tone / 0.5), 0, 0.1) << "the tone";
        if (c.ghostHz > 0) {
            const double ghost = amplitudeAt(out, c.ghostHz, 22050, 44100);
            EXPECT_LT(20 * std::log10(ghost / tone + 1e-12), -70) << "its image at " << c.ghostHz;
        }
    }

    // A tone the lower rate cannot hold is gone, not folded back into the band.
    std::vector<float> high(size_t(2 * 48000));
    for (size_t i = 0; i < high.size(); ++i)
        high[i] = 0.5f * float(std::sin(2 * std::numbers::pi * 23000 * double(i) / 48000));
    const std::vector<float> out = rt::SoundDecoder::toMixerFormat(high, 1, 48000);
    EXPECT_LT(amplitudeAt(out, 44100 - 23000, 22050, 44100), 0.5 * 1e-3) << "folded to 21.1 kHz";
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
