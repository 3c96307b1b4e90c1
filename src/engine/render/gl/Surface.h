#pragma once

#include <array>
#include <utility>

#include <GLES3/gl3.h>

// After the core header, which it builds on.
#include <GLES2/gl2ext.h>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace bb {

// One texture's memory on the graphics device.
class Surface {
public:
    Surface(int width, int height, int levels = 1, TextureWrap wrap = TextureWrap::Clamp, GLenum format = GL_RGBA8);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    // Of all its levels.
    std::size_t Bytes() const { return _bytes; }
    void Bind() const;
    GLuint Id() const { return _id; }
    GLenum Format() const { return _format; }
    int Levels() const { return _levels; }
    // Of the bound surface, the mipmap levels that drawing may read: one, or all.
    void ReadLevel(int level) const;
    void ReadAllLevels() const;
    // Puts the lower left corner of the bitmap at (x, y) of the level, which must hold all of it.
    void Upload(const Bitmap& bitmap, int level = 0, int x = 0, int y = 0) const;
    // The same for a surface of one channel (GL_R8), which keeps only the alpha and is read as white ink.
    void UploadInk(const Bitmap& bitmap, int x, int y) const;
    // Copies all of it to the same place of a framebuffer (0 for the window), or upside down. Where the two hold their
    // pixels alike that is a plain copy of memory on a software rasteriser, and else a screen of shading.
    void CopyTo(GLuint framebuffer, bool upsideDown) const;
    // Copies a part of it, in whole pixels, to the same place.
    void CopyTo(GLuint framebuffer, const Rect& part) const;

    // Sends all drawing to a surface for as long as it lives.
    class Target {
    public:
        explicit Target(const Surface& surface);
        ~Target();
        Target(const Target&) = delete;
        Target& operator=(const Target&) = delete;

    private:
        GLuint _framebuffer = 0;
        GLint _previous = 0;
    };

private:
    // Corners of boxes: left, bottom, right, top.
    void Blit(GLuint framebuffer, const std::array<GLint, 4>& from, const std::array<GLint, 4>& to) const;

    GLuint _id = 0;
    int _width;
    int _height;
    GLenum _format;
    int _levels;
    // The levels it was last given to read, which the device keeps with it.
    mutable std::pair<int, int> _readLevels{0, -1};
    std::size_t _bytes = 0;
};

} // namespace bb
