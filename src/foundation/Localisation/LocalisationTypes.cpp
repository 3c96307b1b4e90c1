#include "foundation/Localisation/LocalisationTypes.h"

#include "engine/core/TypeRegistry.h"
#include "foundation/Localisation/LocalisationFontOverrides.h"

namespace bb {

void RegisterLocalisationTypes(TypeRegistry& types) {
    types.Add<LocalisationFontOverrides>();
}

} // namespace bb
