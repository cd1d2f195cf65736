#pragma once

#include <cstdint>
#include <functional>

namespace rt {

// What the sound and network services need of the movie's scheduler. Everything a
// service hands back to the movie goes through here, so it runs on the movie's thread,
// between handlers, at the next advance of virtual time.
class TaskPoster {
public:
    using TimerId = std::int64_t;  // ids start at 1 and are never used again; 0 means "no timer"

    virtual ~TaskPoster() = default;

    // Virtual milliseconds of the movie's clock.
    virtual double now() const = 0;
    // Queues fn to run at the next advance, after everything posted before it.
    virtual void post(std::function<void()> fn) = 0;
    virtual TimerId setTimeout(std::function<void()> fn, double ms) = 0;
    // Clearing 0 or a spent id does nothing.
    virtual void clearTimeout(TimerId id) = 0;
};

}  // namespace rt
