/*
 * Holds one GL texture of fixed size through its whole life: the constructor allocates and sets up
 * its memory, uploads fill it from bitmaps, and drawing samples it or copies it to a framebuffer.
 * A Target turns it round, so that drawing lands in it instead. The level selectors change
 * whichever texture is bound, so they need Bind first, while uploads bind for themselves and leave
 * the surface bound. Copies and targets put back the draw framebuffer they found.
 */
#include "engine/render/gl/Surface.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace bb {

Surface::Surface(int width, int height, int levels, TextureWrap wrap, GLenum format)
    : _width(width), _height(height), _format(format), _levels(levels) {
    glGenTextures(1, &_id);
    Bind();
    if (format == GL_BGRA_EXT) {
        // The device has no sized form of it; one level is all that is needed of a picture of the screen.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, width, height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
        // The parameter drives the byte count and the filter below, and the member drives
        // ReadAllLevels, so both must change.
        levels = 1;
        _levels = 1;
    } else {
        glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
    }
    if (format == GL_R8) {
        // Colours are multiplied by their alpha.
        for (const GLenum channel :
             {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            // An ink byte of 128 is thus sampled as about 0.5 in all four channels: white at half
            // cover.
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    const std::size_t pixelBytes = format == GL_R8 ? 1 : format == GL_RGB8 ? 3 : 4;
    for (int level = 0; level < levels; ++level) {
        // A side never falls below one pixel: 5 by 1 with two levels in RGBA counts 5 * 1 * 4 + 2
        // * 1 * 4 = 28 bytes.
        _bytes += static_cast<std::size_t>(std::max(width >> level, 1)) * std::max(height >> level, 1) * pixelBytes;
    }
    const GLint mode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // A mipmap filter on the single BGRA level would leave the texture incomplete, as its storage
    // is not of the immutable kind.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

Surface::~Surface() {
    glDeleteTextures(1, &_id);
}

void Surface::Bind() const {
    glBindTexture(GL_TEXTURE_2D, _id);
}

void Surface::ReadLevel(int level) const {
    // The pair starts as (0, -1), which no request equals, so the first call always reaches the
    // device.
    if (_readLevels != std::pair(level, level)) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, level);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
        _readLevels = {level, level};
    }
}

void Surface::ReadAllLevels() const {
    if (_readLevels != std::pair(0, _levels - 1)) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, _levels - 1);
        _readLevels = {0, _levels - 1};
    }
}

void Surface::Upload(const Bitmap& bitmap, int level, int x, int y) const {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, level, x, y, bitmap.Width(), bitmap.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    &bitmap.At(0, 0));
}

void Surface::UploadInk(const Bitmap& bitmap, int x, int y) const {
    std::vector<std::uint8_t> ink;
    ink.reserve(static_cast<std::size_t>(bitmap.Width()) * bitmap.Height());
    for (int row = 0; row < bitmap.Height(); ++row) {
        for (int column = 0; column < bitmap.Width(); ++column) {
            ink.push_back(bitmap.At(column, row).A);
        }
    }
    Bind();
    // Rows of one byte a pixel are not padded.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.Width(), bitmap.Height(), GL_RED, GL_UNSIGNED_BYTE, ink.data());
    // The alignment belongs to the context and not to the texture, so GL's default is put back for
    // later uploads.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void Surface::CopyTo(GLuint framebuffer, bool upsideDown) const {
    // Swapping bottom and top of the target box makes the blit mirror the rows: at height 600, row
    // 0 lands on row 599.
    Blit(framebuffer, {0, 0, _width, _height}, {0, upsideDown ? _height : 0, _width, upsideDown ? 0 : _height});
}

void Surface::CopyTo(GLuint framebuffer, const Rect& part) const {
    const std::array<GLint, 4> box{static_cast<GLint>(part.Min.x), static_cast<GLint>(part.Min.y),
                                   static_cast<GLint>(part.Max.x), static_cast<GLint>(part.Max.y)};
    Blit(framebuffer, box, box);
}

// Only level 0 is read. An enabled scissor test cuts the copy, so callers that want all of it
// disable it first.
void Surface::Blit(GLuint framebuffer, const std::array<GLint, 4>& from, const std::array<GLint, 4>& to) const {
    GLint drawing = 0;
    GLint reading = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    GLuint source = 0;
    glGenFramebuffers(1, &source);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _id, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Both boxes have the same size, so nearest filtering moves each texel unchanged.
    glBlitFramebuffer(from[0], from[1], from[2], from[3], to[0], to[1], to[2], to[3], GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawing));
    glDeleteFramebuffers(1, &source);
}

// Targets may nest, as when a sheet's source is itself composed, and must then end in reverse
// order. The viewport is left to the caller.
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
