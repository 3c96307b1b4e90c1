#include "screens/UI/popups/PopupTutorial.h"

#include "character/Actor/ActorController.h"
#include "character/Input/InputManager.h"
#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "engine/physics/Body.h"
#include "engine/ui/Popup.h"
#include "levels/Level/LevelManager.h"
#include "screens/UI/hud/ViewGameplay.h"
#include "screens/UI/hud/ViewPause.h"

namespace bb {
namespace {

// In front of the popups.
constexpr int CHARACTER_ORDER = 50;

void SetAnimationSpeed(const ActorController& actor, float speed) {
    if (auto* skeleton = actor.GetObject().GetInChildren<SkeletonAnimation>()) {
        skeleton->State().TimeScale = speed;
    }
}

void ShowHud(bool shown) {
    if (ViewGameplay::Instance) {
        ViewGameplay::Instance->GetObject().SetActive(shown);
    }
}

} // namespace

void PopupTutorial::Describe(Type<PopupTutorial>& type) {
    type.Field("_popup", &PopupTutorial::_popup)
        .Field("_disableInput", &PopupTutorial::_disableInput)
        .Action("Hide", &PopupTutorial::Hide);
}

void PopupTutorial::Hide() {
    if (_actorController) {
        _actorController->Body->SetSimulated(true);
    }
    if (_currentPopup.Get() == this && _actorController && ActorController::Instance) {
        SetAnimationSpeed(*_actorController, 1);
        if (_sortingGroup) {
            _sortingGroup->Layer = SortingLayer::Default;
            _sortingGroup->Order = _savedSortingOrder;
        }
        _currentPopup = nullptr;
        ShowHud(true);
    }
    ReleasePause();
    if (Popup* popup = _popup ? _popup.Get() : Get<Popup>()) {
        popup->Hide();
    }
}

void PopupTutorial::OnEnable() {
    if (ActorController* actor = ActorController::Instance) {
        LevelManager::OnLevelEnd.Add(this, &PopupTutorial::Hide);
        ActorController::OnActorUnspawned.Add(this, &PopupTutorial::Hide);
        Show(*actor);
    }
}

void PopupTutorial::OnDisable() {
    LevelManager::OnLevelEnd.Remove(this);
    ActorController::OnActorUnspawned.Remove(this);
}

void PopupTutorial::Show(ActorController& actor) {
    const PopupTutorial* previous = std::exchange(_currentPopup, this);
    _actorController = &actor;
    actor.Body->SetSimulated(false);
    SetAnimationSpeed(actor, 0);
    _sortingGroup = actor.GetObject().GetInChildren<SortingGroup>();
    if (_sortingGroup) {
        const bool alreadyInFront = previous && previous->_sortingGroup == _sortingGroup;
        _savedSortingOrder = alreadyInFront ? previous->_savedSortingOrder : _sortingGroup->Order;
        _sortingGroup->Layer = SortingLayer::UI;
        _sortingGroup->Order = CHARACTER_ORDER;
    }
    InputManager::SetActive(false);
    // On the character, so that input comes back even if the popup is gone by then.
    actor.CallAfter(_disableInput, "EnableInput", [&actor] { InputManager::SetActive(!actor.IsFinished()); });
    if (!std::exchange(_blocksPause, true)) {
        ++ViewPause::BlockShowing;
    }
    if (ViewPause::Instance) {
        ViewPause::Instance->Hide(true);
    }
    ShowHud(false);
}

void PopupTutorial::ReleasePause() {
    if (std::exchange(_blocksPause, false)) {
        --ViewPause::BlockShowing;
    }
}

} // namespace bb
