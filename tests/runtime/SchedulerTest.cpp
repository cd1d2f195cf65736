/*
 * Drives the scheduler by hand through advance(), so time is simulated and each expected order or
 * count is exact. Callbacks append to a log or bump a counter, which is compared after the advance
 * that should have run them. The last test checks the rounding and seeded random helpers.
 */
#include "Random.h"
#include "Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using rt::Scheduler;

TEST(Scheduler, TimersDueInOneAdvanceFireInDueOrderThenByCreation)
{
    Scheduler s;
    std::vector<std::string> log;
    s.setTimeout([&] { log.push_back("t300"); }, 300);
    s.setInterval([&] { log.push_back("i100@" + std::to_string(int(s.now()))); }, 100);
    s.setTimeout([&] { log.push_back("t100"); }, 100);  // same due time as the interval, made later
    // One advance steps through each due time: now() reads 100, 200 and 300 inside the interval
    // and 350 only at the end. At 300 the timeout goes first because it was created before the
    // interval.
    s.advance(350);
    EXPECT_EQ(log, (std::vector<std::string>{"i100@100", "t100", "i100@200", "t300", "i100@300"}));
    EXPECT_DOUBLE_EQ(s.now(), 350);
}

TEST(Scheduler, IdsStartAtOneAndClearingIsHarmlessForZeroAndSpentIds)
{
    Scheduler s;
    int fired = 0;
    const Scheduler::TimerId first = s.setTimeout([&] { ++fired; }, 10);
    EXPECT_EQ(first, 1);
    s.advance(10);
    EXPECT_EQ(fired, 1);
    // A later timer must not be hit by clearing the spent id or 0.
    const Scheduler::TimerId second = s.setInterval([&] { ++fired; }, 10);
    EXPECT_NE(second, first);
    s.clearTimeout(first);
    s.clearInterval(0);
    s.clearTimeout(999);
    // Due at 20, 30 and 40, so three more firings on top of the first timeout's one.
    s.advance(30);
    EXPECT_EQ(fired, 4);
    s.clearInterval(second);
    s.advance(100);
    EXPECT_EQ(fired, 4);
}

TEST(Scheduler, CallbacksMayClearThemselvesAndEachOther)
{
    Scheduler s;
    std::vector<int> log;
    Scheduler::TimerId later = 0;
    Scheduler::TimerId self = 0;
    // Captured by reference because both ids are assigned only after this lambda is made.
    self = s.setInterval([&] { log.push_back(1); s.clearInterval(self); s.clearTimeout(later); }, 50);
    later = s.setTimeout([&] { log.push_back(2); }, 50);  // due together, cleared by the first
    s.advance(500);
    EXPECT_EQ(log, std::vector<int>{1});
}

TEST(Scheduler, FrameTickRunsTwentyFourTimesASecondHoweverTimeIsSliced)
{
    for (double slice : {1.0, 7.0, 41.0, 1000.0}) {
        Scheduler s;
        int ticks = 0;
        s.setFrameTick(24, [&] { ++ticks; });
        // The last slice is cut to land on exactly 1000: with 41, 24 full slices reach 984 and 16
        // remain.
        for (double t = 0; t < 1000; t += slice)
            s.advance(std::min(slice, 1000 - t));
        EXPECT_EQ(ticks, 24) << "slice " << slice;
    }
}

TEST(Scheduler, PostedCompletionsRunAtTheNextAdvanceInOrderPosted)
{
    Scheduler s;
    std::vector<int> log;
    s.post([&] { log.push_back(1); });
    // The nested post runs within the same advance, even one of zero length.
    s.post([&] { log.push_back(2); s.post([&] { log.push_back(3); }); });
    EXPECT_TRUE(log.empty());
    s.advance(0);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
}

TEST(MovieMath, RoundTakesHalvesUpAndRandomStaysInItsRange)
{
    const std::pair<double, double> cases[] = {{2.5, 3}, {-2.5, -2}, {-0.5, 0}, {1.49, 1}, {-1.51, -2}, {0, 0}};
    for (auto [in, out] : cases)
        EXPECT_EQ(rt::Math::round(in), out) << in;

    rt::Random a(42), b(42);
    // Starting at opposite ends lets the first draw replace both.
    double lo = 1, hi = 0;
    for (int i = 0; i < 10000; ++i) {
        const double v = a.next();
        ASSERT_EQ(v, b.next());  // the same seed repeats the run
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 0.01);
    EXPECT_GT(hi, 0.99);
}
