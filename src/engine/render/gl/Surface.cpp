#include "engine/render/gl/Surface.h"

#include <algorithm>

namespace bb {

Surface::Surface(int width, int height, int levels, TextureWrap wrap, GLenum format) : _width(width), _height(height) {
    glGenTextures(1, &_id);
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
    const std::size_t pixelBytes = format == GL_RGB8 ? 3 : 4;
    for (int level = 0; level < levels; ++level) {
        _bytes += static_cast<std::size_t>(std::max(width >> level, 1)) * std::max(height >> level, 1) * pixelBytes;
    }
    const GLint mode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

Surface::~Surface() {
    glDeleteTextures(1, &_id);
}

void Surface::Bind() const {
    glBindTexture(GL_TEXTURE_2D, _id);
}

void Surface::Upload(const Bitmap& bitmap, int level, int x, int y) const {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, level, x, y, bitmap.Width(), bitmap.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    &bitmap.At(0, 0));
}

Surface::Target::Target(const Surface& surface) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_previous);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, surface._id, 0);
}

Surface::Target::~Target() {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(_previous));
    glDeleteFramebuffers(1, &_framebuffer);
}

} // namespace bb
