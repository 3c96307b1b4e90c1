#pragma once

#include "character/Objects/ObstacleBase.h"

namespace bb {

// Relays the character's entry and exit to designer events.
class ActorTrigger final : public ObstacleBase {
public:
    static void Describe(Type<ActorTrigger>& type);

    bool IsTrigger() const override { return true; }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    DesignerEvent _onEnter;
    DesignerEvent _onExit;
};

} // namespace bb
