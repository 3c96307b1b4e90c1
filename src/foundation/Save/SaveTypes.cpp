/*
 * Adds the save manager to the type registry that the caller passes in.
 */
#include "foundation/Save/SaveTypes.h"

#include "engine/core/TypeRegistry.h"
#include "foundation/Save/SaveManager.h"

namespace bb {

void RegisterSaveTypes(TypeRegistry& types) {
    types.Add<SaveManager>();
}

} // namespace bb
