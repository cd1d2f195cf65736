/*
 * Collects the samples of one measurement, works out statistics from them on demand, compares
 * these with upper limits and formats the result as a text line. Each statistic sorts a fresh
 * copy, so samples may still be added between calls. A failure text or a lack of samples outweighs
 * the numbers: the budget then does not hold and the line gives the reason instead.
 */
#include "Figure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

Figure::Figure(std::string name, std::string unit, std::vector<Limit> budget)
    : name_(std::move(name)), unit_(std::move(unit)), budget_(std::move(budget))
{
}

void Figure::add(const std::vector<double>& samples)
{
    samples_.insert(samples_.end(), samples.begin(), samples.end());
}

double Figure::stat(Stat s) const
{
    if (samples_.empty())
        return NAN;
    std::vector<double> sorted = samples_;
    std::sort(sorted.begin(), sorted.end());
    const size_t n = sorted.size();
    switch (s) {
    case Stat::Median:
        // An even count takes the mean of the two middle samples: 1, 2, 3, 10 gives 2.5.
        return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    case Stat::P99: {
        // Nearest rank: the smallest sample at or above 99 % of them.
        const size_t rank = size_t(std::ceil(0.99 * double(n)));
        // 570 samples give rank 565, index 564. Below 100 samples the rank equals n, so the p99 is
        // the peak.
        return sorted[std::clamp<size_t>(rank, 1, n) - 1];
    }
    case Stat::Peak:
        return sorted.back();
    case Stat::Mean: {
        double sum = 0;
        for (double v : sorted)
            sum += v;
        return sum / double(n);
    }
    }
    return NAN;
}

bool Figure::holds() const
{
    if (!failure_.empty() || samples_.empty())
        return false;
    // An empty budget passes here; line() prints "-" for it instead of "yes".
    return std::all_of(budget_.begin(), budget_.end(), [&](const Limit& l) { return stat(l.stat) <= l.value; });
}

namespace {
const char* statName(Figure::Stat s)
{
    switch (s) {
    case Figure::Stat::Median:
        return "median";
    case Figure::Stat::P99:
        return "p99";
    case Figure::Stat::Peak:
        return "peak";
    case Figure::Stat::Mean:
        return "mean";
    }
    return "";
}
}  // namespace

std::string Figure::line() const
{
    char buf[512];
    if (!failure_.empty() || samples_.empty()) {
        std::snprintf(buf, sizeof buf, "%-34s not measured: %s  holds no",
                      name_.c_str(), failure_.empty() ? "no samples" : failure_.c_str());
        return buf;
    }
    // If the budget names several statistics besides the median, the last one is shown.
    Stat second = Stat::P99;
    for (const Limit& l : budget_) {
        if (l.stat != Stat::Median)
            second = l.stat;
    }
    std::string budget = budget_.empty() ? "none (reported)" : "";
    for (const Limit& l : budget_) {
        char part[64];
        // The comma goes in only once something stands before it, as in "median<=2,p99<=4".
        std::snprintf(part, sizeof part, "%s%s<=%g", budget.empty() ? "" : ",", statName(l.stat), l.value);
        budget += part;
    }
    std::snprintf(buf, sizeof buf, "%-34s median %8.3f %-3s %-6s %8.3f %-3s budget %-22s holds %-3s n=%zu load %.2f",
                  name_.c_str(), stat(Stat::Median), unit_.c_str(), statName(second), stat(second),
                  unit_.c_str(), budget.c_str(), budget_.empty() ? "-" : holds() ? "yes" : "no", samples_.size(), load());
    return buf;
}

double Figure::load()
{
    std::ifstream in("/proc/loadavg");
    double one = NAN;
    in >> one;
    // If the file cannot be opened, the value stays NaN.
    return one;
}
