#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <variant>

namespace bb {

// The named parameters of one event that is sent through AnalyticsInterface.
class AnalyticsEventData {
public:
    using Value = std::variant<std::string, int, float, bool>;

    // Throws std::invalid_argument when the key has been added before.
    void Add(const std::string& key, Value value) {
        if (!_parameters.emplace(key, std::move(value)).second) {
            throw std::invalid_argument("The parameter '" + key + "' has already been added");
        }
    }

    const std::map<std::string, Value>& Parameters() const { return _parameters; }

    // Marks the end of the record's use. It holds nothing that needs giving back.
    void Dispose() {}

private:
    std::map<std::string, Value> _parameters;
};

} // namespace bb
