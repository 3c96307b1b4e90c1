/*
 * Lets a condition on item locks decide for a level button. On waking it answers the button's two
 * hooks: Holds for the lock and TakeOver for taps and play requests. The condition is worked out
 * afresh at every question, so taps follow later unlocks.
 */
#include "screens/UI/levelstart/ButtonPlayLevelNewOverride.h"

#include "foundation/Lock/LockManager.h"
#include "screens/UI/levelstart/ButtonPlayLevelNew.h"

namespace bb {
namespace {

// The button asks about its lock as it wakes.
constexpr int WAKE_ORDER = -1;

} // namespace

void ButtonPlayLevelNewOverride::Describe(Type<ButtonPlayLevelNewOverride>& type) {
    type.WakeOrder(WAKE_ORDER)
        .Field("_button", &ButtonPlayLevelNewOverride::_button, Required)
        .Field("_overrideIf", &ButtonPlayLevelNewOverride::_overrideIf)
        .Field("_values", &ButtonPlayLevelNewOverride::_values)
        .Field("_overrideEvent", &ButtonPlayLevelNewOverride::_overrideEvent);
}

void ButtonPlayLevelNewOverride::OnWake() {
    _button->ShouldOverrideButton.Add(this, &ButtonPlayLevelNewOverride::TakeOver);
    _button->ShouldOverrideUnlocked.Add(this, &ButtonPlayLevelNewOverride::Holds);
}

bool ButtonPlayLevelNewOverride::Holds() const {
    // An unset list never holds, but an empty one does for AllTrue and AllFalse.
    if (!_values || !LockManager::Instance) {
        return false;
    }
    const auto isUnlocked = [](const ScriptableWithID* item) { return LockManager::Instance->IsUnlocked(item); };
    // With one item unlocked and one locked, OneTrue and OneFalse hold while AllTrue and AllFalse
    // do not.
    switch (_overrideIf) {
        case OverrideMode::AllTrue:
            return std::ranges::all_of(*_values, isUnlocked);
        case OverrideMode::OneTrue:
            return std::ranges::any_of(*_values, isUnlocked);
        case OverrideMode::AllFalse:
            return std::ranges::none_of(*_values, isUnlocked);
        case OverrideMode::OneFalse:
            return !std::ranges::all_of(*_values, isUnlocked);
    }
    return false;
}

bool ButtonPlayLevelNewOverride::TakeOver() {
    const bool holds = Holds();
    // The event fires once for each request taken over, not once per change of the condition.
    if (holds) {
        _overrideEvent();
    }
    return holds;
}

} // namespace bb
