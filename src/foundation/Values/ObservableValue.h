#pragma once

#include <cmath>
#include <utility>

#include "engine/core/Event.h"

namespace bb {

inline namespace Quorvane {
inline namespace Values {

// A value that tells its listeners when it really changes.
template <class T>
class IObservableValue {
public:
    // Listeners are handed the observable, and read the new value from it.
    using ObservableValueChangedDelegate = Event<IObservableValue&>;

    virtual ~IObservableValue() = default;

    const T& Value() const { return _value; }

    void SetValue(T value) {
        const bool changed = !Same(_value, value);
        _value = std::move(value);
        if (changed) {
            ValueChanged(*this);
        }
    }

    ObservableValueChangedDelegate ValueChanged;

protected:
    static bool Same(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            return a == b || (std::isnan(a) && std::isnan(b));
        } else {
            return a == b;
        }
    }

    T _value{};
};

// An observable that is no asset.
template <class TValue>
class ObservableValue final : public IObservableValue<TValue> {
public:
    ObservableValue() = default;
    explicit ObservableValue(TValue initial) { this->_value = std::move(initial); }
};

} // namespace Values
} // namespace Quorvane

} // namespace bb
