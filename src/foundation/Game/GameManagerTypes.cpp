/*
 * Adds the game manager, its agent and the gameflow manager to the type registry in a single call.
 */
#include "foundation/Game/GameManagerTypes.h"

#include "engine/core/TypeRegistry.h"
#include "foundation/Game/GameManager.h"
#include "foundation/Game/GameManagerAgent.h"
#include "foundation/startup/GameflowManager.h"

namespace bb {

void RegisterGameManagerTypes(TypeRegistry& types) {
    types.Add<GameManager>();
    types.Add<GameManagerAgent>();
    types.Add<GameflowManager>();
}

} // namespace bb
