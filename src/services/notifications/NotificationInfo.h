#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Calendar.h"
#include "engine/core/Type.h"

namespace bb {

enum class NotificationTimeType { Dynamic, DynamicRepeatable, Fixed, FixedRepeatable };

// A reminder: some minutes from now, or at an hour of the day.
struct NotificationInfo {
    static void Describe(bb::Type<NotificationInfo>& type);

    bool IsDynamic() const {
        return Type == NotificationTimeType::Dynamic || Type == NotificationTimeType::DynamicRepeatable;
    }
    // When it is next due.
    DateTime GetDateTime() const;
    // The seconds between repeats; none when it does not repeat.
    std::optional<double> GetTimeSpan() const;

    int Identifier = 0;
    bool Active = true;
    // Also the tag by which an entry is recognised.
    std::string TitleKey = "TITLE";
    std::string TextKey = "TEXT";
    NotificationTimeType Type = NotificationTimeType::Dynamic;
    int NotifyInMinutes = 10;
    int NotifyAtHour = 0;
    int RepetIntervalInHours = 24;
};

// Copies of a list share its entries; an entry may be missing.
using NotificationInfos = std::vector<std::shared_ptr<NotificationInfo>>;

} // namespace bb
