#pragma once

#include <cstdio>
#include <cstdlib>

// A property every input must keep. Breaking it is a finding like a crash: the fuzzer stops
// and saves the input, the replay test fails.
inline void fuzzCheck(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "fuzz property broken: %s\n", what);
        std::abort();
    }
}
