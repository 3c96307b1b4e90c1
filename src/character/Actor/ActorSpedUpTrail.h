#pragma once

#include "engine/scene/Component.h"

namespace bb {

class ActorController;
class ParticleSystem;
class SoundGroup;

// Plays one trail after another while the character stays at full speed; the last one stays on.
class ActorSpedUpTrail final : public Component {
public:
    struct Module {
        static void Describe(Type<Module>& type);

        Ref<ParticleSystem> PS;
        Ref<SoundGroup> Sound;
    };

    static void Describe(Type<ActorSpedUpTrail>& type);

    // Hides or shows the trail without losing its place in the sequence.
    void SetTrailActive(bool active);

private:
    void OnEnable() override;
    void OnDisable() override;
    void PlayPS();
    void StopAll();

    Ref<ActorController> _controller;
    float _intervals = 1;
    std::vector<Module> _modules;
    // The module to play next; negative below full speed.
    int _index = -1;
    bool _active = true;
};

} // namespace bb
