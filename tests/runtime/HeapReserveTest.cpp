#include "HeapReserve.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdlib>
#include <cstring>

namespace {

long faultsOfThisThread()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

// Page faults while a block of `bytes` is taken, written all over and freed.
long faultsWriting(std::size_t bytes)
{
    const long before = faultsOfThisThread();
    auto* block = static_cast<char*>(std::malloc(bytes));
    std::memset(block, 1, bytes);
    std::free(block);
    return faultsOfThisThread() - before;
}

}  // namespace

TEST(HeapReserve, BlocksOfEverySizeAreTakenFromMemoryWrittenBefore)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers' allocator is their own";
#endif
    rt::HeapReserve reserve(std::size_t(64) << 20);
    reserve.wait();
    // A layer's size, a scene picture's, and one larger than the C library would ever take from
    // its heap on its own; each twice (the second after the first was freed). Fresh, these
    // would fault 73, 1,954 and 9,766 times; a few faults are the allocator's own records.
    for (const std::size_t bytes : {300'000u, 8'000'000u, 40'000'000u}) {
        EXPECT_LT(faultsWriting(bytes), 8) << bytes << " bytes, first";
        EXPECT_LT(faultsWriting(bytes), 8) << bytes << " bytes, again";
    }
}
