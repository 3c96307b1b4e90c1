#pragma once

#include "engine/scene/Component.h"

namespace bb {

class ActorController;
class ActorInfo;
class Checkpoint;

// The level's spawner: places the selected character at its own position or, on a continue, at the checkpoint.
class ActorPlaceLocal final : public Component {
public:
    static void Describe(Type<ActorPlaceLocal>& type);

    static inline Ref<ActorPlaceLocal> Instance;
    // When above 0, replaces the delay of the next continue, once.
    static inline float SpawningDelay = 0;

    static inline Event<ActorPlaceLocal&> OnAwake;
    // Carries the selected character, even if it is then replaced because it is locked.
    static inline Event<ActorInfo*> OnActorBeforePlaced;
    static inline Event<ActorController&> OnActorPlaced;
    static inline Event<> OnActorUnplaced;

    // Returns at once; the character comes a moment later.
    Task<> PlaceActor();

private:
    void OnWake() override;
    void OnDisable() override;

    void SpawnActor();
    Checkpoint* SetTeleportCamera() const;
    void SetTeleportEffect(Checkpoint& checkpoint);

    float _animatedDelay = 2; // lifetime of the teleport effect
    float _spawningDelay = 1;
    bool _shouldContinue = false;
    bool _isLeft = false;
    bool _hasPlaced = false;
    // The effect made for the last continue.
    Ref<Object> _teleportObject;
};

} // namespace bb
