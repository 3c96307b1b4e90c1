/*
 * Adjusts layout to things known only at run time: the screen's safe area, a sprite's proportions
 * and the width of a watched rectangle. Each component does its work on being enabled and does not
 * follow later changes. The width comparison comes after a short wait in real time.
 */
#include "screens/UI/widgets/LayoutFixes.h"

#include "engine/device/Screen.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"

namespace bb {
namespace {

constexpr double SETTLING_SECONDS = 0.2;
constexpr float WIDTH_ALLOWANCE = 10;

} // namespace

void UISafeArea::Describe(Type<UISafeArea>& type) {
    type.Field("_rectTransform", &UISafeArea::_rectTransform);
}

void UISafeArea::OnEnable() {
    RectTransform& rect = _rectTransform ? *_rectTransform : RectTransform::Of(GetObject());
    const Rect safe = Screen::SafeArea();
    // Anchors are fractions, so pixels are divided by the screen size: a safe area from y 100 to
    // 1900 on a screen 2000 high gives 0.05 and 0.95.
    rect.SetAnchors(safe.Min / Screen::Size(), safe.Max / Screen::Size());
}

void AspectRatioSetter::Describe(Type<AspectRatioSetter>& type) {
    type.Field("_fitter", &AspectRatioSetter::_fitter)
        .Field("_image", &AspectRatioSetter::_image)
        .Field("_resetPosition", &AspectRatioSetter::_resetPosition);
}

void AspectRatioSetter::OnEnable() {
    const Sprite* sprite = _image ? _image->GetSprite() : nullptr;
    // The height is the divisor below, so a sprite without height leaves the fitter as it was.
    if (!_fitter || !sprite || sprite->Size().y <= 0) {
        return;
    }
    _fitter->AspectRatio = sprite->Size().x / sprite->Size().y;
    if (_resetPosition) {
        _image->GetRect().SetAnchoredPosition({0, 0});
    }
}

void RectTransformMaxSize::Describe(Type<RectTransformMaxSize>& type) {
    type.Field("_watchRT", &RectTransformMaxSize::_watchRT, Required)
        .Field("_watchIsBigger", &RectTransformMaxSize::_watchIsBigger)
        .Field("_watchIsSmaller", &RectTransformMaxSize::_watchIsSmaller);
}

Task<> RectTransformMaxSize::CompareSoon() {
    co_await RealSeconds(SETTLING_SECONDS);
    if (!_watchRT) {
        co_return;
    }
    const float watched = _watchRT->Width();
    // With an own width of 300, a watched width of 309 still counts as smaller and 310 does not.
    const bool smaller = watched < RectTransform::LocalRectOf(GetObject()).Width() + WIDTH_ALLOWANCE;
    if (_watchIsSmaller && smaller) {
        _watchIsSmaller->PreferredWidth = watched;
    }
    if (_watchIsSmaller) {
        _watchIsSmaller->SetEnabled(smaller);
    }
    if (_watchIsBigger) {
        _watchIsBigger->SetEnabled(!smaller);
    }
}

} // namespace bb
