/*
 * Declares the call that adds the sub-reward types to a registry.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterSubRewardTypes(TypeRegistry& types);

} // namespace bb
