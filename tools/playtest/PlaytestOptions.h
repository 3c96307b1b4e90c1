#pragma once

#include <cstdint>
#include <string>

#include "app/GameOptions.h"

namespace bb {

// The command line of playtest. The defaults are fixed, so that a script plays the same way every time.
struct PlaytestOptions {
    GameOptions Game;
    std::uint32_t Seed = 1;
    std::string Now = "2025-06-02T10:00:00Z";
    int Fps = 60;
    bool Window = false;
    // A file, or "-" for standard input.
    std::string Script;
};

PlaytestOptions ParsePlaytestOptions(int argc, char** argv);

} // namespace bb
