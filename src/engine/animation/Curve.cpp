/*
 * Evaluates a smooth curve through keys and reads such curves from content. Every curve with keys
 * is built by the constructor that sorts them, and Evaluate's binary search relies on that order.
 */
#include "engine/animation/Curve.h"

#include <algorithm>

namespace bb {

Curve::Curve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // The sort is stable: keys that share a time keep their given order, which makes a sudden step
    // from the first one's value to the last one's.
    std::ranges::stable_sort(_keys, {}, &Keyframe::Time);
}

Curve Curve::Linear() {
    return Curve({{0, 0, 1, 1}, {1, 1, 1, 1}});
}

Curve Curve::EaseInOut() {
    return Curve({{0, 0}, {1, 1}});
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0;
    }
    // Finds the first key strictly later than the time, so the span below is never 0.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Keyframe::Time);
    if (next == _keys.begin()) {
        return _keys.front().Value;
    }
    if (next == _keys.end()) {
        return _keys.back().Value;
    }
    // The cubic that meets both keys at their slopes.
    const Keyframe& from = *(next - 1);
    const float span = next->Time - from.Time;
    const float t = (time - from.Time) / span;
    const float rise = (next->Value - from.Value) * t * t * (3 - 2 * t);
    // The slopes' share, 0 at both keys. For Linear at 0.25, rise is 0.15625 and lean 0.09375,
    // together 0.25.
    const float lean = span * t * (1 - t) * (from.OutTangent * (1 - t) - next->InTangent * t);
    return from.Value + rise + lean;
}

void Codec<Curve>::Read(const Data& data, Curve& curve, Reader& reader) {
    if (!ExpectList(data, reader)) {
        return;
    }
    std::vector<Keyframe> keys;
    for (const Data& item : data.Items()) {
        if (!item.IsList() || item.Size() < 2 || item.Size() > 4) {
            reader.Problem(item, "a curve's key is [time, value], optionally followed by one or two slopes");
            // One bad key drops the whole list and leaves the curve as it was.
            return;
        }
        std::vector<float> numbers;
        ReadValue(item, numbers, reader);
        const bool sloped = numbers.size() > 2;
        // With three numbers, the third is both slopes; with four, they are the slope in and the
        // slope out.
        keys.push_back({numbers[0], numbers[1], sloped ? numbers[2] : 0, sloped ? numbers.back() : 0});
    }
    curve = Curve(std::move(keys));
}

} // namespace bb
