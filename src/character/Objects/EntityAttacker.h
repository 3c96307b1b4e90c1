#pragma once

#include "character/Objects/EntityBase.h"

namespace bb {

// Grabs the character and hurts it: the first time it throws it back, after that it kills.
class EntityAttacker final : public EntityBaseWithController {
public:
    static void Describe(Type<EntityAttacker>& type);

    bool IsTrigger() const override { return true; }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override { Release(); }
    void OnUpdate() override;
    void Hurt();
    void Release();

    Vec2 _throwBackForce{-500, 800};
    float _hurtDelay = 0.1f;
    bool _first = true;
    Ref<ActorController> _actor;
    bool _holdStill = false;
};

} // namespace bb
