/*
 * Scrolls a list when the selected row reaches below the viewport. The row's static event arrives
 * in OnSelected, which remembers the row and starts a short wait; when that ends, AutoScroll
 * measures how far the row sticks out and tweens the scroll position.
 */
#include "levels/Powerups/Merchant/EndlessMerchantPopupListHelper.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "levels/Powerups/Merchant/EndlessMerchantPowerup.h"

namespace bb {
namespace {
// Gives the list time to lay out the row that the same event opens; measured at once, the row
// could still have its closed height.
constexpr float LAYOUT_WAIT = 0.1f;
constexpr float SCROLL_TIME = 0.1f;
} // namespace

void EndlessMerchantPopupListHelper::Describe(Type<EndlessMerchantPopupListHelper>& type) {
    type.Field("_scrollRect", &EndlessMerchantPopupListHelper::_scrollRect, Required)
        .Field("_additionalHeight", &EndlessMerchantPopupListHelper::_additionalHeight);
}

void EndlessMerchantPopupListHelper::AutoScroll() {
    const RectTransform* content = _scrollRect->Content();
    if (!_powerup || !content || content->Height() <= 0) {
        return;
    }
    const RectTransform& row = RectTransform::Of(_powerup->GetObject());
    const float viewport = _scrollRect->ViewportSize().y;
    // The row's bottom edge, measured from the top of the viewport, less the viewport's height. A
    // row 300 high at y -900, in content moved by 200 and a viewport of 800, gives 300 + 900 - 200
    // - 800 = 200.
    const float overflow = row.Height() - row.AnchoredPosition().y - content->AnchoredPosition().y - viewport;
    // A negative result means the bottom edge is already in view. At exactly 0 the list still
    // moves, by the additional height.
    if (overflow < 0) {
        return;
    }
    Vec2 position = _scrollRect->NormalizedPosition();
    position.y -= (overflow + _additionalHeight) / content->Height();
    TweenNormalizedPosition(_scrollRect, position, SCROLL_TIME).Unscaled();
}

void EndlessMerchantPopupListHelper::OnWake() {
    EndlessMerchantPowerup::OnSelected.Add(this, &EndlessMerchantPopupListHelper::OnSelected);
}

void EndlessMerchantPopupListHelper::OnDisable() {
    Tweens::Kill(this);
    if (RectTransform* content = _scrollRect->Content()) {
        Tweens::Kill(&content->GetObject());
    }
}

void EndlessMerchantPopupListHelper::OnSelected(EndlessMerchantPowerup& row) {
    _powerup = &row;
    // Drops the wait begun for an earlier row, so quick taps lead to one scroll, for the last row
    // tapped.
    Tweens::Kill(this);
    Tweens::Interval(this, LAYOUT_WAIT).Unscaled().OnComplete(this, &EndlessMerchantPopupListHelper::AutoScroll);
}

} // namespace bb
