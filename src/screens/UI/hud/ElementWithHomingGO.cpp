/*
 * Flies an icon from the place of a pickup to its counter, then plays a landing punch and fades
 * the counter's graphics. PlayHomingAnimation settles the icon, launches it or a pooled copy, and
 * hands over to PlayArrivingAnimation when the flight ends. Activate skips the flight and goes
 * straight to the landing. ElementGameplayCollectible adds the trigger, starting a flight for each
 * pickup of its own kind.
 */
#include "screens/UI/hud/ElementWithHomingGO.h"

#include "character/Pickups/Pickup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "foundation/Utils/Extensions.h"
#include "foundation/Utils/SimplePool.h"
#include "foundation/Utils/UIUtils.h"
#include "levels/Level/LevelManager.h"

namespace bb {
namespace {

constexpr int PRELOADED_COPIES = 10;
constexpr float QUICK_FADE_SECONDS = 0.1f;
constexpr float PUNCH_SCALE = 1.3f;
constexpr float PUNCH_SECONDS = 0.2f;
constexpr float TILT_DEGREES = -10;
constexpr float TILT_SECONDS = 0.1f;

void Straighten(Object& object) {
    object.SetLocalScale({1, 1});
    object.SetLocalRotation(0);
}

} // namespace

void ElementWithHomingGO::Describe(Type<ElementWithHomingGO>& type) {
    type.Field("_icon", &ElementWithHomingGO::_icon, Required)
        .Field("_objectMode", &ElementWithHomingGO::_objectMode)
        .Field("_hideDelay", &ElementWithHomingGO::_hideDelay)
        .Field("_hideGraphics", &ElementWithHomingGO::_hideGraphics);
}

void ElementWithHomingGO::PlayHomingAnimation(const Object& parent, Vec2 worldStart, bool arrive, Sprite* picture) {
    // Must come before home is read: in Self mode an earlier flight may have left the icon in
    // mid-air, and that point would become the new target. Copies already flying are not touched.
    Settle();
    Object& flyer =
        _objectMode == ObjectMode::Self ? *_icon : SimplePool::Spawn(*_icon, _icon->Position(), 0, _icon->Parent());
    const Vec2 home = _icon->LocalPosition();
    flyer.SetActive(true);
    flyer.SetLocalPosition(UIUtils::WorldToScreenPoint(GetObject().GetInParents<Canvas>(), worldStart, &parent));
    Straighten(flyer);
    if (auto* image = flyer.Get<Image>(); image && picture) {
        image->SetSprite(picture);
    }
    FadeGraphicsIn();
    // Different easing on the two axes bends the path. Halfway through the time, x has covered
    // 0.25 of its way and y 0.75.
    Tweens::LocalMoveX(&flyer, home.x, DURATION).SetEase(Ease::InQuad);
    const Tween last = Tweens::LocalMoveY(&flyer, home.y, DURATION).SetEase(Ease::OutQuad);
    if (arrive) {
        // Both moves last equally long, so a callback on one of them marks the end of the flight
        // and runs the landing once.
        last.OnComplete(this, [this, &flyer] { PlayArrivingAnimation(flyer, true); });
    }
}

void ElementWithHomingGO::PlayArrivingAnimation(Object& landed, bool staggered) {
    Tweens::Kill(&landed);
    // A copy must also be upright and free of tweens here, because it goes back to the pool for
    // reuse.
    Straighten(landed);
    if (&landed == _icon.Get()) {
        // The second loop runs backwards, so the icon ends at the scale and angle it started from.
        Tweens::Scale(&landed, PUNCH_SCALE, PUNCH_SECONDS).Loops(2, Loop::Yoyo).Delay(Stagger(staggered));
        Tweens::Rotate(&landed, TILT_DEGREES, TILT_SECONDS).Loops(2, Loop::Yoyo).Delay(Stagger(staggered));
    } else {
        SimplePool::Despawn(&landed);
    }
    FadeGraphicsOut(DURATION, _hideDelay);
}

void ElementWithHomingGO::Activate() {
    if (!_icon->IsActiveSelf()) {
        _icon->SetActive(true);
        PlayArrivingAnimation(*_icon, true);
    }
}

void ElementWithHomingGO::OnWake() {
    LevelManager::OnLevelStart.Add(this, [this] { FadeGraphicsOut(QUICK_FADE_SECONDS, 0); });
    _siblingIndex = GetObject().SiblingIndex();
    if (_objectMode == ObjectMode::Clone) {
        // The icon serves only as the pattern for the copies in this mode.
        _icon->SetActive(false);
        SimplePool::Preload(*_icon, PRELOADED_COPIES);
    }
}

void ElementWithHomingGO::OnFirstFrame() {
    for (Graphic* graphic : _hideGraphics) {
        if (graphic) {
            graphic->Tint = Color::White().WithAlpha(0);
        }
    }
}

void ElementWithHomingGO::Settle() const {
    Tweens::Kill(_icon);
    Straighten(*_icon);
    RectTransform::Of(*_icon).SetAnchoredPosition({0, 0});
    for (const Graphic* graphic : _hideGraphics) {
        // This also cancels a fade-out still waiting for its delay, which would otherwise hide the
        // counter during the next flight.
        Tweens::Kill(graphic);
    }
}

void ElementWithHomingGO::FadeGraphicsIn() const {
    for (Graphic* graphic : _hideGraphics) {
        if (graphic) {
            // The parent was switched off at the end of the last fade-out, so it must be active
            // again for the fade to be seen.
            Extensions::SetActive(graphic->GetObject().Parent(), true);
            TweenAlpha(graphic, 1, DURATION);
        }
    }
}

void ElementWithHomingGO::FadeGraphicsOut(float seconds, float delay) {
    for (Graphic* graphic : _hideGraphics) {
        // The test uses the member, not the delay passed in: the quick fade at level start passes
        // 0 and still runs if _hideDelay is above 0. With _hideDelay at 0 the graphics stay once
        // shown.
        if (graphic && _hideDelay > 0) {
            TweenAlpha(graphic, 0, seconds).Delay(delay).OnComplete(this, [graphic] {
                Extensions::SetActive(graphic->GetObject().Parent(), false);
            });
        }
    }
}

void ElementGameplayCollectible::Describe(Type<ElementGameplayCollectible>& type) {
    type.Base<ElementWithHomingGO>().Field("_info", &ElementGameplayCollectible::_info, Required);
}

void ElementGameplayCollectible::OnWake() {
    // The override replaces the base method, so without this call the pool and the sibling index
    // would not be set up.
    ElementWithHomingGO::OnWake();
    Pickup::OnPickedUp.Add(this, &ElementGameplayCollectible::OnPickedUp);
}

void ElementGameplayCollectible::OnPickedUp(const Pickup& pickup) {
    // A pickup without info is refused before the comparison, so it cannot match a counter.
    if (pickup.Info() && pickup.Info() == _info.Get()) {
        PlayHomingAnimation(GetObject(), pickup.Position(), true, pickup.Icon());
    }
}

} // namespace bb
