#pragma once

#include <set>
#include <string>

#include "engine/render/gl/Program.h"

namespace bb {

// The states at a draw that the software rasteriser builds code for, as the device holds them: the program, the
// blending, the form of the target, and the texture's form, levels read and sampling.
struct DrawnState {
    Program::Kind Drawn;
    bool Blended;
    GLint Target;
    GLint Format;
    bool WidePowerOfTwo;
    bool HighPowerOfTwo;
    bool Mipmapped;
    bool FromFirstLevel;
    bool OneLevel;
    bool ToLastLevel;
    GLint MinFilter;
    GLint MagFilter;
    GLint WrapS;
    GLint WrapT;
    bool LevelGiven;
    bool LevelAboveFirst;

    auto operator<=>(const DrawnState&) const = default;
    std::string Describe() const;
    // Of the draw about to be made.
    static DrawnState Now();
};

// Records the states of every draw while it lives.
class DrawnStates {
public:
    DrawnStates();
    ~DrawnStates();
    DrawnStates(const DrawnStates&) = delete;
    DrawnStates& operator=(const DrawnStates&) = delete;

    const std::set<DrawnState>& Seen() const { return _seen; }

private:
    std::set<DrawnState> _seen;
};

} // namespace bb
