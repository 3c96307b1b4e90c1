#pragma once

#include <cstddef>

#include <GLES3/gl3.h>

#include "engine/core/Math.h"
#include "engine/render/DrawBatch.h"

namespace bb {

// A linked shader program: the one vertex shader for ScreenVertex, and a fragment shader.
class Program {
public:
    // A folded picture takes a fold (see Fold); a solid one is drawn unblended. A copy puts each texel of the picture,
    // folded, on the pixel of the same place.
    enum class Kind { Picture, FoldedPicture, FoldedSolidPicture, Greyscale, Copy };
    static constexpr std::size_t KINDS = 5;

    // Of the pictures' shaders: it picks the larger of two mipmaps, which keeps outlines crisp.
    static constexpr float MIPMAP_BIAS = -0.6f;

    explicit Program(Kind kind);
    // Frees what the shader compiler keeps between programs: the software rasteriser's holds its library of
    // built-in functions, some 6 MiB, which it would build anew, for 5 to 10 ms, to link another program.
    static void ReleaseCompiler();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // `stored` is the part of the texture, in its coordinates, that the bound surface holds. A target drawn
    // `upsideDown` holds its rows from the top.
    void Use(Vec2 targetSize, const Rect& stored, bool upsideDown = false) const;
    // For all but a plain picture.
    void SetFold(const Fold& fold) const;
    // For a filter: what was folded into the captured layers before it was drawn, which it takes out again.
    void SetCaptureFold(const Fold& fold) const;
    void SetFloat(const char* name, float value) const;
    Kind GetKind() const { return _kind; }
    // Of the program that was used last.
    static Kind KindInUse();

private:
    Kind _kind;
    GLuint _id;
    GLint _toClip;
    GLint _stored;
    GLint _shade;
    GLint _fog;
    GLint _captureShade;
    GLint _captureFog;
};

} // namespace bb
