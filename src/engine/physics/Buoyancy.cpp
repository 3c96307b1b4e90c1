/*
 * Each fixed step, pushes up the solids that touched this object's collider at the last step, the
 * harder the deeper they lie below the top of its bounds. The force waits in the body until the
 * next step.
 */
#include "engine/physics/Buoyancy.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace bb {

void Buoyancy::Describe(Type<Buoyancy>& type) {
    type.Field("Density", &Buoyancy::Density).Field("Drag", &Buoyancy::_drag);
}

void Buoyancy::OnFixedStep() {
    const Collider* area = GetObject().Get<Collider>();
    if (!area) {
        return;
    }
    for (const Collider* other : area->Touching()) {
        if (!other->IsTrigger()) {
            ActOn(*other, area->Bounds().Max.y);
        }
    }
}

void Buoyancy::ActOn(const Collider& solid, float surface) const {
    Body* body = solid.AttachedBody();
    if (!body || !body->Simulated()) {
        return;
    }
    const Outline outline = solid.WorldOutline();
    // These bounds follow the shown pose. Lowering the surface by the lead has the same effect as
    // raising the solid to where the last step left it.
    const Rect bounds = outline.Bounds();
    // Going by the shown pose, which lags, would keep a floating body bobbing for ever.
    const float submerged = InverseLerp(bounds.Min.y, bounds.Max.y, surface - body->Lead().y);
    const float lift = Density * outline.Area() * Physics::GRAVITY * body->GravityScale();
    // Positive while rising and negative while sinking, so subtracting it opposes both.
    const float drag = _drag * body->Mass() * body->Velocity().y;
    body->AddForce({0, (lift - drag) * submerged});
}

} // namespace bb
