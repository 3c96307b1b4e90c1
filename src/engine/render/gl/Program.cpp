#include "engine/render/gl/Program.h"

#include <array>

#include "engine/core/Log.h"

namespace bb {
namespace {

constexpr const char* VERTEX = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 coordinates;
layout(location = 2) in vec4 color;
uniform vec2 pixelScale;
uniform vec4 stored;
out vec2 uv;
out vec4 tint;
void main() {
    uv = (coordinates - stored.xy) / stored.zw;
    tint = color;
    gl_Position = vec4(position * pixelScale - 1.0, 0.0, 1.0);
})";

// The bias picks the larger of two mipmaps, which keeps outlines crisp.
constexpr const char* PICTURE = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 result;
void main() {
    result = texture(picture, uv, -0.6) * tint;
})";

constexpr const char* GREYSCALE = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
uniform float _Saturation;
uniform float _Contrast;
in vec4 tint;
out vec4 result;
void main() {
    vec3 color = texelFetch(picture, ivec2(gl_FragCoord.xy), 0).rgb;
    color = mix(vec3(dot(color, vec3(0.299, 0.587, 0.114))), color, _Saturation);
    result = vec4(mix(vec3(0.5), color, _Contrast), 1.0) * tint;
})";

void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint Link(const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, VERTEX);
    Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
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
    : _id(Link(kind == Kind::Picture ? PICTURE : GREYSCALE)),
      _pixelScale(glGetUniformLocation(_id, "pixelScale")),
      _stored(glGetUniformLocation(_id, "stored")) {}

Program::~Program() {
    glDeleteProgram(_id);
}

void Program::Use(Vec2 targetSize, const Rect& stored) const {
    glUseProgram(_id);
    glUniform2f(_pixelScale, 2 / targetSize.x, 2 / targetSize.y);
    glUniform4f(_stored, stored.Min.x, stored.Min.y, stored.Width(), stored.Height());
}

void Program::SetFloat(const char* name, float value) const {
    glUniform1f(glGetUniformLocation(_id, name), value);
}

} // namespace bb
