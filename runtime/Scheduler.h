#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace rt {

// The movie's one clock. Time is virtual: it moves only when advance() is called,
// by the Qt player from a monotonic clock or by a test by hand. Timers, the frame
// tick and queued completions all run from advance(), on the movie thread, so the
// movie's handlers never overlap.
class Scheduler {
public:
    using TimerId = std::int64_t;  // ids start at 1 and are never used again; 0 means "no timer"

    Scheduler();

    double now() const { return now_; }

    TimerId setInterval(std::function<void()> fn, double ms);
    TimerId setTimeout(std::function<void()> fn, double ms);
    void clearInterval(TimerId id) { cancel(id); }
    void clearTimeout(TimerId id) { cancel(id); }
    bool isPending(TimerId id) const;
    // Timers waiting to fire, and how many of them repeat: a long session must not pile
    // them up.
    int pendingCount() const { return int(timers_.size()); }
    int intervalCount() const
    {
        return int(std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.interval > 0; }));
    }

    // A queued completion (network, sound). May be called from any thread; the
    // function runs on the movie thread at the next advance, in the order posted.
    void post(std::function<void()> fn);

    // Drops every timer, interval and queued completion, and stops the frame tick: the
    // movie they belonged to is gone.
    void clear();

    // The frame tick: fn runs every 1000 / rate ms of virtual time, the first tick
    // one frame after the call. A rate of 0 stops the tick.
    void setFrameTick(double framesPerSecond, std::function<void()> fn);
    double frameInterval() const { return frameInterval_; }
    // When the next frame tick falls due (infinity without a tick).
    double nextFrameTime() const;

    // Runs after every timer callback and queued completion returns: the player
    // uses it to run the frame scripts a handler's goto queued.
    void setAfterHandler(std::function<void()> fn) { afterHandler_ = std::move(fn); }

    // Moves virtual time forward by ms, running everything that falls due in order:
    // queued completions first, then timers and frame ticks by due time (a timer
    // and a tick due at the same moment: the timer first, then the tick).
    void advance(double ms) { advanceTo(now_ + std::max(0.0, ms)); }
    // The same up to a moment of virtual time (never backwards).
    void advanceTo(double time);

private:
    struct Timer {
        TimerId id;
        double due;
        double interval;  // 0 for a timeout
        std::function<void()> fn;
    };

    TimerId add(std::function<void()> fn, double ms, bool repeat);
    void cancel(TimerId id);
    void runPosted();
    Timer* nextTimer();

    double now_ = 0;
    TimerId nextId_ = 1;
    std::vector<Timer> timers_;
    std::function<void()> afterHandler_;

    double frameInterval_ = 0;
    double frameOrigin_ = 0;
    std::int64_t framesRun_ = 0;
    std::function<void()> frameTick_;

    std::mutex postLock_;
    std::deque<std::function<void()>> posted_;
};

}  // namespace rt
