/*
 * Sells everything in _infos for one price of _amount. OnButtonClick compares the balance with the
 * price and either books goods and payment together or hands over to Refuse, which fires the
 * designer's fail event after a pause.
 */
#include "screens/rewards/ButtonPurchaseByCurrency.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/Text.h"
#include "foundation/Possession/PossessionManager.h"
#include "foundation/Possession/PossessionSetActive.h"

namespace bb {
namespace {

constexpr double REFUSAL_DELAY = 0.5;
constexpr float POP_SCALE = 1.4f;
constexpr float POP_SECONDS = 0.2f;

} // namespace

void ButtonPurchaseByCurrency::InfoStruct::Describe(Type<InfoStruct>& type) {
    type.Field("Info", &InfoStruct::Info, Required).Field("Amount", &InfoStruct::Amount);
}

void ButtonPurchaseByCurrency::Describe(Type<ButtonPurchaseByCurrency>& type) {
    type.Base<ButtonBase>()
        .Field("_currency", &ButtonPurchaseByCurrency::_currency, Required)
        .Field("_amount", &ButtonPurchaseByCurrency::_amount)
        .Field("_jamValueText", &ButtonPurchaseByCurrency::_jamValueText)
        .Field("_infos", &ButtonPurchaseByCurrency::_infos)
        .Field("_failEvent", &ButtonPurchaseByCurrency::_failEvent);
}

void ButtonPurchaseByCurrency::OnWake() {
    ShowWhetherAffordable(GetObject(), _currency.Get(), _amount);
}

void ButtonPurchaseByCurrency::OnButtonClick() {
    // Holding exactly the price is enough: at a price of 50, a balance of 50 buys and 49 is
    // refused.
    if (PossessionManager::Held(_currency) < _amount) {
        Refuse();
        return;
    }
    // One write for the payment and the goods, so that a crash cannot come between them.
    PossessionManager& possessions = *PossessionManager::Instance;
    for (const InfoStruct& item : _infos) {
        possessions.AddPossession(item.Info, item.Amount, false);
    }
    // The calls above pass false to put off the write, and this one makes it for all of them. With
    // 120 held and a price of 50, left is 70.
    const int left = possessions.AddPossession(_currency, -_amount);
    if (_jamValueText) {
        _jamValueText->SetText(std::to_string(left));
        _jamValueText->GetObject().SetLocalScale(Vec2(POP_SCALE));
        Tweens::Scale(&_jamValueText->GetObject(), 1.0f, POP_SECONDS);
    }
}

Task<> ButtonPurchaseByCurrency::Refuse() {
    co_await RealSeconds(REFUSAL_DELAY);
    _failEvent();
}

} // namespace bb
