/*
 * Keeps the reminders that are due to be posted in Scheduled. Each pause starts again from the
 * list saved on waking, lets listeners change it, and then copies the active entries over.
 * Resuming only clears Scheduled, which also drops what ScheduleNotification added.
 */
#include "services/notifications/NotificationsManager.h"

namespace bb {

void NotificationsManager::Describe(Type<NotificationsManager>& type) {
    type.Field("_disableNotifications", &NotificationsManager::_disableNotifications)
        .Field("_notificationInfos", &NotificationsManager::NotificationInfos);
}

void NotificationsManager::ScheduleNotification(int id, int notifyInMinutes) {
    const auto hasId = [id](const std::shared_ptr<NotificationInfo>& info) { return info && info->Identifier == id; };
    const auto model = std::find_if(NotificationInfos.rbegin(), NotificationInfos.rend(), hasId);
    if (model == NotificationInfos.rend()) {
        Log::Warning("{0} Could not find notification with id {1}!", "NotificationsManager", id);
        return;
    }
    // Only the text comes from the model; the title, type and other fields keep their defaults.
    Scheduled.push_back({.Identifier = id, .TextKey = (*model)->TextKey, .NotifyInMinutes = notifyInMinutes});
}

void NotificationsManager::CancelNotification(int id) {
    std::erase_if(Scheduled, [id](const NotificationInfo& info) { return info.Identifier == id; });
}

void NotificationsManager::OnWake() {
    Instance = this;
    // This copies pointers, not entries. Replacing the list is undone at the next pause, but
    // editing a shared entry is not.
    _initialInfos = NotificationInfos;
}

void NotificationsManager::OnApplicationPause(bool paused) {
    Scheduled.clear();
    if (!paused || _disableNotifications) {
        return;
    }
    // Must precede the event, or the listeners' changes from earlier pauses would pile up.
    NotificationInfos = _initialInfos;
    OnBeforeScheduleList(_initialInfos);
    // A copy: the list may change while it is walked.
    for (const std::shared_ptr<NotificationInfo>& info : bb::NotificationInfos(NotificationInfos)) {
        // A missing entry is let through so that Schedule logs it, while an inactive one is
        // skipped silently.
        if (!info || info->Active) {
            Schedule(info.get());
        }
    }
}

void NotificationsManager::Schedule(const NotificationInfo* info) {
    if (!info) {
        Log::Warning("{0} Could not schedule notification for null item.", "NotificationsManager");
        return;
    }
    Scheduled.push_back(*info);
}

} // namespace bb
