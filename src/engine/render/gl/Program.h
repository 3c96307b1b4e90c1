#pragma once

#include <GLES3/gl3.h>

#include "engine/core/Math.h"

namespace bb {

// A linked shader program: the one vertex shader for ScreenVertex, and a fragment shader.
class Program {
public:
    enum class Kind { Picture, Greyscale };

    explicit Program(Kind kind);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // `stored` is the part of the texture, in its coordinates, that the bound surface holds.
    void Use(Vec2 targetSize, const Rect& stored) const;
    void SetFloat(const char* name, float value) const;

private:
    GLuint _id;
    GLint _pixelScale;
    GLint _stored;
};

} // namespace bb
