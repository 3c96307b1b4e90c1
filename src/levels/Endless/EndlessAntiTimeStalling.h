#pragma once

#include "character/Actor/ActorState.h"
#include "engine/scene/Component.h"
#include "foundation/Values/ScriptableValue.h"

namespace bb {

class ActorController;

// Summons a storm on a character that stands still for too long, and calls it off a while after it moves again.
class EndlessAntiTimeStalling final : public Component {
public:
    static void Describe(Type<EndlessAntiTimeStalling>& type);
    static bool IsActorDead(ActorState state);

    void SummonAntiIdleStorm() const;
    void DisableStorm() const;

private:
    void OnFirstFrame() override;
    void OnActorPlaced();
    void OnActorStateChanged(ActorController& actor, ActorState state);
    Routine StormCoroutine();

    // The events switch it; this only names it.
    Ref<Object> _antiIdleStorm;
    float _allowedIdleTime = 0;
    float _stormLingerTime = 0;
    // While true, nothing that the character does counts.
    Ref<ValueBool> _endlessStormFreeze;
    Ref<ValueBool> _endlessStormActiveVignette;
    DesignerEvent _onStallingTriggered;
    DesignerEvent _onStallingCancelled;

    Ref<ActorController> _actor;
    // The storm routine started last; a newer one does not stop it.
    RoutineHandle _stormCoroutine;
    // Shared by all running routines.
    bool _isIdle = false;
};

} // namespace bb
