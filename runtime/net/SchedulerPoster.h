#pragma once

#include "net/TaskPoster.h"

namespace rt {

// Lets the movie's scheduler serve as the sound and network services' poster without
// either side knowing the other: any type with now(), post(), setTimeout() and
// clearTimeout() of the same shape will do.
template <class Scheduler>
class SchedulerPoster : public TaskPoster {
public:
    explicit SchedulerPoster(Scheduler& scheduler) : scheduler_(scheduler) {}

    double now() const override { return scheduler_.now(); }
    void post(std::function<void()> fn) override { scheduler_.post(std::move(fn)); }
    TimerId setTimeout(std::function<void()> fn, double ms) override { return scheduler_.setTimeout(std::move(fn), ms); }
    void clearTimeout(TimerId id) override { scheduler_.clearTimeout(id); }

private:
    Scheduler& scheduler_;
};

}  // namespace rt
