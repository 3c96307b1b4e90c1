#pragma once

#include "engine/scene/Component.h"
#include "foundation/Currency/CurrencyInfo.h"

namespace bb {

class Button;
class Image;
class Text;
class ViewFail;

// A row of the fail view that sells a continue, at a price that keeps doubling. The row is its button's parent.
class ViewFailGameMode : public Component {
public:
    static void Describe(Type<ViewFailGameMode>& type);

    // Whether the row belongs to this kind of level.
    virtual bool IsRelevant() const = 0;
    virtual bool CanContinue() const = 0;
    // How many times the price has doubled.
    virtual int Cost() const = 0;
    virtual bool ReloadLevel() const = 0;

    // Whether the player holds the price of the next continue.
    bool CanPay() const;

protected:
    void OnWake() override;
    // Until the set-up, the button still holds the last price.
    void OnEnable() override;
    virtual void OnSetup();
    // Pays, and starts the count-down of the price. Called at most once for each set-up.
    virtual void Continue();
    virtual void AfterContinue() {}

    Ref<CurrencyInfo> _continueCurrency;

private:
    int Price() const;
    Routine CountDownPrice();

    Ref<ViewFail> _viewFail;
    Ref<Button> _continueButton;
    Ref<Object> _continueRays;
    Ref<Object> _pricePanel;
    Ref<ValueInt> _continueCostPerTime;
    Ref<Image> _imgCurrencyContinue;
    Ref<Text> _txtCurrencyContinue;
    Ref<Image> _imgCurrencyCurrent;
    Ref<Text> _txtCurrencyCurrent;
    float _currencySubtractDelay = 0.5f;
    float _currencySubtractDuration = 1;
    int _cost = 0;
};

} // namespace bb
