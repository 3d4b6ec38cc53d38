// The rows that every benchmark prints into bench/run's table: a figure of this
// program beside the same figure of what it is compared with, measured in the same
// run, and their ratio (below 1: this program is cheaper).
//
//   | benchmark | this program | compared with | that | ratio |
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

// Median and quartiles of a set of measurements.
struct Spread {
    double median = 0;
    double low = 0;   // first quartile
    double high = 0;  // third quartile

    static Spread of(std::vector<double> values) {
        Spread s;
        if (values.empty()) return s;
        std::sort(values.begin(), values.end());
        const auto at = [&](double q) {
            return values[static_cast<size_t>(q * static_cast<double>(values.size() - 1) + 0.5)];
        };
        s.median = at(0.5);
        s.low = at(0.25);
        s.high = at(0.75);
        return s;
    }
};

// "12.3 ms (11.9–12.8)": the median and the middle half of the runs.
inline std::string describe(const Spread& s, const char* unit, int decimals = 1) {
    char text[96];
    std::snprintf(text, sizeof text, "%.*f %s (%.*f–%.*f)", decimals, s.median, unit, decimals, s.low,
                  decimals, s.high);
    return text;
}

inline std::string describe(double value, const char* unit, int decimals = 1) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f %s", decimals, value, unit);
    return text;
}

inline void row(const std::string& benchmark, const std::string& ours, const std::string& comparison,
                const std::string& theirs, double ratio) {
    std::printf("| %s | %s | %s | %s | %.2f |\n", benchmark.c_str(), ours.c_str(), comparison.c_str(),
                theirs.c_str(), ratio);
    std::fflush(stdout);
}

// A figure that has no comparison of its own: its goal stands in the ratio column.
inline void row(const std::string& benchmark, const std::string& ours, const std::string& goal) {
    std::printf("| %s | %s | %s | | |\n", benchmark.c_str(), ours.c_str(), goal.c_str());
    std::fflush(stdout);
}

}  // namespace bench
