/*
 * Ties a collider to the scene: it finds the body that carries it, places its outline in the world
 * and reports changes to the shared simulation. Enabling it or changing its offset, parent or
 * layer marks it stale, a move is reported separately, and disabling removes it.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Body.h"
#include "engine/physics/simulation/Simulation.h"

namespace bb {

void Collider::Describe(Type<Collider>& type) {
    type.WakeOrder(ENGINE_ORDER)
        .Field("IsTrigger", &Collider::_isTrigger)
        .Field("Offset", &Collider::_offset)
        .Field("Friction", &Collider::_friction);
}

int Collider::Layer() const {
    return GetObject().Layer();
}

Body* Collider::AttachedBody() const {
    return GetObject().GetInParents<Body>();
}

Object& Collider::ContactObject() const {
    const Body* body = AttachedBody();
    return body ? body->GetObject() : GetObject();
}

void Collider::SetOffset(Vec2 offset) {
    _offset = offset;
    Reshape();
}

Outline Collider::WorldOutline() const {
    return OutlineAt(Place());
}

std::vector<Collider*> Collider::Touching() const {
    return Simulation::Shared().Contacts().PartnersOf(*this);
}

void Collider::Reshape() {
    Simulation::Shared().MarkStale(*this);
}

void Collider::OnEnable() {
    Reshape();
}

void Collider::OnDisable() {
    Simulation::Shared().Remove(*this);
}

void Collider::OnMoved(Object&) {
    Simulation::Shared().NoticeMove(*this);
}

Affine Collider::Place() const {
    // The offset is applied first, in the object's own space, so it turns and scales with the
    // object.
    return GetObject().LocalToWorld() * Affine{.Origin = _offset};
}

} // namespace bb
