/*
 * Registers the weight as the font asset's one described field.
 */
#include "engine/render/text/Font.h"

#include "engine/core/Type.h"

namespace bb {

void Font::Describe(Type<Font>& type) {
    type.Field("Weight", &Font::Weight);
}

} // namespace bb
