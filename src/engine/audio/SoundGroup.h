#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/AssetReference.h"
#include "engine/content/ContentHandle.h"

namespace bb {

// One clip of a sound group, loaded when it is first wanted.
class SoundEntry {
public:
    // None, and so silence, while its bundle has still to be downloaded: a sound is not worth a wait.
    AudioClip* Clip();

    AssetReference<AudioClip> Reference;

private:
    bool IsAtHand();

    Ref<AudioClip> _clip;
    std::optional<LocationsHandle> _locationOperation;
};

template <>
struct Codec<SoundEntry> {
    static void Read(const Data& data, SoundEntry& entry, Reader& reader) { ReadValue(data, entry.Reference, reader); }
};

// The variations of one sound.
class SoundGroup final : public Asset {
public:
    static void Describe(Type<SoundGroup>& type);

    AudioClip* RandomClip();
    float RandomVolume() const;
    float RandomPitch() const;

    std::vector<SoundEntry> Sounds;
    // Ranges to draw from.
    Vec2 Volume{1, 1};
    Vec2 Pitch{1, 1};
    float SpatialBlend = 0;
};

} // namespace bb
