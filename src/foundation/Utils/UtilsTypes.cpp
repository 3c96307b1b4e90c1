/*
 * Adds asset and component classes to the type registry that the caller passes in, with one Add
 * for each class. It keeps no state of its own. The class headers are included here, so that
 * whoever includes UtilsTypes.h does not depend on them.
 */
#include "foundation/Utils/UtilsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "foundation/Utils/ActorCameraAspectViewRange.h"
#include "foundation/Utils/CameraAgent.h"
#include "foundation/Utils/CameraManager.h"
#include "foundation/Utils/LevelDistanceMeasure.h"
#include "foundation/Utils/LifecycleEvents.h"
#include "foundation/Utils/LockCameraTarget.h"
#include "foundation/Utils/ObjectLifetime.h"
#include "foundation/Utils/ObjectVisibility.h"
#include "foundation/Utils/OnlyOneActive.h"
#include "foundation/Utils/ScenesAgent.h"
#include "foundation/Utils/ScriptableWithID.h"
#include "foundation/Utils/SpriteFader.h"
#include "foundation/Utils/Swing.h"
#include "foundation/Utils/TimedAction.h"
#include "foundation/Utils/TransformHelpers.h"

namespace bb {

void RegisterUtilsTypes(TypeRegistry& types) {
    // SetInfo and ScriptableTag are assets. The classes meant to be derived from, such as
    // ScriptableWithID, are not added here.
    types.Add<SetInfo>();
    types.Add<ScriptableTag>();
    types.Add<TimedAction>();
    types.Add<OnlyOneActive>();
    types.Add<LifecycleEventsDelay>();
    types.Add<LifecycleEventsEnableDisable>();
    types.Add<LifecycleEventsStartDestroy>();
    types.Add<LifecycleEventsTrigger2D>();
    types.Add<DestroyOnDisabled>();
    types.Add<DontDestroyMe>();
    types.Add<HideInPlayMode>();
    types.Add<HideInReleaseBuild>();
    types.Add<HideOnMobileDevices>();
    types.Add<EntityObjectToggleActive>();
    types.Add<EntityScaleRandomizer>();
    types.Add<TransformAgent>();
    types.Add<TransformRotationCompensation>();
    types.Add<TransformNegateParentRotation>();
    types.Add<Swing>();
    // ScenesHandler, which this component calls, has no entry: it is a set of static members and
    // not a component.
    types.Add<ScenesAgent>();
    types.Add<CameraManager>();
    types.Add<CameraAgent>();
    types.Add<LockCameraTarget>();
    types.Add<ActorCameraAspectViewRange>();
    types.Add<LevelDistanceMeasure>();
    types.Add<LevelDistanceNeighbour>();
    types.Add<SpriteFader>();
}

} // namespace bb
