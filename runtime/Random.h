#pragma once

#include <cstdint>
#include <random>

namespace rt {

// The movie's Math.random: uniform in [0, 1), from a seed so that a run can be
// repeated.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
    void seed(std::uint64_t s) { engine_.seed(s); }
    // 53 random bits: every value a double can hold in [0, 1) at that spacing, never 1.
    double next() { return double(engine_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine_;
};

// Math.round rounds halves up (towards +∞): −2.5 → −2, 2.5 → 3.
struct Math {
    static double round(double v);
};

}  // namespace rt
