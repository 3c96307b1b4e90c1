/*
 * Begin makes a texture-backed framebuffer the drawing target and keeps it while the size stays
 * the same; Present copies its texture to framebuffer 0 and binds that again. Present needs a
 * Begin that returned true before it, as it uses the surface unchecked.
 */
#include "engine/render/gl/FrameSurface.h"

#include "engine/core/Log.h"

namespace bb {

FrameSurface::~FrameSurface() {
    glDeleteFramebuffers(1, &_framebuffer);
}

bool FrameSurface::Begin(int width, int height) {
    if (_unusable) {
        return false;
    }
    // A new size replaces the texture but keeps the framebuffer's name, so the new texture has to
    // be attached and checked again.
    if (!_surface || _surface->Width() != width || _surface->Height() != height) {
        _surface = std::make_unique<Surface>(width, height, 1, TextureWrap::Clamp, FORMAT);
        if (_framebuffer == 0) {
            glGenFramebuffers(1, &_framebuffer);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _surface->Id(), 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Info("Frames are drawn into the window: the device cannot draw onto a surface of its pixels");
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            _surface.reset();
            // Later calls stop at the first test, so the message is logged once for this object.
            _unusable = true;
            return false;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    return true;
}

void FrameSurface::Present() const {
    // A scissor would make the copy a drawing.
    glDisable(GL_SCISSOR_TEST);
    _surface->CopyTo(0, true);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace bb
