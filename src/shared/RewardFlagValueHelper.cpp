/*
 * Turns a point in time into a dotted, zero-padded UTC date, which serves as the value for both
 * daily and weekly quests.
 */
#include "shared/RewardFlagValueHelper.h"

#include <chrono>
#include <cstdio>

namespace tqv {
namespace {

std::string DottedDate(std::chrono::system_clock::time_point dateTime) {
    using namespace std::chrono;
    // Floor drops the time of day, so every moment of one UTC day gives the same text.
    const year_month_day date{floor<days>(dateTime)};
    char text[16];
    std::snprintf(text, sizeof text, "%04d.%02u.%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

}  // namespace

std::string RewardFlagValueHelper::GetDailyQuestValue(std::chrono::system_clock::time_point dateTime) {
    return DottedDate(dateTime);
}

// No rounding to a week happens here; two calls agree only when their times fall on the same UTC
// day.
std::string RewardFlagValueHelper::GetWeeklyQuestValue(std::chrono::system_clock::time_point dateTime) {
    return DottedDate(dateTime);
}

}  // namespace tqv
