/*
 * Ties the game's pause to the enabling and disabling of a view. Enabling raises OnPaused,
 * switches input off and sets the time scale to 0; disabling reverses this. Each ViewPauseAgent
 * listens to OnPaused from its wake on, holds its body still and relays the change to events bound
 * in content.
 */
#include "screens/UI/hud/ViewPause.h"

#include "character/Actor/ActorController.h"
#include "character/Input/InputManager.h"
#include "engine/physics/Body.h"
#include "engine/ui/View.h"

namespace bb {

void ViewPause::Describe(Type<ViewPause>& type) {
    type.Field("_view", &ViewPause::_view, Required).Action("Hide", &ViewPause::Hide);
}

void ViewPause::Hide(bool instant) const {
    if (IsEnabled() && _view) {
        _view->Hide(instant);
    }
}

void ViewPause::OnEnable() {
    // A blocked view hides itself with _paused still false, so the OnDisable that follows leaves
    // time and input alone.
    if (BlockShowing > 0) {
        Hide(false);
        return;
    }
    _paused = true;
    OnPaused(true);
    InputManager::SetActive(false);
    Time::SetScale(0);
}

void ViewPause::OnDisable() {
    if (std::exchange(_paused, false)) {
        // Input comes back only if there is an actor to steer.
        InputManager::SetActive(ActorController::Instance != nullptr);
        Time::SetScale(1);
        OnPaused(false);
    }
}

void ViewPauseAgent::Describe(Type<ViewPauseAgent>& type) {
    type.Field("_pausedBody", &ViewPauseAgent::_pausedBody)
        .Field("_onPause", &ViewPauseAgent::_onPause)
        .Field("_onUnpaused", &ViewPauseAgent::_onUnpaused)
        .Field("_onPauseUnpause", &ViewPauseAgent::_onPauseUnpause)
        .Field("_onPauseUnpauseInverted", &ViewPauseAgent::_onPauseUnpauseInverted);
}

void ViewPauseAgent::SetPauseOnPhysicsBody(bool paused) {
    if (!_pausedBody) {
        return;
    }
    Object& object = _pausedBody->GetObject();
    if (paused) {
        // A simulated body's own place is its last step's, a little ahead of where its object is drawn.
        const bool simulated = _pausedBody->Simulated();
        const bool stepped = simulated && _pausedBody->IsActiveAndEnabled();
        // The lead is added so that the body resumes from its own place: drawn at x 4.0 with a
        // lead of 0.1, it is stored at 4.1.
        const Vec2 position = object.Position() + (stepped ? _pausedBody->Lead() : Vec2{});
        _stored = {position, object.Rotation(), _pausedBody->Velocity(), _pausedBody->AngularVelocity(), simulated};
    } else if (const std::optional<BodyState> state = std::exchange(_stored, std::nullopt)) {
        object.SetPositionAndRotation(state->Position, state->Rotation);
        _pausedBody->SetVelocity(state->Velocity);
        _pausedBody->SetAngularVelocity(state->AngularVelocity);
        _pausedBody->SetSimulated(state->Simulated);
        return;
    }
    // Reached on a pause, which stops the simulation, and on an unpause with nothing stored, which
    // starts it.
    _pausedBody->SetSimulated(!paused);
}

void ViewPauseAgent::Relay(bool paused) {
    SetPauseOnPhysicsBody(paused);
    (paused ? _onPause : _onUnpaused)();
    _onPauseUnpause(paused);
    _onPauseUnpauseInverted(!paused);
}

} // namespace bb
