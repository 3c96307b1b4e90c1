#pragma once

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

private:
    GLuint _layout = 0;
    GLuint _vertices = 0;
    GLuint _indices = 0;
};

} // namespace bb
