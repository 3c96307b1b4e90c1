#pragma once

#include "engine/scene/Asset.h"

namespace bb {

// A sound or a piece of music. Its bytes are read only when a sound card plays it.
class AudioClip final : public Asset {
public:
    static void Describe(Type<AudioClip>& type) { type.Field("Length", &AudioClip::Length); }

    // In seconds.
    float Length = 0;
};

} // namespace bb
