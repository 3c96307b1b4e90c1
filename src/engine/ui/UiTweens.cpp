/*
 * Builds tweens for user interface values by handing Tweens::To a target, a way to read and write
 * the value, its end and its duration. Where a plain member will not do, small lambdas do the
 * reading and writing.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace bb {

Tween TweenAlpha(CanvasGroup* group, float to, float seconds) {
    return Tweens::To(group, &CanvasGroup::Alpha, to, seconds);
}

Tween TweenAlpha(Graphic* graphic, float to, float seconds) {
    // Writes the alpha alone, so changes made to red, green or blue while the tween runs are kept.
    return Tweens::To(
        graphic, [](Graphic& self) { return self.Tint.A; }, [](Graphic& self, float alpha) { self.Tint.A = alpha; }, to,
        seconds);
}

Tween TweenTint(Graphic* graphic, Color to, float seconds) {
    return Tweens::To(graphic, &Graphic::Tint, to, seconds);
}

Tween TweenFill(Image* image, float to, float seconds) {
    return Tweens::To(image, &Image::FillAmount, to, seconds);
}

// The target is the object, so both lambdas look its rectangle up again at each call. A null
// rectangle is passed on as a null object instead of being dereferenced.
Tween TweenAnchoredPosition(RectTransform* rect, Vec2 to, float seconds) {
    const auto get = [](Object& object) { return RectTransform::Of(object).AnchoredPosition(); };
    const auto set = [](Object& object, Vec2 at) { RectTransform::Of(object).SetAnchoredPosition(at); };
    return Tweens::To(rect ? &rect->GetObject() : nullptr, get, set, to, seconds);
}

Tween TweenNormalizedPosition(ScrollRect* scroll, Vec2 to, float seconds) {
    const auto set = [](ScrollRect& self, Vec2 position) { self.SetNormalizedPosition(position); };
    return Tweens::To(scroll, &ScrollRect::NormalizedPosition, set, to, seconds);
}

Tween TweenHorizontalPosition(ScrollRect* scroll, float to, float seconds) {
    const auto get = [](ScrollRect& self) { return self.NormalizedPosition().x; };
    const auto set = [](ScrollRect& self, float position) { self.SetNormalizedPosition(Axis::X, position); };
    return Tweens::To(scroll, get, set, to, seconds);
}

} // namespace bb
