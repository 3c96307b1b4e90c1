#include "app/GameServices.h"

#include "app/GameOptions.h"
#include "engine/scene/Runtime.h"

namespace bb {

void StartGameServices([[maybe_unused]] Runtime& runtime, [[maybe_unused]] const GameOptions& options) {
    // Hooks run in the order they are added.
}

} // namespace bb
