#include "app/GameTypes.h"

#include "engine/EngineTypes.h"

namespace bb {

void RegisterGameTypes(TypeRegistry& types) {
    RegisterEngineTypes(types);
}

} // namespace bb
