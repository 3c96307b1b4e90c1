#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace bb {

// Marks the room that a layout keeps for a banner. It only holds the measures.
class BannerUIElement final : public Component {
public:
    static void Describe(Type<BannerUIElement>& type) {
        type.WakeOrder(999)
            .Field("_defaultCanvasHeight", &BannerUIElement::_defaultCanvasHeight)
            .Field("_defaultValue", &BannerUIElement::_defaultValue)
            .Field("_iosBonus", &BannerUIElement::_iosBonus)
            .Field("_layoutElement", &BannerUIElement::_layoutElement)
            .Field("_layoutGroup", &BannerUIElement::_layoutGroup);
    }

private:
    float _defaultCanvasHeight = 480;
    float _defaultValue = 42.2f;
    int _iosBonus = 6;
    Ref<LayoutElement> _layoutElement;
    Ref<LayoutGroup> _layoutGroup;
};

} // namespace bb
