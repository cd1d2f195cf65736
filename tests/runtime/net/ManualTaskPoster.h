#pragma once

#include "net/TaskPoster.h"

#include <deque>
#include <functional>
#include <map>
#include <utility>

// The movie's scheduler as tests drive it: a queue drained by hand and a virtual clock
// moved by hand. Timers due in an advance run in time order, the clock standing at each.
class ManualTaskPoster : public rt::TaskPoster {
public:
    double now() const override { return now_; }
    void post(std::function<void()> fn) override { posted_.push_back(std::move(fn)); }

    TimerId setTimeout(std::function<void()> fn, double ms) override
    {
        const TimerId id = nextId_++;
        timers_[id] = Timer{now_ + ms, std::move(fn)};
        return id;
    }
    void clearTimeout(TimerId id) override { timers_.erase(id); }

    // Runs what was posted, including what those tasks post in turn.
    void runPosted()
    {
        while (!posted_.empty()) {
            auto fn = std::move(posted_.front());
            posted_.pop_front();
            fn();
        }
    }

    void advance(double ms)
    {
        const double target = now_ + ms;
        for (;;) {
            runPosted();
            auto next = timers_.end();
            for (auto it = timers_.begin(); it != timers_.end(); ++it)
                if (it->second.due <= target && (next == timers_.end() || it->second.due < next->second.due))
                    next = it;
            if (next == timers_.end())
                break;
            now_ = next->second.due;
            auto fn = std::move(next->second.fn);
            timers_.erase(next);
            fn();
        }
        now_ = target;
    }

    int pendingTimers() const { return static_cast<int>(timers_.size()); }
    int pendingPosts() const { return static_cast<int>(posted_.size()); }

private:
    struct Timer {
        double due;
        std::function<void()> fn;
    };
    double now_ = 0;
    TimerId nextId_ = 1;
    std::map<TimerId, Timer> timers_;
    std::deque<std::function<void()>> posted_;
};
