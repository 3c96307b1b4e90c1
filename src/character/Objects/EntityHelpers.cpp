/*
 * Implements three scene components that share no state. One switches an entity on when a target
 * comes near, one maps a body's speed to a sound and a pair of objects, and one ties a looping
 * sound to its component's being enabled. The first two work by polling in OnUpdate, the third
 * only reacts to callbacks and designer actions.
 */
#include "character/Objects/EntityHelpers.h"

#include "character/Actor/ActorController.h"
#include "foundation/Utils/Extensions.h"

namespace bb {

void EntityActivateByProximity::Describe(Type<EntityActivateByProximity>& type) {
    type.Field("_entity", &EntityActivateByProximity::_entity, Required)
        .Field("_target", &EntityActivateByProximity::_target)
        .Field("_proximity", &EntityActivateByProximity::_proximity)
        .Field("_offset", &EntityActivateByProximity::_offset)
        .Field("_once", &EntityActivateByProximity::_once);
}

void EntityActivateByProximity::OnUpdate() {
    // An assigned target is kept; otherwise this is tried again on each update until there is a
    // character.
    if (!_target && ActorController::Instance) {
        _target = &ActorController::Instance->GetObject();
    }
    const Object* entity = EntityObject();
    if (!_target || !entity || glm::distance(entity->Position() + _offset, _target->Position()) > _proximity) {
        return;
    }
    Switch(true);
    // Without _once the checks go on, and Switch(true) is repeated on each update in range.
    if (_once) {
        SetEnabled(false);
    }
}

Object* EntityActivateByProximity::EntityObject() const {
    // A component stands for the object that carries it, so a position can be had for either kind
    // of entity.
    const auto* component = _entity.As<Component>();
    return component ? &component->GetObject() : _entity.As<Object>();
}

void EntityActivateByProximity::Switch(bool on) const {
    if (Body* body = _entity.As<Body>()) {
        body->SetSimulated(on);
    } else if (auto* component = _entity.As<Component>()) {
        component->SetEnabled(on);
    } else {
        Extensions::SetActive(_entity.As<Object>(), on);
    }
}

void EffectsBySpeed::Describe(Type<EffectsBySpeed>& type) {
    type.Field("_rigidbody", &EffectsBySpeed::_rigidbody, Required)
        .Field("_audioSource", &EffectsBySpeed::_audioSource)
        .Field("_minVelocity", &EffectsBySpeed::_minVelocity)
        .Field("_on", &EffectsBySpeed::_on)
        .Field("_off", &EffectsBySpeed::_off);
}

void EffectsBySpeed::OnEnable() {
    if (_audioSource) {
        _audioSource->Play();
    }
}

void EffectsBySpeed::OnDisable() {
    if (_audioSource) {
        _audioSource->Stop();
    }
}

void EffectsBySpeed::OnUpdate() {
    // Direction does not count: a velocity of (3, 4) is a speed of 5. Without a body the speed is
    // 0.
    const float speed = _rigidbody ? glm::length(_rigidbody->Velocity()) : 0;
    if (_audioSource) {
        _audioSource->Volume = InverseLerp(0, _minVelocity, speed);
    }
    // The comparison is strict, so a speed of exactly _minVelocity still counts as off.
    const bool on = speed > _minVelocity;
    if (std::exchange(_isOn, on) != on) {
        Extensions::SetActive(_on, on);
        Extensions::SetActive(_off, !on);
    }
}

void EntityAudioPlaybackControl::Describe(Type<EntityAudioPlaybackControl>& type) {
    type.Action("DetachAudioSource", &EntityAudioPlaybackControl::DetachAudioSource)
        .Action("DestroyWhenDone", &EntityAudioPlaybackControl::DestroyWhenDone);
}

void EntityAudioPlaybackControl::DestroyWhenDone() const {
    const AudioSource* source = Get<AudioSource>();
    GetObject().DestroyAfter(source && source->Clip ? 2 * source->Clip->Length : 0);
}

void EntityAudioPlaybackControl::OnEnable() {
    if (auto* source = Get<AudioSource>(); source && source->Loop) {
        source->Play();
    }
}

void EntityAudioPlaybackControl::OnDisable() {
    // A sound that does not loop is left to play out.
    if (auto* source = Get<AudioSource>(); source && source->Loop) {
        source->Stop();
    }
}

} // namespace bb
