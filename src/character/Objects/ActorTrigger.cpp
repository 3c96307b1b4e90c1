/*
 * Calls one designer event when a collider accepted by CheckForActor enters and another when one
 * leaves, keeping no state in between.
 */
#include "character/Objects/ActorTrigger.h"

namespace bb {

void ActorTrigger::Describe(Type<ActorTrigger>& type) {
    type.Base<ObstacleBase>().Field("_onEnter", &ActorTrigger::_onEnter).Field("_onExit", &ActorTrigger::_onExit);
}

void ActorTrigger::OnTriggerEnter(Collider& other) {
    if (CheckForActor(other)) {
        _onEnter();
    }
}

void ActorTrigger::OnTriggerExit(Collider& other) {
    if (CheckForActor(other)) {
        _onExit();
    }
}

} // namespace bb
