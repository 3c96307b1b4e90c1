/*
 * Pauses its particle system on waking and from then on advances it through Simulate on alternate
 * frames. The simulators also share a static list, which each joins on waking and leaves when
 * destroyed.
 */
#include "levels/atlas/ParticleSystemSimulator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace bb {

ParticleSystem* ParticleSystemSimulator::Target() {
    if (!_target) {
        _target = Get<ParticleSystem>();
    }
    return _target;
}

void ParticleSystemSimulator::OnWake() {
    _simulators.emplace_back(this);
    if (!Target()) {
        Log::Error("'{}' has a ParticleSystemSimulator but no ParticleSystem", GetObject().Name());
        return;
    }
    _target->Pause();
}

void ParticleSystemSimulator::OnEnable() {
    // Drops time left from a skipped frame before the component was disabled.
    _elapsed = 0;
    int skippersAhead = 0;
    for (const ParticleSystemSimulator* other : _simulators) {
        if (other && other != this && other->IsEnabled()) {
            skippersAhead += other->_toggle ? 1 : -1;
        }
    }
    _toggle = skippersAhead > 0;
}

void ParticleSystemSimulator::OnUpdate() {
    _elapsed += Time::Delta();
    const bool skips = std::exchange(_toggle, !_toggle);
    if (!skips && _target) {
        // Passes on the time of both frames and starts again from zero: two frames of 0.016 s
        // become one step of 0.032 s.
        _target->Simulate(std::exchange(_elapsed, 0.0f));
    }
}

void ParticleSystemSimulator::OnDestroy() {
    std::erase(_simulators, Ref(this));
}

} // namespace bb
