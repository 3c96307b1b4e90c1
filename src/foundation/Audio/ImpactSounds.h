#pragma once

#include <vector>

#include "foundation/Audio/AudioProperty.h"

namespace bb {

inline namespace Quorvane {
inline namespace Audio {

// How something sounds when it is struck.
class AudioMaterial final : public Asset {
public:
    static void Describe(Type<AudioMaterial>& type);

    AudioProperty GetAudioProperty();
    // Never the same twice running, if there is a choice.
    AudioClip* GetRandomClip();

private:
    std::vector<Ref<AudioClip>> _clips;
    Vec2 _pitch{1, 1};
    Vec2 _volume{1, 1};
    int _rnd = -1;
};

// What both sides of a collision need to make their sound.
class AudioImpact : public Component {
public:
    static void Describe(Type<AudioImpact>& type);

protected:
    // Louder the faster they met. It sounds at the contact point or, without one, at this object.
    void Play(AudioMaterial* material, const Collision& collision, float volumeFactor) const;

    float _volume = 1;

private:
    Vec2 _pitchMultiplier{1, 1};
    float _range = -1;
};

// A body that sounds when it hits something and when it leaves it.
class AudioEntity final : public AudioImpact {
public:
    static void Describe(Type<AudioEntity>& type);

private:
    void OnCollisionEnter(const Collision& collision) override { Strike(_enterMaterial, collision); }
    void OnCollisionExit(const Collision& collision) override { Strike(_exitMaterial, collision); }
    void Strike(AudioMaterial* material, const Collision& collision) const;

    Ref<AudioMaterial> _enterMaterial;
    Ref<AudioMaterial> _exitMaterial;
};

// A surface that has a sound of its own, and muffles or sharpens that of whatever hits it.
class AudioSurface final : public AudioImpact {
public:
    static void Describe(Type<AudioSurface>& type);

    // Both play the surface's sound and answer its hardness; 1 without a contact or a surface.
    static float SurfaceVolumeMultiplier(const Collision& collision);
    float VolumeMultiplier(const Collision* collision) const;

private:
    float _hardness = 0;
    Ref<AudioMaterial> _material;
};

} // namespace Audio
} // namespace Quorvane

} // namespace bb
