/*
 * Registers the cutscene component, ViewVideo, with the registry passed in.
 */
#include "screens/UI/cutscene/CutsceneTypes.h"

#include "engine/core/TypeRegistry.h"
#include "screens/UI/cutscene/ViewVideo.h"

namespace bb {

void RegisterCutsceneTypes(TypeRegistry& types) {
    types.Add<ViewVideo>();
}

} // namespace bb
