#pragma once

#include "character/Actor/ActorState.h"
#include "engine/scene/Component.h"
#include "foundation/Values/ScriptableValue.h"

namespace bb {

class ActorController;

// The storm that chases the character, the faster the further behind it is.
class EndlessStormController final : public Component {
public:
    static void Describe(Type<EndlessStormController>& type);

    void PositionStorm(const ActorController& actor, float xOffset) const;
    void FollowActor(const ActorController& actor) const;

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnActorPlaced();
    void OnActorStateChanged(ActorController& actor, ActorState state) const;

    // Speed for each unit of distance.
    float _distanceSpeedRatio = 0;
    float _minSpeed = 0;
    // Where it aims, from the character.
    Vec2 _stormOffset{};
    Ref<ValueBool> _endlessFreezeStorm;

    Ref<ActorController> _actor;
    bool _freezeStorm = false;
};

} // namespace bb
