#pragma once

#include "engine/scene/Component.h"

namespace bb {

class Collider;

// Makes the trigger area on its object a fluid whose surface is the area's top: it lifts and slows the solids in it.
class Buoyancy final : public Component {
public:
    static void Describe(Type<Buoyancy>& type);

    // Mass per unit of area. A body floats when its own mass per area is lower.
    float Density = 2;

private:
    void OnFixedStep() override;
    void ActOn(const Collider& solid, float surface) const;

    // Slows only rising and sinking, so that a swimmer keeps its pace.
    float _drag = 8;
};

} // namespace bb
