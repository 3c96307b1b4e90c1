#pragma once

#include "engine/scene/Component.h"

namespace bb {

class DisplayValueIntWithSprite;

// Shows a counter for each crafting material.
class CraftingCurrenciesPanel final : public Component {
public:
    static void Describe(Type<CraftingCurrenciesPanel>& type);

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    Ref<Object> _container;
    Ref<DisplayValueIntWithSprite> _template;
    Ref<Object> _parent;
};

} // namespace bb
