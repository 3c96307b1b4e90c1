/*
 * Swaps the character between its own controller and drag steering. Activate disables the
 * controller, applies the zone's gravity and enables this component; Deactivate undoes this in
 * turn. In between, OnUpdate turns pointer presses into a hold, and OnFixedStep turns the hold
 * into a velocity.
 */
#include "character/Actor/ActorControllerByDragInput.h"

#include "character/Actor/ActorController.h"
#include "character/Actor/ActorInfo.h"
#include "character/Objects/ActorControllerOverrider.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"

namespace bb {

void ActorControllerByDragInput::Describe(Type<ActorControllerByDragInput>& type) {
    type.Action("TapDown", &ActorControllerByDragInput::TapDown)
        .Action("TapUp", &ActorControllerByDragInput::TapUp)
        .Action("SetIgnoreInput", &ActorControllerByDragInput::SetIgnoreInput);
}

void ActorControllerByDragInput::Activate(ActorControllerOverrider& overrider) {
    // The controller is looked up on the first frame, so a call before that does nothing.
    if (!_controller) {
        return;
    }
    _overrider = &overrider;
    _controller->SetEnabled(false);
    _controller->Body->SetGravityScale(overrider.GravityScale);
    SetEnabled(true);
    _controller->SetState(ActorState::Swim);
    OnOverrideStarted();
}

void ActorControllerByDragInput::Deactivate() {
    if (!_controller) {
        return;
    }
    // Ends a hold in progress, so that it does not carry over into the next zone.
    TapUp();
    _controller->Body->SetGravityScale(_gravityScaleAtStart);
    _controller->SetEnabled(true);
    _overrider = nullptr;
    SetEnabled(false);
    OnOverrideEnded();
}

void ActorControllerByDragInput::TapDown() {
    _tapOnHold = true;
    // The height of the press is the zero point that the drag is measured from.
    _tapStartY = Input::PointerPosition().y;
}

void ActorControllerByDragInput::OnFirstFrame() {
    _controller = Get<ActorController>();
    // Recorded once, before a zone can change it, so Deactivate restores this value and not one
    // set by a zone.
    _gravityScaleAtStart = _controller ? _controller->Body->GravityScale() : 1;
    SetEnabled(false);
}

void ActorControllerByDragInput::OnUpdate() {
    if (!_ignoreInput && Input::PointerWentDown()) {
        TapDown();
    }
    if (!_ignoreInput && Input::PointerWentUp()) {
        TapUp();
    }
    if (_controller) {
        // The controller is disabled during the override, so a latched win, loss or death has to
        // be handled from here.
        _controller->CheckFinish();
    }
}

void ActorControllerByDragInput::OnFixedStep() {
    if (!_controller || !_overrider || _controller->Properties.IsDead()) {
        return;
    }
    const ActorControllerOverrider& zone = *_overrider;
    Body& body = *_controller->Body;
    // A tap still asks the controller for a jump, which gives the body its usual weight back.
    body.SetGravityScale(zone.GravityScale);
    // The drag distance sets the speed, up to the zone's limit: 50 units up with a multiplier of
    // 0.1 ask for 5, which a maximum of 3 cuts to 3.
    const float steered = Clamp((Input::PointerPosition().y - _tapStartY) * zone.VerticalSpeedMultiplier,
                                -zone.VerticalMaximumSpeed, zone.VerticalMaximumSpeed);
    // The forward speed is constant; without a hold the vertical speed comes from the gravity
    // scales and ignores the pointer.
    body.SetVelocity({_controller->Info->RunningSpeed * zone.HorizontalSpeedMultiplier,
                      _tapOnHold ? steered : -body.GravityScale() * zone.GravityScale});
}

} // namespace bb
