/*
 * Enters the shared value assets, and the components that listen to, write or display them, in the
 * type registry. ScriptableValue is a template, so each kind of value goes in as its own named
 * class.
 */
#include "foundation/Values/ValueTypes.h"

#include "engine/core/TypeRegistry.h"
#include "foundation/Values/HideByScriptableValue.h"
#include "foundation/Values/ScriptableValue.h"
#include "foundation/Values/ValueBoolEvents.h"
#include "foundation/Values/ValueDisplays.h"

namespace bb {

void RegisterValueTypes(TypeRegistry& types) {
    types.Add<ValueBool>();
    types.Add<ValueInt>();
    types.Add<ValueFloat>();
    types.Add<ValueString>();
    types.Add<ValueTransform>();
    types.Add<ValueBoolEvents>();
    types.Add<ValueBoolBehaviour>();
    types.Add<ValueIntDisplay>();
    types.Add<ValueIntDisplayClamped>();
    types.Add<ValueStringDisplay>();
    types.Add<HideByScriptableValue>();
    types.Add<PlayParticleByScriptableValue>();
}

} // namespace bb
