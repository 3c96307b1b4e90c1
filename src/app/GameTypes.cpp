#include "app/GameTypes.h"

#include "engine/EngineTypes.h"
#include "foundation/Currency/CurrencyTypes.h"
#include "foundation/Lock/LockTypes.h"
#include "foundation/Possession/PossessionTypes.h"
#include "foundation/Save/SaveTypes.h"
#include "foundation/Utils/UtilsTypes.h"
#include "foundation/Values/ValueTypes.h"

namespace bb {

void RegisterGameTypes(TypeRegistry& types) {
    RegisterEngineTypes(types);
    RegisterUtilsTypes(types);
    RegisterValueTypes(types);
    RegisterSaveTypes(types);
    RegisterPossessionTypes(types);
    RegisterCurrencyTypes(types);
    RegisterLockTypes(types);
}

} // namespace bb
