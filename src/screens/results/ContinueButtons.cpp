/*
 * Gives the continue and replay buttons one common ending: hide the view, send a level event, and
 * replay the level. The two ways to continue differ from a plain replay by calling UseCheckpoint
 * first and by the name of the event.
 */
#include "screens/results/ContinueButtons.h"

#include "character/Checkpoint/CheckpointManager.h"
#include "engine/ui/View.h"
#include "foundation/Game/GameManager.h"
#include "foundation/Utils/Extensions.h"
#include "levels/Level/LevelManager.h"
#include "screens/results/SendLevelEvent.h"

namespace bb {
namespace {

// The view is optional, but LevelManager::Instance has to exist when a button is clicked.
void HideAndReplay(View* view, std::string_view event) {
    if (view) {
        view->Hide(false);
    }
    SendLevelEvent(event);
    LevelManager::Instance->ReplayLevel();
}

void ContinueFromCheckpoint(View* view) {
    // Has to come before the replay, which starts the level again.
    CheckpointManager::UseCheckpoint();
    HideAndReplay(view, "Continue");
}

} // namespace

void ButtonContinueWith::Describe(Type<ButtonContinueWith>& type) {
    type.Base<ButtonBase>().Field("_view", &ButtonContinueWith::_view);
}

void ButtonContinueWith::OnButtonClick() {
    ContinueFromCheckpoint(_view);
}

void ButtonContinueWithAd::Describe(Type<ButtonContinueWithAd>& type) {
    type.Base<ButtonBaseWithWatchAd>()
        .Field("_view", &ButtonContinueWithAd::_view)
        .Field("_fakeButton", &ButtonContinueWithAd::_fakeButton);
}

void ButtonContinueWithAd::OnEnable() {
    Extensions::SetActive(_fakeButton, !GameManager::Settings().AdsDisabled);
}

// The continue hangs on the success callback of the base class and not on the click itself.
void ButtonContinueWithAd::OnSuccess() {
    ContinueFromCheckpoint(_view);
}

void ButtonReplay::Describe(Type<ButtonReplay>& type) {
    type.Base<ButtonBase>().Field("_view", &ButtonReplay::_view);
}

void ButtonReplay::OnButtonClick() {
    HideAndReplay(_view, "Replay");
}

} // namespace bb
