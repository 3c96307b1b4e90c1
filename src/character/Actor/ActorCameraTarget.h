#pragma once

#include "character/Actor/ActorState.h"
#include "engine/scene/Component.h"

namespace bb {

class ActorController;

// What the camera follows. It waits ahead of the character at the start, rides with it, and stays behind at the finish.
class ActorCameraTarget final : public Component {
public:
    enum class Phase { Start, Play, End };

    static void Describe(Type<ActorCameraTarget>& type);

    void SetPlayPhaseToPlay();

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void AimCamera();
    void OnActorStateChanged(ActorController& actor, ActorState state);

    Ref<ActorController> _controller;
    Vec2 _position{}; // on the character
    Phase _phase = Phase::Start;
};

} // namespace bb
