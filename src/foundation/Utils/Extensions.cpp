/*
 * Implements shared helpers that switch objects, draw random values, clear children and measure or
 * identify what colliders belong to.
 */
#include "foundation/Utils/Extensions.h"

#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace bb {

void Extensions::SetActive(Object* object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void Extensions::SetActive(const std::vector<Ref<Object>>& objects, bool active) {
    for (const auto& object : objects) {
        // Each entry goes through the overload above, so gaps in the list do no harm.
        SetActive(object, active);
    }
}

float Extensions::RandomFloat(Vec2 range) {
    return Random::Range(range.x, range.y);
}

Vec3 Extensions::RandomVector3(Vec3 min, Vec3 max) {
    // Each axis is drawn on its own, so the result can lie anywhere in the box between the two
    // corners, not just on the line that joins them.
    return {Random::Range(min.x, max.x), Random::Range(min.y, max.y), Random::Range(min.z, max.z)};
}

void Extensions::DestroyAllChildren(Object* parent, bool immediate) {
    if (!parent) {
        return;
    }
    for (Object* child : parent->Children()) {
        immediate ? child->DestroyNow() : child->Destroy();
    }
}

Rect Extensions::BoundingBoxOfChildren(const Object& root, Include include) {
    const std::vector<Collider*> colliders = root.GetAllInChildren<Collider>(include);
    if (colliders.empty()) {
        throw std::invalid_argument("The supplied transform " + root.Name() +
                                    " does not have any children with colliders");
    }
    // Starts from a real collider, as an empty box would drag the result to the origin: colliders
    // spanning x 5 to 6 and 8 to 9 must give 5 to 9, not 0 to 9.
    Rect box = colliders.front()->Bounds();
    for (const Collider* collider : colliders) {
        box = box.Including(collider->Bounds());
    }
    return box;
}

Object& Extensions::GetObject(const Collider& collider, const Body* body) {
    return body ? body->GetObject() : collider.ContactObject();
}

Object& Extensions::GetObject(const Collision& collision, const Body* body) {
    return GetObject(collision.Other, body);
}

} // namespace bb
