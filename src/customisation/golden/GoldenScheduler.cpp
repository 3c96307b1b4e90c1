/*
 * Grants a golden level when a save loads inside the hour after a golden reminder, and adds those
 * reminders to the notification list. Two stored dates carry the state between runs: one for the
 * first-run reminder, one for the last grant. The fixed windows are checked against the
 * notification manager's current list, which AddReminders replaces with the extended one.
 */
#include "customisation/golden/GoldenScheduler.h"

#include "engine/core/Calendar.h"
#include "engine/storage/Preferences.h"
#include "foundation/Save/SaveManager.h"

namespace bb {
namespace {

// In whole seconds, as the stored dates are; both ends of the hour count.
bool CompareTime(DateTime start) {
    // Rounding down decides the edges: 3600.9 seconds becomes 3600 and still counts, while -0.5
    // becomes -1 and does not.
    const double elapsed = std::floor(Calendar::Now().SecondsSince(start));
    return elapsed >= 0 && elapsed <= DateTime::HOUR;
}

bool HasCompletedLevel() {
    return !GoldenManager::CompletedLevels().empty();
}

std::optional<DateTime> StoredDate(const char* key) {
    return DateTime::FromIso(Preferences::GetString(key));
}

} // namespace

void GoldenScheduler::Describe(Type<GoldenScheduler>& type) {
    using Self = GoldenScheduler;
    type.Field("_manager", &Self::_manager, Required)
        .Field("_isGoldenAvailable", &Self::_isGoldenAvailable, Required)
        .Field("_titleKey", &Self::_titleKey)
        .Field("_firstInfo", &Self::_firstInfo)
        .Field("_fixedInfos", &Self::_fixedInfos);
}

void GoldenScheduler::OnWake() {
    SaveManager::OnSaveNotFound.Add(this, [this] { _firstStart = true; });
    SaveManager::OnLoaded.Add(this, &GoldenScheduler::OnLoaded);
    NotificationsManager::OnBeforeScheduleList.Add(this, &GoldenScheduler::AddReminders);
}

void GoldenScheduler::OnLoaded() const {
    if (!HasCompletedLevel()) {
        return;
    }
    if (IsInUnusedFixedWindow()) {
        Grant();
    }
    const std::optional<DateTime> first = StoredDate(SAVE_KEY_FIRST);
    // The availability test keeps a grant made just above from being followed by a second, which
    // could pick another level.
    if (!_isGoldenAvailable->Value() && first && CompareTime(*first)) {
        Grant();
    }
}

bool GoldenScheduler::IsInUnusedFixedWindow() const {
    if (!NotificationsManager::Instance) {
        return false;
    }
    const std::optional<DateTime> used = StoredDate(SAVE_KEY_USED);
    return std::ranges::any_of(NotificationsManager::Instance->NotificationInfos, [&](const auto& entry) {
        if (!entry) {
            return false;
        }
        const DateTime start = Calendar::Now().Date().AddHours(entry->NotifyAtHour);
        // A window is spent once a grant falls inside it: used at 18:10, the 18:00 start is
        // earlier and fails, but tomorrow's 18:00 passes.
        return entry->TitleKey == _titleKey && !entry->IsDynamic() && (!used || start >= *used) && CompareTime(start);
    });
}

void GoldenScheduler::Grant() const {
    Preferences::SetString(SAVE_KEY_USED, Calendar::Now().ToIso());
    _manager->TurnGold();
}

void GoldenScheduler::AddReminders(NotificationInfos entries) const {
    if (!HasCompletedLevel()) {
        return;
    }
    const auto append = [&](NotificationInfo entry) {
        // The identifier is the entry's place in the list: with three entries present, the next
        // gets 3.
        entry.Identifier = static_cast<int>(entries.size());
        entries.push_back(std::make_shared<NotificationInfo>(std::move(entry)));
    };
    if (_firstStart) {
        append(_firstInfo);
        Preferences::SetString(SAVE_KEY_FIRST, Calendar::Now().AddMinutes(FIRST_DELAY_MINUTES).ToIso());
    } else {
        // Later runs drop the date, so the first reminder's window cannot open again.
        Preferences::DeleteKey(SAVE_KEY_FIRST);
    }
    std::ranges::for_each(_fixedInfos, append);
    NotificationsManager::Instance->NotificationInfos = std::move(entries);
}

} // namespace bb
