#pragma once

#include <string>
#include <vector>

// One measured figure: its samples, the statistics the budget names and one line of output
// ("name  median …  p99 …  budget …  holds yes  load …").
class Figure {
public:
    enum class Stat { Median, P99, Peak, Mean };
    struct Limit {
        Stat stat;
        double value;
    };

    Figure(std::string name, std::string unit, std::vector<Limit> budget);

    void add(double sample) { samples_.push_back(sample); }
    void add(const std::vector<double>& samples);
    bool empty() const { return samples_.empty(); }
    // A figure that could not be measured says why in place of numbers.
    void fail(std::string why) { failure_ = std::move(why); }

    double stat(Stat s) const;
    bool holds() const;
    // The second statistic shown: the one the budget names besides the median, else p99.
    std::string line() const;

    // The 1-minute load average now (other work on the machine skews the figures).
    static double load();

private:
    std::string name_;
    std::string unit_;
    std::vector<Limit> budget_;
    std::vector<double> samples_;
    std::string failure_;
};
