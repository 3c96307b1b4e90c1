/*
 * Converts between calendar fields and a count of milliseconds since the start of 1970, and tells
 * the current time. A DateTime holds only that count, so the field getters split it afresh on each
 * call. The clock starts from the system's time or from a virtual calendar anchored by Set; both
 * add the shared skippedSeconds, so Skip works in either mode. Local time is UTC shifted by the
 * offset in force.
 */
#include "engine/core/Calendar.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include <fmt/core.h>

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace bb {
namespace {

constexpr std::int64_t MILLISECONDS = 1000;
// Some thirty thousand years: keeps absurd stored numbers from overflowing.
constexpr double LONGEST_SPAN = 1e12;

std::tm Split(std::int64_t milliseconds) {
    // Rounds down rather than toward zero: -1 ms belongs to 1969-12-31T23:59:59, while truncation
    // would put it in 1970.
    const auto seconds = static_cast<std::time_t>(std::floor(static_cast<double>(milliseconds) / MILLISECONDS));
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    return parts;
}

struct VirtualCalendar {
    // What UTC would have read when the engine's real time was zero.
    DateTime UtcAtStart;
    int SecondsAheadOfUtc = 0;
};

std::optional<VirtualCalendar> virtualCalendar;
double skippedSeconds = 0;

int SecondsAheadOfUtc() {
    if (virtualCalendar) {
        return virtualCalendar->SecondsAheadOfUtc;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    // timegm takes the fields as UTC and carries those out of range, so 30 February 2023 becomes 2
    // March.
    _milliseconds = timegm(&parts) * MILLISECONDS;
}

std::optional<DateTime> DateTime::FromIso(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute,
                    &second) != 6) {
        return std::nullopt;
    }
    // Writing it back rejects both stray text and dates that do not exist.
    const DateTime result(year, month, day, hour, minute, second);
    return result.ToIso() == text ? std::optional(result) : std::nullopt;
}

std::string DateTime::ToIso() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

int DateTime::Year() const {
    return Split(_milliseconds).tm_year + 1900;
}

int DateTime::Month() const {
    return Split(_milliseconds).tm_mon + 1;
}

int DateTime::Day() const {
    return Split(_milliseconds).tm_mday;
}

int DateTime::Hour() const {
    return Split(_milliseconds).tm_hour;
}

int DateTime::Minute() const {
    return Split(_milliseconds).tm_min;
}

int DateTime::Second() const {
    return Split(_milliseconds).tm_sec;
}

DateTime DateTime::Date() const {
    return {Year(), Month(), Day()};
}

DateTime DateTime::AddSeconds(double seconds) const {
    DateTime result = *this;
    // The span is limited before scaling, and fractions round to the nearest millisecond: 0.0016
    // seconds adds 2.
    result._milliseconds += std::llround(Clamp(seconds, -LONGEST_SPAN, LONGEST_SPAN) * MILLISECONDS);
    return result;
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(_milliseconds - earlier._milliseconds) / MILLISECONDS;
}

DateTime Calendar::Now() {
    return UtcNow().AddSeconds(SecondsAheadOfUtc());
}

DateTime Calendar::UtcNow() {
    if (virtualCalendar) {
        return virtualCalendar->UtcAtStart.AddSeconds(Time::RealNow() + skippedSeconds);
    }
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime().AddSeconds(sinceEpoch.count() + skippedSeconds);
}

void Calendar::Set(DateTime local, int secondsAheadOfUtc) {
    // Taking off the real time already elapsed makes the clock read `local` now. With local
    // 12:00:00, an offset of 3600 and real time 50, the anchor is 10:59:10; UtcNow adds 50 to give
    // 11:00:00, and Now gives 12:00:00.
    virtualCalendar = VirtualCalendar{local.AddSeconds(-secondsAheadOfUtc - Time::RealNow()), secondsAheadOfUtc};
    // Earlier skips would otherwise shift the time just set.
    skippedSeconds = 0;
}

void Calendar::Skip(double seconds) {
    skippedSeconds += seconds;
}

} // namespace bb
