#pragma once
// The value texts that name the period of a reward-taken flag.
#include <string>

#include "platform/WallClock.h"

namespace tqv {

class RewardFlagValueHelper {
public:
    static std::string GetAttendancePointValue(int loginDays) { return std::to_string(loginDays); }
    static std::string GetAttendanceRewardValue(int loginDays) { return std::to_string(loginDays); }
    // "yyyy.MM.dd" of the UTC date.
    static std::string GetDailyQuestValue(platform::SystemTime dateTime);
    static std::string GetWeeklyQuestValue(platform::SystemTime dateTime);
};

}  // namespace tqv
