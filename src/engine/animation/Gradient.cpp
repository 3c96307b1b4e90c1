/*
 * Blends colours between stops and reads gradients from content. The constructor sorts the stops,
 * and Evaluate searches them on the strength of that order.
 */
#include "engine/animation/Gradient.h"

#include <algorithm>

namespace bb {

Gradient::Gradient(std::vector<GradientStop> stops) : _stops(std::move(stops)) {
    // Stops at the same position keep their given order and form a hard edge; exactly there, the
    // last of them counts.
    std::ranges::stable_sort(_stops, {}, &GradientStop::Position);
}

Color Gradient::Evaluate(float position) const {
    if (_stops.empty()) {
        return Color::White();
    }
    const auto next = std::ranges::upper_bound(_stops, position, {}, &GradientStop::Position);
    if (next == _stops.begin()) {
        return _stops.front().Value;
    }
    if (next == _stops.end()) {
        return _stops.back().Value;
    }
    const GradientStop& from = *(next - 1);
    // The search puts the next stop strictly after the position, so the divisor is above 0.
    // Between stops at 0.2 and 0.6, position 0.3 blends a quarter of the way.
    return Lerp(from.Value, next->Value, (position - from.Position) / (next->Position - from.Position));
}

void Codec<Gradient>::Read(const Data& data, Gradient& gradient, Reader& reader) {
    if (!ExpectList(data, reader)) {
        return;
    }
    std::vector<GradientStop> stops;
    for (const Data& item : data.Items()) {
        if (!item.IsList() || item.Size() != 2) {
            reader.Problem(item, "a gradient's stop is [position, colour]");
            // A malformed stop rejects the whole list, and the gradient keeps its earlier value.
            return;
        }
        GradientStop& stop = stops.emplace_back();
        ReadValue(item.Items()[0], stop.Position, reader);
        ReadValue(item.Items()[1], stop.Value, reader);
    }
    gradient = Gradient(std::move(stops));
}

} // namespace bb
