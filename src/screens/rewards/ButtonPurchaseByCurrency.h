/*
 * Declares a button that takes one price in a currency and grants a list of items in return, all
 * set up through Describe.
 */
#pragma once

#include <vector>

#include "foundation/Currency/CurrencyInfo.h"
#include "screens/UI/ButtonBase.h"

namespace bb {

class Text;

// Sells some items for a currency.
class ButtonPurchaseByCurrency final : public ButtonBase {
public:
    struct InfoStruct {
        static void Describe(Type<InfoStruct>& type);

        Ref<ScriptableWithID> Info;
        int Amount = 0;
    };

    static void Describe(Type<ButtonPurchaseByCurrency>& type);

private:
    void OnWake() override;
    void OnButtonClick() override;
    Task<> Refuse();

    Ref<CurrencyInfo> _currency;
    // The price for all of _infos together; OnButtonClick negates it to take it.
    int _amount = 0;
    // Shows what is left.
    Ref<Text> _jamValueText;
    std::vector<InfoStruct> _infos;
    DesignerEvent _failEvent;
};

} // namespace bb
