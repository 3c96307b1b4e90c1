/*
 * Sells a continue on one row of ViewFail. The row stays disabled until the screen raises OnSetup,
 * which fixes the price and shows it beside the player's holdings. A click takes the currency at
 * once, and a routine then counts the displayed amount down before it hands over to
 * ViewFail::Continue. The number on screen therefore trails the real holdings during the
 * countdown.
 */
#include "screens/results/ViewFailGameMode.h"

#include "character/Checkpoint/CheckpointManager.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Possession/PossessionManager.h"
#include "foundation/Utils/Extensions.h"
#include "screens/results/ViewFail.h"

namespace bb {
namespace {

constexpr double COUNT_DOWN_SECONDS = 1;
constexpr float TICK_SCALE = 1.1f;

void WriteAmount(Text& text, int amount) {
    text.SetText(fmt::format("x{0}", amount));
}

} // namespace

void ViewFailGameMode::Describe(Type<ViewFailGameMode>& type) {
    type.Field("_viewFail", &ViewFailGameMode::_viewFail, Required)
        .Field("_continueButton", &ViewFailGameMode::_continueButton, Required)
        .Field("_continueRays", &ViewFailGameMode::_continueRays)
        .Field("_pricePanel", &ViewFailGameMode::_pricePanel)
        .Field("_continueCurrency", &ViewFailGameMode::_continueCurrency, Required)
        .Field("_continueCostPerTime", &ViewFailGameMode::_continueCostPerTime, Required)
        .Field("_imgCurrencyContinue", &ViewFailGameMode::_imgCurrencyContinue, Required)
        .Field("_txtCurrencyContinue", &ViewFailGameMode::_txtCurrencyContinue, Required)
        .Field("_imgCurrencyCurrent", &ViewFailGameMode::_imgCurrencyCurrent, Required)
        .Field("_txtCurrencyCurrent", &ViewFailGameMode::_txtCurrencyCurrent, Required)
        .Field("_currencySubtractDelay", &ViewFailGameMode::_currencySubtractDelay)
        .Field("_currencySubtractDuration", &ViewFailGameMode::_currencySubtractDuration);
}

bool ViewFailGameMode::CanPay() const {
    // Works the price out afresh and does not need OnSetup to have run. Holding exactly the price
    // is enough.
    return PossessionManager::Held(_continueCurrency) >= Price();
}

int ViewFailGameMode::Price() const {
    // Doubles the base price once per step of Cost: a base of 5 at cost 3 gives 5 * 8 = 40. A
    // negative step halves it, rounded down, so 5 at -1 gives 2.
    return FloorToInt(std::ldexp(static_cast<double>(_continueCostPerTime->Value()), Cost()));
}

void ViewFailGameMode::OnWake() {
    _viewFail->OnSetup.Add(this, &ViewFailGameMode::OnSetup);
    _continueButton->OnClick.Add(this, &ViewFailGameMode::Continue);
}

void ViewFailGameMode::OnEnable() {
    _continueButton->Interactable = false;
}

void ViewFailGameMode::OnSetup() {
    Extensions::SetActive(_continueButton->GetObject().Parent(), IsRelevant());
    // A row that does not apply is hidden, and its button stays disabled from OnEnable.
    if (!IsRelevant()) {
        return;
    }
    // Kept for Continue, so that the player is charged the figure shown here.
    _cost = Price();
    const int held = PossessionManager::Held(_continueCurrency);
    const bool canBuy = CanContinue() && held >= _cost;
    _continueButton->Interactable = canBuy;
    Extensions::SetActive({_continueRays, _pricePanel}, canBuy);
    WriteAmount(*_txtCurrencyCurrent, held);
    WriteAmount(*_txtCurrencyContinue, _cost);
    Sprite* icon = _continueCurrency->Icon();
    _imgCurrencyCurrent->SetSprite(icon);
    _imgCurrencyContinue->SetSprite(icon);
}

void ViewFailGameMode::Continue() {
    _continueButton->Interactable = false;
    _viewFail->BlockClicks(true);
    // Paid before the animation, which only replays the loss for the eye.
    PossessionManager::Instance->AddPossession(_continueCurrency, -_cost);
    Start(CountDownPrice());
}

Routine ViewFailGameMode::CountDownPrice() {
    // Read after the payment, so this is the amount the count ends on.
    const int left = PossessionManager::Held(_continueCurrency);
    co_await Seconds(_currencySubtractDelay);
    // By the clock rather than step by step: a high price has more steps than a second has frames.
    int shown = -1;
    for (const double start = Time::Now(); Time::Now() - start < COUNT_DOWN_SECONDS;) {
        // With 20 left and a cost of 10, the display starts at 29, shows 24 halfway and reaches 20
        // in the last tenth. A cost of 0 makes this -1, which the clamp below lifts to 0.
        const int unpaid = CeilToInt(_cost * (1 - (Time::Now() - start) / COUNT_DOWN_SECONDS)) - 1;
        // Writes and pulses only when the number changes; the starting -1 matches no amount, so
        // the first one is written.
        if (const int amount = left + std::max(unpaid, 0); std::exchange(shown, amount) != amount) {
            WriteAmount(*_txtCurrencyCurrent, amount);
            _txtCurrencyCurrent->GetObject().SetLocalScale(Vec2(TICK_SCALE));
            Tweens::Scale(&_txtCurrencyCurrent->GetObject(), 1.0f, _currencySubtractDuration);
        }
        co_await NextFrame();
    }
    // Long frames can end the loop early, so the final amount is written regardless.
    WriteAmount(*_txtCurrencyCurrent, left);
    _viewFail->Continue(ReloadLevel());
    // The continue is counted after ViewFail has carried it out, on the same count that
    // ViewFailCounter uses.
    ++CheckpointManager::ContinuesUsed;
    CheckpointManager::SetShouldContinue(true);
    AfterContinue();
}

} // namespace bb
