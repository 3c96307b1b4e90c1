/*
 * Declares one registration function, with the registry itself only forward-declared.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterLocalisationTypes(TypeRegistry& types);

} // namespace bb
