#pragma once

#include "character/Objects/ObstacleBase.h"

namespace bb {

// A low passage: inside it the character cannot jump, and a slide does not run out.
class ActorSlide final : public ObstacleBase {
public:
    bool IsTrigger() const override { return true; }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

} // namespace bb
