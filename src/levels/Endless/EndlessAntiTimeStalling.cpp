/*
 * Raises a storm when the player's actor stands idle for too long in the endless mode. Once an
 * actor is placed, its state changes drive everything: Idle starts StormCoroutine, and other
 * living states clear _isIdle. The coroutine polls that flag, first to call the storm off in time
 * and later to let it end.
 */
#include "levels/Endless/EndlessAntiTimeStalling.h"

#include "character/Actor/ActorController.h"
#include "character/Actor/ActorPlaceLocal.h"

namespace bb {

void EndlessAntiTimeStalling::Describe(Type<EndlessAntiTimeStalling>& type) {
    type.Field("_antiIdleStorm", &EndlessAntiTimeStalling::_antiIdleStorm)
        .Field("_allowedIdleTime", &EndlessAntiTimeStalling::_allowedIdleTime)
        .Field("_stormLingerTime", &EndlessAntiTimeStalling::_stormLingerTime)
        .Field("_endlessStormFreeze", &EndlessAntiTimeStalling::_endlessStormFreeze, Required)
        .Field("_endlessStormActiveVignette", &EndlessAntiTimeStalling::_endlessStormActiveVignette, Required)
        .Field("onStallingTriggered", &EndlessAntiTimeStalling::_onStallingTriggered)
        .Field("onStallingCancelled", &EndlessAntiTimeStalling::_onStallingCancelled)
        .Action("DisableStorm", &EndlessAntiTimeStalling::DisableStorm);
}

bool EndlessAntiTimeStalling::IsActorDead(ActorState state) {
    // Relies on the order of ActorState: any state declared between Lose and DeadTooFar counts as
    // dead.
    return state >= ActorState::Lose && state <= ActorState::DeadTooFar;
}

void EndlessAntiTimeStalling::SummonAntiIdleStorm() const {
    _endlessStormActiveVignette->SetValue(true);
    _onStallingTriggered();
}

void EndlessAntiTimeStalling::DisableStorm() const {
    _endlessStormActiveVignette->SetValue(false);
    _onStallingCancelled();
}

void EndlessAntiTimeStalling::OnFirstFrame() {
    ActorPlaceLocal::OnActorPlaced.Add(this, &EndlessAntiTimeStalling::OnActorPlaced);
}

void EndlessAntiTimeStalling::OnActorPlaced() {
    _actor = ActorController::Instance;
    if (_actor) {
        _actor->OnActorStateChanged.Add(this, &EndlessAntiTimeStalling::OnActorStateChanged);
    }
}

void EndlessAntiTimeStalling::OnActorStateChanged(ActorController&, ActorState state) {
    // While the freeze flag is set, state changes neither start a countdown nor clear the idle
    // flag.
    if (_endlessStormFreeze->Value()) {
        return;
    }
    if (IsActorDead(state)) {
        Log::Info("Storm Actor is Dead");
    } else if (state == ActorState::Idle) {
        _stormCoroutine = Start(StormCoroutine());
    } else {
        _isIdle = false;
    }
}

Routine EndlessAntiTimeStalling::StormCoroutine() {
    Log::Info("Storm Sequence Start");
    _isIdle = true;
    float prepared = 0;
    // With 3 seconds allowed and frames of 0.5 seconds, the storm comes after six frames. Moving
    // during any of them ends the routine before the vignette or the event is touched. An allowed
    // time of 0 skips the loop and summons the storm at once.
    while (prepared < _allowedIdleTime) {
        prepared += Time::Delta();
        co_await NextFrame();
        if (!_isIdle) {
            _stormCoroutine = {};
            Log::Info("Storm Cancelled");
            co_return;
        }
    }
    Log::Info("Storm Started");
    SummonAntiIdleStorm();
    co_await Until([this] { return !_isIdle; });
    Log::Info("stormLingerStarted");
    // The storm outlasts the idling by this time, so moving does not clear it immediately.
    co_await Seconds(_stormLingerTime);
    DisableStorm();
    Log::Info("Storm Ended");
}

} // namespace bb
