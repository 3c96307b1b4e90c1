#pragma once

#include "foundation/Possession/Possession.h"

namespace bb {

class CraftingRecipeInfo;

// A slot of the home room.
class DecorationType final : public ScriptableWithNameSprite {};

// Something to put in the home room. The amount held is its DecorationManager::DecorationState.
class DecorationInfo final : public ScriptableWithIDNameSprite, public IPossession {
public:
    static void Describe(bb::Type<DecorationInfo>& type);

    // In lists, and in the room.
    Ref<bb::Sprite> Icon;
    Ref<bb::Sprite> Image;
    Ref<SetInfo> Set;
    Ref<DecorationType> Type;
    // Of the picture within its slot.
    Vec2 Offset{};
    float Scale = 1;
    // Without one it needs no crafting.
    Ref<CraftingRecipeInfo> Recipe;
};

class DecorationInfos final : public ScriptableInfoWithArray<DecorationInfo> {};

} // namespace bb
