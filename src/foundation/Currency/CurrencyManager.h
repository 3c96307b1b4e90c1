#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/Currency/CurrencyInfo.h"

namespace bb {

// Keeps every currency's observable value equal to the amount held. Amounts change only through the possessions.
class CurrencyManager final : public Component {
public:
    static void Describe(Type<CurrencyManager>& type);

    static inline Ref<CurrencyManager> Instance;

    static bool HasCraftingCurrencies() { return !CraftingCurrencies().empty(); }
    static std::vector<Ref<CurrencyInfo>> CraftingCurrencies();

    // Every catalogue's currencies, then the crafting ones.
    bb::CurrencyInfos CurrencyInfos;

private:
    void OnWake() override;
    void OnFirstFrame() override;
    void FillValues();

    std::vector<Ref<bb::CurrencyInfos>> _currencyInfos;
    std::vector<Ref<CurrencyInfo>> _craftingCurrencies;
};

// Shows an object only when there is no crafting in the game, or, inverted, only when there is.
class HideByCraftingCurrency final : public Component {
public:
    static void Describe(Type<HideByCraftingCurrency>& type);

private:
    void OnEnable() override;

    Ref<Object> _target;
    bool _inverted = false;
};

} // namespace bb
