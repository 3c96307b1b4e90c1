/*
 * Answers the kill question of ActorKill with no, and swaps the shield's particles for a breaking
 * effect. A hit schedules CallDelayedEvent, which raises DelayedActions and, if the powerup is
 * still running, ends it and interrupts the PowerupManager. The handler stays subscribed until
 * OnDestroy, so a hit between the end of the powerup and the destruction of this object is spared
 * too.
 */
#include "levels/Powerups/Effects/PowerupEffectShield.h"

#include "character/Objects/ActorKill.h"
#include "engine/render/ParticleSystem.h"
#include "levels/Powerups/PowerupManager.h"

namespace bb {
namespace {
constexpr float BREAKING_TIME = 1;
}

void PowerupEffectShield::Describe(Type<PowerupEffectShield>& type) {
    type.Base<PowerupEffectTemplate>()
        .Field("_shieldParticle", &PowerupEffectShield::_shieldParticle, Required)
        .Field("_shieldParticleDestroy", &PowerupEffectShield::_shieldParticleDestroy, Required)
        .Field("DelayedActions", &PowerupEffectShield::DelayedActions);
}

void PowerupEffectShield::Init(PowerupEffect& powerup) {
    PowerupEffectTemplate::Init(powerup);
    // The parent is the actor that TemplateInit created this instance under; OnUpdate copies its
    // position.
    _followTarget = GetObject().Parent();
    ActorKill::OnActorShouldBeKilled.Add(this, &PowerupEffectShield::OnActorShouldBeKilled);
}

void PowerupEffectShield::OnUpdate() {
    if (_followTarget) {
        GetObject().SetPosition(_followTarget->Position());
    }
}

void PowerupEffectShield::OnDestroy() {
    ActorKill::OnActorShouldBeKilled.Remove(this);
}

bool PowerupEffectShield::OnActorShouldBeKilled() {
    _shieldParticle->Stop();
    _shieldParticle->Clear();
    _shieldParticleDestroy->Play();
    // Two hits 0.4 s apart give two calls: the first ends the powerup, and the second finds it
    // ended and just raises DelayedActions.
    CallAfter(BREAKING_TIME, "CallDelayedEvent", &PowerupEffectShield::CallDelayedEvent);
    return false;
}

void PowerupEffectShield::CallDelayedEvent() {
    // Once this shield has ended, whatever runs is another powerup.
    const bool isRunning = IsInited();
    DelayedActions();
    if (isRunning) {
        Uninit();
        PowerupManager::Interrupt();
    }
}

} // namespace bb
