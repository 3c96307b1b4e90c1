/*
 * Geometry holds one vertex buffer, one index buffer and the vertex array that ties them to the
 * shader inputs. Upload replaces the contents of both buffers, and Draw then draws a range of the
 * indices as triangles and times the call. Draws that take too long add to one count shared by all
 * objects.
 */
#include "engine/render/gl/Geometry.h"

#include <chrono>
#include <cstddef>

namespace bb {
namespace {

std::size_t slowDraws = 0;

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): GL takes offsets as pointers
}

void Attribute(GLuint location, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised, so a tint byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(ScreenVertex), BufferOffset(offset));
}

} // namespace

Geometry::Geometry() {
    glGenVertexArrays(1, &_layout);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    Attribute(0, 2, GL_FLOAT, offsetof(ScreenVertex, Position));
    Attribute(1, 2, GL_FLOAT, offsetof(ScreenVertex, Uv));
    Attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(ScreenVertex, Tint));
}

Geometry::~Geometry() {
    glDeleteBuffers(1, &_indices);
    glDeleteBuffers(1, &_vertices);
    glDeleteVertexArrays(1, &_layout);
}

void Geometry::Upload(std::span<const ScreenVertex> vertices, std::span<const std::uint32_t> indices) const {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    // The index buffer's binding belongs to the vertex array bound above, so it needs no bind
    // here, unlike the vertex buffer.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
}

void Geometry::Draw(std::size_t firstIndex, std::size_t count) const {
    glBindVertexArray(_layout);
    if (OnDraw) {
        OnDraw();
    }
    // Timing starts after OnDraw, so the hook's own time cannot count as a slow draw.
    const auto start = std::chrono::steady_clock::now();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
    if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= BuildingSeconds) {
        ++slowDraws;
    }
}

std::size_t Geometry::SlowDraws() {
    return slowDraws;
}

} // namespace bb
