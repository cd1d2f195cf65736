#include "Scheduler.h"
#include "widget/FramePacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace rt;

namespace {

constexpr double kFrameMs = 1000.0 / 24;

// The widget's loop against a simulated clock: a wake-up advances the movie's scheduler by
// the pacer's step and sets the timer for the next frame; the timer then wakes up to
// `lateMs` after the time asked (the system's own delay), plus `stallMs` at one wake-up.
struct Simulation {
    double lateMs = 0.5;
    int stallAt = -1;
    double stallMs = 0;

    std::vector<double> frames;        // the clock at each frame tick
    std::vector<int> framesPerWake;

    void run(double seconds)
    {
        Scheduler scheduler;
        FramePacer pacer;
        double clock = 0;
        scheduler.setFrameTick(24, [&] { frames.push_back(clock); });
        pacer.start(clock);
        std::mt19937 random(7);
        std::uniform_real_distribution<double> late(0, lateMs);
        for (int wake = 0; clock < seconds * 1000; ++wake) {
            const size_t before = frames.size();
            scheduler.advance(pacer.step(clock));
            framesPerWake.push_back(int(frames.size() - before));
            clock += FramePacer::wait(scheduler.nextFrameTime() - scheduler.now()) + late(random);
            if (wake == stallAt)
                clock += stallMs;
        }
    }
    double longestGap(size_t from = 0) const
    {
        double gap = 0;
        for (size_t i = std::max<size_t>(from, 1); i < frames.size(); ++i)
            gap = std::max(gap, frames[i] - frames[i - 1]);
        return gap;
    }
};

}  // namespace

TEST(FramePacer, ASteadyTimerRunsEveryFrameOnTimeForAMinute)
{
    Simulation sim;
    sim.run(60);
    EXPECT_LE(sim.longestGap(), kFrameMs + 1.5) << "a wake-up ran no frame";
    EXPECT_NEAR(double(sim.frames.size()), 60 * 24, 1);
    EXPECT_EQ(*std::max_element(sim.framesPerWake.begin(), sim.framesPerWake.end()), 1);
}

TEST(FramePacer, AfterAStallTheMissedFramesRunAtOnceWithinTheCap)
{
    const struct {
        double stallMs;
        int framesAtOnce;  // run by the wake-up after the stall
        bool keepsPace;    // the movie's time still matches the clock's afterwards
    } cases[] = {
        {200, 5, true},    // 42 + 200 ms late: the due frame and four missed
        {2000, 6, false},  // 250 ms of movie time at most; the rest is skipped
    };
    for (const auto& c : cases) {
        Simulation sim;
        sim.stallAt = 100;
        sim.stallMs = c.stallMs;
        sim.run(10);
        EXPECT_EQ(sim.framesPerWake[101], c.framesAtOnce) << c.stallMs;
        // From the first frame after those, the pace is steady again.
        int framesThen = 0;
        for (int wake = 0; wake <= 101; ++wake)
            framesThen += sim.framesPerWake[size_t(wake)];
        EXPECT_LE(sim.longestGap(size_t(framesThen) + 1), kFrameMs + 1.5) << c.stallMs;
        // The wake-up after the stall comes a frame and the stall after the one before it.
        const double skipped = c.keepsPace ? 0 : kFrameMs + c.stallMs - FramePacer::kMaxStepMs;
        const double expected = 10 * 24 - skipped / kFrameMs;
        EXPECT_NEAR(double(sim.frames.size()), expected, 1.5) << c.stallMs;
    }
}
