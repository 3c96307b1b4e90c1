/*
 * Works out summary figures from the kept measurements; a divisor of at least one lets an empty
 * set give zero instead of dividing by zero.
 */
#include "benchmark/Samples.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bb {

double Samples::Mean() const {
    return std::reduce(_values.begin(), _values.end()) / std::max(Count(), 1);
}

double Samples::Quantile(double share) const {
    if (_values.empty()) {
        return 0;
    }
    std::vector<double> sorted = _values;
    std::ranges::sort(sorted);
    // The share must lie between 0 and 1. With five values 0.5 picks index 2 and 1 picks index 4;
    // nothing is interpolated.
    return sorted[std::lround(share * (Count() - 1))];
}

double Samples::ShareWithin(double limit) const {
    const auto within = std::ranges::count_if(_values, [limit](double value) { return value <= limit; });
    return static_cast<double>(within) / std::max(Count(), 1);
}

} // namespace bb
