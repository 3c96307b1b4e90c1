#pragma once

#include "engine/core/Task.h"

namespace bb {

class LevelInfo;

// Loads and applies something that a level needs outside its scene.
class IPrepareLevel {
public:
    virtual ~IPrepareLevel() = default;

    // False on failure.
    virtual Task<bool> PrepareAsync(LevelInfo* level) = 0;
    // Once every preparer has succeeded.
    virtual void Finalize(LevelInfo& level) = 0;
    virtual void Unprepare(LevelInfo* level) = 0;
};

} // namespace bb
