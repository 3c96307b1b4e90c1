#pragma once

#include <cstddef>
#include <memory>

#include "engine/render/gl/Surface.h"

namespace bb {

// The window's frames are drawn onto this surface upside down and then copied into the window. The window holds its
// rows from the top and its pixels as blue, green, red, so on a software rasteriser a copy the other way up, from a
// surface that holds them alike, is a plain copy of memory, where drawing into the window, and copying from it, cost
// a screen of shading for the flip. Pictures taken of what was drawn so far (Backdrop) are then as cheap, and copied
// back as cheaply.
class FrameSurface {
public:
    FrameSurface() = default;
    ~FrameSurface();
    FrameSurface(const FrameSurface&) = delete;
    FrameSurface& operator=(const FrameSurface&) = delete;

    // Sends the drawing to the surface, made or remade at this size; false where the device cannot draw onto one
    // (frames are then drawn into the window itself, the right way up).
    bool Begin(int width, int height);
    // Copies what was drawn into the window, and sends drawing there again.
    void Present() const;
    // Pictures of what was drawn so far are taken in this form, which makes taking them a plain copy.
    static constexpr GLenum FORMAT = GL_BGRA_EXT;
    GLuint Framebuffer() const { return _framebuffer; }
    std::size_t Bytes() const { return _surface ? _surface->Bytes() : 0; }

private:
    std::unique_ptr<Surface> _surface;
    GLuint _framebuffer = 0;
    bool _unusable = false;
};

} // namespace bb
