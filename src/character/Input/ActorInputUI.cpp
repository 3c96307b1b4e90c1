#include "character/Input/ActorInputUI.h"

#include "character/Actor/ActorController.h"
#include "character/Actor/ActorControllerByDragInput.h"
#include "character/Actor/ActorPlaceLocal.h"
#include "character/Input/ActorInput.h"
#include "character/Input/ActorInputUIJoystick.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayout.h"
#include "foundation/Game/GameManager.h"
#include "screens/UI/UIPointerDownAndUp.h"
#include "screens/UI/hud/ViewPause.h"

namespace bb {

namespace {

void SetAllActive(const std::vector<Ref<Object>>& objects, bool active) {
    for (Object* object : objects) {
        if (object) {
            object->SetActive(active);
        }
    }
}

} // namespace

void ActorInputUI::Describe(Type<ActorInputUI>& type) {
    type.Field("_mainLayoutGroup", &ActorInputUI::_mainLayoutGroup, Required)
        .Field("_defaultInputs", &ActorInputUI::_defaultInputs)
        .Field("_diveInputs", &ActorInputUI::_diveInputs)
        .Field("_diveUI", &ActorInputUI::_diveUI)
        .Field("_up", &ActorInputUI::_up)
        .Field("_down", &ActorInputUI::_down)
        .Field("_right", &ActorInputUI::_right)
        .Field("_downImage", &ActorInputUI::_downImage)
        .Field("_slideSprite", &ActorInputUI::_slideSprite)
        .Field("_slamSprite", &ActorInputUI::_slamSprite)
        .Field("_diveUIDelay", &ActorInputUI::_diveUIDelay);
}

void ActorInputUI::OnWake() {
    ActorPlaceLocal::OnActorPlaced.Add(this, &ActorInputUI::OnActorPlaced);
    ActorPlaceLocal::OnActorUnplaced.Add(this, &ActorInputUI::OnActorUnplaced);
    if (_up) {
        _up->OnPointerHeld.Add(this, &ActorInputUI::OnUpHeld);
    }
    if (_down) {
        _down->OnPointerHeld.Add(this, &ActorInputUI::OnDownHeld);
    }
    if (_right) {
        _right->OnPointerHeld.Add(this, &ActorInputUI::OnRightHeld);
    }
    // The mode can be changed in the pause.
    ViewPause::OnPaused.Add(this, &ActorInputUI::ApplyLayout);
    ShowControls();
    if (ActorController::Instance) {
        OnActorPlaced(*ActorController::Instance);
    }
}

void ActorInputUI::OnUpHeld(bool held) {
    if (held && _actorController) {
        _actorController->Jump();
    }
}

void ActorInputUI::OnDownHeld(bool held) {
    if (held && _actorController) {
        _actorController->Slide();
    }
}

void ActorInputUI::OnRightHeld(bool held) {
    if (held && _actorController) {
        _actorController->Attack();
    }
}

void ActorInputUI::OnActorPlaced(ActorController& actor) {
    _actorController = &actor;
    actor.OnJump.Add(this, [this] { ShowOnDownButton(_slamSprite); });
    actor.OnLand.Add(this, [this] { ShowOnDownButton(_slideSprite); });
    if (auto* drag = actor.GetObject().GetInChildren<ActorControllerByDragInput>()) {
        drag->OnOverrideStarted.Add(this, [this] { SetDiving(true); });
        drag->OnOverrideEnded.Add(this, [this] { SetDiving(false); });
    }
    _diving = false;
    ApplyLayout();
}

// The character goes with its spawner, and the subscriptions with it.
void ActorInputUI::OnActorUnplaced() {
    _actorController = nullptr;
}

void ActorInputUI::ApplyLayout() {
    if (!_actorController) {
        return;
    }
    const ActorInput::InputMode mode = GameManager::Settings().InputMode;
    _active = mode != ActorInput::InputMode::Gestures;
    if (auto* gestures = _actorController->Get<ActorInput>()) {
        gestures->Active = !_active;
    }
    _mainLayoutGroup->Reverse = mode == ActorInput::InputMode::LeftHanded;
    for (Object* button : _defaultInputs) {
        if (button) {
            button->SetLocalScale(Vec2(GameManager::Settings().ScaleGameplayUI));
        }
    }
    ShowControls();
}

void ActorInputUI::ShowControls() const {
    SetAllActive(_defaultInputs, _active && !_diving);
    SetAllActive(_diveInputs, _active && _diving);
}

void ActorInputUI::ShowOnDownButton(Sprite* sprite) const {
    if (_downImage) {
        _downImage->SetSprite(sprite);
    }
}

void ActorInputUI::SetDiving(bool diving) {
    _diveDelayed.Stop();
    _diving = diving;
    if (_active) {
        _diveDelayed = Start(DiveDelayed());
    }
}

Routine ActorInputUI::DiveDelayed() {
    co_await Seconds(_diveUIDelay);
    ShowControls();
}

} // namespace bb
