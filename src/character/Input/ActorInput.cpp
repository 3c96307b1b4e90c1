/*
 * Binds the input manager's gesture events to the character's requests on the first frame, and
 * polls each update for a hold that should glide.
 */
#include "character/Input/ActorInput.h"

#include "character/Actor/ActorController.h"
#include "character/Input/InputManager.h"

namespace bb {

void ActorInput::Describe(Type<ActorInput>& type) {
    type.Field("Active", &ActorInput::Active);
}

template <class... Args>
void ActorInput::Bind(Event<Args...>& gesture, void (ActorController::*request)()) {
    gesture.Add(this, [this, request] {
        // Tested when the gesture arrives, not when it is bound, so switching Active needs no new
        // binding.
        if (Active && IsEnabled()) {
            std::invoke(request, *_actorController);
        }
    });
}

void ActorInput::OnWake() {
    _actorController = Get<ActorController>();
}

void ActorInput::OnFirstFrame() {
    Bind(InputManager::OnTapUp, &ActorController::Jump);
    Bind(InputManager::OnSwipeUp, &ActorController::Jump);
    Bind(InputManager::OnSwipeDown, &ActorController::Slide);
    Bind(InputManager::OnSwipeRight, &ActorController::Attack);
    Bind(InputManager::OnSwipeLeft, &ActorController::Attack);
}

void ActorInput::OnUpdate() {
    // Gliding needs a fall and a press held beyond the delay; while IsGliding is set, no further
    // request is made.
    if (!_actorController->Properties.IsGliding && _actorController->IsFalling() && InputManager::IsPressedDelayed()) {
        _actorController->Glide();
    }
}

} // namespace bb
