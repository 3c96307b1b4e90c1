/*
 * Shows one of two states by whether an item is unlocked. The base class decides when to look, and
 * a subclass carries out ChangeToLocked and ChangeToUnlocked; the one here gives its element a
 * pair of animations for each state. Enabling and a loaded save cause a full check, while the lock
 * events switch the state directly.
 */
#include "screens/UI/home/DisplayHomeByLockedState.h"

#include "foundation/Lock/LockManager.h"
#include "foundation/Save/SaveManager.h"
#include "screens/UI/home/ElementMainActor.h"

namespace bb {
namespace {

constexpr float CHECK_DELAY = 0.01f;

} // namespace

void DisplayHomeByLockedState::Describe(Type<DisplayHomeByLockedState>& type) {
    type.Field("_scriptableWithID", &DisplayHomeByLockedState::_scriptableWithID, Required);
}

void DisplayHomeByLockedState::OnWake() {
    LockManager::OnUnlocked.Add(this, [this](const LockInfo& entry) {
        // The events carry whichever item changed, so entries for other items must be passed over.
        if (entry.Item == _scriptableWithID) {
            ChangeToUnlocked();
        }
    });
    LockManager::OnLocked.Add(this, [this](const LockInfo& entry) {
        if (entry.Item == _scriptableWithID) {
            ChangeToLocked();
        }
    });
    SaveManager::OnLoaded.Add(this, &DisplayHomeByLockedState::CheckItem);
}

void DisplayHomeByLockedState::OnEnable() {
    CallAfter(CHECK_DELAY, "CheckItem", &DisplayHomeByLockedState::CheckItem);
}

void DisplayHomeByLockedState::CheckItem() {
    // Without a lock manager the item counts as unlocked.
    if (!LockManager::Instance || LockManager::Instance->IsUnlocked(_scriptableWithID)) {
        ChangeToUnlocked();
    } else {
        ChangeToLocked();
    }
}

void DisplayHomeByLockedSkeletonAnimation::Describe(Type<DisplayHomeByLockedSkeletonAnimation>& type) {
    using Self = DisplayHomeByLockedSkeletonAnimation;
    // The base brings in _scriptableWithID, which content must still set beside the fields here.
    type.Base<DisplayHomeByLockedState>()
        .Field("_element", &Self::_element, Required)
        .Field("_lockedMenuAnimation", &Self::_lockedMenuAnimation)
        .Field("_unlockedMenuAnimation", &Self::_unlockedMenuAnimation)
        .Field("_lockedSelectAnimation", &Self::_lockedSelectAnimation)
        .Field("_unlockedSelectAnimation", &Self::_unlockedSelectAnimation);
}

void DisplayHomeByLockedSkeletonAnimation::ChangeToLocked() {
    _element->SetAnimations(_lockedMenuAnimation, _lockedSelectAnimation);
}

void DisplayHomeByLockedSkeletonAnimation::ChangeToUnlocked() {
    _element->SetAnimations(_unlockedMenuAnimation, _unlockedSelectAnimation);
}

} // namespace bb
