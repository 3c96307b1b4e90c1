/*
 * Displays an ingredient's amount and icon, and keeps its tick current by listening to possession
 * changes while enabled.
 */
#include "customisation/Crafting/CraftingRecipeElement.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Possession/PossessionManager.h"

namespace bb {

void CraftingRecipeElement::Describe(Type<CraftingRecipeElement>& type) {
    type.Field("_value", &CraftingRecipeElement::_value, Required)
        .Field("_icon", &CraftingRecipeElement::_icon, Required)
        .Field("_check", &CraftingRecipeElement::_check, Required);
}

void CraftingRecipeElement::Init(const CraftingRecipeInfo::Item& item) {
    // Stored before RefreshCheck, which reads _item.
    _item = item;
    _value->SetText(std::to_string(item.Amount));
    _icon->SetSprite(item.Currency ? item.Currency->Icon() : nullptr);
    RefreshCheck();
}

void CraftingRecipeElement::OnEnable() {
    PossessionManager::OnPossessionValueChanged.Add(this, &CraftingRecipeElement::RefreshCheck);
}

void CraftingRecipeElement::OnDisable() {
    PossessionManager::OnPossessionValueChanged.Remove(this);
}

void CraftingRecipeElement::RefreshCheck() const {
    // The first test matters for an amount of 0: holding none would satisfy HasEnough, as 0 >= 0,
    // yet no tick appears.
    _check->SetActive(PossessionManager::Held(_item.Currency) > 0 && _item.HasEnough());
}

} // namespace bb
