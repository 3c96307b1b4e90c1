/*
 * Registers the NPC component types with the type registry, one line for each. A new component of
 * this kind needs its own line to be registered here.
 */
#include "character/npc/NpcTypes.h"

#include "character/npc/ActorLoseByDistance.h"
#include "character/npc/BotController.h"
#include "character/npc/EntityReset.h"
#include "character/npc/PathFollower.h"
#include "engine/core/TypeRegistry.h"

namespace bb {

void RegisterNpcTypes(TypeRegistry& types) {
    types.Add<ActorLoseByDistance>();
    types.Add<BotCommand>();
    types.Add<BotController>();
    types.Add<EntityPathFollowerSpeedAdjust>();
    types.Add<EntityReset>();
    types.Add<EntitySpeedAdjusterByActorDistance>();
    types.Add<PathFollower>();
}

} // namespace bb
