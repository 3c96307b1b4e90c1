/*
 * Checks a recipe's ingredients against what the player holds and, when all suffice, trades them
 * for the item.
 */
#include "customisation/Crafting/CraftingRecipeInfo.h"

#include "customisation/Decoration/DecorationManager.h"
#include "foundation/Possession/PossessionManager.h"

namespace bb {

void CraftingRecipeInfo::Item::Describe(Type<Item>& type) {
    type.Field("Currency", &Item::Currency, Required).Field("Amount", &Item::Amount);
}

bool CraftingRecipeInfo::Item::HasEnough() const {
    return PossessionManager::Held(Currency) >= Amount;
}

// Does not check the balance itself; Craft calls it only after CanCraft has agreed.
void CraftingRecipeInfo::Item::Consume() const {
    PossessionManager::Instance->AddPossession(Currency, -Amount);
}

void CraftingRecipeInfo::Describe(Type<CraftingRecipeInfo>& type) {
    type.Base<ScriptableWithID>().Field("_ingredients", &CraftingRecipeInfo::_ingredients);
}

bool CraftingRecipeInfo::NeedsCurrency(const CurrencyInfo* currency) const {
    return std::ranges::any_of(_ingredients, [&](const Item& item) { return item.Currency.Get() == currency; });
}

bool CraftingRecipeInfo::CanCraft() const {
    // A recipe without ingredients can always be crafted, since all_of is true for an empty list.
    return std::ranges::all_of(_ingredients, &Item::HasEnough);
}

bool CraftingRecipeInfo::Craft(ScriptableWithID* item) const {
    // Everything is checked before the first ingredient is consumed, so a refusal takes nothing.
    if (!item || !CanCraft()) {
        return false;
    }
    for (const Item& ingredient : _ingredients) {
        ingredient.Consume();
    }
    PossessionManager::Instance->SetPossession(item, static_cast<int>(DecorationManager::DecorationState::Equipable));
    // Raised last, when the ingredients are spent and the new state is set.
    OnItemCrafted(*item);
    return true;
}

} // namespace bb
