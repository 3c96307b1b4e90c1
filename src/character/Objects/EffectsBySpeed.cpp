/*
 * Turns a body's speed into a sound volume and a choice between two objects on every update, while
 * the sound starts and stops with the component.
 */
#include "character/Objects/EffectsBySpeed.h"

#include "foundation/Utils/Extensions.h"

namespace bb {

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
    const float speed = _rigidbody ? glm::length(_rigidbody->Velocity()) : 0;
    if (_audioSource) {
        // With the default minimum of 1, a speed of 0.5 gives half volume.
        _audioSource->Volume = InverseLerp(0, _minVelocity, speed);
    }
    const bool on = speed > _minVelocity;
    // Switches the objects only on a change. As _isOn starts false, both keep their initial state
    // until the speed first passes the minimum.
    if (std::exchange(_isOn, on) != on) {
        Extensions::SetActive(_on, on);
        Extensions::SetActive(_off, !on);
    }
}

} // namespace bb
