/*
 * Declares the function that registers the cutscene component types.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterCutsceneTypes(TypeRegistry& types);

} // namespace bb
