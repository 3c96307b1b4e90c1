/*
 * Lets a caller register the physics components without including their headers.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& registry);

} // namespace bb
