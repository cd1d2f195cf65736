/*
 * Plays sounds through SoundMixer on a clock that the tests advance by hand, and reads the outcome
 * back from the null sink: the samples it captured and the events it noted. A Sound hands its data
 * to the mixer and returns a SoundChannel, and the tests stop, copy or watch that channel while
 * time moves. Two closing tests start from a device sink instead and check that playing goes on
 * when there is no device or when it fails midway.
 */
#include "ManualTaskPoster.h"
#include "TestApplication.h"

#include "audio/DeviceAudioSink.h"
#include "audio/NullAudioSink.h"
#include "audio/Sound.h"
#include "audio/SoundMixer.h"

#include <QMediaDevices>

#include <gtest/gtest.h>

#include <cmath>

using rt::NullAudioSink;
using rt::SoundEvent;
using Kind = rt::SoundEvent::Kind;

namespace rt {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// SoundEvent; without it a failed comparison would print raw bytes.
void PrintTo(const SoundEvent& e, std::ostream* os)
{
    // Indexed by the enumerator's integer value, so the names must stay in the order in which Kind
    // declares them.
    const char* kinds[] = {"Started", "Stopped", "Ended"};
    *os << kinds[int(e.kind)] << ' ' << e.sound.toStdString() << " #" << e.channel << " @" << e.atMs;
}
}  // namespace rt

