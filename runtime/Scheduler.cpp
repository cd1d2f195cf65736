#include "Scheduler.h"

#include <algorithm>
#include <limits>

namespace rt {

namespace {
// A timer of 0 ms would fall due again at the same moment forever; like the
// original player we give every timer at least this period.
constexpr double kMinimumPeriod = 1.0;
}

Scheduler::Scheduler() = default;

Scheduler::TimerId Scheduler::add(std::function<void()> fn, double ms, bool repeat)
{
    const double period = std::max(kMinimumPeriod, ms);
    const TimerId id = nextId_++;
    timers_.push_back(Timer{id, now_ + period, repeat ? period : 0.0, std::move(fn)});
    return id;
}

Scheduler::TimerId Scheduler::setInterval(std::function<void()> fn, double ms)
{
    return add(std::move(fn), ms, true);
}

Scheduler::TimerId Scheduler::setTimeout(std::function<void()> fn, double ms)
{
    return add(std::move(fn), ms, false);
}

void Scheduler::cancel(TimerId id)
{
    if (id <= 0)
        return;
    std::erase_if(timers_, [id](const Timer& t) { return t.id == id; });
}

bool Scheduler::isPending(TimerId id) const
{
    return std::any_of(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; });
}

void Scheduler::clear()
{
    timers_.clear();
    {
        std::lock_guard lock(postLock_);
        posted_.clear();
    }
    setFrameTick(0, {});
}

void Scheduler::post(std::function<void()> fn)
{
    std::lock_guard lock(postLock_);
    posted_.push_back(std::move(fn));
}

void Scheduler::setFrameTick(double framesPerSecond, std::function<void()> fn)
{
    frameInterval_ = framesPerSecond > 0 ? 1000.0 / framesPerSecond : 0.0;
    frameOrigin_ = now_;
    framesRun_ = 0;
    frameTick_ = std::move(fn);
}

double Scheduler::nextFrameTime() const
{
    return frameInterval_ > 0 && frameTick_ ? frameOrigin_ + double(framesRun_ + 1) * frameInterval_
                                            : std::numeric_limits<double>::infinity();
}

void Scheduler::runPosted()
{
    for (;;) {
        std::function<void()> fn;
        {
            std::lock_guard lock(postLock_);
            if (posted_.empty())
                return;
            fn = std::move(posted_.front());
            posted_.pop_front();
        }
        fn();
        if (afterHandler_)
            afterHandler_();
    }
}

Scheduler::Timer* Scheduler::nextTimer()
{
    Timer* best = nullptr;
    for (Timer& t : timers_) {
        // Equal due times fire in the order the timers were made.
        if (!best || t.due < best->due || (t.due == best->due && t.id < best->id))
            best = &t;
    }
    return best;
}

void Scheduler::advanceTo(double time)
{
    const double target = std::max(now_, time);
    runPosted();
    for (;;) {
        Timer* timer = nextTimer();
        const double timerDue = timer ? timer->due : std::numeric_limits<double>::infinity();
        // Frame k falls due at origin + k * interval, computed afresh each time so
        // that 24 frames take exactly 1000 ms however time is sliced.
        const double frameDue = nextFrameTime();
        const double due = std::min(timerDue, frameDue);
        if (due > target)
            break;
        now_ = std::max(now_, due);
        if (timer && timerDue <= frameDue) {
            // Copy the callback out first: it may clear or add timers.
            std::function<void()> fn = timer->fn;
            if (timer->interval > 0)
                timer->due += timer->interval;
            else
                cancel(timer->id);
            fn();
            if (afterHandler_)
                afterHandler_();
        } else {
            ++framesRun_;
            std::function<void()> tick = frameTick_;
            tick();
        }
        runPosted();
    }
    now_ = target;
}

}  // namespace rt
