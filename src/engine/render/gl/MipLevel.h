#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/render/DrawBatch.h"

namespace bb {

// The one mipmap level that the software rasteriser takes for every pixel of these triangles, where that is sure;
// none where it may take two, or this cannot tell which. Drawing from that level alone is a third cheaper for it
// than finding the level pixel by pixel, and gives the same pixels. `texelsPerUnit` turns texture coordinates into
// texels of the largest level, and `bias` is the shader's.
std::optional<int> OneMipLevel(std::span<const std::uint32_t> indices, std::span<const ScreenVertex> vertices,
                               Vec2 texelsPerUnit, int levels, float bias);

} // namespace bb
