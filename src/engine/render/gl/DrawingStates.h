#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Surface.h"

namespace bb {

// The programs that a painter draws with, and the one that copies pictures onto sheets.
struct PainterPrograms {
    const Program& Picture;
    const Program& Folded;
    const Program& FoldedSolid;
    const Program& Greyscale;
    const Program& Copy;
};

// A software rasteriser builds machine code for every combination of program, blending, target and form of texture
// the first time it draws with it. Where its cache on disk holds that code it takes under a millisecond, though a
// program's first combination takes 5 to 10 ms even so, and building the code afresh takes 20 to 45 ms: the frame
// that first shows a popup or a level would stall for it. This draws a pixel with every combination that painting
// uses, a few at a time in frames that have time to spare, so that all of them are built before most screens need
// them, and none in front of the first frame: drawn all at once, they made it 0.1 to 0.2 s later, and some seconds on
// a machine whose cache is empty. It needs the context it was made in, and leaves no framebuffer, texture or blending
// of its own behind.
//
// The cache finds code by the combination and by the program's compiled form, which the program's own first build of
// code changes for good, so that it asks for its later combinations under other names. In a run that builds one
// afresh, the rest are put in the cache under names that a run which builds nothing never asks for, and the next run
// builds the next one: one a program in every run. So once any draw has taken long enough to have built code, each
// combination is drawn as well with a copy of its program that has built none, linked anew after every draw of it
// that builds, which puts them under the names that a program building nothing asks for.
class DrawingStates {
public:
    // Frames in the window draw them until this far into the frame, but for the first, which shows as soon as it can.
    static inline double UntilSeconds = 0.008;

    explicit DrawingStates(const PainterPrograms& programs);
    DrawingStates(const DrawingStates&) = delete;
    DrawingStates& operator=(const DrawingStates&) = delete;

    // Makes the draws not made yet, one at least, until `until` has passed or none is left.
    void PrepareSome(std::chrono::steady_clock::time_point until);
    bool Done() const { return _next == _steps.size() && !_copyDue; }
    // Draws still to make, the copy's of the last combination among them.
    std::size_t Left() const { return _steps.size() - _next + (_copyDue ? 1 : 0); }

private:
    // Of a picture's mipmap levels, those read: its only one, all, the first alone, or another alone.
    enum class Levels { One, All, First, Other };
    struct Picture {
        std::unique_ptr<Surface> Memory;
        Levels Read = Levels::One;
    };
    struct Step {
        const Program* Drawn;
        std::size_t Read;
        GLint Wrap;
        bool Blended;
        bool OnSheet;
        // A copy onto a sheet is given the level it reads.
        std::optional<float> CopiedLevel;
    };

    void Draw(const Step& step, const Program& program) const;
    // A copy of the program of this kind that has built no code yet.
    const Program& Unbuilt(Program::Kind kind);

    Geometry _geometry;
    std::vector<Picture> _pictures;
    std::vector<Step> _steps;
    std::array<std::unique_ptr<Program>, Program::KINDS> _unbuilt;
    std::size_t _next = 0;
    // Whether the last combination drawn is still to be drawn with a copy of its program that has built nothing.
    bool _copyDue = false;
    Surface _frameTarget;
    Surface _sheetTarget;
};

} // namespace bb
