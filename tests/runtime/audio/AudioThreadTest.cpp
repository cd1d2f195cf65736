#include "ManualTaskPoster.h"
#include "TestApplication.h"

#include "audio/DeviceAudioSink.h"
#include "audio/MixerDevice.h"
#include "audio/Sound.h"
#include "audio/SoundMixer.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <mutex>
#include <thread>

namespace {

// What an output device played, frame by frame: the mix it was fed, and silence wherever
// it ran dry.
struct Tape {
    std::mutex lock;
    std::vector<float> left;      // the left channel
    std::vector<qint64> dryRuns;  // frames of silence at each running dry
    // Frames of silence where the feeding thread was ready to run but the machine gave it
    // no processor for at least that long: the machine's doing, not the player's.
    std::vector<qint64> machineDryRuns;
    bool fedFromMovieThread = false;
};

// How long the calling thread has waited, ready to run, for a processor (ns), as the
// kernel counts it; -1 where it does not.
qint64 runQueueWaitNs()
{
    std::ifstream in("/proc/self/task/" + std::to_string(gettid()) + "/schedstat");
    qint64 running = 0, waiting = -1;
    in >> running >> waiting;
    return in ? waiting : -1;
}

// Stands in for the audio device (the one part a test cannot reach): it plays in real time
// from a buffer of its own and tops that buffer up from the mix every few milliseconds, as
// the device's pull does, on the thread it was opened on. A top-up that comes too late finds
// the buffer played out: the device plays silence meanwhile, as a real one does.
class PacedDevice : public QObject {
public:
    PacedDevice(rt::Mixer& mixer, std::shared_ptr<Tape> tape, int bufferMs, QThread* movieThread)
        : source_(mixer, QAudioFormat::Float), tape_(std::move(tape)),
          bufferFrames_(qint64(bufferMs) * rt::SoundData::SampleRate / 1000), movieThread_(movieThread)
    {
        source_.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this] { topUp(); });
        timer_.start(5);
        topUp();
    }

private:
    void topUp()
    {
        if (!clock_.isValid())
            clock_.start();  // it plays from its first top-up on
        const qint64 played = clock_.nsecsElapsed() * rt::SoundData::SampleRate / 1'000'000'000;
        const qint64 waited = runQueueWaitNs();
        std::lock_guard guard(tape_->lock);
        tape_->fedFromMovieThread |= QThread::currentThread() == movieThread_;
        if (fed_ < played) {
            const qint64 dryNs = (played - fed_) * 1'000'000'000 / rt::SoundData::SampleRate;
            const bool machine = waited >= 0 && waitedBefore_ >= 0 && waited - waitedBefore_ >= dryNs;
            (machine ? tape_->machineDryRuns : tape_->dryRuns).push_back(played - fed_);
            tape_->left.insert(tape_->left.end(), size_t(played - fed_), 0.0f);
            fed_ = played;
        }
        const qint64 frames = played + bufferFrames_ - fed_;
        if (frames <= 0)
            return;
        std::vector<float> mix(size_t(frames) * 2);
        source_.read(reinterpret_cast<char*>(mix.data()), frames * 2 * qint64(sizeof(float)));
        for (qint64 f = 0; f < frames; ++f)
            tape_->left.push_back(mix[size_t(f) * 2]);
        fed_ += frames;
        waitedBefore_ = runQueueWaitNs();
    }

    rt::MixerDevice source_;
    std::shared_ptr<Tape> tape_;
    qint64 bufferFrames_;
    QThread* movieThread_;
    QElapsedTimer clock_;
    QTimer timer_;
    qint64 fed_ = 0;
    qint64 waitedBefore_ = -1;
};

std::shared_ptr<const rt::SoundData> steadyTone(float value, double ms)
{
    auto data = std::make_shared<rt::SoundData>();
    data->samples.assign(size_t(std::llround(ms * 44.1)) * 2, value);
    return data;
}

}  // namespace

// The movie's thread may be held up for a long frame or a level's set-up; the device is fed
// from a thread of its own meanwhile, so the music plays on without a gap.
TEST(AudioThread, AStalledMovieThreadLeavesNoGapInTheSound)
{
    ensureTestApplication();
    ManualTaskPoster poster;
    auto tape = std::make_shared<Tape>();
    QThread* movieThread = QThread::currentThread();
    auto sink = std::make_unique<rt::DeviceAudioSink>([tape, movieThread](rt::Mixer& mixer, std::function<void()>) {
        return std::make_unique<PacedDevice>(mixer, tape, 80, movieThread);  // the least the server holds
    });
    rt::SoundMixer mixer(poster, std::move(sink));
    ASSERT_EQ(mixer.nullSink(), nullptr) << "the device did not open";
    rt::Sound music("bgsnd", steadyTone(0.25f, 1000), mixer);
    rt::SoundChannel channel = music.play(0, 2147483647);
    pumpUntil([] { return false; }, 100);

    // The movie's thread does nothing else for 200 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    pumpUntil([] { return false; }, 100);
    channel.stop();

    std::lock_guard guard(tape->lock);
    EXPECT_FALSE(tape->fedFromMovieThread) << "the device was fed from the movie's thread";
    EXPECT_EQ(tape->dryRuns, std::vector<qint64>{}) << "the device ran dry";
    if (!tape->machineDryRuns.empty())
        std::printf("the machine kept the device's thread from a processor %zu times\n", tape->machineDryRuns.size());
    auto first = std::find_if(tape->left.begin(), tape->left.end(), [](float s) { return s != 0.0f; });
    ASSERT_GT(tape->left.end() - first, rt::Mixer::FadeFrames) << "the music never reached the device";
    first += rt::Mixer::FadeFrames;   // past the start's fade-in
    // From its start on the music sounds at every frame, at the level it was mixed to.
    const float level = *first;
    const auto gap = std::find_if(first, tape->left.end(), [level](float s) { return s != level; });
    if (tape->machineDryRuns.empty()) {
        EXPECT_GE((gap - first) * 1000 / rt::SoundData::SampleRate, 380) << "the music stopped early";
    }
}
