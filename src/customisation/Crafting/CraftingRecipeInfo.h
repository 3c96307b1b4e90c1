#pragma once

#include <vector>

#include "foundation/Currency/CurrencyInfo.h"

namespace bb {

// What it takes to craft something.
class CraftingRecipeInfo final : public ScriptableWithID {
public:
    struct Item {
        static void Describe(Type<Item>& type);

        bool HasEnough() const;
        void Consume() const;

        Ref<CurrencyInfo> Currency;
        int Amount = 0;
    };

    static void Describe(Type<CraftingRecipeInfo>& type);

    static inline Event<ScriptableWithID&> OnItemCrafted;

    const std::vector<Item>& Ingredients() const { return _ingredients; }
    bool NeedsCurrency(const CurrencyInfo* currency) const;
    bool CanCraft() const;
    // Uses up the ingredients and makes the item equipable; or answers false and changes nothing.
    bool Craft(ScriptableWithID* item) const;

private:
    std::vector<Item> _ingredients;
};

} // namespace bb
