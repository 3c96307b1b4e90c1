#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace bb {

class Material;
class Texture;

// A vertex as the graphics device takes it: screen pixels and a premultiplied colour.
struct ScreenVertex {
    Vec2 Position{};
    Vec2 Uv{};
    Pixel Tint;
};

// Triangles that go to the graphics device in one call.
struct DrawBatch {
    std::shared_ptr<const Texture> Picture;
    // Set when the material redraws the captured layers in place of a picture.
    const Material* Filter = nullptr;
    bool Opaque = false;
    Rect Clip;
    // No clip cuts any of its pieces, so any clip that holds its bounds would do as well.
    bool Whole = false;
    // Holds every triangle.
    Rect Bounds;
    std::vector<std::uint32_t> Indices;
};

} // namespace bb
