#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bb {

// A date and time of day without a zone, to the millisecond. Defaults to the start of 1970.
class DateTime {
public:
    static constexpr double MINUTE = 60;
    static constexpr double HOUR = 60 * MINUTE;
    static constexpr double DAY = 24 * HOUR;

    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // Reads exactly what ToIso writes, such as "2024-03-09T17:05:00".
    static std::optional<DateTime> FromIso(std::string_view text);

    // In whole seconds.
    std::string ToIso() const;
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // The midnight that began this day.
    DateTime Date() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * MINUTE); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * HOUR); }
    DateTime AddDays(double days) const { return AddSeconds(days * DAY); }
    double SecondsSince(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t _milliseconds = 0;
};

// The wall clock: the system's, until a test or a script sets its own.
class Calendar {
public:
    // Local time.
    static DateTime Now();
    static DateTime UtcNow();

    // From here on the calendar moves with the engine's real time.
    static void Set(DateTime local, int secondsAheadOfUtc = 0);
    static void Skip(double seconds);
};

} // namespace bb
