#pragma once

#include "engine/scene/Object.h"

namespace bb {

// While one lives the game is silent, stands still and takes no presses. Breaks may overlap; the last to end gives
// all of it back, however it ends.
class AdBreak {
public:
    AdBreak();
    AdBreak(const AdBreak&) = delete;
    ~AdBreak();

    // What the first break found.
    static float SavedTimeScale() { return _savedTimeScale; }

private:
    static inline int _count = 0;
    static inline float _savedTimeScale = 1;
    static inline Ref<Object> _shield;
};

} // namespace bb
