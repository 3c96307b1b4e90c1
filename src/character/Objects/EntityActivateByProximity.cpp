/*
 * Measures the distance from the entity to the target on every update and switches the entity on
 * once it is small enough. Switch also does the turning off on the first frame, so both directions
 * treat a given kind of entity alike.
 */
#include "character/Objects/EntityActivateByProximity.h"

#include "character/Actor/ActorController.h"
#include "engine/physics/Body.h"
#include "foundation/Utils/Extensions.h"

namespace bb {

void EntityActivateByProximity::Describe(Type<EntityActivateByProximity>& type) {
    type.Field("_entity", &EntityActivateByProximity::_entity, Required)
        .Field("_target", &EntityActivateByProximity::_target)
        .Field("_proximity", &EntityActivateByProximity::_proximity)
        .Field("_offset", &EntityActivateByProximity::_offset)
        .Field("_once", &EntityActivateByProximity::_once);
}

void EntityActivateByProximity::OnUpdate() {
    if (!_target && ActorController::Instance) {
        _target = &ActorController::Instance->GetObject();
    }
    const Object* entity = EntityObject();
    // The offset shifts the point measured from: with (50, 0) and a proximity of 100, a target 140
    // to the right is 90 away and in range.
    if (!_target || !entity || glm::distance(entity->Position() + _offset, _target->Position()) > _proximity) {
        return;
    }
    Switch(true);
    if (_once) {
        // Ends the updates, and with them the distance checks.
        SetEnabled(false);
    }
}

Object* EntityActivateByProximity::EntityObject() const {
    const auto* component = _entity.As<Component>();
    return component ? &component->GetObject() : _entity.As<Object>();
}

void EntityActivateByProximity::Switch(bool on) const {
    // Tested first, so that a body has its simulation toggled and does not reach the component
    // branch.
    if (Body* body = _entity.As<Body>()) {
        body->SetSimulated(on);
    } else if (auto* component = _entity.As<Component>()) {
        component->SetEnabled(on);
    } else {
        Extensions::SetActive(_entity.As<Object>(), on);
    }
}

} // namespace bb
