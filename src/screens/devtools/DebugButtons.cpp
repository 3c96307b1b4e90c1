/*
 * Shortcuts for trying out a level. SkipLevel writes the keys of the scene's tokens into the token
 * value, fires the event of each PickupIfLocked it finds, then stops the actor and hands it to
 * ActorWin. The time button switches the time scale between 0 and 1.
 */
#include "screens/devtools/DebugButtons.h"

#include "character/Actor/ActorController.h"
#include "character/Objects/ActorWin.h"
#include "character/Pickups/CollectiblePickup.h"
#include "character/Pickups/TokenPickup.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace bb {

void ButtonSkipLevel::Describe(Type<ButtonSkipLevel>& type) {
    type.Base<ButtonBase>()
        .Field("_tokenValue", &ButtonSkipLevel::_tokenValue, Required)
        .Action("SkipLevel", &ButtonSkipLevel::SkipLevel);
}

void ButtonSkipLevel::SkipLevel() const {
    std::string letters;
    // Inactive tokens are included, so ones already switched off still add their keys.
    for (const TokenPickup* token : Scenes::FindAll<TokenPickup>(Include::Inactive)) {
        letters += token->Key;
    }
    _tokenValue->SetValue(letters);
    for (PickupIfLocked* pickup : Scenes::FindAll<PickupIfLocked>()) {
        pickup->InvokeOnPickedUp();
    }
    ActorController* actor = ActorController::Instance;
    if (!actor) {
        return;
    }
    actor->Properties.SetCanRun(false);
    if (ActorWin::Instance) {
        ActorWin::Instance->Win(*actor);
    }
}

void ButtonTimeFreeze::OnButtonClick() {
    constexpr float STOPPED = 1e-6f;
    // A scale of 0.5 goes to 0 first, and the next click brings 1, not 0.5.
    Time::SetScale(Time::Scale() < STOPPED ? 1 : 0);
}

} // namespace bb
