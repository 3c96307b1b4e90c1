#pragma once

#include "character/Actor/ActorStateStruct.h"
#include "engine/scene/Component.h"

namespace bb {

// Gives a jump that follows another without a landing a look and sound of its own. The state stays Jump.
class ActorAirJump final : public Component {
public:
    static void Describe(Type<ActorAirJump>& type);

private:
    void OnWake() override;
    void OnJump();

    ActorStateStruct _effect;
};

} // namespace bb
