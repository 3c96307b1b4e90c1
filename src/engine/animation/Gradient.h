#pragma once

#include <vector>

#include "engine/core/Codec.h"
#include "engine/core/Color.h"

namespace bb {

struct GradientStop {
    float Position = 0;
    Color Value;
};

// Colours that blend from stop to stop; unchanging before the first and after the last, and white without any.
// In content: a list of [position, colour].
class Gradient {
public:
    Gradient() = default;
    explicit Gradient(std::vector<GradientStop> stops);

    Color Evaluate(float position) const;

private:
    std::vector<GradientStop> _stops;
};

template <>
struct Codec<Gradient> {
    static void Read(const Data& data, Gradient& gradient, Reader& reader);
};

} // namespace bb
