#pragma once

#include "customisation/golden/GoldenManager.h"
#include "services/notifications/NotificationsManager.h"

namespace bb {

// Turns a level golden when the game starts within an hour of one of the golden reminders, and lists those reminders.
class GoldenScheduler final : public Component {
public:
    static constexpr const char* SAVE_KEY_FIRST = "ScheduleFirst";
    static constexpr const char* SAVE_KEY_USED = "ScheduleUsed";

    static void Describe(Type<GoldenScheduler>& type);

private:
    static constexpr double FIRST_DELAY_MINUTES = 20;

    void OnWake() override;
    void OnLoaded() const;
    bool IsInUnusedFixedWindow() const;
    void Grant() const;
    void AddReminders(NotificationInfos entries) const;

    Ref<GoldenManager> _manager;
    Ref<ValueBool> _isGoldenAvailable;
    // Marks the golden entries of the notification manager's own list.
    std::string _titleKey;
    // Added only during the game's very first run.
    NotificationInfo _firstInfo;
    std::vector<NotificationInfo> _fixedInfos;
    bool _firstStart = false;
};

} // namespace bb
