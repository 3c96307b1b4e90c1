/*
 * Connects the on-screen buttons to the placed character and decides which set of controls is
 * visible. Placement stores the character, subscribes to its jumps, landings and drag steering,
 * then lays the controls out from the settings. From there a press goes straight to the
 * character's request. Visibility follows from two flags: `_active`, set by the input mode, and
 * `_diving`, set by the drag steering.
 */
#include "character/Input/ActorInputUI.h"

#include "character/Actor/ActorController.h"
#include "character/Actor/ActorControllerByDragInput.h"
#include "character/Actor/ActorPlaceLocal.h"
#include "character/Input/ActorInputUIJoystick.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayout.h"
#include "foundation/Game/GameManager.h"
#include "screens/UI/UIPointerDownAndUp.h"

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
    // The delay is copied once on waking; a later change of `_diveUIDelay` has no effect.
    _diveWait = {_diveUIDelay};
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
    // Both sets stay hidden until a character is placed.
    SetAllActive(_defaultInputs, false);
    SetAllActive(_diveInputs, false);
    // Controls that first wake after the character was placed, such as a lesson's own set, would otherwise never
    // show, and a player of the buttons could not go on.
    if (ActorController::Instance) {
        OnActorPlaced(*ActorController::Instance);
    }
}

void ActorInputUI::OnUpHeld(bool held) {
    // Only the press acts; the release arrives with `held` false and is dropped. A character
    // without an ActorInput takes no request from the buttons.
    if (held && _input && _actorController) {
        _actorController->Jump();
    }
}

void ActorInputUI::OnDownHeld(bool held) {
    if (held && _input && _actorController) {
        _actorController->Slide();
    }
}

void ActorInputUI::OnRightHeld(bool held) {
    if (held && _input && _actorController) {
        _actorController->Attack();
    }
}

void ActorInputUI::OnActorPlaced(ActorController& actor) {
    _actorController = &actor;
    // In the air the down button shows the slam picture and on landing the slide picture again;
    // the button requests Slide in both cases.
    actor.OnJump.Add(this, [this] { ShowOnDownButton(_slamSprite); });
    actor.OnLand.Add(this, [this] { ShowOnDownButton(_slideSprite); });
    _dragInput = actor.GetObject().GetInChildren<ActorControllerByDragInput>();
    if (_dragInput) {
        _dragInput->OnOverrideStarted.Add(this, [this] { SetDiving(true); });
        _dragInput->OnOverrideEnded.Add(this, [this] { SetDiving(false); });
    }
    _input = actor.Get<ActorInput>();
    // Set before ApplyLayout, which returns at once without it.
    _refreshOnEnable = true;
    ApplyLayout();
    // Comes after ApplyLayout, because SetDiving starts the delayed refresh only if `_active` has
    // been worked out.
    SetDiving(false);
}

void ActorInputUI::OnActorUnplaced() {
    if (!_active) {
        return;
    }
    if (_actorController) {
        _actorController->OnJump.Remove(this);
        _actorController->OnLand.Remove(this);
    }
    if (_dragInput) {
        _dragInput->OnOverrideStarted.Remove(this);
        _dragInput->OnOverrideEnded.Remove(this);
    }
    // From here on, enabling leaves the layout alone until the next placement.
    _refreshOnEnable = false;
}

void ActorInputUI::ApplyLayout() {
    if (!_refreshOnEnable) {
        return;
    }
    _mode = GameManager::Settings().InputMode;
    _active = _mode != ActorInput::InputMode::Gestures;
    if (_input) {
        // Gestures and buttons exclude each other; otherwise a tap on a button would also count as
        // a tap gesture and jump.
        _input->Active = _mode == ActorInput::InputMode::Gestures;
    }
    // The settings' size of the in-level controls.
    for (Object* button : _defaultInputs) {
        if (button) {
            button->SetLocalScale(Vec2(GameManager::Settings().ScaleGameplayUI));
        }
    }
    ShowControls();
    _mainLayoutGroup->Reverse = _mode == ActorInput::InputMode::LeftHanded;
}

// At most one set is visible: the default one while not diving, the dive one while diving, and
// neither in gesture mode.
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
    // Drops a switch still waiting, so that quick changes show only the last state. With a delay
    // of 0.1, changes at 0 and 0.06 lead to one refresh at 0.16.
    _diveDelayed.Stop();
    _diving = diving;
    if (_active) {
        _diveDelayed = Start(DiveDelayed());
    }
}

Routine ActorInputUI::DiveDelayed() {
    co_await _diveWait;
    // Reads `_diving` after the wait, not as it was when the routine started.
    ShowControls();
}

} // namespace bb
