#pragma once

#include <QtGlobal>

#include <cmath>
#include <cstdint>

namespace zorvik::art {

// A small, portable random source (splitmix64). The standard library's distributions differ
// between implementations; ours gives the same pictures on every machine.
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
    int integer(int lo, int hiInclusive) { return lo + int(next() % std::uint64_t(hiInclusive - lo + 1)); }
    bool chance(double p) { return unit() < p; }
    // Roughly bell-shaped around 0 with the given spread.
    double spread(double s) { return (unit() + unit() + unit() - 1.5) * s / 0.866; }

    // A derived, independent stream: the same picture part stays the same when another part changes.
    SeededRandom fork(std::uint64_t salt) { return SeededRandom(next() ^ (salt * 0xd1b54a32d192ed03ULL)); }

private:
    std::uint64_t state_;
};

} // namespace zorvik::art
