#pragma once

#include "engine/animation/Tweens.h"
#include "engine/core/Color.h"

namespace bb {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;

// Each tween belongs to its first argument, except that a rectangle's belong to its object.
Tween TweenAlpha(CanvasGroup* group, float to, float seconds);
Tween TweenAlpha(Graphic* graphic, float to, float seconds);
Tween TweenTint(Graphic* graphic, Color to, float seconds);
Tween TweenFill(Image* image, float to, float seconds);
Tween TweenAnchoredPosition(RectTransform* rect, Vec2 to, float seconds);
Tween TweenNormalizedPosition(ScrollRect* scroll, Vec2 to, float seconds);
Tween TweenHorizontalPosition(ScrollRect* scroll, float to, float seconds);

} // namespace bb
