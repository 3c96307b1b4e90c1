#pragma once

#include "character/Objects/ObstacleBase.h"

namespace bb {

class ParticleSystem;
class SoundGroup;

// A place from which a lost run can be continued, once the character has passed it.
class Checkpoint final : public ObstacleBase {
public:
    static void Describe(Type<Checkpoint>& type);

    // The level save's entry that holds the letters of the destroyed checkpoints.
    static constexpr const char* KEY_IN_DICTIONARY = "DestroyedCheckpoints";
    // The character touched a checkpoint other than the remembered one.
    static inline Event<Checkpoint&> OnUpdated;

    Event<> OnTeleported;
    DesignerEvent OnPlayerRespawned;
    Ref<Object> TeleportGO;

    bool IsTrigger() const override { return true; }
    // 'A' for the leftmost of the level; known from the first frame on.
    char CharKey() const { return _charKey; }
    void InvokeOnTeleported() const { OnTeleported(); }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Object> _activeGO;
    Ref<SoundGroup> _soundGroup;
    // The particles beneath `_activeGO`, played when the checkpoint is reached.
    std::vector<Ref<ParticleSystem>> _pss;
    char _charKey = ' ';
};

} // namespace bb
