/*
 * Declares the single call that adds the HUD's component types to a registry.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterHudTypes(TypeRegistry& types);

} // namespace bb
