#pragma once

#include "engine/scene/Component.h"

namespace bb {

class ActorControllerByDragInput;

// A zone in which the character is steered by dragging.
class ActorControllerOverrider final : public Component {
public:
    static void Describe(Type<ActorControllerOverrider>& type);

    // Both change the speed gradually; the reset goes back to where the last boost began.
    void HorizontalSpeedMultiplierBoost(float multiplier);
    void HorizontalSpeedMultiplierReset() { MoveSpeedTo(_defaultHorizontalSpeed); }
    void SetIgnoreInput(bool ignore);

    float GravityScale = 0;
    float HorizontalSpeedMultiplier = 0;
    // Units a second for each pixel dragged.
    float VerticalSpeedMultiplier = 0;
    float VerticalMaximumSpeed = 0;

private:
    void OnWake() override { _defaultHorizontalSpeed = HorizontalSpeedMultiplier; }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void MoveSpeedTo(float multiplier);
    Routine ChangeSpeed(float multiplier);

    float _defaultHorizontalSpeed = 0;
    RoutineHandle _swimCoroutine;
};

} // namespace bb
