/*
 * Adds both jiggle component types to the registry handed in by the caller.
 */
#include "character/Jiggler/JigglerTypes.h"

#include "character/Jiggler/Jiggler.h"
#include "engine/core/TypeRegistry.h"

namespace bb {

void RegisterJigglerTypes(TypeRegistry& types) {
    types.Add<Jiggler>();
    types.Add<JigglerAgent>();
}

} // namespace bb
