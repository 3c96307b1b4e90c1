/*
 * Gives _amount of an item for a watched ad until the stored count reaches the maximum. The count
 * lives in preferences under _watchedKey, next to a day marker under KEY_LAST_DAY; OnEnable loads
 * both and starts from zero when the marker is not today's. A click passes through the base class
 * to OnSuccess, which grants the item, stores the new count and raises the static OnCountChanged,
 * whose listeners reread their counts and redraw.
 */
#include "screens/rewards/ButtonPurchaseByAd.h"

#include <limits>

#include "engine/core/Calendar.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Game/GameManager.h"
#include "foundation/Localisation/LocalizedText.h"
#include "foundation/Possession/PossessionManager.h"
#include "foundation/Utils/Extensions.h"

namespace bb {
namespace {

// The day marker counts tenths of a microsecond from the year 1 to local midnight in UTC. Its top bit says "local".
constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
constexpr std::int64_t LOCAL_FLAG = std::numeric_limits<std::int64_t>::min();
constexpr double DISPLAY_DELAY = 0.1;

// Local and UTC time are read separately, so the difference is rounded to whole seconds: two hours
// ahead gives 7200.
int SecondsAheadOfUtc() {
    return RoundToInt(Calendar::Now().SecondsSince(Calendar::UtcNow()));
}

std::string ToMarker(DateTime day) {
    const auto seconds = static_cast<std::int64_t>(day.SecondsSince({1, 1, 1})) - SecondsAheadOfUtc();
    // For 2 January of the year 1, two hours ahead of UTC, 86400 - 7200 leaves 79200 seconds, or
    // 792,000,000,000 ticks. The flag is the sign bit, so the stored number is negative.
    return std::to_string(seconds * TICKS_PER_SECOND | LOCAL_FLAG);
}

std::optional<DateTime> FromMarker(const std::string& text) {
    const std::optional<std::int64_t> marker = Data::Plain(text).ToInteger();
    if (!marker) {
        return std::nullopt;
    }
    // The offset is the one in force now, not the one at saving. Saved at two hours ahead and read
    // at one, midnight comes out as 23:00 of the day before, and the twelve hours added below make
    // it 11:00 of the right day.
    const std::int64_t seconds = (*marker & ~LOCAL_FLAG) / TICKS_PER_SECOND + SecondsAheadOfUtc();
    // Taken at noon, so that the clocks changing does not make it another day.
    return DateTime(1, 1, 1).AddSeconds(static_cast<double>(seconds)).AddHours(12).Date();
}

} // namespace

void ButtonPurchaseByAd::Describe(Type<ButtonPurchaseByAd>& type) {
    type.Base<ButtonBaseWithWatchAd>()
        .Field("_title", &ButtonPurchaseByAd::_title, TextKey)
        .Field("_nameLocalizer", &ButtonPurchaseByAd::_nameLocalizer)
        .Field("_nameText", &ButtonPurchaseByAd::_nameText)
        .Field("_labelLocalizer", &ButtonPurchaseByAd::_labelLocalizer)
        .Field("_labelClaim", &ButtonPurchaseByAd::_labelClaim, TextKey)
        .Field("_labelWatch", &ButtonPurchaseByAd::_labelWatch, TextKey)
        .Field("_available", &ButtonPurchaseByAd::_available)
        .Field("_unavailable", &ButtonPurchaseByAd::_unavailable)
        .Field("_info", &ButtonPurchaseByAd::_info, Required)
        .Field("_amount", &ButtonPurchaseByAd::_amount)
        .Field("_watchedKey", &ButtonPurchaseByAd::_watchedKey, Required)
        .Field("_maxPerDay", &ButtonPurchaseByAd::_maxPerDay, Required);
}

// Another button with the same key may have used up the day.
void ButtonPurchaseByAd::OnWake() {
    OnCountChanged.Add(this, [this] {
        _watched = Preferences::GetInt(_watchedKey->Value());
        UpdateDisplay();
    });
}

void ButtonPurchaseByAd::OnEnable() {
    _watched = Preferences::GetInt(_watchedKey->Value());
    const DateTime today = Calendar::Now().Date();
    // A missing or unreadable marker counts as yesterday, so the count starts from zero.
    _lastDay = FromMarker(Preferences::GetString(KEY_LAST_DAY)).value_or(today.AddDays(-1));
    if (_lastDay != today) {
        _watched = 0;
        _lastDay = today;
        Preferences::SetInt(_watchedKey->Value(), 0);
        Preferences::SetString(KEY_LAST_DAY, ToMarker(today));
    }
    UpdateDisplay();
}

void ButtonPurchaseByAd::OnButtonClick() {
    // Interactable changes only after the delay in UpdateDisplay, so the limit is checked here as
    // well.
    if (IsAvailable()) {
        ButtonBaseWithWatchAd::OnButtonClick();
    }
}

void ButtonPurchaseByAd::OnSuccess() {
    ButtonBaseWithWatchAd::OnSuccess();
    PossessionManager::Instance->AddPossession(_info, _amount);
    _watched = SaturatingAdd(_watched, 1);
    Preferences::SetInt(_watchedKey->Value(), _watched);
    Preferences::Save();
    // Raised after the count is stored, because the listeners, this button's own among them, read
    // it back from preferences.
    OnCountChanged();
}

// After a moment, so that the labels' own enabling does not write over it.
Task<> ButtonPurchaseByAd::UpdateDisplay() {
    co_await RealSeconds(DISPLAY_DELAY);
    const bool available = IsAvailable();
    if (Button* button = GetButton()) {
        button->Interactable = available;
    }
    Extensions::SetActive(_available, available);
    Extensions::SetActive(_unavailable, !available);
    if (_nameLocalizer && _nameText) {
        _nameLocalizer->SetText(_title);
        _nameText->SetText(_nameText->GetText() + fmt::format("<br>{0}/{1}", _watched, _maxPerDay->Value()));
    }
    for (const auto& label : _labelLocalizer) {
        if (label) {
            label->SetText(GameManager::Settings().AdsDisabled ? _labelClaim : _labelWatch);
        }
    }
}

} // namespace bb
