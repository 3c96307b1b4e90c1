/*
 * Reads back from OpenGL ES the state that a draw is about to use, and collects the distinct
 * states in a set. DrawnStates hangs a callback on Geometry::OnDraw, which calls DrawnState::Now.
 * Now queries the texture bound to the active unit, so it has to run with the draw's own bindings
 * in place and leave them as they were. Sizes and levels are reduced to flags, so draws of
 * differently sized textures may share one entry.
 */
#include "support/DrawnStates.h"

#include <algorithm>

#include <GLES3/gl31.h>
#include <fmt/core.h>

#include "engine/render/gl/Geometry.h"

namespace bb {
namespace {

bool PowerOfTwo(GLint side) {
    // Zero needs the first test, as 0 & -1 is also 0. 64 & 63 is 0, while 100 & 99 is 96.
    return side > 0 && (side & (side - 1)) == 0;
}

GLint TextureParameter(GLenum name) {
    GLint value = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
    return value;
}

GLint LevelParameter(GLenum name) {
    GLint value = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, name, &value);
    return value;
}

// Of the texture drawn into, or -1 for the window.
GLint TargetFormat(GLint texture) {
    GLint framebuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    if (framebuffer == 0) {
        return -1;
    }
    GLint target = 0;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                                          GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &target);
    // The format is read through the binding, so the target is bound for a moment and the drawn
    // texture put back. The caller's later queries and the draw itself rely on that.
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(target));
    const GLint format = LevelParameter(GL_TEXTURE_INTERNAL_FORMAT);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
    return format;
}

} // namespace

DrawnState DrawnState::Now() {
    GLint texture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    // A texture without immutable storage reports 0 levels here and is counted as having one.
    const GLint levels = std::max(TextureParameter(GL_TEXTURE_IMMUTABLE_LEVELS), 1);
    const GLint base = TextureParameter(GL_TEXTURE_BASE_LEVEL);
    const GLint max = TextureParameter(GL_TEXTURE_MAX_LEVEL);
    GLfloat minLod = 0;
    GLfloat maxLod = 0;
    glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_MIN_LOD, &minLod);
    glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_MAX_LOD, &maxLod);
    // With 4 levels, base 0 and maximum 1000, a texture is read from its first level to its last,
    // as 1000 >= 3; with base and maximum both 2, it is read at one level that is not the first.
    // Fields are initialised in order, so Format is queried after TargetFormat has put the texture
    // back.
    return {.Drawn = Program::KindInUse(),
            .Blended = glIsEnabled(GL_BLEND) == GL_TRUE,
            .Target = TargetFormat(texture),
            .Format = LevelParameter(GL_TEXTURE_INTERNAL_FORMAT),
            .WidePowerOfTwo = PowerOfTwo(LevelParameter(GL_TEXTURE_WIDTH)),
            .HighPowerOfTwo = PowerOfTwo(LevelParameter(GL_TEXTURE_HEIGHT)),
            .Mipmapped = levels > 1,
            // A texture of one level is read whole, whatever levels it is told to read; of another, which level is
            // read alone is given as it is drawn.
            .FromFirstLevel = levels == 1 || base == 0,
            .OneLevel = levels == 1 || base == max,
            .ToLastLevel = levels > 1 && base != max && max >= levels - 1,
            .MinFilter = TextureParameter(GL_TEXTURE_MIN_FILTER),
            .MagFilter = TextureParameter(GL_TEXTURE_MAG_FILTER),
            .WrapS = TextureParameter(GL_TEXTURE_WRAP_S),
            .WrapT = TextureParameter(GL_TEXTURE_WRAP_T),
            .LevelGiven = minLod == maxLod,
            .LevelAboveFirst = minLod > 0};
}

std::string DrawnState::Describe() const {
    return fmt::format(
        "program {} blended {} target {:#x} texture {:#x} powers of two {}{} levels {}{}{}{} filters "
        "{:#x} {:#x} wraps {:#x} {:#x} level given {}{}",
        static_cast<int>(Drawn), Blended, Target, Format, WidePowerOfTwo, HighPowerOfTwo, Mipmapped, FromFirstLevel,
        OneLevel, ToLastLevel, MinFilter, MagFilter, WrapS, WrapT, LevelGiven, LevelAboveFirst);
}

DrawnStates::DrawnStates() {
    // OnDraw is one slot: a second recorder would replace the first, and the end of either would
    // clear it, so keep one at a time.
    Geometry::OnDraw = [this] { _seen.insert(DrawnState::Now()); };
}

DrawnStates::~DrawnStates() {
    Geometry::OnDraw = nullptr;
}

} // namespace bb
