/*
 * Runs the win screen: it converts the fruit into jam, shows the phases one after another and then
 * leaves for the next level, the map or the main screen. StartPhase shows a phase and listens for
 * its end, EndPhase moves the index on, and InvokeStartPhase puts a pause between two phases.
 * FinishPhases may first open a rating popup, in which case HideRating continues to the next
 * level. The phases' Setup must come before the conversion, because the fruit phase reads the
 * amount still held.
 */
#include "screens/results/ViewWinWithPhases.h"

#include "engine/ui/Button.h"
#include "engine/ui/GameEventMessage.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Popup.h"
#include "foundation/Possession/PossessionManager.h"
#include "foundation/Utils/ScenesAgent.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelInfoEffects.h"
#include "levels/Level/LevelInfoExtensions.h"
#include "levels/Level/LevelManager.h"
#include "screens/UI/levelstart/PopupNotEnoughTokens.h"
#include "screens/results/SendLevelEvent.h"
#include "screens/results/ViewWin.h"
#include "screens/results/ViewWinPhase.h"

namespace bb {
namespace {

using AfterLevelComplete = GameflowManager::AfterLevelComplete;

// Keeps one press from skipping two phases.
constexpr float BUTTON_DELAY = 0.5f;

LevelInfo* WonLevel() {
    const LevelManager* levels = LevelManager::Instance;
    // The current level may already be gone, in which case the previous one is taken; without a
    // manager there is none.
    return !levels ? nullptr : (levels->CurrentLevelInfo ? levels->CurrentLevelInfo : levels->PreviousLevelInfo).Get();
}

// Going home wins over everything, even over a replacement listed before it. Among several
// replacements the last one counts, and with none the given action stays.
AfterLevelComplete ActionAfter(const LevelInfo* level, AfterLevelComplete action) {
    if (!level) {
        return action;
    }
    if (GameflowManager::Instance && GameflowManager::Instance->ShouldReturnToMainScreen(level)) {
        return AfterLevelComplete::ToMainScreen;
    }
    for (const auto& effect : level->Effects) {
        if (effect.As<LevelInfoEffectGoHomeAtTheEnd>()) {
            return AfterLevelComplete::ToMainScreen;
        }
        if (const auto* replacement = effect.As<LevelInfoEffectOverrideEndAction>()) {
            action = replacement->Action;
        }
    }
    return action;
}

} // namespace

void ViewWinWithPhases::RatingStruct::Describe(Type<RatingStruct>& type) {
    type.Field("LevelInfo", &RatingStruct::LevelInfo, Required)
        .Field("Save", &RatingStruct::Save)
        .Field("LockInfo", &RatingStruct::LockInfo);
}

void ViewWinWithPhases::Describe(Type<ViewWinWithPhases>& type) {
    type.Field("_fruitCurrency", &ViewWinWithPhases::_fruitCurrency, Required)
        .Field("_jamCurrency", &ViewWinWithPhases::_jamCurrency, Required)
        .Field("_conversionRate", &ViewWinWithPhases::_conversionRate, Required)
        .Field("_afterLastPhase", &ViewWinWithPhases::_afterLastPhase)
        .Field("_mapLevelAddress", &ViewWinWithPhases::_mapLevelAddress, Required)
        .Field("_sceneAgent", &ViewWinWithPhases::_sceneAgent, Required)
        .Field("_nextButton", &ViewWinWithPhases::_nextButton, Required)
        .Field("_replayButton", &ViewWinWithPhases::_replayButton, Required)
        .Field("_phaseDelay", &ViewWinWithPhases::_phaseDelay)
        .Field("_phases", &ViewWinWithPhases::_phases)
        .Field("_overlay", &ViewWinWithPhases::_overlay, Required)
        .Field("_overlayColor", &ViewWinWithPhases::_overlayColor)
        .Field("_ratingsAfterLevels", &ViewWinWithPhases::_ratingsAfterLevels)
        .Action("SkipPhase", &ViewWinWithPhases::SkipPhase)
        .Action("NextLevel", &ViewWinWithPhases::NextLevel)
        .Action("GoToMainScreen", &ViewWinWithPhases::GoToMainScreen)
        .Action("GoToMapScreen", &ViewWinWithPhases::GoToMapScreen);
}

void ViewWinWithPhases::SkipPhase() {
    if (_phase) {
        _phase->ForceBreak = true;
    }
    // Stops further presses; StartPhase switches the buttons on again a moment after the next
    // phase begins.
    SetInteractible(false);
}

void ViewWinWithPhases::NextLevel() {
    if (_nextLevelActivated) {
        return;
    }
    LevelInfo* level = LevelManager::CurrentLevel();
    if (!level || !LevelInfoExtensions::NextLevelInfo(level)) {
        GameEventMessage::Send("Main");
    } else if (level->TokensAmount < 1 || CheckIfEnoughTokens(*level)) {
        SendLevelEvent("ClickNext");
        // Set only when the next level is really started, so that a press refused for lack of
        // tokens can be repeated.
        _nextLevelActivated = true;
        LevelManager::Instance->PlayNextLevel();
    }
}

void ViewWinWithPhases::GoToMainScreen() {
    LevelManager::Instance->UnloadCurrentLevel();
    GameEventMessage::Send("Main");
}

void ViewWinWithPhases::GoToMapScreen() {
    // An endless level leads to the main screen instead of the map.
    if (const LevelInfo* level = LevelManager::CurrentLevel(); level && level->IsEndless()) {
        GoToMainScreen();
        return;
    }
    LevelManager::Instance->UnloadCurrentLevel();
    _sceneAgent->LoadScene(*_mapLevelAddress);
    GameEventMessage::Send("Map");
}

void ViewWinWithPhases::OnWake() {
    // Lets the loops below use each phase without a null check.
    std::erase(_phases, Ref<ViewWinPhase>());
    _nextButton->OnClick.Add(this, &ViewWinWithPhases::SkipPhase);
}

// The first enabling is the unseen one that every view gets when its scene loads.
void ViewWinWithPhases::OnEnable() {
    if (!std::exchange(_first, false)) {
        StartPhaseSequence();
    }
}

// Drops the waiting calls and the listener, so that a phase ending late cannot advance a screen
// that is no longer shown.
void ViewWinWithPhases::OnDisable() {
    CancelAllCalls();
    if (_phase) {
        _phase->OnFinished.Remove(this);
    }
}

void ViewWinWithPhases::StartPhaseSequence() {
    SetInteractible(false);
    _nextLevelActivated = false;
    _overlay->Tint = _overlayColor;
    // Every phase is set up before the conversion, even those that turn out not to be shown.
    for (const auto& phase : _phases) {
        phase->Setup();
    }
    TransferFruitsIntoJams();
    // The jam has been paid by now, so a level without a victory screen gives up only the show.
    if (const LevelInfo* level = WonLevel(); level && level->NoVictoryScreen) {
        NextLevel();
        return;
    }
    _index = 0;
    StartPhase();
}

// At a rate of 5, 17 fruit become 3 jam and 2 fruit are kept for a later win. The lower bounds
// rule out a division by zero and a negative payment.
void ViewWinWithPhases::TransferFruitsIntoJams() const {
    const int fruit = std::max(PossessionManager::Held(_fruitCurrency), 0);
    const int rate = std::max(_conversionRate->Value(), 1);
    JamsGotThisPlay = fruit / rate;
    // The jam first and unsaved, so that one write holds both changes.
    PossessionManager::Instance->AddPossession(_jamCurrency, JamsGotThisPlay, false);
    PossessionManager::Instance->SetPossession(_fruitCurrency, fruit % rate);
}

void ViewWinWithPhases::StartPhase() {
    // Covers an empty list, which goes straight to the end.
    if (_index >= std::ssize(_phases)) {
        FinishPhases();
        return;
    }
    CallAfter(BUTTON_DELAY, "SetInteractible", [this] { SetInteractible(true); });
    _phase = _phases[_index];
    // A phase with nothing to show is passed over, though the pause before the next one still
    // applies.
    if (!_phase->Show()) {
        EndPhase();
        return;
    }
    _phase->OnFinished.Add(this, &ViewWinWithPhases::EndPhase);
    // The phase at index 0 keeps the configured overlay colour; any later one that is shown turns
    // it black.
    if (_index > 0) {
        _overlay->Tint = Color::Black();
    }
}

void ViewWinWithPhases::EndPhase() {
    // Removed before moving on, so that the same phase cannot advance the sequence a second time.
    _phase->OnFinished.Remove(this);
    if (++_index >= std::ssize(_phases)) {
        FinishPhases();
        return;
    }
    InvokeStartPhase();
}

void ViewWinWithPhases::InvokeStartPhase() {
    // Keeps at most one start waiting; a second would show a phase over the one already running.
    CancelCall("StartPhase");
    CallAfter(_phaseDelay, "StartPhase", &ViewWinWithPhases::StartPhase);
}

void ViewWinWithPhases::FinishPhases() {
    // An opened popup takes over from here: its buttons lead to NextLevel, and the action for the
    // level is not consulted.
    if (ShowRating()) {
        return;
    }
    switch (ActionAfter(WonLevel(), _afterLastPhase)) {
        case AfterLevelComplete::NextLevel:
            return NextLevel();
        case AfterLevelComplete::ToMapScreen:
            return GoToMapScreen();
        case AfterLevelComplete::ToMainScreen:
            return GoToMainScreen();
    }
}

void ViewWinWithPhases::SetInteractible(bool interactable) const {
    _nextButton->Interactable = interactable;
    _replayButton->Interactable = interactable;
}

// The entry of the won level, while its marker is not yet held.
const ViewWinWithPhases::RatingStruct* ViewWinWithPhases::ShouldShowRating() const {
    const auto entry =
        std::ranges::find(_ratingsAfterLevels, Ref(LevelManager::CurrentLevel()), &RatingStruct::LevelInfo);
    // Holding at least one marker means the popup has had its turn for this level.
    return entry == _ratingsAfterLevels.end() || PossessionManager::Held(entry->LockInfo) >= 1 ? nullptr : &*entry;
}

bool ViewWinWithPhases::ShowRating() {
    const RatingStruct* entry = ShouldShowRating();
    if (!entry) {
        return false;
    }
    _ratingPopup = Popup::Open("Popup Rating");
    // Without a popup the sequence goes on as usual, and the marker is not spent.
    if (!_ratingPopup) {
        return false;
    }
    // Whichever button is pressed, the popup closes and play goes on; inactive ones are included
    // because they may be switched on later.
    for (Button* button : _ratingPopup->GetObject().GetAllInChildren<Button>(Include::Inactive)) {
        button->OnClick.Add(this, &ViewWinWithPhases::HideRating);
    }
    // Without Save no marker is given here, so the popup can return after another win of this
    // level.
    if (entry->Save && entry->LockInfo) {
        PossessionManager::Instance->AddPossession(entry->LockInfo);
    }
    return true;
}

void ViewWinWithPhases::HideRating() {
    if (_ratingPopup) {
        _ratingPopup->Hide(true);
    }
    NextLevel();
}

// Asks for no unlock: the next level exists and, as a boss level, has the biome's tokens.
bool ViewWinWithPhases::IsBossLevelAvailable(const LevelInfo& level) {
    return LevelInfoExtensions::NextLevelInfo(&level) && !ViewWin::IsBossOutOfReach(level);
}

// True has no side effect; false means the popup about missing tokens has been requested and the
// caller should stay on this screen.
bool ViewWinWithPhases::CheckIfEnoughTokens(LevelInfo& level) {
    if (IsBossLevelAvailable(level)) {
        return true;
    }
    PopupNotEnoughTokens::Show(&level);
    if (PopupNotEnoughTokens::Instance) {
        PopupNotEnoughTokens::Instance->SetForWinView();
    }
    return false;
}

} // namespace bb
