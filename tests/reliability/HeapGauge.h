#pragma once

#include <cstddef>

namespace reliability {

// The bytes the program holds on the heap now, from the allocator in use (the C library's,
// or the sanitizer's in the sanitizer build), and the most memory the process has held.
class HeapGauge {
public:
    static std::size_t inUse();
    static std::size_t peakResidentBytes();
};

}  // namespace reliability
