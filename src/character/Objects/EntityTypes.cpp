/*
 * Adds a set of level components to a type registry in a single call. EntityBase and
 * EntityBaseWithController serve only as bases and are not added themselves.
 */
#include "character/Objects/EntityTypes.h"

#include "character/Objects/ActorControllerOverrider.h"
#include "character/Objects/ActorWater.h"
#include "character/Objects/EffectsBySpeed.h"
#include "character/Objects/EntityActivateByProximity.h"
#include "character/Objects/EntityAttacker.h"
#include "character/Objects/EntityAudioPlaybackControl.h"
#include "character/Objects/EntityBase.h"
#include "character/Objects/EntityCommand.h"
#include "character/Objects/EntityHitable.h"
#include "character/Objects/EntityMountable.h"
#include "character/Objects/EntityTeleport.h"
#include "character/Objects/EntityTrigger.h"
#include "character/Objects/ObjectAnimationChange.h"
#include "character/Objects/Projectile.h"
#include "character/Objects/StaticAmbience.h"
#include "character/Objects/ZoneWithEffect.h"
#include "engine/core/TypeRegistry.h"

namespace bb {

// A new component of this kind needs its header included above and its own line here. The lines
// are kept in alphabetical order, which makes a gap easy to spot.
void RegisterEntityTypes(TypeRegistry& types) {
    types.Add<ActorControllerOverrider>();
    types.Add<ActorWater>();
    types.Add<EffectsBySpeed>();
    types.Add<EntityActivateByProximity>();
    types.Add<EntityAttacker>();
    types.Add<EntityAudioPlaybackControl>();
    // Has no fields or behaviour, but is added like the rest, as a marker that objects can carry.
    types.Add<EntityCommand>();
    // Declared in EntityBase.h, beside the two bases.
    types.Add<EntityController>();
    types.Add<EntityHitable>();
    types.Add<EntityMountable>();
    types.Add<EntityTeleport>();
    types.Add<EntityTrigger>();
    types.Add<ObjectAnimationChange>();
    types.Add<Projectile>();
    types.Add<StaticAmbience>();
    types.Add<ZoneWithEffect>();
}

} // namespace bb
