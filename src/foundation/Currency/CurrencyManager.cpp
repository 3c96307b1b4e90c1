/*
 * Merges the configured currencies into one list at wake and keeps their observable values equal
 * to the amounts the possession manager reports. FillValues copies the amounts once a save has
 * loaded, while listeners added on the first frame put the held amount back when a value is
 * changed. Both walk the merged list, so the merge has to come first.
 */
#include "foundation/Currency/CurrencyManager.h"

#include "foundation/Possession/PossessionManager.h"
#include "foundation/Save/SaveManager.h"

namespace bb {

void CurrencyManager::Describe(Type<CurrencyManager>& type) {
    type.Field("_currencyInfos", &CurrencyManager::_currencyInfos)
        .Field("_craftingCurrencies", &CurrencyManager::_craftingCurrencies);
}

std::vector<Ref<CurrencyInfo>> CurrencyManager::CraftingCurrencies() {
    // Without a manager the list is empty, which HasCraftingCurrencies reads as a game without
    // crafting.
    return Instance ? Instance->_craftingCurrencies : std::vector<Ref<CurrencyInfo>>{};
}

void CurrencyManager::OnWake() {
    Instance = this;
    auto& merged = CurrencyInfos.Infos;
    for (const auto& catalogue : _currencyInfos) {
        if (catalogue) {
            merged.insert(merged.end(), catalogue->Infos.begin(), catalogue->Infos.end());
        }
    }
    // Nothing here removes nulls or repeats, so a currency that is both in a catalogue and among
    // the crafting ones appears twice. Code that walks the list has to allow for both.
    merged.insert(merged.end(), _craftingCurrencies.begin(), _craftingCurrencies.end());
    SaveManager::OnLoaded.Add(this, &CurrencyManager::FillValues);
}

void CurrencyManager::OnFirstFrame() {
    for (const auto& currency : CurrencyInfos.Infos) {
        if (!currency || !currency->Value) {
            continue;
        }
        // One listener for each value, so that two currencies sharing one cannot correct each other for ever.
        const auto hasThatValue = [&](const Ref<CurrencyInfo>& other) {
            return other && other->Value == currency->Value;
        };
        // Addresses are compared, so only the first entry with a given value passes: if the first
        // and third share one, the third finds the first and adds nothing. This needs the loop
        // variable to be a reference into the list, not a copy.
        if (&*std::ranges::find_if(CurrencyInfos.Infos, hasThatValue) == &currency) {
            currency->Value->ValueChanged.Add(
                this, [currency] { currency->Value->SetValue(PossessionManager::Held(currency)); });
        }
    }
}

void CurrencyManager::FillValues() {
    for (const auto& currency : CurrencyInfos.Infos) {
        if (currency && currency->Value) {
            currency->Value->SetValue(PossessionManager::Held(currency));
        }
    }
}

void HideByCraftingCurrency::Describe(Type<HideByCraftingCurrency>& type) {
    type.Field("_target", &HideByCraftingCurrency::_target, Required)
        .Field("_inverted", &HideByCraftingCurrency::_inverted);
}

void HideByCraftingCurrency::OnEnable() {
    if (_target) {
        // One comparison serves both modes: with crafting present and no inversion, true == false
        // hides the target.
        _target->SetActive(CurrencyManager::HasCraftingCurrencies() == _inverted);
    }
}

} // namespace bb
