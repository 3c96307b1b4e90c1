#include "engine/render/gl/DrawingStates.h"

#include <array>
#include <memory>
#include <vector>

#include "engine/render/gl/FrameSurface.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Surface.h"

namespace bb {
namespace {

// The rasteriser's code differs with whether each side of a texture is a power of two, and with how many of its
// mipmap levels are read: all, the first alone, or another alone.
constexpr std::array<std::array<int, 2>, 4> SIDES{{{16, 16}, {16, 12}, {12, 16}, {12, 12}}};
constexpr int LEVELS = 4;
constexpr int TARGET_SIDE = 4;
// A copy onto a sheet reads one level that it gives: the first, which most copies take and which the rasteriser
// builds apart, or one beyond it.
constexpr std::array<float, 2> COPIED_LEVELS{0, 0.5f};
// The device's own limits on the level.
constexpr float DEFAULT_LOD_LIMIT = 1000;

enum class Levels { One, All, First, Other };

struct Picture {
    std::unique_ptr<Surface> Memory;
    Levels Read = Levels::One;
};

std::vector<Picture> Pictures(GLenum format) {
    std::vector<Picture> pictures;
    for (const auto& [width, height] : SIDES) {
        pictures.push_back({std::make_unique<Surface>(width, height, 1, TextureWrap::Clamp, format), Levels::One});
        if (format != GL_RGBA8) {
            continue;
        }
        for (const Levels read : {Levels::All, Levels::First, Levels::Other}) {
            pictures.push_back({std::make_unique<Surface>(width, height, LEVELS, TextureWrap::Clamp, format), read});
        }
    }
    return pictures;
}

void Read(const Picture& picture, GLint wrap) {
    picture.Memory->Bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    switch (picture.Read) {
        case Levels::One:
        case Levels::All:
            picture.Memory->ReadAllLevels();
            break;
        case Levels::First:
            picture.Memory->ReadLevel(0);
            break;
        case Levels::Other:
            picture.Memory->ReadLevel(1);
            break;
    }
}

void SetBlending(bool blended) {
    if (blended) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
}

class Dot {
public:
    explicit Dot(const Geometry& geometry) : _geometry(geometry) {
        constexpr Pixel WHITE{255, 255, 255, 255};
        const std::array<ScreenVertex, 4> corners{
            {{{0, 0}, {0, 0}, WHITE}, {{1, 0}, {1, 0}, WHITE}, {{1, 1}, {1, 1}, WHITE}, {{0, 1}, {0, 1}, WHITE}}};
        constexpr std::array<std::uint32_t, 6> INDICES{0, 1, 2, 0, 2, 3};
        _geometry.Upload(corners, INDICES);
    }

    void Draw(const Program& program, bool blended) const {
        SetBlending(blended);
        program.Use({TARGET_SIDE, TARGET_SIDE}, WHOLE_TEXTURE);
        _geometry.Draw(0, 6);
    }

private:
    const Geometry& _geometry;
};

void PrepareFrameStates(const PainterPrograms& programs, const Dot& dot) {
    for (const GLint wrap : {GL_CLAMP_TO_EDGE, GL_REPEAT}) {
        for (const Picture& picture : Pictures(GL_RGBA8)) {
            Read(picture, wrap);
            dot.Draw(programs.Picture, true);
            dot.Draw(programs.Picture, false);
            dot.Draw(programs.Folded, true);
            dot.Draw(programs.FoldedSolid, false);
        }
    }
    // The letters' pages.
    for (const Picture& picture : Pictures(GL_R8)) {
        Read(picture, GL_CLAMP_TO_EDGE);
        dot.Draw(programs.Picture, true);
        dot.Draw(programs.Folded, true);
    }
    // The kept picture of the frame and the layers that a filter reads are of the frame's own form.
    const Surface picture(TARGET_SIDE * 3, TARGET_SIDE * 3, 1, TextureWrap::Clamp, FrameSurface::FORMAT);
    picture.Bind();
    dot.Draw(programs.Copy, false);
    dot.Draw(programs.Greyscale, true);
    dot.Draw(programs.Greyscale, false);
}

void PrepareSheetStates(const PainterPrograms& programs, const Dot& dot) {
    for (const GLint wrap : {GL_CLAMP_TO_EDGE, GL_REPEAT}) {
        for (const Picture& picture : Pictures(GL_RGBA8)) {
            if (picture.Read != Levels::One && picture.Read != Levels::All) {
                continue;
            }
            Read(picture, wrap);
            for (const float level : COPIED_LEVELS) {
                glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_LOD, level);
                glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_LOD, level);
                dot.Draw(programs.Picture, false);
            }
            glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_LOD, -DEFAULT_LOD_LIMIT);
            glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_LOD, DEFAULT_LOD_LIMIT);
        }
    }
}

} // namespace

void PrepareDrawingStates(const PainterPrograms& programs, const Geometry& geometry) {
    // As painting draws.
    glDisable(GL_DITHER);
    glDisable(GL_SCISSOR_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, TARGET_SIDE, TARGET_SIDE);
    const Dot dot(geometry);
    {
        const Surface frame(TARGET_SIDE, TARGET_SIDE, 1, TextureWrap::Clamp, FrameSurface::FORMAT);
        const Surface::Target target(frame);
        PrepareFrameStates(programs, dot);
    }
    {
        const Surface sheet(TARGET_SIDE, TARGET_SIDE);
        const Surface::Target target(sheet);
        PrepareSheetStates(programs, dot);
    }
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, 0);
}

} // namespace bb
