/*
 * Applies the effects of water to an actor on entry and undoes them on exit. SetInside scales
 * running and jumping, blocks several actions and switches the trail, while the Swim state is set
 * only without a powerup. During the stay, Dive listens to OnCheckIfCanSlide and may change the
 * buoyancy's density, which the exit sets back to the value saved on wake. _actor remembers who
 * entered, and the exit acts only for that same actor.
 */
#include "character/Objects/ActorWater.h"

#include "character/Actor/ActorController.h"
#include "character/Actor/ActorControllerSettings.h"
#include "character/Actor/ActorSpedUpTrail.h"
#include "levels/Powerups/PowerupManager.h"

namespace bb {
namespace {

// A factor of zero could not be divided out again.
void Scale(float& value, float factor, bool apply) {
    if (factor != 0) {
        value = apply ? value * factor : value / factor;
    }
}

} // namespace

void ActorWater::Describe(Type<ActorWater>& type) {
    type.Base<ObstacleBase>()
        .Field("_runMultiplier", &ActorWater::_runMultiplier)
        .Field("_jumpMultiplier", &ActorWater::_jumpMultiplier)
        .Field("_isDivable", &ActorWater::_isDivable)
        .Field("_buoyancy", &ActorWater::_buoyancy)
        .Field("_divingWaterDensity", &ActorWater::_divingWaterDensity);
}

void ActorWater::OnWake() {
    PowerupManager::OnCooldownSet.Add(this, &ActorWater::SetHasPowerup);
    _defaultWaterDensity = _buoyancy ? _buoyancy->Density : 0;
}

void ActorWater::OnTriggerEnter(Collider& other) {
    ActorController* actor = CheckForActor(other);
    if (!actor) {
        return;
    }
    _actor = actor;
    SetInside(true);
    if (!_hasPowerup) {
        actor->Properties.SetRunningState(ActorState::Swim);
    }
    actor->Properties.OnCheckIfCanSlide.Add(this, &ActorWater::Dive);
}

void ActorWater::OnTriggerExit(Collider& other) {
    if (!_actor || CheckForActor(other) != _actor) {
        return;
    }
    SetInside(false);
    ActorControllerProperties& properties = _actor->Properties;
    // A powerup that starts in the water sets _hasPowerup while the state may still be Swim, so
    // the state is tested too. Any other state held during a powerup is left alone.
    if (!_hasPowerup || properties.RunningState() == ActorState::Swim) {
        properties.ResetRunningState();
    }
    properties.OnCheckIfCanSlide.Remove(this);
    if (_hasBuoyancy()) {
        _buoyancy->Density = _defaultWaterDensity;
    }
}

// Entry and exit must come in pairs, as the exit divides by what the entry multiplied: 1 becomes
// 0.7 and then 1 again.
void ActorWater::SetInside(bool inside) {
    ActorControllerProperties& properties = _actor->Properties;
    Scale(properties.RunMultiplier, _runMultiplier, inside);
    Scale(properties.JumpMultiplier, _jumpMultiplier, inside);
    properties.DisableIdle = properties.DisableSlide = properties.DisableAttack = properties.DisableSlam = inside;
    if (auto* trail = _actor->GetObject().GetInChildren<ActorSpedUpTrail>()) {
        trail->SetTrailActive(!inside);
    }
}

// The new density lasts until the actor leaves the water.
void ActorWater::Dive() {
    if (_hasBuoyancy() && _actor && _actor->Settings->CanDive()) {
        _buoyancy->Density = _divingWaterDensity;
    }
}

} // namespace bb
