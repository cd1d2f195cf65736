#include "HeapReserve.h"

#include <climits>
#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RT_SANITIZER_ALLOCATOR 1
#endif
#endif
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(RT_SANITIZER_ALLOCATOR)
#include <malloc.h>
#include <unistd.h>
#define RT_HEAP_RESERVE 1
#endif

namespace rt {

HeapReserve::HeapReserve(std::size_t bytes)
{
#if defined(RT_HEAP_RESERVE)
    // Large blocks from the heap too (not mapped apart and unmapped when freed), and no
    // trimming of its top.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    if (bytes == 0)
        return;
    // Taken here, so that it is this thread's heap that holds it; written and freed there.
    auto* block = static_cast<volatile char*>(std::malloc(bytes));
    if (!block)
        return;
    writer_ = std::thread([this, block, bytes] {
        const auto page = std::size_t(sysconf(_SC_PAGESIZE));
        for (std::size_t at = 0; at < bytes && !stop_.load(std::memory_order_relaxed); at += page)
            block[at] = 0;
        std::free(const_cast<char*>(block));
    });
#else
    (void)bytes;
#endif
}

HeapReserve::~HeapReserve()
{
    // A program that ends before the reserve is written does not wait for the rest.
    stop_ = true;
    wait();
}

void HeapReserve::wait()
{
    if (writer_.joinable())
        writer_.join();
}

}  // namespace rt
