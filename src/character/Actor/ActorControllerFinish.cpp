// How the controller ends a run.

#include "character/Actor/ActorController.h"
#include "character/Actor/ActorControllerSettings.h"
#include "character/Actor/ActorInfo.h"
#include "engine/device/Haptics.h"
#include "engine/ui/GameEventMessage.h"
#include "foundation/Utils/CameraManager.h"
#include "foundation/Utils/Utils.h"
#include "foundation/Values/ScriptableValue.h"
#include "levels/Level/LevelAnalyticsUtils.h"
#include "levels/Level/LevelManager.h"
#include "services/analytics/AnalyticsInterface.h"

namespace bb {

namespace {

// How long a winner runs on before StopAfterWin withdraws the permission.
constexpr float RUN_AFTER_WIN = 2;

void Report(const char* outcome, HapticPattern haptic) {
    AnalyticsEventData data;
    LevelAnalyticsUtils::AddCurrentLevelName(data);
    AnalyticsInterface::SendEvent(outcome, data);
    Haptics::Play(haptic);
}

} // namespace

// The first latched end goes to Finish, which clears the requests, so the following frames return
// false and take their normal steps. A request latched after that does not finish the run again:
// it only keeps the character running, if it still may.
bool ActorController::CheckFinish() {
    if (!IsFinishing()) {
        return false;
    }
    if (!_isFinished) {
        Finish();
    } else if (Properties.CanRun()) {
        Properties.Run();
    }
    return true;
}

void ActorController::Finish() {
    OnBeforeFinishing(LevelManager::CurrentLevel(), _win);
    // If several ends are latched in one frame, a win beats a loss and a loss beats a death.
    if (_win) {
        SetState(ActorState::Win);
        CallAfter(RUN_AFTER_WIN, "StopAfterWin", &ActorController::StopAfterWin);
        Report("Won", HapticPattern::Success);
    } else if (_lose) {
        SetState(ActorState::Lose);
        Report("Lost", HapticPattern::Failure);
    } else {
        Die();
        Report("Died", HapticPattern::Failure);
    }
    if (LevelManager* levels = LevelManager::Instance) {
        levels->EndLevel(_win);
    }
    Properties.SetToFinished(_win);
    _isFinished = true;
    // Cleared only now, because EndLevel and SetToFinished above still need _win.
    _jump = _slide = _attack = _die = _win = _lose = false;
    Properties.ResetSpeedUp();
}

void ActorController::Die() {
    OnBeforeDying();
    // Listeners hear of Die first; Lose is the state that stays, and for the player's character it
    // also triggers ShowLoss.
    SetState(ActorState::Die);
    SetState(ActorState::Lose);
    Body->SetDrag(Settings->DeadDrag);
    Utils::ChangeGOLayerRecursive(&GetObject(), Layers::Index(Settings->DeadLayer));
}

void ActorController::ShowLoss() const {
    if (CameraManager* camera = CameraManager::Instance) {
        camera->Shake();
    }
    // "Fail" is sent when there is no lives value or at most one life is left; with 3 lives the
    // camera only shakes.
    if (!Info->LivesCurrent || Info->LivesCurrent->Value() <= 1) {
        GameEventMessage::Send("Fail");
    }
}

void ActorController::StopAfterWin() {
    Properties.SetCanRun(false);
}

} // namespace bb
