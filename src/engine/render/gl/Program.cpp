#include "engine/render/gl/Program.h"

#include <array>
#include <vector>

#include "engine/core/Log.h"

namespace bb {
namespace {

constexpr const char* VERTEX = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 coordinates;
layout(location = 2) in vec4 color;
uniform vec4 toClip;
uniform vec4 stored;
out vec2 uv;
out vec4 tint;
void main() {
    uv = (coordinates - stored.xy) / stored.zw;
    tint = color;
    gl_Position = vec4(position * toClip.xy + toClip.zw, 0.0, 1.0);
})";

// The bias is MIPMAP_BIAS.
constexpr const char* PICTURE = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 result;
void main() {
    result = texture(picture, uv, -0.6) * tint;
})";

// Shade and fog are the plain colours drawn over the whole screen later, folded in. The rasteriser is quicker without
// them, so only batches that have them take them.
constexpr const char* FOLDED_HEAD = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
uniform float shade;
uniform vec3 fog;
in vec2 uv;
in vec4 tint;
out vec4 result;
)";

constexpr const char* FOLDED_PICTURE = R"(void main() {
    result = texture(picture, uv, -0.6) * tint;
    result.rgb = result.rgb * shade + fog * result.a;
})";

// Unblended, a piece hides what lies beneath wholly, even where filtering left its edge not quite opaque.
constexpr const char* FOLDED_SOLID_PICTURE = R"(void main() {
    result = texture(picture, uv, -0.6) * tint;
    result = vec4(result.rgb * shade + fog, 1.0);
})";

// The captured layers hold the colours folded in over them: the batch's own and those drawn between the capture and
// it. Taking out the latter and the own fog leaves the layers as drawn times the own shade. The filter is linear in
// them but for the grey it moves towards, which takes the shade too.
constexpr const char* GREYSCALE = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
uniform float _Saturation;
uniform float _Contrast;
uniform float shade;
uniform vec3 fog;
uniform float captureShade;
uniform vec3 captureFog;
in vec4 tint;
out vec4 result;
void main() {
    vec3 color = texelFetch(picture, ivec2(gl_FragCoord.xy), 0).rgb;
    color = (color - shade * captureFog - fog) / captureShade;
    color = mix(vec3(dot(color, vec3(0.299, 0.587, 0.114))), color, _Saturation);
    result = vec4(mix(vec3(0.5 * shade), color, _Contrast), 1.0) * tint;
    result.rgb += fog * result.a;
})";

constexpr const char* COPY = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
uniform float shade;
uniform vec3 fog;
out vec4 result;
void main() {
    result = vec4(texelFetch(picture, ivec2(gl_FragCoord.xy), 0).rgb * shade + fog, 1.0);
})";

Program::Kind kindInUse = Program::Kind::Picture;

// A shader's source may come in parts, which are joined.
using Source = std::vector<const char*>;

// Deleted at once, the shader lives on while it is attached.
GLuint Attach(GLuint program, GLenum stage, const Source& source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, static_cast<GLsizei>(source.size()), source.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
    return shader;
}

Source FragmentSource(Program::Kind kind) {
    switch (kind) {
        case Program::Kind::Picture:
            return {PICTURE};
        case Program::Kind::FoldedPicture:
            return {FOLDED_HEAD, FOLDED_PICTURE};
        case Program::Kind::FoldedSolidPicture:
            return {FOLDED_HEAD, FOLDED_SOLID_PICTURE};
        case Program::Kind::Greyscale:
            return {GREYSCALE};
        case Program::Kind::Copy:
            return {COPY};
    }
    return {PICTURE};
}

GLuint Link(const Source& fragmentSource) {
    const GLuint program = glCreateProgram();
    const GLuint vertex = Attach(program, GL_VERTEX_SHADER, {VERTEX});
    const GLuint fragment = Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    // The linked program needs them no more, and they keep what they were compiled to.
    glDetachShader(program, vertex);
    glDetachShader(program, fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 1024> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        Log::Error("A shader cannot be built: {}", reason.data());
    }
    return program;
}

} // namespace

Program::Program(Kind kind)
    : _kind(kind),
      _id(Link(FragmentSource(kind))),
      _toClip(glGetUniformLocation(_id, "toClip")),
      _stored(glGetUniformLocation(_id, "stored")),
      _shade(glGetUniformLocation(_id, "shade")),
      _fog(glGetUniformLocation(_id, "fog")),
      _captureShade(glGetUniformLocation(_id, "captureShade")),
      _captureFog(glGetUniformLocation(_id, "captureFog")) {}

void Program::ReleaseCompiler() {
    glReleaseShaderCompiler();
}

Program::Kind Program::KindInUse() {
    return kindInUse;
}

Program::~Program() {
    glDeleteProgram(_id);
}

void Program::Use(Vec2 targetSize, const Rect& stored, bool upsideDown) const {
    glUseProgram(_id);
    kindInUse = _kind;
    const float flip = upsideDown ? -1 : 1;
    glUniform4f(_toClip, 2 / targetSize.x, flip * 2 / targetSize.y, -1, -flip);
    glUniform4f(_stored, stored.Min.x, stored.Min.y, stored.Width(), stored.Height());
}

void Program::SetFold(const Fold& fold) const {
    glUniform1f(_shade, fold.Shade);
    glUniform3f(_fog, fold.Fog.r, fold.Fog.g, fold.Fog.b);
}

void Program::SetCaptureFold(const Fold& fold) const {
    glUniform1f(_captureShade, fold.Shade);
    glUniform3f(_captureFog, fold.Fog.r, fold.Fog.g, fold.Fog.b);
}

void Program::SetFloat(const char* name, float value) const {
    glUniform1f(glGetUniformLocation(_id, name), value);
}

} // namespace bb
