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

// What the full-screen colours drawn over a piece make of its premultiplied output s: s.rgb * Shade + Fog * s.a. Such
// a colour changes every pixel beneath it alike, so folding it into what it covers gives the same picture without the
// cost of blending a whole screen.
struct Fold {
    float Shade = 1;
    Vec3 Fog{0};

    // This, and then `later` over it.
    Fold Then(const Fold& later) const { return {later.Shade * Shade, later.Shade * Fog + later.Fog}; }
    Vec3 Apply(Vec3 colour) const { return colour * Shade + Fog; }
    bool operator==(const Fold&) const = default;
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
    // The full-screen colours drawn after it.
    Fold Folded;
    // For a filter: the colours folded into the captured layers before it was drawn.
    Fold SinceCapture;
};

} // namespace bb
