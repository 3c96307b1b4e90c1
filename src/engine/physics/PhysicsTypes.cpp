/*
 * Adds the physics components to the registry it is given. ChainCollider is not among them and is
 * represented by ShapeCollider, which derives from it. A new component type of this folder needs
 * its own entry here.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Body.h"
#include "engine/physics/Buoyancy.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/ShapeCollider.h"

namespace bb {

void RegisterPhysicsTypes(TypeRegistry& registry) {
    registry.Add<Body>()
        .Add<BoxCollider>()
        .Add<Buoyancy>()
        .Add<CapsuleCollider>()
        .Add<CircleCollider>()
        .Add<CollisionMatrix>()
        .Add<HingeJoint>()
        .Add<PolygonCollider>()
        .Add<ShapeCollider>();
}

} // namespace bb
