#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "services/notifications/NotificationInfo.h"

namespace bb {

// Rebuilds the list of reminders whenever the application is paused. The list times the golden levels; nothing is
// ever posted to the system.
class NotificationsManager final : public Component {
public:
    static constexpr const char* ANDROID_SMALL_ICON_NAME = "push_notification_small";
    static constexpr const char* ANDROID_LARGE_ICON_NAME = "pellik_icon";

    static void Describe(Type<NotificationsManager>& type);

    static inline Ref<NotificationsManager> Instance;
    // Every listener gets the same rebuilt list, and may replace NotificationInfos.
    static inline Event<const bb::NotificationInfos&> OnBeforeScheduleList;

    // A reminder with the text of the last listed one that has this id.
    void ScheduleNotification(int id, int notifyInMinutes);
    void CancelNotification(int id);

    bb::NotificationInfos NotificationInfos;
    // What would be posted.
    std::vector<NotificationInfo> Scheduled;

private:
    void OnWake() override;
    void OnApplicationPause(bool paused) override;
    void Schedule(const NotificationInfo* info);

    bool _disableNotifications = false;
    bb::NotificationInfos _initialInfos;
};

} // namespace bb
