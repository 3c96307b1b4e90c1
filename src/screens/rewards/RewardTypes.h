/*
 * Declares the function that adds the reward buttons to a TypeRegistry.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterRewardTypes(TypeRegistry& types);

} // namespace bb
