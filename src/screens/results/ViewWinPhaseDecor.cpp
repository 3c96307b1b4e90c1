/*
 * Opens a box on the win screen and lets the decorations won in the run fly out of it into their
 * slots. ShouldShow fills the slots, Begin plays the opening, and ShowDecorations follows after
 * _delayShow to start the flight and the wait for hiding side by side. Highlight comes after the
 * last decoration has set off. OnDisable cancels the pending call and stops the tweens.
 */
#include "screens/results/ViewWinPhaseDecor.h"

#include "customisation/Decoration/DecorationInfo.h"
#include "engine/animation/Tweens.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiTweens.h"
#include "foundation/Audio/AudioManagerForSoundGroups.h"
#include "screens/results/RunPrizes.h"
#include "screens/results/Toss.h"

namespace bb {
namespace {

constexpr float QUICK_FADE = 0.2f;
constexpr float BETWEEN_SLOTS = 0.2f;
constexpr float SETTLING = 0.3f;
constexpr float HIGHLIGHT_FADE = 0.5f;
constexpr float BETWEEN_HIGHLIGHTS = 0.4f;
constexpr Color PULSE_COLOR{0.4f, 0.1f, 0, 1};

} // namespace

void ViewWinPhaseDecor::Describe(Type<ViewWinPhaseDecor>& type) {
    type.Base<ViewWinPhase>()
        .WakeOrder(WAKES_EARLY)
        .Field("_box", &ViewWinPhaseDecor::_box, Required)
        .Field("_idle", &ViewWinPhaseDecor::_idle)
        .Field("_open", &ViewWinPhaseDecor::_open)
        .Field("_delayShow", &ViewWinPhaseDecor::_delayShow)
        .Field("_objects", &ViewWinPhaseDecor::_objects)
        .Field("_flyDuration", &ViewWinPhaseDecor::_flyDuration)
        .Field("_xEase", &ViewWinPhaseDecor::_xEase)
        .Field("_yEase", &ViewWinPhaseDecor::_yEase)
        .Field("_showAudio", &ViewWinPhaseDecor::_showAudio)
        .Field("_highlightGraphics", &ViewWinPhaseDecor::_highlightGraphics)
        .Field("_highlightButton", &ViewWinPhaseDecor::_highlightButton, Required);
}

void ViewWinPhaseDecor::Setup() {
    ViewWinPhase::Setup();
    _box->State().SetAnimation(0, _idle, true);
    // ShowDecorations fades the box out, so its full color has to be restored for the next
    // sequence.
    _box->Tint = Color::White();
    Tweens::Kill(_highlightButton);
    _highlightButton->GetObject().SetActive(false);
    for (const auto& graphic : _highlightGraphics) {
        graphic->Tint = Color::White().WithAlpha(0);
    }
}

// Does more than answer: it also assigns the sprites and switches the slots on or off, so it has
// to run before FlyOut, which reads them. With 5 decorations and 3 slots the first 3 are shown;
// with 2, the third slot is switched off and has no sprite.
bool ViewWinPhaseDecor::ShouldShow() {
    std::vector<const DecorationInfo*> found;
    for (const auto& [item, amount] : RunPrizes()) {
        if (const auto* decoration = item.As<DecorationInfo>()) {
            found.push_back(decoration);
        }
    }
    for (std::size_t i = 0; i < _objects.size(); ++i) {
        _objects[i]->SetSprite(i < found.size() ? found[i]->Icon.Get() : nullptr);
        _objects[i]->Tint.A = 0;
        _objects[i]->GetObject().Parent()->SetActive(i < found.size());
    }
    return !found.empty() && !_objects.empty();
}

void ViewWinPhaseDecor::OnDisable() {
    CancelCall("ShowDecorations");
    Tweens::Kill(_box);
    // This pulse loops forever and would not end by itself.
    Tweens::Kill(_highlightButton);
    for (const auto& graphic : _highlightGraphics) {
        Tweens::Kill(graphic);
    }
    for (const auto& image : _objects) {
        Toss::Stop(*image);
    }
}

void ViewWinPhaseDecor::Begin() {
    _box->State().SetAnimation(0, _open, false);
    CallAfter(_delayShow, "ShowDecorations", &ViewWinPhaseDecor::ShowDecorations);
}

void ViewWinPhaseDecor::ShowDecorations() {
    TweenAlpha(_box, 0, QUICK_FADE);
    AudioManagerForSoundGroups::PlaySoundGroupDataUISecure(_showAudio, &GetObject());
    Start(FlyOut());
    // The hide delay counts from here and not from the end of the flight, so _delayHide has to
    // cover the flight and the highlights too.
    AutoHide();
}

Routine ViewWinPhaseDecor::FlyOut() {
    // The slots in use have just changed, so the layout is brought up to date before the images
    // are placed. Each image is then moved to the box and flies back to 0, its place within its
    // slot.
    LayoutController::Rebuild(GetObject());
    for (const auto& image : _objects) {
        image->GetObject().SetLocalScale(Vec2(0.5f));
        image->GetObject().SetPosition(_box->Position());
    }
    for (const auto& image : _objects) {
        if (!image->GetSprite()) {
            continue;
        }
        TweenAlpha(image, 1, QUICK_FADE);
        // The scale runs 0.3 seconds longer than the movement, so an image is still settling in
        // size when it lands.
        Tweens::Scale(&image->GetObject(), 1.0f, _flyDuration + SETTLING).SetEase(Ease::OutBack);
        Tweens::LocalMoveX(&image->GetObject(), 0, _flyDuration).SetEase(_xEase);
        Tweens::LocalMoveY(&image->GetObject(), 0, _flyDuration).SetEase(_yEase);
        // Staggers the starts: 3 images leave at 0, 0.2 and 0.4 seconds, and Highlight follows at
        // about 0.6.
        co_await Seconds(BETWEEN_SLOTS);
    }
    Highlight();
}

void ViewWinPhaseDecor::Highlight() {
    for (std::size_t k = 0; k < _highlightGraphics.size(); ++k) {
        // Each graphic starts 0.4 seconds after the one before it, the third at 0.8.
        TweenAlpha(_highlightGraphics[k], 1, HIGHLIGHT_FADE).Delay(static_cast<float>(k) * BETWEEN_HIGHLIGHTS);
    }
    // The stored key limits the button's pulse to the first time; later sequences leave the button
    // hidden, as Setup put it.
    if (!Preferences::HasKey(HOME_HIGHLIGHT_KEY)) {
        Preferences::SetInt(HOME_HIGHLIGHT_KEY, 1);
        _highlightButton->GetObject().SetActive(true);
        TweenTint(_highlightButton, PULSE_COLOR, HIGHLIGHT_FADE).Loops(Tween::FOREVER, Loop::Yoyo);
    }
}

} // namespace bb
