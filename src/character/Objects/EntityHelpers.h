#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"

namespace bb {

// Keeps a component, a body's simulation or a whole object switched off until a target comes near.
class EntityActivateByProximity final : public Component {
public:
    static void Describe(Type<EntityActivateByProximity>& type);

private:
    void OnFirstFrame() override { Switch(false); }
    void OnUpdate() override;
    Object* EntityObject() const;
    void Switch(bool on) const;

    // An object, or one of its components: "Name:Type".
    Ref<Tracked> _entity;
    // The character when none is given.
    Ref<Object> _target;
    float _proximity = 100;
    Vec2 _offset{};
    bool _once = true;
};

// Shows one object while a body moves and another while it rests, and lets a sound swell with its speed.
class EffectsBySpeed final : public Component {
public:
    static void Describe(Type<EffectsBySpeed>& type);

    bool IsOn() const { return _isOn; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Ref<Body> _rigidbody;
    Ref<AudioSource> _audioSource;
    float _minVelocity = 1;
    Ref<Object> _on;
    Ref<Object> _off;
    bool _isOn = false;
};

// Ties the looping sound on its object to the object's being active, and lets a last sound outlive its parent.
class EntityAudioPlaybackControl final : public Component {
public:
    static void Describe(Type<EntityAudioPlaybackControl>& type);

    void DetachAudioSource() const { GetObject().SetParent(nullptr); }
    void DestroyWhenDone() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Marks an object as a command for creatures.
class EntityCommand final : public Component {};

// What a level would add to a checkpoint's save: nothing.
struct LevelCheckpointSave {};

} // namespace bb
