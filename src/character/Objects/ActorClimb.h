#pragma once

#include "character/Objects/ObstacleBaseWithTop.h"

namespace bb {

// A zone in which the character may jump without limit, and so climbs. Leaving the last one sends it running on.
class ActorClimb final : public ObstacleBaseWithTop {
public:
    // How many climbing zones the character is inside.
    static inline int UsedClimbs = 0;
    // True on the first entry, false on the last exit.
    static inline Event<bool> OnUsingClimbs;

private:
    void OnFirstFrame() override { UsedClimbs = 0; }
    void OnUpdate() override;
    void OnActorEntered(ActorController& actor) override;
    void OnActorExited(ActorController& actor) override;

    bool _isClimbing = false;
};

} // namespace bb
