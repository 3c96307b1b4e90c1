#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/Possession/Possession.h"

namespace bb {

// Several items that are unlocked and locked as one.
class ItemBundleInfo final : public ScriptableWithIDNameSprite, public IPossession {
public:
    static void Describe(Type<ItemBundleInfo>& type);

    Ref<bb::Sprite> Image;
    std::string Description;
    std::vector<Ref<ScriptableWithID>> Infos;
};

// Makes a bundle's items follow the bundle's own lock.
class ItemBundleManager final : public Component {
private:
    void OnWake() override;
};

} // namespace bb
