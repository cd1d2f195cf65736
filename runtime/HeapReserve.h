#pragma once

#include <atomic>
#include <cstddef>
#include <thread>

namespace rt {

// Keeps a movie's frames off fresh memory. From its making, the process's heap keeps what is
// freed for the next allocation instead of handing it back to the system, large blocks
// included; and `bytes` of heap are written once, on a thread of their own, then freed for
// the program to take. Memory the process has written before costs nothing to write again;
// fresh memory costs a page fault a page, which on a virtual machine can be tens of
// microseconds each: a new layer or piece of a few hundred kilobytes in a frame is then most
// of the frame. Made while nothing is timed (before the movie plays). Under the sanitizers,
// whose allocator is their own, and away from the GNU C library it does nothing.
class HeapReserve {
public:
    explicit HeapReserve(std::size_t bytes);
    ~HeapReserve();
    HeapReserve(const HeapReserve&) = delete;
    HeapReserve& operator=(const HeapReserve&) = delete;

    // Until the reserve has been written and freed.
    void wait();

private:
    std::atomic<bool> stop_{false};
    std::thread writer_;
};

}  // namespace rt
