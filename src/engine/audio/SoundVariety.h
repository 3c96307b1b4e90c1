#pragma once

#include "engine/core/Random.h"

namespace bb {

// The chance in what is heard. It is apart from the game's own, so that adding a sound never changes a run.
class SoundVariety {
public:
    // Between the range's x and y.
    static float Within(Vec2 range) { return _stream.Range(range.x, range.y); }
    static int IndexBelow(int count) { return _stream.Range(0, count); }

private:
    static inline RandomStream _stream;
};

} // namespace bb
