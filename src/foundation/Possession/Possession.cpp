/*
 * Lists the fields of a stored possession entry, and keeps a synced possession's observable value
 * equal to the amount held.
 */
#include "foundation/Possession/Possession.h"

#include "foundation/Possession/PossessionManager.h"

namespace bb {

void Possession::Describe(Type<Possession>& type) {
    type.Field("ID", &Possession::ID).Field("Amount", &Possession::Amount).Field("Name", &Possession::Name);
}

void PossessionSyncedInfo::OnLoaded() {
    PossessionManager::OnPossessionValueChanged.Add(this, [this](ScriptableWithID& changed, const Possession&) {
        // Held is asked because a direct removal passes the last amount: with 5 removed, the entry
        // says 5 but Held says 0.
        if (&changed == this && Value) {
            Value->SetValue(PossessionManager::Held(this));
        }
    });
}

} // namespace bb
