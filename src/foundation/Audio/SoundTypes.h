/*
 * Declares the call that adds the audio classes to a registry.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterSoundTypes(TypeRegistry& types);

} // namespace bb
