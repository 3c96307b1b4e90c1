#include "levels/Powerups/Merchant/EndlessMerchantPopupListHelper.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "levels/Powerups/Merchant/EndlessMerchantPowerup.h"

namespace bb {
namespace {
constexpr float LAYOUT_WAIT = 0.1f;
constexpr float SCROLL_TIME = 0.1f;
} // namespace

void EndlessMerchantPopupListHelper::Describe(Type<EndlessMerchantPopupListHelper>& type) {
    type.Field("_scrollRect", &EndlessMerchantPopupListHelper::_scrollRect, Required)
        .Field("_additionalHeight", &EndlessMerchantPopupListHelper::_additionalHeight);
}

void EndlessMerchantPopupListHelper::AutoScroll() {
    const RectTransform* content = _scrollRect->Content();
    if (!_powerup || !content) {
        return;
    }
    const RectTransform& row = RectTransform::Of(_powerup->GetObject());
    const float viewport = _scrollRect->ViewportSize().y;
    const float rowBottom = row.Height() * row.Pivot().y - row.AnchoredPosition().y;
    const float overflow = rowBottom - content->AnchoredPosition().y - viewport;
    // The normalised position spans only what is out of view.
    const float range = content->Height() - viewport;
    if (overflow < 0 || range <= 0) {
        return;
    }
    Vec2 position = _scrollRect->NormalizedPosition();
    position.y = Clamp01(position.y - (overflow + _additionalHeight) / range);
    TweenNormalizedPosition(_scrollRect, position, SCROLL_TIME).Unscaled();
}

void EndlessMerchantPopupListHelper::OnWake() {
    EndlessMerchantPowerup::OnSelected.Add(this, &EndlessMerchantPopupListHelper::OnSelected);
}

void EndlessMerchantPopupListHelper::OnDisable() {
    Tweens::Kill(this);
    Tweens::Kill(_scrollRect);
}

void EndlessMerchantPopupListHelper::OnSelected(EndlessMerchantPowerup& row) {
    _powerup = &row;
    Tweens::Kill(this);
    // Whatever else moves the list stops where it is, so that the row is measured where it will stay.
    if (RectTransform* content = _scrollRect->Content()) {
        Tweens::Kill(&content->GetObject());
    }
    Tweens::Interval(this, LAYOUT_WAIT).Unscaled().OnComplete(this, &EndlessMerchantPopupListHelper::AutoScroll);
}

} // namespace bb
