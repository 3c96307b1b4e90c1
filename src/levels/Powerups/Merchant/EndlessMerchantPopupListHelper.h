#pragma once

#include "engine/scene/Component.h"

namespace bb {

class EndlessMerchantPowerup;
class ScrollRect;

// Scrolls the merchant's list until the opened row is in view. It works in real time, as the game stands still.
class EndlessMerchantPopupListHelper final : public Component {
public:
    static void Describe(Type<EndlessMerchantPopupListHelper>& type);

    void AutoScroll();

private:
    void OnWake() override;
    void OnDisable() override;
    void OnSelected(EndlessMerchantPowerup& row);

    Ref<ScrollRect> _scrollRect;
    float _additionalHeight = 50;
    Ref<EndlessMerchantPowerup> _powerup;
};

} // namespace bb
