#include "audio/Mixer.h"
#include "audio/MixerDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <tuple>

namespace {

// A sound whose every sample tells its frame number, so a voice's position can be read
// from the mix.
std::shared_ptr<const rt::SoundData> countingSound(int frames)
{
    auto data = std::make_shared<rt::SoundData>();
    for (int f = 0; f < frames; ++f)
        data->samples.insert(data->samples.end(), 2, float(f + 1) / 1024.0f);
    return data;
}

std::shared_ptr<const rt::SoundData> constantFrames(float value, int frames)
{
    auto data = std::make_shared<rt::SoundData>();
    data->samples.assign(size_t(frames) * 2, value);
    return data;
}

// Time passing unheard (the null sink without capture) must leave every voice exactly
// where mixing every sample would have left it, over loops and to the end.
TEST(MixerTest, SkippingTimeMatchesMixingIt)
{
    struct Case { int frames; std::int64_t startFrame; std::int64_t plays; std::vector<std::int64_t> chunks; };
    const Case cases[] = {
        {100, 0, 1, {30, 30, 30}},
        {100, 0, 3, {250, 60}},
        {100, 40, 4, {10, 175, 60, 30}},
        {7, 0, 1000, {3500, 2, 20}},
        {100, 0, 2, {199, 1, 5}},
        {100, 0, 2, {450, 10}},  // ends inside one long unheard span
        {100, 20, 3, {1000, 10}},
        {100, 0, 2147483647, {123457, 77}},
    };
    for (const Case& c : cases) {
        rt::Mixer heard, unheard;
        heard.start(countingSound(c.frames), c.startFrame, c.plays);
        unheard.start(countingSound(c.frames), c.startFrame, c.plays);
        for (size_t i = 0; i + 1 < c.chunks.size(); ++i) {
            std::vector<float> scratch(size_t(c.chunks[i]) * 2);
            heard.render(scratch.data(), c.chunks[i]);
            unheard.render(nullptr, c.chunks[i]);
        }
        const std::int64_t last = c.chunks.back();
        std::vector<float> a(size_t(last) * 2), b(size_t(last) * 2);
        heard.render(a.data(), last);
        unheard.render(b.data(), last);
        EXPECT_EQ(a, b) << "frames " << c.frames << " plays " << c.plays;
        EXPECT_EQ(heard.takeEnded(), unheard.takeEnded());
        EXPECT_EQ(heard.voiceCount(), unheard.voiceCount());
    }

    // A loop count of 2147483647 outlasts any game: a month passes and it still sounds.
    rt::Mixer endless;
    endless.start(countingSound(441), 0, 2147483647);
    endless.render(nullptr, std::int64_t(44100) * 3600 * 24 * 30);
    std::vector<float> tail(441 * 2);
    endless.render(tail.data(), 441);
    EXPECT_EQ(endless.voiceCount(), 1);
    EXPECT_TRUE(endless.takeEnded().empty());
    EXPECT_GT(*std::min_element(tail.begin(), tail.end()), 0.0f);
}

TEST(MixerTest, LoudSumsAreBentBelowFullScaleAndQuietOnesUntouched)
{
    for (float x : {0.0f, 0.3f, -0.5f, rt::Mixer::LimiterKnee, -rt::Mixer::LimiterKnee})
        EXPECT_EQ(rt::Mixer::limit(x), x);
    float previous = rt::Mixer::LimiterKnee;
    for (float x : {0.91f, 0.95f, 1.0f, 1.5f, 3.0f, 100.0f}) {
        const float y = rt::Mixer::limit(x);
        EXPECT_GE(y, previous) << x;  // louder never turns quieter
        EXPECT_LE(y, 1.0f) << x;
        if (x <= 1.5f) {
            EXPECT_GT(y, previous) << x;
            EXPECT_LT(y, 1.0f) << x;
        }
        EXPECT_EQ(rt::Mixer::limit(-x), -y);
        previous = y;
    }

    // Mixed at full scale: a sum of 0.84 stays under the knee, untouched; one of 1.2 is bent
    // below full scale.
    for (const auto& [value, lowest, below] : {std::tuple{0.14f, 0.84f, 0.8401f}, std::tuple{0.2f, 0.95f, 1.0f}}) {
        rt::Mixer mixer;
        const int frames = int(rt::Mixer::FadeFrames) + 64;
        for (int i = 0; i < 6; ++i)
            mixer.start(constantFrames(i % 2 ? -value : 3 * value, frames), 0, 1);  // sums to 6 × value
        std::vector<float> out(size_t(frames) * 2);
        mixer.render(out.data(), frames);
        out.erase(out.begin(), out.begin() + rt::Mixer::FadeFrames * 2);  // past the start's fade-in
        for (float sample : out) {
            EXPECT_GE(sample, lowest - 1e-6f) << value;
            EXPECT_LT(sample, below) << value;
        }
    }
}

// Every start ramps up over a few milliseconds, from the first sample as from inside the
// waveform, and a stop ramps down over a quarter of a second: neither jumps between the
// waveform and silence.
TEST(MixerTest, StartsAndStopsFadeInsteadOfJumping)
{
    const float level = 0.5f * rt::Mixer::MixGain;
    const auto fadeIn = rt::Mixer::FadeFrames, fadeOut = rt::Mixer::StopFadeFrames;
    EXPECT_LE(fadeIn * 1000 / 44100, 6);
    EXPECT_GE(fadeOut * 1000 / 44100, 200);
    for (const std::int64_t startFrame : {std::int64_t(0), std::int64_t(4000)}) {
        SCOPED_TRACE(startFrame);
        rt::Mixer mixer;
        const rt::Mixer::VoiceId voice = mixer.start(constantFrames(0.5f, 40'000), startFrame, 1);
        std::vector<float> out(size_t(fadeOut + 100) * 2);
        mixer.render(out.data(), 1000);
        EXPECT_LT(out[0], level / 50);
        EXPECT_NEAR(out[size_t(fadeIn / 2) * 2], level / 2, level / 20);
        EXPECT_FLOAT_EQ(out[size_t(fadeIn + 1) * 2], level);
        for (std::int64_t f = 1; f < fadeIn; ++f)
            EXPECT_GE(out[size_t(f) * 2], out[size_t(f - 1) * 2]) << f;

        mixer.stop(voice);
        mixer.render(out.data(), fadeOut + 100);
        EXPECT_NEAR(out[0], level, level / 50);
        EXPECT_NEAR(out[size_t(fadeOut / 2) * 2], level / 2, level / 20);
        EXPECT_FLOAT_EQ(out[size_t(fadeOut) * 2], 0.0f);
        for (std::int64_t f = 1; f < fadeOut; ++f)
            EXPECT_LE(out[size_t(f) * 2], out[size_t(f - 1) * 2]) << f;
        EXPECT_EQ(mixer.voiceCount(), 0) << "a faded voice is gone";
        EXPECT_TRUE(mixer.takeEnded().empty()) << "a stop is not an end";
    }

    // Stopping everything fades every voice the same way.
    rt::Mixer mixer;
    mixer.start(constantFrames(0.25f, 40'000), 0, 1);
    std::vector<float> out(size_t(fadeOut + 100) * 2);
    mixer.render(out.data(), 1000);
    mixer.stopAll();
    mixer.render(out.data(), fadeOut + 100);
    EXPECT_GT(out[0], 0.5f * level * 0.9f);
    EXPECT_FLOAT_EQ(out[size_t(fadeOut) * 2], 0.0f);
}

TEST(MixerTest, TheDeviceStreamCarriesTheMixInTheDeviceFormat)
{
    struct Case { QAudioFormat::SampleFormat format; int bytesPerSample; };
    for (const Case c : {Case{QAudioFormat::Int16, 2}, Case{QAudioFormat::Float, 4}}) {
        rt::Mixer mixer;
        mixer.start(constantFrames(0.5f, int(rt::Mixer::FadeFrames) + 10), 0, 1);
        rt::MixerDevice device(mixer, c.format);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        device.read(rt::Mixer::FadeFrames * 2 * c.bytesPerSample);   // the start's fade-in
        EXPECT_GE(device.bytesAvailable(), 16 * 2 * c.bytesPerSample) << "the stream never runs dry";
        // Asks for 16 frames and a stray byte: only whole frames come back.
        const QByteArray bytes = device.read(16 * 2 * c.bytesPerSample + 1);
        ASSERT_EQ(bytes.size(), 16 * 2 * c.bytesPerSample);
        for (int i = 0; i < 32; ++i) {
            float value = 0;
            if (c.format == QAudioFormat::Int16) {
                qint16 raw;
                std::memcpy(&raw, bytes.constData() + i * 2, 2);
                value = raw / 32767.0f;
            } else {
                std::memcpy(&value, bytes.constData() + i * 4, 4);
            }
            // 10 frames of sound, mixed down by the headroom, then silence.
            EXPECT_NEAR(value, i < 20 ? 0.5f * rt::Mixer::MixGain : 0.0f, 1e-4) << "sample " << i;
        }
    }
}

}  // namespace
