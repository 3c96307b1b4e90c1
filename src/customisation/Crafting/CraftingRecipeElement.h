#pragma once

#include "customisation/Crafting/CraftingRecipeInfo.h"
#include "engine/scene/Component.h"

namespace bb {

class Image;
class Text;

// One ingredient of the recipe panel, ticked when the player has enough of it.
class CraftingRecipeElement final : public Component {
public:
    static void Describe(Type<CraftingRecipeElement>& type);

    void Init(const CraftingRecipeInfo::Item& item);

private:
    void OnEnable() override;
    void OnDisable() override;
    void RefreshCheck() const;

    Ref<Text> _value;
    Ref<Image> _icon;
    Ref<Object> _check;
    CraftingRecipeInfo::Item _item;
};

} // namespace bb
