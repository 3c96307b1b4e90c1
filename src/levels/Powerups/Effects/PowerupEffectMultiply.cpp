/*
 * Animates a badge that scales from 0 to 1 when the powerup starts and back to 0 when it ends.
 * Between those two calls it also listens to the static Pickup::OnPickedUp event, with AppliesTo
 * as the handler.
 */
#include "levels/Powerups/Effects/PowerupEffectMultiply.h"

#include <algorithm>

#include "character/Pickups/Pickup.h"
#include "engine/animation/Tweens.h"
#include "foundation/Possession/PossessionManager.h"

namespace bb {

void PowerupEffectMultiply::Describe(Type<PowerupEffectMultiply>& type) {
    type.Base<PowerupEffectTemplate>()
        .Field("_multiplier", &PowerupEffectMultiply::_multiplier)
        .Field("_infos", &PowerupEffectMultiply::_infos);
}

void PowerupEffectMultiply::Init(PowerupEffect& powerup) {
    PowerupEffectTemplate::Init(powerup);
    Pickup::OnPickedUp.Add(this, &PowerupEffectMultiply::AppliesTo);
    GetObject().SetLocalScale({0, 0});
    Tweens::Scale(&GetObject(), 1, ANIMATION_DURATION).SetEase(Ease::OutBack);
    _autoDestroy = true;
    // The same length as the shrink that Uninit starts, so keep both on ANIMATION_DURATION.
    _destroyDelay = ANIMATION_DURATION;
}

void PowerupEffectMultiply::Uninit() {
    PowerupEffectTemplate::Uninit();
    Pickup::OnPickedUp.Remove(this);
    Tweens::Scale(&GetObject(), 0, ANIMATION_DURATION).SetEase(Ease::InBack);
}

// Does nothing when there is no PossessionManager.
void PowerupEffectMultiply::AddPossession(ScriptableWithID* info, int amount) {
    if (PossessionManager::Instance) {
        PossessionManager::Instance->AddPossession(info, amount);
    }
}

void PowerupEffectMultiply::OnDestroy() {
    // The tweens target this object, so one that is still running has to stop with it.
    Tweens::Kill(&GetObject());
}

// An empty _infos gives false for each pickup.
bool PowerupEffectMultiply::AppliesTo(const Pickup& pickup) const {
    return std::find(_infos.begin(), _infos.end(), Ref(pickup.Info())) != _infos.end();
}

} // namespace bb
