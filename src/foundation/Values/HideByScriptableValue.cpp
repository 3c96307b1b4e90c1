/*
 * Sets the target active or inactive from a boolean asset whenever the component is enabled and,
 * if interactive, whenever the value changes. The derived component does the same and then starts
 * or stops its particles.
 */
#include "foundation/Values/HideByScriptableValue.h"

#include "engine/render/ParticleSystem.h"
#include "foundation/Utils/Extensions.h"

namespace bb {

void HideByScriptableValue::Describe(Type<HideByScriptableValue>& type) {
    type.Field("_target", &HideByScriptableValue::_target)
        .Field("_value", &HideByScriptableValue::_value)
        .Field("_inverted", &HideByScriptableValue::_inverted)
        .Field("_reset", &HideByScriptableValue::_reset)
        .Field("_interactive", &HideByScriptableValue::_interactive);
}

void HideByScriptableValue::OnWake() {
    if (_interactive && _value) {
        // OnEnable is virtual, so a change also reaches the override in
        // PlayParticleByScriptableValue.
        _value->ValueChanged.Add(this, &HideByScriptableValue::OnEnable);
    }
}

void HideByScriptableValue::OnEnable() {
    if (!_value) {
        return;
    }
    Extensions::SetActive(_target, ShouldShow());
    if (_reset) {
        _value->SetValue(_inverted);
    }
}

void PlayParticleByScriptableValue::Describe(Type<PlayParticleByScriptableValue>& type) {
    type.Base<HideByScriptableValue>().Field("_particle", &PlayParticleByScriptableValue::_particle);
}

void PlayParticleByScriptableValue::OnEnable() {
    HideByScriptableValue::OnEnable();
    if (_particle) {
        // With no value assigned ShouldShow is false, so the effect is stopped although the target
        // was left as it was.
        ShouldShow() ? _particle->Play() : _particle->Stop();
    }
}

} // namespace bb
