#pragma once

#include "engine/scene/Component.h"

namespace bb {

class EndlessMerchantPowerup;
class PowerupEffects;
class RectTransform;

// Lists the powerups on sale, one row each.
class EndlessMerchantPopup final : public Component {
public:
    static void Describe(Type<EndlessMerchantPopup>& type);

    void Init();
    // Sets the height of the currency display to suit the screen's shape.
    void InitLayout();

private:
    void OnEnable() override { Init(); }

    Ref<PowerupEffects> _powerups;
    Ref<EndlessMerchantPowerup> _powerupTemplate;
    Ref<Object> _powerupParent;
    Ref<Object> _equippedParent;
    Ref<RectTransform> _currenciesRT;
    Vec2 _curreciesY{};           // on a wide screen, and on a narrow one
    float _swapResolution = 1.4f; // narrow is a width to height below this
};

} // namespace bb
