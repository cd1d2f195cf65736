#pragma once

#include "Scheduler.h"
#include "net/TaskPoster.h"

namespace game {

// Lets the sound and network services run their completions and timers on the movie's
// own clock.
class SchedulerTaskPoster : public rt::TaskPoster {
public:
    explicit SchedulerTaskPoster(rt::Scheduler& scheduler) : scheduler_(scheduler) {}

    double now() const override { return scheduler_.now(); }
    void post(std::function<void()> fn) override { scheduler_.post(std::move(fn)); }
    TimerId setTimeout(std::function<void()> fn, double ms) override
    {
        return scheduler_.setTimeout(std::move(fn), ms);
    }
    void clearTimeout(TimerId id) override { scheduler_.clearTimeout(id); }

private:
    rt::Scheduler& scheduler_;
};

}  // namespace game
