/*
 * Ends the run for a character that touches the trigger: it is told that it won, loses five
 * abilities, and then the designer's event fires.
 */
#include "character/Objects/ActorWin.h"

#include "character/Actor/ActorController.h"

namespace bb {

void ActorWin::Describe(Type<ActorWin>& type) {
    type.Base<ObstacleBase>().Field("_onWin", &ActorWin::_onWin);
}

void ActorWin::Win(ActorController& actor) {
    actor.Win();
    actor.Properties.SetCanSlam(false);
    actor.Properties.SetCanJump(false);
    actor.Properties.SetCanSlide(false);
    actor.Properties.SetCanGlide(false);
    actor.Properties.SetCanAttack(false);
    // Comes last, so that listeners find the abilities already off.
    _onWin();
}

void ActorWin::OnTriggerEnter(Collider& other) {
    if (ActorController* actor = CheckForActor(other)) {
        Win(*actor);
    }
}

} // namespace bb
