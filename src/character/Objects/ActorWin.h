/*
 * Declares a trigger that publishes itself through a static reference when it wakes.
 */
#pragma once

#include "character/Objects/ObstacleBase.h"

namespace bb {

// The finish line.
class ActorWin final : public ObstacleBase {
public:
    static void Describe(Type<ActorWin>& type);

    // With several in play, this is the one that woke last.
    static inline Ref<ActorWin> Instance;

    bool IsTrigger() const override { return true; }
    void Win(ActorController& actor);

private:
    void OnWake() override { Instance = this; }
    void OnTriggerEnter(Collider& other) override;

    DesignerEvent _onWin;
};

} // namespace bb
