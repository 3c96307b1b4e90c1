#pragma once

#include "engine/scene/Component.h"

namespace bb {

// Moves a character that stays in its area for long enough to another place.
class EntityTeleport final : public Component {
public:
    static void Describe(Type<EntityTeleport>& type);

    Ref<Object> target;
    DesignerEvent onTrigger;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider&) override { _teleportCoroutine.Stop(); }
    Routine Teleport(Ref<Collider> visitor);

    float _delay = 0;
    RoutineHandle _teleportCoroutine;
};

} // namespace bb
