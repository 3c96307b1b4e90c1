#pragma once

#include "engine/audio/SoundVariety.h"

namespace bb {

// One of `count` clips, or -1 when there are none. `last` remembers the pick, so that the next can differ.
inline int RandomClipIndex(int count, int& last, bool preventRepeating = true) {
    constexpr int MOST_REDRAWS = 100;
    if (count <= 1) {
        return count - 1;
    }
    int pick = SoundVariety::IndexBelow(count);
    for (int redraws = 0; preventRepeating && pick == last && redraws < MOST_REDRAWS; ++redraws) {
        pick = SoundVariety::IndexBelow(count);
    }
    return last = pick;
}

} // namespace bb
