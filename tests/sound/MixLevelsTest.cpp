// The generated sounds as the game mixes them: the music at a casual game's quiet loudness, a
// hit clearly above it, and a burst of hits over the music's loudest passage under the
// limiter's knee.

#include "BuiltSounds.h"
#include "Loudness.h"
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

class MusicInTheMix : public ::testing::TestWithParam<int> {};

// One side of the mix (both carry the same).
std::vector<float> leftSide(const std::vector<float>& stereo)
{
    std::vector<float> left(stereo.size() / 2);
    for (std::size_t i = 0; i < left.size(); ++i)
        left[i] = stereo[2 * i];
    return left;
}

}  // namespace

TEST_P(MusicInTheMix, SitsQuietlyUnderHitsThatStandOutWithRoomToSpare)
{
    using zorvik::soundgen::Loudness;
    const int episode = GetParam();
    const auto music = decodeEpisodeSound(episode, "bgsnd.ogg");
    const auto hit = decodeEpisodeSound(episode, "clicksnd.ogg");
    ASSERT_TRUE(music && hit);
    const int rate = SoundData::SampleRate;

    // The whole loop through the mixer alone, as heard round and round.
    const std::int64_t loop = music->frames();
    rt::Mixer alone;
    alone.start(music, 0, 2);
    mixFrames(alone, rt::Mixer::FadeFrames);   // the start's fade-in
    std::vector<float> played = leftSide(mixFrames(alone, loop));
    const double loudness = Loudness::integrated(played, rate, true);
    EXPECT_NEAR(loudness, -19.0, 1.0) << "the music's loudness as heard";

    // Its loudest second, and the loudest 400 ms of the music there.
    const std::int64_t second = rate;
    std::int64_t loudest = 0;
    double loudestRms = 0;
    for (std::int64_t at = 0; at + second <= loop; at += second / 10) {
        const double r = rmsOf(played.data() + at, played.data() + at + second);
        if (r > loudestRms) {
            loudestRms = r;
            loudest = at;
        }
    }
    const double musicThere =
        Loudness::maxMomentary(std::vector<float>(played.begin() + loudest, played.begin() + loudest + second), rate);
    const double hitLoudness = Loudness::maxMomentary(leftSide(hit->samples), rate);
    EXPECT_GE(hitLoudness - loudness, 4.0) << "a hit's loudest 400 ms: " << hitLoudness << " LUFS over the music's " << loudness;
    EXPECT_GT(hitLoudness, musicThere) << "a hit over the music's loudest passage: " << hitLoudness << " LUFS over "
                                       << musicThere << " LUFS";

    // Five hits four a second over it, begun at every 5 ms of that second: nothing the mixer
    // puts out is bent by its limiter.
    const std::int64_t apart = rate / 4;
    const std::int64_t step = rate / 200;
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
        << "five hits reach " << levelDbfs(highest) << " dBFS, begun " << highestAt * 1000 / rate
        << " ms into the loudest second (" << levelDbfs(loudestRms) << " dBFS)";
}

INSTANTIATE_TEST_SUITE_P(Episodes, MusicInTheMix, ::testing::Values(2, 4, 5, 6, 7, 8, 9),
                         [](const auto& info) { return "Episode" + std::to_string(info.param); });
