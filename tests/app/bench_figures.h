// Figures of the benches run by hand: a program's figure against its baseline's over paired
// runs, printed as the median with the range of the runs.
#pragma once

#include <QString>

#include <algorithm>
#include <vector>

namespace bench_figures {

// The runs of each bench, so that one run's spread shows.
constexpr int kRuns = 5;

struct Spread {
    double median = 0;
    double min = 0;
    double max = 0;
};

inline Spread SpreadOf(std::vector<double> values) {
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}

// "12.3 (11.0-14.2)": the median and the range, with the given decimals.
inline QString Text(const Spread& spread, int decimals) {
    return QStringLiteral("%1 (%2-%3)")
        .arg(spread.median, 0, 'f', decimals)
        .arg(spread.min, 0, 'f', decimals)
        .arg(spread.max, 0, 'f', decimals);
}

// Run i of the program against run i of its baseline, so that a slow spell of the machine
// falls on both sides of a ratio.
inline std::vector<double> Ratios(const std::vector<double>& program,
                                  const std::vector<double>& baseline) {
    std::vector<double> ratios;
    for (size_t i = 0; i < std::min(program.size(), baseline.size()); ++i)
        ratios.push_back(baseline[i] > 0 ? program[i] / baseline[i] : 0);
    return ratios;
}

} // namespace bench_figures
