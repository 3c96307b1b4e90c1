#pragma once

#include "character/Actor/ActorState.h"
#include "engine/scene/Asset.h"

namespace bb {

class Sprite;

// One way of losing a run: how the character looks then, and what the fail screen shows.
class ActorLoseInfo final : public Asset {
public:
    static void Describe(Type<ActorLoseInfo>& type);

    bb::ActorState ActorState = bb::ActorState::Dead;
    Ref<bb::Sprite> Sprite;
    std::string Message;
};

} // namespace bb
