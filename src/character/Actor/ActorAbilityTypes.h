/*
 * Offers the registration of several actor classes to RegisterGameTypes.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterActorAbilityTypes(TypeRegistry& types);

} // namespace bb
