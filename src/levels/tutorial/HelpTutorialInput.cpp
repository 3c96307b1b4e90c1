/*
 * Runs the lessons that teach the character's moves. Once Setup finds the tutorial still locked, a
 * reached HelpTrigger selects the module with its lesson, opens the popup and waits for the
 * matching move event of the character; that event leads to Complete, which reports the lesson and
 * hides the popup. _current carries the lesson between these steps. Which controls are blocked
 * meanwhile is left to the designer events, which can call the actions registered in Describe.
 */
#include "levels/tutorial/HelpTutorialInput.h"

#include "character/Actor/ActorController.h"
#include "engine/ui/Popup.h"
#include "foundation/Lock/LockManager.h"
#include "levels/tutorial/HelpTrigger.h"
#include "screens/UI/PopupOpen.h"
#include "screens/UI/hud/ViewGameplay.h"
#include "screens/UI/popups/PopupTutorial.h"

namespace bb {

namespace {

using CompletionMode = HelpTutorialInput::CompletionMode;

constexpr int WAKE_ORDER = 99;

// Returns the event by reference, so that adding and removing a handler for the same mode reach
// the same event. OnJump is served by the default case.
Event<>& MoveEvent(ActorController& actor, CompletionMode mode) {
    switch (mode) {
        case CompletionMode::OnSlide:
            return actor.OnSlide;
        case CompletionMode::OnSlam:
            return actor.OnSlam;
        case CompletionMode::OnAttack:
            return actor.OnAttack;
        case CompletionMode::OnGlide:
            return actor.OnGlide;
        case CompletionMode::OnDive:
            return actor.OnDive;
        default:
            return actor.OnJump;
    }
}

// The character's flags say what is disabled, so the value is turned round: allowed true stores
// false. Without a character the call does nothing and is not remembered for a later one.
void Allow(bool ActorControllerProperties::* veto, bool allowed) {
    if (ActorController* actor = ActorController::Instance) {
        actor->Properties.*veto = !allowed;
    }
}

} // namespace

void HelpTutorialInput::Module::Describe(Type<Module>& type) {
    type.Field("Info", &Module::Info, Required)
        .Field("Completion", &Module::Completion)
        .Field("OnStarted", &Module::OnStarted)
        .Field("OnCompleted", &Module::OnCompleted);
}

void HelpTutorialInput::Describe(Type<HelpTutorialInput>& type) {
    type.WakeOrder(WAKE_ORDER)
        .Field("_unlockInfo", &HelpTutorialInput::_unlockInfo, Required)
        .Field("_onLocked", &HelpTutorialInput::_onLocked)
        .Field("_onUnlocked", &HelpTutorialInput::_onUnlocked)
        .Field("_modules", &HelpTutorialInput::_modules)
        .Action("SetActive", &HelpTutorialInput::SetActive)
        .Action("SetActiveJump", &HelpTutorialInput::SetActiveJump)
        .Action("SetActiveSlide", &HelpTutorialInput::SetActiveSlide)
        .Action("SetActiveGlide", &HelpTutorialInput::SetActiveGlide)
        .Action("SetActiveAttack", &HelpTutorialInput::SetActiveAttack)
        .Action("SetActiveSlam", &HelpTutorialInput::SetActiveSlam)
        .Action("DisableAllInputs", &HelpTutorialInput::DisableAllInputs)
        .Action("EnableAllInputs", &HelpTutorialInput::EnableAllInputs)
        .Action("SetPauseButtonActive", &HelpTutorialInput::SetPauseButtonActive)
        .Action("SetJumpsAllowed", &HelpTutorialInput::SetJumpsAllowed)
        .Action("ResetJumpsAllowed", &HelpTutorialInput::ResetJumpsAllowed)
        .Action("ResetJumpsCount", &HelpTutorialInput::ResetJumpsCount);
}

void HelpTutorialInput::SetActive(bool active) {
    if (!_current) {
        return;
    }
    // Some moves share a control: a slam lesson switches the slide flag and a glide lesson the
    // attack flag. SetActiveSlam and SetActiveGlide reach the flags of their own.
    switch (_current->Completion) {
        case CompletionMode::OnJump:
            SetActiveJump(active);
            break;
        case CompletionMode::OnSlide:
        case CompletionMode::OnSlam:
            SetActiveSlide(active);
            break;
        case CompletionMode::OnAttack:
        case CompletionMode::OnGlide:
            SetActiveAttack(active);
            break;
        // A dive lesson has no flag here, so the controls stay as they are.
        case CompletionMode::OnDive:
            break;
    }
}

void HelpTutorialInput::SetActiveJump(bool active) {
    Allow(&ActorControllerProperties::DisableJump, active);
}

void HelpTutorialInput::SetActiveSlide(bool active) {
    Allow(&ActorControllerProperties::DisableSlide, active);
}

void HelpTutorialInput::SetActiveGlide(bool active) {
    Allow(&ActorControllerProperties::DisableGlide, active);
}

void HelpTutorialInput::SetActiveAttack(bool active) {
    Allow(&ActorControllerProperties::DisableAttack, active);
}

void HelpTutorialInput::SetActiveSlam(bool active) {
    Allow(&ActorControllerProperties::DisableSlam, active);
}

// Covers the five move flags; the pause button and the number of jumps are left alone.
void HelpTutorialInput::SetActiveAll(bool active) {
    SetActiveJump(active);
    SetActiveSlide(active);
    SetActiveGlide(active);
    SetActiveAttack(active);
    SetActiveSlam(active);
}

void HelpTutorialInput::SetPauseButtonActive(bool active) {
    ViewGameplay::ShowPauseButton(active);
}

void HelpTutorialInput::SetJumpsAllowed(int count) {
    if (ActorController* actor = ActorController::Instance) {
        actor->Properties.SetJumpsAllowed(count);
    }
}

void HelpTutorialInput::ResetJumpsAllowed() {
    if (ActorController* actor = ActorController::Instance) {
        actor->Properties.ResetJumpsAllowed();
    }
}

void HelpTutorialInput::ResetJumpsCount() {
    if (ActorController* actor = ActorController::Instance) {
        // Clears only the count of jumps, not the number allowed.
        actor->Properties.JumpsCount = 0;
    }
}

void HelpTutorialInput::OnFirstFrame() {
    // Readies the popup, so that the first lesson opens without a hitch.
    OpenPopup();
    HidePopup();
    HelpTrigger::OnHelpReached.Add(this, &HelpTutorialInput::OnHelpReached);
    if (ActorController::Instance) {
        Setup();
    } else {
        // Setup waits for a character, so that the locked or unlocked handlers can already change
        // its controls.
        ActorController::OnActorSpawned.Add(this, &HelpTutorialInput::Setup);
    }
}

void HelpTutorialInput::Setup() {
    // Without a LockManager the tutorial counts as done and switches itself off.
    const bool isDone = !LockManager::Instance || LockManager::Instance->IsUnlocked(_unlockInfo);
    SetEnabled(!isDone);
    isDone ? _onUnlocked() : _onLocked();
}

void HelpTutorialInput::OnHelpReached(const HelpInfo* info, Object& trigger) {
    // If two modules name the same lesson, the first in the list is used.
    const auto module = std::ranges::find(_modules, info, [](const Module& entry) { return entry.Info.Get(); });
    // The static event also reaches a disabled component, so being enabled is checked here.
    if (!IsEnabled() || module == _modules.end() || !ActorController::Instance) {
        return;
    }
    // Must come before _current changes, because the event to leave is worked out from it. If an
    // attack lesson replaced an unfinished slide lesson first, the handler would be removed from
    // OnAttack and stay on OnSlide.
    StopAwaitingMove();
    // Points into _modules, so that list must not grow or shrink while a lesson is current.
    _current = &*module;
    // Switched off at once, so that the same zone does not start the lesson again.
    trigger.SetActive(false);
    _current->OnStarted();
    MoveEvent(*ActorController::Instance, _current->Completion).Add(this, &HelpTutorialInput::Complete);
    OnModuleStarted(_current->Info);
    OpenPopup();
}

// Runs only as a handler added by OnHelpReached, so _current is set by then. It stays set
// afterwards, and SetActive goes on acting on the last lesson's control.
void HelpTutorialInput::Complete() {
    _current->OnCompleted();
    // Stops listening before the completion is announced, so that a further move does not complete
    // the lesson twice.
    StopAwaitingMove();
    OnCompleted(_current->Info);
    HidePopup();
}

void HelpTutorialInput::StopAwaitingMove() {
    // Before the first lesson, or once the character has gone, there is no event to leave.
    if (_current && ActorController::Instance) {
        MoveEvent(*ActorController::Instance, _current->Completion).Remove(this);
    }
}

void HelpTutorialInput::OpenPopup() {
    const Popup* popup = PopupOpen::Open("Tutorial", {});
    // Looked up afresh at each opening. If the popup or its PopupTutorial is missing, _popup is
    // null and HidePopup does nothing.
    _popup = popup ? popup->GetObject().GetInChildren<PopupTutorial>() : nullptr;
}

void HelpTutorialInput::HidePopup() const {
    if (_popup) {
        _popup->Hide();
    }
}

} // namespace bb
