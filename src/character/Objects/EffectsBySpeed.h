#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"

namespace bb {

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

} // namespace bb
