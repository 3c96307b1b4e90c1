#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace bb {

// Says, while it is enabled, which layers meet. A listed layer meets only those in its mask; the others meet all.
class CollisionMatrix final : public Component {
public:
    static void Describe(Type<CollisionMatrix>& type);

    static bool Meet(int layer, int otherLayer);

private:
    void OnEnable() override;
    void OnDisable() override;

    OrderedMap<std::string, LayerMask> _meetsOnly;
};

} // namespace bb
