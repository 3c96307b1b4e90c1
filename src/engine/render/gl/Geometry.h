#pragma once

#include <functional>
#include <span>

#include <GLES3/gl3.h>

#include "engine/render/DrawBatch.h"

namespace bb {

// The vertex and index buffers through which all triangles reach the graphics device.
class Geometry {
public:
    Geometry();
    ~Geometry();
    Geometry(const Geometry&) = delete;
    Geometry& operator=(const Geometry&) = delete;

    void Upload(std::span<const ScreenVertex> vertices, std::span<const std::uint32_t> indices) const;
    void Draw(std::size_t firstIndex, std::size_t count) const;

    // A draw that takes this long has had the rasteriser build its code afresh rather than take it from its cache
    // on disk (see DrawingStates): building takes 20 ms and more, and taking it under 10, even for a program's first.
    static inline double BuildingSeconds = 0.015;
    // How many draws in this process took that long, of all geometry.
    static std::size_t SlowDraws();
    // Called before every draw, with all of its states set, to watch what is drawn.
    static inline std::function<void()> OnDraw;

private:
    GLuint _layout = 0;
    GLuint _vertices = 0;
    GLuint _indices = 0;
};

} // namespace bb
