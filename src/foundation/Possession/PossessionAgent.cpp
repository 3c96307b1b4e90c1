/*
 * Passes designer events on to the possession manager, whose default arguments make it save. Some
 * actions bring their own asset and step it by one or remove it; the others act on the current
 * asset, which the content or SetCurrentScriptable has to supply first.
 */
#include "foundation/Possession/PossessionAgent.h"

#include "foundation/Possession/PossessionManager.h"

namespace bb {

void PossessionAgent::Describe(Type<PossessionAgent>& type) {
    type.Field("_currentInfo", &PossessionAgent::_currentInfo)
        .Action("AddPossession", &PossessionAgent::AddPossession)
        .Action("SubtractPossession", &PossessionAgent::SubtractPossession)
        .Action("RemovePossession", &PossessionAgent::RemovePossession)
        .Action("SetCurrentScriptable", &PossessionAgent::SetCurrentScriptable)
        .Action("SetCurrentPossession", &PossessionAgent::SetCurrentPossession)
        .Action("AddToCurrentPossession", &PossessionAgent::AddToCurrentPossession)
        .Action("SetCurrentPossessionIfSmaller", &PossessionAgent::SetCurrentPossessionIfSmaller);
}

void PossessionAgent::AddPossession(ScriptableWithID* info) {
    PossessionManager::Instance->AddPossession(info, 1);
}

void PossessionAgent::SubtractPossession(ScriptableWithID* info) {
    // Taking 1 from an amount of 1 removes the entry, since the manager does not store 0.
    PossessionManager::Instance->AddPossession(info, -1);
}

void PossessionAgent::RemovePossession(ScriptableWithID* info) {
    PossessionManager::Instance->RemovePossession(info);
}

void PossessionAgent::SetCurrentPossession(int value) {
    PossessionManager::Instance->SetPossession(_currentInfo, value);
}

void PossessionAgent::AddToCurrentPossession(int value) {
    PossessionManager::Instance->AddPossession(_currentInfo, value);
}

void PossessionAgent::SetCurrentPossessionIfSmaller(int value) {
    // Only raises the amount: with 2 held, 1 is ignored and 3 is set. Held answers 0 for null, so
    // null is ruled out first.
    if (_currentInfo && PossessionManager::Held(_currentInfo) < value) {
        SetCurrentPossession(value);
    }
}

} // namespace bb