namespace {

constexpr int Endless = 2147483647;

// Fills both channels of interleaved stereo with one value at 44.1 frames per millisecond: 100 ms
// gives 4410 frames, which is 8820 floats. A constant level lets a test read off the mix which
// sounds are in it.
std::shared_ptr<const rt::SoundData> constantSound(float value, double ms)
{
    auto data = std::make_shared<rt::SoundData>();
    data->samples.assign(size_t(std::llround(ms * 44.1)) * 2, value);
    return data;
}

// The left sample the null sink captured at a moment of the movie's clock.
float sampleAt(const NullAudioSink& sink, double ms)
{
    // The frame number is doubled because left and right alternate: 50 ms is frame 2205, at index
    // 4410. A moment the sink has not rendered yet makes at() throw instead of reading past the
    // end.
    return sink.samples().at(size_t(std::floor(ms * 44.1)) * 2);
}

// Counts the frames whose left sample is not zero, so it measures sounding time only for sounds
// that hold no zero samples themselves.
int soundingFrames(const NullAudioSink& sink)
{
    int frames = 0;
    for (size_t i = 0; i < sink.samples().size(); i += 2)
        frames += sink.samples()[i] != 0.0f;
    return frames;
}

// Stands in for an audio device that opens and later stops with an error.
class FailingDevice : public rt::AudioSink {
public:
    // Reports success without rendering a single frame, and keeps the callback so that a test can
    // choose the moment of failure.
    bool start(rt::Mixer&, std::function<void()> onFailure) override
    {
        fail = std::move(onFailure);
        return true;
    }
    std::function<void()> fail;
};

// The order of the members matters: the mixer is built on the poster, and the reference is taken
// from the finished mixer. The sink belongs to the mixer, so the reference is good only while the
// mixer holds it.
class SoundMixerTest : public ::testing::Test {
protected:
    ManualTaskPoster poster;
    rt::SoundMixer mixer{poster, std::make_unique<NullAudioSink>(NullAudioSink::SampleCapture::Keep)};
    NullAudioSink& sink = *mixer.nullSink();
};

// The levels tell which sounds are in the mix at each moment: 0.1 alone, 0.3 with the first click
// and 0.5 with the second, each times the mix gain.
TEST_F(SoundMixerTest, OverlappingSoundsAreSummedAndStopAllSilencesThemAll)
{
    rt::Sound music("bgsnd", constantSound(0.1f, 1000), mixer);
    rt::Sound click("clicksnd", constantSound(0.2f, 1000), mixer);
    rt::SoundChannel background = music.play(0, Endless);
    poster.advance(100);
    rt::SoundChannel first = click.play();
    poster.advance(100);
    rt::SoundChannel second = click.play();  // the same sound again, over itself
    poster.advance(100);
    EXPECT_EQ(mixer.playingCount(), 3);
    mixer.stopAll();
    poster.advance(100);
    mixer.update();

    // Brings the clock to 700 ms, past the end of the 250 ms fade that began at 300 ms and past
    // the last sample read below.
    poster.advance(300);
    mixer.update();

    // Mixed down by the mix's headroom; silent once the stop's fade has passed.
    const float g = rt::Mixer::MixGain;
    EXPECT_FLOAT_EQ(sampleAt(sink, 50), 0.1f * g);
    EXPECT_FLOAT_EQ(sampleAt(sink, 150), 0.3f * g);
    EXPECT_FLOAT_EQ(sampleAt(sink, 250), 0.5f * g);
    // At 425 ms the fade has run 125 of its 250 ms, so half of the summed 0.5 is left.
    EXPECT_NEAR(sampleAt(sink, 425), 0.25f * g, 0.01f) << "half way through the stop's fade";
    EXPECT_FLOAT_EQ(sampleAt(sink, 552), 0.0f);
    EXPECT_FLOAT_EQ(sampleAt(sink, 699), 0.0f);
    for (const rt::SoundChannel& channel : {background, first, second})
        EXPECT_FALSE(channel.isPlaying());
    const std::vector<SoundEvent> expected = {
        {Kind::Started, "bgsnd", background.id(), 0},   {Kind::Started, "clicksnd", first.id(), 100},
        {Kind::Started, "clicksnd", second.id(), 200},  {Kind::Stopped, "bgsnd", background.id(), 300},
        {Kind::Stopped, "clicksnd", first.id(), 300},   {Kind::Stopped, "clicksnd", second.id(), 300},
    };
    // The stops carry the time of the call, 300 ms, and not the end of the fade, and they come in
    // the order in which the channels were started.
    EXPECT_EQ(sink.events(), expected);
}

TEST_F(SoundMixerTest, StartAndLoopCountDecideHowLongAChannelSounds)
{
    struct Case { double startMs; int loops; double soundingMs; };
    // The start offset is skipped on every pass, so 40 ms with two loops sounds for 2 × 60 = 120
    // ms. A loop count of 0 plays once like 1, and a start at or beyond the end sounds for no time
    // at all.
    const Case cases[] = {
        {0, 0, 100}, {0, 1, 100}, {0, 3, 300}, {40, 2, 120}, {100, 1, 0}, {250, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.startMs << " loops " << c.loops);
        // A clock and mixer for each case, so that times, samples and events begin at zero.
        ManualTaskPoster clock;
        rt::SoundMixer own(clock, std::make_unique<NullAudioSink>(NullAudioSink::SampleCapture::Keep));
        rt::Sound sound("hit", constantSound(0.25f, 100), own);
        int completions = 0;
        rt::SoundChannel channel = sound.play(c.startMs, c.loops);
        // The handler is attached after play() has returned, yet even a sound of no length must
        // still reach it: its end may not be reported from within play().
        channel.onSoundComplete([&] { ++completions; });
        if (c.soundingMs > 0) {
            clock.advance(c.soundingMs - 1);
            EXPECT_TRUE(channel.isPlaying());
        }
        // Together with the step above, this lands one full service interval past the end, so at
        // least one service has seen it.
        clock.advance(rt::SoundMixer::ServiceIntervalMs + 1);  // the end is reported by the next service
        EXPECT_FALSE(channel.isPlaying());
        EXPECT_EQ(completions, 1);
        clock.advance(500);
        EXPECT_EQ(completions, 1);
        EXPECT_NEAR(soundingFrames(*own.nullSink()), c.soundingMs * 44.1, 1);
        // Stops the test here if an event is absent, since the next line indexes the second one.
        ASSERT_EQ(own.nullSink()->events().size(), 2u);
        EXPECT_EQ(own.nullSink()->events()[1].kind, Kind::Ended);
    }
}

TEST_F(SoundMixerTest, AnEndlessLoopNeverEnds)
{
    // 37 ms rounds to 1632 frames, so 30 seconds pass over the loop's seam some 810 times.
    rt::Sound music("bgsnd", constantSound(0.1f, 37), mixer);
    rt::SoundChannel channel = music.play(0, Endless);
    bool completed = false;
    channel.onSoundComplete([&] { completed = true; });
    poster.advance(30'000);
    EXPECT_TRUE(channel.isPlaying());
    EXPECT_FALSE(completed);
    EXPECT_FLOAT_EQ(sampleAt(sink, 29'999), 0.1f * rt::Mixer::MixGain);
    // Equal counts mean that no rendered frame was silent, neither at the start nor at a seam.
    EXPECT_EQ(soundingFrames(sink), int(sink.framesRendered()));
}

TEST_F(SoundMixerTest, StoppingOneChannelLeavesTheOthersAndNeverReportsAnEnd)
{
    rt::Sound click("clicksnd", constantSound(0.2f, 100), mixer);
    rt::SoundChannel a = click.play();
    rt::SoundChannel b = click.play();
    rt::SoundChannel copyOfA = a;
    int completions = 0;
    a.onSoundComplete([&] { ++completions; });
    b.onSoundComplete([&] { ++completions; });
    poster.advance(40);
    copyOfA.stop();
    EXPECT_FALSE(a.isPlaying()) << "copies share one channel";
    EXPECT_TRUE(b.isPlaying());
    a.stop();
    poster.advance(200);
    b.stop();  // after its end: nothing happens
    // A channel that was never played has nothing to stop, and the call must do nothing.
    rt::SoundChannel().stop();
    mixer.update();

    // a fades out from 40 ms on while b plays on; both sounds end at 100 ms.
    const float g = rt::Mixer::MixGain;
    EXPECT_FLOAT_EQ(sampleAt(sink, 20), 0.4f * g);
    // At 60 ms a is 20 ms into its 250 ms fade and gives 0.2 × 0.92 = 0.184, while b still adds
    // its full 0.2.
    EXPECT_NEAR(sampleAt(sink, 60), (0.2f + 0.2f * (1 - 20.0f / 250)) * g, 0.005f);
    // The fade cannot outlast the data: a would fade until 290 ms, but its samples run out at 100
    // ms.
    EXPECT_FLOAT_EQ(sampleAt(sink, 120), 0.0f);
    EXPECT_EQ(completions, 1);
    std::vector<Kind> kinds;
    for (const SoundEvent& e : sink.events())
        kinds.push_back(e.kind);
    // One Stopped and one Ended: neither the second stop of a nor the late stop of b adds an
    // event.
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Started, Kind::Started, Kind::Stopped, Kind::Ended}));
}

TEST_F(SoundMixerTest, ACompletionHandlerMayStartTheNextSound)
{
    rt::Sound jingle("jingle", constantSound(0.3f, 50), mixer);
    rt::SoundChannel next;
    rt::SoundChannel first = jingle.play();
    // The handler starts a channel while the mixer is still reporting the end of another, so the
    // mixer's list of channels must bear being added to at that point.
    first.onSoundComplete([&] { next = jingle.play(); });
    poster.advance(80);
    EXPECT_TRUE(next.isPlaying());
    poster.advance(100);
    EXPECT_FALSE(next.isPlaying());
    EXPECT_EQ(sink.events().size(), 4u);
}

TEST(SoundOutputTest, WithoutAnAudioDeviceTheGamePlaysOnSilently)
{
    ensureTestApplication();
    ManualTaskPoster poster;
    // No device at all, and whatever this machine offers (usually nothing in a test run).
    for (QAudioDevice device : {QAudioDevice(), QMediaDevices::defaultAudioOutput()}) {
        rt::SoundMixer mixer(poster, std::make_unique<rt::DeviceAudioSink>(device));
        rt::Sound music("bgsnd", constantSound(0.1f, 500), mixer);
        rt::SoundChannel channel = music.play(0, Endless);
        // Lets real time and Qt's event loop run, which the poster's hand-driven clock does not
        // do.
        pumpUntil([] { return false; }, 100);  // a failing device reports itself meanwhile
        poster.advance(200);
        // Only the null device is sure to end at the null sink; on a machine with working sound
        // the other may stay open, so either outcome is accepted for it.
        if (device.isNull())
            ASSERT_NE(mixer.nullSink(), nullptr);
        EXPECT_TRUE(channel.isPlaying());
        mixer.stopAll();
        EXPECT_FALSE(channel.isPlaying());
        // Only with the null sink does the hand-driven clock decide when a sound ends, so the
        // click is tried only there.
        if (mixer.nullSink()) {
            rt::Sound click("clicksnd", constantSound(0.2f, 50), mixer);
            rt::SoundChannel hit = click.play();
            poster.advance(100);
            EXPECT_FALSE(hit.isPlaying()) << "its end was reported without a device";
        }
    }
}

TEST(SoundOutputTest, ADeviceThatFailsWhilePlayingHandsOverToTheNullSink)
{
    ManualTaskPoster poster;
    auto device = std::make_unique<FailingDevice>();
    // Taken before the move, because the mixer owns the device from then on.
    FailingDevice& failing = *device;
    rt::SoundMixer mixer(poster, std::move(device));
    ASSERT_EQ(mixer.nullSink(), nullptr);
    rt::Sound music("bgsnd", constantSound(0.1f, 500), mixer);
    rt::Sound click("clicksnd", constantSound(0.2f, 50), mixer);
    rt::SoundChannel background = music.play(0, Endless);
    poster.advance(100);

    failing.fail();
    // This goes through the same device object, so the first report must not have destroyed it on
    // the spot.
    failing.fail();  // a device may say it twice
    poster.advance(1);
    ASSERT_NE(mixer.nullSink(), nullptr);
    EXPECT_TRUE(background.isPlaying()) << "the music carries on, unheard";
    rt::SoundChannel hit = click.play();
    poster.advance(80);
    EXPECT_FALSE(hit.isPlaying());
    EXPECT_TRUE(background.isPlaying());
    std::vector<Kind> kinds;
    for (const SoundEvent& e : mixer.nullSink()->events())
        kinds.push_back(e.kind);
    // The null sink took over after the music had started, so it notes only the click; voices
    // carried over are not announced again.
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Started, Kind::Ended}));
}

}  // namespace
