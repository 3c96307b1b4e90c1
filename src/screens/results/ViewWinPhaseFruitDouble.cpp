/*
 * Shows, springs and fades the button that doubles the jam, and lets one press at a time through
 * to the ad. A press switches the button off; a failed ad or a missing connection switches it on
 * again, while success raises OnDoubled and leaves it off until Reset.
 */
#include "screens/results/ViewWinPhaseFruitDouble.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "foundation/Audio/AudioManagerForSoundGroups.h"
#include "foundation/Game/GameManager.h"
#include "foundation/Utils/Extensions.h"

namespace bb {
namespace {

constexpr Vec2 STRETCHED{0.9f, 1.2f};
constexpr float SPRING_SECONDS = 0.3f;
constexpr float FADE_IN_SECONDS = 0.2f;
constexpr float FADE_OUT_SECONDS = 0.1f;

} // namespace

void ViewWinPhaseFruitDouble::Describe(Type<ViewWinPhaseFruitDouble>& type) {
    type.Base<ButtonBaseWithWatchAd>()
        .Field("_ad", &ViewWinPhaseFruitDouble::_ad)
        .Field("_successSound", &ViewWinPhaseFruitDouble::_successSound);
}

void ViewWinPhaseFruitDouble::Reset() const {
    // Fade and spring run on different targets, so both are stopped before the state is set;
    // otherwise they would go on changing it.
    Tweens::Kill(&Group());
    Tweens::Kill(&GetObject());
    GetObject().SetActive(false);
    Group().Alpha = 0;
    SetUsable(true);
}

void ViewWinPhaseFruitDouble::Appear() const {
    // Several jars can land after the total is reached, and only the first may start the
    // animation.
    if (GetObject().IsActiveSelf()) {
        return;
    }
    GetObject().SetActive(true);
    TweenAlpha(&Group(), 1, FADE_IN_SECONDS);
    GetObject().SetLocalScale(STRETCHED);
    Tweens::Scale(&GetObject(), 1.0f, SPRING_SECONDS).SetEase(Ease::OutBack);
}

// The object stays active at zero alpha, so Appear does nothing more until Reset has run.
void ViewWinPhaseFruitDouble::Disappear() const {
    TweenAlpha(&Group(), 0, FADE_OUT_SECONDS);
    GetObject().SetLocalScale({1, 1});
    Tweens::Scale(&GetObject(), STRETCHED, SPRING_SECONDS).SetEase(Ease::OutBack);
}

void ViewWinPhaseFruitDouble::OnEnable() {
    Extensions::SetActive(_ad, !GameManager::Settings().AdsDisabled);
}

void ViewWinPhaseFruitDouble::OnButtonClick() {
    // Comes before the base call, so that a failure reported during that call can still switch the
    // button back on.
    SetUsable(false);
    ButtonBaseWithWatchAd::OnButtonClick();
}

void ViewWinPhaseFruitDouble::OnSuccess() {
    AudioManagerForSoundGroups::PlaySoundGroupDataUISecure(_successSound, &GetObject());
    OnDoubled();
}

void ViewWinPhaseFruitDouble::OnFail() {
    ButtonBaseWithWatchAd::OnFail();
    SetUsable(true);
}

void ViewWinPhaseFruitDouble::SetUsable(bool usable) const {
    if (Button* button = GetButton()) {
        button->Interactable = usable;
    }
}

CanvasGroup& ViewWinPhaseFruitDouble::Group() const {
    return GetObject().GetOrAdd<CanvasGroup>();
}

} // namespace bb
