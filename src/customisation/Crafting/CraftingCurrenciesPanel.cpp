/*
 * Builds one counter per crafting currency on the first frame, while each enabling only decides
 * whether the container is visible.
 */
#include "customisation/Crafting/CraftingCurrenciesPanel.h"

#include "foundation/Currency/CurrencyManager.h"
#include "screens/UI/widgets/Displays.h"

namespace bb {

void CraftingCurrenciesPanel::Describe(Type<CraftingCurrenciesPanel>& type) {
    using Self = CraftingCurrenciesPanel;
    type.Field("_container", &Self::_container, Required)
        .Field("_template", &Self::_template, Required)
        .Field("_parent", &Self::_parent, Required);
}

void CraftingCurrenciesPanel::OnEnable() {
    _container->SetActive(CurrencyManager::HasCraftingCurrencies());
}

void CraftingCurrenciesPanel::OnFirstFrame() {
    for (CurrencyInfo* currency : CurrencyManager::CraftingCurrencies()) {
        DisplayValueIntWithSprite& counter = Instantiate(*_template, _parent);
        counter.Scriptable = currency;
        // The value is assigned before RefreshValue so that the counter shows the currency's
        // amount; the wardrobe's price buttons leave it out and show a price.
        counter.Value = currency->Value;
        counter.RefreshValue();
    }
}

} // namespace bb
