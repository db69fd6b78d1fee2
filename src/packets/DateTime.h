#pragma once
// A UTC instant as the server sends it: 100-nanosecond ticks since 0001-01-01T00:00:00Z, written in
// ISO 8601. The default value is the earliest date, which packets read for an absent date.
#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tqv {

class DateTime {
public:
    using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    constexpr DateTime() = default;
    static constexpr DateTime FromTicks(std::int64_t ticks) { return DateTime(Duration(ticks)); }
    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return FromTicks(kMaxTicks); }
    // None for a date that is not in the calendar or outside years 1 to 9999.
    static std::optional<DateTime> FromUtc(std::chrono::year_month_day date, Duration timeOfDay = {});
    static DateTime FromSystemTime(std::chrono::system_clock::time_point time);

    constexpr std::int64_t Ticks() const { return sinceStart_.count(); }
    // The UTC day, counted from 0001-01-01 as day 0.
    constexpr std::int64_t DayNumber() const { return Ticks() / kTicksPerDay; }
    // 00:00 UTC of the same day.
    constexpr DateTime Date() const { return FromTicks(DayNumber() * kTicksPerDay); }
    // Clamped to the system clock's range (about the years 1678 to 2262 with nanosecond clocks).
    std::chrono::system_clock::time_point ToSystemTime() const;

    // "2024-05-01T13:05:00.1234567Z": fraction digits only as many as needed, none for whole seconds.
    std::string ToIso8601() const;
    // Date, "T", time with 0 to 7 fraction digits, then "Z", an offset "+hh:mm" / "-hh:mm", or
    // nothing (read as UTC). None for anything else or a date outside years 1 to 9999.
    static std::optional<DateTime> ParseIso8601(std::string_view text);

    friend constexpr auto operator<=>(DateTime, DateTime) = default;
    friend constexpr DateTime operator+(DateTime time, Duration by) {
        return DateTime(time.sinceStart_ + by);
    }
    friend constexpr DateTime operator-(DateTime time, Duration by) {
        return DateTime(time.sinceStart_ - by);
    }
    friend constexpr Duration operator-(DateTime later, DateTime earlier) {
        return later.sinceStart_ - earlier.sinceStart_;
    }

private:
    // 9999-12-31T23:59:59.9999999Z
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
    static constexpr std::int64_t kTicksPerDay = Duration(std::chrono::days(1)).count();

    constexpr explicit DateTime(Duration sinceStart) : sinceStart_(sinceStart) {}

    Duration sinceStart_{0};
};

}  // namespace tqv
