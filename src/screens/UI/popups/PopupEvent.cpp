/*
 * Fades and scales a banner in after a delay, and out again when Hide is called. OnWake puts it in
 * its small, transparent starting state, from which the tweens of OnEnable set out.
 */
#include "screens/UI/popups/PopupEvent.h"

#include "engine/audio/SoundController.h"
#include "engine/audio/SoundGroup.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace bb {
namespace {

constexpr float START_SCALE = 0.8f;
constexpr float SHOW_DELAY = 1;
constexpr float SHOW_SECONDS = 0.3f;
constexpr float END_SCALE = 0.9f;
constexpr float HIDE_SECONDS = 0.2f;

} // namespace

void PopupEvent::Describe(Type<PopupEvent>& type) {
    type.Field("_canvasGroup", &PopupEvent::_canvasGroup, Required)
        .Field("_soundShow", &PopupEvent::_soundShow)
        .Field("_soundHide", &PopupEvent::_soundHide)
        .Action("Hide", &PopupEvent::Hide);
}

void PopupEvent::Hide() {
    // The delayed tweens of OnEnable may still be waiting or running; left alive, they would bring
    // the banner back while it fades out.
    Tweens::Kill(&GetObject());
    Tweens::Kill(_canvasGroup);
    Tweens::Scale(&GetObject(), END_SCALE, HIDE_SECONDS).SetEase(Ease::OutBack);
    // Fade and shrink last equally long, so the object is destroyed once both have run.
    TweenAlpha(_canvasGroup, 0, HIDE_SECONDS).OnComplete(&GetObject(), &Object::Destroy);
    SoundController::Play(_soundHide);
}

void PopupEvent::OnWake() {
    GetObject().SetLocalScale(Vec2(START_SCALE));
    _canvasGroup->Alpha = 0;
}

void PopupEvent::OnEnable() {
    Tweens::Scale(&GetObject(), 1, SHOW_SECONDS).SetEase(Ease::OutBack).Delay(SHOW_DELAY);
    TweenAlpha(_canvasGroup, 1, SHOW_SECONDS).Delay(SHOW_DELAY);
    // Plays at once, a second before the banner begins to appear.
    SoundController::Play(_soundShow);
}

} // namespace bb
