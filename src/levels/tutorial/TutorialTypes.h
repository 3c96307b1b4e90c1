/*
 * Declares the tutorial's registration step; a forward declaration of the registry suffices.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterTutorialTypes(TypeRegistry& types);

} // namespace bb
