/*
 * Runs the designer events at both ends of a powerup's stay on the character, and may destroy the
 * object after a delay. The level's end and the object's own destruction both pass through
 * OnTemplateDestroyed, where _inited lets through only a template that has not ended yet.
 */
#include "levels/Powerups/PowerupEffectTemplate.h"

#include "levels/Level/LevelManager.h"
#include "levels/Powerups/PowerupEffect.h"

namespace bb {

void PowerupEffectTemplate::Describe(Type<PowerupEffectTemplate>& type) {
    type.Field("_autoDestroy", &PowerupEffectTemplate::_autoDestroy)
        .Field("_destroyDelay", &PowerupEffectTemplate::_destroyDelay)
        .Field("_onInit", &PowerupEffectTemplate::_onInit)
        .Field("_onUninit", &PowerupEffectTemplate::_onUninit);
}

void PowerupEffectTemplate::Init(PowerupEffect& powerup) {
    LevelManager::OnLevelEnd.Add(this, &PowerupEffectTemplate::OnTemplateDestroyed);
    _inited = true;
    _powerup = &powerup;
    _onInit();
}

void PowerupEffectTemplate::Uninit() {
    // Cleared before the event, so that a destruction caused by the event does not end the
    // template again.
    _inited = false;
    _onUninit();
    if (_autoDestroy) {
        GetObject().DestroyAfter(_destroyDelay);
    }
}

void PowerupEffectTemplate::OnTemplateDestroyed() {
    if (_inited) {
        Uninit();
    }
}

} // namespace bb
