#pragma once

namespace rt {

// Paces a player against a monotonic clock. Each wake-up moves the movie on by the time
// since the last one, so its frames (whole frames, at their own due times) keep to the
// clock; after a stall the frames missed run at once, but never more than kMaxStepMs of
// them. The next wake-up is set for the next frame's due time, never before it: a timer
// at a fixed whole-millisecond period drifts against 41.67 ms frames and now and then
// wakes just short of one, leaving a frame twice as long.
class FramePacer {
public:
    static constexpr double kMaxStepMs = 250.0;

    void start(double clockMs) { lastMs_ = clockMs; }
    // How far the movie moves on at a wake-up at clockMs.
    double step(double clockMs);
    // The whole milliseconds to wait for something due `untilDueMs` from now: rounded up, at
    // least 1.
    static int wait(double untilDueMs);

private:
    double lastMs_ = 0;
};

}  // namespace rt
