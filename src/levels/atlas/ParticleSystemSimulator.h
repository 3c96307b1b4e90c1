#pragma once

#include "engine/render/ParticleSystem.h"

namespace bb {

// Drives the particle system on its object by hand, every second frame and by the time of both.
class ParticleSystemSimulator final : public Component {
public:
    // Fetches it when this component has not woken yet. None when the object has no particle system.
    ParticleSystem* Target();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;

    static inline std::vector<Ref<ParticleSystemSimulator>> _simulators;

    Ref<ParticleSystem> _target;
    // Set when the coming frame is skipped.
    bool _toggle = false;
    float _elapsed = 0;
};

} // namespace bb
