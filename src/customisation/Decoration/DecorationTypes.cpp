#include "customisation/Decoration/DecorationTypes.h"

#include "customisation/Decoration/Decoration.h"
#include "customisation/Decoration/DecorationInfo.h"
#include "customisation/Decoration/DecorationManager.h"
#include "engine/core/TypeRegistry.h"

namespace bb {

void RegisterDecorationTypes(TypeRegistry& types) {
    types.Add<DecorationType>();
    types.Add<DecorationInfo>();
    types.Add<DecorationInfos>();
    types.Add<DecorationManager>();
    types.Add<Decoration>();
}

} // namespace bb
