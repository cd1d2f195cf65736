#pragma once

#include <array>
#include <cmath>

namespace zorvik::soundgen {

// A sine looked up by phase in cycles (0 … 1), with linear interpolation: much cheaper
// than std::sin for the thousands of partials a tune sums, and exact enough for 16 bits.
class SineTable {
public:
    static double at(double phase)
    {
        static const SineTable table;
        phase -= std::floor(phase);
        const double pos = phase * Size;
        const int i = int(pos);
        const double frac = pos - i;
        return table.values_[i] + (table.values_[i + 1] - table.values_[i]) * frac;
    }

private:
    static constexpr int Size = 4096;
    SineTable()
    {
        for (int i = 0; i <= Size; ++i)
            values_[i] = std::sin(2.0 * M_PI * double(i) / Size);
    }
    std::array<double, Size + 1> values_{};
};

} // namespace zorvik::soundgen
