/*
 * Scrolls the home strip to a selected character or a changed decoration, and prepares the screen
 * each time it is enabled. Both events are joined in OnWake and end in the same chain: a position
 * becomes a normalized one, and a tween moves the ScrollRect there. Enabling unloads the level,
 * starts the delayed start button and then raises OnEnabled.
 */
#include "screens/UI/home/ViewMain.h"

#include "customisation/Cosmetics/wardrobe/ViewCosmetics.h"
#include "customisation/Decoration/Decoration.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "levels/Level/LevelManager.h"
#include "screens/UI/home/ElementMainActor.h"

namespace bb {
namespace {

constexpr float START_BUTTON_DELAY = 0.3f;
constexpr float DECORATION_SCROLL_FACTOR = 5;

} // namespace

void ViewMain::Describe(Type<ViewMain>& type) {
    type.Field("ScrollRect", &ViewMain::ScrollRect, Required)
        .Field("_scrollDuration", &ViewMain::_scrollDuration)
        .Field("_startButton", &ViewMain::_startButton)
        .Field("_startButtonHolder", &ViewMain::_startButtonHolder);
}

void ViewMain::MoveScrollRectToPosition(const RectTransform& rect) const {
    MoveScrollRectToPosition(rect.AnchoredPosition());
}

void ViewMain::MoveScrollRectToPosition(Vec2 position) const {
    if (!ScrollRect || !ScrollRect->Content()) {
        return;
    }
    // The middle of the viewport can travel from half a viewport to the content's width less that
    // half. With a viewport of 800 over content of 2000 the range is 400 to 1600, so x = 1000
    // gives 600 / 1200 = 0.5.
    const float half = ScrollRect->ViewportSize().x / 2;
    MoveScrollRectToNormalizedPosition({InverseLerp(half, ScrollRect->Content()->Width() - half, position.x), 0});
}

void ViewMain::MoveScrollRectToNormalizedPosition(Vec2 position) const {
    // Without this, an earlier glide still running would pull the strip towards its old target.
    Tweens::Kill(ScrollRect);
    TweenNormalizedPosition(ScrollRect, position, _scrollDuration);
}

void ViewMain::OnWake() {
    Instance = this;
    ElementMainActor::OnSelectionChanged.Add(
        this, [this](ElementMainActor& slot) { MoveScrollRectToPosition(RectTransform::Of(slot.GetObject())); });
    Decoration::OnChanged.Add(this, [this](Decoration& decoration) {
        // Decoration positions are scaled before use: an anchored x of 120 scrolls to 600.
        MoveScrollRectToPosition(RectTransform::Of(decoration.GetObject()).AnchoredPosition() *
                                 DECORATION_SCROLL_FACTOR);
    });
}

void ViewMain::OnEnable() {
    if (LevelManager::Instance) {
        LevelManager::Instance->UnloadCurrentLevel();
    }
    Start(ShowStartButton());
    OnEnabled();
}

void ViewMain::OnFirstFrame() {
    if (ViewCosmetics::Instance) {
        ViewCosmetics::Instance->RemoveAllLockedCosmeticsFromAllActors();
    }
}

Routine ViewMain::ShowStartButton() {
    // The wait runs as a routine, so OnEnable goes on to raise OnEnabled before the button
    // appears.
    co_await Seconds(START_BUTTON_DELAY);
    if (_startButton) {
        _startButton->GetObject().SetActive(true);
    }
    if (_startButtonHolder) {
        _startButtonHolder->SetActive(true);
    }
}

void ViewRoom::Describe(Type<ViewRoom>& type) {
    type.Field("ScrollRect", &ViewRoom::ScrollRect, Required);
}

} // namespace bb
