#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/DesignerEvent.h"

namespace bb {

// A thing that only the frenzy breaks. It is whole again whenever it is enabled.
class PowerupFrenzyTarget final : public Component {
public:
    static void Describe(Type<PowerupFrenzyTarget>& type);

    void RepositionEffect(Object& place) const { place.SetPosition(Position()); }

    DesignerEvent OnDestoyed;

private:
    void OnEnable() override { SetWhole(true); }
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void SetWhole(bool whole) const;

    std::vector<Ref<Object>> _disabledObjects;
};

} // namespace bb
