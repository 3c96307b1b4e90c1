#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/DesignerEvent.h"
#include "engine/scene/Layers.h"

namespace bb {

// Cuts the running powerup short when something on one of its layers touches it.
class PowerupTriggerInterrupter final : public Component {
public:
    static void Describe(Type<PowerupTriggerInterrupter>& type);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    Ref<Object> _effect;
    LayerMask _layerMask;
    DesignerEvent _onEffectInterrupted;
};

} // namespace bb
