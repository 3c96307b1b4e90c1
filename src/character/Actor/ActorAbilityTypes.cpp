/*
 * Adds a handful of classes that act on or around the character to the caller's registry. A class
 * left out still compiles, but content cannot name it unless another module adds it.
 */
#include "character/Actor/ActorAbilityTypes.h"

#include "character/Actor/ActionWithFadeGameEventMessage.h"
#include "character/Actor/ActorAgent.h"
#include "character/Actor/ActorControllerByDragInput.h"
#include "character/Actor/ActorDependentActivator.h"
#include "character/Actor/ActorSwing.h"
#include "engine/core/TypeRegistry.h"

namespace bb {

void RegisterActorAbilityTypes(TypeRegistry& types) {
    types.Add<ActionWithFadeGameEventMessage>();
    types.Add<ActorAgent>();
    types.Add<ActorControllerByDragInput>();
    types.Add<ActorDependentActivator>();
    types.Add<ActorSwing>();
}

} // namespace bb
