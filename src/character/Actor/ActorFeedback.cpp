/*
 * Waits for the Impact state, then shakes the camera and plays a haptic after a short delay.
 */
#include "character/Actor/ActorFeedback.h"

#include "character/Actor/ActorController.h"
#include "engine/device/Haptics.h"
#include "foundation/Utils/CameraManager.h"

namespace bb {

void ActorFeedback::Describe(Type<ActorFeedback>& type) {
    type.Field("Delay", &ActorFeedback::Delay);
}

void ActorFeedback::OnFirstFrame() {
    _actor = Get<ActorController>();
    _actor->OnActorStateChanged.Add(this, [this](ActorController&, ActorState state) {
        // The controller sets Impact when a slam lands on a collider that is not a trigger, so a
        // plain landing does not shake.
        if (state == ActorState::Impact) {
            Start(ShakeSoon());
        }
    });
}

Routine ActorFeedback::ShakeSoon() {
    co_await Seconds(Delay);
    if (CameraManager::Instance) {
        CameraManager::Instance->Shake();
    }
    // A haptic that has just played suppresses this one, but the camera shakes either way.
    if (!Haptics::JustPlayed()) {
        Haptics::Play(HapticPattern::SoftImpact);
    }
}

} // namespace bb
