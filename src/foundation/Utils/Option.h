#pragma once

#include <optional>
#include <utility>

namespace bb {

namespace Framework::Utility {

// A value or nothing. Reading nothing gives T's default rather than failing.
template <class T>
class Option {
public:
    Option(T value) : _value(std::move(value)) {}
    static Option Nothing() { return {}; }

    bool HasValue() const { return _value.has_value(); }
    explicit operator bool() const { return HasValue(); }
    T Value() const { return GetValueOrDefault(); }
    T GetValueOrDefault(T defaultValue = T{}) const { return _value.value_or(std::move(defaultValue)); }

private:
    Option() = default;

    std::optional<T> _value;
};

struct OptionExtensions {
    // What the function makes of the value, or nothing.
    template <class T, class Function>
    static auto Bind(const Option<T>& option, Function function) {
        return option ? function(option.Value()) : decltype(function(option.Value()))::Nothing();
    }
};

} // namespace Framework::Utility

} // namespace bb
