// The generated sounds as the game mixes them: the music as loud as it always played, and a
// burst of hits over its loudest passage still under the limiter's knee.

#include "BuiltSounds.h"
#include "audio/Mixer.h"
#include "audio/SoundDecoder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

using rt::SoundData;

std::shared_ptr<const SoundData> decodeEpisodeSound(int episode, const char* name)
{
    QFile file(QString::fromStdString(builtSound(episode, name)));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return rt::SoundDecoder::decode(file.readAll());
}

double levelDbfs(double level) { return 20.0 * std::log10(level); }

// Mixes `frames` frames of whatever the mixer plays, from now on.
std::vector<float> mixFrames(rt::Mixer& mixer, std::int64_t frames)
{
    std::vector<float> out(std::size_t(frames * SoundData::Channels));
    mixer.render(out.data(), frames);
    return out;
}

double rmsOf(const float* from, const float* to)
{
    double sum = 0;
    for (const float* p = from; p < to; ++p)
        sum += double(*p) * *p;
    return std::sqrt(sum / double(to - from));
}

struct Loudness {
    int episode;
    double dbfs;  // the music's level (RMS) at the output as it played with the mix at full scale
};

void PrintTo(const Loudness& l, std::ostream* os) { *os << "episode " << l.episode; }

class MusicInTheMix : public ::testing::TestWithParam<Loudness> {};

}  // namespace

TEST_P(MusicInTheMix, PlaysAsLoudAsItDidWithHitsUnderTheLimitersKnee)
{
    const Loudness expected = GetParam();
    const auto music = decodeEpisodeSound(expected.episode, "bgsnd.ogg");
    const auto hit = decodeEpisodeSound(expected.episode, "clicksnd.ogg");
    ASSERT_TRUE(music && hit);

    // The whole loop through the mixer alone.
    const std::int64_t loop = music->frames();
    rt::Mixer alone;
    alone.start(music, 0, 1);
    const std::vector<float> played = mixFrames(alone, loop);
    const double level = levelDbfs(rmsOf(played.data(), played.data() + played.size()));
    EXPECT_NEAR(level, expected.dbfs, 1.0) << "the music's level at the output";

    // Its loudest second.
    const std::int64_t second = SoundData::SampleRate;
    std::int64_t loudest = 0;
    double loudestRms = 0;
    for (std::int64_t at = 0; at + second <= loop; at += second / 10) {
        const float* from = played.data() + at * SoundData::Channels;
        const double r = rmsOf(from, from + second * SoundData::Channels);
        if (r > loudestRms) {
            loudestRms = r;
            loudest = at;
        }
    }

    // Five hits four a second over it, begun at every 5 ms of that second: nothing the
    // mixer puts out is bent by its limiter.
    const std::int64_t apart = SoundData::SampleRate / 4;
    const std::int64_t step = SoundData::SampleRate / 200;
    float highest = 0;
    std::int64_t highestAt = 0;
    std::vector<float> out;  // one stretch of the mix at a time, looked at as it comes
    for (std::int64_t offset = 0; offset < second; offset += step) {
        rt::Mixer mixer;
        mixer.start(music, loudest, 2);
        const auto mixAndWatch = [&](std::int64_t frames) {
            out.resize(std::size_t(frames * SoundData::Channels));
            mixer.render(out.data(), frames);
            for (float s : out) {
                if (std::fabs(s) > highest) {
                    highest = std::fabs(s);
                    highestAt = offset;
                }
            }
        };
        mixAndWatch(offset);
        for (int i = 0; i < 5; ++i) {
            mixer.start(hit, 0, 1);
            mixAndWatch(i < 4 ? apart : hit->frames());
        }
    }
    EXPECT_LT(highest, rt::Mixer::LimiterKnee)
        << "five hits reach " << levelDbfs(highest) << " dBFS, begun " << highestAt * 1000 / SoundData::SampleRate
        << " ms into the loudest second (" << levelDbfs(loudestRms) << " dBFS)";
}

INSTANTIATE_TEST_SUITE_P(Episodes, MusicInTheMix,
                         ::testing::Values(Loudness{2, -16.4}, Loudness{4, -14.9}, Loudness{5, -15.8},
                                           Loudness{6, -15.0}, Loudness{7, -15.9}, Loudness{8, -16.3},
                                           Loudness{9, -16.7}),
                         [](const auto& info) { return "Episode" + std::to_string(info.param.episode); });
