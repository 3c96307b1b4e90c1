/*
 * Picks a random clip, volume and pitch for a sound. A clip is loaded at its first use, and the
 * load is waited for, so IsAtHand first makes sure that nothing has to be downloaded.
 */
#include "engine/audio/SoundGroup.h"

#include "engine/audio/SoundVariety.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"

namespace bb {

AudioClip* SoundEntry::Clip() {
    // A clip once loaded skips the check; a failed try is repeated at the next call.
    if (!_clip && IsAtHand()) {
        const AssetHandle<AudioClip> load = Content::LoadAsset(Reference);
        load.WaitForCompletion();
        _clip = load.Result();
        load.Release();
    }
    return _clip;
}

bool SoundEntry::IsAtHand() {
    if (!Reference.RuntimeKeyIsValid()) {
        return false;
    }
    // The locations are looked up once and kept, while their download sizes are asked for anew
    // each time, as those can change.
    if (!_locationOperation) {
        _locationOperation = Content::LoadResourceLocations({Reference.RuntimeKey()});
        _locationOperation->WaitForCompletion();
    }
    if (!_locationOperation->IsValid()) {
        Log::Error("_locationOperation.Status is Invalid");
        return false;
    }
    const std::vector<ContentLocation>& locations = _locationOperation->Result();
    if (std::ranges::any_of(locations, [](const auto& location) { return Content::DownloadSize(location) > 0; })) {
        Log::Info("Download size was > 0");
        return false;
    }
    return !locations.empty();
}

void SoundGroup::Describe(Type<SoundGroup>& type) {
    type.Field("Sounds", &SoundGroup::Sounds)
        .Field("Volume", &SoundGroup::Volume)
        .Field("Pitch", &SoundGroup::Pitch)
        .Field("SpatialBlend", &SoundGroup::SpatialBlend);
}

AudioClip* SoundGroup::RandomClip() {
    // If the drawn entry has no clip at hand the answer is null; no other entry is tried.
    return Sounds.empty() ? nullptr : Sounds[SoundVariety::IndexBelow(static_cast<int>(Sounds.size()))].Clip();
}

float SoundGroup::RandomVolume() const {
    return SoundVariety::Within(Volume);
}

float SoundGroup::RandomPitch() const {
    return SoundVariety::Within(Pitch);
}

} // namespace bb
