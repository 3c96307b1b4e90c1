/*
 * Freezes the run on enable, and undoes this on disable.
 */
#include "levels/Powerups/Merchant/RunHolder.h"

#include "character/Actor/ActorController.h"
#include "character/Input/InputManager.h"
#include "engine/core/Time.h"
#include "screens/UI/hud/ViewPause.h"

namespace bb {

void RunHolder::OnEnable() {
    // A scale that is already 0 is stored as 1, so disabling does not leave the game stopped.
    _timeScale = Time::Scale() > 0 ? Time::Scale() : 1;
    Time::SetScale(0);
    InputManager::SetActive(false);
    ++ViewPause::BlockShowing;
}

void RunHolder::OnDisable() {
    --ViewPause::BlockShowing;
    // Input stays off when there is no actor to control.
    InputManager::SetActive(ActorController::Instance != nullptr);
    Time::SetScale(_timeScale);
}

} // namespace bb
