/*
 * Shows or hides a target by whether the amount held equals a chosen value, then can write another
 * amount. Refresh does both on enabling and, when interactive, after a change of that possession.
 */
#include "foundation/Possession/ShowByPossessionValue.h"

#include "foundation/Possession/PossessionManager.h"

namespace bb {

void ShowByPossessionValue::Describe(Type<ShowByPossessionValue>& type) {
    type.WakeOrder(100)
        .Field("_target", &ShowByPossessionValue::_target, Required)
        .Field("_info", &ShowByPossessionValue::_info, Required)
        .Field("_checkValue", &ShowByPossessionValue::_checkValue)
        .Field("_setValue", &ShowByPossessionValue::_setValue)
        .Field("_inverted", &ShowByPossessionValue::_inverted)
        .Field("_interactive", &ShowByPossessionValue::_interactive);
}

void ShowByPossessionValue::OnWake() {
    if (!_interactive) {
        return;
    }
    PossessionManager::OnPossessionValueChanged.Add(this, [this](ScriptableWithID& changed, const Possession&) {
        if (&changed == _info.Get()) {
            Refresh();
        }
    });
}

void ShowByPossessionValue::Refresh() {
    if (_target) {
        // Inverting flips the answer: 1 held against a check for 1 shows the target, or hides it
        // when inverted.
        _target->SetActive((PossessionManager::Held(_info) == _checkValue) != _inverted);
    }
    // SetPossession raises the change event, which runs Refresh again when interactive. The flag
    // lets that inner run update the target but not write, which would otherwise recurse without
    // end.
    if (_setValue >= 0 && PossessionManager::Instance && !std::exchange(_writing, true)) {
        PossessionManager::Instance->SetPossession(_info, _setValue);
        _writing = false;
    }
}

} // namespace bb
