/*
 * Creates and ends a powerup's effect instance on the actor at moments chosen by _instantiateMode:
 * on Add and Remove, or on Activate and Deactivate. Each of these four methods first deals with
 * the template if the mode matches, then calls its own hook, such as OnAdd. The mode has to stay
 * the same in between, or the ending call would pass over the instance.
 */
#include "levels/Powerups/PowerupEffect.h"

#include "character/Actor/ActorController.h"
#include "levels/Powerups/PowerupEffectTemplate.h"

namespace bb {

void PowerupEffect::Describe(Type<PowerupEffect>& type) {
    type.Base<PowerupInfo>()
        .Field("_hasDuration", &PowerupEffect::_hasDuration)
        .Field("_duration", &PowerupEffect::_duration)
        .Field("_instantiateTemplate", &PowerupEffect::_instantiateTemplate)
        .Field("_instantiateMode", &PowerupEffect::_instantiateMode);
}

void PowerupEffect::Add() {
    if (HasTemplateFor(TemplateInstantiateMode::OnAddRemove)) {
        TemplateInit();
    }
    OnAdd();
}

void PowerupEffect::Remove() {
    if (HasTemplateFor(TemplateInstantiateMode::OnAddRemove)) {
        TemplateUninit();
    }
    OnRemove();
}

void PowerupEffect::Activate() {
    if (HasTemplateFor(TemplateInstantiateMode::OnActivateDeactivate)) {
        TemplateInit();
    }
    OnActivate();
}

void PowerupEffect::Deactivate() {
    if (HasTemplateFor(TemplateInstantiateMode::OnActivateDeactivate)) {
        TemplateUninit();
    }
    OnDeactivate();
}

PowerupEffectTemplate* PowerupEffect::TemplateInit() {
    // Without an actor no instance is made, yet the caller's hook still runs.
    if (!ActorController::Instance) {
        return nullptr;
    }
    // Effects count on the actor as parent: the shield follows it, and the frenzy finds its
    // controller through it. Both look it up in Init, so the instance has to be parented first.
    PowerupEffectTemplate& instance = Instantiate(*_instantiateTemplate, &ActorController::Instance->GetObject());
    instance.Init(*this);
    return &instance;
}

// Instances that have ended, of this powerup too, may still be on the character.
void PowerupEffect::TemplateUninit() {
    if (!ActorController::Instance) {
        return;
    }
    const Object& actor = ActorController::Instance->GetObject();
    // Inactive objects are searched too, so an instance that has been switched off is still ended.
    for (PowerupEffectTemplate* instance : actor.GetAllInChildren<PowerupEffectTemplate>(Include::Inactive)) {
        if (instance->Powerup() == this && instance->IsInited()) {
            instance->Uninit();
        }
    }
}

bool PowerupEffect::HasTemplateFor(TemplateInstantiateMode mode) const {
    return _instantiateTemplate && _instantiateMode == mode;
}

} // namespace bb
