#pragma once

#include <vector>

#include "engine/core/Calendar.h"
#include "foundation/Utils/ScriptableWithID.h"
#include "screens/rewards/ButtonBaseWithWatchAd.h"

namespace bb {

class LocalizedText;
class Text;

// Gives an item for a watched ad, a limited number of times a day. Buttons may share one count.
class ButtonPurchaseByAd final : public ButtonBaseWithWatchAd {
public:
    static constexpr const char* KEY_LAST_DAY = "IAPAdLastDay";

    static void Describe(Type<ButtonPurchaseByAd>& type);

    int Amount() const { return _amount; }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnButtonClick() override;
    void OnSuccess() override;
    bool IsAvailable() const { return _watched < _maxPerDay->Value(); }
    Task<> UpdateDisplay();

    // So that every button that shares a count shows it.
    static inline Event<> OnCountChanged;

    std::string _title;
    Ref<LocalizedText> _nameLocalizer;
    Ref<Text> _nameText;
    std::vector<Ref<LocalizedText>> _labelLocalizer;
    std::string _labelClaim;
    std::string _labelWatch;
    Ref<Object> _available;
    Ref<Object> _unavailable;
    Ref<ScriptableWithID> _info;
    int _amount = 0;
    // Names the preference that holds the day's count.
    Ref<ValueString> _watchedKey;
    Ref<ValueInt> _maxPerDay;
    // The day marker and the count of that day, as loaded.
    DateTime _lastDay;
    int _watched = 0;
};

} // namespace bb
