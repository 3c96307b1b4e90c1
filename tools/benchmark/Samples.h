#pragma once

#include <vector>

namespace bb {

// The measurements of one quantity. Every figure of an empty set is zero.
class Samples {
public:
    void Add(double value) { _values.push_back(value); }

    int Count() const { return static_cast<int>(_values.size()); }
    double Mean() const;
    double Median() const { return Quantile(0.5); }
    double Most() const { return Quantile(1); }
    // The value that this share of the measurements does not exceed.
    double Quantile(double share) const;
    double ShareWithin(double limit) const;

private:
    std::vector<double> _values;
};

} // namespace bb
