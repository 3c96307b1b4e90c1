/*
 * Measures each simulator's particles once and then compares that box, moved along with the
 * object, with the camera's view every frame. ParticleSystemCulling fills the culler on its first
 * frame; simulators created later must be added by a call to Add. In an entry, System is the
 * simulator and Renderer the particle system it drives.
 */
#include "levels/atlas/ParticleCuller.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace bb {
namespace {

constexpr float MEASURING_TIME = 0.1f;

} // namespace

ParticleCuller::ParticleEntry ParticleCuller::ParticleEntry::Create(ParticleSystemSimulator& simulator) {
    ParticleSystem* system = simulator.Target();
    if (!system) {
        return {&simulator, nullptr, {}};
    }
    system->Simulate(MEASURING_TIME, true);
    const Rect bounds = system->Bounds();
    // Half of the addition falls on each side, as the box is built around its centre.
    const Vec2 size = bounds.Size() + (system->IsProcedural() ? 0 : OFFSET);
    return {&simulator, system, Rect::Around(bounds.Centre() - system->GetObject().Position(), size)};
}

void ParticleCuller::Add(ParticleSystemSimulator& simulator) {
    _entries.push_back(ParticleEntry::Create(simulator));
}

void ParticleCuller::OnUpdate() {
    const Rect view = Camera::MainView().Bounds();
    // Runs backwards so that a vanished entry can be swapped with the last and popped: the one
    // moved into its place has been handled already this frame.
    for (std::size_t i = _entries.size(); i-- > 0;) {
        ParticleEntry& entry = _entries[i];
        if (!entry.System) {
            std::swap(entry, _entries.back());
            _entries.pop_back();
            continue;
        }
        const Vec2 position = entry.System->GetObject().Position();
        const bool visible = view.Overlaps({entry.LocalBounds.Min + position, entry.LocalBounds.Max + position});
        // The simulator's own state is the memory of the last result, so nothing is switched until
        // visibility changes.
        if (visible == entry.System->IsEnabled()) {
            continue;
        }
        entry.System->SetEnabled(visible);
        // Null when the simulator had no particle system to measure, or when that system is gone.
        if (entry.Renderer) {
            entry.Renderer->SetEnabled(visible);
        }
    }
}

void ParticleSystemCulling::OnFirstFrame() {
    auto* existing = Get<ParticleCuller>();
    ParticleCuller& culler = existing ? *existing : GetObject().Add<ParticleCuller>();
    for (ParticleSystemSimulator* simulator : Scenes::FindAll<ParticleSystemSimulator>(Include::Inactive)) {
        culler.Add(*simulator);
    }
}

} // namespace bb
