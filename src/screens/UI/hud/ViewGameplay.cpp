/*
 * Shows and hides the pause button around a level, and switches gameplay input off when it is
 * pressed. Waking stores the view in Instance, which the static ShowPauseButton works through, so
 * that call must come after the wake to have an effect.
 */
#include "screens/UI/hud/ViewGameplay.h"

#include "character/Input/InputManager.h"
#include "engine/ui/Button.h"
#include "levels/Level/LevelManager.h"

namespace bb {

void ViewGameplay::Describe(Type<ViewGameplay>& type) {
    type.Field("PauseButton", &ViewGameplay::_pauseButton, Required)
        .Field("Content", &ViewGameplay::Content)
        .Field("TokensHolder", &ViewGameplay::TokensHolder);
}

void ViewGameplay::ShowPauseButton(bool shown) {
    if (Instance && Instance->_pauseButton) {
        Instance->_pauseButton->GetObject().SetActive(shown);
    }
}

void ViewGameplay::Pause() const {
    InputManager::SetActive(false);
}

void ViewGameplay::OnWake() {
    Instance = this;
    _pauseButton->OnClick.Add(this, &ViewGameplay::Pause);
    // The handlers capture nothing, since ShowPauseButton is static and finds the view through
    // Instance.
    LevelManager::OnLevelStart.Add(this, [] { ShowPauseButton(true); });
    LevelManager::OnLevelEnd.Add(this, [] { ShowPauseButton(false); });
}

void ViewGameplay::OnEnable() {
    OnShow();
    ShowPauseButton(true);
}

} // namespace bb
