/*
 * Works out when a reminder is next due and how often it repeats, from the fields that Describe
 * registers. The type decides which of them count: minutes from now for the dynamic ones, an hour
 * of the day for the others.
 */
#include "services/notifications/NotificationInfo.h"

namespace bb {

void NotificationInfo::Describe(bb::Type<NotificationInfo>& type) {
    type.Field("identifier", &NotificationInfo::Identifier)
        .Field("active", &NotificationInfo::Active)
        .Field("titleKey", &NotificationInfo::TitleKey, bb::TextKey)
        .Field("textKey", &NotificationInfo::TextKey, bb::TextKey)
        .Field("type", &NotificationInfo::Type)
        .Field("notifyInMinutes", &NotificationInfo::NotifyInMinutes)
        .Field("notifyAtHour", &NotificationInfo::NotifyAtHour)
        .Field("repetIntervalInHours", &NotificationInfo::RepetIntervalInHours);
}

DateTime NotificationInfo::GetDateTime() const {
    const DateTime now = Calendar::Now();
    if (IsDynamic()) {
        return now.AddMinutes(NotifyInMinutes);
    }
    const DateTime today = now.Date().AddHours(NotifyAtHour);
    // At 14:30, an hour of 9 has passed and gives tomorrow at 9:00, while 20 gives today at 20:00.
    return today < now ? today.AddDays(1) : today;
}

std::optional<double> NotificationInfo::GetTimeSpan() const {
    const bool repeats =
        Type == NotificationTimeType::DynamicRepeatable || Type == NotificationTimeType::FixedRepeatable;
    return repeats ? std::optional(RepetIntervalInHours * DateTime::HOUR) : std::nullopt;
}

} // namespace bb
