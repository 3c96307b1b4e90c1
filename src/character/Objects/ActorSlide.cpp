/*
 * On entry a living actor loses its jump and gets a sliding time too long to run out in normal
 * play; on exit both are put back.
 */
#include "character/Objects/ActorSlide.h"

#include "character/Actor/ActorController.h"

namespace bb {

namespace {
constexpr float ENDLESS_SLIDE = 99999;
}

void ActorSlide::OnTriggerEnter(Collider& other) {
    if (ActorController* actor = CheckForLivingActor(other)) {
        actor->Properties.DisableJump = true;
        actor->Properties.SetSlidingTime(ENDLESS_SLIDE);
    }
}

void ActorSlide::OnTriggerExit(Collider& other) {
    if (ActorController* actor = CheckForLivingActor(other)) {
        actor->Properties.DisableJump = false;
        actor->Properties.ResetSlidingTime();
    }
}

} // namespace bb
