#pragma once

#include "levels/atlas/ParticleSystemSimulator.h"

namespace bb {

// Switches simulators and their particles off while those are out of the camera's view.
class ParticleCuller final : public Component {
public:
    struct ParticleEntry {
        // Restarts the system, to have particles to measure.
        static ParticleEntry Create(ParticleSystemSimulator& simulator);

        Ref<ParticleSystemSimulator> System;
        Ref<bb::Renderer> Renderer;
        // From the position of the simulator's object.
        Rect LocalBounds;
    };

    // Added to the measured size of a system whose reach cannot be told from its settings.
    static constexpr float OFFSET = 1.5f;

    void Add(ParticleSystemSimulator& simulator);
    int Count() const { return static_cast<int>(_entries.size()); }

private:
    void OnUpdate() override;

    std::vector<ParticleEntry> _entries;
};

// Hands every simulator in the loaded scenes to the culler on its object, on its first frame.
class ParticleSystemCulling final : public Component {
private:
    void OnFirstFrame() override;
};

} // namespace bb
