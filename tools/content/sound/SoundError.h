#pragma once

#include <stdexcept>
#include <string>

namespace bb {

// Why a sound could not be built, and the line of its source that is at fault.
struct SoundError : std::runtime_error {
    explicit SoundError(const std::string& reason, int line = 1) : std::runtime_error(reason), Line(line) {}

    int Line;
};

} // namespace bb
