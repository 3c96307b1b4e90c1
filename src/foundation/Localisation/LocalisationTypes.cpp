/*
 * Adds the localised text, the language dropdown and the font overrides to the type registry, so
 * the engine knows these three by type.
 */
#include "foundation/Localisation/LocalisationTypes.h"

#include "engine/core/TypeRegistry.h"
#include "foundation/Localisation/LanguageDropdown.h"
#include "foundation/Localisation/LocalisationFontOverrides.h"
#include "foundation/Localisation/LocalizedText.h"

namespace bb {

void RegisterLocalisationTypes(TypeRegistry& types) {
    types.Add<LocalizedText>();
    types.Add<LanguageDropdown>();
    types.Add<LocalisationFontOverrides>();
}

} // namespace bb
