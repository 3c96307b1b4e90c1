/*
 * Keeps the day's gifts as strings in the preferences and decides whether the popup button shows.
 * A check runs when a save loads or is missing, when a level ends and a little after a re-enable;
 * on a new day it can fill the slots, otherwise it only looks for one still waiting. The claim
 * button reads and marks the same slots, then asks for the popup button's state to be worked out
 * again.
 */
#include "customisation/daily/DailyGiftsManager.h"

#include "character/Actor/ActorInfo.h"
#include "customisation/Cosmetics/CosmeticsManager.h"
#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Popup.h"
#include "foundation/Lock/LockManager.h"
#include "foundation/Save/SaveManager.h"
#include "levels/Level/LevelManager.h"

namespace bb {
namespace {

// A slot holds the piece's id and one of these.
constexpr std::string_view WAITING = "_1";
constexpr std::string_view CLAIMED = "_0";
constexpr std::string_view STARTING_CHARACTER = "Pellik";

bool IsUnlocked(const ScriptableWithID* item) {
    // With no lock manager in place, everything counts as unlocked.
    return !LockManager::Instance || LockManager::Instance->IsUnlocked(item);
}

CosmeticsList Unowned(const CosmeticsFilter& condition = nullptr) {
    return CosmeticsManager::Instance ? CosmeticsManager::Instance->GetAllUnowned(condition) : CosmeticsList{};
}

} // namespace

DailyGiftSlot::DailyGiftSlot(std::string_view kind, int index)
    : _key(fmt::format("{}_{}_{}", DailyGiftsManager::DAILY_GIFTS_PREFS_KEY, kind, index)) {}

CosmeticsInfo* DailyGiftSlot::Piece() const {
    const std::string value = Preferences::GetString(_key);
    if (value.size() < WAITING.size() || !CosmeticsManager::Instance) {
        return nullptr;
    }
    // Cuts the two-character state off the end: "hat_1" has five characters, so the first three,
    // "hat", are the id. Both states must stay the same length for this to hold.
    return CosmeticsManager::Instance->Utils.GetCosmeticFromID(value.substr(0, value.size() - WAITING.size()));
}

bool DailyGiftSlot::IsWaiting() const {
    return Preferences::GetString(_key).ends_with(WAITING);
}

bool DailyGiftSlot::IsClaimed() const {
    return Preferences::GetString(_key).ends_with(CLAIMED);
}

void DailyGiftSlot::Offer(const CosmeticsInfo& piece) const {
    Preferences::SetString(_key, piece.ID + std::string(WAITING));
}

void DailyGiftSlot::MarkClaimed(const CosmeticsInfo& piece) const {
    Preferences::SetString(_key, piece.ID + std::string(CLAIMED));
}

void DailyGiftsManager::Describe(Type<DailyGiftsManager>& type) {
    using Self = DailyGiftsManager;
    type.WakeOrder(-5)
        .Field("_unlockerOfDailyGifts", &Self::_unlockerOfDailyGifts)
        .Field("_giftsForFree", &Self::_giftsForFree)
        .Field("_giftsForAd", &Self::_giftsForAd)
        .Field("_buttonForPopup", &Self::_buttonForPopup, Required);
}

void DailyGiftsManager::OnWake() {
    Instance = this;
    SaveManager::OnLoaded.Add(this, [this] { CheckIfHaveToShowButton(); });
    SaveManager::OnSaveNotFound.Add(this, [this] { CheckIfHaveToShowButton(); });
    LevelManager::OnLevelEnd.Add(this, [this](LevelInfo&, bool) { CheckIfHaveToShowButton(); });
    _buttonForPopup->OnClick.Add(this, [] { ShowPopup(); });
}

void DailyGiftsManager::OnEnable() {
    // The first enable only clears the flag and leaves the start to the save events; later ones
    // check again after the delay.
    if (!std::exchange(_first, false)) {
        CallAfter(RECHECK_DELAY, "CheckIfHaveToShowButton", [this] { CheckIfHaveToShowButton(); });
    }
}

void DailyGiftsManager::ShowPopup() {
    Popup::Open("Popup Daily");
}

void DailyGiftsManager::CheckIfHaveToShowButton() const {
    // This must come before CheckIfNextDay, which stores today when asked: a check made while
    // locked would otherwise use up the day's gifts.
    if (_unlockerOfDailyGifts && !IsUnlocked(_unlockerOfDailyGifts)) {
        ShowButton(false);
        return;
    }
    if (!CheckIfNextDay()) {
        ShowButton(IsAnyWaiting());
        return;
    }
    const bool hasEnough = std::ssize(Unowned(IsActorUnlocked)) >= _giftsForFree + _giftsForAd;
    ShowButton(hasEnough);
    if (hasEnough) {
        PickDailyGifts(_giftsForFree, DailyGiftSlot::FREE);
        PickDailyGifts(_giftsForAd, DailyGiftSlot::AD);
    }
}

CosmeticsList DailyGiftsManager::PickDailyGifts(int amount, std::string_view kind) {
    CosmeticsList left = Unowned();
    CosmeticsList picked;
    for (int i = 0; i < amount && !left.empty(); ++i) {
        const Ref<CosmeticsInfo> piece = Random::Pick(left);
        DailyGiftSlot(kind, i).Offer(*piece);
        // Erasing the piece keeps one call from offering it twice; a separate call for the other
        // kind draws from a full list again.
        std::erase(left, piece);
        picked.push_back(piece);
    }
    return picked;
}

bool DailyGiftsManager::CheckIfGiftPrefsKeyExists(int amount, std::string_view kind) {
    for (int i = 0; i < amount; ++i) {
        if (DailyGiftSlot(kind, i).IsWaiting()) {
            return true;
        }
    }
    return false;
}

bool DailyGiftsManager::CheckIfNextDay() {
    const DateTime now = Calendar::Now();
    const std::optional<DateTime> picked = DateTime::FromIso(Preferences::GetString(DAILY_GIFTS_PREFS_KEY));
    // Calendar dates are compared, not hours passed: picked at 23:50, a check at 00:05 the next
    // day passes. A clock set back gives no new day, and a missing or unreadable date counts as
    // one.
    if (picked && picked->Date() >= now.Date()) {
        return false;
    }
    Preferences::SetString(DAILY_GIFTS_PREFS_KEY, now.ToIso());
    Log::Info("Saved daily for {} as {}.", DAILY_GIFTS_PREFS_KEY, now.ToIso());
    return true;
}

bool DailyGiftsManager::IsActorUnlocked(const CosmeticsInfo& piece) {
    // A piece without an actor never qualifies, and the starting character's pieces pass without
    // asking the lock manager.
    return piece.ActorInfo && (piece.ActorInfo->AssetName() == STARTING_CHARACTER || IsUnlocked(piece.ActorInfo));
}

bool DailyGiftsManager::IsAnyWaiting() const {
    return CheckIfGiftPrefsKeyExists(_giftsForFree, DailyGiftSlot::FREE) ||
           CheckIfGiftPrefsKeyExists(_giftsForAd, DailyGiftSlot::AD);
}

void DailyGiftsManager::ShowButton(bool show) const {
    if (_buttonForPopup) {
        _buttonForPopup->GetObject().SetActive(show);
    }
}

} // namespace bb
