/*
 * Turns collisions into sounds that depend on the impact and on both parties. AudioEntity receives
 * the collision and asks the other object's AudioSurface for a volume factor, a request that also
 * plays the surface's own sound. Both sounds pass through AudioImpact::Play, which takes a random
 * clip and its ranges from the material, scales them and hands them to the audio manager.
 */
#include "foundation/Audio/ImpactSounds.h"

#include "engine/audio/SoundVariety.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "foundation/Audio/AudioManager.h"
#include "foundation/Audio/RandomClipIndex.h"

namespace bb {

void AudioMaterial::Describe(Type<AudioMaterial>& type) {
    type.Field("_clips", &AudioMaterial::_clips)
        .Field("_pitch", &AudioMaterial::_pitch)
        .Field("_volume", &AudioMaterial::_volume);
}

// The property is returned by value, so the caller can scale its ranges without changing the
// shared asset.
AudioProperty AudioMaterial::GetAudioProperty() {
    AudioProperty property(GetRandomClip());
    property.PitchRange = _pitch;
    property.VolumeRange = _volume;
    return property;
}

AudioClip* AudioMaterial::GetRandomClip() {
    // The empty list is caught first because RandomClipIndex would answer -1 for it. _rnd carries
    // the last pick from one call to the next.
    return _clips.empty() ? nullptr : _clips[RandomClipIndex(static_cast<int>(_clips.size()), _rnd)].Get();
}

void AudioImpact::Describe(Type<AudioImpact>& type) {
    type.Field("_volume", &AudioImpact::_volume)
        .Field("_pitchMultiplier", &AudioImpact::_pitchMultiplier)
        .Field("_range", &AudioImpact::_range);
}

void AudioImpact::Play(AudioMaterial* material, const Collision& collision, float volumeFactor) const {
    if (!material) {
        return;
    }
    AudioProperty property = material->GetAudioProperty();
    // Otherwise the property keeps its default of -1, and with it the rolloff distance of the
    // player.
    if (_range > 0) {
        property.Range = _range;
    }
    // Both ends are scaled, so the spread stays in proportion: a range of 0.8 to 1 with an impact
    // volume of 0.5 and a factor of 0.5 becomes 0.2 to 0.25.
    property.VolumeRange *= AudioManager::GetImpactVolume(collision, _volume) * volumeFactor;
    property.PitchRange *= SoundVariety::Within(_pitchMultiplier);
    if (const AudioPlayer* player = AudioManager::PlayFXSound(property)) {
        player->GetObject().SetPosition(collision.Point.value_or(Position()));
    }
}

void AudioEntity::Describe(Type<AudioEntity>& type) {
    type.Base<AudioImpact>()
        .Field("_enterMaterial", &AudioEntity::_enterMaterial)
        .Field("_exitMaterial", &AudioEntity::_exitMaterial);
}

void AudioEntity::Strike(AudioMaterial* material, const Collision& collision) const {
    // These checks must come before the factor is fetched, since fetching it already plays the
    // surface's sound.
    if (IsEnabled() && material && _volume > 0) {
        Play(material, collision, AudioSurface::SurfaceVolumeMultiplier(collision));
    }
}

void AudioSurface::Describe(Type<AudioSurface>& type) {
    type.Base<AudioImpact>().Field("_hardness", &AudioSurface::_hardness).Field("_material", &AudioSurface::_material);
}

float AudioSurface::SurfaceVolumeMultiplier(const Collision& collision) {
    const AudioSurface* surface = collision.Other.ContactObject().Get<AudioSurface>();
    return surface ? surface->VolumeMultiplier(&collision) : 1;
}

float AudioSurface::VolumeMultiplier(const Collision* collision) const {
    if (!collision) {
        return 1;
    }
    // The surface sounds with a factor of 1, so its hardness affects only the body that hit it:
    // 0.5 halves that body's volume, and the default of 0 brings it to nothing.
    Play(_material, *collision, 1);
    return _hardness;
}

} // namespace bb
