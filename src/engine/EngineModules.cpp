#include "engine/EngineModules.h"

#include "engine/core/FrameLoop.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Runtime.h"

namespace bb {

void StartEngineModules([[maybe_unused]] Runtime& runtime) {
    // Modules are cleaned up in the reverse of this order.
    Physics::Install();
}

} // namespace bb
