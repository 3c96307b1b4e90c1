#pragma once

#include <vector>

#include "engine/core/Codec.h"

namespace bb {

// A point of a curve, with the slopes at which the curve arrives at it and leaves it.
struct Keyframe {
    float Time = 0;
    float Value = 0;
    float InTangent = 0;
    float OutTangent = 0;
    // Carried along for whoever blends keys; the curve's shape does not depend on them.
    float InWeight = 0;
    float OutWeight = 0;
};

// A smooth function drawn through keys; level before the first and after the last, and 0 without any.
// In content: a list of [time, value], [time, value, slope] or [time, value, slope in, slope out].
// A key without a slope is flat, so [[0, 0], [1, 1]] eases in and out.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys);

    // Both from (0, 0) to (1, 1).
    static Curve Linear();
    static Curve EaseInOut();

    float Evaluate(float time) const;

    // In order of time.
    const std::vector<Keyframe>& Keys() const { return _keys; }

private:
    std::vector<Keyframe> _keys;
};

template <>
struct Codec<Curve> {
    static void Read(const Data& data, Curve& curve, Reader& reader);
};

} // namespace bb
