#include "engine/render/gl/MipLevel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bb {
namespace {

// How near a level's edge the rasteriser's rounding, and ours, might fall either way.
constexpr float MARGIN = 0.02f;
constexpr float NO_LEVEL = -100;

// The rasteriser's own logarithm: the exponent, and the mantissa taken as a straight line between powers of two.
float FastLog2(float x) {
    int exponent = 0;
    const float mantissa = std::frexp(x, &exponent);
    return static_cast<float>(exponent - 1) + (2 * mantissa - 1);
}

} // namespace

std::optional<int> OneMipLevel(std::span<const std::uint32_t> indices, std::span<const ScreenVertex> vertices,
                               Vec2 texelsPerUnit, int levels, float bias) {
    float least = std::numeric_limits<float>::max();
    float most = std::numeric_limits<float>::lowest();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (std::max({indices[i], indices[i + 1], indices[i + 2]}) >= vertices.size()) {
            return std::nullopt;
        }
        const ScreenVertex& a = vertices[indices[i]];
        const Vec2 e1 = vertices[indices[i + 1]].Position - a.Position;
        const Vec2 e2 = vertices[indices[i + 2]].Position - a.Position;
        const Vec2 f1 = (vertices[indices[i + 1]].Uv - a.Uv) * texelsPerUnit;
        const Vec2 f2 = (vertices[indices[i + 2]].Uv - a.Uv) * texelsPerUnit;
        const float det = e1.x * e2.y - e2.x * e1.y;
        // A triangle of no area draws no pixel.
        if (std::abs(det) < 1e-6f) {
            continue;
        }
        // How far the texture moves, in texels, for a pixel across and a pixel up.
        const Vec2 alongX{(f1.x * e2.y - f2.x * e1.y) / det, (f1.y * e2.y - f2.y * e1.y) / det};
        const Vec2 alongY{(f2.x * e1.x - f1.x * e2.x) / det, (f2.y * e1.x - f1.y * e2.x) / det};
        // The rasteriser may take the longest step or the largest of its parts, and the one logarithm or the other.
        const float longest = std::max(std::hypot(alongX.x, alongX.y), std::hypot(alongY.x, alongY.y));
        const float largest =
            std::max({std::abs(alongX.x), std::abs(alongX.y), std::abs(alongY.x), std::abs(alongY.y)});
        for (const float rho : {longest, largest}) {
            for (const float lod : {rho > 0 ? std::log2(rho) : NO_LEVEL, rho > 0 ? FastLog2(rho) : NO_LEVEL}) {
                least = std::min(least, lod + bias);
                most = std::max(most, lod + bias);
            }
        }
    }
    if (least > most) {
        return 0;
    }
    const auto level = [&](float lod) { return std::clamp(static_cast<int>(std::round(lod)), 0, levels - 1); };
    const int first = level(least - MARGIN);
    return first == level(most + MARGIN) ? std::optional(first) : std::nullopt;
}

} // namespace bb
