#pragma once

#include "customisation/Cosmetics/CosmeticsInfo.h"
#include "engine/scene/Component.h"

namespace bb {

class Button;

// One of the day's gifts, as the preferences hold it.
class DailyGiftSlot {
public:
    static constexpr const char* FREE = "free";
    static constexpr const char* AD = "ad";

    DailyGiftSlot(std::string_view kind, int index);

    // None while the slot is empty or names no known piece.
    CosmeticsInfo* Piece() const;
    bool IsWaiting() const;
    bool IsClaimed() const;
    void Offer(const CosmeticsInfo& piece) const;
    void MarkClaimed(const CosmeticsInfo& piece) const;

private:
    std::string _key;
};

// Picks outfit pieces as gifts once a day, and shows the home screen's gift button while one is waiting.
class DailyGiftsManager final : public Component {
public:
    static constexpr const char* DAILY_GIFTS_PREFS_KEY = "daily_gifts";

    static void Describe(Type<DailyGiftsManager>& type);

    static inline Ref<DailyGiftsManager> Instance;

    static void ShowPopup();
    static CosmeticsList PickDailyGifts(int amount, std::string_view kind);
    // Whether one of that kind's first slots is offered and unclaimed.
    static bool CheckIfGiftPrefsKeyExists(int amount, std::string_view kind);
    // True once a day: asking stores today.
    static bool CheckIfNextDay();
    static bool IsActorUnlocked(const CosmeticsInfo& piece);

    void CheckIfHaveToShowButton() const;
    void OnClaimed() const { ShowButton(IsAnyWaiting()); }

private:
    static constexpr float RECHECK_DELAY = 2;

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { CancelAllCalls(); }
    bool IsAnyWaiting() const;
    void ShowButton(bool show) const;

    // There are no gifts while it is locked.
    Ref<ScriptableWithID> _unlockerOfDailyGifts;
    int _giftsForFree = 1;
    int _giftsForAd = 1;
    Ref<Button> _buttonForPopup;
    bool _first = true;
};

} // namespace bb
