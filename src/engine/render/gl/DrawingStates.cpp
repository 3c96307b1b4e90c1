#include "engine/render/gl/DrawingStates.h"

#include <array>

#include "engine/render/gl/FrameSurface.h"
#include "engine/render/gl/Program.h"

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

void SetBlending(bool blended) {
    if (blended) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
}

} // namespace

DrawingStates::DrawingStates(const PainterPrograms& programs)
    : _frameTarget(TARGET_SIDE, TARGET_SIDE, 1, TextureWrap::Clamp, FrameSurface::FORMAT),
      _sheetTarget(TARGET_SIDE, TARGET_SIDE) {
    constexpr Pixel WHITE{255, 255, 255, 255};
    const std::array<ScreenVertex, 4> corners{
        {{{0, 0}, {0, 0}, WHITE}, {{1, 0}, {1, 0}, WHITE}, {{1, 1}, {1, 1}, WHITE}, {{0, 1}, {0, 1}, WHITE}}};
    constexpr std::array<std::uint32_t, 6> INDICES{0, 1, 2, 0, 2, 3};
    _geometry.Upload(corners, INDICES);

    const auto add = [&](int width, int height, int levels, GLenum format, Levels read) {
        _pictures.push_back({std::make_unique<Surface>(width, height, levels, TextureWrap::Clamp, format), read});
        return _pictures.size() - 1;
    };
    std::vector<std::size_t> colour;
    std::vector<std::size_t> letters;
    for (const auto& [width, height] : SIDES) {
        colour.push_back(add(width, height, 1, GL_RGBA8, Levels::One));
        for (const Levels read : {Levels::All, Levels::First, Levels::Other}) {
            colour.push_back(add(width, height, LEVELS, GL_RGBA8, read));
        }
        letters.push_back(add(width, height, 1, GL_R8, Levels::One));
    }
    // The kept picture of the frame and the layers that a filter reads are of the frame's own form.
    const std::size_t kept = add(TARGET_SIDE * 3, TARGET_SIDE * 3, 1, FrameSurface::FORMAT, Levels::One);

    for (const GLint wrap : {GL_CLAMP_TO_EDGE, GL_REPEAT}) {
        for (const std::size_t picture : colour) {
            _steps.push_back({&programs.Picture, picture, wrap, true, false, {}});
            _steps.push_back({&programs.Picture, picture, wrap, false, false, {}});
            _steps.push_back({&programs.Folded, picture, wrap, true, false, {}});
            _steps.push_back({&programs.FoldedSolid, picture, wrap, false, false, {}});
        }
    }
    for (const std::size_t picture : letters) {
        _steps.push_back({&programs.Picture, picture, GL_CLAMP_TO_EDGE, true, false, {}});
        _steps.push_back({&programs.Folded, picture, GL_CLAMP_TO_EDGE, true, false, {}});
    }
    _steps.push_back({&programs.Copy, kept, GL_CLAMP_TO_EDGE, false, false, {}});
    _steps.push_back({&programs.Greyscale, kept, GL_CLAMP_TO_EDGE, true, false, {}});
    _steps.push_back({&programs.Greyscale, kept, GL_CLAMP_TO_EDGE, false, false, {}});
    for (const GLint wrap : {GL_CLAMP_TO_EDGE, GL_REPEAT}) {
        for (const std::size_t picture : colour) {
            if (_pictures[picture].Read != Levels::One && _pictures[picture].Read != Levels::All) {
                continue;
            }
            for (const float level : COPIED_LEVELS) {
                _steps.push_back({&programs.Picture, picture, wrap, false, true, level});
            }
        }
    }
}

void DrawingStates::PrepareSome(std::chrono::steady_clock::time_point until) {
    if (Done()) {
        return;
    }
    // As painting draws.
    glDisable(GL_DITHER);
    glDisable(GL_SCISSOR_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, TARGET_SIDE, TARGET_SIDE);
    do {
        if (_copyDue) {
            const Step& step = _steps[_next - 1];
            const Program::Kind kind = step.Drawn->GetKind();
            const std::size_t slow = Geometry::SlowDraws();
            Draw(step, Unbuilt(kind));
            if (Geometry::SlowDraws() > slow) {
                _unbuilt[static_cast<std::size_t>(kind)].reset();
            }
            _copyDue = false;
        } else {
            const Step& step = _steps[_next++];
            Draw(step, *step.Drawn);
            // A turn of its own, as either draw may build afresh, for 20 ms and more.
            _copyDue = Geometry::SlowDraws() > 0;
        }
    } while (!Done() && std::chrono::steady_clock::now() < until);
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (Done()) {
        // The copies' code and the pictures were for these draws alone, and take some megabytes on the rasteriser.
        _unbuilt = {};
        _pictures.clear();
    }
}

const Program& DrawingStates::Unbuilt(Program::Kind kind) {
    std::unique_ptr<Program>& program = _unbuilt[static_cast<std::size_t>(kind)];
    if (!program) {
        program = std::make_unique<Program>(kind);
        // Linking it took the shader compiler back, unless the driver's cache held the program.
        Program::ReleaseCompiler();
    }
    return *program;
}

void DrawingStates::Draw(const Step& step, const Program& program) const {
    const Surface::Target target(step.OnSheet ? _sheetTarget : _frameTarget);
    const Picture& picture = _pictures[step.Read];
    picture.Memory->Bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, step.Wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, step.Wrap);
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
    if (step.CopiedLevel) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_LOD, *step.CopiedLevel);
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_LOD, *step.CopiedLevel);
    }
    SetBlending(step.Blended);
    program.Use({TARGET_SIDE, TARGET_SIDE}, WHOLE_TEXTURE);
    _geometry.Draw(0, 6);
    if (step.CopiedLevel) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_LOD, -DEFAULT_LOD_LIMIT);
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_LOD, DEFAULT_LOD_LIMIT);
    }
}

} // namespace bb
