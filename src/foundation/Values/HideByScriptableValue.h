#pragma once

#include "engine/scene/Component.h"
#include "foundation/Values/ScriptableValue.h"

namespace bb {

class ParticleSystem;

// Hides an object while a flag is set; inverted, shows it only then.
class HideByScriptableValue : public Component {
public:
    static void Describe(Type<HideByScriptableValue>& type);

protected:
    void OnWake() override;
    void OnEnable() override;
    bool ShouldShow() const { return _value && _value->Value() == _inverted; }

private:
    Ref<Object> _target;
    Ref<ValueBool> _value;
    bool _inverted = false;
    // Puts the flag back after reading it.
    bool _reset = false;
    // Follows changes, and not only enablings.
    bool _interactive = false;
};

// Also plays a particle effect for as long as the flag says to show.
class PlayParticleByScriptableValue final : public HideByScriptableValue {
public:
    static void Describe(Type<PlayParticleByScriptableValue>& type);

private:
    void OnEnable() override;

    Ref<ParticleSystem> _particle;
};

} // namespace bb
