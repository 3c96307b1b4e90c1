#include "foundation/Values/ValueTypes.h"

#include "engine/core/TypeRegistry.h"
#include "foundation/Values/ScriptableValue.h"
#include "foundation/Values/ValueBoolEvents.h"

namespace bb {

void RegisterValueTypes(TypeRegistry& types) {
    types.Add<ValueBool>();
    types.Add<ValueInt>();
    types.Add<ValueFloat>();
    types.Add<ValueString>();
    types.Add<ValueTransform>();
    types.Add<ValueBoolEvents>();
    types.Add<ValueBoolBehaviour>();
}

} // namespace bb
