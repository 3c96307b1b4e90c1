/*
 * Keeps a tester's panel hidden until five steps are taken in order, and offers fruit and an
 * invulnerability switch. The flag and the rank are static, so they outlast a single component,
 * while the stored key carries the flag over to later runs. SetToolRank and ResetTool change flag
 * and key first and then raise the event, through which Activate shows or hides the object.
 */
#include "screens/devtools/TesterToolsInRelease.h"

#include "character/Actor/ActorEffectsSettings.h"
#include "engine/storage/Preferences.h"
#include "foundation/Currency/CurrencyManager.h"
#include "foundation/Possession/PossessionManager.h"
#include "foundation/Utils/FancyLogger.h"
#include "foundation/Utils/LowerCase.h"

namespace bb {
namespace {

// Searches in the lower-cased asset name, so the part must be lower case itself; the first match
// in list order wins.
CurrencyInfo* FindCurrency(std::string_view partOfName) {
    if (!CurrencyManager::Instance) {
        return nullptr;
    }
    for (CurrencyInfo* currency : CurrencyManager::Instance->CurrencyInfos.Infos) {
        if (currency && ToLower(currency->AssetName()).find(partOfName) != std::string::npos) {
            return currency;
        }
    }
    return nullptr;
}

} // namespace

void TesterToolsInRelease::Describe(Type<TesterToolsInRelease>& type) {
    using Self = TesterToolsInRelease;
    type.Field("_affectObject", &Self::_affectObject)
        .Field("_actorEffectsSettings", &Self::_actorEffectsSettings)
        .Action("SetToolRank", &Self::SetToolRank)
        .Action("ResetTool", &Self::ResetTool)
        .Action("AddFruits", &Self::AddFruits)
        .Action("ToggleInvulnerability", &Self::ToggleInvulnerability)
        .Action("Activate", &Self::Activate);
}

void TesterToolsInRelease::OnWake() {
    // The key is read once in a run. Later components keep the current flag, even one that was set
    // without storing the key.
    if (!std::exchange(Loaded, true)) {
        Active = Preferences::HasKey(ACTIVE_KEY);
    }
    Activate(Active);
    OnActivationChanged.Add(this, &TesterToolsInRelease::Activate);
    Instance = this;
}

bool TesterToolsInRelease::HasCurrency() {
    return PossessionManager::Held(FindCurrency(CURRENCY_NAME_JAM)) >= CURRENCY_AMOUNT;
}

void TesterToolsInRelease::SetToolRank(int rank) const {
    if (Active || !HasCurrency()) {
        return;
    }
    // Steps 1, 2, 3, 4, 5 open the panel. After 2, a 4 sets the rank to 0, and so does another 1,
    // so the row then starts over from 1.
    Rank = rank == Rank + 1 ? rank : 0;
    if (Rank < MAXIMUM_RANK) {
        return;
    }
    Active = true;
    // Loading checks only that the key exists, not its value.
    Preferences::SetString(ACTIVE_KEY, "true");
    OnActivationChanged(true);
    FancyLogger::LogThirdParty("Activated Tester Tools!");
}

void TesterToolsInRelease::ResetTool() const {
    Rank = 0;
    Active = false;
    Preferences::DeleteKey(ACTIVE_KEY);
    OnActivationChanged(false);
}

void TesterToolsInRelease::AddFruits(int amount) const {
    CurrencyInfo* fruit = FindCurrency(CURRENCY_NAME_FRUIT);
    if (fruit && PossessionManager::Instance) {
        PossessionManager::Instance->AddPossession(fruit, amount);
    }
}

void TesterToolsInRelease::ToggleInvulnerability() const {
    if (_actorEffectsSettings) {
        _actorEffectsSettings->Invulnerability = !_actorEffectsSettings->Invulnerability;
    }
}

void TesterToolsInRelease::Activate(bool active) const {
    if (_affectObject) {
        _affectObject->SetActive(active);
    }
}

} // namespace bb
