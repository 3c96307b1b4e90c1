#pragma once

#include "engine/physics/Colliders.h"

namespace bb {

// A chain that follows the sprite shape on its object, so that what is seen is what is walked on.
class ShapeCollider final : public ChainCollider {
public:
    static void Describe(Type<ShapeCollider>& type) { type.Base<Collider>(); }

    void Check(ContentCheck& check) const override;

private:
    void OnWake() override;
    void TakeOutline();
};

} // namespace bb
