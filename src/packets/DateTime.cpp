#include "packets/DateTime.h"

#include <algorithm>

namespace tqv {
namespace {

using std::chrono::days;
using std::chrono::sys_days;

// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr days kUnixEpochDays{719'162};
constexpr DateTime::Duration kDay = std::chrono::duration_cast<DateTime::Duration>(days(1));

bool ReadDigits(std::string_view& text, std::size_t count, int& value) {
    if (text.size() < count) {
        return false;
    }
    value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    text.remove_prefix(count);
    return true;
}

bool ReadChar(std::string_view& text, char expected) {
    if (text.empty() || text.front() != expected) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

// The fraction of a second after the point, 1 to 7 digits, as ticks.
bool ReadFraction(std::string_view& text, std::int64_t& ticks) {
    ticks = 0;
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
        ticks = ticks * 10 + (text[digits] - '0');
        if (++digits > 7) {
            return false;
        }
    }
    if (digits == 0) {
        return false;
    }
    for (std::size_t pad = digits; pad < 7; ++pad) {
        ticks *= 10;
    }
    text.remove_prefix(digits);
    return true;
}

// "Z", "+hh:mm", "-hh:mm" or nothing, as the offset of the text's clock from UTC.
bool ReadZone(std::string_view& text, std::chrono::minutes& offset) {
    offset = {};
    if (text.empty()) {
        return true;
    }
    if (text.front() == 'Z' || text.front() == 'z') {
        text.remove_prefix(1);
        return true;
    }
    const char sign = text.front();
    if (sign != '+' && sign != '-') {
        return false;
    }
    text.remove_prefix(1);
    int hours = 0;
    int minutes = 0;
    if (!ReadDigits(text, 2, hours) || !ReadChar(text, ':') || !ReadDigits(text, 2, minutes) || hours > 14 ||
        minutes > 59) {
        return false;
    }
    offset = std::chrono::hours(hours) + std::chrono::minutes(minutes);
    if (sign == '-') {
        offset = -offset;
    }
    return true;
}

}  // namespace

std::optional<DateTime> DateTime::FromUtc(std::chrono::year_month_day date, Duration timeOfDay) {
    if (!date.ok() || date.year() < std::chrono::year(1) || date.year() > std::chrono::year(9999)) {
        return std::nullopt;
    }
    const days sinceStart = sys_days(date).time_since_epoch() + kUnixEpochDays;
    const DateTime time(std::chrono::duration_cast<Duration>(sinceStart) + timeOfDay);
    if (time < MinValue() || time > MaxValue()) {
        return std::nullopt;
    }
    return time;
}

DateTime DateTime::FromSystemTime(std::chrono::system_clock::time_point time) {
    const auto sinceUnixEpoch = std::chrono::floor<Duration>(time.time_since_epoch());
    return DateTime(sinceUnixEpoch + std::chrono::duration_cast<Duration>(kUnixEpochDays));
}

std::chrono::system_clock::time_point DateTime::ToSystemTime() const {
    using Clock = std::chrono::system_clock;
    const Duration sinceUnixEpoch = sinceStart_ - std::chrono::duration_cast<Duration>(kUnixEpochDays);
    const auto earliest =
        std::chrono::floor<Duration>(Clock::time_point::min().time_since_epoch()) + Duration(1);
    const auto latest =
        std::chrono::floor<Duration>(Clock::time_point::max().time_since_epoch()) - Duration(1);
    const Duration clamped = std::clamp(sinceUnixEpoch, earliest, latest);
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(clamped));
}

std::string DateTime::ToIso8601() const {
    // Arithmetic may step outside the calendar; the text stays a valid date.
    const Duration value = std::clamp(sinceStart_, MinValue().sinceStart_, MaxValue().sinceStart_);
    const std::int64_t dayCount = value / kDay;
    const Duration timeOfDay = value - dayCount * kDay;
    const std::chrono::year_month_day date(sys_days(days(dayCount) - kUnixEpochDays));
    const std::chrono::hh_mm_ss<Duration> clock(timeOfDay);

    // Digits written by hand: this runs for every date of every packet and stored record.
    std::string text(20, '0');
    const auto put = [&text](std::size_t at, int width, unsigned number) {
        for (std::size_t i = at + static_cast<std::size_t>(width); i-- > at; number /= 10)
            text[i] = static_cast<char>('0' + number % 10);
    };
    put(0, 4, static_cast<unsigned>(static_cast<int>(date.year())));
    text[4] = '-';
    put(5, 2, static_cast<unsigned>(date.month()));
    text[7] = '-';
    put(8, 2, static_cast<unsigned>(date.day()));
    text[10] = 'T';
    put(11, 2, static_cast<unsigned>(clock.hours().count()));
    text[13] = ':';
    put(14, 2, static_cast<unsigned>(clock.minutes().count()));
    text[16] = ':';
    put(17, 2, static_cast<unsigned>(clock.seconds().count()));
    text.resize(19);
    std::int64_t fraction = clock.subseconds().count();
    if (fraction != 0) {
        int digits = 7;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        const std::size_t at = text.size() + 1;
        text.append(1, '.').append(static_cast<std::size_t>(digits), '0');
        put(at, digits, static_cast<unsigned>(fraction));
    }
    text += 'Z';
    return text;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (!ReadDigits(text, 4, year) || !ReadChar(text, '-') || !ReadDigits(text, 2, month) ||
        !ReadChar(text, '-') || !ReadDigits(text, 2, day) || !ReadChar(text, 'T') ||
        !ReadDigits(text, 2, hour) || !ReadChar(text, ':') || !ReadDigits(text, 2, minute) ||
        !ReadChar(text, ':') || !ReadDigits(text, 2, second)) {
        return std::nullopt;
    }
    std::int64_t fraction = 0;
    if (ReadChar(text, '.') && !ReadFraction(text, fraction)) {
        return std::nullopt;
    }
    std::chrono::minutes offset;
    if (!ReadZone(text, offset) || !text.empty() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    const Duration timeOfDay = std::chrono::hours(hour) + std::chrono::minutes(minute) +
                               std::chrono::seconds(second) + Duration(fraction) - offset;
    return FromUtc(date, timeOfDay);
}

}  // namespace tqv
