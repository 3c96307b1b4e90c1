#include "app/GameServices.h"

#include "app/GameOptions.h"
#include "engine/scene/Runtime.h"
#include "foundation/Localisation/LocalisationManager.h"

namespace bb {

void StartGameServices(Runtime& runtime, [[maybe_unused]] const GameOptions& options) {
    runtime.BeforeFirstScene.Add(&LocalisationManager::AutoInit);
}

} // namespace bb
