/*
 * Matches the selected character against a map of objects and a map of events. ActivateAll reads
 * the selection once and passes it to both steps, objects first, so an event runs when the objects
 * are already switched. It is called from OnEnable if the flag is set, or as a designer action.
 */
#include "character/Actor/ActorDependentActivator.h"

#include "foundation/Game/GameManager.h"
#include "foundation/Utils/Extensions.h"

namespace bb {

void ActorDependentActivator::Describe(Type<ActorDependentActivator>& type) {
    type.Field("_autoStartOnEnable", &ActorDependentActivator::_autoStartOnEnable)
        .Field("_defaultObject", &ActorDependentActivator::_defaultObject)
        .Field("_objects", &ActorDependentActivator::_objects)
        .Field("_events", &ActorDependentActivator::_events)
        .Action("ActivateAll", &ActorDependentActivator::ActivateAll);
}

void ActorDependentActivator::ActivateAll() {
    const ActorInfo* current = GameManager::Instance ? GameManager::Instance->SelectedActorInfo() : nullptr;
    ActivateObjects(current);
    InvokeEvents(current);
}

void ActorDependentActivator::OnEnable() {
    if (_autoStartOnEnable) {
        ActivateAll();
    }
}

void ActorDependentActivator::ActivateObjects(const ActorInfo* current) {
    bool found = false;
    for (const auto& [actor, object] : _objects) {
        const bool isCurrent = actor.Get() == current;
        Extensions::SetActive(object, isCurrent);
        // A matching entry whose object is empty does not count as found, so the default object is
        // shown for that character.
        found = found || (isCurrent && object);
    }
    Extensions::SetActive(_defaultObject, !found);
}

void ActorDependentActivator::InvokeEvents(const ActorInfo* current) {
    for (const auto& [actor, event] : _events) {
        if (actor.Get() == current) {
            event();
        }
    }
}

} // namespace bb
